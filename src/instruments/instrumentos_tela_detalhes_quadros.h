#pragma once
// Widgets shared by the two instrument record windows: the frames filled from a code
// (customer, standards, multicalibration), links, and the period controls.
#include "instruments/instrumento_modo.h"
#include "instruments/instrumento_registro.h"

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QVBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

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

// A button drawn as a link ("+ Cadastrar cliente...").
QPushButton* link(QWidget* pai, const QString& texto, const char* nome);
QPushButton* botao(QWidget* pai, const QString& texto, const char* nome);
QLineEdit* leitura(QWidget* pai, const char* nome);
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
    QLabel* mensagem;
    QPushButton* sair;
    QPushButton* salvar = nullptr; // absent in visualizar

private:
    QLabel* icone_;
};

// Centres the window over the screen 100 ms after it opens.
void centralizar_depois(const Ambiente& amb, QWidget* janela);

} // namespace detalhes_ui
} // namespace termovix
