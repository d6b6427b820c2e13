#pragma once
// The results table of a certificate: the printed rows, their headings, whether they
// still correspond to the instrument's stored points, and each row's classification
// against its tolerance.
#include "certificates/requisicao_certificado.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace termovix::certificado {

// The objects of calibration whose rows follow their own decimals rule.
bool objeto_pressao(const QString& objeto);
bool objeto_sensor(const QString& objeto);

struct LinhasResultado {
    QStringList cabecalhos; // two lines each: name, then "(unit)"
    QList<QStringList> linhas; // point, reference, reading, error, [current,] uncertainty
    bool com_corrente = false;
};

// The rows as the certificate prints them, decimal comma included. casas_sensor is
// the count of decimals of the instrument's sensor resolution.
LinhasResultado montar_linhas(const RequisicaoCertificado& req, const QString& objeto, int casas_sensor);

QStringList cabecalhos_resultado(const QString& unidade, bool com_corrente);

// True when the instrument has stored points and they are, one by one and as
// numbers, the request's points.
bool pontos_conferem(const QList<LinhaResultado>& linhas, const QStringList& valores_armazenados);

// "fora" when the row's |error| exceeds its tolerance, else "dentro" (also when the
// tolerance is not a number).
QString classificar(const QString& erro, const QString& tolerancia);

// What the result view gets: each row followed by its tolerance, and its class.
ResultadosParaVisao resultados_para_visao(const LinhasResultado& linhas, const QStringList& tolerancias);

} // namespace termovix::certificado
