#include "calibration/leitura_digitada.h"

#include "base/numeros.h"

namespace termovix::procedimento {

namespace {

// Longer than any display shows: a longer text is not a reading.
constexpr qsizetype maior_leitura = 32;

QString sem_tc(const QString& tipo)
{
    return tipo.startsWith(QStringLiteral("TC ")) ? tipo.mid(3) : tipo;
}

} // namespace

std::optional<double> ler_leitura_digitada(const QString& texto)
{
    if (texto.size() > maior_leitura)
        return std::nullopt;
    return ler_numero_digitado(texto);
}

bool canal_confere(const ConfiguracaoCanal& lido, const ConfiguracaoCanal& desejado)
{
    return sem_tc(lido.tipo) == sem_tc(desejado.tipo)
        && lido.rjch.chopped(qMin(2, lido.rjch.size()))
        == desejado.rjch.chopped(qMin(2, desejado.rjch.size()));
}

QString texto_canal(const ConfiguracaoCanal& canal)
{
    return QStringLiteral("('%1', '%2')").arg(canal.tipo, canal.rjch);
}

} // namespace termovix::procedimento
