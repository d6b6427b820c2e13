#pragma once
// Instrumentos_cadastrar_ux: the new-instrument wizard "Cadastrar instrumento". The
// user picks the type from a list of pictures and "Avançar" opens the right details
// window in cadastrar mode. User-created types are edited or added from here too.
#include "instruments/assistente_tipos.h"
#include "instruments/instrumento_ligacoes.h"

#include <QList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace termovix {

struct Ambiente;
class EntryWithPlaceholder;

class Instrumentos_cadastrar_ux : public QWidget {
    Q_OBJECT
public:
    Instrumentos_cadastrar_ux(
        Ambiente& amb, const QString& usuario, QWidget* pai = nullptr, LigacoesInstrumentos ligacoes = {});

    void carregar();
    void avancar();
    void editar_tipo();
    void excluir_tipo();
    void novo_tipo();

    EntryWithPlaceholder* pesquisa = nullptr;
    QComboBox* filtro = nullptr; // "Com automação", "Sem automação", "Todos"
    QListWidget* lista = nullptr;
    QLineEdit* selecionado = nullptr;
    QPushButton* btn_acao = nullptr; // "Editar tipo de instrumento", "Excluir"
    QPushButton* btn_novo = nullptr; // "+ Tipo de instrumento (sem automação)"
    QPushButton* btn_cancelar = nullptr;
    QPushButton* btn_avancar = nullptr;

    // The type of the selected row, if any.
    const assistente::TipoOferecido* tipo_selecionado() const;

private:
    void selecao_mudou();
    // The selected type when the user may edit or delete it; an automated type is
    // refused with the error toast.
    const assistente::TipoOferecido* tipo_alteravel();
    // Reloads the list once the type window is done, if the wizard is still open.
    std::function<void()> recarregar_depois();

    Ambiente& amb_;
    QString usuario_;
    LigacoesInstrumentos ligacoes_;
    QList<assistente::TipoOferecido> tipos_;
};

// Opens the wizard modal over pai (the main window's "+ Cadastrar instrumento" and the
// multicalibration windows' "+ Cadastrar..." links). Null, after telling why, for a
// user whose level does not allow registering instruments.
Instrumentos_cadastrar_ux* abrir_instrumentos_cadastrar(
    Ambiente& amb, const QString& usuario, QWidget* pai, LigacoesInstrumentos ligacoes = {});

} // namespace termovix
