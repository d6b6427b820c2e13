// The update check: finding the release announcement on the maker's page, and the
// window's answer for each outcome of the fetch.
#include "ambiente_de_teste.h"
#include "kit/catalogo_janelas.h"
#include "kit/spinner.h"
#include "shell/atualizacao.h"
#include "shell/atualizacao_pagina.h"
#include "shell/janelas_shell.h"

#include <QPushButton>
#include <QTest>

using namespace termovix;
using atualizacao::Situacao;

// The macro lets the enum travel in the QVariant cells behind addColumn and QFETCH. It has to
// stand outside any namespace, with the full name, and before the tables that use the type.
Q_DECLARE_METATYPE(termovix::atualizacao::Situacao)

namespace {

// The pages below are mostly built from the constant the checker itself exports, so they follow a
// change to it. Two rows further down spell class names out by hand and do not.
const QByteArray classe = atualizacao::classe_anuncio.toUtf8();

// An announcement as the maker's page builder writes it: icon first, text padded.
QByteArray anuncio(const QByteArray& texto,
    const QByteArray& href = "https://www.quelmar.com.br/download/termovix.exe",
    const QByteArray& cls = classe)
{
    // Nothing is escaped here, so a row can pass entities or nested tags as text and any string as
    // address. The line breaks and spaces around the text are there to be trimmed: the expected
    // texts have none.
    return "<a class=\"" + cls + "\" href=\"" + href
        + "\" title=\"\">\n  <i class=\"vc_btn3-icon fa fa-download\"></i>\n  " + texto + "\n</a>";
}

// The title names the product outside any link, so a checker that searched the whole page instead
// of the announcement would find it here too.
QByteArray pagina(const QByteArray& corpo)
{
    return "<!DOCTYPE html><html><head><title>Termovix CMS</title></head><body>"
           "<div class=\"vc_btn3-container vc_btn3-center\">"
        + corpo + "</div></body></html>";
}

// The wording is repeated here as literals instead of being read from the window, so a changed
// message fails the tests until it is changed here as well.
const QString texto_atualizado = QStringLiteral("O seu software está atualizado");
const QString texto_nova = QStringLiteral("Nova versão disponível");
// This answers a page that arrived without a usable link; the next text answers a fetch that
// failed. The two cases must stay apart, since only the second concerns the connection.
const QString texto_sem_link
    = QStringLiteral("Não foi possível baixar atualizações, tente baixar manualmente");
const QString texto_falha
    = QStringLiteral("Falha de comunicação com o servidor, verifique seu acesso à internet");
const QString texto_aguarde = QStringLiteral("Aguarde enquanto verificamos por atualizações");

} // namespace

// Qt Test runs each private slot as a test, first calling the slot of the same name ending in
// _data, if there is one, for its rows. The first two tests call avaliar directly; the others
// drive the real window with the fetch, clock and link opener of AmbienteDeTeste. Each builds its
// own environment, so the counts of requests and opened addresses start from zero.
class TesteAtualizacao : public QObject {
    Q_OBJECT

private slots:
    void avaliar_pagina_data();
    void avaliar_pagina();
    void paginas_estragadas_nao_derrubam_data();
    void paginas_estragadas_nao_derrubam();

    void abre_aguardando_e_verifica_apos_1000_ms();
    void resultado_da_verificacao_data();
    void resultado_da_verificacao();
    void atualizado_ok_fecha_a_janela();
    void nova_versao_abre_o_endereco_do_link();
    void tentar_novamente_repete_a_verificacao();
    void mais_versoes_abre_a_pagina();
    void cancelar_e_escape_fecham_data();
    void cancelar_e_escape_fecham();
    void registrada_no_catalogo();
};

