#pragma once
// Building a multicalibration window as the user does: the window of a kind, the
// picker for its instruments, the point dialog and the table selections.
#include "apoio_telas.h"
#include "instruments/selecao_tela_busca.h"
#include "multical/multicalibracoes_indicadores_tela_cadastrar.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "multical/multicalibracoes_tela_pontos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace termovix::teste {

inline std::unique_ptr<Multicalibracoes_tela_cadastrar> nova(
    Ambiente& amb, multical::Tipo tipo, std::function<void()> ao_sair = {})
{
    std::unique_ptr<Multicalibracoes_tela_cadastrar> j;
    if (tipo == multical::Tipo::indicadores)
        j = std::make_unique<Multicalibracoes_indicadores_tela_cadastrar>(
            amb, QStringLiteral("ana"), ao_sair);
    else
        j = std::make_unique<Multicalibracoes_tela_cadastrar>(amb, QStringLiteral("ana"), ao_sair);
    j->show();
    return j;
}

inline void selecionar(QTreeView* tabela, const QList<int>& linhas)
{
    tabela->selectionModel()->clearSelection();
    for (int l : linhas)
        tabela->selectionModel()->select(
            tabela->model()->index(l, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Adds through the point dialog, as the user does.
inline void adicionar_ponto(Multicalibracoes_tela_cadastrar& j, const QString& texto)
{
    j.abrir_ponto(false);
    auto* d = janela_aberta<Multicalibracoes_tela_pontos>();
    QVERIFY(d);
    d->ponto->setText(texto);
    QTest::keyClick(d->ponto, Qt::Key_Return);
    descartar_fechadas();
}

// Adds the instrument with that identification through the picker.
inline void adicionar_instrumento(Multicalibracoes_tela_cadastrar& j, const QString& identificacao)
{
    filho<QPushButton>(j, "adicionar")->click();
    auto* picker = janela_aberta<Selecao_tela_busca>();
    QVERIFY(picker);
    for (int l = 0; l < picker->modelo->rowCount(); ++l)
        if (picker->modelo->index(l, 1).data().toString() == identificacao)
            picker->tabela->setCurrentIndex(picker->modelo->index(l, 0));
    picker->definir();
    descartar_fechadas();
}

} // namespace termovix::teste
