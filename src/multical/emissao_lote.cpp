#include "multical/emissao_lote.h"

#include "multical/emissao.h"

namespace termovix::multical {

namespace {

const QString texto_falha = QStringLiteral("Falha na calibração");

// The run writes every cell itself, so a cell that is not a number means the table
// was damaged: that instrument is better left without a certificate than issued
// with a zero in its place.
QString valor_invalido(const QString& id, const QString& texto)
{
    return QStringLiteral("Valor inválido na tabela de resultados\nCódigo do instrumento: %1\nValor: %2")
        .arg(id, texto);
}

} // namespace

std::optional<QList<LinhaResultado>> linhas_do_instrumento(
    const PedidoEmissaoLote& pedido, int posicao, QString* erro)
{
    const SensorExecucao& sensor = pedido.sensores.at(posicao);
    const Referencias refs
        = referencias(pedido.linhas, pedido.com_padrao, pedido.canal_pv, pedido.pontos_padrao_certificado);
    const QStringList leituras = leituras_do_sensor(pedido.linhas, pedido.com_padrao, posicao);
    const auto falha = [erro](const QString& texto) {
        if (erro)
            *erro = texto;
        return std::nullopt;
    };

    QList<LinhaResultado> linhas;
    for (int i = 0; i < leituras.size(); ++i) {
        const std::optional<Decimal> nominal = Decimal::ler(refs.set_points.value(i));
        const std::optional<Decimal> referencia = Decimal::ler(refs.padroes.value(i));
        const std::optional<Decimal> leitura = Decimal::ler(leituras[i]);
        if (!nominal)
            return falha(valor_invalido(sensor.id, refs.set_points.value(i)));
        if (!referencia)
            return falha(valor_invalido(sensor.id, refs.padroes.value(i)));
        if (!leitura)
            return falha(valor_invalido(sensor.id, leituras[i]));
        LinhaResultado l;
        l.nominal = *nominal;
        l.referencia = *referencia;
        l.leitura = leitura->valor;
        linhas << l;
    }

    const Incertezas u = obtem_valores_testes(
        { pedido.banco_parametros, pedido.bloco, sensor.id, sensor.tipo, pedido.tipo_padrao, pedido.unidade },
        leituras);
    if (!u.ok())
        return falha(u.erro);
    for (int i = 0; i < linhas.size(); ++i)
        linhas[i].incerteza = Incerteza::de(u.valores[i]);
    return linhas;
}

ResultadoCertificado resultado_certificado(const std::optional<certificado::ResultadoEmissao>& r)
{
    if (!r)
        return { DesfechoCertificado::recusado, {} };
    if (r->falha == certificado::Falha::nenhuma)
        return {};
    // Some failures have no message of their own (the certificate window has already
    // said what went wrong); the toast still has to say what it means for the batch.
    return { DesfechoCertificado::falhou,
        r->mensagem.isEmpty()
            ? QStringLiteral("Os certificados dos instrumentos seguintes não foram emitidos.")
            : r->mensagem };
}

ResumoEmissaoLote emitir_certificados(const PedidoEmissaoLote& pedido, SaidaEmissaoLote& saida)
{
    ResumoEmissaoLote resumo;
    saida.status(QStringLiteral("Aguarde a emissão dos certificados..."), CorStatus::normal);
    for (int posicao = 0; posicao < pedido.sensores.size(); ++posicao) {
        const QString& id = pedido.sensores[posicao].id;
        if (pedido.ja_emitidos.contains(id))
            continue;
        QString erro;
        const std::optional<QList<LinhaResultado>> linhas = linhas_do_instrumento(pedido, posicao, &erro);
        if (!linhas) {
            saida.erro_incerteza(erro);
            resumo.sem_incerteza << id;
            continue;
        }
        const ResultadoCertificado r = saida.emitir(id.toLongLong(), *linhas);
        if (r.desfecho == DesfechoCertificado::emitido) {
            resumo.emitidos << id;
            saida.status(QStringLiteral("Concluído"), CorStatus::normal);
            saida.sair_habilitado();
            continue;
        }
        if (r.desfecho == DesfechoCertificado::falhou)
            saida.falha_certificado(
                QStringLiteral("Erro ao emitir o certificado do instrumento código: %1").arg(id), r.mensagem);
        saida.status(texto_falha, CorStatus::erro);
        saida.sair_habilitado();
        resumo.interrompido_em = id;
        return resumo;
    }
    // Without a single certificate the window would keep "Abortar (Esc)" disabled and
    // the status waiting for ever: the operator still needs the way out.
    if (resumo.emitidos.isEmpty() && pedido.ja_emitidos.isEmpty()) {
        saida.status(texto_falha, CorStatus::erro);
        saida.sair_habilitado();
    }
    return resumo;
}

} // namespace termovix::multical
