#include "certificates/registro_emissao.h"

#include "base/numeros.h"
#include "certificates/registro_pressao.h"

namespace termovix::certificado {

historico::RegistroCalibracao registro_da_emissao(
    const RequisicaoCertificado& req, const LinhasResultado& linhas, const Rastreabilidade& rastreio)
{
    historico::RegistroCalibracao r;
    r.id_instrumento = req.id_instrumento;
    r.usuario = req.usuario;
    r.unidade = req.unidade;
    r.tipo = req.tipo_calibracao;
    r.padroes = rastreio.citados;
    // A pressure certificate prints its own table in place of the rows.
    if (req.tabela) {
        r.pontos = pontos_da_tabela_pronta(*req.tabela);
        return r;
    }
    const int coluna_incerteza = linhas.com_corrente ? 5 : 4;
    for (const QStringList& l : linhas.linhas) {
        historico::PontoRegistrado p;
        p.nominal = ler_numero(l.value(0));
        p.referencia = ler_numero(l.value(1));
        p.leitura = ler_numero(l.value(2));
        p.erro = ler_numero(l.value(3));
        if (linhas.com_corrente)
            p.corrente = ler_numero(l.value(4));
        // The marker of a budget that gave no value reads as no number.
        p.incerteza = ler_numero(l.value(coluna_incerteza));
        p.casas = casas_escritas(l.value(0));
        r.pontos.append(p);
    }
    return r;
}

} // namespace termovix::certificado
