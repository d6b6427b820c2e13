#pragma once
// Controller of the main window: the notification list and its counter, the exit,
// the folders of the certificate and backup preferences.
#include "kit/catalogo_janelas.h"
#include "shell/inicializacao_encerrar.h"
#include "shell/principal_notificacoes.h"

#include <QList>

namespace termovix {

struct Ambiente;
class Principal_ux;

class Principal {
public:
    Principal(
        Principal_ux& ux, Ambiente& amb, const CatalogoJanelas& catalogo, Sessao sessao, Encerrar encerrar);

    void command_sair();
    void abre_notificacoes();
    void abrir_pasta();
    void abrir_pasta_backup();
    // com_saudacao: the welcome toast with the number of notifications. The list is
    // built on a worker; the count shows when it is done (carregado()).
    void carregar_mensagem(bool com_saudacao);
    // Tells a user with full access that accounts wait for activation.
    void avisar_ativacoes_pendentes();
    // Once after the log-in: the calibrations a crash left unfinished, when there are any.
    void oferecer_calibracoes_interrompidas();

    bool carregado() const { return carregado_; }
    const QList<ItemNotificacao>& lista() const { return lista_; }
    const Sessao& sessao() const { return sessao_; }

private:
    void abrir_pasta_da_coluna(bool backup);

    Principal_ux& ux_;
    Ambiente& amb_;
    const CatalogoJanelas& catalogo_;
    Sessao sessao_;
    Encerrar encerrar_;
    QList<ItemNotificacao> lista_;
    bool carregado_ = false;
    quint64 pedidos_ = 0;
};

} // namespace termovix
