/*
 * Fills a database with one laboratory's rows and builds the requests that certificates are issued
 * from. Rows go in parents first: the customer before the instruments, each standard before its
 * traceability records, each instrument before its points, because the later rows carry the ids of
 * the earlier ones. The ids are gathered in a Cenario, and the request builder reads them from
 * there, so a request makes sense only against the database those ids came from. The helpers in
 * the unnamed namespace turn short argument lists into column and value pairs or bound parameters.
 */
#include "cenario_certificado.h"

#include "linhas_de_teste.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace termovix::teste {

QByteArray png_base64(int largura, int altura, bool moldura)
{
    // The format has an alpha channel although every pixel painted is opaque. The archival test
    // depends on this: it checks that such pictures reach the PDF without a soft mask.
    QImage imagem(largura, altura, QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    // The stroke grows with the height by integer division: 150 gives 7, 200 gives 10, and
    // anything below 40 falls back to 2.
    p.setPen(QPen(QColor(20, 60, 140), std::max(2, altura / 20)));
    if (moldura)
        p.drawRect(imagem.rect().adjusted(2, 2, -3, -3));
    p.drawLine(0, altura, largura, 0);
    // The painter must let go of the image before it is encoded below.
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    return bytes.toBase64();
}

namespace {

// Pairs values with columns by position, so a caller's list must follow the order of nomes: the
// ninth value is parametro1. A shorter list is accepted, since value(i) yields an invalid QVariant
// past the end, and surplus values are ignored.
qlonglong instrumento(Connector& banco, const QVariantList& valores)
{
    static const QStringList nomes { "identificacao", "fabricante", "n_serie", "id_tipo", "id_cliente",
        "id_faixa", "quatro_ma", "vinte_ma", "parametro1", "comprimento", "diametro", "resolucao_sensor" };
    teste::Colunas colunas;
    for (int i = 0; i < nomes.size(); ++i)
        colunas.append({ nomes[i], valores.value(i) });
    return teste::inserir_instrumento(banco, colunas);
}

// Inserts one row per value in list order, all with the same tolerance and a resolucao of 0.1.
// Values are bound as text, keeping the decimals they are written with.
void pontos(Connector& banco, qlonglong id, const QStringList& valores, const QString& tolerancia)
{
    for (const QString& v : valores)
        banco.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento) "
                                    "VALUES (?, ?, '0.1', ?)"),
            { v, tolerancia, id });
}

// The last calibration date is the same for every record; only the validity varies. The requests
// repeat the standard's id and the text given as parte, so a change to either must be made in both
// places.
void registro(Connector& banco, qlonglong padrao, const QString& parte, const QString& identificacao,
    const QString& validade, const QString& certificado, const QString& rastr)
{
    banco.insert(
        QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, ultima_calibracao, "
                       "validade, num_cert, rastr) VALUES (?, ?, ?, '10/01/2025', ?, ?, ?)"),
        { padrao, parte, identificacao, validade, certificado, rastr });
}

// The two cp1 columns are filled for every standard, whatever its modelo, so they do not tell the
// calibrator from the furnace or the sensor.
qlonglong padrao(Connector& banco, const QString& identificacao, int modelo, const QString& tipo,
    const QString& mod_for, const QString& ver_for)
{
    return teste::inserir_padrao(banco,
        { { QStringLiteral("identificacao"), identificacao }, { QStringLiteral("id_modelo"), modelo },
            { QStringLiteral("tipo"), tipo }, { QStringLiteral("mod_for"), mod_for },
            { QStringLiteral("ver_for"), ver_for }, { QStringLiteral("chk_mod_cp1"), QStringLiteral("1") },
            { QStringLiteral("incerteza_cp1"), QStringLiteral("0.05") } });
}

} // namespace

