/*
 * Copies serial traffic into Qt logging categories and, on request, into a file. rastrear wraps a
 * line in a decorator that logs each write and read while its category has debug enabled.
 * gravar_em opens the file, installs a message handler for the whole process and only then enables
 * debug; the handler keeps the messages of these categories and passes the others on. Both work on
 * one static object holding the file and the previous handler.
 */
#include "comm/registro_comunicacao.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <mutex>

// The QtInfoMsg threshold keeps debug lines off until a filter rule enables them.
Q_LOGGING_CATEGORY(termovix_comm_kestro, "termovix.comm.kestro", QtInfoMsg)
Q_LOGGING_CATEGORY(termovix_comm_vortal, "termovix.comm.vortal", QtInfoMsg)
Q_LOGGING_CATEGORY(termovix_comm_forno, "termovix.comm.forno", QtInfoMsg)
Q_LOGGING_CATEGORY(termovix_comm_plurex, "termovix.comm.plurex", QtInfoMsg)

namespace termovix::registro {

namespace {

// The handler picks its messages by this prefix, so a new category must start with it to reach the
// file.
const char* const prefixo_categorias = "termovix.comm.";

class LinhaRastreada : public LinhaSerial {
public:
    LinhaRastreada(std::unique_ptr<LinhaSerial> linha, const QLoggingCategory& categoria)
        : linha_(std::move(linha))
        , categoria_(categoria)
    {
    }
    bool escrever(const QByteArray& dados) override
    {
        // Logged before sending, so a write that fails or is aborted still leaves its line.
        registrar(true, dados);
        return linha_->escrever(dados);
    }
    QByteArray ler(int n) override
    {
        const QByteArray lido = linha_->ler(n);
        // An empty read is logged too, which makes a time-out visible in the trace.
        registrar(false, lido);
        return lido;
    }
    int bytes_esperando() override { return linha_->bytes_esperando(); }
    bool esperar_bytes(int ms) override { return linha_->esperar_bytes(ms); }
    void fechar() override { linha_->fechar(); }

private:
    void registrar(bool enviado, const QByteArray& bytes) const
    {
        // Spares the time stamp and hexadecimal formatting while tracing is off.
        if (categoria_.isDebugEnabled())
            QMessageLogger().debug(categoria_).noquote()
                << linha_registro(QDateTime::currentDateTime(), enviado, bytes);
    }

    std::unique_ptr<LinhaSerial> linha_;
    // Held by reference: the category must outlive the line, as the static ones above do.
    const QLoggingCategory& categoria_;
};

struct Arquivo {
    std::mutex mutex;
    QFile arquivo;
    QtMessageHandler anterior = nullptr;
    bool instalado = false;
};

Arquivo& arquivo_registro()
{
    static Arquivo a;
    return a;
}

void gravar_mensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem)
{
    Arquivo& a = arquivo_registro();
    if (contexto.category
        && qstrncmp(contexto.category, prefixo_categorias, qstrlen(prefixo_categorias)) == 0) {
        // Messages can come from several threads; the lock keeps each line whole.
        std::lock_guard trava(a.mutex);
        a.arquivo.write(
            (QString::fromLatin1(contexto.category) + QStringLiteral(": ") + mensagem + QLatin1Char('\n'))
                .toUtf8());
        // Hands each line to the system at once, so a later crash does not lose it in the buffer.
        a.arquivo.flush();
        return;
    }
    if (a.anterior)
        a.anterior(tipo, contexto, mensagem);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, mensagem)));
}

} // namespace

const QLoggingCategory& kestro()
{
    return termovix_comm_kestro();
}

const QLoggingCategory& vortal()
{
    return termovix_comm_vortal();
}

const QLoggingCategory& forno()
{
    return termovix_comm_forno();
}

const QLoggingCategory& plurex()
{
    return termovix_comm_plurex();
}

std::unique_ptr<LinhaSerial> rastrear(std::unique_ptr<LinhaSerial> linha, const QLoggingCategory& categoria)
{
    // A failed open stays null instead of becoming a wrapper around nothing.
    if (!linha)
        return linha;
    return std::make_unique<LinhaRastreada>(std::move(linha), categoria);
}

QString linha_registro(const QDateTime& quando, bool enviado, const QByteArray& bytes)
{
    return quando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
        + (enviado ? QStringLiteral(" enviado ") : QStringLiteral(" recebido "))
        + (bytes.isEmpty() ? QStringLiteral("(nada)") : QString::fromLatin1(bytes.toHex(' ').toUpper()));
}

std::optional<QString> arquivo_da_opcao(const QStringList& argumentos)
{
    const QString opcao = QStringLiteral("--registrar-comunicacao");
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        // The next argument is taken whatever it looks like; value gives an empty string past the
        // end.
        if (argumentos[i] == opcao)
            return argumentos.value(i + 1);
        // The option has 23 characters, so mid(24) skips the equals sign too.
        if (argumentos[i].startsWith(opcao + QLatin1Char('=')))
            return argumentos[i].mid(opcao.size() + 1);
    }
    return std::nullopt;
}

bool gravar_em(const QString& arquivo, QString* erro)
{
    Arquivo& a = arquivo_registro();
    {
        std::lock_guard trava(a.mutex);
        // A QFile must be closed before it is renamed; a second call thus moves the trace to
        // another file.
        if (a.arquivo.isOpen())
            a.arquivo.close();
        a.arquivo.setFileName(arquivo);
        if (!a.arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            if (erro)
                *erro = a.arquivo.errorString();
            return false;
        }
    }
    // Installed once only: a second installation would return gravar_mensagem itself as the
    // previous handler, and it would then call itself without end.
    if (!a.instalado) {
        a.anterior = qInstallMessageHandler(gravar_mensagem);
        a.instalado = true;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("termovix.comm.*.debug=true"));
    return true;
}

} // namespace termovix::registro
