// The certificate document: rendered from a prepared database and read back with
// the poppler tools. Its text (pdftotext -layout) is compared with reviewed
// references kept in referencias/, and its plain text must read once, in order;
// TERMOVIX_ATUALIZAR_REFERENCIAS=1 rewrites them after a deliberate change, to be reviewed before they are
// kept.
#include "ambiente_de_teste.h"
#include "cenario_certificado.h"
#include "certificates/application.h"
#include "certificates/emissao_certificado.h"
#include "pdf_de_teste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <numeric>

using namespace termovix;
using namespace termovix::teste;

namespace {

// What the text layer gets wrong when a body line is painted on a page it does not
// belong to (left under the clip of a neighbouring page): the line is read twice,
// and it runs into the header or footer text at the same height. Each text every
// page repeats must stand on a line of its own, once per page.
QStringList leitura_com_falhas(Connector& banco, const QString& texto, int paginas)
{
    // Gathers the texts that every page repeats: the title and the issuer's lines.
    QStringList mobilia { QStringLiteral("Certificado de Calibração") };
    const Linhas emissor
        = banco.select(QStringLiteral("SELECT nome_emissor, endereco_emissor, informacao1_emissor, "
                                      "informacao2_emissor FROM preferencias_certificado"));
    // Empty preferences are left out, because every line contains an empty string and each would
    // be reported as a fault. value() also copes with a missing row or column by giving an empty
    // text.
    for (int k = 0; k < 4; ++k)
        if (const QString linha = emissor.value(0).value(k).toString(); !linha.isEmpty())
            mobilia << linha;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    QStringList falhas;
    for (const QString& m : mobilia) {
        int sozinha = 0;
        for (const QString& l : linhas) {
            // pdftotext separates pages with a form feed, which sticks to the first line of the
            // next page. Left in place, it would keep a header line from equalling its expected
            // text.
            const QString limpa = l.trimmed().remove(QLatin1Char('\f'));
            if (limpa == m)
                ++sozinha;
            else if (limpa.contains(m))
                falhas << QStringLiteral("junto de \"%1\": %2").arg(m, limpa);
        }
        // The count catches both directions: on 3 pages a text must stand alone 3 times, so 2
        // means it is missing or merged on one page and 4 means it was painted twice.
        if (sozinha != paginas)
            falhas << QStringLiteral("\"%1\" %2 vezes em %3 páginas").arg(m).arg(sozinha).arg(paginas);
    }
    // The number and page lines vary, so they are matched by pattern instead of by text. The first
    // expression finds them anywhere in a line and the second demands that they fill it: "Página 1
    // de 2" passes, "w1200 Página 1 de 2" is reported. They are not counted here.
    const QRegularExpression numero(QStringLiteral("(N° |Página \\d+ de \\d+)"));
    const QRegularExpression sozinho(QStringLiteral("^(N° \\S+|Página \\d+ de \\d+)$"));
    for (const QString& l : linhas) {
        const QString limpa = l.trimmed().remove(QLatin1Char('\f'));
        if (limpa.contains(numero) && !sozinho.match(limpa).hasMatch())
            falhas << QStringLiteral("junto da numeração: ") + limpa;
    }
    return falhas;
}

// The path hangs on TERMOVIX_SOURCE_DIR, so the variable must point at the source tree both when
// comparing and when rewriting the references.
QString referencia(const QString& nome)
{
    return QString::fromLocal8Bit(qgetenv("TERMOVIX_SOURCE_DIR"))
        + QStringLiteral("/tests/certificates/referencias/") + nome + QStringLiteral(".txt");
}

// The pressure table as the pressure entry window builds it: nine columns under
// spanning headings, then the summary of the four results in small type.
ConteudoPronto tabela_pressao()
{
    // Four heading rows plus three result rows. The size is set by hand, so adding a result row
    // below means raising it too.
    TabelaPronta t;
    t.linhas = 4 + 3;
    t.colunas = 9;
    // Cells are placed by row and column, with ls and cs as the rows and columns they span. The
    // last value is true for rows 0 to 3, which make up the heading.
    const auto celula = [&t](int l, int c, const QString& texto, int ls = 1, int cs = 1) {
        t.celulas.append({ l, c, texto, ls, cs, l < 4 });
    };
    celula(0, 0, QStringLiteral("VALORES\nNOMINAIS\nbar"), 4, 1);
    // The spans must add up to the width: one column for the nominal values and eight for the
    // readings, split below into two cycles of four.
    celula(0, 1, QStringLiteral("PRESSÃO INDICADA\nbar"), 1, 8);
    celula(1, 1, QStringLiteral("PRIMEIRO CICLO"), 1, 4);
    celula(1, 5, QStringLiteral("SEGUNDO CICLO"), 1, 4);
    // Each i takes a pair of columns starting at 1 + 2 * i. For i = 2 the "CARGA" heading covers
    // columns 5 and 6, with "Padrão" at 5 and "Objeto" at 6, directly under "SEGUNDO CICLO".
    for (int i = 0; i < 4; ++i) {
        celula(2, 1 + 2 * i, i % 2 == 0 ? QStringLiteral("CARGA") : QStringLiteral("DESCARGA"), 1, 2);
        celula(3, 1 + 2 * i, QStringLiteral("Padrão"));
        celula(3, 2 + 2 * i, QStringLiteral("Objeto"));
    }
    // Each row holds the nominal value first, then four pairs in the column order set by the
    // headings.
    const QList<QStringList> linhas { { "0,0", "0,0", "0,0", "0,0", "0,1", "0,0", "0,0", "0,0", "0,0" },
        { "5,0", "5,0", "5,1", "5,0", "5,1", "5,0", "5,0", "5,0", "5,1" },
        { "10,0", "10,0", "10,0", "10,0", "10,0", "10,0", "9,9", "10,0", "10,0" } };
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < 9; ++c)
            celula(4 + l, c, linhas[l][c]);
    // The summary is a table of its own because its four columns, smaller type and missing grid do
    // not fit the nine columns above. Labels and values alternate across each row.
    TabelaPronta resumo;
    resumo.linhas = 2;
    resumo.colunas = 4;
    resumo.tamanho_fonte = 8;
    resumo.grade = false;
    resumo.centralizar = false;
    resumo.celulas = { { 0, 0, QStringLiteral("INCERTEZA DE MEDIÇÃO:") }, { 0, 1, QStringLiteral("0.12") },
        { 0, 2, QStringLiteral("REPETIBILIDADE:") }, { 0, 3, QStringLiteral("0.10") },
        { 1, 0, QStringLiteral("ERRO FIDUCIAL (ÍNDICE DA CLASSE):") }, { 1, 1, QStringLiteral("0.95") },
        { 1, 2, QStringLiteral("HISTERESE:") }, { 1, 3, QStringLiteral("0.48") } };
    // The two table blocks keep the default tipo; only the spacer between them sets one.
    BlocoPronto a;
    a.tabela = t;
    BlocoPronto espaco;
    espaco.tipo = BlocoPronto::Tipo::espaco;
    BlocoPronto b;
    b.tabela = resumo;
    return { a, espaco, b };
}

