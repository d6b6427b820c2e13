/*
 * Window where calibration results are typed by hand, completed with error and uncertainty, and
 * issued as certificates. The constructor builds the results tab; carregar_dados then fills it
 * from the database and, for some types, adds three tabs of standards. A change to the grid, the
 * unit, the resolution or a standard ends in calcula_erro_incerteza, which passes the whole grid
 * through entrada::recalcular and writes the rows back. emitir_certificados reads the grid again,
 * checks it and hands it with the standards to atualiza_datas. digitacao_ remembers typed values
 * not yet issued, so that closing can ask first.
 */
#include "calibration/inserir_resultados.h"

#include "base/ambiente.h"
#include "base/numeros.h"
#include "calibration/atualiza_datas.h"
#include "calibration/entrada_consultas.h"
#include "calibration/entrada_ui.h"
#include "calibration/power_table.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "standards/seletores_padroes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix {

namespace {

// The titles must follow the order of the grid's columns. "(*)" marks calculated columns, so the
// uncertainty loses it when the operator types that value instead.
QStringList titulos_grade(TipoInstrumento tipo, bool incerteza)
{
    QStringList t { QStringLiteral("Ponto"), QStringLiteral("Padrão"), QStringLiteral("Mensurando"),
        QStringLiteral("Erro (*)"),
        incerteza ? QStringLiteral("Incerteza (*)") : QStringLiteral("Incerteza") };
    if (tipo == TipoInstrumento::Embutido::transmissor_temperatura)
        t << QStringLiteral("Corrente (*)");
    return t;
}

} // namespace

