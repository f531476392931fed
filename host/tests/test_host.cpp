// The host program against a test database: load, hand over, LibExit, unload.
#include "framework/testing/DbTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Runs the real executable as a child process and judges it by exit code, output and the rows left
// in the test database.
class HostTest : public orvik::testing::DbTest {
protected:
    struct Run {
        // Stays -1 for a run that did not end normally, a value the host does not return itself.
        int exitCode = -1;
        QString out;
        QString err;
    };
    // The child inherits the system environment with the database, company and platform replaced,
    // so settings of the developer's shell for these do not change the result.
    Run host(const QStringList &args, const QString &conn, const QString &company = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVIK_DB", conn);
        // A null company removes the variable, which makes the host use company 1; an empty but
        // non-null string would be set and then refused.
        if (company.isNull())
            env.remove("ORVIK_COMPANY");
        else
            env.insert("ORVIK_COMPANY", company);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(ORVIK_HOST_EXE, args);
        // Two minutes is the limit; a hang is reported as a failed expectation here.
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};

} // namespace

TEST_F(HostTest, CheckLoadsEachLibraryHandsOverAndUnloadsCleanly)
{
    // A login with a password: the hand-over carries it, and it must vanish.
    const QString conn = connInfoAs("comprador", "compra123");
    for (const char *plugin : {"paramplug", "saldoplug", "compraplug"}) {
        const Run r = host({"--plugin", plugin, "--check", "--language", "2"}, conn);
        EXPECT_EQ(r.exitCode, 0) << plugin << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString("lib%1.so").arg(plugin))) << r.out.toStdString();
        // Both streams are searched, since the password could leak through the printed text or an
        // error message.
        EXPECT_FALSE((r.out + r.err).contains("compra123"));
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik.orvik_session"), "0") << plugin;
    }
}

TEST_F(HostTest, UnknownLibraryOrWindowFailsWithoutLeavingRows)
{
    // The library is loaded before the hand-over begins, so this run ends before a row is written.
    const Run missing = host({"--plugin", "nopeplug", "--check"}, connInfo());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("nopeplug")) << missing.err.toStdString();

    // Here the hand-over has already been committed when the window name is refused, so the count
    // below also proves that the commit left no rows.
    const Run window = host({"--plugin", "paramplug", "--open", "Ex_F_Inexistente"}, connInfo());
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_TRUE(window.err.contains("Ex_F_Inexistente")) << window.err.toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.orvik_session"), "0");
}

TEST_F(HostTest, ACompanyOrLanguageThePlantDoesNotHaveIsRefusedWithWhatExists)
{
    // Two companies, so the refusal text can be compared with a list in code order and the last
    // run can pick the second.
    exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um'), (2, 'Filial Dois')");
    const struct {
        const char *caso;
        QStringList args;
        QString company;
        const char *erro;
    } casos[] = {
        {"unknown company", {"--plugin", "paramplug", "--check"}, "99999",
         "ORVIK_COMPANY \"99999\" names no company; the companies are: 1 Frigorífico Um, 2 Filial Dois"},
        {"negative company", {"--plugin", "paramplug", "--check"}, "-1", "ORVIK_COMPANY \"-1\" names no company"},
        {"not a number", {"--plugin", "paramplug", "--check"}, "um", "ORVIK_COMPANY \"um\" names no company"},
        {"unknown language", {"--plugin", "paramplug", "--check", "--language", "7"}, {},
         "unknown --language \"7\"; the languages are: 1 Portuguese, 2 Spanish, 3 English"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const Run r = host(c.args, connInfo(), c.company);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.erro))) << r.err.toStdString();
        // The host prints the library path only after COMMIT, so empty output shows that the
        // refusal came earlier.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    const Run ok = host({"--plugin", "paramplug", "--check", "--language", "3"}, connInfo(), "2");
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.orvik_session"), "0");
}

TEST_F(HostTest, ScreenshotPicturesAModelessWindowThatTheUnloadFrees)
{
    // The picture is named after the test database and removed at the end.
    const QString file = QDir::temp().filePath(databaseName() + ".png");
    // No --open is given, so the host pictures the first window it finds in the library.
    const Run r = host({"--plugin", ORVIK_FIXTURE_PLUGIN, "--screenshot", file, "--language", "3"}, connInfo());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Ex_F_OrdemCompra")) << r.out.toStdString();
    const QImage shot(file);
    // A picture that was not written loads as a null QImage, whose size differs from this one.
    EXPECT_EQ(shot.size(), QSize(320, 140));
    QFile::remove(file);
}
