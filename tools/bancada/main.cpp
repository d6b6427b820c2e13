// bancada: simulators of the laboratory's calibrators and furnaces, each on a
// pseudo-terminal, announced so that the program's port catalogue lists them.
#include "acompanha_forno.h"
#include "comm/deteccao.h"
#include "comm/hwid.h"
#include "forno_sim.h"
#include "instrumento.h"
#include "kestro_sim.h"
#include "laco.h"
#include "plurex_sim.h"
#include "vortal_sim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <cstdio>
#include <memory>
#include <random>

using namespace termovix;

namespace {

// Ends with status 2, as for a wrong subcommand. Being noreturn, it lets the callers use a value
// right after the test that rejects a bad one. It is called only before executar, so there is no
// announcement to remove yet.
[[noreturn]] void sair_com_erro(const QString& texto)
{
    std::fprintf(stderr, "bancada: %s\n", qPrintable(texto));
    std::exit(2);
}

// Reads an option as a number, with a decimal comma or point: "0,5" gives 0.5. An option left out
// gives its default, but one without a default gives an empty text, which is an error here, so
// test isSet first.
double numero(const QCommandLineParser& p, const QString& opcao)
{
    bool ok = false;
    const double v = p.value(opcao).replace(',', '.').toDouble(&ok);
    if (!ok)
        sair_com_erro("valor inválido para --" + opcao + ": " + p.value(opcao));
    return v;
}

// Simulated seconds per real second: at 10, a real minute is ten simulated ones. The loop, the
// furnace blocks and the scripted pump all take it from here, which keeps them on the same clock.
double escala_tempo(const QCommandLineParser& p)
{
    const double escala = numero(p, "escala-tempo");
    if (escala <= 0)
        sair_com_erro("--escala-tempo deve ser positiva");
    return escala;
}

// Builds the terminals of a calibrator from its options, ending the program at the first bad one.
// Call it only for kestro and vortal, the subcommands that define these options.
Terminais terminais(const QCommandLineParser& p)
{
    Terminais t;
    const auto tipo = tipo_instrumento(p.value("instrumento"));
    if (!tipo)
        sair_com_erro("--instrumento deve ser nenhum, indicador, transmissor, pressao ou manometro");
    t.instrumento.tipo = *tipo;
    // "0:150" gives 0 at 4 mA and 150 at 20 mA. The ends may be in falling order, which makes the
    // current fall as the value rises.
    const QStringList faixa = p.value("faixa").split(':');
    if (faixa.size() != 2)
        sair_com_erro("--faixa deve ser inicio:fim, por exemplo 0:150");
    bool ok1 = false, ok2 = false;
    t.instrumento.inicio = faixa[0].toDouble(&ok1);
    t.instrumento.fim = faixa[1].toDouble(&ok2);
    if (!ok1 || !ok2)
        sair_com_erro("--faixa deve ser inicio:fim, por exemplo 0:150");
    t.instrumento.erro = numero(p, "erro-instrumento");
    // Parsed as a whole number, because it becomes the count of decimals in QString::number.
    bool ok_casas = false;
    t.instrumento.casas = p.value("casas-indicador").toInt(&ok_casas);
    if (!ok_casas || t.instrumento.casas < 0 || t.instrumento.casas > 6)
        sair_com_erro("--casas-indicador deve ser de 0 a 6");
    // With --forno-estado this is only the starting value, used until the block's temperature is
    // first read.
    t.temperatura = numero(p, "temperatura");
    // --bloco has a default, so only isSet tells whether the user gave it.
    if (p.isSet("bloco") && !p.isSet("forno-estado"))
        sair_com_erro("--bloco vale só com --forno-estado");
    if (p.isSet("forno-estado")) {
        // Blocks count from 1 on the command line, while FornoSim counts them from 0. Comparing
        // the text also refuses forms such as "1.0".
        const QString bloco = p.value("bloco");
        if (bloco != "1" && bloco != "2")
            sair_com_erro("--bloco deve ser 1 ou 2");
        t.acompanhada = bloco_no_arquivo_do_forno(p.value("forno-estado"), bloco.toInt());
    }
    t.erro_modulo = numero(p, "erro-modulo");
    // Without its own option the pressure noise is a tenth of --ruido: the default 0.02 gives
    // 0.002.
    t.ruido_modulo = p.isSet("ruido-modulo") ? numero(p, "ruido-modulo") : numero(p, "ruido") / 10.0;
    // Both would set the same pump, and the branches below would silently prefer the file.
    if (p.isSet("bomba-arquivo") && p.isSet("bomba-roteiro"))
        sair_com_erro("use --bomba-arquivo ou --bomba-roteiro, não os dois");
    // --pressao is the starting value for a pump read from a file and the fixed value without
    // either option; a script brings its own pressures and leaves it unread.
    if (p.isSet("bomba-arquivo")) {
        t.bomba = Bomba::de_arquivo(p.value("bomba-arquivo"), numero(p, "pressao"));
    } else if (p.isSet("bomba-roteiro")) {
        QString erro;
        const auto roteiro = roteiro_de_texto(p.value("bomba-roteiro"), &erro);
        if (!roteiro)
            sair_com_erro("--bomba-roteiro: " + erro);
        // The script runs on bench time: at a scale of 10, its point at 60 s comes after 6 real
        // seconds.
        t.bomba = Bomba::de_roteiro(*roteiro, escala_tempo(p));
    } else {
        t.bomba = Bomba(numero(p, "pressao"));
    }
    return t;
}

// Shared by forno and plurex, which both define the options read here. The ambient temperature has
// no option and stays at the default of OpcoesForno.
OpcoesForno opcoes_forno(const QCommandLineParser& p)
{
    OpcoesForno o;
    // Upper case first, so that "bmt" is accepted. An empty list of blocks is how an unknown model
    // shows, and callers may then count on at least one block.
    o.modelo = p.value("modelo").toUpper();
    if (blocos_do_modelo(o.modelo).isEmpty())
        sair_com_erro("--modelo deve ser BT, MT, AT, BMT, MAT ou BAT");
    o.escala_tempo = escala_tempo(p);
    o.tau_s = numero(p, "tau");
    if (o.tau_s <= 0)
        sair_com_erro("--tau deve ser positivo");
    // Kept as a float, which holds whole numbers exactly up to 16777216.
    o.numero_serie = static_cast<float>(numero(p, "numero-serie"));
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bancada");
    const QStringList args = app.arguments();
    // Read before the parser exists, because the subcommand decides which options it gets. It must
    // therefore be the first argument; value gives an empty text when there is none, which leads
    // to the usage message.
    const QString sub = args.value(1);
    const QStringList subs { "kestro", "vortal", "forno", "plurex" };
    if (!subs.contains(sub)) {
        std::fprintf(stderr,
            "Uso: bancada <kestro|vortal|forno|plurex> [opções]\n"
            "     bancada <subcomando> --help para as opções de cada um\n");
        // Asking for help is a success; a missing or unknown subcommand is a usage error.
        return sub == "--help" || sub == "-h" ? 0 : 2;
    }

    // The options common to all come first, then those of the chosen subcommand. An option of
    // another device is thus unknown to the parser and refused, and the code below must read only
    // what its own subcommand defined.
    QCommandLineParser p;
    p.setApplicationDescription("Simulador " + sub + " da bancada Termovix");
    p.addHelpOption();
    p.addPositionalArgument("subcomando", sub);
    p.addOptions({
        { "falha", "Falha programada desde o início: " + sintaxe_falha() + ".", "falha", "nenhuma" },
        { "ruido", "Amplitude do ruído das leituras (°C).", "valor", "0.02" },
        { "semente", "Semente do ruído (repete uma demonstração).", "n", "" },
        { "atraso-ms", "Atraso de cada resposta, em ms.", "ms", "0" },
        { "serie", "Número de série USB do adaptador.", "texto", "" },
        { "escala-tempo", "Segundos simulados por segundo real.", "fator", "1" },
        { "arquivo-estado",
            "Arquivo JSON mantido com o estado do dispositivo, retomado quando o simulador reinicia.",
            "arquivo" },
        { "porta-fixa",
            "Link simbólico para o pseudo-terminal, anunciado como a porta: o mesmo nome depois de "
            "reiniciar o simulador, que retoma o estado guardado em <caminho>.estado.json (sem "
            "--arquivo-estado).",
            "caminho" },
    });
    if (sub == "kestro")
        p.addOption({ "endereco", "Endereço Bluetooth (12 dígitos hexadecimais).", "hex", "98D331F5A2B1" });
    if (sub == "kestro" || sub == "vortal")
        p.addOptions({
            { "instrumento", "Instrumento em teste: nenhum, indicador, transmissor, pressao, manometro.",
                "tipo", "nenhum" },
            { "faixa", "Transmissor: valor simulado em 4 mA e 20 mA; pressao: pressão em 4 e 20 mA.",
                "inicio:fim", "0:100" },
            { "erro-instrumento",
                "Erro do instrumento em teste (unidade da saída no indicador, da pressão no manômetro, mA "
                "nos transmissores).",
                "valor", "0" },
            { "casas-indicador", "Casas decimais que o indicador ou o manômetro mostra.", "n", "2" },
            { "temperatura",
                "Temperatura vista pelos sensores da entrada (°C; a inicial, com --forno-estado).", "valor",
                "25" },
            { "forno-estado",
                "Arquivo de estado de um forno da bancada (--arquivo-estado): a entrada lê a temperatura do "
                "bloco --bloco, a cada leitura.",
                "arquivo" },
            { "bloco", "Bloco do forno em que está o sensor da entrada: 1 ou 2.", "n", "1" },
            { "pressao", "Pressão aplicada ao módulo (inicial, com --bomba-arquivo).", "valor", "0" },
            { "bomba-arquivo", "Arquivo com a pressão atual da bomba, lido a cada leitura.", "arquivo" },
            { "bomba-roteiro", "Pressões da bomba no tempo da bancada: \"tempo:valor; tempo:valor; ...\".",
                "roteiro" },
            { "erro-modulo", "Erro de leitura dos módulos de pressão CP1/CP2.", "valor", "0" },
            { "ruido-modulo", "Ruído (±) das leituras de pressão; sem ele, um décimo de --ruido.", "valor" },
        });
    if (sub == "forno")
        p.addOption({ "edicao", "Edição do forno: oderan ou nimbel.", "edicao", "oderan" });
    if (sub == "forno" || sub == "plurex")
        p.addOptions({
            { "modelo", "Blocos: BT, MT, AT, BMT, MAT, BAT.", "modelo", "BT" },
            { "tau", "Constante de tempo do bloco, em segundos.", "s", "120" },
            { "numero-serie", "Número de série que o forno informa por comando.", "n", "1234" },
        });
    if (sub == "plurex")
        p.addOption({ "teste", "Teste guardado na memória (JSON); sem ele, um teste gerado.", "arquivo" });
    // Handles --help and unknown options by ending the program itself, so the code below sees only
    // options that parsed.
    p.process(app);

    // Without a seed each run differs. The same seed also feeds the generated test of plurex, so
    // giving one repeats both the noise and that test.
    const unsigned semente = p.value("semente").isEmpty()
        ? std::random_device {}()
        : static_cast<unsigned>(p.value("semente").toUInt());
    Ruido ruido(numero(p, "ruido"), semente);

    OpcoesLaco laco;
    laco.escala_tempo = escala_tempo(p);
    laco.porta_fixa = p.value("porta-fixa");
    // An empty path would otherwise pass for the option not being given, and the port would
    // quietly have no fixed name.
    if (p.isSet("porta-fixa") && laco.porta_fixa.isEmpty())
        sair_com_erro("--porta-fixa precisa de um caminho");
    // A device on a port that stays keeps its state across a restart, as one whose
    // cable was pulled keeps running.
    laco.arquivo_estado = p.isSet("arquivo-estado") || laco.porta_fixa.isEmpty()
        ? p.value("arquivo-estado")
        : laco.porta_fixa + ".estado.json";
    // The fraction is cut off: 12.7 becomes 12 ms.
    laco.atraso_ms = static_cast<int>(numero(p, "atraso-ms"));
    // Fills the announcement of a device on a USB adapter. The same serial number goes into its
    // own field and into the hwid, so the two agree; without --serie it is the model's prefix
    // followed by "A1".
    auto usb = [&](const char* modelo, const QString& prefixo) {
        const QString serie = p.value("serie").isEmpty() ? prefixo + "A1" : p.value("serie");
        laco.anuncio.modelo = modelo;
        laco.anuncio.numero_serie = serie;
        laco.anuncio.hwid = hwid::usb(0x0403, 0x6001, serie);
    };

    // Held by the base class, so the fault parsing and executar below work the same for each
    // device.
    std::unique_ptr<Simulador> simulador;
    if (sub == "kestro") {
        const QString endereco = p.value("endereco");
        bool ok = false;
        // The conversion serves only to check the digits; the length needs its own test, since
        // "98D3" is valid hexadecimal too.
        endereco.toULongLong(&ok, 16);
        if (!ok || endereco.size() != 12)
            sair_com_erro("--endereco deve ter 12 dígitos hexadecimais");
        laco.anuncio.modelo = deteccao::kestro;
        laco.anuncio.hwid = hwid::bluetooth(endereco);
        simulador = std::make_unique<KestroSim>(terminais(p), ruido);
    } else if (sub == "vortal") {
        usb(deteccao::vortal, "20051840");
        simulador = std::make_unique<VortalSim>(terminais(p), ruido);
    } else if (sub == "forno") {
        // The edition changes only what is announced; both run the same FornoSim.
        const QString edicao = p.value("edicao").toLower();
        if (edicao == "oderan")
            usb(deteccao::oderan, "18111929");
        else if (edicao == "nimbel")
            usb(deteccao::nimbel, "13072022");
        else
            sair_com_erro("--edicao deve ser oderan ou nimbel (a Plurex tem o subcomando plurex)");
        simulador = std::make_unique<FornoSim>(opcoes_forno(p), ruido);
    } else {
        usb(deteccao::plurex, "18091997");
        // Comes before the generated test, because its check of the model guarantees the first
        // block that test is made for.
        const OpcoesForno o = opcoes_forno(p);
        QJsonObject teste = teste_gerado(blocos_do_modelo(o.modelo).first(), semente);
        if (p.isSet("teste")) {
            QFile f(p.value("teste"));
            if (!f.open(QIODevice::ReadOnly))
                sair_com_erro(p.value("teste") + ": " + f.errorString());
            QJsonParseError erro_json;
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &erro_json);
            // Refuses both text that does not parse and JSON whose top level is something else,
            // such as an array.
            if (!doc.isObject())
                sair_com_erro(p.value("teste") + ": " + erro_json.errorString());
            teste = doc.object();
        }
        QString erro;
        // An empty memory means the test was rejected, whether it was generated or read from the
        // file.
        const QByteArray memoria = monta_memoria(teste, &erro);
        if (memoria.isEmpty())
            sair_com_erro("teste inválido: " + erro);
        simulador = std::make_unique<PlurexSim>(o, ruido, memoria);
    }
    QString erro_falha;
    // Parsed only now because a fault may name a command, and the valid names come from the device
    // just built.
    const auto falha = programa_de_texto(p.value("falha"), simulador->nomes_comandos(), &erro_falha);
    if (!falha)
        sair_com_erro("--falha: " + erro_falha);
    laco.falha_inicial = *falha;
    return executar(*simulador, laco);
}
