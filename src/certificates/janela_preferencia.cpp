/*
 * Builds the common frame of the preference windows and controls how they save and close. A
 * derived window puts its fields in conteudo() and implements salvar; salvar_e_fechar calls it
 * after the read-only and text-length checks, and closes only if it returns true. "Sair" and Esc
 * close without saving.
 */
#include "certificates/janela_preferencia.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

namespace termovix {

Janela_preferencia::Janela_preferencia(Ambiente& amb, const QString& titulo, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
{
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    conteudo_ = new QVBoxLayout;
    layout->addLayout(conteudo_, 1);
    // Stays empty, between the fields and the buttons, until somente_leitura puts the reason
    // there.
    rodape_ = new QVBoxLayout;
    layout->addLayout(rodape_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    sair_ = new QPushButton(QStringLiteral("Sair"), this);
    salvar_ = new QPushButton(QStringLiteral("Salvar"), this);
    salvar_->setDefault(true);
    botoes->addWidget(sair_);
    botoes->addWidget(salvar_);
    layout->addLayout(botoes);
    connect(sair_, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(salvar_, &QPushButton::clicked, this, &Janela_preferencia::salvar_e_fechar);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { on_closing(this); });
}

// Works on the child widgets that exist at the time of the call, so it must come after the derived
// constructor has added its fields; later ones would stay editable.
void Janela_preferencia::somente_leitura(const QString& motivo)
{
    somente_leitura_ = true;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setReadOnly(true);
    for (QPlainTextEdit* e : findChildren<QPlainTextEdit*>())
        e->setReadOnly(true);
    for (QTextEdit* e : findChildren<QTextEdit*>())
        e->setReadOnly(true);
    for (QAbstractSpinBox* e : findChildren<QAbstractSpinBox*>())
        e->setReadOnly(true);
    // Check boxes and radio buttons are QAbstractButtons too, so they are disabled along with
    // "Salvar"; "Sair" is spared to leave a way out.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b != sair_)
            b->setEnabled(false);
    auto* aviso = new QLabel(motivo, this);
    aviso->setObjectName(QStringLiteral("motivo_somente_leitura"));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("color: #b00020;"));
    rodape_->addWidget(aviso);
}

void Janela_preferencia::salvar_e_fechar()
{
    // The method is public and can be called without the disabled button, so the state is tested
    // here as well.
    if (somente_leitura_)
        return;
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Texto muito longo"), *longo);
        return;
    }
    if (!salvar())
        return;
    // Looked up before closing, because the success toast belongs on the window that remains; it
    // is nullptr when there is no parent.
    QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    on_closing(this);
    amb_.toast(TipoToast::success, opener, QStringLiteral("Atualizado com êxito"), QString());
}

void Janela_preferencia::dimensionar(QSize minimo, bool redimensionavel)
{
    // Takes the larger value in each direction: a hint of 400x700 with a minimum of 600x500 gives
    // 600x700. A resizable window opens at that size but may be shrunk to 600x500.
    const QSize tamanho = sizeHint().expandedTo(minimo);
    if (redimensionavel) {
        setMinimumSize(minimo);
        resize(tamanho);
    } else {
        setFixedSize(tamanho);
    }
}

} // namespace termovix
