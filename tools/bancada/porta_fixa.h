#pragma once
// A fixed name for the simulator's port: a symbolic link to its pseudo-terminal,
// so a simulator started again after being killed answers on the same name, as a
// USB adapter plugged back in does. A link left by a killed simulator is taken
// over; anything that is not a link is never touched.
#include <QString>

class PortaFixa {
public:
    enum class Falha { nenhuma, nao_e_link, sistema };

    // Points caminho at destino; on failure the link is not made and erro says why.
    PortaFixa(const QString& caminho, const QString& destino);
    // Removes the link, unless another simulator has taken the name over since.
    ~PortaFixa();
    PortaFixa(const PortaFixa&) = delete;
    PortaFixa& operator=(const PortaFixa&) = delete;

    Falha falha() const { return falha_; }
    QString erro() const { return erro_; }

private:
    QString caminho_;
    QString destino_;
    Falha falha_ = Falha::nenhuma;
    QString erro_;
};
