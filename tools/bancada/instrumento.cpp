/*
 * Computes what a simulated calibrator measures and what the instrument on its terminals shows,
 * with Terminais holding the state they share. leitura_entrada turns the input channel's class
 * into a value, going through temperatura_na_entrada for the sensors and through corrente_loop for
 * an instrument with a current output. leitura_indicador gives the operator's view of an indicator
 * or gauge. console_terminais edits the same Terminais, so a typed change shows in the next
 * reading.
 */
#include "instrumento.h"

#include <algorithm>
#include <utility>

namespace {
constexpr std::pair<Instrumento::Tipo, const char*> nomes_instrumento[] = {
    { Instrumento::Tipo::nenhum, "nenhum" },
    { Instrumento::Tipo::indicador, "indicador" },
    { Instrumento::Tipo::transmissor, "transmissor" },
    { Instrumento::Tipo::pressao, "pressao" },
    { Instrumento::Tipo::manometro, "manometro" },
};
} // namespace

std::optional<Instrumento::Tipo> tipo_instrumento(const QString& texto)
{
    for (const auto& [tipo, nome] : nomes_instrumento)
        if (texto == nome)
            return tipo;
    return std::nullopt;
}

QString texto_instrumento(Instrumento::Tipo tipo)
{
    for (const auto& [t, nome] : nomes_instrumento)
        if (t == tipo)
            return nome;
    return {};
}

// Linear from 4 mA at inicio to 20 mA at fim: over 0 to 150, a value of 75 gives 4 + 16 * 0.5 = 12
// mA, while 160 works out at 21.07 mA and is held at 20.5.
double corrente_loop(double valor, double inicio, double fim)
{
    // Equal ends would divide by zero, so they give the low saturation current.
    if (fim == inicio)
        return 3.8;
    return std::clamp(4.0 + 16.0 * (valor - inicio) / (fim - inicio), 3.8, 20.5);
}

namespace {
double temperatura_na_entrada(Terminais& t)
{
    // A good reading is stored in t.temperatura, so a later failed one falls back to it without
    // further bookkeeping.
    if (t.acompanhada)
        if (const auto v = t.acompanhada->ler())
            t.temperatura = *v;
    return t.temperatura;
}
} // namespace

std::optional<double> leitura_entrada(Terminais& t, Classe entrada, int codigo_entrada, bool fahrenheit,
    Classe saida, double valor_saida, Ruido& ruido)
{
    switch (entrada) {
    case Classe::termopar:
    case Classe::termorresistencia:
    case Classe::probe: {
        // The limits below are tested in °C, with sensor error and noise included and before any
        // conversion to Fahrenheit; a probe has no limit here.
        const double c = temperatura_na_entrada(t) + erro_sensor(codigo_entrada, 7) + ruido.amostra();
        if (entrada == Classe::termorresistencia && (c < -200 || c > 850))
            return std::nullopt;
        if (entrada == Classe::termopar && (c < -270 || c > 1820))
            return std::nullopt;
        return fahrenheit ? para_fahrenheit(c) : c;
    }
    case Classe::corrente: {
        double i = 0;
        // A transmitter needs a simulated sensor from the output channel; with another output
        // class it drives no loop and i stays 0.
        const bool simula_temperatura = saida == Classe::termopar || saida == Classe::termorresistencia;
        if (t.instrumento.tipo == Instrumento::Tipo::transmissor && simula_temperatura)
            i = corrente_loop(valor_saida, t.instrumento.inicio, t.instrumento.fim) + t.instrumento.erro;
        else if (t.instrumento.tipo == Instrumento::Tipo::pressao)
            i = corrente_loop(t.bomba.pressao(), t.instrumento.inicio, t.instrumento.fim)
                + t.instrumento.erro;
        // Zero stands for no current in the loop and must read exactly 0, so noise is added only
        // to a live one; a sample of 0.02 becomes 0.001 mA.
        if (i != 0)
            i += ruido.amostra() / 20.0;
        // corrente_loop stops at 20.5 mA, so it takes the instrument's error or the noise to pass
        // 24: an error of 5 on 20.5 gives 25.5 and no reading.
        if (i > 24)
            return std::nullopt;
        return i;
    }
    case Classe::pressao:
        return t.bomba.pressao() + t.erro_modulo + ruido.amostra(t.ruido_modulo);
    case Classe::tensao:
        return saida == Classe::tensao ? valor_saida : 0.0;
    case Classe::outro:
        return 0.0;
    }
    return 0.0;
}

std::optional<QString> leitura_indicador(const Terminais& t, double valor_saida)
{
    const Instrumento& i = t.instrumento;
    if (i.tipo == Instrumento::Tipo::indicador)
        return QString::number(valor_saida + i.erro, 'f', i.casas);
    if (i.tipo == Instrumento::Tipo::manometro)
        return QString::number(t.bomba.pressao() + i.erro, 'f', i.casas);
    return std::nullopt;
}

namespace {
std::optional<double> numero(const QString& s)
{
    bool ok = false;
    // Takes a decimal comma as well as a point: "12,5" gives 12.5, but "1.234,5" ends up with two
    // points and gives nothing.
    const double v = QString(s).replace(',', '.').toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}
} // namespace

// True means the line was handled, even when resposta holds an error; false lets the caller report
// an unknown command.
bool console_terminais(Terminais& t, double valor_saida, const QStringList& palavras, QString& resposta)
{
    const QString cmd = palavras.value(0);
    if ((cmd == "temperatura" || cmd == "pressao") && palavras.size() == 2) {
        const auto v = numero(palavras[1]);
        if (!v) {
            resposta = "erro: número inválido";
            return true;
        }
        if (cmd == "temperatura") {
            t.temperatura = *v;
            // Without this the next reading would overwrite the typed value with the followed one.
            t.acompanhada.reset();
        } else {
            t.bomba = Bomba(*v);
        }
        resposta = "ok";
        return true;
    }
    if (cmd == "indicador" && palavras.size() == 1) {
        resposta
            = leitura_indicador(t, valor_saida).value_or("erro: não há indicador nem manômetro em teste");
        return true;
    }
    if (cmd == "instrumento" && palavras.size() >= 2) {
        const auto tipo = tipo_instrumento(palavras[1]);
        // Arguments left out keep their present values, and the instrument is replaced only once
        // the type and all three numbers are good.
        std::optional<double> inicio = palavras.size() > 2 ? numero(palavras[2]) : t.instrumento.inicio;
        std::optional<double> fim = palavras.size() > 3 ? numero(palavras[3]) : t.instrumento.fim;
        std::optional<double> erro = palavras.size() > 4 ? numero(palavras[4]) : t.instrumento.erro;
        if (!tipo || !inicio || !fim || !erro) {
            resposta
                = "erro: use instrumento nenhum|indicador|transmissor|pressao|manometro [inicio fim [erro]]";
            return true;
        }
        t.instrumento = { *tipo, *inicio, *fim, *erro, t.instrumento.casas };
        resposta = "ok";
        return true;
    }
    return false;
}

QString ajuda_terminais()
{
    return "  temperatura <°C>        temperatura vista pelos sensores e probes da entrada; deixa\n"
           "                          de seguir o bloco do forno\n"
           "  pressao <valor>         pressão aplicada ao módulo (unidade do módulo); deixa a bomba\n"
           "  indicador               o valor que o indicador ou o manômetro em teste mostra\n"
           "  instrumento <tipo> [inicio fim [erro]]\n"
           "                          nenhum | indicador | transmissor | pressao | manometro\n"
           "                          (faixa de 4 a 20 mA dos transmissores)\n";
}
