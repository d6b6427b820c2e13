/*
 * Lays out the list window and ties its signals to a logic object it owns. The widgets are made
 * first, then the logic, then the connections, and a first search fills the list at the end.
 * Whether escolha is given decides which footer buttons exist; the others stay null, and the logic
 * and the key handling test for that. Selecting a row, searching and double clicking do no work
 * here but call the logic, which writes back into these widgets.
 */
#include "multical/multicalibracoes_ver_todas_ux.h"

#include "kit/janelas.h"
#include "multical/execucoes_tela_interrompidas.h"
#include "multical/lista.h"
#include "multical/multicalibracoes_ver_todas.h"
#include "multical/tabela_multical.h"
#include "registries/acesso_instrumento_aviso.h"
#include "standards/icones.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace termovix {

Multicalibracoes_ver_todas_ux::Multicalibracoes_ver_todas_ux(
    Ambiente& amb, const QString& usuario, std::optional<EscolhaMulticalibracao> escolha, QWidget* pai)
    : QWidget(pai, Qt::Window)
{
    setWindowTitle(QStringLiteral("Multicalibrações"));
    auto* raiz = new QVBoxLayout(this);

    auto* pesquisa = new QGroupBox(QStringLiteral("Pesquisar multicalibração"), this);
    auto* lp = new QHBoxLayout(pesquisa);
    lp->addWidget(new QLabel(QStringLiteral("Buscar por:"), pesquisa));
    buscar_por = new QComboBox(pesquisa);
    // The position of the chosen entry is what searchDB() passes to the search, so the order of
    // this list matters.
    buscar_por->addItems(multical::campos_busca());
    lp->addWidget(buscar_por);
    texto = new QLineEdit(pesquisa);
    lp->addWidget(texto, 1);
    btn_buscar = new QPushButton(pesquisa);
    btn_buscar->setIcon(padroes::icones::lupa());
    btn_buscar->setToolTip(QStringLiteral("Pesquisar"));
    lp->addWidget(btn_buscar);
    raiz->addWidget(pesquisa);

    auto* quadro = new QGroupBox(QStringLiteral("Multicalibrações"), this);
    auto* lq = new QVBoxLayout(quadro);
    modelo = new QStandardItemModel(0, 6, this);
    modelo->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Nome"),
        QStringLiteral("Forno padrão"), QStringLiteral("Sensor padrão"), QStringLiteral("Calibrador padrão"),
        QStringLiteral("Tipo multicalibracao") });
    tabela = tabela_de_linhas(quadro, modelo, 10);
    // Hidden from the user but still read: TraineeInfo() takes the type of the selected row from
    // column 5.
    tabela->setColumnHidden(5, true);
    lq->addWidget(tabela);
    raiz->addWidget(quadro, 2);

    auto* testes = new QGroupBox(QStringLiteral("Sensores teste"), this);
    auto* lt = new QVBoxLayout(testes);
    modelo_testes = new QStandardItemModel(0, 5, this);
    modelo_testes->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Identificação"),
        QStringLiteral("Fabricante"), QStringLiteral("Faixa/Tipo"), QStringLiteral("N° de série") });
    tabela_testes = tabela_de_linhas(testes, modelo_testes, 8);
    lt->addWidget(tabela_testes);
    raiz->addWidget(testes, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Selecionado:"), this));
    selecionado_id = new QLineEdit(this);
    selecionado_id->setReadOnly(true);
    selecionado_id->setMaximumWidth(80);
    selecionado_nome = new QLineEdit(this);
    selecionado_nome->setReadOnly(true);
    rodape->addWidget(selecionado_id);
    rodape->addWidget(selecionado_nome, 1);
    if (escolha) {
        btn_definir = new QPushButton(QStringLiteral("Definir"), this);
        rodape->addWidget(btn_definir);
    } else {
        btn_detalhes = new QPushButton(padroes::icones::lapis(), QStringLiteral("Mais detalhes"), this);
        btn_excluir = new QPushButton(padroes::icones::lixeira(), QStringLiteral("Excluir"), this);
        rodape->addWidget(btn_detalhes);
        rodape->addWidget(btn_excluir);
        btn_interrompidas = new QPushButton(QStringLiteral("Calibrações interrompidas"), this);
        rodape->addWidget(btn_interrompidas);
    }
    raiz->addLayout(rodape);

    // Created after the widgets because it works on them through a reference to this window. The
    // lambdas below hold a reference to the object logica_ owns, so it must not be replaced while
    // they are connected.
    logica_ = std::make_unique<Multicalibracoes_ver_todas>(amb, *this, usuario, escolha);
    auto& l = *logica_;
    // activated comes from a choice by the user, not from an index set in code, so only the user's
    // choice moves the focus.
    connect(buscar_por, &QComboBox::activated, texto, [this] { texto->setFocus(); });
    connect(texto, &QLineEdit::returnPressed, this, [&l] { l.searchDB(); });
    connect(btn_buscar, &QPushButton::clicked, this, [&l] { l.searchDB(); });
    // The view makes a new selection model when it is given another model, so tabela must keep
    // this one or the connection is lost.
    connect(
        tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this, [&l] { l.TraineeInfo(); });
    connect(tabela, &QTreeView::doubleClicked, this, [&l] { l.ativar(); });
    connect(tabela_testes, &QTreeView::doubleClicked, this, [&l] { l.ativar(); });
    // With btn_definir present the browsing buttons were not created, and connecting them would
    // use null pointers.
    if (btn_definir) {
        connect(btn_definir, &QPushButton::clicked, this, [&l] { l.definir(); });
    } else {
        connect(btn_detalhes, &QPushButton::clicked, this, [&l] { l.mais_detalhes(); });
        connect(btn_excluir, &QPushButton::clicked, this, [&l] { l.deleteDB(); });
        // Issuing the readings an interrupted run kept calibrates its instruments.
        connect(btn_interrompidas, &QPushButton::clicked, this, [this, &amb, usuario] {
            if (acesso::permitir(amb, this, usuario, &acesso::PermissoesInstrumento::executar_calibracao))
                abrir_janela(new Execucoes_tela_interrompidas(amb, usuario, this), this);
        });
    }
    // Comes last, so that the connections are in place. The search field is still empty here, and
    // TraineeInfo() at its end disables the buttons that need a selection.
    l.searchDB();
}

// Defined here because the header only declares Multicalibracoes_ver_todas, and unique_ptr needs
// the full type to delete it.
Multicalibracoes_ver_todas_ux::~Multicalibracoes_ver_todas_ux() = default;

void Multicalibracoes_ver_todas_ux::keyPressEvent(QKeyEvent* evento)
{
    // btn_excluir is null while picking, so Delete removes nothing there and goes to the base
    // class like other keys. A press gets this far only if the focused child did not take it.
    if (evento->key() == Qt::Key_Delete && btn_excluir) {
        logica_->deleteDB();
        return;
    }
    QWidget::keyPressEvent(evento);
}

} // namespace termovix
