#pragma once
// Finding the windows a multicalibration window opened and the widgets inside a
// window by their object names, and disposing of closed ones.
#include <QApplication>
#include <QEvent>
#include <QStandardItemModel>
#include <QTest>
#include <QWidget>

namespace termovix::teste {

// The visible window of that class, or null.
template <typename T> T* janela_aberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The object at the end of a path of object names ("sensor_padrao/codigo") under
// raiz, never looked for inside another window that raiz opened; null when absent.
template <typename T> T* filho(QObject& raiz, const QString& caminho)
{
    QObject* atual = &raiz;
    for (const QString& nome : caminho.split(QLatin1Char('/'))) {
        QObject* achado = nullptr;
        QList<QObject*> fila = atual->children();
        while (!fila.isEmpty() && !achado) {
            QObject* o = fila.takeFirst();
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                continue;
            if (o->objectName() == nome)
                achado = o;
            else
                fila.append(o->children());
        }
        if (!achado)
            return nullptr;
        atual = achado;
    }
    return qobject_cast<T*>(atual);
}

inline void descartar_fechadas()
{
    // An object released with deleteLater lives until its DeferredDelete event is delivered;
    // sending those events here destroys it at once, without returning to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void fechar_todas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    descartar_fechadas();
}

inline QStringList linha_modelo(const QStandardItemModel* m, int linha)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r.append(m->index(linha, c).data().toString());
    return r;
}

inline QStringList coluna_modelo(const QStandardItemModel* m, int coluna)
{
    QStringList r;
    for (int l = 0; l < m->rowCount(); ++l)
        r.append(m->index(l, coluna).data().toString());
    return r;
}

inline void ativar(QWidget* janela)
{
    janela->show();
    janela->activateWindow();
    // QVERIFY returns from this helper only, so the calling test carries on after a failed
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(janela));
}

} // namespace termovix::teste
