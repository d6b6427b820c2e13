/*
 * Turns a password into a storable libsodium string and checks a typed one against the stored
 * value. verifica_senha chooses the comparison by the prefix that e_hash_senha looks for.
 */
#include "shell/senha.h"

#include <sodium.h>
#include <stdexcept>

namespace termovix {

namespace {
void iniciar_sodium()
{
    // sodium_init gives 0 or 1 when the library is ready and -1 on failure. The static keeps that
    // answer, so after a failure each later call throws too.
    static const bool pronto = sodium_init() >= 0;
    if (!pronto)
        throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

QString hash_senha(const QString& senha)
{
    iniciar_sodium();
    const QByteArray texto = senha.toUtf8();
    // A new random salt goes into each string, so hashing the same password twice gives different
    // results.
    char saida[crypto_pwhash_STRBYTES];
    // Interactive limits: well under a second on a workstation, as a login should be.
    if (crypto_pwhash_str(saida, texto.constData(), quint64(texto.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(saida);
}

bool e_hash_senha(const QString& armazenada)
{
    return armazenada.startsWith(QLatin1String("$argon2id$"))
        || armazenada.startsWith(QLatin1String("$argon2i$"));
}

bool verifica_senha(const QString& digitada, const QString& armazenada)
{
    // An empty stored value matches nothing, not even an empty typed password.
    if (!e_hash_senha(armazenada))
        return !armazenada.isEmpty() && digitada == armazenada;
    iniciar_sodium();
    const QByteArray hash = armazenada.toLatin1();
    const QByteArray texto = digitada.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), texto.constData(), quint64(texto.size())) == 0;
}

} // namespace termovix
