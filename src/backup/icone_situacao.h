#pragma once
// The small check or cross shown before a text when a copy has ended.
class QLabel;

namespace termovix {

struct Ambiente;

enum class Situacao { concluido, falhou };

void mostrar_icone(QLabel* icone, const Ambiente& amb, Situacao situacao);

} // namespace termovix
