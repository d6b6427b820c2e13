#pragma once
// Distribuir_pontos_multicalibracoes_ux: the point-distribution dialog of the
// multicalibration windows. It appends rows {order label, value} to their points table
// and runs their renumbering. Its logic is Distribuir_pontos_multicalibracoes.
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;

namespace termovix {

struct Ambiente;

class Distribuir_pontos_multicalibracoes_ux : public QWidget {
    Q_OBJECT
public:
    // tabela: the points table, columns ordem and ponto; funcao: its renumbering.
    Distribuir_pontos_multicalibracoes_ux(Ambiente& amb, const QString& unidade, QStandardItemModel* tabela,
        std::function<void()> funcao, QWidget* pai = nullptr);

    void confirmar();

    QLineEdit* unidade = nullptr;
    QSpinBox* quantidade = nullptr;
    QLineEdit* inicial = nullptr;
    QLineEdit* final_ = nullptr;
    QPushButton* btn_cancelar = nullptr;
    QPushButton* btn_confirmar = nullptr;

private:
    Ambiente& amb_;
    QStandardItemModel* tabela_;
    std::function<void()> funcao_;
};

} // namespace termovix
