#pragma once
// The page check of the main database, run on a worker once the login window is up:
// on a large file it takes a while, and the user must never wait for it to log in.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace termovix {

struct Ambiente;

// Checks the pages of the database and returns SQLite's findings, nothing when sound.
using VerificarPaginas = std::function<std::optional<QString>(const QString& banco)>;

// Starts the check on a worker; a damaged file is reported on janela as an error box
// that recommends restoring a backup. Nothing is reported once janela is gone.
void verificar_paginas_em_segundo_plano(Ambiente& amb, QWidget* janela, VerificarPaginas verificar);

// The error box's text for SQLite's findings.
QString texto_banco_danificado(const QString& achados);

} // namespace termovix
