#pragma once
// The instrument register's search: the statement, the due state of each row, the
// calibration filter and what the buttons may do for the selected row.
#include "store/connector.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

namespace termovix::lista {

enum class Situacao { todos, ativo, inativo };
enum class FiltroCalibracao { vencida, prestes, todos };
enum class Vencimento { dentro, avencer, vencido };

struct Filtro {
    QString codigo;
    QString n_serie;
    QString identificacao;
    Situacao situacao = Situacao::ativo;
    FiltroCalibracao calibracao = FiltroCalibracao::todos;
};

// The columns of the register in the order of its table; tipo_id and automacao are hidden.
enum Coluna {
    col_codigo,
    col_identificacao,
    col_tipo,
    col_fabricante,
    col_n_serie,
    col_cliente,
    col_ultima_calibracao,
    col_proxima_calibracao,
    col_faixa,
    col_localizacao,
    col_status,
    col_situacao,
    col_tipo_id,
    col_proxima_notificacao,
    col_automacao,
    total_colunas
};

struct Linha {
    qlonglong id = 0;
    int id_tipo = 0;
    bool automacao = false;
    Vencimento vencimento = Vencimento::dentro;
    // Each column's text as the list shows it, the hidden ones included.
    std::array<QString, total_colunas> textos;
    QString texto(int coluna) const
    {
        if (coluna < 0 || coluna >= total_colunas)
            return {};
        return textos[static_cast<size_t>(coluna)];
    }
};

struct Consulta {
    QString sql;
    QVariantList valores;
};

// The whole search as one statement: the fifteen columns of every row, in list order.
Consulta consulta_instrumentos(const Filtro& filtro);

// "Próxima notificação" today or earlier gives avencer, "Próx. Calibração" today or
// earlier gives vencido; anything that is not a day/month/year date counts as unset.
Vencimento vencimento(
    const QString& proxima_notificacao, const QString& proxima_calibracao, const QDate& hoje);
bool passa_filtro(Vencimento v, FiltroCalibracao filtro);

// The search read in steps: each step goes on from the last row read and hands over
// the codes of the rows that pass every filter, in list order. A register of any size
// shows its first rows after the first step; the list keeps only the codes and reads
// the rows it paints (linhas_de).
class Varredura {
public:
    Varredura(Filtro filtro, const QDate& hoje);

    // Reads at most `maximo` more rows of the search. False when the statement failed
    // (reported through the Connector); the codes read before the failure stay.
    bool avancar(Connector& banco, int maximo, std::vector<qlonglong>& codigos);
    bool terminada() const { return terminada_; }
    // The first row of the search passed the calibration filter: the list selects its
    // first row only then. Known once a step has read a row.
    bool primeira_mantida() const { return primeira_mantida_; }

private:
    Filtro filtro_;
    int hoje_ = 0;
    qlonglong ultimo_ = 0;
    bool inicio_ = true;
    bool terminada_ = false;
    bool primeira_mantida_ = false;
    // Whether the database has the register's full-text index, asked once.
    std::optional<bool> com_indice_;
};

// The rows of these codes, in the order given, with their due state. A code whose
// instrument is no longer there (deleted since the search) keeps only its code.
std::vector<Linha> linhas_de(Connector& banco, const std::vector<qlonglong>& codigos, const QDate& hoje);

struct Resultado {
    std::vector<Linha> linhas;
    bool primeira_mantida = false;
};

// The whole search at once; a failure reaches the Connector's error report and gives no rows.
Resultado pesquisar(Connector& banco, const Filtro& filtro, const QDate& hoje);

// What "Executar calibração" opens for a row.
enum class Destino {
    nenhum,
    calibracao_automatica,
    multicalibracao_sensores,
    multicalibracao_indicadores,
    descarregar_forno
};
struct AlvoCalibracao {
    Destino destino = Destino::nenhum;
    qlonglong id_multicalibracao = 0;
};
// Types 2, 6 and 7 look for their multicalibration (the last membership row).
AlvoCalibracao alvo_calibracao(Connector& banco, qlonglong id_instrumento, int id_tipo, bool automacao);

} // namespace termovix::lista
