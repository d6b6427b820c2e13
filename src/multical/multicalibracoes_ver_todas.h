#pragma once
// Multicalibracoes_ver_todas: what the list window does — search, selection, opening
// a definition in the window of its kind, picking and deleting.
#include "multical/multicalibracoes_ver_todas_ux.h"

#include <QString>

namespace termovix {

class Multicalibracoes_ver_todas {
public:
    Multicalibracoes_ver_todas(Ambiente& amb, Multicalibracoes_ver_todas_ux& ux, QString usuario,
        std::optional<EscolhaMulticalibracao> escolha);

    void searchDB();
    void searchDB_testes(qlonglong id);
    void TraineeInfo();
    void mais_detalhes();
    void definir();
    void deleteDB();
    // Double click on either table.
    void ativar();

private:
    int linha_selecionada() const;

    Ambiente& amb_;
    Multicalibracoes_ver_todas_ux& ux_;
    QString usuario_;
    std::optional<EscolhaMulticalibracao> escolha_;
    int tipo_selecionado_ = 0;
};

} // namespace termovix