// Each row gives a page, the installed version and the expected answer. The expected address is
// filled in just for nova_versao; a current version must return none, even though its link has
// one.
void TesteAtualizacao::avaliar_pagina_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("instalada");
    QTest::addColumn<Situacao>("situacao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QUrl>("endereco");

    const QUrl download(QStringLiteral("https://www.quelmar.com.br/download/termovix.exe"));
    QTest::newRow("atual v2.0") << pagina(anuncio("Baixar Termovix CMS v2.0")) << "2.0"
                                << Situacao::atualizado << "Baixar Termovix CMS v2.0" << QUrl();
    QTest::newRow("nova v2.1") << pagina(anuncio("Baixar Termovix CMS v2.1")) << "2.0"
                               << Situacao::nova_versao << "Baixar Termovix CMS v2.1" << download;
    // The page of the row above with 2.1 installed instead of 2.0: the answer flips, so it depends
    // on the argument and not on a version fixed in the checker.
    QTest::newRow("a instalada é que conta") << pagina(anuncio("Baixar Termovix CMS v2.1")) << "2.1"
                                             << Situacao::atualizado << "Baixar Termovix CMS v2.1" << QUrl();
    // "v12.0" contains "2.0" but not "v2.0". A search for the bare number would wrongly call this
    // page current.
    QTest::newRow("v12.0 não é v2.0") << pagina(anuncio("Termovix CMS v12.0")) << "2.0"
                                      << Situacao::nova_versao << "Termovix CMS v12.0" << download;
    // The reverse case: the number is equal, but without the "v" before it the text does not count
    // as the installed version.
    QTest::newRow("versão sem v não basta") << pagina(anuncio("Termovix CMS 2.0")) << "2.0"
                                            << Situacao::nova_versao << "Termovix CMS 2.0" << download;
    // The second link carries the installed version, so a checker that took the last link, or any
    // that matched, would answer atualizado.
    QTest::newRow("vale o primeiro anúncio") << pagina(
        anuncio("Termovix CMS v2.1") + anuncio("Termovix CMS v2.0", "https://www.quelmar.com.br/antiga"))
                                             << "2.0" << Situacao::nova_versao << "Termovix CMS v2.1"
                                             << download;
    QTest::newRow("entidades decodificadas")
        << pagina(anuncio("Vers&atilde;o v2.0")) << "2.0" << Situacao::atualizado << "Versão v2.0" << QUrl();
    // The text is split over two child elements with a space between them; the pieces must be
    // joined in order and that space kept.
    QTest::newRow("texto em elementos internos")
        << pagina(anuncio("<span>Termovix</span> <b>CMS v2.1</b>")) << "2.0" << Situacao::nova_versao
        << "Termovix CMS v2.1" << download;
    // A path without host is completed with the site's own https address, because the link opener
    // needs a full address.
    QTest::newRow("endereço relativo")
        << pagina(anuncio("Termovix CMS v2.1", "/download/v21.exe")) << "2.0" << Situacao::nova_versao
        << "Termovix CMS v2.1" << QUrl(QStringLiteral("https://www.quelmar.com.br/download/v21.exe"));

    QTest::newRow("sem anúncio") << pagina("<a href=\"https://x.com/\">Termovix CMS v2.1</a>") << "2.0"
                                 << Situacao::sem_anuncio << QString() << QUrl();
    // The class attribute is compared as a whole. One name more, one less or another order makes
    // it a different link, as this row and the next two show.
    QTest::newRow("classe a mais") << pagina(
        anuncio("Termovix CMS v2.1", "https://x.com/a", classe + " extra"))
                                   << "2.0" << Situacao::sem_anuncio << QString() << QUrl();
    QTest::newRow("classe a menos") << pagina(
        anuncio("Termovix CMS v2.1", "https://x.com/a", "vc_general vc_btn3 vc_btn3-color-warning"))
                                    << "2.0" << Situacao::sem_anuncio << QString() << QUrl();
    QTest::newRow("classe em outra ordem") << pagina(anuncio("Termovix CMS v2.1", "https://x.com/a",
        "vc_btn3 vc_general vc_btn3-size-md vc_btn3-shape-square vc_btn3-style-modern "
        "vc_btn3-icon-left vc_btn3-color-warning"))
                                           << "2.0" << Situacao::sem_anuncio << QString() << QUrl();
    QTest::newRow("classe em outro elemento")
        << pagina("<span class=\"" + classe + "\">Termovix CMS v2.1</span>") << "2.0" << Situacao::sem_anuncio
        << QString() << QUrl();
    // The first link is rejected for its extra class name, and the search must go on to the second
    // instead of ending there.
    QTest::newRow("um anúncio que não conta não esconde o seguinte") << pagina(
        anuncio("Termovix CMS v1.0", "https://x.com/a", classe + " extra") + anuncio("Termovix CMS v2.1"))
                                                                     << "2.0" << Situacao::nova_versao
                                                                     << "Termovix CMS v2.1" << download;
    QTest::newRow("nova sem endereço") << pagina("<a class=\"" + classe + "\">Termovix CMS v2.1</a>") << "2.0"
                                       << Situacao::sem_anuncio << QString() << QUrl();
    // The address is required even when the version is current and the address would not be
    // returned: a link without one is no announcement at all.
    QTest::newRow("atual sem endereço") << pagina("<a class=\"" + classe + "\">Termovix CMS v2.0</a>")
                                        << "2.0" << Situacao::sem_anuncio << QString() << QUrl();
    // Two links are passed over before the good one: the first has no href, the second has one
    // made of blanks, which counts as missing.
    QTest::newRow("vale o primeiro com endereço")
        << pagina("<a class=\"" + classe + "\">Termovix CMS v1.0</a>"
               + anuncio("Termovix CMS v2.1", "  ", classe) + anuncio("Termovix CMS v2.1"))
        << "2.0" << Situacao::nova_versao << "Termovix CMS v2.1" << download;
    // The skipped link must leave no trace. Its v2.1 would mean a new version, but the first link
    // with an address says v2.0, so the program is current.
    QTest::newRow("atual depois de um sem endereço")
        << pagina("<a class=\"" + classe + "\">Termovix CMS v2.1</a>" + anuncio("Termovix CMS v2.0")) << "2.0"
        << Situacao::atualizado << "Termovix CMS v2.0" << QUrl();
    // An address that is not http or https is treated like a missing one, so the window never gets
    // a script or, in the next row, a local program to open.
    QTest::newRow("endereço javascript") << pagina(anuncio("Termovix CMS v2.1", "javascript:alert(1)"))
                                         << "2.0" << Situacao::sem_anuncio << QString() << QUrl();
    QTest::newRow("endereço de arquivo local")
        << pagina(anuncio("Termovix CMS v2.1", "file:///C:/Windows/calc.exe")) << "2.0"
        << Situacao::sem_anuncio << QString() << QUrl();
    // The input ends inside the link, with nothing closed. The text up to the end still counts as
    // the announcement.
    QTest::newRow("html sem fechamentos")
        << QByteArray(
               "<html><body><div><p><a class=\"" + classe + "\" href=\"https://q.com.br/d\">Termovix v2.1")
        << "2.0" << Situacao::nova_versao << "Termovix v2.1" << QUrl(QStringLiteral("https://q.com.br/d"));
}

