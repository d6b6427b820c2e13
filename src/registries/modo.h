#pragma once
// The three modes of the record windows.
namespace termovix::registros {

enum class Modo { cadastrar, editar, visualizar };

} // namespace termovix::registros
