/*
 * Shows a running multicalibration and relays its questions to the operator. The constructor lays
 * out the widgets from the configuration, and afterwards the Painel calls only write into them, so
 * the tab makes no decision about the run. Questions return their answer through a callback: those
 * asked through prompts or sim_nao call it before the method returns, while the two message boxes
 * receive the callback themselves. The end of a run leaves through the functions in Retornos.
 */
#include "multical/aba_execucao.h"

#include "base/ambiente.h"
#include "calibration/message_inicio.h"
#include "kit/estilo.h"
#include "kit/spinner.h"
#include "kit/widgets_comuns.h"
#include "multical/messagebox_sensor.h"
#include "multical/tabela_multical.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <array>

namespace termovix {

using namespace multical;

QString texto_criterio(const ConfiguracaoExecucao& c)
{
    // The tolerance is rounded for display only: 0.04 would read ±0.0.
    return QStringLiteral("%1: ±%2 %3 x %4s")
        .arg(c.canal_estabilizacao, QString::number(c.tolerancia, 'f', 1), c.unidade)
        .arg(c.tempo_estabilizacao);
}

// The configuration is read only during construction, and just the indicator flag is kept for
// later dialogs. The environment is held by reference and must outlive the tab.
AbaExecucao::AbaExecucao(
    Ambiente& amb, const ConfiguracaoExecucao& configuracao, QWidget* janela, Retornos retornos)
    : amb_(amb)
    , indicadores_(configuracao.indicadores)
    , janela_(janela)
    , retornos_(std::move(retornos))
{
    amb_.exigir({ Servico::mensagens, Servico::temporizadores });
    auto* raiz = new QVBoxLayout(this);

    auto* quadro_resultado = new QGroupBox(QStringLiteral("Resultado"), this);
    auto* coluna_resultado = new QVBoxLayout(quadro_resultado);
    // This order fixes the meaning of each cell given to linha_resultado, which fills by position.
    // With a reference and two sensors there are four columns: set point, reference, then the
    // sensors in configuration order.
    QStringList cabecalhos { QStringLiteral("Set Point") };
    if (configuracao.padrao)
        cabecalhos << QStringLiteral("Padrão");
    for (const SensorExecucao& s : configuracao.sensores)
        cabecalhos << QStringLiteral("Canal %1").arg(s.canal);
    resultados = new QStandardItemModel(0, int(cabecalhos.size()), this);
    resultados->setHorizontalHeaderLabels(cabecalhos);
    tabela = tabela_de_linhas(quadro_resultado, resultados, 8, QAbstractItemView::NoSelection);
    tabela->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabela->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    coluna_resultado->addWidget(tabela);
    raiz->addWidget(quadro_resultado, 1);

    auto* quadro_modo = new QGroupBox(QStringLiteral("Modo automático"), this);
    auto* grade = new QGridLayout(quadro_modo);
    // Each logical column takes two grid columns, the label at 2·coluna and the field right after
    // it, so column 2 occupies 4 and 5.
    const auto adicionar = [&](int linha, int coluna, const QString& rotulo, const char* nome) {
        QLineEdit* campo = widgets::somente_leitura(quadro_modo, nome, QStringLiteral("-"));
        grade->addWidget(new QLabel(rotulo, quadro_modo), linha, 2 * coluna);
        grade->addWidget(campo, linha, 2 * coluna + 1);
        return campo;
    };
    padrao = adicionar(0, 0, QStringLiteral("Padrão"), "padrao");
    pv = adicionar(0, 1, QStringLiteral("PV"), "pv");
    tempo = adicionar(0, 2, QStringLiteral("Tempo (s)"), "tempo");
    status_ = adicionar(1, 0, QStringLiteral("Status"), "status");
    set_point = adicionar(1, 1, QStringLiteral("Set Point"), "set_point");
    criterio = adicionar(1, 2, QStringLiteral("Critério de estabilização"), "criterio");
    unidade = adicionar(2, 0, QStringLiteral("Unidade"), "unidade");
    entrada = adicionar(2, 1, QStringLiteral("Entrada"), "entrada");
    probe_auxiliar = adicionar(2, 2, QStringLiteral("Probe auxiliar"), "probe_auxiliar");
    // These are the field columns; the labels keep their natural width and the fields share the
    // spare space.
    for (int c : { 1, 3, 5 })
        grade->setColumnStretch(c, 1);
    estilo::cor_texto(status_, estilo::primario);
    // The reference, criterion and unit are written once here; campo has no entry for them.
    padrao->setText(configuracao.padrao ? QStringLiteral("Canal 0") : QStringLiteral("Interno"));
    criterio->setText(texto_criterio(configuracao));
    criterio->setCursorPosition(0);
    unidade->setText(configuracao.unidade);
    status_->clear();
    raiz->addWidget(quadro_modo);

    auto* dispositivos = new QHBoxLayout;
    // Without a port the pointer stays null, and spinner() relies on that to ignore updates for
    // the absent device.
    if (!configuracao.porta_forno.isEmpty()) {
        spinner_forno = new Spinner(amb_.instalacao, this, 25, 25, QStringLiteral("Forno: "));
        spinner_forno->pause(QStringLiteral("danger"));
        dispositivos->addWidget(spinner_forno);
    }
    if (!configuracao.porta_calibrador.isEmpty()) {
        spinner_calibrador = new Spinner(amb_.instalacao, this, 25, 25, QStringLiteral("Calibrador: "));
        spinner_calibrador->pause(QStringLiteral("danger"));
        dispositivos->addWidget(spinner_calibrador);
    }
    dispositivos->addStretch();
    raiz->addLayout(dispositivos);

    rotulo_progresso = new QLabel(QStringLiteral("Progresso"), this);
    raiz->addWidget(rotulo_progresso);
    barra = new QProgressBar(this);
    barra->setRange(0, 100);
    barra->setValue(0);
    raiz->addWidget(barra);
}

void AbaExecucao::campo(Campo c, const QString& texto)
{
    // The integer value of the enumerator selects the field, so this list and the order of Campo
    // must change together. A value past the fifth entry throws std::out_of_range.
    const std::array<QLineEdit*, 5> campos { pv, set_point, tempo, entrada, probe_auxiliar };
    campos.at(std::size_t(c))->setText(texto);
}

void AbaExecucao::status(const QString& texto, CorStatus cor)
{
    status_->setText(texto);
    // setText leaves the cursor at the end, which would scroll a long message and hide its
    // beginning.
    status_->setCursorPosition(0);
    estilo::cor_texto(status_,
        cor == CorStatus::sucesso    ? estilo::sucesso
            : cor == CorStatus::erro ? estilo::perigo
                                     : estilo::primario);
}

void AbaExecucao::spinner(Dispositivo d, const QString& texto, EstadoSpinner estado)
{
    // Every device other than the furnace is taken as the calibrator. The null test lets the run
    // report on a device without checking whether it was configured.
    Spinner* s = d == Dispositivo::forno ? spinner_forno : spinner_calibrador;
    if (!s)
        return;
    s->set_text(texto);
    if (spinner_rodando(estado))
        s->play(imagem_spinner(estado));
    else
        s->pause(imagem_spinner(estado));
}

void AbaExecucao::progresso(const QString& rotulo, int porcento)
{
    rotulo_progresso->setText(rotulo);
    // QProgressBar ignores a value outside 0 to 100 and keeps the previous one, although the label
    // above has already changed.
    barra->setValue(porcento);
}

void AbaExecucao::linha_resultado(int linha, const QStringList& celulas)
{
    // Rows may arrive ahead of their turn: writing row 2 into an empty table first creates rows 0
    // to 2, leaving the earlier ones blank.
    while (resultados->rowCount() <= linha)
        resultados->appendRow(QList<QStandardItem*> {});
    for (int c = 0; c < resultados->columnCount(); ++c) {
        // value() gives an empty string past the end of the list, so a short list blanks the
        // remaining columns, and surplus cells are ignored. Writing a row again replaces all its
        // cells; the model owns the new items and deletes the old ones.
        auto* item = new QStandardItem(celulas.value(c));
        item->setEditable(false);
        resultados->setItem(linha, c, item);
    }
}

void AbaExecucao::mensagem_inicio(const QString& texto, std::function<void(bool)> resposta)
{
    Message_inicio::abrir(amb_, janela_, texto, QString(), std::move(resposta));
}

void AbaExecucao::pedir_sensor(
    const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta)
{
    Messagebox_sensor::abrir(amb_, janela_, indicadores_, prompt, dados, std::move(resposta));
}

void AbaExecucao::pedir_valor(const QString& pergunta, std::function<void(std::optional<double>)> resposta)
{
    // ok stays false both when the prompt returns no text and when the text isn't a number, so the
    // callback gets an empty optional in either case. A typed zero still counts as a value.
    const auto texto = amb_.prompts->get_float(pergunta, QString(), QString(), janela_);
    bool ok = false;
    const double valor = texto ? texto->toDouble(&ok) : 0;
    resposta(ok ? std::optional(valor) : std::nullopt);
}

void AbaExecucao::abortar_sem_valor(std::function<void(bool)> resposta)
{
    // The flag passed on answers the question about aborting, not whether the run should go on.
    resposta(amb_.mensagens->sim_nao(
        janela_, QString(), QStringLiteral("Nenhum valor foi informado.\nDeseja abortar a calibração?")));
}

void AbaExecucao::perguntar_estabilizou(const QString& pergunta, std::function<void(bool)> resposta)
{
    resposta(amb_.mensagens->sim_nao(janela_, QString(), pergunta));
}

void AbaExecucao::concluida()
{
    // Calling an empty std::function throws std::bad_function_call, so a window may leave this
    // callback unset.
    if (retornos_.concluida)
        retornos_.concluida();
}

void AbaExecucao::fechar()
{
    // Optional in the same way; the tab does not close anything itself and leaves that to the
    // window's function.
    if (retornos_.fechar)
        retornos_.fechar();
}

} // namespace termovix
