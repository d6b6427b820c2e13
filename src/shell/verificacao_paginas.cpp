/*
 * Runs the check on a thread of Qt's global pool and brings its result back to the window's thread
 * through a future watcher, which shows an error box if there are findings.
 */
#include "shell/verificacao_paginas.h"

#include "base/ambiente.h"

#include <QFutureWatcher>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace termovix {

QString texto_banco_danificado(const QString& achados)
{
    // SQLite lists up to a hundred findings; the first few tell the user enough.
    const QStringList linhas = achados.split(QLatin1Char('\n'));
    // Keeps the first five lines; with fewer, mid returns what there is.
    return QStringLiteral("O banco de dados está danificado:\n%1\n\n"
                          "Restaure o back-up mais recente (Configurações → Back-up → Restaurar dados) "
                          "antes de continuar a usar o programa.")
        .arg(linhas.mid(0, 5).join(QLatin1Char('\n')));
}

void verificar_paginas_em_segundo_plano(Ambiente& amb, QWidget* janela, VerificarPaginas verificar)
{
    using Resultado = std::optional<QString>;
    // As a child of janela the watcher dies with it, and the report with the watcher.
    auto* vigia = new QFutureWatcher<Resultado>(janela);
    Mensagens* mensagens = amb.mensagens;
    // Connected before setFuture, so that even a very quick check cannot finish unnoticed.
    QObject::connect(vigia, &QFutureWatcher<Resultado>::finished, janela, [vigia, janela, mensagens] {
        const Resultado achados = vigia->result();
        vigia->deleteLater();
        if (achados)
            mensagens->erro(janela, QString(), texto_banco_danificado(*achados));
    });
    // The database name is read here, on the calling thread; the worker receives only the finished
    // text.
    vigia->setFuture(QtConcurrent::run(std::move(verificar), amb.instalacao.nome_banco()));
}

} // namespace termovix
