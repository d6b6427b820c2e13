/*
 * Declares a Qt window that joins one instrument's grid of readings with up to three separately
 * held standards: calibrator, furnace and sensor. Each standard has a define method that takes a
 * code, a matching remove method and a std::optional, so the window can exist with none chosen.
 * Outside code reaches the widgets through pointer accessors, while padroes and parametros are
 * const and hand back values built from the window's state.
 */
#pragma once
// Inserir_resultados: typing the results of a temperature calibration done by hand
// (every type but the pressure ones). Loads the instrument 500 ms after opening,
// recalculates error, uncertainty and current as the grid is edited, and issues the
// certificate through atualiza_datas.
#include "calibration/entrada_consultas.h"
#include "calibration/entrada_opcoes.h"
#include "calibration/entrada_temperatura.h"
#include "calibration/entrada_ui.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace termovix {

struct Ambiente;
class PowerTable;

class Inserir_resultados : public QWidget {
    Q_OBJECT
public:
    Inserir_resultados(Ambiente& amb, const entrada::Opcoes_entrada& opcoes, QWidget* pai = nullptr);
    ~Inserir_resultados() override;

    void carregar_dados();
    // Don't connect QComboBox::activated(int) straight to this method: Qt would convert the index
    // into da_grade, so index 0 would arrive as false and index 3 as true. A lambda that calls it
    // without arguments keeps the default false.
    void calcula_erro_incerteza(bool da_grade = false);
    void emitir_certificados();

    void define_calibrador_padrao(const QString& codigo);
    void define_forno_padrao(const QString& codigo);
    void define_sensor_padrao(const QString& codigo);
    void remover_calibrador();
    void remover_forno();
    void remover_sensor();

    PowerTable* grade() const { return grade_; }
    QTabWidget* abas() const { return abas_; }
    QComboBox* unidade() const { return unidade_; }
    QComboBox* resolucao() const { return resolucao_; }
    QCheckBox* chave_incerteza() const { return chave_; }
    QLineEdit* campo_faixa() const { return faixa_; }
    QComboBox* lado() const { return lado_; }
    QComboBox* junta() const { return junta_; }
    QPushButton* botao_emitir() const { return emitir_; }
    QPushButton* botao_sair() const { return sair_; }
    QPushButton* botao_selecionar_calibrador() const { return sel_calibrador_; }
    QPushButton* botao_selecionar_forno() const { return sel_forno_; }
    QPushButton* botao_selecionar_sensor() const { return sel_sensor_; }
    // These three return references to the members themselves, so a held reference sees later
    // changes. Test the optional before dereferencing it.
    const std::optional<entrada::Calibrador_escolhido>& calibrador() const { return calibrador_; }
    const std::optional<entrada::Forno_escolhido>& forno() const { return forno_; }
    const std::optional<entrada::Sensor_escolhido>& sensor() const { return sensor_; }
    QString bloco() const { return bloco_; }
    QString nome_bloco() const { return nome_bloco_; }
    QList<PadraoUsado> padroes(const QString& parte_sensor = {}) const;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* criar_aba_resultados();
    QWidget* criar_aba_sensor();
    QWidget* criar_aba_forno();
    QWidget* criar_aba_calibrador();
    void adicionar_abas_padroes();
    void titulo_incerteza();
    void preencher(const QList<QLineEdit*>& campos, const QStringList& valores);
    void correlacao_forno();
    void correlacao_junta();
    void escolher_lado(int indice);
    entrada::Parametros_recalculo parametros() const;

    // Held by reference, so the Ambiente must outlive this window.
    Ambiente& amb_;
    entrada::Digitacao digitacao_;
    entrada::Opcoes_entrada op_;
    QString faixa_parametro_;
    std::optional<PadraoUsado> padrao_instrumento_;
    // Members are initialised in declaration order, whatever order the constructor lists them in:
    // an initialiser here may read op_ above, but not the members below.
    TipoInstrumento tipo_;
    QString quatro_ma_, vinte_ma_;
    std::optional<entrada::Calibrador_escolhido> calibrador_;
    std::optional<entrada::Forno_escolhido> forno_;
    std::optional<entrada::Sensor_escolhido> sensor_;
    QString canal_referencia_;
    QString bloco_, nome_bloco_;
    bool abas_padroes_ = false;

    // The pointers in this group have no initialiser and are indeterminate until the constructor
    // assigns them; those from sel_sensor_ on start as null and can be tested.
    QTabWidget* abas_;
    QLineEdit* codigo_;
    QLineEdit* identificacao_;
    QLineEdit* faixa_;
    QComboBox* unidade_;
    QComboBox* resolucao_;
    QCheckBox* chave_;
    PowerTable* grade_;
    QPushButton* sair_;
    QPushButton* emitir_;

    QPushButton* sel_sensor_ = nullptr;
    QList<QLineEdit*> campos_sensor_; // code, identification, model, type, serial, description
    QLineEdit* canal_ = nullptr;
    QLineEdit* conector_ = nullptr;
    QComboBox* junta_ = nullptr;
    QPushButton* sel_forno_ = nullptr;
    QList<QLineEdit*> campos_forno_;
    QComboBox* lado_ = nullptr;
    QPushButton* sel_calibrador_ = nullptr;
    QList<QLineEdit*> campos_calibrador_;
};

} // namespace termovix
