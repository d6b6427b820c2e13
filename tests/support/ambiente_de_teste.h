#pragma once
// The recording Ambiente of the tests: a temporary installation folder holding fresh
// copies of the shipped databases (and the built img/, fonts/ and translations/), message boxes and
// prompts that answer from a script and keep what they were asked, toasts that are
// only recorded, a fixed date, and a virtual clock that runs timers when advanced.
#include "base/ambiente.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

namespace termovix::teste {

struct Caixa {
    QString tipo; // "erro", "info", "aviso", "sim_nao", "sim_nao_cancelar"
    QString titulo;
    QString texto;
};

struct ToastGravado {
    TipoToast tipo;
    QString titulo;
    QString mensagem;
};

class MensagensGravadas : public Mensagens {
public:
    void erro(QWidget*, const QString& titulo, const QString& texto) override;
    void info(QWidget*, const QString& titulo, const QString& texto) override;
    void aviso(QWidget*, const QString& titulo, const QString& texto) override;
    bool sim_nao(QWidget*, const QString& titulo, const QString& texto) override;
    Resposta sim_nao_cancelar(QWidget*, const QString& titulo, const QString& texto) override;

    QList<Caixa> caixas;
    // Scripted answers, consumed in order; an unscripted question is answered "sim".
    std::deque<Resposta> respostas;
    QStringList textos() const;
};

class ToastsGravados : public Toasts {
public:
    void mostrar(TipoToast tipo, QWidget*, const QString& titulo, const QString& mensagem) override;
    QList<ToastGravado> toasts;
    QStringList mensagens() const;
    bool contem(TipoToast tipo, const QString& titulo, const QString& mensagem) const;
};

class RelogioFixo : public Relogio {
public:
    QDate hoje() const override { return data; }
    QDateTime agora() const override { return QDateTime(data, hora); }
    QDate data { 2025, 3, 14 };
    QTime hora { 10, 0 };
};

// Timers run only when the test advances the virtual clock, in due order.
class RelogioVirtual : public Temporizadores {
public:
    void depois(int ms, QObject* contexto, std::function<void()> acao) override;
    int repetir(int ms, QObject* contexto, std::function<void()> acao) override;
    void cancelar(int id) override;

    // Advances virtual time by ms, running every timer that falls due on the way
    // (also the ones those timers schedule).
    void avancar(qint64 ms);
    qint64 agora_ms() const { return agora_; }
    int pendentes() const;

private:
    struct Agendado {
        int id;
        qint64 quando;
        int periodo; // 0 for one-shot
        QPointer<QObject> contexto;
        bool tem_contexto;
        std::function<void()> acao;
    };
    std::vector<Agendado> fila_;
    qint64 agora_ = 0;
    int proximo_id_ = 1;
};

class EscolhasGravadas : public Escolhas {
public:
    QString abrir_arquivo(
        QWidget*, const QString& titulo, const QString& pasta, const QString& filtro) override;
    QString salvar_arquivo(
        QWidget*, const QString& titulo, const QString& sugestao, const QString& filtro) override;
    QString escolher_pasta(QWidget*, const QString& titulo, const QString& inicial) override;
    bool abrir_url(const QUrl& endereco) override
    {
        urls.append(endereco);
        return abrir_url_ok;
    }
    // Like the desktop: only an existing folder opens.
    bool abrir_pasta(const QString& pasta) override;

    // Scripted answers of the choosers, consumed in order; empty means cancelled.
    std::deque<QString> arquivos;
    std::deque<QString> pastas;
    QStringList titulos;
    QList<QUrl> urls;
    QStringList pastas_abertas;
    bool abrir_pasta_ok = true;
    // False: as a desktop without a program for the file.
    bool abrir_url_ok = true;
};

class PromptsGravados : public Prompts {
public:
    std::optional<QString> get_string(
        const QString& prompt, const QString& titulo, const QString& inicial, QWidget*) override;
    std::optional<QString> get_float(
        const QString& prompt, const QString& titulo, const QString& inicial, QWidget*) override;
    std::optional<QString> junta_fria(QWidget*) override;

    // Scripted answers, consumed in order; nothing left means the user cancelled.
    std::deque<std::optional<QString>> respostas;
    QStringList perguntas;
};

// Ports: whatever the test lists, and lines it hands out by port name.
class PortasDeTeste : public Portas {
public:
    ListaPortas listar() override { return lista; }
    std::unique_ptr<LinhaSerial> abrir(const QString& nome, QString* erro) override;

    ListaPortas lista;
    std::function<std::unique_ptr<LinhaSerial>(const QString&)> fabrica;
};

class HttpEnlatado : public Http {
public:
    void get(const QUrl& endereco, QObject* contexto,
        std::function<void(bool ok, const QByteArray& corpo)> resposta) override;
    bool ok = true;
    QByteArray pagina;
    QList<QUrl> pedidos;
};

class AmbienteDeTeste {
public:
    AmbienteDeTeste();
    AmbienteDeTeste(const AmbienteDeTeste&) = delete;
    AmbienteDeTeste& operator=(const AmbienteDeTeste&) = delete;

    Ambiente& ambiente() { return ambiente_; }
    operator Ambiente&() { return ambiente_; }
    const QString& pasta() const { return ambiente_.instalacao.local_instalado; }

    // A Connector on the test database that fails the test loudly on a database error.
    Connector banco();

    MensagensGravadas mensagens;
    ToastsGravados toasts;
    RelogioFixo relogio;
    RelogioVirtual tempo;
    EscolhasGravadas escolhas;
    PromptsGravados prompts;
    PortasDeTeste portas;
    HttpEnlatado http;

private:
    QTemporaryDir dir_;
    Ambiente ambiente_;
};

// Path of a freshly built shipped file (CalibracaoDB.db, LumicCertificadoDB.db).
QString arquivo_enviado(const QString& nome);

} // namespace termovix::teste
