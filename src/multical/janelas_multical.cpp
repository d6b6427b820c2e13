/*
 * Connects the multicalibration windows to the rest of the program, which reaches them through the
 * catalogue. Menu-style entries take the user from the session, while the links used by the
 * instruments module receive the user and an id or a target field as arguments. Both lead to the
 * same few opening functions.
 */
#include "multical/janelas_multical.h"

#include "instruments/instrumento_ligacoes.h"
#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"
#include "multical/execucoes_tela_interrompidas.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "multical/multicalibracoes_ver_todas_ux.h"

#include <QLineEdit>

namespace termovix {

namespace {

// With a choice the list serves to pick a multicalibration for a field; with nullopt it is opened
// just for viewing.
void abrir_lista(
    Ambiente& amb, QWidget* pai, const QString& usuario, std::optional<EscolhaMulticalibracao> escolha)
{
    auto* janela = new Multicalibracoes_ver_todas_ux(amb, usuario, std::move(escolha));
    abrir_janela(janela, pai);
    janela->showMaximized();
}

} // namespace

void registrar_janelas_multical(CatalogoJanelas& catalogo)
{
    catalogo.registrar(
        entrada::multical_sensores_nova, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            // The 0 stands where the instrument links below pass the id of an existing
            // multicalibration.
            abrir_multicalibracao(amb, pai, multical::Tipo::sensores, sessao.usuario, 0);
        });
    catalogo.registrar(
        entrada::multical_indicadores_nova, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            abrir_multicalibracao(amb, pai, multical::Tipo::indicadores, sessao.usuario, 0);
        });
    catalogo.registrar(
        entrada::multical_oferta_interrompidas, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            // May open nothing: it returns silently without permission or without unfinished runs.
            oferecer_calibracoes_interrompidas(amb, pai, sessao.usuario);
        });
    catalogo.registrar(entrada::multical_ver_todas, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_lista(amb, pai, sessao.usuario, std::nullopt);
    });

    // Taken by reference so that the assignments reach the catalogue's own object; a copy would be
    // lost on return.
    auto& lig = catalogo.ligacoes<LigacoesInstrumentos>();
    lig.multicalibracao_sensores = [](Ambiente& amb, QWidget* pai, const QString& usuario, qlonglong id) {
        abrir_multicalibracao(amb, pai, multical::Tipo::sensores, usuario, id);
    };
    lig.multicalibracao_indicadores = [](Ambiente& amb, QWidget* pai, const QString& usuario, qlonglong id) {
        abrir_multicalibracao(amb, pai, multical::Tipo::indicadores, usuario, id);
    };
    lig.escolher_multicalibracao
        = [](Ambiente& amb, QWidget* pai, const QString& usuario, QLineEdit* campo, int tipo) {
              abrir_lista(amb, pai, usuario, EscolhaMulticalibracao { campo, tipo });
          };
}

} // namespace termovix
