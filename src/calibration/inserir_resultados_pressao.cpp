/*
 * Window where the results of a pressure calibration are typed by hand and turned into
 * certificates. The instrument's stored points and limits arrive shortly after construction and
 * fill the grid. From then on a change in the grid, unit, resolution or range runs one
 * recalculation, which rewrites the grid rows and, while the key box is checked, the four result
 * fields. Issuing reads those fields and the grid back, stops at the first invalid value, and
 * passes the rest to atualiza_datas. Typing not yet issued is tracked in digitacao_, which closing
 * the window consults.
 */
#include "calibration/inserir_resultados_pressao.h"

#include "base/ambiente.h"
#include "base/numeros.h"
#include "calibration/atualiza_datas.h"
#include "calibration/entrada_consultas.h"
#include "calibration/entrada_temperatura.h"
#include "calibration/entrada_ui.h"
#include "calibration/power_table.h"
#include "calibration/resultados_calibracao_pressao.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "metrology/calculadora_4_20_ma_ux.h"
#include "vocabulary/tipo_instrumento.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix {

namespace {

// The position in this array is the index used throughout for labels, fields and calculated
// results, so a new order here must be matched in resultados() and in entrada::calcula_incertezas.
const std::array<QString, 4> nomes_resultado { QStringLiteral("Incerteza de Medição"),
    QStringLiteral("Repetibilidade"), QStringLiteral("Erro Fiducial"), QStringLiteral("Histerese") };

} // namespace

