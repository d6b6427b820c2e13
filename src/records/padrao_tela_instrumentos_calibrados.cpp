/*
 * Builds a window that lists the certificates citing one standard in a period and saves that list
 * as CSV. The constructor lays out the widgets, reads the user's access, fills in the period and
 * runs the first search. Each search that passes its checks replaces lista_, which feeds the table
 * and is what the export writes, so a file holds the last list found even if the dates were edited
 * since. Without access no search runs and lista_ stays empty, which stops the export too.
 */
#include "records/padrao_tela_instrumentos_calibrados.h"

#include "base/ambiente.h"
#include "base/arquivos.h"
#include "kit/janelas.h"
#include "records/aba_historico.h"
#include "records/historico_consultas.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace termovix {

namespace {

// The block column is the last one, so the table has coluna_bloco + 1 = 7 columns; the heading
// labels and the texts of each row follow the same order.
constexpr int coluna_bloco = 6;

QDateEdit* campo_data(QWidget* pai, const QString& nome)
{
    auto* campo = new QDateEdit(pai);
    campo->setObjectName(nome);
    campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    campo->setCalendarPopup(true);
    return campo;
}

} // namespace

Padrao_tela_instrumentos_calibrados::Padrao_tela_instrumentos_calibrados(
    Ambiente& amb, qlonglong id_padrao, const QString& identificacao, const QString& usuario, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , id_padrao_(id_padrao)
    , identificacao_(identificacao)
{
    amb_.exigir({ Servico::escolhas, Servico::mensagens, Servico::toasts, Servico::relogio,
        Servico::temporizadores });
    setObjectName(QStringLiteral("Padrao_tela_instrumentos_calibrados"));
    setWindowTitle(QStringLiteral("Instrumentos calibrados com este padrão"));
    resize(900, 520);

    auto* raiz = new QVBoxLayout(this);
    // The identification is typed by users: shown as text, never as markup.
    auto* padrao = new QLabel(QStringLiteral("Padrão: ") + identificacao, this);
    padrao->setObjectName(QStringLiteral("padrao"));
    padrao->setTextFormat(Qt::PlainText);
    raiz->addWidget(padrao);
    auto* filtros = new QHBoxLayout;
    de_ = campo_data(this, QStringLiteral("de"));
    ate_ = campo_data(this, QStringLiteral("ate"));
    auto* botao_pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    botao_pesquisar->setObjectName(QStringLiteral("pesquisar"));
    filtros->addWidget(new QLabel(QStringLiteral("De"), this));
    filtros->addWidget(de_);
    filtros->addWidget(new QLabel(QStringLiteral("Até"), this));
    filtros->addWidget(ate_);
    filtros->addWidget(botao_pesquisar);
    filtros->addStretch(1);
    raiz->addLayout(filtros);

    tabela_ = new QTableWidget(0, coluna_bloco + 1, this);
    tabela_->setObjectName(QStringLiteral("tabela_certificados"));
    tabela_->setHorizontalHeaderLabels({ QStringLiteral("Instrumento"), QStringLiteral("Cliente"),
        QStringLiteral("Certificado"), QStringLiteral("Data"), QStringLiteral("Unidade"),
        QStringLiteral("Pontos"), QStringLiteral("Bloco") });
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->verticalHeader()->hide();
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(tabela_, 1);

    auto* rodape = new QHBoxLayout;
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("total"));
    exportar_ = new QPushButton(QStringLiteral("Exportar CSV"), this);
    exportar_->setObjectName(QStringLiteral("exportar_csv"));
    auto* sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    sair->setObjectName(QStringLiteral("sair"));
    rodape->addWidget(total_, 1);
    rodape->addWidget(exportar_);
    rodape->addWidget(sair);
    raiz->addLayout(rodape);
    connect(sair, &QPushButton::clicked, this, [this] { on_closing(this); });
    atalho_esc(this, [this] { on_closing(this); });
    centralizar_depois(amb_, this);

    connect(botao_pesquisar, &QPushButton::clicked, this, &Padrao_tela_instrumentos_calibrados::pesquisar);
    connect(exportar_, &QPushButton::clicked, this, &Padrao_tela_instrumentos_calibrados::exportar_csv);

    // Access is read once, here, and holds for as long as the window lives. The dates are set
    // before it is tested, so a user without access still sees the period, though disabled.
    Connector banco = amb_.conector(this);
    permitido_ = historico::historico_permitido(banco, usuario);
    const QDate hoje = amb_.hoje();
    de_->setDate(historico::inicio_padrao(banco, id_padrao_, hoje));
    ate_->setDate(hoje);
    // Only the exit button and Esc stay usable. Returning here skips the first search, and the
    // total label carries the reason in place of a count.
    if (!permitido_) {
        for (QWidget* w : std::initializer_list<QWidget*> { de_, ate_, botao_pesquisar, tabela_, exportar_ })
            w->setEnabled(false);
        total_->setText(texto_sem_acesso);
        return;
    }
    pesquisar();
}

