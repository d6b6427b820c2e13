#pragma once
// What a simulated calibrator has on its terminals: the instrument under test fed
// by its output, and the temperature and pressure the operator types in.
#include "bomba.h"
#include "termico.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class Classe { termopar, termorresistencia, corrente, tensao, pressao, probe, outro };

struct Instrumento {
    enum class Tipo { nenhum, indicador, transmissor, pressao, manometro };
    Tipo tipo = Tipo::nenhum;
    // Transmitter: the simulated temperature at 4 mA and at 20 mA (unit of the
    // output channel). Pressure module: the pressure at 4 mA and at 20 mA.
    double inicio = 0;
    double fim = 100;
    // The instrument's own error: in the output's unit for an indicator, in the
    // pressure's for a gauge, mA for a transmitter.
    double erro = 0;
    int casas = 2; // indicator and gauge: the decimals they display
};

std::optional<Instrumento::Tipo> tipo_instrumento(const QString& texto);
QString texto_instrumento(Instrumento::Tipo tipo);

// A temperature the input follows instead of a typed one (the block of a furnace
// its sensor sits in), asked at every input reading; nothing while it cannot be
// read, and the last good value then stays.
struct TemperaturaAcompanhada {
    std::function<std::optional<double>()> ler;
    QString descricao; // for the operator: where it comes from
};

struct Terminais {
    Instrumento instrumento;
    // °C seen by the sensors and probes at the input: typed, or the last one followed.
    double temperatura = 25.0;
    std::optional<TemperaturaAcompanhada> acompanhada;
    Bomba bomba; // the pressure made, in the pressure module's unit
    double erro_modulo = 0.0; // what the modules CP1/CP2 read above the pressure made
    double ruido_modulo = 0.0; // ± noise of the modules' readings
};

// What the indicator fed by the output, or the gauge on the pump's line, shows;
// nothing when neither is under test.
std::optional<QString> leitura_indicador(const Terminais& t, double valor_saida);

// The value the input channel measures; nothing when it is outside what the
// channel can measure. A followed temperature is read anew for it.
std::optional<double> leitura_entrada(Terminais& t, Classe entrada, int codigo_entrada, bool fahrenheit,
    Classe saida, double valor_saida, Ruido& ruido);

// The 4-20 mA loop current of a transmitter (saturating as real ones do).
double corrente_loop(double valor, double inicio, double fim);

// The console commands both calibrators take: temperatura (which stops following),
// pressao, instrumento, indicador.
bool console_terminais(Terminais& t, double valor_saida, const QStringList& palavras, QString& resposta);
QString ajuda_terminais();
