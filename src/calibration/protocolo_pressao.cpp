/*
 * Runs the four passes of a pressure calibration and turns their readings into results. A derived
 * procedure shows a point with mostrar_ponto and hands its reading to guardar, which files it
 * under the current pass and calls pedir_ponto for the next. After the last pass finalizar lines
 * the passes up, fills grade_ and derives results, table and classification from it. The summary
 * and the certificate read only those, and a set resultados_ is what marks the calibration as
 * issuable.
 */
#include "calibration/protocolo_pressao.h"

#include "base/ambiente.h"
#include "base/numeros.h"
#include "calibration/entrada_temperatura.h"
#include "metrology/erro_metrologia.h"
#include "vocabulary/linha_resultado.h"

#include <algorithm>

namespace termovix {

namespace {

const char* const direcoes[]
    = { "1° Ciclo - Carrego", "1° Ciclo - Descarrego", "2° Ciclo - Carrego", "2° Ciclo - Descarrego" };

QString texto_numero(double v)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    return QString::number(v, 'g', 15);
}

} // namespace

// ordem_ is a working copy that gets reversed between passes; args_.pontos keeps the stored order
// for the final grid.
Protocolo_pressao::Protocolo_pressao(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
    const ArgumentosProcedimento& argumentos, FabricaDriver drivers, Emissor emissor)
    : MotorProcedimento(amb, visao, janela, argumentos, std::move(drivers), std::move(emissor))
    , ordem_(argumentos.pontos)
{
    visao_.progresso_total(QStringLiteral("Progresso Total (0%) - 1° Ciclo - Carrego"), 0);
}

void Protocolo_pressao::mostrar_ponto(const QString& texto_status)
{
    visao_.rotulo_ponto(QStringLiteral("Ponto %1 %2").arg(ponto_atual(), args_.unidade));
    visao_.status(texto_status, EstadoSpinner::aviso);
    visao_.entrada(true, false);
    aguardando_ = true;
}

void Protocolo_pressao::guardar(double leitura, double referencia)
{
    leituras_[std::size_t(passe_)].append(leitura);
    referencias_[std::size_t(passe_)].append(referencia);
    todas_leituras_.append(leitura);
    // ponto_ is the position within the pass, so on an unloading pass 0 means the last stored
    // point.
    aceitar({ ponto_, leitura, referencia, std::nullopt, passe_ });
    ++ponto_;
    visao_.entrada(false, true);
    const auto total = ordem_.size();
    // Whole percent, rounded down: one point of three gives 33.
    visao_.progresso(QString(), int(100 * ponto_ / total));
    if (ponto_ < total) {
        pedir_ponto();
        return;
    }
    ++passe_;
    // Reversing after each pass alternates the direction: 0, 50, 100 is followed by 100, 50, 0 and
    // then by 0, 50, 100 again.
    std::reverse(ordem_.begin(), ordem_.end());
    ponto_ = 0;
    amb_.depois(500, this, [this] { visao_.progresso(QString(), 0); });
    if (passe_ == 4) {
        visao_.progresso_total(QStringLiteral("Progresso Total (100%) - Concluído"), 100);
        finalizar();
        return;
    }
    // passe_ is already the coming pass: after the first one it is 1, which gives 25% and "1°
    // Ciclo - Descarrego".
    visao_.progresso_total(QStringLiteral("Progresso Total (%1%) - %2")
                               .arg(25 * passe_)
                               .arg(QString::fromUtf8(direcoes[passe_])),
        25 * passe_);
    if (passe_ != 2) {
        pedir_ponto();
        return;
    }
    // The answer arrives through the callback. A refusal aborts the run, and an OK given after the
    // run was aborted must not ask for another point.
    visao_.dialogo_inicio(QStringLiteral("Despressurize o instrumento"), QString(), [this](bool ok) {
        if (!ok)
            abortar();
        else if (!abortado())
            pedir_ponto();
    });
}

