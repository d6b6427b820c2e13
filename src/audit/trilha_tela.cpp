/*
 * Builds the audit trail window: search fields on top, the paged list of changes below, and the
 * selected change's values before and after at the bottom. The fields are the state of a search:
 * mostrar_filtro writes a filter into them and filtro reads it back for pesquisar and the export.
 * Selecting a row fills the differences through a signal. The integrity check runs on another
 * thread and returns through a watcher. abrir_trilha_auditoria checks the user's access before it
 * builds the window, and the history button for other windows opens it the same way.
 */
#include "audit/trilha_tela.h"

#include "audit/trilha_modelo.h"
#include "base/ambiente.h"
#include "kit/janelas.h"
#include "store/sqlite_conexao.h"
#include "store/trilha_esquema.h"
#include "store/trilha_funcoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace termovix {

namespace {

const QString titulo_verificacao = QStringLiteral("Verificar trilha de auditoria");
// Both the label and the sign for no limit: filtro compares the user field with this text.
const QString todos = QStringLiteral("Todos");
const QString todas = QStringLiteral("Todas");

// The records a change can belong to, as the user names them.
const QList<QPair<QString, QString>>& registros()
{
    static const QList<QPair<QString, QString>> r = {
        { QStringLiteral("Instrumento"), QStringLiteral("instrumento") },
        { QStringLiteral("Padrão"), QStringLiteral("padrao_instrumentos") },
        { QStringLiteral("Usuário"), QStringLiteral("usuario") },
        { QStringLiteral("Cliente"), QStringLiteral("cliente") },
        { QStringLiteral("Multicalibração"), QStringLiteral("multicalibracoes") },
        { QStringLiteral("Tipo de instrumento"), QStringLiteral("tipo") },
        { QStringLiteral("Faixa"), QStringLiteral("faixa") },
        { QStringLiteral("Unidade"), QStringLiteral("unidade") },
        { QStringLiteral("Faixa do calibrador"), QStringLiteral("faixa_pad_cal_sg") },
        { QStringLiteral("Preferências do certificado"), QStringLiteral("preferencias_certificado") },
    };
    return r;
}

// A value of the table as text: a NUL shown as its symbol, never the end of the text.
QTableWidgetItem* celula(QString texto)
{
    texto.replace(QChar(0), QChar(0x2400));
    auto* item = new QTableWidgetItem(texto);
    // Leaves out the editable flag, so the values can be selected but not changed.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A long value makes its row tall: every cell starts at the row's top, where the
    // column's name and the short value beside it stay in sight.
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Cut to 2000 characters before escaping, so that the cut cannot split an escape sequence.
    // Without escaping, a value that looks like HTML would be rendered as such.
    item->setToolTip(texto.left(2000).toHtmlEscaped());
    return item;
}

QDateEdit* campo_data(QWidget* pai, const QString& nome)
{
    auto* campo = new QDateEdit(pai);
    campo->setObjectName(nome);
    campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    campo->setCalendarPopup(true);
    return campo;
}

QComboBox* escolha(QWidget* pai, const QString& nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    return c;
}

} // namespace

