#pragma once
// The standards list: the search with each standard's earliest validity, the due
// state of each row, and the delete of a standard with everything that hangs on it.
#include <QDate>
#include <QList>
#include <QString>

namespace termovix {
class Connector;
}

namespace termovix::padroes {

enum class Situacao { todos, ativo, inativo };
enum class FiltroCalibracao { todos, vencida, prestes };
enum class EstadoPrazo { dentro, avencer, vencido };

struct FiltroLista {
    QString codigo; // exact id
    QString n_serie; // contains
    QString identificacao; // contains
    Situacao situacao = Situacao::ativo;
    FiltroCalibracao calibracao = FiltroCalibracao::todos;
};

struct LinhaPadrao {
    qlonglong id = 0;
    QString identificacao;
    QString modelo;
    QString fabricante;
    QString n_serie;
    QString localizacao;
    QString status;
    QString situacao;
    QString ultima_calibracao; // of the earliest-validity row
    QString validade; // the earliest validity
    QString nome_esp; // part code of that row
    QString proxima_notificacao;
    int id_modelo = 0;
    EstadoPrazo estado = EstadoPrazo::dentro;
};

// Red when the earliest validity is today or earlier, blue when the notification
// date is, else within the term. Texts that are not dates count as no date.
EstadoPrazo estado_prazo(const QString& validade, const QString& proxima_notificacao, const QDate& hoje);

// One row per standard that has a validity, in stored order, filtered. A failed
// query gives an empty list; the connector reports it to its owner.
QList<LinhaPadrao> pesquisar_padroes(Connector& banco, const FiltroLista& filtro, const QDate& hoje);

// Deletes the standard's traceability rows, the standard and its links to
// instruments, and detaches it from multicalibrations, in one transaction.
bool excluir_padrao(Connector& banco, qlonglong id);

// LIKE pattern text with the user's own % and _ taken literally (escape '\').
QString escapar_like(const QString& texto);

} // namespace termovix::padroes
