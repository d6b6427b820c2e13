#pragma once
// "Emissor": the issuing laboratory's name, address and two information lines,
// printed at the foot of every certificate page.
#include "certificates/janela_preferencia.h"

class QLineEdit;

namespace termovix {

class Emissor_tela : public Janela_preferencia {
    Q_OBJECT
public:
    Emissor_tela(Ambiente& amb, QWidget* pai = nullptr);

    QLineEdit* nome;
    QLineEdit* endereco;
    QLineEdit* informacao1;
    QLineEdit* informacao2;

protected:
    bool salvar() override;
};

} // namespace termovix
