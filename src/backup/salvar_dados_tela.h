#pragma once
// "Salvar dados na pasta": the save dialog in the backup folder, then the "Salvar
// dados" progress window while the main database is copied to the chosen file.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace termovix {

struct Ambiente;
class CopiaBanco;
class Copy_With_Progress;

class Salvar_dados_tela : public QWidget {
    Q_OBJECT
public:
    // Starts copying the main database to destino at once.
    Salvar_dados_tela(Ambiente& amb, const QString& destino, QWidget* pai = nullptr);

    QLabel* icone;
    QLabel* texto;
    QProgressBar* progresso;
    QPushButton* finalizar;

    Copy_With_Progress* copia() const { return copia_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void terminou(const CopiaBanco& copia);

    Ambiente& amb_;
    Copy_With_Progress* copia_ = nullptr;
};

// The whole entry: folder check, save dialog, progress window. Nothing happens
// when the folder is missing (error toast) or the dialog is cancelled.
void salvar_dados_na_pasta(Ambiente& amb, QWidget* pai);

} // namespace termovix
