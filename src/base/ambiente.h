#pragma once
// Ambiente: the services a window may use. Every window receives one; production
// fills it with Qt's boxes, timers, dialogs and ports, tests with recorders, a fixed
// date, a virtual clock and simulated ports. No window calls QMessageBox, QTimer,
// QDate::currentDate, QFileDialog, QDesktopServices or QSerialPort directly.
#include "comm/linha_serial.h"
#include "comm/porta_info.h"
#include "store/caminhos.h"
#include "store/connector.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>

class QObject;
class QWidget;

namespace termovix {

enum class TipoToast { info, primary, success, error };

// How a connector's failed statement reaches the user: the "Erro" toast, an error box
// with an empty title, or not at all, when the window says it in its own words from
// Connector::falha(). In every case SQLite's own message is what is shown or kept.
enum class AvisoFalha { toast, caixa, nenhum };

// The toolkit's standard boxes; most are shown with an empty title.
class Mensagens {
public:
    enum class Resposta { sim, nao, cancelar };
    virtual ~Mensagens() = default;
    virtual void erro(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    virtual void info(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    virtual void aviso(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    virtual bool sim_nao(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    virtual Resposta sim_nao_cancelar(QWidget* pai, const QString& titulo, const QString& texto) = 0;
};

// Toasts disappear by themselves after 5000 ms; success and error ring the bell.
class Toasts {
public:
    virtual ~Toasts() = default;
    virtual void mostrar(TipoToast tipo, QWidget* pai, const QString& titulo, const QString& mensagem) = 0;
};

class Relogio {
public:
    virtual ~Relogio() = default;
    virtual QDate hoje() const = 0;
    virtual QDateTime agora() const = 0;
};

// Timers on the interface thread. A callback whose context object is destroyed
// before it is due never runs.
class Temporizadores {
public:
    virtual ~Temporizadores() = default;
    virtual void depois(int ms, QObject* contexto, std::function<void()> acao) = 0;
    // Runs every ms until cancelled or until the context is destroyed; returns its id.
    virtual int repetir(int ms, QObject* contexto, std::function<void()> acao) = 0;
    virtual void cancelar(int id) = 0;
};

// File and folder choosers and the desktop's own programs. An empty text means the
// user cancelled.
class Escolhas {
public:
    virtual ~Escolhas() = default;
    virtual QString abrir_arquivo(
        QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro)
        = 0;
    virtual QString salvar_arquivo(
        QWidget* pai, const QString& titulo, const QString& sugestao, const QString& filtro)
        = 0;
    virtual QString escolher_pasta(QWidget* pai, const QString& titulo, const QString& inicial) = 0;
    // False when the desktop has no program for it (a PDF without a PDF reader).
    virtual bool abrir_url(const QUrl& endereco) = 0;
    // False when the folder does not exist or the file browser could not open it.
    virtual bool abrir_pasta(const QString& pasta) = 0;
};

// The modal prompts of the shell (get_string, get_float, the cold-junction choice).
// Nothing when the user cancels.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual std::optional<QString> get_string(
        const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai)
        = 0;
    virtual std::optional<QString> get_float(
        const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai)
        = 0;
    // The chosen text, "junta fria interna" or "junta fria externa".
    virtual std::optional<QString> junta_fria(QWidget* pai) = 0;
};

class Portas {
public:
    virtual ~Portas() = default;
    virtual ListaPortas listar() = 0;
    // An open line at 9600 8N1 with 1 s time-outs, or nothing with the reason in erro.
    virtual std::unique_ptr<LinhaSerial> abrir(const QString& nome, QString* erro) = 0;
};

class Http {
public:
    virtual ~Http() = default;
    // Calls resposta on the interface thread with ok false when the page could not be read.
    virtual void get(const QUrl& endereco, QObject* contexto,
        std::function<void(bool ok, const QByteArray& corpo)> resposta)
        = 0;
};

// In the order of the members of Ambiente.
enum class Servico { mensagens, toasts, relogio, temporizadores, escolhas, prompts, portas, http };

// The name of the service as the Ambiente spells it: "mensagens", "relogio", ...
QString nome_servico(Servico servico);

// An Ambiente asked for a service it does not carry: a fault of the program that
// builds it, reported with the service's name.
class ServicoAusente : public std::logic_error {
public:
    explicit ServicoAusente(Servico servico);
    Servico servico;
};

struct Ambiente {
    Instalacao instalacao;
    Mensagens* mensagens = nullptr;
    Toasts* toasts = nullptr;
    Relogio* relogio = nullptr;
    Temporizadores* temporizadores = nullptr;
    Escolhas* escolhas = nullptr;
    Prompts* prompts = nullptr;
    Portas* portas = nullptr;
    Http* http = nullptr;

    // Throws ServicoAusente for the first of servicos that is missing. A window calls
    // it as it is built, so an Ambiente without a service it uses fails there rather
    // than at the first click.
    void exigir(std::initializer_list<Servico> servicos) const;

    // A Connector on the main database whose failures reach the user on pai as aviso
    // says, or on no window once pai is gone. A template so that this library needs no
    // widget: the window type is complete where a window asks for its Connector.
    template <typename Janela> Connector conector(Janela* pai, AvisoFalha aviso = AvisoFalha::toast) const
    {
        return conector_avisando(aviso, [dono = QPointer<Janela>(pai)]() -> QWidget* { return dono.data(); });
    }
    Connector conector(std::nullptr_t, AvisoFalha aviso = AvisoFalha::toast) const;

    QDate hoje() const
    {
        exigir({ Servico::relogio });
        return relogio->hoje();
    }
    void depois(int ms, QObject* contexto, std::function<void()> acao) const
    {
        exigir({ Servico::temporizadores });
        temporizadores->depois(ms, contexto, std::move(acao));
    }
    void toast(TipoToast tipo, QWidget* pai, const QString& titulo, const QString& mensagem) const
    {
        exigir({ Servico::toasts });
        toasts->mostrar(tipo, pai, titulo, mensagem);
    }

private:
    Connector conector_avisando(AvisoFalha aviso, std::function<QWidget*()> dono) const;
    Connector::AoErro aviso_de_falha(AvisoFalha aviso, std::function<QWidget*()> dono) const;
};

} // namespace termovix
