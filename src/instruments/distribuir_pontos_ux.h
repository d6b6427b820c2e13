#pragma once
// Distribuir_pontos_ux: the instrument's point-distribution dialog, opened from the
// calibration points of the "Faixas" tab. Its logic is Distribuir_pontos.
#include "instruments/distribuir_pontos.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace termovix {

struct Ambiente;

// What the dialog does to the caller's points table.
struct DestinoDistribuicao {
    std::function<void()> esvaziar;
    std::function<void(const LinhaDistribuida&)> acrescentar;
    std::function<void()> renumerar; // func
    std::function<void()> salvar; // btn_salvar, pressed at the end when given
};

class Distribuir_pontos_ux : public QWidget {
    Q_OBJECT
public:
    Distribuir_pontos_ux(
        Ambiente& amb, pontos::ContextoFaixa contexto, DestinoDistribuicao destino, QWidget* pai = nullptr);

    void confirmar();

    QLineEdit* de = nullptr;
    QLineEdit* a = nullptr;
    QLineEdit* inicial = nullptr;
    QLineEdit* final_ = nullptr;
    QLineEdit* inicial_ma = nullptr; // types 3 and 5
    QLineEdit* final_ma = nullptr;
    QSpinBox* quantidade = nullptr;
    QLineEdit* tolerancia = nullptr;
    QLineEdit* resolucao = nullptr;
    QPushButton* btn_cancelar = nullptr;
    QPushButton* btn_confirmar = nullptr;

private:
    void atualizar_correntes();

    Ambiente& amb_;
    Distribuir_pontos logica_;
    DestinoDistribuicao destino_;
};

// Opens the dialog over pai, or, when the span it needs is not set, shows the error
// toast that says so and opens nothing (carregar).
Distribuir_pontos_ux* abrir_distribuir_pontos(
    Ambiente& amb, const pontos::ContextoFaixa& contexto, DestinoDistribuicao destino, QWidget* pai);

} // namespace termovix
