/*
 * Derives each row's values from the loop index alone, so the same count gives the same rows on
 * each run. Type, maker, place, calibration and customer repeat in cycles of different lengths,
 * which mixes them across the register. The caller opens the transaction before the call and
 * commits after it; a row SQLite refuses ends the whole program.
 */
#pragma once
// The list benchmark's register: `quantidade` instruments of every built-in type,
// calibrated and never calibrated, with and without customer, inserted through one
// prepared statement on the caller's connection and in the caller's transaction;
// 100 of them carry the tag "ALVO". The audit trail's benchmark times the same
// insert with and without the trail.
#include <QDate>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

inline void inserir_instrumentos(sqlite3* db, int quantidade)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO instrumento (identificacao, data_cadastro, fabricante, n_serie, localizacao, "
        "observacoes, ultima_calibracao, proxima_calibracao, proxima_notificacao, qtd_periodicidade, "
        "tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, id_status, id_tipo, id_cliente, "
        "id_faixa, id_situacao, parametro1) VALUES (?, '01/02/2023', ?, ?, ?, '', ?, ?, ?, 1, 4, 1, "
        "3, 3, ?, ?, ?, 1, '3 fios')",
        -1, &st, nullptr);
    // Read in step with faixas: one k indexes both, so i = 10 gives k = 2, type 3 with range 101.
    const int tipos[] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    const int faixas[] = { 401, 1, 101, 201, 501, 301, 321, 601 };
    const QDate base(2024, 1, 1);
    for (int i = 0; i < quantidade; ++i) {
        const int k = i % 8;
        // With 10 000 rows the step is 100, so 7, 107 and so on up to 9907 match: 100 rows spread
        // evenly.
        const bool alvo = i % (quantidade / 100) == 7;
        const QByteArray ident
            = (alvo ? QStringLiteral("ALVO-%1") : QStringLiteral("TAG-%1")).arg(i).toUtf8();
        const QByteArray serie = QStringLiteral("SN%1").arg(i * 7919 % 1000003).toUtf8();
        const QByteArray fab = QStringLiteral("Fabricante %1").arg(i % 37).toUtf8();
        const QByteArray local = QStringLiteral("Setor %1").arg(i % 53).toUtf8();
        const bool calibrado = i % 3 != 0;
        const QDate ultima = base.addDays(i % 600);
        const QByteArray u
            = calibrado ? ultima.toString(QStringLiteral("dd/MM/yyyy")).toUtf8() : QByteArray();
        const QByteArray p
            = calibrado ? ultima.addDays(365).toString(QStringLiteral("dd/MM/yyyy")).toUtf8() : QByteArray();
        // Thirty days before the next calibration: for i = 1, 02/01/2024 leads to 01/01/2025 and a
        // notice on 02/12/2024. Uncalibrated rows get empty text, not NULL.
        const QByteArray n
            = calibrado ? ultima.addDays(335).toString(QStringLiteral("dd/MM/yyyy")).toUtf8() : QByteArray();
        sqlite3_bind_text(st, 1, ident.constData(), int(ident.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, fab.constData(), int(fab.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, serie.constData(), int(serie.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, local.constData(), int(local.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 8, tipos[k]);
        // Multiples of 4 have no customer; the others reach id 200 (i = 199).
        if (i % 4 == 0)
            sqlite3_bind_null(st, 9);
        else
            sqlite3_bind_int(st, 9, 1 + i % 200);
        sqlite3_bind_int(st, 10, faixas[k]);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
        // Makes the statement ready to step again; all ten parameters are bound anew on each pass.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
