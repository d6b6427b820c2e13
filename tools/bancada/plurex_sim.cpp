/*
 * Extends the simulated furnace with a stored test run that is sent whole when asked for. A JSON
 * description, loaded from the console or generated from a seed, is turned by monta_memoria into
 * one byte block, and PlurexSim holds that block ready-made, so a download only prefixes it with
 * 0x02. Framing, naming and answering each pick out the four-byte download command first and leave
 * the rest to FornoSim. The three must agree on that length, or a download would be cut wrongly or
 * answered as a furnace command.
 */
#include "plurex_sim.h"

#include "comm/pacote.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

using namespace termovix;

namespace {

// divisor is the factor a reading is multiplied by before it is stored as an integer: 25.5 on a TC
// K goes as 2550, on a TC S as 255. Zero means the factor depends on the channel's conexao.
struct Sensor {
    const char* texto;
    int codigo;
    int divisor;
};
constexpr Sensor sensores[] = {
    { "TC J", 0, 100 },
    { "TC K", 1, 100 },
    { "TC N", 2, 100 },
    { "TC E", 3, 100 },
    { "TC T", 4, 100 },
    { "TC R", 5, 10 },
    { "TC S", 6, 10 },
    { "TC B", 7, 10 },
    { "Pt100 IEC", 10, 100 },
    { "Pt100 JIS", 11, 100 },
    { "Pt100 SAMA", 12, 100 },
    { "Pt1000 IEC", 13, 100 },
    { "Cu10", 14, 10 },
    { "Ni120", 15, 100 },
    { "Probe 1", 70, 0 },
    { "Probe 2", 71, 0 },
    { "Probe 3", 72, 0 },
    { "x", 170, 100 },
};

// Fixed-length text field: the characters, padded with blanks.
QByteArray texto_fixo(const QString& s, int n, char preenchimento = ' ')
{
    // n counts UTF-8 bytes, not letters, so an accented letter uses two of them and the field
    // keeps its length. Longer text is cut.
    QByteArray b = s.toUtf8().left(n);
    return b + QByteArray(n - b.size(), preenchimento);
}

const QByteArray vazio4(4, '\xEE');

// 0xEE marks an empty field, so the furnace never sends it inside a value in
// hundredths: such a value goes in tenths, the form a field holding 0xEE is read in.
QByteArray numero(double v, int divisor)
{
    // With divisor 100, 2.38 becomes 238, whose low byte is 0xEE, so it goes as 24 tenths and
    // loses its last decimal. 2.39 becomes 239 and stays in hundredths.
    const QByteArray centesimos = pacote::int32_be(static_cast<std::int32_t>(std::llround(v * divisor)));
    if (divisor != 100 || !centesimos.contains('\xEE'))
        return centesimos;
    return pacote::int32_be(static_cast<std::int32_t>(std::llround(v * 10)));
}

} // namespace

