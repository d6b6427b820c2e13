#pragma once
// The 4–20 mA calculator: turns a current read on a transmitter into the process
// value of its range. Opened with abrir_janela over the opener, which gets the
// focus back when it closes.
#include "base/ambiente.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace termovix {

class Calculadora_4_20_ma_ux : public QWidget {
    Q_OBJECT
public:
    // The process values at 4 mA and at 20 mA as the opener holds them (comma or
    // point), the unit of the range and the decimals of the converted value.
    Calculadora_4_20_ma_ux(const Ambiente& amb, const QString& valor_4ma, const QString& valor_20ma,
        const QString& unidade, int casas, QWidget* pai = nullptr);

    void calcular();
    void copiar();

    QLineEdit* campo_4ma() const { return campo_4ma_; }
    QLineEdit* campo_20ma() const { return campo_20ma_; }
    QLineEdit* entrada() const { return entrada_; }
    QLineEdit* convertido() const { return convertido_; }
    QLabel* rotulo_convertido() const { return rotulo_convertido_; }
    QLabel* linha_erro() const { return erro_; }
    QPushButton* botao_calcular() const { return calcular_; }
    QPushButton* botao_copiar() const { return copiar_; }
    QPushButton* botao_fechar() const { return fechar_; }

private:
    void recusar(const QString& mensagem);

    Ambiente amb_;
    int casas_;
    QLineEdit* campo_4ma_;
    QLineEdit* campo_20ma_;
    QLineEdit* entrada_;
    QLineEdit* convertido_;
    QLabel* rotulo_convertido_;
    QLabel* erro_;
    QPushButton* calcular_;
    QPushButton* copiar_;
    QPushButton* fechar_;
};

} // namespace termovix
