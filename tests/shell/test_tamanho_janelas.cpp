// Every window that stores typed text refuses a text longer than its field, naming
// the field: a paste that would pass the limit changes nothing, and a longer text
// already on screen (a record stored before the limit) is not saved.
#include "ambiente_de_teste.h"
#include "certificates/emissor_tela.h"
#include "certificates/numero_certificado_tela.h"
#include "certificates/textos_tela.h"
#include "instruments/faixas_tela_intervalo.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "instruments/instrumentos_tela_pontos.h"
#include "kit/tamanho_campo.h"
#include "registries/faixa_tela_cadastrar.h"
#include "registries/faixas_tela.h"
#include "registries/tipo_instrumento_tela.h"
#include "registries/unidades_tela.h"
#include "registros_de_teste.h"
#include "standards/padrao_tela_detalhes.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>

using namespace termovix;
using namespace termovix::teste;

namespace {

// One row of the table that janelas() runs. abrir builds the window on the test's environment and
// the caller must delete it; campo is matched against the limite_nome property; maximo is the
// longest text accepted, so maximo + 1 characters must be refused.
struct Caso {
    std::function<QWidget*(AmbienteDeTeste&)> abrir;
    QString campo;
    int maximo;
    // Presses the window's save (or "Executar") button.
    std::function<void(QWidget*)> salvar;
};

// QVERIFY2 returns from this helper only: a missing button marks the test as failed, but the
// caller goes on to its next line.
void clicar(QWidget* janela, const QString& nome_botao)
{
    auto* botao = janela->findChild<QPushButton*>(nome_botao);
    QVERIFY2(botao, qPrintable(nome_botao));
    botao->click();
}

// Finds the button by its exact caption. The return after the click keeps control away from QFAIL
// and from the rest of the button list, which the click may have changed.
void clicar_texto(QWidget* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>()) {
        if (b->text() == texto) {
            b->click();
            return;
        }
    }
    QFAIL(qPrintable(texto));
}

// Opening data for a registration by the user "ana". The callers pass that same name to
// usuario_com_nivel before they build the window.
AberturaDetalhes abertura(int tipo, const QString& descricao)
{
    AberturaDetalhes a;
    a.modo = ModoInstrumento::cadastrar;
    a.id_tipo = tipo;
    a.tipo_descricao = descricao;
    a.usuario = QStringLiteral("ana");
    a.automacao = true;
    return a;
}

// Shared by three rows, each of which looks for a different field of the same window. The id is 0
// because a registration has no stored record yet.
QWidget* novo_calibrador(AmbienteDeTeste& t)
{
    return new padroes::Padrao_tela_detalhes(
        t, padroes::Modo::cadastrar, QStringLiteral("Kestro 200"), 2, 0, {});
}

QWidget* novo_indicador(AmbienteDeTeste& t)
{
    Connector banco = t.banco();
    usuario_com_nivel(banco, QStringLiteral("ana"), 1);
    return new Instrumentos_tela_detalhes(t, abertura(2, QStringLiteral("Indicador de temperatura")));
}

