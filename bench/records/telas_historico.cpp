// Saves pictures of an indicator's "Histórico" tab (five calibrations of seven
// points, one file edited afterwards, one removed) and of the certificates that
// cited its calibrator, at 1366x768: telas_historico <folder>. Run it under a
// display (xvfb-run) to see them as the laboratory does.
#include "ambiente_console.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "kit/estilo.h"
#include "records/padrao_tela_instrumentos_calibrados.h"
#include "records/registro_calibracao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

using namespace termovix;

namespace {

// Builds a small, fixed laboratory in a database and a folder of certificate files, then shows two
// windows over it and saves each as a PNG. povoar has to finish before the windows are created,
// since they are to show its rows and the state of its files. The records and main refer to the
// standard by the literal id 1, so the rows rely on that numbering. No event loop is started: main
// processes pending events itself before taking each picture.
void povoar(Connector& b, const QString& pasta)
{
    b.insert(QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo) "
                            "VALUES (1, 'ana', 'x', '1', 'Ana Souza')"));
    b.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"),
        { b.codigo_inserido });
    b.insert(QStringLiteral("INSERT INTO cliente (nome, id_situacao) VALUES ('Usina Norte Ltda.', 1)"));
    b.insert(
        QStringLiteral("INSERT INTO padrao_instrumentos (identificacao, id_modelo, id_situacao, id_status) "
                       "VALUES ('KES-100-01', 1, 1, 3)"));
    b.insert(
        QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, ultima_calibracao, "
                       "validade, num_cert, rastr) VALUES (1, 'KESTRO', 'KES-100-01', '10/01/2024', "
                       "'10/01/2026', 'RBC-1234/24', 'Laboratório Alfa - RBC/Cgcre')"));
    b.insert(QStringLiteral("INSERT INTO instrumento (identificacao, fabricante, n_serie, id_tipo, id_faixa, "
                            "id_cliente, id_situacao, "
                            "qtd_periodicidade, tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, "
                            "id_status, data_cadastro) "
                            "VALUES ('IND-7', 'Novus', 'SN-2', 2, 1, 1, 1, 1, 4, 1, 3, 3, '01/02/2020')"));
    // Kept in a variable because the point inserts below move codigo_inserido on to their own
    // rows.
    const qlonglong instrumento = b.codigo_inserido;
    const QList<double> nominais { 0, 50, 100, 150, 200, 250, 300 };
    for (double n : nominais)
        b.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa) "
                                "VALUES (?, '0.5', '0.1', ?, 1)"),
            { QString::number(n, 'f', 1), instrumento });
    // Gives LAB-40/20 of 10 March 2020 through LAB-44/24 of 14 March 2024.
    for (int ano = 0; ano < 5; ++ano) {
        historico::RegistroCalibracao r;
        r.numero = QStringLiteral("LAB-%1/%2").arg(40 + ano).arg(20 + ano);
        r.id_instrumento = instrumento;
        r.emitido_em = QDateTime(QDate(2020 + ano, 3, 10 + ano), QTime(9, 30));
        r.usuario = QStringLiteral("ana");
        r.unidade = QStringLiteral("°C");
        // The file name leaves out the year part of the number, whose slash would be read as a
        // folder separator.
        r.arquivo = pasta + QStringLiteral("/LAB-%1.pdf").arg(40 + ano);
        const QByteArray conteudo = "%PDF-1.4 " + r.numero.toUtf8();
        QFile f(r.arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        // Taken from the same bytes that were written, so a file left untouched still matches its
        // record.
        r.sha256 = historico::sha256(conteudo);
        for (double n : nominais) {
            historico::PontoRegistrado p;
            p.nominal = n;
            p.referencia = n;
            // The error drifts upwards with the years, faster at higher nominals, with a small
            // sine ripple, and is rounded to two decimals. At 300 it goes from -0.08 in the first
            // year to 0.08 * 3 - 0.05 - 0.03 = 0.16 in the fifth, inside the 0.5 tolerance.
            p.erro = std::round((0.02 * ano * (1 + n / 150) - 0.05 + std::sin(n) * 0.03) * 100) / 100;
            // Needs the error set on the line above, as it dereferences it. The reference equals
            // the nominal, so reading minus reference gives the error back.
            p.leitura = n + *p.erro;
            p.incerteza = 0.12 + n / 2000;
            p.casas = 1;
            r.pontos << p;
        }
        // Repeats the text of the rastreabilidade row inserted above; the two have to be changed
        // together.
        r.padroes = { { 1, QStringLiteral("KESTRO"), QStringLiteral("KES-100-01"),
            QStringLiteral("Laboratório Alfa - RBC/Cgcre"), QStringLiteral("RBC-1234/24"),
            QStringLiteral("10/01/2026") } };
        b.transacao([&](Transacao& t) {
            historico::gravar_registro(t, r);
            return true;
        });
    }
    // Done after the records are stored, so the hash kept for LAB-43 no longer fits its file and
    // LAB-41 points to a file that is gone. Inside the loop, before hashing, the change would go
    // unnoticed.
    QFile editado(pasta + QStringLiteral("/LAB-43.pdf"));
    editado.open(QIODevice::Append);
    editado.write("\n% editado");
    editado.close();
    QFile::remove(pasta + QStringLiteral("/LAB-41.pdf"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    estilo::aplicar_tema(app);
    console::InstalacaoDeTelas instalacao(argc, argv, QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO));
    // This and amb are references into instalacao, which therefore has to outlive both windows.
    const QString& saida = instalacao.saida;
    Ambiente& amb = instalacao.console.amb;
    Connector b = amb.conector(nullptr);
    povoar(b, instalacao.pasta.path());

    AberturaDetalhes a { ModoInstrumento::visualizar, 2, QStringLiteral("Indicador de temperatura"), 1,
        QStringLiteral("ana"), {}, true, {}, {} };
    Instrumentos_tela_detalhes detalhes(amb, a);
    detalhes.resize(1366, 768);
    detalhes.show();
    auto* abas = detalhes.findChild<QTabWidget*>(QStringLiteral("abas"));
    // Picks the tab by position: the history has to stay the last one, or the picture will show
    // another tab.
    abas->setCurrentIndex(abas->count() - 1);
    // Lets the pending layout and paint events of the new window run, so that grab() captures it
    // at its final size and contents.
    QApplication::processEvents();
    detalhes.grab().save(saida + QStringLiteral("/historico.png"));

    // Opened for standard 1, which the five calibrations cite.
    Padrao_tela_instrumentos_calibrados calibrados(
        amb, 1, QStringLiteral("KES-100-01"), QStringLiteral("ana"));
    calibrados.resize(1366, 768);
    calibrados.show();
    QApplication::processEvents();
    calibrados.grab().save(saida + QStringLiteral("/instrumentos_calibrados.png"));
    std::printf("telas em %s\n", qPrintable(saida));
    return 0;
}
