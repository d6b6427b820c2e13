/*
 * Decides which instruments and parts of standards are overdue or about to fall due for a user,
 * and words the messages about them. The work has two stages: the SQL passes over most rows with a
 * cheap comparison of date parts, then estado() applies the exact rule to the rows that come
 * through. Items the user dismissed are loaded into a set beforehand and left out. Both stages
 * must be given the same day, one as three texts and the other as a number.
 */
#include "shell/principal_notificacoes.h"

#include <QSet>

namespace termovix {

namespace {

enum Estado { nenhum, vencida, prestes };

// "yyyyMMdd" of a "dd/MM/yyyy" text (its stored UTF-8 bytes) as a number, or -1 for
// a text of any other shape, which is no date and never due.
int chave_data(QByteArrayView texto)
{
    if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/')
        return -1;
    // Gives -1 at the first character that is not a digit, so a sign or a blank inside a part
    // rejects the whole date.
    const auto digitos = [&texto](int inicio, int quantos) {
        int valor = 0;
        for (int i = inicio; i < inicio + quantos; ++i) {
            const char c = texto[i];
            if (c < '0' || c > '9')
                return -1;
            valor = valor * 10 + (c - '0');
        }
        return valor;
    };
    const int dia = digitos(0, 2), mes = digitos(3, 2), ano = digitos(6, 4);
    if (dia < 0 || mes < 0 || ano < 0)
        return -1;
    // "05/03/2024" gives 20240305. With the year in the highest digits, comparing two of these
    // numbers compares the dates. Only the shape is checked, not whether the month has such a day.
    return ano * 10000 + mes * 100 + dia;
}

// A cell holds a date only as text; other kinds (null, numbers) are no date.
bool devido(const sqlite::Celulas& c, int coluna, int hoje)
{
    if (c.tipo(coluna) != sqlite::TipoCelula::texto)
        return false;
    const int chave = chave_data(c.bytes(coluna, sqlite::TipoCelula::texto));
    return chave >= 0 && chave <= hoje;
}

// A text cell is decoded straight from its bytes; a cell of another kind goes through its value,
// so a number 12 reads "12".
QString texto(const sqlite::Celulas& c, int coluna)
{
    return c.tipo(coluna) == sqlite::TipoCelula::texto
        ? QString::fromUtf8(c.bytes(coluna, sqlite::TipoCelula::texto))
        : c.valor(coluna).toString();
}

// The due date first: a row that is overdue is never also about to fall due.
Estado estado(const sqlite::Celulas& c, int vencimento, int notificacao, int hoje)
{
    if (devido(c, vencimento, hoje))
        return vencida;
    if (devido(c, notificacao, hoje))
        return prestes;
    return nenhum;
}

// Lets the database pass over the rows that cannot be due. A date is compared with
// today's year (?1), month (?2) and day (?3) part by part, as texts, which spares
// the database building a text per row. The rule itself is estado's.
QString talvez_devido(const QString& coluna)
{
    // With today 15/03/2024, "20/02/2024" passes on its month whatever its day, and "16/03/2024"
    // fails on the day. Zero-padded parts of equal width sort as texts just as they do as numbers.
    // The filter may let through too much, never too little: an empty text passes, since '' sorts
    // before the year, and chave_data() then rejects it. A null date does not pass.
    return QStringLiteral("(substr(%1, 7, 4) < ?1 OR (substr(%1, 7, 4) = ?1 AND (substr(%1, 4, 2) < ?2 "
                          "OR (substr(%1, 4, 2) = ?2 AND substr(%1, 1, 2) <= ?3))))")
        .arg(coluna);
}

// Any state but vencida gets the "about to fall due" wording, so callers must drop nenhum first.
QString mensagem(const QString& titulo, Estado estado)
{
    return icone_alerta + QLatin1Char(' ') + titulo + QLatin1Char('\n')
        + (estado == vencida ? QStringLiteral("A calibração está vencida")
                             : QStringLiteral("A calibração está prestes a vencer"));
}

// The separator keeps pairs apart that would otherwise join to the same text: id 1 with code "2X"
// and id 12 with code "X".
QString chave_padrao(qlonglong id, const QString& codigo)
{
    return QString::number(id) + QLatin1Char('\x1f') + codigo;
}

} // namespace

QVariantList partes_da_data(const QDate& data)
{
    return { data.toString(QStringLiteral("yyyy")), data.toString(QStringLiteral("MM")),
        data.toString(QStringLiteral("dd")) };
}

QString nome_parte(const QString& codigo)
{
    if (codigo == QLatin1String("TP"))
        return QStringLiteral("Termopar");
    if (codigo == QLatin1String("TR"))
        return QStringLiteral("Termorresistência");
    if (codigo == QLatin1String("VX"))
        return QStringLiteral("Canal de Leitura");
    return codigo;
}

const ConsultasNotificacoes& consultas_notificacoes()
{
    // Built on the first call and reused. The numbered parameters let one set of three date values
    // serve both conditions of a statement, however often they appear in it.
    static const ConsultasNotificacoes consultas {
        QStringLiteral("SELECT notificar FROM usuario WHERE nome = ?"),
        QStringLiteral("SELECT id_instrumento FROM notificacoes WHERE id_usuario = ?"),
        QStringLiteral("SELECT id, identificacao, proxima_calibracao, proxima_notificacao FROM instrumento "
                       "WHERE %1 OR %2 ORDER BY id")
            .arg(talvez_devido(QStringLiteral("proxima_calibracao")),
                talvez_devido(QStringLiteral("proxima_notificacao"))),
        QStringLiteral("SELECT id_instrumento, nome_esp FROM notificacoes_padroes WHERE id_usuario = ?"),
        QStringLiteral("SELECT r.id_pad, r.nome_esp, p.identificacao, r.validade, p.proxima_notificacao "
                       "FROM rastreabilidade r JOIN padrao_instrumentos p ON p.id = r.id_pad "
                       "WHERE r.validade <> '' AND (%1 OR %2) ORDER BY r.rowid")
            .arg(talvez_devido(QStringLiteral("r.validade")),
                talvez_devido(QStringLiteral("p.proxima_notificacao"))),
    };
    return consultas;
}

std::optional<QList<ItemNotificacao>> lista_notificacoes(
    Connector& banco, const Sessao& sessao, const QDate& hoje, OrigemNotificacao origem)
{
    const ConsultasNotificacoes& sql = consultas_notificacoes();
    const Linhas usuario = banco.select(sql.notificar, { sessao.usuario });
    // An unknown user, a zero flag and a flag that is no whole number all end here. The caller can
    // tell this from an empty list, which means that nothing is due.
    if (usuario.isEmpty() || usuario.first().value(0).toString().trimmed().toInt() == 0)
        return std::nullopt;

    const QVariantList hoje_sql = partes_da_data(hoje);
    const int chave_hoje = hoje.year() * 10000 + hoje.month() * 100 + hoje.day();
    QList<ItemNotificacao> itens;

    if (origem != OrigemNotificacao::padroes) {
        QSet<qlonglong> dispensados;
        for (const Linha& l : banco.select(sql.dispensados, { sessao.id_usuario }))
            dispensados.insert(l.value(0).toLongLong());
        banco.select_cada(sql.instrumentos, hoje_sql, [&](const sqlite::Celulas& l) {
            // Columns go by their position in the SELECT: 2 is the calibration date, 3 the
            // notification date. Changing the statement means changing these numbers.
            const Estado e = estado(l, 2, 3, chave_hoje);
            const qlonglong id = l.valor(0).toLongLong();
            if (e == nenhum || dispensados.contains(id))
                return;
            itens.append({ QString::number(id), mensagem(texto(l, 1), e), QString() });
        });
    }
    if (origem == OrigemNotificacao::instrumentos)
        return itens;

    QSet<QString> partes_dispensadas;
    for (const Linha& l : banco.select(sql.partes_dispensadas, { sessao.id_usuario }))
        partes_dispensadas.insert(chave_padrao(l.value(0).toLongLong(), l.value(1).toString()));
    banco.select_cada(sql.partes, hoje_sql, [&](const sqlite::Celulas& l) {
        // Here 3 is the record's own validity and 4 the notification date of its standard. The key
        // and the texts are built only for rows that are due.
        const Estado e = estado(l, 3, 4, chave_hoje);
        if (e == nenhum)
            return;
        const qlonglong id = l.valor(0).toLongLong();
        const QString codigo = texto(l, 1);
        if (partes_dispensadas.contains(chave_padrao(id, codigo)))
            return;
        const QString titulo = texto(l, 2) + QStringLiteral(" (") + nome_parte(codigo) + QLatin1Char(')');
        itens.append({ QString::number(id), mensagem(titulo, e), codigo, true });
    });
    return itens;
}

QString texto_botao_notificacoes(qsizetype quantidade)
{
    // The cap starts at 9999 itself: 9998 shows "(9998)", 9999 already shows "(9999+)".
    if (quantidade < 9999)
        return QStringLiteral("Ver notificações (%1)").arg(quantidade);
    return QStringLiteral("Ver notificações (9999+)");
}

QString mensagem_boas_vindas(qsizetype quantidade)
{
    if (quantidade == 0)
        return QString();
    return QStringLiteral("Você tem %1 novas notificações").arg(quantidade);
}

} // namespace termovix
