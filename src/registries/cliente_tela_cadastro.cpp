/*
 * Shows one customer for registering, editing or viewing, and writes it back on save. The
 * constructor builds the widgets first, then fills in today's date or the stored record, depending
 * on the mode. carregar and dados are mirror images, one moving a DadosCliente into the widgets
 * and the other collecting it from them, so a new field belongs in both. salvar checks the input,
 * writes it, and closes the window only after a successful write.
 */
#include "registries/cliente_tela_cadastro.h"

#include "base/ambiente.h"
#include "base/datas.h"
#include "kit/campos.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "registries/cadastro_comum.h"
#include "registries/tabela_lista.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix {

using registros::Modo;

Cliente_tela_cadastro::Cliente_tela_cadastro(
    Ambiente& amb, Modo modo, qlonglong id, std::function<void()> ao_salvar, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , modo_(modo)
    , id_(id)
    , ao_salvar_(std::move(ao_salvar))
{
    setWindowTitle(QStringLiteral("Tela de Cadastro - Cliente"));
    // Must come before carregar, which writes into the widgets created here.
    construir();
    if (modo_ == Modo::cadastrar)
        data_cadastro->setText(texto_data(amb_.hoje()));
    else
        carregou_ = carregar();
    if (modo_ != Modo::visualizar)
        vigiar_obrigatorio(nome);
}

void Cliente_tela_cadastro::construir()
{
    auto* raiz = new QVBoxLayout(this);
    auto* abas = new QTabWidget(this);
    auto* geral = new QWidget(abas);
    abas->addTab(geral, QStringLiteral("Informações gerais"));
    raiz->addWidget(abas);
    auto* form = new QFormLayout(geral);

    codigo = widgets::somente_leitura(geral);
    form->addRow(QStringLiteral("Código"), codigo);

    form->addRow(QStringLiteral("Situação"), registros::criar_situacao(geral, modo_, ativo, inativo));

    nome = new QLineEdit(geral);
    nome->setMinimumWidth(360);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Nome")), nome);
    data_cadastro = widgets::somente_leitura(geral);
    form->addRow(QStringLiteral("Data de cadastro"), data_cadastro);

    tipo = new QComboBox(geral);
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    // Each item carries its tipo_pessoa id as data: carregar finds the item by it and dados reads
    // it back. With no items, currentData is invalid and the type is saved as 0.
    for (const auto& [id, descricao] : clientes::tipos_pessoa(banco))
        tipo->addItem(descricao, id);
    form->addRow(QStringLiteral("Tipo"), tipo);

    cpf_cnpj = new QLineEdit(geral);
    rg = new QLineEdit(geral);
    email = new QLineEdit(geral);
    cep = new QLineEdit(geral);
    endereco = new QLineEdit(geral);
    telefone1 = new QLineEdit(geral);
    telefone2 = new QLineEdit(geral);
    // The eight fields limited here are the ones salvar passes to campos_cabem; a new text field
    // needs an entry in both places.
    limitar_campo(amb_, nome, QStringLiteral("Nome"), tamanho::nome);
    limitar_campo(amb_, cpf_cnpj, QStringLiteral("CPF/CNPJ"), tamanho::documento);
    limitar_campo(amb_, rg, QStringLiteral("RG/Inscrição estadual"), tamanho::documento);
    limitar_campo(amb_, email, QStringLiteral("E-mail"), tamanho::email);
    limitar_campo(amb_, cep, QStringLiteral("CEP"), tamanho::cep);
    limitar_campo(amb_, endereco, QStringLiteral("Endereço completo"), tamanho::endereco);
    limitar_campo(amb_, telefone1, QStringLiteral("Telefone 1"), tamanho::documento);
    limitar_campo(amb_, telefone2, QStringLiteral("Telefone 2"), tamanho::documento);
    form->addRow(QStringLiteral("CPF/CNPJ"), cpf_cnpj);
    form->addRow(QStringLiteral("RG/Inscrição estadual"), rg);
    form->addRow(QStringLiteral("E-mail"), email);
    form->addRow(QStringLiteral("CEP"), cep);
    form->addRow(QStringLiteral("Endereço completo"), endereco);
    form->addRow(QStringLiteral("Telefone 1"), telefone1);
    form->addRow(QStringLiteral("Telefone 2"), telefone2);
    form->addRow(legenda_obrigatorio(geral));
    verificacao = linha_verificacao(geral);
    form->addRow(verificacao);

    raiz->addLayout(registros::criar_botoes(this, modo_, btn_sair, btn_salvar, [this] { salvar(); }));

    // The Situação buttons are absent from this list because criar_situacao has already disabled
    // them outside editar.
    if (modo_ == Modo::visualizar)
        muda_status_campos({ nome, tipo, cpf_cnpj, rg, email, cep, endereco, telefone1, telefone2 });
}

bool Cliente_tela_cadastro::carregar()
{
    const std::optional<clientes::DadosCliente> d
        = registros::carregar_registro(amb_, this, QStringLiteral("Cliente não encontrado"),
            [this](Connector& banco) { return clientes::carregar(banco, id_); });
    // Reached for an absent record and for a database failure alike; the user has been told by
    // then, and the fields keep their initial state.
    if (!d)
        return false;
    codigo->setText(QString::number(id_));
    (d->id_situacao == 2 ? inativo : ativo)->setChecked(true);
    nome->setText(d->nome);
    data_cadastro->setText(d->data_cadastro);
    // findData gives -1 when no item has the stored type, and passing -1 on would clear the combo,
    // so its current item stays.
    const int indice = tipo->findData(d->id_tipo_pessoa);
    if (indice >= 0)
        tipo->setCurrentIndex(indice);
    cpf_cnpj->setText(d->cpf_cnpj);
    rg->setText(d->rg_inscricao_estadual);
    email->setText(d->email);
    cep->setText(d->cep);
    endereco->setText(d->endereco);
    telefone1->setText(d->telefone1);
    telefone2->setText(d->telefone2);
    return true;
}

clientes::DadosCliente Cliente_tela_cadastro::dados() const
{
    clientes::DadosCliente d;
    // Id 2 is Inativo and 1 is Ativo, the pair that carregar translates back into the two buttons.
    d.id_situacao = inativo->isChecked() ? 2 : 1;
    d.nome = nome->text();
    // The date travels as the displayed text: today's when registering, the loaded one when
    // editing.
    d.data_cadastro = data_cadastro->text();
    d.id_tipo_pessoa = tipo->currentData().toLongLong();
    d.cpf_cnpj = cpf_cnpj->text();
    d.rg_inscricao_estadual = rg->text();
    d.email = email->text();
    d.cep = cep->text();
    d.endereco = endereco->text();
    d.telefone1 = telefone1->text();
    d.telefone2 = telefone2->text();
    return d;
}

void Cliente_tela_cadastro::salvar()
{
    // criar_botoes creates neither button nor F5 key in this mode; the test also stops a direct
    // call from writing.
    if (modo_ == Modo::visualizar)
        return;
    if (nome->text().isEmpty()) {
        registros::mostrar_erro(
            verificacao, QStringLiteral("Todos os campos obrigatórios devem ser preenchidos"));
        return;
    }
    if (!registros::campos_cabem(
            verificacao, { nome, cpf_cnpj, rg, email, cep, endereco, telefone1, telefone2 }))
        return;
    // Only cleared once both checks have passed, so a refused save keeps its message on the red
    // line.
    verificacao->clear();
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    // cadastrar yields the new id and alterar a bool; both are reduced to success or failure. On
    // failure the window stays open with what was typed.
    const bool ok = modo_ == Modo::cadastrar ? clientes::cadastrar(banco, dados()).has_value()
                                             : clientes::alterar(banco, id_, dados());
    if (!ok)
        return;
    // Taken before the close, since the window and its members may be gone afterwards. From
    // fechar_apos_salvar on, only these locals and the returned opener are used.
    Ambiente& amb = amb_;
    const QString toast = modo_ == Modo::cadastrar ? QStringLiteral("Cliente cadastrado com êxito")
                                                   : QStringLiteral("Cadastro atualizado com êxito");
    QWidget* opener = registros::fechar_apos_salvar(this, ao_salvar_);
    amb.toast(TipoToast::info, opener, toast, QString());
}

void abrir_cliente(Ambiente& amb, Modo modo, qlonglong id, std::function<void()> ao_salvar, QWidget* pai)
{
    // The constructor has already tried to load the record, so a window whose load failed is
    // deleted without being shown and ao_salvar never runs.
    registros::abrir_se_carregou(new Cliente_tela_cadastro(amb, modo, id, std::move(ao_salvar)), pai);
}

} // namespace termovix