struct Caso {
    QString nome;
    std::function<RequisicaoCertificado(const Cenario&)> pedido;
    std::function<void(Connector&)> preparar;
};

// Gives the fields common to the hand-made requests. Rows and standards start empty and are the
// caller's to add. The user must be "ana", the one the scenario inserts.
RequisicaoCertificado pedido_base(qlonglong instrumento, const QString& unidade)
{
    RequisicaoCertificado r;
    r.usuario = QStringLiteral("ana");
    r.id_instrumento = instrumento;
    r.unidade = unidade;
    return r;
}

} // namespace

// Issues real certificates and inspects the resulting PDF files from outside, through the poppler
// tools and, once, the raw bytes. Each test builds its own installation and scenario, so no test
// depends on another's counter, texts or files, and the first number issued is the same in each.
// The usual path is to prepare the scenario, alter rows if the case needs it, build a request,
// issue it, check that there was no failure and only then read the file. Rows must be altered
// before issuing, since the document is made from the database at that moment.
class TesteDocumento : public QObject {
    Q_OBJECT

private slots:
    // These tools serve several checks; pdftoppm is asked for only by the one test that uses it.
    void initTestCase()
    {
        EXIGE_FERRAMENTA_PDF("pdftotext");
        EXIGE_FERRAMENTA_PDF("pdfinfo");
        EXIGE_FERRAMENTA_PDF("pdffonts");
    }

