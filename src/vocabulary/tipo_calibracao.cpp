/*
 * Maps a stored calibration type number to its Portuguese label.
 */
#include "vocabulary/tipo_calibracao.h"

namespace termovix {

QString texto_tipo_calibracao(int tipo)
{
    // The cast accepts an int outside the enumerators; such a value matches no case and reaches
    // the empty string below.
    switch (TipoCalibracao(tipo)) {
    case TipoCalibracao::digitada:
        return QStringLiteral("Digitada");
    case TipoCalibracao::automatica:
        return QStringLiteral("Automática");
    case TipoCalibracao::multicalibracao:
        return QStringLiteral("Multicalibração");
    case TipoCalibracao::download_forno:
        return QStringLiteral("Download do forno");
    }
    return QString();
}

} // namespace termovix
