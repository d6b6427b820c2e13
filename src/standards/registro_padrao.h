#pragma once
// A standard as the details window edits it: the record of padrao_instrumentos and
// its traceability rows, in the text forms the database keeps.
#include <QList>
#include <QString>
#include <optional>

namespace termovix::padroes {

struct Rastreio {
    QString nome_esp;
    QString identificacao;
    QString ultima_calibracao;
    QString validade;
    QString num_cert;
    QString rastr;

    bool operator==(const Rastreio&) const = default;
};

struct Padrao {
    qlonglong id = 0;
    int id_modelo = 0;
    QString identificacao;
    QString data_cadastro;
    QString fabricante;
    QString n_serie;
    QString localizacao;
    QString observacoes;
    QString proxima_notificacao;
    int id_situacao = 1;
    int id_status = 3;

    // Calibrators.
    bool mod_pressao = false;
    bool mod_cp1 = false;
    bool mod_cp2 = false;
    QString incerteza_cp1;
    QString incerteza_cp2;

    // Furnaces.
    QString mod_for;
    QString ver_for;

    // Reference sensors; qtd_fios is null for thermocouples.
    QString tipo;
    std::optional<QString> qtd_fios;
    QString comp;
    QString diam;
    QString desc_compl;
    bool probe_auxiliar = false;

    // One row per part code of the model, in creation order.
    QList<Rastreio> rastreios;

    const Rastreio* rastreio(const QString& nome_esp) const;
    Rastreio& rastreio_editavel(const QString& nome_esp); // added when missing
};

// One empty row per part of the model, in creation order.
QList<Rastreio> rastreios_vazios(int id_modelo);

} // namespace termovix::padroes
