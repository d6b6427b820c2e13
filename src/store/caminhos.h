#pragma once
// Where the program finds its files. The installation folder is the executable's
// folder (ending with the separator); the databases, the img, fonts and translations
// folders and the certificate's scratch images live there. Tests point it at a temporary copy.
#include <QString>

namespace termovix {

inline const QString versao = QStringLiteral("2.0");

// Folder of a path, ending with the separator: the last '/' or '\' component is cut off.
QString pasta_do_executavel(const QString& caminho_executavel);

struct Instalacao {
    QString local_instalado; // ends with '/'
    // How long a statement of a window's Connector waits for another program's lock
    // before "O banco de dados está em uso…". Tests that hold the lock on purpose set it short.
    int espera_ocupado_ms = 5000;

    QString nome_banco() const { return local_instalado + QStringLiteral("CalibracaoDB.db"); }
    QString banco_parametros() const { return local_instalado + QStringLiteral("LumicCertificadoDB.db"); }
    QString img(const QString& arquivo) const { return local_instalado + QStringLiteral("img/") + arquivo; }
    QString fontes() const { return local_instalado + QStringLiteral("fonts/"); }
    QString traducoes() const { return local_instalado + QStringLiteral("translations/"); }
    QString arquivo(const QString& nome) const { return local_instalado + nome; }
};

} // namespace termovix
