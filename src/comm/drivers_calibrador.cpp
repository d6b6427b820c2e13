/*
 * Chooses which calibrator driver wraps an opened line, and decides whether two channel
 * configurations count as the same.
 */
#include "comm/drivers_calibrador.h"

#include "comm/calibrador.h"
#include "comm/vortal.h"

namespace termovix {

namespace {

QString sem_tc(const QString& tipo)
{
    return tipo.startsWith(QStringLiteral("TC ")) ? tipo.mid(3) : tipo;
}

} // namespace

bool canal_confere(const ConfiguracaoCanal& lido, const ConfiguracaoCanal& desejado)
{
    // "junta fria interna °C" and "junta fria interna °F" both shorten to the same text and match.
    // qMin keeps the cut within names shorter than two characters, which compare as empty.
    return sem_tc(lido.tipo) == sem_tc(desejado.tipo)
        && lido.rjch.chopped(qMin(2, lido.rjch.size()))
        == desejado.rjch.chopped(qMin(2, desejado.rjch.size()));
}

FabricaDriverCalibrador driver_do_protocolo(bool vortal, const QString& unidade)
{
    // The unit is captured by value, so the factory stays usable after the caller's string is
    // gone.
    if (vortal)
        return [unidade](std::unique_ptr<LinhaSerial> linha) -> std::unique_ptr<DriverCalibrador> {
            return std::make_unique<Vortal>(std::move(linha), unidade);
        };
    return [](std::unique_ptr<LinhaSerial> linha) -> std::unique_ptr<DriverCalibrador> {
        return std::make_unique<Calibrador>(std::move(linha));
    };
}

} // namespace termovix
