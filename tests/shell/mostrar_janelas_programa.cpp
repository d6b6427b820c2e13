// Opens every window of the program's catalogue, as the main window would, over a
// fresh copy of the shipped databases, and saves each window as a PNG in the folder
// given, to look at the layouts at a real screen size:
//   TERMOVIX_SHIPPED_DIR=… TERMOVIX_ASSETS_DIR=…
//     xvfb-run -a -s "-screen 0 1366x768x24" mostrar_janelas_programa pasta
// Questions are answered "sim", choosers and prompts are cancelled, and timers
// never fire, so each window shows what it opens with.
#include "ambiente_de_teste.h"
#include "app/janelas.h"
#include "kit/catalogo_janelas.h"
#include "shell/recursos_instalacao.h"
#include "store/revisoes.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QSet>
#include <QTest>
#include <cstdio>

using namespace termovix;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString saida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("janelas");
    QDir().mkpath(saida);

    teste::AmbienteDeTeste t;
    preparar_aplicacao(app, t.ambiente().instalacao);
    Connector banco = t.banco();
    banco.insert(QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo) "
                                "VALUES (1, 'ana', 'x', '1', 'Ana Souza')"));
    const Sessao sessao { QStringLiteral("ana"), banco.codigo_inserido };
    banco.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"),
        { sessao.id_usuario });
    // As the start-up leaves it: at the current schema, with its audit trail.
    revisoes::atualizar(t.ambiente().instalacao.nome_banco(), {});

    CatalogoJanelas catalogo;
    registrar_janelas(catalogo);
    QMainWindow principal;
    principal.showMaximized();

    const QStringList entradas { entrada::cadastre_se, entrada::notificacoes, entrada::verificar_atualizacoes,
        entrada::backup_salvar, entrada::backup_restaurar, entrada::backup_configurar_pasta,
        entrada::certificado_emissor, entrada::certificado_logo, entrada::certificado_assinatura,
        entrada::certificado_textos, entrada::certificado_numero, entrada::certificado_configurar_pasta,
        entrada::multical_sensores_nova, entrada::multical_ver_todas, entrada::multical_indicadores_nova,
        entrada::clientes_cadastrar, entrada::clientes_ver, entrada::padroes_cadastrar, entrada::padroes_ver,
        entrada::instrumentos_cadastrar, entrada::instrumentos_ver, entrada::usuarios_cadastrar,
        entrada::usuarios_editar_meu, entrada::usuarios_ver, entrada::unidades, entrada::faixas,
        entrada::sobre, entrada::trilha_auditoria };
    for (const QString& chave : entradas) {
        if (!catalogo.tem(chave))
            continue;
        const QWidgetList antes = QApplication::topLevelWidgets();
        catalogo.abrir(chave, t, sessao, &principal);
        QTest::qWait(300);
        int n = 0;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (antes.contains(janela) || !janela->isVisible())
                continue;
            QString nome = chave;
            nome.replace(QLatin1Char('/'), QLatin1Char('_'));
            if (n++)
                nome += QStringLiteral("_%1").arg(n);
            janela->grab().save(QStringLiteral("%1/%2.png").arg(saida, nome));
            std::printf("%s: %dx%d\n", qPrintable(nome), janela->width(), janela->height());
            janela->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
