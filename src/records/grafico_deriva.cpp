/*
 * Paints the drift chart from the Deriva last given to mostrar, which keeps a copy and queues a
 * repaint. Nothing computed is kept between paints: paintEvent derives ranges, tick step, label
 * widths and plot area from deriva_ and the widget's current size. The ranges must be final before
 * the plot area and the x_de and y_de mappings are used, because ticks, band and curves go through
 * the same figures. Layers follow back to front: tolerance band, grid, frame and labels, series,
 * legend.
 */
#include "records/grafico_deriva.h"

#include "base/numeros.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace termovix {

namespace {

// Distinct on white and for the common colour blindnesses.
const QColor cores[] = { QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 158, 115), QColor(204, 121, 167),
    QColor(230, 159, 0), QColor(86, 180, 233), QColor(0, 0, 0), QColor(120, 120, 120) };

// The palette wraps: with eight colours, series 8 gets the colour of series 0 again. Curve and
// legend both ask by series index, which keeps them matched.
QColor cor_serie(int i)
{
    return cores[i % int(std::size(cores))];
}

// A tick step of 1, 2 or 5 times a power of ten giving about `marcas` ticks.
double passo_marcas(double amplitude, int marcas)
{
    // The amplitude must be above zero, since log10 has no finite result there; paintEvent widens
    // a flat range first. For 0.54 and 6 marks, bruto is 0.09 and potencia 0.01; 0.01, 0.02 and
    // 0.05 are too small, so the step is 0.1.
    const double bruto = amplitude / std::max(1, marcas);
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : { 1.0, 2.0, 5.0 })
        if (m * potencia >= bruto)
            return m * potencia;
    return 10 * potencia;
}

int casas_do_passo(double passo)
{
    // Decimals needed to tell neighbouring ticks apart: a step of 0.05 has log10 of about -1.3,
    // floored to -2, hence 2 places; a step of 20 gives -1, raised to 0. The 1e-9 keeps a power of
    // ten whose logarithm lands a hair low, as 0.001 might, from gaining a place.
    return std::max(0, int(-std::floor(std::log10(passo) + 1e-9)));
}

} // namespace

Grafico_deriva::Grafico_deriva(QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("grafico_deriva"));
    setMinimumHeight(220);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void Grafico_deriva::mostrar(const historico::Deriva& deriva)
{
    deriva_ = deriva;
    // Only queues the paint event, so several calls in a row may end in a single repaint.
    update();
}

