#pragma once
// The one failure kind of the metrology library: a computation that cannot give a
// trustworthy number. The message is Portuguese and may be shown to the user as is;
// the window that started the computation decides how.
#include <QString>
#include <stdexcept>

namespace termovix::metrologia {

class Erro_metrologia : public std::runtime_error {
public:
    explicit Erro_metrologia(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

} // namespace termovix::metrologia
