#pragma once
// SHA-256 of a trail row's sealed text. A bulk import writes a trail row per record,
// and the hash is the largest part of a row's cost: where the processor has SHA
// instructions they do it, otherwise libsodium does. Both give the same digest.
#include <cstddef>

namespace termovix::trilha {

inline constexpr std::size_t bytes_sha256 = 32;

void sha256(const unsigned char* dados, std::size_t tamanho, unsigned char (&resumo)[bytes_sha256]);

// Whether sha256 uses the processor's instructions on this machine.
bool sha256_do_processador();

} // namespace termovix::trilha
