// The print form base through a small report window: the guarded view and
// print buttons, the spreadsheet and PDF exports read back from their files,
// opening a spreadsheet, and the export dialog.
#include "ReportTestUtil.h"
#include "XlsxTestUtil.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/report/U_Listagem5.h"
#include "framework/report/U_Preview.h"
#include "framework/report/U_Print_Form5.h"
#include "framework/report/U_RelatorioExportar.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::report;
using namespace orvik::report::testing;

namespace {

// A file that cannot be opened reads as empty, the same as an empty file, so callers compare with
// known content.
QByteArray ReadFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failure ends this helper, not the test that called
// it; the file is flushed and closed when f goes out of scope.
void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Records what the desktop was asked to open.
class FakeShell : public Shell {
public:
    bool Open(const QString &file) override
    {
        opened << file;
        return opens;
    }
    QStringList opened;
    // The answer given to the caller. False plays a desktop with no program for the file, and the
    // request is recorded all the same.
    bool opens = true;
};

// Puts a shell in place for one block and restores the previous one on leaving it, also when an
// ASSERT returns early. The shell must be declared before the scope so that it outlives it.
class ShellScope {
public:
    explicit ShellScope(Shell *s) : m_previous(SetShell(s)) {}
    ~ShellScope() { SetShell(m_previous); }

private:
    Shell *m_previous;
};

// A report window: its view button previews the lots, its print button
// prints them to a PDF file.
class TF_RLotes : public TF_Print_Form5 {
public:
    explicit TF_RLotes(QWidget *owner = nullptr) : TF_Print_Form5(owner)
    {
        Q_Lotes = new Query(this);
        // The quoted aliases keep their capitals and accents. They are the names the report's Text
        // items look up and the titles the exports write, so "GTA" and "Peso" must be spelled
        // alike in both places.
        Q_Lotes->SQL.Add("SELECT codigo \"Código\", peso \"Peso\", abate \"Abate\", gta \"GTA\" FROM lote ORDER BY 1");
        Relatorio.SetDataSet(*Q_Lotes);
        Relatorio.PageHeader(8).Label(0, 0, tr("Lotes de abate")).Bold();
        Relatorio.Detail(5).Text(0, 0, 30, "GTA");
        Relatorio.Detail().Text(40, 0, 30, "Peso").Format("#,##0.00").AlignRight();
        // Prints to the form's own printer member, which the test points at a PDF file. The
        // counter shows how often the handler really ran.
        B_Imprime->OnClick = [this](QObject *) {
            ++impressoes;
            Q_Lotes->Open();
            Relatorio.Print(false, &printer);
        };
    }
    void B_VisualizaClick(QObject *Sender) override
    {
        TF_Print_Form5::B_VisualizaClick(Sender);
        // Counted before the failure check, so a run that throws is counted too.
        ++visualizacoes;
        if (falhar)
            throw Error("lote sem abate");
        // The query is opened on the click and not in the constructor, so the preview shows the
        // rows as they are at that moment.
        Q_Lotes->Open();
        Preview(Sender, Relatorio);
    }

