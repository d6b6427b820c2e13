#pragma once
// The pieces the record windows of customers and users share: the "Situação" pair,
// the button row with its keys, the close after a save, and opening only what loaded.
#include "base/ambiente.h"
#include "kit/janelas.h"
#include "registries/modo.h"

#include <QList>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace termovix::registros {

// "Ativo" (checked) and "Inativo" in one exclusive row; only "editar" may change them.
QWidget* criar_situacao(QWidget* pai, Modo modo, QRadioButton*& ativo, QRadioButton*& inativo);

// "Sair (Esc)" and, outside "visualizar", "Cadastrar (F5)" or "Salvar alterações (F5)"
// with their window keys; salvar stays null in "visualizar".
QHBoxLayout* criar_botoes(
    QWidget* janela, Modo modo, QPushButton*& sair, QPushButton*& salvar, std::function<void()> acao_salvar);

// Re-runs the opener's search and closes janela; returns the opener, which is where
// the confirmation belongs once the window is gone.
QWidget* fechar_apos_salvar(QWidget* janela, const std::function<void()>& ao_salvar);

// The save's check of the field lengths (shell/tamanho_campo.h): false, with the
// first field too long named on the red line, when one of them does not fit.
bool campos_cabem(QLabel* verificacao, const QList<QLineEdit*>& campos);

// The record read by carregar(Connector&). A database failure has already been shown
// by the connector; a record that is simply absent gets the error box nao_encontrado.
template <class Carregar>
auto carregar_registro(Ambiente& amb, QWidget* janela, const QString& nao_encontrado, Carregar carregar)
{
    Connector banco = amb.conector(janela, AvisoFalha::caixa);
    auto registro = carregar(banco);
    if (!registro && !banco.falhou())
        amb.mensagens->erro(janela, QString(), nao_encontrado);
    return registro;
}

// Shows janela over pai, or discards it when its record could not be loaded.
template <class Janela> void abrir_se_carregou(Janela* janela, QWidget* pai)
{
    if (!janela->carregou()) {
        delete janela;
        return;
    }
    abrir_janela(janela, pai);
}

} // namespace termovix::registros
