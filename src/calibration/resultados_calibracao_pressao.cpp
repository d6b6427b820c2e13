/*
 * Adds a row of four labelled read-only fields under the result table that the base class builds.
 * The base constructor takes the rows, their classification and the headings; the body then fills
 * the footer and has the window sized again.
 */
#include "calibration/resultados_calibracao_pressao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace termovix {

namespace {

// The nominal value, a standard/test pair for each of the four passes, then the tolerance: 1 + 4 ×
// 2 + 1 = 10 headings.
const QStringList cabecalhos { QStringLiteral("Valor Nominal"), QStringLiteral("1° Carga - Padrão"),
    QStringLiteral("1° Carga - Teste"), QStringLiteral("1° Descarga - Padrão"),
    QStringLiteral("1° Descarga - Teste"), QStringLiteral("2° Carga - Padrão"),
    QStringLiteral("2° Carga - Teste"), QStringLiteral("2° Descarga - Padrão"),
    QStringLiteral("2° Descarga - Teste"), QStringLiteral("Tolerância") };

} // namespace

Resultados_calibracao_pressao::Resultados_calibracao_pressao(Ambiente& amb, QList<QStringList> valores,
    QStringList val_classification, const QStringList& incertezas, QWidget* pai)
    : Resultados_calibracao_base(
        amb, std::move(valores), std::move(val_classification), cabecalhos, QLatin1Char('.'), pai)
{
    auto* grade = new QGridLayout;
    const QStringList rotulos { QStringLiteral("Incerteza de Medição"), QStringLiteral("Repetibilidade"),
        QStringLiteral("Erro Fiducial"), QStringLiteral("Histerese") };
    for (int i = 0; i < 4; ++i) {
        grade->addWidget(new QLabel(rotulos[i], this), 0, i);
        campos[i] = new QLineEdit(this);
        campos[i]->setReadOnly(true);
        // With any other size all four fields stay empty, and incertezas[i] is never read out of
        // range.
        if (incertezas.size() == 4)
            campos[i]->setText(no_separador(incertezas[i]));
        grade->addWidget(campos[i], 1, i);
    }
    rodape()->addLayout(grade);
    // Must come after the grid is in the footer, so that the size takes it in.
    caber_na_tela();
}

} // namespace termovix
