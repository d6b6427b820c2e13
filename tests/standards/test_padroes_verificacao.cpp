// The checks before a standard is saved: their order, their exact messages and the
// values that are stored.
#include "apoio_padroes.h"
#include "standards/verificacao_padrao.h"

#include <QTest>
#include <functional>

using namespace termovix;
using namespace termovix::padroes;
using namespace termovix::teste;

namespace {

// Passed to verificar_padrao as today's date, so the results do not depend on the clock:
// 14/03/2025 is today and 15/03/2025 is tomorrow throughout the cases.
const QDate hoje(2025, 3, 14);

// One row of the table of checks: how to build the standard and what the check must answer.
struct Caso {
    const char* nome;
    // A factory and not a value, so the standard is built when its case runs and a change made for
    // one case cannot reach another.
    std::function<Padrao()> padrao;
    QString mensagem; // empty: accepted
    // Whether texto_recusa puts the error glyph before the message. The two missing-uncertainty
    // messages, for CP1 and CP2, are the ones without it.
    bool com_glifo = true;
};

// The pointer to member lets one helper overwrite any text field of a part's traceability record,
// leaving the rest as the builders filled it. A case thus starts from a valid standard and breaks
// just what it names.
void campo(Padrao& p, const QString& codigo, QString Rastreio::*membro, const QString& valor)
{
    p.rastreio_editavel(codigo).*membro = valor;
}

// Built once on first use. The data function hands out indexes into this vector and the test reads
// it again by index, so both must see the same list.
const std::vector<Caso>& casos()
{
    static const std::vector<Caso> c {
        { "calibrador sem módulo aceito", [] { return calibrador(false, false); }, {} },
        { "calibrador com os dois módulos aceito", [] { return calibrador(true, true); }, {} },
        { "identificação vazia vem antes de tudo",
            [] {
                Padrao p = calibrador(false, false);
                // Blanks alone count as empty. The notification is cleared too, which would be
                // refused on its own, to prove that the identification is looked at first.
                p.identificacao = QStringLiteral("   ");
                p.proxima_notificacao.clear();
                return p;
            },
            QStringLiteral("Defina a identificação/tag do instrumento padrão") },
        { "notificação vazia",
            [] {
                Padrao p = termopar();
                p.proxima_notificacao.clear();
                return p;
            },
            QStringLiteral("Defina a data de notificação") },
        { "notificação impossível",
            [] {
                Padrao p = termopar();
                // Well formed but not in the calendar: even in a leap year February ends on the
                // 29th.
                p.proxima_notificacao = QStringLiteral("31/02/2024");
                return p;
            },
            QStringLiteral("Data inválida") },
        { "notificação 99/99/9999",
            [] {
                Padrao p = termopar();
                p.proxima_notificacao = QStringLiteral("99/99/9999");
                return p;
            },
            QStringLiteral("Data inválida") },
        { "KESTRO sem certificado",
            [] {
                Padrao p = calibrador(true, false);
                // One missing field is enough to refuse the whole record.
                campo(p, parte::kestro, &Rastreio::num_cert, {});
                p.incerteza_cp1.clear(); // a later check must not be the one reported
                return p;
            },
            QStringLiteral("Defina a rastreabilidade do instrumento padrão") },
        { "KESTRO com validade impossível",
            [] {
                Padrao p = calibrador(false, false);
                campo(p, parte::kestro, &Rastreio::validade, QStringLiteral("31/02/2026"));
                return p;
            },
            QStringLiteral("Data inválida") },
        { "KESTRO calibrado amanhã",
            [] {
                Padrao p = calibrador(false, false);
                // One day after hoje. The message quotes the date passed in, not the system's.
                campo(p, parte::kestro, &Rastreio::ultima_calibracao, QStringLiteral("15/03/2025"));
                return p;
            },
            QStringLiteral("Data da última calibração não pode ser maior que a data de hoje (14/03/2025)") },
        { "KESTRO calibrado hoje aceito",
            [] {
                Padrao p = calibrador(false, false);
                // The boundary of the case above: a calibration made today is not in the future.
                campo(p, parte::kestro, &Rastreio::ultima_calibracao, QStringLiteral("14/03/2025"));
                return p;
            },
            {} },
        { "módulo ligado sem entrada",
            [] {
                Padrao p = calibrador(false, false);
                // The pressure module is switched on while CP1 and CP2 both stay off, which is
                // refused as incomplete.
                p.mod_pressao = true;
                return p;
            },
            QStringLiteral("Defina a rastreabilidade de CP1 ou CP2") },
        { "CP1 sem incerteza, sem glifo",
            [] {
                Padrao p = calibrador(true, true);
                p.incerteza_cp1.clear();
                // Traceability is broken as well, so this shows that the uncertainty is checked
                // before the rest of CP1.
                campo(p, parte::cp1, &Rastreio::rastr, {});
                return p;
            },
            QStringLiteral("CP1 Ativado, informe a incerteza do módulo"), false },
        { "CP1 com incerteza não numérica",
            [] {
                Padrao p = calibrador(true, false);
                // The decimal comma is fine, as the storage test below shows; the percent sign is
                // what gets refused.
                p.incerteza_cp1 = QStringLiteral("0,05%");
                return p;
            },
            QStringLiteral("Informe apenas números e um separador decimal") },
        { "CP1 sem identificação do módulo",
            [] {
                Padrao p = calibrador(true, false);
                // A pressure input has a module of its own, so its identification is required
                // along with the certificate data.
                campo(p, parte::cp1, &Rastreio::identificacao, {});
                return p;
            },
            QStringLiteral("Rastreabilidade de CP1 não foi definida") },
        { "CP1 com data impossível",
            [] {
                Padrao p = calibrador(true, false);
                campo(p, parte::cp1, &Rastreio::ultima_calibracao, QStringLiteral("99/99/9999"));
                return p;
            },
            QStringLiteral("Data inválida") },
        { "CP1 calibrado depois da notificação",
            [] {
                Padrao p = calibrador(true, false);
                p.proxima_notificacao = QStringLiteral("01/02/2025");
                // The calibrator's own calibration is moved back to stay before the notification
                // of 01/02/2025; otherwise its check would answer first. CP1, at 02/02/2025, is
                // then one day late yet still before hoje, so the future-date check passes and the
                // comparison with the notification is what refuses it.
                campo(p, parte::kestro, &Rastreio::ultima_calibracao, QStringLiteral("01/01/2025"));
                campo(p, parte::cp1, &Rastreio::ultima_calibracao, QStringLiteral("02/02/2025"));
                return p;
            },
            QStringLiteral("Data da última calibração tem que ser menor que a próxima notificação") },
        { "CP2 sem incerteza depois de CP1 aceito",
            [] {
                Padrao p = calibrador(true, true);
                // A null string must count as missing, just like the cleared one in the CP1 case.
                // CP1 itself is left complete so that the check reaches CP2.
                p.incerteza_cp2 = QString();
                return p;
            },
            QStringLiteral("CP2 Ativado, informe a incerteza do módulo"), false },
        { "CP2 sem rastreabilidade",
            [] {
                Padrao p = calibrador(false, true);
                campo(p, parte::cp2, &Rastreio::num_cert, {});
                return p;
            },
            QStringLiteral("Rastreabilidade de CP2 não foi definida") },
        { "CP2 com notificação depois da validade",
            [] {
                Padrao p = calibrador(false, true);
                // Brought forward so that the builder's default notification falls after it. The
                // other dates keep their valid defaults.
                campo(p, parte::cp2, &Rastreio::validade, QStringLiteral("30/11/2025"));
                return p;
            },
            QStringLiteral("Data da próxima notificação tem que ser menor que a validade") },
        { "entrada desmarcada não é verificada",
            [] {
                Padrao p = calibrador(true, false);
                // Text that is no date at all goes unnoticed, because CP2 is off in this
                // calibrator.
                campo(p, parte::cp2, &Rastreio::validade, QStringLiteral("lixo"));
                return p;
            },
            {} },
        { "termopar sem rastreabilidade",
            [] {
                Padrao p = termopar();
                campo(p, parte::tp, &Rastreio::rastr, {});
                return p;
            },
            QStringLiteral("Rastreabilidade não foi definida") },
        { "termorresistência com validade impossível",
            [] {
                Padrao p = termorresistencia();
                // April has 30 days, so this is refused as a date before it is compared with
                // anything.
                campo(p, parte::tr, &Rastreio::validade, QStringLiteral("31/04/2026"));
                return p;
            },
            QStringLiteral("Data inválida") },
        { "notificação igual à validade aceita",
            [] {
                Padrao p = termorresistencia();
                // Equality passes, although the refusal text says that the notification must be
                // earlier than the validity.
                p.proxima_notificacao = validade_ok;
                return p;
            },
            {} },
        { "notificação um dia depois da validade",
            [] {
                Padrao p = termorresistencia();
                // With the case above this pins the boundary: validade_ok itself is accepted and
                // 11/01/2026 is not.
                p.proxima_notificacao = QStringLiteral("11/01/2026");
                return p;
            },
            QStringLiteral("Data da próxima notificação tem que ser menor que a validade") },
        { "forno MAT Nimbel sem BT nem VX aceito",
            [] { return forno(QStringLiteral("MAT"), QStringLiteral("Nimbel")); }, {} },
        { "forno BAT Plurex aceito", [] { return forno(QStringLiteral("BAT"), QStringLiteral("Plurex")); },
            {} },
        { "forno: AT é verificado antes de BT",
            [] {
                Padrao p = forno(QStringLiteral("BAT"), QStringLiteral("Plurex"));
                // BT is broken first and AT second, yet AT is reported: the result follows the
                // check's order, not the order of the edits.
                campo(p, parte::bt, &Rastreio::num_cert, {});
                campo(p, parte::at, &Rastreio::num_cert, {});
                return p;
            },
            QStringLiteral("Rastreabilidade de AT não foi definida") },
        { "forno: BT antes de MT",
            [] {
                // With the previous case this fixes the order AT, BT, MT. BMT is a model that
                // needs both BT and MT.
                Padrao p = forno(QStringLiteral("BMT"), QStringLiteral("Nimbel"));
                campo(p, parte::bt, &Rastreio::rastr, {});
                campo(p, parte::mt, &Rastreio::rastr, {});
                return p;
            },
            QStringLiteral("Rastreabilidade de BT não foi definida") },
        { "forno: MT vazio",
            [] {
                Padrao p = forno(QStringLiteral("MAT"), QStringLiteral("Nimbel"));
                // An empty validity is reported as missing traceability, not as an invalid date.
                campo(p, parte::mt, &Rastreio::validade, {});
                return p;
            },
            QStringLiteral("Rastreabilidade de MT não foi definida") },
        { "forno Oderan sem VX",
            [] {
                Padrao p = forno(QStringLiteral("BT"), QStringLiteral("Oderan"));
                // Oderan and Plurex furnaces need the VX record, while the Nimbel furnace accepted
                // above does without it.
                campo(p, parte::vx, &Rastreio::ultima_calibracao, {});
                return p;
            },
            QStringLiteral("Rastreabilidade do Termovix não foi definida") },
        { "forno Plurex com VX calibrado amanhã",
            [] {
                Padrao p = forno(QStringLiteral("AT"), QStringLiteral("Plurex"));
                // VX goes through the same date rules as the other parts, with today as the limit.
                campo(p, parte::vx, &Rastreio::ultima_calibracao, QStringLiteral("15/03/2025"));
                return p;
            },
            QStringLiteral("Data da última calibração não pode ser maior que a data de hoje (14/03/2025)") },
        { "modelo sem rastreabilidade nunca é salvo", [] { return padrao_base(9, QStringLiteral("X")); },
            msg_modelo_sem_rastreabilidade },
    };
    return c;
}

} // namespace

