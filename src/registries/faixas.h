#pragma once
// The range register: lists, the checks of a typed range, save, search, and the
// delete that takes the range's instruments with it. Ranges up to id 802 ship with
// the database and are locked.
#include "store/connector.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::faixas {

inline constexpr qlonglong ultima_embutida = 802;
// Types up to 8 are built in and get no ranges from the user; type 4 is calibrated
// against a furnace and has no range of its own to search for.
inline constexpr qlonglong ultimo_tipo_embutido = 8;
inline constexpr qlonglong tipo_sensor_forno = 4;

enum class Visao { todas, criadas_pelo_usuario };

struct Faixa {
    qlonglong id = 0;
    QString nome;
    QString tipo; // type description
    QString unidade; // unit name
    QString minimo; // as stored
    QString maximo;
};

bool embutida(qlonglong id);

QList<Faixa> listar(Connector& banco, Visao visao);
// Type descriptions for add and edit: the user-created types.
QStringList tipos_do_usuario(Connector& banco);
// Type descriptions for search: every type but 4 for "Todas as faixas", else the user's.
QStringList tipos_para_busca(Connector& banco, Visao visao);

// The stored text of a typed limit ("," read as "."): a whole number when the text had
// no separator, else the decimal number in its shortest form (1,5 -> 1.5, 2,50 -> 2.5,
// 10 -> 10, 10,0 -> 10.0, 1000000,0 -> 1000000.0, 0,0001 -> 0.0001; an exponent only
// below 1e-4 or from 1e16 up). Nothing when the text is not a number.
std::optional<QString> texto_limite(const QString& digitado);
// A stored limit shown as a real number (10 -> 10.0); other texts are shown unchanged.
QString exibir_limite(const QString& armazenado);

// The fields of the ranges window, as typed.
struct Entrada {
    QString id; // edit only
    QString nome;
    QString tipo;
    QString unidade;
    QString minimo;
    QString maximo;
};

struct Valida {
    QString nome;
    qlonglong id_tipo = 0;
    qlonglong id_unidade = 0;
    QString minimo;
    QString maximo;
};

enum class Falha {
    nenhuma,
    faltam_parametros,
    bloqueada,
    unidade, // "Houve um erro ao carregar a unidade"
    tipo, // "Houve um erro ao carregar o tipo de instrumento"
    minimo, // not a number
    maximo, // not a number
    minimo_maior, // minimum >= maximum
    erro_banco,
};

// The add (edicao false) and edit checks, in their order; fills saida when all pass.
Falha validar(Connector& banco, const Entrada& entrada, bool edicao, Valida* saida);
bool inserir(Connector& banco, const Valida& faixa);
bool alterar(Connector& banco, qlonglong id, const Valida& faixa);

// Deletes, in one transaction, for every instrument on the range: its notificacoes,
// ponto and padrao_x_instrumento rows, the instrument, its multicalibracao_x_sensor and
// multicalibracoes_sensores rows; then the range's codigo_a rows and the range itself.
// Locked ranges are refused (false) without touching anything.
bool excluir_com_instrumentos(Connector& banco, qlonglong id);

// How many instruments use the range (0 also on a database failure, reported).
qlonglong instrumentos_na_faixa(Connector& banco, qlonglong id);

struct Filtro {
    QString nome; // contained
    QString tipo; // equals the description
    QString unidade; // equals the name
    std::optional<double> minimo; // stored minimum >= this
    std::optional<double> maximo; // stored maximum <= this
};
QList<Faixa> pesquisar(Connector& banco, const Filtro& filtro, Visao visao);

} // namespace termovix::faixas
