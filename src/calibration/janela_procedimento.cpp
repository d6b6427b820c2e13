/*
 * Drives the window of an automatic calibration: the procedure reports through the view methods,
 * which only update widgets, while the buttons send the operator's decisions back. A subclass
 * makes the procedure and hands it to ligar, which opens the journal, subscribes to the readings
 * and starts the run. Leaving takes two steps: a click or a close request goes to sair(), which
 * may ask first and then aborts the procedure, and the window really closes only through fechar().
 * Whether a reading was taken and a certificate issued decides if the operator is asked and how
 * the journal's run ends.
 */
#include "calibration/janela_procedimento.h"

#include "base/ambiente.h"
#include "calibration/atualiza_datas.h"
#include "calibration/diario_procedimento.h"
#include "calibration/message_falha.h"
#include "calibration/message_inicio.h"
#include "calibration/motor_procedimento.h"
#include "kit/janelas.h"
#include "kit/spinner.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace termovix {

// The returned function holds a copy of argumentos but only a reference to amb, so amb must
// outlive it. ao_emitir may be empty; otherwise it is called only after an issue without failure.
std::function<void(
    const QList<LinhaResultado>&, const OpcoesAtualizaDatas&, const std::function<void(bool)>&)>
emissor_atualiza_datas(Ambiente& amb, const ArgumentosProcedimento& argumentos,
    std::function<void(const QString& numero)> ao_emitir)
{
    return [&amb, argumentos, ao_emitir](const QList<LinhaResultado>& linhas,
               const OpcoesAtualizaDatas& opcoes, const std::function<void(bool)>& cmd) {
        // A certificate that failed moved nothing: "Emitir certificados" stays, with
        // the same readings, for another try.
        const std::optional<certificado::ResultadoEmissao> r = atualiza_datas(amb, argumentos.id_instrumento,
            linhas, argumentos.usuario, argumentos.unidade, cmd, nullptr, opcoes);
        if (r && r->falha == certificado::Falha::nenhuma && ao_emitir)
            ao_emitir(r->numero);
    };
}

// The kind of entry decides which widgets exist: leitura gets prompt, entry and "Salvar";
// informar_valor gets prompt and "Informar valor"; nenhuma gets none of them. Those not made stay
// null, which is why the view methods test the pointers.
Janela_procedimento::Janela_procedimento(
    Ambiente& amb, const QString& titulo, Entrada tipo_entrada, bool com_total, QWidget* mestre)
    : amb_(amb)
    , mestre_(mestre)
{
    setWindowTitle(titulo);
    auto* coluna = new QVBoxLayout(this);
    if (tipo_entrada != Entrada::nenhuma) {
        rotulo = new QLabel(this);
        rotulo->setWordWrap(true);
        coluna->addWidget(rotulo);
    }
    if (tipo_entrada == Entrada::leitura) {
        leitura = new QLineEdit(this);
        // Locked, like "Salvar" below, until the procedure asks for a value through entrada().
        leitura->setReadOnly(true);
        coluna->addWidget(leitura);
    }
    spinner = new Spinner(amb.instalacao, this, 25, 25, QString());
    coluna->addWidget(spinner);
    rotulo_progresso = new QLabel(com_total ? QString() : QStringLiteral("Progresso"), this);
    barra = new QProgressBar(this);
    barra->setRange(0, 100);
    barra->setValue(0);
    coluna->addWidget(rotulo_progresso);
    coluna->addWidget(barra);
    if (com_total) {
        rotulo_total = new QLabel(QStringLiteral("Progresso Total"), this);
        barra_total = new QProgressBar(this);
        barra_total->setRange(0, 100);
        barra_total->setValue(0);
        coluna->addWidget(rotulo_total);
        coluna->addWidget(barra_total);
    }
    auto* botoes = new QHBoxLayout;
    emitir = new QPushButton(QStringLiteral("Emitir certificados"), this);
    // Enabled by the procedure through emitir_habilitado.
    emitir->setEnabled(false);
    abortar = new QPushButton(QStringLiteral("Abortar"), this);
    botoes->addWidget(emitir);
    botoes->addWidget(abortar);
    if (tipo_entrada == Entrada::leitura) {
        salvar = new QPushButton(QStringLiteral("Salvar"), this);
        salvar->setEnabled(false);
        botoes->addWidget(salvar);
    } else if (tipo_entrada == Entrada::informar_valor) {
        informar = new QPushButton(QStringLiteral("Informar valor"), this);
        informar->setEnabled(false);
        botoes->addWidget(informar);
    }
    coluna->addLayout(botoes);
    // One size for the whole run, whatever the step's texts: wide enough for the
    // title under a window manager's frame, with two lines kept for the prompt and
    // the status, which wrap there. Centred on the screen once shown.
    const int linhas = 2 * fontMetrics().lineSpacing();
    if (rotulo)
        rotulo->setMinimumHeight(linhas);
    spinner->setMinimumHeight(std::max(spinner->sizeHint().height(), linhas));
    // Measured after all widgets are in the layout, so that sizeHint covers them. The widest of
    // the three wins.
    const int largura = std::max(
        { size_width(560), sizeHint().width(), fontMetrics().horizontalAdvance(titulo) + size_width(240) });
    // Wrapped labels make the height depend on the width, so the width is settled first and the
    // height derived from it.
    setFixedSize(largura,
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largura) : sizeHint().height());
    centralizar_depois(amb, this);
}

