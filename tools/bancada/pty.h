#pragma once
// A pseudo-terminal whose slave side stands where the device's serial port would
// be. The simulator keeps a slave descriptor of its own open (in raw mode), so
// the master never reads an end-of-file while no program has the port open.
#include <QString>

class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return mestre_ >= 0; }
    QString erro() const { return erro_; }
    QString caminho() const { return caminho_; }
    int mestre() const { return mestre_; }

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
    QString erro_;
};