// The fields have no separators, so their order and widths are the layout: 46 bytes up to the
// stabilization time, 72 for the channels, 36 for the set points, 144 for the readings and 2 at
// the end, 300 with the status byte.
QByteArray monta_memoria(const QJsonObject& t, QString* erro)
{
    // An empty array is the sign of failure, which a built memory can never be; erro may be null.
    auto falhar = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return QByteArray();
    };
    const QStringList blocos { "BT", "MT", "AT" };
    const int bloco = blocos.indexOf(t["bloco"].toString("BT"));
    if (bloco < 0)
        return falhar("bloco deve ser BT, MT ou AT");
    const bool fahrenheit = t["unidade"].toString("°C") == "°F";

    QByteArray m;
    m.append(static_cast<char>(fahrenheit ? 0xAB : 0xAA));
    m.append(static_cast<char>(bloco));
    m.append(texto_fixo(t["numero_serie"].toString(), 10));
    m.append(texto_fixo(t["certificado_forno"].toString(), 6));
    m.append(texto_fixo(t["validade_forno"].toString(), 8));
    m.append(static_cast<char>(t["referencia"].toInt(0)));
    for (const char* campo : { "certificado_referencia", "validade_referencia" }) {
        // A missing certificate or date is marked empty with 0xEE, while an empty string gives
        // eight blanks.
        if (t[campo].isString())
            m.append(texto_fixo(t[campo].toString(), 8));
        else
            m.append(QByteArray(8, '\xEE'));
    }
    m.append(static_cast<char>(std::lround(t["tolerancia"].toDouble(0.5) * 10)));
    // High byte first: 300 s goes as 0x01 0x2C.
    const int tempo = t["tempo_estabilizacao"].toInt(300);
    m.append(static_cast<char>(tempo >> 8)).append(static_cast<char>(tempo & 0xFF));

    const QJsonArray canais = t["canais"].toArray();
    if (canais.size() > 4)
        return falhar("no máximo 4 canais");
    QList<int> divisores;
    for (int c = 0; c < 4; ++c) {
        // Past the end of canais this is an empty object, so the channel still fills its 18 bytes,
        // as type "x" with a blank tag.
        const QJsonObject canal = canais.at(c).toObject();
        const QJsonValue tipo = canal["tipo"].isUndefined() ? QJsonValue("x") : canal["tipo"];
        const int conexao = canal["conexao"].toInt(0);
        int codigo = -1, divisor = 100;
        if (tipo.isDouble()) {
            codigo = tipo.toInt(); // a raw code, to try out codes the furnace should never send
        } else {
            for (const auto& s : sensores)
                if (tipo.toString() == s.texto) {
                    codigo = s.codigo;
                    divisor = s.divisor;
                }
            if (codigo < 0)
                return falhar("tipo de sensor desconhecido: " + tipo.toString());
            // Only the probes have divisor 0: hundredths when conexao is 0, tenths otherwise.
            if (divisor == 0)
                divisor = conexao == 0 ? 100 : 10;
        }
        // Kept by channel because the readings are written only after the set points. A raw
        // numeric type keeps the default of 100.
        divisores.append(divisor);
        m.append(static_cast<char>(codigo)).append(static_cast<char>(conexao));
        m.append(texto_fixo(canal["tag"].toString(), 15)).append('\0');
    }

    const QJsonArray set_points = t["set_points"].toArray();
    if (set_points.size() > 9)
        return falhar("no máximo 9 set points");
    // Set points follow the block, not the sensors: 600 on an AT goes as 6000 tenths, 50 on a BT
    // as 5000 hundredths.
    for (int k = 0; k < 9; ++k)
        m.append(k < set_points.size() ? numero(set_points[k].toDouble(), bloco == 2 ? 10 : 100) : vazio4);
    for (int c = 0; c < 4; ++c) {
        const QJsonArray leituras = canais.at(c).toObject()["leituras"].toArray();
        for (int k = 0; k < 9; ++k) {
            const QJsonValue v = leituras.at(k);
            // A number is a reading, the text "erro" gives the 0x7F marker, and anything else, a
            // missing entry included, leaves the field empty.
            if (v.isDouble())
                m.append(numero(v.toDouble(), divisores[c]));
            else if (v.toString() == "erro")
                m.append(QByteArray("\x7F\0\0\0", 4));
            else
                m.append(vazio4);
        }
    }
    m.append(QByteArray(2, '\0'));
    return m;
}

