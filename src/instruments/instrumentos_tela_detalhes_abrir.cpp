#include "instruments/instrumentos_tela_detalhes_abrir.h"

#include "base/ambiente.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "kit/janelas.h"
#include "vocabulary/tipo_instrumento.h"

namespace termovix {

std::optional<ModoInstrumento> modo_permitido(const acesso::PermissoesInstrumento& p, ModoInstrumento pedido)
{
    if (!p.visualizar)
        return std::nullopt;
    switch (pedido) {
    case ModoInstrumento::cadastrar:
        return p.editar ? std::optional(pedido) : std::nullopt;
    case ModoInstrumento::editar:
        return p.editar ? pedido : ModoInstrumento::visualizar;
    case ModoInstrumento::visualizar:
        break;
    }
    return pedido;
}

AberturaDetalhes conforme_acesso(Ambiente& amb, AberturaDetalhes abertura, QWidget* pai)
{
    Connector banco = amb.conector(pai);
    const std::optional<ModoInstrumento> modo
        = modo_permitido(acesso::permissoes_do_usuario(banco, abertura.usuario), abertura.modo);
    if (modo == abertura.modo)
        return abertura;
    const QString motivo = acesso::texto_sem_permissao(banco, abertura.usuario);
    if (modo) {
        abertura.modo = *modo;
        abertura.motivo_somente_leitura = motivo;
        return abertura;
    }
    amb.mensagens->aviso(pai, QString(), motivo);
    abertura.modo = ModoInstrumento::visualizar;
    abertura.id_instrumento.reset();
    return abertura;
}

QWidget* abrir_detalhes_instrumento(Ambiente& amb, const AberturaDetalhes& abertura, QWidget* pai)
{
    // A record window opened to edit or view nothing has nothing to show.
    if (abertura.modo != ModoInstrumento::cadastrar && !abertura.id_instrumento)
        return nullptr;
    // The user's access level holds wherever the record is opened from: a user who may
    // not open it is told why here, before any window; a fallback to viewing is the
    // window's own (it shows the reason).
    Connector banco = amb.conector(pai);
    if (!modo_permitido(acesso::permissoes_do_usuario(banco, abertura.usuario), abertura.modo)) {
        amb.mensagens->aviso(pai, QString(), acesso::texto_sem_permissao(banco, abertura.usuario));
        return nullptr;
    }
    QWidget* janela = nullptr;
    if (TipoInstrumento(abertura.id_tipo).sensor())
        janela = new Instrumentos_tela_detalhes_sensores(amb, abertura);
    else
        janela = new Instrumentos_tela_detalhes(amb, abertura);
    abrir_janela(janela, pai);
    return janela;
}

} // namespace termovix