// Creates the widgets, connects them, fills in the given filter and runs the search, so the first
// page is already loaded when the constructor returns.
Trilha_tela::Trilha_tela(Ambiente& amb, const trilha::FiltroTrilha& filtro, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
{
    amb_.exigir({ Servico::mensagens, Servico::toasts, Servico::escolhas, Servico::relogio });
    setObjectName(QStringLiteral("Trilha_tela"));
    setWindowTitle(QStringLiteral("Trilha de auditoria"));
    setWindowState(Qt::WindowMaximized);

    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Pesquisar na trilha"), this);
    auto* grade = new QGridLayout(grupo);
    periodo_ = new QCheckBox(QStringLiteral("Período"), grupo);
    periodo_->setObjectName(QStringLiteral("periodo"));
    de_ = campo_data(grupo, QStringLiteral("de"));
    ate_ = campo_data(grupo, QStringLiteral("ate"));
    // mostrar_filtro selects these two items by index, 0 for no limit and 1 for the program's own
    // rows; the user names read below must come after them.
    usuario_ = escolha(grupo, QStringLiteral("usuario"), { todos, trilha::sem_usuario });
    // Editable, so that a name no longer in the usuario table can still be searched for in the
    // trail.
    usuario_->setEditable(true);
    // Apart from the first item, the texts are used as they stand as the value of the acao
    // condition.
    acao_ = escolha(grupo, QStringLiteral("acao"),
        { todas, trilha::inclusao, trilha::alteracao, trilha::exclusao, trilha::restauracao,
            trilha::inicio_trilha });
    QStringList tabelas { todas };
    for (const trilha::TabelaAuditada& t : trilha::tabelas_auditadas())
        tabelas << t.tabela;
    tabela_filtro_ = escolha(grupo, QStringLiteral("tabela"), tabelas);
    QStringList nomes_registros { todos };
    for (const auto& r : registros())
        nomes_registros << r.first;
    registro_ = escolha(grupo, QStringLiteral("registro"), nomes_registros);
    codigo_ = new QLineEdit(grupo);
    codigo_->setObjectName(QStringLiteral("codigo"));
    auto* botao_pesquisar = new QPushButton(QStringLiteral("Pesquisar"), grupo);
    botao_pesquisar->setObjectName(QStringLiteral("pesquisar"));
    auto* botao_limpar = new QPushButton(QStringLiteral("Limpar"), grupo);
    botao_limpar->setObjectName(QStringLiteral("limpar"));
    grade->addWidget(periodo_, 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("De"), grupo), 0, 1);
    grade->addWidget(de_, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("Até"), grupo), 0, 3);
    grade->addWidget(ate_, 0, 4);
    grade->addWidget(new QLabel(QStringLiteral("Usuário"), grupo), 0, 5);
    grade->addWidget(usuario_, 0, 6);
    grade->addWidget(new QLabel(QStringLiteral("Ação"), grupo), 0, 7);
    grade->addWidget(acao_, 0, 8);
    grade->addWidget(new QLabel(QStringLiteral("Tabela"), grupo), 1, 0);
    grade->addWidget(tabela_filtro_, 1, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Registro"), grupo), 1, 3);
    grade->addWidget(registro_, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Código"), grupo), 1, 5);
    grade->addWidget(codigo_, 1, 6);
    grade->addWidget(botao_pesquisar, 1, 7);
    grade->addWidget(botao_limpar, 1, 8);
    // The empty column after the last field takes the spare width, which keeps the fields together
    // on the left.
    grade->setColumnStretch(9, 1);
    raiz->addWidget(grupo);

    auto* divisao = new QSplitter(Qt::Vertical, this);
    modelo_ = new trilha::TrilhaModelo(amb_.conector(this), this);
    tabela_ = new QTableView(divisao);
    tabela_->setObjectName(QStringLiteral("tabela_trilha"));
    tabela_->setModel(modelo_);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->verticalHeader()->hide();
    tabela_->horizontalHeader()->setStretchLastSection(true);
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The seventh column has no width here because the last section stretches over what is left.
    for (const auto& [coluna, largura] :
        { std::pair { 0, 80 }, { 1, 240 }, { 2, 130 }, { 3, 130 }, { 4, 210 }, { 5, 150 } })
        tabela_->setColumnWidth(coluna, largura);
    diferencas_ = new QTableWidget(0, 3, divisao);
    diferencas_->setObjectName(QStringLiteral("diferencas"));
    diferencas_->setHorizontalHeaderLabels(
        { QStringLiteral("Coluna"), QStringLiteral("Antes"), QStringLiteral("Depois") });
    diferencas_->verticalHeader()->hide();
    diferencas_->setWordWrap(true);
    // A row taller than the table is read by scrolling through it.
    diferencas_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    diferencas_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    diferencas_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    diferencas_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    divisao->setStretchFactor(0, 3);
    divisao->setStretchFactor(1, 2);
    raiz->addWidget(divisao, 1);

    auto* rodape = new QHBoxLayout;
    situacao_ = new QLabel(this);
    situacao_->setObjectName(QStringLiteral("situacao"));
    situacao_->setTextFormat(Qt::PlainText);
    auto* exportar = new QPushButton(QStringLiteral("Exportar CSV"), this);
    exportar->setObjectName(QStringLiteral("exportar_csv"));
    verificar_ = new QPushButton(titulo_verificacao, this);
    verificar_->setObjectName(QStringLiteral("verificar"));
    auto* sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    sair->setObjectName(QStringLiteral("sair"));
    rodape->addWidget(situacao_, 1);
    rodape->addWidget(exportar);
    rodape->addWidget(verificar_);
    rodape->addWidget(sair);
    raiz->addLayout(rodape);

    // The watcher lives on the window's thread, so its signal brings the result back there from
    // the worker.
    verificacao_ = new QFutureWatcher<trilha::Verificacao>(this);
    connect(verificacao_, &QFutureWatcher<trilha::Verificacao>::finished, this,
        &Trilha_tela::verificacao_concluida);
    connect(botao_pesquisar, &QPushButton::clicked, this, &Trilha_tela::pesquisar);
    connect(codigo_, &QLineEdit::returnPressed, this, &Trilha_tela::pesquisar);
    connect(botao_limpar, &QPushButton::clicked, this, &Trilha_tela::limpar);
    connect(exportar, &QPushButton::clicked, this, &Trilha_tela::exportar_csv);
    connect(verificar_, &QPushButton::clicked, this, &Trilha_tela::verificar);
    connect(sair, &QPushButton::clicked, this, [this] { on_closing(this); });
    // Esc clicks the button instead of closing the window itself, so both ways out pass through
    // on_closing.
    connect(
        new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, sair, &QPushButton::click);
    connect(periodo_, &QCheckBox::toggled, this, [this](bool ligado) {
        de_->setEnabled(ligado);
        ate_->setEnabled(ligado);
    });
    // The selection model exists only since setModel; another model set later would bring a new
    // one and leave this connection on the old.
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &Trilha_tela::mostrar_diferencas);

    Connector banco = amb_.conector(this);
    for (const Linha& l : banco.select(QStringLiteral("SELECT nome FROM usuario ORDER BY nome")))
        usuario_->addItem(l.value(0).toString());
    // Comes last because it needs the lists filled, and because the search selects a row whose
    // differences are shown through the connection made above.
    mostrar_filtro(filtro);
    pesquisar();
}