// Runs at the end of each completed search. During the one made by the constructor the window is
// not visible yet, so it is only resized; later searches also centre it again when it grew.
void Padrao_tela_instrumentos_calibrados::caber_colunas()
{
    // Wide enough for the columns of the list as found, up to the screen: it grows
    // for a longer list, never shrinks under the operator's eyes.
    const int largura = largura_para_colunas(this, tabela_, width());
    if (largura <= width())
        return;
    resize(largura, height());
    // Grown on the screen: kept whole inside it.
    if (isVisible())
        centralizar(this);
}

// Public as well as tied to the button, so access is tested again here: disabling the button does
// not stop a direct call.
void Padrao_tela_instrumentos_calibrados::pesquisar()
{
    if (!permitido_)
        return;
    // Equal dates pass and mean a single day. A reversed period returns before anything is
    // touched, so the former list, total and export remain.
    if (de_->date() > ate_->date()) {
        amb_.toast(
            TipoToast::primary, this, QString(), QStringLiteral("A data inicial é posterior à data final."));
        return;
    }
    // A failed query gives an empty list, which then shows as no rows, a total of 0 and a disabled
    // export.
    Connector banco = amb_.conector(this);
    lista_ = historico::certificados_com_padrao(banco, id_padrao_, de_->date(), ate_->date());
    // Sets the exact number of rows, dropping those left from a longer list. In the rows that
    // remain, setItem deletes the former item and the table owns the new one.
    tabela_->setRowCount(int(lista_.size()));
    for (int i = 0; i < lista_.size(); ++i) {
        const historico::CertificadoComPadrao& c = lista_[i];
        // The order must match the heading labels, with the blocks at index coluna_bloco, since
        // the hiding below goes by that index.
        const QStringList textos = { historico::instrumento_citado(c), c.cliente, c.numero,
            c.emitido_em.toString(QStringLiteral("dd/MM/yyyy HH:mm")), c.unidade, c.pontos, c.blocos };
        for (int k = 0; k < textos.size(); ++k)
            tabela_->setItem(i, k, new QTableWidgetItem(textos[k]));
    }
    // The block column only for a standard cited by its blocks (a furnace).
    tabela_->setColumnHidden(coluna_bloco,
        std::none_of(lista_.cbegin(), lista_.cend(),
            [](const historico::CertificadoComPadrao& c) { return !c.blocos.isEmpty(); }));
    total_->setText(QStringLiteral("%1 certificado(s) no período").arg(lista_.size()));
    exportar_->setEnabled(!lista_.isEmpty());
    // Must come last: the width needed depends on the cells just filled and on whether the block
    // column is hidden.
    caber_colunas();
}

void Padrao_tela_instrumentos_calibrados::exportar_csv()
{
    if (lista_.isEmpty())
        return;
    // The suggested name holds the standard's identification, which is free text, so it goes
    // through limpar_nome_pasta first. An empty answer ends the export without a message.
    const QString arquivo = amb_.escolhas->salvar_arquivo(this, QStringLiteral("Exportar CSV"),
        QStringLiteral("instrumentos_calibrados_%1.csv").arg(limpar_nome_pasta(identificacao_)),
        QStringLiteral("Planilha CSV (*.csv)"));
    if (arquivo.isEmpty())
        return;
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed export
    // leaves an earlier file of that name as it was.
    QSaveFile f(arquivo);
    const QByteArray csv = historico::csv_certificados(lista_);
    // The order matters: each step runs only if the one before succeeded. A short write counts as
    // a failure and never reaches commit, so a truncated list does not replace the file.
    if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size() || !f.commit()) {
        amb_.mensagens->erro(this, QStringLiteral("Erro"),
            QStringLiteral("Não foi possível gravar o arquivo:\n%1\n%2").arg(arquivo, f.errorString()));
        return;
    }
    amb_.toast(TipoToast::success, this, QStringLiteral("Arquivo exportado"), arquivo);
}

} // namespace termovix
