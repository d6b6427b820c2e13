#pragma once
// A small furnace-budget parameter database whose values are chosen so that every
// figure of a budget can be worked out by hand.
#include <QStringList>

namespace termovix::teste {

inline const QStringList tabelas_forno = {
    "CREATE TABLE FORNO_PADRAO (id INTEGER PRIMARY KEY, mod TEXT, err_max REAL, val_res REAL)",
    "CREATE TABLE PARAM_MED (id_for INTEGER, ponto REAL, inctz REAL, unif_radial REAL, unif_axial REAL, "
    "estab REAL)",
    "CREATE TABLE FAIXA_TEMP_ER (id INTEGER PRIMARY KEY, des TEXT, err_max REAL, val_res REAL)",
    "CREATE TABLE FAIXA_TEMP (id_faix INTEGER, ponto REAL, inctz REAL)",
    "CREATE TABLE SEN_PADRAO (id INTEGER PRIMARY KEY, des TEXT, err_max REAL)",
    "CREATE TABLE SEN_PADRAO_PONTOS (ids INTEGER, ponto REAL, inctz REAL)",
};

// Block 1 covers 0–100 °C, block 2 100–400 °C, block 3 200–1000 °C. The radial
// uniformity of block 1 at 100 °C is stored negative. Rows are inserted out of order
// on purpose. Channel 5 has points but no FAIXA_TEMP_ER row; channel 11 has no points.
inline const QStringList dados_forno = {
    "INSERT INTO FORNO_PADRAO VALUES (1, 'BT', 0.3, 0.01), (2, 'MT', 0.4, 0.1), (3, 'AT', 0.6, 0.1)",
    "INSERT INTO PARAM_MED VALUES (1, 100, 0.20, -0.06, 0.08, 0.01), (1, 0, 0.10, 0.02, 0.04, 0.01), "
    "(2, 100, 0.30, 0.05, 0.10, 0.02), (2, 400, 0.60, 0.11, 0.25, 0.02), "
    "(3, 200, 0.40, 0.08, 0.20, 0.03), (3, 1000, 0.80, 0.20, 0.60, 0.03)",
    "INSERT INTO FAIXA_TEMP_ER VALUES (1, 'Pt100 IEC', 0.05, 0.01), (2, 'K', 0.3, 0.1), (4, 'T', 0.25, 0.1), "
    "(11, 'Cu10', 0.3, 0.1)",
    "INSERT INTO FAIXA_TEMP VALUES (1, 200, 0.08), (1, -100, 0.03), (1, 0, 0.04), (1, 50, 0.05), "
    "(2, 0, 0.12), (2, 100, 0.14), (2, 1000, 0.30), (4, 0, 0.10), (4, 300, 0.20), (5, 0, 0.1), (5, 1000, "
    "0.3)",
    "INSERT INTO SEN_PADRAO VALUES (3, 'Pt100 padrão', 0.05), (5, 'Termopar K padrão', 0.8)",
    "INSERT INTO SEN_PADRAO_PONTOS VALUES (3, 0, 0.02), (3, 100, 0.04), (5, 0, 0.3), (5, 1000, 0.5)",
};

} // namespace termovix::teste
