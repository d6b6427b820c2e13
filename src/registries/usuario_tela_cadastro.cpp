/*
 * Shows one user account to create, edit or view, with controls that depend on who is acting. The
 * constructor loads the actor first, since construir and permitido both read ator_, and then loads
 * the record or presets the situation of a new one. carregou_ turns false when the actor lacks
 * permission or the record cannot be loaded. salvar gathers the fields through dados, checks them
 * and calls usuarios::alterar or usuarios::cadastrar, either of which can still refuse. After
 * success the window closes and the message appears over its opener.
 */
#include "registries/usuario_tela_cadastro.h"

#include "base/ambiente.h"
#include "kit/campos.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "registries/acesso_instrumento.h"
#include "registries/cadastro_comum.h"
#include "registries/tabela_lista.h"

#include <QCheckBox>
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

Usuario_tela_cadastro::Usuario_tela_cadastro(Ambiente& amb, Modo modo, qlonglong id,
    std::function<void()> ao_salvar, usuarios::Origem origem, QWidget* pai, qlonglong id_ator)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , modo_(modo)
    , id_(id)
    , ao_salvar_(std::move(ao_salvar))
    , origem_(origem)
{
    setWindowTitle(QStringLiteral("Usuário"));
    {
        // The block limits this connection to the lookup of the actor; later steps open their own.
        Connector banco = amb_.conector(this);
        ator_ = usuarios::ator(banco, id_ator);
    }
    construir();
    // A refused actor gets the message here, and neither the record nor the initial situation is
    // read. The box belongs to pai because this window is not meant to appear.
    if (!permitido()) {
        carregou_ = false;
        amb_.mensagens->erro(pai, QString(), usuarios::texto_recusa(usuarios::Recusa::sem_permissao));
    } else if (modo_ == Modo::cadastrar) {
        // What the account will be: a self-registration on a populated installation
        // starts inactive (decided again when it is written).
        Connector banco = amb_.conector(this);
        // Situation 1 is active and 2 is inactive, the same numbers that carregar and dados use.
        const bool ativa = usuarios::situacao_inicial(banco, origem_) == 1;
        (ativa ? ativo : inativo)->setChecked(true);
    } else {
        carregou_ = carregar();
    }
    // The password is watched only when creating. carregar leaves it blank, so while editing an
    // empty password is not a missing entry; salvar passes the same condition to
    // obrigatorios_preenchidos.
    if (modo_ != Modo::visualizar)
        for (QLineEdit* campo : { usuario, senha, nome_completo })
            if (campo != senha || modo_ == Modo::cadastrar)
                vigiar_obrigatorio(campo);
}

// Needs ator_ and modo_ to be set. nivel stays null unless the actor is an administrator, so code
// outside the block that creates it must test the pointer first.
void Usuario_tela_cadastro::construir()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    auto* abas = new QTabWidget(this);
    auto* geral = new QWidget(abas);
    abas->addTab(geral, QStringLiteral("Informações gerais"));
    raiz->addWidget(abas);

    auto* form = new QFormLayout(geral);
    codigo = widgets::somente_leitura(geral);
    form->addRow(QStringLiteral("Código"), codigo);

    // Supplies ativo and inativo, which the end of this method and the constructor use, so it has
    // to run before them.
    form->addRow(QStringLiteral("Situação"), registros::criar_situacao(geral, modo_, ativo, inativo));

    usuario = new QLineEdit(geral);
    senha = new QLineEdit(geral);
    senha->setEchoMode(QLineEdit::Password);
    nome_completo = new QLineEdit(geral);
    cargo = new QLineEdit(geral);
    for (QLineEdit* e : { usuario, senha, nome_completo, cargo })
        e->setMinimumWidth(280);
    limitar_campo(amb_, usuario, QStringLiteral("Usuário"), tamanho::usuario);
    limitar_campo(amb_, senha, QStringLiteral("Senha"), tamanho::senha);
    limitar_campo(amb_, nome_completo, QStringLiteral("Nome completo"), tamanho::nome_pessoa);
    limitar_campo(amb_, cargo, QStringLiteral("Cargo"), tamanho::cargo);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Usuário")), usuario);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Senha")), senha);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Nome completo")), nome_completo);
    form->addRow(QStringLiteral("Cargo"), cargo);

    notificar
        = new QCheckBox(QStringLiteral("Receber notificações sobre os instrumentos cadastrados"), geral);
    notificar->setChecked(true);
    form->addRow(notificar);
    if (ator_.administrador) {
        nivel = new QComboBox(geral);
        // The level number travels as item data, so carregar and dados work with the number and
        // not with the text or position. The first entry, total, is the one selected in a new
        // form.
        for (int n : { acesso::total, acesso::visualizar_editar, acesso::visualizar, acesso::nenhum })
            nivel->addItem(acesso::texto_nivel(n), n);
        form->addRow(QStringLiteral("Nível de acesso a instrumentos"), nivel);
    }
    form->addRow(legenda_obrigatorio(geral));
    verificacao = linha_verificacao(geral);
    form->addRow(verificacao);

    raiz->addLayout(registros::criar_botoes(this, modo_, btn_sair, btn_salvar, [this] { salvar(); }));

    if (modo_ == Modo::visualizar)
        muda_status_campos({ usuario, senha, nome_completo, cargo, notificar });
    // Nobody changes their own situation or level, so an installation always keeps
    // the administrator who is working in it.
    const bool proprio = modo_ != Modo::cadastrar && id_ == ator_.id;
    // A disabled combo box keeps its current entry, so dados still reads the loaded level from it.
    if (nivel && (modo_ == Modo::visualizar || proprio))
        nivel->setEnabled(false);
    // If actor 5 edits account 5, the situation is locked; for account 8 this block changes
    // nothing. A disabled radio button still reports whether it is checked, so dados sends the
    // loaded situation back.
    if (proprio) {
        ativo->setEnabled(false);
        inativo->setEnabled(false);
    }
}