Trilha_tela::~Trilha_tela()
{
    // The verification reads on its own connection and ends by itself; the window
    // only waits for it so that nothing arrives after it is gone.
    verificacao_->disconnect(this);
    // The running function has no means of being cancelled, so closing the window during a check
    // holds this thread until the check ends.
    verificacao_->waitForFinished();
}

// The counterpart of filtro: sets each field from the filter, and back to its first item or
// default where the filter says nothing.
void Trilha_tela::mostrar_filtro(const trilha::FiltroTrilha& f)
{
    const QDate hoje = amb_.hoje();
    periodo_->setChecked(f.de.isValid() || f.ate.isValid());
    // Set here as well as in the toggled handler, because that signal comes only on a change: a
    // box that was unchecked and stays so would leave the new date fields enabled.
    de_->setEnabled(periodo_->isChecked());
    ate_->setEnabled(periodo_->isChecked());
    // Without a period the dates still get useful values, ready for when the box is ticked: on
    // 14/03/2025 they show 12/02/2025 to 14/03/2025. They limit nothing while it is unticked.
    de_->setDate(f.de.isValid() ? f.de : hoje.addDays(-30));
    ate_->setDate(f.ate.isValid() ? f.ate : hoje);
    if (!f.usuario)
        usuario_->setCurrentIndex(0);
    else if (f.usuario->isEmpty())
        usuario_->setCurrentIndex(1);
    else
        usuario_->setCurrentText(*f.usuario);
    // findText gives -1 for an empty or unknown value, which becomes item 0, no limit.
    acao_->setCurrentIndex(qMax(0, acao_->findText(f.acao)));
    tabela_filtro_->setCurrentIndex(qMax(0, tabela_filtro_->findText(f.tabela)));
    registro_->setCurrentIndex(0);
    for (int i = 0; i < registros().size(); ++i)
        if (registros()[i].second == f.registro_tabela)
            registro_->setCurrentIndex(i + 1);
    codigo_->setText(f.registro_id);
}

