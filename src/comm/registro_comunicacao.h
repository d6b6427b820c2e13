#pragma once
// The serial trace the laboratory can send with a report: one Qt logging category
// per device area, every frame sent and received in hexadecimal with the time it
// crossed the line. Off by default; QT_LOGGING_RULES ("termovix.comm.*.debug=true")
// or gravar_em (the program's --registrar-comunicacao option) switches it on.
#include "comm/linha_serial.h"

#include <QLoggingCategory>
#include <QStringList>
#include <memory>
#include <optional>

namespace termovix::registro {

const QLoggingCategory& kestro();
const QLoggingCategory& vortal();
const QLoggingCategory& forno();
const QLoggingCategory& plurex();

// The line itself, traced under categoria: what is written and what is read.
std::unique_ptr<LinhaSerial> rastrear(std::unique_ptr<LinhaSerial> linha, const QLoggingCategory& categoria);

// One trace line: "2026-12-31 18:40:00.125 enviado 01 0A FF".
QString linha_registro(const QDateTime& quando, bool enviado, const QByteArray& bytes);

// The file named by the program's option "--registrar-comunicacao <arquivo>" (or
// "--registrar-comunicacao=<arquivo>") among its arguments; nothing without it, and
// an empty name when the option ends the arguments.
std::optional<QString> arquivo_da_opcao(const QStringList& argumentos);

// Switches every category on and appends their lines to arquivo (the rest of the
// program's messages go where they went before). False, with the reason in erro,
// when the file cannot be opened for writing.
bool gravar_em(const QString& arquivo, QString* erro);

} // namespace termovix::registro
