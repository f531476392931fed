/*
 * Seals passwords for storage with libsodium secretbox and opens them again. Encrypt and Decrypt
 * first initialise libsodium, then take the key from installationKey, which reads it from the
 * environment or a key file. When the database is connected and holds a check value, the key must
 * also open that value, so a station with a different key gets an error before it seals or opens a
 * password. Several steps overwrite buffers that held a key or clear text, so avoid adding further
 * copies of them.
 */
#include "framework/net/Secret.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sodium.h>
#include <unistd.h>

namespace orvik {

namespace {

constexpr QLatin1StringView kPrefix("sb1:");

QString tr(const char *text) { return QCoreApplication::translate("Secret", text); }

void sodiumInit()
{
    static std::once_flag once;
    static bool ok = false;
    // sodium_init returns 0 at first, 1 when already initialised and -1 on failure, so 0 and up
    // mean ready. The result is kept, so after a failure later calls throw too.
    std::call_once(once, [] { ok = sodium_init() >= 0; });
    if (!ok)
        throw Error(tr("Não foi possível iniciar a biblioteca de criptografia."));
}

// Wipes the key from memory when it goes out of scope.
struct Key {
    // Should be the only reference to these bytes: data() on a shared QByteArray detaches first,
    // so the destructor would wipe a fresh duplicate and leave the original in memory.
    QByteArray bytes;
    ~Key()
    {
        if (!bytes.isEmpty())
            sodium_memzero(bytes.data(), size_t(bytes.size()));
    }
};

QByteArray parseKey(const QByteArray &text, const QString &source)
{
    const QByteArray t = text.trimmed();
    QByteArray key;
    // Hex is tested first because 64 hex digits are also valid base64, which would decode to 48
    // bytes and be refused. A 32-byte key in base64 has 44 characters, so the two forms cannot be
    // confused.
    const bool hex = t.size() == 2 * qsizetype(crypto_secretbox_KEYBYTES) &&
                     std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(uchar(c)); });
    if (hex) {
        key = QByteArray::fromHex(t);
    } else if (auto decoded = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors)) {
        key = *decoded;
    }
    if (key.size() != qsizetype(crypto_secretbox_KEYBYTES))
        throw Error(tr("A chave de criptografia em %1 não é válida: são esperados 32 bytes em base64 ou 64 "
                       "dígitos hexadecimais.")
                        .arg(source));
    return key;
}

