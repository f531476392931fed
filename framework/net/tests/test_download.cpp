#include "framework/net/Download.h"
#include "framework/testing/FakeHttpPeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using orvik::DownloadedFile;
using orvik::DownloadPdfToTemp;
using orvik::DownloadToTemp;
using orvik::HttpError;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

const QByteArray kPdf = "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";

FakeReply reply(const QByteArray &contentType, const QByteArray &body, int status = 200)
{
    FakeReply r;
    r.status = status;
    r.contentType = contentType;
    r.body = body;
    return r;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Download, PdfLandsInTheOwnerOnlyFolderUnderOurName)
{
    FakeHttpPeer peer;
    peer.on("GET", "/arquivos/danfe.pdf", reply("application/pdf", kPdf));

    const DownloadedFile file = DownloadPdfToTemp(peer.url() + "/arquivos/danfe.pdf?id=9", "35200114200166000187.pdf");
    EXPECT_TRUE(file.pdf);
    EXPECT_EQ(file.size, kPdf.size());
    EXPECT_EQ(file.contentType, "application/pdf");
    EXPECT_EQ(contents(file.path), kPdf);
    const QFileInfo info(file.path);
    EXPECT_EQ(info.fileName(), "35200114200166000187.pdf");
    EXPECT_EQ(info.absolutePath(), QDir(orvik::PrivateTempFolder()).absolutePath());
    const QFileInfo folder(orvik::PrivateTempFolder());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(peer.lastRequest().query, "id=9");
}

TEST(Download, PdfNeedsBothTheContentTypeAndTheSignature)
{
    const struct {
        QByteArray contentType;
        QByteArray body;
        bool pdf;
    } cases[] = {
        {"application/pdf", kPdf, true},
        {"Application/PDF; charset=binary", kPdf, true},
        {"text/html", kPdf, false},
        {"application/octet-stream", kPdf, false},
        {"application/pdf", "<html><body>Exception: nota não encontrada</body></html>", false},
        {"application/pdf", " %PDF-1.4", false},
        {"application/pdf", "", false},
    };
    FakeHttpPeer peer;
    for (const auto &c : cases) {
        peer.on("GET", "/f", reply(c.contentType, c.body));
        // An empty body goes out without its content type.
        const QByteArray declared = c.body.isEmpty() ? QByteArray() : c.contentType;
        EXPECT_EQ(orvik::IsPdf(declared, c.body), c.pdf) << c.contentType.constData() << " " << c.body.constData();
        const DownloadedFile any = DownloadToTemp(peer.url() + "/f", "qualquer.bin");
        EXPECT_EQ(any.pdf, c.pdf) << c.contentType.constData() << " " << c.body.constData();
        EXPECT_EQ(contents(any.path), c.body);
    }
}

TEST(Download, NonPdfAnswerIsRefusedAndKeepsTheEarlierFile)
{
    FakeHttpPeer peer;
    peer.on("GET", "/nota", std::vector<FakeReply>{reply("application/pdf", kPdf),
                                                   reply("text/html", "<html>EspdManNFeException</html>")});
    const DownloadedFile first = DownloadPdfToTemp(peer.url() + "/nota", "nota.pdf");
    try {
        DownloadPdfToTemp(peer.url() + "/nota", "nota.pdf");
        ADD_FAILURE() << "an HTML answer was taken for a PDF";
    } catch (const HttpError &) {
        ADD_FAILURE() << "the refusal is not a transport failure";
    } catch (const orvik::Error &e) {
        EXPECT_TRUE(e.Message().contains("não é um PDF")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("text/html")) << e.Message().toStdString();
    }
    EXPECT_EQ(contents(first.path), kPdf);
}

TEST(Download, FailedAnswersLeaveNoFile)
{
    FakeHttpPeer peer;
    peer.on("GET", "/sumiu", reply("text/plain", "não encontrado", 404));
    FakeReply dropped;
    dropped.closeWithoutReply = true;
    peer.on("GET", "/caiu", dropped);
    const QString path = QDir(orvik::PrivateTempFolder()).filePath("falhou.pdf");

    EXPECT_THROW(DownloadToTemp(peer.url() + "/sumiu", "falhou.pdf"), orvik::Error);
    EXPECT_THROW(DownloadToTemp(peer.url() + "/caiu", "falhou.pdf"), HttpError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Download, OnlyWebAddressesAreFetched)
{
    FakeHttpPeer peer;
    const QString refused[] = {
        "file:///etc/passwd", "ftp://127.0.0.1/danfe.pdf", "C:\\Temp\\danfe.pdf", "/tmp/danfe.pdf",
        "danfe.pdf",          "",                          "http://",           "javascript:alert(1)",
    };
    for (const QString &url : refused) {
        try {
            DownloadToTemp(url, "x.pdf");
            ADD_FAILURE() << "fetched " << url.toStdString();
        } catch (const HttpError &e) {
            EXPECT_EQ(e.kind(), HttpError::BadRequest) << url.toStdString();
        }
    }
    EXPECT_EQ(peer.requestCount(), 0);
    // Upper-case schemes are web addresses too.
    peer.on("GET", "/a", reply("application/pdf", kPdf));
    EXPECT_TRUE(DownloadToTemp(QString(peer.url()).replace("http:", "HTTP:") + "/a", "a.pdf").pdf);
}

TEST(Download, FileNamesStayInsideThePrivateFolder)
{
    const struct {
        QString given;
        QString kept;
    } cases[] = {
        {"35200114200166000187.pdf", "35200114200166000187.pdf"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..\\..\\boot.ini", "_.._boot.ini"},
        {".bashrc", "bashrc"},
        {"Danfe 19122026 1530.pdf", "Danfe_19122026_1530.pdf"},
        {"nota\nfiscal:ç.pdf", "nota_fiscal__.pdf"},
        {"...", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(orvik::SafeFileName(c.given), c.kept) << c.given.toStdString();
    EXPECT_EQ(orvik::SafeFileName(QString(300, u'a')).size(), 120);

    FakeHttpPeer peer;
    peer.on("GET", "/a", reply("application/pdf", kPdf));
    const DownloadedFile file = DownloadToTemp(peer.url() + "/a", "../fora.pdf");
    EXPECT_EQ(QFileInfo(file.path).absolutePath(), QDir(orvik::PrivateTempFolder()).absolutePath());
    EXPECT_THROW(DownloadToTemp(peer.url() + "/a", ".."), orvik::Error);
}
