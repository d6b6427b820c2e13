#pragma once
// The common window of the three standard pickers: caption, "Buscar por" options,
// search field, table, "Selecionado" fields, "Sair" and "Definir". What "Definir"
// does with the chosen row is each picker's own (Calibrador_tela_busca,
// Forno_tela_busca, Sensor_padrao_tela_busca).
#include "standards/busca_padroes.h"

#include <QWidget>

class QButtonGroup;
class QLineEdit;
class QTableWidget;

namespace termovix {
struct Ambiente;
}

namespace termovix::padroes {

class Padrao_tela_busca : public QWidget {
    Q_OBJECT
public:
    ~Padrao_tela_busca() override;

    // Lists the standards matching the search field under the chosen option.
    void buscar();
    // "Definir" (and a double click): refuses an empty selection, else hands the
    // row to the picker.
    void definir();

    QLineEdit* campo_busca() const { return busca_; }
    QTableWidget* tabela() const { return tabela_; }

protected:
    Padrao_tela_busca(Ambiente& amb, TipoBusca tipo, QWidget* pai);

    // The chosen row's texts, in the picker's column order.
    virtual void escolhido(const QStringList& linha) = 0;
    void recusar(const QString& texto);
    // Closes the picker; the grab goes back to the caller.
    void fechar();

    Ambiente& amb_;

private:
    void selecao_alterada();

    TipoBusca tipo_;
    QButtonGroup* criterios_;
    QLineEdit* busca_;
    QTableWidget* tabela_;
    QLineEdit* sel_id_;
    QLineEdit* sel_identificacao_;
    QLineEdit* sel_extra_ = nullptr;
};

} // namespace termovix::padroes
