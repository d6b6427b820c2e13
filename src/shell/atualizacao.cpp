/*
 * Shows a small window that fetches the update page and reports what it means for the installed
 * version. The constructor schedules the first verificar(), which sends the request; resposta()
 * judges the answer and terminar() stops the spinner and hands control back to the user. One
 * button serves every outcome: acao_ records whether its next click checks again, closes the
 * window or opens the download address.
 */
#include "shell/atualizacao.h"

#include "kit/janelas.h"
#include "kit/spinner.h"
#include "kit/widgets_comuns.h"
#include "shell/atualizacao_pagina.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

namespace {

const QString texto_aguarde = QStringLiteral("Aguarde enquanto verificamos por atualizações");

} // namespace

Atualizacao_tela::Atualizacao_tela(const Ambiente& amb, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
{
    amb.exigir({ Servico::escolhas, Servico::http });
    setWindowTitle(QStringLiteral("Termovix CMS Update"));

    spinner = new Spinner(amb_.instalacao, this, 25, 25, texto_aguarde);

    btn_mais_versoes = widgets::link(QStringLiteral("Mais versões..."), this);
    auto* linha_link = new QHBoxLayout;
    linha_link->addWidget(btn_mais_versoes);
    linha_link->addStretch();

    btn_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btn_tentar = new QPushButton(QStringLiteral("Tentar novamente"), this);
    // Disabled until an answer arrives, here and again in verificar(), so that clicks cannot start
    // a second request while one is pending.
    btn_tentar->setEnabled(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btn_cancelar);
    rodape->addWidget(btn_tentar);

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(16, 16, 16, 12);
    geral->addWidget(spinner);
    geral->addLayout(linha_link);
    geral->addStretch();
    geral->addLayout(rodape);

    connect(btn_mais_versoes, &QPushButton::clicked, this,
        [this] { amb_.escolhas->abrir_url(QUrl(atualizacao::endereco_pagina)); });
    connect(btn_cancelar, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(btn_tentar, &QPushButton::clicked, this, &Atualizacao_tela::acionar_tentar);

    spinner->play();
    ajustar_tamanho();
    amb_.depois(1000, this, [this] { verificar(); });
}

// On a retry this also replaces the failure image and text left by terminar().
void Atualizacao_tela::verificar()
{
    spinner->set_text(texto_aguarde);
    spinner->play();
    btn_tentar->setEnabled(false);
    // The window is the request's context, so an answer that arrives after its destruction is not
    // delivered to a dead object.
    amb_.http->get(QUrl(atualizacao::endereco_pagina), this,
        [this](bool ok, const QByteArray& corpo) { resposta(ok, corpo); });
}

// The failure cases leave acao_ at verificar, so the button keeps its caption and repeats the
// check.
void Atualizacao_tela::resposta(bool ok, const QByteArray& corpo)
{
    if (!ok) {
        terminar(QStringLiteral("x"),
            QStringLiteral("Falha de comunicação com o servidor, verifique seu acesso à internet"));
        return;
    }
    const atualizacao::Resultado r = atualizacao::avaliar(corpo);
    switch (r.situacao) {
    case atualizacao::Situacao::sem_anuncio:
        terminar(QStringLiteral("x"),
            QStringLiteral("Não foi possível baixar atualizações, tente baixar manualmente"));
        return;
    case atualizacao::Situacao::atualizado:
        acao_ = Acao::fechar;
        btn_tentar->setText(QStringLiteral("  OK  "));
        // Deleting the buttons also takes them out of the layout and sets both QPointers to null,
        // so later code has to test them before use. It comes before terminar(), which measures
        // the window again without them.
        delete btn_mais_versoes.data();
        delete btn_cancelar.data();
        terminar(QStringLiteral("v"), QStringLiteral("O seu software está atualizado"));
        // Only after terminar(): a disabled button does not take the focus.
        btn_tentar->setFocus();
        return;
    case atualizacao::Situacao::nova_versao:
        acao_ = Acao::baixar;
        endereco_novo_ = r.endereco;
        // The new caption is set before terminar() so that the size computed there has room for
        // it. From now on each click opens the address; this window does not check again.
        btn_tentar->setText(r.texto);
        terminar(QStringLiteral("success"), QStringLiteral("Nova versão disponível"));
        return;
    }
}

void Atualizacao_tela::terminar(const QString& imagem, const QString& texto)
{
    spinner->pause(imagem);
    spinner->set_text(texto);
    btn_tentar->setEnabled(true);
    ajustar_tamanho();
}

void Atualizacao_tela::acionar_tentar()
{
    switch (acao_) {
    case Acao::verificar:
        verificar();
        return;
    case Acao::fechar:
        on_closing(this);
        return;
    case Acao::baixar:
        amb_.escolhas->abrir_url(endereco_novo_);
        return;
    }
}

// Plain Escape closes the window in every state, also once "Cancelar" is gone; with a modifier key
// it is passed on.
void Atualizacao_tela::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        on_closing(this);
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Not resizable, but the new release's name may need a wider button than the
// waiting text did.
void Atualizacao_tela::ajustar_tamanho()
{
    // Each dimension takes the larger value: a hint of 620 x 150 gives 620 x 200.
    setFixedSize(sizeHint().expandedTo(QSize(500, 200)));
}

Atualizacao_tela* abrir_atualizacao(const Ambiente& amb, QWidget* pai)
{
    auto* janela = new Atualizacao_tela(amb, pai);
    if (pai) {
        // Centres on the top-level window that holds pai. The size is already fixed by the
        // constructor, so it can be used before the window is shown: a centre at (700, 400) and a
        // size of 500 x 200 put the corner at (450, 300).
        const QRect area = pai->window()->geometry();
        janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
    abrir_janela(janela, pai);
    if (janela->btn_cancelar)
        janela->btn_cancelar->setFocus();
    return janela;
}

} // namespace termovix
