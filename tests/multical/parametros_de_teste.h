#pragma once
// The small parameter database of the budgets' own tests, and what the budgets give
// over it worked out by hand as 2·√Σ(slot/divisor)², all on block BT.
#include "banco_fixture.h"
#include "parametros_forno.h"

#include <QTemporaryDir>

namespace termovix::teste {

namespace incertezas {
// A Pt100 IEC on the furnace's own sensor.
constexpr double u_interno_0 = 0.3710345895825167;
constexpr double u_interno_50 = 0.39208842540086963;
constexpr double u_interno_100 = 0.4246567241117622;
// A K against a Pt100 IEC reference, at 50 °C.
constexpr double u_externo_50 = 0.39454615277134136;
} // namespace incertezas

// The database written into dir; its path.
inline QString criar_parametros(const QTemporaryDir& dir)
{
    const QString banco = dir.filePath(QStringLiteral("LumicCertificadoDB.db"));
    criar_banco(banco, tabelas_forno + dados_forno);
    return banco;
}

} // namespace termovix::teste
