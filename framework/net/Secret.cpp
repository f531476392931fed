#include "framework/net/Secret.h"

#include "framework/db/Errors.h"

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
    std::call_once(once, [] { ok = sodium_init() >= 0; });
    if (!ok)
        throw Error(tr("Não foi possível iniciar a biblioteca de criptografia."));
}

// Wipes the key from memory when it goes out of scope.
struct Key {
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
    const QByteArray temp = target + ".tmp" + QByteArray::number(getpid());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Error(tr("Não foi possível criar o arquivo de chave %1.").arg(path));
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    sodium_memzero(text.data(), size_t(text.size()));
    const bool linked = written && (::link(temp.constData(), target.constData()) == 0 || errno == EEXIST);
    ::unlink(temp.constData());
    if (!linked)
        throw Error(tr("Não foi possível criar o arquivo de chave %1.").arg(path));
}

QByteArray loadKey()
{
    const QByteArray env = qgetenv("ORVIK_SECRET_KEY");
    if (!env.trimmed().isEmpty())
        return parseKey(env, QStringLiteral("ORVIK_SECRET_KEY"));
    const QString path = SecretKeyFile();
    if (!QFileInfo::exists(path))
        createKeyFile(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(tr("Não foi possível ler o arquivo de chave %1.").arg(path));
    QByteArray text = f.readAll();
    QByteArray key = parseKey(text, path);
    sodium_memzero(text.data(), size_t(text.size()));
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
    sodiumInit();
    const Key key{loadKey()};
    const QByteArray plain = Texto.toUtf8();
    QByteArray out(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(plain.constData()),
                          size_t(plain.size()), nonce, reinterpret_cast<const unsigned char *>(key.bytes.constData()));
    return kPrefix + QString::fromLatin1(out.toBase64());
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
    if (!result || decoded->size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        throw notStored();
    sodiumInit();
    const Key key{loadKey()};
    const auto *nonce = reinterpret_cast<const unsigned char *>(decoded->constData());
    const qsizetype boxSize = decoded->size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(boxSize - qsizetype(crypto_secretbox_MACBYTES), '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(boxSize), nonce,
                                   reinterpret_cast<const unsigned char *>(key.bytes.constData())) != 0)
        throw Error(tr("Não foi possível decifrar a senha armazenada: a chave de criptografia desta estação não "
                       "é a que a cifrou."));
    const QString text = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return text;
}

QString DecryptStored(const QString &Texto)
{
    return Texto.startsWith(kPrefix) ? Decrypt(Texto) : Texto;
}

} // namespace orvik
