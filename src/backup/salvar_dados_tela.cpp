/*
 * Asks where a backup should go and copies the main database there behind a progress window.
 * salvar_dados_na_pasta checks the folder, takes the file name and opens the window, whose
 * constructor starts the copy at once. The result comes back through terminou, which turns the
 * waiting text into success or failure. Until then closeEvent refuses to close the window.
 */
#include "backup/salvar_dados_tela.h"

#include "backup/arquivos_backup.h"
#include "backup/copy_with_progress.h"
#include "backup/icone_situacao.h"
#include "base/ambiente.h"
#include "kit/janelas.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

Salvar_dados_tela::Salvar_dados_tela(Ambiente& amb, const QString& destino, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
{
    setWindowTitle(QStringLiteral("Salvar dados"));
    auto* layout = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    icone = new QLabel(this);
    icone->hide();
    texto = new QLabel(QStringLiteral("Aguarde, salvando arquivo de backup..."), this);
    QFont fonte = texto->font();
    fonte.setPointSize(12);
    texto->setFont(fonte);
    linha->addWidget(icone);
    linha->addWidget(texto, 1);
    layout->addLayout(linha);
    progresso = new QProgressBar(this);
    progresso->setRange(0, 100);
    progresso->setFormat(QStringLiteral("%v %"));
    layout->addWidget(progresso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    finalizar = new QPushButton(QStringLiteral("Finalizar"), this);
    botoes->addWidget(finalizar);
    layout->addLayout(botoes);
    connect(finalizar, &QPushButton::clicked, this, [this] { on_closing(this); });
    // Measured only after the layout is filled. Width is at least 400 and height is the layout's
    // own: a hint of 320x90 gives 400x90.
    setFixedSize(sizeHint().expandedTo(QSize(400, 0)));

    // Created last, since the copy is handed progresso and finalizar, and terminou writes to icone
    // and texto.
    copia_ = new Copy_With_Progress(amb_, CopiaBanco::Sentido::salvar, amb_.instalacao.nome_banco(), destino,
        progresso, { finalizar }, this, [this](const CopiaBanco& c) { terminou(c); });
}

void Salvar_dados_tela::closeEvent(QCloseEvent* evento)
{
    // copia_ is null until the constructor's last statement has finished, hence the test before
    // copiando().
    if (copia_ && copia_->copiando())
        evento->ignore();
    else
        evento->accept();
}

void Salvar_dados_tela::terminou(const CopiaBanco& copia)
{
    // Every state other than concluida is shown as a failure, with the copy's own message in the
    // toast.
    if (copia.estado() == EstadoCopia::concluida) {
        mostrar_icone(icone, amb_, Situacao::concluido);
        texto->setText(QStringLiteral("Concluído"));
        return;
    }
    mostrar_icone(icone, amb_, Situacao::falhou);
    texto->setText(QStringLiteral("Não foi possível salvar o arquivo de backup"));
    amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), copia.mensagem());
}

void salvar_dados_na_pasta(Ambiente& amb, QWidget* pai)
{
    Connector banco = amb.conector(pai);
    const std::optional<QString> pasta = ler_pasta_backup(banco);
    if (!pasta || !pasta_acessivel(*pasta)) {
        amb.toast(TipoToast::error, pai, QStringLiteral("Erro ao tentar abrir a pasta"), QString());
        return;
    }
    // The final slash makes the suggestion a folder with no file name filled in.
    const QString escolhido = amb.escolhas->salvar_arquivo(
        pai, QStringLiteral("Salvar dados na pasta"), *pasta + QLatin1Char('/'), filtro_backup);
    if (escolhido.isEmpty())
        return;
    abrir_janela(new Salvar_dados_tela(amb, com_extensao_backup(escolhido)), pai);
}

} // namespace termovix
