// Opens each standards window on a small test register and saves it as a picture,
// for a look at layout and texts:  xvfb-run -a mostrar_janelas_padroes <folder>
#include "ambiente_de_teste.h"
#include "apoio_padroes.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "standards/campo_data.h"
#include "standards/gravacao_padrao.h"
#include "standards/padrao_tela_detalhes.h"
#include "standards/padroes_tela_cadastrar.h"
#include "standards/padroes_tela_principal.h"
#include "standards/seletores_padroes.h"
#include "standards/verificacao_padrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace termovix;
using namespace termovix::padroes;
using namespace termovix::teste;

namespace {

// Set once in main() before the first picture. salvar() adds the slash between the folder and the
// file name.
QString pasta_saida;

// The wait runs the event loop for 150 ms, so that layout and painting settle before the grab. The
// .png ending selects the format, and a picture of the same name is replaced.
void salvar(QWidget* janela, const QString& nome)
{
    janela->show();
    QTest::qWait(150);
    janela->grab().save(pasta_saida + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

// Saves one picture for each tab, all at the same window size so they can be compared. Tabs are
// numbered from 1: "forno_editar" gives forno_editar_aba1.png for index 0.
void abas(Padrao_tela_detalhes* d, const QString& nome)
{
    auto* t = d->findChild<QTabWidget*>();
    d->resize(960, 700);
    for (int i = 0; i < t->count(); ++i) {
        t->setCurrentIndex(i);
        salvar(d, QStringLiteral("%1_aba%2").arg(nome).arg(i + 1));
    }
}

} // namespace

// The register is filled before any window opens, because the list, the details and the selectors
// show its records.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    estilo::aplicar_tema(app);
    pasta_saida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(pasta_saida);

    AmbienteDeTeste amb;
    Connector banco = amb.banco();
    incluir_padrao(banco, preparar_gravacao(calibrador(true, true, "KES-200-01")));
    Padrao bat = forno("BAT", "Plurex", "FORNO-BAT");
    // 14/03/2025 is the day the test environment takes as today, and a validity that ends today
    // already counts as expired, so the list has such a row to show.
    bat.rastreio_editavel("BT").validade = "14/03/2025";
    const qlonglong id_forno = *incluir_padrao(banco, preparar_gravacao(bat));
    Padrao tp = termopar("TP-REF-K");
    tp.proxima_notificacao = "01/03/2025";
    tp.rastreio_editavel("TP").ultima_calibracao = "01/02/2025";
    incluir_padrao(banco, preparar_gravacao(tp));
    const qlonglong id_tr = *incluir_padrao(banco, preparar_gravacao(termorresistencia("TR-REF-01")));

    auto* lista = new Padroes_tela_principal(amb);
    lista->resize(1300, 600);
    salvar(lista, QStringLiteral("lista"));

    auto* assistente = new Padroes_tela_cadastrar(amb);
    salvar(assistente, QStringLiteral("assistente"));

    auto* cal = new Padrao_tela_detalhes(amb, Modo::cadastrar, "Kestro 200", 2, 0, {});
    // The pressure module is ticked before CP1, as a user would have to do: chk_cp1 is disabled
    // until mod_pressao is on.
    cal->findChild<QCheckBox*>("mod_pressao")->setChecked(true);
    cal->findChild<QCheckBox*>("chk_cp1")->setChecked(true);
    cal->findChild<QLineEdit*>("identificacao")->setText("KES-NOVO");
    cal->findChild<Campo_data*>("proxima_notificacao")->definir_texto("01/12/2025");
    // The traceability is still blank, so this save is refused and the window stays open with its
    // message in the pictures.
    cal->salvar();
    abas(cal, QStringLiteral("calibrador_cadastrar"));

    abas(new Padrao_tela_detalhes(amb, Modo::editar, "Forno Termovix Lumic", 4, id_forno, {}),
        QStringLiteral("forno_editar"));
    abas(new Padrao_tela_detalhes(amb, Modo::visualizar, "Termorresistência", 6, id_tr, {}),
        QStringLiteral("termorresistencia_visualizar"));
    abas(new Padrao_tela_detalhes(amb, Modo::cadastrar, "Termopar", 5, 0, {}),
        QStringLiteral("termopar_cadastrar"));

    // Each selector gets a row selected only so that the picture shows the selection; nothing is
    // confirmed.
    auto* c = new Calibrador_tela_busca(amb, {});
    c->tabela()->selectRow(0);
    salvar(c, QStringLiteral("seletor_calibrador"));
    auto* f = new Forno_tela_busca(amb, {});
    f->tabela()->selectRow(0);
    salvar(f, QStringLiteral("seletor_forno"));
    auto* s = new Sensor_padrao_tela_busca(amb, Sensor_padrao_tela_busca::AoDefinir {});
    s->tabela()->selectRow(1);
    salvar(s, QStringLiteral("seletor_sensor"));
    return 0;
}
