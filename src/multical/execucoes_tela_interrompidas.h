#pragma once
// Execucoes_tela_interrompidas: the multicalibration runs, automatic calibrations and
// furnace downloads a crash, a kill or a failing certificate left unfinished, from
// their journal, with their kind. The operator issues the certificates of the points
// each completed, takes a multicalibration in progress up again at its next point in
// the window of its definition, or discards it (asked twice).
#include "store/diario_execucao.h"

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace termovix {

struct Ambiente;

class Execucoes_tela_interrompidas : public QWidget {
    Q_OBJECT
public:
    Execucoes_tela_interrompidas(Ambiente& amb, const QString& usuario, QWidget* pai = nullptr);

    void carregar_dados();
    void emitir_certificados();
    void retomar();
    void descartar();

    QTableWidget* tabela = nullptr;
    QPushButton* btn_emitir = nullptr;
    QPushButton* btn_retomar = nullptr;
    QPushButton* btn_descartar = nullptr;
    QPushButton* btn_sair = nullptr;

private:
    const diario::Execucao* selecionada() const;
    void selecao();

    Ambiente& amb_;
    QString usuario_;
    QList<diario::Execucao> execucoes_;
};

// The multicalibration runs in the journal left unfinished, but for the ones a live
// window holds.
QList<diario::Execucao> multicalibracoes_interrompidas(Connector& banco, const QString& pasta_dados);
// The same for every kind of run this window can offer: multicalibrations and
// automatic calibrations and furnace downloads.
QList<diario::Execucao> calibracoes_interrompidas(Connector& banco, const QString& pasta_dados);

// After the log-in: when the journal holds runs this window offers, says so once,
// with each one's date, kind and instruments, and opens the window when the operator
// accepts.
void oferecer_calibracoes_interrompidas(Ambiente& amb, QWidget* pai, const QString& usuario);

} // namespace termovix
