#pragma once
// Small pieces the range, point and distribution dialogs share: the large header, the
// range's limits line, the exclusive toggle choices, the "Cancelar"/"Confirmar" row and
// the message line with its error glyph.
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace termovix::faixas_ui {

// A label in large type.
QLabel* cabecalho(QWidget* pai, const QString& texto);

// The read-only "De: <inferior> a <superior> <unidade>" line.
struct Limites {
    QHBoxLayout* linha;
    QLineEdit* de;
    QLineEdit* a;
};
Limites limites(QWidget* pai, const QString& inferior, const QString& superior, const QString& unidade);

// "Cancelar" and "Confirmar" at the right; "Cancelar" closes janela, "Confirmar" is the
// caller's to connect. Neither is a default button, so Return stays with the fields.
struct BotoesConfirmacao {
    QHBoxLayout* linha;
    QPushButton* cancelar;
    QPushButton* confirmar;
};
BotoesConfirmacao botoes_confirmacao(QWidget* janela);

// Mutually exclusive toggle buttons, the first chosen; each carries the value it stands for.
class Escolha : public QWidget {
    Q_OBJECT
public:
    // opcoes: the caption of each button and its value.
    Escolha(QWidget* pai, const QString& legenda, const QList<QPair<QString, QString>>& opcoes);
    QString valor() const;
    QList<QPushButton*> botoes() const { return botoes_; }

private:
    QButtonGroup* grupo_;
    QList<QPushButton*> botoes_;
    QStringList valores_;
};

// The red line under a dialog's fields; an error glyph is shown while it has a text.
class LinhaMensagem : public QWidget {
    Q_OBJECT
public:
    explicit LinhaMensagem(QWidget* pai);
    void mostrar(const QString& texto);
    QString texto() const;

private:
    QLabel* icone_;
    QLabel* texto_;
};

} // namespace termovix::faixas_ui
