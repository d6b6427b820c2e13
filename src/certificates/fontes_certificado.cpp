/*
 * Registers the certificate's four font faces with Qt, each rebuilt in memory without its hinting
 * programs, and answers the family name. familia_certificado reads a face and hands its bytes to
 * sem_instrucoes, which copies the tables it keeps, cleans the glyphs one by one, rewrites their
 * index and assembles a new file with fresh checksums. When the rewrite cannot follow a font it
 * yields nothing, and the original bytes are registered instead. A folder that loaded once is
 * answered from a cache.
 */
#include "certificates/fontes_certificado.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QtEndian>

namespace termovix::certificado {

namespace {

// Numbers in a font file are big-endian. These four helpers check no bounds: the caller must first
// know that the bytes from i on exist.
quint16 u16(const QByteArray& d, qsizetype i)
{
    return qFromBigEndian<quint16>(d.constData() + i);
}

quint32 u32(const QByteArray& d, qsizetype i)
{
    return qFromBigEndian<quint32>(d.constData() + i);
}

void por_u16(QByteArray& d, qsizetype i, quint16 v)
{
    qToBigEndian(v, d.data() + i);
}

void por_u32(QByteArray& d, qsizetype i, quint32 v)
{
    qToBigEndian(v, d.data() + i);
}

// The TrueType checksum: big-endian 32-bit words added modulo 2^32, a short last word padded with
// zeros. Bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304.
quint32 soma(const QByteArray& d)
{
    quint32 s = 0;
    for (qsizetype i = 0; i < d.size(); i += 4) {
        quint32 palavra = 0;
        for (qsizetype k = 0; k < 4; ++k)
            palavra = (palavra << 8) | (i + k < d.size() ? quint8(d[i + k]) : 0);
        s += palavra;
    }
    return s;
}

QByteArray etiqueta(const char* t)
{
    return QByteArray(t, 4);
}

struct Tabela {
    QByteArray etiqueta;
    QByteArray dados;
};

// One glyph's outline without its instructions; nothing when it cannot be read.
std::optional<QByteArray> glifo_sem_instrucoes(QByteArray g)
{
    // A glyph without an outline, such as a space, has no bytes at all and is valid.
    if (g.isEmpty())
        return g;
    if (g.size() < 10)
        return std::nullopt;
    const auto contornos = qint16(u16(g, 0));
    if (contornos >= 0) {
        // The instruction length follows the 10-byte header and one two-byte end point per
        // contour: with 2 contours it sits at 14 and the instructions start at 16.
        const qsizetype tamanho = 10 + 2 * qsizetype(contornos);
        if (g.size() < tamanho + 2 || g.size() < tamanho + 2 + u16(g, tamanho))
            return std::nullopt;
        g.remove(tamanho + 2, u16(g, tamanho));
        // The length field itself stays, as zero, because a simple glyph must carry it.
        por_u16(g, tamanho, 0);
        return g;
    }
    // A composite: its components, then the instructions when the last says so.
    qsizetype i = 10;
    for (;;) {
        if (g.size() < i + 4)
            return std::nullopt;
        const quint16 sinais = u16(g, i);
        const qsizetype inicio = i;
        // A component is flags, glyph index and two arguments of one or two bytes each, then an
        // optional scale of 2, 4 or 8 bytes. With flags 0x0029 the first one runs from 10 to 20
        // and another follows.
        i += 4 + ((sinais & 0x0001) ? 4 : 2);
        if (sinais & 0x0008)
            i += 2;
        else if (sinais & 0x0040)
            i += 4;
        else if (sinais & 0x0080)
            i += 8;
        if (g.size() < i)
            return std::nullopt;
        if (!(sinais & 0x0020)) {
            // Cutting after the last component drops the instructions and their count, so the flag
            // announcing them must go too.
            por_u16(g, inicio, sinais & ~quint16(0x0100));
            g.truncate(i);
            return g;
        }
    }
}

} // namespace

// Answers nothing for whatever is not a well-formed TrueType file with glyf outlines; fonte itself
// is never changed.
std::optional<QByteArray> sem_instrucoes(const QByteArray& fonte)
{
    if (fonte.size() < 12 || (u32(fonte, 0) != 0x00010000 && u32(fonte, 0) != 0x74727565))
        return std::nullopt;
    const int quantidade = u16(fonte, 4);
    if (fonte.size() < 12 + 16 * qsizetype(quantidade))
        return std::nullopt;
    QList<Tabela> tabelas;
    QHash<QByteArray, qsizetype> posicao;
    for (int t = 0; t < quantidade; ++t) {
        const qsizetype registro = 12 + 16 * qsizetype(t);
        const quint32 inicio = u32(fonte, registro + 8);
        const quint32 tamanho = u32(fonte, registro + 12);
        // Added as qsizetype, since the sum of two large 32-bit values could wrap and pass the
        // test.
        if (qsizetype(inicio) + qsizetype(tamanho) > fonte.size())
            return std::nullopt;
        const QByteArray nome = fonte.mid(registro, 4);
        // The hinting programs and the values they work on.
        if (nome == etiqueta("fpgm") || nome == etiqueta("prep") || nome == etiqueta("cvt "))
            continue;
        posicao.insert(nome, tabelas.size());
        tabelas.append({ nome, fonte.mid(inicio, tamanho) });
    }
    for (const char* t : { "head", "maxp", "loca", "glyf" })
        if (!posicao.contains(etiqueta(t)))
            return std::nullopt;
    // These references point into tabelas, so nothing may be appended to it from here on.
    QByteArray& head = tabelas[posicao[etiqueta("head")]].dados;
    const QByteArray& maxp = tabelas[posicao[etiqueta("maxp")]].dados;
    QByteArray& loca = tabelas[posicao[etiqueta("loca")]].dados;
    QByteArray& glyf = tabelas[posicao[etiqueta("glyf")]].dados;
    if (head.size() < 54 || maxp.size() < 6)
        return std::nullopt;
    const bool longa = u16(head, 50) == 1;
    const int glifos = u16(maxp, 4);
    if (loca.size() < (qsizetype(glifos) + 1) * (longa ? 4 : 2))
        return std::nullopt;
    // The short form stores half the offset: an entry of 75 means byte 150. Entry g + 1 marks the
    // end of glyph g, hence one entry more than there are glyphs.
    const auto inicio_glifo
        = [&](int g) -> qsizetype { return longa ? u32(loca, 4 * g) : 2 * u16(loca, 2 * g); };

    QByteArray novo_glyf;
    QByteArray nova_loca(4 * (qsizetype(glifos) + 1), '\0');
    for (int g = 0; g < glifos; ++g) {
        const qsizetype de = inicio_glifo(g);
        const qsizetype ate = inicio_glifo(g + 1);
        if (de > ate || ate > glyf.size())
            return std::nullopt;
        const std::optional<QByteArray> limpo = glifo_sem_instrucoes(glyf.mid(de, ate - de));
        if (!limpo)
            return std::nullopt;
        por_u32(nova_loca, 4 * g, quint32(novo_glyf.size()));
        novo_glyf += *limpo;
        // Padding keeps each glyph's start on a four-byte boundary; it falls inside the range of
        // the glyph before it.
        while (novo_glyf.size() % 4)
            novo_glyf += '\0';
    }
    por_u32(nova_loca, 4 * qsizetype(glifos), quint32(novo_glyf.size()));
    // Replaced only after the loop, which reads the old outlines through the old index.
    glyf = novo_glyf;
    loca = nova_loca;
    // nova_loca is written in the long form whatever the source used, so head has to say so.
    por_u16(head, 50, 1); // offsets of four bytes
    por_u32(head, 8, 0); // the file's checksum adjustment, set below

    // The directory, then each table on a four-byte boundary, in the original order.
    const auto n = quint16(tabelas.size());
    // The directory's search fields rest on the largest power of two not above n: 10 tables give 8
    // and exponent 3, hence 128, 3 and 160 - 128 = 32.
    quint16 potencia = 1;
    quint16 expoente = 0;
    while (potencia * 2 <= n) {
        potencia *= 2;
        ++expoente;
    }
    QByteArray saida(12 + 16 * qsizetype(n), '\0');
    por_u32(saida, 0, u32(fonte, 0));
    por_u16(saida, 4, n);
    por_u16(saida, 6, quint16(potencia * 16));
    por_u16(saida, 8, expoente);
    por_u16(saida, 10, quint16(n * 16 - potencia * 16));
    qsizetype ajuste = -1;
    for (qsizetype t = 0; t < tabelas.size(); ++t) {
        const qsizetype registro = 12 + 16 * t;
        saida.replace(registro, 4, tabelas[t].etiqueta);
        por_u32(saida, registro + 4, soma(tabelas[t].dados));
        // The table starts at the current end of saida, which is kept a multiple of four; the
        // length recorded next excludes the padding.
        por_u32(saida, registro + 8, quint32(saida.size()));
        por_u32(saida, registro + 12, quint32(tabelas[t].dados.size()));
        if (tabelas[t].etiqueta == etiqueta("head"))
            ajuste = saida.size() + 8;
        saida += tabelas[t].dados;
        while (saida.size() % 4)
            saida += '\0';
    }
    // Has to come last: the sum covers the finished file with this field still zero.
    por_u32(saida, ajuste, 0xB1B0AFBA - soma(saida));
    return saida;
}

std::optional<QString> familia_certificado(const QString& pasta_fontes, QString* erro)
{
    // Only successes are stored, so a folder that failed is tried again on the next call.
    static QHash<QString, QString> carregadas; // folder → family
    if (const auto it = carregadas.constFind(pasta_fontes); it != carregadas.constEnd())
        return *it;
    QString familia;
    for (const char* face : { "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
             "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf" }) {
        // Joined without a separator, so pasta_fontes must end in one.
        const QString arquivo = pasta_fontes + QLatin1String(face);
        QFile leitura(arquivo);
        const QByteArray bytes = leitura.open(QIODevice::ReadOnly) ? leitura.readAll() : QByteArray();
        // The text is laid out without hinting, so the hinting programs would only be run,
        // to no effect, when the document takes each glyph's outline into the PDF.
        const std::optional<QByteArray> sem_dicas = sem_instrucoes(bytes);
        const int id
            = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(sem_dicas.value_or(bytes));
        const QStringList familias = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (familias.isEmpty()) {
            if (erro)
                *erro = QStringLiteral("Fonte do certificado não encontrada: ") + arquivo;
            return std::nullopt;
        }
        // All four faces must load; the name kept is the one the last face reports.
        familia = familias.first();
    }
    carregadas.insert(pasta_fontes, familia);
    return familia;
}

} // namespace termovix::certificado
