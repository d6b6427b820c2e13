#pragma once
// Multicalibracoes_ver_todas_ux: the window "Multicalibrações" listing the stored
// definitions of both kinds. Browsing opens and deletes them; picking (an instrument
// window assigning its instrument) writes the chosen id into the caller's field.
// Its logic is Multicalibracoes_ver_todas.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace termovix {

struct Ambiente;
class Multicalibracoes_ver_todas;

// Picking mode: the caller's field (var) and the kind it takes (ctrl, 0 or 1).
struct EscolhaMulticalibracao {
    QPointer<QLineEdit> var;
    int ctrl = 0;
};

class Multicalibracoes_ver_todas_ux : public QWidget {
    Q_OBJECT
public:
    Multicalibracoes_ver_todas_ux(Ambiente& amb, const QString& usuario,
        std::optional<EscolhaMulticalibracao> escolha = std::nullopt, QWidget* pai = nullptr);
    ~Multicalibracoes_ver_todas_ux() override;

    Multicalibracoes_ver_todas& controlador() { return *logica_; }
    bool escolhendo() const { return btn_definir != nullptr; }

    QComboBox* buscar_por = nullptr;
    QLineEdit* texto = nullptr;
    QPushButton* btn_buscar = nullptr;
    QStandardItemModel* modelo = nullptr;
    QTreeView* tabela = nullptr;
    QStandardItemModel* modelo_testes = nullptr;
    QTreeView* tabela_testes = nullptr;
    QLineEdit* selecionado_id = nullptr;
    QLineEdit* selecionado_nome = nullptr;
    QPushButton* btn_detalhes = nullptr; // browsing
    QPushButton* btn_excluir = nullptr; // browsing
    QPushButton* btn_interrompidas = nullptr; // browsing: the runs left unfinished
    QPushButton* btn_definir = nullptr; // picking

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::unique_ptr<Multicalibracoes_ver_todas> logica_;
};

} // namespace termovix
