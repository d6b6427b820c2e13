#pragma once
// The instrument type (`tipo.id`): ids 1 to 8 are the built-in kinds, each with its
// own procedures; ids above 8 are types the users created, without automation.
#include <QString>

namespace termovix {

class TipoInstrumento {
public:
    enum class Embutido {
        manometro_analogico = 1,
        indicador_temperatura,
        transmissor_temperatura,
        sensor_temperatura,
        transmissor_pressao,
        termopar,
        termorresistencia,
        manometro_digital,
    };

    constexpr TipoInstrumento() = default;
    constexpr explicit TipoInstrumento(int id)
        : id_(id)
    {
    }
    constexpr TipoInstrumento(Embutido tipo)
        : id_(int(tipo))
    {
    }

    // The built-in type a description names; no type (id 0) for any other text. For
    // the windows that are handed only the description: the built-in descriptions are
    // locked and no user type may repeat one.
    static TipoInstrumento da_descricao(const QString& descricao);

    constexpr int id() const { return id_; }
    constexpr bool embutido() const { return id_ >= 1 && id_ <= int(Embutido::manometro_digital); }
    constexpr bool do_usuario() const { return id_ > int(Embutido::manometro_digital); }
    // The two pressure gauges and the pressure transmitter.
    constexpr bool pressao() const
    {
        return *this == Embutido::manometro_analogico || *this == Embutido::transmissor_pressao
            || *this == Embutido::manometro_digital;
    }
    // Thermocouples and resistance thermometers, calibrated in a furnace.
    constexpr bool sensor() const
    {
        return *this == Embutido::termopar || *this == Embutido::termorresistencia;
    }
    // The analogue and the digital pressure gauge.
    constexpr bool manometro() const
    {
        return *this == Embutido::manometro_analogico || *this == Embutido::manometro_digital;
    }
    // The temperature and the pressure transmitter: points carry a 4-20 mA current.
    constexpr bool transmissor() const
    {
        return *this == Embutido::transmissor_temperatura || *this == Embutido::transmissor_pressao;
    }
    // Temperature indicator, transmitter and furnace sensor: the input is a range of
    // the register (thermocouple, resistance, thermistor) with its connection value.
    constexpr bool entrada_por_faixa() const
    {
        return *this == Embutido::indicador_temperatura || *this == Embutido::transmissor_temperatura
            || *this == Embutido::sensor_temperatura;
    }

    friend constexpr bool operator==(TipoInstrumento a, TipoInstrumento b) { return a.id_ == b.id_; }

private:
    int id_ = 0;
};

} // namespace termovix
