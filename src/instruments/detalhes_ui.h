#pragma once
// What the two instrument record windows share: their skeleton (constructor, footer,
// opening and loading flow), the frames filled from a code (customer, standards,
// multicalibration), links, and the period controls.
#include "instruments/instrumento_modo.h"
#include "instruments/instrumento_registro.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "instruments/instrumentos_tela_detalhes_escolhas.h"

#include <QGroupBox>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QVBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace termovix {

class Connector;
struct Ambiente;

namespace padroes {
class Campo_data;
}

namespace detalhes_ui {

// A frame whose "Código" field drives read-only fields: whenever the code changes,
// they are reloaded (an unknown code clears them).
class QuadroCodigo : public QGroupBox {
    Q_OBJECT
public:
    // carregar answers the code followed by one text per label, or nothing.
    using Carregar = std::function<QStringList(Connector&, const QString& codigo)>;
    QuadroCodigo(
        Ambiente& amb, QWidget* pai, const QString& titulo, const QStringList& rotulos, Carregar carregar);

    QLineEdit* codigo() const { return codigo_; }
    QHBoxLayout* linha_codigo() const { return linha_codigo_; }
    const QList<QLineEdit*>& campos() const { return campos_; }
    // The code of a record that was found, else nothing.
    std::optional<qlonglong> id() const { return id_; }
    void definir(std::optional<qlonglong> id);
    void limpar();

signals:
    void alterado();

private:
    void recarregar();

    Ambiente& amb_;
    Carregar carregar_;
    QLineEdit* codigo_;
    QHBoxLayout* linha_codigo_;
    QList<QLineEdit*> campos_;
    std::optional<qlonglong> id_;
};

QPushButton* botao(QWidget* pai, const QString& texto, const char* nome);
QLineEdit* entrada(QWidget* pai, const char* nome);
// An entry added to the form under its label, held to maximo characters.
QLineEdit* campo_limitado(const Ambiente& amb, QFormLayout* form, QWidget* pai, const char* nome,
    const QString& rotulo, int maximo);
// Two exclusive choices with their texts and object names, the first one checked;
// the caller lays them out.
struct ParOpcoes {
    QRadioButton* primeira;
    QRadioButton* segunda;
};
ParOpcoes par_opcoes(
    QWidget* pai, const QString& texto1, const char* nome1, const QString& texto2, const char* nome2);
// Periodicity and lead counts: 0 to 999, changed with the arrows only.
QSpinBox* spin_periodo(QWidget* pai, const char* nome);
// "dia(s)", "semana(s)", "mês(es)", "ano(s)", read-only choice.
QComboBox* combo_unidades(QWidget* pai, const char* nome);
QStringList unidades_tempo();

// Periodicity, lead and the three dates. In editar the due dates follow every change
// of the counts or units, and only an instrument that has a due date (it has been
// calibrated) may change them; in cadastrar nothing is shown.
class Prazos : public QObject {
    Q_OBJECT
public:
    Prazos(const Ambiente& amb, QWidget* aba_gerais, QWidget* aba_notificacoes, ModoInstrumento modo);

    void carregar(const RegistroInstrumento& r);
    // Counts, units and the dates as they stand (empty in cadastrar).
    void aplicar(RegistroInstrumento& r) const;
    // The date the checks count from: today for a new record, else the last calibration.
    QString base() const;

    QSpinBox* qtd_periodicidade;
    QComboBox* un_periodicidade;
    QSpinBox* qtd_notificar;
    QComboBox* un_notificar;
    padroes::Campo_data* ultima;
    padroes::Campo_data* proxima;
    padroes::Campo_data* notificacao;

private:
    void recalcular();

    const Ambiente& amb_;
    ModoInstrumento modo_;
    bool carregando_ = false;
};

// Under the tabs: the mandatory caption, the message line with its error glyph and
// the buttons of the mode, with Esc and F5.
class Rodape : public QObject {
    Q_OBJECT
public:
    Rodape(QWidget* janela, QVBoxLayout* layout, ModoInstrumento modo, std::function<void()> salvar);
    void recusar(const QString& texto);
    // What the save button and F5 do (nothing in visualizar).
    void gravar();
    QLabel* mensagem;
    QPushButton* sair;
    QPushButton* salvar = nullptr; // absent in visualizar
    QHBoxLayout* botoes;

private:
    QLabel* icone_;
    std::function<void()> gravar_;
};

// The tab "Informações gerais" with the record's common fields, and the tab
// "Notificações" whose controls Prazos creates with them. Only the instrument window
// has "Modelo"; the label of the type row differs between the windows.
class AbaGerais {
public:
    AbaGerais(Ambiente& amb, const AberturaDetalhes& a, bool com_modelo, const QString& rotulo_tipo);

