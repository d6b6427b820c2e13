/*
 * Runs a register window as a machine of four modes, where modo_ decides which fields and buttons
 * are live and what "Executar" does. The button methods change mode through entrar_modo; executar
 * passes the work to the virtual method for the current mode and returns to browse when that
 * method reports true. Selecting a row copies it into the fields, but only while browsing. The
 * constructor builds just the frame: the derived constructor puts its fields into the grid and
 * then calls iniciar.
 */
#include "registries/tela_registro.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "registries/tabela_lista.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace termovix {

Tela_registro::Tela_registro(Ambiente& amb, const QString& titulo, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
{
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    // Stays empty here, because the derived part of the object does not exist yet and the pure
    // virtual methods cannot be called from this constructor.
    grade_ = new QGridLayout;
    esquerda->addLayout(grade_);
    modelo = new QStandardItemModel(this);
    tabela = registros::criar_tabela(this, modelo);
    tabela->setMinimumSize(560, 320);
    esquerda->addWidget(tabela, 1);
    corpo->addLayout(esquerda, 1);

    auto* botoes = new QVBoxLayout;
    // Adds one button to the column and wires it to a method. The order of the calls below is the
    // order on screen. It captures locals by reference, so it must not outlive the constructor.
    auto botao = [&](const QString& texto, void (Tela_registro::*acao)()) {
        auto* b = new QPushButton(texto, this);
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, acao);
        return b;
    };
    btn_executar = botao(QStringLiteral("Executar"), &Tela_registro::executar);
    btn_resetar = botao(QStringLiteral("Resetar"), &Tela_registro::resetar);
    btn_alterar = botao(QStringLiteral("Alterar"), &Tela_registro::alterar);
    btn_deletar = botao(QStringLiteral("Deletar"), &Tela_registro::deletar);
    btn_procurar = botao(QStringLiteral("Procurar"), &Tela_registro::procurar);
    btn_novo = botao(QStringLiteral("Novo"), &Tela_registro::novo);
    btn_cancelar = botao(QStringLiteral("Cancelar"), &Tela_registro::cancelar);
    botoes->addStretch();
    corpo->addLayout(botoes);
    raiz->addLayout(corpo, 1);

    auto* pe = new QHBoxLayout;
    pe->addStretch();
    btn_fechar = new QPushButton(QStringLiteral("Fechar (Esc)"), this);
    pe->addWidget(btn_fechar);
    raiz->addLayout(pe);

    connect(btn_fechar, &QPushButton::clicked, this, [this] { on_closing(this); });
    registros::atalho_janela(this, QKeySequence(Qt::Key_Escape), [this] { on_closing(this); });
    // entrar_modo disables btn_deletar outside browse, but the key does not pass through the
    // button, so the mode is tested here too.
    registros::atalho_widget(tabela, QKeySequence(Qt::Key_Delete), [this] {
        if (modo_ == Modo::navegar)
            deletar();
    });
    // Setting another model on the table would give it a new selection model and leave this
    // connection on the old one. Lists are therefore changed by refilling modelo.
    connect(tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Tela_registro::selecao_mudou);
}

// Reaches virtual methods, so the derived fields must exist by now. A second call would connect
// the line edits again, and one Enter would then run executar twice.
void Tela_registro::iniciar()
{
    auto executar_fora_de_navegar = [this] {
        if (modo_ != Modo::navegar)
            executar();
    };
    for (QWidget* campo : campos_editaveis()) {
        if (auto* e = qobject_cast<QLineEdit*>(campo)) {
            connect(e, &QLineEdit::returnPressed, this, executar_fora_de_navegar);
            continue;
        }
        // The choice lists have no returnPressed; Enter there runs "Executar" as well.
        registros::atalho_widget(campo, QKeySequence(Qt::Key_Return), executar_fora_de_navegar);
        // Qt tells the main Return key from the Enter key of the number pad, so both are bound.
        registros::atalho_widget(campo, QKeySequence(Qt::Key_Enter), executar_fora_de_navegar);
    }
    carregar_lista();
    // modo_ already starts as navegar; the call is still needed to lock the fields and set the
    // buttons.
    entrar_modo(Modo::navegar);
}

