#pragma once
// Where the program finds its files. The installation folder is the executable's
// folder (ending with the separator): the parameter database, the img, fonts and
// translations folders. The data folder holds what the laboratory writes: the main
// database, the default certificate and backup folders, the certificate's scratch
// images. In a writable installation (a portable copy, build/termovix/) both are the
// same folder; an installed package keeps its data elsewhere (store/pasta_dados.h).
// Tests point them at a temporary copy.
#include <QString>

#ifndef TERMOVIX_VERSAO
#error "TERMOVIX_VERSAO comes from the project's version in CMakeLists.txt"
#endif

namespace termovix {

// The program's version, as the build gives it: the about window, the update check
// and termovix --versao show it.
inline const QString versao = QStringLiteral(TERMOVIX_VERSAO);

// Folder of a path, ending with the separator: the last '/' or '\' component is cut off.
QString pasta_do_executavel(const QString& caminho_executavel);

struct Instalacao {
    QString local_instalado; // ends with '/'
    QString local_dados {}; // ends with '/'; empty: the installation folder itself
    // How long a statement of a window's Connector waits for another program's lock
    // before "O banco de dados está em uso…". Tests that hold the lock on purpose set it short.
    int espera_ocupado_ms = 5000;

    QString pasta_dados() const { return local_dados.isEmpty() ? local_instalado : local_dados; }
    QString nome_banco() const { return pasta_dados() + QStringLiteral("CalibracaoDB.db"); }
    // A file or folder of the data folder.
    QString dados(const QString& nome) const { return pasta_dados() + nome; }
    QString banco_parametros() const { return local_instalado + QStringLiteral("LumicCertificadoDB.db"); }
    QString img(const QString& arquivo) const { return local_instalado + QStringLiteral("img/") + arquivo; }
    QString fontes() const { return local_instalado + QStringLiteral("fonts/"); }
    QString traducoes() const { return local_instalado + QStringLiteral("translations/"); }
    QString arquivo(const QString& nome) const { return local_instalado + nome; }
};

} // namespace termovix
