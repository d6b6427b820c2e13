/*
 * Simulates a furnace of one or two thermal blocks that answers nine-byte commands.
 * tamanho_comando frames a packet, responder checks it, picks the block from its address and
 * either changes the block or passes the reading to leitura, which builds the reply. Temperatures
 * and set points are held in Celsius and converted only at the packet boundary. Injected faults
 * act in leitura through the shared falhas. situacao and retomar save and restore the blocks, and
 * their keys must agree.
 */
#include "forno_sim.h"

#include "comm/pacote.h"
#include "estado_guardado.h"

#include <QJsonArray>
#include <cmath>

using namespace termovix;

// The order gives the address: in a BMT furnace BT answers at 1 and MT at 2. An unknown model
// gives no blocks, so every command goes unanswered.
QStringList blocos_do_modelo(const QString& modelo)
{
    if (modelo == "BT" || modelo == "MT" || modelo == "AT")
        return { modelo };
    if (modelo == "BMT")
        return { "BT", "MT" };
    if (modelo == "MAT")
        return { "MT", "AT" };
    if (modelo == "BAT")
        return { "BT", "AT" };
    return {};
}

FaixaBloco faixa_do_bloco(const QString& bloco)
{
    if (bloco == "BT")
        return { -30, 150 };
    if (bloco == "MT")
        return { 50, 660 };
    return { 100, 1200 };
}

// indice counts from 0. A missing key, a short array or an index out of range ends as an undefined
// value along this chain, so the result is empty rather than a false 0.
std::optional<double> temperatura_na_situacao(const QJsonObject& situacao, int indice)
{
    const QJsonValue t = situacao.value("blocos").toArray().at(indice).toObject().value("temperatura");
    return t.isDouble() ? std::optional<double>(t.toDouble()) : std::nullopt;
}

FornoSim::FornoSim(OpcoesForno opcoes, Ruido ruido)
    : opcoes_(opcoes)
    , ruido_(ruido)
{
    // Blocks are held by pointer, so const methods such as estado can still reach a modifiable
    // Bloco.
    for (const QString& b : blocos_do_modelo(opcoes_.modelo))
        blocos_.append(std::make_shared<Bloco>(Bloco {
            b, BlocoTermico(faixa_do_bloco(b), opcoes_.ambiente, opcoes_.tau_s, opcoes_.escala_tempo) }));
}

// Gives -1 when the first byte is no block address, 0 while the packet is shorter than nine bytes,
// and 9 once it is whole. responder relies on address 0 being refused here.
int FornoSim::tamanho_comando(const QByteArray& buffer) const
{
    const auto endereco = pacote::byte(buffer, 0);
    if (endereco != 1 && endereco != 2)
        return -1;
    return buffer.size() < 9 ? 0 : 9;
}

double FornoSim::na_unidade(const Bloco& b, double celsius) const
{
    return b.fahrenheit ? para_fahrenheit(celsius) : celsius;
}

// Each reply is the request's first four bytes, four data bytes and a checksum. Numbers travel as
// big-endian floats, while the off and out-of-limits markers are fixed byte patterns that skip the
// unit conversion.
QByteArray FornoSim::leitura(Bloco& b, const QByteArray& cabecalho, std::uint8_t objeto, std::uint8_t pedido)
{
    static const QByteArray fora("\x7F\0\0\0", 4);
    const double t = b.termico.temperatura();
    auto resposta = [&](const QByteArray& dados) { return pacote::com_checksum(cabecalho + dados); };
    auto valor = [&](double v) { return resposta(pacote::float_be(static_cast<float>(v))); };

    switch (objeto) {
    case 0xB1:
        // A block that is off answers with the same four 0xFF bytes that responder accepts as the
        // order to switch off.
        if (!b.termico.set_point())
            return resposta(QByteArray(4, '\xFF'));
        return valor(na_unidade(b, *b.termico.set_point()));
    case 0xB2:
        // The block's own temperature goes out without sensor error or noise, unlike the auxiliary
        // probe and the input channel.
        return valor(na_unidade(b, t));
    case 0xBB:
        if (falhas.aplicar(Falha::fora_limites))
            return resposta(fora);
        if (falhas.aplicar(Falha::sonda))
            return resposta(QByteArray("\x7E\0\0\0", 4));
        return valor(na_unidade(
            b, t + erro_sensor(99, static_cast<int>(b.termico.faixa().maximo)) + ruido_.amostra()));
    default:
        break;
    }
    // Only object 0xAA gets this far, because responder lets no other object through besides the
    // three handled above.
    if (falhas.aplicar(Falha::fora_limites))
        return resposta(fora);
    // Sent as a float without unit conversion; whole numbers stay exact up to 16777216.
    if (pedido == 19)
        return valor(opcoes_.numero_serie);
    // The limits below are compared in Celsius, before conversion, so choosing Fahrenheit does not
    // move them.
    const double c = t + erro_sensor(b.tipo, static_cast<int>(b.termico.faixa().maximo)) + ruido_.amostra();
    if (b.tipo <= 7)
        return c < -270 || c > 1820 ? resposta(fora) : valor(na_unidade(b, c));
    if (b.tipo <= 13)
        return c < -200 || c > 850 ? resposta(fora) : valor(na_unidade(b, c));
    // Types 14 and 15 map the block's range linearly onto 4 to 20, using the temperature without
    // error or noise. In an MT block, 50 to 660, 355 °C gives 4 + 16 * 305 / 610 = 12.
    if (b.tipo <= 15) {
        const auto f = b.termico.faixa();
        return valor(4.0 + 16.0 * (t - f.minimo) / (f.maximo - f.minimo));
    }
    if (b.tipo <= 18)
        return valor(na_unidade(b, c));
    return resposta(fora);
}

