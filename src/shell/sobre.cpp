/*
 * Builds the "Sobre" window and places it over its caller. The constructor lays out logo, version
 * line and button, then freezes the size; abrir_sobre relies on that size to centre the window
 * before handing it to abrir_janela.
 */
#include "shell/sobre.h"

#include "base/ambiente.h"
#include "kit/janelas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

Sobre_tela::Sobre_tela(const Ambiente& amb, QWidget* pai)
    : QWidget(pai, Qt::Window)
{
    setWindowTitle(QStringLiteral("Sobre"));

    auto* grupo = new QGroupBox(QStringLiteral("Sobre Termovix CMS"), this);
    auto* conteudo = new QVBoxLayout(grupo);
    conteudo->setContentsMargins(24, 16, 24, 16);
    auto* logo = new QLabel(grupo);
    logo->setObjectName(QStringLiteral("logo"));
    // The logo is forced to 214 by 79 whatever its own proportions; an image that cannot be read
    // leaves the label without a picture.
    logo->setPixmap(QPixmap(amb.instalacao.img(QStringLiteral("logo-termovix-BAIXA.png")))
                        .scaled(214, 79, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    conteudo->addWidget(logo);
    auto* linha = new QLabel(QStringLiteral("Versão ") + versao + QStringLiteral(" - Março 2025"), grupo);
    linha->setObjectName(QStringLiteral("versao"));
    linha->setAlignment(Qt::AlignCenter);
    conteudo->addWidget(linha);

    btn_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btn_fechar);
    rodape->addStretch();

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(16, 12, 16, 12);
    geral->addWidget(grupo);
    geral->addLayout(rodape);

    connect(btn_fechar, &QPushButton::clicked, this, [this] { on_closing(this); });
    // Must follow the layouts, since sizeHint is computed from them.
    setFixedSize(sizeHint());
}

Sobre_tela* abrir_sobre(const Ambiente& amb, QWidget* pai)
{
    auto* janela = new Sobre_tela(amb, pai);
    if (pai) {
        const QRect sobre = pai->window()->geometry();
        // For a caller centred at (500, 400) and a window of 300 by 200, the corner goes to (350,
        // 300). Without pai no position is set.
        janela->move(sobre.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
    abrir_janela(janela, pai);
    janela->btn_fechar->setFocus();
    return janela;
}

} // namespace termovix