Cenario preparar_cenario(Connector& banco, const QString& pasta, bool com_imagens)
{
    Cenario c;
    banco.insert(QStringLiteral("INSERT INTO cliente (id_situacao, nome, endereco) VALUES (1, ?, ?)"),
        { QStringLiteral("Metalúrgica Horizonte Ltda."),
            QStringLiteral("Rua das Indústrias, 1500 - Distrito Industrial - Contagem/MG - CEP 32210-000") });
    // Read at once, before the next insert can replace it.
    c.cliente = banco.codigo_inserido;
    // A database that already has "ana" gets her name, position and signature replaced instead of
    // failing on the duplicate. Without images the signature is bound as NULL, which also clears
    // one stored earlier.
    banco.insert(
        QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo, cargo, "
                       "assinatura_base64) VALUES (1, 'ana', '', '0', ?, ?, ?) ON CONFLICT (nome) DO UPDATE "
                       "SET nome_completo = excluded.nome_completo, cargo = excluded.cargo, "
                       "assinatura_base64 = excluded.assinatura_base64"),
        { QStringLiteral("Ana Paula Ferreira"), QStringLiteral("Responsável Técnica"),
            com_imagens ? QVariant(png_base64(600, 150, false)) : QVariant() });
    // This is an UPDATE without a condition, so the preferences row must already exist. The
    // counter holds the last number used: 41 here makes the first certificate LAB-42/25, which the
    // metadata test expects.
    banco.update(
        QStringLiteral("UPDATE preferencias_certificado SET contador = 41, prefixo = 'LAB-', sufixo = '/25', "
                       "nome_emissor = ?, endereco_emissor = ?, informacao1_emissor = ?, "
                       "informacao2_emissor = ?, logo_base64 = ?, pasta = ?"),
        { QStringLiteral("Termovix Laboratório de Metrologia"),
            QStringLiteral("Av. Brasil, 2000 - Centro - Belo Horizonte/MG - CEP 30140-000"),
            QStringLiteral("Telefone: (31) 3333-4444 - E-mail: laboratorio@termovix.com.br"),
            QStringLiteral("CNPJ: 12.345.678/0001-90"),
            com_imagens ? QVariant(png_base64(300, 200, true)) : QVariant(), pasta });

    c.calibrador = padrao(banco, QStringLiteral("CAL-0042"), 2, QString(), QString(), QString());
    registro(banco, c.calibrador, QStringLiteral("KESTRO"), QStringLiteral("CAL-0042"),
        QStringLiteral("10/01/2026"), QStringLiteral("RBC-1234/24"),
        QStringLiteral("Laboratório Alfa - RBC/Cgcre"));
    registro(banco, c.calibrador, QStringLiteral("CP1"), QStringLiteral("MOD-CP1-7"),
        QStringLiteral("05/02/2026"), QStringLiteral("RBC-2211/24"),
        QStringLiteral("Laboratório Beta - RBC/Cgcre"));
    c.forno = padrao(
        banco, QStringLiteral("FOR-0007"), 4, QString(), QStringLiteral("BMT"), QStringLiteral("Oderan"));
    registro(banco, c.forno, QStringLiteral("BT"), QStringLiteral("FOR-0007-BT"),
        QStringLiteral("20/03/2026"), QStringLiteral("RBC-0990/25"),
        QStringLiteral("Laboratório Gama - RBC/Cgcre"));
    c.sensor = padrao(banco, QStringLiteral("SP-0003"), 5, QStringLiteral("K"), QString(), QString());
    // Three records under one standard and one part, differing in validity and certificate number:
    // i = 2 gives 02/06/2026 and RBC-772/24.
    for (int i = 1; i <= 3; ++i)
        registro(banco, c.sensor, QStringLiteral("TP"), QStringLiteral("SP-0003"),
            QStringLiteral("0%1/06/2026").arg(i), QStringLiteral("RBC-77%1/24").arg(i),
            QStringLiteral("Laboratório Delta - RBC/Cgcre"));

    const QVariant cliente = c.cliente;
    c.indicador = instrumento(banco,
        { QStringLiteral("TT/01"), QStringLiteral("Novus"), QStringLiteral("SN-88123"), 2, cliente, 1,
            QString(), QString(), QString(), QString(), QString(), QString() });
    pontos(banco, c.indicador,
        { QStringLiteral("0.0"), QStringLiteral("50.0"), QStringLiteral("100.0"), QStringLiteral("150.0"),
            QStringLiteral("200.0"), QStringLiteral("250.0"), QStringLiteral("300.0"),
            QStringLiteral("350.0"), QStringLiteral("400.0"), QStringLiteral("450.0"),
            QStringLiteral("500.0") },
        QStringLiteral("0.5"));
    // The points sit at the bottom, middle and top of the span from 0 to 400 set in quatro_ma and
    // vinte_ma.
    c.transmissor = instrumento(banco,
        { QStringLiteral("TX-200"), QStringLiteral("Sitrans"), QStringLiteral("T-5501"), 3, cliente, 101,
            QStringLiteral("0"), QStringLiteral("400"), QString(), QString(), QString(), QString() });
    pontos(banco, c.transmissor, { QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("400") },
        QStringLiteral("1"));
    c.termopar = instrumento(banco,
        { QStringLiteral("TP-K-15"), QStringLiteral("Ecil"), QStringLiteral("K-3321"), 6, cliente, 301,
            QString(), QString(), QString(), QStringLiteral("300 mm"), QStringLiteral("6 mm"),
            QStringLiteral("0.01") });
    pontos(banco, c.termopar, { QStringLiteral("100"), QStringLiteral("200") }, QStringLiteral("1.5"));
    // The empty QVariant in fifth place leaves this instrument without a customer, the case the
    // "termorresistencia" reference covers.
    c.pt100 = instrumento(banco,
        { QStringLiteral("PT-07"), QStringLiteral("Ecil"), QStringLiteral("P-1001"), 7, QVariant(), 321,
            QString(), QString(), QStringLiteral("3 fios"), QStringLiteral("250 mm"),
            QStringLiteral("4,5 mm"), QStringLiteral("0.1") });
    pontos(banco, c.pt100, { QStringLiteral("0"), QStringLiteral("100") }, QStringLiteral("0.3"));
    // The "CP1" here is the same text as the part of the calibrator's second record.
    c.manometro = instrumento(banco,
        { QStringLiteral("PI-330"), QStringLiteral("Wika"), QStringLiteral("W-22"), 1, cliente, 403,
            QStringLiteral("0"), QStringLiteral("10.5"), QStringLiteral("CP1"), QString(), QString(),
            QString() });
    pontos(banco, c.manometro, { QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10") },
        QStringLiteral("0.1"));
    return c;
}