trilha::FiltroTrilha Trilha_tela::filtro() const
{
    trilha::FiltroTrilha f;
    if (periodo_->isChecked()) {
        f.de = de_->date();
        f.ate = ate_->date();
    }
    const QString usuario = usuario_->currentText();
    // Present but empty, which asks for the rows without a user; leaving the member unset would
    // ask for everyone's.
    if (usuario == trilha::sem_usuario)
        f.usuario = QString();
    else if (usuario != todos && !usuario.isEmpty())
        f.usuario = usuario;
    if (acao_->currentIndex() > 0)
        f.acao = acao_->currentText();
    if (tabela_filtro_->currentIndex() > 0)
        f.tabela = tabela_filtro_->currentText();
    if (registro_->currentIndex() > 0) {
        f.registro_tabela = registros()[registro_->currentIndex() - 1].second;
        f.registro_id = codigo_->text().trimmed();
    }
    return f;
}

void Trilha_tela::pesquisar()
{
    const trilha::FiltroTrilha f = filtro();
    // With the period off both dates are invalid and the test is skipped. Reversed dates stop the
    // search here and leave the earlier results on screen.
    if (f.de.isValid() && f.de > f.ate) {
        amb_.toast(
            TipoToast::primary, this, QString(), QStringLiteral("A data inicial é posterior à data final."));
        return;
    }
    modelo_->filtrar(f);
    // A model reset clears the selection without a signal, so the old differences must be removed
    // here; with no rows found, nothing else would do it.
    diferencas_->setRowCount(0);
    // After the reset there is no current row, so selecting row 0 counts as a change and fills the
    // differences, even if row 0 was selected before.
    if (modelo_->rowCount() > 0)
        tabela_->selectRow(0);
    situacao_->setText(modelo_->rowCount() == 0 ? QStringLiteral("Nenhuma alteração encontrada") : QString());
}

// An empty filter has no limits, so this returns to the newest rows of the whole trail.
void Trilha_tela::limpar()
{
    mostrar_filtro({});
    pesquisar();
}

void Trilha_tela::mostrar_diferencas()
{
    const QModelIndex atual = tabela_->selectionModel()->currentIndex();
    // Emptied before the check, so that losing the current row also clears what was shown for it.
    diferencas_->setRowCount(0);
    if (!atual.isValid())
        return;
    const QList<trilha::Diferenca> d = trilha::diferencas(modelo_->linha(atual.row()));
    diferencas_->setRowCount(int(d.size()));
    for (int i = 0; i < d.size(); ++i) {
        diferencas_->setItem(i, 0, celula(d[i].coluna));
        diferencas_->setItem(i, 1, celula(d[i].antes));
        diferencas_->setItem(i, 2, celula(d[i].depois));
    }
    // Done after the cells are set, because the row heights come from their wrapped text.
    diferencas_->resizeRowsToContents();
}

