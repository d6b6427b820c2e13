#include "backup/arquivos_backup.h"
#include "certificates/emissao_pendente.h"
#include "comm/registro_comunicacao.h"
#include "janelas.h"
#include "kit/catalogo_janelas.h"
#include "kit/texto_simples.h"
#include "shell/ambiente_padrao.h"
#include "shell/inicializacao.h"
#include "shell/recursos_instalacao.h"
#include "store/abertura_banco.h"
#include "store/caminhos.h"
#include "store/pasta_dados.h"
#include "store/verifica_integridade.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

using namespace termovix;

namespace {

// The executable's path from argument 0, made absolute and with links resolved: a file
// dialog may change the working folder later, and a bare name found through PATH says
// nothing of where the program lives.
QString caminho_do_executavel(const char* argumento0)
{
    const QString caminho = QString::fromLocal8Bit(argumento0);
    if (!caminho.contains(QLatin1Char('/')) && !caminho.contains(QLatin1Char('\\')))
        return QCoreApplication::applicationFilePath();
    // A link to the program (/usr/bin/termovix) leads to where its files are.
    const QFileInfo arquivo(caminho);
    const QString real = arquivo.canonicalFilePath();
    return real.isEmpty() ? arquivo.absoluteFilePath() : real;
}

bool pedido(int argc, char** argv, const char* opcao)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], opcao) == 0)
            return true;
    return false;
}

Instalacao localizar_instalacao(const char* argumento0, QString* problema)
{
    QCoreApplication::setApplicationName(QStringLiteral("termovix"));
    Instalacao instalacao;
    instalacao.local_instalado = pasta_do_executavel(caminho_do_executavel(argumento0));
    if (const auto p
        = preparar_pasta_dados(instalacao, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)))
        *problema = *p;
    return instalacao;
}

// termovix --verificar-instalacao: the start-up's checks and upgrade without any
// window, for an installer or an administrator; prints the data folder.
int verificar_instalacao(const char* argumento0)
{
    QString problema;
    const Instalacao instalacao = localizar_instalacao(argumento0, &problema);
    std::optional<QString> falha;
    if (!problema.isEmpty())
        falha = problema;
    else if (preparar_banco(instalacao.nome_banco(), sqlite::Conexao::espera_padrao_ms)
        == ProntidaoBanco::ocupada)
        falha = sqlite::banco_em_uso;
    if (!falha)
        falha = problema_banco(instalacao.nome_banco());
    if (!falha)
        falha = problema_escrita(instalacao.nome_banco());
    if (!falha)
        falha = problema_banco_parametros(instalacao.banco_parametros());
    if (!falha) {
        QStringList avisos;
        try {
            verifica_integridade(instalacao.nome_banco(), [&avisos](const QString& m) { avisos << m; });
        } catch (const sqlite::Erro& e) {
            avisos << explicar_erro_sqlite(e);
        }
        if (!avisos.isEmpty())
            falha = QStringLiteral("Não foi possível atualizar o banco de dados: ")
                + avisos.join(QLatin1Char('\n'));
    }
    if (falha) {
        std::fprintf(stderr, "%s\n", qPrintable(*falha));
        return 2;
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Pasta de dados: ") + instalacao.pasta_dados()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (pedido(argc, argv, "--versao")) {
        std::printf("Termovix CMS %s\n", TERMOVIX_VERSAO);
        return 0;
    }
    if (pedido(argc, argv, "--verificar-instalacao")) {
        QCoreApplication app(argc, argv);
        return verificar_instalacao(argv[0]);
    }

    QApplication app(argc, argv);
    // Every window is closed through the process's own exit, never by the last one closing.
    app.setQuitOnLastWindowClosed(false);
    instalar_texto_simples(&app);
    // The serial trace the laboratory sends with a report of a device problem.
    if (const auto arquivo = registro::arquivo_da_opcao(app.arguments())) {
        QString erro;
        if (arquivo->isEmpty() || !registro::gravar_em(*arquivo, &erro))
            std::fprintf(stderr, "%s\n",
                qUtf8Printable(
                    QStringLiteral("Não foi possível registrar a comunicação em \"%1\": %2")
                        .arg(*arquivo,
                            arquivo->isEmpty() ? QStringLiteral("nome do arquivo ausente") : erro)));
    }

    QString problema_dados;
    Instalacao instalacao = localizar_instalacao(argv[0], &problema_dados);
    preparar_aplicacao(app, instalacao);

    AmbientePadrao padrao(instalacao);
    Ambiente& amb = padrao.ambiente();
    if (!problema_dados.isEmpty()) {
        amb.mensagens->erro(nullptr, QString(), problema_dados + fim_do_programa);
        return 2;
    }
    CatalogoJanelas catalogo;
    registrar_janelas(catalogo);

    QMainWindow janela;
    // What a killed or powered-off predecessor left half-done, once the splash is up
    // and the database is known to be usable.
    auto arrumar = [&instalacao, &amb] {
        limpar_copias_interrompidas(instalacao);
        certificado::recuperar_emissoes(
            instalacao, [&amb](const QString& erro) { amb.mensagens->erro(nullptr, QString(), erro); });
    };
    auto* inicio = new Inicializacao(
        &janela, amb, catalogo, encerrar_processo, definir_locale_brasileiro, problema_paginas, arrumar);
    inicio->iniciar();
    return app.exec();
}
