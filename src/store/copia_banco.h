#pragma once
// Backup and restore of the main database. The copy runs on a worker thread of its
// own and never touches the interface: the interface thread polls percentual() and
// estado() on its own timer. Both directions go through SQLite's online backup, so a
// copy taken while another connection writes is still one consistent snapshot. A
// backup is written into a scratch file beside the target and renamed into place
// once complete; a restore copies the backup into a scratch file beside the main
// database, checks it, and then writes it into the live database through SQLite's
// locks and journal, so a busy database is refused and an interrupted restore is
// rolled back: the main database is always either the old one or the restored one.
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

struct sqlite3;

namespace termovix {

enum class EstadoCopia { copiando, concluida, falhou };

// Why a copy failed, so the window can tell "try again" apart from "wrong file".
enum class FalhaCopia {
    nenhuma,
    origem, // the file to copy from cannot be read
    banco_invalido, // the backup chosen is not a database of this program
    em_uso, // the main database could not be replaced
    gravacao, // writing the copy failed (disk full, folder removed)
};

class CopiaBanco {
public:
    enum class Sentido { salvar, restaurar };

    // Starts at once. salvar: origem is the main database, destino the backup file.
    // restaurar: origem is the backup file, destino the main database.
    CopiaBanco(Sentido sentido, QString origem, QString destino);
    // Asks the worker to stop at its next step and waits for it; the target is left
    // as it was.
    ~CopiaBanco();
    CopiaBanco(const CopiaBanco&) = delete;
    CopiaBanco& operator=(const CopiaBanco&) = delete;

    int percentual() const { return percentual_.load(); }
    EstadoCopia estado() const { return estado_.load(); }
    // Meaningful once estado() is falhou.
    FalhaCopia falha() const;
    QString mensagem() const;
    // Of a restore, once it has ended: the SHA-256 (hex) of the backup file, read on
    // the worker thread before the copy, for the restore's records; empty when the
    // file could not be read.
    QString sha256_origem() const;

    // Blocks until the worker has finished (tests; the interface polls instead).
    void aguardar();

private:
    void executar();
    int transferir(sqlite3* origem, sqlite3* destino, int de, int ate);
    void instalar(const QString& temporario);
    void restaurar_de(const QString& temporario);
    void falhar(FalhaCopia falha, const QString& mensagem);

    Sentido sentido_;
    QString origem_;
    QString destino_;
    std::atomic<int> percentual_ { 0 };
    std::atomic<EstadoCopia> estado_ { EstadoCopia::copiando };
    std::atomic<bool> abortar_ { false };
    mutable std::mutex mutex_;
    FalhaCopia falha_ = FalhaCopia::nenhuma;
    QString mensagem_;
    QString sha256_origem_;
    std::thread trabalhador_;
};

// SHA-256 of a file's content, hex; empty when it cannot be read.
QString sha256_arquivo(const QString& arquivo);

// The scratch file a copy into destino goes through.
QString arquivo_temporario(const QString& destino);

// Removes the scratch files an interrupted backup or restore left in pasta (the
// copies and their journals); the live databases' own journals are never touched.
void remover_copias_interrompidas(const QString& pasta);

} // namespace termovix
