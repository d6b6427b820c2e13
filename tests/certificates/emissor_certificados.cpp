// Issues certificates of the scenario's indicator on an installation folder, from a
// process of its own, so that the tests can run several issuers on one database and
// end one abruptly at any point of an issue.
//
//   emissor_certificados <installation folder> <indicator id> <calibrator id> <count> [<step>]
//
// Prints "number<TAB>file" per certificate issued. With a step (the index of an
// Etapa), the first issue ends the process at that point, as a kill or a power cut would.
#include "cenario_certificado.h"
#include "certificates/emissao_certificado.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdlib>

using namespace termovix;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    Instalacao instalacao;
    instalacao.local_instalado = args[1];
    teste::Cenario cenario;
    cenario.indicador = args[2].toLongLong();
    cenario.calibrador = args[3].toLongLong();
    const int quantidade = args[4].toInt();
    const int parada = args.size() > 5 ? args[5].toInt() : -1;

    const auto parar = [parada](certificado::Etapa e) {
        if (int(e) == parada)
            std::_Exit(86);
    };
    // One clock reading for every issue: the names collide and must still stay apart.
    const QDateTime agora(QDate(2025, 3, 14), QTime(10, 0));
    QTextStream saida(stdout);
    for (int i = 0; i < quantidade; ++i) {
        const certificado::ResultadoEmissao r
            = certificado::emitir(instalacao, teste::pedido_indicador(cenario), agora.date(), agora, parar);
        if (r.falha != certificado::Falha::nenhuma) {
            QTextStream(stderr) << "falha " << int(r.falha) << ": " << r.mensagem << Qt::endl;
            return 1;
        }
        saida << r.numero << '\t' << r.arquivo << Qt::endl;
    }
    return 0;
}
