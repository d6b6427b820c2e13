/*
 * Builds the small dialog that adds one range to a fixed instrument type and saves it. The
 * constructor lays out the fields and wires the two buttons; saving packs the field texts and the
 * type id into a NovaFaixa, hands it to cadastrar_faixa and turns the returned FalhaNova into a
 * message. On success the dialog closes first, then the opener gets the announcement and the
 * callback runs.
 */
#include "registries/faixa_tela_cadastrar.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "registries/faixa_nova.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

Faixa_tela_cadastrar::Faixa_tela_cadastrar(Ambiente& amb, const QStringList& unidades,
    const QString& preselecionada, qlonglong id_tipo, std::function<void()> atualizar, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , id_tipo_(id_tipo)
    , atualizar_(std::move(atualizar))
{
    setWindowTitle(QStringLiteral("Cadastrar faixa"));
    auto* raiz = new QVBoxLayout(this);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    auto* form = new QFormLayout;
    unidade = new QComboBox(this);
    unidade->addItems(unidades);
    // findText gives -1 when the preselected unit is not among those offered; max turns that into
    // 0, the first unit.
    unidade->setCurrentIndex(std::max(0, unidade->findText(preselecionada)));
    minimo = new QLineEdit(this);
    maximo = new QLineEdit(this);
    nome = new QLineEdit(this);
    nome->setMinimumWidth(240);
    limitar_campo(amb_, minimo, QStringLiteral("Valor mínimo"), tamanho::numero);
    limitar_campo(amb_, maximo, QStringLiteral("Valor máximo"), tamanho::numero);
    limitar_campo(amb_, nome, QStringLiteral("Nome da faixa"), tamanho::nome);
    form->addRow(QStringLiteral("Unidade"), unidade);
    form->addRow(QStringLiteral("Valor mínimo"), minimo);
    form->addRow(QStringLiteral("Valor máximo"), maximo);
    form->addRow(QStringLiteral("Nome da faixa"), nome);
    raiz->addLayout(form);

    auto* pe = new QHBoxLayout;
    pe->addStretch();
    btn_salvar = new QPushButton(QStringLiteral("Salvar"), this);
    btn_sair = new QPushButton(QStringLiteral("Sair"), this);
    pe->addWidget(btn_salvar);
    pe->addWidget(btn_sair);
    raiz->addLayout(pe);
    connect(btn_salvar, &QPushButton::clicked, this, &Faixa_tela_cadastrar::salvar);
    connect(btn_sair, &QPushButton::clicked, this, [this] { on_closing(this); });
}

void Faixa_tela_cadastrar::erro(const QString& texto)
{
    amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), texto);
}

// Runs on each press of Salvar. Most failures leave the dialog open with the texts in place, so
// the user can correct them and press again.
void Faixa_tela_cadastrar::salvar()
{
    // An over-long text is refused here, before a connector is opened.
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        erro(*longo);
        return;
    }
    const faixas::NovaFaixa nova { unidade->currentText(), minimo->text(), maximo->text(), nome->text(),
        id_tipo_ };
    Connector banco = amb_.conector(this);
    const faixas::FalhaNova falha = faixas::cadastrar_faixa(banco, nova);
    // Once both limits have passed as numbers, the fields show them with a point, even if a later
    // check failed: "1,5" becomes "1.5". Text that is not a number stays exactly as typed.
    if (falha != faixas::FalhaNova::numeros) {
        minimo->setText(faixas::limite_com_ponto(nova.minimo));
        maximo->setText(faixas::limite_com_ponto(nova.maximo));
    }
    switch (falha) {
    case faixas::FalhaNova::numeros:
        erro(QStringLiteral("Informe apenas números e um separador decimal nos valores de mínimo e máximo"));
        return;
    case faixas::FalhaNova::minimo_maior:
        erro(QStringLiteral("O valor mínimo deve ser menor que o valor máximo"));
        return;
    case faixas::FalhaNova::nome_vazio:
        erro(QStringLiteral("Informe o nome da faixa"));
        return;
    case faixas::FalhaNova::nome_existente:
        erro(QStringLiteral("Esse nome de faixa já existe para esse tipo de instrumento"));
        return;
    // Unlike the other failures, this one also closes the dialog.
    case faixas::FalhaNova::unidade_nao_localizada: {
        erro(QStringLiteral("Unidade não localizada"));
        on_closing(this);
        return;
    }
    // No message is shown from here; the dialog just stays open.
    case faixas::FalhaNova::erro_banco:
        return;
    case faixas::FalhaNova::nenhuma:
        break;
    }
    // Everything needed after the close is copied into locals first, so that no member is read
    // once on_closing has run.
    QWidget* opener = parentWidget();
    Ambiente& amb = amb_;
    auto atualizar = atualizar_;
    // The four texts are filled in together, so a "%2" typed in the name is not replaced. Name
    // "Baixa", limits "0,5" and "10", unit "bar" give "Baixa (0.5 a 10 bar)".
    const QString anuncio = QStringLiteral("%1 (%2 a %3 %4)")
                                .arg(nova.nome, faixas::limite_com_ponto(nova.minimo),
                                    faixas::limite_com_ponto(nova.maximo), nova.unidade);
    on_closing(this);
    amb.toast(TipoToast::success, opener, QStringLiteral("Faixa cadastrada com êxito"), anuncio);
    // The callback may be empty, and calling an empty std::function throws.
    if (atualizar)
        atualizar();
}

} // namespace termovix
