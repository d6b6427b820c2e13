#pragma once
// The auditor's question when a standard is found out of tolerance: which
// certificates cited it in a period, for which instruments and customers.
#include "store/connector.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace termovix::historico {

struct CertificadoComPadrao {
    qlonglong id_instrumento = 0;
    QString instrumento; // identification as it is now; empty when the instrument is gone
    QString identificacao_emitida; // as the certificate printed it; empty in records from before
    QString cliente;
    QString numero;
    QDateTime emitido_em;
    QString pontos; // nominal points as printed, "; " between them
    QString unidade; // the certificate's unit
    QString blocos; // the furnace blocks of the standard it cites ("BT", "MT", "AT"), ", " between them
};

// Certificates issued from de to ate, both days included, that cite the standard;
// in issue order. Database failures reach the Connector's callback (empty list).
QList<CertificadoComPadrao> certificados_com_padrao(
    Connector& banco, qlonglong id_padrao, const QDate& de, const QDate& ate);

// Its statement: the standard, then the period as "yyyy-MM-ddTHH:mm:ss" from its
// first instant to the instant after it.
const QString& sql_certificados_com_padrao();

// Where the period starts unless the user changes it: the standard's latest
// calibration date among its traceability records, or a year before hoje when none
// holds a date.
QDate inicio_padrao(Connector& banco, qlonglong id_padrao, const QDate& hoje);

// The instrument as the list and its export name it: the identification, or, when
// the instrument was deleted since, the identification its certificate printed with
// the code it had.
QString instrumento_citado(const CertificadoComPadrao& c);

// A furnace block among the part codes of a cited standard.
bool codigo_de_bloco(const QString& codigo_parte);

// The list as Brazilian spreadsheets open it: UTF-8 with BOM, ";" between fields,
// CRLF between lines, a heading line first.
QByteArray csv_certificados(const QList<CertificadoComPadrao>& lista);

} // namespace termovix::historico
