/*
 * Swaps Qt's own placeholder text on focus changes: cleared on entering, restored from
 * placeholder_ on leaving, while the base handlers still do the normal focus work.
 */
#include "kit/entry_with_placeholder.h"

namespace termovix {

EntryWithPlaceholder::EntryWithPlaceholder(QWidget* pai, const QString& placeholder)
    : QLineEdit(pai)
    , placeholder_(placeholder)
{
    setPlaceholderText(placeholder_);
}

void EntryWithPlaceholder::focusInEvent(QFocusEvent* evento)
{
    setPlaceholderText(QString());
    QLineEdit::focusInEvent(evento);
}

void EntryWithPlaceholder::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    setPlaceholderText(placeholder_);
}

} // namespace termovix
