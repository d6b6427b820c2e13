#pragma once
// Calibrador_tela_busca: picks a registered calibrator (models described "Kestro…").
//
//   auto* picker = new padroes::Calibrador_tela_busca(amb, [this](qlonglong id) {
//       codigo_calibrador_->setText(QString::number(id)); // the caller reloads its fields
//   });
//   abrir_janela(picker, this);
//
// "Definir" delivers the chosen standard's id and closes the picker.
#include "standards/padrao_tela_busca.h"

#include <functional>

namespace termovix::padroes {

class Calibrador_tela_busca : public Padrao_tela_busca {
    Q_OBJECT
public:
    using AoDefinir = std::function<void(qlonglong id_padrao)>;

    Calibrador_tela_busca(Ambiente& amb, AoDefinir ao_definir, QWidget* pai = nullptr);

protected:
    void escolhido(const QStringList& linha) override;

private:
    AoDefinir ao_definir_;
};

} // namespace termovix::padroes
