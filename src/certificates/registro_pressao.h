#pragma once
// The record of a pressure certificate, read back from its ready-made table as it is
// printed: every reference and reading pair of both cycles, loading and unloading,
// with its error, and the measurement uncertainty of the summary.
#include "certificates/requisicao_certificado.h"
#include "records/registro_calibracao.h"

namespace termovix::certificado {

// One point per printed pair, in print order: a row's nominal value with each cycle's
// reference ("Padrão") and reading ("Objeto"). Nothing when the content holds no
// table of nine columns.
QList<historico::PontoRegistrado> pontos_da_tabela_pronta(const ConteudoPronto& conteudo);

} // namespace termovix::certificado
