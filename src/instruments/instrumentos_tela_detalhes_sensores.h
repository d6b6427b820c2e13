#pragma once
// Instrumentos_tela_detalhes_sensores: the record window of thermocouple (type 6)
// and resistance-thermometer (type 7) sensors, in the three modes.
#include "instruments/instrumentos_tela_detalhes_abrir.h"

#include <QWidget>
#include <memory>

namespace termovix {

class Instrumentos_tela_detalhes_sensores : public QWidget {
    Q_OBJECT
public:
    // Use abrir_detalhes_instrumento to show it modal over its opener.
    Instrumentos_tela_detalhes_sensores(Ambiente& amb, AberturaDetalhes abertura, QWidget* pai = nullptr);
    ~Instrumentos_tela_detalhes_sensores() override;

    void incluir_registro();
    void alterar_registro();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace termovix
