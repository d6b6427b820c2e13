/*
 * Shows calibration results in a read-only table that can be filtered by classification, with a
 * legend and an OK button. The constructor builds the widgets once, then preencher fills the table
 * and caber_na_tela sizes the window. Choosing a filter stores it in filtro_ and runs preencher
 * again, which rebuilds the rows from valores_ and classificacao_. Those two lists are paired by
 * index. The verdicts arrive ready made; here they only select rows and set their colour.
 */
#include "calibration/resultados_calibracao_base.h"

#include "base/ambiente.h"
#include "kit/estilo.h"
#include "kit/janelas.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace termovix {

namespace {

const QString glifo_filtro = QStringLiteral("\u29E9 ");

QString nome(Resultados_calibracao_base::Filtro f)
{
    switch (f) {
    case Resultados_calibracao_base::Filtro::dentro:
        return QStringLiteral("Dentro");
    case Resultados_calibracao_base::Filtro::fora:
        return QStringLiteral("Fora");
    case Resultados_calibracao_base::Filtro::todas:
        // Leaves the switch for the shared return below, so the function returns a label whatever
        // the value.
        break;
    }
    return QStringLiteral("Todas");
}

} // namespace

Resultados_calibracao_base::Resultados_calibracao_base(Ambiente& amb, QList<QStringList> valores,
    QStringList classificacao, const QStringList& cabecalhos, QChar separador, QWidget* pai)
    : QWidget(pai)
    , separador_(separador)
    , valores_(std::move(valores))
    , classificacao_(std::move(classificacao))
{
    setWindowTitle(QStringLiteral("Resultados da Calibração"));
    auto* layout = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Resultados da Calibração"), this);
    QFont grande = titulo->font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    titulo->setFont(grande);
    topo->addWidget(titulo, 1);
    filtro_botao_ = new QToolButton(this);
    filtro_botao_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(filtro_botao_);
    for (Filtro f : { Filtro::dentro, Filtro::fora, Filtro::todas })
        menu->addAction(nome(f), this, [this, f] { filtrar(f); });
    filtro_botao_->setMenu(menu);
    filtro_botao_->setText(glifo_filtro + nome(Filtro::todas));
    topo->addWidget(filtro_botao_);
    layout->addLayout(topo);

    tabela_ = new QTableWidget(this);
    tabela_->setColumnCount(int(cabecalhos.size()));
    tabela_->setHorizontalHeaderLabels(cabecalhos);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->verticalHeader()->setVisible(false);
    tabela_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabela_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for twenty rows and about one more for the header. caber_na_tela replaces this for a
    // window; inside another widget it stays in force.
    tabela_->setMinimumHeight(tabela_->verticalHeader()->defaultSectionSize() * 21);
    layout->addWidget(tabela_, 1);

    // Starts empty, between table and legend. What is added here takes height from the table when
    // the window is measured again.
    rodape_ = new QVBoxLayout;
    layout->addLayout(rodape_);

    auto* legenda = new QHBoxLayout;
    legenda->addWidget(new QLabel(QStringLiteral("Legenda da tolerância: "), this));
    auto* vermelho = new QLabel(QStringLiteral("Vermelho - Fora"), this);
    estilo::cor_texto(vermelho, estilo::perigo);
    legenda->addWidget(vermelho);
    legenda->addWidget(new QLabel(QStringLiteral("|"), this));
    legenda->addWidget(new QLabel(QStringLiteral("Preto - Dentro"), this));
    legenda->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK (Esc)"), this);
    legenda->addWidget(ok_);
    layout->addLayout(legenda);
    // The button and Esc both go through on_closing, so closing has one path to change.
    connect(ok_, &QPushButton::clicked, this, [this] { on_closing(this); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { on_closing(this); });

    preencher();
    caber_na_tela();
    // The second measurement takes in what was added after this constructor, such as a subclass's
    // footer, which the first call cannot see. Centring follows because it depends on the final
    // size.
    amb.depois(300, this, [this] {
        caber_na_tela();
        centralizar(this);
    });
}

void Resultados_calibracao_base::caber_na_tela()
{
    // Twenty rows show when the screen has room for them and for what goes under
    // the table (the pressure results, the legend, "OK (Esc)"); on a smaller screen
    // the table shows fewer and scrolls, so the whole window stays on the screen.
    // Only a window is sized for the screen; placed inside another widget it takes
    // the size its contents ask for.
    if (!isWindow()) {
        resize(std::max(900, sizeHint().width()), sizeHint().height());
        return;
    }
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1366, 768);
    // What a window manager adds around the window: its title bar and borders.
    constexpr int moldura = 48;
    const int linha = tabela_->verticalHeader()->defaultSectionSize();
    const int cabecalho = tabela_->horizontalHeader()->sizeHint().height();
    // With a header of 25, rows of 30, a frame of 1 and a scroll bar of 15 this is 25 + 600 + 2 +
    // 15 = 642. The bar's height is reserved even when it is hidden.
    const int vinte_linhas = cabecalho + linha * 20 + 2 * tabela_->frameWidth()
        + tabela_->horizontalScrollBar()->sizeHint().height();
    const int minima = cabecalho + linha * 3;
    // The table is first cut to a known minimum so that the height of everything else can be found
    // by subtraction. The layout caches its sizes, so without invalidate and activate the old
    // minimum would be read.
    tabela_->setMinimumHeight(minima);
    layout()->invalidate();
    layout()->activate();
    const int resto = layout()->minimumSize().height() - minima;
    // With 200 taken by the rest, a screen area 768 high leaves 768 - 48 - 200 = 520 for the
    // table, and one 1040 high would leave 792, which is cut to the 642 of twenty rows. The lower
    // bound has three rows and the upper twenty, so the bounds keep the order std::clamp needs.
    const int altura_tabela = std::clamp(area.height() - moldura - resto, minima, vinte_linhas);
    tabela_->setMinimumHeight(altura_tabela);
    layout()->invalidate();
    layout()->activate();
    // At least 900 wide is asked for, but the screen has the last word: an area 1366 wide allows
    // 1350.
    const int largura
        = std::min(largura_para_colunas(this, tabela_, std::max(900, sizeHint().width())), area.width() - 16);
    resize(largura, std::min(resto + altura_tabela, area.height() - moldura));
}

