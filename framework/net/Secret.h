#pragma once
// Secrets at rest (stored mail and service passwords): libsodium secretbox
// under a key kept outside the database. The key is ORVIK_SECRET_KEY (32 bytes
// as base64 or 64 hex digits) or, when that is unset, the key file named by
// ORVIK_SECRET_KEY_FILE (default ~/.config/orvik/secret.key), created with
// mode 0600 on first use. Every workstation reading the same stored values
// needs the same key.
#include <QString>

namespace orvik {

// The stored form of a password: "sb1:" + base64(nonce + box). Empty stays empty.
QString Encrypt(const QString &Texto);
// The password for a stored form. Raises orvik::Error for a text that is not a
// stored form or that this key did not seal.
QString Decrypt(const QString &Texto);

// A stored password as the integration console reads it: a sealed form is
// opened, any other text (a row typed before sealing) is used as written.
QString DecryptStored(const QString &Texto);

// Path of the key file used when ORVIK_SECRET_KEY is unset.
QString SecretKeyFile();

} // namespace orvik
