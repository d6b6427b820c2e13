/*
 * Shows one picture, the logo or a signature, and lets the user replace or clear it before saving.
 * The picture is held as Base64 text in base64_: the constructor fills it from the preferences,
 * adicionar and remover change it in memory, and the stored copy changes only when salvar runs.
 * mostrar decodes the text for the preview label alone and leaves base64_ as it was.
 */
#include "certificates/imagem_tela.h"

#include "base/ambiente.h"
#include "certificates/preferencias.h"
#include "kit/janelas.h"

#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace termovix {

Imagem_tela::Imagem_tela(Ambiente& amb, Tipo tipo, qlonglong id_usuario, QWidget* pai)
    : Janela_preferencia(amb, tipo == Tipo::logo ? QStringLiteral("Logo") : QStringLiteral("Assinatura"), pai)
    , tipo_(tipo)
    , id_usuario_(id_usuario)
{
    // adicionar uses amb_.escolhas without testing it, so the service is demanded before the
    // window can be used.
    amb.exigir({ Servico::escolhas });
    const QString nome = tipo == Tipo::logo ? QStringLiteral("logo") : QStringLiteral("assinatura");
    auto* linha = new QHBoxLayout;
    area_ = new QScrollArea(this);
    area_->setFixedHeight(size_height(500));
    area_->setAlignment(Qt::AlignCenter);
    previa_ = new QLabel(area_);
    previa_->setAlignment(Qt::AlignCenter);
    previa_->setStyleSheet(QStringLiteral("background: white;"));
    area_->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    area_->setWidget(previa_);
    area_->setWidgetResizable(true);
    linha->addWidget(area_, 1);
    auto* lado = new QVBoxLayout;
    adicionar_ = new QPushButton(QStringLiteral("Adicionar ") + nome, this);
    remover_ = new QPushButton(QStringLiteral("Remover ") + nome, this);
    lado->addWidget(adicionar_);
    lado->addWidget(remover_);
    lado->addStretch(1);
    linha->addLayout(lado);
    conteudo()->addLayout(linha);
    conteudo()->addStretch(1);
    connect(adicionar_, &QPushButton::clicked, this, &Imagem_tela::adicionar);
    connect(remover_, &QPushButton::clicked, this, &Imagem_tela::remover);

    Connector banco = amb_.conector(this);
    const std::optional<QByteArray> guardada = tipo_ == Tipo::logo
        ? preferencias::ler_logo(banco)
        : preferencias::ler_assinatura(banco, id_usuario_);
    if (guardada) {
        // Kept before the preview is tried, so saving without a new choice writes back the stored
        // text even if it could not be displayed.
        base64_ = *guardada;
        QString erro;
        mostrar(base64_, &erro); // a stored picture that cannot be shown leaves the area empty
    }
    setWindowState(Qt::WindowMaximized);
}

bool Imagem_tela::mostrar(const QByteArray& base64, QString* erro)
{
    // The label is emptied before decoding, so a failure leaves it blank; adicionar therefore has
    // to show the old picture again.
    previa_->clear();
    // No picture is a valid choice and counts as shown.
    if (base64.isEmpty())
        return true;
    // This decoding skips characters outside the Base64 alphabet, so damaged text is noticed only
    // when the reader fails on the resulting bytes. The buffer points at bytes instead of copying
    // it, so bytes must live as long as the reader.
    QByteArray bytes = QByteArray::fromBase64(base64);
    QBuffer dispositivo(&bytes);
    QImageReader leitor(&dispositivo);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        *erro = leitor.errorString();
        return false;
    }
    previa_->setPixmap(QPixmap::fromImage(imagem));
    return true;
}

void Imagem_tela::adicionar()
{
    const QString arquivo = amb_.escolhas->abrir_arquivo(
        this, QStringLiteral("Selecione a imagem"), QString(), QStringLiteral("Imagens PNG (*.png)"));
    // An empty path means that no file was chosen; the present picture stays.
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QString erro;
    if (!f.open(QIODevice::ReadOnly)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), f.errorString());
        return;
    }
    const QByteArray novo = f.readAll().toBase64();
    if (!mostrar(novo, &erro)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), erro);
        mostrar(base64_, &erro); // the previous choice stays
        return;
    }
    // Reached only after mostrar succeeded, so a file that does not decode as an image never
    // replaces the choice.
    base64_ = novo;
}

void Imagem_tela::remover()
{
    base64_.clear();
    previa_->clear();
}

// The result goes back to salvar_e_fechar, which keeps the window open on false.
bool Imagem_tela::salvar()
{
    Connector banco = amb_.conector(this);
    // The certificate reads text or blob alike; an empty choice is stored empty.
    return tipo_ == Tipo::logo ? preferencias::gravar_logo(banco, base64_)
                               : preferencias::gravar_assinatura(banco, id_usuario_, base64_);
}

} // namespace termovix
