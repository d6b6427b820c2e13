#pragma once
// QuadroPadrao: the reference-sensor, furnace and calibrator frames of the
// multicalibration setup. A caption with "Selecionar...", then the frame: the code
// with the read-only fields beside it, "Remover padrão", "+ Cadastrar padrão..." and
// one read-only row per field of the register (one of which may be a choice). The
// window fills the fields when the code changes; the frame itself reads nothing.
#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace termovix {

struct CampoQuadro {
    QString nome; // the object name the field is found by
    QString rotulo;
    bool escolha = false; // a read-only choice instead of a field
};

struct DescricaoQuadroPadrao {
    QString nome; // the frame's object name
    QString legenda; // beside "Selecionar..."
    QString titulo; // the frame's title
    QList<CampoQuadro> ao_lado_do_codigo;
    QList<CampoQuadro> campos;
};

class QuadroPadrao : public QWidget {
    Q_OBJECT
public:
    QuadroPadrao(const DescricaoQuadroPadrao& descricao, QWidget* pai);

    QString codigo() const;
    void definir_codigo(const QString& codigo);
    QString texto(const QString& campo) const;
    void definir(const QString& campo, const QString& texto);
    // The frame's choice; null when it has none.
    QComboBox* escolha() const { return escolha_; }

signals:
    void selecionar();
    void cadastrar();
    void codigo_alterado();
    // "Remover padrão", just before the code is emptied.
    void removido();

private:
    QLineEdit* codigo_ = nullptr;
    QComboBox* escolha_ = nullptr;
};

} // namespace termovix
