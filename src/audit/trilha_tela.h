#pragma once
// "Trilha de auditoria": who changed what and when, newest first, filtered by period,
// user, table, record and action; the selected change's values before and after side
// by side; the filtered rows exported to a spreadsheet; and "Verificar trilha de
// auditoria", which recomputes the seal chain away from the interface thread.
#include "audit/trilha_consultas.h"
#include "audit/trilha_verificacao.h"

#include <QFutureWatcher>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace termovix {

struct Ambiente;

namespace trilha {
class TrilhaModelo;
}

class Trilha_tela : public QWidget {
    Q_OBJECT
public:
    Trilha_tela(Ambiente& amb, const trilha::FiltroTrilha& filtro, QWidget* pai = nullptr);
    ~Trilha_tela() override;

    void pesquisar();
    void limpar();
    void exportar_csv();
    // Starts the verification; its result comes in a message box when it ends.
    void verificar();
    bool verificando() const;

    trilha::TrilhaModelo* modelo() const { return modelo_; }
    QTableView* tabela() const { return tabela_; }
    QTableWidget* diferencas() const { return diferencas_; }
    // The filter the fields describe.
    trilha::FiltroTrilha filtro() const;

private:
    void mostrar_filtro(const trilha::FiltroTrilha& filtro);
    void mostrar_diferencas();
    void verificacao_concluida();

    Ambiente& amb_;
    trilha::TrilhaModelo* modelo_ = nullptr;
    QCheckBox* periodo_ = nullptr;
    QDateEdit* de_ = nullptr;
    QDateEdit* ate_ = nullptr;
    QComboBox* usuario_ = nullptr;
    QComboBox* acao_ = nullptr;
    QComboBox* tabela_filtro_ = nullptr;
    QComboBox* registro_ = nullptr;
    QLineEdit* codigo_ = nullptr;
    QTableView* tabela_ = nullptr;
    QTableWidget* diferencas_ = nullptr;
    QLabel* situacao_ = nullptr;
    QPushButton* verificar_ = nullptr;
    QFutureWatcher<trilha::Verificacao>* verificacao_ = nullptr;
};

// Opens the window for a level-1 ("Total") user, filtered as given, and for verifying
// at once when verificar is true; any other user gets an error box and no window
// (nullptr).
Trilha_tela* abrir_trilha_auditoria(Ambiente& amb, QWidget* pai, const QString& usuario,
    const trilha::FiltroTrilha& filtro = {}, bool verificar = false);

// "Histórico de alterações" of a details window: opens the trail filtered to the
// record (registro_tabela, id) for the session's user, and is disabled for a user
// who may not read the trail.
QPushButton* botao_historico_alteracoes(
    Ambiente& amb, QWidget* janela, const QString& registro_tabela, qlonglong id);

// What a user other than level 1 reads.
inline const QString texto_trilha_restrita
    = QStringLiteral("Somente usuários com acesso Total podem consultar a trilha de auditoria.");

} // namespace termovix
