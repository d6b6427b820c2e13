#pragma once
// What the calibration procedures hold: either calibrator driver (Calibrador for
// the Kestro 100/200, Vortal for the Kestro Vortal) behind the same operations.
// Every operation is one blocking exchange (a Vortal value write is two) and
// raises the ErroComunicacao kinds of comm/erros.h.
#include <QString>

namespace termovix {

struct ConfiguracaoCanal {
    QString tipo; // type name, e.g. "TC K", "Pt100 IEC", "mA"
    QString rjch; // mode name, e.g. "junta fria interna °C", "Ativo", "não usado"
    bool operator==(const ConfiguracaoCanal&) const = default;
};

// A configuration read back matches the one wanted when only the unit of the mode
// differs: a leading "TC " of either type name is ignored, and the last two
// characters of the mode names ("°C" or "°F") are not compared.
bool canal_confere(const ConfiguracaoCanal& lido, const ConfiguracaoCanal& desejado);

class DriverCalibrador {
public:
    virtual ~DriverCalibrador() = default;
    virtual void configura_canal_entrada(const QString& tipo, const QString& rjch) = 0;
    virtual ConfiguracaoCanal ler_configuracao_canal_entrada() = 0;
    virtual double ler_valor_canal_entrada() = 0;
    virtual void configura_canal_saida(const QString& tipo, const QString& rjch) = 0;
    virtual ConfiguracaoCanal ler_configuracao_canal_saida() = 0;
    virtual double ler_valor_canal_saida() = 0;
    virtual void escrever_valor_canal_saida(double valor) = 0;
    // A number typed by the user, with comma or point as decimal separator.
    virtual void escrever_valor_canal_saida(const QString& valor) = 0;
    virtual void close() = 0;
};

} // namespace termovix
