// The results table as printed (decimals, comma, columns), the match of the stored
// points, the classification, the inline markup of database texts and the sizes
// of the printed pictures.
#include "cenario_certificado.h"
#include "certificates/emissao_certificado.h"
#include "certificates/imagens_certificado.h"
#include "certificates/linhas_resultado.h"
#include "certificates/marcacao_texto.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;
using namespace termovix::certificado;
using termovix::teste::linha;

namespace {

// Fills in just the rows and the unit; the other fields keep their defaults, so a test that needs
// the current column sets com_corrente itself. The unit ends up in the headers, as in
// "Ponto\n(°C)".
RequisicaoCertificado pedido(const QList<LinhaResultado>& linhas)
{
    RequisicaoCertificado r;
    r.linhas = linhas;
    r.unidade = QStringLiteral("°C");
    return r;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus _data supplies its
// rows: QFETCH reads a column by the name and the type given to addColumn, so both must change
// together.
class TesteLinhas : public QObject {
    Q_OBJECT

private slots:
    // The point and the reference are text because their decimals count: "100.0" asks for one
    // decimal, "200" for none. The measured value is a number, and the expected list follows the
    // printed columns.
    void linhas_data()
    {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<int>("casas_sensor");
        QTest::addColumn<QString>("ponto");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<double>("teste");
        QTest::addColumn<QString>("incerteza");
        QTest::addColumn<QStringList>("esperado");

        // The error is 100.04 - 100 = 0.04, printed 0,0 with the one decimal of the point. The
        // uncertainty 0.21 may go down to 0,2, a loss of about 5 %, whereas the 0.123 of the next
        // row has to go up.
        QTest::newRow("indicador, decimais do ponto")
            << QStringLiteral("Indicador de temperatura") << 0 << QStringLiteral("100.0")
            << QStringLiteral("100") << 100.04 << QStringLiteral("0.21")
            << QStringList { "100,0", "100", "100,0", "0,0", "0,2" };
        // Rounded to nearest, 0.123 would be printed 19 % below what was computed.
        QTest::newRow("incerteza nunca menor que a calculada")
            << QStringLiteral("Indicador de temperatura") << 0 << QStringLiteral("100.0")
            << QStringLiteral("100") << 100.04 << QStringLiteral("0.123")
            << QStringList { "100,0", "100", "100,0", "0,0", "0,2" };
        // Without decimals 0.3 would round to 0 and claim no uncertainty at all, so it goes up to
        // 1. The error 0.2 has no such rule and prints as 0.
        QTest::newRow("incerteza abaixo da última casa do ponto")
            << QStringLiteral("Indicador de temperatura") << 0 << QStringLiteral("200")
            << QStringLiteral("200") << 200.2 << QStringLiteral("0.3")
            << QStringList { "200", "200", "200", "0", "1" };
        // The 3 sensor decimals have no effect for an indicator: the point "50" has none, so 50.6
        // prints as 51 and the error 0.6 as 1. An uncertainty that is not a number passes through
        // unchanged.
        QTest::newRow("ponto inteiro")
            << QStringLiteral("Indicador de temperatura") << 3 << QStringLiteral("50") << QStringLiteral("50")
            << 50.6 << QStringLiteral("erro_incerteza")
            << QStringList { "50", "50", "51", "1", "erro_incerteza" };
        // A comma in the point counts its decimals just as a dot does: two here, so 20.561 becomes
        // 20,56 and the error 0.061 becomes 0,06. The reference keeps its own single decimal and
        // only swaps the dot for a comma.
        QTest::newRow("ponto com vírgula")
            << QStringLiteral("Transmissor de temperatura") << 0 << QStringLiteral("20,50")
            << QStringLiteral("20.5") << 20.561 << QStringLiteral("0.05")
            << QStringList { "20,50", "20,5", "20,56", "0,06", "0,05" };
        // Here the sensor's 2 decimals override those of the point, and the reference is padded as
        // well: 100.1 becomes 100,10. The error is 99.987 - 100.1 = -0.113, printed -0,11.
        QTest::newRow("termopar usa a resolução do sensor")
            << QStringLiteral("Termopar") << 2 << QStringLiteral("100") << QStringLiteral("100.1") << 99.987
            << QStringLiteral("0.4") << QStringList { "100,00", "100,10", "99,99", "-0,11", "0,40" };
        // Zero sensor decimals drop the decimal of the point "0.5", and that tie prints as 0, not
        // 1. The error is 1.2 - 0.4 = 0.8, printed 1; an empty uncertainty stays empty.
        QTest::newRow("termorresistência sem decimais no sensor")
            << QStringLiteral("Termorresistência") << 0 << QStringLiteral("0.5") << QStringLiteral("0.4")
            << 1.2 << QString() << QStringList { "0", "0", "1", "1", "" };
        // Decimals still come from the point, but for pressure the reference takes them too: "2"
        // prints as 2,00, where a temperature indicator would leave it as 2.
        QTest::newRow("pressão formata a referência")
            << QStringLiteral("Transmissor de pressão") << 0 << QStringLiteral("2.00") << QStringLiteral("2")
            << 2.0049 << QString() << QStringList { "2,00", "2,00", "2,00", "0,00", "" };
        // The error comes from the unrounded values: 9.999 - 10.00 = -0.001 prints as -0,00.
        // Subtracting the printed 10,00 from 10,00 would lose the sign.
        QTest::newRow("erro negativo pequeno")
            << QStringLiteral("Indicador de temperatura") << 0 << QStringLiteral("10.00")
            << QStringLiteral("10.00") << 9.999 << QString()
            << QStringList { "10,00", "10,00", "10,00", "-0,00", "" };
    }

    void linhas()
    {
        QFETCH(QString, objeto);
        QFETCH(int, casas_sensor);
        QFETCH(QString, ponto);
        QFETCH(QString, padrao);
        QFETCH(double, teste);
        QFETCH(QString, incerteza);
        QFETCH(QStringList, esperado);
        const LinhasResultado l
            = montar_linhas(pedido({ linha(ponto, padrao, teste, incerteza) }), objeto, casas_sensor);
        // Checked before first(), which must not be called on an empty list; a failed QCOMPARE
        // leaves the test at once.
        QCOMPARE(l.linhas.size(), 1);
        QCOMPARE(l.linhas.first(), esperado);
        QCOMPARE(l.cabecalhos,
            (QStringList {
                "Ponto\n(°C)", "Padrão\n(°C)", "Mensurando\n(°C)", "Erro\n(°C)", "Incerteza\n(°C)" }));
    }

    void correntes_em_seis_colunas()
    {
        RequisicaoCertificado r = pedido(
            { linha("0", "0", 0.2, QString(), 4.008), linha("200", "200", 199.6, QString(), 11.984) });
        // The flag puts the current column between the error and the uncertainty. The last
        // argument of linha is that current, printed with four decimals whatever the point has:
        // 11.984 becomes 11,9840.
        r.com_corrente = true;
        const LinhasResultado l = montar_linhas(r, QStringLiteral("Transmissor de temperatura"), 0);
        QCOMPARE(l.cabecalhos,
            (QStringList { "Ponto\n(°C)", "Padrão\n(°C)", "Mensurando\n(°C)", "Erro\n(°C)", "Corrente\n(mA)",
                "Incerteza\n(°C)" }));
        // The difference -0.4 printed without decimals keeps its sign, as the fixed form does.
        QCOMPARE(l.linhas[1], (QStringList { "200", "200", "200", "-0", "11,9840", "" }));
        // The tolerances go in by row, and each is appended to its row as typed, hence 7 columns
        // out of 6. The second row is judged on its printed error: "-0" is within 0.3, although
        // the unrounded difference of -0.4 would not be.
        const ResultadosParaVisao v = resultados_para_visao(l, { "1", "0.3" });
        QCOMPARE(v.qtd_colunas, 7);
        QCOMPARE(v.valores[1].last(), QStringLiteral("0.3"));
        QCOMPARE(v.classificacao, (QStringList { "dentro", "dentro" }));
    }

    void conferencia_dos_pontos_data()
    {
        QTest::addColumn<QStringList>("pedido");
        QTest::addColumn<QStringList>("armazenados");
        QTest::addColumn<bool>("conferem");
        // Points are compared by value, not by spelling, so neither the comma nor the number of
        // decimals matters: "100,0" equals "100" and "50" equals "50.00".
        QTest::newRow("iguais como números")
            << QStringList { "100,0", "50" } << QStringList { "100", "50.00" } << true;
        // The lists must also have the same length. This row and the next put the extra point on
        // either side, so a comparison that walks just one of the lists would fail one of them.
        QTest::newRow("ponto acrescentado")
            << QStringList { "0", "50" } << QStringList { "0", "50", "100" } << false;
        QTest::newRow("ponto a mais no pedido")
            << QStringList { "0", "50", "100" } << QStringList { "0", "50" } << false;
        QTest::newRow("valor diferente") << QStringList { "0", "51" } << QStringList { "0", "50" } << false;
        QTest::newRow("sem pontos armazenados") << QStringList { "0" } << QStringList {} << false;
        // The requested point is "0" on purpose: a failed conversion that fell back to 0 would
        // match it, so unreadable text has to be told apart from a real zero.
        QTest::newRow("valor armazenado ilegível") << QStringList { "0" } << QStringList { "x" } << false;
    }

    void conferencia_dos_pontos()
    {
        // This local list hides the helper function of the same name; the rows are built directly
        // below, with a measured value of 0 that plays no part in the match.
        QFETCH(QStringList, pedido);
        QFETCH(QStringList, armazenados);
        QFETCH(bool, conferem);
        QList<LinhaResultado> linhas;
        for (const QString& p : pedido)
            linhas << linha(p, p, 0);
        QCOMPARE(pontos_conferem(linhas, armazenados), conferem);
    }

    void classificacao_data()
    {
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<QString>("classe");
        QTest::newRow("dentro") << "0,4"
                                << "0.5"
                                << "dentro";
        // The limit itself still counts as within, and the sign is ignored: |-0,5| is not greater
        // than 0,5. Either decimal separator is read, in the error as in the tolerance.
        QTest::newRow("no limite") << "-0,5"
                                   << "0,5"
                                   << "dentro";
        QTest::newRow("fora negativo") << "-0,6"
                                       << "0.5"
                                       << "fora";
        // With no readable tolerance there is no limit to exceed, so even an error of 9,9 is
        // classed as "dentro".
        QTest::newRow("tolerância ilegível") << "9,9"
                                             << ""
                                             << "dentro";
    }

    void classificacao()
    {
        QFETCH(QString, erro);
        QFETCH(QString, tolerancia);
        QFETCH(QString, classe);
        QCOMPARE(classificar(erro, tolerancia), classe);
    }

    void marcacao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lido"); // [b]/[i]/[u]/[N]/[#rgb] mark the runs, | a line break
        // Line breaks and runs of spaces in the source text collapse to one space, as in HTML; a
        // printed line break takes a <br>.
        QTest::newRow("texto simples com quebras e espaços") << "Linha  um\n  e dois"
                                                             << "Linha um e dois";
        QTest::newRow("negrito e quebra") << "A <b>forte</b><br/>fim"
                                          << "A |[b]forte|fim";
        // Styles add up while tags are open: the inner run carries italic and underline together.
        QTest::newRow("aninhados") << "<i>a <u>b</u></i>"
                                   << "[i]a |[iu]b";
        QTest::newRow("tamanho") << "<font size=\"12\">grande</font> normal"
                                 << "[12]grande| normal";
        QTest::newRow("marca desconhecida fica como texto") << "x <script>alert(1)</script> y"
                                                            << "x <script>alert(1)</script> y";
        QTest::newRow("cor") << "<font color=\"red\">v</font>"
                             << "[#ff0000]v";
        // An inner font changes just what it names: blue replaces the colour while size 8 is
        // inherited, and closing the outer font returns to plain text. Values may be in single
        // quotes, double quotes or none.
        QTest::newRow("tamanho e cor herdados pela fonte de dentro")
            << "<font size='8' color=\"#00aa00\">a <font color=blue>b</font></font> c"
            << "[8#00aa00]a |[8#0000ff]b| c";
        // One attribute that is not understood turns the whole tag into text, and its closing tag
        // with it, so nothing typed disappears from the print.
        QTest::newRow("atributo desconhecido fica como texto") << "<font face=\"Arial\">v</font>"
                                                               << "<font face=\"Arial\">v</font>";
        QTest::newRow("cor inválida fica como texto") << "<font color=\"url(x)\">v</font>"
                                                      << "<font color=\"url(x)\">v</font>";
        QTest::newRow("tamanho repetido fica como texto") << "<font size=8 size=9>v</font>"
                                                          << "<font size=8 size=9>v</font>";
        QTest::newRow("fechamento sem abertura") << "a</b> c"
                                                 << "a</b> c";
        QTest::newRow("br maiúsculo") << "um<BR>dois"
                                      << "um|dois";
    }

    void marcacao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, lido);
        QStringList partes;
        // Turns the runs into one comparable string. A break adds an empty part, so "A
        // <b>forte</b><br/>fim" first joins as "A |[b]forte||fim", and the replacement below
        // reduces the double bar to one. In the expected strings a bar therefore stands for a run
        // boundary or a break alike.
        for (const Trecho& t : ler_marcacao(texto)) {
            if (t.quebra) {
                partes << QString();
                continue;
            }
            QString estilo;
            if (t.negrito)
                estilo += QLatin1Char('b');
            if (t.italico)
                estilo += QLatin1Char('i');
            if (t.sublinhado)
                estilo += QLatin1Char('u');
            // A size of 0 means that no font size was set, and an invalid colour that no colour
            // was. QColor::name() writes #rrggbb, which is why "red" is expected as #ff0000.
            if (t.tamanho > 0)
                estilo += QString::number(t.tamanho);
            if (t.cor.isValid())
                estilo += t.cor.name();
            partes << (estilo.isEmpty() ? t.texto : QLatin1Char('[') + estilo + QLatin1Char(']') + t.texto);
        }
        QString junto = partes.join(QLatin1Char('|'));
        junto.replace(QStringLiteral("||"), QStringLiteral("|"));
        QCOMPARE(junto, lido);
    }

    void tamanho_das_imagens_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QSize>("impresso");
        // Pictures are scaled to fit both the width limit and a height of 60, keeping their
        // proportions. At 100 x 100 the height decides, giving 60 x 60 and not the 90 that a logo
        // may be wide.
        QTest::newRow("logo estreito") << QSize(100, 100) << limite_logo << QSize(60, 60);
        QTest::newRow("logo largo") << QSize(300, 200) << limite_logo << QSize(90, 60);
        QTest::newRow("logo muito largo corta frações") << QSize(1000, 70) << limite_logo << QSize(90, 6);
        QTest::newRow("assinatura") << QSize(600, 150) << limite_assinatura << QSize(240, 60);
        // The width decides: 100 x 250 / 1400 = 17.86, printed as 17. Fractions are cut, not
        // rounded, which the 6.3 of the wide logo above could not show by itself.
        QTest::newRow("assinatura larga") << QSize(1400, 100) << limite_assinatura << QSize(250, 17);
    }

    void tamanho_das_imagens()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, limite);
        QFETCH(QSize, impresso);
        QCOMPARE(tamanho_impresso(pixels, limite), impresso);
    }

    // A batch reuses the picture it prepared; a picture changed in between (a new
    // logo saved while certificates go out) is prepared anew, never the old one.
    void imagem_trocada_e_preparada_de_novo()
    {
        QTemporaryDir pasta;
        const QString rascunho = pasta.filePath(QStringLiteral("logo.png"));
        QString erro;
        // The four calls share one scratch path and differ in picture or limit, so a result
        // remembered by path alone would come back wrong. The last repeats the first after two
        // others and must give the same image.
        const auto largo = preparar_imagem(teste::png_base64(300, 200), rascunho, limite_logo, &erro);
        const auto quadrado = preparar_imagem(teste::png_base64(100, 100), rascunho, limite_logo, &erro);
        const auto assinatura
            = preparar_imagem(teste::png_base64(600, 150), rascunho, limite_assinatura, &erro);
        const auto de_novo = preparar_imagem(teste::png_base64(300, 200), rascunho, limite_logo, &erro);
        QVERIFY(largo && quadrado && assinatura && de_novo);
        QCOMPARE(largo->tamanho, QSizeF(90, 60));
        QCOMPARE(quadrado->tamanho, QSizeF(60, 60));
        QCOMPARE(assinatura->tamanho, QSizeF(240, 60));
        QCOMPARE(de_novo->tamanho, QSizeF(90, 60));
        QCOMPARE(de_novo->imagem, largo->imagem);
        // The scratch file is written on every issue, reused picture or not.
        QFile::remove(rascunho);
        QVERIFY(preparar_imagem(teste::png_base64(300, 200), rascunho, limite_logo, &erro));
        QVERIFY(QFile::exists(rascunho));
    }

    void nome_do_arquivo()
    {
        // The last group has six digits, the fraction of the second in microseconds: 45 ms becomes
        // 045000. Month, day and time are zero-padded, so names sort by time.
        QCOMPARE(nome_arquivo(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2, 45))),
            QStringLiteral("2024-03-05_09-07-02-045000.pdf"));
    }
};

// Starts a QCoreApplication only, so nothing these tests reach may need a widget or a QPixmap.
QTEST_GUILESS_MAIN(TesteLinhas)
#include "test_linhas_resultado.moc"
