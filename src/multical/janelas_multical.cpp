#include "multical/janelas_multical.h"

#include "instruments/instrumento_ligacoes.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "multical/multicalibracoes_ver_todas_ux.h"
#include "shell/catalogo_janelas.h"
#include "shell/janelas.h"

#include <QLineEdit>

namespace termovix {

namespace {

void abrir_lista(Ambiente& amb, QWidget* pai, const QString& usuario,
    std::optional<EscolhaMulticalibracao> escolha, LigacoesMultical ligacoes)
{
    auto* janela = new Multicalibracoes_ver_todas_ux(amb, usuario, std::move(escolha), std::move(ligacoes));
    abrir_janela(janela, pai);
    janela->showMaximized();
}

} // namespace

void registrar_janelas_multical(CatalogoJanelas& catalogo)
{
    // The records are read as each window opens: the port choice may be filled by a
    // subsystem registered after this one.
    const CatalogoJanelas* cat = &catalogo;
    const auto ligacoes_multical = [cat] { return cat->ligacoes<LigacoesMultical>(); };
    catalogo.registrar(entrada::multical_sensores_nova,
        [ligacoes_multical](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            abrir_multicalibracao(amb, pai, multical::Tipo::sensores, sessao.usuario, 0, ligacoes_multical());
        });
    catalogo.registrar(entrada::multical_indicadores_nova,
        [ligacoes_multical](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            abrir_multicalibracao(
                amb, pai, multical::Tipo::indicadores, sessao.usuario, 0, ligacoes_multical());
        });
    catalogo.registrar(
        entrada::multical_ver_todas, [ligacoes_multical](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            abrir_lista(amb, pai, sessao.usuario, std::nullopt, ligacoes_multical());
        });

    auto& lig = catalogo.ligacoes<LigacoesInstrumentos>();
    lig.multicalibracao_sensores
        = [ligacoes_multical](Ambiente& amb, QWidget* pai, const QString& usuario, qlonglong id) {
              abrir_multicalibracao(amb, pai, multical::Tipo::sensores, usuario, id, ligacoes_multical());
          };
    lig.multicalibracao_indicadores
        = [ligacoes_multical](Ambiente& amb, QWidget* pai, const QString& usuario, qlonglong id) {
              abrir_multicalibracao(amb, pai, multical::Tipo::indicadores, usuario, id, ligacoes_multical());
          };
    lig.escolher_multicalibracao = [ligacoes_multical](Ambiente& amb, QWidget* pai, const QString& usuario,
                                       QLineEdit* campo, int tipo) {
        abrir_lista(amb, pai, usuario, EscolhaMulticalibracao { campo, tipo }, ligacoes_multical());
    };
}

} // namespace termovix