// The same bloco and semente give the same run, as the noise is drawn in a fixed order. A bloco
// other than AT or MT gets the BT points.
QJsonObject teste_gerado(const QString& bloco, unsigned semente)
{
    const QList<double> pontos = bloco == "AT" ? QList<double> { 300, 600, 900 }
        : bloco == "MT"                        ? QList<double> { 100, 300, 500 }
                                               : QList<double> { 0, 50, 100 };
    Ruido ruido(0.03, semente);
    QJsonArray set_points;
    for (double p : pontos)
        set_points.append(p);
    struct Gerado {
        const char* tipo;
        int conexao;
        const char* tag;
        int codigo;
    };
    // codigo only chooses the sensor's error here, and has to match the code monta_memoria finds
    // for tipo.
    const Gerado gerados[]
        = { { "TC K", 0, "TK-0001", 1 }, { "Pt100 IEC", 1, "PT-0002", 10 }, { "TC S", 0, "TS-0003", 6 } };
    QJsonArray canais;
    for (const auto& g : gerados) {
        QJsonArray leituras;
        for (double p : pontos)
            leituras.append(std::round((p + erro_sensor(g.codigo, 3) + ruido.amostra()) * 100) / 100);
        canais.append(QJsonObject {
            { "tipo", g.tipo }, { "conexao", g.conexao }, { "tag", g.tag }, { "leituras", leituras } });
    }
    canais.append(QJsonObject { { "tipo", "x" } });
    return QJsonObject { { "bloco", bloco }, { "unidade", "°C" }, { "numero_serie", "PLX2024001" },
        { "certificado_forno", "C12345" }, { "validade_forno", "31122026" }, { "referencia", 0 },
        { "tolerancia", 0.5 }, { "tempo_estabilizacao", 300 }, { "set_points", set_points },
        { "canais", canais } };
}

PlurexSim::PlurexSim(OpcoesForno opcoes, Ruido ruido, QByteArray memoria)
    : FornoSim(opcoes, ruido)
    , memoria_(std::move(memoria))
{
}

int PlurexSim::tamanho_comando(const QByteArray& buffer) const
{
    // A lone 0x02 has to wait, since only the second byte tells a download from a furnace command.
    if (pacote::byte(buffer, 0) == 0x02) {
        if (buffer.size() < 2)
            return 0;
        if (pacote::byte(buffer, 1) == 0xCC)
            return buffer.size() < 4 ? 0 : 4;
    }
    return FornoSim::tamanho_comando(buffer);
}

QByteArray PlurexSim::responder(const QByteArray& c)
{
    if (c.size() != 4)
        return FornoSim::responder(c);
    // Four other bytes get no reply at all.
    if (c != QByteArray("\x02\xCC\x03\xCD", 4))
        return {};
    // In both fault replies the second byte stands where the memory's status byte (0xAA or 0xAB)
    // would be, and nothing follows it.
    if (falhas.aplicar(Falha::sem_dados))
        return QByteArray("\x02\xEE", 2);
    if (falhas.aplicar(Falha::ocupado))
        return QByteArray("\x02\xBB", 2);
    return QByteArray(1, '\x02') + memoria_;
}

// The memory download is the one four-byte command.
QString PlurexSim::nome_comando(const QByteArray& c) const
{
    return c.size() == 4 ? QString("descarregar") : FornoSim::nome_comando(c);
}

QStringList PlurexSim::nomes_comandos() const
{
    // Must be the word nome_comando returns, or a fault aimed at the download would never match
    // it.
    return FornoSim::nomes_comandos() << "descarregar";
}

bool PlurexSim::console(const QStringList& palavras, QString& resposta)
{
    // A wrong number of words also counts as not recognized; once the command is accepted,
    // failures return true with the reason in resposta.
    if (palavras.value(0) != "carregar" || palavras.size() != 2)
        return false;
    QFile f(palavras[1]);
    if (!f.open(QIODevice::ReadOnly)) {
        resposta = "erro: " + f.errorString();
        return true;
    }
    QString erro;
    const QByteArray m = monta_memoria(QJsonDocument::fromJson(f.readAll()).object(), &erro);
    if (m.isEmpty()) {
        resposta = "erro: " + erro;
        return true;
    }
    // Replaced only after the new block was built, so a failed load leaves the previous test in
    // place.
    memoria_ = m;
    resposta = "ok";
    return true;
}

QString PlurexSim::ajuda() const
{
    return "  carregar <teste.json>   troca o teste guardado na memória\n";
}
