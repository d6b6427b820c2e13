#pragma once
// The drift chart of an instrument: for each nominal point, its error with the
// expanded uncertainty as a bar, across the certificates in time; the tolerance as a
// band around zero. Drawn with QPainter, so that no chart library is needed.
#include "records/historico_consultas.h"

#include <QWidget>

namespace termovix {

class Grafico_deriva : public QWidget {
    Q_OBJECT
public:
    explicit Grafico_deriva(QWidget* pai = nullptr);

    void mostrar(const historico::Deriva& deriva);
    const historico::Deriva& deriva() const { return deriva_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    historico::Deriva deriva_;
};

} // namespace termovix
