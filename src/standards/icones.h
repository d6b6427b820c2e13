#pragma once
// The small glyphs of the standards windows' buttons, drawn rather than taken from
// a font, so that they look the same on every workstation.
#include <QIcon>

namespace termovix::padroes::icones {

QIcon lupa();
QIcon lapis();
QIcon lixeira();
QIcon calendario();

} // namespace termovix::padroes::icones
