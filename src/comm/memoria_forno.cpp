/*
 * Downloads the furnace's stored data block and turns it into texts. descarregar sends the
 * request, reads a first byte, a status byte and then the block, and reports each outcome as a
 * Situacao with a message. decodifica_bloco reads the header fields and set points at fixed
 * offsets and calls decodifica_canal for each channel. Throughout, 0xEE bytes mark empty fields
 * and "x" stands for a point or channel without data.
 */
#include "comm/memoria_forno.h"

#include "comm/erros.h"
#include "comm/pacote.h"

namespace termovix::memoria_forno {

namespace {

// Numbers are stored as integers, and divisor gives their scale: 100 for hundredths, 10 for
// tenths. The 0 of the probe rows is never divided by, because decodifica_canal replaces it with
// the divisor from tipos_probe.
struct TipoSensor {
    int codigo;
    const char* texto;
    int divisor;
};

constexpr TipoSensor tipos_sensor[] = {
    { 0, "TC J", 100 },
    { 1, "TC K", 100 },
    { 2, "TC N", 100 },
    { 3, "TC E", 100 },
    { 4, "TC T", 100 },
    { 5, "TC R", 10 },
    { 6, "TC S", 10 },
    { 7, "TC B", 10 },
    { 10, "Pt100 IEC", 100 },
    { 11, "Pt100 JIS", 100 },
    { 12, "Pt100 SAMA", 100 },
    { 13, "Pt1000 IEC", 100 },
    { 14, "Cu10", 10 },
    { 15, "Ni120", 100 },
    { 70, "Probe 1", 0 },
    { 71, "Probe 2", 0 },
    { 72, "Probe 3", 0 },
};
constexpr int codigo_nao_usado = 170;

// Probes carry their own sensor kind in the connection code, and with it the divisor.
struct TipoProbe {
    const char* texto;
    int divisor;
};
constexpr TipoProbe tipos_probe[] = { { " (Pt100 IEC)", 100 }, { " (TC R)", 10 }, { " (TC S)", 10 } };

// Byte offsets in the block. From 45 to 117 there is room for four records of 18 bytes, and from
// 117 to 153 for nine four-byte set points. Each channel's readings take 36 bytes, again nine
// numbers. The channel and point counts must agree with these figures.
constexpr int inicio_canais = 45;
constexpr int tamanho_canal = 18;
constexpr int inicio_set_points = 117;
constexpr int inicio_leituras = 153;
constexpr int tamanho_leituras = 36;

using pacote::byte;

bool todos_vazios(const QByteArray& campo)
{
    for (char c : campo)
        if (static_cast<std::uint8_t>(c) != vazio)
            return false;
    return true;
}

bool algum_vazio(const QByteArray& campo)
{
    for (char c : campo)
        if (static_cast<std::uint8_t>(c) == vazio)
            return true;
    return false;
}

// One character per byte; 0xEE bytes are the empty-field marker, not characters.
QString caracteres(const QByteArray& campo)
{
    QString s;
    for (char c : campo)
        if (static_cast<std::uint8_t>(c) != vazio)
            s.append(QChar::fromLatin1(c));
    return s;
}

// Puts slashes into an eight-character date, so "AABBCCCC" becomes "AA/BB/CCCC". A shorter text,
// as when some bytes were empty, is returned unchanged.
QString validade(const QByteArray& campo)
{
    const QString s = caracteres(campo);
    if (s.size() < 8)
        return s;
    return s.mid(0, 2) + "/" + s.mid(2, 2) + "/" + s.mid(4);
}

QString numero_texto(double v)
{
    return QString::number(v, 'f', 2);
}

// indice counts from 0, while the error messages show it plus one. For indice 2 the record starts
// at 45 + 36 = 81 and the readings at 153 + 72 = 225.
CanalMemoria decodifica_canal(const QByteArray& bloco, int indice)
{
    const QByteArray registro = bloco.mid(inicio_canais + indice * tamanho_canal, tamanho_canal);
    const int codigo = byte(registro, 0);
    const int conexao = byte(registro, 1);
    CanalMemoria canal;

    const QByteArray tag = registro.mid(2, 15);
    if (!todos_vazios(tag)) {
        canal.tag = QString::fromUtf8(tag);
        while (canal.tag.endsWith(' '))
            canal.tag.chop(1);
    }

    // An unused channel keeps the tag read above, and its connection code is not checked.
    if (codigo == codigo_nao_usado) {
        canal.tipo = "x";
        canal.leituras.fill("x");
        return canal;
    }
    const TipoSensor* tipo = nullptr;
    for (const auto& t : tipos_sensor)
        if (t.codigo == codigo)
            tipo = &t;
    if (!tipo)
        throw ErroDecodificacao(
            QString("Tipo de sensor desconhecido no canal %1: %2").arg(indice + 1).arg(codigo).toStdString());

    canal.tipo = tipo->texto;
    int divisor = tipo->divisor;
    if (canal.tipo.startsWith("Probe")) {
        // The connection code indexes three-entry tables, so larger values must be stopped first.
        // For a probe they are an error, since the divisor depends on them; for other sensors they
        // only give the empty "()" suffix.
        if (conexao > 2)
            throw ErroDecodificacao(QString("Tipo de sensor desconhecido na Probe do canal %1: %2")
                                        .arg(indice + 1)
                                        .arg(conexao)
                                        .toStdString());
        canal.tipo += tipos_probe[conexao].texto;
        divisor = tipos_probe[conexao].divisor;
    } else if (conexao > 2) {
        canal.tipo += " ()";
    } else if (canal.tipo.startsWith("TC")) {
        static const char* juntas[] = { " (junta interna)", " (junta externa)", " ()" };
        canal.tipo += juntas[conexao];
    } else {
        static const char* fios[] = { " (3 fios)", " (4 fios)", " ()" };
        canal.tipo += fios[conexao];
    }

    for (int k = 0; k < quantidade_pontos; ++k) {
        // A field of four empty bytes is a point without a reading, and a leading 0x7F is a
        // reading the furnace marked as an error. Otherwise, with no 0xEE byte present, the
        // sensor's divisor applies: 00 00 27 10 is 10000, which for "TC K" gives "100.00".
        const QByteArray campo = bloco.mid(inicio_leituras + indice * tamanho_leituras + 4 * k, 4);
        if (todos_vazios(campo))
            canal.leituras[k] = "x";
        else if (byte(campo, 0) == 0x7F)
            canal.leituras[k] = "erro";
        else
            canal.leituras[k] = numero_texto(converte_numero(campo, algum_vazio(campo) ? 10 : divisor));
    }
    return canal;
}

} // namespace

QByteArray requisicao()
{
    return pacote::com_checksum(QByteArray("\x02\xCC\x03", 3));
}

double converte_numero(const QByteArray& campo, int divisor)
{
    const std::uint32_t n = pacote::le_uint32_be(campo, 0);
    // A top byte of 0xFF marks a negative number in two's complement, undone by subtracting 2^32:
    // FF FF FF 9C is 4294967196, which becomes -100, or -1.00 with divisor 100. divisor must not
    // be 0.
    const double v = byte(campo, 0) == 0xFF ? static_cast<double>(n) - 4294967296.0 : static_cast<double>(n);
    return v / divisor;
}

MemoriaForno decodifica_bloco(const QByteArray& bloco, bool fahrenheit)
{
    // The fixed offsets below are read without further length tests, so a short block has to be
    // refused here.
    if (bloco.size() < tamanho_bloco)
        throw ErroDecodificacao(QString("Bloco de dados incompleto: %1 de %2 bytes")
                                    .arg(bloco.size())
                                    .arg(tamanho_bloco)
                                    .toStdString());

    MemoriaForno m;
    static const char* blocos[] = { "BT", "MT", "AT" };
    if (byte(bloco, 0) > 2)
        throw ErroDecodificacao(QString("Bloco do forno desconhecido: %1").arg(byte(bloco, 0)).toStdString());
    m.bloco = blocos[byte(bloco, 0)];
    m.unidade = fahrenheit ? "°F" : "°C";

    m.numero_serie = caracteres(bloco.mid(1, 10)).remove(' ');
    m.certificado_forno = caracteres(bloco.mid(11, 6));
    m.validade_forno = validade(bloco.mid(17, 8));

    // 0 is the internal reference and 1 to 4 name a channel, so 3 gives "CH3".
    const int referencia = byte(bloco, 25);
    if (referencia > 4)
        throw ErroDecodificacao(QString("Referência desconhecida: %1").arg(referencia).toStdString());
    m.referencia = referencia == 0 ? QString("Interno") : QString("CH%1").arg(referencia);
    // The reference's certificate and date are left unset if even one byte is empty, whereas the
    // furnace's own fields above merely drop the empty bytes.
    if (!algum_vazio(bloco.mid(26, 8)))
        m.certificado_referencia = caracteres(bloco.mid(26, 8));
    if (!algum_vazio(bloco.mid(34, 8)))
        m.validade_referencia = validade(bloco.mid(34, 8));

    // The tolerance is one byte in tenths, so 5 gives "0.5" and the unit. The stabilisation time
    // is two bytes, high byte first: 1 and 44 give 256 + 44 = "300 s".
    if (byte(bloco, 42) != vazio)
        m.tolerancia = QString::number(byte(bloco, 42) / 10.0, 'f', 1) + " " + m.unidade;
    if (!todos_vazios(bloco.mid(43, 2)))
        m.tempo_estabilizacao = QString::number(byte(bloco, 43) * 256 + byte(bloco, 44)) + " s";

    for (int c = 0; c < quantidade_canais; ++c)
        m.canais[c] = decodifica_canal(bloco, c);

    const bool bloco_baixo = m.bloco == "BT" || m.bloco == "MT";
    for (int k = 0; k < quantidade_pontos; ++k) {
        const QByteArray campo = bloco.mid(inicio_set_points + 4 * k, 4);
        // An empty point is "x" in set_points but is left out of lista_set_points, so positions in
        // the two can differ.
        if (todos_vazios(campo)) {
            m.set_points[k] = "x";
            continue;
        }
        // Set points without an empty byte are in hundredths for "BT" and "MT" and in tenths for
        // "AT": a stored 2500 is "25.00" or "250.00".
        m.set_points[k] = numero_texto(converte_numero(campo, bloco_baixo && !algum_vazio(campo) ? 100 : 10));
        m.lista_set_points.append(m.set_points[k]);
    }
    return m;
}

Descarga descarregar(LinhaSerial& linha)
{
    Descarga d;
    // Every return goes through here, so the line is closed whatever the outcome, and the caller
    // needs a newly opened one for another download.
    const auto terminar = [&](Situacao s, const QString& mensagem) {
        linha.fechar();
        d.situacao = s;
        d.mensagem = mensagem;
        return d;
    };
    // If the write fails, nothing is read. Only the arrival of the first byte matters; its value
    // is not examined.
    if (!linha.escrever(requisicao()) || linha.ler(1).isEmpty())
        return terminar(Situacao::nao_inicializado, "Forno não inicializado");
    const QByteArray status = linha.ler(1);
    if (status.isEmpty())
        return terminar(Situacao::status_ignorado, {});
    switch (byte(status, 0)) {
    case status_sem_dados:
        return terminar(Situacao::sem_dados, "Forno não tem dados para transmitir");
    case status_em_calibracao:
        return terminar(Situacao::em_calibracao, "Forno está em calibração automática");
    case status_celsius:
    case status_fahrenheit:
        break;
    default:
        // An unknown status ends like a missing one, with an empty message.
        return terminar(Situacao::status_ignorado, {});
    }
    const QByteArray bloco = linha.ler(tamanho_bloco);
    if (bloco.size() < tamanho_bloco)
        return terminar(Situacao::bloco_incompleto,
            "Os dados do forno chegaram incompletos. Tente obter os dados novamente");
    try {
        // The status byte also tells the unit of the whole block. If decoding throws, the
        // assignment does not happen and d.memoria stays as it was created, with no half-decoded
        // data.
        d.memoria = decodifica_bloco(bloco, byte(status, 0) == status_fahrenheit);
    } catch (const ErroDecodificacao&) {
        return terminar(Situacao::dados_invalidos,
            "Os dados do forno contêm valores não reconhecidos e não foram carregados");
    }
    return terminar(Situacao::dados, {});
}

} // namespace termovix::memoria_forno
