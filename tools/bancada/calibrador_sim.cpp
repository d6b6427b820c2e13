/*
 * Holds the state common to the simulated calibrators and shows it as console text and as JSON.
 * Console commands change the channels and terminals, estado and mostra_indicador report them to
 * the operator, and situacao writes them in the form that retomar reads back. The value on the
 * output, valor_saida_, feeds both the indicator reading and the terminal commands. Keys and types
 * in situacao and retomar have to change together, or a saved state is refused.
 */
#include "calibrador_sim.h"

#include "comm/pacote.h"
#include "estado_guardado.h"

#include <QJsonArray>
#include <cstdio>

using namespace termovix;

// Both channels start with the same configuration. The command table is kept as a span, not
// copied, so it must outlive the calibrator.
CalibradorSim::CalibradorSim(
    Terminais terminais, Ruido ruido, Canal inicial, std::span<const Comando> comandos)
    : terminais_(terminais)
    , ruido_(ruido)
    , entrada_(inicial)
    , saida_(inicial)
    , comandos_(comandos)
{
}

QString CalibradorSim::nome_comando(const QByteArray& c) const
{
    // The first row whose three bytes all match wins; a packet that matches none gets an empty
    // name.
    for (const Comando& k : comandos_)
        if (pacote::byte(c, 1) == k.operacao && pacote::byte(c, 2) == k.canal && pacote::byte(c, 3) == k.item)
            return k.nome;
    return {};
}

QStringList CalibradorSim::nomes_comandos() const
{
    QStringList nomes;
    for (const Comando& k : comandos_)
        nomes << k.nome;
    return nomes;
}

void CalibradorSim::mostra_indicador() const
{
    if (terminais_.instrumento.tipo != Instrumento::Tipo::indicador)
        return;
    // The reading is optional: when the instrument has none for this output, nothing is printed.
    if (const auto mostra = leitura_indicador(terminais_, valor_saida_))
        std::fprintf(stderr, "Indicador mostra %s\n", qPrintable(*mostra));
}

// Returns true when the line was recognised, even if resposta carries an error; lines other than
// painel are left to console_terminais to answer.
bool CalibradorSim::console(const QStringList& palavras, QString& resposta)
{
    // The operator sets a channel on the calibrator's own keys, as a procedure
    // that configures nothing expects.
    if (palavras.value(0) == "painel" && palavras.size() == 4
        && (palavras[1] == "entrada" || palavras[1] == "saida")) {
        bool ok_tipo = false, ok_modo = false;
        const uint tipo = palavras[2].toUInt(&ok_tipo), modo = palavras[3].toUInt(&ok_modo);
        // Each code is stored in one byte, so 256 would wrap to 0 in the cast below. toUInt
        // already refuses negative numbers and text.
        if (!ok_tipo || !ok_modo || tipo > 255 || modo > 255) {
            resposta = "erro: use painel entrada|saida <código do tipo> <código do modo>";
            return true;
        }
        (palavras[1] == "entrada" ? entrada_ : saida_)
            = { static_cast<std::uint8_t>(tipo), static_cast<std::uint8_t>(modo) };
        resposta = "ok";
        return true;
    }
    return console_terminais(terminais_, valor_saida_, palavras, resposta);
}

QString CalibradorSim::ajuda() const
{
    return ajuda_terminais()
        + "  painel <entrada|saida> <tipo> <modo>\n"
          "                          configura um canal pelas teclas do calibrador (códigos)\n";
}

QString CalibradorSim::estado() const
{
    // The description in brackets appears only while a furnace block is being followed; a typed
    // temperature stands alone.
    const auto& acompanhada = terminais_.acompanhada;
    return QString(
        "entrada tipo %1 modo %2; saida tipo %3 modo %4 valor %5; temperatura %6%7; pressao %8 (%9)")
        .arg(entrada_.tipo)
        .arg(entrada_.modo)
        .arg(saida_.tipo)
        .arg(saida_.modo)
        .arg(valor_saida_)
        .arg(terminais_.temperatura)
        .arg(acompanhada ? " (" + acompanhada->descricao + ")" : QString())
        .arg(terminais_.bomba.pressao())
        .arg(terminais_.bomba.descricao());
}

QJsonObject CalibradorSim::situacao() const
{
    // An instrument without a reading is written as a JSON null, so the key is present either way.
    const auto indicador = leitura_indicador(terminais_, valor_saida_);
    // indicador, pressao and falha are there for whoever reads the file; retomar takes none of
    // them back.
    const Instrumento& i = terminais_.instrumento;
    return { { "saida", valor_saida_ }, { "indicador", indicador ? QJsonValue(*indicador) : QJsonValue() },
        { "pressao", terminais_.bomba.pressao() }, { "temperatura", terminais_.temperatura },
        { "falha", falhas.descricao() }, { "canal_entrada", QJsonArray { entrada_.tipo, entrada_.modo } },
        { "canal_saida", QJsonArray { saida_.tipo, saida_.modo } },
        { "segue_forno", terminais_.acompanhada.has_value() },
        { "instrumento",
            QJsonObject { { "tipo", texto_instrumento(i.tipo) }, { "inicio", i.inicio }, { "fim", i.fim },
                { "erro", i.erro }, { "casas", i.casas } } } };
}

// Checks everything before assigning anything, so a refused state leaves the calibrator as it was
// built. The time away is ignored because nothing restored here changes with time. A saved
// segue_forno of true does not create a source to follow: it only keeps the one set up at start,
// if there is one.
bool CalibradorSim::retomar(const QJsonObject& s, double, QString& motivo)
{
    // at() beyond the end of a short or missing array gives an undefined value, which
    // codigo_guardado refuses.
    const QJsonArray entrada = s.value("canal_entrada").toArray(), saida = s.value("canal_saida").toArray();
    const QJsonObject i = s.value("instrumento").toObject();
    const auto tipo = tipo_instrumento(i.value("tipo").toString());
    // The default of -1 marks a missing, non-numeric or fractional count of decimals, and the
    // range test of 0 to 6 then rejects it.
    const auto casas = i.value("casas").toInt(-1);
    const bool numeros = s.value("saida").isDouble() && s.value("temperatura").isDouble()
        && i.value("inicio").isDouble() && i.value("fim").isDouble() && i.value("erro").isDouble();
    if (!codigo_guardado(entrada.at(0)) || !codigo_guardado(entrada.at(1)) || !codigo_guardado(saida.at(0))
        || !codigo_guardado(saida.at(1)) || !tipo || casas < 0 || casas > 6 || !numeros
        || !s.value("segue_forno").isBool()) {
        motivo = "canais ou terminais incompletos";
        return false;
    }
    entrada_ = { *codigo_guardado(entrada.at(0)), *codigo_guardado(entrada.at(1)) };
    saida_ = { *codigo_guardado(saida.at(0)), *codigo_guardado(saida.at(1)) };
    valor_saida_ = s.value("saida").toDouble();
    terminais_.instrumento = { *tipo, i.value("inicio").toDouble(), i.value("fim").toDouble(),
        i.value("erro").toDouble(), casas };
    terminais_.temperatura = s.value("temperatura").toDouble();
    // A temperature typed at the console had stopped the following; it stays typed.
    if (!s.value("segue_forno").toBool())
        terminais_.acompanhada.reset();
    return true;
}
