// Text pages for dot-matrix forms: page image and printer stream against
// golden files, the job's states, the set-up choice and the preview.
#include "framework/db/Errors.h"
#include "framework/report/RDprint.h"
#include "framework/report/ReportPages.h"
#include "framework/report/U_Preview.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::report;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Golden(const char *name) { return QStringLiteral(ORVIK_SOURCE_DIR "/framework/report/tests/golden/") + name; }

// A romaneio-like sheet: expanded title, bold and condensed texts, accents,
// and a second page that starts with the empty text at line 1.
void FillSheet(RDprint &job)
{
    job.TamanhoQteLinhas = 66;
    job.TamanhoQteColunas = 90;
    job.FonteTamanhoPadrao = 12;
    job.Open();
    job.Print(1, 2, QStringLiteral("Frigorífico São João"), RDprint::Expanded);
    job.Print(2, 25, QStringLiteral("ROMANEIO DE ABATE"), RDprint::Expanded);
    job.Print(3, 1, QStringLiteral("LOTE......:"));
    job.Print(3, 13, QStringLiteral("00015"));
    job.Print(3, 20, QStringLiteral("DATA:"));
    job.Print(3, 27, QStringLiteral("17/05/2024"));
    job.Print(4, 1, QStringLiteral("PECUARISTA:"));
    job.Print(4, 13, QStringLiteral("José Antônio Conceição"));
    job.Print(5, 1, QString(90, u'-'));
    job.Print(6, 1, QStringLiteral("SEQ"));
    job.Print(6, 36, QStringLiteral("BANDA1"), RDprint::Bold);
    job.Print(7, 1, QStringLiteral("001"));
    job.Print(7, 5, QStringLiteral("NOVILHO"));
    job.Print(7, 36, QStringLiteral("123,45"), RDprint::Bold);
    job.Print(7, 63, QStringLiteral("carcaça íntegra"), RDprint::Cpi17);
    job.NewPage();
    job.Print(1, 1, QString());
    job.Print(2, 36, QStringLiteral("RESUMO DO ROMANEIO"), RDprint::Bold);
    job.Print(3, 19, QStringLiteral("TOTAL:"), RDprint::Bold | RDprint::Cpi17);
    job.Print(3, 37, QStringLiteral("0001"));
}

} // namespace

// The same sheet goes through both outputs: the text image that SaveText writes, and the byte
// stream that Close sends to the port. Two job objects keep the outputs apart, since saving as
// text leaves nothing for Close to print.
TEST(RDprint, PageImageAndPrinterStreamMatchTheirGoldenFiles)
{
    QTemporaryDir dir;
    RDprint text;
    FillSheet(text);
    text.SaveText(dir.filePath("romaneio.txt"));
    text.Close();
    EXPECT_EQ(ReadAll(dir.filePath("romaneio.txt")), ReadAll(Golden("rdprint_sheet.txt")));

    RDprint raw;
    raw.UsaGerenciadorImpr = false;
    raw.PortaComunicacao = dir.filePath("lpt.prn");
    FillSheet(raw);
    raw.Close();
    EXPECT_EQ(ReadAll(dir.filePath("lpt.prn")), ReadAll(Golden("rdprint_sheet.prn")));
    EXPECT_FALSE(raw.IsOpen());
}

TEST(RDprint, TextFileNamesAndJobStates)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    // SaveText with an empty name writes RDprint.TXT into the current directory, so the test moves
    // into the temporary one and puts the old path back at the end.
    QDir::setCurrent(dir.path());

    RDprint job;
    job.UsaGerenciadorImpr = false;
    job.PortaComunicacao = dir.filePath("never.prn");
    EXPECT_THROW(job.Print(1, 1, "x"), orvik::Error);
    EXPECT_THROW(job.NewPage(), orvik::Error);
    EXPECT_THROW(job.Close(), orvik::Error);
    job.Open();
    EXPECT_THROW(job.Open(), orvik::Error);
    EXPECT_THROW(job.Print(0, 1, "x"), orvik::Error);
    job.Print(1, 1, QStringLiteral("Peso líquido"));
    job.SaveText(QString());
    job.Close();
    // By default plain letters replace accented ones, so í is saved as i. The line ends in CR LF,
    // and the unused lines of the page add nothing to the file.
    EXPECT_EQ(ReadAll(dir.filePath("RDprint.TXT")), QByteArray("Peso liquido\r\n"));

    // A name that cannot be written is reported, and closing the job then prints nothing.
    job.Open();
    job.Print(1, 1, "y");
    try {
        job.SaveText(dir.filePath("no/such/folder/x.txt"));
        ADD_FAILURE() << "no error";
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nome de Arquivo Inválido !"));
    }
    job.Close();
    EXPECT_FALSE(job.IsOpen());
    // This covers both jobs: neither the successful save nor the failed one lets Close write to
    // the port.
    EXPECT_FALSE(QFile::exists(dir.filePath("never.prn")));
    QDir::setCurrent(old);
}

