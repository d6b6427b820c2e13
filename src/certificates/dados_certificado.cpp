/*
 * Gathers from the database what a certificate prints and records. carregar_dados and
 * carregar_rastreabilidade read the instrument and the standards, and conteudo_do_certificado
 * merges both with the result rows and the request into the content the PDF is drawn from.
 * carregar_pontos reads the stored points, and carregar_numeracao the numbering, through a
 * transaction. An empty optional means the certificate cannot be built; a NULL column only becomes
 * an empty text. Rows are read by position, so each SELECT list and its indexes must change
 * together.
 */
#include "certificates/dados_certificado.h"

#include "store/preferencias_certificado.h"

namespace termovix::certificado {

namespace {

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

QByteArray imagem(const QVariant& v)
{
    // Pictures are stored as text or as a blob of the Base64 characters.
    return v.isNull() ? QByteArray() : v.toByteArray();
}

// Removes every occurrence of each part, in list order and case-sensitively: "Termopar tipo K °C"
// without " °C" and "Termopar tipo " leaves "K". The parts are decoded as UTF-8 because "°" takes
// more than one byte.
QString sem(QString t, std::initializer_list<const char*> partes)
{
    for (const char* p : partes)
        t.remove(QString::fromUtf8(p));
    return t;
}

} // namespace

std::optional<DadosInstrumento> carregar_dados(
    Connector& banco, qlonglong id_instrumento, const QString& usuario)
{
    // The user binds first because its placeholder stands in the JOIN, ahead of the one in WHERE.
    // The inner joins drop the row when the type, range, texts or user is missing; the LEFT JOIN
    // keeps an instrument without a customer, whose name and address then come out empty.
    const Linhas linhas = banco.select(
        QStringLiteral(
            "SELECT c.nome, c.endereco, t.descricao, i.n_serie, i.identificacao, i.fabricante, "
            "i.comprimento, "
            "i.diametro, t.endereco, i.quatro_ma, i.vinte_ma, f.nome, i.parametro1, x.proc_scrl, x.res_scrl, "
            "x.res2_scrl, x.res3_scrl, x.not_ent, u.nome_completo, u.cargo, u.id, u.assinatura_base64, "
            "i.resolucao_sensor "
            "FROM instrumento i "
            "JOIN tipo t ON t.id = i.id_tipo "
            "JOIN faixa f ON f.id = i.id_faixa "
            "LEFT JOIN cliente c ON c.id = i.id_cliente "
            "JOIN textos x ON x.id_tipo = t.id "
            "JOIN usuario u ON u.nome = ? "
            "WHERE i.id = ? LIMIT 1"),
        { usuario, id_instrumento });
    if (linhas.isEmpty())
        return std::nullopt;
    const std::optional<preferencias::Emissor> emissor = preferencias::ler_emissor(banco);
    const std::optional<QByteArray> logo = preferencias::ler_logo(banco);
    // Tests only whether the settings could be read: a logo that is present but empty passes and
    // goes on as empty bytes.
    if (!emissor || !logo)
        return std::nullopt;
    const Linha& l = linhas.first();
    DadosInstrumento d;
    d.cliente_nome = texto(l[0]);
    d.cliente_endereco = texto(l[1]);
    d.objeto = texto(l[2]);
    d.n_serie = texto(l[3]);
    d.identificacao = texto(l[4]);
    d.fabricante = texto(l[5]);
    d.comprimento = texto(l[6]);
    d.diametro = texto(l[7]);
    // The type's endereco column holds the procedure code; the document compares it with values
    // such as "TP_01" to choose which lines to print.
    d.codigo_procedimento = texto(l[8]);
    d.quatro_ma = texto(l[9]);
    d.vinte_ma = texto(l[10]);
    d.elemento_sensor = sem(texto(l[11]), { " °C", " °F", "Termopar tipo " });
    d.ligacao = sem(texto(l[12]), { " °C", " °F" });
    d.texto_procedimento = texto(l[13]);
    d.texto_resultados1 = texto(l[14]);
    d.texto_resultados2 = texto(l[15]);
    d.texto_incerteza = texto(l[16]);
    d.texto_notas = texto(l[17]);
    d.emissor_nome = emissor->nome;
    d.emissor_endereco = emissor->endereco;
    d.emissor_informacao1 = emissor->informacao1;
    d.emissor_informacao2 = emissor->informacao2;
    d.responsavel = texto(l[18]);
    d.cargo = texto(l[19]);
    d.id_usuario = l[20].toLongLong();
    d.logo_base64 = *logo;
    d.assinatura_base64 = imagem(l[21]);
    d.resolucao_sensor = texto(l[22]);
    return d;
}

// Copies only, with no database access. The document prints data as both the calibration and the
// issue date.
ConteudoCertificado conteudo_do_certificado(const DadosInstrumento& dados, const LinhasResultado& linhas,
    const Rastreabilidade& rastreio, const RequisicaoCertificado& req, const QString& data)
{
    ConteudoCertificado c;
    c.data = data;
    c.emissor_nome = dados.emissor_nome;
    c.emissor_endereco = dados.emissor_endereco;
    c.emissor_informacao1 = dados.emissor_informacao1;
    c.emissor_informacao2 = dados.emissor_informacao2;
    c.cliente_nome = dados.cliente_nome;
    c.cliente_endereco = dados.cliente_endereco;
    c.objeto = dados.objeto;
    c.n_serie = dados.n_serie;
    c.identificacao = dados.identificacao;
    c.fabricante = dados.fabricante;
    c.codigo_procedimento = dados.codigo_procedimento;
    c.elemento_sensor = dados.elemento_sensor;
    c.ligacao = dados.ligacao;
    c.comprimento = dados.comprimento;
    c.diametro = dados.diametro;
    // For the pressure procedures these ends and the unit print as one text with points turned
    // into commas: "0.5", "10" and "bar" give "0,5 a 10 bar".
    c.faixa_inferior = dados.quatro_ma;
    c.faixa_superior = dados.vinte_ma;
    c.unidade = req.unidade;
    c.texto_procedimento = dados.texto_procedimento;
    c.texto_resultados1 = dados.texto_resultados1;
    c.texto_resultados2 = dados.texto_resultados2;
    c.texto_incerteza = dados.texto_incerteza;
    c.texto_notas = dados.texto_notas;
    c.cabecalhos = linhas.cabecalhos;
    c.linhas = linhas.linhas;
    // When set, the document prints this table instead of the headings and rows above.
    c.tabela_pronta = req.tabela;
    c.padroes = rastreio.padroes;
    c.modulos = rastreio.modulos;
    c.responsavel = dados.responsavel;
    c.cargo = dados.cargo;
    return c;
}

// Both lists grow together, a NULL adding an empty text, so the same index in each belongs to the
// same point, in id order.
PontosArmazenados carregar_pontos(Connector& banco, qlonglong id_instrumento)
{
    PontosArmazenados p;
    for (const Linha& l : banco.select(
             QStringLiteral("SELECT tolerancia, valor FROM ponto WHERE id_instrumento = ? ORDER BY id"),
             { id_instrumento })) {
        p.tolerancias << texto(l[0]);
        p.valores << texto(l[1]);
    }
    return p;
}

std::optional<Rastreabilidade> carregar_rastreabilidade(Connector& banco, const QList<PadraoUsado>& lista)
{
    // Takes the record with the lowest rowid when a standard has several under the same nome_esp.
    static const QString registros
        = QStringLiteral("SELECT identificacao, validade, num_cert, rastr, nome_esp FROM rastreabilidade "
                         "WHERE id_pad = ? AND nome_esp = ? ORDER BY rowid LIMIT 1");
    Rastreabilidade r;
    for (const PadraoUsado& p : lista) {
        const Linhas padrao = banco.select(
            QStringLiteral(
                "SELECT p.id_modelo, p.identificacao, m.descricao, p.mod_for, p.ver_for, p.tipo "
                "FROM padrao_instrumentos p LEFT JOIN modelo m ON m.id = p.id_modelo WHERE p.id = ?"),
            { p.id });
        // One unknown standard discards the whole result, including the standards already
        // gathered.
        if (padrao.isEmpty())
            return std::nullopt;
        const Linha& s = padrao.first();
        const qlonglong modelo = s[0].toLongLong();
        const QString identificacao = texto(s[1]);

        // Fills the record by position, with the last three texts in the reverse of the SELECT
        // order: rastr, num_cert, validade.
        const auto citar = [&](const QString& ident, const Linha& a) {
            r.citados.append({ p.id, texto(a[4]), ident, texto(a[3]), texto(a[2]), texto(a[1]) });
        };
        // r.citados accumulates over all standards, so the size at the start tells whether this
        // one added anything. If it was 3 and is still 3 after the lookups, citar_sem_registro
        // adds one entry with empty texts; it must therefore run after them.
        const qsizetype citados_antes = r.citados.size();
        const auto citar_sem_registro = [&] {
            if (r.citados.size() == citados_antes)
                r.citados.append(
                    { p.id, p.modulo_pressao() ? p.modulo : p.codigo_parte, identificacao, {}, {}, {} });
        };

        // A pressure entry is looked up by module, whatever its model, and prints the record's own
        // identification with nome_esp under "Entrada".
        if (p.modulo_pressao()) {
            r.pressao = true;
            for (const Linha& m : banco.select(registros, { p.id, p.modulo })) {
                r.modulos.append({ texto(m[0]), texto(m[4]), texto(m[1]), texto(m[2]), texto(m[3]) });
                citar(texto(m[0]), m);
            }
            citar_sem_registro();
            continue;
        }
        QString tipo_modelo;
        Linhas achados;
        // A NULL id_modelo reads as 0. Any model outside 1 to 6 runs no query, so the standard
        // gets no printed row but is still cited once.
        if (modelo >= 1 && modelo <= 3) {
            tipo_modelo = texto(s[2]);
            achados = banco.select(registros, { p.id, p.codigo_parte });
        } else if (modelo == 4) {
            tipo_modelo = texto(s[3]) + QStringLiteral(" Lumic ") + texto(s[4]);
            achados = banco.select(registros, { p.id, p.codigo_parte });
        } else if (modelo == 5 || modelo == 6) {
            // A reference sensor prints every record it has, whatever the part.
            tipo_modelo = texto(s[5]);
            achados = banco.select(QStringLiteral("SELECT identificacao, validade, num_cert, rastr, nome_esp "
                                                  "FROM rastreabilidade WHERE id_pad = ? ORDER BY rowid"),
                { p.id });
        }
        // Every row carries the standard's identification, not the record's: a sensor with three
        // records prints three rows that share identification and type.
        for (const Linha& a : achados) {
            r.padroes.append({ identificacao, tipo_modelo, texto(a[1]), texto(a[2]), texto(a[3]) });
            citar(identificacao, a);
        }
        citar_sem_registro();
    }
    return r;
}

std::optional<Numeracao> carregar_numeracao(Transacao& banco)
{
    const std::optional<preferencias::Numeracao> gravada = preferencias::ler_numeracao(banco);
    const std::optional<QString> pasta = preferencias::ler_pasta(banco, preferencias::Pasta::certificados);
    if (!gravada || !pasta)
        return std::nullopt;
    Numeracao n;
    n.prefixo = gravada->prefixo;
    n.sufixo = gravada->sufixo;
    n.pasta = *pasta;
    // A blank counter stays at 0, so the first number issued is 1. A stored " 41 " gives 42 next,
    // while "12a", a negative value or one too large for qlonglong yields nothing.
    if (!gravada->contador.trimmed().isEmpty()) {
        // A counter that is not a whole number cannot give the next number.
        bool ok = false;
        n.contador = gravada->contador.trimmed().toLongLong(&ok);
        if (!ok || n.contador < 0)
            return std::nullopt;
    }
    return n;
}

} // namespace termovix::certificado
