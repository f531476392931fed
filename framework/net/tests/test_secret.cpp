/*
 * Checks that orvik::Encrypt and Decrypt seal and open text, and where their key comes from: an
 * environment variable first, else a key file that is created when needed. The environment belongs
 * to the whole process, so both fixtures save the two key variables, point the file to a temporary
 * folder and restore them at the end. The first fixture works without a database. The second
 * connects one, where a recorded check value decides which key may be used.
 */
#include "framework/net/Secret.h"

#include "framework/db/Errors.h"
#include "framework/testing/DbTest.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace {

// Each test gets its own key file folder and no key in the environment.
class Secret : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_key = qgetenv("ORVIK_SECRET_KEY");
        m_file = qgetenv("ORVIK_SECRET_KEY_FILE");
        qunsetenv("ORVIK_SECRET_KEY");
        qputenv("ORVIK_SECRET_KEY_FILE", keyFile().toLocal8Bit());
    }
    void TearDown() override
    {
        restore("ORVIK_SECRET_KEY", m_key);
        restore("ORVIK_SECRET_KEY_FILE", m_file);
    }
    // A variable that was not set reads as a null array, while one set to nothing is empty but not
    // null. The null check therefore brings back the exact earlier state.
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // The conf/orvik folders do not exist at the start, so creating the key has to create them
    // too.
    QString keyFile() const { return m_dir.filePath("conf/orvik/secret.key"); }

    QTemporaryDir m_dir;
    QByteArray m_key, m_file;
};

TEST_F(Secret, RoundTripWithARandomNonce)
{
    // The samples cover accents, a character outside the 16-bit range, a long text, and a single
    // space, which must be sealed and not treated as empty.
    for (const QString &plain : {QString("senha"), QString("çãõ €uro 😀"), QString(200, u'x'), QString(" ")}) {
        const QString stored = orvik::Encrypt(plain);
        EXPECT_TRUE(stored.startsWith("sb1:"));
        EXPECT_FALSE(stored.contains(plain));
        EXPECT_EQ(orvik::Decrypt(stored), plain);
        EXPECT_EQ(orvik::DecryptStored(stored), plain);
        EXPECT_EQ(orvik::DecryptStored(plain), plain) << "a value typed before sealing is used as written";
        EXPECT_NE(orvik::Encrypt(plain), stored) << "the same password must not give the same stored text";
    }
    // Empty text stays empty in both directions, so an empty field gets no prefix and needs no
    // key.
    EXPECT_EQ(orvik::Encrypt(""), "");
    EXPECT_EQ(orvik::Decrypt(""), "");
    // A short password stays within the 255 characters of the stored field.
    EXPECT_LE(orvik::Encrypt(QString(100, u'p')).size(), 255);
}

TEST_F(Secret, KeyFileIsCreatedPrivateAndReused)
{
    EXPECT_EQ(orvik::SecretKeyFile(), keyFile());
    ASSERT_FALSE(QFileInfo::exists(keyFile()));
    const QString stored = orvik::Encrypt("senha");
    ASSERT_TRUE(QFileInfo::exists(keyFile()));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(keyFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(keyFile()).absolutePath()).constData(), &st), 0);
    // For the folder the mask picks the group and other bits, which must all be clear; the owner's
    // bits are not checked.
    EXPECT_EQ(st.st_mode & 0077, 0u);

    QFile f(keyFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray key = f.readAll();
    f.close();
    EXPECT_EQ(orvik::Decrypt(stored), "senha");
    // The result is not needed; the call is there to show that a second seal leaves the key file's
    // bytes as they were.
    orvik::Encrypt("outra");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), key) << "an existing key file is never replaced";
}

