/*
 * Builds the modal prompts and runs each one as a nested exec() on a dialog that lives on the
 * stack. get_string and get_float share DialogoTexto through perguntar and differ only in the
 * decimal flag, which decides whether salvar checks the entry before accepting. junta_fria runs
 * its own window and reads the choice from the button left checked. In all three an empty optional
 * means the user backed out.
 */
#include "kit/dialogos.h"

#include "base/numeros.h"
#include "kit/estilo.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace termovix {

namespace {

const QSize tamanho_minimo(400, 200);

// Not resizable, never smaller than the minimum.
void fixar_tamanho(QDialog* d)
{
    // Each dimension takes the larger value: a hint of 350 x 260 gives 400 x 260. It measures the
    // layout as it stands, so call it after the widgets are added.
    d->setFixedSize(d->sizeHint().expandedTo(tamanho_minimo));
}

} // namespace

DialogoTexto::DialogoTexto(
    const QString& prompt, const QString& titulo, const QString& inicial, bool decimal, QWidget* pai)
    : QDialog(pai)
    , decimal_(decimal)
{
    setWindowTitle(titulo);
    setModal(true);

    auto* rotulo = new QLabel(prompt, this);
    rotulo->setWordWrap(true);
    entrada_ = new QLineEdit(inicial, this);
    entrada_->setObjectName(QStringLiteral("entrada"));
    salvar_ = new QPushButton(QStringLiteral("Salvar"), this);
    sair_ = new QPushButton(QStringLiteral("Sair"), this);
    salvar_->setDefault(true);
    // Without this the button would become the default on getting the focus, taking that role from
    // Salvar.
    sair_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(rotulo);
    layout->addWidget(entrada_);
    // The icon and the red line exist only for a decimal prompt; otherwise both pointers stay null
    // and linha_erro() returns null.
    if (decimal_) {
        icone_erro_ = new QLabel(this);
        icone_erro_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
        icone_erro_->hide();
        erro_ = new QLabel(this);
        erro_->setObjectName(QStringLiteral("linha_erro"));
        erro_->setWordWrap(true);
        estilo::cor_texto(erro_, estilo::perigo);
        auto* linha = new QHBoxLayout;
        linha->addWidget(icone_erro_);
        linha->addWidget(erro_, 1);
        layout->addLayout(linha);
    }
    layout->addStretch(1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(salvar_);
    botoes->addWidget(sair_);
    layout->addLayout(botoes);

    connect(salvar_, &QPushButton::clicked, this, &DialogoTexto::salvar);
    connect(sair_, &QPushButton::clicked, this, &QDialog::reject);
    connect(entrada_, &QLineEdit::returnPressed, this, &DialogoTexto::salvar);

    fixar_tamanho(this);
    entrada_->setFocus();
    entrada_->selectAll();
}

void DialogoTexto::salvar()
{
    // Plain text is accepted as typed, even empty, so get_string can return an empty string, which
    // is not the same as a cancelled prompt.
    if (!decimal_) {
        valor_ = entrada_->text();
        accept();
        return;
    }
    const std::optional<QString> numero = normalizar_decimal(entrada_->text());
    // A refused number leaves the dialog open with the typed text intact and valor_ untouched, so
    // the user can correct it or leave.
    if (!numero) {
        icone_erro_->show();
        erro_->setText(QStringLiteral("Informe apenas números e um separador decimal"));
        return;
    }
    valor_ = *numero;
    accept();
}

namespace {

std::optional<QString> perguntar(
    const QString& prompt, const QString& titulo, const QString& inicial, bool decimal, QWidget* pai)
{
    DialogoTexto dialogo(prompt, titulo, inicial, decimal, pai);
    // Sair, Esc and the frame's close button all end in a rejected dialog and so give no value.
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.valor();
}

} // namespace

std::optional<QString> get_string(
    const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai)
{
    return perguntar(prompt, titulo, inicial, false, pai);
}

std::optional<QString> get_float(
    const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai)
{
    return perguntar(prompt, titulo, inicial, true, pai);
}

Tela_junta_fria::Tela_junta_fria(QWidget* pai)
    : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Junta de referência"));
    setModal(true);

    auto* rotulo = new QLabel(QStringLiteral("Selecione a junta de referência"), this);
    interna_ = new QPushButton(QStringLiteral("junta fria interna"), this);
    externa_ = new QPushButton(QStringLiteral("junta fria externa"), this);
    for (QPushButton* b : { interna_, externa_ }) {
        b->setCheckable(true);
        b->setAutoDefault(false);
    }
    auto* grupo = new QButtonGroup(this);
    // In an exclusive group a click on the checked button does not uncheck it. With interna_
    // checked below, exactly one is always on, which lets escolha test externa_ alone.
    grupo->setExclusive(true);
    grupo->addButton(interna_);
    grupo->addButton(externa_);
    interna_->setChecked(true);

    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    confirmar_ = new QPushButton(QStringLiteral("Confirmar"), this);
    cancelar_->setAutoDefault(false);
    confirmar_->setDefault(true);

    auto* juntas = new QHBoxLayout;
    juntas->addWidget(interna_);
    juntas->addWidget(externa_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cancelar_);
    botoes->addWidget(confirmar_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(rotulo);
    layout->addLayout(juntas);
    layout->addStretch(1);
    layout->addLayout(botoes);

    connect(confirmar_, &QPushButton::clicked, this, [this] {
        confirmado_ = true;
        accept();
    });
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

bool Tela_junta_fria::esperar()
{
    // Cleared on each wait, so a confirmation from an earlier showing cannot pass for one when the
    // window is cancelled this time.
    confirmado_ = false;
    exec();
    return confirmado_;
}

QString Tela_junta_fria::escolha() const
{
    // The answer is the button's own caption, so rewording a caption also changes the value
    // junta_fria hands to its callers.
    return externa_->isChecked() ? externa_->text() : interna_->text();
}

std::optional<QString> junta_fria(QWidget* pai)
{
    Tela_junta_fria tela(pai);
    if (!tela.esperar())
        return std::nullopt;
    return tela.escolha();
}

} // namespace termovix
