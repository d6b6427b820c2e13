/*
 * Paints an instrument's drift from the data last given to mostrar. Each paint works everything
 * out again: certificate positions, value range, tick step and text widths come first, because the
 * plot area is what they leave over. Drawing then goes from back to front, with tolerance bands,
 * grid, axes, date labels, series and finally the legend. Values pass to pixels through two small
 * functions inside paintEvent, and a series' index picks its colour in band, curve and legend
 * alike.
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

// The palette has eight colours and wraps round: series 8 gets the colour of series 0.
QColor cor_serie(int i)
{
    return cores[i % int(std::size(cores))];
}

// A tick step of 1, 2 or 5 times a power of ten giving about `marcas` ticks.
double passo_marcas(double amplitude, int marcas)
{
    // The amplitude must be above zero for the logarithm. An amplitude of 1.16 with 6 marks gives
    // 0.193 raw and a power of 0.1; 1 x 0.1 is too small, so the step is 0.2.
    const double bruto = amplitude / std::max(1, marcas);
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : { 1.0, 2.0, 5.0 })
        if (m * potencia >= bruto)
            return m * potencia;
    // Taken when even 5 times the power is too small: a raw step of 0.7 gives 1.
    return 10 * potencia;
}

// Decimals needed to write a tick: a step of 0.2 needs 1, 0.05 needs 2, and 20 needs none. The
// tiny addition keeps an exact power such as 0.001 from falling to the next lower integer through
// rounding in log10.
int casas_do_passo(double passo)
{
    return std::max(0, int(-std::floor(std::log10(passo) + 1e-9)));
}

} // namespace

Grafico_deriva::Grafico_deriva(QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("grafico_deriva"));
    setMinimumHeight(220);
    // Without this the white set below as the Window colour would not be painted.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void Grafico_deriva::mostrar(const historico::Deriva& deriva)
{
    // Keeps its own copy, so the caller's data may go away; update only schedules the repaint.
    deriva_ = deriva;
    update();
}

QList<Grafico_deriva::Posicao> Grafico_deriva::posicoes(const historico::Deriva& deriva)
{
    QList<Posicao> r;
    // A certificate appears once for each nominal point it measured, hence the test by id before
    // adding it.
    for (const historico::SerieDeriva& s : deriva.series)
        for (const historico::MedidaDeriva& m : s.medidas)
            if (std::none_of(r.cbegin(), r.cend(),
                    [&](const Posicao& p) { return p.id_certificado == m.id_certificado; }))
                r.append({ m.id_certificado, m.emitido_em, QString() });
    // The id settles equal issue times, so the order is the same on every paint.
    std::sort(r.begin(), r.end(), [](const Posicao& a, const Posicao& b) {
        return a.emitido_em != b.emitido_em ? a.emitido_em < b.emitido_em
                                            : a.id_certificado < b.id_certificado;
    });
    const QString dia = QStringLiteral("dd/MM/yyyy");
    for (Posicao& p : r) {
        // The count includes the position itself, so more than 1 means that another certificate
        // shares the day.
        const bool mesmo_dia = std::count_if(r.cbegin(), r.cend(), [&](const Posicao& o) {
            return o.emitido_em.date() == p.emitido_em.date();
        }) > 1;
        p.rotulo = p.emitido_em.toString(mesmo_dia ? dia + QStringLiteral(" HH:mm") : dia);
    }
    return r;
}

void Grafico_deriva::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = g.fontMetrics();

    const QString unidade
        = deriva_.unidade.isEmpty() ? QString() : QStringLiteral(" (") + deriva_.unidade + QLatin1Char(')');
    const QRect titulo(0, 4, width(), fm.height());
    g.drawText(
        titulo, Qt::AlignHCenter, QStringLiteral("Erro ± incerteza expandida por ponto nominal") + unidade);

    const QList<Posicao> x_posicoes = posicoes(deriva_);
    if (x_posicoes.isEmpty()) {
        g.drawText(
            rect(), Qt::AlignCenter, QStringLiteral("Nenhum certificado registrado para este instrumento."));
        return;
    }
    // Both limits start at zero, which keeps the zero line inside the plot even when the errors
    // are all on one side.
    double y_min = 0;
    double y_max = 0;
    for (const historico::SerieDeriva& s : deriva_.series) {
        for (const historico::MedidaDeriva& m : s.medidas) {
            // A measurement without uncertainty counts as a bare point when the range is
            // stretched.
            const double u = m.incerteza.value_or(0);
            y_min = std::min(y_min, m.erro - u);
            y_max = std::max(y_max, m.erro + u);
        }
        if (s.tolerancia) {
            y_min = std::min(y_min, -*s.tolerancia);
            y_max = std::max(y_max, *s.tolerancia);
        }
    }
    // If everything is zero the range would have no height, and y_de would divide by zero. It
    // becomes -1 to 1.
    if (y_max - y_min < 1e-12) {
        y_min -= 1;
        y_max += 1;
    }
    // Leaves 8% of the range free at each end. Limits of -0.5 and 0.5 become -0.58 and 0.58, so
    // bars and bands do not touch the frame.
    const double margem_y = (y_max - y_min) * 0.08;
    y_min -= margem_y;
    y_max += margem_y;

    const double passo = passo_marcas(y_max - y_min, 6);
    const int casas = casas_do_passo(passo);
    int largura_rotulo = 0;
    // Starts at the first multiple of the step inside the range: from -0.58 with step 0.2 that is
    // -0.4. The drawing loops below repeat these bounds, so the width measured here suits the
    // labels they draw.
    for (double v = std::ceil(y_min / passo) * passo; v <= y_max; v += passo)
        largura_rotulo = std::max(largura_rotulo, fm.horizontalAdvance(com_virgula(precisao(v, casas))));

    // Legend on the right, one line per series with its own tolerance.
    QStringList legenda;
    for (const historico::SerieDeriva& s : deriva_.series) {
        QString linha = QStringLiteral("Ponto ") + com_virgula(precisao(s.nominal, s.casas));
        if (s.tolerancia)
            linha += QStringLiteral(" (tolerância ±") + com_virgula(QString::number(*s.tolerancia))
                + QLatin1Char(')');
        legenda << linha;
    }
    int largura_legenda = 0;
    for (const QString& l : legenda)
        largura_legenda = std::max(largura_legenda, fm.horizontalAdvance(l));
    // Room for the colour swatch and the gaps: with the offsets used at the end, the longest text
    // stops 10 pixels before the widget's right edge.
    largura_legenda += 28;

    const QRectF area(largura_rotulo + 14, titulo.bottom() + 10,
        width() - largura_rotulo - 28 - largura_legenda, height() - titulo.bottom() - 16 - 2 * fm.height());
    // In a very small widget only the title is painted.
    if (area.width() < 40 || area.height() < 40)
        return;
    // One place per certificate, in issue order: two of the same day stay apart.
    const auto x_de = [&](qlonglong id) {
        // Positions are evenly spaced and take no account of elapsed time. Each certificate sits
        // in the middle of its share of the width: with four, at 1/8, 3/8, 5/8 and 7/8.
        qsizetype i = 0;
        while (i < x_posicoes.size() && x_posicoes[i].id_certificado != id)
            ++i;
        return area.left() + area.width() * (double(i) + 0.5) / double(x_posicoes.size());
    };
    // Pixels grow downwards, so y_min lands on the bottom edge and y_max on the top.
    const auto y_de = [&](double v) { return area.bottom() - area.height() * (v - y_min) / (y_max - y_min); };

    for (int i = 0; i < deriva_.series.size(); ++i) {
        const historico::SerieDeriva& s = deriva_.series[i];
        if (!s.tolerancia)
            continue;
        QColor fundo = cor_serie(i);
        // Nearly transparent, so that overlapping bands of several series still show through one
        // another.
        fundo.setAlpha(25);
        const double tol = *s.tolerancia;
        g.fillRect(QRectF(QPointF(area.left(), y_de(tol)), QPointF(area.right(), y_de(-tol))), fundo);
        g.setPen(QPen(cor_serie(i), 1, Qt::DashLine));
        g.drawLine(QPointF(area.left(), y_de(tol)), QPointF(area.right(), y_de(tol)));
        g.drawLine(QPointF(area.left(), y_de(-tol)), QPointF(area.right(), y_de(-tol)));
    }

    g.setPen(QPen(QColor(220, 220, 220), 1));
    for (double v = std::ceil(y_min / passo) * passo; v <= y_max; v += passo) {
        const double y = y_de(v);
        g.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(area);
    g.drawLine(QPointF(area.left(), y_de(0)), QPointF(area.right(), y_de(0)));
    for (double v = std::ceil(y_min / passo) * passo; v <= y_max; v += passo) {
        // Repeated addition can leave a tiny value where zero belongs, which might print with a
        // minus sign. Anything nearer to zero than half a step is written as 0.
        const QString texto = com_virgula(precisao(std::abs(v) < passo / 2 ? 0 : v, casas));
        g.drawText(QRectF(0, y_de(v) - fm.height() / 2.0, largura_rotulo + 8, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, texto);
    }
    // Each certificate's date (and time, when another shares the day), as many as fit
    // without touching.
    double ultima_direita = -1e9;
    for (const Posicao& p : x_posicoes) {
        const double x = x_de(p.id_certificado);
        const double w = fm.horizontalAdvance(p.rotulo);
        const double esquerda = std::clamp(x - w / 2, area.left() - largura_rotulo, area.right() - w);
        g.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
        // The tick mark is already drawn; only the text is dropped when it would start less than 8
        // pixels after the previous one. The huge negative start value lets the first label
        // through.
        if (esquerda < ultima_direita + 8)
            continue;
        g.drawText(QPointF(esquerda, area.bottom() + 4 + fm.ascent()), p.rotulo);
        ultima_direita = esquerda + w;
    }

    for (int i = 0; i < deriva_.series.size(); ++i) {
        const historico::SerieDeriva& s = deriva_.series[i];
        const QColor cor = cor_serie(i);
        // Series side by side at each calibration, so that every bar stays visible.
        const double deslocamento = (i - (deriva_.series.size() - 1) / 2.0) * 4;
        QPainterPath linha;
        // The curve joins the measurements in list order, which follows issue order. Certificates
        // that lack this point are passed over by a straight line.
        for (int k = 0; k < s.medidas.size(); ++k) {
            const historico::MedidaDeriva& m = s.medidas[k];
            const QPointF p(x_de(m.id_certificado) + deslocamento, y_de(m.erro));
            if (k == 0)
                linha.moveTo(p);
            else
                linha.lineTo(p);
        }
        g.setPen(QPen(cor, 1.5));
        g.setBrush(Qt::NoBrush);
        g.drawPath(linha);
        for (const historico::MedidaDeriva& m : s.medidas) {
            const double x = x_de(m.id_certificado) + deslocamento;
            if (m.incerteza) {
                const double u = *m.incerteza;
                g.drawLine(QPointF(x, y_de(m.erro - u)), QPointF(x, y_de(m.erro + u)));
                // Short caps close the uncertainty bar at both ends; a measurement without
                // uncertainty gets only its dot.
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
        g.fillRect(QRectF(x_legenda, y + fm.height() / 2.0 - 2, 14, 4), cor_serie(i));
        g.setPen(Qt::black);
        g.drawText(QPointF(x_legenda + 20, y + fm.ascent()), legenda[i]);
    }
}

} // namespace termovix
