#pragma once
// What the automatic-calibration window hands to the procedure of an instrument's
// kind once the operator has confirmed the start dialog: the port and protocol of
// the calibrator found, the instrument's channels, points and limits, and the
// standards the certificate will cite. The procedure windows register themselves
// by kind; a kind with no procedure registered cannot be calibrated automatically.
#include "comm/driver_calibrador.h"
#include "vocabulary/padrao_usado.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace termovix {

struct Ambiente;

// In the order the window tests the kinds.
enum class TipoProcedimento {
    transmissor_temperatura, // type description "Transmissor de temperatura"
    transmissor_pressao, // endereco "PRESS_03"
    indicador_temperatura, // type description "Indicador de temperatura"
    indicador_pressao, // endereco "PRESS_01" or "PRESS_02"
};

struct ArgumentosProcedimento {
    TipoProcedimento tipo = TipoProcedimento::indicador_temperatura;
    QString porta;
    bool vortal = false; // the Kestro Vortal protocol, else the Kestro 100/200 one

    // Temperature kinds: the calibrator parameter of the range and the instrument's
    // unit; pressure kinds: the module (parametro1) and the unit.
    ConfiguracaoCanal canal_saida;
    // Transmitters: parametro2 split at its blank, e.g. {"mA", "Ativo"}.
    ConfiguracaoCanal canal_entrada;

    // As stored with the instrument's points, in the order of their ids.
    QStringList pontos;
    QStringList resolucoes;
    QStringList tolerancias; // pressure kinds
    QString unidade;

    qlonglong id_modelo_padrao = 0;
    qlonglong id_instrumento = 0;
    QString identificacao; // the instrument's, as the journal of the run names it
    QString usuario;
    QList<PadraoUsado> padroes;

    // The 4 mA and 20 mA values of the instrument's range: temperatures for the
    // temperature transmitter, pressures for the pressure kinds.
    double valor_4ma = 0;
    double valor_20ma = 0;

    QString endereco; // pressure kinds: "PRESS_01", "PRESS_02", "PRESS_03"
    double incerteza_modulo = 0; // pressure kinds: the module's uncertainty

    // The opener's refresh after the certificate (its list's search); may be empty.
    std::function<void()> atualizar;
};

using AbreProcedimento
    = std::function<void(Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre)>;

class CatalogoProcedimentos {
public:
    void registrar(TipoProcedimento tipo, AbreProcedimento abrir) { abrir_.insert(tipo, std::move(abrir)); }
    bool tem(TipoProcedimento tipo) const { return abrir_.contains(tipo); }
    void abrir(Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre) const
    {
        const auto it = abrir_.find(argumentos.tipo);
        if (it != abrir_.end())
            (*it)(amb, argumentos, mestre);
    }

private:
    QMap<TipoProcedimento, AbreProcedimento> abrir_;
};

} // namespace termovix
