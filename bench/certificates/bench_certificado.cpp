// Prints the medians of: one certificate of 11 points with logo and signature, from
// request to closed file; twelve in a row (a multicalibration's batch); and the
// size of a certificate without pictures. Run with QT_QPA_PLATFORM=offscreen where
// there is no display.
#include "cenario_certificado.h"
#include "certificates/emissao_certificado.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace termovix;

namespace {

// A throwaway installation with its own database, fonts and scenario. The folder and every
// certificate written in it disappear with the object, so it must outlive any use of those files.
struct Instalacao_temporaria {
    QTemporaryDir dir;
    Instalacao instalacao;
    teste::Cenario cenario;

    explicit Instalacao_temporaria(bool imagens)
    {
        // The trailing slash is needed because the certificate folder is formed by plain
        // concatenation.
        const QString pasta = dir.path() + QLatin1Char('/');
        instalacao.local_instalado = pasta;
        QFile::copy(QStringLiteral(TERMOVIX_BANCO_ENVIADO), instalacao.nome_banco());
        QFile::setPermissions(instalacao.nome_banco(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // QFile::copy does not create folders, so the font folder must exist before the loop.
        QDir().mkpath(instalacao.fontes());
        for (const QFileInfo& f : QDir(QStringLiteral(TERMOVIX_PASTA_FONTES)).entryInfoList(QDir::Files))
            QFile::copy(f.absoluteFilePath(), instalacao.fontes() + f.fileName());
        Connector banco(
            instalacao.nome_banco(), [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
        cenario = teste::preparar_cenario(banco, pasta + QStringLiteral("certificados"), imagens);
    }
};

// Sorts its own copy, leaving the caller's samples in order. The vector must not be empty.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Issues one certificate stamped n milliseconds after 10:00, so n = 112 gives 10:00:00.112.
// Callers pass a different n each time within an installation, which keeps the moments of issue
// distinct.
certificado::ResultadoEmissao um(const Instalacao_temporaria& i, int n)
{
    const QDateTime agora(QDate(2025, 3, 14), QTime(10, 0).addMSecs(n));
    return certificado::emitir(i.instalacao, teste::pedido_indicador(i.cenario), agora.date(), agora);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Instalacao_temporaria com(true);
    um(com, 0); // loads the fonts, as the first certificate of a session does

    std::vector<double> unico;
    for (int r = 0; r < 15; ++r) {
        QElapsedTimer t;
        t.start();
        const auto res = um(com, r + 1);
        // The time is taken before the result is checked, so error handling is not measured.
        unico.push_back(double(t.nsecsElapsed()) / 1e6);
        if (res.falha != certificado::Falha::nenhuma) {
            std::fprintf(stderr, "certificado falhou\n");
            return 1;
        }
    }
    std::vector<double> lote;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        // Numbers run from 100 (r = 0, k = 0) to 159 (r = 4, k = 11), clear of the 0 to 15 already
        // used.
        for (int k = 0; k < 12; ++k)
            um(com, 100 + r * 12 + k);
        lote.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Has to stay alive until the size is printed, since the measured file lies in its temporary
    // folder.
    Instalacao_temporaria sem(false);
    const auto res = um(sem, 0);
    std::printf(
        "certificado de 11 pontos com logo e assinatura: mediana %.1f ms (limite 150 ms)\n", mediana(unico));
    std::printf("lote de 12 certificados: mediana %.1f ms (limite 1500 ms)\n", mediana(lote));
    std::printf(
        "arquivo sem imagens: %.1f KB (limite 100 KB)\n", double(QFileInfo(res.arquivo).size()) / 1024.0);
    return 0;
}
