#pragma once
// What the three standard pickers list and search, and the rules "Definir" applies
// before a chosen standard goes back to the caller.
#include "store/connector.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::padroes {

enum class TipoBusca { calibrador, forno, sensor };

// One "Buscar por" option; its column comes from this fixed list, never from the user.
struct CriterioBusca {
    QString rotulo;
    QString coluna; // the id column means an exact match, the others a prefix
};

QList<CriterioBusca> criterios_busca(TipoBusca tipo);
QStringList cabecalhos_busca(TipoBusca tipo);
QString legenda_busca(TipoBusca tipo);
// Index of "Identificação/Tag", chosen on opening.
inline constexpr int criterio_inicial = 1;

// The standards of the picker's kind whose criterion column begins with the text
// (SQLite LIKE; the user's % and _ are literal), or equals it for "Código"; every one
// of them when the text is empty. Rows hold the picker's columns, as texts.
Linhas buscar_padroes(Connector& banco, TipoBusca tipo, int criterio, const QString& texto);

// The furnace's edition in capitals is among the accepted ones (any, without a list).
bool edicao_aceita(const QStringList& edicoes_aceitas, const QString& ver_for);

// What the caller's second field gets from a reference sensor: a thermocouple
// without the maker's connector works with the internal cold junction.
QString junta_ou_fios(const QString& tipo, const QString& qtd_fios, const QString& conector);

// Check mode: the chosen sensor must be what the furnace channel reported.
std::optional<QString> recusa_sensor_verificado(const QString& tipo, const QString& qtd_fios,
    const QString& conector, const QString& tipo_lido, const QString& fios_lidos);

inline const QString msg_nenhum_selecionado = QStringLiteral("Nenhum padrão foi selecionado");

} // namespace termovix::padroes
