/*
 * Implements the program's service interfaces with Qt and the shell's own functions, and gathers
 * them in one Ambiente of plain pointers. Servicos owns one object for each interface, and the
 * AmbientePadrao constructor fills in the pointers once. Message boxes block their caller until
 * answered, while timers and HTTP requests call back later from the event loop. Those callbacks
 * are tied to a context object: when it is destroyed first, the pending call is dropped. The
 * toasts borrow the timer service, so the two have to live and die in the right order.
 */
#include "shell/ambiente_padrao.h"

#include "kit/dialogos.h"
#include "kit/toast.h"
#include "shell/escolha_arquivos.h"
#include "shell/portas_padrao.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace termovix {

namespace {

// Texts are set as plain text because QMessageBox otherwise detects rich text by itself: a user
// name such as "<b>x" would be shown as formatting instead of as typed.
class MensagensQt : public Mensagens {
public:
    void erro(QWidget* pai, const QString& titulo, const QString& texto) override
    {
        caixa(QMessageBox::Critical, pai, titulo, texto);
    }
    void info(QWidget* pai, const QString& titulo, const QString& texto) override
    {
        caixa(QMessageBox::Information, pai, titulo, texto);
    }
    void aviso(QWidget* pai, const QString& titulo, const QString& texto) override
    {
        caixa(QMessageBox::Warning, pai, titulo, texto);
    }
    // Enter answers "Sim"; Escape or closing the box counts as "Não" and gives false. The answer
    // comes from clickedButton(), since the value of exec() is not a usable button code when the
    // buttons are added by hand.
    bool sim_nao(QWidget* pai, const QString& titulo, const QString& texto) override
    {
        QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
        caixa.setTextFormat(Qt::PlainText);
        QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        QPushButton* nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
        caixa.setDefaultButton(sim);
        caixa.setEscapeButton(nao);
        caixa.exec();
        return caixa.clickedButton() == sim;
    }
    // Whatever is neither "Sim" nor "Não" ends as cancelar, including Escape and closing the box,
    // so a caller never mistakes a dismissed question for a "Não".
    Resposta sim_nao_cancelar(QWidget* pai, const QString& titulo, const QString& texto) override
    {
        QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
        caixa.setTextFormat(Qt::PlainText);
        QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        QPushButton* nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
        QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        caixa.setDefaultButton(sim);
        caixa.setEscapeButton(cancelar);
        caixa.exec();
        if (caixa.clickedButton() == sim)
            return Resposta::sim;
        if (caixa.clickedButton() == nao)
            return Resposta::nao;
        return Resposta::cancelar;
    }

private:
    static void caixa(QMessageBox::Icon icone, QWidget* pai, const QString& titulo, const QString& texto)
    {
        // The local box hides the function of the same name. With "OK" as its single button,
        // QMessageBox also takes it as the escape button, so Escape closes the box.
        QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, pai);
        caixa.setTextFormat(Qt::PlainText);
        caixa.setDefaultButton(caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        caixa.exec();
    }
};

class RelogioSistema : public Relogio {
public:
    QDate hoje() const override { return QDate::currentDate(); }
    QDateTime agora() const override { return QDateTime::currentDateTime(); }
};

class TemporizadoresQt : public Temporizadores {
public:
    void depois(int ms, QObject* contexto, std::function<void()> acao) override
    {
        // Without a context the service's own object takes its place, so the action is dropped at
        // the latest when the service is destroyed.
        QTimer::singleShot(ms, contexto ? contexto : &dono_, std::move(acao));
    }

    // Returns the id that cancelar() takes. Ids count up from 1 and are not reused after a cancel,
    // so an old id cannot stop a newer timer.
    int repetir(int ms, QObject* contexto, std::function<void()> acao) override
    {
        const int id = proximo_id_++;
        // The timer belongs to dono_, not to the context, so it would go on running after the
        // context is gone; the destroyed connection below cancels it then. That connection has the
        // timer as its receiver and so disappears with it: a context that outlives this service
        // does not call back into it.
        auto* timer = new QTimer(&dono_);
        timer->setInterval(ms);
        QObject::connect(timer, &QTimer::timeout, contexto ? contexto : &dono_, std::move(acao));
        if (contexto)
            QObject::connect(contexto, &QObject::destroyed, timer, [this, id] { cancelar(id); });
        timers_.insert(id, timer);
        timer->start();
        return id;
    }

