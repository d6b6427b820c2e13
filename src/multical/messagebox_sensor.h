#pragma once
// The prompt of a multicalibration run that tells the operator which instrument to
// connect (or to read) and shows its data. OK is held back for five seconds so the
// operator reads which one before going on; "Abortar (Esc)", Esc and closing the
// window stop the run.
#include "kit/dialogo_resposta.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace termovix {

struct Ambiente;

class Messagebox_sensor : public DialogoResposta {
    Q_OBJECT
public:
    // resposta runs once: true after OK, false after an abort. dados: code,
    // identification, full description, type, wires or junction, channel.
    Messagebox_sensor(
        Ambiente& amb, const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta);
    ~Messagebox_sensor() override;

    // The dialog of the run's kind, modal over pai.
    static Messagebox_sensor* abrir(Ambiente& amb, QWidget* pai, bool indicador, const QString& prompt,
        const QStringList& dados, std::function<void(bool)> resposta);

    QLabel* texto = nullptr;
    QList<QLineEdit*> campos;

protected:
    // rotulos name the six fields of dados.
    Messagebox_sensor(Ambiente& amb, const QStringList& rotulos, const QString& prompt,
        const QStringList& dados, std::function<void(bool)> resposta);
    void keyPressEvent(QKeyEvent* evento) override;
};

// The same prompt for an indicator: code, identification, model, range, serial
// number, channel.
class Messagebox_indicador : public Messagebox_sensor {
    Q_OBJECT
public:
    Messagebox_indicador(
        Ambiente& amb, const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta);
};

} // namespace termovix
