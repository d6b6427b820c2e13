/*
 * Lets the operator fill a grid through one floating line editor that is moved from cell to cell.
 * A double click or a new row opens it, the event filter turns its keys into storing, advancing or
 * closing, and a stored value triggers the owner's recalculation before the editor moves on.
 * linha_editor_ tells whether it is open: -1 means closed, and the positioning and closing code
 * rely on that. Whatever removes rows closes the editor first, so that it never points at a cell
 * that is gone.
 */
#include "calibration/power_table.h"

#include "base/ambiente.h"
#include "kit/widgets_comuns.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace termovix {

namespace {

// Room the theme keeps around a heading's text (its header padding).
constexpr int margem_cabecalho = 6;

} // namespace

PowerTable::PowerTable(const Ambiente& amb, const QStringList& colunas, Validacao validacao,
    const QString& prompt_erro, std::function<void()> exec_func, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , colunas_(colunas)
    , validacao_(std::move(validacao))
    , prompt_erro_(prompt_erro)
    , exec_func_(std::move(exec_func))
{
    tabela_ = new QTableWidget(0, int(colunas_.size()), this);
    tabela_->setHorizontalHeaderLabels(colunas_);
    // The table's built-in editing is off, so typed text reaches a cell only through editor_ and
    // its validation.
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabela_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabela_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Nine headings such as "2° Descarga - Padrão" share the width of the window: a
    // heading wider than its column breaks into lines instead of being cut.
    tabela_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // Stretched columns change width with the window, and each change can alter how many lines a
    // heading needs.
    connect(tabela_->horizontalHeader(), &QHeaderView::sectionResized, this,
        &PowerTable::ajustar_altura_cabecalho);
    tabela_->verticalHeader()->setVisible(false);

    // A child of the viewport, because visualRect gives cell positions in viewport coordinates.
    editor_ = new QLineEdit(tabela_->viewport());
    editor_->hide();
    editor_->installEventFilter(this);
    tabela_->viewport()->installEventFilter(this);
    tabela_->horizontalScrollBar()->installEventFilter(this);
    tabela_->installEventFilter(this);

    selecionados_ = new QLabel(QStringLiteral("Selecionado(s): 0"), this);
    deletar_ = widgets::link(QStringLiteral("Deletar selecionados"), this);
    adicionar_ = widgets::link(QStringLiteral("+ Adicionar linha"), this);
    erro_ = new QLabel(this);
    erro_->setStyleSheet(QStringLiteral("color: #dc3545;"));

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(selecionados_);
    rodape->addWidget(deletar_);
    rodape->addWidget(adicionar_);
    rodape->addWidget(erro_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabela_, 1);
    layout->addLayout(rodape);

    connect(tabela_, &QTableWidget::cellDoubleClicked, this, &PowerTable::abrir_editor);
    connect(tabela_, &QTableWidget::itemSelectionChanged, this, &PowerTable::atualizar_contagem);
    // Vertical scrolling keeps the editor open and moves it with its cell.
    connect(tabela_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PowerTable::posicionar_editor);
    connect(deletar_, &QPushButton::clicked, this, &PowerTable::deletar_selecionados);
    connect(adicionar_, &QPushButton::clicked, this, &PowerTable::adicionar_linha_vazia);
}

// Changes only what is displayed. coluna and get_values go on looking columns up by the names
// given to the constructor.
void PowerTable::set_titulos(const QStringList& titulos)
{
    tabela_->setHorizontalHeaderLabels(titulos);
    ajustar_altura_cabecalho();
}

// The header takes the height of its tallest heading as broken into lines at the
// columns' present widths (the header alone sizes itself for one line).
void PowerTable::ajustar_altura_cabecalho()
{
    QHeaderView* cabecalho = tabela_->horizontalHeader();
    const QFontMetrics metricas(cabecalho->font());
    int linhas = 1;
    for (int c = 0; c < tabela_->columnCount(); ++c) {
        const QTableWidgetItem* item = tabela_->horizontalHeaderItem(c);
        if (!item)
            continue;
        // The padding is taken off both sides: a section 90 pixels wide leaves 78 for text. The
        // floor of 1 keeps the width positive for very narrow columns.
        const int largura = std::max(1, cabecalho->sectionSize(c) - 2 * margem_cabecalho);
        // The height of 10000 is just ample room, so that only the width decides where the text
        // breaks.
        const QRect ocupado
            = metricas.boundingRect(QRect(0, 0, largura, 10000), Qt::TextWordWrap, item->text());
        // Rounds up to whole lines: with a spacing of 16, a height of 32 gives 2 lines and 33
        // gives 3.
        linhas = std::max(linhas, (ocupado.height() + metricas.lineSpacing() - 1) / metricas.lineSpacing());
    }
    cabecalho->setMinimumHeight(linhas * metricas.lineSpacing() + 2 * margem_cabecalho);
}

void PowerTable::set_titulo(int coluna, const QString& titulo)
{
    auto* item = tabela_->horizontalHeaderItem(coluna);
    if (!item) {
        item = new QTableWidgetItem;
        tabela_->setHorizontalHeaderItem(coluna, item);
    }
    item->setText(titulo);
    ajustar_altura_cabecalho();
}

int PowerTable::linhas() const
{
    return tabela_->rowCount();
}

// The row must already exist. Missing values become empty text and surplus ones are ignored, so
// every cell of the row ends up with an item, which confirmar_edicao needs because it writes to
// the item without testing it.
void PowerTable::set_linha(int linha, const QStringList& valores)
{
    for (int c = 0; c < tabela_->columnCount(); ++c) {
        const QString texto = c < valores.size() ? valores[c] : QString();
        auto* item = tabela_->item(linha, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            tabela_->setItem(linha, c, item);
        }
        item->setText(texto);
    }
}

void PowerTable::adicionar_linha(const QStringList& valores)
{
    const int linha = tabela_->rowCount();
    tabela_->insertRow(linha);
    set_linha(linha, valores);
}

// The headings stay; only the rows go.
void PowerTable::limpar()
{
    fechar_editor();
    tabela_->setRowCount(0);
    atualizar_contagem();
}

// A cell without an item reads as empty text, so get_matrix and coluna return full-length rows and
// columns.
QString PowerTable::celula(int linha, int coluna) const
{
    const auto* item = tabela_->item(linha, coluna);
    return item ? item->text() : QString();
}

QList<QStringList> PowerTable::get_matrix() const
{
    QList<QStringList> matriz;
    for (int r = 0; r < tabela_->rowCount(); ++r) {
        QStringList linha;
        for (int c = 0; c < tabela_->columnCount(); ++c)
            linha << celula(r, c);
        matriz << linha;
    }
    return matriz;
}

QStringList PowerTable::coluna(const QString& nome) const
{
    const int c = int(colunas_.indexOf(nome));
    // An unknown name throws instead of returning an empty list, which would look the same as a
    // table without rows.
    if (c < 0)
        throw std::invalid_argument("coluna desconhecida: " + nome.toStdString());
    QStringList valores;
    for (int r = 0; r < tabela_->rowCount(); ++r)
        valores << celula(r, c);
    return valores;
}

QList<QStringList> PowerTable::get_values(const QString& coluna, const QString& linha) const
{
    if (coluna == todas && linha == todas)
        return get_matrix();
    if (coluna != todas && linha == todas)
        return { this->coluna(coluna) };
    if (coluna == todas) {
        bool ok = false;
        // Row indices are zero-based: in a table of three rows "0" to "2" are valid, while "3",
        // "-1" and text that is not an integer throw.
        const int r = linha.toInt(&ok);
        if (!ok || r < 0 || r >= tabela_->rowCount())
            throw std::invalid_argument("linha inexistente: " + linha.toStdString());
        return { get_matrix().at(r) };
    }
    throw std::invalid_argument("informe uma coluna ou uma linha, não ambas");
}

void PowerTable::deletar_selecionados()
{
    QList<int> selecionadas;
    for (const auto& indice : tabela_->selectionModel()->selectedRows())
        selecionadas << indice.row();
    // The row numbers are already copied out, since closing the editor can change the selection.
    fechar_editor();
    // Highest row first, because each removal shifts the rows below it. With 1 and 3 selected,
    // removing 1 first would turn 3 into 2 and the wrong row would go next.
    std::sort(selecionadas.begin(), selecionadas.end(), std::greater<int>());
    for (int r : selecionadas)
        tabela_->removeRow(r);
    tabela_->clearSelection();
    selecionados_->setText(QStringLiteral("Selecionado(s): 0"));
}

void PowerTable::adicionar_linha_vazia()
{
    // Read the selection before closing the editor: the table selects its current
    // row when it gets the focus back.
    int depois = -1;
    for (const auto& indice : tabela_->selectionModel()->selectedRows())
        depois = std::max(depois, indice.row());
    fechar_editor();
    // The new row goes below the lowest selected one: with rows 1 and 3 selected it becomes row 4.
    // With no selection it goes at the end.
    const int linha = depois < 0 ? tabela_->rowCount() : depois + 1;
    tabela_->insertRow(linha);
    set_linha(linha, {});
    tabela_->clearSelection();
    tabela_->selectRow(linha);
    tabela_->scrollToItem(tabela_->item(linha, 0));
    // The row may have been deleted by the time the timer fires, so the index is checked again
    // before the editor opens.
    amb_.depois(10, this, [this, linha] {
        if (linha < tabela_->rowCount())
            abrir_editor(linha, 0);
    });
}

// The widget lives as long as the table, so openness is judged by the stored row and not by the
// pointer.
QLineEdit* PowerTable::editor() const
{
    return linha_editor_ >= 0 ? editor_ : nullptr;
}

// Also serves to move an editor that is already open: the position, text and error state are
// simply replaced, and text not yet stored is dropped. Coordinates outside the grid are ignored.
void PowerTable::abrir_editor(int linha, int coluna)
{
    if (linha < 0 || linha >= tabela_->rowCount() || coluna < 0 || coluna >= tabela_->columnCount())
        return;
    // Must be set before posicionar_editor, which does nothing while the row is -1.
    linha_editor_ = linha;
    coluna_editor_ = coluna;
    mostrar_erro(false);
    editor_->setText(celula(linha, coluna));
    posicionar_editor();
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
    editor_->selectAll();
}

void PowerTable::fechar_editor()
{
    // The state is reset before hiding because hiding a focused editor sends it a focus-out event,
    // which calls this method again; that inner call finds the editor already closed and stops.
    const bool aberto = linha_editor_ >= 0;
    linha_editor_ = -1;
    coluna_editor_ = -1;
    if (aberto) {
        editor_->hide();
        mostrar_erro(false);
    }
}

void PowerTable::posicionar_editor()
{
    if (linha_editor_ < 0)
        return;
    const QRect area = tabela_->visualRect(tabela_->model()->index(linha_editor_, coluna_editor_));
    editor_->setGeometry(area);
}

// The flag, the editor's colour and the message below the grid change together here, so they
// cannot disagree.
void PowerTable::mostrar_erro(bool erro)
{
    em_erro_ = erro;
    editor_->setStyleSheet(erro ? QStringLiteral("color: #dc3545;") : QString());
    erro_->setText(erro ? prompt_erro_ : QString());
}

// A rejected text stays in the open editor with the error shown, and the cell keeps its old value.
// Without a validation function any text is accepted.
void PowerTable::confirmar_edicao()
{
    const QString texto = editor_->text();
    if (validacao_ && !validacao_(texto)) {
        mostrar_erro(true);
        return;
    }
    // Copied because exec_func_ may close the editor and reset both members to -1.
    const int linha = linha_editor_;
    const int coluna = coluna_editor_;
    // Stored before the callback runs, so that a recalculation reading the grid sees the new
    // value.
    tabela_->item(linha, coluna)->setText(texto);
    if (exec_func_)
        exec_func_();
    // The recalculation may have closed the editor or rewritten the grid under it.
    if (linha_editor_ < 0)
        return;
    avancar(linha, coluna);
}

// Stops at the end of the row and does not wrap: with nine columns, column 7 leads to 8, and
// column 8 closes the editor. The row is tested as well because a recalculation may have shortened
// the table.
void PowerTable::avancar(int linha, int coluna)
{
    if (linha < tabela_->rowCount() && coluna + 1 < tabela_->columnCount())
        abrir_editor(linha, coluna + 1);
    else
        fechar_editor();
}

void PowerTable::atualizar_contagem()
{
    selecionados_->setText(
        QStringLiteral("Selecionado(s): %1").arg(tabela_->selectionModel()->selectedRows().size()));
}

// Returning true consumes an event; false lets the watched widget handle it as usual. Rows are
// selected and text is typed normally because those events are only observed.
bool PowerTable::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo == editor_) {
        if (evento->type() == QEvent::ShortcutOverride) {
            // The editor's own keys must not reach the window's shortcuts (Esc closes it).
            const int k = static_cast<QKeyEvent*>(evento)->key();
            if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab) {
                // Accepting the override makes Qt deliver the key as an ordinary key press, which
                // the next branch handles.
                evento->accept();
                return true;
            }
        } else if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            switch (tecla->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                confirmar_edicao();
                return true;
            case Qt::Key_Tab:
                avancar(linha_editor_, coluna_editor_);
                // Consumed so that Tab does not also move the keyboard focus to another widget.
                return true;
            case Qt::Key_Escape:
                fechar_editor();
                return true;
            default:
                // The first other key after a refusal clears the error and still reaches the
                // editor as input.
                if (em_erro_)
                    mostrar_erro(false);
                break;
            }
        } else if (evento->type() == QEvent::FocusOut) {
            const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
            // Opening the editor's context menu also takes the focus away; without this exception
            // the editor would close under its own menu.
            if (motivo != Qt::PopupFocusReason)
                fechar_editor();
        }
        return false;
    }
    if (alvo == tabela_->viewport() || alvo == tabela_->horizontalScrollBar()) {
        if (evento->type() == QEvent::MouseButtonPress)
            fechar_editor();
        return false;
    }
    if (alvo == tabela_) {
        if (evento->type() == QEvent::Resize) {
            // New column widths would leave the editor off its cell. The event is not consumed, so
            // the table still lays itself out.
            fechar_editor();
        } else if (evento->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
            // Applies only when the table itself has the focus; in the open editor Delete erases
            // text as usual.
            deletar_selecionados();
            return true;
        }
    }
    return QWidget::eventFilter(alvo, evento);
}

} // namespace termovix