class TestePadroesVerificacao : public QObject {
    Q_OBJECT

private slots:
    // Passes an index instead of the case, since Caso is not a registered metatype. The case's
    // nome becomes the row name shown on failure.
    void verificacao_data()
    {
        QTest::addColumn<int>("indice");
        for (std::size_t i = 0; i < casos().size(); ++i)
            QTest::newRow(casos()[i].nome) << int(i);
    }

    void verificacao()
    {
        QFETCH(int, indice);
        const Caso& caso = casos()[indice];
        const std::optional<Recusa> r = verificar_padrao(caso.padrao(), hoje);
        // An empty expected message means that the standard must be accepted, so there is no
        // refusal to inspect afterwards.
        if (caso.mensagem.isEmpty()) {
            // The failure text is guarded because r holds nothing when the case passes.
            QVERIFY2(!r, qPrintable(r ? r->mensagem : QString()));
            return;
        }
        QVERIFY(r);
        QCOMPARE(r->mensagem, caso.mensagem);
        QCOMPARE(r->com_glifo, caso.com_glifo);
        // Checks the text the user sees, with or without the glyph, apart from the bare message
        // compared above.
        QCOMPARE(texto_recusa(*r), caso.com_glifo ? glifo_erro + caso.mensagem : caso.mensagem);
    }

