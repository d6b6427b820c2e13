#pragma once
// "Restaurar dados": pick a backup of the backup folder, confirm, copy it over the
// main database and start over at the login.
#include "backup/arquivos_backup.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace termovix {

struct Ambiente;
class CopiaBanco;
class Copy_With_Progress;

class Restaurar_dados_tela : public QWidget {
    Q_OBJECT
public:
    // reiniciar rebuilds the login in the main window once the restored file is in place.
    Restaurar_dados_tela(
        Ambiente& amb, const QString& pasta, std::function<void()> reiniciar, QWidget* pai = nullptr);

    QLabel* icone;
    QLabel* titulo;
    QStackedWidget* passos;
    QTableWidget* tabela;
    QLineEdit* campo_data;
    QLineEdit* campo_descricao;
    QLineEdit* campo_tamanho;
    QLineEdit* campo_local;
    QLabel* texto;
    QProgressBar* progresso;
    QPushButton* tentar_novamente;
    QPushButton* cancelar;
    QPushButton* voltar;
    QPushButton* principal;

    int passo() const;
    Copy_With_Progress* copia() const { return copia_; }

    void avancar();
    void retornar();
    void restaurar();

protected:
    void closeEvent(QCloseEvent* evento) override;

public:
    // For a user who may not restore: the backups can be looked at, "Finalizar" stays
    // disabled and the reason is shown under the heading.
    void somente_leitura(const QString& motivo);

private:
    QWidget* construir_lista();
    QWidget* construir_confirmacao();
    QWidget* construir_progresso();
    void mostrar_passo(int indice);
    void acao_principal();
    void terminou(const CopiaBanco& copia);

    Ambiente& amb_;
    QString pasta_;
    std::function<void()> reiniciar_;
    QList<ArquivoBackup> arquivos_;
    Copy_With_Progress* copia_ = nullptr;
    bool restaurado_ = false;
    bool somente_leitura_ = false;
};

} // namespace termovix
