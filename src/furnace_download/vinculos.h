#pragma once
// What ties a downloaded furnace run to the register: the type a channel reported
// in the form the registered sensors carry it, and the look-ups that find the
// sensor under test, the reference sensor and the furnace a download names.
#include "store/connector.h"

#include <QString>
#include <optional>

namespace termovix::descarga {

// A channel's sensor as the registered sensors describe theirs: "K" with
// "junta interna", "Pt100 IEC" with "3 fios"; a probe channel gives the probe's own
// kind and always "4 fios".
struct TipoCanal {
    QString tipo;
    QString conexao;
    friend bool operator==(const TipoCanal&, const TipoCanal&) = default;
};

// From the type text of the download: "TC K (junta interna)", "Probe 1 (TC R)".
TipoCanal tipo_do_canal(const QString& texto_tipo);

// A registered sensor or reference sensor that matches a channel.
struct Cadastro {
    qlonglong id = 0;
    QString identificacao;
    QString tipo;
};

// The first sensor under test (types 6 and 7) whose identification is the tag,
// when its type and wire count fit the channel; nothing otherwise, also when no
// sensor has that identification or the database failed (the Connector said so).
std::optional<Cadastro> sensor_teste_por_tag(Connector& banco, const QString& tag, const TipoCanal& canal);
// The same for the reference sensors (models 5 and 6); a Lumic probe never fits.
std::optional<Cadastro> sensor_padrao_por_tag(Connector& banco, const QString& tag, const TipoCanal& canal);

// The kind of the reference sensor's own traceability record, "TR" or "TP"; empty
// when it has none.
QString parte_sensor_padrao(Connector& banco, qlonglong id_padrao);

struct Forno {
    qlonglong id = 0;
    QString identificacao;
    QString numero_serie;
};

// The furnace standard id, when it has a traceability record for the block whose
// traceability text is not empty.
std::optional<Forno> forno_rastreado(Connector& banco, qlonglong id_padrao, const QString& bloco);
// The first furnace standard with that serial number and traceability for the block.
std::optional<Forno> forno_por_numero_serie(
    Connector& banco, const QString& numero_serie, const QString& bloco);

} // namespace termovix::descarga
