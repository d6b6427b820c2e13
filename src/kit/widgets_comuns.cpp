/*
 * Builds small preset widgets: each function creates one, sets its fixed look and behaviour and
 * returns it. The parent passed in owns the widget; with a null parent the caller does.
 */
#include "kit/widgets_comuns.h"

#include "kit/estilo.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace termovix::widgets {

namespace {

// A null name leaves the object name unset; others are read as UTF-8.
void nomear(QWidget* w, const char* nome)
{
    if (nome)
        w->setObjectName(QString::fromUtf8(nome));
}

} // namespace

QLineEdit* somente_leitura(QWidget* pai, const char* nome, const QString& texto)
{
    auto* campo = new QLineEdit(texto, pai);
    campo->setReadOnly(true);
    nomear(campo, nome);
    return campo;
}

QLabel* negrito(const QString& texto, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    // Changes a copy of the label's current font, so family and size stay as they were.
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    return rotulo;
}

QPushButton* link(const QString& texto, QWidget* pai, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    nomear(b, nome);
    b->setFlat(true);
    // Push buttons inside a QDialog are auto-default unless this is turned off, and Enter could
    // then press the link.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-decoration: underline; border: none; "
                                    "background: transparent; padding: 0 2px; }"
                                    "QPushButton:disabled { color: %2; }")
                         .arg(estilo::primario.name(), estilo::apagado.name()));
    return b;
}

} // namespace termovix::widgets
