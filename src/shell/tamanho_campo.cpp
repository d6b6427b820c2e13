#include "shell/tamanho_campo.h"

#include "base/ambiente.h"

#include <QLineEdit>
#include <QValidator>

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

void limitar_campo(const Ambiente& amb, QLineEdit* campo, const QString& nome, int maximo)
{
    campo->setProperty(propriedade_nome, nome);
    campo->setProperty(propriedade_maximo, maximo);
    campo->setValidator(new LimiteTexto(campo, maximo));
    Toasts* toasts = amb.toasts;
    QObject::connect(campo, &QLineEdit::inputRejected, campo, [toasts, campo, nome, maximo] {
        toasts->mostrar(TipoToast::error, campo->window(), QStringLiteral("Texto muito longo"),
            texto_campo_longo(nome, maximo));
    });
}

std::optional<QString> campo_longo_demais(const QList<QLineEdit*>& campos)
{
    for (const QLineEdit* campo : campos) {
        const QVariant maximo = campo->property(propriedade_maximo);
        if (maximo.isValid() && campo->text().size() > maximo.toInt())
            return texto_campo_longo(campo->property(propriedade_nome).toString(), maximo.toInt());
    }
    return std::nullopt;
}

} // namespace termovix
