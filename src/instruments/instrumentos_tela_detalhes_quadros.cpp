/*
 * Builds the shared pieces of the record windows and keeps their dependent values in step through
 * Qt signals. In a code frame the text of the code field is the single source: changing it runs
 * the loader, which refills the other fields and the id. The period controls recompute the due
 * dates in the same way, except while a record is being loaded. The footer sends buttons and
 * shortcuts down one path, so a key does what a click does.
 */
#include "instruments/instrumentos_tela_detalhes_quadros.h"

#include "instruments/detalhes_datas.h"
#include "shell/ambiente.h"
#include "shell/campos.h"
#include "shell/datas.h"
#include "shell/estilo.h"
#include "shell/janelas.h"
#include "standards/campo_data.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace termovix::detalhes_ui {

QuadroCodigo::QuadroCodigo(
    Ambiente& amb, QWidget* pai, const QString& titulo, const QStringList& rotulos, Carregar carregar)
    : QGroupBox(titulo, pai)
    , amb_(amb)
    , carregar_(std::move(carregar))
{
    // One read-only field is made per label, in the order of rotulos; recarregar relies on that
    // order to place the loaded texts.
    auto* raiz = new QVBoxLayout(this);
    linha_codigo_ = new QHBoxLayout;
    linha_codigo_->addWidget(new QLabel(QStringLiteral("Código"), this));
    codigo_ = leitura(this, "codigo");
    codigo_->setMaximumWidth(100);
    linha_codigo_->addWidget(codigo_);
    raiz->addLayout(linha_codigo_);
    auto* form = new QFormLayout;
    for (const QString& r : rotulos) {
        auto* c = leitura(this, "");
        c->setObjectName(r);
        campos_.append(c);
        form->addRow(r, c);
    }
    raiz->addLayout(form);
    // textChanged also fires for setText, unlike textEdited. That matters because the code field
    // is read-only and is filled by pickers and by definir.
    connect(codigo_, &QLineEdit::textChanged, this, &QuadroCodigo::recarregar);
}

// Setting the code is enough to load the frame, through textChanged. Passing the code already
// shown emits nothing and so does not reload; no id empties the field.
void QuadroCodigo::definir(std::optional<qlonglong> id)
{
    codigo_->setText(id ? QString::number(*id) : QString());
}

void QuadroCodigo::limpar()
{
    codigo_->clear();
    // clear() emits textChanged only if there was text. This call makes alterado go out for an
    // already empty frame too; with text present the reload runs twice.
    recarregar();
}

// Position 0 of the answer is the id and position i + 1 belongs to field i: { "12", "A", "B" }
// gives id 12 and the texts A and B. A blank code skips the database. With an empty or short
// answer, value() yields empty strings, so no text of the previous record stays behind.
void QuadroCodigo::recarregar()
{
    QStringList dados;
    if (!codigo_->text().trimmed().isEmpty()) {
        Connector banco = amb_.conector(this);
        dados = carregar_(banco, codigo_->text());
    }
    id_.reset();
    if (!dados.isEmpty())
        id_ = dados.first().toLongLong();
    for (int i = 0; i < campos_.size(); ++i)
        campos_[i]->setText(dados.value(i + 1));
    // Sent last, so that listeners read the new id and texts.
    emit alterado();
}

QPushButton* link(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = botao(pai, texto, nome);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    // The disabled rule drops the link colour, so an unavailable window is seen as such.
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; text-decoration: underline; }"
                                    "QPushButton:disabled { color: gray; }")
                         .arg(estilo::primario.name()));
    return b;
}

QPushButton* botao(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromUtf8(nome));
    // In a dialog, Enter presses an auto-default button; turning this off keeps Enter in a field
    // from triggering one.
    b->setAutoDefault(false);
    return b;
}

// Read-only stops typing but not setText, which still emits textChanged; QuadroCodigo depends on
// both.
QLineEdit* leitura(QWidget* pai, const char* nome)
{
    auto* c = new QLineEdit(pai);
    c->setReadOnly(true);
    c->setObjectName(QString::fromUtf8(nome));
    return c;
}

QSpinBox* spin_periodo(QWidget* pai, const char* nome)
{
    auto* s = new QSpinBox(pai);
    s->setObjectName(QString::fromUtf8(nome));
    s->setRange(0, 999);
    // Arrows only: the count is never typed.
    if (auto* texto = s->findChild<QLineEdit*>())
        texto->setReadOnly(true);
    return s;
}

QStringList unidades_tempo()
{
    return { QStringLiteral("dia(s)"), QStringLiteral("semana(s)"), QStringLiteral("mês(es)"),
        QStringLiteral("ano(s)") };
}

QComboBox* combo_unidades(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromUtf8(nome));
    c->addItems(unidades_tempo());
    return c;
}

