/*
 * Watches a copy by polling, so widgets are touched on the interface thread alone. The constructor
 * creates the CopiaBanco before it starts the timer, because verificar reads copia_ at each tick.
 * The first tick that finds the state no longer copiando cancels the timer, waits for the worker,
 * unlocks the widgets and reports the outcome once.
 */
#include "backup/copy_with_progress.h"

#include "base/ambiente.h"

#include <QLabel>
#include <QProgressBar>

namespace termovix {

Copy_With_Progress::Copy_With_Progress(Ambiente& amb, CopiaBanco::Sentido sentido, const QString& origem,
    const QString& destino, QProgressBar* gauge, const QList<QWidget*>& travar, QObject* pai,
    Terminou terminou)
    : QObject(pai)
    , amb_(amb)
    , gauge_(gauge)
    , terminou_(std::move(terminou))
{
    for (QWidget* w : travar) {
        if (!w || qobject_cast<QLabel*>(w))
            continue;
        w->setEnabled(false);
        travados_.append(w);
    }
    if (gauge_)
        gauge_->setValue(0);
    copia_ = std::make_unique<CopiaBanco>(sentido, origem, destino);
    temporizador_ = amb_.temporizadores->repetir(10, this, [this] { verificar(); });
}

Copy_With_Progress::~Copy_With_Progress()
{
    if (temporizador_)
        amb_.temporizadores->cancelar(temporizador_);
}

void Copy_With_Progress::aguardar()
{
    copia_->aguardar();
}

void Copy_With_Progress::verificar()
{
    if (gauge_)
        gauge_->setValue(copia_->percentual());
    if (copia_->estado() == EstadoCopia::copiando)
        return;
    amb_.temporizadores->cancelar(temporizador_);
    temporizador_ = 0;
    copia_->aguardar();
    for (const QPointer<QWidget>& w : travados_)
        if (w)
            w->setEnabled(true);
    // Cleared before the callback, so code run by terminou_ already finds copiando() false and may
    // close its window.
    copiando_ = false;
    if (terminou_)
        terminou_(*copia_);
}

} // namespace termovix
