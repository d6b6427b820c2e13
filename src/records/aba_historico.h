#pragma once
// The "Histórico" tab of the instrument and sensor details windows: the
// instrument's certificates, newest first, each file checked against the
// fingerprint it was issued with, and the drift chart under the list. The user's
// access level to the instrument register governs it as it governs the list.
#include <QWidget>

class QLabel;
class QTableWidget;

namespace termovix {

struct Ambiente;
class Grafico_deriva;

// Shown instead of the instruments to a user whose level does not allow viewing them.
inline const QString texto_sem_acesso
    = QStringLiteral("Seu nível de acesso aos instrumentos não permite ver os certificados emitidos.");

class Aba_historico : public QWidget {
    Q_OBJECT
public:
    Aba_historico(Ambiente& amb, qlonglong id_instrumento, const QString& usuario, QWidget* pai = nullptr);

    void carregar_dados();
    // Opens the selected certificate's file on the desktop; a missing file is reported.
    void abrir_certificado();

    QTableWidget* tabela() const { return tabela_; }
    Grafico_deriva* grafico() const { return grafico_; }

private:
    Ambiente& amb_;
    qlonglong id_instrumento_;
    QString usuario_;
    QLabel* sem_acesso_ = nullptr;
    QTableWidget* tabela_ = nullptr;
    Grafico_deriva* grafico_ = nullptr;
};

} // namespace termovix
