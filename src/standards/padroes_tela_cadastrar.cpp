/*
 * Lists the standard models read from the database and hands the chosen one to the details window
 * in registration mode. The constructor fills the list, connects the signals and then selects the
 * first row, so that selecao_alterada sets the echo field and the Avançar button. avancar, reached
 * by that button or a double click, takes the model id kept in the list item, closes this window
 * and opens the next one over the same parent. The refresh callback is not run here but passed on
 * to the details window.
 */
#include "standards/padroes_tela_cadastrar.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "standards/gravacao_padrao.h"
#include "standards/modo.h"
#include "standards/padrao_tela_detalhes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix::padroes {

namespace {
// Item data role of the model's database id; the item's text carries the description, so a row
// holds both values that avancar needs.
constexpr int papel_id = Qt::UserRole + 1;
}

QString imagem_do_modelo(const QString& descricao)
{
    // Built once, on the first call. The match is on the exact text, case and accents included, so
    // a model renamed in the database loses its picture but stays in the list.
    static const QMap<QString, QString> imagens { { QStringLiteral("Kestro 100"),
                                                      QStringLiteral(":/padroes/kestro_100.png") },
        { QStringLiteral("Kestro 200"), QStringLiteral(":/padroes/kestro_200.png") },
        { QStringLiteral("Kestro Vortal"), QStringLiteral(":/padroes/kestro_vortal.png") },
        { QStringLiteral("Forno Termovix Lumic"), QStringLiteral(":/padroes/forno.png") },
        { QStringLiteral("Termopar"), QStringLiteral(":/padroes/termopar.png") },
        { QStringLiteral("Termorresistência"), QStringLiteral(":/padroes/termorresistencia.png") } };
    return imagens.value(descricao);
}

Padroes_tela_cadastrar::Padroes_tela_cadastrar(
    Ambiente& amb, std::function<void()> ao_cadastrar, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , ao_cadastrar_(std::move(ao_cadastrar))
{
    setWindowTitle(QStringLiteral("Cadastrar padrão"));
    setMinimumSize(size_width(520), size_height(520));

    auto* legenda = widgets::negrito(QStringLiteral("Selecione o modelo do instrumento padrão"), this);

    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("modelos"));
    lista_->setIconSize(QSize(50, 50));
    lista_->setSpacing(2);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);

    Connector banco = amb.conector(this, AvisoFalha::caixa);
    for (const ModeloPadrao& m : modelos_de_padrao(banco)) {
        const QString& descricao = m.descricao;
        auto* item = new QListWidgetItem(descricao, lista_);
        item->setData(papel_id, m.id);
        const QString imagem = imagem_do_modelo(descricao);
        if (!imagem.isEmpty())
            item->setIcon(QIcon(imagem));
    }

    selecionado_ = widgets::somente_leitura(this);
    selecionado_->setObjectName(QStringLiteral("selecionado"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    avancar_ = new QPushButton(QStringLiteral("Avançar"), this);
    avancar_->setObjectName(QStringLiteral("avancar"));
    // Stays disabled when no model was listed, since no selection signal then arrives to enable
    // it.
    avancar_->setEnabled(false);
    connect(cancelar, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(avancar_, &QPushButton::clicked, this, &Padroes_tela_cadastrar::avancar);
    connect(lista_, &QListWidget::itemSelectionChanged, this, &Padroes_tela_cadastrar::selecao_alterada);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &Padroes_tela_cadastrar::avancar);

    auto* linha_selecionado = new QHBoxLayout;
    linha_selecionado->addWidget(new QLabel(QStringLiteral("Selecionado: "), this));
    linha_selecionado->addWidget(selecionado_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cancelar);
    botoes->addWidget(avancar_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(legenda);
    raiz->addWidget(lista_, 1);
    raiz->addLayout(linha_selecionado);
    raiz->addLayout(botoes);

    // Comes after the connects, because it is the selection signal from this call that fills the
    // echo field and enables Avançar.
    if (lista_->count() > 0)
        lista_->setCurrentRow(0);
}

void Padroes_tela_cadastrar::selecao_alterada()
{
    const QList<QListWidgetItem*> itens = lista_->selectedItems();
    avancar_->setEnabled(!itens.isEmpty());
    selecionado_->setText(itens.isEmpty() ? QString() : itens.first()->text());
}

void Padroes_tela_cadastrar::avancar()
{
    const QList<QListWidgetItem*> itens = lista_->selectedItems();
    if (itens.isEmpty())
        return;
    const QString descricao = itens.first()->text();
    const int id_modelo = itens.first()->data(papel_id).toInt();
    // What the next window needs is copied to locals before on_closing, so nothing after it reads
    // a member even if closing destroys this object. The parent becomes the opener because the
    // details window must not hang from a window that is going away.
    QWidget* opener = parentWidget();
    Ambiente& amb = amb_;
    std::function<void()> ao_cadastrar = ao_cadastrar_;
    on_closing(this);
    // The id is 0 because the new standard has no record yet.
    Padrao_tela_detalhes::abrir(
        amb, Modo::cadastrar, descricao, id_modelo, 0, std::move(ao_cadastrar), opener);
}

} // namespace termovix::padroes
