// An Ambiente that lacks a service fails with the service's name where it is asked
// for, instead of dereferencing a null pointer later.
#include "ambiente_de_teste.h"
#include "base/ambiente.h"

#include <QTest>

using namespace termovix;

Q_DECLARE_METATYPE(termovix::Servico)

class TesteAmbiente : public QObject {
    Q_OBJECT
private slots:
    void exigir_nomeia_o_servico_ausente_data();
    void exigir_nomeia_o_servico_ausente();
    void ajudantes_falham_sem_o_seu_servico();
};

namespace {

void tirar(Ambiente& amb, Servico servico)
{
    switch (servico) {
    case Servico::mensagens:
        amb.mensagens = nullptr;
        break;
    case Servico::toasts:
        amb.toasts = nullptr;
        break;
    case Servico::relogio:
        amb.relogio = nullptr;
        break;
    case Servico::temporizadores:
        amb.temporizadores = nullptr;
        break;
    case Servico::escolhas:
        amb.escolhas = nullptr;
        break;
    case Servico::prompts:
        amb.prompts = nullptr;
        break;
    case Servico::portas:
        amb.portas = nullptr;
        break;
    case Servico::http:
        amb.http = nullptr;
        break;
    }
}

const std::initializer_list<Servico> todos = { Servico::mensagens, Servico::toasts, Servico::relogio,
    Servico::temporizadores, Servico::escolhas, Servico::prompts, Servico::portas, Servico::http };

} // namespace

void TesteAmbiente::exigir_nomeia_o_servico_ausente_data()
{
    QTest::addColumn<Servico>("ausente");
    QTest::addColumn<QString>("nome");
    QTest::newRow("mensagens") << Servico::mensagens << "mensagens";
    QTest::newRow("toasts") << Servico::toasts << "toasts";
    QTest::newRow("relogio") << Servico::relogio << "relogio";
    QTest::newRow("temporizadores") << Servico::temporizadores << "temporizadores";
    QTest::newRow("escolhas") << Servico::escolhas << "escolhas";
    QTest::newRow("prompts") << Servico::prompts << "prompts";
    QTest::newRow("portas") << Servico::portas << "portas";
    QTest::newRow("http") << Servico::http << "http";
}

void TesteAmbiente::exigir_nomeia_o_servico_ausente()
{
    QFETCH(Servico, ausente);
    QFETCH(QString, nome);
    teste::AmbienteDeTeste t;
    Ambiente amb = t.ambiente();
    amb.exigir(todos);

    tirar(amb, ausente);
    try {
        amb.exigir(todos);
        QFAIL("exigir aceitou um Ambiente sem o serviço");
    } catch (const ServicoAusente& e) {
        QCOMPARE(e.servico, ausente);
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
