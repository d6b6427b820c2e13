/*
 * Builds a form of four text fields for the issuer, fills it from the stored preferences on
 * opening and writes all four back together on saving. The constructor and salvar each take their
 * own Connector, so none is held while the user types.
 */
#include "certificates/emissor_tela.h"

#include "base/ambiente.h"
#include "certificates/preferencias.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace termovix {

Emissor_tela::Emissor_tela(Ambiente& amb, QWidget* pai)
    : Janela_preferencia(amb, QStringLiteral("Emissor"), pai)
{
    auto* campos = new QVBoxLayout;
    const auto campo = [this, campos](const QString& rotulo, int maximo) {
        campos->addWidget(new QLabel(rotulo, this));
        auto* e = new QLineEdit(this);
        // The label text goes to limitar_campo along with the limit; the two information lines use
        // the address's limit.
        limitar_campo(amb_, e, rotulo, maximo);
        campos->addWidget(e);
        return e;
    };
    nome = campo(QStringLiteral("Nome"), tamanho::nome);
    endereco = campo(QStringLiteral("Endereço"), tamanho::endereco);
    informacao1 = campo(QStringLiteral("Informação 1"), tamanho::endereco);
    informacao2 = campo(QStringLiteral("Informação 2"), tamanho::endereco);
    campos->addStretch(1);
    conteudo()->addLayout(campos);

    Connector banco = amb_.conector(this);
    // When nothing is read, the fields stay empty and the window still opens.
    if (const auto e = preferencias::ler_emissor(banco)) {
        nome->setText(e->nome);
        endereco->setText(e->endereco);
        informacao1->setText(e->informacao1);
        informacao2->setText(e->informacao2);
    }
    dimensionar(QSize(600, 400), false);
}

bool Emissor_tela::salvar()
{
    Connector banco = amb_.conector(this);
    // The values are matched by position, so their order matters.
    return preferencias::gravar_emissor(
        banco, { nome->text(), endereco->text(), informacao1->text(), informacao2->text() });
}

} // namespace termovix
