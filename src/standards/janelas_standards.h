#pragma once
// The standards windows the main window opens: "+ Cadastrar padrão" (the wizard)
// and "Padrões" → "Ver todos" (the list).
//
// Other windows use, directly:
//   padroes::Padroes_tela_cadastrar  (standards/padroes_tela_cadastrar.h) for "+ Cadastrar padrão...";
//   padroes::Calibrador_tela_busca, padroes::Forno_tela_busca, padroes::Sensor_padrao_tela_busca
//     (standards/seletores_padroes.h) to pick a standard.
// Each is opened with termovix::abrir_janela(janela, pai).
namespace termovix {

class CatalogoJanelas;

void registrar_janelas_standards(CatalogoJanelas& catalogo);

} // namespace termovix