// The generic printer gets no escape sequences here, so the expected bytes are the text alone: two
// spaces bring it to column 3, ç, ã and º are the Latin-1 bytes E7, E3 and BA, and each of the two
// copies ends with its own form feed.
TEST(RDprint, AccentsAreKeptInLatin1WhenNotTransliterated)
{
    QTemporaryDir dir;
    RDprint job;
    job.TransliterateAccents = false;
    job.Impressora = RDprint::PrinterModel::Generic;
    job.UsaGerenciadorImpr = false;
    job.PortaComunicacao = dir.filePath("lpt.prn");
    job.Copies = 2;
    job.Open();
    job.Print(1, 3, QStringLiteral("Ação nº 1"));
    job.Close();
    EXPECT_EQ(ReadAll(dir.filePath("lpt.prn")), QByteArray("  A\xe7\xe3o n\xba 1\r\n\f  A\xe7\xe3o n\xba 1\r\n\f"));
}

TEST(RDprint, SetupChoosesPreviewOrCancelsTheOutput)
{
    QTemporaryDir dir;
    // The script answers the modal dialogs in the order they open: the set-up choosing preview,
    // the preview itself, then the second set-up, which is cancelled. What the preview shows is
    // copied to locals for checking after Close.
    ModalScript script;
    int previewPages = 0;
    QRectF titleRect;
    script.then([](QDialog &d) {
              d.findChild<QRadioButton *>("rbVisualizar")->setChecked(true);
              d.done(mrOk);
          })
        .then([&](QDialog &d) {
            auto &preview = dynamic_cast<TF_Preview &>(d);
            previewPages = preview.ppViewer1->PageCount();
            const Page page = preview.ppViewer1->Pages()->ReadPage(0);
            for (const PageItem &i : page.items)
                if (i.text == QStringLiteral("ROMANEIO DE ABATE"))
                    titleRect = i.rect;
            d.done(mrOk);
        })
        .thenClose(mrCancel);

    RDprint job;
    job.UsaGerenciadorImpr = false;
    job.PortaComunicacao = dir.filePath("lpt.prn");
    FillSheet(job);
    EXPECT_TRUE(job.Setup());
    EXPECT_TRUE(job.Preview);
    job.Close();
    EXPECT_EQ(previewPages, 2);
    // Column 25 at 12 characters per inch, line 2 at 6 lines per inch, inside a 10 mm margin;
    // expanded print takes two columns a character.
    EXPECT_NEAR(titleRect.left(), 10 + 24 * 25.4 / 12, 1e-6);
    EXPECT_NEAR(titleRect.top(), 10 + 25.4 / 6, 1e-6);
    EXPECT_NEAR(titleRect.width(), 17 * 2 * 25.4 / 12, 1e-6);
    EXPECT_FALSE(QFile::exists(dir.filePath("lpt.prn")));

    // Close has ended the first job, so the same object can be opened and filled again. This time
    // the cancelled set-up makes Close discard the output.
    FillSheet(job);
    EXPECT_FALSE(job.Setup());
    job.Close();
    EXPECT_FALSE(QFile::exists(dir.filePath("lpt.prn")));
    // No hook left over means that all three dialogs were shown.
    EXPECT_EQ(script.pendingHooks(), 0);
}

namespace {

// The printer stream of one page's lines, split at the line ends.
QList<QByteArray> StreamLines(const RDprint &job) { return job.RawData().split('\n'); }

} // namespace

