#pragma once

namespace termovix::padroes {

// The three modes of the record window.
enum class Modo { cadastrar, editar, visualizar };

} // namespace termovix::padroes
