#pragma once
// The three modes of the instrument record windows and of the tabs they embed.
namespace termovix {

enum class ModoInstrumento { cadastrar, editar, visualizar };

} // namespace termovix
