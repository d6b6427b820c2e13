// Prints the medians of the certificate's figures beside their floor, measured in one
// run: the floor (QPdfWriter writing one A4 page with the certificate's fonts, logo
// and texts, painted line by line without any layout); the document of 11 points
// alone; one certificate from request to closed file (reads, pictures, document and
// the commit); twelve 9-point certificates of a multicalibration's batch; the
// disk's flushes an issue waits for; and the size of a certificate without pictures.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.
#include "base/numeros.h"
#include "cenario_certificado.h"
#include "certificates/dados_certificado.h"
#include "certificates/documento_certificado.h"
#include "certificates/emissao_certificado.h"
#include "certificates/fontes_certificado.h"
#include "certificates/imagens_certificado.h"
#include "certificates/linhas_resultado.h"
#include "store/revisoes.h"
#include "store/sqlite_conexao.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace termovix;

namespace {

struct Instalacao_temporaria {
    QTemporaryDir dir;
    Instalacao instalacao;
    teste::Cenario cenario;

    explicit Instalacao_temporaria(bool imagens)
    {
        const QString pasta = dir.path() + QLatin1Char('/');
        instalacao.local_instalado = pasta;
        QFile::copy(QStringLiteral(TERMOVIX_BANCO_ENVIADO), instalacao.nome_banco());
        QFile::setPermissions(instalacao.nome_banco(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Brought to the program's revision as every start does: the trail's triggers
        // and the indexes are part of what an issue writes.
        revisoes::atualizar(
            instalacao.nome_banco(), [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
        QDir().mkpath(instalacao.fontes());
        for (const QFileInfo& f : QDir(QStringLiteral(TERMOVIX_PASTA_FONTES)).entryInfoList(QDir::Files))
            QFile::copy(f.absoluteFilePath(), instalacao.fontes() + f.fileName());
        Connector banco = conectar();
        cenario = teste::preparar_cenario(banco, pasta + QStringLiteral("certificados"), imagens);
    }

    Connector conectar() const
    {
        return Connector(
            instalacao.nome_banco(), [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    }
};

// Sorts its own copy, leaving the caller's samples in order. The vector must not be empty.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median of `vezes` runs of f, in milliseconds.
double medir(int vezes, const std::function<void()>& f)
{
    std::vector<double> t;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        f();
        t.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    return mediana(t);
}

QDateTime instante(int n)
{
    return QDateTime(QDate(2025, 3, 14), QTime(10, 0).addMSecs(n));
}

bool emitir(const Instalacao_temporaria& i, const RequisicaoCertificado& req, int n)
{
    const auto r = certificado::emitir(i.instalacao, req, instante(n).date(), instante(n));
    if (r.falha != certificado::Falha::nenhuma) {
        std::fprintf(stderr, "certificado falhou: %s\n", qPrintable(r.mensagem));
        std::exit(1);
    }
    return true;
}

// The document's content as the issue composes it, read once.
certificado::ConteudoCertificado conteudo(const Instalacao_temporaria& i, const RequisicaoCertificado& req)
{
    using namespace certificado;
    Connector banco = i.conectar();
    const DadosInstrumento d = *carregar_dados(banco, req.id_instrumento, req.usuario);
    const LinhasResultado l = montar_linhas(req, d.objeto, casas_escritas(d.resolucao_sensor));
    const Rastreabilidade r = *carregar_rastreabilidade(banco, req.lista_ids_padroes);
    QString erro;
    ConteudoCertificado c = conteudo_do_certificado(d, l, r, req, QStringLiteral("14/03/2025"));
    c.numero = QStringLiteral("LAB-42/25");
    c.logo = *preparar_imagem(
        d.logo_base64, i.instalacao.arquivo(QStringLiteral("logo.png")), limite_logo, &erro);
    c.assinatura = *preparar_imagem(d.assinatura_base64,
        i.instalacao.arquivo(QStringLiteral("assinatura.png")), limite_assinatura, &erro);
    return c;
}

// Qt's own floor for the page: the same writer, fonts and logo, every text of the
// certificate painted at a point, one line each, with no layout at all.
QByteArray piso(const certificado::ConteudoCertificado& c, const QString& familia)
{
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&saida);
    escritor.setResolution(720);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter p(&escritor);
    const auto fonte = [&familia](double pontos, bool negrito) {
        QFont f(familia);
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        return f;
    };
    p.drawImage(QRectF(460, 340, c.logo.tamanho.width() * 10, c.logo.tamanho.height() * 10), c.logo.imagem);
    p.setFont(fonte(22, true));
    p.drawText(QPointF(1400, 550), QStringLiteral("Certificado de Calibração"));
    p.setFont(fonte(14, true));
    p.drawText(QPointF(1400, 750), QStringLiteral("N° ") + c.numero);
    double y = 1100;
    const auto linha = [&](const QString& texto, bool negrito) {
        p.setFont(fonte(9, negrito));
        p.drawText(QPointF(360, y), texto.left(120));
        y += 110;
    };
    for (const QString& t : { c.cliente_nome, c.cliente_endereco, c.objeto, c.n_serie, c.identificacao,
             c.fabricante, c.texto_procedimento, c.texto_resultados1, c.texto_resultados2, c.texto_incerteza,
             c.texto_notas, c.responsavel, c.cargo })
        linha(t, false);
    for (const QString& t : c.cabecalhos)
        linha(t, true);
    for (const QStringList& l : c.linhas)
        linha(l.join(QLatin1Char(' ')), false);
    for (const auto& r : c.padroes)
        linha(r.identificacao + r.tipo_modelo + r.validade + r.certificado + r.rastreabilidade, false);
    linha(QStringLiteral("Página 1 de 1"), false);
    p.drawImage(QRectF(360, y, c.assinatura.tamanho.width() * 10, c.assinatura.tamanho.height() * 10),
        c.assinatura.imagem);
    p.end();
    return bytes;
}

// The disk's floor of an issue, in the installation's folder: a durable commit of a
// one-row change to a database there (the rollback journal written, flushed with its
// folder, the database flushed), and a new small file flushed to the disk. An issue
// makes two of each: its transaction and the clean-up after the rename; the scratch
// file and the ledger line.
struct Disco {
    double commit = 0;
    double arquivo = 0;
    double emissao() const { return 2 * commit + 2 * arquivo; }
};

Disco piso_do_disco(const QString& pasta)
{
    Disco d;
    const QString banco = pasta + QStringLiteral("/disco.db");
    QFile(banco).open(QIODevice::WriteOnly);
    {
        sqlite::Conexao c(banco);
        c.executar(QStringLiteral("CREATE TABLE t (x INTEGER)"));
        c.executar(QStringLiteral("INSERT INTO t VALUES (0)"));
        d.commit = medir(31, [&] { c.executar(QStringLiteral("UPDATE t SET x = x + 1")); });
    }
    QFile::remove(banco);
    const QByteArray pagina(4096, 'x');
    d.arquivo = medir(31, [&] {
        QFile f(pasta + QStringLiteral("/disco.tmp"));
        f.open(QIODevice::WriteOnly);
        f.write(pagina);
        f.flush();
        ::fdatasync(f.handle());
        f.close();
        f.remove();
    });
    return d;
}

// A multicalibration's certificate: a K thermocouple of the batch, nine points in the
// furnace against the reference sensor.
RequisicaoCertificado pedido_lote(const teste::Cenario& c)
{
    RequisicaoCertificado r;
    r.usuario = QStringLiteral("ana");
    r.id_instrumento = c.termopar;
    r.unidade = QStringLiteral("°C");
    r.multi = true;
    for (int k = 0; k < 9; ++k) {
        const QString ponto = QString::number(100 + 50 * k);
        r.linhas << teste::linha(
            ponto, QString::number(100 + 50 * k + 0.07, 'f', 2), 100 + 50 * k - 0.21, QStringLiteral("0.42"));
    }
    r.lista_ids_padroes = { { c.forno, QStringLiteral("BT"), QStringLiteral("FOR-0007") },
        { c.sensor, QStringLiteral("TP"), QStringLiteral("SP-0003") } };
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Instalacao_temporaria com(true);
    emitir(com, teste::pedido_indicador(com.cenario), 0); // loads the fonts, as the first certificate does

    QString erro;
    const QString familia = *certificado::familia_certificado(com.instalacao.fontes(), &erro);
    const certificado::ConteudoCertificado c = conteudo(com, teste::pedido_indicador(com.cenario));
    int n = 1;
    const double t_piso = medir(31, [&] { piso(c, familia); });
    const double t_documento = medir(31, [&] { certificado::gerar_pdf(c, familia); });
    // The document measured, for review: TERMOVIX_PDF=<file.pdf>.
    if (qEnvironmentVariableIsSet("TERMOVIX_PDF")) {
        QFile arquivo(qEnvironmentVariable("TERMOVIX_PDF"));
        if (arquivo.open(QIODevice::WriteOnly))
            arquivo.write(certificado::gerar_pdf(c, familia));
    }
    const double t_um = medir(31, [&] { emitir(com, teste::pedido_indicador(com.cenario), n++); });
    const RequisicaoCertificado lote = pedido_lote(com.cenario);
    const double t_lote = medir(7, [&] {
        for (int k = 0; k < 12; ++k)
            emitir(com, lote, n++);
    });

    const Disco disco = piso_do_disco(com.dir.path());

    Instalacao_temporaria sem(false);
    const auto res = certificado::emitir(
        sem.instalacao, teste::pedido_indicador(sem.cenario), instante(0).date(), instante(0));

    std::printf("piso do Qt, uma página A4 com as mesmas fontes e logo: mediana %.1f ms\n", t_piso);
    std::printf("documento de 11 pontos: mediana %.1f ms (%.1f× o piso; meta 3×)\n", t_documento,
        t_documento / t_piso);
    std::printf(
        "certificado de 11 pontos com logo e assinatura, do pedido ao arquivo gravado: mediana %.1f ms "
        "(%.1f× o piso; meta 3×)\n",
        t_um, t_um / t_piso);
    std::printf("lote de 12 certificados de 9 pontos (multicalibração): mediana %.1f ms (meta 300 ms; "
                "12× o piso: %.1f ms)\n",
        t_lote, 12 * t_piso);
    std::printf(
        "piso do disco: commit mínimo %.2f ms, arquivo novo gravado no disco %.2f ms; os dois de cada "
        "de uma emissão: %.1f ms por certificado, %.1f ms no lote\n",
        disco.commit, disco.arquivo, disco.emissao(), 12 * disco.emissao());
    std::printf(
        "arquivo sem imagens: %.1f KB (limite 100 KB)\n", double(QFileInfo(res.arquivo).size()) / 1024.0);
    return 0;
}
