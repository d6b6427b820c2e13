#pragma once
// One certificate issue from request to closed file: load, compose, write, and only
// then advance the counter. No widgets: the certificate window shows the outcome.
#include "certificates/requisicao_certificado.h"
#include "store/caminhos.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace termovix::certificado {

enum class Falha {
    nenhuma,
    dados, // the instrument, its points or the user could not be loaded
    informacoes, // traceability or numbering could not be loaded
    imagem, // logo or signature could not be decoded or opened
    fonte, // the certificate's font is missing from the installation
    escrita, // the file could not be written
    contador, // the file exists, the counter could not be advanced
};

struct ResultadoEmissao {
    Falha falha = Falha::nenhuma;
    QString mensagem; // the system's or database's own message, where there is one
    QString arquivo; // the certificate written
    QString numero;
    int paginas = 0;
    // Present when the result view is to open after the certificate.
    std::optional<ResultadosParaVisao> visao;
};

// The file is named after agora (local date and time to the microsecond); hoje is
// the calibration and issue date printed on it.
ResultadoEmissao emitir(const Instalacao& instalacao, const RequisicaoCertificado& req, const QDate& hoje,
    const QDateTime& agora);

// "2024-03-15_09-30-05-123000.pdf"
QString nome_arquivo(const QDateTime& agora);

} // namespace termovix::certificado