TEST_F(Secret, EnvironmentKeyTakesPrecedence)
{
    // The key is 32 bytes, written as 64 hex digits or 44 base64 characters.
    const QByteArray hexKey = QByteArray(32, '\x11').toHex();
    const QByteArray b64Key = QByteArray(32, '\x11').toBase64();
    qputenv("ORVIK_SECRET_KEY", hexKey);
    const QString stored = orvik::Encrypt("senha");
    EXPECT_FALSE(QFileInfo::exists(keyFile()));
    qputenv("ORVIK_SECRET_KEY", b64Key); // the same key written in base64
    EXPECT_EQ(orvik::Decrypt(stored), "senha");

    qputenv("ORVIK_SECRET_KEY", QByteArray(32, '\x22').toBase64());
    EXPECT_THROW(orvik::Decrypt(stored), orvik::Error);

    // The last two have the right length as text but are no key: 31 bytes also give 44 base64
    // characters, and 64 times z is as long as a hex key without being hex.
    for (const QByteArray &bad : {QByteArray("short"), QByteArray(31, 'a').toBase64(), QByteArray(64, 'z')}) {
        qputenv("ORVIK_SECRET_KEY", bad);
        EXPECT_THROW(orvik::Encrypt("x"), orvik::Error) << bad.constData();
    }
}

TEST_F(Secret, DecryptRefusesWhatItDidNotSeal)
{
    const QString stored = orvik::Encrypt("senha");
    QByteArray raw = QByteArray::fromBase64(stored.mid(4).toLatin1());
    // Flips one bit in the last byte, after skipping the prefix, so the text still has the right
    // form and length and just the integrity check can refuse it.
    raw[raw.size() - 1] = char(raw.at(raw.size() - 1) ^ 1);
    const QString tampered = "sb1:" + QString::fromLatin1(raw.toBase64());
    for (const QString &text : {tampered, QString("senha"), QString("sb1:"), QString("sb1:!!!"), QString("sb1:AAAA")}) {
        try {
            orvik::Decrypt(text);
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const orvik::Error &e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
}

// With the library's database connected, the key must be the installation's.
class SecretInDatabase : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_key = qgetenv("ORVIK_SECRET_KEY");
        m_file = qgetenv("ORVIK_SECRET_KEY_FILE");
        qputenv("ORVIK_SECRET_KEY_FILE", keyFile().toLocal8Bit());
        // Connects after the key file variable is set, so no work on the database can meet the
        // caller's own key file.
        database();
    }
    void TearDown() override
    {
        // Puts the variables back before the base class tears down, with the same rule for null as
        // in the fixture above.
        for (auto [name, value] : {std::pair{"ORVIK_SECRET_KEY", m_key}, std::pair{"ORVIK_SECRET_KEY_FILE", m_file}}) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        DbTest::TearDown();
    }
    QString keyFile() const { return m_dir.filePath("conf/orvik/secret.key"); }

    QTemporaryDir m_dir;
    QByteArray m_key, m_file;
};

TEST_F(SecretInDatabase, AWorkstationWithAnotherKeyGetsTheMessageAndSealsNothing)
{
    const QByteArray keyA = QByteArray(32, 'a').toBase64(), keyB = QByteArray(32, 'b').toBase64();
    qputenv("ORVIK_SECRET_KEY", keyA);
    const QString stored = orvik::Encrypt("senha");   // the first seal records the check value
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.chave_verificacao"), "1");
    EXPECT_EQ(orvik::Decrypt(stored), "senha");

    qputenv("ORVIK_SECRET_KEY", keyB);
    try {
        orvik::Encrypt("outra");
        ADD_FAILURE() << "sealed with a key nobody else has";
    } catch (const orvik::Error &e) {
        EXPECT_TRUE(e.Message().contains("não é a da instalação")) << e.Message().toStdString();
    }
    EXPECT_THROW(orvik::Decrypt(stored), orvik::Error);

    // A workstation without a key gets none made up for a database that has a check value.
    qunsetenv("ORVIK_SECRET_KEY");
    EXPECT_THROW(orvik::Encrypt("outra"), orvik::Error);
    EXPECT_FALSE(QFileInfo::exists(keyFile()));

    // A database without one: the key is created and becomes the installation's.
    exec("DELETE FROM orvik.chave_verificacao");
    const QString novo = orvik::Encrypt("outra");
    EXPECT_TRUE(QFileInfo::exists(keyFile()));
    EXPECT_EQ(orvik::Decrypt(novo), "outra");
    // The first key no longer fits: the check value now belongs to the key in the new file, and
    // the environment key is the one that gets compared.
    qputenv("ORVIK_SECRET_KEY", keyA);
    EXPECT_THROW(orvik::Encrypt("senha"), orvik::Error);
}

} // namespace
