#pragma once
// What the certificate reads from the main database: the instrument with its type,
// range, customer, the type's texts, the issuer and the issuing user (one query);
// the stored points and tolerances; the standards' traceability; the numbering.
// Database failures reach the Connector's error callback; these answer nothing.
#include "certificates/documento_certificado.h"
#include "certificates/linhas_resultado.h"
#include "certificates/requisicao_certificado.h"
#include "records/registro_calibracao.h"
#include "store/connector.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::certificado {

struct DadosInstrumento {
    QString cliente_nome;
    QString cliente_endereco;
    QString objeto;
    QString n_serie;
    QString identificacao;
    QString fabricante;
    QString comprimento;
    QString diametro;
    QString codigo_procedimento;
    QString quatro_ma;
    QString vinte_ma;
    QString elemento_sensor; // range name without " °C", " °F", "Termopar tipo "
    QString ligacao; // parametro1 without " °C", " °F"
    QString texto_procedimento;
    QString texto_resultados1;
    QString texto_resultados2;
    QString texto_incerteza;
    QString texto_notas;
    QString emissor_nome;
    QString emissor_endereco;
    QString emissor_informacao1;
    QString emissor_informacao2;
    QString responsavel;
    QString cargo;
    qlonglong id_usuario = 0;
    QByteArray logo_base64;
    QByteArray assinatura_base64;
    QString resolucao_sensor;
};

// Nothing when the instrument, its type, range, texts or the user are not found.
std::optional<DadosInstrumento> carregar_dados(
    Connector& banco, qlonglong id_instrumento, const QString& usuario);

struct PontosArmazenados {
    QStringList tolerancias;
    QStringList valores;
};
PontosArmazenados carregar_pontos(Connector& banco, qlonglong id_instrumento);

struct Rastreabilidade {
    QList<LinhaRastreabilidade> padroes;
    QList<LinhaRastreabilidade> modulos;
    bool pressao = false; // a "PRESSAO" entry was handed
    // What the certificate's record keeps: every record cited, and a standard of the
    // list whose record is not found still once, with its part code and no texts.
    QList<historico::PadraoRegistrado> citados;
};
// Nothing when a standard of the list does not exist.
std::optional<Rastreabilidade> carregar_rastreabilidade(Connector& banco, const QList<PadraoUsado>& lista);

// What the document prints of what was loaded, the request and the date; the
// number and the pictures are the to add.
ConteudoCertificado conteudo_do_certificado(const DadosInstrumento& dados, const LinhasResultado& linhas,
    const Rastreabilidade& rastreio, const RequisicaoCertificado& req, const QString& data);

struct Numeracao {
    QString prefixo;
    QString sufixo;
    qlonglong contador = 0; // the last number issued
    QString pasta;
    QString numero_seguinte() const { return prefixo + QString::number(contador + 1) + sufixo; }
};
// Read inside the write transaction, so that no other issuer can take the
// same number. Nothing when the row is missing or the counter is not a whole number.
std::optional<Numeracao> carregar_numeracao(Transacao& banco);

} // namespace termovix::certificado
