/*
 * Loads an instrument with its links and points, checks a filled form, and stores the result. The
 * checks read no database and return the first refusal as text; the save functions do not run
 * them, so a caller has to check before saving. Each save runs in one transaction, so the record,
 * points, standards and multicalibration are written together or not at all. Standards are rows of
 * padrao_x_instrumento told apart by the word CALIBRADOR or FORNO, and the loading and writing
 * code must keep using the same two words.
 */
#include "instruments/detalhes_registro.h"

#include "base/datas.h"
#include "instruments/instrumento_sql.h"
#include "vocabulary/tipo_instrumento.h"

namespace termovix::detalhes {

namespace {

// With several links under the same word, the one with the highest rowid wins. The inner join
// drops a link whose standard is gone, which then reads as no link. The column name is quoted
// because DESC is an SQL keyword.
std::optional<qlonglong> padrao_vinculado(Connector& banco, qlonglong id, const QString& desc)
{
    const Linhas r = banco.select(QStringLiteral("SELECT padrao_instrumentos.id FROM padrao_x_instrumento "
                                                 "INNER JOIN padrao_instrumentos "
                                                 "ON padrao_instrumentos.id = padrao_x_instrumento.id_padrao "
                                                 "WHERE padrao_x_instrumento.id_instrumento = ? "
                                                 "AND padrao_x_instrumento.\"desc\" = ? "
                                                 "ORDER BY padrao_x_instrumento.rowid DESC LIMIT 1"),
        { id, desc });
    if (r.isEmpty())
        return std::nullopt;
    return r.first().value(0).toLongLong();
}

// The standard checks shared by both modes; types above 8 need no standard.
QString verificar_padroes(const Formulario& f)
{
    // The sensor needs both standards and is asked for the oven first. For the indicator the
    // option swaps the requirement: with it on, a multicalibration is enough and a missing
    // calibrator is not reported.
    const int tipo = f.registro.id_tipo;
    if (TipoInstrumento(tipo).do_usuario())
        return {};
    if (TipoInstrumento(tipo) == TipoInstrumento::Embutido::sensor_temperatura) {
        if (!f.vinculos.forno)
            return QStringLiteral("Defina o forno padrão");
        if (!f.vinculos.calibrador)
            return QStringLiteral("Defina o calibrador padrão");
        return {};
    }
    if (TipoInstrumento(tipo) == TipoInstrumento::Embutido::indicador_temperatura
        && f.opcao_multicalibracao) {
        if (!f.vinculos.multicalibracao)
            return QStringLiteral("Defina a multicalibração");
        return {};
    }
    if (!f.vinculos.calibrador)
        return QStringLiteral("Defina o calibrador padrão");
    return {};
}

// Rows go in one by one in list order. carregar_pontos sorts by id, so the user's order comes back
// as long as later rows get higher ids. Every point repeats the range id of the record.
void inserir_pontos(Transacao& t, qlonglong id, qlonglong id_faixa, const QList<PontoRegistro>& pontos)
{
    for (const PontoRegistro& p : pontos)
        t.executar(
            QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa, "
                           "corrente) VALUES (?, ?, ?, ?, ?, ?)"),
            { p.valor, p.tolerancia, p.resolucao, id, id_faixa, p.corrente });
}

void inserir_vinculo(Transacao& t, qlonglong id_padrao, qlonglong id, const QString& desc)
{
    t.executar(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") "
                              "VALUES (?, ?, ?)"),
        { id_padrao, id, desc });
}

// Links present in v are dropped when the type has no use for them: a user type stores none, and
// an oven is stored just for the temperature sensor.
void inserir_padroes(Transacao& t, const RegistroInstrumento& r, qlonglong id, const Vinculos& v)
{
    if (TipoInstrumento(r.id_tipo).do_usuario())
        return;
    if (v.calibrador)
        inserir_vinculo(t, *v.calibrador, id, QStringLiteral("CALIBRADOR"));
    if (TipoInstrumento(r.id_tipo) == TipoInstrumento::Embutido::sensor_temperatura && v.forno)
        inserir_vinculo(t, *v.forno, id, QStringLiteral("FORNO"));
}

} // namespace

std::optional<RegistroInstrumento> carregar_instrumento(Connector& banco, qlonglong id)
{
    return instrumento_sql::carregar(banco, id, true);
}

// The calibrator and the multicalibration are looked up for any type; the oven stays empty unless
// the type is the temperature sensor.
Vinculos carregar_vinculos(Connector& banco, qlonglong id, int id_tipo)
{
    Vinculos v;
    v.calibrador = padrao_vinculado(banco, id, QStringLiteral("CALIBRADOR"));
    v.multicalibracao = instrumento_sql::multicalibracao(banco, id);
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::sensor_temperatura)
        v.forno = padrao_vinculado(banco, id, QStringLiteral("FORNO"));
    return v;
}

QList<PontoRegistro> carregar_pontos(Connector& banco, qlonglong id)
{
    QList<PontoRegistro> pontos;
    const Linhas r = banco.select(QStringLiteral("SELECT valor, tolerancia, resolucao, corrente FROM ponto "
                                                 "WHERE id_instrumento = ? ORDER BY id"),
        { id });
    for (const sqlite::Linha& l : r)
        pontos.append(
            { l.value(0).toString(), l.value(1).toString(), l.value(2).toString(), l.value(3).toString() });
    return pontos;
}