    // The value in the column both selects the branch in referencias() and names the reference
    // file, while the row title is only for display. "termorresistencia" has no branch of its own
    // and lands in the final else, so a new row without a branch would issue that certificate
    // under the new name.
    void referencias_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("transmissor com correntes") << QStringLiteral("transmissor");
        QTest::newRow("termopar em forno com sensor padrão") << QStringLiteral("termopar");
        QTest::newRow("manômetro com tabela pronta e módulo") << QStringLiteral("manometro");
        QTest::newRow("termorresistência sem cliente, textos marcados")
            << QStringLiteral("termorresistencia");
        // 23 rows bring "1. Padrões:" to the foot of the first page: it goes over with
        // its heading and its table. The signature then follows them.
        QTest::newRow("título ao pé da página") << QStringLiteral("titulo_ao_pe_da_pagina");
        // With 11 rows the signature block would start the second page alone: the
        // traceability section goes with it.
        QTest::newRow("assinatura com as últimas linhas") << QStringLiteral("indicador");
    }

    // Each case goes through the same checks after issuing: the layout text against its reference,
    // the reading order, the page size and the fonts. The branches differ only in the request and,
    // for the last one, in the texts stored beforehand.
    void referencias()
    {
        QFETCH(QString, nome);
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const Cenario c = preparar_cenario(banco, t.pasta() + QStringLiteral("certificados"));
        RequisicaoCertificado r;
        if (nome == QStringLiteral("indicador")) {
            r = pedido_indicador(c);
        } else if (nome == QStringLiteral("titulo_ao_pe_da_pagina")) {
            // Twelve more rows on top of the 11 make the 23 this case needs. The index wraps, so
            // the twelfth added row repeats the first one again.
            r = pedido_indicador(c);
            for (int i = 0; i < 12; ++i)
                r.linhas << r.linhas[i % 11];
        } else if (nome == QStringLiteral("transmissor")) {
            // The three rows mix uncertainties that can be read with the "erro_incerteza" marker,
            // so the reference covers both in one table. The currents are given per row, and
            // com_corrente is set separately.
            r = pedido_base(c.transmissor, QStringLiteral("°C"));
            r.linhas = { linha("0", "0.0", 0.2, "0.3", 4.008), linha("200", "200.1", 200.3, "0.3", 12.008),
                linha("400", "399.8", 399.1, "erro_incerteza", 19.964) };
            r.com_corrente = true;
            r.lista_ids_padroes = { { c.calibrador, QStringLiteral("KESTRO"), QStringLiteral("CAL-0042") } };
        } else if (nome == QStringLiteral("termopar")) {
            // Three standards at once, the last of which has three traceability records under
            // "TP". The reading 100.512 has more decimals than the sensor resolution of 0.01,
            // while 201.1 has fewer.
            r = pedido_base(c.termopar, QStringLiteral("°C"));
            r.linhas = { linha("100", "100.04", 100.512, "0.81"), linha("200", "199.97", 201.1, "0.9") };
            r.lista_ids_padroes = { { c.calibrador, QStringLiteral("KESTRO"), QStringLiteral("CAL-0042") },
                { c.forno, QStringLiteral("BT"), QStringLiteral("FOR-0007") },
                { c.sensor, QStringLiteral("TP"), QStringLiteral("SP-0003") } };
        } else if (nome == QStringLiteral("manometro")) {
            // The request carries ordinary rows as well as the finished table. The second standard
            // is not written out by hand but obtained from modulo_pressao_usado for the
            // calibrator's CP1.
            r = pedido_base(c.manometro, QStringLiteral("bar"));
            r.linhas = { linha("0.0", "0.0", 0.0), linha("5.0", "5.0", 5.0), linha("10.0", "10.0", 10.0) };
            r.tabela = tabela_pressao();
            r.lista_ids_padroes = { { c.calibrador, QStringLiteral("KESTRO"), QStringLiteral("CAL-0042") },
                modulo_pressao_usado(c.calibrador, QStringLiteral("CP1")) };
        } else {
            // Type 7 is the id_tipo of the pt100, so these texts reach this certificate. One holds
            // formatting markup and a line break; the other holds a script tag and a bare ">",
            // which must come out as literal text.
            banco.update(QStringLiteral("UPDATE textos SET proc_scrl = ?, not_ent = ? WHERE id_tipo = 7"),
                { QStringLiteral("Procedimento <b>PT-07</b> revisão <i>3</i>, <u>conforme</u> a norma "
                                 "<font size=\"11\">IEC 60751</font>.<br/>Segunda linha."),
                    QStringLiteral("Texto com <script>alert(1)</script> e 3 > 2 mostrado como está.") });
            r = pedido_base(c.pt100, QStringLiteral("°C"));
            r.linhas = { linha("0", "0.02", 0.1), linha("100", "99.96", 100.2) };
            r.lista_ids_padroes = { { c.forno, QStringLiteral("BT"), QStringLiteral("FOR-0007") } };
        }
        const certificado::ResultadoEmissao res = emitir_certificado(t, r);
        QCOMPARE(int(res.falha), int(certificado::Falha::nenhuma));

        const QString texto = texto_pdf(res.arquivo);
        const QString arquivo_ref = referencia(nome);
        // When rewriting, the new text is stored first and then compared with itself below, so the
        // comparison passes while the remaining checks still run. The inner QFile closes at the
        // end of this block, which puts its contents on disk before the file is opened again.
        if (qEnvironmentVariableIsSet("TERMOVIX_ATUALIZAR_REFERENCIAS")) {
            QDir().mkpath(QFileInfo(arquivo_ref).path());
            QFile f(arquivo_ref);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(texto.toUtf8());
            QFile::copy(res.arquivo, QStringLiteral("/tmp/certificado_") + nome + QStringLiteral(".pdf"));
        }
        // A reference that does not exist fails here and shows its path, instead of comparing
        // against nothing.
        QFile f(arquivo_ref);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo_ref));
        QCOMPARE(texto, QString::fromUtf8(f.readAll()));
        // Copied or searched, the text reads as printed: nothing twice, no body line
        // run into the header or footer.
        const QStringList falhas
            = leitura_com_falhas(banco, teste::texto_pdf(res.arquivo, teste::Disposicao::fluxo), res.paginas);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));

        // A4 portrait, every face embedded: the same document on every machine.
        const QString info = executar_ferramenta(QStringLiteral("pdfinfo"), { res.arquivo });
        // The match includes pdfinfo's column spacing as well as the size.
        QVERIFY2(info.contains(QStringLiteral("Page size:       595 x 842 pts (A4)")), qPrintable(info));
        // pdffonts prints a heading and a row of dashes before the fonts; mid(2) drops both. The
        // list must not be empty, or the loop below would check nothing.
        const QStringList fontes = executar_ferramenta(QStringLiteral("pdffonts"), { res.arquivo })
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .mid(2);
        QVERIFY(!fontes.isEmpty());
        for (const QString& linha : fontes) {
            // A contained name is enough, because an embedded subset puts a tag and a plus sign
            // before the font's name.
            QVERIFY2(linha.contains(QStringLiteral("LiberationSans")), qPrintable(linha));
            // Reads the end of the row: embedded, subset, unicode, then the two numbers of the
            // object id. Only the first must be "yes", so "yes no yes 12 0" passes and "no no yes
            // 12 0" fails.
            QVERIFY2(linha.contains(QRegularExpression(
                         QStringLiteral("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))),
                qPrintable(linha));
        }
    }

    // "Página N de M" counts the pages the body really takes, on every page.
    void numeracao_com_muitas_paginas()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const Cenario c = preparar_cenario(banco, t.pasta() + QStringLiteral("certificados"), false);
        RequisicaoCertificado r = pedido_base(c.indicador, QStringLiteral("°C"));
        // Nominal values run from 0.0 to 119.0. Most of them are not among the indicator's stored
        // points, so the length of the table comes from the request and not from the database.
        for (int i = 0; i < 120; ++i) {
            const QString p = QString::number(i) + QStringLiteral(".0");
            r.linhas << linha(p, p, i + 0.01);
        }
        const certificado::ResultadoEmissao res = emitir_certificado(t, r);
        QCOMPARE(int(res.falha), int(certificado::Falha::nenhuma));
        // Three pages or more guarantee at least one that is neither first nor last.
        QVERIFY(res.paginas >= 3);
        const QString texto = texto_pdf(res.arquivo);
        // Every page must carry the final total, which is known only once the whole body has been
        // laid out.
        for (int p = 1; p <= res.paginas; ++p)
            QVERIFY(texto.contains(QStringLiteral("Página %1 de %2").arg(p).arg(res.paginas)));
        // With 4 pages, "Página 5 de" must not appear.
        QVERIFY(!texto.contains(QStringLiteral("Página %1 de").arg(res.paginas + 1)));
        // The headings repeat over the results on every page they run on.
        QVERIFY(texto.count(QStringLiteral("Mensurando")) >= 2);
    }

    // A paragraph and a results table that run over page breaks: the text layer
    // reads every line once, in order, and never into the page's header or footer.
    void texto_lido_uma_vez_em_ordem_data()
    {
        QTest::addColumn<bool>("tabela");
        QTest::newRow("parágrafo sobre quebras de página") << false;
        QTest::newRow("tabela de resultados sobre quebras de página") << true;
    }

    // Numbers every line or word with a mark of its own, issues the certificate and reads the
    // marks back. Comparing the whole sequence shows a lost, repeated or misplaced mark in one
    // step.
    void texto_lido_uma_vez_em_ordem()
    {
        QFETCH(bool, tabela);
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const Cenario c = preparar_cenario(banco, t.pasta() + QStringLiteral("certificados"), false);
        // Enough content for several pages in either form. Marks start at 1000 and stay at four
        // digits, up to 1149 for the rows and 3999 for the words, which the patterns below rely
        // on; more than 9000 marks would break them.
        const int marcas = tabela ? 150 : 3000;
        RequisicaoCertificado r;
        if (tabela) {
            r = pedido_base(c.indicador, QStringLiteral("°C"));
            for (int i = 0; i < marcas; ++i) {
                // Only the nominal value carries the mark. Reference and reading are the same in
                // each row and too short to be taken for one.
                r.linhas << linha(QString::number(1000 + i), QStringLiteral("0.0"), 0.01);
            }
        } else {
            QStringList palavras;
            for (int i = 0; i < marcas; ++i)
                palavras << QStringLiteral("w%1").arg(1000 + i);
            // The words are joined by single spaces into one paragraph, so its line and page
            // breaks come from the layout alone. The text must be stored before the pt100's
            // certificate is issued.
            banco.update(QStringLiteral("UPDATE textos SET proc_scrl = ? WHERE id_tipo = 7"),
                { palavras.join(QLatin1Char(' ')) });
            r = pedido_base(c.pt100, QStringLiteral("°C"));
            r.linhas = { linha("0", "0.02", 0.1), linha("100", "99.96", 100.2) };
        }
        const certificado::ResultadoEmissao res = emitir_certificado(t, r);
        QCOMPARE(int(res.falha), int(certificado::Falha::nenhuma));
        QVERIFY(res.paginas >= 3);
        // The flow text is used because it follows the order in which the PDF is read, while the
        // layout form rearranges text by position.
        const QString texto = teste::texto_pdf(res.arquivo, teste::Disposicao::fluxo);

        QList<int> lidas;
        // In the table a mark must fill its line, so four digits inside a date or an address are
        // not counted; this needs the multiline option for ^ and $ to match at each line. In the
        // paragraph the leading "w" sets the marks apart from other numbers.
        const QRegularExpression marca(
            tabela ? QStringLiteral("^(\\d{4})$") : QStringLiteral("\\bw(\\d{4})\\b"),
            QRegularExpression::MultilineOption);
        // Subtracting 1000 turns a mark back into its index: "w1057" becomes 57.
        for (auto it = marca.globalMatch(texto); it.hasNext();)
            lidas << it.next().captured(1).toInt() - 1000;
        // The expected list is 0, 1, 2 and so on up to marcas - 1. A line painted on both sides of
        // a page break would read 57, 57, 58 and fail.
        QList<int> esperadas(marcas);
        std::iota(esperadas.begin(), esperadas.end(), 0);
        QCOMPARE(lidas, esperadas);
        const QStringList falhas = leitura_com_falhas(banco, texto, res.paginas);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // A name typed with markup keeps its bold and colour but never grows past its
    // line: a size of 99 would take the page.
    void marcacao_limitada_ao_tamanho_da_linha()
    {
        EXIGE_FERRAMENTA_PDF("pdftoppm");
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const Cenario c = preparar_cenario(banco, t.pasta() + QStringLiteral("certificados"), false);
        // Three cases in one name: a size far too large, a large size nested in bold with a
        // colour, and a size below the line's own, which must be kept.
        banco.update(QStringLiteral("UPDATE cliente SET nome = ? WHERE id = ?"),
            { QStringLiteral(
                  "<font size=\"99\">Gigante</font> <b><font color=\"red\" size=\"40\">Rubra</font></b> "
                  "<font size=\"6\">miúda</font>"),
                c.cliente });
        const certificado::ResultadoEmissao res = emitir_certificado(t, pedido_indicador(c));
        QCOMPARE(int(res.falha), int(certificado::Falha::nenhuma));
        // The 11 rows fit on one page without images, so a second page would mean that the name
        // had taken extra height.
        QCOMPARE(res.paginas, 1);

        // With -bbox each word is printed with its coordinates, and "-" sends the result to
        // standard output.
        const QString caixas
            = executar_ferramenta(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), res.arquivo, "-" });
        // Gives the height of the first word that matches exactly, as yMax minus yMin, or -1 when
        // there is none.
        const auto altura = [&caixas](const QString& palavra) {
            const QRegularExpression caixa(
                QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">")
                + QRegularExpression::escape(palavra) + QStringLiteral("</word>"));
            const QRegularExpressionMatch m = caixa.match(caixas);
            return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : -1.0;
        };
        // The label serves as the measure of normal height. It must be positive, otherwise a
        // missing label and a missing word would both be -1 and compare as equal.
        const double linha = altura(QStringLiteral("CLIENTE:"));
        QVERIFY(linha > 0);
        QCOMPARE(altura(QStringLiteral("Gigante")), linha);
        QCOMPARE(altura(QStringLiteral("Rubra")), linha);
        QVERIFY(altura(QStringLiteral("miúda")) < linha);

        // The bold red word is there in red.
        const QString png = t.pasta() + QStringLiteral("pagina");
        // -singlefile keeps the page number out of the output name, so the picture is found below
        // at the given name plus ".png".
        executar_ferramenta(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), res.arquivo, png });
        const QImage pagina(png + QStringLiteral(".png"));
        QVERIFY(!pagina.isNull());
        int vermelhos = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x) {
                const QColor p = pagina.pixelColor(x, y);
                // The comparison adds 1 for a red pixel and 0 otherwise. The thresholds leave room
                // for smoothing at the edges of letters: (255, 0, 0) counts, while an even blend
                // with white, about (255, 128, 128), does not.
                vermelhos += p.red() > 180 && p.green() < 90 && p.blue() < 90;
            }
        QVERIFY(vermelhos > 0);
    }

    // An archival file (PDF/A-1b) whose metadata a document system can read: title,
    // number, issuer, customer and date, the customer as plain words, and the
    // metadata's creation date the file's own.
    void arquivo_de_arquivamento()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        // Images stay on in this test: without the logo and the signature, the search for soft
        // masks below would have nothing to find.
        const Cenario c = preparar_cenario(banco, t.pasta() + QStringLiteral("certificados"));
        // The name combines markup, an ampersand and quotes. In the metadata the tags must be gone
        // and the other characters escaped for XML, giving Souza &amp; Filhos &quot;Ltda&quot;.
        banco.update(QStringLiteral("UPDATE cliente SET nome = ? WHERE id = ?"),
            { QStringLiteral("<b>Souza & Filhos</b> \"Ltda\""), c.cliente });
        const certificado::ResultadoEmissao res = emitir_certificado(t, pedido_indicador(c));
        QCOMPARE(int(res.falha), int(certificado::Falha::nenhuma));

        const QString meta
            = executar_ferramenta(QStringLiteral("pdfinfo"), { QStringLiteral("-meta"), res.arquivo });
        // The number follows from the scenario's preferences: prefix "LAB-", counter 41 plus one,
        // suffix "/25". It has to agree in the title, in the termovix property and in the
        // identifier.
        for (const QString& esperado :
            { QStringLiteral("pdfaid:part=\"1\""), QStringLiteral("pdfaid:conformance=\"B\""),
                QStringLiteral(
                    "<rdf:li xml:lang=\"x-default\">Certificado de Calibração N° LAB-42/25</rdf:li>"),
                QStringLiteral("termovix:numero=\"LAB-42/25\""),
                QStringLiteral("termovix:emissor=\"Termovix Laboratório de Metrologia\""),
                QStringLiteral("termovix:cliente=\"Souza &amp; Filhos &quot;Ltda&quot;\""),
                QStringLiteral("termovix:data=\"2025-03-14\""),
                QStringLiteral("<dc:identifier>LAB-42/25</dc:identifier>") })
            QVERIFY2(meta.contains(esperado), qPrintable(esperado + QStringLiteral("\n") + meta));

        // -isodates prints the creation date in the notation the metadata uses, so the two can be
        // compared as plain text, time zone included.
        const QString info
            = executar_ferramenta(QStringLiteral("pdfinfo"), { QStringLiteral("-isodates"), res.arquivo });
        const QRegularExpressionMatch criado
            = QRegularExpression(QStringLiteral("CreationDate:\\s+(\\S+)")).match(info);
        QVERIFY2(criado.hasMatch(), qPrintable(info));
        QVERIFY2(meta.contains(QStringLiteral("xmp:CreateDate=\"%1\"").arg(criado.captured(1))),
            qPrintable(criado.captured(1) + QStringLiteral("\n") + meta));
        // PDF/A-1 is built on PDF 1.4, so a later version number would contradict the conformance
        // declared in the metadata.
        QVERIFY(info.contains(QStringLiteral("PDF version:     1.4")));

        // What the archival form forbids: pictures with transparency (the logo and the
        // signature of the scenario have an alpha channel); and it wants its colours
        // declared.
        QFile f(res.arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // PDF 1.4 has no compressed object streams, so the dictionaries of the pictures can be
        // searched in the raw bytes. Latin-1 maps each byte to one character, which keeps binary
        // data from upsetting the conversion. The pattern looks for a reference to a mask object,
        // such as "/SMask 12 0 R".
        const QByteArray bytes = f.readAll();
        QVERIFY(!QString::fromLatin1(bytes).contains(QRegularExpression(QStringLiteral("/SMask \\d+ 0 R"))));
        QVERIFY(bytes.contains("/OutputIntents"));
    }

    // Without logo and signature, little more than text, table lines and embedded fonts remains.
    // The limit of 102400 bytes therefore mainly watches how much font data goes into each file,
    // and the actual size is shown on failure.
    void arquivo_sem_imagens_e_pequeno()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const Cenario c = preparar_cenario(banco, t.pasta() + QStringLiteral("certificados"), false);
        const certificado::ResultadoEmissao res = emitir_certificado(t, pedido_indicador(c));
        QCOMPARE(int(res.falha), int(certificado::Falha::nenhuma));
        QVERIFY2(QFileInfo(res.arquivo).size() < 100 * 1024,
            qPrintable(QString::number(QFileInfo(res.arquivo).size())));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc must be included after it for
// the test slots to be found.
QTEST_MAIN(TesteDocumento)
#include "test_documento_certificado.moc"