void Grafico_deriva::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = g.fontMetrics();

    const QRect titulo(0, 4, width(), fm.height());
    g.drawText(titulo, Qt::AlignHCenter, QStringLiteral("Erro ± incerteza expandida por ponto nominal"));

    qint64 t_min = 0;
    qint64 t_max = 0;
    double y_min = 0;
    double y_max = 0;
    bool algum = false;
    for (const historico::SerieDeriva& s : deriva_.series)
        for (const historico::MedidaDeriva& m : s.medidas) {
            const qint64 t = m.emitido_em.toSecsSinceEpoch();
            // Without an uncertainty only the error itself widens the range.
            const double u = m.incerteza.value_or(0);
            // The first measurement seeds all four limits. Starting from the zeros above would
            // stretch the time axis back to 1970.
            if (!algum) {
                t_min = t_max = t;
                y_min = m.erro - u;
                y_max = m.erro + u;
                algum = true;
            }
            t_min = std::min(t_min, t);
            t_max = std::max(t_max, t);
            y_min = std::min(y_min, m.erro - u);
            y_max = std::max(y_max, m.erro + u);
        }
    // A tolerance alone is not charted: without a measurement there is no time range to draw it
    // over.
    if (!algum) {
        g.drawText(
            rect(), Qt::AlignCenter, QStringLiteral("Nenhum certificado registrado para este instrumento."));
        return;
    }
    if (deriva_.tolerancia) {
        y_min = std::min(y_min, -*deriva_.tolerancia);
        y_max = std::max(y_max, *deriva_.tolerancia);
    }
    // Zero is kept in range because the zero line is drawn unconditionally further down.
    y_min = std::min(y_min, 0.0);
    y_max = std::max(y_max, 0.0);
    // Happens when the errors are all zero with neither uncertainty nor tolerance. The range
    // becomes -1 to 1, which spares passo_marcas a logarithm of zero and y_de a division by zero.
    if (y_max - y_min < 1e-12) {
        y_min -= 1;
        y_max += 1;
    }
    const double margem_y = (y_max - y_min) * 0.08;
    y_min -= margem_y;
    y_max += margem_y;
    // A single calibration still gets a time axis: half a year either side.
    if (t_max == t_min) {
        t_min -= 182LL * 86400;
        t_max += 182LL * 86400;
    } else {
        // A twentieth of the span on each side. Integer division gives no margin under 20 seconds,
        // but t_max still exceeds t_min, as x_de needs.
        const qint64 margem_t = (t_max - t_min) / 20;
        t_min -= margem_t;
        t_max += margem_t;
    }

    // For -1.16 to 1.16 the raw step is about 0.39, rounded up to 0.5 with one decimal; the ticks
    // start at ceil(-2.32) * 0.5 = -1 and run to 1.
    const double passo = passo_marcas(y_max - y_min, 6);
    const int casas = casas_do_passo(passo);
    // The widest tick label sets the left margin, so it has to be known before the plot area is
    // laid out.
    int largura_rotulo = 0;
    for (double v = std::ceil(y_min / passo) * passo; v <= y_max; v += passo)
        largura_rotulo = std::max(largura_rotulo, fm.horizontalAdvance(com_virgula(precisao(v, casas))));

    // Legend on the right, one line per series and one for the band.
    QStringList legenda;
    for (const historico::SerieDeriva& s : deriva_.series)
        legenda << QStringLiteral("Ponto ") + com_virgula(precisao(s.nominal, s.casas));
    if (deriva_.tolerancia)
        legenda << QStringLiteral("Tolerância ±") + com_virgula(QString::number(*deriva_.tolerancia));
    int largura_legenda = 0;
    for (const QString& l : legenda)
        largura_legenda = std::max(largura_legenda, fm.horizontalAdvance(l));
    // Room for the colour sample and gaps. The text starts 32 pixels right of the plot and so ends
    // 10 pixels before the widget's edge.
    largura_legenda += 28;

    const QRectF area(largura_rotulo + 14, titulo.bottom() + 10,
        width() - largura_rotulo - 28 - largura_legenda, height() - titulo.bottom() - 16 - 2 * fm.height());
    // Too small a widget shows just the title; past this point the width and height are surely
    // positive.
    if (area.width() < 40 || area.height() < 40)
        return;
    // Linear maps from data to pixels. They capture the limits by reference, so changing t_min or
    // y_max after this line would shift whatever is drawn later. y_de subtracts from the bottom
    // because widget coordinates grow downwards.
    const auto x_de
        = [&](qint64 t) { return area.left() + area.width() * double(t - t_min) / double(t_max - t_min); };
    const auto y_de = [&](double v) { return area.bottom() - area.height() * (v - y_min) / (y_max - y_min); };

    // Painted first, so that grid, bars and curves stay visible over the translucent fill.
    if (deriva_.tolerancia) {
        const double tol = *deriva_.tolerancia;
        g.fillRect(QRectF(QPointF(area.left(), y_de(tol)), QPointF(area.right(), y_de(-tol))),
            QColor(0, 158, 115, 40));
        g.setPen(QPen(QColor(0, 158, 115), 1, Qt::DashLine));
        g.drawLine(QPointF(area.left(), y_de(tol)), QPointF(area.right(), y_de(tol)));
        g.drawLine(QPointF(area.left(), y_de(-tol)), QPointF(area.right(), y_de(-tol)));
    }

    g.setPen(QPen(QColor(220, 220, 220), 1));
    // Same start, step and end as the measuring loop above, so each grid line has a label that
    // fits the margin.
    for (double v = std::ceil(y_min / passo) * passo; v <= y_max; v += passo) {
        const double y = y_de(v);
        g.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(area);
    g.drawLine(QPointF(area.left(), y_de(0)), QPointF(area.right(), y_de(0)));
    for (double v = std::ceil(y_min / passo) * passo; v <= y_max; v += passo) {
        // Adding the step repeatedly can leave a tiny remainder instead of zero; a tick within
        // half a step of zero is printed as exactly 0.
        const QString texto = com_virgula(precisao(std::abs(v) < passo / 2 ? 0 : v, casas));
        g.drawText(QRectF(0, y_de(v) - fm.height() / 2.0, largura_rotulo + 8, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, texto);
    }
    // Dates at both ends and in between, as many as fit without touching.
    const int largura_data = fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 24;
    // At least two, for both ends of the axis; this also keeps the divisor datas - 1 from being
    // zero.
    const int datas = std::max(2, int(area.width() / largura_data));
    double ultima_direita = -1e9;
    for (int i = 0; i < datas; ++i) {
        const qint64 t = t_min + (t_max - t_min) * i / (datas - 1);
        const double x = x_de(t);
        const QString texto = QDateTime::fromSecsSinceEpoch(t).date().toString(QStringLiteral("dd/MM/yyyy"));
        const double w = fm.horizontalAdvance(texto);
        const double esquerda = std::clamp(x - w / 2, area.left() - largura_rotulo, area.right() - w);
        g.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
        // A date that would come within 8 pixels of the previous one loses its text but keeps its
        // tick mark.
        if (esquerda < ultima_direita + 8)
            continue;
        g.drawText(QPointF(esquerda, area.bottom() + 4 + fm.ascent()), texto);
        ultima_direita = esquerda + w;
    }

    // The offsets centre the group on the true date: three series are shifted by -4, 0 and 4
    // pixels.
    for (int i = 0; i < deriva_.series.size(); ++i) {
        const historico::SerieDeriva& s = deriva_.series[i];
        const QColor cor = cor_serie(i);
        // Series side by side at each calibration, so that every bar stays visible.
        const double deslocamento = (i - (deriva_.series.size() - 1) / 2.0) * 4;
        QPainterPath linha;
        // Points are joined in list order, so the curve runs left to right only while medidas is
        // in issue order, as deriva_do_instrumento fills it.
        for (int k = 0; k < s.medidas.size(); ++k) {
            const historico::MedidaDeriva& m = s.medidas[k];
            const QPointF p(x_de(m.emitido_em.toSecsSinceEpoch()) + deslocamento, y_de(m.erro));
            if (k == 0)
                linha.moveTo(p);
            else
                linha.lineTo(p);
        }
        g.setPen(QPen(cor, 1.5));
        // With a brush set, drawPath would fill the open curve as if it were closed.
        g.setBrush(Qt::NoBrush);
        g.drawPath(linha);
        for (const historico::MedidaDeriva& m : s.medidas) {
            const double x = x_de(m.emitido_em.toSecsSinceEpoch()) + deslocamento;
            // A missing uncertainty leaves a bare dot, not a bar of zero length.
            if (m.incerteza) {
                const double u = *m.incerteza;
                g.drawLine(QPointF(x, y_de(m.erro - u)), QPointF(x, y_de(m.erro + u)));
                g.drawLine(QPointF(x - 2, y_de(m.erro - u)), QPointF(x + 2, y_de(m.erro - u)));
                g.drawLine(QPointF(x - 2, y_de(m.erro + u)), QPointF(x + 2, y_de(m.erro + u)));
            }
            g.setBrush(cor);
            g.drawEllipse(QPointF(x, y_de(m.erro)), 3, 3);
            g.setBrush(Qt::NoBrush);
        }
    }

    const double x_legenda = area.right() + 12;
    for (int i = 0; i < legenda.size(); ++i) {
        const double y = area.top() + i * (fm.height() + 4);
        // The tolerance entry was appended last, so the entries before it share their index with
        // the series and take the same colour.
        const bool banda = deriva_.tolerancia && i == legenda.size() - 1;
        const QColor cor = banda ? QColor(0, 158, 115) : cor_serie(i);
        if (banda)
            g.fillRect(QRectF(x_legenda, y + 2, 14, fm.height() - 4), QColor(0, 158, 115, 60));
        else
            g.fillRect(QRectF(x_legenda, y + fm.height() / 2.0 - 2, 14, 4), cor);
        g.setPen(Qt::black);
        g.drawText(QPointF(x_legenda + 20, y + fm.ascent()), legenda[i]);
    }
}

} // namespace termovix
