/*
 * Builds and runs the window that creates or edits an instrument type with a name and a picture.
 * The picture is held in icone_ as Base64, and the icon buttons change only that copy; the
 * database is written when submeter has passed its checks and calls criar or salvar. For editing,
 * the constructor loads the record, and abrir_tipo_instrumento asks carregou() before it shows the
 * window. After a successful write the caller's callback runs first, then the window closes, then
 * the toast appears over the opener.
 */
#include "registries/tipo_instrumento_tela.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "registries/icone.h"
#include "registries/tipos_instrumento.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

using registros::Modo;

Tipo_instrumento_tela::Tipo_instrumento_tela(
    Ambiente& amb, Modo modo, std::function<void()> atualizar, qlonglong id_tipo, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , modo_(modo)
    , atualizar_(std::move(atualizar))
    , id_(id_tipo)
{
    // adicionar_icone works through amb_.escolhas, so the service is demanded before anything is
    // built rather than at the first click.
    amb.exigir({ Servico::escolhas });
    setWindowTitle(QStringLiteral("Tipo de instrumento"));
    auto* raiz = new QVBoxLayout(this);
    // The window keeps the size its layout asks for, and the user cannot resize it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->addWidget(new QLabel(QStringLiteral("Nome"), this));
    nome = new QLineEdit(this);
    nome->setMinimumWidth(320);
    limitar_campo(amb_, nome, QStringLiteral("Nome"), tamanho::nome);
    raiz->addWidget(nome);

    auto* grupo = new QGroupBox(QStringLiteral("Ícone"), this);
    auto* linha = new QHBoxLayout(grupo);
    previa = new QLabel(grupo);
    previa->setFixedSize(80, 80);
    previa->setAlignment(Qt::AlignCenter);
    previa->setFrameShape(QFrame::StyledPanel);
    linha->addWidget(previa);
    auto* botoes_icone = new QVBoxLayout;
    btn_adicionar_icone = new QPushButton(QStringLiteral("Adicionar ícone"), grupo);
    btn_remover_icone = new QPushButton(QStringLiteral("Remover ícone"), grupo);
    botoes_icone->addWidget(btn_adicionar_icone);
    botoes_icone->addWidget(btn_remover_icone);
    botoes_icone->addStretch();
    linha->addLayout(botoes_icone);
    raiz->addWidget(grupo);

    auto* pe = new QHBoxLayout;
    pe->addStretch();
    btn_submeter = new QPushButton(
        modo_ == Modo::editar ? QStringLiteral("Salvar alterações") : QStringLiteral("Criar"), this);
    btn_sair = new QPushButton(QStringLiteral("Sair"), this);
    pe->addWidget(btn_submeter);
    pe->addWidget(btn_sair);
    raiz->addLayout(pe);

    connect(btn_adicionar_icone, &QPushButton::clicked, this, &Tipo_instrumento_tela::adicionar_icone);
    connect(btn_remover_icone, &QPushButton::clicked, this, &Tipo_instrumento_tela::remover_icone);
    connect(btn_submeter, &QPushButton::clicked, this, &Tipo_instrumento_tela::submeter);
    connect(btn_sair, &QPushButton::clicked, this, [this] { on_closing(this); });

    // Only a failed lookup while editing makes carregou_ false. In the other case it keeps its
    // initial true, as there is nothing to load.
    if (modo_ == Modo::editar) {
        Connector banco = amb_.conector(this);
        const std::optional<tipos::DadosTipo> tipo = tipos::carregar(banco, id_);
        carregou_ = tipo.has_value();
        if (tipo) {
            nome->setText(tipo->descricao);
            icone_ = tipo->img_base64;
        }
    }
    // Needed in both modes, because the preview label starts with neither text nor picture.
    mostrar_icone();
}

void Tipo_instrumento_tela::mostrar_icone()
{
    const QImage imagem = tipos::imagem_de_base64(icone_);
    // A null image covers both a type without a picture and data that does not decode, so either
    // one shows "Sem ícone".
    if (imagem.isNull()) {
        previa->setPixmap(QPixmap());
        previa->setText(QStringLiteral("Sem ícone"));
        return;
    }
    // A QLabel shows a text or a pixmap, not both, so this also removes "Sem ícone". The picture
    // is not scaled here.
    previa->setPixmap(QPixmap::fromImage(imagem));
}

void Tipo_instrumento_tela::adicionar_icone()
{
    const QString arquivo = amb_.escolhas->abrir_arquivo(
        this, QStringLiteral("Selecione a imagem"), QString(), QStringLiteral("Imagens PNG (*.png)"));
    // An empty path means the dialog was cancelled; the present icon stays.
    if (arquivo.isEmpty())
        return;
    QString erro;
    const std::optional<QByteArray> icone = tipos::icone_de_arquivo(arquivo, &erro);
    if (!icone) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), erro);
        return;
    }
    // Replaced only after the file was converted, so an unusable file leaves the former picture in
    // place.
    icone_ = *icone;
    mostrar_icone();
}

