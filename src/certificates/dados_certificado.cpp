#include "certificates/dados_certificado.h"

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
    const Linhas linhas = banco.select(
        QStringLiteral(
            "SELECT c.nome, c.endereco, t.descricao, i.n_serie, i.identificacao, i.fabricante, "
            "i.comprimento, "
            "i.diametro, t.endereco, i.quatro_ma, i.vinte_ma, f.nome, i.parametro1, x.proc_scrl, x.res_scrl, "
            "x.res2_scrl, x.res3_scrl, x.not_ent, p.nome_emissor, p.endereco_emissor, p.informacao1_emissor, "
            "p.informacao2_emissor, u.nome_completo, u.cargo, u.id, p.logo_base64, u.assinatura_base64, "
            "i.resolucao_sensor "
            "FROM instrumento i "
            "JOIN tipo t ON t.id = i.id_tipo "
            "JOIN faixa f ON f.id = i.id_faixa "
            "LEFT JOIN cliente c ON c.id = i.id_cliente "
            "JOIN textos x ON x.id_tipo = t.id "
            "JOIN preferencias_certificado p "
            "JOIN usuario u ON u.nome = ? "
            "WHERE i.id = ? LIMIT 1"),
        { usuario, id_instrumento });
    if (linhas.isEmpty())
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
    d.emissor_nome = texto(l[18]);
    d.emissor_endereco = texto(l[19]);
    d.emissor_informacao1 = texto(l[20]);
    d.emissor_informacao2 = texto(l[21]);
    d.responsavel = texto(l[22]);
    d.cargo = texto(l[23]);
    d.id_usuario = l[24].toLongLong();
    d.logo_base64 = imagem(l[25]);
    d.assinatura_base64 = imagem(l[26]);
    d.resolucao_sensor = texto(l[27]);
    return d;
}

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
        if (padrao.isEmpty())
            return std::nullopt;
        const Linha& s = padrao.first();
        const qlonglong modelo = s[0].toLongLong();
        const QString identificacao = texto(s[1]);

        const auto citar = [&](const QString& ident, const Linha& a) {
            r.citados.append({ p.id, texto(a[4]), ident, texto(a[3]), texto(a[2]), texto(a[1]) });
        };
        const qsizetype citados_antes = r.citados.size();
        const auto citar_sem_registro = [&] {
            if (r.citados.size() == citados_antes)
                r.citados.append({ p.id, p.modulo_pressao() ? p.modulo : p.codigo_parte, identificacao, {}, {}, {} });
        };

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
    const Linhas linhas = banco.select(
        QStringLiteral("SELECT prefixo, contador, sufixo, pasta FROM preferencias_certificado LIMIT 1"));
    if (linhas.isEmpty())
        return std::nullopt;
    const Linha& l = linhas.first();
    Numeracao n;
    n.prefixo = texto(l[0]);
    n.sufixo = texto(l[2]);
    n.pasta = texto(l[3]);
    if (!l[1].isNull() && !texto(l[1]).trimmed().isEmpty()) {
        // A counter that is not a whole number cannot give the next number.
        bool ok = false;
        n.contador = texto(l[1]).trimmed().toLongLong(&ok);
        if (!ok || n.contador < 0)
            return std::nullopt;
    }
    return n;
}

void gravar_contador(Transacao& banco, qlonglong contador)
{
    banco.executar(QStringLiteral("UPDATE preferencias_certificado SET contador = ?"), { contador });
}

} // namespace termovix::certificado