    Query *Q_Lotes;
    Report Relatorio;
    QPrinter printer{QPrinter::HighResolution};
    int visualizacoes = 0;
    int impressoes = 0;
    bool falhar = false;
};

class PrintFormTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        exec("CREATE TABLE lote (codigo int, peso numeric(12,2), abate date, gta varchar(20))");
        // The two "gta" values differ on purpose: "00123" reads as a number and "A-7" does not,
        // which is what separates the two spreadsheet exports.
        exec("INSERT INTO lote VALUES (1, 450.5, '2024-03-09', '00123'), (2, 380, '2024-03-10', 'A-7')");
        database();
        form = CreateForm<TF_RLotes>();
        form->show();
    }
    void TearDown() override
    {
        // The form goes first, since its query belongs to the database that the base TearDown
        // deals with.
        form->Free();
        DbTest::TearDown();
    }

    TF_RLotes *form = nullptr;
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintFormTest, ASecondClickWhileTheReportIsMadeIsDroppedAndAFailureFreesTheButton)
{
    EXPECT_EQ(form->windowTitle(), "Relatorio");
    EXPECT_TRUE(form->B_Exportar->isHidden());
    EXPECT_TRUE(form->B_Envia->isHidden());
    EXPECT_EQ(form->B_Visualiza->toolTip(), "Exibir o relatório em vídeo");

    ModalScript modal;
    QStringList pages;
    modal.then([&](QDialog &d) {
        auto &preview = dynamic_cast<TF_Preview &>(d);
        pages = preview.ppViewer1->Pages()->PageTexts(0);
        // Clicked again while the preview is up, and through the key.
        QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
        // Both clicks arrive while the first one is still inside the modal preview. They must be
        // dropped: were one let through, visualizacoes would pass 1 and a second window would be
        // recorded.
        form->B_Visualiza->Click();
        d.done(mrCancel);
    });
    QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(form->visualizacoes, 1);
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_TRUE(pages.contains("Lotes de abate"));
    EXPECT_TRUE(pages.contains("450,50"));

    // A failing handler reaches the error route and leaves the button usable.
    MessageScript messages;
    // The handler now throws after counting itself. If the guard stayed set after that, the next
    // click would be dropped as well and the count would stop at 2.
    form->falhar = true;
    QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"lote sem abate"});
    form->falhar = false;
    modal.thenClose(mrCancel);
    QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
    // One for the first preview, one for the failing run and one for the last; the two dropped
    // clicks add nothing.
    EXPECT_EQ(form->visualizacoes, 3);
    EXPECT_EQ(modal.shown().size(), 2u);

    // The print button is guarded the same way and prints the derived form's report.
    form->printer.setOutputFormat(QPrinter::PdfFormat);
    // The output is directed to a file before the click, because the handler prints without
    // asking.
    form->printer.setOutputFileName(dir.filePath("lotes.pdf"));
    QTest::mouseClick(form->B_Imprime, Qt::LeftButton);
    EXPECT_EQ(form->impressoes, 1);
    EXPECT_TRUE(PdfText(dir.filePath("lotes.pdf")).contains("Lotes de abate"));
}

