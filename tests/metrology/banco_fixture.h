#pragma once
// Small databases built by the tests themselves, so that what they assert does not
// depend on the contents of the shipped files.
#include <QString>
#include <QStringList>

namespace termovix::teste {

// Creates the file at caminho and runs the statements on it, one by one.
void criar_banco(const QString& caminho, const QStringList& comandos);

// SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray resumo_arquivo(const QString& caminho);

} // namespace termovix::teste
