/*
 * Shows an animation or a still image beside a text. The constructor decodes and scales every
 * animation frame in advance, so that a timer tick only swaps a pixmap. play() and pause() switch
 * between the two modes: estado_ names what was last chosen and the timer alone tells whether it
 * is running. The widget starts on a still frame of "normal" until play() is called.
 */
#include "kit/spinner.h"

#include "kit/janelas.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QTimer>

namespace termovix {

namespace {

const QMap<QString, QString>& arquivos_animacao()
{
    static const QMap<QString, QString> a { { QStringLiteral("normal"),
                                                QStringLiteral("spinner_primary.gif") },
        { QStringLiteral("warning"), QStringLiteral("spinner_warning.gif") },
        { QStringLiteral("success"), QStringLiteral("spinner_success.gif") } };
    return a;
}

const QMap<QString, QString>& arquivos_parado()
{
    static const QMap<QString, QString> a { { QStringLiteral("danger"),
                                                QStringLiteral("spinner_danger.png") },
        { QStringLiteral("warning"), QStringLiteral("spinner_warning.png") },
        { QStringLiteral("success"), QStringLiteral("spinner_success.png") },
        { QStringLiteral("v"), QStringLiteral("v.png") }, { QStringLiteral("x"), QStringLiteral("x.png") } };
    return a;
}

// Stretches to exactly the label's size, even if the proportions change.
QPixmap ajustar(const QImage& imagem, const QSize& tamanho)
{
    return QPixmap::fromImage(imagem.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Every frame but the first, and the first frame's delay, which paces all three
// animations.
QList<QPixmap> ler_quadros(const QString& caminho, const QSize& tamanho, int* atraso)
{
    QImageReader leitor(caminho);
    QList<QPixmap> quadros;
    bool primeiro = true;
    QImage imagem;
    while (leitor.read(&imagem)) {
        if (primeiro) {
            if (atraso)
                *atraso = leitor.nextImageDelay();
            primeiro = false;
            continue;
        }
        quadros.append(ajustar(imagem, tamanho));
    }
    return quadros;
}

} // namespace

Spinner::Spinner(const Instalacao& instalacao, QWidget* pai, int largura, int altura, const QString& texto)
    : QWidget(pai)
    , instalacao_(instalacao)
    , tamanho_(size_width(largura, true), size_height(altura, true))
{
    // Scaling rounds down and can reach 0 (1 pixel on a screen 1024 wide gives 0.74), and an image
    // scaled to an empty size is null.
    tamanho_ = tamanho_.expandedTo(QSize(1, 1));
    int atraso = 0;
    for (auto it = arquivos_animacao().begin(); it != arquivos_animacao().end(); ++it) {
        // Only "normal" reports its delay; the others pass null and follow its pace.
        int* alvo = it.key() == QLatin1String("normal") ? &atraso : nullptr;
        animacoes_.insert(it.key(), ler_quadros(instalacao_.img(it.value()), tamanho_, alvo));
    }

    imagem_ = new QLabel(this);
    imagem_->setFixedSize(tamanho_);
    texto_ = new QLabel(texto, this);
    texto_->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imagem_);
    layout->addWidget(texto_, 1);

    relogio_ = new QTimer(this);
    // An interval of 0 would fire at every turn of the event loop, so 100 ms stands in when no
    // delay was read.
    relogio_->setInterval(atraso > 0 ? atraso : 100);
    connect(relogio_, &QTimer::timeout, this, &Spinner::proximo_quadro);

    estado_ = QStringLiteral("normal");
    // value() returns a temporary list, which the const reference keeps alive to the end of the
    // scope.
    const QList<QPixmap>& normal = animacoes_.value(estado_);
    if (!normal.isEmpty())
        imagem_->setPixmap(normal.first());
}

// An unknown name changes nothing. The name alone does not show that an animation runs: after
// pause("warning"), estado_ is already "warning" with the timer stopped, and play("warning") must
// still start it.
void Spinner::play(const QString& animacao)
{
    if (!animacoes_.contains(animacao))
        return;
    // Asked again for the animation it runs, it goes on: restarting the timer at every
    // call would hold the frame still while a caller repeats itself.
    if (estado_ == animacao && relogio_->isActive())
        return;
    estado_ = animacao;
    // The step adds one before drawing, so -1 puts frame 0 on screen at once instead of after the
    // first interval.
    quadro_ = -1;
    proximo_quadro();
    relogio_->start();
}

void Spinner::pause(const QString& imagem)
{
    // Stopped before the name is looked up: an unknown name still freezes the animation on its
    // current frame and leaves estado_ as it was.
    relogio_->stop();
    const QString arquivo = arquivos_parado().value(imagem);
    if (arquivo.isEmpty())
        return;
    estado_ = imagem;
    QImage parada(instalacao_.img(arquivo));
    // If the file cannot be read the previous picture stays, though estado_ already has the new
    // name.
    if (!parada.isNull())
        imagem_->setPixmap(ajustar(parada, tamanho_));
}

void Spinner::set_text(const QString& texto)
{
    texto_->setText(texto);
}

QString Spinner::text() const
{
    return texto_->text();
}

bool Spinner::rodando() const
{
    return relogio_->isActive();
}

int Spinner::atraso_ms() const
{
    return relogio_->interval();
}

void Spinner::proximo_quadro()
{
    const QList<QPixmap>& quadros = animacoes_.value(estado_);
    // Also guards the remainder below against division by zero when an animation has no frames.
    if (quadros.isEmpty())
        return;
    quadro_ = (quadro_ + 1) % quadros.size();
    imagem_->setPixmap(quadros.at(quadro_));
}

} // namespace termovix
