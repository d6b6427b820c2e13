#pragma once
// The windows the main window and the login can open, registered by each subsystem
// (registrar_janelas_<subsistema>) and composed by the executable. An entry with no
// window registered stays disabled.
#include <QMap>
#include <QString>
#include <any>
#include <functional>
#include <map>
#include <typeindex>

class QWidget;

namespace termovix {

struct Ambiente;

// Who is logged in; handed to every window opened from the main window.
struct Sessao {
    QString usuario; // login name
    qlonglong id_usuario = 0;
};

using AbreJanela = std::function<void(Ambiente& amb, const Sessao& sessao, QWidget* pai)>;

namespace entrada {
inline const QString cadastre_se = QStringLiteral("login/cadastre_se");
inline const QString notificacoes = QStringLiteral("notificacoes");
inline const QString verificar_atualizacoes = QStringLiteral("atualizacao/verificar");
inline const QString backup_salvar = QStringLiteral("backup/salvar");
inline const QString backup_restaurar = QStringLiteral("backup/restaurar");
inline const QString backup_configurar_pasta = QStringLiteral("backup/configurar_pasta");
inline const QString certificado_emissor = QStringLiteral("certificado/emissor");
inline const QString certificado_logo = QStringLiteral("certificado/logo");
inline const QString certificado_assinatura = QStringLiteral("certificado/assinatura");
inline const QString certificado_textos = QStringLiteral("certificado/textos");
inline const QString certificado_numero = QStringLiteral("certificado/numero");
inline const QString certificado_configurar_pasta = QStringLiteral("certificado/configurar_pasta");
inline const QString multical_sensores_nova = QStringLiteral("multical/sensores/nova");
inline const QString multical_ver_todas = QStringLiteral("multical/ver_todas");
inline const QString multical_indicadores_nova = QStringLiteral("multical/indicadores/nova");
// Not a control: after the log-in, the offer of the runs a crash left unfinished.
inline const QString multical_oferta_interrompidas = QStringLiteral("multical/oferta_interrompidas");
inline const QString clientes_cadastrar = QStringLiteral("clientes/cadastrar");
inline const QString clientes_ver = QStringLiteral("clientes/ver");
inline const QString padroes_cadastrar = QStringLiteral("padroes/cadastrar");
inline const QString padroes_ver = QStringLiteral("padroes/ver");
inline const QString instrumentos_cadastrar = QStringLiteral("instrumentos/cadastrar");
inline const QString instrumentos_ver = QStringLiteral("instrumentos/ver");
inline const QString usuarios_cadastrar = QStringLiteral("usuarios/cadastrar");
inline const QString usuarios_editar_meu = QStringLiteral("usuarios/editar_meu");
inline const QString usuarios_ver = QStringLiteral("usuarios/ver");
inline const QString unidades = QStringLiteral("unidades");
inline const QString faixas = QStringLiteral("faixas");
inline const QString sobre = QStringLiteral("sobre");
inline const QString trilha_auditoria = QStringLiteral("auditoria/trilha");
inline const QString verificar_trilha = QStringLiteral("auditoria/verificar");
} // namespace entrada

class CatalogoJanelas {
public:
    void registrar(const QString& chave, AbreJanela abrir) { janelas_.insert(chave, std::move(abrir)); }
    bool tem(const QString& chave) const { return janelas_.contains(chave); }
    // Does nothing for an entry without window (its control is disabled anyway).
    void abrir(const QString& chave, Ambiente& amb, const Sessao& sessao, QWidget* pai) const
    {
        const auto it = janelas_.find(chave);
        if (it != janelas_.end())
            (*it)(amb, sessao, pai);
    }

    // The windows of a later subsystem that the windows of an earlier one open (the
    // instrument list opening the manual entry, say): one record of openers per
    // kind, which the later subsystem fills when it registers its windows. A record
    // nobody filled is empty, and the controls it would serve stay disabled.
    template <typename Ligacoes> Ligacoes& ligacoes()
    {
        std::any& registro = ligacoes_[typeid(Ligacoes)];
        if (!registro.has_value())
            registro = Ligacoes {};
        return std::any_cast<Ligacoes&>(registro);
    }
    template <typename Ligacoes> Ligacoes ligacoes() const
    {
        const auto it = ligacoes_.find(typeid(Ligacoes));
        return it == ligacoes_.end() ? Ligacoes {} : std::any_cast<const Ligacoes&>(it->second);
    }

private:
    QMap<QString, AbreJanela> janelas_;
    std::map<std::type_index, std::any> ligacoes_;
};

} // namespace termovix
