#pragma once
// Stored passwords: libsodium's Argon2id string ("$argon2id$v=19$m=…,t=…,p=…$salt$hash"),
// self-describing, so a stored value is recognised as a hash and verified. Values in
// any other form come from older databases and are compared as they are, once.
#include <QString>

namespace termovix {

QString hash_senha(const QString& senha);
bool e_hash_senha(const QString& armazenada);
// True when the typed password matches the stored value, hashed or legacy.
bool verifica_senha(const QString& digitada, const QString& armazenada);

} // namespace termovix
