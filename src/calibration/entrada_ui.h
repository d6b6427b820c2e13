#pragma once
// Pieces the temperature and pressure result-entry windows share: the instrument's
// fields above the grid, the grid's prompt, the "Sair"/"Emitir certificados" row and the
// test for a field being left.
#include "calibration/entrada_opcoes.h"

#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QEvent;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace termovix {
struct Ambiente;
class PowerTable;
} // namespace termovix

namespace termovix::entrada {

// The grid's prompt when a cell is not a number.
QString prompt_numero();

// The instrument's code, tag, range (left empty), unit among unidades, editable
// resolution and the "Habilitar cálculo de incertezas" switch, on.
struct CamposInstrumento {
    QLineEdit* codigo;
    QLineEdit* identificacao;
    QLineEdit* faixa;
    QComboBox* unidade;
    QComboBox* resolucao;
    QCheckBox* chave;
};
CamposInstrumento campos_instrumento(QWidget* pai, const Opcoes_entrada& op, const QStringList& unidades);

// The fields under their captions in one row, the switch at the end.
QGridLayout* grade_campos(QWidget* pai, const CamposInstrumento& c);

// "Sair (Esc)" closes janela and "Emitir certificados (F5)" runs emitir; the keys do the same.
struct BotoesEmissao {
    QHBoxLayout* linha;
    QPushButton* sair;
    QPushButton* emitir;
};
BotoesEmissao botoes_emissao(QWidget* janela, const std::function<void()>& emitir);

// Whether the event leaves a field: its focus lost, or Return or Enter pressed in it.
bool deixa_campo(const QEvent* evento);

// What was typed into a grid since the window opened and is not on a certificate yet.
// Closing over it asks first, so that one stray Esc does not throw a whole
// calibration's readings away.
class Digitacao {
public:
    void digitou() { pendente_ = true; }
    void emitido() { pendente_ = false; }
    // True when the window may close: nothing pending in a grid that still has rows,
    // or "Sim" to "Descartar os valores digitados?".
    bool pode_fechar(const Ambiente& amb, QWidget* janela, const PowerTable& grade) const;

private:
    bool pendente_ = false;
};

} // namespace termovix::entrada
