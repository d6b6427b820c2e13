#pragma once
// The common body of the sensor and indicator pickers: "Buscar por:" options, the
// search field, the table of instruments, "Selecionado: " and "Sair"/"Definir".
// Subclasses say which instruments are offered and what "Definir" does.
#include "instruments/selecao_instrumentos.h"

#include <QList>
#include <QPair>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTreeView;

namespace termovix {

struct Ambiente;

class Selecao_tela_busca : public QWidget {
    Q_OBJECT
public:
    void buscar();
    void definir();

    QList<QRadioButton*> opcoes;
    QLineEdit* texto = nullptr;
    QPushButton* btn_buscar = nullptr;
    QStandardItemModel* modelo = nullptr;
    QTreeView* tabela = nullptr;
    QLineEdit* selecionado_id = nullptr;
    QLineEdit* selecionado_identificacao = nullptr;
    QPushButton* btn_sair = nullptr;
    QPushButton* btn_definir = nullptr;

protected:
    using Opcao = QPair<QString, selecao::Coluna>;
    Selecao_tela_busca(Ambiente& amb, const QString& legenda, const QList<Opcao>& opcoes_busca,
        const QStringList& cabecalhos, QWidget* pai);

    virtual QList<selecao::LinhaSelecao> consultar(Connector& banco) = 0;
    // "Definir" with the chosen row (null when none is selected).
    virtual void escolhido(const selecao::LinhaSelecao* linha) = 0;
    // An error box with an empty title; the picker stays open.
    void recusar(const QString& texto);

    Ambiente& amb_;

private:
    void selecao_mudou();
    selecao::Coluna coluna() const;

    QList<selecao::Coluna> colunas_;
    QList<selecao::LinhaSelecao> mostradas_;
};

// Appends an eight-value row to a multicalibration table (at most 12 rows, no two of
// the same identification). nome is "sensor" or "indicador".
class AdicaoTabela {
public:
    AdicaoTabela(QStandardItemModel* alvo, const QString& nome)
        : alvo_(alvo)
        , nome_(nome)
    {
    }
    QStringList identificacoes() const;
    bool cabe() const;
    void acrescentar(const selecao::LinhaSelecao& linha) const;
    const QString& nome() const { return nome_; }

private:
    QStandardItemModel* alvo_;
    QString nome_;
};

} // namespace termovix
