// Prints the medians of the batch issue at the end of a 9-point run with a reference
// sensor: the twelve certificates through emitir_certificados and the real
// atualiza_datas, over a temporary copy of the shipped databases, and of one
// certificate within the batch. Runs on the offscreen platform.
#include "ambiente_de_teste.h"
#include "cenario_certificado.h"
#include "linhas_de_teste.h"
#include "multical/emissao.h"
#include "multical/emissao_lote.h"
#include "saida_atualiza_datas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace termovix;
using namespace termovix::multical;

namespace {

constexpr int instrumentos = 12;
constexpr int pontos = 9;
constexpr int rodadas = 5;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Twelve K thermocouples with the run's nine points, and the run's results table:
// set point, reference, one reading per instrument.
PedidoEmissaoLote preparar(teste::AmbienteDeTeste& t)
{
    Connector banco = t.banco();
    const teste::Cenario c = teste::preparar_cenario(banco, t.pasta() + QStringLiteral("certificados"));
    PedidoEmissaoLote p;
    for (int i = 0; i < instrumentos; ++i) {
        const qlonglong id = teste::inserir_instrumento(banco,
            { { QStringLiteral("identificacao"), QStringLiteral("TP-K-%1").arg(i + 1) },
                { QStringLiteral("id_tipo"), 6 }, { QStringLiteral("id_cliente"), c.cliente },
                { QStringLiteral("id_faixa"), 301 }, { QStringLiteral("resolucao_sensor"), "0.01" } });
        SensorExecucao s;
        s.id = QString::number(id);
        s.tipo = QStringLiteral("K");
        s.canal = i + 1;
        p.sensores << s;
    }
    for (int k = 0; k < pontos; ++k) {
        const double set_point = 10.0 + 15.0 * k;
        QStringList linha { QString::number(set_point, 'f', 1), QString::number(set_point + 0.07, 'f', 2) };
        for (int i = 0; i < instrumentos; ++i) {
            linha << QString::number(set_point - 0.3 + 0.05 * i, 'f', 2);
            banco.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento) "
                                        "VALUES (?, '1.5', '0.01', ?)"),
                { linha[0], p.sensores[i].id });
        }
        p.linhas << linha;
    }
    p.com_padrao = true;
    p.tipo_padrao = QStringLiteral("K");
    p.bloco = QStringLiteral("BT");
    p.unidade = QStringLiteral("°C");
    p.banco_parametros = t.ambiente().instalacao.banco_parametros();
    p.padroes = lista_ids_padroes(PadraoEmitido { c.calibrador, "CAL-0042", "Kestro 200" },
        { c.forno, "FOR-0007", "BMT" }, "BT", PadraoEmitido { c.sensor, "SP-0003", {} }, "TP");
    return p;
}

// Times each certificate and moves the fixed clock on, so that every file of every
// round gets a name of its own.
class SaidaCronometrada : public SaidaEmissaoLote {
public:
    SaidaCronometrada(teste::AmbienteDeTeste& t, const PedidoEmissaoLote& p)
        : t_(t)
        , real_(t, p, QStringLiteral("ana"))
    {
    }
    void erro_incerteza(const QString& texto) override { erros << texto; }
    ResultadoCertificado emitir(qlonglong id, const QList<LinhaResultado>& linhas) override
    {
        t_.relogio.hora = t_.relogio.hora.addMSecs(1);
        QElapsedTimer c;
        c.start();
        const ResultadoCertificado r = real_.emitir(id, linhas);
        por_certificado.push_back(double(c.nsecsElapsed()) / 1e6);
        return r;
    }
    void status(const QString&, CorStatus) override { }
    void falha_certificado(const QString& titulo, const QString& texto) override
    {
        erros << titulo + QLatin1Char(' ') + texto;
    }
    void sair_habilitado() override { }

    QStringList erros;
    std::vector<double> por_certificado;

private:
    teste::AmbienteDeTeste& t_;
    teste::SaidaAtualizaDatas real_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("TERMOVIX_SHIPPED_DIR", TERMOVIX_SHIPPED_DIR);
    qputenv("TERMOVIX_ASSETS_DIR", TERMOVIX_ASSETS_DIR);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    teste::AmbienteDeTeste t;
    const PedidoEmissaoLote pedido = preparar(t);

    std::vector<double> lotes;
    std::vector<double> certificados;
    // The first round loads the fonts, as the first batch of a session does.
    for (int r = 0; r <= rodadas; ++r) {
        SaidaCronometrada saida(t, pedido);
        QElapsedTimer c;
        c.start();
        const ResumoEmissaoLote resumo = emitir_certificados(pedido, saida);
        const double ms = double(c.nsecsElapsed()) / 1e6;
        if (resumo.emitidos.size() != instrumentos) {
            std::fprintf(stderr, "emitidos %lld de %d: %s\n", qlonglong(resumo.emitidos.size()), instrumentos,
                qPrintable(saida.erros.join(QLatin1Char('\n'))));
            return 1;
        }
        if (r == 0)
            continue;
        lotes.push_back(ms);
        certificados.insert(certificados.end(), saida.por_certificado.begin(), saida.por_certificado.end());
    }
    std::printf("lote de %d certificados de %d pontos: mediana %.1f ms (limite 1500 ms)\n", instrumentos,
        pontos, mediana(lotes));
    std::printf("um certificado do lote: mediana %.1f ms\n", mediana(certificados));
    return 0;
}