std::optional<int> Tela_registro::linha_atual() const
{
    return registros::linha_selecionada(tabela);
}

void Tela_registro::entrar_modo(Modo modo)
{
    // Set before preparar_modo, so an override that asks modo() sees the new mode. The fields are
    // locked or opened after it, so the states set below have the last word.
    modo_ = modo;
    preparar_modo(modo);
    const bool navegar = modo == Modo::navegar;
    // A read-only line edit still lets its text be selected and copied. Other fields are simply
    // disabled.
    for (QWidget* campo : campos_editaveis()) {
        if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->setReadOnly(navegar);
        else
            campo->setEnabled(!navegar);
    }
    // These five work only in browse, the two below only outside it. btn_fechar is left alone and
    // works in every mode.
    for (QPushButton* b : { btn_resetar, btn_alterar, btn_deletar, btn_procurar, btn_novo })
        b->setEnabled(navegar);
    btn_executar->setEnabled(!navegar);
    btn_cancelar->setEnabled(!navegar);
}

void Tela_registro::selecao_mudou()
{
    // Outside browse the fields hold what the user is typing. Clicking row 5 while row 2 is being
    // edited must leave row 2 in the fields.
    if (modo_ != Modo::navegar)
        return;
    if (const std::optional<int> linha = linha_atual())
        preencher_campos(*linha);
}

void Tela_registro::executar()
{
    bool concluido = false;
    switch (modo_) {
    case Modo::navegar:
        return;
    case Modo::adicionar:
    case Modo::editar:
        // Checked only in the two modes that write a record; a search goes on without it.
        if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
            erro(*longo);
            return;
        }
        concluido = modo_ == Modo::adicionar ? adicionar_registro() : alterar_registro();
        break;
    case Modo::pesquisar:
        concluido = pesquisar_registros();
        break;
    }
    // On false the mode and the typed text stay, so the user can correct the entry and try again.
    if (concluido)
        entrar_modo(Modo::navegar);
}

void Tela_registro::resetar()
{
    // The reload comes first, so anything selecao_mudou copies into the fields meanwhile is wiped
    // as well.
    carregar_lista();
    limpar_campos();
    entrar_modo(Modo::navegar);
}

void Tela_registro::alterar()
{
    const std::optional<int> linha = linha_atual();
    if (!linha) {
        erro(QStringLiteral("Selecione um registro antes de alterar"));
        return;
    }
    // The fields may be empty although a row is selected, for instance after resetar, because
    // selecao_mudou reacts only to a change.
    preencher_campos(*linha);
    entrar_modo(Modo::editar);
    QWidget* nome = campo_nome();
    nome->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(nome))
        e->selectAll();
}

void Tela_registro::deletar()
{
    const std::optional<int> linha = linha_atual();
    if (!linha) {
        erro(QStringLiteral("Selecione um registro antes de deletar"));
        return;
    }
    deletar_registro(*linha);
    entrar_modo(Modo::navegar);
}

void Tela_registro::procurar()
{
    limpar_campos();
    entrar_modo(Modo::pesquisar);
    campo_nome()->setFocus(Qt::OtherFocusReason);
}

void Tela_registro::novo()
{
    limpar_campos();
    entrar_modo(Modo::adicionar);
    campo_nome()->setFocus(Qt::OtherFocusReason);
}

void Tela_registro::cancelar()
{
    limpar_campos();
    entrar_modo(Modo::navegar);
    // The selection did not change, so no signal refills the fields; the row is copied back by
    // hand.
    if (const std::optional<int> linha = linha_atual())
        preencher_campos(*linha);
}

Connector Tela_registro::banco()
{
    return amb_.conector(this, AvisoFalha::caixa);
}

void Tela_registro::erro(const QString& texto, const QString& titulo)
{
    amb_.mensagens->erro(this, titulo, texto);
}

void Tela_registro::info(const QString& texto)
{
    amb_.mensagens->info(this, QString(), texto);
}

// Does not change the mode. During an add or edit modo_ still holds that mode here, so
// selecao_mudou ignores selection changes caused by the reload; executar enters browse afterwards.
void Tela_registro::concluido(const QString& texto)
{
    info(texto);
    carregar_lista();
    limpar_campos();
}

} // namespace termovix
