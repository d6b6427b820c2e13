/*
 * Declares the window that holds a pressure calibration while it is typed, keeping the loaded
 * instrument data next to the widgets that show it. carregar_dados supplies the limits, module
 * uncertainty and tolerances; calcula_incertezas combines them with the grid, and
 * emitir_certificados reads both. Until loading succeeds, the numeric members hold their zero
 * defaults and the tolerance flag is false.
 */
#pragma once
// Inserir_resultados_pressao: typing the four passes of a pressure calibration done
// by hand. Computes uncertainty, repeatability, fiducial error and hysteresis as the
// grid is edited, shows the summary against the tolerances and issues the
// certificate with its own results table.
#include "calibration/entrada_opcoes.h"
#include "calibration/entrada_pressao.h"
#include "calibration/entrada_ui.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace termovix {

struct Ambiente;
class PowerTable;

class Inserir_resultados_pressao : public QWidget {
    Q_OBJECT
public:
    Inserir_resultados_pressao(Ambiente& amb, const entrada::Opcoes_entrada& opcoes, QWidget* pai = nullptr);
    ~Inserir_resultados_pressao() override;

    void carregar_dados();
    void calcula_incertezas();
    void emitir_certificados();
    void abrir_calculadora();

    PowerTable* grade() const { return grade_; }
    QComboBox* unidade() const { return unidade_; }
    QComboBox* resolucao() const { return resolucao_; }
    QCheckBox* chave_incerteza() const { return chave_; }
    QLineEdit* campo_faixa() const { return faixa_; }
    // Both arrays use one order: uncertainty, repeatability, fiducial error, hysteresis.
    const std::array<QLineEdit*, 4>& campos_resultado() const { return resultados_; }
    const std::array<QLabel*, 4>& rotulos_resultado() const { return rotulos_; }
    QPushButton* botao_calculadora() const { return calculadora_; }
    QPushButton* botao_emitir() const { return emitir_; }
    QPushButton* botao_sair() const { return sair_; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void alternar_chave(bool ligado);
    entrada::Resultados_pressao resultados() const;

    // A reference, so the Ambiente must outlive the window.
    Ambiente& amb_;
    entrada::Digitacao digitacao_;
    entrada::Opcoes_entrada op_;
    // Parallel lists with one entry per loaded point; add to both or neither.
    QStringList pontos_armazenados_, tolerancias_;
    QString id_padrao_, identificacao_padrao_;
    // Limits as stored text; fundo_de_escala_ is the parsed form of fundo_texto_, so the two must
    // change together.
    QString quatro_ma_, fundo_texto_;
    double fundo_de_escala_ = 0;
    double incerteza_modulo_ = 0;
    QString endereco_, parametro1_, chk_mod_cp1_, chk_mod_cp2_;
    int id_tipo_ = 0;
    // True only after a successful load, and cleared when the typed points fail the tolerance
    // check at emission.
    bool tb_tolerancia_ = false;

    QLineEdit* codigo_;
    QLineEdit* identificacao_;
    QLineEdit* faixa_;
    QComboBox* unidade_;
    QComboBox* resolucao_;
    QCheckBox* chave_;
    QPushButton* calculadora_;
    PowerTable* grade_;
    // The empty braces make these pointers null, unlike the plain pointers around them, which are
    // indeterminate until the constructor assigns them.
    std::array<QLineEdit*, 4> resultados_ {};
    std::array<QLabel*, 4> rotulos_ {};
    QPushButton* sair_;
    QPushButton* emitir_;
};

} // namespace termovix
