#pragma once
// The linear maps between a transmitter's process value and its 4–20 mA current,
// and the °C/°F conversions. One implementation each serves every caller.
#include <QString>

namespace termovix::metrologia {

inline constexpr double corrente_minima = 4.0;
inline constexpr double corrente_maxima = 20.0;

// Y_low + (Y_high − Y_low)·(X − X_low)/(X_high − X_low). With (I, 4, 20, P4, P20) the
// process value of a current, with (P, P4, P20, 4, 20) the current of a process value.
// Equal ends of the source interval fail.
double calcula_temperatura_4a20mA(double X, double X_low, double X_high, double Y_low, double Y_high);

// The current for process value T; callers pass 4 and 20 as I_low and I_high.
double calcula_corrente_4a20mA(double I_low, double I_high, double T_low, double T_high, double T);

double cel_fahr(double C);
double fahr_cel(double F);
// F typed with a comma or a point; other text fails.
double fahr_cel(const QString& F);

} // namespace termovix::metrologia
