#include "calibration/janelas_calibration.h"

#include "calibration/inserir_resultados.h"
#include "calibration/inserir_resultados_pressao.h"
#include "instruments/instrumento_ligacoes.h"
#include "shell/catalogo_janelas.h"
#include "shell/janelas.h"

namespace termovix {

namespace {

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
    lig.resultados_temperatura = [](Ambiente& amb, QWidget* pai, const PedidoResultados& pedido) {
        abrir_janela(new Inserir_resultados(amb, opcoes_de(pedido)), pai);
    };
    lig.resultados_pressao = [](Ambiente& amb, QWidget* pai, const PedidoResultados& pedido) {
        abrir_janela(new Inserir_resultados_pressao(amb, opcoes_de(pedido)), pai);
    };
}

} // namespace termovix
