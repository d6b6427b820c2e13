#pragma once
// Due and notification dates of an instrument from its periodicity and lead time.
#include <QString>

namespace termovix::detalhes {

struct Periodo {
    int quantidade = 0;
    QString unidade; // "dia(s)", "semana(s)", "mês(es)", "ano(s)"

    bool operator==(const Periodo&) const = default;
};

struct Datas {
    QString proxima_calibracao;
    QString proxima_notificacao;
};

// From the base date (the last calibration, or today for a new record): a zero
// periodicity leaves both dates empty, a zero lead the notification date.
Datas calcular_datas(const QString& base, const Periodo& periodicidade, const Periodo& notificar);

// The notification date lies before the base date: the lead is longer than the periodicity.
bool notificacao_antes_da_base(const QString& base, const Datas& datas);

// The refusal of a zero periodicity, else of a zero lead; empty when both are set.
QString recusa_periodo_zero(const Periodo& periodicidade, const Periodo& notificar);

} // namespace termovix::detalhes
