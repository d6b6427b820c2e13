#pragma once
// The laboratory's certificate preferences: the one row of preferencias_certificado.
// Every reader and writer of that row goes through here, so the certificate, the
// preference windows, the start-up and the folder buttons all see the same row.
// Failures reach the Connector's callback; a read answers nothing when the row is
// missing or the statement failed.
#include "store/connector.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace termovix::preferencias {

struct Emissor {
    QString nome;
    QString endereco;
    QString informacao1;
    QString informacao2;
};
std::optional<Emissor> ler_emissor(Connector& banco);
bool gravar_emissor(Connector& banco, const Emissor& e);

// Pictures are the Base64 text of the PNG file; empty when there is none. They are
// bound as text: bound as bytes they would be kept as a blob, which other readers
// of the database do not expect.
QString como_texto(const QByteArray& base64);
std::optional<QByteArray> ler_logo(Connector& banco);
bool gravar_logo(Connector& banco, const QByteArray& base64);

struct Numeracao {
    QString contador; // as stored; empty where the database holds null
    QString prefixo;
    QString sufixo;
};
std::optional<Numeracao> ler_numeracao(Connector& banco);
// Inside a certificate's issue, so that no other issuer takes the same number.
std::optional<Numeracao> ler_numeracao(Transacao& banco);
bool gravar_numeracao(Connector& banco, qlonglong contador, const QString& prefixo, const QString& sufixo);
// Throws sqlite::Erro when the counter cannot be written.
void gravar_contador(Transacao& banco, qlonglong contador);

enum class Pasta { certificados, backup };
std::optional<QString> ler_pasta(Connector& banco, Pasta qual);
std::optional<QString> ler_pasta(Transacao& banco, Pasta qual);
bool gravar_pasta(Connector& banco, Pasta qual, const QString& pasta);

// The first start of an installation sets both folders; the flag then stays off.
std::optional<bool> primeira_vez(Connector& banco);
bool concluir_primeira_vez(Connector& banco, const QString& certificados, const QString& backup);

} // namespace termovix::preferencias