// Creating needs a self-registration or an administrator. Viewing is open to every actor, and
// editing to the account's owner and to administrators: a non-administrator with id 5 may edit 5
// and view 8, but not edit 8.
bool Usuario_tela_cadastro::permitido()
{
    if (modo_ == Modo::cadastrar)
        return origem_ == usuarios::Origem::autocadastro || ator_.administrador;
    return modo_ == Modo::visualizar || id_ == ator_.id || ator_.administrador;
}

bool Usuario_tela_cadastro::carregar()
{
    // The helper supplies the connection and gets the text for a missing user; the lambda only
    // says what to read. An empty result makes the constructor set carregou_ to false.
    const std::optional<usuarios::DadosUsuario> d
        = registros::carregar_registro(amb_, this, QStringLiteral("Usuário não encontrado"),
            [this](Connector& banco) { return usuarios::carregar(banco, id_); });
    if (!d)
        return false;
    codigo->setText(QString::number(id_));
    (d->id_situacao == 2 ? inativo : ativo)->setChecked(true);
    // The password is not copied into its field, so what stands there on saving is what the user
    // typed.
    usuario->setText(d->nome);
    nome_completo->setText(d->nome_completo);
    cargo->setText(d->cargo);
    notificar->setChecked(d->notificar);
    if (nivel)
        nivel->setCurrentIndex(std::max(0, nivel->findData(d->nivel)));
    return true;
}

// Takes the widgets as they stand, without trimming or checking. The id is not part of the result;
// salvar passes id_ separately.
usuarios::DadosUsuario Usuario_tela_cadastro::dados() const
{
    usuarios::DadosUsuario d;
    d.id_situacao = inativo->isChecked() ? 2 : 1;
    d.nome = usuario->text();
    d.senha = senha->text();
    d.nome_completo = nome_completo->text();
    d.cargo = cargo->text();
    d.notificar = notificar->isChecked();
    d.nivel = nivel ? nivel->currentData().toInt() : acesso::total;
    return d;
}

void Usuario_tela_cadastro::salvar()
{
    // View mode writes nothing, even if this is reached by a way other than the button.
    if (modo_ == Modo::visualizar)
        return;
    const usuarios::DadosUsuario d = dados();
    // The cheap checks come before any connection is opened. A failure is told in the line inside
    // the form, and the window stays open with its entries.
    if (!usuarios::obrigatorios_preenchidos(d, modo_ == Modo::cadastrar)) {
        registros::mostrar_erro(
            verificacao, QStringLiteral("Todos os campos obrigatórios devem ser preenchidos"));
        return;
    }
    // The helper receives the verification line, so no further message is given here.
    if (!registros::campos_cabem(verificacao, { usuario, senha, nome_completo, cargo }))
        return;
    // Removes the message of an earlier failed attempt before the write is tried.
    verificacao->clear();
    // A name in use is told in the window's own words; a database that could not be
    // written (busy, read-only, damaged) in its own, not as a duplicate name.
    Connector banco = amb_.conector(this, AvisoFalha::nenhum);
    // ator_ goes along with the change, so permission can be judged again at the moment of
    // writing. Any result but nenhuma keeps the window open.
    if (modo_ == Modo::editar) {
        if (const usuarios::Recusa recusa = usuarios::alterar(banco, ator_, id_, d);
            recusa != usuarios::Recusa::nenhuma) {
            amb_.mensagens->erro(
                this, QString(), banco.falhou() ? banco.falha() : usuarios::texto_recusa(recusa));
            return;
        }
        concluir(QStringLiteral("Cadastro atualizado com sucesso"));
        return;
    }
    // Only cadastrar gets this far, as the other two modes have returned. The result carries the
    // situation that was really written, which may differ from the one shown in the form.
    const std::optional<usuarios::Cadastrado> novo = usuarios::cadastrar(banco, d, origem_);
    if (!novo) {
        amb_.mensagens->erro(
            this, QString(), banco.falhou() ? banco.falha() : QStringLiteral("Usuário já existe"));
        return;
    }
    // An inactive account cannot be used yet, so this is told in a message box instead of the
    // toast. amb is copied before closing, because amb_ must not be read once the window may be
    // gone.
    if (novo->id_situacao == 2) {
        Ambiente& amb = amb_;
        QWidget* opener = registros::fechar_apos_salvar(this, ao_salvar_);
        amb.mensagens->info(opener, QString(),
            QStringLiteral("Usuário cadastrado com êxito. Aguarde a ativação por um usuário ativo."));
        return;
    }
    concluir(QStringLiteral("Usuário cadastrado com êxito"));
}

// Last step of a save. The helper closes the window and returns its opener, so the environment is
// copied first, and callers must not touch members afterwards.
void Usuario_tela_cadastro::concluir(const QString& toast)
{
    Ambiente& amb = amb_;
    QWidget* opener = registros::fechar_apos_salvar(this, ao_salvar_);
    amb.toast(TipoToast::info, opener, toast, QString());
}

// The window is created with a null parent and handed over together with pai. No pointer is kept
// here, so the helper decides whether it is shown or discarded.
void abrir_usuario(Ambiente& amb, Modo modo, qlonglong id, std::function<void()> ao_salvar,
    usuarios::Origem origem, QWidget* pai, qlonglong id_ator)
{
    registros::abrir_se_carregou(
        new Usuario_tela_cadastro(amb, modo, id, std::move(ao_salvar), origem, nullptr, id_ator), pai);
}

} // namespace termovix
