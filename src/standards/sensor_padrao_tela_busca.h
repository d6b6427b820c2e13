#pragma once
// Sensor_padrao_tela_busca: picks a registered reference sensor (models 5 and 6).
//
// Normal mode: "Definir" delivers the id and what the caller's junction-or-wires
// field gets ("junta fria interna" for a thermocouple without the Lumic connector,
// else the sensor's wires "3 fios", "4 fios" or "-"), and closes.
//
//   auto* picker = new padroes::Sensor_padrao_tela_busca(amb,
//       [this](qlonglong id, const QString& junta_ou_fios) {
//           junta_->setCurrentText(junta_ou_fios);
//           codigo_sensor_->setText(QString::number(id));
//       }, this);
//   abrir_janela(picker, this);
//
// Check mode (a furnace channel reported a sensor): the chosen sensor must have no
// Lumic connector, the type read and, for a resistance thermometer, the wires read;
// a mismatch is refused in an error box and the picker stays open. Otherwise the
// entry gets the sensor's identification, the picker closes and ao_concluir decides;
// when it answers false the entry gets its previous text back.
//
//   auto verificacao = padroes::VerificacaoSensor::para(tag_canal, "Pt100 IEC", "4 fios",
//       [this, canal](qlonglong id) { return vincular_por_tag(canal); });
//   abrir_janela(new padroes::Sensor_padrao_tela_busca(amb, verificacao, this), this);
#include "standards/padrao_tela_busca.h"

#include <functional>
#include <optional>

class QLineEdit;

namespace termovix::padroes {

struct VerificacaoSensor {
    std::function<QString()> ler_entrada;
    std::function<void(const QString&)> escrever_entrada;
    QString tipo_lido;
    QString fios_lidos;
    std::function<bool(qlonglong id_padrao)> ao_concluir;

    // The entry is a line edit, left read-only with the identification written in.
    static VerificacaoSensor para(QLineEdit* entrada, const QString& tipo_lido, const QString& fios_lidos,
        std::function<bool(qlonglong id_padrao)> ao_concluir);
};

class Sensor_padrao_tela_busca : public Padrao_tela_busca {
    Q_OBJECT
public:
    using AoDefinir = std::function<void(qlonglong id_padrao, const QString& junta_ou_fios)>;

    Sensor_padrao_tela_busca(Ambiente& amb, AoDefinir ao_definir, QWidget* pai = nullptr);
    Sensor_padrao_tela_busca(Ambiente& amb, VerificacaoSensor verificacao, QWidget* pai = nullptr);

protected:
    void escolhido(const QStringList& linha) override;

private:
    void verificar(const QStringList& linha);

    AoDefinir ao_definir_;
    std::optional<VerificacaoSensor> verificacao_;
};

} // namespace termovix::padroes