// The list is built on the first call and lives until the program ends, so the references taken
// from it stay valid and an index means the same row in janelas_data() and janelas().
const QList<std::pair<const char*, Caso>>& casos()
{
    static const QList<std::pair<const char*, Caso>> lista {
        { "unidades",
            { [](AmbienteDeTeste& t) {
                 auto* u = new Unidades_tela(t);
                 // A new record is started before the window is handed over, because janelas()
                 // demands a field that is visible and not read-only.
                 u->btn_novo->click();
                 return u;
             },
                QStringLiteral("Nome"), 150,
                [](QWidget* j) { static_cast<Unidades_tela*>(j)->btn_executar->click(); } } },
        { "faixas",
            { [](AmbienteDeTeste& t) {
                 auto* f = new Faixas_tela(t);
                 f->btn_novo->click();
                 return f;
             },
                QStringLiteral("Valor Máximo (<=)"), 30,
                [](QWidget* j) { static_cast<Faixas_tela*>(j)->btn_executar->click(); } } },
        { "cadastrar faixa",
            { [](AmbienteDeTeste& t) -> QWidget* {
                 return new Faixa_tela_cadastrar(t, { QStringLiteral("°C") }, QStringLiteral("°C"), 9, {});
             },
                QStringLiteral("Nome da faixa"), 150,
                [](QWidget* j) { clicar_texto(j, QStringLiteral("Salvar")); } } },
        { "tipo de instrumento",
            { [](AmbienteDeTeste& t) -> QWidget* {
                 return new Tipo_instrumento_tela(t, registros::Modo::cadastrar, {});
             },
                QStringLiteral("Nome"), 150, [](QWidget* j) { clicar_texto(j, QStringLiteral("Criar")); } } },
        { "padrão",
            { novo_calibrador, QStringLiteral("Identificação/Tag"), 60,
                [](QWidget* j) { clicar(j, QStringLiteral("salvar")); } } },
        { "rastreabilidade do padrão",
            { novo_calibrador, QStringLiteral("Rastreabilidade Kestro: Número do certificado"), 60,
                [](QWidget* j) { clicar(j, QStringLiteral("salvar")); } } },
        { "observações do padrão",
            { novo_calibrador, QStringLiteral("Observações"), 4000,
                [](QWidget* j) { clicar(j, QStringLiteral("salvar")); } } },
        { "instrumento",
            { novo_indicador, QStringLiteral("Fabricante"), 150,
                [](QWidget* j) { clicar(j, QStringLiteral("salvar")); } } },
        { "observações do instrumento",
            { novo_indicador, QStringLiteral("Observações"), 4000,
                [](QWidget* j) { clicar(j, QStringLiteral("salvar")); } } },
        { "sensor",
            { [](AmbienteDeTeste& t) -> QWidget* {
                 Connector banco = t.banco();
                 usuario_com_nivel(banco, QStringLiteral("ana"), 1);
                 return new Instrumentos_tela_detalhes_sensores(t, abertura(6, QStringLiteral("Termopar")));
             },
                QStringLiteral("Descrição completa"), 150,
                [](QWidget* j) { clicar(j, QStringLiteral("salvar")); } } },
        { "ponto da faixa",
            { [](AmbienteDeTeste& t) -> QWidget* {
                 const pontos::ContextoFaixa faixa { 2, QStringLiteral("Pt100"), QStringLiteral("°C"),
                     QStringLiteral("0"), QStringLiteral("100"), {}, {} };
                 return new Instrumentos_tela_pontos(
                     t, faixa, Instrumentos_tela_pontos::Modo::adicionar, {}, {});
             },
                QStringLiteral("Tolerância (±)"), 30,
                [](QWidget* j) { static_cast<Instrumentos_tela_pontos*>(j)->confirmar(); } } },
        { "intervalo do transmissor",
            { [](AmbienteDeTeste& t) -> QWidget* {
                 DescricaoDialogo d;
                 d.com_intervalo = true;
                 d.rotulo_inicial = QStringLiteral("4 mA (*)");
                 // The label carries the mark " (*)", but the row looks the field up as "20 mA":
                 // the name used in the refusal is the label without the mark.
                 d.rotulo_final = QStringLiteral("20 mA (*)");
                 return new Faixas_tela_intervalo(t, d, {});
             },
                QStringLiteral("20 mA"), 30,
                [](QWidget* j) { static_cast<Faixas_tela_intervalo*>(j)->confirmar(); } } },
        { "emissor",
            { [](AmbienteDeTeste& t) -> QWidget* { return new Emissor_tela(t); }, QStringLiteral("Endereço"),
                250, [](QWidget* j) { static_cast<Emissor_tela*>(j)->botao_salvar()->click(); } } },
        { "textos do certificado",
            { [](AmbienteDeTeste& t) -> QWidget* { return new Textos_tela(t); }, QStringLiteral("Notas"),
                4000, [](QWidget* j) { static_cast<Textos_tela*>(j)->botao_salvar()->click(); } } },
        { "número do certificado",
            { [](AmbienteDeTeste& t) -> QWidget* { return new Numero_certificado_tela(t); },
                QStringLiteral("Prefixo"), 60,
                [](QWidget* j) { static_cast<Numero_certificado_tela*>(j)->botao_salvar()->click(); } } },
    };
    return lista;
}

// The field the window limited under that name.
QWidget* campo(QWidget* janela, const QString& nome)
{
    // The search goes through all descendants, so a field inside a tab or a frame is found too.
    // The first match wins, and null tells the caller that no text field was limited under that
    // name.
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            && w->property("limite_nome").toString() == nome)
            return w;
    }
    return nullptr;
}

// Brings the field's tab to the front, as the user would before typing there.
void trazer_a_frente(QWidget* c)
{
    // Climbs from the field to the window. A QTabWidget keeps its pages in a QStackedWidget, so
    // making each page on the way current also opens tabs inside tabs. Without this a field on a
    // back tab would be invisible and could not take the focus.
    for (QWidget* w = c; w->parentWidget(); w = w->parentWidget()) {
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            pilha->setCurrentWidget(w);
    }
}

// The cast relies on campo() having returned one of the two field types. definir() and colar()
// rest on the same condition.
QString texto(QWidget* c)
{
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    return static_cast<QPlainTextEdit*>(c)->toPlainText();
}

