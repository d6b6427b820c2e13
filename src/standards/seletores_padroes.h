#pragma once
// The three standard pickers, for the instrument, manual-entry, multicalibration and
// furnace-download windows. Each is a window constructed with the Ambiente, the
// caller's parameters and a callback that receives the chosen standard's id; open
// it with termovix::abrir_janela(picker, pai). All refusals are error boxes with an
// empty title and leave the picker open; "Sair" closes it without calling back.
//
//   Calibrador_tela_busca(amb, void(qlonglong id), pai)
//       the standards whose model description begins with "Kestro".
//   Forno_tela_busca(amb, void(qlonglong id), optional<RestricaoEdicoes>{aceitas, texto_recusa},
//                    void() ao_concluir, pai)
//       the standards whose model description begins with "Forno"; editions are
//       compared in capitals: {"NIMBEL", "ODERAN", "PLUREX"} for manual entry,
//       {"NIMBEL", "ODERAN"} for multicalibrations, {"PLUREX"} for the download.
//   Sensor_padrao_tela_busca(amb, void(qlonglong id, QString junta_ou_fios), pai)
//   Sensor_padrao_tela_busca(amb, VerificacaoSensor{...}, pai)   (check mode)
//       the reference sensors (models 5 and 6).
//
// Every picker lists its kind in stored order; "Código" searches the exact id,
// the other options a prefix (case-insensitive for unaccented letters; % and _
// typed by the user are literal).
#include "standards/calibrador_tela_busca.h"
#include "standards/forno_tela_busca.h"
#include "standards/sensor_padrao_tela_busca.h"