TEST(RDprint, ARunOfLinesAtEightLinesPerInchReturnsToSixAfterIt)
{
    RDprint job;
    job.TamanhoQteLinhas = 12;
    job.Open();
    job.Print(1, 1, QStringLiteral("A"));
    job.Print(3, 1, QStringLiteral("B"));
    job.Print(6, 1, QStringLiteral("C"));
    // LineSpacing acts on the current page, so it has to come before NewPage. Its range includes
    // both ends, and it also covers texts already printed on those lines.
    job.LineSpacing(3, 4, 8);
    job.NewPage();
    job.Print(2, 1, QStringLiteral("D"));
    // ESC 0 selects eighth-inch feeds and ESC 2 sixth-inch ones. The literals are split because a
    // hex escape takes in every hex digit that follows: \x1b0 would be one value, not ESC and the
    // digit 0.
    const QByteArray esc8 = QByteArray("\x1b" "0"), esc6 = QByteArray("\x1b" "2");
    // Page 1: lines 3 and 4 feed an eighth of an inch, the others a sixth; page 2 keeps the job's spacing.
    EXPECT_EQ(job.LinesPerInchAt(0, 2), 6);
    EXPECT_EQ(job.LinesPerInchAt(0, 3), 8);
    EXPECT_EQ(job.LinesPerInchAt(0, 4), 8);
    EXPECT_EQ(job.LinesPerInchAt(0, 5), 6);
    EXPECT_EQ(job.LinesPerInchAt(1, 3), 6);
    const QList<QByteArray> lines = StreamLines(job);
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[0].contains(esc6)) << lines[0].toHex().constData();   // the job's start
    EXPECT_FALSE(lines[1].contains(esc8));
    EXPECT_TRUE(lines[2].startsWith(esc8)) << lines[2].toHex().constData();
    EXPECT_FALSE(lines[3].contains(esc8) || lines[3].contains(esc6));
    EXPECT_TRUE(lines[4].startsWith(esc6)) << lines[4].toHex().constData();
    // The page length is set once, before any change of spacing.
    EXPECT_EQ(job.RawData().count(QByteArray("\x1b" "C")), 1);
    // The text image is not changed by the spacing; the preview places line 5
    // two sixths and two eighths of an inch below line 1.
    EXPECT_EQ(job.PageImage().split(QStringLiteral("\r\n")).at(2), QStringLiteral("B"));
    auto pages = job.Pages();
    ASSERT_EQ(pages->PageCount(), 2);
    double topA = 0, topC = 0;
    for (const auto &item : pages->ReadPage(0).items) {
        if (item.text == QLatin1String("A"))
            topA = item.rect.top();
        if (item.text == QLatin1String("C"))
            topC = item.rect.top();
    }
    EXPECT_NEAR(topC - topA, 25.4 * (3.0 / 6 + 2.0 / 8), 1e-9);
    EXPECT_THROW(job.LineSpacing(4, 3, 8), Error);
    EXPECT_THROW(job.LineSpacing(1, 2, 7), Error);
    QTemporaryDir dir;
    job.SaveText(dir.filePath("espaco.txt"));
    job.Close();
}

// PrintRight takes the column of the last character. Seven characters ending at column 10 start at
// 10 - 7 + 1 = 4, after three spaces; five ending at column 3 would start at -1 and are moved to
// column 1 instead.
TEST(RDprint, RightAlignedTextsEndAtTheirColumn)
{
    RDprint job;
    job.Open();
    struct Caso {
        int coluna;
        QString texto;
        QString linha;
    };
    const Caso casos[] = {
        {10, QStringLiteral("1234.50"), QStringLiteral("   1234.50")},
        {3, QStringLiteral("12345"), QStringLiteral("12345")},   // no room: starts at column 1, not cut
        {1, QStringLiteral("X"), QStringLiteral("X")},
    };
    int linha = 0;
    for (const Caso &c : casos)
        job.PrintRight(++linha, c.coluna, c.texto);
    const QStringList image = job.PageImage().split(QStringLiteral("\r\n"));
    for (int i = 0; i < linha; ++i)
        EXPECT_EQ(image.at(i), casos[i].linha) << i;
    QTemporaryDir dir;
    job.SaveText(dir.filePath("direita.txt"));
    job.Close();
}
