/*
 * Opens the search and registration windows that an instrument record window needs, chosen by a
 * Janela value. Customer and standard windows are built right here, while the multicalibration
 * ones go through callbacks in LigacoesInstrumentos that may be empty. The same availability test
 * serves the buttons and abrir itself, so both follow one rule. A picker hands its result back by
 * writing the id into the caller's code field.
 */
#include "instruments/instrumentos_tela_detalhes_escolhas.h"

#include "base/ambiente.h"
#include "instruments/instrumento_ligacoes.h"
#include "kit/janelas.h"
#include "registries/cliente_tela_busca.h"
#include "registries/cliente_tela_cadastro.h"
#include "standards/calibrador_tela_busca.h"
#include "standards/forno_tela_busca.h"
#include "standards/padroes_tela_cadastrar.h"

#include <QLineEdit>
#include <QPointer>

namespace termovix::detalhes_escolhas {

namespace {

// The callback may run after the record window is gone. QPointer turns null when the field is
// destroyed, so a late choice, or a null campo, does nothing; otherwise id 42 becomes the text
// "42".
std::function<void(qlonglong)> escrever_em(QLineEdit* campo)
{
    QPointer<QLineEdit> alvo(campo);
    return [alvo](qlonglong id) {
        if (alvo)
            alvo->setText(QString::number(id));
    };
}

} // namespace

bool disponivel(Janela janela, const LigacoesInstrumentos& lig)
{
    switch (janela) {
    case Janela::cliente:
    case Janela::novo_cliente:
    case Janela::calibrador:
    case Janela::forno:
    case Janela::novo_padrao:
        return true;
    case Janela::multicalibracao_sensores:
    case Janela::multicalibracao_indicadores:
        return bool(lig.escolher_multicalibracao);
    case Janela::nova_multicalibracao_sensores:
        return bool(lig.multicalibracao_sensores);
    case Janela::nova_multicalibracao_indicadores:
        return bool(lig.multicalibracao_indicadores);
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return false;
}

void abrir(Janela janela, const LigacoesInstrumentos& lig, Ambiente& amb, QWidget* pai, QLineEdit* campo,
    const QString& usuario)
{
    // Calling an empty std::function throws, so the hooks below are used only after this test.
    if (!disponivel(janela, lig))
        return;
    switch (janela) {
    case Janela::cliente:
        abrir_janela(new Cliente_tela_busca(amb, escrever_em(campo)), pai);
        break;
    case Janela::novo_cliente:
        abrir_cliente(amb, registros::Modo::cadastrar, 0, {}, pai);
        break;
    case Janela::calibrador:
        abrir_janela(new padroes::Calibrador_tela_busca(amb, escrever_em(campo)), pai);
        break;
    case Janela::forno:
        // The details window takes every edition.
        abrir_janela(new padroes::Forno_tela_busca(amb, escrever_em(campo)), pai);
        break;
    case Janela::novo_padrao:
        abrir_janela(new padroes::Padroes_tela_cadastrar(amb), pai);
        break;
    case Janela::multicalibracao_sensores:
        // The last argument is what tells the two lists apart: 0 here, 1 for the indicators.
        lig.escolher_multicalibracao(amb, pai, usuario, campo, 0);
        break;
    case Janela::multicalibracao_indicadores:
        lig.escolher_multicalibracao(amb, pai, usuario, campo, 1);
        break;
    case Janela::nova_multicalibracao_sensores:
        lig.multicalibracao_sensores(amb, pai, usuario, 0);
        break;
    case Janela::nova_multicalibracao_indicadores:
        lig.multicalibracao_indicadores(amb, pai, usuario, 0);
        break;
    }
}

} // namespace termovix::detalhes_escolhas
