#pragma once
// The top-level windows a test opened: finding the one of a kind that is showing, and
// closing them all between test functions.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace termovix::teste {

// The visible window of that class, once pending deletions have run; null if none.
template <class T> T* janela()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

inline void fechar_janelas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace termovix::teste
