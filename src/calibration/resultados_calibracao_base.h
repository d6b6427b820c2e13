#pragma once
// What the two result views share: the heading, the filter menu ("Todas",
// "Dentro", "Fora"), the table whose rows outside their tolerance are red, the
// legend and "OK (Esc)". Read-only.
#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace termovix {

struct Ambiente;

class Resultados_calibracao_base : public QWidget {
    Q_OBJECT
public:
    enum class Filtro { todas, dentro, fora };

    QTableWidget* tabela() const { return tabela_; }
    QToolButton* botao_filtro() const { return filtro_botao_; }
    QPushButton* botao_ok() const { return ok_; }
    Filtro filtro() const { return filtro_; }
    void filtrar(Filtro f);

protected:
    // separador: the window's one decimal separator; every number it shows uses it.
    Resultados_calibracao_base(Ambiente& amb, QList<QStringList> valores, QStringList classificacao,
        const QStringList& cabecalhos, QChar separador, QWidget* pai);
    // A number written with the window's separator; any other text as it is.
    QString no_separador(const QString& texto) const;
    // Where a subclass puts what goes under the table.
    QVBoxLayout* rodape() const { return rodape_; }
    // Sizes the window for its screen; a subclass that adds under the table calls it again.
    void caber_na_tela();

private:
    void preencher();

    QChar separador_;
    QList<QStringList> valores_;
    QStringList classificacao_;
    Filtro filtro_ = Filtro::todas;
    QTableWidget* tabela_;
    QToolButton* filtro_botao_;
    QPushButton* ok_;
    QVBoxLayout* rodape_;
};

} // namespace termovix
