// Point distribution: the spacing, the duplicate check, a single point, the instrument
// variant's checks, rounding and currents, and both dialogs against their caller's table.
#include "ambiente_de_teste.h"
#include "faixa_de_teste.h"
#include "instruments/distribuicao_pontos.h"
#include "instruments/distribuir_pontos.h"
#include "instruments/distribuir_pontos_multicalibracoes.h"
#include "instruments/distribuir_pontos_multicalibracoes_ux.h"
#include "instruments/distribuir_pontos_ux.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QtTest>

using namespace termovix;
using teste::faixa_de_teste;

namespace {

// Keeps just the point texts, in row order, so that one QCOMPARE against a QStringList checks the
// values, their count and their order together.
QStringList pontos_de(const ResultadoDistribuicao& r)
{
    QStringList p;
    for (const LinhaDistribuida& l : r.linhas)
        p.append(l.ponto);
    return p;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data runs first and feeds
// its rows to the slot with the same name without the suffix, so such a pair must be renamed
// together.
class TestDistribuicao : public QObject {
    Q_OBJECT
private slots:
    // The column names and types must match the QFETCH lines of distribuir(), because Qt Test
    // looks the columns up by name and checks the type at run time.
    void distribuir_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("casas");
        QTest::addColumn<QStringList>("esperado");
        // Both ends are included, so n points have n - 1 gaps: 100 / 4 = 25.
        QTest::newRow("cinco de 0 a 100")
            << 5 << 0.0 << 100.0 << 2 << QStringList { "0.00", "25.00", "50.00", "75.00", "100.00" };
        // A final value below the initial one gives a negative step, (0 - 100) / 2 = -50, and the
        // order typed is kept.
        QTest::newRow("descendo") << 3 << 100.0 << 0.0 << 2 << QStringList { "100.00", "50.00", "0.00" };
        // The step is 10 / 3, so the third point is 6.67. It must come out as "6" and not "7":
        // surplus decimals are cut, not rounded.
        QTest::newRow("sem casas corta") << 4 << 0.0 << 10.0 << 0 << QStringList { "0", "3", "6", "10" };
        // Zero points is a valid request. The result holds an empty list, which differs from the
        // result without a value that marks a refusal.
        QTest::newRow("zero pontos") << 0 << 0.0 << 10.0 << 2 << QStringList {};
        // One point: the step would divide by zero; the point is the initial value.
        QTest::newRow("um ponto") << 1 << 12.5 << 80.0 << 1 << QStringList { "12.5" };
        // Equal ends are accepted here because a single point has nothing to repeat. With two
        // points the same interval is refused, see duplicados_recusados().
        QTest::newRow("um ponto sem intervalo") << 1 << 5.0 << 5.0 << 2 << QStringList { "5.00" };
        // The points are -0.001, 0 and 0.001, too close together for two decimals. distribuir()
        // picks this row out by its name and expects a refusal, so the list given here is not
        // compared.
        QTest::newRow("negativos sem sinal no zero")
            << 3 << -0.001 << 0.001 << 2 << QStringList { "0.00", "0.00", "0.00" };
    }
    void distribuir()
    {
        QFETCH(int, n);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, casas);
        QFETCH(QStringList, esperado);
        const auto r = distribuicao::distribuir(n, a, b, casas);
        // The row is recognised by its tag, so the text must stay equal to the one in
        // distribuir_data(). Otherwise the row would fall through to the checks for accepted
        // distributions.
        if (QTest::currentDataTag() == QByteArray("negativos sem sinal no zero")) {
            QVERIFY(!r); // all three print alike
            return;
        }
        // QVERIFY leaves the function when it fails, so the line below does not dereference a
        // result without a value.
        QVERIFY(r);
        QCOMPARE(*r, esperado);
    }

    void duplicados_recusados()
    {
        // One decimal between 0 and 1 can write 11 different texts, 0.0 to 1.0. Twenty points must
        // repeat some of them, while the eleven of the next line fit exactly with a step of 0.1.
        QVERIFY(!distribuicao::distribuir(20, 0, 1, 1));
        QVERIFY(distribuicao::distribuir(11, 0, 1, 1));
        // With both ends at 5 the two points print alike, so the result is refused whatever the
        // number of decimals.
        QVERIFY(!distribuicao::distribuir(2, 5, 5, 2));
    }