Prazos::Prazos(const Ambiente& amb, QWidget* aba_gerais, QWidget* aba_notificacoes, ModoInstrumento modo)
    : QObject(aba_gerais)
    , amb_(amb)
    , modo_(modo)
{
    qtd_periodicidade = spin_periodo(aba_gerais, "periodicidade");
    un_periodicidade = combo_unidades(aba_gerais, "unidade_periodicidade");
    ultima = new padroes::Campo_data(amb, aba_gerais);
    ultima->setObjectName(QStringLiteral("ultima_calibracao"));
    proxima = new padroes::Campo_data(amb, aba_gerais);
    proxima->setObjectName(QStringLiteral("proxima_calibracao"));
    qtd_notificar = spin_periodo(aba_notificacoes, "notificar");
    un_notificar = combo_unidades(aba_notificacoes, "unidade_notificar");
    notificacao = new padroes::Campo_data(amb, aba_notificacoes);
    notificacao->setObjectName(QStringLiteral("proxima_notificacao"));
    for (padroes::Campo_data* d : { ultima, proxima, notificacao })
        d->set_somente_leitura(true);
    // Set before the signals are connected, so these starting values do not run recalcular. With
    // the first unit current, they read 2 dia(s) and 1 dia(s).
    qtd_periodicidade->setValue(2);
    qtd_notificar->setValue(1);
    for (QSpinBox* s : { qtd_periodicidade, qtd_notificar })
        connect(s, &QSpinBox::valueChanged, this, &Prazos::recalcular);
    for (QComboBox* c : { un_periodicidade, un_notificar })
        connect(c, &QComboBox::currentIndexChanged, this, &Prazos::recalcular);
    if (modo == ModoInstrumento::visualizar)
        for (QWidget* w : std::initializer_list<QWidget*> {
                 qtd_periodicidade, un_periodicidade, qtd_notificar, un_notificar })
            w->setEnabled(false);
}

void Prazos::carregar(const RegistroInstrumento& r)
{
    // Each setter below can emit a change signal. Without the flag, recalcular would run on a
    // half-loaded form and replace the stored due dates.
    carregando_ = true;
    qtd_periodicidade->setValue(r.periodicidade.quantidade);
    un_periodicidade->setCurrentText(r.periodicidade.unidade);
    qtd_notificar->setValue(r.notificar.quantidade);
    un_notificar->setCurrentText(r.notificar.unidade);
    ultima->definir_texto(r.ultima_calibracao);
    proxima->definir_texto(r.proxima_calibracao);
    notificacao->definir_texto(r.proxima_notificacao);
    carregando_ = false;
    // Disabling also switches off recalcular, which tests isEnabled: an instrument in editar with
    // an empty due date keeps its dates as loaded.
    const bool pode = modo_ == ModoInstrumento::editar && !r.proxima_calibracao.isEmpty();
    for (QWidget* w :
        std::initializer_list<QWidget*> { qtd_periodicidade, un_periodicidade, qtd_notificar, un_notificar })
        w->setEnabled(pode);
}

void Prazos::recalcular()
{
    // Only a calibrated instrument moves its dates; a new one computes them for the
    // checks alone, and loading shows them as stored.
    if (carregando_ || modo_ != ModoInstrumento::editar || !qtd_periodicidade->isEnabled())
        return;
    const detalhes::Datas d = detalhes::calcular_datas(ultima->texto(),
        { qtd_periodicidade->value(), un_periodicidade->currentText() },
        { qtd_notificar->value(), un_notificar->currentText() });
    // Only the counts and units are connected to recalcular, so writing the dates does not call it
    // again.
    proxima->definir_texto(d.proxima_calibracao);
    notificacao->definir_texto(d.proxima_notificacao);
}

void Prazos::aplicar(RegistroInstrumento& r) const
{
    r.periodicidade = { qtd_periodicidade->value(), un_periodicidade->currentText() };
    r.notificar = { qtd_notificar->value(), un_notificar->currentText() };
    r.ultima_calibracao = ultima->texto();
    r.proxima_calibracao = proxima->texto();
    r.proxima_notificacao = notificacao->texto();
}

QString Prazos::base() const
{
    return modo_ == ModoInstrumento::cadastrar ? texto_data(amb_.hoje()) : ultima->texto();
}

Rodape::Rodape(QWidget* janela, QVBoxLayout* layout, ModoInstrumento modo, std::function<void()> salvar_)
    : QObject(janela)
{
    layout->addWidget(legenda_obrigatorio(janela));
    auto* linha = new QHBoxLayout;
    icone_ = new QLabel(janela);
    icone_->setPixmap(janela->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
    icone_->hide();
    mensagem = linha_verificacao(janela);
    linha->addWidget(icone_);
    linha->addWidget(mensagem, 1);
    layout->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    sair = botao(janela, QStringLiteral("Sair (Esc)"), "sair");
    botoes->addWidget(sair);
    connect(sair, &QPushButton::clicked, janela, [janela] { on_closing(janela); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
    // The shortcuts click the buttons instead of calling the action, so a disabled button also
    // silences its key.
    connect(esc, &QShortcut::activated, sair, &QPushButton::click);
    if (modo != ModoInstrumento::visualizar) {
        salvar = botao(janela,
            modo == ModoInstrumento::cadastrar ? QStringLiteral("Cadastrar (F5)")
                                               : QStringLiteral("Salvar alterações (F5)"),
            "salvar");
        botoes->addWidget(salvar);
        connect(salvar, &QPushButton::clicked, janela, salvar_);
        auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), janela);
        connect(f5, &QShortcut::activated, salvar, &QPushButton::click);
    }
    layout->addLayout(botoes);
}

// An empty text clears the message and hides the glyph, which is how an earlier refusal is
// withdrawn.
void Rodape::recusar(const QString& texto)
{
    mensagem->setText(texto);
    icone_->setVisible(!texto.isEmpty());
}

// The wait matters because frameGeometry includes the title bar and borders only once the window
// is on screen. For a 1000 x 600 frame in an available area of 1920 x 1040 at the origin, the
// centre is (959, 519) and the window moves to (460, 220).
void centralizar_depois(const Ambiente& amb, QWidget* janela)
{
    amb.depois(100, janela, [janela] {
        const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
        if (!tela)
            return;
        QRect r = janela->frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        janela->move(r.topLeft());
    });
}

} // namespace termovix::detalhes_ui
