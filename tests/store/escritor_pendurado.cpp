// Another program in the middle of a write on the main database: it opens the file,
// changes enough rows inside one transaction that SQLite must write pages into the
// database file itself (so that its journal is hot), says "pronto" and then waits,
// never committing, until it is killed.
//
//   escritor_pendurado <database>
#include "store/sqlite_conexao.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

using namespace termovix;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2)
        return 2;
    sqlite::Conexao banco(app.arguments().at(1));
    banco.executar(QStringLiteral("PRAGMA cache_size = 2"));
    banco.executar(QStringLiteral("BEGIN IMMEDIATE"));
    for (int i = 0; i < 2000; ++i)
        banco.executar(QStringLiteral("INSERT INTO cliente (id_situacao, nome, endereco) VALUES (1, ?, ?)"),
            { QStringLiteral("Cliente %1").arg(i), QString(200, QLatin1Char('x')) });
    std::puts("pronto");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
