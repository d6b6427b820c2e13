#pragma once
// "Instrumentos calibrados com este padrão": the certificates that cited a standard
// in a period (from its latest calibration to today unless changed), with their
// instruments and customers, exportable to a spreadsheet.
#include "records/rastreabilidade_reversa.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace termovix {

struct Ambiente;

class Padrao_tela_instrumentos_calibrados : public QWidget {
    Q_OBJECT
public:
    Padrao_tela_instrumentos_calibrados(Ambiente& amb, qlonglong id_padrao, const QString& identificacao,
        const QString& usuario, QWidget* pai = nullptr);

    void pesquisar();
    // Asks for a file through the save chooser and writes the list there.
    void exportar_csv();

    QDateEdit* de() const { return de_; }
    QDateEdit* ate() const { return ate_; }
    QTableWidget* tabela() const { return tabela_; }

private:
    void caber_colunas();

    Ambiente& amb_;
    qlonglong id_padrao_;
    QString identificacao_;
    bool permitido_ = false;
    QList<historico::CertificadoComPadrao> lista_;
    QDateEdit* de_ = nullptr;
    QDateEdit* ate_ = nullptr;
    QTableWidget* tabela_ = nullptr;
    QLabel* total_ = nullptr;
    QPushButton* exportar_ = nullptr;
};

} // namespace termovix