    void multicalibracao()
    {
        // The arguments are texts in the order quantity, initial value, final value. No resolution
        // is passed, and the points come out with two decimals.
        auto r = Distribuir_pontos_multicalibracoes::confirmar(
            QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("100"));
        QCOMPARE(r.situacao, ResultadoDistribuicaoMulti::Situacao::concluido);
        QCOMPARE(r.linhas.size(), 5);
        // A row is a pair of texts: the ordinal, which starts at 1, and then the point.
        QCOMPARE(r.linhas.first(), (QStringList { QStringLiteral("1°"), QStringLiteral("0.00") }));
        QCOMPARE(r.linhas.last(), (QStringList { QStringLiteral("5°"), QStringLiteral("100.00") }));
        // A decimal comma is accepted on input, but the point is written with a dot and filled up
        // to two decimals: "10,5" becomes "10.50".
        r = Distribuir_pontos_multicalibracoes::confirmar(
            QStringLiteral("3"), QStringLiteral("10,5"), QStringLiteral("20"));
        QCOMPARE(r.linhas.first().at(1), QStringLiteral("10.50"));
        // "1e3" is a number to the usual text conversions, so converting the text is not enough as
        // a check. The exponent has to be refused just like a letter.
        for (const QString& digitado : { QStringLiteral("x"), QStringLiteral("1e3") }) {
            r = Distribuir_pontos_multicalibracoes::confirmar(
                QStringLiteral("3"), digitado, QStringLiteral("1"));
            QCOMPARE(r.titulo, QStringLiteral("Informe apenas números e um separador decimal"));
        }
        // The numbers are checked before the quantity.
        r = Distribuir_pontos_multicalibracoes::confirmar(
            QStringLiteral("2,5"), QStringLiteral("0"), QStringLiteral("1"));
        // "2,5" would pass as a decimal number, but the quantity must be whole. It is refused
        // rather than cut to 2.
        QCOMPARE(r.titulo, QStringLiteral("A quantidade de pontos deve ser um número inteiro"));
        // Two decimals give 11 different texts from 0.00 to 0.10, far fewer than 99. This outcome
        // has its own state, duplicado, and carries a text as well as a title.
        r = Distribuir_pontos_multicalibracoes::confirmar(
            QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("0.1"));
        QCOMPARE(r.situacao, ResultadoDistribuicaoMulti::Situacao::duplicado);
        QCOMPARE(r.titulo, QStringLiteral("Erro na distribuição de pontos"));
        QCOMPARE(r.texto, QStringLiteral("Muitos valores distribuidos para o intervalo informado"));
    }

    // Several rows break more than one rule at once, and the expected title shows which check
    // comes first. Changing the order of the checks in confirmar() therefore breaks rows here even
    // if each check still works.
    void instrumento_recusas_data()
    {
        QTest::addColumn<int>("id_tipo");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("erro");
        const QString obrig = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos");
        const QString num = QStringLiteral("Digite apenas números e um separador decimal");
        // The initial value, final value and resolution are empty too, yet the message about the
        // quantity wins over the one about required fields.
        QTest::newRow("quantidade primeiro")
            << 3 << ""
            << ""
            << "x"
            << ""
            << "" << QStringLiteral("A quantidade de pontos deve ser um número inteiro");
        // With 4 mA at 0 and 20 mA at 150, the value 160 gives 4 + 16 * 160 / 150, about 21.07 mA.
        // The resolution is empty as well, so the current is checked before the required fields.
        QTest::newRow("corrente acima") << 3 << "0"
                                        << "160"
                                        << "5"
                                        << ""
                                        << "" << QStringLiteral("O valor de corrente ultrapassou 20 mA");
        // Here -10 gives 4 - 16 * 10 / 150, about 2.93 mA.
        QTest::newRow("corrente abaixo") << 3 << "-10"
                                         << "100"
                                         << "5"
                                         << ""
                                         << "0.1" << QStringLiteral("O valor de corrente é menor que 4 mA");
        // An empty field has no current to compare, so the current check must let it through and
        // leave the message to the check of required fields.
        QTest::newRow("inicial vazio nao falha a corrente") << 3 << ""
                                                            << "100"
                                                            << "5"
                                                            << ""
                                                            << "0.1" << obrig;
        // The tolerance is also empty, but it is optional: other tests finish without it. The
        // empty resolution is what causes the refusal.
        QTest::newRow("resolucao vazia") << 2 << "0"
                                         << "100"
                                         << "5"
                                         << ""
                                         << "" << obrig;
        QTest::newRow("nao numerico") << 3 << "abc"
                                      << "100"
                                      << "5"
                                      << ""
                                      << "0.1" << num;
        // The tolerance may be left out, but once something is typed it has to be a number.
        QTest::newRow("tolerancia nao numerica") << 2 << "0"
                                                 << "100"
                                                 << "5"
                                                 << "t"
                                                 << "0.1" << num;
        QTest::newRow("fora da faixa")
            << 2 << "0"
            << "1301"
            << "5"
            << ""
            << "0.1" << QStringLiteral("O valor informado está fora dos limites da faixa");
        // The range of this row runs from -10 to 200, so -1 lies inside it and its current, about
        // 4.69 mA, is valid. The value is refused because the module starts at 0.
        QTest::newRow("fora do modulo (tipo 5)")
            << 5 << "-1"
            << "100"
            << "5"
            << ""
            << "0.1" << QStringLiteral("O valor informado está fora dos limites do módulo padrão");
    }
    void instrumento_recusas()
    {
        QFETCH(int, id_tipo);
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        QFETCH(QString, quantidade);
        QFETCH(QString, tolerancia);
        QFETCH(QString, resolucao);
        // These limits are chosen by type so that a row breaks the rule it is named after. Type 5
        // needs a range wider than its module at the lower end, and type 2 needs a lower limit of
        // -200.
        const QString vinte = id_tipo == 5 ? QStringLiteral("200") : QStringLiteral("150");
        const QString minimo = id_tipo == 2 ? QStringLiteral("-200") : QStringLiteral("0");
        const QString quatro = id_tipo == 5 ? QStringLiteral("-10") : QStringLiteral("0");
        const Distribuir_pontos d(faixa_de_teste(id_tipo, minimo, QStringLiteral("1300"), quatro, vinte));
        const ResultadoDistribuicao r = d.confirmar({ inicial, final_, quantidade, tolerancia, resolucao });
        QCOMPARE(r.situacao, ResultadoDistribuicao::Situacao::recusado);
        // QTEST compares with the "erro" column of the current row directly, so that column needs
        // no QFETCH.
        QTEST(r.titulo, "erro");
        QCOMPARE(r.texto, QString());
    }

