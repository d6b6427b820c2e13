#pragma once
// Opening an instrument's record window: the sensor details for types 6 and 7, the
// instrument details for every other type.
#include "instruments/instrumento_ligacoes.h"
#include "instruments/instrumento_modo.h"
#include "registries/acesso_instrumento.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace termovix {

struct Ambiente;

struct AberturaDetalhes {
    ModoInstrumento modo = ModoInstrumento::visualizar;
    int id_tipo = 0;
    QString tipo_descricao;
    std::optional<qlonglong> id_instrumento; // editar and visualizar
    QString usuario; // logged-in user's name
    std::function<void()> atualizar; // refresh hook of the opener, after a save
    bool automacao = false; // the type's automation flag (not used by sensors)
    LigacoesInstrumentos ligacoes; // the windows of later subsystems it may open
    // Set when the user's level turned editing into viewing: shown in the message line.
    QString motivo_somente_leitura;
};

// The mode the permissions allow for the mode asked: creating and editing need the
// right to edit, viewing the right to view, and editing falls back to viewing for a
// user who may only view. Nothing when they allow neither.
std::optional<ModoInstrumento> modo_permitido(const acesso::PermissoesInstrumento& p, ModoInstrumento pedido);

// The opening as the level of its user allows it, run by both record windows before
// they build anything: a fallback to viewing carries its reason; a user who may not
// even view is told why (a box over pai) and gets an opening without record, which
// closes the window at once.
AberturaDetalhes conforme_acesso(Ambiente& amb, AberturaDetalhes abertura, QWidget* pai);

// Builds the right window, makes it modal over pai and shows it; returns it. Null, after
// telling why, when the user's level does not allow the mode asked.
QWidget* abrir_detalhes_instrumento(Ambiente& amb, const AberturaDetalhes& abertura, QWidget* pai);

} // namespace termovix
