#include "backup/arquivos_backup.h"
#include "certificates/emissao_pendente.h"
#include "janelas.h"
#include "shell/ambiente_padrao.h"
#include "shell/catalogo_janelas.h"
#include "shell/inicializacao.h"
#include "shell/recursos_instalacao.h"
#include "shell/texto_simples.h"
#include "store/caminhos.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>

using namespace termovix;

namespace {

// The executable's path from argument 0, made absolute: a file dialog may change the
// working folder later, and a bare name found through PATH says nothing of where
// the program lives.
QString caminho_do_executavel(const char* argumento0)
{
    const QString caminho = QString::fromLocal8Bit(argumento0);
    if (!caminho.contains(QLatin1Char('/')) && !caminho.contains(QLatin1Char('\\')))
        return QCoreApplication::applicationFilePath();
    return QFileInfo(caminho).absoluteFilePath();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Every window is closed through the process's own exit, never by the last one closing.
    app.setQuitOnLastWindowClosed(false);
    instalar_texto_simples(&app);

    Instalacao instalacao;
    instalacao.local_instalado = pasta_do_executavel(caminho_do_executavel(argv[0]));
    preparar_aplicacao(app, instalacao);

    AmbientePadrao padrao(instalacao);
    Ambiente& amb = padrao.ambiente();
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
