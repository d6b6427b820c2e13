#pragma once
// The notifications window the main window opens from "Ver notificações" and the
// menu "Notificações".
namespace termovix {

class CatalogoJanelas;

void registrar_janelas_notifications(CatalogoJanelas& catalogo);

} // namespace termovix
