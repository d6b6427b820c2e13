#pragma once
// Multicalibracoes_tela_cadastrar: the setup of a multicalibration of sensors — the
// sensors under test and their channels, the reference sensor, furnace and
// calibrator, the set points, the final point and the stabilisation criterion — and
// its storage. Multicalibracoes_indicadores_tela_cadastrar is the same window for
// temperature indicators: what differs is the Variante and three small overrides.
#include "calibration/escolha_dispositivo.h"
#include "kit/linhas_ordenadas.h"
#include "multical/configuracao_execucao.h"
#include "multical/controle_fase.h"
#include "multical/definicao.h"
#include "multical/padroes_definicao.h"
#include "store/diario_execucao.h"
#include "vocabulary/padrao_usado.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QItemSelectionModel;
class QLabel;
class QLockFile;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QShortcut;
class QStandardItemModel;
class QTabWidget;
class QTreeView;

namespace termovix {

struct Ambiente;
class AbaExecucao;
class CaixaLimitada;
class QuadroPadrao;

namespace multical {
class ExecucaoMulticalibracao;
class PainelComDiario;
}

// What the two kinds of definition do differently, as data.
struct Variante {
    multical::Tipo tipo;
    QString aba; // title of the first tab
    QString titulo_tabela;
    QString botao_adicionar;
    QStringList cabecalhos; // the eight columns of the instrument table
    QString sem_padrao; // the stabilisation channel without a reference sensor
    QString botao_remover; // the criterion's button that gives sem_padrao back
};

class Multicalibracoes_tela_cadastrar : public QWidget {
    Q_OBJECT
public:
    // ao_sair is the caller's refresh hook, run when the window is left.
    Multicalibracoes_tela_cadastrar(
        Ambiente& amb, const QString& usuario, std::function<void()> ao_sair = {}, QWidget* pai = nullptr);
    ~Multicalibracoes_tela_cadastrar() override;

    // Fills the window from the stored definition; false when there is none.
    bool carregar_dados(qlonglong id);
    multical::Definicao formatar_dicionario() const;
    // What a run started now would take from the widgets, saved or not.
    multical::ConfiguracaoExecucao configuracao_execucao() const;
    void salvar_multicalibracao();
    void salvar_multicalibracao_como();
    void command_sair();

    void atualiza_arvore();
    void atualiza_arvore_pontos();
    void define_sensor_estabilizacao();
    void remove_sensor_estabilizacao();
    void excluir_instrumento();
    void mover_instrumento(int sentido);
    void mover_pontos(int sentido);
    void excluir_pontos_selecionados();
    void excluir_todos_os_pontos();
    void abrir_ponto(bool editar);
    void distribuir_pontos();
    void define_ponto_final();
    void define_valor_ponto_final();
    void tela_forno();
    void tela_calibrador();

    // The run: the pre-run checks (false with the "Erro" toast when one fails), the
    // start, "Abortar (Esc)" and the issue of the certificates once step 9 is done.
    bool verificacoes();
    // The run's journal is closed: encerrada once every certificate is issued,
    // descartada when the operator leaves the readings.
    void encerrar_diario();
    void executar_calibracao();
    // Takes up an interrupted run of this definition at its next point: the same
    // checks as a run started now, and the definition, its instruments and standards
    // as they were when the run started; false, with the reason shown, otherwise.
    bool retomar(const diario::Execucao& execucao);
    void cmd_abortar();
    void emitir_certificados();

    // Where the window stands: the two buttons and F5/Esc act by it.
    using Fase = multical::Fase;
    Fase fase() const { return fases_.fase(); }
    // Null before a run starts.
    multical::ExecucaoMulticalibracao* execucao() const { return execucao_.get(); }
    qlonglong id_diario() const { return id_diario_; }

    // Side and block model of the chosen block ("forno1"/"forno2", "BT"/"MT"/"AT").
    const QString& lado_forno() const { return lado_forno_; }
    const QString& modelo_forno() const { return modelo_forno_; }

protected:
    Multicalibracoes_tela_cadastrar(Ambiente& amb, Variante variante, const QString& usuario,
        std::function<void()> ao_sair, QWidget* pai);

    // The picker that appends rows to the instrument table.
    virtual void abrir_seletor();
    // The instrument table's type column from the stored range name.
    virtual QString tipo_da_faixa(const QString& faixa) const;
    // The entries of the instrument table's "Ação" menu.
    virtual void montar_acoes(QMenu* menu);

    void closeEvent(QCloseEvent* evento) override;
    // Builds the widgets; run by the constructor of the concrete window, so that the
    // overrides above are the ones called.
    void montar();
    // Asks before the points table is replaced; false when the user declines.
    bool substituir_pontos();
    // Whether the user's access level lets them calibrate instruments, asked before an
    // instrument is added, a run starts or its certificates are issued; false after
    // telling why.
    bool pode_calibrar();

    Ambiente& amb_;
    const Variante variante_;
    QString usuario_;
    // The widgets the indicator window's overrides reach.
    QTabWidget* abas = nullptr;
    QStandardItemModel* instrumentos = nullptr;
    QTreeView* tabela_instrumentos = nullptr;
    QStandardItemModel* pontos = nullptr;

private:
    // Fills the four fields of the furnace or calibrator frame from the standard with
    // its code; false when the register could not be read.
    bool preencher_padrao(multical::PapelPadrao papel, QuadroPadrao* quadro);
    QWidget* aba_instrumentos();
    QWidget* aba_sensor_padrao();
    QWidget* aba_forno_padrao();
    QWidget* aba_calibrador_padrao();
    QWidget* aba_pontos();
    QWidget* aba_comunicacao();
    void ligar_atalhos();
    void abrir_cadastro_padrao();
    // The device detection in port-selection mode writes the detected port into campo.
    void escolher_porta(QLineEdit* campo, escolha_dispositivo::Pedido pedido, const QString& prompt);
    // The reference-sensor, furnace and calibrator fields are read with failures shown
    // in an error box; the fields stay as they were then.
    bool ler_padrao(multical::PapelPadrao papel, const QString& codigo, QStringList& campos);

