#pragma once
// Instrumentos_tela_pontos: the point dialog of the "Faixas" tab, adding a point or
// editing the selected one. "Confirmar" checks the point against the range and the
// span and hands back the row formatted to the decimals of the resolution.
#include "instruments/pontos_formatacao.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace termovix {

struct Ambiente;

namespace faixas_ui {
class LinhaMensagem;
}

class Instrumentos_tela_pontos : public QWidget {
    Q_OBJECT
public:
    enum class Modo { adicionar, editar };
    using AoConfirmar = std::function<void(const PontoRegistro& linha)>;

    // editando: the selected row in editar mode.
    Instrumentos_tela_pontos(Ambiente& amb, pontos::ContextoFaixa contexto, Modo modo,
        std::optional<PontoRegistro> editando, AoConfirmar ao_confirmar, QWidget* pai = nullptr);

    void confirmar();

    QLineEdit* de = nullptr;
    QLineEdit* a = nullptr;
    QLineEdit* ponto = nullptr;
    QLineEdit* tolerancia = nullptr;
    QLineEdit* resolucao = nullptr;
    QLineEdit* corrente = nullptr; // types 3 and 5 only
    QPushButton* btn_cancelar = nullptr;
    QPushButton* btn_confirmar = nullptr;
    faixas_ui::LinhaMensagem* mensagem = nullptr;

private:
    void atualizar_corrente();

    pontos::ContextoFaixa contexto_;
    AoConfirmar ao_confirmar_;
};

// Opens the dialog over pai, or, when the span it needs is not set, shows the error
// toast that says so and opens nothing.
Instrumentos_tela_pontos* abrir_tela_pontos(Ambiente& amb, const pontos::ContextoFaixa& contexto,
    Instrumentos_tela_pontos::Modo modo, std::optional<PontoRegistro> editando,
    Instrumentos_tela_pontos::AoConfirmar ao_confirmar, QWidget* pai);

} // namespace termovix
