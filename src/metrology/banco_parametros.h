#pragma once
// Reader of the parameter database (LumicCertificadoDB.db): furnace blocks, the
// furnace's measuring channels and the reference sensors, with their per-point
// uncertainties. The file is opened read-only, so nothing here can ever change it.
// Every failure is an Erro_metrologia with a Portuguese message.
#include "store/sqlite_conexao.h"

#include <QString>
#include <cstddef>
#include <vector>

namespace termovix::metrologia {

// One point list of a table for one key: the stored points in ascending order and,
// per value column, the value at each point.
struct Lista_pontos {
    QString descricao; // names the table and key in messages, e.g. "PARAM_MED, bloco 3"
    std::vector<double> pontos;
    std::vector<std::vector<double>> colunas; // colunas[coluna][índice do ponto]

    bool cobre(double valor) const;
    // The value of a column at a point inside the list: the stored row when the point
    // is stored, otherwise the interpolation between its stored neighbours.
    double valor_em(std::size_t coluna, double valor) const;
};

// Column order of the PARAM_MED list.
enum Coluna_bloco : std::size_t { inctz_bloco = 0, unif_radial = 1, unif_axial = 2 };

struct Dados_indicacao {
    double err_max = 0;
    double val_res = 0;
};

class Banco_parametros {
public:
    explicit Banco_parametros(const QString& caminho);

    Lista_pontos pontos_bloco(int id_for); // PARAM_MED: inctz, unif_radial, unif_axial
    Lista_pontos pontos_canal(int id_faix); // FAIXA_TEMP: inctz
    Lista_pontos pontos_sensor(int ids); // SEN_PADRAO_PONTOS: inctz

    Dados_indicacao bloco(int id); // FORNO_PADRAO
    Dados_indicacao canal(int id); // FAIXA_TEMP_ER
    double erro_maximo_sensor(int id); // SEN_PADRAO

private:
    sqlite::Linhas consultar(const QString& tabela, const QString& sql, int chave);
    Lista_pontos lista(const QString& tabela, const QString& sql, int chave, const QString& descricao);
    sqlite::Linha linha_unica(const QString& tabela, const QString& sql, int chave, const QString& descricao);

    sqlite::Conexao conexao_;
};

} // namespace termovix::metrologia
