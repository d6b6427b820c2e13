#pragma once
// The windows a step of a test opens, as the operator would find them on the screen.
#include "ambiente_de_teste.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace termovix::teste {

// The windows abrir_janelas opens and leaves shown, once they settled (they centre
// themselves 100 or 300 ms after opening); toasts are not windows here.
inline QList<QPointer<QWidget>> janelas_abertas_por(
    RelogioVirtual& tempo, const std::function<void()>& abrir_janelas)
{
    const QWidgetList antes = QApplication::topLevelWidgets();
    abrir_janelas();
    QCoreApplication::processEvents();
    tempo.avancar(400);
    QCoreApplication::processEvents();
    QList<QPointer<QWidget>> novas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!antes.contains(w) && w->isVisible() && !w->inherits("termovix::Toast"))
            novas << w;
    return novas;
}

} // namespace termovix::teste
