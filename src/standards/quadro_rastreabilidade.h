#pragma once
// The frame of one traceability row: last calibration, validity, certificate number
// and traceability text, with the module identification for the calibrator's inputs.
#include "standards/registro_padrao.h"

#include <QGroupBox>

class QLineEdit;

namespace termovix {
struct Ambiente;
}

namespace termovix::padroes {

class Campo_data;

class Quadro_rastreabilidade : public QGroupBox {
    Q_OBJECT
public:
    Quadro_rastreabilidade(const Ambiente& amb, const QString& titulo, const QString& nome_esp,
        bool com_identificacao, QWidget* pai = nullptr);

    const QString& nome_esp() const { return nome_esp_; }
    // The identification is the frame's own only for the module inputs.
    Rastreio ler() const;
    void preencher(const Rastreio& rastreio);
    void limpar();
    // Read-only makes the calendars unusable too.
    void set_editavel(bool editavel);
    bool editavel() const { return editavel_; }

    QLineEdit* identificacao() const { return identificacao_; }
    Campo_data* ultima_calibracao() const { return ultima_; }
    Campo_data* validade() const { return validade_; }
    QLineEdit* num_cert() const { return num_cert_; }
    QLineEdit* rastr() const { return rastr_; }

private:
    QString nome_esp_;
    bool editavel_ = true;
    QLineEdit* identificacao_ = nullptr;
    Campo_data* ultima_;
    Campo_data* validade_;
    QLineEdit* num_cert_;
    QLineEdit* rastr_;
};

} // namespace termovix::padroes