// An empty result means no reply: it is given for a bad checksum, a block this furnace lacks, a
// type above 20 or an unknown command. Accepted writes are confirmed by echoing the whole command.
QByteArray FornoSim::responder(const QByteArray& c)
{
    if (!pacote::checksum_confere(c))
        return {};
    const int endereco = pacote::byte(c, 0);
    // Address 2 passes the framing for every model, but a furnace with a single block has nothing
    // there.
    if (endereco > blocos_.size())
        return {};
    Bloco& b = *blocos_[endereco - 1];
    const auto op = pacote::byte(c, 1), objeto = pacote::byte(c, 2), item = pacote::byte(c, 3);
    const QByteArray cabecalho = c.left(4);

    if (objeto == 0xAA && item == 0xCC && op == 0x57) {
        const auto tipo = pacote::byte(c, 4), modo = pacote::byte(c, 5);
        if (tipo > 20)
            return {};
        // Type 20 selects the unit instead of a sensor: mode 2 is Fahrenheit and any other mode
        // Celsius. The stored type and mode stay as they were, so reading the configuration back
        // does not show it.
        if (tipo == 20) {
            b.fahrenheit = modo == 2;
        } else {
            b.tipo = tipo;
            b.modo = modo;
        }
        return c;
    }
    if (objeto == 0xAA && item == 0xCC && op == 0x52) {
        QByteArray d(4, '\0');
        d[0] = static_cast<char>(b.tipo);
        d[1] = static_cast<char>(b.modo);
        return pacote::com_checksum(cabecalho + d);
    }
    if (objeto == 0xB1 && item == 0xDD && op == 0x57) {
        // Tested before decoding, because four 0xFF bytes read as a float are not a number.
        if (c.mid(4, 4) == QByteArray(4, '\xFF'))
            b.termico.set_point(std::nullopt);
        else {
            const double v = pacote::le_float_be(c, 4);
            // Stored in Celsius whatever the unit, so 212 sent in Fahrenheit is kept as 100 and a
            // later change of unit leaves the target alone.
            b.termico.set_point(b.fahrenheit ? para_celsius(v) : v);
        }
        return c;
    }
    if (item == 0xDD && op == 0x52 && (objeto == 0xAA || objeto == 0xB1 || objeto == 0xB2 || objeto == 0xBB))
        return leitura(b, cabecalho, objeto, pacote::byte(c, 4));
    return {};
}

namespace {
struct ComandoForno {
    std::uint8_t operacao;
    std::uint8_t objeto;
    std::uint8_t item;
    const char* nome;
};
// These rows only name commands; responder has its own tests for the same bytes, so a new command
// needs both.
constexpr ComandoForno comandos_forno[] = {
    { 0x57, 0xAA, 0xCC, "configura_canal_entrada" },
    { 0x52, 0xAA, 0xCC, "ler_configuracao_canal_entrada" },
    { 0x52, 0xAA, 0xDD, "ler_valor_canal_entrada" },
    { 0x57, 0xB1, 0xDD, "escrever_set_point" },
    { 0x52, 0xB1, 0xDD, "ler_valor_set_point" },
    { 0x52, 0xB2, 0xDD, "ler_valor_pv" },
    { 0x52, 0xBB, 0xDD, "ler_valor_probe_auxiliar" },
};
// Shares its three identifying bytes with ler_valor_canal_entrada and is told apart by a 19 in
// byte 4, so it has no row in the table.
constexpr const char* numero_serie = "ler_numero_serie";
} // namespace

