#pragma once
// The instruments the sensor and indicator pickers offer, as the eight-value rows the
// multicalibration tables take, the picker searches and the checks of "Definir".
#include "store/connector.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace termovix::selecao {

// id, identification, description or model, type or range, wires or serial number,
// unit, channel (empty), connector.
using LinhaSelecao = QStringList;

enum class Coluna {
    id = 0,
    identificacao = 1,
    descricao = 2,
    tipo = 3,
    quinta = 4,
    unidade = 5,
    canal = 6,
    conector = 7
};

inline constexpr int limite_tabela = 12;

// Sensors (types 6 and 7) with their range, unit and connector; a sensor whose
// connector flag has no connector row is left out. The fifth value is the wires or
// the junction.
QList<LinhaSelecao> sensores(Connector& banco);
// Temperature indicators (type 2) with their range and unit; the fifth value is the
// serial number.
QList<LinhaSelecao> indicadores(Connector& banco);

// "Termopar tipo K °C" → "K"; "Pt100 IEC °C" → "Pt100 IEC".
QString tipo_do_sensor(const QString& nome_faixa);
// The range of an indicator without "°C" and "°F".
QString faixa_do_indicador(const QString& nome_faixa);

// The search of the pickers: the whole list for an empty text; for the code column
// the row with exactly that id; for the others the rows whose column begins with the
// text, ASCII letters compared without regard to case.
QList<LinhaSelecao> filtrar(const QList<LinhaSelecao>& linhas, Coluna coluna, const QString& texto);
bool comeca_com(const QString& texto, const QString& prefixo);

// "Definir" on a target table: the refusal before the reference-junction question, or
// empty. nome is "sensor" or "indicador".
QString verificar_adicao(
    const QStringList& identificacoes_na_tabela, const LinhaSelecao* escolhida, const QString& nome);
QString limite_atingido(const QString& nome);
// A one-letter type is a thermocouple: the row then needs its reference junction.
bool precisa_junta(const LinhaSelecao& linha);

// "Definir" in check mode: the refusal, or empty when the sensor fits the channel.
QString verificar_canal(
    const LinhaSelecao* escolhida, const QString& tipo_esperado, const QString& fios_esperados);

} // namespace termovix::selecao
