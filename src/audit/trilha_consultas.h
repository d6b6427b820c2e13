#pragma once
// Reading the audit trail: the window's filters, its pages (newest first, one index
// range per filter), the values before and after side by side, and the CSV export.
#include "store/connector.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <optional>

namespace termovix::trilha {

struct FiltroTrilha {
    QDate de, ate; // local dates, both included; invalid = no limit
    std::optional<QString> usuario; // "" for the program's own rows (no session)
    QString tabela; // empty = every table
    QString registro_tabela; // the record's table (instrumento, padrao_instrumentos, ...)
    QString registro_id; // with registro_tabela
    QString acao; // empty = every action
};

struct LinhaTrilha {
    qint64 id = 0;
    QString momento; // UTC, as stored
    int fuso = 0; // the workstation's offset from UTC, in minutes
    QString usuario, estacao, tabela, chave, registro_tabela, registro_id, acao, antes, depois;
};

// Where a page ends: the next page starts after it.
struct Marcador {
    QString momento;
    qint64 id = 0;
};

QList<LinhaTrilha> pagina(
    Connector& banco, const FiltroTrilha& filtro, const std::optional<Marcador>& depois_de, int quantidade);

// The local moment with its offset: "14/03/2025 10:00:00 (UTC-03:00)".
QString momento_local(const LinhaTrilha& l);
// The user as shown: the login name, or "(programa)" for the program's own rows.
QString usuario_mostrado(const LinhaTrilha& l);
inline const QString sem_usuario = QStringLiteral("(programa)");

// One changed column: its values before and after, as text.
struct Diferenca {
    QString coluna, antes, depois;
};
QList<Diferenca> diferencas(const LinhaTrilha& l);

// Every row the filter selects, as the reverse traceability's export writes its rows
// (";" separated, quoted where needed, UTF-8 with a byte-order mark). False when the
// query or the writing failed.
bool exportar_csv(Connector& banco, const FiltroTrilha& filtro, QIODevice& saida);

// The window is for level-1 ("Total") users only.
bool pode_consultar(Connector& banco, const QString& usuario);

} // namespace termovix::trilha
