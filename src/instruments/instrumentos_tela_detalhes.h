#pragma once
// Instrumentos_tela_detalhes: the record window of every instrument type except the
// two sensor types, in the modes cadastrar, editar and visualizar.
#include "instruments/instrumentos_tela_detalhes_abrir.h"

#include <QWidget>
#include <memory>

namespace termovix {

class Instrumentos_tela_detalhes : public QWidget {
    Q_OBJECT
public:
    // Use abrir_detalhes_instrumento to show it modal over its opener. In editar and
    // visualizar without an instrument id the window closes at once.
    Instrumentos_tela_detalhes(Ambiente& amb, AberturaDetalhes abertura, QWidget* pai = nullptr);
    ~Instrumentos_tela_detalhes() override;

    // "Cadastrar (F5)" / "Salvar alterações (F5)".
    void incluir_registro();
    void alterar_registro();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace termovix
