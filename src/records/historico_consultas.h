#pragma once
// An instrument's calibration history as the records keep it: its certificates,
// newest first, and the error of each nominal point across them (the drift).
#include "store/connector.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace termovix::historico {

struct CertificadoHistorico {
    qlonglong id = 0;
    QString numero;
    QDateTime emitido_em;
    QString usuario;
    QString padroes; // identifications of the standards cited, ", " between them
    int tipo_calibracao = 0;
    QString arquivo;
    QString sha256;
    // The point with the largest |error| and the largest uncertainty, as printed;
    // empty without points (or without uncertainties).
    QString pior_erro;
    QString maior_incerteza;
};

// The history and the certificates citing a standard show instruments: the user's
// access level to the instrument register governs them as it governs the list.
bool historico_permitido(Connector& banco, const QString& usuario);

// Newest first. Database failures reach the Connector's callback (empty list).
QList<CertificadoHistorico> certificados_do_instrumento(Connector& banco, qlonglong id_instrumento);

enum class SituacaoArquivo { conferido, ausente, alterado };
// The file still holds what was issued when its SHA-256 is the recorded one.
SituacaoArquivo situacao_arquivo(const QString& arquivo, const QString& sha256);

struct MedidaDeriva {
    QDateTime emitido_em;
    QString numero;
    double erro = 0;
    std::optional<double> incerteza;
};

// One series per nominal point: its measurements in issue order.
struct SerieDeriva {
    double nominal = 0;
    int casas = 0;
    QList<MedidaDeriva> medidas;
};

struct Deriva {
    QList<SerieDeriva> series; // by nominal value
    // The tightest tolerance among the instrument's stored points, when one is a number.
    std::optional<double> tolerancia;
};

Deriva deriva_do_instrumento(Connector& banco, qlonglong id_instrumento);

// Both at once, on one connection: what the history tab shows.
struct HistoricoInstrumento {
    QList<CertificadoHistorico> certificados;
    Deriva deriva;
};
HistoricoInstrumento historico_do_instrumento(Connector& banco, qlonglong id_instrumento);

// An issue time as the records keep it ("yyyy-MM-ddTHH:mm:ss", local time). The
// offset from UTC is looked up once per day in `fusos`, not once per row: a
// standard's year of certificates has tens of thousands of rows and a few hundred days.
QDateTime ler_emitido_em(QByteArrayView texto, QHash<qint64, int>& fusos);

// A cell as text, exactly as its QVariant would give it, without the QVariant.
QString texto_celula(const sqlite::Celulas& c, int i);

// The statements of the two queries, one bound value each (the instrument), for
// whoever must see their plans.
const QString& sql_historico();
const QString& sql_deriva();

} // namespace termovix::historico
