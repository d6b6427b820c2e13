#pragma once
// Controller of the notifications window: builds the list of the chosen filter,
// counts and ticks rows, dismisses the ticked ones and opens a row's record.
#include "instruments/instrumento_ligacoes.h"
#include "instruments/lista_pesquisa.h"
#include "kit/catalogo_janelas.h"
#include "notifications/notificacoes_banco.h"

#include <QList>
#include <functional>

class QPushButton;

namespace termovix {
struct Ambiente;
}

namespace termovix::notificacoes {

class Notificacoes_ux;

// The named options of the window: the main window's button and list builder.
struct Opcoes {
    QPushButton* btn_notificacoes = nullptr;
    std::function<void()> fun;
    // The windows of later subsystems that an instrument opened from here may open.
    LigacoesInstrumentos ligacoes;
};

class Notificacoes {
public:
    Notificacoes(Notificacoes_ux& ux, Ambiente& amb, Sessao sessao, Opcoes opcoes);

    void carregar_notificacoes();
    void atualizar();
    void evento_selecionar();
    void marcar_todas();
    void excluir();
    void carrega_cadastro_instrumento();
    // "Executar calibração" on the focused instrument: what evento_selecionar found for it.
    void executar_calibracao();
    // The window is closing: the main window's list builder runs, so that its count
    // reflects the dismissals.
    void sair();

    Filtro filtro() const;

private:
    Notificacoes_ux& ux_;
    Ambiente& amb_;
    Sessao sessao_;
    Opcoes opcoes_;
    bool marcadas_ = false;
    struct Calibrar {
        qlonglong id_instrumento = 0;
        int id_tipo = 0;
        lista::AlvoCalibracao alvo;
    } calibrar_;
};

} // namespace termovix::notificacoes