// Writes a new random key to path unless another process got there first.
void createKeyFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.dir().exists()) {
        QDir().mkpath(info.absolutePath());
        QFile::setPermissions(info.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    unsigned char raw[crypto_secretbox_KEYBYTES];
    randombytes_buf(raw, sizeof raw);
    QByteArray text = QByteArray(reinterpret_cast<const char *>(raw), sizeof raw).toBase64() + '\n';
    sodium_memzero(raw, sizeof raw);

    // Written aside with 0600 and linked into place: never a partly written or
    // world-readable key, and a concurrent creator's key is kept, not replaced.
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // Kept in the target's directory because link works only within one file system; the process
    // id separates creators on the same machine.
    const QByteArray temp = target + ".tmp" + QByteArray::number(getpid());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Error(tr("Não foi possível criar o arquivo de chave %1.").arg(path));
    // A short write counts as failure, and fsync comes before the link so that the final name is
    // not given to a key still unwritten on disk.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    sodium_memzero(text.data(), size_t(text.size()));
    // link does not replace an existing name. EEXIST counts as success because a key is then
    // already in place, and loadKey reads that file rather than the bytes generated here.
    const bool linked = written && (::link(temp.constData(), target.constData()) == 0 || errno == EEXIST);
    ::unlink(temp.constData());
    if (!linked)
        throw Error(tr("Não foi possível criar o arquivo de chave %1.").arg(path));
}

// The environment variable wins over the file, and a blank one counts as unset. With mayCreate
// false a missing file is an error, so the station does not invent a key of its own.
QByteArray loadKey(bool mayCreate = true)
{
    const QByteArray env = qgetenv("ORVIK_SECRET_KEY");
    if (!env.trimmed().isEmpty())
        return parseKey(env, QStringLiteral("ORVIK_SECRET_KEY"));
    const QString path = SecretKeyFile();
    if (!QFileInfo::exists(path)) {
        if (!mayCreate)
            throw Error(tr("Esta estação não tem a chave de criptografia da instalação. Instale nela a chave das "
                           "demais estações (ORVIK_SECRET_KEY ou o arquivo %1).")
                            .arg(path));
        createKeyFile(path);
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(tr("Não foi possível ler o arquivo de chave %1.").arg(path));
    QByteArray text = f.readAll();
    QByteArray key = parseKey(text, path);
    sodium_memzero(text.data(), size_t(text.size()));
    return key;
}

// Puts nonce, MAC and ciphertext in one buffer, so the nonce needed for opening travels with the
// box. With a 24-byte nonce and a 16-byte MAC, a 5-byte password gives 45 bytes, or 60 base64
// characters. The nonce is random per call, so equal texts give different boxes and stored forms
// cannot be compared.
QByteArray seal(const QByteArray &plain, const QByteArray &key)
{
    QByteArray out(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(plain.constData()),
                          size_t(plain.size()), nonce, reinterpret_cast<const unsigned char *>(key.constData()));
    return out;
}

// The box opened with `key`; false when the key did not seal it.
bool open(const QByteArray &box, const QByteArray &key, QByteArray *plain)
{
    // Below 40 bytes the plain size computed next would be negative; exactly 40 is a sealed empty
    // text.
    if (box.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return false;
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    const qsizetype boxSize = box.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    plain->resize(boxSize - qsizetype(crypto_secretbox_MACBYTES));
    return crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain->data()),
                                      nonce + crypto_secretbox_NONCEBYTES, size_t(boxSize), nonce,
                                      reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

constexpr char kCheckText[] = "orvik installation key";

// The check value kept by the library's database: kCheckText sealed with the
// installation's key. Null when the database has none (or none is connected).
QVariant readCheck(Database &db)
{
    Query q;
    q.SetDatabase(&db);
    q.SQL.SetText("SELECT valor FROM orvik.chave_verificacao");
    q.Open();
    return q.IsEmpty() ? QVariant() : QVariant(q.Fields(0).AsString());
}

bool opensCheck(const QString &check, const QByteArray &key)
{
    QByteArray plain;
    const bool ok = open(QByteArray::fromBase64(check.toLatin1()), key, &plain) && plain == kCheckText;
    return ok;
}

// The key of this workstation, checked against the database's check value so
// that no workstation seals passwords the others cannot read. Only for a
// database without a check value may a key be created, and a sealing call
// then records this key's check value.
QByteArray installationKey(bool sealing)
{
    Database *db = Database::Find(QStringLiteral("Data_Base"));
    if (!db || !db->Connected())
        return loadKey();
    QVariant check = readCheck(*db);
    QByteArray key = loadKey(check.isNull());
    if (check.isNull() && sealing) {
        // Two stations with different new keys may both get here. The fixed id 1 lets only one row
        // in, and the other insert does nothing. Reading again after the commit shows both
        // stations the stored row, so the one that lost fails the test below and seals no
        // password.
        Transaction tx(*db);
        db->Execute(QStringLiteral("INSERT INTO orvik.chave_verificacao (id, valor) VALUES (1, $1) ON CONFLICT (id) DO NOTHING"),
                    {QString::fromLatin1(seal(kCheckText, key).toBase64())});
        tx.Commit();
        check = readCheck(*db);   // another workstation may have been first
    }
    if (!check.isNull() && !opensCheck(check.toString(), key)) {
        sodium_memzero(key.data(), size_t(key.size()));
        throw Error(tr("A chave de criptografia desta estação não é a da instalação: nada foi cifrado. Instale "
                       "nela a chave das demais estações (ORVIK_SECRET_KEY ou o arquivo %1).")
                        .arg(SecretKeyFile()));
    }
    return key;
}

} // namespace

QString SecretKeyFile()
{
    const QString configured = qEnvironmentVariable("ORVIK_SECRET_KEY_FILE");
    if (!configured.trimmed().isEmpty())
        return configured;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvik/secret.key");
}

QString Encrypt(const QString &Texto)
{
    if (Texto.isEmpty())
        return {};
    // Must precede installationKey, which may generate a key or seal the check value and needs
    // libsodium ready for both.
    sodiumInit();
    const Key key{installationKey(true)};
    return kPrefix + QString::fromLatin1(seal(Texto.toUtf8(), key.bytes).toBase64());
}

QString Decrypt(const QString &Texto)
{
    if (Texto.isEmpty())
        return {};
    auto notStored = [] { return Error(tr("A senha armazenada não está no formato cifrado do sistema.")); };
    if (!Texto.startsWith(kPrefix))
        throw notStored();
    const auto result = QByteArray::fromBase64Encoding(Texto.mid(kPrefix.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray *decoded = &result.decoded;
    // Format and length are checked before the key is fetched, so malformed text fails without
    // touching the key file or the database.
    if (!result || decoded->size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        throw notStored();
    sodiumInit();
    const Key key{installationKey(false)};
    QByteArray plain;
    if (!open(*decoded, key.bytes, &plain))
        throw Error(tr("Não foi possível decifrar a senha armazenada: a chave de criptografia desta estação não "
                       "é a que a cifrou."));
    const QString text = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return text;
}

QString DecryptStored(const QString &Texto)
{
    // The prefix alone decides: a text starting with "sb1:" goes to Decrypt and may throw, while
    // "abc" comes back as "abc".
    return Texto.startsWith(kPrefix) ? Decrypt(Texto) : Texto;
}

} // namespace orvik
