#pragma once
// Copy_With_Progress: runs one CopiaBanco, locks the given widgets while it runs and
// sets the gauge from the interface thread every 10 ms (the worker never touches a
// widget). When the copy ends, well or not, the widgets are unlocked and terminou
// runs on the interface thread.
#include "store/copia_banco.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QProgressBar;
class QWidget;

namespace termovix {

struct Ambiente;

class Copy_With_Progress : public QObject {
    Q_OBJECT
public:
    using Terminou = std::function<void(const CopiaBanco& copia)>;

    // Starts at once. Labels in travar are left as they are.
    Copy_With_Progress(Ambiente& amb, CopiaBanco::Sentido sentido, const QString& origem,
        const QString& destino, QProgressBar* gauge, const QList<QWidget*>& travar, QObject* pai,
        Terminou terminou);
    ~Copy_With_Progress() override;

    // True from the start until terminou has run; the windows refuse to close meanwhile.
    bool copiando() const { return copiando_; }
    // Blocks until the worker is done (tests; the interface polls instead).
    void aguardar();

private:
    void verificar();

    Ambiente& amb_;
    std::unique_ptr<CopiaBanco> copia_;
    QPointer<QProgressBar> gauge_;
    QList<QPointer<QWidget>> travados_;
    Terminou terminou_;
    int temporizador_ = 0;
    bool copiando_ = true;
};

} // namespace termovix
