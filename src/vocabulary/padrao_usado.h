#pragma once
// One standard a calibration used, as the certificate cites it.
#include <QString>

namespace termovix {

struct PadraoUsado {
    PadraoUsado() = default;
    PadraoUsado(qlonglong id, const QString& codigo_parte, const QString& identificacao = {},
        const QString& modelo = {})
        : id(id)
        , codigo_parte(codigo_parte)
        , identificacao(identificacao)
        , modelo(modelo)
    {
    }

    qlonglong id = 0;
    // The nome_esp of the traceability record used: "KESTRO", "BT", "MT", "AT", "VX",
    // "TP", "TR"; "PRESSAO" for the pressure module of a calibrator.
    QString codigo_parte;
    QString identificacao;
    QString modelo; // calibrators and furnaces
    QString modulo; // with "PRESSAO": the module's own part code, "CP1" or "CP2"

    bool modulo_pressao() const { return codigo_parte == QStringLiteral("PRESSAO"); }

    friend bool operator==(const PadraoUsado&, const PadraoUsado&) = default;
};

// The pressure module (CP1 or CP2) of calibrator id that a calibration used.
inline PadraoUsado modulo_pressao_usado(qlonglong id, const QString& modulo)
{
    PadraoUsado p(id, QStringLiteral("PRESSAO"));
    p.modulo = modulo;
    return p;
}

} // namespace termovix
