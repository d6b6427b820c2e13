#pragma once
// Aba_faixas: the "Faixas" tab of the instrument details window. The user chooses the
// unit and the range, sets the connection values and the instrument's own span, and
// builds the ordered calibration points. Nothing is written from here: the details
// window reads the values back and stores them with its own save.
#include "instruments/instrumento_modo.h"
#include "instruments/instrumento_registro.h"
#include "instruments/pontos_formatacao.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class QTreeView;

namespace termovix {

struct Ambiente;
class LinhasOrdenadas;

// The checked row of the range table; id 0 when none.
struct FaixaEscolhida {
    qlonglong id = 0;
    QString nome;
    QString unidade;
    QString minimo; // as stored, decimal point
    QString maximo;
};

class Aba_faixas : public QWidget {
    Q_OBJECT
public:
    // In cadastrar the default unit is chosen and its ranges listed at once; editar and
    // visualizar wait for carregar. Types above 8 start with parametro1 "não usado".
    Aba_faixas(Ambiente& amb, QWidget* pai, ModoInstrumento modo, int id_tipo, const QString& tipo_descricao,
        bool automacao);
    ~Aba_faixas() override;

    // editar and visualizar: selects the record's unit (unidade_nome), lists its ranges,
    // checks id_faixa, takes parametro1, parametro2, quatro_ma, vinte_ma and the points
    // in the order given (stored order).
    void carregar(const RegistroInstrumento& registro, const QList<PontoRegistro>& pontos);

    // What the details window saves.
    FaixaEscolhida faixa() const { return faixa_; }
    qlonglong id_faixa() const { return faixa_.id; }
    QString parametro1() const { return parametro1_; }
    QString parametro2() const { return parametro2_; }
    QString quatro_ma() const { return quatro_ma_; }
    QString vinte_ma() const { return vinte_ma_; }
    QList<PontoRegistro> pontos() const;
    // Writes id_faixa, parametro1, parametro2, quatro_ma and vinte_ma into the record.
    void preencher(RegistroInstrumento& registro) const;

    // The details window's refusals that depend on this tab.
    bool parametros_definidos() const { return !parametro1_.isEmpty(); }
    bool tem_pontos() const;

    // The actions behind the tab's controls, for the details window's keys and for tests.
    void escolher_unidade(const QString& unidade);
    void clicar_faixa(int linha);
    void duplo_clique_faixa(int linha);
    void adicionar_ponto();
    void editar_ponto();
    void distribuir_pontos();
    void excluir_selecionados();
    void excluir_todos();
    void mover_acima();
    void mover_abaixo();
    void cadastrar_unidade();
    void cadastrar_faixa();
    // Renumbers the points table (the distribution window runs it after appending).
    void renumerar();

    // The widgets, named as on screen.
    QLabel* legenda = nullptr;
    QComboBox* unidade = nullptr;
    QPushButton* link_unidade = nullptr; // "+ Cadastrar unidade...", types without automation
    QPushButton* link_faixa = nullptr; // "+ Cadastrar faixa..."
    QStandardItemModel* modelo_faixas = nullptr;
    QTreeView* tabela_faixas = nullptr;
    QLabel* dica = nullptr;
    QLineEdit* faixa_selecionada = nullptr; // id and name
    QLineEdit* campo_parametro1 = nullptr;
    QLineEdit* campo_parametro2 = nullptr; // types 3 and 5
    QLineEdit* campo_quatro_ma = nullptr; // types 1, 3, 5, 8
    QLineEdit* campo_vinte_ma = nullptr;
    QStandardItemModel* modelo_pontos = nullptr;
    QTreeView* tabela_pontos = nullptr;
    QLineEdit* ponto_selecionado = nullptr;
    QToolButton* btn_abaixo = nullptr;
    QToolButton* btn_acima = nullptr;
    QPushButton* btn_adicionar = nullptr; // menu "Ponto", "Distribuir pontos"
    QPushButton* btn_editar = nullptr;
    QPushButton* btn_excluir = nullptr; // menu "Pontos selecionados", "Todos os pontos"

signals:
    // The user changed the range, the connection values or the points.
    void alterado();

private:
    void construir();
    void carregar_unidades();
    // The range list load; false when the user kept the previous unit.
    bool carregar_faixas(const QString& unidade_nova);
    void listar_faixas();
    void marcar_faixa(int linha);
    int linha_marcada() const;
    void escolher_faixa(int linha);
    void mostrar_faixa();
    void selecao_pontos();
    void acrescentar_ponto(const PontoRegistro& ponto, const QString& salvo);
    void esvaziar_pontos();
    bool perguntar(const QString& texto);
    void abrir_dialogo_faixa();
    QList<int> linhas_selecionadas() const;
    pontos::ContextoFaixa contexto() const;

    Ambiente& amb_;
    ModoInstrumento modo_;
    int id_tipo_;
    QString tipo_descricao_;
    bool automacao_;
    QString unidade_atual_;
    bool carregando_ = false;
    FaixaEscolhida faixa_;
    QString parametro1_;
    QString parametro2_;
    QString quatro_ma_;
    QString vinte_ma_;
    std::unique_ptr<LinhasOrdenadas> linhas_;
};

} // namespace termovix
