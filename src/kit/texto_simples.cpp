#include "kit/texto_simples.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace termovix {

namespace {

class FiltroTextoSimples : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // The tooltip's own label is left alone: the program hands it dica_simples,
        // whose markup only keeps the text as it is.
        if (evento->type() == QEvent::Polish)
            if (auto* rotulo = qobject_cast<QLabel*>(alvo); rotulo && !rotulo->inherits("QTipLabel"))
                rotulo->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

QString dica_simples(const QString& texto)
{
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + texto.toHtmlEscaped()
        + QStringLiteral("</p>");
}

void instalar_texto_simples(QObject* dono)
{
    qApp->installEventFilter(new FiltroTextoSimples(dono ? dono : qApp));
}

} // namespace termovix
