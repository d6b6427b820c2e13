#pragma once
// The access level of a user to the instrument register (acesso.nv_instrumento) and
// what each level allows, wherever an instrument is opened, changed, deleted or
// calibrated (acesso_instrumento_aviso.h is the check the windows run).
#include "store/connector.h"

#include <QString>
#include <optional>

namespace termovix::acesso {

enum Nivel { total = 1, visualizar_editar = 2, visualizar = 3, nenhum = 4 };

// "Total", "Visualizar/Editar", "Visualizar", "Nenhum".
QString texto_nivel(int nivel);

// The level of the user whose login name is nome_usuario, read once when the
// instrument list opens. Nothing when the user has no acesso row (or on a database
// error): the list then shows the error box "Erro ao obter os acessos" (empty title)
// and behaves as for level 4.
std::optional<int> nivel_acesso_instrumento(Connector& banco, const QString& nome_usuario);

// What the instrument list lets the user do; searching and "Abrir pasta" are always allowed.
struct PermissoesInstrumento {
    bool executar_calibracao = false;
    bool editar = false;
    bool excluir = false; // the "Excluir" button and the Delete key
    bool visualizar = false; // the "Visualizar" button and the double click
    bool inserir_resultados = false;
};

// Which of the permissions an action needs, as a member of PermissoesInstrumento
// (&PermissoesInstrumento::executar_calibracao, ...).
using Acao = bool PermissoesInstrumento::*;

// A missing row or a level outside 1-4 allows what level 4 allows.
PermissoesInstrumento permissoes_instrumento(std::optional<int> nivel);

// The permissions of the user named nome_usuario, wherever an instrument is opened,
// changed, deleted or calibrated (the list, the notifications, the ranges, the
// pickers, the multicalibrations): those of the user's level, level 4's when the
// user has no acesso row or the database fails.
PermissoesInstrumento permissoes_do_usuario(Connector& banco, const QString& nome_usuario);

// "O seu nível de acesso aos instrumentos (Visualizar) não permite esta operação."
QString texto_sem_permissao(Connector& banco, const QString& nome_usuario);

} // namespace termovix::acesso
