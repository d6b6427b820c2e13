#pragma once
// The "Calibração" tab of a multicalibration window during a run: the results table,
// the automatic mode's displays, one spinner per device, the progress, and the
// run's dialogs. It is the window as the step machine sees it.
#include "multical/execucao.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QStandardItemModel;
class QTreeView;

namespace termovix {

struct Ambiente;
class Spinner;

class AbaExecucao : public QWidget, public multical::Painel {
    Q_OBJECT
public:
    struct Retornos {
        std::function<void()> concluida; // step 9 has finished
        std::function<void()> fechar; // one second after an abort
    };
    // janela owns the boxes, prompts and toasts of the run.
    AbaExecucao(Ambiente& amb, const multical::ConfiguracaoExecucao& configuracao, QWidget* janela,
        Retornos retornos);

    void campo(multical::Campo campo, const QString& texto) override;
    void status(const QString& texto, multical::CorStatus cor) override;
    void spinner(multical::Dispositivo dispositivo, const QString& texto, EstadoSpinner estado) override;
    void progresso(const QString& rotulo, int porcento) override;
    void linha_resultado(int linha, const QStringList& celulas) override;
    void mensagem_inicio(const QString& texto, std::function<void(bool ok)> resposta) override;
    void pedir_sensor(
        const QString& prompt, const QStringList& dados, std::function<void(bool ok)> resposta) override;
    void pedir_valor(const QString& pergunta, std::function<void(std::optional<double>)> resposta) override;
    void abortar_sem_valor(std::function<void(bool)> resposta) override;
    void perguntar_estabilizou(const QString& pergunta, std::function<void(bool)> resposta) override;
    QWidget* janela() override { return janela_; }
    void concluida() override;
    void fechar() override;

    QStandardItemModel* resultados = nullptr;
    QTreeView* tabela = nullptr;
    QLineEdit* padrao = nullptr;
    QLineEdit* pv = nullptr;
    QLineEdit* tempo = nullptr;
    QLineEdit* status_ = nullptr;
    QLineEdit* set_point = nullptr;
    QLineEdit* criterio = nullptr;
    QLineEdit* unidade = nullptr;
    QLineEdit* entrada = nullptr;
    QLineEdit* probe_auxiliar = nullptr;
    Spinner* spinner_forno = nullptr; // null without a furnace port
    Spinner* spinner_calibrador = nullptr; // null without a calibrator port
    QLabel* rotulo_progresso = nullptr;
    QProgressBar* barra = nullptr;

private:
    Ambiente& amb_;
    bool indicadores_;
    QWidget* janela_;
    Retornos retornos_;
};

// "Canal 1: ±0.1 °C x 60s"
QString texto_criterio(const multical::ConfiguracaoExecucao& configuracao);

} // namespace termovix
