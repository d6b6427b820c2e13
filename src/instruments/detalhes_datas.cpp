/*
 * Derives the due date from a base date and the notification date from the due date, and words the
 * refusals for unusable periods.
 */
#include "instruments/detalhes_datas.h"

#include "base/datas.h"

namespace termovix::detalhes {

Datas calcular_datas(const QString& base, const Periodo& periodicidade, const Periodo& notificar)
{
    Datas d;
    // An unreadable base leaves both dates empty, as a zero periodicity does.
    if (periodicidade.quantidade == 0 || !ler_data(base).isValid())
        return d;
    d.proxima_calibracao = soma_dias(base, periodicidade.unidade, periodicidade.quantidade);
    // The lead counts back from the due date, not from the base: 30 dia(s) with a lead of 5
    // notifies 25 days after the base.
    if (notificar.quantidade != 0)
        d.proxima_notificacao = soma_dias(d.proxima_calibracao, notificar.unidade, -notificar.quantidade);
    return d;
}

bool notificacao_antes_da_base(const QString& base, const Datas& datas)
{
    const QDate b = ler_data(base);
    const QDate n = ler_data(datas.proxima_notificacao);
    // Equal dates pass, and so does a pair with an unreadable date.
    return b.isValid() && n.isValid() && n < b;
}

QString recusa_periodo_zero(const Periodo& periodicidade, const Periodo& notificar)
{
    if (periodicidade.quantidade == 0)
        return QStringLiteral("O valor de (periodicidade) não pode ser zero");
    if (notificar.quantidade == 0)
        return QStringLiteral("O valor de (notificar com) não pode ser zero");
    return {};
}

} // namespace termovix::detalhes
