#pragma once
// The fixed visual theme and the colour roles the windows name.
#include <QColor>
#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

namespace termovix::estilo {

inline const QColor perigo { 0xdc, 0x35, 0x45 }; // danger: red
inline const QColor sucesso { 0x19, 0x87, 0x54 }; // success: green
inline const QColor primario { 0x0d, 0x6e, 0xfd }; // primary: blue
inline const QColor aviso { 0xff, 0xc1, 0x07 }; // warning: amber
inline const QColor apagado { 0x6c, 0x75, 0x7d }; // secondary: grey of disabled text

// The window text's families, first choice first. The installation's fonts
// folder carries every one but the first, so a symbol the first lacks is drawn
// from the next that has it and never as an empty box.
QStringList familias_interface();
// Installs the theme (fonts, palette, style sheet) on the application, and the rule
// that a table's column is never narrower than its heading.
void aplicar_tema(QApplication& app);
// Text colour of a label by role.
void cor_texto(QWidget* widget, const QColor& cor);

} // namespace termovix::estilo
