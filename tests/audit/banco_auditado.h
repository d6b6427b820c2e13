#pragma once
// A test installation whose database is at the newest revision, its trail opened by
// no user and stamped by a fixed clock, with statements run the way the program's own
// connections run them (the trail's function registered).
#include "ambiente_de_teste.h"
#include "store/connector.h"
#include "store/revisoes.h"
#include "store/sqlite_conexao.h"
#include "store/trilha_funcoes.h"

#include <QDateTime>
#include <QTimeZone>

namespace termovix::teste {

class BancoAuditado {
public:
    BancoAuditado()
    {
        trilha::definir_usuario(QString());
        trilha::definir_relogio([this] { return agora; });
        revisoes::atualizar(banco_caminho(), {});
    }
    ~BancoAuditado()
    {
        trilha::definir_relogio({});
        trilha::definir_usuario(QString());
    }
    BancoAuditado(const BancoAuditado&) = delete;
    BancoAuditado& operator=(const BancoAuditado&) = delete;

    QString banco_caminho() { return amb.ambiente().instalacao.nome_banco(); }
    Connector banco() { return amb.banco(); }
    void executar(const QString& sql, const QVariantList& valores = {})
    {
        sqlite::Conexao c(banco_caminho());
        c.executar(sql, valores);
    }

    AmbienteDeTeste amb;
    // The moment the trail stamps on its rows; a test moves it on.
    QDateTime agora { QDate(2025, 3, 14), QTime(10, 0), QTimeZone(-3 * 3600) };
};

} // namespace termovix::teste
