/*
 * Decides whether a standard may be saved and converts it to its stored form. verificar_padrao
 * tests the common fields, then branches by model to the calibrator, sensor or furnace checks,
 * which share verificar_linha for each traceability row; the first refusal ends the chain.
 * preparar_gravacao validates nothing, so it relies on verificar_padrao having passed. Both use
 * the same conditions for parts in use, so a row that is skipped by the checks is also emptied on
 * saving.
 */
#include "standards/verificacao_padrao.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "standards/modelos_padrao.h"

namespace termovix::padroes {

namespace {

const QString msg_data_invalida = QStringLiteral("Data inválida");

bool vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

Recusa erro(const QString& mensagem)
{
    return Recusa { mensagem, true };
}

// The four fields of a traceability frame (five with the module identification).
bool algum_vazio(const Rastreio& r, bool com_identificacao)
{
    return (com_identificacao && vazio(r.identificacao)) || vazio(r.ultima_calibracao) || vazio(r.validade)
        || vazio(r.num_cert) || vazio(r.rastr);
}

// A missing row is treated as a blank one, so it is refused with msg_vazio instead of being
// dereferenced. The dates are compared only after both have been validated; the notification date
// is not validated here, because verificar_padrao has already done it.
std::optional<Recusa> verificar_linha(const Padrao& p, const QString& codigo, bool com_identificacao,
    const QString& msg_vazio, const QDate& hoje)
{
    const Rastreio* r = p.rastreio(codigo);
    const Rastreio vazia { codigo, {}, {}, {}, {}, {} };
    if (!r)
        r = &vazia;
    if (algum_vazio(*r, com_identificacao))
        return erro(msg_vazio);
    if (!validate_date2({ r->ultima_calibracao.trimmed(), r->validade.trimmed() }))
        return erro(msg_data_invalida);
    return verificar_ordem_datas(
        r->ultima_calibracao.trimmed(), p.proxima_notificacao.trimmed(), r->validade.trimmed(), hoje);
}

// Uncertainty comes before the row, so an empty one gives the hint without the glyph even when the
// row is blank too. Here the row must also have its own identification, unlike the other parts.
std::optional<Recusa> verificar_modulo(
    const Padrao& p, const QString& codigo, const QString& incerteza, const QDate& hoje)
{
    if (vazio(incerteza))
        return Recusa { codigo + QStringLiteral(" Ativado, informe a incerteza do módulo"), false };
    if (!validate_float(incerteza.trimmed()))
        return erro(QStringLiteral("Informe apenas números e um separador decimal"));
    return verificar_linha(
        p, codigo, true, QStringLiteral("Rastreabilidade de %1 não foi definida").arg(codigo), hoje);
}

std::optional<Recusa> verificar_calibrador(const Padrao& p, const QDate& hoje)
{
    if (auto r = verificar_linha(
            p, parte::kestro, false, QStringLiteral("Defina a rastreabilidade do instrumento padrão"), hoje))
        return r;
    // With the pressure module off, the CP1 and CP2 flags are ignored even if still set;
    // preparar_gravacao clears them.
    if (!p.mod_pressao)
        return std::nullopt;
    if (!p.mod_cp1 && !p.mod_cp2)
        return erro(QStringLiteral("Defina a rastreabilidade de CP1 ou CP2"));
    if (p.mod_cp1)
        if (auto r = verificar_modulo(p, parte::cp1, p.incerteza_cp1, hoje))
            return r;
    if (p.mod_cp2)
        if (auto r = verificar_modulo(p, parte::cp2, p.incerteza_cp2, hoje))
            return r;
    return std::nullopt;
}

std::optional<Recusa> verificar_forno(const Padrao& p, const QDate& hoje)
{
    // High, low, medium: the order in which the blocks are reported.
    for (const QString& bloco : { parte::at, parte::bt, parte::mt }) {
        // An incomplete row of a block that is not in use must not prevent saving.
        if (!bloco_em_uso(p.mod_for, bloco))
            continue;
        if (auto r = verificar_linha(
                p, bloco, false, QStringLiteral("Rastreabilidade de %1 não foi definida").arg(bloco), hoje))
            return r;
    }
    if (canal_vx_em_uso(p.ver_for))
        return verificar_linha(
            p, parte::vx, false, QStringLiteral("Rastreabilidade do Termovix não foi definida"), hoje);
    return std::nullopt;
}

} // namespace

QString texto_recusa(const Recusa& recusa)
{
    return recusa.com_glifo ? glifo_erro + recusa.mensagem : recusa.mensagem;
}

// The texts must already be valid dates. With today as day 10, calibration on day 8, notification
// on day 20 and validity on day 30 pass; notification on day 31 is refused by the last test, and
// calibration on day 11 by the first. Equal days pass all three tests.
std::optional<Recusa> verificar_ordem_datas(const QString& ultima_calibracao,
    const QString& proxima_notificacao, const QString& validade, const QDate& hoje)
{
    const QDate l = ler_data(ultima_calibracao);
    const QDate n = ler_data(proxima_notificacao);
    const QDate v = ler_data(validade);
    if (l > hoje)
        return erro(QStringLiteral("Data da última calibração não pode ser maior que a data de hoje (%1)")
                        .arg(texto_data(hoje)));
    if (l > n)
        return erro(QStringLiteral("Data da última calibração tem que ser menor que a próxima notificação"));
    if (n > v)
        return erro(QStringLiteral("Data da próxima notificação tem que ser menor que a validade"));
    return std::nullopt;
}

std::optional<Recusa> verificar_padrao(const Padrao& p, const QDate& hoje)
{
    // Must come first: the branches below treat whatever is neither calibrator nor sensor as a
    // furnace, so an unknown model would reach the furnace checks.
    if (!modelo_conhecido(p.id_modelo))
        return erro(msg_modelo_sem_rastreabilidade);
    if (vazio(p.identificacao))
        return erro(QStringLiteral("Defina a identificação/tag do instrumento padrão"));
    if (vazio(p.proxima_notificacao))
        return erro(QStringLiteral("Defina a data de notificação"));
    if (!validate_date2({ p.proxima_notificacao.trimmed() }))
        return erro(msg_data_invalida);
    if (eh_calibrador(p.id_modelo))
        return verificar_calibrador(p, hoje);
    if (eh_sensor(p.id_modelo))
        return verificar_linha(p, p.id_modelo == modelo::termopar ? parte::tp : parte::tr, false,
            QStringLiteral("Rastreabilidade não foi definida"), hoje);
    return verificar_forno(p, hoje);
}

// Works on its own copy, so the caller's record stays as typed. The rows are rebuilt from the
// model's part list: missing ones are created, rows with other codes are dropped, and the order
// becomes that of the list.
Padrao preparar_gravacao(Padrao p)
{
    QList<Rastreio> linhas;
    for (const QString& codigo : partes_do_modelo(p.id_modelo)) {
        const Rastreio* atual = p.rastreio(codigo);
        Rastreio r = atual ? *atual : Rastreio { codigo, {}, {}, {}, {}, {} };
        // Stays true for the calibrator's main row and for the sensor rows, which have no switch
        // of their own.
        bool em_uso = true;
        if (codigo == parte::cp1)
            em_uso = p.mod_pressao && p.mod_cp1;
        else if (codigo == parte::cp2)
            em_uso = p.mod_pressao && p.mod_cp2;
        else if (codigo == parte::vx)
            em_uso = canal_vx_em_uso(p.ver_for);
        else if (eh_forno(p.id_modelo))
            em_uso = bloco_em_uso(p.mod_for, codigo);
        // Emptied before the identification is assigned, so an unused furnace block still carries
        // the standard's identification, while an unused CP1 or CP2 row ends up with just its
        // code.
        if (!em_uso)
            r = Rastreio { codigo, {}, {}, {}, {}, {} };
        // Only the module rows carry an identification of their own.
        if (codigo != parte::cp1 && codigo != parte::cp2)
            r.identificacao = p.identificacao;
        linhas.append(r);
    }
    // Replaced only after the loop, since atual points into the old list.
    p.rastreios = linhas;
    if (eh_calibrador(p.id_modelo)) {
        p.mod_cp1 = p.mod_pressao && p.mod_cp1;
        p.mod_cp2 = p.mod_pressao && p.mod_cp2;
        // For example, " 0,25 " is stored as "0.25" when CP1 is in use, and as an empty text
        // otherwise. The flags are settled just above because this line depends on them.
        p.incerteza_cp1
            = p.mod_cp1 ? p.incerteza_cp1.trimmed().replace(QLatin1Char(','), QLatin1Char('.')) : QString();
        p.incerteza_cp2
            = p.mod_cp2 ? p.incerteza_cp2.trimmed().replace(QLatin1Char(','), QLatin1Char('.')) : QString();
    }
    // Leaves the optional without a value, which is distinct from an empty text.
    if (p.id_modelo == modelo::termopar)
        p.qtd_fios.reset();
    return p;
}

} // namespace termovix::padroes
