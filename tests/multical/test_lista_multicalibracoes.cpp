// The searches of the multicalibration list.
#include "apoio_multical.h"
#include "multical/lista.h"

using namespace termovix;
using namespace termovix::multical;
using namespace termovix::teste;

// Runs the list's search functions straight against a database, with no window involved. Base
// stores three definitions that differ in the standards they refer to, and ids reduces a search
// result to definition ids so that a test can name the matches it expects. The field number given
// to a search is a position in campos_busca, so the order fixed by the first test gives the
// numbers in the others their meaning.
class TestListaMulticalibracoes : public QObject {
    Q_OBJECT

    struct Base {
        InstalacaoMultical inst;
        qlonglong forno = 0, sensor = 0, calibrador = 0;
        qlonglong a = 0, b = 0, c = 0;
        Base()
        {
            forno = inst.forno(QStringLiteral("FORNO-BMT"));
            sensor = inst.termopar_padrao(QStringLiteral("TP_REF"));
            calibrador = inst.calibrador(QStringLiteral("KES-100"));
            Connector banco = inst.banco();
            Definicao d;
            // The same d is saved twice and gains fields in between: a has only the furnace, b has
            // the furnace, the sensor and the calibrator and is of the other kind. Moving an
            // assignment across a save changes what the searches find.
            d.forno_padrao = QString::number(forno);
            a = salvar_como(banco, d, QStringLiteral("Forno A")).id;
            d.sensor_padrao = QString::number(sensor);
            d.calibrador_padrao = QString::number(calibrador);
            d.tipo = Tipo::indicadores;
            // The percent sign here and the underscore in the next name are there for the wildcard
            // test.
            b = salvar_como(banco, d, QStringLiteral("100% indicadores")).id;
            // Saved from a fresh Definicao, so c refers to no standard and must stay out of
            // searches by standard.
            c = salvar_como(banco, Definicao {}, QStringLiteral("Termopares_K")).id;
        }
        QList<qlonglong> ids(int campo, const QString& texto)
        {
            Connector banco = inst.banco();
            QList<qlonglong> r;
            // Column 0 holds the definition's id; the row order is kept, so the comparisons check
            // the order as well.
            for (const QStringList& l : buscar(banco, campo, texto))
                r.append(l[0].toLongLong());
            return r;
        }
    };

private slots:
    void campos_na_ordem()
    {
        QCOMPARE(campos_busca(),
            (QStringList { "Código multicalibração", "Código calibrador padrão", "Código forno padrão",
                "Código Sensor padrão", "Nome multicalibração", "Identificação calibrador padrão",
                "Identificação forno padrão", "Identificação sensor padrão" }));
    }

    void linhas_com_traco_para_padroes_ausentes()
    {
        Base base;
        Connector banco = base.inst.banco();
        // An empty search text filters nothing, so the three definitions come back.
        const QList<QStringList> linhas = buscar(banco, 0, QString());
        QCOMPARE(linhas.size(), 3);
        // The columns are id, name, furnace, sensor, calibrator and kind, with "0" for sensors and
        // "1" for indicators.
        QCOMPARE(linhas[0], (QStringList { QString::number(base.a), "Forno A", "FORNO-BMT", "-", "-", "0" }));
        QCOMPARE(linhas[1],
            (QStringList {
                QString::number(base.b), "100% indicadores", "FORNO-BMT", "TP_REF", "KES-100", "1" }));
        // A standard deleted meanwhile reads like none.
        banco.delete_(QStringLiteral("DELETE FROM padrao_instrumentos WHERE id = ?"), { base.forno });
        QCOMPARE(buscar(banco, 0, QString())[0][2], QStringLiteral("-"));
    }

    void busca()
    {
        Base base;
        QCOMPARE(base.ids(0, QString::number(base.b)), QList<qlonglong> { base.b });
        // Text that is not a number finds nothing in a code field and raises no error.
        QCOMPARE(base.ids(0, QStringLiteral("dois")), QList<qlonglong> {});
        QCOMPARE(base.ids(1, QString::number(base.calibrador)), QList<qlonglong> { base.b });
        QCOMPARE(base.ids(2, QString::number(base.forno)), (QList<qlonglong> { base.a, base.b }));
        QCOMPARE(base.ids(3, QString::number(base.sensor)), QList<qlonglong> { base.b });
        // Names match from their start and without regard to case: "forno" finds "Forno A", while
        // "orno" in the next check finds nothing.
        QCOMPARE(base.ids(4, QStringLiteral("forno")), QList<qlonglong> { base.a });
        QCOMPARE(base.ids(4, QStringLiteral("orno")), QList<qlonglong> {});
        QCOMPARE(base.ids(5, QStringLiteral("kes")), QList<qlonglong> { base.b });
        QCOMPARE(base.ids(6, QStringLiteral("FORNO-")), (QList<qlonglong> { base.a, base.b }));
        QCOMPARE(base.ids(7, QStringLiteral("TP_")), QList<qlonglong> { base.b });
    }

    // Typed wildcards match themselves only.
    void curingas_literais()
    {
        Base base;
        QCOMPARE(base.ids(4, QStringLiteral("100%")), QList<qlonglong> { base.b });
        // Taken as a wildcard, a lone percent sign would return the three names.
        QCOMPARE(base.ids(4, QStringLiteral("%")), QList<qlonglong> {});
        QCOMPARE(base.ids(4, QStringLiteral("Termopares_")), QList<qlonglong> { base.c });
        QCOMPARE(base.ids(4, QStringLiteral("Termopares_K_")), QList<qlonglong> {});
        // As patterns, this text and the next one would both find "TP_REF"; taken literally,
        // neither is the start of it.
        QCOMPARE(base.ids(7, QStringLiteral("TP%")), QList<qlonglong> {});
        QCOMPARE(base.ids(7, QStringLiteral("T_")), QList<qlonglong> {});
    }

    void instrumentos_da_definicao()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        Definicao d;
        const qlonglong termopar = inst.instrumento(6, QStringLiteral("TP1"));
        const qlonglong indicador = inst.instrumento(2, QStringLiteral("IND1"));
        const qlonglong manometro = inst.instrumento(1, QStringLiteral("MAN1"));
        // The three lists run in parallel, so position 0 is the indicator on channel 2, position 1
        // the manometer on channel 3 and position 2 the thermocouple on channel 1.
        d.sensores_id = QStringList { QString::number(indicador), QString::number(manometro),
            QString::number(termopar) };
        d.juntas_frias = QStringList { "", "", "" };
        d.canais = QStringList { "2", "3", "1" };
        const qlonglong id = salvar_como(banco, d, QStringLiteral("A")).id;
        const QList<QStringList> r = instrumentos(banco, id);
        // The type 1 instrument is left out, although it is stored with the definition.
        QCOMPARE(r.size(), 2);
        // The thermocouple was stored last but has channel 1, and it comes before the indicator on
        // channel 2.
        QCOMPARE(
            r[0], (QStringList { QString::number(termopar), "TP1", "Fab", "Termopar tipo K °C", "NS-TP1" }));
        QCOMPARE(r[1][1], QStringLiteral("IND1"));
    }
};

// A QCoreApplication is enough here, as no widget is created.
QTEST_GUILESS_MAIN(TestListaMulticalibracoes)
#include "test_lista_multicalibracoes.moc"
