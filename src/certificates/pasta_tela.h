#pragma once
// "Configurar pasta": the folder where certificates are written, and in its backup
// form the folder where backups are saved. One window for both.
#include "certificates/janela_preferencia.h"
#include "certificates/preferencias.h"

class QLineEdit;

namespace termovix {

class Pasta_tela : public Janela_preferencia {
    Q_OBJECT
public:
    Pasta_tela(Ambiente& amb, preferencias::Pasta qual, QWidget* pai = nullptr);

    QLineEdit* pasta;
    QPushButton* selecionar;

    void selecionar_pasta();

protected:
    bool salvar() override;

private:
    preferencias::Pasta qual_;
};

} // namespace termovix
