#pragma once
// Notificacoes_ux: the window "Notificações". The rows tick independently; the
// hidden third column keeps a standard row's part code.
#include "notifications/notificacoes.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QTableView;

namespace termovix::notificacoes {

class Modelo;

class Notificacoes_ux : public QWidget {
    Q_OBJECT
public:
    // lista is the opener's list, which the window does not use: it builds its own.
    Notificacoes_ux(QWidget* pai, Ambiente& amb, const QList<ItemNotificacao>& lista, const QString& usuario,
        qlonglong id_usuario, Opcoes opcoes = {});
    ~Notificacoes_ux() override;

    Notificacoes& controlador() { return *notificacoes_; }

    // The table's rows, unticked.
    void mostrar_itens(const QList<ItemNotificacao>& itens);
    ItemNotificacao item(int linha) const;
    bool marcada(int linha) const;
    void marcar(int linha, bool sim);
    void marcar_todas(bool sim);
    int quantas_marcadas() const;
    void remover(const QList<int>& linhas);
    int linhas() const;
    int linha_focada() const;

    QComboBox* filtro = nullptr;
    QPushButton* lnk_atualizar = nullptr;
    QTableView* tabela = nullptr;
    QPushButton* lnk_marcar = nullptr;
    QPushButton* lnk_calibrar = nullptr;
    QLabel* selecionados = nullptr;
    QPushButton* btn_excluir = nullptr;
    QPushButton* btn_sair = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
    // Esc, from whichever control has the focus.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Modelo* modelo_ = nullptr;
    std::unique_ptr<Notificacoes> notificacoes_;
};

} // namespace termovix::notificacoes
