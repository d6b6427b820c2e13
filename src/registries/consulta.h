#pragma once
// Pieces shared by the searches of the registers.
#include <QString>
#include <QVariantList>

namespace termovix::registros {

// The "Situação" choice of the search groups: "Todos", "Ativo" (1), "Inativo" (2).
enum class FiltroSituacao { todos, ativo, inativo };

// LIKE patterns for "contains" and "begins with". The typed text is escaped with "\"
// (write ESCAPE '\' after the LIKE), so a typed "%" or "_" matches itself.
QString padrao_contem(const QString& texto);
QString padrao_prefixo(const QString& texto);

// A WHERE clause built from optional conditions; values stay bound.
class Condicoes {
public:
    void adicionar(const QString& condicao, const QVariantList& valores = {});
    void situacao(const QString& coluna, FiltroSituacao filtro);
    // " WHERE a AND b" or empty.
    QString where() const;
    const QVariantList& valores() const { return valores_; }

private:
    QStringList condicoes_;
    QVariantList valores_;
};

} // namespace termovix::registros
