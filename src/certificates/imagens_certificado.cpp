#include "certificates/imagens_certificado.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QMutex>

namespace termovix::certificado {

namespace {

// Pixels kept per printed point: sharp on paper, small in the file.
constexpr int nitidez = 4;

// The pictures last prepared: a batch of certificates prints the same logo and
// signature on each, decoded and scaled once. Kept by their bytes, so a picture
// changed in the preferences is prepared again.
struct Preparada {
    QByteArray bytes;
    int limite = 0;
    Imagem imagem;
};

QMutex& trava()
{
    static QMutex m;
    return m;
}

QList<Preparada>& preparadas()
{
    static QList<Preparada> lista;
    return lista;
}

std::optional<Imagem> ja_preparada(const QByteArray& bytes, int limite)
{
    const QMutexLocker guarda(&trava());
    for (const Preparada& p : preparadas())
        if (p.limite == limite && p.bytes == bytes)
            return p.imagem;
    return std::nullopt;
}

void guardar(const QByteArray& bytes, int limite, const Imagem& imagem)
{
    // One picture per width limit: the logo and the signature of the batch.
    const QMutexLocker guarda(&trava());
    QList<Preparada>& lista = preparadas();
    lista.removeIf([limite](const Preparada& p) { return p.limite == limite; });
    lista.append({ bytes, limite, imagem });
}

} // namespace

QSize tamanho_impresso(QSize pixels, int limite_largura)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return {};
    int altura = 60;
    int largura = int(double(pixels.width()) * altura / pixels.height());
    if (largura > limite_largura) {
        altura = int(double(altura) * limite_largura / largura);
        largura = limite_largura;
    }
    return { largura, altura };
}

std::optional<Imagem> preparar_imagem(
    const QByteArray& base64, const QString& arquivo_rascunho, int limite_largura, QString* erro)
{
    const QByteArray texto = base64.trimmed();
    if (texto.isEmpty())
        return Imagem {};
    const auto bytes = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) {
        *erro = QStringLiteral("Imagem inválida: o texto Base64 armazenado está corrompido.");
        return std::nullopt;
    }
    QFile rascunho(arquivo_rascunho);
    if (!rascunho.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || rascunho.write(bytes.decoded) != bytes.decoded.size()) {
        *erro = rascunho.errorString();
        return std::nullopt;
    }
    rascunho.close();
    if (const std::optional<Imagem> pronta = ja_preparada(bytes.decoded, limite_largura))
        return pronta;
    // Read from the decoded bytes, not back from the scratch file: another issue on
    // the same installation (a second workstation, a double start) writes and
    // deletes the same scratch names at its own pace.
    QBuffer decodificada;
    decodificada.setData(bytes.decoded);
    QImageReader leitor(&decodificada);
    QImage imagem = leitor.read();
    if (imagem.isNull()) {
        *erro = leitor.errorString();
        return std::nullopt;
    }
    const QSize tamanho = tamanho_impresso(imagem.size(), limite_largura);
    if (tamanho.isEmpty()) {
        *erro = QStringLiteral("Imagem sem tamanho");
        return std::nullopt;
    }
    const QSize alvo = tamanho * nitidez;
    if (imagem.width() > alvo.width() || imagem.height() > alvo.height())
        imagem = imagem.scaled(alvo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Imagem preparada { imagem, QSizeF(tamanho) };
    guardar(bytes.decoded, limite_largura, preparada);
    return preparada;
}

} // namespace termovix::certificado
