#pragma once
// "Textos padrões": the five standard certificate texts of every instrument type.
// All types are loaded at opening and edits are kept in memory when another type is
// chosen, so that one "Salvar" writes the edits of several types.
#include "certificates/janela_preferencia.h"
#include "certificates/preferencias.h"

#include <QList>
#include <array>

class QComboBox;
class QPlainTextEdit;

namespace termovix {

class Textos_tela : public Janela_preferencia {
    Q_OBJECT
public:
    explicit Textos_tela(Ambiente& amb, QWidget* pai = nullptr);

    QComboBox* tipo;
    // "Procedimento de calibração", "Resultados 1", "Resultados 2", "Incerteza", "Notas".
    std::array<QPlainTextEdit*, 5> campos {};

protected:
    bool salvar() override;

private:
    void guardar_mostrado();
    void mostrar(int indice);

    QList<preferencias::TextosTipo> tipos_;
    int mostrado_ = -1;
};

} // namespace termovix