    void define_sensor_padrao();
    void define_forno_padrao();
    void define_calibrador_padrao();
    void correlacao_forno();
    void correlacao_junta();
    void bloco_escolhido(int indice);
    void mostrar_estabilizacao(const QString& canal);
    void selecao_instrumento();
    void selecao_pontos();
    void titulo(const QString& nome);
    // The toast of a save: the refusal, or success; true when stored.
    bool mostrar_gravacao(const multical::ResultadoGravacao& r);

    // The run tab, the buttons' roles, the journal and the engine of a run starting
    // now, or of the journaled run retomada taken up again under its lock.
    void iniciar_execucao(const diario::Execucao* retomada, std::unique_ptr<QLockFile> trava);
    void botao_executar();
    // During setup, leaving with unsaved changes asks first; false when the user stays.
    bool descartar_alteracoes();
    // After step 9 and before the issue the readings exist only in this window, so
    // leaving then is asked first. False when the operator keeps the window.
    bool descartar_resultados();
    // Closing by the frame during a run aborts it; false when the window stays.
    bool encerrar_execucao();
    // The engine closes the window one second after an abort.
    void fechar_depois_do_aborto();

    QPushButton* btn_adicionar = nullptr;
    QPushButton* lnk_cadastrar = nullptr;
    QLineEdit* sel_codigo = nullptr;
    QLineEdit* sel_identificacao = nullptr;
    QPushButton* btn_subir = nullptr;
    QPushButton* btn_descer = nullptr;
    QPushButton* btn_acao = nullptr;
    CaixaLimitada* temperatura = nullptr;
    CaixaLimitada* tempo = nullptr;
    QComboBox* unidade = nullptr;
    QLineEdit* estabilizacao = nullptr;
    QPushButton* btn_remover_estabilizacao = nullptr;
    QuadroPadrao* sensor_padrao = nullptr;
    QuadroPadrao* forno_padrao = nullptr;
    QComboBox* fp_lado = nullptr;
    QuadroPadrao* calibrador_padrao = nullptr;
    QTreeView* tabela_pontos = nullptr;
    QPushButton* btn_adicionar_ponto = nullptr;
    QLineEdit* sel_ordem = nullptr;
    QLineEdit* sel_ponto = nullptr;
    QPushButton* btn_acao_pontos = nullptr;
    QPushButton* btn_subir_ponto = nullptr;
    QPushButton* btn_descer_ponto = nullptr;
    QRadioButton* pf_desligado = nullptr;
    QRadioButton* pf_definir = nullptr;
    QLineEdit* pf_valor = nullptr;
    QPushButton* pf_ok = nullptr;
    QLabel* pf_mensagem = nullptr;
    QPushButton* btn_adicionar_porta = nullptr;
    QLineEdit* porta_forno = nullptr;
    QLineEdit* porta_calibrador = nullptr;
    QPushButton* btn_sair = nullptr;
    QPushButton* btn_executar = nullptr;
    QPushButton* btn_salvar = nullptr;
    // Null before a run starts.
    AbaExecucao* aba_execucao = nullptr;
    std::unique_ptr<LinhasOrdenadas> linhas_instrumentos_;
    std::unique_ptr<LinhasOrdenadas> linhas_pontos_;

    qlonglong id_ = 0;
    QString nome_;
    // The stored stabilisation channel when the load gave its sensor another channel;
    // empty once the operator chooses the stabilisation again.
    QString estabilizacao_renumerada_;
    QString fios_sensor_padrao_; // the reference sensor's wires in the register
    QString lado_forno_;
    QString modelo_forno_;
    std::function<void()> ao_sair_;
    bool saiu_ = false;
    // The definition as last loaded or saved: leaving with anything else asks first.
    multical::Definicao salva_;
    multical::ControleFase fases_;
    QStringList emitidos_; // instruments of the run with their certificate
    QList<QShortcut*> atalhos_salvar_;
    // Taken when the run starts: the run's configuration and the standards its
    // certificates name.
    multical::ConfiguracaoExecucao configuracao_run_;
    QList<PadraoUsado> padroes_run_;
    // The run's journal: its id (0 when it could not be started) and the Painel that
    // writes to it, which the run outlives.
    qlonglong id_diario_ = 0;
    std::unique_ptr<QLockFile> trava_diario_;
    std::unique_ptr<multical::PainelComDiario> painel_diario_;
    std::unique_ptr<multical::ExecucaoMulticalibracao> execucao_;
};

// Opens a definition (id 0: a new one) in the window of its kind, and returns it; a
// stored id that no longer exists shows "Erro ao carregar a multicalibração" instead,
// and a user whose level may not calibrate is told why. Null then.
Multicalibracoes_tela_cadastrar* abrir_multicalibracao(Ambiente& amb, QWidget* pai, multical::Tipo tipo,
    const QString& usuario, qlonglong id, std::function<void()> ao_sair = {});

} // namespace termovix
