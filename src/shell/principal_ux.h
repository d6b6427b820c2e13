#pragma once
// The main window, built in the program's single top-level window after the login:
// the side panel, the menu bar, the pictures, the maker's links and the footer.
#include "kit/catalogo_janelas.h"
#include "shell/inicializacao_encerrar.h"

#include <QList>
#include <QMetaObject>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QLabel;
class QMainWindow;
class QPushButton;
class QVBoxLayout;

namespace termovix {

struct Ambiente;
struct EntradaMenu;
struct GrupoMenu;
class Principal;

class Principal_ux : public QWidget {
    Q_OBJECT
public:
    // Becomes the central widget of janela, maximised; loads the notification list
    // with the welcome toast 1000 ms later.
    Principal_ux(QMainWindow* janela, Ambiente& amb, const CatalogoJanelas& catalogo, const Sessao& sessao,
        Encerrar encerrar);
    ~Principal_ux() override;

    Principal& controlador() { return *principal_; }

    // The counter of the side panel.
    void mostrar_contagem(const QString& texto);
    // The "Atualizar" link: inactive while the list loads, with its icon once loaded.
    void mostrar_atualizar(bool ativo);
    // Opens a catalogue window and reloads the notification list when it is gone.
    void abrir_e_recarregar_ao_fechar(const QString& chave);

    QPushButton* btn_notificacoes = nullptr;
    QPushButton* lnk_atualizar = nullptr;
    QPushButton* btn_sobre = nullptr;
    QPushButton* btn_sair = nullptr;
    QLabel* rodape = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* construir_painel();
    QWidget* construir_centro();
    void construir_menu();
    void executar(const EntradaMenu& entrada);
    bool disponivel(const EntradaMenu& entrada) const;

    QMainWindow* janela_;
    Ambiente& amb_;
    const CatalogoJanelas& catalogo_;
    std::unique_ptr<Principal> principal_;
    QList<QMetaObject::Connection> vigias_;
};

} // namespace termovix