QString Resultados_calibracao_base::no_separador(const QString& texto) const
{
    // Matches a plain number with an optional sign and at most one decimal mark. Text such as "4
    // mA" or "1.234,5" does not match and is shown unchanged.
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?\\d+([.,]\\d+)?\\s*$"));
    if (!numero.match(texto).hasMatch())
        return texto;
    QString t = texto;
    // Only the other mark is replaced: with a comma as separator "12.50" becomes "12,50", and
    // "12,50" stays as it is.
    t.replace(QLatin1Char(separador_ == QLatin1Char(',') ? '.' : ','), separador_);
    return t;
}

void Resultados_calibracao_base::filtrar(Filtro f)
{
    filtro_ = f;
    filtro_botao_->setText(glifo_filtro + nome(f));
    preencher();
}

void Resultados_calibracao_base::preencher()
{
    // Dropping all rows also deletes their items, so each filter change starts from an empty
    // table.
    tabela_->setRowCount(0);
    // If the lists differ in length the surplus entries are not shown: five rows with four
    // verdicts give four lines.
    const qsizetype pares = std::min(valores_.size(), classificacao_.size());
    for (qsizetype i = 0; i < pares; ++i) {
        const QString& classe = classificacao_[i];
        // A verdict other than these two words appears only under "Todas", in the normal colour.
        if (filtro_ == Filtro::dentro && classe != QStringLiteral("dentro"))
            continue;
        if (filtro_ == Filtro::fora && classe != QStringLiteral("fora"))
            continue;
        // Rows are appended, so with a filter on the table row no longer equals the index i.
        const int linha = tabela_->rowCount();
        tabela_->insertRow(linha);
        const QStringList& valores = valores_[i];
        // Cells beyond the last heading are dropped, and a short row leaves its remaining cells
        // empty.
        for (int j = 0; j < tabela_->columnCount() && j < valores.size(); ++j) {
            auto* item = new QTableWidgetItem(no_separador(valores[j]));
            item->setTextAlignment(Qt::AlignCenter);
            if (classe == QStringLiteral("fora"))
                item->setForeground(estilo::perigo);
            // The table takes ownership of the item.
            tabela_->setItem(linha, j, item);
        }
    }
}

} // namespace termovix
