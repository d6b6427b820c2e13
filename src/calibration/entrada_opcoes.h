#pragma once
// What the instrument list hands to the manual result entry windows.
#include <QString>

namespace termovix::entrada {

struct Opcoes_entrada {
    qlonglong instrumento_id = 0;
    QString identificacao;
    QString nome_usuario; // the logged-in user's login name
    QString tipo; // the type's description
    QString canal_saida; // the range's name
    QString resolucao; // empty: taken from the points
    QString unidade; // empty: the window's default
};

} // namespace termovix::entrada