void TesteAtualizacao::avaliar_pagina()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, instalada);
    QFETCH(Situacao, situacao);
    QFETCH(QString, texto);
    QFETCH(QUrl, endereco);

    const atualizacao::Resultado r = atualizacao::avaliar(html, instalada);
    QCOMPARE(r.situacao, situacao);
    // Without an announcement the text has no agreed value, so the empty one in those rows is not
    // compared. The address is compared in all cases.
    if (situacao != Situacao::sem_anuncio)
        QCOMPARE(r.texto, texto);
    QCOMPARE(r.endereco, endereco);
}

void TesteAtualizacao::paginas_estragadas_nao_derrubam_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::newRow("vazia") << QByteArray();
    // The length is given because the data holds zero bytes. Without it the array would stop at
    // the first byte, a zero, and repeat the empty row above.
    QTest::newRow("binário") << QByteArray("\x00\xff\xfe<a\x00 class=\"\x80\x81\">\xc3", 16);
    // The quote after the class is never closed, so the href that follows is swallowed into the
    // class value.
    QTest::newRow("atributo sem fim") << QByteArray("<a class=\"" + classe + " href='https://x.com");
    QTest::newRow("tag sem fim") << QByteArray("<a class=\"" + classe + "\" href=\"https://x.com\"");
    // Three thousand open elements around a good link: code that walks the tree by calling itself
    // once per level could run out of stack here.
    QTest::newRow("aninhamento profundo") << QByteArray("<div>").repeated(3000) + anuncio("Termovix v2.1");
    QTest::newRow("comentário aberto") << QByteArray("<!-- ") + anuncio("Termovix v2.1");
}