QString FornoSim::nome_comando(const QByteArray& c) const
{
    for (const ComandoForno& k : comandos_forno)
        if (pacote::byte(c, 1) == k.operacao && pacote::byte(c, 2) == k.objeto
            && pacote::byte(c, 3) == k.item)
            return k.objeto == 0xAA && k.item == 0xDD && pacote::byte(c, 4) == 19 ? numero_serie : k.nome;
    return {};
}

QStringList FornoSim::nomes_comandos() const
{
    QStringList nomes;
    for (const ComandoForno& k : comandos_forno)
        nomes << k.nome;
    return nomes << numero_serie;
}

// Temperatures are shown in Celsius even for a block set to Fahrenheit; unidade tells only what
// its packets use.
QString FornoSim::estado() const
{
    QStringList partes;
    for (int i = 0; i < blocos_.size(); ++i) {
        Bloco& b = *blocos_[i];
        const auto sp = b.termico.set_point();
        partes << QString("forno%1 %2: pv %3 °C, set point %4, unidade %5, entrada tipo %6 modo %7")
                      .arg(i + 1)
                      .arg(b.modelo)
                      .arg(b.termico.temperatura(), 0, 'f', 2)
                      .arg(sp ? QString::number(*sp, 'f', 2) + " °C" : QString("off"))
                      .arg(b.fahrenheit ? "°F" : "°C")
                      .arg(b.tipo)
                      .arg(b.modo);
    }
    return partes.join("; ");
}

std::optional<double> FornoSim::temperatura_bloco(int indice) const
{
    if (indice < 0 || indice >= blocos_.size())
        return std::nullopt;
    return blocos_[indice]->termico.temperatura();
}

QJsonObject FornoSim::situacao() const
{
    QJsonArray blocos;
    for (const auto& b : blocos_) {
        // A block that is off is saved with a null set point, which retomar tells apart from a
        // missing key.
        const auto sp = b->termico.set_point();
        // To the thousandth: a block settling on its set point stops rewriting the file.
        blocos.append(QJsonObject { { "modelo", b->modelo },
            { "temperatura", std::round(b->termico.temperatura() * 1000) / 1000 },
            { "set_point", sp ? QJsonValue(*sp) : QJsonValue() }, { "unidade", b->fahrenheit ? "°F" : "°C" },
            { "tipo", b->tipo }, { "modo", b->modo } });
    }
    return { { "estado", estado() }, { "blocos", blocos } };
}

bool FornoSim::retomar(const QJsonObject& situacao, double segundos_fora, QString& motivo)
{
    const QJsonArray guardados = situacao.value("blocos").toArray();
    QStringList modelos;
    for (const QJsonValue& g : guardados)
        modelos << g.toObject().value("modelo").toString();
    // Names and order must both match: a state saved by a MAT furnace, MT+AT, is refused by a BAT
    // one. The match also guarantees one saved entry for each block in the last loop.
    if (modelos != blocos_do_modelo(opcoes_.modelo)) {
        motivo = "blocos " + modelos.join('+') + ", não " + blocos_do_modelo(opcoes_.modelo).join('+');
        return false;
    }
    // Every block checked before any is touched: a bad block leaves them all cold.
    for (const QJsonValue& g : guardados) {
        const QJsonObject o = g.toObject();
        // Null is accepted as off, but a missing key is undefined, not null, and makes the block
        // incomplete.
        const QJsonValue sp = o.value("set_point");
        if (!o.value("temperatura").isDouble() || !(sp.isNull() || sp.isDouble())
            || !codigo_guardado(o.value("tipo")) || !codigo_guardado(o.value("modo"))
            || (o.value("unidade") != QJsonValue("°C") && o.value("unidade") != QJsonValue("°F"))) {
            motivo = "bloco " + o.value("modelo").toString() + " incompleto";
            return false;
        }
    }
    for (int i = 0; i < blocos_.size(); ++i) {
        const QJsonObject o = guardados.at(i).toObject();
        Bloco& b = *blocos_[i];
        const QJsonValue sp = o.value("set_point");
        // The time away goes to the thermal model together with the saved temperature and set
        // point, both in Celsius.
        b.termico.retomar(o.value("temperatura").toDouble(),
            sp.isNull() ? std::nullopt : std::optional<double>(sp.toDouble()), segundos_fora);
        b.fahrenheit = o.value("unidade") == QJsonValue("°F");
        b.tipo = *codigo_guardado(o.value("tipo"));
        b.modo = *codigo_guardado(o.value("modo"));
    }
    return true;
}