// Nominal and reference are taken as text so that "0" and "0.0" stay distinct. All three texts
// must be readable by their ler functions, because the results are dereferenced without a check.
LinhaResultado linha(const QString& nominal, const QString& referencia, double leitura,
    const QString& incerteza, std::optional<double> corrente)
{
    LinhaResultado l;
    l.nominal = *Decimal::ler(nominal);
    l.referencia = *Decimal::ler(referencia);
    l.leitura = leitura;
    l.incerteza = *Incerteza::ler(incerteza);
    l.corrente = corrente;
    return l;
}

RequisicaoCertificado pedido_indicador(const Cenario& c)
{
    RequisicaoCertificado r;
    r.usuario = QStringLiteral("ana");
    r.id_instrumento = c.indicador;
    r.unidade = QStringLiteral("°C");
    // One reading per row below: the loop indexes 0 to 10, so the list needs 11 entries.
    const QList<double> leituras { 0.04, 50.06, 100.04, 149.92, 200.13, 250.08, 299.95, 350.21, 400.3, 449.9,
        500.66 };
    for (int i = 0; i <= 10; ++i) {
        const QString p = QString::number(i * 50) + QStringLiteral(".0");
        LinhaResultado l = linha(p, p, leituras[i]);
        // Replaces the empty uncertainty left by linha with a computed one, rising from 0.21 in
        // the first row to 0.31 in the last.
        l.incerteza = Incerteza::de(0.21 + i * 0.01);
        r.linhas << l;
    }
    r.lista_ids_padroes = { { c.calibrador, QStringLiteral("KESTRO"), QStringLiteral("CAL-0042") } };
    return r;
}

} // namespace termovix::teste