    void manometro_e_o_modulo()
    {
        // Gauge 0 to 30 on a module 0 to 20: within the gauge, outside the module.
        const Distribuir_pontos d(faixa_de_teste(
            1, QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.0"), QStringLiteral("30.0")));
        // The second and third arguments of faixa_de_teste are the module for this type, and the
        // last two are the gauge. The value 25 is below 30 but above 20.
        QCOMPARE(d.confirmar({ "0", "25", "3", "", "0.1" }).titulo,
            QStringLiteral("O valor informado está fora dos limites do módulo padrão"));
        // The value 31 is beyond both limits, and the title shows that the gauge's own range is
        // checked before the module.
        QCOMPARE(d.confirmar({ "0", "31", "3", "", "0.1" }).titulo,
            QStringLiteral("O valor informado está fora dos limites da faixa"));
    }

    void instrumento_arredonda_e_distribui()
    {
        const Distribuir_pontos d(faixa_de_teste(2, QStringLiteral("-200"), QStringLiteral("1300")));
        ResultadoDistribuicao r = d.confirmar({ "10.6", "20.4", "10", "0,6", "1.0" });
        QCOMPARE(r.situacao, ResultadoDistribuicao::Situacao::concluido);
        // d = 1 here ("1.0"): from 10.6 to 20.4 in steps of 1.0888…
        QCOMPARE(r.inicial, std::optional<QString>(QStringLiteral("10.6")));

        // Without decimals in the resolution, the ends are rounded first, to 11 and 20, and the
        // step becomes 9 / 9 = 1. Spacing from 10.6 to 20.4 and cutting afterwards would give 10,
        // 11, 12, 13, 14, 16 and so on, with 15 missing.
        r = d.confirmar({ "10.6", "20.4", "10", "0,6", "1" });
        QCOMPARE(r.situacao, ResultadoDistribuicao::Situacao::concluido);
        QCOMPARE(pontos_de(r), (QStringList { "11", "12", "13", "14", "15", "16", "17", "18", "19", "20" }));
        QCOMPARE(r.linhas.first().resolucao, QStringLiteral("1"));
        // The tolerance is rounded to the decimals of the resolution, so "0,6" becomes "1".
        QCOMPARE(r.linhas.first().tolerancia, QStringLiteral("1"));
        QCOMPARE(r.linhas.first().salvo, QStringLiteral("não"));
        QCOMPARE(r.linhas.first().corrente, QString());
        QVERIFY(!r.inicial); // d = 0 leaves the fields as typed

        // A resolution without its leading zero is accepted and written back as "0.001". Its three
        // decimals then set the format of the tolerance and the points.
        r = d.confirmar({ "0", "1", "3", "0.25", ".001" });
        QCOMPARE(r.linhas.first().tolerancia, QStringLiteral("0.250"));
        QCOMPARE(r.linhas.first().resolucao, QStringLiteral("0.001"));
        QCOMPARE(pontos_de(r), (QStringList { "0.000", "0.500", "1.000" }));
        // With decimals in the resolution, the result also returns the two ends in their rounded
        // form.
        QCOMPARE(r.inicial, std::optional<QString>(QStringLiteral("0.000")));
        QCOMPARE(r.final_, std::optional<QString>(QStringLiteral("1.000")));

        r = d.confirmar({ "0", "10", "3", "-0,5", "0,1" });
        QCOMPARE(r.linhas.first().tolerancia, QStringLiteral("-0.5")); // the minus sign is kept here

        // Twenty points do not fit the 11 texts that one decimal allows between 0 and 1. The
        // result must then hold no rows at all, not a partial list.
        r = d.confirmar({ "0", "1", "20", "", "0.1" });
        QCOMPARE(r.situacao, ResultadoDistribuicao::Situacao::duplicado);
        QVERIFY(r.linhas.isEmpty());

        r = d.confirmar({ "0", "1", "0", "", "0.1" });
        QCOMPARE(r.situacao, ResultadoDistribuicao::Situacao::concluido);
        QVERIFY(r.linhas.isEmpty());

        // A single point takes the initial value, and the final value 50 plays no part. The empty
        // tolerance becomes a fixed text instead of an empty cell.
        r = d.confirmar({ "7", "50", "1", "", "0.1" });
        QCOMPARE(pontos_de(r), (QStringList { "7.0" }));
        QCOMPARE(r.linhas.first().tolerancia, QStringLiteral("não definida"));
    }

    void instrumento_correntes()
    {
        const Distribuir_pontos d(faixa_de_teste(
            3, QStringLiteral("-200"), QStringLiteral("850"), QStringLiteral("0"), QStringLiteral("150")));
        QVERIFY(d.mostra_corrente());
        // The current is linear, 4 + 16 * 50 / 150, and keeps the full precision of a double
        // instead of following the resolution.
        QCOMPARE(d.calcula_corrente(QStringLiteral("50")), QStringLiteral("9.333333333333334"));
        // A decimal comma works here too, and a whole result keeps one decimal: "12.0", not "12".
        QCOMPARE(d.calcula_corrente(QStringLiteral("75,0")), QStringLiteral("12.0"));
        QCOMPARE(d.calcula_corrente(QStringLiteral("")), QString());
        const ResultadoDistribuicao r = d.confirmar({ "0", "150", "4", "", "1" });
        QCOMPARE(r.linhas.at(1).ponto, QStringLiteral("50"));
        QCOMPARE(r.linhas.at(1).corrente, QStringLiteral("9.333333333333334"));
        QCOMPARE(r.linhas.last().corrente, QStringLiteral("20.0"));
        // When 4 mA and 20 mA stand for the same value, the span is zero and the formula would
        // divide by it. The answer is an empty text.
        const Distribuir_pontos igual(faixa_de_teste(
            3, QStringLiteral("-200"), QStringLiteral("850"), QStringLiteral("5"), QStringLiteral("5")));
        QCOMPARE(igual.calcula_corrente(QStringLiteral("5")), QString());
    }

    void abertura_sem_faixa()
    {
        // The last two arguments of faixa_de_teste are left out, so the range has no limits for
        // the current. The message returned depends on the type.
        QCOMPARE(Distribuir_pontos(faixa_de_teste(5, "0", "10")).verifica_corrente(),
            QStringLiteral("Defina a faixa 4-20mA do transmissor antes de adicionar/editar pontos"));
        QCOMPARE(Distribuir_pontos(faixa_de_teste(8, "0", "10")).verifica_corrente(),
            QStringLiteral("Defina a faixa do indicador de pressão antes de adicionar/editar pontos"));

        teste::AmbienteDeTeste amb;
        QWidget dono;
        // Opening must return null and leave a toast. The empty destination is enough because no
        // dialog exists to call it.
        QVERIFY(!abrir_distribuir_pontos(amb, faixa_de_teste(3, "0", "10"), {}, &dono));
        QVERIFY(amb.toasts.contem(TipoToast::error,
            QStringLiteral("Defina a faixa 4-20mA do transmissor antes de adicionar/editar pontos"),
            QString()));
    }

    void dialogo_instrumento()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        // An old row lets the test see that the table is emptied before new rows go in.
        LinhaDistribuida velha;
        velha.ponto = QStringLiteral("velho");
        QList<LinhaDistribuida> tabela { velha };
        int renumerou = 0;
        // The dialog reaches the caller's table through these three functions alone. They capture
        // local variables by reference, so those variables must still exist whenever the dialog
        // calls them.
        DestinoDistribuicao destino;
        destino.esvaziar = [&] { tabela.clear(); };
        destino.acrescentar = [&](const LinhaDistribuida& l) { tabela.append(l); };
        destino.renumerar = [&] { ++renumerou; };
        // The QPointer turns null once the dialog is deleted, which lets the test tell an open
        // dialog from a closed one without touching freed memory.
        QPointer<Distribuir_pontos_ux> tela = abrir_distribuir_pontos(amb,
            faixa_de_teste(
                3, QStringLiteral("-200"), QStringLiteral("850"), QStringLiteral("0"), QStringLiteral("150")),
            destino, &dono);
        QVERIFY(tela);
        QCOMPARE(tela->windowTitle(), QStringLiteral("Distribuir pontos"));
        QCOMPARE(tela->quantidade->value(), 5);
        tela->inicial->setText(QStringLiteral("0"));
        tela->final_->setText(QStringLiteral("75"));
        // The currents follow the text as it is typed, before any confirmation: 75 is half of 150,
        // so 4 + 8 = 12 mA.
        QCOMPARE(tela->inicial_ma->text(), QStringLiteral("4.0"));
        QCOMPARE(tela->final_ma->text(), QStringLiteral("12.0"));
        tela->final_->setText(QStringLiteral("160"));
        tela->resolucao->setText(QStringLiteral("1"));
        tela->btn_confirmar->click();
        QVERIFY(amb.toasts.contem(
            TipoToast::error, QStringLiteral("O valor de corrente ultrapassou 20 mA"), QString()));
        QVERIFY(tela);

        // Too many points for the decimals: the table is emptied, the dialog stays.
        tela->final_->setText(QStringLiteral("1"));
        tela->resolucao->setText(QStringLiteral("0.1"));
        tela->quantidade->setValue(20);
        tela->btn_confirmar->click();
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Erro na distribuição de pontos"),
            QStringLiteral("Muitos valores distribuidos para o intervalo informado")));
        // The old row is gone although no new one was added, and the count below shows that the
        // renumbering was not called for an empty outcome.
        QVERIFY(tabela.isEmpty());
        QVERIFY(tela);
        QCOMPARE(renumerou, 0);

