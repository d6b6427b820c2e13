#pragma once
// The large register the shell's benchmarks run on: the shipped database with
// 100 000 instruments and 20 000 traceability records, a quarter of each due on the
// benchmark's fixed date, and a user "bench" who dismissed a few of them.
#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace termovix::bench {

constexpr int instrumentos = 100000;
constexpr int padroes = 4000;
inline const QDate hoje(2025, 3, 14);

// The filled copy of the shipped database inside pasta, empty when it cannot be made.
QString criar_banco_grande(const QTemporaryDir& pasta, const QString& enviado, qlonglong* id_usuario);

double mediana(std::vector<double> v);

} // namespace termovix::bench
