#pragma once
// The Ambiente of the instrument programs that run outside the tests: boxes and
// toasts go to the console, questions are answered "no", choosers and prompts are
// cancelled, the date is fixed and timers never fire, so a window shows exactly
// what it loaded. Ports and the update page are not used by these windows.
#include "base/ambiente.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace termovix::console {

class Caixas : public Mensagens {
public:
    void erro(QWidget*, const QString&, const QString& t) override
    {
        std::fprintf(stderr, "erro: %s\n", qPrintable(t));
    }
    void info(QWidget*, const QString&, const QString&) override { }
    void aviso(QWidget*, const QString&, const QString&) override { }
    bool sim_nao(QWidget*, const QString&, const QString&) override { return false; }
    Resposta sim_nao_cancelar(QWidget*, const QString&, const QString&) override
    {
        return Resposta::cancelar;
    }
};

class Toasts : public termovix::Toasts {
public:
    void mostrar(TipoToast, QWidget*, const QString& titulo, const QString& m) override
    {
        std::fprintf(stderr, "toast: %s %s\n", qPrintable(titulo), qPrintable(m));
    }
};

class Dia : public Relogio {
public:
    QDate hoje() const override { return { 2025, 3, 14 }; }
    QDateTime agora() const override { return QDateTime(hoje(), QTime(10, 0)); }
};

class SemTempo : public Temporizadores {
public:
    void depois(int, QObject*, std::function<void()>) override { }
    int repetir(int, QObject*, std::function<void()>) override { return 0; }
    void cancelar(int) override { }
};

// Timers of the event loop, for the programs that measure what a window does after
// its first paint (a long list read in slices).
class TemposReais : public Temporizadores {
public:
    void depois(int ms, QObject* contexto, std::function<void()> acao) override
    {
        QTimer::singleShot(ms, contexto ? contexto : &dono_, std::move(acao));
    }
    int repetir(int ms, QObject* contexto, std::function<void()> acao) override
    {
        auto* t = new QTimer(contexto ? contexto : &dono_);
        QObject::connect(t, &QTimer::timeout, t, std::move(acao));
        t->start(ms);
        timers_.insert(++ultimo_, t);
        return ultimo_;
    }
    void cancelar(int id) override
    {
        if (QPointer<QTimer> t = timers_.take(id))
            t->deleteLater();
    }

private:
    QObject dono_;
    QHash<int, QPointer<QTimer>> timers_;
    int ultimo_ = 0;
};

class Cancela : public Escolhas, public Prompts {
public:
    QString abrir_arquivo(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString salvar_arquivo(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString escolher_pasta(QWidget*, const QString&, const QString&) override { return {}; }
    bool abrir_url(const QUrl&) override { return false; }
    bool abrir_pasta(const QString&) override { return false; }
    std::optional<QString> get_string(const QString&, const QString&, const QString&, QWidget*) override
    {
        return std::nullopt;
    }
    std::optional<QString> get_float(const QString&, const QString&, const QString&, QWidget*) override
    {
        return std::nullopt;
    }
    std::optional<QString> junta_fria(QWidget*) override { return std::nullopt; }
};

struct AmbienteConsole {
    explicit AmbienteConsole(const QString& pasta)
    {
        amb.instalacao.local_instalado = pasta + QLatin1Char('/');
        amb.mensagens = &caixas;
        amb.toasts = &toasts;
        amb.relogio = &dia;
        amb.temporizadores = &tempo;
        amb.escolhas = &cancela;
        amb.prompts = &cancela;
    }
    Caixas caixas;
    Toasts toasts;
    Dia dia;
    SemTempo tempo;
    TemposReais reais;
    Cancela cancela;
    Ambiente amb;
};

// The shipped main database copied, writable, into the folder, which it answers;
// the source folder is TERMOVIX_SHIPPED_DIR when set, else the build's.
inline QString copiar_banco_enviado(const QString& pasta, const QString& padrao)
{
    const QString banco = pasta + QStringLiteral("/CalibracaoDB.db");
    QFile::copy(
        qEnvironmentVariable("TERMOVIX_SHIPPED_DIR", padrao) + QStringLiteral("/CalibracaoDB.db"), banco);
    QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return pasta;
}

// What a program saving review pictures starts with: the output folder named on the
// command line ("telas" without one), created, and a temporary installation with
// the shipped database and its console Ambiente.
struct InstalacaoDeTelas {
    InstalacaoDeTelas(int argc, char** argv, const QString& padrao)
        : saida(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("telas"))
        , console(copiar_banco_enviado(pasta.path(), padrao))
    {
        QDir().mkpath(saida);
    }
    const QString saida;
    QTemporaryDir pasta;
    AmbienteConsole console;
};

} // namespace termovix::console
