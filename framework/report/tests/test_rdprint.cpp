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
    EXPECT_FALSE(QFile::exists(dir.filePath("never.prn")));
    QDir::setCurrent(old);
}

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

    FillSheet(job);
    EXPECT_FALSE(job.Setup());
    job.Close();
    EXPECT_FALSE(QFile::exists(dir.filePath("lpt.prn")));
    EXPECT_EQ(script.pendingHooks(), 0);
}
