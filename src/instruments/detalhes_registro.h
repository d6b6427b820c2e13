#pragma once
// Loading, checking and saving the record of the instrument details window (every
// type but the two sensor types).
#include "instruments/instrumento_registro.h"
#include "store/connector.h"

#include <QDate>

namespace termovix::detalhes {

// The instrument with its situation, units, type, status, range, range unit and
// customer; nothing when no such instrument (or the statement failed).
std::optional<RegistroInstrumento> carregar_instrumento(Connector& banco, qlonglong id);
Vinculos carregar_vinculos(Connector& banco, qlonglong id, int id_tipo);
QList<PontoRegistro> carregar_pontos(Connector& banco, qlonglong id);

// What the form holds besides the record.
struct Formulario {
    const RegistroInstrumento& registro;
    const Vinculos& vinculos;
    qsizetype pontos = 0;
    // Type 2 only: the "Vincular uma multicalibração" option instead of the calibrator.
    bool opcao_multicalibracao = false;
};

// The refusal of a save, in the order the user meets them; empty when the form may be saved.
QString verificar_cadastro(const Formulario& f, const QDate& hoje);
QString verificar_edicao(const Formulario& f);

// Inserts the record (empty dates, status 3, situation 1), its points and links in
// one transaction; the new id is returned, 0 on failure (reported by the Connector).
qlonglong incluir_instrumento(
    Connector& banco, const RegistroInstrumento& r, const QList<PontoRegistro>& pontos, const Vinculos& v);
// Rewrites notifications (deleted), points, links and membership, then the record,
// in one transaction. An instrument no longer stored writes nothing and fails with
// instrumento_excluido as the Connector's failure.
inline const QString instrumento_excluido
    = QStringLiteral("Este instrumento foi excluído por outra estação: as alterações não foram salvas.");
bool alterar_instrumento(
    Connector& banco, const RegistroInstrumento& r, const QList<PontoRegistro>& pontos, const Vinculos& v);

} // namespace termovix::detalhes
