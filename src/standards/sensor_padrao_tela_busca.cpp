/*
 * Turns the chosen list row into one of two outcomes, fixed by the constructor used. Without a
 * verification, the id and the junction or wires text go to the callback and the picker closes.
 * With one, the sensor must first match what was read; a refusal leaves the picker open, while
 * acceptance fills the entry, closes, and lets ao_concluir keep or undo the text.
 */
#include "standards/sensor_padrao_tela_busca.h"

#include <QLineEdit>
#include <QPointer>

namespace termovix::padroes {

namespace {
// Row columns: id, identification, complete description, type, wires, connector.
enum { col_id, col_identificacao, col_descricao, col_tipo, col_fios, col_conector };
} // namespace

VerificacaoSensor VerificacaoSensor::para(QLineEdit* entrada, const QString& tipo_lido,
    const QString& fios_lidos, std::function<bool(qlonglong id_padrao)> ao_concluir)
{
    // The entry may be destroyed before the lambdas run; the guarded pointer then makes reading
    // give an empty text and writing do nothing.
    QPointer<QLineEdit> campo(entrada);
    VerificacaoSensor v;
    v.ler_entrada = [campo] { return campo ? campo->text() : QString(); };
    v.escrever_entrada = [campo](const QString& texto) {
        if (!campo)
            return;
        campo->setText(texto);
        campo->setReadOnly(true);
    };
    v.tipo_lido = tipo_lido;
    v.fios_lidos = fios_lidos;
    v.ao_concluir = std::move(ao_concluir);
    return v;
}

Sensor_padrao_tela_busca::Sensor_padrao_tela_busca(Ambiente& amb, AoDefinir ao_definir, QWidget* pai)
    : Padrao_tela_busca(amb, TipoBusca::sensor, pai)
    , ao_definir_(std::move(ao_definir))
{
}

Sensor_padrao_tela_busca::Sensor_padrao_tela_busca(Ambiente& amb, VerificacaoSensor verificacao, QWidget* pai)
    : Padrao_tela_busca(amb, TipoBusca::sensor, pai)
    , verificacao_(std::move(verificacao))
{
}

void Sensor_padrao_tela_busca::escolhido(const QStringList& linha)
{
    if (verificacao_) {
        verificar(linha);
        return;
    }
    const AoDefinir ao_definir = ao_definir_;
    if (ao_definir)
        ao_definir(linha.at(col_id).toLongLong(),
            junta_ou_fios(linha.at(col_tipo), linha.at(col_fios), linha.at(col_conector)));
    fechar();
}

void Sensor_padrao_tela_busca::verificar(const QStringList& linha)
{
    if (const std::optional<QString> recusa = recusa_sensor_verificado(linha.at(col_tipo), linha.at(col_fios),
            linha.at(col_conector), verificacao_->tipo_lido, verificacao_->fios_lidos)) {
        recusar(*recusa);
        return;
    }
    // Copied so that the steps after fechar use no member of the picker.
    const VerificacaoSensor v = *verificacao_;
    const QString anterior = v.ler_entrada ? v.ler_entrada() : QString();
    if (v.escrever_entrada)
        v.escrever_entrada(linha.at(col_identificacao));
    fechar();
    // An absent ao_concluir counts as acceptance. If the entry held "A" and "B" was written, an
    // answer of false puts "A" back.
    if (v.ao_concluir && !v.ao_concluir(linha.at(col_id).toLongLong()) && v.escrever_entrada)
        v.escrever_entrada(anterior);
}

} // namespace termovix::padroes
