#pragma once
// Windows of the subsystems built on top of the instrument register (calibration,
// multicalibration, furnace download) that the instrument windows open. Those
// libraries come later in the link order, so each fills its own entries in the
// window catalogue (CatalogoJanelas::ligacoes) when the executable registers its
// windows; the instrument windows get a copy as they open. An entry left empty
// keeps its button disabled.
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace termovix {

struct Ambiente;

// What "Inserir resultados" hands to the manual result entry windows.
struct PedidoResultados {
    qlonglong id_instrumento = 0;
    QString identificacao;
    QString usuario;
    QString tipo; // type description
    QString canal_saida; // the range name
};

struct LigacoesInstrumentos {
    // Automatic calibration `Tela_calibracao`: instrument id and type id as texts.
    std::function<void(Ambiente&, QWidget* pai, const QString& id_instrumento, const QString& id_tipo,
        const QString& usuario, std::function<void()> atualizar)>
        tela_calibracao;
    // Whether tela_calibracao can take an instrument of this type all the way: the
    // automatic procedure of the type's kind is built. Unset: no type can.
    std::function<bool(Ambiente&, QWidget* pai, int id_tipo)> calibracao_automatica_pronta;
    // Manual entry, temperature and pressure.
    std::function<void(Ambiente&, QWidget* pai, const PedidoResultados&)> resultados_temperatura;
    std::function<void(Ambiente&, QWidget* pai, const PedidoResultados&)> resultados_pressao;
    // Sensor and indicator multicalibration windows; id_carregar 0 opens a new definition.
    std::function<void(Ambiente&, QWidget* pai, const QString& usuario, qlonglong id_carregar)>
        multicalibracao_sensores;
    std::function<void(Ambiente&, QWidget* pai, const QString& usuario, qlonglong id_carregar)>
        multicalibracao_indicadores;
    // `Descarregar_resultados_forno_plurex`.
    std::function<void(Ambiente&, QWidget* pai, const QString& usuario)> descarregar_forno;
    // Multicalibration list in picking mode: writes the chosen id into campo; tipo is
    // 0 for sensor and 1 for indicator multicalibrations.
    std::function<void(Ambiente&, QWidget* pai, const QString& usuario, QLineEdit* campo, int tipo)>
        escolher_multicalibracao;
};

} // namespace termovix