        tela->quantidade->setValue(3);
        // At a resolution of 0.1 the value 149.96 is rounded to 150.0, so the points are 0.0, 75.0
        // and 150.0. The middle one lies at 12 mA.
        tela->final_->setText(QStringLiteral("149,96"));
        tela->btn_confirmar->click();
        QCOMPARE(tabela.size(), 3);
        QCOMPARE(tabela.at(2).ponto, QStringLiteral("150.0"));
        QCOMPARE(tabela.at(1).corrente, QStringLiteral("12.0"));
        // One call covers the whole distribution, not one call for each added row.
        QCOMPARE(renumerou, 1);
        // The dialog may be deleted only once the event loop runs, so the test keeps processing
        // events until the pointer is null or the time is up.
        QTRY_VERIFY(!tela);
    }

    void dialogo_multicalibracao()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        QStandardItemModel tabela(0, 2);
        int renumerou = 0;
        // This dialog writes straight into the model it is given, with the ordinal in column 0 and
        // the point in column 1. The callback is left with the renumbering.
        auto* tela = new Distribuir_pontos_multicalibracoes_ux(
            amb, QStringLiteral("°C"), &tabela, [&] { ++renumerou; }, &dono);
        // The raw pointer dangles once the dialog has closed, so the last check must ask this
        // guard instead.
        QPointer<QWidget> guarda(tela);
        tela->show();
        QCOMPARE(tela->unidade->text(), QStringLiteral("°C"));
        tela->inicial->setText(QStringLiteral("100"));
        tela->final_->setText(QStringLiteral("0"));
        tela->quantidade->setValue(3);
        tela->btn_confirmar->click();
        QCOMPARE(tabela.rowCount(), 3);
        QCOMPARE(tabela.item(0, 0)->text(), QStringLiteral("1°"));
        // The first row holds the higher value, because the points run from 100 down to 0 as
        // typed: 100.00, 50.00, 0.00.
        QCOMPARE(tabela.item(0, 1)->text(), QStringLiteral("100.00"));
        QCOMPARE(tabela.item(2, 1)->text(), QStringLiteral("0.00"));
        QCOMPARE(renumerou, 1);
        QTRY_VERIFY(!guarda);
    }
};

// The dialogs need a QApplication, which this macro creates. The moc file is included afterwards
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestDistribuicao)
#include "test_distribuicao.moc"
