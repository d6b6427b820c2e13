#pragma once
// Field lengths. A text longer than its field may hold is refused whole, with a
// message naming the field, and never cut: typing stops at the limit, a paste that
// would pass it changes nothing and raises the error toast, and the save checks
// again, since a record loaded from the database keeps its whole text on screen.
// QLineEdit::maxLength is not used for this because it silently cuts both a paste
// and a text set by the program.
#include <QList>
#include <QString>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace termovix {

struct Ambiente;

// "O campo "Nome" aceita no máximo 120 caracteres."
QString texto_campo_longo(const QString& nome, int maximo);

// Limits the field to maximo characters; rotulo is the field's label as the window
// shows it (a trailing mandatory mark " (*)" stays out of the messages).
void limitar_campo(const Ambiente& amb, QLineEdit* campo, const QString& rotulo, int maximo);
// The same for a text box: an edit that would pass the limit is undone at once.
void limitar_campo(const Ambiente& amb, QPlainTextEdit* campo, const QString& rotulo, int maximo);

// For a text typed where there is no field to limit (a prompt): false, after the
// error toast over janela, when it is longer than maximo.
bool texto_cabe(const Ambiente& amb, QWidget* janela, const QString& texto, const QString& nome, int maximo);

// The message of the first limited field whose text is longer than its limit.
std::optional<QString> campo_longo_demais(const QList<QLineEdit*>& campos);
// The same over every limited field and text box inside janela, in creation order.
std::optional<QString> campo_longo_demais_em(const QWidget* janela);

} // namespace termovix
