#include "calibration/leitura_digitada.h"

#include "base/numeros.h"

namespace termovix::procedimento {

namespace {

// Longer than any display shows: a longer text is not a reading.
constexpr qsizetype maior_leitura = 32;

} // namespace

std::optional<double> ler_leitura_digitada(const QString& texto)
{
    if (texto.size() > maior_leitura)
        return std::nullopt;
    return ler_numero_digitado(texto);
}

QString texto_canal(const ConfiguracaoCanal& canal)
{
    return QStringLiteral("('%1', '%2')").arg(canal.tipo, canal.rjch);
}

} // namespace termovix::procedimento
