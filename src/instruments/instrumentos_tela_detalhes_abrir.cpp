#include "instruments/instrumentos_tela_detalhes_abrir.h"

#include "base/ambiente.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "kit/janelas.h"
#include "registries/acesso_instrumento.h"
#include "vocabulary/tipo_instrumento.h"

namespace termovix {

QWidget* abrir_detalhes_instrumento(Ambiente& amb, const AberturaDetalhes& abertura, QWidget* pai)
{
    // A record window opened to edit or view nothing has nothing to show.
    if (abertura.modo != ModoInstrumento::cadastrar && !abertura.id_instrumento)
        return nullptr;
    // The user's access level holds wherever the record is opened from: editing falls
    // back to viewing for a user who may only view, and a user who may not do either
    // is told why.
    Connector banco = amb.conector(pai);
    const acesso::PermissoesInstrumento p = acesso::permissoes_do_usuario(banco, abertura.usuario);
    AberturaDetalhes permitida = abertura;
    const bool muda = abertura.modo == ModoInstrumento::cadastrar || abertura.modo == ModoInstrumento::editar;
    if (muda && !p.editar && abertura.modo == ModoInstrumento::editar && p.visualizar)
        permitida.modo = ModoInstrumento::visualizar;
    else if ((muda && !p.editar) || !p.visualizar) {
        amb.mensagens->aviso(pai, QString(), acesso::texto_sem_permissao(banco, abertura.usuario));
        return nullptr;
    }
    QWidget* janela = nullptr;
    if (TipoInstrumento(permitida.id_tipo).sensor())
        janela = new Instrumentos_tela_detalhes_sensores(amb, permitida);
    else
        janela = new Instrumentos_tela_detalhes(amb, permitida);
    abrir_janela(janela, pai);
    return janela;
}

} // namespace termovix
