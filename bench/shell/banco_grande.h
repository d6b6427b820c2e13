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

// The filled copy of the shipped database, kept in a temporary folder for the life
// of the object. Arguments: [shipped CalibracaoDB.db] [repetitions].
struct BancoGrande {
    BancoGrande(int argc, char** argv, int repeticoes_padrao);
    bool pronto() const { return !caminho.isEmpty(); }

    QTemporaryDir pasta;
    QString caminho; // empty when the copy could not be made
    qlonglong id_usuario = 0; // the user "bench"
    int repeticoes = 1;
};

double mediana(std::vector<double> v);

} // namespace termovix::bench
