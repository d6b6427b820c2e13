/*
 * Shows a modal window that converts a typed current into a value of the opener's range. calcular
 * reads the entry and the two range ends, then either passes a message to recusar or fills the
 * result field. The Copy button follows that field through its textChanged signal, so it is
 * enabled exactly while there is a result to copy. Enter and the Calculate button share one path,
 * as do Esc and the Close button.
 */
#include "metrology/calculadora_4_20_ma_ux.h"

#include "base/ambiente.h"
#include "kit/campos.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "metrology/corrente_4a20.h"
#include "metrology/valor_incerteza.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace termovix {

namespace {

const QString glifo_erro = QStringLiteral("\u26A0 ");
const QString texto_calcular = QStringLiteral("\u25B6 Calcular");
const QString texto_copiar = QStringLiteral("\u2750 Copiar");
const QString texto_copiado = QStringLiteral("\u2713 Copiar");

} // namespace

// Qt::Window keeps this a separate window even when pai is given. The range ends are stored only
// as the text of their read-only fields, and calcular parses them from there each time.
Calculadora_4_20_ma_ux::Calculadora_4_20_ma_ux(const Ambiente& amb, const QString& valor_4ma,
    const QString& valor_20ma, const QString& unidade, int casas, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , casas_(casas)
{
    setWindowTitle(QStringLiteral("Calculadora 4-20mA"));
    setWindowModality(Qt::ApplicationModal);

    campo_4ma_ = widgets::somente_leitura(this, nullptr, valor_4ma);
    campo_20ma_ = widgets::somente_leitura(this, nullptr, valor_20ma);
    entrada_ = new QLineEdit(this);
    calcular_ = new QPushButton(texto_calcular, this);
    convertido_ = widgets::somente_leitura(this, nullptr, QString());
    rotulo_convertido_ = new QLabel(QStringLiteral("Valor convertido em %1").arg(unidade), this);
    copiar_ = new QPushButton(texto_copiar, this);
    // Set by hand because the field starts empty and the textChanged connection below only reacts
    // to later changes.
    copiar_->setEnabled(false);
    erro_ = new QLabel(this);
    estilo::cor_texto(erro_, estilo::perigo);
    fechar_ = new QPushButton(QStringLiteral("Fechar (Esc)"), this);

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("4mA"), this), 0, 0);
    grade->addWidget(campo_4ma_, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("20mA"), this), 1, 0);
    grade->addWidget(campo_20ma_, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Digite o valor em mA"), this), 2, 0);
    grade->addWidget(entrada_, 2, 1);
    grade->addWidget(calcular_, 2, 2);
    grade->addWidget(rotulo_convertido_, 3, 0);
    grade->addWidget(convertido_, 3, 1);
    grade->addWidget(copiar_, 3, 2);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(fechar_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(erro_);
    layout->addLayout(rodape);

    connect(entrada_, &QLineEdit::returnPressed, this, &Calculadora_4_20_ma_ux::calcular);
    connect(calcular_, &QPushButton::clicked, this, &Calculadora_4_20_ma_ux::calcular);
    connect(copiar_, &QPushButton::clicked, this, &Calculadora_4_20_ma_ux::copiar);
    connect(convertido_, &QLineEdit::textChanged, copiar_,
        [this](const QString& texto) { copiar_->setEnabled(!texto.isEmpty()); });
    connect(fechar_, &QPushButton::clicked, this, [this] { on_closing(this); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { on_closing(this); });

    entrada_->setFocus();
}

// Clearing the result also disables Copy, so an earlier value can't be taken for the answer to a
// refused entry. The entry is left selected for the next typing to replace it.
void Calculadora_4_20_ma_ux::recusar(const QString& mensagem)
{
    alt_txt(amb_, erro_, glifo_erro + mensagem, QString());
    convertido_->clear();
    entrada_->selectAll();
}

void Calculadora_4_20_ma_ux::calcular()
{
    const auto corrente = metrologia::ler_numero(entrada_->text());
    const auto p4 = metrologia::ler_numero(campo_4ma_->text());
    const auto p20 = metrologia::ler_numero(campo_20ma_->text());
    // This must come before the values are dereferenced. A range end that can't be read is refused
    // with the same message as a bad entry.
    if (!corrente || !p4 || !p20) {
        recusar(QStringLiteral("Informe apenas números e um separador decimal"));
        return;
    }
    // Both limits are themselves accepted. The test uses the number as typed, before rounding, so
    // an entry just past a limit is refused even if four decimals would show the limit itself.
    if (*corrente < metrologia::corrente_minima || *corrente > metrologia::corrente_maxima) {
        recusar(QStringLiteral("Valor informado está fora do range de 4-20mA"));
        return;
    }
    // The entry is rewritten with four decimals and a point, so 12 becomes "12.0000", and selected
    // for the next reading. The conversion below still uses the unrounded number.
    const QString reescrito = QString::number(*corrente, 'f', 4);
    entrada_->setText(reescrito);
    entrada_->setSelection(0, int(reescrito.size()));
    const double valor = metrologia::calcula_temperatura_4a20mA(
        *corrente, metrologia::corrente_minima, metrologia::corrente_maxima, *p4, *p20);
    // Rounded to casas_ decimals: with 2, a value of 37.456 shows as "37.46". Filling the field is
    // also what enables Copy.
    convertido_->setText(QString::number(valor, 'f', casas_));
}

void Calculadora_4_20_ma_ux::copiar()
{
    alt_txt(amb_, copiar_, texto_copiado, texto_copiar);
    // Copies the text as displayed, so the clipboard gets the rounded value with a decimal point
    // and no unit.
    QGuiApplication::clipboard()->setText(convertido_->text());
}

} // namespace termovix
