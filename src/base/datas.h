#pragma once
// Date helpers. Dates travel as text "dd/MM/yyyy"; months and years are fixed
// lengths (30 and 365 days) in the laboratory's date arithmetic.
#include <QDate>
#include <QString>
#include <QStringList>

namespace termovix {

inline const QString formato_data = QStringLiteral("dd/MM/yyyy");

// Adds count units ("dia(s)", "semana(s)", "mês(es)", anything else counts as a year).
// Empty when the date is not a real date.
QString soma_dias(const QString& data, const QString& unidade, int quantidade);
// Shape only: two digits, slash, two digits, slash, four digits.
bool validate_date(const QString& texto);
// Every text is a real calendar date.
bool validate_date2(const QStringList& textos);
// The first date is not later than the second (false when either is not a date).
bool compara_datas(const QString& primeira, const QString& segunda);
// The date of a "dd/MM/yyyy" text (day and month may have one digit), invalid when
// it is not a real date.
QDate ler_data(const QString& texto);
QString texto_data(const QDate& data);

} // namespace termovix
