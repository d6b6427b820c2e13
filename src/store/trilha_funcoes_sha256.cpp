/*
 * Computes SHA-256 with the processor's SHA instructions where they exist and with libsodium
 * elsewhere. sha256 makes the choice; the instruction path compresses the message's whole 64-byte
 * blocks, then its padded tail, into the same state. Both ways give the same digest, so a seal
 * does not depend on the machine that computed it. The instruction code is built only for x86-64
 * with GCC or Clang, and must not be reached without the processor check.
 */
#include "store/trilha_funcoes_sha256.h"

#include <cstdint>
#include <cstring>
#include <sodium.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TERMOVIX_SHA_X86 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace termovix::trilha {

namespace {

#ifdef TERMOVIX_SHA_X86

// SHA-256's round constants, four per step. The alignment is required by _mm_load_si128, which
// faults on an address that is not a multiple of 16.
alignas(16) const std::uint32_t constantes[64]
    = { 0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
          0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
          0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
          0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
          0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
          0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
          0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
          0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2 };

bool tem_instrucoes_sha()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    // Kept before the second query overwrites the registers. All three extensions are needed,
    // because comprimir is compiled for them and would stop on an illegal instruction without one.
    const bool ssse3 = c & (1u << 9);
    const bool sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return ssse3 && sse41 && (b & (1u << 29));
}

// The compression of `blocos` 64-byte blocks into the state (a..h), four rounds per
// step. The message words of steps 4..15 come from the four steps before: each step
// prepares the next step's words before it mixes its own into the one before it.
__attribute__((target("sha,sse4.1,ssse3"))) void comprimir(
    std::uint32_t estado[8], const unsigned char* dados, std::size_t blocos)
{
    // Reverses the bytes within each 32-bit word, as SHA-256 reads its message big-endian.
    const __m128i ordem = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(estado));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(estado + 4));
    dcba = _mm_shuffle_epi32(dcba, 0xB1); // cdab
    hgfe = _mm_shuffle_epi32(hgfe, 0x1B); // efgh
    // The round instruction wants the state split as a, b, e, f and c, d, g, h, not in its stored
    // order.
    __m128i abef = _mm_alignr_epi8(dcba, hgfe, 8);
    __m128i cdgh = _mm_blend_epi16(hgfe, dcba, 0xF0);
    for (; blocos > 0; --blocos, dados += 64) {
        const __m128i abef_antes = abef;
        const __m128i cdgh_antes = cdgh;
        __m128i w[4] = {};
        for (int passo = 0; passo < 16; ++passo) {
            __m128i& atual = w[passo % 4];
            if (passo < 4)
                atual = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(dados + 16 * passo)), ordem);
            __m128i m = _mm_add_epi32(
                atual, _mm_load_si128(reinterpret_cast<const __m128i*>(constantes + 4 * passo)));
            // Each instruction does two rounds with the two low words of m, hence the shuffle that
            // brings down the upper pair. Its result is the new abef and the old abef becomes
            // cdgh, so the two variables swap roles and are back in place after the second.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, m);
            m = _mm_shuffle_epi32(m, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, m);
            __m128i& anterior = w[(passo + 3) % 4];
            // At step 3 this completes words 16 to 19 in w[0], which step 1 began with msg1. It
            // has to read anterior before the msg1 below overwrites it. Step 14 completes the last
            // words, so msg1 stops at step 12.
            if (passo >= 3 && passo <= 14) {
                __m128i& seguinte = w[(passo + 1) % 4];
                seguinte = _mm_add_epi32(seguinte, _mm_alignr_epi8(atual, anterior, 4));
                seguinte = _mm_sha256msg2_epu32(seguinte, atual);
            }
            if (passo >= 1 && passo <= 12)
                anterior = _mm_sha256msg1_epu32(anterior, atual);
        }
        abef = _mm_add_epi32(abef, abef_antes);
        cdgh = _mm_add_epi32(cdgh, cdgh_antes);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(estado), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(estado + 4), _mm_alignr_epi8(dchg, feba, 8));
}

void sha256_instrucoes(const unsigned char* dados, std::size_t tamanho, unsigned char (&resumo)[bytes_sha256])
{
    std::uint32_t estado[8]
        = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    const std::size_t inteiros = tamanho / 64;
    comprimir(estado, dados, inteiros);
    // The rest, the 0x80 that ends the message and its length in bits, big-endian.
    unsigned char fim[128] = {};
    const std::size_t resto = tamanho % 64;
    std::memcpy(fim, dados + inteiros * 64, resto);
    fim[resto] = 0x80;
    // The 0x80 and the eight length bytes must fit after the rest: 55 + 1 + 8 fills one block
    // exactly, while 56 needs a second. A 3-byte message takes one block, with 24 in its last
    // byte.
    const std::size_t blocos_fim = resto < 56 ? 1 : 2;
    const std::uint64_t bits = std::uint64_t(tamanho) * 8;
    for (int i = 0; i < 8; ++i)
        fim[blocos_fim * 64 - 1 - std::size_t(i)] = static_cast<unsigned char>(bits >> (8 * i));
    comprimir(estado, fim, blocos_fim);
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 4; ++k)
            resumo[4 * i + k] = static_cast<unsigned char>(estado[i] >> (24 - 8 * k));
}

#endif

} // namespace

bool sha256_do_processador()
{
#ifdef TERMOVIX_SHA_X86
    // A static, so the processor is asked once, even when threads arrive together.
    static const bool tem = tem_instrucoes_sha();
    return tem;
#else
    return false;
#endif
}

void sha256(const unsigned char* dados, std::size_t tamanho, unsigned char (&resumo)[bytes_sha256])
{
#ifdef TERMOVIX_SHA_X86
    if (sha256_do_processador()) {
        sha256_instrucoes(dados, tamanho, resumo);
        return;
    }
#endif
    crypto_hash_sha256(resumo, dados, tamanho);
}

} // namespace termovix::trilha
