#pragma once
// The certificate preferences as the six preference windows read and write them:
// the laboratory's row (store/preferencias_certificado.h), each user's signature and
// the standard texts of every instrument type. Failures reach the Connector's callback.
#include "store/preferencias_certificado.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace termovix::preferencias {

// Pictures are the Base64 text of the PNG file; empty when there is none.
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

} // namespace termovix::preferencias
