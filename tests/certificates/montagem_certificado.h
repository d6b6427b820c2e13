#pragma once
// A test installation holding the certificates' scenario, certificates filed under
// its "certificados" folder.
#include "ambiente_de_teste.h"
#include "cenario_certificado.h"

namespace termovix::teste {

struct MontagemCertificado {
    AmbienteDeTeste t;
    QString pasta;
    Cenario c;

    explicit MontagemCertificado(bool imagens = true)
    {
        pasta = t.pasta() + QStringLiteral("certificados");
        Connector banco = t.banco();
        c = preparar_cenario(banco, pasta, imagens);
    }

    qlonglong contador()
    {
        Connector banco = t.banco();
        return banco.select(QStringLiteral("SELECT contador FROM preferencias_certificado"))
            .first()[0]
            .toLongLong();
    }
};

} // namespace termovix::teste
