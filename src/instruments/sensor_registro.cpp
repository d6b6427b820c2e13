/*
 * Checks a sensor form, completes its record and stores it together with its multicalibration
 * membership. verificar only reads the form and answers with the first refusal; preparar
 * overwrites the columns that follow from the sensor type and connector, and incluir or alterar
 * then writes the record and the membership in one transaction. The remaining functions supply the
 * choices of type, description and resolution and look up a record or a range.
 */
#include "instruments/sensor_registro.h"

#include "base/numeros.h"
#include "instruments/instrumento_sql.h"
#include "vocabulary/tipo_instrumento.h"

namespace termovix::sensor {

QStringList tipos_termopar()
{
    return { QStringLiteral("K"), QStringLiteral("J"), QStringLiteral("N"), QStringLiteral("E"),
        QStringLiteral("T"), QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("B") };
}

QStringList tipos_termorresistencia()
{
    return { QStringLiteral("Pt100 IEC"), QStringLiteral("Pt100 JIS"), QStringLiteral("Pt100 SAMA"),
        QStringLiteral("Pt1000 IEC"), QStringLiteral("Cu10"), QStringLiteral("Ni120") };
}

QString descricao_termopar(const QString& letra)
{
    return QStringLiteral("Termopar tipo ") + letra;
}

QStringList descricoes(int id_tipo)
{
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::termopar) {
        QStringList r;
        for (const QString& l : tipos_termopar())
            r << descricao_termopar(l);
        return r;
    }
    // Any id other than the thermocouple's ends here. The IEC, JIS and SAMA types of Pt100 share
    // one description.
    return { QStringLiteral("Termorresistência tipo Pt-100"),
        QStringLiteral("Termorresistência tipo Pt-1000"), QStringLiteral("Termorresistência tipo Cu10"),
        QStringLiteral("Termorresistência tipo Ni120") };
}

QStringList resolucoes()
{
    return { QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.001") };
}

std::optional<QString> resolucao_normalizada(const QString& texto)
{
    if (!validate_float(texto))
        return std::nullopt;
    // replace edits in place, hence the copy: "0,01" gives "0.01" and the caller's text stays as
    // typed.
    return QString(texto).replace(u',', u'.');
}

std::optional<RegistroInstrumento> carregar(Connector& banco, qlonglong id)
{
    return instrumento_sql::carregar(banco, id, false);
}

QString verificar(const Formulario& f)
{
    const RegistroInstrumento& r = f.registro;
    if (!resolucao_normalizada(r.resolucao_sensor))
        return QStringLiteral("Informe apenas números e um separador decimal no valor da resolução");
    // With the option off multicalibracao is not looked at, while incluir and alterar act on their
    // optional alone, so the caller decides what to pass them.
    if (f.opcao_multicalibracao && !f.multicalibracao)
        return QStringLiteral("Defina a multicalibração");
    if (r.identificacao.isEmpty())
        return QStringLiteral("Defina a identificação/tag do sensor");
    if (r.tipo_sensor.isEmpty())
        return QStringLiteral("Defina uma descrição completa para o sensor");
    if (detalhes::notificacao_antes_da_base(
            f.base, detalhes::calcular_datas(f.base, r.periodicidade, r.notificar)))
        return QStringLiteral("O prazo para notificar não pode ser maior que a periodicidade");
    return detalhes::recusa_periodo_zero(r.periodicidade, r.notificar);
}

std::optional<qlonglong> faixa_do_tipo(Connector& banco, const QString& tipo_sensor)
{
    const Linhas r = banco.select(
        QStringLiteral("SELECT id FROM faixa WHERE nome = ? ORDER BY id DESC LIMIT 1"), { tipo_sensor });
    if (r.isEmpty())
        return std::nullopt;
    return r.first().value(0).toLongLong();
}

void preparar(RegistroInstrumento& r, const QString& fios, bool conector_lumic)
{
    // The wires are kept only for a resistance thermometer without the lumic connector: fios "3"
    // gives "3" there and "-" in the other three combinations.
    r.parametro1 = TipoInstrumento(r.id_tipo) == TipoInstrumento::Embutido::termorresistencia
        ? (conector_lumic ? QStringLiteral("-") : fios)
        : QStringLiteral("-");
    r.parametro2.clear();
    r.quatro_ma.clear();
    r.vinte_ma.clear();
    r.modelo.clear();
    // selecao::sensores joins this flag to conector.id, so its value decides which connector the
    // picker shows.
    r.probe_auxiliar = conector_lumic ? QStringLiteral("1") : QStringLiteral("0");
    r.id_status = 3;
    if (const auto res = resolucao_normalizada(r.resolucao_sensor))
        r.resolucao_sensor = *res;
}

qlonglong incluir(Connector& banco, const RegistroInstrumento& r, std::optional<qlonglong> multicalibracao)
{
    qlonglong novo = 0;
    const bool ok = banco.transacao([&](Transacao& t) {
        // novo is set before the outcome of the transaction is known, so the id is returned only
        // when ok is true.
        novo = instrumento_sql::inserir_novo(t, r);
        // The membership is added only if the new sensor has none yet, so that it does not get a
        // second one.
        if (multicalibracao && !instrumento_sql::tem_multicalibracao(t, novo))
            instrumento_sql::inserir_membro(t, *multicalibracao, novo);
        return true;
    });
    return ok ? novo : 0;
}

bool alterar(Connector& banco, const RegistroInstrumento& r, std::optional<qlonglong> multicalibracao)
{
    return banco.transacao([&](Transacao& t) {
        instrumento_sql::atualizar(t, r);
        // Deleting first means a changed choice replaces the old membership, and an empty
        // multicalibracao leaves the sensor with none.
        t.executar(QStringLiteral("DELETE FROM multicalibracao_x_sensor WHERE id_sensor = ?"), { r.id });
        if (multicalibracao) {
            instrumento_sql::inserir_membro(t, *multicalibracao, r.id);
            // For a thermocouple junta_fria is left alone: preparar sets parametro1 to "-", which
            // would overwrite the value stored there.
            if (TipoInstrumento(r.id_tipo) == TipoInstrumento::Embutido::termorresistencia)
                t.executar(
                    QStringLiteral("UPDATE multicalibracoes_sensores SET junta_fria = ? WHERE sensor_id = ?"),
                    { r.parametro1, r.id });
        }
        return true;
    });
}

} // namespace termovix::sensor
