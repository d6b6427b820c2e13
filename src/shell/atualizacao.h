#pragma once
// "Termovix CMS Update": reads the maker's update page and tells whether the
// installed version is the latest, offering the download when it is not.
#include "base/ambiente.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QPushButton;

namespace termovix {

class Spinner;

class Atualizacao_tela : public QWidget {
    Q_OBJECT
public:
    explicit Atualizacao_tela(const Ambiente& amb, QWidget* pai = nullptr);

    // Runs again on every "Tentar novamente".
    void verificar();

    Spinner* spinner = nullptr;
    // Removed once the installation is found current.
    QPointer<QPushButton> btn_mais_versoes;
    QPointer<QPushButton> btn_cancelar;
    // "Tentar novamente", later "  OK  " or the new release's link.
    QPushButton* btn_tentar = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    enum class Acao { verificar, fechar, baixar };

    void resposta(bool ok, const QByteArray& corpo);
    void terminar(const QString& imagem, const QString& texto);
    void acionar_tentar();
    void ajustar_tamanho();

    Ambiente amb_;
    Acao acao_ = Acao::verificar;
    QUrl endereco_novo_;
};

// Opens the window modal over pai; the first check runs 1000 ms later.
Atualizacao_tela* abrir_atualizacao(const Ambiente& amb, QWidget* pai);

} // namespace termovix
