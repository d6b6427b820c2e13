#pragma once
// Descarregar_resultados_forno_plurex: reads the results of the Plurex furnace's
// last automatic run out of its memory, links each channel to a registered sensor
// and the furnace to its registered standard, and issues one certificate per
// sensor under test. The exchange runs on the device session's worker, so the
// window never waits for the furnace.
#include "comm/memoria_forno.h"
#include "comm/sessao_dispositivo.h"
#include "furnace_download/emissao.h"
#include "store/diario_execucao.h"

#include <QWidget>
#include <array>
#include <memory>

class QCloseEvent;
class QLabel;
class QLockFile;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace termovix {

struct Ambiente;

class Descarregar_resultados_forno_plurex : public QWidget {
    Q_OBJECT
public:
    static constexpr int linhas_tabela = 11;
    static constexpr int colunas_tabela = 5;

    Descarregar_resultados_forno_plurex(Ambiente& amb, QWidget* pai, const QString& usuario);
    ~Descarregar_resultados_forno_plurex() override;

    // The journal's run of the download shown; 0 before one or when it could not be written.
    qlonglong id_diario() const { return id_diario_; }

protected:
    // Asks before readings that a failed issue left without a certificate are discarded.
    void closeEvent(QCloseEvent* evento) override;

private:
    void montar();
    QWidget* montar_dados();
    QWidget* montar_tabela();
    QPushButton* botao_tecla(
        const QString& texto, const char* nome, Qt::Key tecla, std::function<void()> acao);
    QToolButton* botao_cadastro(
        const QString& nome, std::function<void()> selecionar, std::function<void()> remover);

    void verif_con();
    void mostrar_conexao(bool conectado);
    void comunication();
    void fim_da_descarga(const Resultado<memoria_forno::Descarga>& r);
    void preencher(const memoria_forno::MemoriaForno& m);

    void carrega_cadastros_loop();
    bool carrega_cadastros(int canal);
    void carrega_cadastro_forno(qlonglong id_padrao);
    void seleciona_cadastro(int canal);
    void seleciona_cadastro_forno();
    void remove_cadastro(int canal);
    void remover_cadastro_forno();
    void mostrar_forno();
    void pintar_canal(int canal);

    void emitir_certificados();
    // A new download goes to the journal; the one shown before is left.
    void iniciar_diario();
    void encerrar_diario(diario::EstadoExecucao estado);

    void libera();
    void bloqueia();
    void deleta();
    QList<QLineEdit*> campos() const;

    Ambiente& amb_;
    QString usuario_;
    descarga::Estado estado_;
    bool descarregado_ = false;
    bool descarregando_ = false;
    QList<int> emitidos_; // the channels of this download with their certificate
    QList<int> a_emitir_; // the channels of the last issue started
    qlonglong id_diario_ = 0;
    std::unique_ptr<QLockFile> trava_diario_; // released once the journal is written
    std::unique_ptr<diario::EscritorDiario> diario_;
    QString falha_conexao_;
    qlonglong forno_escolhido_ = 0;

    QPushButton* obter_ = nullptr;
    QPushButton* carregar_ = nullptr;
    QLineEdit* porta_ = nullptr;
    QPushButton* definir_ = nullptr;
    QLabel* progresso_ = nullptr;
    QLineEdit* forno_ = nullptr;
    QLineEdit* tolerancia_ = nullptr;
    QLineEdit* numero_serie_ = nullptr;
    QLineEdit* tempo_ = nullptr;
    QLineEdit* padrao_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* codigo_ = nullptr;
    QLineEdit* identificacao_ = nullptr;
    QToolButton* cadastro_forno_ = nullptr;
    std::array<std::array<QLineEdit*, colunas_tabela>, linhas_tabela> celulas_ {};
    std::array<QToolButton*, memoria_forno::quantidade_canais> cadastros_ {};
    QPushButton* sair_ = nullptr;
    QPushButton* emitir_ = nullptr;

    // Last: destroyed first, so nothing it still delivers reaches a widget gone.
    std::unique_ptr<VigiaPorta> vigia_;
    std::unique_ptr<SessaoDispositivo<LinhaSerial>> sessao_;
};

} // namespace termovix
