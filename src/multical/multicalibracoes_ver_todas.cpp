/*
 * Runs a list of stored definitions and the instruments of the selected one. searchDB() refills
 * the list and ends in TraineeInfo(), which also follows changes of selection and copies the row's
 * id, name and type into the read-only fields and tipo_selecionado_. Opening, picking and deleting
 * then work from those copies, so TraineeInfo() has to run after a selection changes and before
 * they do.
 */
#include "multical/multicalibracoes_ver_todas.h"

#include "base/ambiente.h"
#include "instruments/selecao_instrumentos.h"
#include "kit/janelas.h"
#include "multical/definicao.h"
#include "multical/lista.h"
#include "multical/multicalibracoes_tela_cadastrar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace termovix {

namespace {

// removeRows() keeps the column headers, which clear() would drop. The model takes ownership of
// the new items.
void preencher(QStandardItemModel* modelo, const QList<QStringList>& linhas)
{
    modelo->removeRows(0, modelo->rowCount());
    for (const QStringList& l : linhas) {
        QList<QStandardItem*> itens;
        for (const QString& t : l)
            itens.append(new QStandardItem(t));
        modelo->appendRow(itens);
    }
}

QString nome_do_tipo(int tipo)
{
    return tipo == 1 ? QStringLiteral("indicadores") : QStringLiteral("sensores");
}

} // namespace

Multicalibracoes_ver_todas::Multicalibracoes_ver_todas(Ambiente& amb, Multicalibracoes_ver_todas_ux& ux,
    QString usuario, std::optional<EscolhaMulticalibracao> escolha)
    : amb_(amb)
    , ux_(ux)
    , usuario_(std::move(usuario))
    , escolha_(std::move(escolha))
{
}

int Multicalibracoes_ver_todas::linha_selecionada() const
{
    const QModelIndexList linhas = ux_.tabela->selectionModel()->selectedRows();
    return linhas.isEmpty() ? -1 : linhas.first().row();
}

void Multicalibracoes_ver_todas::searchDB()
{
    // Dropping a selection already triggers TraineeInfo() through the signal. The call at the end
    // is still needed: without a selection beforehand there is no signal, and the fields and
    // buttons would keep their old state.
    ux_.tabela->clearSelection();
    ux_.modelo_testes->removeRows(0, ux_.modelo_testes->rowCount());
    Connector banco = amb_.conector(&ux_);
    preencher(ux_.modelo, multical::buscar(banco, ux_.buscar_por->currentIndex(), ux_.texto->text()));
    TraineeInfo();
}

void Multicalibracoes_ver_todas::searchDB_testes(qlonglong id)
{
    Connector banco = amb_.conector(&ux_);
    QList<QStringList> linhas = multical::instrumentos(banco, id);
    // Column 3 is turned into its display form before it is shown. A row needs at least four
    // columns here.
    for (QStringList& l : linhas)
        l[3] = selecao::faixa_do_indicador(l[3]);
    preencher(ux_.modelo_testes, linhas);
}

void Multicalibracoes_ver_todas::TraineeInfo()
{
    const int linha = linha_selecionada();
    const bool ha = linha >= 0;
    if (ha) {
        ux_.selecionado_id->setText(ux_.modelo->item(linha, 0)->text());
        ux_.selecionado_nome->setText(ux_.modelo->item(linha, 1)->text());
        tipo_selecionado_ = ux_.modelo->item(linha, 5)->text().toInt();
        searchDB_testes(ux_.selecionado_id->text().toLongLong());
    } else {
        ux_.selecionado_id->clear();
        ux_.selecionado_nome->clear();
        ux_.modelo_testes->removeRows(0, ux_.modelo_testes->rowCount());
    }
    // The window creates either btn_definir or the other two, so some of these are null.
    for (QPushButton* b : { ux_.btn_detalhes, ux_.btn_excluir, ux_.btn_definir })
        if (b)
            b->setEnabled(ha);
}

void Multicalibracoes_ver_todas::ativar()
{
    if (linha_selecionada() < 0)
        return;
    if (escolha_)
        definir();
    else
        mais_detalhes();
}

void Multicalibracoes_ver_todas::mais_detalhes()
{
    if (linha_selecionada() < 0)
        return;
    // The opened window may outlive this list; the guarded pointer is then null and no search is
    // triggered.
    QPointer<QPushButton> buscar(ux_.btn_buscar);
    abrir_multicalibracao(amb_, &ux_,
        tipo_selecionado_ == 1 ? multical::Tipo::indicadores : multical::Tipo::sensores, usuario_,
        ux_.selecionado_id->text().toLongLong(), [buscar] {
            if (buscar)
                buscar->click();
        });
}

void Multicalibracoes_ver_todas::definir()
{
    if (!escolha_ || linha_selecionada() < 0)
        return;
    // With ctrl 0, a row of type 1 is refused with a message naming "indicadores", and the list
    // stays open for another choice.
    if (tipo_selecionado_ != escolha_->ctrl) {
        amb_.mensagens->erro(&ux_, QString(),
            QStringLiteral("Não é possível associar essa multicalibração, pois é uma multicalibração de %1")
                .arg(nome_do_tipo(tipo_selecionado_)));
        return;
    }
    // Null once the caller's field is gone; the window then closes without writing the id.
    if (escolha_->var)
        escolha_->var->setText(ux_.selecionado_id->text());
    on_closing(&ux_);
}

void Multicalibracoes_ver_todas::deleteDB()
{
    // The button is disabled without a selection, but the Delete key still gets here.
    if (linha_selecionada() < 0) {
        amb_.mensagens->erro(&ux_, QString(), QStringLiteral("Não há dados para excluir"));
        return;
    }
    const QString id = ux_.selecionado_id->text();
    if (amb_.mensagens->sim_nao_cancelar(
            &ux_, QString(), QStringLiteral("Deseja realmente excluir o registro %1?").arg(id))
        != Mensagens::Resposta::sim)
        return;
    Connector banco = amb_.conector(&ux_);
    multical::excluir(banco, id.toLongLong());
    searchDB();
}

} // namespace termovix
