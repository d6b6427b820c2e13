/*
 * Lists an instrument's issued certificates in a table above a drift chart and opens a chosen
 * certificate's file. Loading first checks the user's permission, then reads list and drift
 * together, then tests each file on disk against its recorded hash. The path found for a row is
 * stored in its file cell, and opening reads it back from there instead of asking the database
 * again. Calling carregar_dados again rebuilds both table and chart.
 */
#include "records/aba_historico.h"

#include "base/ambiente.h"
#include "kit/texto_simples.h"
#include "records/grafico_deriva.h"
#include "records/historico_consultas.h"
#include "vocabulary/tipo_calibracao.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace termovix {

namespace {

// The order is shared by three places: these values, the header labels in the constructor and the
// texts in carregar_dados. A new column must go into the same position in each.
enum Coluna {
    data,
    numero,
    usuario,
    tipo,
    padroes,
    unidade,
    pior_erro,
    maior_incerteza,
    arquivo,
    qtd_colunas
};

// Role under which the file cell keeps the full path; its visible text is only a file name or a
// warning.
constexpr int papel_arquivo = Qt::UserRole;

} // namespace

Aba_historico::Aba_historico(Ambiente& amb, qlonglong id_instrumento, const QString& usuario, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , id_instrumento_(id_instrumento)
    , usuario_(usuario)
{
    // abrir_certificado goes through amb_.escolhas to open the file and through amb_.toast to
    // report a failure.
    amb_.exigir({ Servico::escolhas, Servico::toasts });
    setObjectName(QStringLiteral("aba_historico"));
    auto* raiz = new QVBoxLayout(this);
    sem_acesso_ = new QLabel(texto_sem_acesso, this);
    sem_acesso_->setObjectName(QStringLiteral("sem_acesso"));
    sem_acesso_->hide();
    raiz->addWidget(sem_acesso_);
    auto* divisao = new QSplitter(Qt::Vertical, this);
    raiz->addWidget(divisao, 1);

    auto* lista = new QWidget(divisao);
    auto* coluna = new QVBoxLayout(lista);
    coluna->setContentsMargins(0, 0, 0, 0);
    tabela_ = new QTableWidget(0, qtd_colunas, lista);
    tabela_->setObjectName(QStringLiteral("tabela_historico"));
    tabela_->setHorizontalHeaderLabels(
        { QStringLiteral("Data"), QStringLiteral("Certificado"), QStringLiteral("Usuário"),
            QStringLiteral("Calibração"), QStringLiteral("Padrões"), QStringLiteral("Unidade"),
            QStringLiteral("Pior\nerro"), QStringLiteral("Maior\nincerteza"), QStringLiteral("Arquivo") });
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->verticalHeader()->hide();
    // Widths follow the contents, while the last column, the file, takes whatever width is left.
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The standards one under the other, each whole: the rows grow to hold them.
    tabela_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    coluna->addWidget(tabela_, 1);
    auto* botoes = new QHBoxLayout;
    auto* abrir = new QPushButton(QStringLiteral("Abrir certificado"), lista);
    abrir->setObjectName(QStringLiteral("abrir_certificado"));
    botoes->addStretch(1);
    botoes->addWidget(abrir);
    coluna->addLayout(botoes);
    divisao->addWidget(lista);

    grafico_ = new Grafico_deriva(divisao);
    divisao->addWidget(grafico_);
    divisao->setStretchFactor(0, 1);
    divisao->setStretchFactor(1, 1);

    connect(abrir, &QPushButton::clicked, this, &Aba_historico::abrir_certificado);
    connect(tabela_, &QTableWidget::cellDoubleClicked, this, &Aba_historico::abrir_certificado);
    // Comes last because loading writes to sem_acesso_, tabela_ and grafico_, which must all have
    // been created.
    carregar_dados();
}

void Aba_historico::carregar_dados()
{
    // Old rows go before the permission check, so a refused user is not left looking at an earlier
    // load.
    tabela_->setRowCount(0);
    Connector banco = amb_.conector(this);
    const bool permitido = historico::historico_permitido(banco, usuario_);
    // Without permission the table stays in place, empty and disabled, under the notice. The chart
    // is given an empty drift so that it drops any earlier curves.
    sem_acesso_->setVisible(!permitido);
    tabela_->setEnabled(permitido);
    if (!permitido) {
        grafico_->mostrar({});
        return;
    }
    const historico::HistoricoInstrumento historico
        = historico::historico_do_instrumento(banco, id_instrumento_);
    const QList<historico::CertificadoHistorico>& lista = historico.certificados;
    // Resolved once for the whole list, as the folder does not depend on the certificate.
    const QString pasta = historico::pasta_certificados(banco, amb_.instalacao.pasta_dados());
    tabela_->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const historico::CertificadoHistorico& c = lista[i];
        const QString caminho = historico::arquivo_atual(c, pasta);
        // Reads the whole file to hash it, so the time to load grows with the number and size of
        // the certificates.
        const historico::SituacaoArquivo situacao = historico::situacao_arquivo(caminho, c.sha256);
        // The index in this list is the column number. The standards arrive joined by a comma and
        // a space and get one line each: "A-1, B-2" becomes two lines.
        const QStringList textos = { c.emitido_em.toString(QStringLiteral("dd/MM/yyyy HH:mm")), c.numero,
            c.usuario, texto_tipo_calibracao(c.tipo_calibracao),
            QString(c.padroes).replace(QStringLiteral(", "), QStringLiteral("\n")), c.unidade, c.pior_erro,
            c.maior_incerteza,
            situacao == historico::SituacaoArquivo::conferido     ? QFileInfo(caminho).fileName()
                : situacao == historico::SituacaoArquivo::ausente ? QStringLiteral("arquivo não encontrado")
                                                                  : QStringLiteral("arquivo alterado") };
        for (int k = 0; k < textos.size(); ++k) {
            auto* item = new QTableWidgetItem(textos[k]);
            // A missing or altered file turns the whole row red, not just its file cell.
            if (situacao != historico::SituacaoArquivo::conferido)
                item->setForeground(QColor(200, 0, 0));
            tabela_->setItem(i, k, item);
        }
        QTableWidgetItem* item_arquivo = tabela_->item(i, arquivo);
        // The path is stored even when the file is missing, so that opening it can name the place
        // that was searched.
        item_arquivo->setData(papel_arquivo, caminho);
        item_arquivo->setToolTip(dica_simples(situacao == historico::SituacaoArquivo::ausente
                ? QStringLiteral("O arquivo não foi encontrado: ") + caminho
                : situacao == historico::SituacaoArquivo::alterado
                ? QStringLiteral("O conteúdo do arquivo não confere com o certificado emitido: ") + caminho
                : caminho));
    }
    grafico_->mostrar(historico.deriva);
}

void Aba_historico::abrir_certificado()
{
    const int linha = tabela_->currentRow();
    // There is no current row when the table is empty or nothing has been chosen yet.
    if (linha < 0 || !tabela_->item(linha, arquivo))
        return;
    const QString caminho = tabela_->item(linha, arquivo)->data(papel_arquivo).toString();
    // Tested again at this moment, because the file may have gone since the table was loaded. Only
    // its existence matters here; the hash is not computed a second time.
    if (!QFileInfo::exists(caminho)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Arquivo não encontrado"), caminho);
        return;
    }
    // Reached with an existing file, so a refusal is reported as a failure to open and not as a
    // missing file.
    if (!amb_.escolhas->abrir_url(QUrl::fromLocalFile(caminho)))
        amb_.toast(TipoToast::error, this, QStringLiteral("Não foi possível abrir o certificado"),
            QStringLiteral("Não há programa para abrir arquivos PDF neste computador: ") + caminho);
}

} // namespace termovix
