#pragma once
// The audit trail's side of every connection: who is working (set at log-in) and the
// SQL function the audit triggers call, which writes the trail row in the statement's
// own transaction. A connection without it (the sqlite3 tool) reads everything but
// cannot change an audited table: its triggers name a function it does not have.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct sqlite3;

namespace termovix::trilha {

// The trail's table and the function its triggers call.
inline constexpr const char* tabela_trilha = "trilha_auditoria";
inline constexpr const char* funcao_registrar = "trilha_registrar";

// The actions of the row triggers; any other action text is an event of the program
// (the start of the trail, a restore), whose values go to "depois".
inline const QString inclusao = QStringLiteral("Inclusão");
inline const QString alteracao = QStringLiteral("Alteração");
inline const QString exclusao = QStringLiteral("Exclusão");

// What a password column holds in the trail, whatever it held in the table.
inline const QString senha_alterada = QStringLiteral("senha alterada");

// The session's user (login name) from the log-in on; empty before any log-in, when
// the trail records the program itself (start-up upgrade, the login's own writes).
void definir_usuario(const QString& usuario);
QString usuario();
// The workstation's name, the machine's host name unless set.
void definir_estacao(const QString& estacao);
QString estacao();
// The clock of the trail's moments; the system clock unless a test sets one.
void definir_relogio(std::function<QDateTime()> relogio);

// Registers the trail's function on a connection. Every connection the program opens
// gets it (sqlite::Conexao), and gives back the statements it keeps with
// liberar_funcoes before it closes.
void registrar_funcoes(sqlite3* db);
void liberar_funcoes(sqlite3* db);

// The stored fields of a trail row in the order they are sealed: id, momento, fuso,
// usuario, estacao, tabela, chave, registro_tabela, registro_id, acao, antes, depois.
// Numbers as their decimal text; nullopt for NULL.
using CamposSelo = std::array<std::optional<QByteArrayView>, 12>;

// SHA-256 (hex) of the previous row's seal followed by the row's fields, each with
// its length, so that no two different rows give the same text to hash.
QByteArray selo(QByteArrayView anterior, const CamposSelo& campos);
// The seal the first row of a trail follows.
QByteArray selo_inicial();

} // namespace termovix::trilha
