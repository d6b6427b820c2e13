#pragma once
// A single-line entry that shows a grey hint while it is empty and unfocused. The
// hint is never part of the text: an untouched entry reads as empty.
#include <QLineEdit>

namespace termovix {

class EntryWithPlaceholder : public QLineEdit {
    Q_OBJECT
public:
    EntryWithPlaceholder(QWidget* pai, const QString& placeholder);

    const QString& placeholder() const { return placeholder_; }
    // The hint is on show (empty and without the focus).
    bool mostrando_placeholder() const { return text().isEmpty() && !placeholderText().isEmpty(); }

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    QString placeholder_;
};

} // namespace termovix