// No row states an expected situation, since what can be rescued from such input is up to the
// parser. Returning at all is half of the test; the other half is the rule checked below.
void TesteAtualizacao::paginas_estragadas_nao_derrubam()
{
    QFETCH(QByteArray, html);
    const atualizacao::Resultado r = atualizacao::avaliar(html, QStringLiteral("2.0"));
    // Whatever the parser made of it, an offered download is always a web address.
    if (r.situacao == Situacao::nova_versao)
        QVERIFY(
            r.endereco.scheme() == QLatin1String("https") || r.endereco.scheme() == QLatin1String("http"));
    else
        QVERIFY(r.endereco.isEmpty());
}

void TesteAtualizacao::abre_aguardando_e_verifica_apos_1000_ms()
{
    teste::AmbienteDeTeste amb;
    amb.http.pagina = pagina(anuncio("Termovix CMS v2.0"));
    // The window deletes itself some time after closing, so the tests hold it in a QPointer, which
    // turns null then. Opened without an owner, it must be deleted by the tests that leave it
    // open.
    QPointer<Atualizacao_tela> janela = abrir_atualizacao(amb, nullptr);

    QCOMPARE(janela->windowTitle(), QStringLiteral("Termovix CMS Update"));
    QVERIFY(janela->width() >= 500 && janela->height() >= 200);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(janela->minimumSize(), janela->maximumSize());
    QCOMPARE(janela->spinner->text(), texto_aguarde);
    QVERIFY(janela->spinner->rodando());
    QCOMPARE(janela->btn_tentar->text(), QStringLiteral("Tentar novamente"));
    QVERIFY(!janela->btn_tentar->isEnabled());
    QCOMPARE(janela->btn_cancelar->text(), QStringLiteral("Cancelar"));
    QCOMPARE(janela->btn_mais_versoes->text(), QStringLiteral("Mais versões..."));
    // A widget has focus only in an active window, so the next check would fail at random without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(janela));
    QVERIFY(janela->btn_cancelar->hasFocus());

    // The two steps pin the delay from both sides: nothing is asked at 999 ms, and the request
    // goes out at 1000. The answer is on screen as soon as avancar returns, with no event loop in
    // between.
    amb.tempo.avancar(999);
    QVERIFY(amb.http.pedidos.isEmpty());
    amb.tempo.avancar(1);
    QCOMPARE(amb.http.pedidos, QList<QUrl> { QUrl(atualizacao::endereco_pagina) });
    QCOMPARE(janela->spinner->text(), texto_atualizado);
    delete janela;
}

void TesteAtualizacao::resultado_da_verificacao_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("imagem");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("botao");
    // True where Cancelar and "Mais versões..." must survive the answer; when the program is
    // current just the OK button stays.
    QTest::addColumn<bool>("restam_cancelar_e_mais");

    // The caption is compared exactly, including the two spaces on each side of OK.
    QTest::newRow("atualizado") << true << pagina(anuncio("Baixar Termovix CMS v2.0")) << "v"
                                << texto_atualizado << "  OK  " << false;
    QTest::newRow("nova versão") << true << pagina(anuncio("Baixar Termovix CMS v2.1")) << "success"
                                 << texto_nova << "Baixar Termovix CMS v2.1" << true;
    QTest::newRow("anúncio sem endereço antes do bom")
        << true
        << pagina("<a class=\"" + classe + "\">Termovix CMS v2.1</a>" + anuncio("Baixar Termovix CMS v2.1"))
        << "success" << texto_nova << "Baixar Termovix CMS v2.1" << true;
    QTest::newRow("sem link") << true << pagina("<p>Em manutenção</p>") << "x" << texto_sem_link
                              << "Tentar novamente" << true;
    QTest::newRow("só classe parecida")
        << true << pagina(anuncio("Termovix v2.1", "https://x.com/", classe + " x")) << "x" << texto_sem_link
        << "Tentar novamente" << true;
    QTest::newRow("falha de rede") << false << QByteArray() << "x" << texto_falha << "Tentar novamente"
                                   << true;
    // As the text holds a zero byte, the length is given; otherwise the array would end after the
    // opening quote.
    QTest::newRow("html estragado") << true << QByteArray("<a class=\"\x00\xff<<>>", 12) << "x"
                                    << texto_sem_link << "Tentar novamente" << true;
}

