#pragma once
// An automatic procedure's journal: the run written when the procedure starts, with
// what its certificate needs besides the readings, and every reading the procedure
// accepts written as it accepts it, on the journal's own thread. From the journal
// alone the certificate of the points completed can be issued after a crash.
#include "calibration/atualiza_datas_logica.h"
#include "calibration/incerteza_procedimento.h"
#include "calibration/motor_procedimento.h"
#include "calibration/procedimento_automatico.h"
#include "store/diario_execucao.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace termovix::diario_procedimento {

QString argumentos_em_texto(const ArgumentosProcedimento& a);
// Nothing when the text is not one this program wrote for a procedure.
std::optional<ArgumentosProcedimento> argumentos_do_texto(const QString& texto);

// The journal's run of the procedure starting now for one instrument.
diario::Execucao execucao_do_diario(
    const ArgumentosProcedimento& a, const QString& identificacao, const QDateTime& agora);

// The readings of a whole run: one per point, four passes for the pressure kinds.
qsizetype leituras_esperadas(const ArgumentosProcedimento& a);
// The journal's row of a reading: its point in the stored order, pass by pass, so
// that a point read again after a reconnection writes over its earlier row.
int linha_da_leitura(const ArgumentosProcedimento& a, const LeituraAceita& l);
QStringList celulas_da_leitura(const LeituraAceita& l);

// The readings of a journaled run by its rows; an empty or unreadable row gives
// nothing.
QList<std::optional<LeituraAceita>> leituras_do_diario(const diario::Execucao& e);

// The certificate that a journaled run can still give.
struct EmissaoDiario {
    QList<LinhaResultado> linhas; // the points completed, in order
    bool com_corrente = false;
    QString recusa; // why nothing can be issued; empty when linhas can be
};
// The points read from the first on, until the first one missing; the uncertainty
// of each by the indicator budget, as the procedure computes it.
EmissaoDiario emissao_do_diario(
    const diario::Execucao& e, const ArgumentosProcedimento& a, const OrcamentoIndicador& orcamento);
// The completed points of a journaled run, as emissao_do_diario counts them (for
// the pressure kinds, the points read in all four passes).
int pontos_concluidos(const diario::Execucao& e);

// A kind whose certificate the journal alone can give: the temperature kinds. The
// pressure kinds need the passes' tables their window builds.
bool emitivel_do_diario(TipoProcedimento tipo);

// Hands every accepted reading to the journal's writer and writes the run as
// finished with the last one. A journal that cannot be written does not stop the
// procedure: ao_erro says why, the window still holds the readings.
class DiarioProcedimento {
public:
    DiarioProcedimento(const QString& banco, qlonglong id_execucao, ArgumentosProcedimento argumentos,
        QObject* contexto = nullptr, diario::EscritorDiario::AoErro ao_erro = {});

    qlonglong id() const { return id_; }
    void leitura(const LeituraAceita& l);
    // Issued, or left on purpose: written before this returns.
    void encerrar(diario::EstadoExecucao estado);

private:
    qlonglong id_;
    ArgumentosProcedimento args_;
    QSet<int> linhas_;
    diario::EscritorDiario escritor_;
};

} // namespace termovix::diario_procedimento
