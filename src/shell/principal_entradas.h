#pragma once
// The entries of the main window's side panel and menu bar, kept as one table so
// that both show the same texts and open the same windows.
#include <QList>
#include <QString>

namespace termovix {

enum class AcaoEntrada {
    catalogo, // the window registered under chave
    abrir_pasta, // the certificate folder
    abrir_pasta_backup, // the backup folder
};

struct EntradaMenu {
    QString texto;
    AcaoEntrada acao = AcaoEntrada::catalogo;
    QString chave; // catalogue key when acao is catalogo
};

struct GrupoMenu {
    QString titulo;
    QList<EntradaMenu> entradas;
    // A group without entries whose own toggle opens this window (it stays closed).
    QString chave_do_grupo;
};

struct SecaoMenu {
    QString titulo;
    QList<GrupoMenu> grupos;
};

// "CONFIGURAÇÕES", "MULTICALIBRAÇÕES" and "CADASTROS", in panel order.
QList<SecaoMenu> secoes_painel();
// Cascades of the menu bar's "Cadastros" and "Configurações".
QList<GrupoMenu> menu_cadastros();
QList<GrupoMenu> menu_configuracoes();

} // namespace termovix
