// Saves a picture of every instrument window, each tab on its own, over a small
// register: telas_instrumentos <folder>. Run it under a display (xvfb-run) to see
// the windows as the laboratory does.
#include "ambiente_console.h"
#include "base/ambiente.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "instruments/instrumentos_tela_principal.h"
#include "kit/catalogo_janelas.h"
#include "kit/estilo.h"
#include "store/connector.h"
#include "vocabulary/tipo_instrumento.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

using namespace termovix;

namespace {

// Later inserts name earlier rows by fixed ids, so the order of the inserts matters, and the
// tables are expected to number their new rows from 1.
void povoar(Connector& b)
{
    b.insert(QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo) "
                            "VALUES (1, 'ana', 'x', '1', 'Ana Souza')"));
    // Has to follow the user's insert directly, since codigo_inserido is read here as that user's
    // id.
    b.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"),
        { b.codigo_inserido });
    b.insert(QStringLiteral("INSERT INTO cliente (nome, cpf_cnpj, email, id_situacao) "
                            "VALUES ('Usina Norte Ltda.', '12.345.678/0001-90', 'lab@usina.com.br', 1)"));
    // The links below refer to these two by position: KES-100-01 as 1 and FORNO-BT-01 as 2.
    b.insert(QStringLiteral(
        "INSERT INTO padrao_instrumentos (identificacao, fabricante, n_serie, id_modelo, id_situacao, "
        "id_status, mod_for, ver_for) VALUES ('KES-100-01', 'Quelmar', 'K1234', 1, 1, 3, '', ''), "
        "('FORNO-BT-01', 'Quelmar', 'F998', 4, 1, 3, 'BT', 'Oderan')"));
    b.insert(QStringLiteral("INSERT INTO multicalibracoes (nome) VALUES ('Banho termopares K')"));
    // Each tuple fills the first eleven columns of the insert, from identificacao to id_situacao.
    // The order sets the ids main opens, TT-101 being 1 and SENS-4 being 6, so a new row belongs
    // at the end. The dates surround the console's fixed day, 14/03/2025: TT-101 falls due on it
    // and IND-7 six days later, with its notice date already past.
    const char* linhas[] = {
        "('TT-101', 'Fab A', 'SN-1', 'Sala 1', '10/03/2024', '14/03/2025', '14/02/2025', 3, 101, 1, 1)",
        "('IND-7', 'Fab B', 'SN-2', 'Sala 2', '01/03/2024', '20/03/2025', '10/03/2025', 2, 1, NULL, 1)",
        "('PT-22', 'Fab C', 'SN-3', 'Linha 3', '', '', '', 5, 501, 1, 1)",
        "('TP-K-09', 'Fab D', 'SN-4', 'Forno 1', '02/01/2025', '02/01/2026', '02/12/2025', 6, 301, NULL, 1)",
        "('PT100-3', 'Fab E', 'SN-5', 'Forno 2', '', '', '', 7, 322, 1, 1)",
        "('SENS-4', 'Fab F', 'SN-6', 'Forno 3', '05/05/2024', '05/05/2025', '05/04/2025', 4, 201, NULL, 1)",
    };
    // The thirteen constants after the star complete the row and are the same for all instruments.
    for (const char* l : linhas)
        b.insert(QStringLiteral(
            "INSERT INTO instrumento (identificacao, fabricante, n_serie, localizacao, "
            "ultima_calibracao, proxima_calibracao, proxima_notificacao, id_tipo, id_faixa, "
            "id_cliente, id_situacao, qtd_periodicidade, tipo_data_periodicidade, qtd_notificar, "
            "tipo_data_notificar, id_status, data_cadastro, parametro1, parametro2, quatro_ma, "
            "vinte_ma, tipo_sensor, resolucao_sensor, probe_auxiliar) "
            "SELECT *, 1, 4, 1, 3, 3, '01/02/2024', '3 fios', 'mA Passivo', '0.0', '100.0', "
            "'Termopar tipo K', '0.1', '0' FROM (VALUES %1)")
                     .arg(QString::fromLatin1(l)));
    // The shared constants gave this row '3 fios' as well; type 4 gets a cold junction setting
    // instead.
    b.update(QStringLiteral("UPDATE instrumento SET parametro1 = 'junta fria interna' WHERE id_tipo IN (4)"));
    // Instrument 1 gets points at 0, 50 and 100 with 4, 12 and 20 mA, the middle value at
    // mid-span, and one tolerance left as undefined text. Instrument 6 has a single point without
    // a current.
    b.insert(QStringLiteral(
        "INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa, corrente) "
        "VALUES ('0.0', '0.5', '0.1', 1, 101, '4'), ('50.0', '0.5', '0.1', 1, 101, '12'), "
        "('100.0', 'não definida', '0.1', 1, 101, '20'), ('100.0', '1.0', '0.1', 6, 201, '')"));
    // desc is an SQL keyword, hence the quotes around the column name.
    b.insert(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") VALUES "
                            "(1, 1, 'CALIBRADOR'), (1, 6, 'CALIBRADOR'), (2, 6, 'FORNO')"));
    // Sensor 4 is TP-K-09, the thermocouple main opens for editing.
    b.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (1, 4)"));
}

