/*
 * Asks the user for a file to open, a file to save or a folder, and returns the chosen path, or an
 * empty string when the dialog is cancelled. Each function sets up its own QFileDialog and passes
 * it to escolhido(), which applies preparar_escolha() and runs it. That preparation puts a proxy
 * model over the file list to reformat its dates.
 */
#include "shell/escolha_arquivos.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace termovix {

namespace {

// The chooser's list with its "Data de modificação" column in the program's locale.
class DatasDoPrograma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the displayed text of the date column changes; other roles and columns, invalid dates
    // and a different source model fall through to the base class. The file model knows only its
    // own indexes, hence mapToSource().
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        constexpr int coluna_data = 3; // Name, Size, Type, Date Modified
        if (papel == Qt::DisplayRole && indice.column() == coluna_data)
            if (const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QDateTime quando = arquivos->lastModified(mapToSource(indice));
                if (quando.isValid())
                    return QLocale().toString(quando, QStringLiteral("dd/MM/yyyy HH:mm"));
            }
        return QIdentityProxyModel::data(indice, papel);
    }
};

QString escolhido(QFileDialog& dialogo)
{
    preparar_escolha(dialogo);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

} // namespace

void preparar_escolha(QFileDialog& dialogo)
{
    // The proxy model has an effect only in Qt's own dialog, not in the platform's native one. The
    // dialog is the proxy's parent and deletes it.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new DatasDoPrograma(&dialogo));
}

QString escolher_arquivo_para_abrir(
    QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro)
{
    QFileDialog dialogo(pai, titulo, pasta, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return escolhido(dialogo);
}

QString escolher_arquivo_para_salvar(
    QWidget* pai, const QString& titulo, const QString& sugestao, const QString& filtro)
{
    const QFileInfo sugerido(sugestao);
    // An empty suggestion or an existing folder is just the starting place. Otherwise the path is
    // split: "/tmp/a.pdf" opens "/tmp" with "a.pdf" filled in as the name.
    const bool pasta = sugestao.isEmpty() || sugerido.isDir();
    QFileDialog dialogo(pai, titulo, pasta ? sugestao : sugerido.absolutePath(), filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    if (!pasta)
        dialogo.selectFile(sugerido.fileName());
    return escolhido(dialogo);
}

QString escolher_pasta(QWidget* pai, const QString& titulo, const QString& inicial)
{
    QFileDialog dialogo(pai, titulo, inicial);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    return escolhido(dialogo);
}

} // namespace termovix
