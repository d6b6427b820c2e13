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

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace termovix {

struct Ambiente;
class MotorProcedimento;
class Spinner;

// atualiza_datas for the instrument the procedure calibrates.
std::function<void(
    const QList<LinhaResultado>&, const OpcoesAtualizaDatas&, const std::function<void(bool)>&)>
emissor_atualiza_datas(Ambiente& amb, const ArgumentosProcedimento& argumentos);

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

protected:
    Janela_procedimento(
        Ambiente& amb, const QString& titulo, Entrada entrada, bool com_total, QWidget* mestre);
    // Wires the buttons to the procedure the subclass made, then starts it.
    void ligar(MotorProcedimento& procedimento);
    // "Salvar" and Return in the entry hand the typed text to gravar.
    void ligar_leitura(std::function<void(const QString&)> gravar);
    void closeEvent(QCloseEvent* evento) override;

    Ambiente& amb_;

private:
    MotorProcedimento* procedimento_ = nullptr;
    QWidget* mestre_;
    bool fechando_ = false;
};

} // namespace termovix
