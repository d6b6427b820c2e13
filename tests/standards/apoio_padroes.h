/*
 * Builds in-memory standards for the calibrator, furnace, thermocouple and resistance sensor,
 * ready to be handed to preparar_gravacao. Each model builder starts from padrao_base, which lays
 * out the model's empty traceability rows, and then fills the rows of the parts in use through
 * rastreio_editavel. The shared default dates are in valid order (last calibration 10/01/2025,
 * notification 01/12/2025, expiry 10/01/2026), so a test can spoil one date and leave the others
 * alone.
 */
#pragma once
// Standards of every model with a consistent set of dates around the tests' fixed
// day (14/03/2025), and small counting helpers.
#include "standards/modelos_padrao.h"
#include "standards/registro_padrao.h"
#include "store/connector.h"

namespace termovix::teste {

inline const QString ultima_ok = QStringLiteral("10/01/2025");
inline const QString notificacao_ok = QStringLiteral("01/12/2025");
inline const QString validade_ok = QStringLiteral("10/01/2026");

// The parameters take the expiry before the last calibration, while Rastreio holds them the other
// way round. Both are QString, so a swapped call still compiles. The certificate follows the code:
// CP1 gives "CERT-CP1".
inline padroes::Rastreio rastreio(const QString& codigo, const QString& validade = validade_ok,
    const QString& ultima = ultima_ok, const QString& identificacao = {})
{
    return padroes::Rastreio { codigo, identificacao, ultima, validade, QStringLiteral("CERT-") + codigo,
        QStringLiteral("RBC Lab 0042") };
}

inline padroes::Padrao padrao_base(int id_modelo, const QString& identificacao)
{
    padroes::Padrao p;
    p.id_modelo = id_modelo;
    p.identificacao = identificacao;
    p.data_cadastro = QStringLiteral("14/03/2025");
    p.proxima_notificacao = notificacao_ok;
    p.rastreios = padroes::rastreios_vazios(id_modelo);
    return p;
}

// The pressure flag is derived: it is on when either input is on. An input that is off keeps the
// empty row from padrao_base.
inline padroes::Padrao calibrador(bool cp1, bool cp2, const QString& identificacao = QStringLiteral("KES-01"))
{
    padroes::Padrao p = padrao_base(padroes::modelo::kestro_200, identificacao);
    p.fabricante = padroes::fabricante_proprio;
    p.rastreio_editavel(padroes::parte::kestro) = rastreio(padroes::parte::kestro);
    p.mod_pressao = cp1 || cp2;
    p.mod_cp1 = cp1;
    p.mod_cp2 = cp2;
    if (cp1) {
        // The decimal comma here and the point in CP2 are deliberate input variants; the saved
        // value is compared as "0.05".
        p.incerteza_cp1 = QStringLiteral("0,05");
        p.rastreio_editavel(padroes::parte::cp1)
            = rastreio(padroes::parte::cp1, validade_ok, ultima_ok, QStringLiteral("MOD-A"));
    }
    if (cp2) {
        p.incerteza_cp2 = QStringLiteral("0.1");
        // CP2 expires on 20/12/2025, unlike the other parts, so a mix-up between rows shows in a
        // comparison.
        p.rastreio_editavel(padroes::parte::cp2)
            = rastreio(padroes::parte::cp2, QStringLiteral("20/12/2025"), ultima_ok, QStringLiteral("MOD-B"));
    }
    return p;
}

inline padroes::Padrao forno(
    const QString& mod_for, const QString& ver_for, const QString& identificacao = QStringLiteral("FOR-01"))
{
    padroes::Padrao p = padrao_base(padroes::modelo::forno, identificacao);
    p.fabricante = padroes::fabricante_proprio;
    p.mod_for = mod_for;
    p.ver_for = ver_for;
    p.n_serie = QStringLiteral("1234/5678");
    for (const QString& bloco : { padroes::parte::bt, padroes::parte::mt, padroes::parte::at })
        if (padroes::bloco_em_uso(mod_for, bloco))
            p.rastreio_editavel(bloco) = rastreio(bloco);
    // VX depends on the version and not on the block model: "Plurex" fills it, "Nimbel" leaves it
    // empty.
    if (padroes::canal_vx_em_uso(ver_for))
        p.rastreio_editavel(padroes::parte::vx) = rastreio(padroes::parte::vx);
    return p;
}

inline padroes::Padrao termopar(const QString& identificacao = QStringLiteral("TP-01"), bool lumic = false)
{
    padroes::Padrao p = padrao_base(padroes::modelo::termopar, identificacao);
    p.tipo = QStringLiteral("K");
    p.desc_compl = QStringLiteral("Termopar tipo K");
    p.comp = QStringLiteral("300 mm");
    p.diam = QStringLiteral("6 mm");
    p.probe_auxiliar = lumic;
    p.rastreio_editavel(padroes::parte::tp) = rastreio(padroes::parte::tp);
    return p;
}

inline padroes::Padrao termorresistencia(
    const QString& identificacao = QStringLiteral("TR-01"), const QString& fios = QStringLiteral("4 fios"))
{
    padroes::Padrao p = padrao_base(padroes::modelo::termorresistencia, identificacao);
    p.tipo = QStringLiteral("Pt100 IEC");
    p.qtd_fios = fios;
    p.desc_compl = QStringLiteral("Termorresistência tipo Pt-100");
    p.rastreio_editavel(padroes::parte::tr) = rastreio(padroes::parte::tr);
    return p;
}

// Returns the first column of the first row, or -1 when there is no row, which cannot be confused
// with a count of 0.
inline int contar(Connector& banco, const QString& sql, const QVariantList& valores = {})
{
    const Linhas l = banco.select(sql, valores);
    return l.isEmpty() ? -1 : l.first().first().toInt();
}

} // namespace termovix::teste
