// An Ambiente that lacks a service fails with the service's name where it is asked
// for, instead of dereferencing a null pointer later.
#include "ambiente_de_teste.h"
#include "base/ambiente.h"

#include <QTest>

using namespace termovix;

// Checks that an Ambiente reports a missing service by throwing ServicoAusente, both from exigir
// and from the helpers that need a service. The data-driven test starts from a complete Ambiente,
// lets a function pointer carried in the row set one member to null, then compares the service and
// the message in the exception. The second test clears three members and calls the helpers
// directly. The metatype declarations let Servico and that function pointer type travel as QTest
// columns.
Q_DECLARE_METATYPE(termovix::Servico)
Q_DECLARE_METATYPE(void (*)(termovix::Ambiente&))

class TesteAmbiente : public QObject {
    Q_OBJECT
private slots:
    void exigir_nomeia_o_servico_ausente_data();
    void exigir_nomeia_o_servico_ausente();
    void ajudantes_falham_sem_o_seu_servico();
};

using Tirar = void (*)(Ambiente&);

namespace {

const std::initializer_list<Servico> todos = { Servico::mensagens, Servico::toasts, Servico::relogio,
    Servico::temporizadores, Servico::escolhas, Servico::prompts, Servico::portas, Servico::http };

} // namespace

void TesteAmbiente::exigir_nomeia_o_servico_ausente_data()
{
    QTest::addColumn<Servico>("ausente");
    QTest::addColumn<QString>("nome");
    // A lambda has its own type, so the rows wrap each one in Tirar(...) to match this column's
    // type exactly.
    QTest::addColumn<Tirar>("tirar");
    QTest::newRow("mensagens") << Servico::mensagens << "mensagens"
                               << Tirar([](Ambiente& a) { a.mensagens = nullptr; });
    QTest::newRow("toasts") << Servico::toasts << "toasts" << Tirar([](Ambiente& a) { a.toasts = nullptr; });
    QTest::newRow("relogio") << Servico::relogio << "relogio"
                             << Tirar([](Ambiente& a) { a.relogio = nullptr; });
    QTest::newRow("temporizadores") << Servico::temporizadores << "temporizadores"
                                    << Tirar([](Ambiente& a) { a.temporizadores = nullptr; });
    QTest::newRow("escolhas") << Servico::escolhas << "escolhas"
                              << Tirar([](Ambiente& a) { a.escolhas = nullptr; });
    QTest::newRow("prompts") << Servico::prompts << "prompts"
                             << Tirar([](Ambiente& a) { a.prompts = nullptr; });
    QTest::newRow("portas") << Servico::portas << "portas" << Tirar([](Ambiente& a) { a.portas = nullptr; });
    QTest::newRow("http") << Servico::http << "http" << Tirar([](Ambiente& a) { a.http = nullptr; });
}

void TesteAmbiente::exigir_nomeia_o_servico_ausente()
{
    QFETCH(Servico, ausente);
    QFETCH(QString, nome);
    QFETCH(Tirar, tirar);
    teste::AmbienteDeTeste t;
    Ambiente amb = t.ambiente();
    // The complete Ambiente has to pass first, so that the exception below can only come from the
    // member that tirar clears.
    amb.exigir(todos);

    tirar(amb);
    try {
        amb.exigir(todos);
        QFAIL("exigir aceitou um Ambiente sem o serviço");
    } catch (const ServicoAusente& e) {
        QCOMPARE(e.servico, ausente);
        // For the row "http" the full text is "Ambiente sem o serviço http"; what() is decoded as
        // UTF-8 because of the ç.
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Ambiente sem o serviço ") + nome);
    }
    // The services still present are not reported.
    for (const Servico s : todos)
        if (s != ausente)
            amb.exigir({ s });
}

void TesteAmbiente::ajudantes_falham_sem_o_seu_servico()
{
    teste::AmbienteDeTeste t;
    Ambiente amb = t.ambiente();
    amb.relogio = nullptr;
    amb.temporizadores = nullptr;
    amb.toasts = nullptr;
    QVERIFY_THROWS_EXCEPTION(ServicoAusente, amb.hoje());
    QVERIFY_THROWS_EXCEPTION(ServicoAusente, amb.depois(10, nullptr, [] {}));
    QVERIFY_THROWS_EXCEPTION(ServicoAusente, amb.toast(TipoToast::info, nullptr, "t", "m"));
    // Without toasts a database error would have nowhere to go.
    QVERIFY_THROWS_EXCEPTION(ServicoAusente, amb.conector(nullptr));
}

QTEST_GUILESS_MAIN(TesteAmbiente)
#include "test_ambiente.moc"
