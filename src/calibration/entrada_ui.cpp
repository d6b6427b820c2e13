/*
 * Builds the widgets shared by the result entry windows and holds their small interaction rules.
 * campos_instrumento creates the fields and grade_campos then lays them out, while botoes_emissao
 * wires closing and issuing to both buttons and keys. deixa_campo and Digitacao::pode_fechar
 * answer questions about events and closing, leaving the action to the caller.
 */
#include "calibration/entrada_ui.h"

#include "base/ambiente.h"
#include "calibration/power_table.h"
#include "kit/widgets_comuns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace termovix::entrada {

QString prompt_numero()
{
    return QStringLiteral("\u26A0 Informe apenas números e um separador decimal");
}

CamposInstrumento campos_instrumento(QWidget* pai, const Opcoes_entrada& op, const QStringList& unidades)
{
    CamposInstrumento c {};
    c.codigo = widgets::somente_leitura(pai);
    c.codigo->setText(QString::number(op.instrumento_id));
    c.identificacao = widgets::somente_leitura(pai);
    c.identificacao->setText(op.identificacao);
    c.faixa = widgets::somente_leitura(pai);
    // Wide enough for a span such as "-1000.000 a 10000.000 mbar" to read whole.
    const QString maior_faixa = QStringLiteral("-00000.000 a -00000.000 mbar");
    c.faixa->setMinimumWidth(c.faixa->fontMetrics().horizontalAdvance(maior_faixa) + 16);
    c.unidade = new QComboBox(pai);
    c.unidade->addItems(unidades);
    // This list is not editable, so a unit missing from unidades leaves the current selection as
    // it was.
    c.unidade->setCurrentText(op.unidade);
    c.resolucao = new QComboBox(pai);
    // Being editable lets the field show a resolution outside the three offered, such as "0.5"; it
    // must be set before the text below.
    c.resolucao->setEditable(true);
    c.resolucao->addItems({ QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.001") });
    c.resolucao->setCurrentText(op.resolucao);
    c.chave = new QCheckBox(QStringLiteral("Habilitar cálculo de incertezas"), pai);
    c.chave->setChecked(true);
    return c;
}

// Labels go in row 0 and fields in row 1, paired by index, so both lists must keep the same order
// and length. The layout has no parent yet: the caller has to install it.
QGridLayout* grade_campos(QWidget* pai, const CamposInstrumento& c)
{
    auto* grade = new QGridLayout;
    const QStringList rotulos { QStringLiteral("Código"), QStringLiteral("Identificação/Tag"),
        QStringLiteral("Faixa"), QStringLiteral("Unidade"), QStringLiteral("Resolução") };
    const QList<QWidget*> campos { c.codigo, c.identificacao, c.faixa, c.unidade, c.resolucao };
    for (int i = 0; i < campos.size(); ++i) {
        grade->addWidget(new QLabel(rotulos[i], pai), 0, i);
        grade->addWidget(campos[i], 1, i);
    }
    grade->addWidget(c.chave, 1, 5);
    return grade;
}

// The button row is returned without a parent layout, for the caller to place. emitir is copied
// into two connections that end with janela, so whatever it captures must stay valid until then.
BotoesEmissao botoes_emissao(QWidget* janela, const std::function<void()>& emitir)
{
    BotoesEmissao b { new QHBoxLayout, new QPushButton(QStringLiteral("Sair (Esc)"), janela),
        new QPushButton(QStringLiteral("Emitir certificados (F5)"), janela) };
    b.linha->addStretch(1);
    b.linha->addWidget(b.sair);
    b.linha->addWidget(b.emitir);
    QObject::connect(b.sair, &QPushButton::clicked, janela, &QWidget::close);
    QObject::connect(b.emitir, &QPushButton::clicked, janela, emitir);
    QObject::connect(
        new QShortcut(QKeySequence(Qt::Key_Escape), janela), &QShortcut::activated, janela, &QWidget::close);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F5), janela), &QShortcut::activated, janela, emitir);
    return b;
}

bool deixa_campo(const QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut)
        return true;
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent*>(evento)->key();
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
    // tested.
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// True means the window may close. The user is asked only when input is pending and the grid has
// rows; otherwise there is nothing to discard.
bool Digitacao::pode_fechar(const Ambiente& amb, QWidget* janela, const PowerTable& grade) const
{
    if (!pendente_ || grade.linhas() == 0)
        return true;
    return amb.mensagens->sim_nao(janela, QString(), QStringLiteral("Descartar os valores digitados?"));
}

} // namespace termovix::entrada
