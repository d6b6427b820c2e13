#pragma once
// The instrument register's search: the statement, the due state of each row, the
// calibration filter and what the buttons may do for the selected row.
#include "store/connector.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <array>
#include <memory>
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
    // Each column's text as the list shows it, the hidden ones included: an index
    // into the texts of the search, which its rows share and where equal texts of a
    // column are stored once, so a big register costs little time and memory.
    std::shared_ptr<const std::vector<QString>> textos;
    std::array<quint32, total_colunas> indices {};
    QString texto(int coluna) const
    {
        if (!textos || coluna < 0 || coluna >= total_colunas)
            return {};
        return (*textos)[indices[static_cast<size_t>(coluna)]];
    }
};

struct Consulta {
    QString sql;
    QVariantList valores;
};

Consulta consulta_instrumentos(const Filtro& filtro);

// "Próxima notificação" today or earlier gives avencer, "Próx. Calibração" today or
// earlier gives vencido; anything that is not a day/month/year date counts as unset.
Vencimento vencimento(
    const QString& proxima_notificacao, const QString& proxima_calibracao, const QDate& hoje);
bool passa_filtro(Vencimento v, FiltroCalibracao filtro);

struct Resultado {
    std::vector<Linha> linhas;
    // The first row of the unfiltered result passed the calibration filter: the list
    // selects its first row only then.
    bool primeira_mantida = false;
};

// Runs the search; a failure reaches the Connector's error report and gives no rows.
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