    // A part that the model does not use still gets a record, but an emptied one, so the stored
    // set has the same shape for each furnace.
    void gravacao_esvazia_o_que_nao_esta_em_uso()
    {
        Padrao p = forno(QStringLiteral("MAT"), QStringLiteral("Nimbel"));
        // A MAT Nimbel uses neither BT nor VX. Both are filled here as if left over from an
        // earlier choice of model.
        p.rastreio_editavel(parte::bt) = rastreio(parte::bt);
        p.rastreio_editavel(parte::vx) = rastreio(parte::vx);
        const Padrao g = preparar_gravacao(p);
        QCOMPARE(g.rastreios.size(), 4);
        QStringList codigos;
        for (const Rastreio& r : g.rastreios)
            codigos << r.nome_esp;
        // The order is fixed by the preparation; BT and VX were added last here and still come out
        // first and last.
        QCOMPARE(codigos, (QStringList { "BT", "MT", "AT", "VX" }));
        // Emptying keeps the part's code and the furnace tag and clears the other four fields.
        QCOMPARE(*g.rastreio(parte::bt), (Rastreio { "BT", "FOR-01", {}, {}, {}, {} }));
        QCOMPARE(*g.rastreio(parte::vx), (Rastreio { "VX", "FOR-01", {}, {}, {}, {} }));
        QCOMPARE(g.rastreio(parte::mt)->validade, validade_ok);
        // For furnace parts the identification is the tag of the furnace itself.
        QCOMPARE(g.rastreio(parte::mt)->identificacao, QStringLiteral("FOR-01"));
    }

