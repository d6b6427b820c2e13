#pragma once
// The file and folder choosers of the program: the toolkit's own chooser, so that
// it speaks the program's Portuguese on any workstation (the system's chooser
// speaks the system's language), with its dates written as the program writes
// them ("31/12/2026 14:05") and not in the workstation's format.
#include <QString>

class QFileDialog;
class QWidget;

namespace termovix {

// The chosen path; empty when cancelled.
QString escolher_arquivo_para_abrir(
    QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro);
// sugestao: a folder, or a path whose file name is proposed.
QString escolher_arquivo_para_salvar(
    QWidget* pai, const QString& titulo, const QString& sugestao, const QString& filtro);
QString escolher_pasta(QWidget* pai, const QString& titulo, const QString& inicial);

// What the three do to a chooser before it opens.
void preparar_escolha(QFileDialog& dialogo);

} // namespace termovix