void Protocolo_pressao::finalizar()
{
    // Passes 1 and 3 were taken backwards. Turned round, index i means the same stored point in
    // all four passes, which the grid below relies on; todas_leituras_ stays in entry order.
    for (const std::size_t descarga : { 1u, 3u }) {
        std::reverse(leituras_[descarga].begin(), leituras_[descarga].end());
        std::reverse(referencias_[descarga].begin(), referencias_[descarga].end());
    }
    visao_.entrada(false, false);
    desconectar();
    visao_.status(QStringLiteral("Calibração concluída"), EstadoSpinner::concluido);

    grade_.clear();
    double resolucao = 0;
    for (qsizetype i = 0; i < args_.pontos.size(); ++i) {
        entrada::Linha_pressao linha {};
        // A nominal that cannot be read counts as zero.
        linha[0] = Decimal::ler(args_.pontos[i]).value_or(Decimal {}).valor;
        for (std::size_t passe = 0; passe < 4; ++passe) {
            // Column 0 is the nominal; pass 0 fills columns 1 and 2, pass 3 fills 7 and 8,
            // reference before reading.
            linha[1 + 2 * passe] = referencias_[passe].value(i);
            linha[2 + 2 * passe] = leituras_[passe].value(i);
        }
        grade_ << linha;
        // The coarsest resolution among the points is the one used for the whole calibration.
        resolucao = std::max(resolucao, Decimal::ler(args_.resolucoes.value(i)).value_or(Decimal {}).valor);
    }
    try {
        resultados_ = entrada::resultados_da_grade(grade_,
            { args_.valor_20ma, args_.incerteza_modulo, resolucao, args_.endereco,
                casas_escritas(args_.pontos.value(args_.pontos.size() - 1)) });
    } catch (const metrologia::Erro_metrologia& e) {
        // resultados_ stays unset here, so emitivel remains false and the call that enables
        // issuing is not reached.
        amb_.toast(TipoToast::error, janela_, QStringLiteral("Erro de cálculo de incertezas"),
            QString::fromUtf8(e.what()));
        return;
    }

    // Takes the first point with a count above zero: if the points give 0, 1 and 2, the result is
    // 1. If none has decimals it stays 0.
    int casas_corrente = 0;
    for (const QString& p : args_.pontos)
        if ((casas_corrente = casas_escritas(p)) > 0)
            break;
    tabela_ = entrada::cria_tabela_automatica(
        grade_, { args_.unidade, args_.resolucoes, correntes(), casas_corrente, *resultados_ });

    QList<QStringList> linhas;
    for (const auto& l : grade_) {
        QStringList t;
        for (double v : l)
            t << texto_numero(v);
        linhas << t;
    }
    classificacao_ = entrada::classificar(linhas, args_.tolerancias);
    visao_.emitir_habilitado(true);
}

QList<QStringList> Protocolo_pressao::linhas_resumo() const
{
    QList<QStringList> linhas;
    for (qsizetype i = 0; i < grade_.size(); ++i) {
        // As the certificate prints them: with the decimals of the point's resolution.
        const int casas = entrada::casas_decimais(args_.resolucoes.value(i));
        QStringList t { args_.pontos.value(i) };
        // Only the eight measured columns are formatted; nominal and tolerance are passed on as
        // stored.
        for (std::size_t c = 1; c < 9; ++c)
            t << precisao_exibicao(grade_[i][c], casas);
        t << args_.tolerancias.value(i);
        linhas << t;
    }
    return linhas;
}

QStringList Protocolo_pressao::resultados_resumo() const
{
    QStringList r;
    if (resultados_)
        for (const QString& v : *resultados_)
            r << QString(v).replace(QLatin1Char(','), QLatin1Char('.'));
    return r;
}

void Protocolo_pressao::emitir_certificados(QWidget* master)
{
    if (!resultados_)
        return;
    // The nominal lines carry only the points, one cell to a row; the finished results table
    // travels in opcoes.tabela.
    QList<QStringList> nominais;
    for (const QString& p : args_.pontos)
        nominais << QStringList { p };
    OpcoesAtualizaDatas opcoes;
    opcoes.master = master;
    opcoes.tabela = tabela_;
    emitir(entrada::linhas_nominais(nominais, nullptr).value_or(QList<LinhaResultado> {}), opcoes);
}

} // namespace termovix
