#include "registries/cliente_tela_cadastro.h"

#include "registries/erros_banco.h"
#include "registries/tabela_lista.h"
#include "shell/ambiente.h"
#include "shell/campos.h"
#include "shell/datas.h"
#include "shell/janelas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix {

using registros::Modo;

Cliente_tela_cadastro::Cliente_tela_cadastro(Ambiente& amb, Modo modo, qlonglong id, std::function<void()> ao_salvar,
                                             QWidget* pai)
    : QWidget(pai, Qt::Window), amb_(amb), modo_(modo), id_(id), ao_salvar_(std::move(ao_salvar))
{
    setWindowTitle(QStringLiteral("Tela de Cadastro - Cliente"));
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

    codigo = new QLineEdit(geral);
    codigo->setReadOnly(true);
    form->addRow(QStringLiteral("Código"), codigo);

    auto* situacao = new QWidget(geral);
    auto* linha_situacao = new QHBoxLayout(situacao);
    linha_situacao->setContentsMargins(0, 0, 0, 0);
    ativo = new QRadioButton(QStringLiteral("Ativo"), situacao);
    inativo = new QRadioButton(QStringLiteral("Inativo"), situacao);
    auto* grupo = new QButtonGroup(situacao);
    grupo->addButton(ativo);
    grupo->addButton(inativo);
    ativo->setChecked(true);
    linha_situacao->addWidget(ativo);
    linha_situacao->addWidget(inativo);
    linha_situacao->addStretch();
    form->addRow(QStringLiteral("Situação"), situacao);

    nome = new QLineEdit(geral);
    nome->setMinimumWidth(360);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Nome")), nome);
    data_cadastro = new QLineEdit(geral);
    data_cadastro->setReadOnly(true);
    form->addRow(QStringLiteral("Data de cadastro"), data_cadastro);

    tipo = new QComboBox(geral);
    Connector banco = registros::conector_com_caixa(amb_, this);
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

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btn_sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    botoes->addWidget(btn_sair);
    connect(btn_sair, &QPushButton::clicked, this, [this] { on_closing(this); });
    registros::atalho_janela(this, QKeySequence(Qt::Key_Escape), [this] { on_closing(this); });
    if (modo_ != Modo::visualizar) {
        btn_salvar = new QPushButton(
            modo_ == Modo::cadastrar ? QStringLiteral("Cadastrar (F5)") : QStringLiteral("Salvar alterações (F5)"),
            this);
        botoes->addWidget(btn_salvar);
        connect(btn_salvar, &QPushButton::clicked, this, &Cliente_tela_cadastro::salvar);
        registros::atalho_janela(this, QKeySequence(Qt::Key_F5), [this] { salvar(); });
    }
    raiz->addLayout(botoes);

    if (modo_ != Modo::editar) {
        ativo->setEnabled(false);
        inativo->setEnabled(false);
    }
    if (modo_ == Modo::visualizar)
        muda_status_campos({nome, tipo, cpf_cnpj, rg, email, cep, endereco, telefone1, telefone2});
}

bool Cliente_tela_cadastro::carregar()
{
    bool erro_banco = false;
    Connector banco = registros::conector_com_caixa(amb_, this, &erro_banco);
    const std::optional<clientes::DadosCliente> d = clientes::carregar(banco, id_);
    if (!d) {
        if (!erro_banco)
            amb_.mensagens->erro(this, QString(), QStringLiteral("Cliente não encontrado"));
        return false;
    }
    codigo->setText(QString::number(id_));
    (d->id_situacao == 2 ? inativo : ativo)->setChecked(true);
    nome->setText(d->nome);
    data_cadastro->setText(d->data_cadastro);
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
    d.id_situacao = inativo->isChecked() ? 2 : 1;
    d.nome = nome->text();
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
    if (modo_ == Modo::visualizar)
        return;
    if (nome->text().isEmpty()) {
        registros::mostrar_erro(verificacao, QStringLiteral("Todos os campos obrigatórios devem ser preenchidos"));
        return;
    }
    verificacao->clear();
    Connector banco = registros::conector_com_caixa(amb_, this);
    const bool ok = modo_ == Modo::cadastrar ? clientes::cadastrar(banco, dados()).has_value()
                                             : clientes::alterar(banco, id_, dados());
    if (!ok)
        return;
    QWidget* opener = parentWidget();
    if (ao_salvar_)
        ao_salvar_();
    Ambiente& amb = amb_;
    const QString toast = modo_ == Modo::cadastrar ? QStringLiteral("Cliente cadastrado com êxito")
                                                   : QStringLiteral("Cadastro atualizado com êxito");
    on_closing(this);
    amb.toast(TipoToast::info, opener, toast, QString());
}

void abrir_cliente(Ambiente& amb, Modo modo, qlonglong id, std::function<void()> ao_salvar, QWidget* pai)
{
    auto* janela = new Cliente_tela_cadastro(amb, modo, id, std::move(ao_salvar));
    if (!janela->carregou()) {
        delete janela;
        return;
    }
    abrir_janela(janela, pai);
}

} // namespace termovix
