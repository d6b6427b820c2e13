#pragma once
// The start-up sequence in the program's single top-level window: the splash at
// 0 ms, then the main database made ready (an interrupted write rolled back, a busy
// file waited for with a message on the splash) and checked, the Brazilian date
// locale 1000 ms later, the database upgrade 1000 ms after that and the login
// 1000 ms after the upgrade, all on the Ambiente timers.
#include "shell/inicializacao_encerrar.h"
#include "shell/verificacao_paginas.h"
#include "store/verifica_integridade.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMainWindow;
class QWidget;

namespace termovix {

struct Ambiente;
class CatalogoJanelas;

// What every start-up box that ends the program closes with.
extern const QString fim_do_programa;

// Sets the toolkit's own pt_BR locale data as the default; false when it cannot.
bool definir_locale_brasileiro();

// A clear message box and false when the main database is missing, lacks a table or
// column, cannot be written, or the parameter database is missing or incomplete.
// Never creates a file in their place.
bool banco_utilizavel(Ambiente& amb, QWidget* pai = nullptr);

// Runs the start-up upgrade. A row that cannot be looked up is reported on the spot
// and skipped; a failure of the upgrade itself comes back as its message.
std::optional<QString> atualizar_banco(Ambiente& amb, QWidget* pai);

// Shown on the splash while another program holds the main database.
inline const QString texto_aguardando_banco
    = QStringLiteral("Aguardando o banco de dados, em uso por outro programa...");

class Inicializacao : public QObject {
    Q_OBJECT
public:
    using DefinirLocale = std::function<bool()>;
    // What a killed predecessor left half-done, finished once the database is usable.
    using Arrumar = std::function<void()>;

    // How long the start waits for a database another program holds, and the pause
    // between two tries (each try itself waits espera_tentativa_ms for the lock).
    int espera_banco_ms = 30000;
    int intervalo_tentativas_ms = 500;
    int espera_tentativa_ms = 250;

    // Lives as a child of janela; nothing runs before iniciar. The page check starts
    // on a worker as soon as the login window is shown.
    Inicializacao(QMainWindow* janela, Ambiente& amb, const CatalogoJanelas& catalogo, Encerrar encerrar,
        DefinirLocale definir_locale = definir_locale_brasileiro,
        VerificarPaginas verificar_paginas = problema_paginas, Arrumar arrumar = {});

    void iniciar();

private:
    void mostrar_splash();
    void preparar_banco();
    void definir_locale();
    void atualizar_banco();
    void abrir_login();

    QMainWindow* janela_;
    Ambiente& amb_;
    const CatalogoJanelas& catalogo_;
    Encerrar encerrar_;
    DefinirLocale definir_locale_;
    VerificarPaginas verificar_paginas_;
    Arrumar arrumar_;
    int esperado_ms_ = 0;
};

} // namespace termovix
