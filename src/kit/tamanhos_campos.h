#pragma once
// The longest text each kind of typed field keeps. A laboratory names its things in
// a few kinds of text, so every window takes its lengths from here rather than
// choosing its own.
namespace termovix::tamanho {

// Codes, identifications, serial numbers, tags, certificate numbers and prefixes.
inline constexpr int identificacao = 60;
// Names of companies, manufacturers, models, ranges, units and instrument types.
inline constexpr int nome = 150;
// A person's full name.
inline constexpr int nome_pessoa = 120;
// A login name.
inline constexpr int usuario = 50;
inline constexpr int senha = 128;
inline constexpr int cargo = 80;
// CPF/CNPJ, RG, state registration and telephone numbers.
inline constexpr int documento = 20;
inline constexpr int cep = 10;
inline constexpr int email = 254;
// Addresses, locations and traceability statements.
inline constexpr int endereco = 250;
// A number typed as text: limits, points, tolerances, resolutions, uncertainties.
inline constexpr int numero = 30;
// Observations and the texts printed on certificates.
inline constexpr int texto_livre = 4000;

} // namespace termovix::tamanho