    // A new record: active (fixed), registered today, status 2; focus on the tag.
    void preparar_cadastro(Ambiente& amb, QWidget* janela);
    void carregar(const RegistroInstrumento& r);
    // The type and the fields as they stand, over r.
    void aplicar(RegistroInstrumento& r) const;
    // Visualizar: every field read-only, the situation fixed.
    void bloquear();
    QWidget* construir_notificacoes();

    QWidget* aba;
    QWidget* aba_notificacoes;
    QLineEdit* codigo;
    QRadioButton* ativo;
    QRadioButton* inativo;
    QLineEdit* identificacao;
    QLineEdit* tipo_id;
    QLineEdit* tipo_descricao;
    padroes::Campo_data* data_cadastro;
    QLineEdit* fabricante;
    QLineEdit* modelo = nullptr;
    QLineEdit* n_serie;
    QLineEdit* localizacao;
    QLineEdit* status_id;
    QLineEdit* status_descricao;
    QPlainTextEdit* observacoes;
    Prazos* prazos;

private:
    int id_tipo_;
    QString tipo_descricao_;
};

// The customer frame with its buttons. "Selecione o cliente" stands above the frame
// (raiz) or in its code row (no_quadro).
struct QuadroCliente {
    QuadroCodigo* quadro;
    QPushButton* selecionar;
    QPushButton* remover;
    QPushButton* cadastrar;
};
QuadroCliente quadro_cliente(Ambiente& amb, QWidget* janela, QWidget* aba, QVBoxLayout* raiz,
    const QString& titulo, bool no_quadro, const QString& usuario, bool editavel);

// The multicalibration frame with its remove button and its link to create one
// (nova: which window the link opens).
struct QuadroMulticalibracao {
    QuadroCodigo* quadro;
    QPushButton* remover;
    QPushButton* cadastrar;
};
QuadroMulticalibracao quadro_multicalibracao(Ambiente& amb, QWidget* janela, QWidget* aba,
    detalhes_escolhas::Janela nova, const QString& usuario, const LigacoesInstrumentos& ligacoes);

// After a successful save: a new record closes the window before refreshing the
// opener, an edited one refreshes it first; then the success toast over the opener.
void concluir_gravacao(Ambiente& amb, QWidget* janela, bool novo, std::function<void()> atualizar);

// The "Histórico" tab, last, for a recorded instrument (not while it is being registered).
void aba_historico(Ambiente& amb, QTabWidget* abas, const AberturaDetalhes& a);
// "Histórico de alterações" beside "Sair (Esc)" of a stored instrument.
void botao_alteracoes(Ambiente& amb, QWidget* janela, Rodape& rodape, const AberturaDetalhes& a);

// The skeleton of both record windows. esqueleto() is the first half of their
// constructor: the object name, the title, the tab set and the "Informações gerais"
// tab. The window then adds its own tabs, and concluir() adds "Notificações", the
// history and the footer (F5 saves in cadastrar and editar) and runs the opening flow.
struct Esqueleto {
    QVBoxLayout* raiz = nullptr;
    QTabWidget* abas = nullptr;
    std::unique_ptr<AbaGerais> gerais;
    Rodape* rodape = nullptr;
};
Esqueleto esqueleto(Ambiente& amb, QWidget* janela, const AberturaDetalhes& a, const QString& nome,
    bool com_modelo, const QString& rotulo_tipo);

// What a window does at the steps of its opening flow and of its save key.
struct PassosDetalhes {
    std::function<void()> preparar_cadastro;
    // Fills the form from the record; false when it could not be read (the window
    // has shown the database's message).
    std::function<bool()> carregar;
    std::function<void()> bloquear;
    std::function<void()> salvar;
    // The form as it stands, kept once the window is open; whether it differs now.
    std::function<void()> guardar_estado;
    std::function<bool()> alterado;
};

// The steps of a window whose state object has preparar_cadastro(), carregar(),
// bloquear(), salvar(), estado() and the state kept at opening, inicial.
template <class Impl> PassosDetalhes passos_de(Impl& d)
{
    return { [&d] { d.preparar_cadastro(); }, [&d] { return d.carregar(); }, [&d] { d.bloquear(); },
        [&d] { d.salvar(); }, [&d] { d.inicial = d.estado(); }, [&d] { return !(d.estado() == d.inicial); } };
}

// A new record is prepared; a recorded one is loaded, and a window without an
// instrument, or whose record could not be read, closes as soon as it has opened:
// an empty form must not be saved over the record. An editable form checks the tag;
// visualizar locks everything. Then the window takes its size and is centred. Closing
// an editable form whose fields changed since then, other than by its save, asks
// first.
void concluir(Ambiente& amb, QWidget* janela, const AberturaDetalhes& a, Esqueleto& e,
    const PassosDetalhes& passos, QSize tamanho);

} // namespace detalhes_ui
} // namespace termovix
