#pragma once
// Sensor_tela_busca: the sensor picker (types 6 and 7).
//
// Adding to a multicalibration table: "Definir" refuses a sensor already in the table,
// asks the reference junction of a thermocouple, appends the eight-value row (at most
// twelve rows), closes and runs ao_concluir.
//
// Check mode (a furnace channel reported a sensor): the chosen sensor must have the
// type read and, for a resistance thermometer, the wires read. The entry then gets the
// sensor's identification (read-only), the picker closes and ao_concluir decides; when
// it answers false the entry gets its previous text back.
#include "instruments/selecao_tela_busca.h"

#include <functional>
#include <optional>

class QLineEdit;

namespace termovix {

struct VerificacaoCanal {
    QLineEdit* entrada = nullptr;
    QString tipo_esperado; // "K", "Pt100 IEC", ...
    QString fios_esperados; // "3 fios", "4 fios"
    std::function<bool(qlonglong id_instrumento)> ao_concluir;
};

class Sensor_tela_busca : public Selecao_tela_busca {
    Q_OBJECT
public:
    Sensor_tela_busca(Ambiente& amb, QStandardItemModel* alvo, std::function<void()> ao_concluir = {},
        QWidget* pai = nullptr);
    Sensor_tela_busca(Ambiente& amb, VerificacaoCanal verificacao, QWidget* pai = nullptr);

protected:
    QList<selecao::LinhaSelecao> consultar(Connector& banco) override;
    void escolhido(const selecao::LinhaSelecao* linha) override;

private:
    void verificar(const selecao::LinhaSelecao* linha);

    AdicaoTabela alvo_;
    std::function<void()> ao_concluir_;
    std::optional<VerificacaoCanal> verificacao_;
};

} // namespace termovix