QString verificar_cadastro(const Formulario& f, const QDate& hoje)
{
    const RegistroInstrumento& r = f.registro;
    if (r.parametro1.isEmpty())
        return QStringLiteral("Não foram definidos os parâmetros do instrumento");
    if (r.identificacao.isEmpty())
        return QStringLiteral("Todos os campos obrigatórios devem ser preenchidos");
    // A new record has no last calibration, so today stands in for it. A lead of 1 semana(s)
    // against a periodicity of 2 dia(s) puts the notification five days before today and is
    // refused.
    const QString base = texto_data(hoje);
    if (notificacao_antes_da_base(base, calcular_datas(base, r.periodicidade, r.notificar)))
        return QStringLiteral("O prazo para notificar não pode ser maior que a periodicidade");
    if (const QString z = recusa_periodo_zero(r.periodicidade, r.notificar); !z.isEmpty())
        return z;
    if (f.pontos == 0)
        return QStringLiteral("Defina pontos de calibração para o instrumento");
    return verificar_padroes(f);
}

// Unlike verificar_cadastro, the standards are checked right after the parameters, and the dates
// compared are those already in the record, not ones computed again here.
QString verificar_edicao(const Formulario& f)
{
    const RegistroInstrumento& r = f.registro;
    if (r.parametro1.isEmpty())
        return QStringLiteral("Não foram definidos os parâmetros do instrumento");
    if (const QString p = verificar_padroes(f); !p.isEmpty())
        return p;
    if (r.identificacao.isEmpty())
        return QStringLiteral("Todos os campos obrigatórios devem ser preenchidos");
    if (notificacao_antes_da_base(r.ultima_calibracao, { r.proxima_calibracao, r.proxima_notificacao }))
        return QStringLiteral("A data de próxima notificação não pode ser menor que a última calibração");
    if (const QString z = recusa_periodo_zero(r.periodicidade, r.notificar); !z.isEmpty())
        return z;
    if (f.pontos == 0)
        return QStringLiteral("Defina pontos de calibração para o instrumento");
    return {};
}

qlonglong incluir_instrumento(
    Connector& banco, const RegistroInstrumento& r, const QList<PontoRegistro>& pontos, const Vinculos& v)
{
    // Set inside the transaction and needed after it. A later statement can still fail once the id
    // is known, so the return value depends on ok and not on this variable.
    qlonglong novo = 0;
    const bool ok = banco.transacao([&](Transacao& t) {
        RegistroInstrumento novo_registro = r;
        // The status is fixed on a copy, so whatever status the caller's record carries is
        // ignored.
        novo_registro.id_status = 3;
        novo = instrumento_sql::inserir_novo(t, novo_registro);
        inserir_pontos(t, novo, r.id_faixa, pontos);
        inserir_padroes(t, r, novo, v);
        // A membership already found for the new id is kept, and no second one is added.
        if (v.multicalibracao && !instrumento_sql::tem_multicalibracao(t, novo))
            instrumento_sql::inserir_membro(t, *v.multicalibracao, novo);
        return true;
    });
    return ok ? novo : 0;
}

// The child rows are deleted and written again instead of compared, so pontos and v must hold the
// complete wanted state: a point or link left out of them is lost.
bool alterar_instrumento(
    Connector& banco, const RegistroInstrumento& r, const QList<PontoRegistro>& pontos, const Vinculos& v)
{
    return banco.transacao([&](Transacao& t) {
        // Deleted at another workstation while this one had it open: nothing is written
        // for it, and the user is told rather than shown a save that did not happen.
        if (t.select(QStringLiteral("SELECT 1 FROM instrumento WHERE id = ?"), { r.id }).isEmpty())
            throw sqlite::Erro(instrumento_excluido.toStdString());
        // The dates may have moved: the users see the instrument's notification afresh.
        t.executar(QStringLiteral("DELETE FROM notificacoes WHERE id_instrumento = ?"), { r.id });
        t.executar(QStringLiteral("DELETE FROM ponto WHERE id_instrumento = ?"), { r.id });
        inserir_pontos(t, r.id, r.id_faixa, pontos);
        t.executar(QStringLiteral("DELETE FROM padrao_x_instrumento WHERE id_instrumento = ?"), { r.id });
        // The two branches differ in the order of insertion, oven first for the sensor. Loading
        // filters by the word, so that order does not change what is read back.
        if (TipoInstrumento(r.id_tipo) != TipoInstrumento::Embutido::sensor_temperatura)
            inserir_padroes(t, r, r.id, v);
        // Runs even when v has no multicalibration; this is how removing the instrument from one
        // gets stored.
        t.executar(QStringLiteral("DELETE FROM multicalibracao_x_sensor WHERE id_sensor = ?"), { r.id });
        if (v.multicalibracao)
            instrumento_sql::inserir_membro(t, *v.multicalibracao, r.id);
        if (TipoInstrumento(r.id_tipo) == TipoInstrumento::Embutido::sensor_temperatura) {
            if (v.forno)
                inserir_vinculo(t, *v.forno, r.id, QStringLiteral("FORNO"));
            if (v.calibrador)
                inserir_vinculo(t, *v.calibrador, r.id, QStringLiteral("CALIBRADOR"));
        }
        instrumento_sql::atualizar(t, r);
        return true;
    });
}

} // namespace termovix::detalhes
