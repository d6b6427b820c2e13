#pragma once
// What makes a certificate number used exactly once. The file is written under a
// scratch name in the certificate folder; the transaction takes the number,
// writes the records (the pending row naming the scratch and final files)
// and advances the counter; only after the commit does the file get its final name
// and the pending row go. A start-up finishes the issues whose row is there and
// removes the scratch files of those that never committed.
#include "records/registro_calibracao.h"
#include "store/caminhos.h"
#include "store/connector.h"

#include <QByteArray>
#include <QString>

namespace termovix::certificado {

// An issuer queues behind the others' transactions, which last as long as a
// document takes to lay out, instead of failing at once.
constexpr int espera_emissao_ms = 30000;

// The certificate folder of the preferences, made absolute against the installation.
QString pasta_base_certificados(const Instalacao& instalacao, const QString& pasta);

// Writes the document under a fresh scratch name in pasta, durably; empty when it
// cannot be written (nothing is left behind then).
QString gravar_rascunho(const QString& pasta, const QByteArray& pdf);

// True when arquivo names neither a file nor the final name of a committed issue
// still waiting for its rename.
bool nome_livre(Transacao& t, const QString& arquivo);

// Everything the issue commits together with its number: the pending row and the
// certificate's record. Throws sqlite::Erro.
void registrar_emissao(Transacao& t, const QString& rascunho, const QString& arquivo,
    const historico::RegistroCalibracao& registro);

// Renames a committed scratch file to arquivo, or to arquivo with "_1", "_2"... when
// a file of that name appeared meanwhile; never over an existing file. Answers the
// final path, or empty when the scratch file could not be renamed (it then stays
// with its pending row for the next start-up).
QString dar_nome_final(const QString& rascunho, const QString& arquivo);

// Drops the pending row of a finished issue whose file, planned as arquivo, got the
// name final (empty when it could not be renamed): the record follows the file.
void esquecer_emissao(Transacao& t, const QString& rascunho, const QString& arquivo, const QString& final);

// "a.pdf" → "a_1.pdf" for i = 1.
QString variante(const QString& arquivo, int i);

// Start-up: under the database's write lock, finishes every committed issue and
// removes the scratch files no committed issue owns in the certificate folder.
// Database failures reach ao_erro.
void recuperar_emissoes(const Instalacao& instalacao, const Connector::AoErro& ao_erro);

} // namespace termovix::certificado
