/*
 * Shows one stored folder and lets the user replace it through a folder chooser. The value qual_
 * picks the preference that is read at opening and written by salvar, and a new choice lives only
 * in the read-only field until then.
 */
#include "certificates/pasta_tela.h"

#include "base/ambiente.h"
#include "kit/widgets_comuns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace termovix {

Pasta_tela::Pasta_tela(Ambiente& amb, preferencias::Pasta qual, QWidget* pai)
    : Janela_preferencia(amb, QStringLiteral("Configurar pasta"), pai)
    , qual_(qual)
{
    // selecionar_pasta uses the chooser without a null check, so the need for it is declared
    // before the button exists.
    amb.exigir({ Servico::escolhas });
    conteudo()->addWidget(new QLabel(qual == preferencias::Pasta::backup
            ? QStringLiteral("Salvar arquivos de backup no diretório")
            : QStringLiteral("Salvar certificados no diretório"),
        this));
    auto* linha = new QHBoxLayout;
    pasta = widgets::somente_leitura(this);
    selecionar = new QPushButton(QStringLiteral("Selecionar pasta"), this);
    linha->addWidget(pasta, 1);
    linha->addWidget(selecionar);
    conteudo()->addLayout(linha);
    conteudo()->addStretch(1);
    connect(selecionar, &QPushButton::clicked, this, &Pasta_tela::selecionar_pasta);

    Connector banco = amb_.conector(this);
    if (const auto p = preferencias::ler_pasta(banco, qual_))
        pasta->setText(*p);
    dimensionar(QSize(400, 200), false);
}

void Pasta_tela::selecionar_pasta()
{
    const QString escolhida
        = amb_.escolhas->escolher_pasta(this, QStringLiteral("Selecionar pasta"), pasta->text());
    // An empty answer from the chooser keeps the folder already shown.
    if (!escolhida.isEmpty())
        pasta->setText(escolhida);
}

bool Pasta_tela::salvar()
{
    Connector banco = amb_.conector(this);
    return preferencias::gravar_pasta(banco, qual_, pasta->text());
}

} // namespace termovix
