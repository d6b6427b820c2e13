/*
 * Opens a pseudo-terminal pair, keeps both ends for the object's lifetime and closes them in the
 * destructor.
 */
#include "pty.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

Pty::Pty()
{
    mestre_ = posix_openpt(O_RDWR | O_NOCTTY);
    char nome[128] = {};
    if (mestre_ < 0 || grantpt(mestre_) != 0 || unlockpt(mestre_) != 0
        || ptsname_r(mestre_, nome, sizeof nome) != 0) {
        // errno is read before close, which may overwrite it.
        erro_ = QString::fromLocal8Bit(std::strerror(errno));
        if (mestre_ >= 0)
            ::close(mestre_);
        mestre_ = -1;
        return;
    }
    caminho_ = QString::fromLocal8Bit(nome);
    escravo_ = ::open(nome, O_RDWR | O_NOCTTY);
    if (escravo_ >= 0) {
        termios t {};
        tcgetattr(escravo_, &t);
        // Without raw mode the terminal layer would echo and translate bytes of a binary protocol.
        cfmakeraw(&t);
        cfsetspeed(&t, B9600);
        tcsetattr(escravo_, TCSANOW, &t);
    }
    // Reads on the master return at once with EAGAIN when nothing has arrived.
    fcntl(mestre_, F_SETFL, fcntl(mestre_, F_GETFL) | O_NONBLOCK);
}

Pty::~Pty()
{
    if (escravo_ >= 0)
        ::close(escravo_);
    if (mestre_ >= 0)
        ::close(mestre_);
}
