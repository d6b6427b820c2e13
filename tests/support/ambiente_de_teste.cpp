#include "ambiente_de_teste.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>

namespace termovix::teste {

namespace {

QString variavel(const char* nome)
{
    return QString::fromLocal8Bit(qgetenv(nome));
}

// Copies only the files directly inside origem; subfolders are not followed. QFile::copy does not
// overwrite, so a file already present in destino keeps its content.
void copiar_pasta(const QString& origem, const QString& destino)
{
    QDir().mkpath(destino);
    const QDir dir(origem);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        QFile::copy(f.absoluteFilePath(), destino + QLatin1Char('/') + f.fileName());
}

} // namespace

QString arquivo_enviado(const QString& nome)
{
    return variavel("TERMOVIX_SHIPPED_DIR") + QLatin1Char('/') + nome;
}

void MensagensGravadas::erro(QWidget*, const QString& titulo, const QString& texto)
{
    caixas.append({ QStringLiteral("erro"), titulo, texto });
}

void MensagensGravadas::info(QWidget*, const QString& titulo, const QString& texto)
{
    caixas.append({ QStringLiteral("info"), titulo, texto });
}

void MensagensGravadas::aviso(QWidget*, const QString& titulo, const QString& texto)
{
    caixas.append({ QStringLiteral("aviso"), titulo, texto });
}

// Logs the question before looking for an answer, so unscripted questions are recorded too. It
// shares the respostas queue with sim_nao_cancelar, so answers must be scripted in the order both
// kinds of question appear. Any scripted answer other than sim gives false.
bool MensagensGravadas::sim_nao(QWidget*, const QString& titulo, const QString& texto)
{
    caixas.append({ QStringLiteral("sim_nao"), titulo, texto });
    if (respostas.empty())
        return true;
    const Resposta r = respostas.front();
    respostas.pop_front();
    return r == Resposta::sim;
}

Mensagens::Resposta MensagensGravadas::sim_nao_cancelar(QWidget*, const QString& titulo, const QString& texto)
{
    caixas.append({ QStringLiteral("sim_nao_cancelar"), titulo, texto });
    if (respostas.empty())
        return Resposta::sim;
    const Resposta r = respostas.front();
    respostas.pop_front();
    return r;
}

QStringList MensagensGravadas::textos() const
{
    QStringList t;
    for (const Caixa& c : caixas)
        t << c.texto;
    return t;
}

void ToastsGravados::mostrar(TipoToast tipo, QWidget*, const QString& titulo, const QString& mensagem)
{
    toasts.append({ tipo, titulo, mensagem });
}

QStringList ToastsGravados::mensagens() const
{
    QStringList t;
    for (const ToastGravado& g : toasts)
        t << g.mensagem;
    return t;
}

bool ToastsGravados::contem(TipoToast tipo, const QString& titulo, const QString& mensagem) const
{
    return std::any_of(toasts.begin(), toasts.end(), [&](const ToastGravado& g) {
        return g.tipo == tipo && g.titulo == titulo && g.mensagem == mensagem;
    });
}

void RelogioVirtual::depois(int ms, QObject* contexto, std::function<void()> acao)
{
    // Period 0 marks a one-shot. The id is not returned, but it still breaks ties between timers
    // due at the same moment.
    fila_.push_back({ proximo_id_++, agora_ + ms, 0, contexto, contexto != nullptr, std::move(acao) });
}

int RelogioVirtual::repetir(int ms, QObject* contexto, std::function<void()> acao)
{
    const int id = proximo_id_++;
    // The period is at least 1 because a period of 0 would stay due at the same instant and keep
    // avancar looping forever. The first run still uses ms itself, so repetir(0) is due at the
    // current time and then every 1 ms.
    fila_.push_back({ id, agora_ + ms, std::max(ms, 1), contexto, contexto != nullptr, std::move(acao) });
    return id;
}

void RelogioVirtual::cancelar(int id)
{
    std::erase_if(fila_, [id](const Agendado& a) { return a.id == id; });
}

int RelogioVirtual::pendentes() const
{
    return int(fila_.size());
}

// Jumps from one due time to the next instead of ticking. From 0 with repetir(100), avancar(250)
// runs the callback at 100 and 200, finds 300 beyond the end, and leaves the clock at 250.
void RelogioVirtual::avancar(qint64 ms)
{
    const qint64 fim = agora_ + ms;
    for (;;) {
        // Drops timers whose context object has been destroyed, before one can be picked.
        // tem_contexto separates these from timers scheduled without a context, whose pointer is
        // null from the start.
        std::erase_if(fila_, [](const Agendado& a) { return a.tem_contexto && a.contexto.isNull(); });
        auto proximo = std::min_element(fila_.begin(), fila_.end(), [](const Agendado& a, const Agendado& b) {
            // Equal due times run in scheduling order, since ids only grow.
            return a.quando != b.quando ? a.quando < b.quando : a.id < b.id;
        });
        if (proximo == fila_.end() || proximo->quando > fim)
            break;
        // The clock is set before the callback runs, so a depois(50) made inside a callback due at
        // 100 falls due at 150.
        agora_ = proximo->quando;
        // Works on a copy because the callback may add or cancel timers, which invalidates
        // proximo. Rescheduling or erasing comes before the call, so a repeating callback can
        // cancel its own id.
        Agendado tarefa = *proximo;
        if (tarefa.periodo > 0)
            proximo->quando += tarefa.periodo;
        else
            fila_.erase(proximo);
        tarefa.acao();
        // Let queued signals and deferred deletes of the callback settle, as the
        // real event loop would between two timers.
        QCoreApplication::sendPostedEvents();
        // Deferred deletes are requested explicitly so that an object released with deleteLater is
        // gone before the next pass checks contexts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    agora_ = fim;
}

QString EscolhasGravadas::abrir_arquivo(QWidget*, const QString& titulo, const QString&, const QString&)
{
    titulos << titulo;
    if (arquivos.empty())
        return {};
    QString a = arquivos.front();
    arquivos.pop_front();
    return a;
}

QString EscolhasGravadas::salvar_arquivo(QWidget*, const QString& titulo, const QString&, const QString&)
{
    // Takes its answer from the same arquivos queue as abrir_arquivo, so open and save dialogs
    // share one script order.
    return abrir_arquivo(nullptr, titulo, {}, {});
}

QString EscolhasGravadas::escolher_pasta(QWidget*, const QString& titulo, const QString&)
{
    titulos << titulo;
    if (pastas.empty())
        return {};
    QString p = pastas.front();
    pastas.pop_front();
    return p;
}

bool EscolhasGravadas::abrir_pasta(const QString& pasta)
{
    if (!abrir_pasta_ok || !QFileInfo(pasta).isDir())
        return false;
    pastas_abertas.append(pasta);
    return true;
}

std::optional<QString> PromptsGravados::get_string(
    const QString& prompt, const QString&, const QString&, QWidget*)
{
    perguntas << prompt;
    // Stays empty when the script has run out, which callers see exactly like a scripted nullopt.
    std::optional<QString> r;
    if (!respostas.empty()) {
        r = std::move(respostas.front());
        respostas.pop_front();
    }
    return r;
}

std::optional<QString> PromptsGravados::get_float(
    const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai)
{
    // The answer is handed back as text, unparsed, from the queue shared by the three prompts.
    return get_string(prompt, titulo, inicial, pai);
}

std::optional<QString> PromptsGravados::junta_fria(QWidget* pai)
{
    return get_string(QStringLiteral("Selecione a junta de referência"), {}, {}, pai);
}

std::unique_ptr<LinhaSerial> PortasDeTeste::abrir(const QString& nome, QString* erro)
{
    // A missing fabrica and one that returns null for this name both end in the error below.
    if (fabrica)
        if (auto linha = fabrica(nome))
            return linha;
    if (erro)
        *erro = QStringLiteral("porta %1 indisponível").arg(nome);
    return nullptr;
}

void HttpEnlatado::get(const QUrl& endereco, QObject*, std::function<void(bool, const QByteArray&)> resposta)
{
    pedidos.append(endereco);
    // The callback runs before get returns, not later from the event loop. With ok false the body
    // is empty even if pagina is set.
    resposta(ok, ok ? pagina : QByteArray());
}

AmbienteDeTeste::AmbienteDeTeste()
{
    const QString pasta = dir_.path() + QLatin1Char('/');
    for (const QString& nome :
        { QStringLiteral("CalibracaoDB.db"), QStringLiteral("LumicCertificadoDB.db") }) {
        const QString destino = pasta + nome;
        if (!QFile::copy(arquivo_enviado(nome), destino))
            qFatal("cannot copy the shipped database %s", qPrintable(nome));
        // QFile::copy carries over the source's permissions, so a read-only source would otherwise
        // give a database the tests cannot write to.
        QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString assets = variavel("TERMOVIX_ASSETS_DIR");
    copiar_pasta(assets + QStringLiteral("/img"), pasta + QStringLiteral("img"));
    copiar_pasta(assets + QStringLiteral("/fonts"), pasta + QStringLiteral("fonts"));
    copiar_pasta(assets + QStringLiteral("/translations"), pasta + QStringLiteral("translations"));
    QFile::copy(assets + QStringLiteral("/logo_Quelmar.png"), pasta + QStringLiteral("logo_Quelmar.png"));

    ambiente_.instalacao.local_instalado = pasta;
    // A test that holds the database on purpose waits a quarter second, not five.
    ambiente_.instalacao.espera_ocupado_ms = 250;
    // The Ambiente holds pointers to this object's own members, so it must not be used after this
    // object is destroyed.
    ambiente_.mensagens = &mensagens;
    ambiente_.toasts = &toasts;
    ambiente_.relogio = &relogio;
    ambiente_.temporizadores = &tempo;
    ambiente_.escolhas = &escolhas;
    ambiente_.prompts = &prompts;
    ambiente_.portas = &portas;
    ambiente_.http = &http;
}

Connector AmbienteDeTeste::banco()
{
    // QFAIL returns only from the lambda: the test is marked failed, but the code that called the
    // Connector carries on.
    return Connector(ambiente_.instalacao.nome_banco(),
        [](const QString& mensagem) { QFAIL(qPrintable(QStringLiteral("banco: ") + mensagem)); });
}

} // namespace termovix::teste
