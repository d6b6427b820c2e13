#include "kit/tamanho_campo.h"

#include "base/ambiente.h"
#include "kit/campos.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <memory>

namespace termovix {

namespace {

constexpr char propriedade_nome[] = "limite_nome";
constexpr char propriedade_maximo[] = "limite_maximo";

// Accepts up to maximo characters. A longer text the program put there (a record
// loaded as stored, while the user is not in the field) is kept whole; the user may
// shorten it, never lengthen it, and the save refuses it.
class LimiteTexto : public QValidator {
public:
    LimiteTexto(QLineEdit* campo, int maximo)
        : QValidator(campo)
        , campo_(campo)
        , maximo_(maximo)
        , tolerado_(maximo)
    {
        connect(campo, &QLineEdit::textChanged, this,
            [this](const QString& texto) { tolerado_ = std::max<qsizetype>(maximo_, texto.size()); });
    }

    State validate(QString& texto, int&) const override
    {
        if (texto.size() <= maximo_)
            return Acceptable;
        return texto.size() <= tolerado_ || !campo_->hasFocus() ? Intermediate : Invalid;
    }

private:
    const QLineEdit* campo_;
    qsizetype maximo_;
    qsizetype tolerado_;
};

} // namespace

QString texto_campo_longo(const QString& nome, int maximo)
{
    return QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres.").arg(nome).arg(maximo);
}

namespace {

// Keeps the limit on the field; returns the name the messages use, without the
// mandatory mark " (*)" the label may carry.
QString marcar(QWidget* campo, const QString& rotulo, int maximo)
{
    const QString nome = sem_marca_obrigatorio(rotulo);
    campo->setProperty(propriedade_nome, nome);
    campo->setProperty(propriedade_maximo, maximo);
    return nome;
}

void avisar(Toasts* toasts, QWidget* campo, const QString& nome, int maximo)
{
    toasts->mostrar(TipoToast::error, campo->window(), QStringLiteral("Texto muito longo"),
        texto_campo_longo(nome, maximo));
}

std::optional<QString> longo_demais(const QWidget* campo, qsizetype tamanho)
{
    const QVariant maximo = campo->property(propriedade_maximo);
    if (maximo.isValid() && tamanho > maximo.toInt())
        return texto_campo_longo(campo->property(propriedade_nome).toString(), maximo.toInt());
    return std::nullopt;
}

qsizetype tamanho_do_texto(const QWidget* campo)
{
    if (const auto* linha = qobject_cast<const QLineEdit*>(campo))
        return linha->text().size();
    if (const auto* caixa = qobject_cast<const QPlainTextEdit*>(campo))
        return caixa->toPlainText().size();
    return 0;
}

} // namespace

void limitar_campo(const Ambiente& amb, QLineEdit* campo, const QString& rotulo, int maximo)
{
    const QString nome = marcar(campo, rotulo, maximo);
    campo->setValidator(new LimiteTexto(campo, maximo));
    QObject::connect(campo, &QLineEdit::inputRejected, campo,
        [toasts = amb.toasts, campo, nome, maximo] { avisar(toasts, campo, nome, maximo); });
}

void limitar_campo(const Ambiente& amb, QPlainTextEdit* campo, const QString& rotulo, int maximo)
{
    const QString nome = marcar(campo, rotulo, maximo);
    // The last text within the limit, or the longer one the program set: an edit by
    // the user that lengthens a text past the limit goes back to it whole, with the
    // cursor where the edit began.
    struct Estado {
        QString anterior;
        int inicio_edicao = 0;
    };
    auto estado = std::make_shared<Estado>(Estado { campo->toPlainText() });
    QObject::connect(campo->document(), &QTextDocument::contentsChange, campo,
        [estado](int posicao, int, int) { estado->inicio_edicao = posicao; });
    QObject::connect(
        campo, &QPlainTextEdit::textChanged, campo, [toasts = amb.toasts, campo, nome, maximo, estado] {
            const QString texto = campo->toPlainText();
            if (texto.size() <= maximo || texto.size() <= estado->anterior.size() || !campo->hasFocus()) {
                estado->anterior = texto;
                return;
            }
            const int posicao = std::min<int>(estado->inicio_edicao, int(estado->anterior.size()));
            const QSignalBlocker bloqueio(campo);
            campo->setPlainText(estado->anterior);
            QTextCursor cursor = campo->textCursor();
            cursor.setPosition(posicao);
            campo->setTextCursor(cursor);
            avisar(toasts, campo, nome, maximo);
        });
}

bool texto_cabe(const Ambiente& amb, QWidget* janela, const QString& texto, const QString& nome, int maximo)
{
    if (texto.size() <= maximo)
        return true;
    amb.toast(TipoToast::error, janela, QStringLiteral("Texto muito longo"), texto_campo_longo(nome, maximo));
    return false;
}

std::optional<QString> campo_longo_demais(const QList<QLineEdit*>& campos)
{
    for (const QLineEdit* campo : campos) {
        if (std::optional<QString> longo = longo_demais(campo, campo->text().size()))
            return longo;
    }
    return std::nullopt;
}

std::optional<QString> campo_longo_demais_em(const QWidget* janela)
{
    for (const QWidget* campo : janela->findChildren<QWidget*>()) {
        if (std::optional<QString> longo = longo_demais(campo, tamanho_do_texto(campo)))
            return longo;
    }
    return std::nullopt;
}

} // namespace termovix
