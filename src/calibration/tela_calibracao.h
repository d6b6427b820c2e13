#pragma once
// Tela_calibracao: finds the calibrators and furnaces connected to the computer
// and lets the operator pick one. With an instrument it shows what is about to be
// calibrated and starts the procedure of the instrument's kind; opened with the
// kind of device wanted instead, it is the port picker of the windows that drive
// a device of their own.
#include "calibration/entrada_consultas.h"
#include "calibration/escolha_dispositivo.h"
#include "calibration/procedimento_automatico.h"
#include "comm/deteccao.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace termovix {

class ProcuraDispositivos;
struct AvisoProcura;

struct OpcoesTelaCalibracao {
    QString usuario;
    QString prompt; // heading instead of the default one

    // Instrument mode: the instrument and its type (ids as text), the procedures
    // that "Executar" may start, and the opener's refresh after the certificate.
    QString id_instrumento;
    QString id_tipo;
    const CatalogoProcedimentos* procedimentos = nullptr;
    std::function<void()> btn_atualizar;

    // Picker mode: the kind of device wanted, and who receives the chosen port
    // (nothing is called after "Cancelar").
    std::optional<escolha_dispositivo::Pedido> ctrl;
    std::function<void(const QString& porta)> var_porta;
};

class Tela_calibracao : public QWidget {
    Q_OBJECT
public:
    Tela_calibracao(Ambiente& amb, OpcoesTelaCalibracao opcoes);
    ~Tela_calibracao() override;

    // Opens the window modal over pai and starts the search.
    static Tela_calibracao* abrir(Ambiente& amb, QWidget* pai, OpcoesTelaCalibracao opcoes);

    void comecar_procura();
    // One notice of the search, as it arrives on the interface thread.
    void receber(const AvisoProcura& aviso);
    // A search is running: its list has not arrived yet.
    bool procurando() const;
    // The devices listed, in their order.
    QList<deteccao::Dispositivo> dispositivos() const { return dispositivos_; }

    QTabWidget* abas = nullptr;
    QLabel* cabecalho = nullptr;
    QListWidget* lista = nullptr;
    QPushButton* btn_atualizar = nullptr;
    QPushButton* btn_cancelar = nullptr;
    QPushButton* btn_avancar = nullptr; // "Avançar >" or "Adicionar"
    QLabel* linha_erro = nullptr;
    QPlainTextEdit* informacoes = nullptr;
    QPushButton* btn_cancelar_informacoes = nullptr;
    QPushButton* btn_executar = nullptr;

private:
    bool modo_escolha() const { return opcoes_.ctrl.has_value(); }
    const deteccao::Dispositivo* selecionado() const;
    void selecionar();
    void muda_aba();
    void executar();
    void mostrar_dispositivos(const QList<deteccao::Dispositivo>& dispositivos);

    Ambiente& amb_;
    OpcoesTelaCalibracao opcoes_;
    std::unique_ptr<ProcuraDispositivos> procura_;
    QList<deteccao::Dispositivo> dispositivos_;
    std::optional<entrada::Dados_instrumento> dados_;
    QPointer<QWidget> abridor_;
};

// The device-port picker: the port of a device of the kind asked for, handed to
// escolhida when the operator adds one; nothing after "Cancelar".
void escolher_porta_dispositivo(Ambiente& amb, QWidget* pai, escolha_dispositivo::Pedido pedido,
    const QString& usuario, std::function<void(const QString& porta)> escolhida, const QString& prompt = {});

} // namespace termovix