void TesteAtualizacao::resultado_da_verificacao()
{
    QFETCH(bool, ok);
    QFETCH(QByteArray, html);
    QFETCH(QString, imagem);
    QFETCH(QString, texto);
    QFETCH(QString, botao);
    QFETCH(bool, restam_cancelar_e_mais);

    teste::AmbienteDeTeste amb;
    // The outcome has to be set before the clock moves, because the fetch runs inside avancar.
    amb.http.ok = ok;
    amb.http.pagina = html;
    QPointer<Atualizacao_tela> janela = abrir_atualizacao(amb, nullptr);
    amb.tempo.avancar(1000);

    QVERIFY(!janela->spinner->rodando());
    QCOMPARE(janela->spinner->estado(), imagem);
    QCOMPARE(janela->spinner->text(), texto);
    QCOMPARE(janela->btn_tentar->text(), botao);
    QVERIFY(janela->btn_tentar->isEnabled());
    // The window's pointers to the two buttons must be null once these are gone. The count below
    // looks at the real children, hidden ones included, so hiding the buttons would not pass: 3
    // with both kept, 1 without.
    QCOMPARE(bool(janela->btn_cancelar), restam_cancelar_e_mais);
    QCOMPARE(bool(janela->btn_mais_versoes), restam_cancelar_e_mais);
    QCOMPARE(janela->findChildren<QPushButton*>().size(), restam_cancelar_e_mais ? 3 : 1);
    // The answer changes texts and buttons, so the size limits from the opening are checked again.
    QVERIFY(janela->width() >= 500 && janela->height() >= 200);
    QCOMPARE(janela->minimumSize(), janela->maximumSize());
    QVERIFY(amb.escolhas.urls.isEmpty());
    delete janela;
}

void TesteAtualizacao::atualizado_ok_fecha_a_janela()
{
    teste::AmbienteDeTeste amb;
    amb.http.pagina = pagina(anuncio("Termovix CMS v2.0"));
    QPointer<Atualizacao_tela> janela = abrir_atualizacao(amb, nullptr);
    amb.tempo.avancar(1000);

    // The retry button has become the OK button. The single request counted below shows that its
    // former action is no longer attached.
    QTest::mouseClick(janela->btn_tentar, Qt::LeftButton);
    // Closing may delete the window at once or later, so either state passes here; the last line
    // then waits for the deletion itself.
    QVERIFY(!janela || !janela->isVisible());
    QCOMPARE(amb.http.pedidos.size(), 1);
    QVERIFY(amb.escolhas.urls.isEmpty());
    QTRY_VERIFY(!janela);
}

void TesteAtualizacao::nova_versao_abre_o_endereco_do_link()
{
    teste::AmbienteDeTeste amb;
    amb.http.pagina = pagina(anuncio("Termovix CMS v2.1", "https://www.quelmar.com.br/d/termovix-2.1.exe"));
    QPointer<Atualizacao_tela> janela = abrir_atualizacao(amb, nullptr);
    amb.tempo.avancar(1000);

    QTest::mouseClick(janela->btn_tentar, Qt::LeftButton);
    // The second click shows that the link stays usable and that each click opens the address
    // once: two clicks, two entries in the list.
    QTest::mouseClick(janela->btn_tentar, Qt::LeftButton);
    const QUrl d(QStringLiteral("https://www.quelmar.com.br/d/termovix-2.1.exe"));
    QCOMPARE(amb.escolhas.urls, (QList<QUrl> { d, d }));
    // The link downloads; it does not check again, and the window stays.
    QCOMPARE(amb.http.pedidos.size(), 1);
    QVERIFY(janela && janela->isVisible());
    delete janela;
}

