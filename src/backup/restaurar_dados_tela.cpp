/*
 * A three-step wizard that replaces the current database with a chosen backup: pick a file,
 * confirm its details, watch the copy. mostrar_passo sets the page and the buttons together, and
 * the main button acts according to the page shown. restaurar starts the copy and terminou
 * receives its outcome, either recording the restore and reconciling the certificate numbers or
 * offering another try. A successful copy sets restaurado_, which makes closeEvent run the restart
 * function, so the old session does not continue on the new data.
 */
#include "backup/restaurar_dados_tela.h"

#include "backup/conclusao_restauracao.h"
#include "backup/copy_with_progress.h"
#include "backup/icone_situacao.h"
#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "store/trilha_esquema.h"

#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace termovix {

namespace {

// The values are the page indexes in passos, so they must follow the order in which the
// constructor adds the pages.
enum Passo { lista = 0, confirmacao = 1, andamento = 2 };

const QString texto_avancar = QStringLiteral("Avançar >");

} // namespace

Restaurar_dados_tela::Restaurar_dados_tela(
    Ambiente& amb, const QString& pasta, std::function<void()> reiniciar, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , pasta_(pasta)
    , reiniciar_(std::move(reiniciar))
{
    setWindowTitle(QStringLiteral("Restaurar dados"));
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    icone = new QLabel(this);
    icone->hide();
    titulo = new QLabel(this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(12);
    titulo->setFont(fonte);
    cabecalho->addWidget(icone);
    cabecalho->addWidget(titulo, 1);
    layout->addLayout(cabecalho);

    passos = new QStackedWidget(this);
    passos->addWidget(construir_lista());
    passos->addWidget(construir_confirmacao());
    passos->addWidget(construir_progresso());
    layout->addWidget(passos, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    voltar = new QPushButton(QStringLiteral("< Voltar"), this);
    principal = new QPushButton(texto_avancar, this);
    principal->setDefault(true);
    botoes->addWidget(cancelar);
    botoes->addWidget(voltar);
    botoes->addWidget(principal);
    layout->addLayout(botoes);

    connect(cancelar, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(voltar, &QPushButton::clicked, this, &Restaurar_dados_tela::retornar);
    connect(principal, &QPushButton::clicked, this, &Restaurar_dados_tela::acao_principal);
    // tentar_novamente is created by construir_progresso, so the pages must be built before this
    // connection.
    connect(tentar_novamente, &QPushButton::clicked, this, &Restaurar_dados_tela::restaurar);

    // Touches the table, the title and all three bottom buttons, so it can only run once they
    // exist.
    mostrar_passo(lista);
    setFixedSize(sizeHint().expandedTo(QSize(560, 360)));
}

QWidget* Restaurar_dados_tela::construir_lista()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    tabela = new QTableWidget(0, 3, pagina);
    tabela->setHorizontalHeaderLabels(
        { QStringLiteral("Data/hora"), QStringLiteral("Descrição"), QStringLiteral("Tamanho (KB)") });
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The date and the size read whole ("Data/hora" was cut to the default width).
    tabela->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // Read once, when the wizard is built: files added to the folder later do not appear. Row i
    // shows arquivos_.at(i), and avancar relies on that match, so the table must not be sorted or
    // filtered on its own.
    arquivos_ = listar_backups(pasta_);
    tabela->setRowCount(int(arquivos_.size()));
    for (int i = 0; i < arquivos_.size(); ++i) {
        const ArquivoBackup& a = arquivos_.at(i);
        tabela->setItem(i, 0, new QTableWidgetItem(texto_data_hora(a.modificado)));
        tabela->setItem(i, 1, new QTableWidgetItem(a.nome));
        tabela->setItem(i, 2, new QTableWidgetItem(QString::number(a.tamanho_kb)));
    }
    layout->addWidget(tabela);
    connect(tabela, &QTableWidget::itemSelectionChanged, this, [this] {
        // The main button serves the other steps too, so a selection change may enable it only
        // while the list is showing.
        if (passo() == lista)
            principal->setEnabled(!tabela->selectedItems().isEmpty());
    });
    connect(tabela, &QTableWidget::cellDoubleClicked, this, [this] { avancar(); });
    return pagina;
}

QWidget* Restaurar_dados_tela::construir_confirmacao()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    auto* campos = new QFormLayout;
    campo_data = widgets::somente_leitura(pagina);
    campo_descricao = widgets::somente_leitura(pagina);
    campo_tamanho = widgets::somente_leitura(pagina);
    campo_local = widgets::somente_leitura(pagina);
    campos->addRow(QStringLiteral("Data/hora: "), campo_data);
    campos->addRow(QStringLiteral("Descrição: "), campo_descricao);
    campos->addRow(QStringLiteral("Tamanho: "), campo_tamanho);
    campos->addRow(QStringLiteral("Local: "), campo_local);
    layout->addLayout(campos);
    auto* nota = new QLabel(
        QStringLiteral("Observação: Recomenda-se salvar os dados atuais antes de fazer uma restauração"),
        pagina);
    nota->setWordWrap(true);
    layout->addWidget(nota);
    layout->addStretch(1);
    return pagina;
}

QWidget* Restaurar_dados_tela::construir_progresso()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    texto = new QLabel(QStringLiteral("Restauração em progresso..."), pagina);
    layout->addWidget(texto);
    progresso = new QProgressBar(pagina);
    progresso->setRange(0, 100);
    // %v prints the raw value, which reads as a percentage because the range is 0 to 100.
    progresso->setFormat(QStringLiteral("%v %"));
    layout->addWidget(progresso);
    tentar_novamente = new QPushButton(pagina);
    tentar_novamente->setFlat(true);
    tentar_novamente->setCursor(Qt::PointingHandCursor);
    tentar_novamente->setEnabled(false);
    // Shown only when it is offered: the theme draws every button with a frame, so a
    // button without its text would stand there as an empty grey box.
    tentar_novamente->hide();
    layout->addWidget(tentar_novamente, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return pagina;
}

int Restaurar_dados_tela::passo() const
{
    return passos->currentIndex();
}

// Sets the title and every bottom button for the step, whatever their state before, so it can also
// be called for the current step to refresh it.
void Restaurar_dados_tela::mostrar_passo(int indice)
{
    passos->setCurrentIndex(indice);
    switch (indice) {
    case lista:
        titulo->setText(QStringLiteral("Selecione um arquivo de backup"));
        voltar->setEnabled(false);
        principal->setText(texto_avancar);
        principal->setEnabled(!tabela->selectedItems().isEmpty());
        cancelar->setEnabled(true);
        break;
    case confirmacao:
        titulo->setText(QStringLiteral("Confirme a restauração de dados"));
        voltar->setEnabled(true);
        principal->setText(QStringLiteral("Finalizar"));
        // A read-only wizard can be browsed up to this page, but the restore cannot be started
        // from it.
        principal->setEnabled(!somente_leitura_);
        cancelar->setEnabled(true);
        break;
    // While the copy runs, no bottom button works; terminou enables the main one again, by then
    // labelled "Fechar".
    default:
        titulo->setText(QStringLiteral("Aguarde..."));
        voltar->setEnabled(false);
        principal->setText(QStringLiteral("Fechar"));
        principal->setEnabled(false);
        cancelar->setEnabled(false);
        break;
    }
}

void Restaurar_dados_tela::somente_leitura(const QString& motivo)
{
    somente_leitura_ = true;
    auto* aviso = new QLabel(motivo, this);
    aviso->setObjectName(QStringLiteral("motivo_somente_leitura"));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("color: #b00020;"));
    // Index 1 places the notice between the heading and the pages. Each call adds another label,
    // so call this once.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, aviso);
    // Applies the new flag at once if the confirmation page is already showing.
    mostrar_passo(passo());
}

void Restaurar_dados_tela::avancar()
{
    const QList<QTableWidgetItem*> selecionados = tabela->selectedItems();
    // A double click also leads here, so the step and the selection are checked again instead of
    // relying on the button's state.
    if (passo() != lista || selecionados.isEmpty())
        return;
    // Rows are selected whole, so the first selected item is enough to tell the row.
    const ArquivoBackup& a = arquivos_.at(selecionados.first()->row());
    campo_data->setText(texto_data_hora(a.modificado));
    campo_descricao->setText(a.nome);
    campo_tamanho->setText(QString::number(a.tamanho_kb) + QStringLiteral(" KB"));
    campo_local->setText(pasta_);
    mostrar_passo(confirmacao);
}

void Restaurar_dados_tela::retornar()
{
    // There is a way back from the confirmation only; once the copy has started, the wizard stays
    // on the progress page.
    if (passo() == confirmacao)
        mostrar_passo(lista);
}

void Restaurar_dados_tela::acao_principal()
{
    switch (passo()) {
    case lista:
        avancar();
        break;
    case confirmacao:
        // Holds the read-only rule even if this is reached without the disabled button.
        if (somente_leitura_)
            return;
        // The page changes first because restaurar only resets the widgets of the progress page
        // and does not switch to it; a retry is already there.
        mostrar_passo(andamento);
        restaurar();
        break;
    default:
        on_closing(this);
        break;
    }
}

void Restaurar_dados_tela::restaurar()
{
    // A second click on the retry button must not delete a copy that is still running.
    if (copia_ && copia_->copiando())
        return;
    // On a retry this is the finished, failed copy; on the first run it is null, and deleting null
    // does nothing.
    delete copia_;
    // Clears what a failed attempt left behind: the cross, the failure texts and the retry button.
    icone->hide();
    titulo->setText(QStringLiteral("Aguarde..."));
    texto->setText(QStringLiteral("Restauração em progresso..."));
    tentar_novamente->setText(QString());
    tentar_novamente->setEnabled(false);
    tentar_novamente->hide();
    principal->setEnabled(false);
    // Built from the confirmed name and not from the table's selection, so a retry uses the same
    // file. A folder "/copias" and a name "maio.qbckp" give "/copias/maio.qbckp".
    const QString origem = QDir(pasta_).filePath(campo_descricao->text());
    // The list of widgets to lock is empty because the wizard has already disabled its own
    // buttons.
    copia_ = new Copy_With_Progress(amb_, CopiaBanco::Sentido::restaurar, origem,
        amb_.instalacao.nome_banco(), progresso, {}, this, [this](const CopiaBanco& c) { terminou(c); });
}

void Restaurar_dados_tela::terminou(const CopiaBanco& copia)
{
    // Done for success and failure alike, since the wizard must be closable in both cases.
    principal->setEnabled(true);
    if (copia.estado() == EstadoCopia::concluida) {
        // Set before the steps below, so a failure in one of them does not cancel the restart: the
        // data has already been replaced.
        restaurado_ = true;
        const QString backup = QDir(pasta_).filePath(campo_descricao->text());
        // The backup file was hashed once, by the copy's worker.
        const QString sha256 = copia.sha256_origem();
        // The restore is recorded in the database that has just been put in place. If that fails,
        // the user is told, but the restore still counts as done.
        try {
            trilha::registrar_restauracao(amb_.instalacao.nome_banco(), backup, sha256);
        } catch (const sqlite::Erro& e) {
            amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), e.mensagem());
        }
        mostrar_icone(icone, amb_, Situacao::concluido);
        titulo->setText(QStringLiteral("Concluído"));
        texto->setText(QStringLiteral("Clique no botão fechar para concluir"));
        // The numbers printed since the backup stay used.
        const RestauracaoConcluida r
            = concluir_restauracao(amb_.instalacao, backup, sha256, amb_.relogio->agora());
        // The text is empty when the backup knows every certificate, the counter did not move and
        // no error occurred; then no box appears.
        if (const QString aviso = texto_restauracao(r); !aviso.isEmpty())
            amb_.mensagens->info(this, QString(), aviso);
        return;
    }
    mostrar_icone(icone, amb_, Situacao::falhou);
    titulo->setText(QStringLiteral("Falha na restauração"));
    texto->setText(QStringLiteral("O banco de dados atual não foi alterado."));
    // The toast carries the copy's own reason, while the page shows only the general outcome.
    amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), copia.mensagem());
    // Another try helps when the file was busy or the disk full, never when the
    // chosen file is not a database of the program.
    if (copia.falha() != FalhaCopia::banco_invalido) {
        tentar_novamente->setText(QStringLiteral("Tentar novamente"));
        tentar_novamente->setEnabled(true);
        tentar_novamente->show();
    }
}

void Restaurar_dados_tela::closeEvent(QCloseEvent* evento)
{
    // Closing is refused during the copy, by the window frame as well, because the copy is a child
    // of this widget and would be destroyed with it.
    if (copia_ && copia_->copiando()) {
        evento->ignore();
        return;
    }
    evento->accept();
    // However the wizard is closed ("Fechar" or its frame), no session may go on
    // over the replaced data.
    if (restaurado_ && reiniciar_) {
        // Emptying reiniciar_ before the message box opens ensures that another close event,
        // during the box or the restart, cannot restart a second time. The local copy is the one
        // that runs.
        const std::function<void()> reiniciar = std::exchange(reiniciar_, {});
        amb_.mensagens->info(
            this, QString(), QStringLiteral("O Software será reiniciado para aplicar as alterações"));
        reiniciar();
    }
}

} // namespace termovix
