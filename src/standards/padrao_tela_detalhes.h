#pragma once
// Padrao_tela_detalhes: the record of one standard, in the three modes, with the
// traceability frames of its model. Saving checks the form in the order the user
// meets the fields and writes the standard and its rows in one transaction.
#include "standards/modo.h"
#include "standards/registro_padrao.h"

#include <QMap>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace termovix {
struct Ambiente;
}

namespace termovix::padroes {

class Campo_data;
class Quadro_rastreabilidade;

class Padrao_tela_detalhes : public QWidget {
    Q_OBJECT
public:
    // Builds and shows the window over pai; nothing when the standard could not be
    // loaded (the error box has been shown). ao_atualizar runs after a save.
    static Padrao_tela_detalhes* abrir(Ambiente& amb, Modo modo, const QString& descricao_modelo,
        int id_modelo, qlonglong id_padrao, std::function<void()> ao_atualizar, QWidget* pai);

    Padrao_tela_detalhes(Ambiente& amb, Modo modo, const QString& descricao_modelo, int id_modelo,
        qlonglong id_padrao, std::function<void()> ao_atualizar, QWidget* pai = nullptr);
    ~Padrao_tela_detalhes() override;

    bool carregou() const { return carregou_; }
    // The form as it stands.
    Padrao formulario() const;
    // "Cadastrar (F5)" / "Salvar alterações (F5)".
    void salvar();
    QString mensagem() const;

private:
    QWidget* construir_gerais();
    QWidget* construir_especificas();
    QWidget* construir_calibrador();
    QWidget* construir_forno();
    QWidget* construir_sensor();
    QWidget* construir_notificacoes();
    Quadro_rastreabilidade* novo_quadro(
        const QString& titulo, const QString& nome_esp, bool com_identificacao);

    void preparar_cadastro();
    bool carregar();
    void preencher(const Padrao& padrao);
    void aplicar_regras();
    void regras_calibrador();
    void regras_forno();
    void conector_lumic_alterado(bool lumic);
    void bloquear_tudo();
    void recusar(const QString& texto);

    Ambiente& amb_;
    Modo modo_;
    QString descricao_modelo_;
    int id_modelo_;
    qlonglong id_padrao_;
    std::function<void()> ao_atualizar_;
    bool carregou_ = true;
    int id_status_ = 3;
    QMap<QString, QString> ultimas_carregadas_;

    QTabWidget* abas_ = nullptr;
    QLineEdit* codigo_ = nullptr;
    QRadioButton* ativo_ = nullptr;
    QRadioButton* inativo_ = nullptr;
    QLineEdit* identificacao_ = nullptr;
    QLineEdit* tipo_id_ = nullptr;
    QLineEdit* tipo_descricao_ = nullptr;
    QLineEdit* data_cadastro_ = nullptr;
    QLineEdit* fabricante_ = nullptr;
    QLineEdit* n_serie_ = nullptr;
    QLineEdit* localizacao_ = nullptr;
    QLineEdit* status_id_ = nullptr;
    QLineEdit* status_descricao_ = nullptr;
    QPlainTextEdit* observacoes_ = nullptr;

    QCheckBox* mod_pressao_ = nullptr;
    QCheckBox* chk_cp1_ = nullptr;
    QCheckBox* chk_cp2_ = nullptr;
    QLineEdit* incerteza_cp1_ = nullptr;
    QLineEdit* incerteza_cp2_ = nullptr;

    QComboBox* mod_for_ = nullptr;
    QComboBox* ver_for_ = nullptr;

    QComboBox* tipo_sensor_ = nullptr;
    QCheckBox* lumic_ = nullptr;
    QComboBox* desc_compl_ = nullptr;
    QComboBox* fios_ = nullptr;
    QLineEdit* comp_ = nullptr;
    QLineEdit* diam_ = nullptr;

    QList<Quadro_rastreabilidade*> quadros_;
    Campo_data* proxima_notificacao_ = nullptr;
    QLabel* mensagem_ = nullptr;
    QPushButton* sair_ = nullptr;
    QPushButton* salvar_ = nullptr;
};

} // namespace termovix::padroes