    void gravacao_das_incertezas()
    {
        Padrao p = calibrador(true, false);
        // Spaces are trimmed and the comma becomes a point: " 0,05 " is stored as "0.05".
        p.incerteza_cp1 = QStringLiteral(" 0,05 ");
        p.incerteza_cp2 = QStringLiteral("7"); // typed while CP2 was unchecked
        // A complete record for the unchecked input, to prove that the checkbox decides and not
        // the presence of data.
        p.rastreio_editavel(parte::cp2)
            = rastreio(parte::cp2, validade_ok, ultima_ok, QStringLiteral("MOD-B"));
        const Padrao g = preparar_gravacao(p);
        QCOMPARE(g.incerteza_cp1, QStringLiteral("0.05"));
        // The typed 7 is dropped, because CP2 is off.
        QCOMPARE(g.incerteza_cp2, QString());
        QCOMPARE(g.rastreio(parte::cp1)->identificacao, QStringLiteral("MOD-A"));
        // Unlike an unused furnace part, an unused input loses its identification too, since that
        // names a module and not the calibrator.
        QCOMPARE(*g.rastreio(parte::cp2), (Rastreio { "CP2", {}, {}, {}, {}, {} }));
        // The calibrator's own record carries the calibrator tag, while CP1 above keeps MOD-A.
        QCOMPARE(g.rastreio(parte::kestro)->identificacao, QStringLiteral("KES-01"));

        Padrao sem_modulo = calibrador(true, true);
        // The main switch overrides the two inputs: with it off, both flags, the uncertainty and
        // the CP1 dates are cleared, although the inputs were still checked.
        sem_modulo.mod_pressao = false;
        const Padrao s = preparar_gravacao(sem_modulo);
        QVERIFY(!s.mod_cp1 && !s.mod_cp2);
        QVERIFY(s.incerteza_cp1.isEmpty() && s.rastreio(parte::cp1)->validade.isEmpty());
    }

    // The wire count has no meaning for a thermocouple, so it is stored as no value at all, not as
    // an empty text.
    void termopar_nao_guarda_fios()
    {
        Padrao p = termopar();
        p.qtd_fios = QStringLiteral("3 fios");
        QVERIFY(!preparar_gravacao(p).qtd_fios);
        QCOMPARE(*preparar_gravacao(termorresistencia()).qtd_fios, QStringLiteral("4 fios"));
    }
};

// No widgets are involved, so the test runs without a display.
QTEST_GUILESS_MAIN(TestePadroesVerificacao)
#include "test_padroes_verificacao.moc"
