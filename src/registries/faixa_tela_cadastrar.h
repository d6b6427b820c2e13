#pragma once
// The range dialog "Cadastrar faixa", opened from the instrument window for
// user-created types: one new range of the handed type, then atualizar runs.
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace termovix {

struct Ambiente;

class Faixa_tela_cadastrar : public QWidget {
    Q_OBJECT
public:
    // unidades: the unit names offered; unidade: the one preselected.
    Faixa_tela_cadastrar(Ambiente& amb, const QStringList& unidades, const QString& unidade,
        qlonglong id_tipo, std::function<void()> atualizar, QWidget* pai = nullptr);

    void salvar();

    QComboBox* unidade = nullptr;
    QLineEdit* minimo = nullptr;
    QLineEdit* maximo = nullptr;
    QLineEdit* nome = nullptr;
    QPushButton* btn_salvar = nullptr;
    QPushButton* btn_sair = nullptr;

private:
    void erro(const QString& texto);

    Ambiente& amb_;
    qlonglong id_tipo_;
    std::function<void()> atualizar_;
};

} // namespace termovix
