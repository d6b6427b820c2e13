#pragma once
// The maker's update page: where it is, how its release announcement is found, and
// what it means for the installed version.
#include "store/caminhos.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace termovix::atualizacao {

// The maker's page that announces the latest release ("Mais versões..." opens it too).
inline const QString endereco_pagina = QStringLiteral("https://www.quelmar.com.br/termovix-cms/");

// The class attribute, compared as a whole, that marks the release announcement.
inline const QString classe_anuncio
    = QStringLiteral("vc_general vc_btn3 vc_btn3-size-md vc_btn3-shape-square vc_btn3-style-modern "
                     "vc_btn3-icon-left vc_btn3-color-warning");

struct Anuncio {
    QString texto; // the link's text, whitespace collapsed
    QString endereco; // the href as written on the page
};

// The first announcement link of the page that has an address, or nothing when
// there is none.
std::optional<Anuncio> primeiro_anuncio(const QByteArray& html);

enum class Situacao { sem_anuncio, atualizado, nova_versao };

struct Resultado {
    Situacao situacao = Situacao::sem_anuncio;
    QString texto;
    QUrl endereco; // absolute, http or https; only for nova_versao
};

// What the page tells an installation of versao_instalada. A new release whose
// address is not a web address is no usable announcement: the browser would be
// asked to open whatever the page put there.
Resultado avaliar(const QByteArray& html, const QString& versao_instalada = versao);

} // namespace termovix::atualizacao
