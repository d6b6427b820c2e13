#pragma once
// A modal window that answers whoever opened it exactly once: true for its OK, false
// for its abort button or for closing it by the frame. The answer comes before the
// window goes, so the caller may open the next one from it.
#include <QWidget>
#include <functional>

class QPushButton;
class QVBoxLayout;

namespace termovix {

struct Ambiente;

class DialogoResposta : public QWidget {
    Q_OBJECT
public:
    ~DialogoResposta() override;

    QPushButton* btn_abortar = nullptr;
    QPushButton* btn_ok = nullptr;

protected:
    explicit DialogoResposta(std::function<void(bool)> resposta);

    // The last row of the window: the abort button on the left, OK on the right, held
    // back for five seconds so that the operator reads the window before going on.
    void botoes_abortar_ok(const Ambiente& amb, QVBoxLayout* raiz, const QString& texto_abortar);
    // Answers (once) and closes the window.
    void responder(bool ok);
    // Opens janela modal over pai, centred on it.
    static void abrir_centrado(DialogoResposta* janela, QWidget* pai);
    void closeEvent(QCloseEvent* evento) override;

private:
    std::function<void(bool)> resposta_;
};

} // namespace termovix