// Shows the window, saves it and closes it, but leaves its deletion to the caller, so it takes
// windows on the stack and on the heap alike.
void gravar(QWidget* w, const QString& pasta, const QString& nome)
{
    w->show();
    // No event loop runs in this program, so pending layout and paint events are handled here
    // before the picture is taken.
    QApplication::processEvents();
    if (auto* abas = w->findChild<QTabWidget*>(QStringLiteral("abas"))) {
        for (int i = 0; i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            // The newly selected page needs its own round of events before it is grabbed.
            QApplication::processEvents();
            // Tabs are numbered from 1 in the file name: the first tab of detalhes_editar_3
            // becomes detalhes_editar_3_1.png.
            w->grab().save(QStringLiteral("%1/%2_%3.png").arg(pasta, nome).arg(i + 1));
        }
    } else {
        w->grab().save(QStringLiteral("%1/%2.png").arg(pasta, nome));
    }
    w->close();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    estilo::aplicar_tema(app);
    // Owns the temporary folder, the database copy and the Ambiente the windows refer to, so it
    // has to outlive all of them.
    console::InstalacaoDeTelas instalacao(argc, argv, QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO));
    const QString& saida = instalacao.saida;
    Ambiente& amb = instalacao.console.amb;
    Connector b = amb.conector(nullptr);
    // The register is filled before the first window is built, so the windows find the rows when
    // they load.
    povoar(b);

    {
        // The session carries the user name povoar inserted. The block destroys the list before
        // the detail windows open.
        Instrumentos_tela_principal lista(amb, Sessao { QStringLiteral("ana"), 1 });
        lista.resize(1366, 700);
        gravar(&lista, saida, QStringLiteral("lista"));
    }
    // An empty id goes with the register mode. Otherwise the id must name a row of povoar whose
    // id_tipo equals tipo, such as 1 with type 3.
    const auto detalhes = [&](ModoInstrumento modo, int tipo, const QString& desc,
                              std::optional<qlonglong> id, const QString& nome) {
        AberturaDetalhes a { modo, tipo, desc, id, QStringLiteral("ana"), {}, true, {}, {} };
        // The type decides which of two window classes is built; the casts give both branches the
        // one pointer type the conditional needs.
        QWidget* w = TipoInstrumento(tipo).sensor()
            ? static_cast<QWidget*>(new Instrumentos_tela_detalhes_sensores(amb, a))
            : static_cast<QWidget*>(new Instrumentos_tela_detalhes(amb, a));
        gravar(w, saida, nome);
        delete w;
    };
    detalhes(ModoInstrumento::cadastrar, 3, QStringLiteral("Transmissor de temperatura"), {},
        QStringLiteral("detalhes_cadastrar_3"));
    detalhes(ModoInstrumento::editar, 3, QStringLiteral("Transmissor de temperatura"), 1,
        QStringLiteral("detalhes_editar_3"));
    detalhes(ModoInstrumento::editar, 2, QStringLiteral("Indicador de temperatura"), 2,
        QStringLiteral("detalhes_editar_2"));
    // Row 6 has both a calibrator and a furnace linked to it, plus a point of its own.
    detalhes(ModoInstrumento::visualizar, 4, QStringLiteral("Sensor de temperatura"), 6,
        QStringLiteral("detalhes_visualizar_4"));
    detalhes(ModoInstrumento::cadastrar, 6, QStringLiteral("Termopar"), {},
        QStringLiteral("sensores_cadastrar_6"));
    detalhes(ModoInstrumento::editar, 6, QStringLiteral("Termopar"), 4, QStringLiteral("sensores_editar_6"));
    // Row 5 has blank calibration dates, so this shows a sensor never calibrated.
    detalhes(ModoInstrumento::visualizar, 7, QStringLiteral("Termorresistência"), 5,
        QStringLiteral("sensores_visualizar_7"));
    std::printf("telas em %s\n", qPrintable(saida));
    return 0;
}
