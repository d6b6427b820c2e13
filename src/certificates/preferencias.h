#pragma once
// The certificate preferences as the six preference windows read and write them:
// the single row of preferencias_certificado, each user's signature and the
// standard texts of every instrument type. Failures reach the Connector's callback.
#include "store/connector.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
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

// Pictures are the Base64 text of the PNG file; empty when there is none.
std::optional<QByteArray> ler_logo(Connector& banco);
bool gravar_logo(Connector& banco, const QByteArray& base64);
std::optional<QByteArray> ler_assinatura(Connector& banco, qlonglong id_usuario);
bool gravar_assinatura(Connector& banco, qlonglong id_usuario, const QByteArray& base64);

// proc_scrl, res_scrl, res2_scrl, res3_scrl, not_ent, in that order.
using Textos = std::array<QString, 5>;
struct TextosTipo {
    qlonglong id_tipo = 0;
    QString descricao;
    Textos textos;
};
// The types that have a row of texts, in id order.
QList<TextosTipo> ler_textos(Connector& banco);
bool gravar_textos(Connector& banco, qlonglong id_tipo, const Textos& textos);

struct Numeracao {
    QString contador; // as stored; empty where the database holds null
    QString prefixo;
    QString sufixo;
};
std::optional<Numeracao> ler_numeracao(Connector& banco);
bool gravar_numeracao(Connector& banco, qlonglong contador, const QString& prefixo, const QString& sufixo);

enum class Pasta { certificados, backup };
std::optional<QString> ler_pasta(Connector& banco, Pasta qual);
bool gravar_pasta(Connector& banco, Pasta qual, const QString& pasta);

} // namespace termovix::preferencias