// Defined here because the header only declares QLockFile and DiarioProcedimento, and unique_ptr
// needs the full types to delete them. Members go in reverse order of declaration, so the journal
// is destroyed before its lock is released.
Janela_procedimento::~Janela_procedimento() = default;

// The procedure is kept as a plain pointer and stays owned by the caller. iniciar() comes last, so
// that the journal and the observer are in place before the first reading.
void Janela_procedimento::ligar(MotorProcedimento& procedimento, const ArgumentosProcedimento& argumentos)
{
    procedimento_ = &procedimento;
    id_instrumento_ = argumentos.id_instrumento;
    connect(abortar, &QPushButton::clicked, this, &Janela_procedimento::sair);
    // Every reading goes to the journal as it is taken; without a journal (the
    // database failed, and said so) the calibration still goes on in the window.
    Connector banco = amb_.conector(this);
    const std::optional<qlonglong> id = diario::iniciar(banco,
        diario_procedimento::execucao_do_diario(argumentos, argumentos.identificacao, amb_.relogio->agora()));
    // The lock is taken under the run's id before the journal object is made. Without an id both
    // stay null and id_diario() gives 0.
    if (id) {
        trava_diario_ = diario::travar(amb_.instalacao.pasta_dados(), *id);
        diario_ = std::make_unique<diario_procedimento::DiarioProcedimento>(
            amb_.instalacao.nome_banco(), *id, argumentos, this, [this](const QString& mensagem) {
                amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), mensagem);
            });
    }
    // lido_ is set with or without a journal, because sair() relies on it to ask before readings
    // are lost.
    procedimento.observar([this](const LeituraAceita& l) {
        lido_ = true;
        if (diario_)
            diario_->leitura(l);
    });
    procedimento.iniciar();
}

qlonglong Janela_procedimento::id_diario() const
{
    return diario_ ? diario_->id() : 0;
}

// The flag is set ahead of the journal test, so that sair() stops asking even when there is no
// journal. The number is recorded first and the run is marked as finished after it.
void Janela_procedimento::certificado_emitido(const QString& numero)
{
    emitido_ = true;
    if (!diario_)
        return;
    Connector banco = amb_.conector(this);
    diario::gravar_certificado(banco, diario_->id(), id_instrumento_, numero);
    diario_->encerrar(diario::EstadoExecucao::encerrada);
}

