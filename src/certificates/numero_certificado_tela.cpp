/*
 * Edits the counter, prefix and suffix that make up certificate numbers and previews the three
 * joined. The preview follows the counter's text as typed, while saving uses its value as a number
 * within range. Before anything is stored, the counter is checked against the numbers already
 * used.
 */
#include "certificates/numero_certificado_tela.h"

#include "base/ambiente.h"
#include "certificates/livro_numeros.h"
#include "certificates/preferencias.h"
#include "kit/campos.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace termovix {

Campo_contador::Campo_contador(QWidget* pai)
    : QAbstractSpinBox(pai)
{
    definir_texto(QStringLiteral("0"));
    // Follows the line edit itself, so typing, stepping and definir_texto all reach the listeners
    // of texto_mudou.
    connect(lineEdit(), &QLineEdit::textChanged, this, &Campo_contador::texto_mudou);
}

// Gives a number in range for whatever is typed: "abc" and "-5" give 0, and 1000000000000 gives
// maximo. Digits too many for a qlonglong do not parse, so they give 0 and not maximo.
qlonglong Campo_contador::valor() const
{
    bool ok = false;
    const qlonglong v = lineEdit()->text().trimmed().toLongLong(&ok);
    return ok ? std::clamp(v, 0LL, maximo) : 0;
}

void Campo_contador::definir_texto(const QString& texto)
{
    lineEdit()->setText(texto);
}

QString Campo_contador::texto() const
{
    return lineEdit()->text();
}

// Both arrows stay enabled at the limits; the clamp makes a step down from 0 stay at 0.
void Campo_contador::stepBy(int passos)
{
    validate_integer(lineEdit(), 0, maximo);
    definir_texto(QString::number(std::clamp(valor() + passos, 0LL, maximo)));
}

void Campo_contador::focusOutEvent(QFocusEvent* evento)
{
    validate_integer(lineEdit(), 0, maximo);
    QAbstractSpinBox::focusOutEvent(evento);
}

Numero_certificado_tela::Numero_certificado_tela(Ambiente& amb, QWidget* pai)
    : Janela_preferencia(amb, QStringLiteral("Montagem do número do certificado"), pai)
{
    auto* grade = new QGridLayout;
    contador = new Campo_contador(this);
    prefixo = new QLineEdit(this);
    sufixo = new QLineEdit(this);
    exemplo = widgets::somente_leitura(this);
    limitar_campo(amb_, prefixo, QStringLiteral("Prefixo"), tamanho::identificacao);
    limitar_campo(amb_, sufixo, QStringLiteral("Sufixo"), tamanho::identificacao);
    grade->addWidget(new QLabel(QStringLiteral("Contador atual"), this), 0, 0);
    grade->addWidget(contador, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("Prefixo"), this), 0, 1);
    grade->addWidget(prefixo, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Sufixo"), this), 0, 2);
    grade->addWidget(sufixo, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Exemplo"), this), 2, 0);
    grade->addWidget(exemplo, 3, 0, 1, 3);
    auto* nota = new QLabel(
        QStringLiteral("Observação: O número de certificado é formado por: (Prefixo)+(N° Contador)+(Sufixo)"),
        this);
    nota->setStyleSheet(QStringLiteral("color: grey;"));
    nota->setWordWrap(true);
    grade->addWidget(nota, 4, 0, 1, 3);
    conteudo()->addLayout(grade);
    conteudo()->addStretch(1);

    Connector banco = amb_.conector(this);
    if (const auto n = preferencias::ler_numeracao(banco)) {
        contador->definir_texto(n->contador);
        prefixo->setText(n->prefixo);
        sufixo->setText(n->sufixo);
    }
    // Connected after the stored values are filled in, so loading does not refresh the example
    // field by field; the one call below does it, also when nothing could be read.
    connect(contador, &Campo_contador::texto_mudou, this, &Numero_certificado_tela::atualizar_exemplo);
    connect(prefixo, &QLineEdit::textChanged, this, &Numero_certificado_tela::atualizar_exemplo);
    connect(sufixo, &QLineEdit::textChanged, this, &Numero_certificado_tela::atualizar_exemplo);
    atualizar_exemplo();
    dimensionar(QSize(500, 200), false);
}

void Numero_certificado_tela::atualizar_exemplo()
{
    exemplo->setText(prefixo->text() + contador->texto() + sufixo->text());
}

// The counter is that of the last certificate, so the next one printed is one higher. With
// LAB-42/25 used, prefix LAB- and suffix /25, a counter of 41 is refused and 42 passes this
// number.
bool Numero_certificado_tela::salvar()
{
    // What is stored is always a whole number in range, whatever is still typed.
    validate_integer(contador->entrada(), 0, Campo_contador::maximo);
    Connector banco = amb_.conector(this);
    // A counter below a number already printed would print it again.
    if (const std::optional<QString> recusa = certificado::contador_recusado(
            banco, amb_.instalacao, contador->valor(), prefixo->text(), sufixo->text())) {
        amb_.mensagens->erro(this, QString(), *recusa);
        return false;
    }
    // contador_recusado gives nothing both for a good counter and when the used numbers could not
    // be read. This test tells the two apart, so that a counter that was not checked is not
    // stored.
    if (banco.falhou())
        return false;
    return preferencias::gravar_numeracao(banco, contador->valor(), prefixo->text(), sufixo->text());
}

} // namespace termovix
