#pragma once
// The common body of the dialogs opened by a double click on a range: a large header,
// one or two exclusive choices, optionally the instrument's span, "Cancelar" and
// "Confirmar". The gauge, transmitter and parameter dialogs only describe themselves.
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace termovix {

struct Ambiente;

namespace faixas_ui {
class Escolha;
class LinhaMensagem;
} // namespace faixas_ui

// What "Confirmar" hands back. limpo: both span values were left empty, so the span
// is cleared and the choices are not taken over.
struct RespostaFaixa {
    bool limpo = false;
    QString parametro1;
    QString parametro2;
    QString quatro_ma;
    QString vinte_ma;
};

struct EscolhaDialogo {
    QString legenda;
    QList<QPair<QString, QString>> opcoes; // caption, value
};

struct DescricaoDialogo {
    QString titulo;
    QString cabecalho;
    QList<EscolhaDialogo> escolhas; // the first gives parametro1, the second parametro2
    bool com_intervalo = false;
    QString legenda_intervalo;
    QString rotulo_inicial;
    QString rotulo_final;
    QString quatro_ma; // pre-filled span
    QString vinte_ma;
};

class Faixas_tela_intervalo : public QWidget {
    Q_OBJECT
public:
    using AoConfirmar = std::function<void(const RespostaFaixa&)>;
    Faixas_tela_intervalo(
        Ambiente& amb, const DescricaoDialogo& descricao, AoConfirmar ao_confirmar, QWidget* pai = nullptr);

    void confirmar();

    QList<faixas_ui::Escolha*> escolhas;
    QLineEdit* inicial = nullptr; // absent without span
    QLineEdit* final_ = nullptr;
    QPushButton* btn_cancelar = nullptr;
    QPushButton* btn_confirmar = nullptr;
    faixas_ui::LinhaMensagem* mensagem = nullptr;

private:
    AoConfirmar ao_confirmar_;
};

// The choices the dialogs offer.
EscolhaDialogo escolha_entrada();
EscolhaDialogo escolha_loop();
EscolhaDialogo escolha_junta();
EscolhaDialogo escolha_fios();

} // namespace termovix