TEST_F(PrintFormTest, SpreadsheetExportsTypeTheirCellsAndKeepAFileTheUserKeeps)
{
    form->Q_Lotes->Open();
    const QString arquivo = dir.filePath("lotes.xlsx");
    // The content is not a spreadsheet at all, so a comparison tells at once whether the file was
    // touched.
    WriteFile(arquivo, "conteúdo anterior");

    // No to the overwrite question: the file stays and nothing more is said.
    MessageScript messages;
    // Answers are queued ahead, because the question is asked and answered inside the export call.
    messages.answer(mrNo);
    form->exportar_excel(*form->Q_Lotes, arquivo, 0);
    EXPECT_EQ(ReadFile(arquivo), QByteArray("conteúdo anterior"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              "O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");
    EXPECT_EQ(messages.shown()[0].type, MsgDlgType::mtWarning);

    // Yes: texts that read as numbers become numbers; the first three fields only.
    messages.clear();
    messages.answer(mrYes);
    // The last argument limits the export to that many leading fields; the 0 used in the other
    // calls exports them all. With 3, the sheet ends at column C and D2 has no cell.
    form->exportar_excel(*form->Q_Lotes, arquivo, 3);
    EXPECT_EQ(messages.texts().last(), "Relatório exportado com sucesso");
    QString sheet = XlsxSheet(arquivo);
    EXPECT_TRUE(XlsxCell(sheet, "B2").contains("<v>450.5</v>"));
    // Counted in days, with 1 January 2024 as 45292: 9 March is 68 days later, 45360.
    EXPECT_TRUE(XlsxCell(sheet, "C2").contains("<v>45360</v>"));   // 09/03/2024
    EXPECT_TRUE(XlsxCell(sheet, "D2").isEmpty());                  // fourth field left out

    // The export above has just written the file, so the overwrite question comes again and needs
    // its own answer.
    messages.answer(mrYes);
    form->exportar_excel(*form->Q_Lotes, arquivo, 0);
    sheet = XlsxSheet(arquivo);
    EXPECT_TRUE(XlsxCell(sheet, "D2").contains("<v>123</v>"));     // "00123" as a number
    // In the sheet's XML, t="s" marks a cell that refers to a shared text. Its absence confirms
    // that "00123" became the number 123, leading zeros lost.
    EXPECT_FALSE(XlsxCell(sheet, "D2").contains("t=\"s\""));

    // The component export keeps the digit text as text, in the sheet "Relatório".
    messages.clear();
    messages.answer(IDNO);
    const QString arquivo2 = dir.filePath("lotes2.xlsx");
    form->exportar_excel2(*form->Q_Lotes, arquivo2);
    sheet = XlsxSheet(arquivo2);
    // The same "00123" that the other export turned into 123 is a shared text here, so its zeros
    // survive.
    EXPECT_TRUE(XlsxCell(sheet, "D2").contains("t=\"s\""));
    EXPECT_TRUE(XlsxCell(sheet, "B2").contains("<v>450.5</v>"));
    EXPECT_TRUE(XlsxMember(arquivo2, "xl/workbook.xml").contains("name=\"Relatório\""));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Exportação concluída! \nDeseja visualizar a planilha?");
    EXPECT_EQ(messages.shown()[0].caption, ".:: Processo Concluído ::.");

    // No row: the names go with the first record, so no row at all.
    exec("DELETE FROM lote");
    // The open query still holds the rows it fetched before the DELETE; closing and opening it
    // brings the empty result.
    form->Q_Lotes->Close();
    form->Q_Lotes->Open();
    const QString vazio = dir.filePath("vazio.xlsx");
    form->exportar_excel(*form->Q_Lotes, vazio, 0);
    EXPECT_TRUE(QFile::exists(vazio));
    // The tag is left unclosed in the search so that a row with attributes would be found too. The
    // file itself is still written.
    EXPECT_FALSE(XlsxSheet(vazio).contains("<row"));
}

TEST_F(PrintFormTest, OpeningTheSpreadsheetGoesToTheDesktopAndWarnsWhenNothingOpensIt)
{
    form->Q_Lotes->Open();
    FakeShell shell;
    // From here to the end of the test, opening a file reaches the fake shell and starts no
    // program.
    ShellScope scope(&shell);
    MessageScript messages;
    const QString arquivo = dir.filePath("lotes.xlsx");

    messages.answer(IDYES);
    form->exportar_excel2(*form->Q_Lotes, arquivo);
    EXPECT_EQ(shell.opened, QStringList{arquivo});
    EXPECT_EQ(messages.shown().size(), 1u);

    shell.opens = false;
    messages.clear();
    messages.answer(IDYES);
    form->exportar_excel2(*form->Q_Lotes, arquivo);
    // The two messages are the question whether to open the file and the warning that nothing did.
    // The file already existed, so this export overwrites without asking, unlike exportar_excel.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                        "Verifique se algum destes softwares estão instalado!");
    EXPECT_EQ(messages.shown()[1].caption, ".:: Advertência ::.");
    EXPECT_EQ(messages.shown()[1].flags, MB_OK | MB_ICONWARNING);
    // Failing to open the spreadsheet does not undo the export.
    EXPECT_TRUE(QFile::exists(arquivo));

    // A file that cannot be written ends in the export's own message.
    messages.clear();
    // The folders do not exist, so the file cannot be created. No answer is queued, and the single
    // message shows that the question about opening is not reached.
    form->exportar_excel2(*form->Q_Lotes, dir.filePath("nao/existe/lotes.xlsx"));
    EXPECT_EQ(messages.texts(), QStringList{"Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                                            "programa: Office ou OpenOffice."});
}

TEST_F(PrintFormTest, PdfExportAsksBeforeOverwritingAndWritesTheReport)
{
    form->Q_Lotes->Open();
    const QString arquivo = dir.filePath("lotes.pdf");
    WriteFile(arquivo, "antigo");
    MessageScript messages;
    messages.answer(mrNo);
    // Refusing leaves the old bytes in place, and the question is the one message shown: no
    // success is reported for a file that was not written.
    form->exportar_pdf(form->Relatorio, arquivo);
    EXPECT_EQ(ReadFile(arquivo), QByteArray("antigo"));
    EXPECT_EQ(messages.shown().size(), 1u);

    messages.answer(mrYes);
    form->exportar_pdf(form->Relatorio, arquivo);
    EXPECT_EQ(messages.texts().last(), "Relatório exportado com sucesso");
    const QString text = PdfText(arquivo);
    EXPECT_TRUE(text.contains("Lotes de abate"));
    EXPECT_TRUE(text.contains("380,00"));
}

TEST_F(PrintFormTest, ExportDialogSavesTheQueryOrTheReportUnderTheTypedPath)
{
    form->Q_Lotes->Open();
    MessageScript messages;
    struct Case {
        QString formato, caminho, gravado;
    };
    // Each row gives the format chosen, the path typed and the file expected. For PDF the ending
    // is added when it is missing, so "lotes" gives "lotes.pdf", and is recognised in either case,
    // so "RELATORIO.PDF" stays as it is.
    const Case cases[] = {
        {"Excel", "lotes", "lotes"},             // the path as typed
        {"PDF", "lotes", "lotes.pdf"},
        {"PDF", "relatorio.pdf", "relatorio.pdf"},   // no second ".pdf"
        {"PDF", "RELATORIO.PDF", "RELATORIO.PDF"},
    };
    for (const Case &c : cases) {
        // A new script for each case keeps its count of shown windows at one.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_RelatorioExportar &>(d);
            EXPECT_EQ(e.windowTitle(), "Exportar");
            EXPECT_EQ(e.B_Localiza->text(), "&Salvar");
            EXPECT_TRUE(e.b_detalhe->isHidden());
            EXPECT_TRUE(e.b_imprime->isHidden());
            EXPECT_EQ(e.cxComboFormaExportar->currentText(), "Excel");

            // Nothing typed: the message, and the focus on the path.
            QApplication::setActiveWindow(&e);
            QTest::mouseClick(e.B_Localiza, Qt::LeftButton);
            EXPECT_EQ(messages.texts().last(),
                      "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
            // The focus can be asked for because the dialog was made the active window above;
            // without an active window there may be no focus widget to compare.
            EXPECT_EQ(QApplication::focusWidget(), e.caminho);

            // The browse button fills the path, .xlsx when the name has none.
            messages.answerText(dir.filePath("escolhido"));
            QTest::mouseClick(e.b_arquivo, Qt::LeftButton);
            EXPECT_EQ(e.caminho->text(), dir.filePath("escolhido.xlsx"));
            // The path chosen through the browse button is still in the edit, and typed keys would
            // be added to it.
            e.caminho->clear();
            QTest::keyClicks(e.caminho, dir.filePath(c.caminho));
            e.cxComboFormaExportar->setCurrentText(c.formato);
            // The PDF export does not ask whether to open the file. An answer queued for it would
            // be left over and taken by a later question.
            if (c.formato == "Excel")
                messages.answer(IDNO);   // do not open it
            // The save button runs the whole export within this click, including its messages. The
            // dialog is closed by the test itself on the next line.
            QTest::mouseClick(e.B_Localiza, Qt::LeftButton);
            e.done(mrOk);
        });
        form->exportar_relatorio(form->Q_Lotes, &form->Relatorio, 0);
        ASSERT_EQ(modal.shown().size(), 1u);
        const QString gravado = dir.filePath(c.gravado);
        ASSERT_TRUE(QFile::exists(gravado)) << c.gravado.toStdString();
        // The content tells which object was exported: the page title comes from the report, while
        // the sheet name "Relatório" is the one exportar_excel2 gives.
        if (c.formato == "PDF")
            EXPECT_TRUE(PdfText(gravado).contains("Lotes de abate"));
        else
            EXPECT_TRUE(XlsxMember(gravado, "xl/workbook.xml").contains("name=\"Relatório\""));
        EXPECT_EQ(messages.texts().last(), c.formato == "PDF" ? QString("Relatório exportado com sucesso")
                                                              : QString("Exportação concluída! \nDeseja visualizar a planilha?"));
        // Clears the way for the next case, which would otherwise meet an existing file if two
        // names coincide, as the last two do where case is ignored.
        QFile::remove(gravado);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("relatorio.pdf.pdf")));
}

TEST_F(PrintFormTest, CaptionsFollowTheLanguage)
{
    TsiLangDispatcher dispatcher;
    const struct {
        int language;
        QStringList captions;   // window, view, print, send, exit
        QString emissao;        // of a listing made in that language
    } cases[] = {
        {TsiLangDispatcher::Spanish, {"Reporte", "&Ver", "&Imprime", "&Envia", "&Salir"}, "Emisión:"},
        {TsiLangDispatcher::English, {"Report", "&View", "&Print", "&Send", "E&xit"}, "Issued:"},
        {TsiLangDispatcher::Portuguese, {"Relatorio", "&Visualiza", "&Imprime", "&Envia", "&Sair"}, "Emissão:"},
    };
    // The form exists before the language changes, so its captions have to be replaced in place.
    // Portuguese comes last, which ends the loop in the language whose texts the other tests
    // expect.
    for (const auto &c : cases) {
        dispatcher.SetActiveLanguage(c.language);
        // Lets events posted by the language change reach the form before its captions are read.
        QCoreApplication::processEvents();
        EXPECT_EQ((QStringList{form->windowTitle(), form->B_Visualiza->text(), form->B_Imprime->text(),
                               form->B_Envia->text(), form->B_Sair->text()}),
                  c.captions);
        // Unlike the form, the listing is made after the change, so its label must come out in the
        // active language from the constructor.
        TF_Listagem5 listagem;
        EXPECT_EQ(listagem.QRLabel5->Caption, c.emissao);
    }
}
