#pragma once
// Field-state helpers shared by every record and list window.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QWidget;
class QAbstractButton;

namespace termovix {

struct Ambiente;

// Dynamic property that marks a field in error; the theme outlines it in red.
inline constexpr char propriedade_erro[] = "erro";

// Error outline while empty, normal style otherwise.
void verif_campos(QWidget* campo);
bool campo_em_erro(const QWidget* campo);
// Calls verif_campos whenever the field gains or loses the focus, and on every edit.
void vigiar_obrigatorio(QWidget* campo);
// Disables (or enables) a table together with the widgets; a disabled table ignores clicks.
void toggle_state(QAbstractItemView* tabela, const QList<QWidget*>& widgets, bool habilitar);
// Entries become read-only, other widgets disabled (the "visualizar" modes).
void muda_status_campos(const QList<QWidget*>& campos);
void to_upper(QLineEdit* campo);
// Shows texto now and puts depois back 2000 ms later, if the widget still exists.
void alt_txt(const Ambiente& amb, QWidget* rotulo_ou_botao, const QString& texto, const QString& depois);
void clear(const QList<QLineEdit*>& campos);
void clear_frame(QWidget* recipiente);
// Countdown on the first button: "OK (n)" … "OK (1)", then "OK", all enabled, focus.
// The buttons are disabled while it runs.
void timer_botao(const Ambiente& amb, const QList<QAbstractButton*>& botoes, int segundos);
// Focus-out handler: not a whole number → lower bound (or "0"); clamps to the bounds.
void validate_integer(QLineEdit* campo, std::optional<qlonglong> minimo = std::nullopt,
    std::optional<qlonglong> maximo = std::nullopt);
// Installs validate_integer on the field's focus-out.
void vigiar_inteiro(QLineEdit* campo, std::optional<qlonglong> minimo = std::nullopt,
    std::optional<qlonglong> maximo = std::nullopt);

// Mandatory-field conventions of the record windows.
QString rotulo_obrigatorio(const QString& texto); // texto + " (*)"
QString sem_marca_obrigatorio(const QString& rotulo); // the label without " (*)"
QLabel* legenda_obrigatorio(QWidget* pai); // "(*) - Preenchimento obrigatório"
QLabel* linha_verificacao(QWidget* pai); // the red verification line, empty

} // namespace termovix
