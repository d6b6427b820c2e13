#pragma once
// One certificate issue from request to closed file: load and compose, then under one
// write transaction take the number, write the file under a scratch name, record the
// issue and advance the counter; after the commit the file gets its final name. No
// widgets: the certificate window shows the outcome.
#include "certificates/requisicao_certificado.h"
#include "store/caminhos.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace termovix::certificado {

enum class Falha {
    nenhuma,
    dados, // the instrument, its points or the user could not be loaded
    informacoes, // traceability or numbering could not be loaded
    imagem, // logo or signature could not be decoded or opened
    fonte, // the certificate's font is missing from the installation
    identificacao, // the instrument's identification cannot name its folder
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

// The points of an issue at which a test may stop the process, in order.
enum class Etapa {
    numero_tomado,
    rascunho_gravado,
    registro_gravado,
    contador_gravado,
    confirmada,
    renomeada,
};
using AoPassar = std::function<void(Etapa)>;

// The file is named after agora (local date and time to the microsecond); hoje is
// the calibration and issue date printed on it.
ResultadoEmissao emitir(const Instalacao& instalacao, const RequisicaoCertificado& req, const QDate& hoje,
    const QDateTime& agora, const AoPassar& ao_passar = {});

// "2024-03-15_09-30-05-123000.pdf"
QString nome_arquivo(const QDateTime& agora);

} // namespace termovix::certificado