void Tipo_instrumento_tela::remover_icone()
{
    // Affects memory only. A stored picture is dropped when the change is submitted, since salvar
    // then passes the empty icone_.
    icone_.clear();
    mostrar_icone();
}

bool Tipo_instrumento_tela::criar()
{
    Connector banco = amb_.conector(this);
    // Asked before the insert so that a duplicate gets its own message. After that only the
    // presence of a new id matters, not its value.
    if (tipos::existe(banco, nome->text())) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"),
            QStringLiteral("Esse tipo de instrumento já existe"));
        return false;
    }
    return tipos::criar(banco, { nome->text(), icone_ }).has_value();
}

// Passes id_ as the exception in the duplicate test. Without it, type 7 saved under its unchanged
// name would find itself and be refused.
bool Tipo_instrumento_tela::salvar()
{
    Connector banco = amb_.conector(this);
    // Two types with one description could not be told apart in the wizard.
    if (tipos::existe(banco, nome->text(), id_)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"),
            QStringLiteral("Esse tipo de instrumento já existe"));
        return false;
    }
    return tipos::atualizar(banco, id_, { nome->text(), icone_ });
}

void Tipo_instrumento_tela::submeter()
{
    // Trimmed for the test, so a name of three spaces counts as empty.
    if (nome->text().trimmed().isEmpty()) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"),
            QStringLiteral("Informe o nome do tipo de instrumento"));
        if (atualizar_)
            atualizar_();
        return;
    }
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), *longo);
        return;
    }
    // Kept in a local because the toast text depends on it after on_closing, when the members may
    // no longer exist.
    const bool criando = modo_ != Modo::editar;
    const bool ok = criando ? criar() : salvar();
    // Runs before ok is looked at, so a name refused as a duplicate also refreshes the caller's
    // list, which may not show the existing type yet.
    if (atualizar_)
        atualizar_();
    if (!ok)
        return;
    // Closing may destroy this window, so the parent and the environment are copied first and no
    // member is read after on_closing. The toast goes to the opener because this window is
    // leaving.
    QWidget* opener = parentWidget();
    Ambiente& amb = amb_;
    on_closing(this);
    amb.toast(TipoToast::success, opener,
        criando ? QStringLiteral("Tipo de instrumento cadastrado com êxito")
                : QStringLiteral("Tipo de instrumento atualizado com êxito"),
        QString());
}

void abrir_tipo_instrumento(
    Ambiente& amb, Modo modo, std::function<void()> atualizar, qlonglong id_tipo, QWidget* pai)
{
    // Created without a parent; pai comes in only at abrir_janela, once the load has succeeded.
    auto* janela = new Tipo_instrumento_tela(amb, modo, std::move(atualizar), id_tipo);
    // The window was never shown, so it can be deleted directly. The toast uses amb and pai, which
    // do not depend on it.
    if (!janela->carregou()) {
        delete janela;
        amb.toast(TipoToast::error, pai, QStringLiteral("Erro"), QString());
        return;
    }
    abrir_janela(janela, pai);
}

} // namespace termovix
