#pragma once
// The rules of the "Faixas" tab that depend only on the instrument type and the range
// name: the units offered, the captions, the connection-value carry-over between range
// families and the span the user types for transmitters and pressure gauges.
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::faixas_inst {

enum class Familia { termopar, ntc_ptc, outra };

// "Termopar…" is a thermocouple range, "NTC…" and "PTC…" thermistor ranges.
Familia familia(const QString& nome_faixa);

inline const QString nao_usado = QStringLiteral("não usado");
inline const QString tres_fios = QStringLiteral("3 fios");
inline const QString quatro_fios = QStringLiteral("4 fios");
inline const QString junta_interna = QStringLiteral("junta fria interna");
inline const QString junta_externa = QStringLiteral("junta fria externa");

// The fixed unit lists of the built-in types (the first is the default); empty for
// the types whose units come from the unit register.
QStringList unidades_fixas(int id_tipo);

// parametro1 after the user picked a range of another family (types 2, 3, 4).
QString transportar_parametro1(const QString& atual, const QString& nova_faixa);

QString legenda(int id_tipo);
// The hint under the range table; empty for types without a span or parameter dialog.
QString dica(int id_tipo);
// The question before a double click wipes the points of a transmitter.
inline const QString pergunta_redefinir
    = QStringLiteral("Esta ação excluirá o pontos cadastrados, deseja continuar?");

// The shortest decimal text that reads back as the same number, with at least one
// decimal and never in exponent form: 10 as "10.0", 0.1 as "0.1".
QString texto_decimal(double valor);

// The span dialogs' "Confirmar".
enum class FalhaIntervalo { nenhuma, nao_numero, invertido };
struct ResultadoIntervalo {
    FalhaIntervalo falha = FalhaIntervalo::nenhuma;
    bool limpo = false; // both fields were empty
    QString quatro_ma;
    QString vinte_ma;
};
ResultadoIntervalo verificar_intervalo(const QString& inicial, const QString& final_);
QString mensagem(FalhaIntervalo falha);

} // namespace termovix::faixas_inst
