/*
 * Fills the slots through which other windows reach calibration without depending on its window
 * classes. The slots that open a window ask for the user's permission first and build the window
 * only once it is granted; the last one opens nothing and answers whether an automatic calibration
 * is ready. The automatic screen and that check share the catalogue's single set of procedures,
 * filled here before either slot is assigned.
 */
#include "calibration/janelas_calibration.h"

#include "base/ambiente.h"
#include "calibration/execucao_calibracao.h"
#include "calibration/inserir_resultados.h"
#include "calibration/inserir_resultados_pressao.h"
#include "calibration/procedimento_automatico.h"
#include "calibration/procedimentos_pressao.h"
#include "calibration/procedimentos_temperatura.h"
#include "calibration/tela_calibracao.h"
#include "instruments/instrumento_ligacoes.h"
#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"
#include "registries/acesso_instrumento_aviso.h"

#include <QWidget>

namespace termovix {

namespace {

// Both manual entry windows take their options from here, so a request reaches the temperature and
// the pressure window in the same form.
entrada::Opcoes_entrada opcoes_de(const PedidoResultados& pedido)
{
    entrada::Opcoes_entrada op;
    op.instrumento_id = pedido.id_instrumento;
    op.identificacao = pedido.identificacao;
    op.nome_usuario = pedido.usuario;
    op.tipo = pedido.tipo;
    op.canal_saida = pedido.canal_saida;
    return op;
}

} // namespace

void registrar_janelas_calibration(CatalogoJanelas& catalogo)
{
    auto& lig = catalogo.ligacoes<LigacoesInstrumentos>();
    // Whoever opens them, the calibration windows are for a user whose level allows it.
    lig.resultados_temperatura = [](Ambiente& amb, QWidget* pai, const PedidoResultados& pedido) {
        // The window is allocated inside the guarded statement, so a refused user causes no
        // construction at all. The user checked is the one named in the request.
        if (acesso::permitir(amb, pai, pedido.usuario, &acesso::PermissoesInstrumento::inserir_resultados))
            abrir_janela(new Inserir_resultados(amb, opcoes_de(pedido)), pai);
    };
    lig.resultados_pressao = [](Ambiente& amb, QWidget* pai, const PedidoResultados& pedido) {
        if (acesso::permitir(amb, pai, pedido.usuario, &acesso::PermissoesInstrumento::inserir_resultados))
            abrir_janela(new Inserir_resultados_pressao(amb, opcoes_de(pedido)), pai);
    };

    // The automatic procedures register their kinds into the catalogue's one
    // CatalogoProcedimentos: a kind left out keeps "Executar calibração" disabled.
    CatalogoProcedimentos& procedimentos = catalogo.ligacoes<CatalogoProcedimentos>();
    registrar_procedimentos_temperatura(procedimentos);
    registrar_procedimentos_pressao(procedimentos);
    // The lambdas below hold this pointer, not a copy, so they see the procedures registered at
    // the moment they are called. The catalogue's object must stay alive and in place for as long
    // as either slot can run.
    const CatalogoProcedimentos* cp = &procedimentos;
    lig.tela_calibracao
        = [cp](Ambiente& amb, QWidget* pai, const QString& id_instrumento, const QString& id_tipo,
              const QString& usuario, std::function<void()> atualizar) {
              if (!acesso::permitir(amb, pai, usuario, &acesso::PermissoesInstrumento::executar_calibracao))
                  return;
              OpcoesTelaCalibracao opcoes;
              opcoes.usuario = usuario;
              opcoes.id_instrumento = id_instrumento;
              opcoes.id_tipo = id_tipo;
              opcoes.procedimentos = cp;
              // The callback arrived by value and is moved along with the options; do not use
              // atualizar after this line.
              opcoes.btn_atualizar = std::move(atualizar);
              Tela_calibracao::abrir(amb, pai, std::move(opcoes));
          };
    lig.calibracao_automatica_pronta = [cp](Ambiente& amb, QWidget* pai, int id_tipo) {
        Connector banco = amb.conector(pai);
        return execucao_calibracao::calibracao_pronta(banco, *cp, id_tipo);
    };
}

} // namespace termovix
