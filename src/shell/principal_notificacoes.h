#pragma once
// The due-calibration notification list of the main window, built apart from the
// widgets so that the notifications window and the benchmark share exactly one rule.
#include "kit/catalogo_janelas.h"
#include "store/connector.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace termovix {

struct ItemNotificacao {
    QString id_instrumento; // instrument or standard id, as text
    QString msg;
    QString nome_esp; // part code; empty for instruments
    // From a standard's traceability record, whose part code may itself be empty.
    bool de_padrao = false;
};

inline const QString icone_alerta = QStringLiteral("\u26A0");

// The five statements of the list, in the order they run: the user's flag (by
// name), the instruments the user dismissed, the due instruments, the parts the
// user dismissed, the traceability records that may be due. The ones that may be
// due take partes_da_data(today); the others the user's name or id.
struct ConsultasNotificacoes {
    QString notificar;
    QString dispensados;
    QString instrumentos;
    QString partes_dispensadas;
    QString partes;
};
const ConsultasNotificacoes& consultas_notificacoes();
// Year, month and day as the texts "yyyy", "MM", "dd".
QVariantList partes_da_data(const QDate& data);

// "Termopar", "Termorresistência", "Canal de Leitura" or the code itself.
QString nome_parte(const QString& codigo);

// The items due for the user, instruments first (by id), then the traceability
// records of the standards. Nothing when the user does not receive notifications.
// A date counts from its own midnight, so a date of today is due.
// The notifications window asks for the items of one origin only: the statements of
// the other are not run.
enum class OrigemNotificacao { todas, instrumentos, padroes };
std::optional<QList<ItemNotificacao>> lista_notificacoes(Connector& banco, const Sessao& sessao,
    const QDate& hoje, OrigemNotificacao origem = OrigemNotificacao::todas);

// "Ver notificações (n)", capped at "(9999+)".
QString texto_botao_notificacoes(qsizetype quantidade);
// Message of the welcome toast: empty when there is nothing to tell.
QString mensagem_boas_vindas(qsizetype quantidade);

} // namespace termovix
