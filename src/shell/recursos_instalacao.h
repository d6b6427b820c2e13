#pragma once
// What the program takes from its installation folder before the first window: the
// fonts every window and certificate draws with, and the toolkit's own Brazilian
// Portuguese texts for its standard dialogs (file choosers, their buttons). Both come
// from the folder and never from the workstation, so every machine shows the same
// glyphs in the same language.
#include <QStringList>

class QApplication;
class QCoreApplication;

namespace termovix {

struct Instalacao;

// Registers every font file of the fonts folder; the families they brought.
QStringList carregar_fontes(const Instalacao& instalacao);

// Installs the toolkit's pt_BR texts from the translations folder on app, with the
// few texts of its file choosers that file lacks; false when the file is missing or
// unreadable there (the dialogs then stay in English).
bool carregar_traducoes(QCoreApplication& app, const Instalacao& instalacao);

// All of the above, then the theme: the first window shown (the login, and the
// self-registration opened from it) already has the program's look.
void preparar_aplicacao(QApplication& app, const Instalacao& instalacao);

} // namespace termovix
