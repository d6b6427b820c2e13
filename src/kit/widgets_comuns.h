#pragma once
// The small widgets every window builds the same way, so that they look and behave
// alike: read-only fields, bold labels and buttons that look like links. nome, when
// given, is the object name the tests find the widget by.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace termovix::widgets {

QLineEdit* somente_leitura(QWidget* pai, const char* nome = nullptr, const QString& texto = {});

QLabel* negrito(const QString& texto, QWidget* pai);

// Flat, in the primary colour and underlined, grey when disabled, with the hand
// cursor; never a dialog's default button, so Enter keeps its meaning in the form.
QPushButton* link(const QString& texto, QWidget* pai, const char* nome = nullptr);

} // namespace termovix::widgets
