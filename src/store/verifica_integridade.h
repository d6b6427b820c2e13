#pragma once
// The start-up upgrade: adds what later versions need to a database delivered by an
// earlier one. Idempotent: a second run changes nothing.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace termovix {

using AoErroBanco = std::function<void(const QString& mensagem)>;

// Adds the column when the table has none of that name. Table, column and type are
// the program's own constants, never user text.
void add_column_if_not_exists(const QString& banco, const QString& tabela, const QString& coluna,
                              const QString& tipo);

// Inserts the row when no row has the key value. A failing existence query is
// reported through ao_erro and the row is skipped.
void add_line_if_not_exists(const QString& banco, const QString& tabela, const QString& coluna_chave,
                            const QStringList& colunas, const QVariant& valor_chave,
                            const QVariantList& valores, const AoErroBanco& ao_erro);

// The pending certificate issues: an issue writes its row in the same
// transaction that takes the number, and deletes it once the file has its final
// name, so a row left behind marks a committed issue still to be finished.
QString sql_tabela_emissao_pendente();

void verifica_integridade(const QString& banco, const AoErroBanco& ao_erro);

// Why the main database cannot be used (missing file, not a database, missing
// tables), or nothing when it can. Opens the file without ever creating it.
std::optional<QString> problema_banco(const QString& banco);

} // namespace termovix
