#pragma once
// The window shared by the four automatic procedures: the point prompt, the
// operator's input (a reading entry with "Salvar", or "Informar valor"), the status
// spinner, one or two progress bars, "Emitir certificados" and "Abortar". Closing
// the window is "Abortar": the procedure closes it one second later.
#include "calibration/atualiza_datas_logica.h"
#include "calibration/procedimento_automatico.h"
#include "calibration/visao_procedimento.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLockFile;

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace termovix {

struct Ambiente;
class MotorProcedimento;
class Spinner;

namespace diario_procedimento {
class DiarioProcedimento;
}

// atualiza_datas for the instrument the procedure calibrates; ao_emitir receives
// the number of a certificate issued.
std::function<void(
    const QList<LinhaResultado>&, const OpcoesAtualizaDatas&, const std::function<void(bool)>&)>
emissor_atualiza_datas(Ambiente& amb, const ArgumentosProcedimento& argumentos,
    std::function<void(const QString& numero)> ao_emitir = {});

class Janela_procedimento : public QWidget, public VisaoProcedimento {
    Q_OBJECT
public:
    enum class Entrada { nenhuma, leitura, informar_valor };

    void status(const QString& texto, EstadoSpinner estado) override;
    void parar_spinner(EstadoSpinner imagem) override;
    void rotulo_ponto(const QString& texto) override;
    void progresso(const QString& rotulo, int porcento) override;
    void progresso_total(const QString& rotulo, int porcento) override;
    void entrada(bool habilitada, bool limpar) override;
    void emitir_habilitado(bool habilitado) override;
    void abortar_vira_sair() override;
    void dialogo_inicio(
        const QString& prompt1, const QString& prompt2, std::function<void(bool)> resposta) override;
    void aviso_falha(const QString& titulo, std::function<void()> reconectar) override;
    void fechar() override;

    QLabel* rotulo = nullptr;
    QLineEdit* leitura = nullptr; // Entrada::leitura
    QPushButton* salvar = nullptr; // Entrada::leitura
    QPushButton* informar = nullptr; // Entrada::informar_valor
    Spinner* spinner = nullptr;
    QLabel* rotulo_progresso = nullptr;
    QProgressBar* barra = nullptr;
    QLabel* rotulo_total = nullptr; // pressure procedures
    QProgressBar* barra_total = nullptr;
    QPushButton* emitir = nullptr;
    QPushButton* abortar = nullptr;

    // The journal's run of this calibration; 0 when it could not be written.
    qlonglong id_diario() const;

protected:
    Janela_procedimento(
        Ambiente& amb, const QString& titulo, Entrada entrada, bool com_total, QWidget* mestre);
    ~Janela_procedimento() override;
    // Wires the buttons to the procedure the subclass made, starts its journal and
    // then the procedure.
    void ligar(MotorProcedimento& procedimento, const ArgumentosProcedimento& argumentos);
    // The certificate was issued: noted in the journal, which has nothing left to offer.
    void certificado_emitido(const QString& numero);
    // "Salvar" and Return in the entry hand the typed text to gravar.
    void ligar_leitura(std::function<void(const QString&)> gravar);
    void closeEvent(QCloseEvent* evento) override;

    Ambiente& amb_;

private:
    // "Abortar" or "Sair", and closing the window: readings without a certificate
    // are discarded only once the operator says so.
    void sair();

    MotorProcedimento* procedimento_ = nullptr;
    qlonglong id_instrumento_ = 0;
    bool lido_ = false; // a reading was taken
    bool emitido_ = false; // its certificate was issued
    std::unique_ptr<QLockFile> trava_diario_; // released once the journal is written
    std::unique_ptr<diario_procedimento::DiarioProcedimento> diario_;
    QWidget* mestre_;
    bool fechando_ = false;
};

} // namespace termovix