// As a record loaded from the database would put it: by the program, not typed.
void definir(QWidget* c, const QString& valor)
{
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->setText(valor);
    else
        static_cast<QPlainTextEdit*>(c)->setPlainText(valor);
}

// paste() inserts the clipboard's text at the cursor and leaves what is already there, so the
// caller must set both the clipboard and the field first.
void colar(QWidget* c)
{
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->paste();
    else
        static_cast<QPlainTextEdit*>(c)->paste();
}

// The refusal reached the user: a toast, a message box or a line of the window.
bool mostrou(const AmbienteDeTeste& t, QWidget* janela, const QString& mensagem)
{
    // Toasts and message boxes must match the message exactly. A label only has to contain it,
    // since a window may write something before or after it on the same line.
    for (const ToastGravado& g : t.toasts.toasts) {
        if (g.mensagem == mensagem)
            return true;
    }
    for (const Caixa& c : t.mensagens.caixas) {
        if (c.texto == mensagem)
            return true;
    }
    for (const QLabel* l : janela->findChildren<QLabel*>()) {
        if (l->text().contains(mensagem))
            return true;
    }
    return false;
}

} // namespace

// Qt Test calls janelas_data() for the rows and then janelas() once for each, with a new
// environment every time, so no window or toast passes from one row to the next.
class TesteTamanhoJanelas : public QObject {
    Q_OBJECT

private slots:
    void janelas_data()
    {
        // Only the index travels through the data table: an int is a type Qt already knows, while
        // Caso, with its std::function members, would have to be registered first.
        QTest::addColumn<int>("indice");
        for (int i = 0; i < casos().size(); ++i)
            QTest::newRow(casos()[i].first) << i;
    }

    void janelas()
    {
        QFETCH(int, indice);
        const Caso& caso = casos()[indice].second;
        AmbienteDeTeste t;
        // The QPointer turns null when the window is destroyed. The check after the save depends
        // on that; a plain pointer would dangle.
        QPointer<QWidget> janela(caso.abrir(t));
        janela->show();
        janela->activateWindow();
        // A field has the focus only while its window is the active one, so the hasFocus() check
        // below needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(janela));
        QWidget* c = campo(janela, caso.campo);
        QVERIFY2(c, qPrintable(caso.campo));
        const QString esperado = texto_campo_longo(caso.campo, caso.maximo);

        // A paste one character past the limit leaves the field as it was.
        trazer_a_frente(c);
        QVERIFY(c->isVisible());
        // Both field classes expose readOnly as a Qt property, so one line covers them without a
        // cast.
        QVERIFY(!c->property("readOnly").toBool());
        c->setFocus();
        QVERIFY(c->hasFocus());
        // Two characters here plus maximo - 1 from the clipboard make maximo + 1. For a limit of
        // 30 that is 2 + 29 = 31. Neither part is too long alone, so the check has to count the
        // text already in the field.
        definir(c, QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QString(caso.maximo - 1, QLatin1Char('7')));
        colar(c);
        QCOMPARE(texto(c), QStringLiteral("12"));
        QVERIFY(t.toasts.contem(TipoToast::error, QStringLiteral("Texto muito longo"), esperado));

        // Up to the limit is accepted.
        definir(c, QString());
        QGuiApplication::clipboard()->setText(QString(caso.maximo, QLatin1Char('7')));
        colar(c);
        QCOMPARE(texto(c).size(), caso.maximo);

        // A longer text the program put there stays whole, and the save refuses it.
        t.toasts.toasts.clear();
        // The focus leaves the field first, so the long text arrives while nobody is typing there,
        // as with a loaded record.
        janela->setFocus();
        const QString longo(caso.maximo + 1, QLatin1Char('8'));
        definir(c, longo);
        // QLineEdit::setText() cuts a text at maxLength, so this also shows that the limit is not
        // enforced that way: a stored text must not be shortened unseen.
        QCOMPARE(texto(c), longo);
        caso.salvar(janela);
        // deleteLater() only posts an event. Delivering it now makes a window that closed itself
        // disappear at once, so the next check sees a null pointer instead of a window still
        // waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(janela, "the window closed as after a save");
        QVERIFY(mostrou(t, janela, esperado));
        // A toast of another type, such as success, would mean that the save went on in spite of
        // the refusal.
        for (const ToastGravado& g : t.toasts.toasts)
            QCOMPARE(g.tipo, TipoToast::error);
        // The window was built on t, so it is deleted while t still exists.
        delete janela.data();
    }
};

// The class is declared in a .cpp file, so the moc output for Q_OBJECT has to be included here,
// after the class.
QTEST_MAIN(TesteTamanhoJanelas)
#include "test_tamanho_janelas.moc"
