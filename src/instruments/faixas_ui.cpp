/*
 * Builds the small widget groups the dialogs are put together from: a heading, a limits row, a
 * button row, a choice and a message line. The row functions create their widgets on the given
 * parent but return a layout that belongs to nobody yet, so the caller must add it to its own
 * layout. The two classes are complete widgets with a layout of their own, and their current state
 * lives in their child widgets, which valor() and texto() read on request.
 */
#include "instruments/faixas_ui.h"

#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace termovix::faixas_ui {

// The size is scaled from the font the new label starts with, so 10 points become 15, while family
// and weight stay as they were.
QLabel* cabecalho(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    l->setFont(f);
    return l;
}

Limites limites(QWidget* pai, const QString& inferior, const QString& superior, const QString& unidade)
{
    Limites l { new QHBoxLayout, widgets::somente_leitura(pai, nullptr, inferior),
        widgets::somente_leitura(pai, nullptr, superior) };
    l.linha->addWidget(new QLabel(QStringLiteral("De: "), pai));
    l.linha->addWidget(l.de);
    l.linha->addWidget(new QLabel(QStringLiteral("a"), pai));
    l.linha->addWidget(l.a);
    l.linha->addWidget(new QLabel(unidade, pai));
    return l;
}

BotoesConfirmacao botoes_confirmacao(QWidget* janela)
{
    BotoesConfirmacao b { new QHBoxLayout, new QPushButton(QStringLiteral("Cancelar"), janela),
        new QPushButton(QStringLiteral("Confirmar"), janela) };
    b.cancelar->setAutoDefault(false);
    b.confirmar->setAutoDefault(false);
    b.linha->addStretch();
    b.linha->addWidget(b.cancelar);
    b.linha->addWidget(b.confirmar);
    QObject::connect(b.cancelar, &QPushButton::clicked, janela, [janela] { on_closing(janela); });
    return b;
}

// botoes_ and valores_ grow in step, one entry each per option, so the same index names a button
// and its value. valor() depends on that.
Escolha::Escolha(QWidget* pai, const QString& legenda, const QList<QPair<QString, QString>>& opcoes)
    : QWidget(pai)
    , grupo_(new QButtonGroup(this))
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(new QLabel(legenda, this));
    auto* linha = new QHBoxLayout;
    grupo_->setExclusive(true);
    for (const auto& [texto, valor] : opcoes) {
        auto* b = new QPushButton(texto, this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        grupo_->addButton(b);
        linha->addWidget(b);
        botoes_.append(b);
        valores_.append(valor);
    }
    linha->addStretch();
    raiz->addLayout(linha);
    // Checking the first button gives valor() an answer before any click; with no options it
    // returns an empty string.
    if (!botoes_.isEmpty())
        botoes_.first()->setChecked(true);
}

QString Escolha::valor() const
{
    for (qsizetype i = 0; i < botoes_.size(); ++i)
        if (botoes_[i]->isChecked())
            return valores_[i];
    return {};
}

LinhaMensagem::LinhaMensagem(QWidget* pai)
    : QWidget(pai)
{
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    icone_ = new QLabel(this);
    icone_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
    icone_->hide();
    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("mensagem"));
    texto_->setWordWrap(true);
    estilo::cor_texto(texto_, estilo::perigo);
    linha->addWidget(icone_);
    linha->addWidget(texto_, 1);
}

// An empty texto clears the line and hides the glyph, so the same call both shows and withdraws a
// message.
void LinhaMensagem::mostrar(const QString& texto)
{
    texto_->setText(texto);
    icone_->setVisible(!texto.isEmpty());
}

QString LinhaMensagem::texto() const
{
    return texto_->text();
}

} // namespace termovix::faixas_ui
