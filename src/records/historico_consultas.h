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
    QString unidade;
    QString arquivo; // absolute, as issued
    QString arquivo_relativo; // inside the certificate folder; empty for a file outside it
    QString sha256;
    // False for a record whose points were not recorded as printed: shown, never compared.
    bool comparavel = true;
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

// The certificate folder as it is now, absolute (a relative one is inside the data
// folder); empty when none is set.
QString pasta_certificados(Connector& banco, const QString& pasta_dados);

// Where the certificate's file is now: inside the present certificate folder by its
// relative path, so that a moved installation or a backup restored on another
// computer still finds it, else at the absolute path it was issued to.
QString arquivo_atual(const CertificadoHistorico& c, const QString& pasta_certificados);

enum class SituacaoArquivo { conferido, ausente, alterado };
// The file still holds what was issued when its SHA-256 is the recorded one.
SituacaoArquivo situacao_arquivo(const QString& arquivo, const QString& sha256);

struct MedidaDeriva {
    qlonglong id_certificado = 0;
    QDateTime emitido_em;
    QString numero;
    double erro = 0;
    std::optional<double> incerteza;
};

// One series per nominal point: its measurements in issue order, one per certificate
// (the largest |error| where the certificate printed several for the point).
struct SerieDeriva {
    double nominal = 0;
    int casas = 0;
    // The point's own tolerance among the instrument's stored points, when a number.
    std::optional<double> tolerancia;
    QList<MedidaDeriva> medidas;
};

// A temperature record in the other scale is brought to the instrument's unit
// (differences by 5/9 or 9/5); a record in any other unit than the instrument's, and
// a record that is not comparable, stays out.
struct Deriva {
    QString unidade;
    QList<SerieDeriva> series; // by nominal value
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
