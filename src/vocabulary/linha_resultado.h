#pragma once
// One result row of a calibration as numbers, handed from every entry path to the
// certificate; its texts are made where they are printed.
#include <QString>
#include <optional>

namespace termovix {

// Digits after the decimal separator ("." or ","), 0 without one.
int casas_escritas(const QString& texto);

// A decimal number with the count of decimals it is written with: a nominal point
// "100.0" sets one decimal for its row, which the number alone would lose.
struct Decimal {
    double valor = 0;
    int casas = 0;

    // "12,50" gives 12.5 with 2 decimals; nothing for a text that is not a number.
    static std::optional<Decimal> ler(const QString& texto);
    // A computed value in its shortest form, with at least one decimal.
    static Decimal de(double valor);

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// An expanded uncertainty: none given, a value, or the marker of a budget that could
// not give one (printed as "erro_incerteza").
class Incerteza {
public:
    static inline const QString marcador = QStringLiteral("erro_incerteza");

    Incerteza() = default; // none
    static Incerteza de(double valor) { return Incerteza(Estado::valor, valor); }
    static Incerteza nao_calculada() { return Incerteza(Estado::nao_calculada, 0); }
    // An empty text is none, the marker is the marker; nothing for any other text
    // that is not a number.
    static std::optional<Incerteza> ler(const QString& texto);

    bool vazia() const { return estado_ == Estado::nenhuma; }
    bool calculada() const { return estado_ == Estado::valor; }
    bool falhou() const { return estado_ == Estado::nao_calculada; }
    // Only when calculada().
    double valor() const { return valor_; }

    friend bool operator==(const Incerteza&, const Incerteza&) = default;

private:
    enum class Estado { nenhuma, valor, nao_calculada };
    Incerteza(Estado estado, double valor)
        : estado_(estado)
        , valor_(valor)
    {
    }
    Estado estado_ = Estado::nenhuma;
    double valor_ = 0;
};

struct LinhaResultado {
    Decimal nominal; // its decimals set the row's
    Decimal referencia; // the nominal itself where the calibration has no separate reference
    double leitura = 0; // the instrument under test
    std::optional<double> corrente; // output current in mA (transmitters)
    Incerteza incerteza;

    friend bool operator==(const LinhaResultado&, const LinhaResultado&) = default;
};

// A row typed into a results grid; nothing when a value is not a number, with the
// offending text in ruim. An empty current text gives no current.
std::optional<LinhaResultado> ler_linha(const QString& nominal, const QString& referencia,
    const QString& leitura, const QString& incerteza, const QString& corrente, QString* ruim);

} // namespace termovix
