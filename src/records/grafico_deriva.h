#pragma once
// The drift chart of an instrument: for each nominal point, its error with the
// expanded uncertainty as a bar, across the certificates in issue order; each point's
// tolerance as a band around zero in its colour; the unit in the title. Drawn with QPainter, so that no chart
// library is needed.
#include "records/historico_consultas.h"

#include <QWidget>

namespace termovix {

class Grafico_deriva : public QWidget {
    Q_OBJECT
public:
    explicit Grafico_deriva(QWidget* pai = nullptr);

    void mostrar(const historico::Deriva& deriva);
    const historico::Deriva& deriva() const { return deriva_; }

    // A certificate's place on the time axis: one each, in issue order, labelled with
    // its date, and with its time where another certificate shares the day.
    struct Posicao {
        qlonglong id_certificado = 0;
        QDateTime emitido_em;
        QString rotulo;
    };
    static QList<Posicao> posicoes(const historico::Deriva& deriva);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    historico::Deriva deriva_;
};

} // namespace termovix