// Does nothing before ligar or once the procedure is aborted, so repeated clicks are harmless.
// Readings without a certificate bring the question, and "no" leaves everything running. With
// nothing read the run is discarded unasked. After an issue there is no question either, and the
// journal keeps the finished state set by certificado_emitido.
void Janela_procedimento::sair()
{
    if (!procedimento_ || procedimento_->abortado())
        return;
    // Also without a journal: the window holds the readings then.
    if (lido_ && !emitido_
        && !amb_.mensagens->sim_nao(this, QString(),
            QStringLiteral("Os certificados ainda não foram emitidos.\n"
                           "Deseja descartar os resultados da calibração?")))
        return;
    // Discarded, or nothing read: nothing to offer later.
    if (diario_ && !emitido_)
        diario_->encerrar(diario::EstadoExecucao::descartada);
    procedimento_->abortar();
}

// Needs a window built with Entrada::leitura, since the entry and "Salvar" are null otherwise.
// Each connection keeps its own copy of gravar.
void Janela_procedimento::ligar_leitura(std::function<void(const QString&)> gravar)
{
    connect(salvar, &QPushButton::clicked, this, [this, gravar] { gravar(leitura->text()); });
    connect(leitura, &QLineEdit::returnPressed, this, [this, gravar] {
        // Return obeys the same gate as the button, so nothing is handed over while the procedure
        // is not waiting for a reading.
        if (salvar->isEnabled())
            gravar(leitura->text());
    });
}

// Closes for real only when fechar() asked for it or no procedure was ever wired. Any other
// request, such as the title bar's button, is refused and treated as "Abortar".
void Janela_procedimento::closeEvent(QCloseEvent* evento)
{
    if (fechando_ || !procedimento_) {
        QWidget::closeEvent(evento);
        return;
    }
    evento->ignore();
    sair();
}

// The state picks the image and also whether it moves: spinner_rodando tells the running states
// from the still ones.
void Janela_procedimento::status(const QString& texto, EstadoSpinner estado)
{
    spinner->set_text(texto);
    if (spinner_rodando(estado))
        spinner->play(imagem_spinner(estado));
    else
        spinner->pause(imagem_spinner(estado));
}

// Stops the animation on the given image and leaves the status text as it was.
void Janela_procedimento::parar_spinner(EstadoSpinner imagem)
{
    spinner->pause(imagem_spinner(imagem));
}

void Janela_procedimento::rotulo_ponto(const QString& texto)
{
    if (rotulo)
        rotulo->setText(texto);
}

void Janela_procedimento::progresso(const QString& texto, int porcento)
{
    rotulo_progresso->setText(texto);
    barra->setValue(porcento);
}

// Ignored in windows built without a total. Label and bar are created together, so testing one
// covers both.
void Janela_procedimento::progresso_total(const QString& texto, int porcento)
{
    if (!barra_total)
        return;
    rotulo_total->setText(texto);
    barra_total->setValue(porcento);
}

// Opens or closes whichever input this window has; with Entrada::nenhuma it has no effect. Closing
// without limpar leaves the last text visible. "Salvar" exists whenever the entry does, so it
// needs no test of its own.
void Janela_procedimento::entrada(bool habilitada, bool limpar)
{
    if (leitura) {
        if (limpar)
            leitura->clear();
        leitura->setReadOnly(!habilitada);
        salvar->setEnabled(habilitada);
        if (habilitada)
            leitura->setFocus();
    }
    if (informar)
        informar->setEnabled(habilitada);
}

void Janela_procedimento::emitir_habilitado(bool habilitado)
{
    emitir->setEnabled(habilitado);
}

// Only the text changes: the click still goes to sair(), which decides whether to ask.
void Janela_procedimento::abortar_vira_sair()
{
    abortar->setText(QStringLiteral("Sair"));
}

void Janela_procedimento::dialogo_inicio(
    const QString& prompt1, const QString& prompt2, std::function<void(bool)> resposta)
{
    Message_inicio::abrir(amb_, this, prompt1, prompt2, std::move(resposta));
}

void Janela_procedimento::aviso_falha(const QString& titulo, std::function<void()> reconectar)
{
    Message_falha(amb_, this, this, titulo, std::move(reconectar));
}

void Janela_procedimento::fechar()
{
    // Must be set before close(), or closeEvent would refuse the event and the window would stay
    // open.
    fechando_ = true;
    close();
    if (mestre_)
        mestre_->activateWindow();
}

} // namespace termovix
