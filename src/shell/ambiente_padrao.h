#pragma once
// The production Ambiente: Qt's message boxes, the toast windows, the system clock,
// QTimer, Qt's file dialogs and the desktop services, the shell's prompts and
// QNetworkAccessManager. Lives as long as the program.
#include "base/ambiente.h"

#include <memory>

namespace termovix {

class AmbientePadrao {
public:
    explicit AmbientePadrao(Instalacao instalacao);
    ~AmbientePadrao();
    AmbientePadrao(const AmbientePadrao&) = delete;
    AmbientePadrao& operator=(const AmbientePadrao&) = delete;

    Ambiente& ambiente() { return ambiente_; }

private:
    struct Servicos;
    std::unique_ptr<Servicos> servicos_;
    Ambiente ambiente_;
};

} // namespace termovix
