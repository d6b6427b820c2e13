#pragma once
// The text context menu of every entry and text field ("Recortar", "Copiar",
// "Colar", "Selecionar tudo"), Control+A in multi-line fields, and no Control+Tab
// page switching in tab sets.
class QMenu;
class QObject;
class QWidget;

namespace termovix {

// Installs all three on the whole application, present and future windows. The
// filter lives as long as dono.
void instalar_menu_contexto(QObject* dono);
// The menu for one field (a QLineEdit, QTextEdit or QPlainTextEdit), owned by the caller.
QMenu* criar_menu_contexto(QWidget* campo);

} // namespace termovix
