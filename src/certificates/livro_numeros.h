#pragma once
// The certificate numbers used, kept outside the database: one line per issue in a
// small file of the certificate folder, written as each issue ends, and one line per
// restore. A restore rolls the database (its counter and its records) back; this
// file keeps what was printed since, so that no number is ever printed twice.
#include "store/caminhos.h"
#include "store/connector.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace termovix::certificado {

inline const QString nome_livro_numeros = QStringLiteral("numeros_emitidos.txt");

struct NumeroUsado {
    QString numero; // as printed
    QDateTime emitido_em; // local date and time
    QString arquivo; // the certificate file, relative to the certificate folder
    QString sha256;

    bool operator==(const NumeroUsado&) const = default;
};

struct RestauracaoAnotada {
    QDateTime quando;
    QString backup; // the file restored
    QString sha256; // of that file
    qlonglong contador_antes = 0; // as the backup held it
    qlonglong contador_depois = 0; // raised above every number used
};

// Appends the line and flushes it to the disk. False when it cannot be written.
bool anotar_numero(const QString& pasta_base, const NumeroUsado& n);
bool anotar_restauracao(const QString& pasta_base, const RestauracaoAnotada& r);

// The numbers of the file, in the order written; empty when there is no file. Lines
// that do not read are skipped.
QList<NumeroUsado> ler_livro_numeros(const QString& pasta_base);

// The numbers the database records (every certificate issued), with their files made
// relative to pasta_base where they lie under it. Nothing on a database failure.
std::optional<QList<NumeroUsado>> numeros_registrados(Connector& banco, const QString& pasta_base);

// Every number used: the records of the database and the ledger of the certificate
// folder. Nothing when the database fails (reported through the Connector).
std::optional<QList<NumeroUsado>> numeros_usados(Connector& banco, const Instalacao& instalacao);

// Why a counter cannot be stored: the text naming the number it would print again,
// or nothing when it can (also when the numbers used cannot be read: the database
// error is reported through the Connector then).
std::optional<QString> contador_recusado(Connector& banco, const Instalacao& instalacao, qlonglong contador,
    const QString& prefixo, const QString& sufixo);

// Both lists, each number and file once.
QList<NumeroUsado> unir(const QList<NumeroUsado>& a, const QList<NumeroUsado>& b);

// The counter n whose number prefixo + n + sufixo is numero, when it is one.
std::optional<qlonglong> contador_do_numero(
    const QString& numero, const QString& prefixo, const QString& sufixo);

// The first number used that a counter set to contador would print again: the used
// number prefixo + n + sufixo with the lowest n above contador. Nothing when none.
std::optional<NumeroUsado> numero_reutilizado(
    const QList<NumeroUsado>& usados, const QString& prefixo, qlonglong contador, const QString& sufixo);

// The highest counter whose number is among those used, or nothing.
std::optional<qlonglong> maior_contador_usado(
    const QList<NumeroUsado>& usados, const QString& prefixo, const QString& sufixo);

// "O número LAB-42/25 já foi usado no certificado TT001/2025-03-14_10-00-00-000000.pdf
// emitido em 14/03/2025"
QString texto_numero_usado(const NumeroUsado& n);

// The file relative to pasta_base when it lies under it, else as it is.
QString relativo(const QString& pasta_base, const QString& arquivo);

} // namespace termovix::certificado