void TesteAtualizacao::tentar_novamente_repete_a_verificacao()
{
    teste::AmbienteDeTeste amb;
    amb.http.ok = false;
    QPointer<Atualizacao_tela> janela = abrir_atualizacao(amb, nullptr);
    amb.tempo.avancar(1000);
    QCOMPARE(janela->spinner->text(), texto_falha);

    // No link this time: the check says so, and can be repeated again.
    amb.http.ok = true;
    amb.http.pagina = pagina("<p>nada</p>");
    QTest::mouseClick(janela->btn_tentar, Qt::LeftButton);
    // The clock is not advanced after the click: a retry asks at once, without the 1000 ms wait of
    // the opening.
    QCOMPARE(amb.http.pedidos.size(), 2);
    QCOMPARE(janela->spinner->text(), texto_sem_link);
    QVERIFY(janela->btn_tentar->isEnabled());

    amb.http.pagina = pagina(anuncio("Termovix CMS v2.1"));
    // The same button goes from retry to download within one window, and finding the new version
    // must not open its address by itself.
    QTest::mouseClick(janela->btn_tentar, Qt::LeftButton);
    QCOMPARE(amb.http.pedidos.size(), 3);
    QCOMPARE(janela->spinner->text(), texto_nova);
    QCOMPARE(janela->spinner->estado(), QStringLiteral("success"));
    QCOMPARE(janela->btn_tentar->text(), QStringLiteral("Termovix CMS v2.1"));
    QVERIFY(amb.escolhas.urls.isEmpty());
    delete janela;
}

void TesteAtualizacao::mais_versoes_abre_a_pagina()
{
    teste::AmbienteDeTeste amb;
    QPointer<Atualizacao_tela> janela = abrir_atualizacao(amb, nullptr);
    // The clock has not moved, so the button is used while the first check is still pending; it
    // opens the page without waiting for it.
    QTest::mouseClick(janela->btn_mais_versoes, Qt::LeftButton);
    QCOMPARE(amb.escolhas.urls, QList<QUrl> { QUrl(atualizacao::endereco_pagina) });
    QVERIFY(janela->isVisible());
    delete janela;
}

void TesteAtualizacao::cancelar_e_escape_fecham_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancelar") << false;
    QTest::newRow("Escape") << true;
}

void TesteAtualizacao::cancelar_e_escape_fecham()
{
    QFETCH(bool, escape);
    teste::AmbienteDeTeste amb;
    QPointer<Atualizacao_tela> janela = abrir_atualizacao(amb, nullptr);
    // The key goes to the button that has the focus on opening, so it has to travel from there up
    // to the window.
    if (escape)
        QTest::keyClick(janela->btn_cancelar, Qt::Key_Escape);
    else
        QTest::mouseClick(janela->btn_cancelar, Qt::LeftButton);
    QTRY_VERIFY(!janela);
    // Closed before it was due, the check never runs.
    amb.tempo.avancar(2000);
    QVERIFY(amb.http.pedidos.isEmpty());
}

void TesteAtualizacao::registrada_no_catalogo()
{
    CatalogoJanelas catalogo;
    // Checked before registering, so that the later success can come only from
    // registrar_janelas_shell.
    QVERIFY(!catalogo.tem(entrada::verificar_atualizacoes));
    registrar_janelas_shell(catalogo);
    QVERIFY(catalogo.tem(entrada::verificar_atualizacoes));

    teste::AmbienteDeTeste amb;
    QWidget dono;
    dono.show();
    // An empty session is enough: the update window opens without a logged-in user.
    catalogo.abrir(entrada::verificar_atualizacoes, amb, Sessao {}, &dono);
    // Looking among the children of dono also proves that the catalogue passes the owner on to the
    // window.
    auto* janela = dono.findChild<Atualizacao_tela*>();
    QVERIFY(janela);
    QVERIFY(janela->isVisible());
    QCOMPARE(janela->windowModality(), Qt::ApplicationModal);
    delete janela;
}

QTEST_MAIN(TesteAtualizacao)
#include "test_atualizacao.moc"