// Writes every row that matches the fields as they are now, not just the pages loaded in the
// table. An empty file name means that no file was chosen, and ends it without a message.
void Trilha_tela::exportar_csv()
{
    const QString arquivo = amb_.escolhas->salvar_arquivo(this, QStringLiteral("Exportar CSV"),
        QStringLiteral("trilha_auditoria_%1.csv").arg(amb_.hoje().toString(QStringLiteral("yyyy-MM-dd"))),
        QStringLiteral("Planilha CSV (*.csv)"));
    if (arquivo.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the chosen one only at commit, so a failed
    // query or write leaves an existing file as it was.
    QSaveFile f(arquivo);
    Connector banco = amb_.conector(this);
    // The order matters: commit is reached only when the file opened and the export reported that
    // every row was written.
    if (!f.open(QIODevice::WriteOnly) || !trilha::exportar_csv(banco, filtro(), f) || !f.commit()) {
        amb_.mensagens->erro(this, QStringLiteral("Erro"),
            QStringLiteral("Não foi possível gravar o arquivo:\n%1\n%2").arg(arquivo, f.errorString()));
        return;
    }
    amb_.toast(TipoToast::success, this, QStringLiteral("Arquivo exportado"), arquivo);
}

void Trilha_tela::verificar()
{
    // One check at a time. The disabled button covers clicks, but abrir_trilha_auditoria calls
    // this method directly.
    if (verificando())
        return;
    verificar_->setEnabled(false);
    situacao_->setText(QStringLiteral("Verificando a trilha de auditoria..."));
    // The worker gets its own copy of the database name and touches neither the window nor the
    // environment, which belong to this thread.
    const QString banco = amb_.instalacao.nome_banco();
    verificacao_->setFuture(QtConcurrent::run([banco] {
        try {
            return trilha::verificar(banco);
        } catch (const sqlite::Erro& e) {
            // An exception that left the worker would be thrown again by result() in
            // verificacao_concluida, where nothing catches it, so the message travels in the
            // result instead.
            trilha::Verificacao v;
            v.motivo = e.mensagem();
            return v;
        }
    }));
}

bool Trilha_tela::verificando() const
{
    return verificacao_->isRunning();
}

// Called by the watcher's finished signal, so it runs on the window's thread and may use widgets,
// and result() has nothing left to wait for.
void Trilha_tela::verificacao_concluida()
{
    verificar_->setEnabled(true);
    situacao_->clear();
    const trilha::Verificacao v = verificacao_->result();
    if (v.integra())
        amb_.mensagens->info(this, titulo_verificacao, trilha::texto_verificacao(v));
    else
        amb_.mensagens->erro(this, titulo_verificacao, trilha::texto_verificacao(v));
}

// Returns null when the user may not consult the trail, so callers that use the result must test
// it. Access is checked before the window is built, because its constructor already reads the
// trail.
Trilha_tela* abrir_trilha_auditoria(
    Ambiente& amb, QWidget* pai, const QString& usuario, const trilha::FiltroTrilha& filtro, bool verificar)
{
    Connector banco = amb.conector(pai);
    if (!trilha::pode_consultar(banco, usuario)) {
        amb.mensagens->erro(pai, QString(), texto_trilha_restrita);
        return nullptr;
    }
    auto* tela = new Trilha_tela(amb, filtro);
    abrir_janela(tela, pai);
    // Started once the window is open; the call returns at once and the result comes later as a
    // message over the window.
    if (verificar)
        tela->verificar();
    return tela;
}

// Gives another window a button that opens the trail limited to one of its records: table
// "instrumento" and id 42 search for registro_tabela "instrumento" and registro_id "42", with no
// limit of period, user or action.
QPushButton* botao_historico_alteracoes(
    Ambiente& amb, QWidget* janela, const QString& registro_tabela, qlonglong id)
{
    auto* botao = new QPushButton(QStringLiteral("Histórico de alterações"), janela);
    botao->setObjectName(QStringLiteral("historico_alteracoes"));
    Connector banco = amb.conector(janela, AvisoFalha::nenhum);
    // Decided once, when the button is made. A click goes through abrir_trilha_auditoria, which
    // checks again for the user of that moment.
    botao->setEnabled(trilha::pode_consultar(banco, trilha::usuario()));
    // With janela as the context, the connection ends when that window is destroyed, so its
    // pointer is not used afterwards. amb is held by reference and must outlive the button.
    QObject::connect(botao, &QPushButton::clicked, janela, [&amb, janela, registro_tabela, id] {
        trilha::FiltroTrilha f;
        f.registro_tabela = registro_tabela;
        f.registro_id = QString::number(id);
        abrir_trilha_auditoria(amb, janela, trilha::usuario(), f);
    });
    return botao;
}

} // namespace termovix
