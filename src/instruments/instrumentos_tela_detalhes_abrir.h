#pragma once
// Opening an instrument's record window: the sensor details for types 6 and 7, the
// instrument details for every other type.
#include "instruments/instrumento_ligacoes.h"
#include "instruments/instrumento_modo.h"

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
};

// Builds the right window, makes it modal over pai and shows it; returns it.
QWidget* abrir_detalhes_instrumento(Ambiente& amb, const AberturaDetalhes& abertura, QWidget* pai);

} // namespace termovix