Inserir_resultados::Inserir_resultados(Ambiente& amb, const entrada::Opcoes_entrada& opcoes, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , op_(opcoes)
    , faixa_parametro_(opcoes.canal_saida)
    , tipo_(TipoInstrumento::da_descricao(opcoes.tipo))
{
    // Stands in until carregar_dados replaces it with the unit of the instrument's record.
    if (op_.unidade.isEmpty())
        op_.unidade = QStringLiteral("°C");
    setWindowTitle(QStringLiteral("Inserir Resultados [%1]").arg(op_.tipo));

    abas_ = new QTabWidget(this);
    abas_->addTab(criar_aba_resultados(), QStringLiteral("Resultados da calibração"));

    const entrada::BotoesEmissao botoes = entrada::botoes_emissao(this, [this] { emitir_certificados(); });
    sair_ = botoes.sair;
    emitir_ = botoes.emitir;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(abas_, 1);
    layout->addLayout(botoes.linha);

    // Until this runs, the fields show what the window was opened with.
    amb_.depois(500, this, [this] { carregar_dados(); });
}

Inserir_resultados::~Inserir_resultados()
{
    // Deleted while a field has the focus, the window's base class takes it away and the
    // field reports its editing finished: by then this object is half destroyed.
    if (QLineEdit* campo = resolucao_->lineEdit())
        disconnect(campo, nullptr, this, nullptr);
}

QWidget* Inserir_resultados::criar_aba_resultados()
{
    auto* aba = new QWidget(this);
    const entrada::CamposInstrumento instrumento
        = entrada::campos_instrumento(aba, op_, { QStringLiteral("°C"), QStringLiteral("°F") });
    codigo_ = instrumento.codigo;
    identificacao_ = instrumento.identificacao;
    faixa_ = instrumento.faixa;
    faixa_->setText(faixa_parametro_);
    unidade_ = instrumento.unidade;
    resolucao_ = instrumento.resolucao;
    chave_ = instrumento.chave;

    // The column set is chosen here from the type known by its description, before the record is
    // read.
    grade_ = new PowerTable(
        amb_, entrada::colunas_temperatura(tipo_), validate_float, entrada::prompt_numero(),
        [this] {
            // Marked as pending before the recalculation. The argument true tells
            // calcula_erro_incerteza that the change came from the grid, which decides whether an
            // emptied grid is explained to the operator.
            digitacao_.digitou();
            calcula_erro_incerteza(true);
        },
        aba);
    // True matches the switch, which starts on; titulo_incerteza keeps the two in step afterwards.
    grade_->set_titulos(titulos_grade(tipo_, true));

    auto* layout = new QVBoxLayout(aba);
    layout->addLayout(entrada::grade_campos(aba, instrumento));
    layout->addWidget(grade_, 1);
    layout->addWidget(new QLabel(QStringLiteral("* Valores calculados"), aba));

    // activated fires only when the user picks an item, so the values set by carregar_dados do not
    // start a recalculation.
    connect(unidade_, &QComboBox::activated, this, [this] { calcula_erro_incerteza(); });
    connect(resolucao_, &QComboBox::activated, this, [this] { calcula_erro_incerteza(); });
    // The resolution can also be typed, which activated does not cover for every way of leaving
    // the field. The destructor undoes this connection.
    connect(resolucao_->lineEdit(), &QLineEdit::editingFinished, this, [this] { calcula_erro_incerteza(); });
    unidade_->installEventFilter(this);
    // Switching off changes only the title and leaves the values in the grid; switching on
    // recalculates them.
    connect(chave_, &QCheckBox::toggled, this, [this](bool ligado) {
        titulo_incerteza();
        if (ligado)
            calcula_erro_incerteza();
    });
    return aba;
}

QWidget* Inserir_resultados::criar_aba_sensor()
{
    auto* aba = new QWidget(this);
    sel_sensor_ = new QPushButton(QStringLiteral("Selecionar..."), aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(widgets::negrito(QStringLiteral("Selecione o cadastro do sensor padrão"), aba));
    topo->addWidget(sel_sensor_);
    topo->addStretch(1);

    auto* quadro = new QGroupBox(QStringLiteral("Dados do sensor padrão"), aba);
    // The position in campos_sensor_ is a contract with define_sensor_padrao, which fills code,
    // tag, model, type, serial number and description in that order. The model is the one shown
    // under "Tipo de sensor".
    for (int i = 0; i < 6; ++i)
        campos_sensor_ << widgets::somente_leitura(quadro);
    canal_ = widgets::somente_leitura(quadro);
    conector_ = widgets::somente_leitura(quadro);
    junta_ = new QComboBox(quadro);
    auto* remover = new QPushButton(QStringLiteral("Remover padrão"), quadro);
    auto* g = new QGridLayout(quadro);
    g->addWidget(new QLabel(QStringLiteral("Código"), quadro), 0, 0);
    g->addWidget(campos_sensor_[0], 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Canal"), quadro), 0, 1);
    g->addWidget(canal_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Conector"), quadro), 0, 2);
    g->addWidget(conector_, 1, 2);
    g->addWidget(remover, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Identificação/Tag (*)"), quadro), 2, 0);
    g->addWidget(campos_sensor_[1], 3, 0);
    g->addWidget(new QLabel(QStringLiteral("Tipo de sensor"), quadro), 2, 1);
    g->addWidget(campos_sensor_[2], 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo"), quadro), 2, 2);
    g->addWidget(campos_sensor_[3], 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Quantidade de fios/junta de referência"), quadro), 2, 3);
    g->addWidget(junta_, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Número de série"), quadro), 4, 0);
    g->addWidget(campos_sensor_[4], 5, 0);
    g->addWidget(new QLabel(QStringLiteral("Descrição completa"), quadro), 4, 1, 1, 3);
    g->addWidget(campos_sensor_[5], 5, 1, 1, 3);

    auto* layout = new QVBoxLayout(aba);
    layout->addLayout(topo);
    layout->addWidget(quadro);
    layout->addWidget(new QLabel(
        QStringLiteral("Observação: Deixe em branco para utilizar o sensor interno como padrão"), aba));
    layout->addStretch(1);

    // The picker hands back only an id; define_sensor_padrao reads the record itself and updates
    // the fields.
    connect(sel_sensor_, &QPushButton::clicked, this, [this] {
        auto* picker = new padroes::Sensor_padrao_tela_busca(
            amb_, [this](qlonglong id, const QString&) { define_sensor_padrao(QString::number(id)); }, this);
        abrir_janela(picker, this);
    });
    connect(remover, &QPushButton::clicked, this, &Inserir_resultados::remover_sensor);
    return aba;
}

QWidget* Inserir_resultados::criar_aba_forno()
{
    auto* aba = new QWidget(this);
    sel_forno_ = new QPushButton(QStringLiteral("Selecionar..."), aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(widgets::negrito(QStringLiteral("Selecione o cadastro do forno padrão"), aba));
    topo->addWidget(sel_forno_);
    topo->addStretch(1);

    auto* quadro = new QGroupBox(QStringLiteral("Dados do forno padrão"), aba);
    for (int i = 0; i < 5; ++i)
        campos_forno_ << widgets::somente_leitura(quadro);
    auto* remover = new QPushButton(QStringLiteral("Remover padrão"), quadro);
    auto* g = new QGridLayout(quadro);
    // The captions, campos_forno_ and the values listed in define_forno_padrao share one order, so
    // a change to one must be made in all three.
    const QStringList rotulos { QStringLiteral("Código"), QStringLiteral("Identificação/Tag (*)"),
        QStringLiteral("Modelo do forno"), QStringLiteral("Versão"), QStringLiteral("Número de série") };
    g->addWidget(new QLabel(rotulos[0], quadro), 0, 0);
    g->addWidget(campos_forno_[0], 1, 0);
    g->addWidget(remover, 1, 1);
    // The code sits alone in the rows above; the other four go side by side, field 1 in column 0
    // up to field 4 in column 3.
    for (int i = 1; i < 5; ++i) {
        g->addWidget(new QLabel(rotulos[i], quadro), 2, i - 1);
        g->addWidget(campos_forno_[i], 3, i - 1);
    }
    auto* bloco = new QGroupBox(QStringLiteral("Bloco a ser utilizado"), aba);
    lado_ = new QComboBox(bloco);
    auto* fb = new QFormLayout(bloco);
    fb->addRow(QStringLiteral("Lado:"), lado_);

    auto* layout = new QVBoxLayout(aba);
    layout->addLayout(topo);
    layout->addWidget(quadro);
    layout->addWidget(bloco);
    layout->addStretch(1);

    connect(sel_forno_, &QPushButton::clicked, this, [this] {
        padroes::RestricaoEdicoes edicoes { { QStringLiteral("NIMBEL"), QStringLiteral("ODERAN"),
                                                QStringLiteral("PLUREX") },
            QStringLiteral("Este modelo não pode ser utilizado em multicalibrações") };
        auto* picker = new padroes::Forno_tela_busca(
            amb_, [this](qlonglong id) { define_forno_padrao(QString::number(id)); }, edicoes, {}, this);
        abrir_janela(picker, this);
    });
    connect(remover, &QPushButton::clicked, this, &Inserir_resultados::remover_forno);
    // Fires only on the user's choice. When correlacao_forno fills the combo, escolher_lado does
    // not run, so that method sets the block itself.
    connect(lado_, &QComboBox::activated, this, &Inserir_resultados::escolher_lado);
    return aba;
}

QWidget* Inserir_resultados::criar_aba_calibrador()
{
    auto* aba = new QWidget(this);
    sel_calibrador_ = new QPushButton(QStringLiteral("Selecionar..."), aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(widgets::negrito(QStringLiteral("Selecione o cadastro do calibrador padrão"), aba));
    topo->addWidget(sel_calibrador_);
    topo->addStretch(1);

    auto* quadro = new QGroupBox(QStringLiteral("Dados do calibrador padrão"), aba);
    for (int i = 0; i < 5; ++i)
        campos_calibrador_ << widgets::somente_leitura(quadro);
    auto* remover = new QPushButton(QStringLiteral("Remover padrão"), quadro);
    auto* g = new QGridLayout(quadro);
    // Same order as campos_calibrador_ and as the values listed in define_calibrador_padrao.
    const QStringList rotulos { QStringLiteral("Código"), QStringLiteral("Identificação/Tag (*)"),
        QStringLiteral("Tipo/Modelo"), QStringLiteral("Fabricante"), QStringLiteral("Número de série") };
    g->addWidget(new QLabel(rotulos[0], quadro), 0, 0);
    g->addWidget(campos_calibrador_[0], 1, 0);
    g->addWidget(remover, 1, 1);
    for (int i = 1; i < 5; ++i) {
        g->addWidget(new QLabel(rotulos[i], quadro), 2, i - 1);
        g->addWidget(campos_calibrador_[i], 3, i - 1);
    }
    auto* layout = new QVBoxLayout(aba);
    layout->addLayout(topo);
    layout->addWidget(quadro);
    layout->addWidget(new QLabel(QStringLiteral("Observação: No forno versão Oderan, deixe em branco para "
                                                "utilizar a chave seletora como padrão de leitura"),
        aba));
    layout->addStretch(1);

    connect(sel_calibrador_, &QPushButton::clicked, this, [this] {
        auto* picker = new padroes::Calibrador_tela_busca(
            amb_, [this](qlonglong id) { define_calibrador_padrao(QString::number(id)); }, this);
        abrir_janela(picker, this);
    });
    connect(remover, &QPushButton::clicked, this, &Inserir_resultados::remover_calibrador);
    return aba;
}

void Inserir_resultados::adicionar_abas_padroes()
{
    // A second pass would add the tabs again and point the members at new widgets, leaving the
    // first ones on screen without updates.
    if (abas_padroes_)
        return;
    abas_padroes_ = true;
    abas_->addTab(criar_aba_sensor(), QStringLiteral("Sensor padrão"));
    abas_->addTab(criar_aba_forno(), QStringLiteral("Forno padrão"));
    abas_->addTab(criar_aba_calibrador(), QStringLiteral("Calibrador padrão"));
}

void Inserir_resultados::carregar_dados()
{
    Connector banco = amb_.conector(this);
    const auto dados = entrada::carregar_instrumento(banco, op_.instrumento_id, false);
    QString resolucao_sensor;
    // Without a record the window keeps the unit, range and type it was opened with.
    if (dados) {
        for (const auto& p : dados->pontos) {
            // The point's value goes into both "Ponto" and "Padrão" as a starting value, and the
            // other cells stay empty: in a grid of five columns, 100 gives "100", "100", "", "",
            // "".
            QStringList linha { p.valor, p.valor };
            while (linha.size() < grade_->colunas().size())
                linha << QString();
            grade_->adicionar_linha(linha);
            // Each point overwrites the last, so the final point's resolution remains. With no
            // points, the one given at opening stays.
            op_.resolucao = p.resolucao;
        }
        op_.unidade = dados->unidade;
        if (!dados->parametro_calibrador.isEmpty())
            faixa_parametro_ = dados->parametro_calibrador;
        if (!dados->id_padrao.isEmpty())
            padrao_instrumento_
                = PadraoUsado { dados->id_padrao.toLongLong(), {}, dados->identificacao_padrao };
        quatro_ma_ = dados->quatro_ma;
        vinte_ma_ = dados->vinte_ma;
        // The type from the record's id replaces the one derived from the description, and the
        // branches below depend on it.
        tipo_ = TipoInstrumento(dados->id_tipo);
        resolucao_sensor = dados->resolucao_sensor;
        faixa_->setText(faixa_parametro_);
        // A combo that is not editable ignores setCurrentText for a text it does not list, so a
        // unit other than °C or °F has to be added first.
        if (unidade_->findText(op_.unidade) < 0)
            unidade_->addItem(op_.unidade);
        unidade_->setCurrentText(op_.unidade);
    }
    if (tipo_.sensor()) {
        adicionar_abas_padroes();
        // A sensor takes the resolution of its own record field, not that of its points.
        op_.resolucao = resolucao_sensor;
    } else if (tipo_.do_usuario()) {
        // For the user's own types the uncertainty is typed, not calculated. Switching off while
        // the signal is connected also changes the column's title, and disabling then keeps it
        // that way.
        chave_->setChecked(false);
        chave_->setEnabled(false);
        adicionar_abas_padroes();
        unidade_->setEnabled(false);
    }
    // Comes last because both the points and the sensor branch may have replaced op_.resolucao.
    resolucao_->setCurrentText(op_.resolucao);
}

entrada::Parametros_recalculo Inserir_resultados::parametros() const
{
    // Built anew from the widgets and members at each recalculation, so a handler must update
    // bloco_, forno_ or sensor_ before it calls calcula_erro_incerteza.
    entrada::Parametros_recalculo p;
    p.tipo = tipo_;
    p.unidade = unidade_->currentText();
    p.resolucao = resolucao_->currentText();
    p.faixa = faixa_parametro_;
    p.calcular_incerteza = chave_->isChecked();
    p.tem_forno = forno_.has_value();
    p.bloco = bloco_;
    // Without a reference sensor the field keeps its default value.
    if (sensor_)
        p.tipo_sensor_referencia = sensor_->tipo;
    p.quatro_ma = quatro_ma_;
    p.vinte_ma = vinte_ma_;
    return p;
}

void Inserir_resultados::calcula_erro_incerteza(bool da_grade)
{
    Connector banco = amb_.conector(this);
    const auto orcamentos = entrada::Orcamentos::do_banco(banco, amb_.instalacao.banco_parametros());
    const auto r = entrada::recalcular(grade_->get_matrix(), parametros(), orcamentos);
    // The result can ask for the grid to be emptied instead of giving rows. The toast appears only
    // when the change came from the grid, since only that callback passes true; changing a
    // standard empties it without a message.
    if (r.esvaziada) {
        grade_->limpar();
        if (da_grade)
            amb_.toast(TipoToast::primary, this, QString(),
                QStringLiteral("Defina os padrões antes de inserir pontos"));
        return;
    }
    // Bounded by both counts, so a result and a grid of different lengths do not index past either
    // one.
    for (int i = 0; i < r.linhas.size() && i < grade_->linhas(); ++i)
        grade_->set_linha(i, r.linhas[i]);
    for (int i = 0; i < r.falhas_orcamento_sensor; ++i)
        amb_.mensagens->erro(this, QString(), QStringLiteral("Erro cálculo de incertezas"));
}

void Inserir_resultados::titulo_incerteza()
{
    grade_->set_titulo(entrada::col_incerteza,
        chave_->isChecked() ? QStringLiteral("Incerteza (*)") : QStringLiteral("Incerteza"));
}

void Inserir_resultados::preencher(const QList<QLineEdit*>& campos, const QStringList& valores)
{
    // Fields beyond the list are cleared, which is why passing {} empties them all; extra values
    // are ignored.
    for (int i = 0; i < campos.size(); ++i)
        campos[i]->setText(i < valores.size() ? valores[i] : QString());
}

void Inserir_resultados::define_calibrador_padrao(const QString& codigo)
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    const auto r = entrada::ler_calibrador(banco, codigo);
    // A failed query leaves the previous calibrator and its fields as they were. A query that
    // works but finds nothing clears both below.
    if (banco.falhou())
        return;
    calibrador_ = r;
    if (calibrador_)
        preencher(campos_calibrador_,
            { QString::number(r->padrao.id), r->padrao.identificacao, r->padrao.modelo, r->fabricante,
                r->n_serie });
    else
        preencher(campos_calibrador_, {});
    calcula_erro_incerteza();
}

void Inserir_resultados::define_forno_padrao(const QString& codigo)
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    const auto r = entrada::ler_forno(banco, codigo);
    if (banco.falhou())
        return;
    forno_ = r;
    if (forno_)
        preencher(campos_forno_,
            { QString::number(r->padrao.id), r->padrao.identificacao, r->padrao.modelo, r->edicao,
                r->n_serie });
    else
        preencher(campos_forno_, {});
    // Must follow the assignment of forno_, whose model gives the blocks, and precede the
    // recalculation, which uses bloco_.
    correlacao_forno();
    calcula_erro_incerteza();
}

void Inserir_resultados::define_sensor_padrao(const QString& codigo)
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    const auto r = entrada::ler_sensor(banco, codigo);
    // As with the other standards, failure keeps the current sensor, while an id that finds
    // nothing removes it.
    if (banco.falhou())
        return;
    sensor_ = r;
    if (!sensor_) {
        preencher(campos_sensor_, {});
        canal_->clear();
        conector_->clear();
        canal_referencia_.clear();
    } else {
        preencher(campos_sensor_,
            { QString::number(r->padrao.id), r->padrao.identificacao, r->padrao.modelo, r->tipo, r->n_serie,
                r->descricao });
        conector_->setText(r->probe);
        // A chosen sensor gets channel "0" here; the channel is empty only while there is no
        // sensor.
        canal_referencia_ = QStringLiteral("0");
        canal_->setText(canal_referencia_);
    }
    // Reads sensor_, so it has to run after the new value is in place.
    correlacao_junta();
    calcula_erro_incerteza();
}

void Inserir_resultados::remover_calibrador()
{
    calibrador_.reset();
    preencher(campos_calibrador_, {});
    calcula_erro_incerteza();
}

void Inserir_resultados::remover_forno()
{
    forno_.reset();
    preencher(campos_forno_, {});
    // With forno_ already reset this finds no blocks and leaves the combo and both block members
    // empty.
    correlacao_forno();
    calcula_erro_incerteza();
}

void Inserir_resultados::remover_sensor()
{
    sensor_.reset();
    preencher(campos_sensor_, {});
    canal_->clear();
    conector_->clear();
    canal_referencia_.clear();
    correlacao_junta();
    calcula_erro_incerteza();
}

void Inserir_resultados::correlacao_forno()
{
    // Cleared first, so nothing of the previous furnace's blocks survives when the new one has
    // none.
    lado_->clear();
    bloco_.clear();
    nome_bloco_.clear();
    // No furnace is passed on as an empty model.
    const QStringList blocos = entrada::blocos_do_forno(forno_ ? forno_->padrao.modelo : QString());
    if (blocos.isEmpty())
        return;
    lado_->addItems(blocos);
    lado_->setCurrentIndex(0);
    // Selecting an index from code does not emit activated, so the first block is recorded here by
    // hand, as escolher_lado does for a user's choice.
    bloco_ = blocos.first();
    nome_bloco_ = entrada::nome_bloco(0);
}

void Inserir_resultados::escolher_lado(int indice)
{
    bloco_ = lado_->itemText(indice);
    // The name goes by position and the block by text. They agree because the combo is filled in
    // the order of blocos_do_forno.
    nome_bloco_ = entrada::nome_bloco(indice);
    calcula_erro_incerteza();
}

void Inserir_resultados::correlacao_junta()
{
    junta_->clear();
    if (!sensor_) {
        // Without a reference sensor the combo is left both empty and disabled.
        junta_->setEnabled(false);
        return;
    }
    const auto j = entrada::correlacao_junta(sensor_->padrao.modelo, sensor_->probe, sensor_->fios);
    // The options go in before the current text, which a combo that is not editable accepts only
    // if listed. j.escolher then decides whether the operator may change it.
    junta_->addItems(j.opcoes);
    junta_->setCurrentText(j.atual);
    junta_->setEnabled(j.escolher);
}

QList<PadraoUsado> Inserir_resultados::padroes(const QString& parte_sensor) const
{
    // Standards that were not chosen keep their defaults here, and lista_ids_padroes draws up the
    // list from the instrument's type. bloco_ is empty when there is no furnace.
    entrada::Padroes_escolhidos p;
    p.padrao_instrumento = padrao_instrumento_;
    if (calibrador_)
        p.calibrador = calibrador_->padrao;
    if (forno_)
        p.forno = forno_->padrao;
    p.bloco = bloco_;
    if (sensor_)
        p.sensor = sensor_->padrao;
    p.codigo_parte_sensor = parte_sensor;
    return entrada::lista_ids_padroes(tipo_, p);
}

void Inserir_resultados::emitir_certificados()
{
    // Comes before get_matrix, so the matrix is read with no cell still open for editing.
    grade_->fechar_editor();
    const auto linhas = grade_->get_matrix();
    const bool algum = calibrador_ || forno_ || sensor_;
    // A returned text means that emission is refused; it is shown as it is and nothing is issued.
    if (const auto aviso = entrada::verificar_emissao(tipo_, algum, forno_.has_value(), linhas)) {
        amb_.toast(TipoToast::primary, this, QString(), *aviso);
        return;
    }
    QString ruim;
    // On failure ruim receives the text that is not a number, so the toast can name it.
    const auto resultados = entrada::linhas_da_grade(linhas, tipo_, &ruim);
    if (!resultados) {
        amb_.toast(TipoToast::primary, this, QString(),
            QStringLiteral("Valor não numérico na tabela de resultados: ") + ruim);
        return;
    }
    QString parte_sensor;
    if (sensor_) {
        // Looked up only for a chosen sensor. A failed lookup stops the emission, while without a
        // sensor the part code goes on empty.
        Connector banco = amb_.conector(this);
        const auto parte = entrada::codigo_parte_sensor(banco, QString::number(sensor_->padrao.id));
        if (!parte) {
            amb_.mensagens->erro(this, QString(), QStringLiteral("Erro durante consulta SQL"));
            return;
        }
        parte_sensor = *parte;
    }
    OpcoesAtualizaDatas opcoes;
    opcoes.master = this;
    opcoes.lista_ids_padroes = padroes(parte_sensor);
    // True for the same type that gets the "Corrente (*)" column in the grid.
    opcoes.com_corrente = tipo_ == TipoInstrumento::Embutido::transmissor_temperatura;
    const auto emissao = atualiza_datas(
        amb_, op_.instrumento_id, *resultados, op_.nome_usuario, unidade_->currentText(), [](bool) {},
        nullptr, opcoes);
    // The typed values stop being pending only when emission returned a result without a failure.
    // Otherwise the flag stays, and closing the window still asks.
    if (emissao && emissao->falha == certificado::Falha::nenhuma)
        digitacao_.emitido();
}

void Inserir_resultados::closeEvent(QCloseEvent* evento)
{
    // Ignoring the event keeps the window open with its values when the operator declines to
    // discard them.
    if (!digitacao_.pode_fechar(amb_, this, *grade_)) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

bool Inserir_resultados::eventFilter(QObject* alvo, QEvent* evento)
{
    // Leaving the unit field recalculates even if no item was picked. The event then goes on to
    // the base class, so the combo still handles its own focus and keys.
    if (alvo == unidade_ && entrada::deixa_campo(evento))
        calcula_erro_incerteza();
    return QWidget::eventFilter(alvo, evento);
}

} // namespace termovix
