#pragma once
// The instrument record as the details windows edit it, in the text forms the
// database keeps (numbers with a decimal point, dates dd/MM/yyyy or empty).
#include "instruments/detalhes_datas.h"

#include <QList>
#include <QString>
#include <optional>

namespace termovix {

struct PontoRegistro {
    QString valor;
    QString tolerancia;
    QString resolucao;
    QString corrente;
    bool operator==(const PontoRegistro&) const = default;
};

struct RegistroInstrumento {
    qlonglong id = 0;
    QString identificacao;
    QString data_cadastro;
    QString fabricante;
    QString modelo;
    QString n_serie;
    QString localizacao;
    QString observacoes;
    QString ultima_calibracao;
    QString proxima_calibracao;
    QString proxima_notificacao;
    detalhes::Periodo periodicidade { 2, QStringLiteral("dia(s)") };
    detalhes::Periodo notificar { 1, QStringLiteral("dia(s)") };
    int id_status = 3;
    QString status_descricao;
    int id_tipo = 0;
    QString tipo_descricao;
    std::optional<qlonglong> id_cliente;
    qlonglong id_faixa = 0;
    QString faixa_nome;
    QString unidade_nome;
    int id_situacao = 1;
    QString quatro_ma;
    QString vinte_ma;
    QString parametro1;
    QString parametro2;
    QString comprimento;
    QString diametro;
    QString tipo_sensor;
    QString resolucao_sensor;
    QString probe_auxiliar;

    bool operator==(const RegistroInstrumento&) const = default;
};

// The standards and the multicalibration an instrument is calibrated with.
struct Vinculos {
    std::optional<qlonglong> calibrador;
    std::optional<qlonglong> forno;
    std::optional<qlonglong> multicalibracao;

    bool operator==(const Vinculos&) const = default;
};

} // namespace termovix
