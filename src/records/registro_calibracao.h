#pragma once
// The record an issued certificate leaves in the database: what it says was
// measured, with which standards and their traceability as it stood, and the
// fingerprint of its file. Written in the issue's own transaction, so that a record
// always has its file and the counter never moves without its record.
#include "store/connector.h"
#include "vocabulary/tipo_calibracao.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace termovix::historico {

// A value the certificate printed that is not a number is recorded as nothing.
struct PontoRegistrado {
    std::optional<double> nominal;
    std::optional<double> referencia;
    std::optional<double> leitura;
    std::optional<double> erro;
    std::optional<double> incerteza; // none, or the budget could not give one
    std::optional<double> corrente; // mA, transmitters
    int casas = 0; // decimals the certificate printed the row with
};

struct PadraoRegistrado {
    qlonglong id_padrao = 0;
    QString codigo_parte; // nome_esp of the traceability record cited
    QString identificacao;
    QString rastreabilidade;
    QString num_cert;
    QString validade;
};

struct RegistroCalibracao {
    QString numero;
    qlonglong id_instrumento = 0;
    QString identificacao; // the instrument's, as the certificate printed it
    QDateTime emitido_em;
    QString usuario;
    QString unidade;
    QString arquivo; // absolute path of the certificate file
    // The certificate folder the file was written under, absolute: the record keeps
    // the file's path inside it, which survives a moved installation.
    QString pasta_certificados;
    QString sha256; // hex of the file's content
    TipoCalibracao tipo = TipoCalibracao::digitada;
    QList<PontoRegistrado> pontos;
    QList<PadraoRegistrado> padroes;
};

// False on a database the upgrade has not yet seen: it has no records, which is not
// an error.
bool registros_existem(Connector& banco);

// Lowercase hex SHA-256 of the content.
QString sha256(const QByteArray& conteudo);

// Creates the record tables when missing and writes the record with its points and
// standards. Throws sqlite::Erro, which rolls the whole issue back.
void gravar_registro(Transacao& t, const RegistroCalibracao& r);

// The file of a committed issue got another name than planned (a file of that name
// appeared meanwhile): its record follows it.
void renomear_arquivo_registro(Transacao& t, const QString& planejado, const QString& final);

} // namespace termovix::historico