Inserir_resultados_pressao::Inserir_resultados_pressao(
    Ambiente& amb, const entrada::Opcoes_entrada& opcoes, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , op_(opcoes)
{
    // Only a starting value: carregar_dados replaces it with the instrument's own unit.
    if (op_.unidade.isEmpty())
        op_.unidade = QStringLiteral("mbar");
    setWindowTitle(QStringLiteral("Inserir Resultados [%1]").arg(op_.tipo));

    auto* aba = new QWidget(this);
    const entrada::CamposInstrumento instrumento
        = entrada::campos_instrumento(aba, op_, entrada::unidades_pressao());
    codigo_ = instrumento.codigo;
    identificacao_ = instrumento.identificacao;
    faixa_ = instrumento.faixa;
    unidade_ = instrumento.unidade;
    resolucao_ = instrumento.resolucao;
    chave_ = instrumento.chave;
    calculadora_ = new QPushButton(QStringLiteral("\u2211 Calculadora 4-20mA (F7)"), aba);
    // Hidden because the instrument type is unknown until carregar_dados has run; it is shown
    // there for pressure transmitters.
    calculadora_->hide();

    // The callback notes the typing before recalculating, so the window knows of unissued work
    // whatever the calculation gives.
    grade_ = new PowerTable(
        amb_, entrada::colunas_pressao(), validate_float, entrada::prompt_numero(),
        [this] {
            digitacao_.digitou();
            calcula_incertezas();
        },
        aba);

    QGridLayout* campos = entrada::grade_campos(aba, instrumento);
    campos->addWidget(calculadora_, 1, 6);

    auto* resultados = new QGridLayout;
    // Fields start read-only and labels carry the mark, the same state alternar_chave(true) sets.
    for (int i = 0; i < 4; ++i) {
        rotulos_[i] = new QLabel(nomes_resultado[i] + QStringLiteral(" (*)"), aba);
        resultados_[i] = widgets::somente_leitura(aba);
        resultados->addWidget(rotulos_[i], 0, i);
        resultados->addWidget(resultados_[i], 1, i);
    }

    const entrada::BotoesEmissao botoes = entrada::botoes_emissao(this, [this] { emitir_certificados(); });
    sair_ = botoes.sair;
    emitir_ = botoes.emitir;

    auto* conteudo = new QVBoxLayout(aba);
    conteudo->addLayout(campos);
    conteudo->addWidget(grade_, 1);
    conteudo->addLayout(resultados);
    conteudo->addWidget(new QLabel(QStringLiteral("* Valores calculados"), aba));
    // addTab makes the page a child of the tab widget, replacing the parent it was created with.
    auto* abas = new QTabWidget(this);
    abas->addTab(aba, QStringLiteral("Resultados da calibração"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(abas, 1);
    layout->addLayout(botoes.linha);

    connect(calculadora_, &QPushButton::clicked, this, &Inserir_resultados_pressao::abrir_calculadora);
    // A shortcut owned by the window works even while the button is hidden, so the type is tested
    // again at each key press.
    connect(new QShortcut(QKeySequence(Qt::Key_F7), this), &QShortcut::activated, this, [this] {
        if (TipoInstrumento(id_tipo_) == TipoInstrumento::Embutido::transmissor_pressao)
            abrir_calculadora();
    });
    // activated fires for the user's choices only, so the setCurrentText calls in carregar_dados
    // start no recalculation.
    connect(unidade_, &QComboBox::activated, this, &Inserir_resultados_pressao::calcula_incertezas);
    connect(resolucao_, &QComboBox::activated, this, &Inserir_resultados_pressao::calcula_incertezas);
    // A resolution typed by hand, rather than picked from the list, is caught here.
    connect(resolucao_->lineEdit(), &QLineEdit::editingFinished, this,
        &Inserir_resultados_pressao::calcula_incertezas);
    unidade_->installEventFilter(this);
    faixa_->installEventFilter(this);
    connect(chave_, &QCheckBox::toggled, this, &Inserir_resultados_pressao::alternar_chave);

    // Loading is put off until the window is built, since its failure paths show a message and
    // call close().
    amb_.depois(500, this, [this] { carregar_dados(); });
}

Inserir_resultados_pressao::~Inserir_resultados_pressao()
{
    // Deleted while a field has the focus, the window's base class takes it away and the
    // field reports its editing finished: by then this object is half destroyed.
    if (QLineEdit* campo = resolucao_->lineEdit())
        disconnect(campo, nullptr, this, nullptr);
}

// Everything that can fail is checked before a member or the grid is filled, so a failed load
// leaves no half-loaded instrument. Missing data keeps the window open without tolerances; a full
// scale or module uncertainty that is not a number closes it.
void Inserir_resultados_pressao::carregar_dados()
{
    Connector banco = amb_.conector(this);
    const auto dados = entrada::carregar_instrumento(banco, op_.instrumento_id, true);
    if (!dados) {
        tb_tolerancia_ = false;
        return;
    }
    const auto fundo = ler_numero(dados->vinte_ma);
    if (!fundo) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Erro ao determinar fundo de escala"));
        close();
        return;
    }
    // Anything other than exactly "CP1", an empty text included, takes the CP2 uncertainty.
    const bool cp1 = dados->parametro1 == QStringLiteral("CP1");
    const auto modulo = ler_numero(cp1 ? dados->incerteza_cp1 : dados->incerteza_cp2);
    if (!modulo) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Erro incerteza módulo padrão CP1/CP2"));
        close();
        return;
    }
    // Each stored point becomes a row of nine cells, its value followed by eight blanks. Points
    // and tolerances are appended in step with the rows, so one index serves all three. The
    // resolution ends up as the last point's, or stays as given to the constructor when there are
    // no points.
    for (const auto& p : dados->pontos) {
        QStringList linha { p.valor };
        while (linha.size() < 9)
            linha << QString();
        grade_->adicionar_linha(linha);
        pontos_armazenados_ << p.valor;
        tolerancias_ << p.tolerancia;
        op_.resolucao = p.resolucao;
    }
    op_.unidade = dados->unidade;
    // The full scale is kept twice: as a number for the calculation, and as the stored text for
    // display and for the calculator.
    fundo_de_escala_ = *fundo;
    fundo_texto_ = dados->vinte_ma;
    quatro_ma_ = dados->quatro_ma;
    incerteza_modulo_ = *modulo;
    endereco_ = dados->endereco;
    parametro1_ = dados->parametro1;
    chk_mod_cp1_ = dados->chk_mod_cp1;
    chk_mod_cp2_ = dados->chk_mod_cp2;
    id_padrao_ = dados->id_padrao;
    identificacao_padrao_ = dados->identificacao_padrao;
    id_tipo_ = dados->id_tipo;
    tb_tolerancia_ = true;
    // With limits "0" and "10" and unit "bar" the field reads "0 a 10 bar".
    faixa_->setText(QStringLiteral("%1 a %2 %3").arg(quatro_ma_, fundo_texto_, op_.unidade));
    faixa_->setCursorPosition(0); // read from its first digit, never from its end
    // A combo box that is not editable ignores setCurrentText for a text missing from its list, so
    // an unlisted unit is added first.
    if (unidade_->findText(op_.unidade) < 0)
        unidade_->addItem(op_.unidade);
    unidade_->setCurrentText(op_.unidade);
    resolucao_->setCurrentText(op_.resolucao);
    calculadora_->setVisible(TipoInstrumento(id_tipo_) == TipoInstrumento::Embutido::transmissor_pressao);
}

// On means calculated: fields locked and labels marked. Off lets the operator type the results.
// The texts themselves are untouched here; typed ones are replaced by the next calcula_incertezas
// that runs with the box checked.
void Inserir_resultados_pressao::alternar_chave(bool ligado)
{
    for (int i = 0; i < 4; ++i) {
        resultados_[i]->setReadOnly(ligado);
        rotulos_[i]->setText(ligado ? nomes_resultado[i] + QStringLiteral(" (*)") : nomes_resultado[i]);
    }
}

// Sends the whole grid through entrada::calcula_incertezas and writes the returned rows back. With
// the box unchecked the rows are still updated, but the four fields keep what the operator typed.
void Inserir_resultados_pressao::calcula_incertezas()
{
    const bool ligado = chave_->isChecked();
    // Cleared up front, so when the calculation gives no results the fields stay blank instead of
    // showing older ones.
    if (ligado)
        for (auto* c : resultados_)
            c->clear();
    entrada::Parametros_pressao p;
    p.resolucao = resolucao_->currentText();
    p.fundo_de_escala = fundo_de_escala_;
    p.incerteza_modulo = incerteza_modulo_;
    p.endereco = endereco_;
    const auto calculo = entrada::calcula_incertezas(grade_->get_matrix(), p);
    // Bounded by both counts, so a result with more rows than the grid never writes past its end.
    for (int i = 0; i < calculo.linhas.size() && i < grade_->linhas(); ++i)
        grade_->set_linha(i, calculo.linhas[i]);
    if (ligado && calculo.resultados)
        for (int i = 0; i < 4; ++i)
            resultados_[i]->setText((*calculo.resultados)[i]);
}

entrada::Resultados_pressao Inserir_resultados_pressao::resultados() const
{
    return { resultados_[0]->text(), resultados_[1]->text(), resultados_[2]->text(), resultados_[3]->text() };
}

// The order matters: both checks come before the table is built or any window opened, so a
// rejected value leaves only a toast and the typed data as it was.
void Inserir_resultados_pressao::emitir_certificados()
{
    // Must precede the reads below, so that they do not run while a cell is still being edited.
    grade_->fechar_editor();
    const auto campos = resultados();
    if (const auto aviso = entrada::verificar_resultados(campos)) {
        amb_.toast(TipoToast::primary, this, QString(), *aviso);
        return;
    }
    const auto linhas = grade_->get_matrix();
    // Receives the offending text, which the toast shows so the operator can find the cell.
    QString ruim;
    const auto nominais = entrada::linhas_nominais(linhas, &ruim);
    if (!nominais) {
        amb_.toast(TipoToast::primary, this, QString(),
            QStringLiteral("Valor não numérico na tabela de resultados: ") + ruim);
        return;
    }
    const QString unidade = unidade_->currentText();
    const int casas = entrada::casas_decimais(resolucao_->currentText());

    OpcoesAtualizaDatas opcoes;
    opcoes.master = this;
    opcoes.lista_ids_padroes = entrada::lista_ids_padroes_pressao(
        id_padrao_, identificacao_padrao_, parametro1_, chk_mod_cp1_, chk_mod_cp2_);
    entrada::Dados_tabela_pressao d;
    d.unidade = unidade;
    d.casas = casas;
    d.id_tipo = id_tipo_;
    // Loading checks only the upper limit as a number; a lower limit that cannot be read counts as
    // 0 here.
    d.quatro_ma = ler_numero(quatro_ma_).value_or(0);
    d.fundo_de_escala = fundo_de_escala_;
    d.resultados = campos;
    opcoes.tabela = entrada::cria_tabela(linhas, d);

    // Only a successful load sets this flag. Once false it stays false for later attempts in this
    // window, and the certificate is then issued without the tolerance view.
    tb_tolerancia_ = tb_tolerancia_ && entrada::tabela_tolerancia(linhas, pontos_armazenados_);
    if (tb_tolerancia_) {
        QList<QStringList> valores = linhas;
        // The tolerance goes in as an extra last column of the copy, while linhas keeps its shape
        // for classificar. value(i) gives an empty text for rows beyond the stored points.
        for (int i = 0; i < valores.size(); ++i)
            valores[i] << tolerancias_.value(i);
        // The view gets "0.25" where the field says "0,25"; the certificate table keeps the text
        // as typed. The copy is needed because replace changes the string in place.
        QStringList com_ponto;
        for (const auto& c : campos)
            com_ponto << QString(c).replace(QLatin1Char(','), QLatin1Char('.'));
        auto* visao = new Resultados_calibracao_pressao(
            amb_, valores, entrada::classificar(linhas, tolerancias_), com_ponto);
        abrir_janela(visao, this);
        // The results view now takes this window's place as master of the issuing step.
        opcoes.master = visao;
    }

    const auto emissao = atualiza_datas(
        amb_, op_.instrumento_id, *nominais, op_.nome_usuario, unidade, [](bool) {}, nullptr, opcoes);
    // No result, or one with a failure, leaves the typing marked as unissued, so closing still
    // takes it into account.
    if (emissao && emissao->falha == certificado::Falha::nenhuma)
        digitacao_.emitido();
}

// The limits go as the stored texts, but unit and decimal places follow what is selected at this
// moment.
void Inserir_resultados_pressao::abrir_calculadora()
{
    auto* calc = new Calculadora_4_20_ma_ux(amb_, quatro_ma_, fundo_texto_, unidade_->currentText(),
        entrada::casas_decimais(resolucao_->currentText()), this);
    abrir_janela(calc, this);
}

// Ignoring the event keeps the window open. The close() calls in carregar_dados pass through here
// as well.
void Inserir_resultados_pressao::closeEvent(QCloseEvent* evento)
{
    if (!digitacao_.pode_fechar(amb_, this, *grade_)) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

// The recalculation is a side effect: the event still goes on to the field, which handles losing
// the focus as usual.
bool Inserir_resultados_pressao::eventFilter(QObject* alvo, QEvent* evento)
{
    if ((alvo == unidade_ || alvo == faixa_) && entrada::deixa_campo(evento))
        calcula_incertezas();
    return QWidget::eventFilter(alvo, evento);
}

} // namespace termovix