    // An id that is unknown or already cancelled yields a null pointer from take(), and nothing
    // happens.
    void cancelar(int id) override
    {
        // Deferred: a timer may be cancelled from its own callback.
        if (QPointer<QTimer> timer = timers_.take(id)) {
            timer->stop();
            timer->deleteLater();
        }
    }

private:
    QObject dono_;
    QHash<int, QPointer<QTimer>> timers_;
    int proximo_id_ = 1;
};

class EscolhasQt : public Escolhas {
public:
    QString abrir_arquivo(
        QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) override
    {
        return escolher_arquivo_para_abrir(pai, titulo, pasta, filtro);
    }
    QString salvar_arquivo(
        QWidget* pai, const QString& titulo, const QString& sugestao, const QString& filtro) override
    {
        return escolher_arquivo_para_salvar(pai, titulo, sugestao, filtro);
    }
    QString escolher_pasta(QWidget* pai, const QString& titulo, const QString& inicial) override
    {
        // The namespace is needed: the member hides the free function of the same name, and an
        // unqualified call would recurse without end. The same holds for the prompts below.
        return termovix::escolher_pasta(pai, titulo, inicial);
    }
    bool abrir_url(const QUrl& endereco) override { return QDesktopServices::openUrl(endereco); }
    bool abrir_pasta(const QString& pasta) override
    {
        // A missing folder, or a path that names a file, gives false without asking the desktop to
        // open it.
        return QFileInfo(pasta).isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(pasta));
    }
};

class PromptsQt : public Prompts {
public:
    std::optional<QString> get_string(
        const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai) override
    {
        return termovix::get_string(prompt, titulo, inicial, pai);
    }
    std::optional<QString> get_float(
        const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai) override
    {
        return termovix::get_float(prompt, titulo, inicial, pai);
    }
    std::optional<QString> junta_fria(QWidget* pai) override { return termovix::junta_fria(pai); }
};

class ToastsQt : public Toasts {
public:
    explicit ToastsQt(Temporizadores& tempo)
        : tempo_(tempo)
    {
    }
    void mostrar(TipoToast tipo, QWidget* pai, const QString& titulo, const QString& mensagem) override
    {
        mostrar_toast(tempo_, tipo, pai, titulo, mensagem);
    }

private:
    Temporizadores& tempo_;
};

class HttpQt : public Http {
public:
    // Calls resposta once when the request finishes, with the body on success and an empty one on
    // failure. The call comes later from the event loop, not from within get().
    void get(const QUrl& endereco, QObject* contexto,
        std::function<void(bool ok, const QByteArray& corpo)> resposta) override
    {
        QNetworkRequest pedido(endereco);
        // Milliseconds: a transfer that makes no progress for 10 seconds is aborted and arrives
        // below as an error, so the caller still gets its answer.
        pedido.setTransferTimeout(10000);
        QNetworkReply* reply = rede_.get(pedido);
        // A QPointer is null both when no context was given and when the context has died. The
        // flag tells the cases apart: the first still gets its answer, the second must not.
        const bool tem_contexto = contexto != nullptr;
        QPointer<QObject> guarda(contexto);
        // The reply is its own receiver, so this runs and frees the reply even when the context is
        // already gone.
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guarda, tem_contexto, resposta] {
            reply->deleteLater();
            if (tem_contexto && !guarda)
                return;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Status 0 means the reply carried no HTTP status, as with an address that is not
            // HTTP; the error code alone decides then. With one, 200 or 204 passes and 304 fails,
            // even without a network error.
            const bool ok = reply->error() == QNetworkReply::NoError
                && (status == 0 || (status >= 200 && status < 300));
            resposta(ok, ok ? reply->readAll() : QByteArray());
        });
    }

private:
    QNetworkAccessManager rede_;
};

} // namespace

struct AmbientePadrao::Servicos {
    MensagensQt mensagens;
    RelogioSistema relogio;
    TemporizadoresQt temporizadores;
    // Must stay below temporizadores: the initializer takes a reference to it, and members are
    // built in order of declaration and destroyed in reverse, so the toasts go first.
    ToastsQt toasts { temporizadores };
    EscolhasQt escolhas;
    PromptsQt prompts;
    HttpQt http;
    PortasPadrao portas;
};

// The pointers lead into servicos_, so the Ambiente and any copy of it, such as the one the update
// window keeps, are valid only as long as this object lives.
AmbientePadrao::AmbientePadrao(Instalacao instalacao)
    : servicos_(std::make_unique<Servicos>())
{
    ambiente_.instalacao = std::move(instalacao);
    ambiente_.mensagens = &servicos_->mensagens;
    ambiente_.toasts = &servicos_->toasts;
    ambiente_.relogio = &servicos_->relogio;
    ambiente_.temporizadores = &servicos_->temporizadores;
    ambiente_.escolhas = &servicos_->escolhas;
    ambiente_.prompts = &servicos_->prompts;
    ambiente_.http = &servicos_->http;
    ambiente_.portas = &servicos_->portas;
}

// Defined here because the unique_ptr can delete Servicos only where that type is complete; the
// header merely declares it.
AmbientePadrao::~AmbientePadrao() = default;

} // namespace termovix
