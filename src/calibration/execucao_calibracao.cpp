/*
 * Turns an instrument's record and the calibrator chosen into what an automatic procedure needs to
 * start. tipo_procedimento sorts the instrument into one of four kinds, and that kind decides
 * which arguments preparar fills in and which wording textos_inicio returns. Refusals come back as
 * the QString side of a variant, already worded for the operator, so a caller must test which side
 * it holds before using it. No state is kept between calls; the database is read only to find
 * whether a type can be started.
 */
#include "calibration/execucao_calibracao.h"

#include "base/numeros.h"
#include "calibration/escolha_dispositivo.h"
#include "store/connector.h"

#include <QStringList>

namespace termovix::execucao_calibracao {

namespace {

bool de_pressao(TipoProcedimento tipo)
{
    return tipo == TipoProcedimento::transmissor_pressao || tipo == TipoProcedimento::indicador_pressao;
}

bool transmissor(TipoProcedimento tipo)
{
    return tipo == TipoProcedimento::transmissor_temperatura || tipo == TipoProcedimento::transmissor_pressao;
}

// "mA Ativo" → {"mA", "Ativo"}
ConfiguracaoCanal canal_de_corrente(const QString& parametro2)
{
    const qsizetype espaco = parametro2.indexOf(QLatin1Char(' '));
    // Only the first space splits the text. Without one, the whole text becomes the first part and
    // the second stays empty: "mA" gives {"mA", ""}.
    if (espaco < 0)
        return { parametro2, {} };
    return { parametro2.left(espaco), parametro2.mid(espaco + 1) };
}

// The module of the calibrator the pressure kinds read: its traceability and its
// uncertainty, both from the standard's record.
std::variant<double, QString> incerteza_modulo(const entrada::Dados_instrumento& d)
{
    const bool cp1 = d.parametro1 == QStringLiteral("CP1");
    const bool cp2 = d.parametro1 == QStringLiteral("CP2");
    // The traceability flag counts only for the module the instrument names: with CP1, a "1" in
    // chk_mod_cp2 alone is still refused. A parametro1 that is neither CP1 nor CP2 fails here too.
    const bool rastreado
        = (cp1 && d.chk_mod_cp1 == QStringLiteral("1")) || (cp2 && d.chk_mod_cp2 == QStringLiteral("1"));
    if (!rastreado)
        return QStringLiteral("Falta informações de rastreabilidade do módulo %1 no cadastro do padrão %2")
            .arg(d.parametro1, d.identificacao_padrao);
    // Past the check above parametro1 is either CP1 or CP2, so "not cp1" can only mean CP2.
    if (const std::optional<double> u = ler_numero(cp1 ? d.incerteza_cp1 : d.incerteza_cp2))
        return *u;
    return QStringLiteral("Erro incerteza módulo padrão ") + d.parametro1;
}

} // namespace

std::optional<TipoProcedimento> tipo_procedimento(const QString& tipo_descricao, const QString& endereco)
{
    // The order of the tests decides mixed records. "Transmissor de temperatura" with endereco
    // PRESS_03 is a temperature transmitter, but "Indicador de temperatura" with PRESS_03 is a
    // pressure transmitter, because that endereco is tested before the indicator's description.
    if (tipo_descricao == QStringLiteral("Transmissor de temperatura"))
        return TipoProcedimento::transmissor_temperatura;
    if (endereco == QStringLiteral("PRESS_03"))
        return TipoProcedimento::transmissor_pressao;
    if (tipo_descricao == QStringLiteral("Indicador de temperatura"))
        return TipoProcedimento::indicador_temperatura;
    if (endereco == QStringLiteral("PRESS_01") || endereco == QStringLiteral("PRESS_02"))
        return TipoProcedimento::indicador_pressao;
    return std::nullopt;
}

bool calibracao_pronta(Connector& banco, const CatalogoProcedimentos& procedimentos, int id_tipo)
{
    const Linhas r
        = banco.select(QStringLiteral("SELECT descricao, endereco FROM tipo WHERE id = ?"), { id_tipo });
    // An id without a row in tipo cannot be started.
    if (r.isEmpty())
        return false;
    const std::optional<TipoProcedimento> tipo
        = tipo_procedimento(r.first().value(0).toString(), r.first().value(1).toString());
    // False comes out here only for a known kind whose procedure is not registered.
    return !tipo || procedimentos.tem(*tipo);
}

std::variant<ArgumentosProcedimento, QString> preparar(
    const entrada::Dados_instrumento& d, const deteccao::Dispositivo& calibrador, const QString& usuario)
{
    // preparar stops at the first thing missing, in the order kind, pressure module, range ends,
    // so the operator gets one message at a time.
    const std::optional<TipoProcedimento> tipo = tipo_procedimento(d.tipo_descricao, d.endereco);
    if (!tipo)
        return escolha_dispositivo::recusa_instrumento(d.tipo_descricao);

    ArgumentosProcedimento a;
    a.tipo = *tipo;
    a.porta = calibrador.porta;
    a.vortal = calibrador.modelo.contains(QStringLiteral("Vortal"));
    // Indicador_protocol reads pontos and resolucoes with the same index, so the two lists must
    // stay parallel.
    a.pontos = entrada::coluna_pontos(d, &entrada::Ponto_instrumento::valor);
    a.resolucoes = entrada::coluna_pontos(d, &entrada::Ponto_instrumento::resolucao);
    a.unidade = d.unidade;
    a.id_modelo_padrao = d.id_modelo_padrao.toLongLong();
    a.id_instrumento = d.id.toLongLong();
    a.identificacao = d.identificacao;
    a.usuario = usuario;
    a.padroes = { PadraoUsado(d.id_padrao.toLongLong(), QStringLiteral("KESTRO"), d.identificacao_padrao) };

    if (de_pressao(*tipo)) {
        const std::variant<double, QString> u = incerteza_modulo(d);
        if (const QString* erro = std::get_if<QString>(&u))
            return *erro;
        a.incerteza_modulo = std::get<double>(u);
        // The pressure module is a standard in its own right and follows the calibrator in the
        // list.
        a.padroes << modulo_pressao_usado(d.id_padrao.toLongLong(), d.parametro1);
        a.canal_saida = { d.parametro1, d.unidade };
        a.tolerancias = entrada::coluna_pontos(d, &entrada::Ponto_instrumento::tolerancia);
        a.endereco = d.endereco;
    } else {
        // For temperature the second part joins parametro1 and the unit with a space: "A" and "°C"
        // give "A °C". For pressure it is the unit alone.
        a.canal_saida = { d.parametro_calibrador, d.parametro1 + QLatin1Char(' ') + d.unidade };
    }
    if (transmissor(*tipo))
        a.canal_entrada = canal_de_corrente(d.parametro2);

    // Every kind but the temperature indicator scales by the instrument's range ends.
    if (*tipo != TipoProcedimento::indicador_temperatura) {
        const std::optional<double> v4 = ler_numero(d.quatro_ma);
        const std::optional<double> v20 = ler_numero(d.vinte_ma);
        // The 20 mA end is required of the three kinds that get here, the 4 mA end only of the
        // transmitters. A pressure indicator without a readable 4 mA value goes on with 0 as that
        // end.
        if (!v20 || (transmissor(*tipo) && !v4))
            return QStringLiteral("Valores de 4 mA e 20 mA inválidos no cadastro do instrumento %1")
                .arg(d.identificacao);
        a.valor_4ma = v4.value_or(0);
        a.valor_20ma = *v20;
    }
    return a;
}

TextosInicio textos_inicio(const entrada::Dados_instrumento& d, TipoProcedimento tipo, bool vortal)
{
    const QString inicializar = QStringLiteral("- Inicialize clicando na tela inicial;");
    const QString bluetooth = QStringLiteral("- Habilite a conexão Bluetooth no Kestro.");
    if (!de_pressao(tipo))
        return { QStringLiteral("Ligue o Kestro"),
            QStringList { inicializar,
                QStringLiteral("- Faça a conexão do %1 ao Kestro;").arg(d.tipo_descricao),
                vortal ? QStringLiteral("- Configure o display como CH1 e CH2.") : bluetooth }
                .join(QLatin1Char('\n')) };

    const bool transmissor_pressao = tipo == TipoProcedimento::transmissor_pressao;
    // Used only when vortal is true; otherwise the last line asks for the Bluetooth connection
    // instead. The transmitter keeps CH1 on the display beside the module, the indicator keeps
    // CH2.
    const QString display = transmissor_pressao
        ? QStringLiteral("- Configure o display como CH1 e %1.").arg(d.parametro1)
        : QStringLiteral("- Configure o display como %1 e CH2.").arg(d.parametro1);
    return { QStringLiteral("Ligue o instrumento"),
        QStringList { inicializar,
            QStringLiteral("- Conecte o módulo de pressão na entrada %1;").arg(d.parametro1),
            QStringLiteral("- Faça a conexão do %1 ao módulo de pressão;")
                .arg(transmissor_pressao ? QStringLiteral("Transmissor de pressão")
                                         : QStringLiteral("Manômetro de pressão")),
            QStringLiteral("- Configure a unidade de pressão como %1;").arg(d.unidade),
            vortal ? display : bluetooth }
            .join(QLatin1Char('\n')) };
}

} // namespace termovix::execucao_calibracao
