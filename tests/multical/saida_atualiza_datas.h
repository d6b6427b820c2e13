#pragma once
// The end of a run as the window drives it, without the window: each certificate
// goes through the real atualiza_datas with the run's standards, as a
// multicalibration; the rest of what the window would show is dropped.
#include "calibration/atualiza_datas.h"
#include "multical/emissao_lote.h"

#include <QWidget>

namespace termovix::teste {

class SaidaAtualizaDatas : public multical::SaidaEmissaoLote {
public:
    SaidaAtualizaDatas(Ambiente& amb, const multical::PedidoEmissaoLote& pedido, QString usuario)
        : amb_(amb)
        , padroes_(pedido.padroes)
        , unidade_(pedido.unidade)
        , usuario_(std::move(usuario))
    {
    }

    void erro_incerteza(const QString&) override { }
    multical::ResultadoCertificado emitir(qlonglong id, const QList<LinhaResultado>& linhas) override
    {
        OpcoesAtualizaDatas o;
        o.master = &master_;
        o.lista_ids_padroes = padroes_;
        o.tipo_calibracao = TipoCalibracao::multicalibracao;
        return multical::resultado_certificado(atualiza_datas(
            amb_, id, linhas, usuario_, unidade_, [](bool) {}, nullptr, o));
    }
    void status(const QString&, multical::CorStatus) override { }
    void falha_certificado(const QString&, const QString&) override { }
    void sair_habilitado() override { }

private:
    Ambiente& amb_;
    QWidget master_;
    QList<PadraoUsado> padroes_;
    QString unidade_;
    QString usuario_;
};

} // namespace termovix::teste
