/*
 * Builds the frame for one standard from a description, so that sensor, furnace and calibrator
 * differ only in the names and captions passed in. The constructor creates the widgets and wires
 * the buttons to signals. Afterwards the other methods reach a field through its object name,
 * which is the only link between a caller and a row. The code field is the exception: it is kept
 * as a member, and a change of its text is what tells the owner to refill the rest.
 */
#include "multical/quadro_padrao.h"

#include "kit/estilo.h"
#include "kit/widgets_comuns.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

QuadroPadrao::QuadroPadrao(const DescricaoQuadroPadrao& d, QWidget* pai)
    : QWidget(pai)
{
    setObjectName(d.nome);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(d.legenda, this));
    auto* selecionar = new QPushButton(QStringLiteral("Selecionar..."), this);
    selecionar->setObjectName(QStringLiteral("selecionar"));
    linha->addWidget(selecionar);
    linha->addStretch();
    raiz->addLayout(linha);

    auto* quadro = new QGroupBox(d.titulo, this);
    auto* g = new QGridLayout(quadro);
    // The object name set here is what texto and definir search for, so it has to match the name
    // the caller uses.
    const auto campo = [quadro](const QString& nome) {
        QLineEdit* e = widgets::somente_leitura(quadro);
        e->setObjectName(nome);
        return e;
    };
    codigo_ = campo(QStringLiteral("codigo"));
    // Counts the cells used in the top row. With one field beside the code it ends at 6: two
    // labels, two fields and two buttons.
    int coluna = 0;
    g->addWidget(new QLabel(QStringLiteral("Código"), quadro), 0, coluna++);
    g->addWidget(codigo_, 0, coluna++);
    for (const CampoQuadro& c : d.ao_lado_do_codigo) {
        g->addWidget(new QLabel(c.rotulo, quadro), 0, coluna++);
        g->addWidget(campo(c.nome), 0, coluna++);
    }
    auto* remover = new QPushButton(QStringLiteral("Remover padrão"), quadro);
    remover->setObjectName(QStringLiteral("remover"));
    remover->setProperty("papel", QStringLiteral("perigo"));
    estilo::cor_texto(remover, estilo::perigo);
    auto* cadastrar = widgets::link(QStringLiteral("+ Cadastrar padrão..."), quadro, "cadastrar");
    g->addWidget(remover, 0, coluna++);
    g->addWidget(cadastrar, 0, coluna++);
    auto* form = new QFormLayout;
    for (const CampoQuadro& c : d.campos) {
        if (c.escolha) {
            escolha_ = new QComboBox(quadro);
            escolha_->setObjectName(c.nome);
            form->addRow(c.rotulo, escolha_);
        } else {
            form->addRow(c.rotulo, campo(c.nome));
        }
    }
    // The form spans every column of the row above, hence the final value of coluna.
    g->addLayout(form, 1, 0, 1, coluna);
    raiz->addWidget(quadro);

    connect(selecionar, &QPushButton::clicked, this, &QuadroPadrao::selecionar);
    connect(cadastrar, &QPushButton::clicked, this, &QuadroPadrao::cadastrar);
    // textChanged also fires for setText, so definir_codigo triggers a refill as well, but not
    // when the new code equals the old one.
    connect(codigo_, &QLineEdit::textChanged, this, &QuadroPadrao::codigo_alterado);
    // The signal goes out first so that a directly connected slot can still read the old code.
    // Clearing a filled field then emits codigo_alterado too.
    connect(remover, &QPushButton::clicked, this, [this] {
        emit removido();
        codigo_->clear();
    });
}

QString QuadroPadrao::codigo() const
{
    return codigo_->text();
}

void QuadroPadrao::definir_codigo(const QString& codigo)
{
    codigo_->setText(codigo);
}

QString QuadroPadrao::texto(const QString& campo) const
{
    // A name with no line edit gives an empty text. The choice is a combo box, so it is not found
    // here and is reached through escolha().
    const auto* c = findChild<QLineEdit*>(campo);
    return c ? c->text() : QString();
}

void QuadroPadrao::definir(const QString& campo, const QString& texto)
{
    if (auto* c = findChild<QLineEdit*>(campo))
        c->setText(texto);
}

} // namespace termovix
