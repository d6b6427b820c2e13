#pragma once
// Instrumentos_tela_principal: the instrument register ("Instrumentos"), with its
// search, due-state colours, the user's access level and every action on one
// instrument.
#include "instruments/instrumento_ligacoes.h"
#include "instruments/instrumento_modo.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace termovix {

struct Ambiente;
struct Sessao;

class Instrumentos_tela_principal : public QWidget {
    Q_OBJECT
public:
    // Reads the user's access level once and runs the first search.
    Instrumentos_tela_principal(
        Ambiente& amb, const Sessao& sessao, LigacoesInstrumentos ligacoes = {}, QWidget* pai = nullptr);
    ~Instrumentos_tela_principal() override;

    // The refresh hook handed to every window opened from the list.
    void pesquisar();
    // Whether the rows after the first screen of the last search are still being read.
    bool lendo_pesquisa() const;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void ler_acesso();
    // The next slice of the search begun by pesquisar, unless another began since.
    void continuar_pesquisa(quint64 geracao);
    void selecao_mudou();
    void abrir_detalhes(ModoInstrumento modo);
    void inserir_resultados();
    void executar_calibracao();
    void excluir();
    void abrir_pasta();
    std::function<void()> gancho();

    struct Impl;
    // Owned from the start, so a constructor that throws (a missing service) frees it.
    std::unique_ptr<Impl> d_;
};

} // namespace termovix
