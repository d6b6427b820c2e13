#pragma once
// The calibration certificate as a PDF document: A4 pages with the header table
// (logo, title, number), the issuer block and "Página N de M" on every page, and
// the body laid out as a paged text document. No widgets: this is the document only.
#include "certificates/requisicao_certificado.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::certificado {

// One row of the standards table (or of the modules table).
struct LinhaRastreabilidade {
    QString identificacao;
    QString tipo_modelo; // the modules table prints the module's input here
    QString validade;
    QString certificado;
    QString rastreabilidade;
};

// A picture of the certificate and the size, in points, it is printed at.
struct Imagem {
    QImage imagem;
    QSizeF tamanho;
    bool vazia() const { return imagem.isNull(); }
};

struct ConteudoCertificado {
    QString numero;
    QString data; // day/month/four-digit year: calibration and issue date

    QString emissor_nome;
    QString emissor_endereco;
    QString emissor_informacao1;
    QString emissor_informacao2;
    Imagem logo;
    Imagem assinatura;

    QString cliente_nome;
    QString cliente_endereco;
    QString objeto;
    QString n_serie;
    QString identificacao;
    QString fabricante;
    QString codigo_procedimento; // tipo.endereco
    QString elemento_sensor;
    QString ligacao;
    QString comprimento;
    QString diametro;
    QString faixa_inferior;
    QString faixa_superior;
    QString unidade;

    QString texto_procedimento;
    QString texto_resultados1;
    QString texto_resultados2;
    QString texto_incerteza;
    QString texto_notas;

    QStringList cabecalhos;
    QList<QStringList> linhas;
    std::optional<ConteudoPronto> tabela_pronta;

    QList<LinhaRastreabilidade> padroes;
    QList<LinhaRastreabilidade> modulos;

    QString responsavel;
    QString cargo;
};

// The document's bytes, laid out in the given font family (loaded by the caller
// from the installation's fonts folder). Also tells how many pages it has.
QByteArray gerar_pdf(const ConteudoCertificado& conteudo, const QString& familia, int* paginas = nullptr);

} // namespace termovix::certificado
