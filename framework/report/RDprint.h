#pragma once
// Text pages for dot-matrix forms: texts placed at a line and a column of a
// page of fixed lines, in the printer's own fonts (bold, italic, underline,
// expanded and the 12, 15, 17 and 20 characters-per-inch pitches). A job is
// opened, filled, and closed; closing prints it raw (ESC/P) to the spooler or
// to a port, or shows it in the preview when the set-up chose so. The page
// image can be written to a text file instead.
//
//     RDprint1.Open();
//     RDprint1.Print(1, 2, razao, RDprint::Expanded);
//     RDprint1.Print(3, 1, "LOTE......:");
//     RDprint1.NewPage();
//     ...
//     if (toPrinter) RDprint1.Setup(); else RDprint1.SaveText(fileName);
//     RDprint1.Close();
#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QComboBox;
class QRadioButton;
class QSpinBox;
class QPushButton;

namespace orvik::report {

class ReportPages;

class RDprint : public QObject {
    Q_OBJECT
public:
    enum Font : unsigned {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Expanded = 8,
        Cpi12 = 16,
        Cpi15 = 32,
        Cpi17 = 64,   // condensed
        Cpi20 = 128,
    };
    using Fonts = unsigned;
    enum class PrinterModel { Epson, Generic };   // Generic: plain text, no control codes

    explicit RDprint(QObject *owner = nullptr);
    ~RDprint() override;

    // Set-up.
    int TamanhoQteLinhas = 66;                 // lines per page
    int TamanhoQteColunas = 80;                // columns at the default pitch
    bool UsaGerenciadorImpr = true;            // through the spooler; otherwise straight to the port
    int TamanhoQteLPP = 6;                     // lines per inch: 6 or 8
    PrinterModel Impressora = PrinterModel::Epson;
    QString PortaComunicacao = QStringLiteral("LPT1");   // "LPTn" or a device path
    int FonteTamanhoPadrao = 10;               // default pitch: 10, 12, 15, 17 or 20 characters per inch
    bool TransliterateAccents = true;          // "ação" prints "acao"
    bool Preview = false;                      // Close shows the preview instead of printing
    int Copies = 1;
    QString PrinterName;                       // spooler queue; empty: the system's default
    QString TituloRelatorio;                   // the preview's title; empty: "Impressão"
    enum class PreviewPrintButton { Enabled, Disabled, Hidden };
    PreviewPrintButton BotaoImprimirPreview = PreviewPrintButton::Enabled;

    static QString DefaultFileName() { return QStringLiteral("RDprint.TXT"); }

    // The job. Opening an open job, or printing into a closed one, throws orvik::Error.
    void Open();
    bool IsOpen() const { return m_open; }
    void Print(int line, int column, const QString &text, Fonts fonts = Normal);
    // Prints the text so that it ends at `lastColumn` (a column of the default
    // pitch); a text longer than the room left of it starts at column 1.
    void PrintRight(int line, int lastColumn, const QString &text, Fonts fonts = Normal);
    // Lines `first` to `last` of the current page at `linesPerInch` (6 or 8);
    // the lines after them return to the job's spacing.
    void LineSpacing(int first, int last, int linesPerInch);
    void NewPage();
    int PageCount() const { return int(m_pages.size()); }
    // The set-up dialog: printer or preview, printer and copies. False when cancelled:
    // Close then outputs nothing.
    bool Setup();
    // Writes the page image to a text file (empty name: "RDprint.TXT"); Close
    // then outputs nothing more. Throws orvik::Error when the file cannot be written.
    void SaveText(const QString &fileName = {});
    // Ends the job: prints, previews, or nothing after SaveText or a cancelled set-up.
    // The job is closed even when the output fails.
    void Close();
    // Ends the job without any output (a sheet that failed half-way).
    void Discard();

    // What the job holds, for output and checks.
    QString PageImage() const;                 // plain text, pages separated by form feeds
    QByteArray RawData() const;                // what goes to the printer
    std::unique_ptr<ReportPages> Pages() const;   // for the preview, in a monospace font
    QString Transliterate(const QString &text) const;
    // The spacing of a line of a page (0-based page), in lines per inch.
    int LinesPerInchAt(int page, int line) const { return LpiOf(m_pages.at(size_t(page)), line); }

private:
    struct Cell {
        int line, column;
        QString text;
        Fonts fonts;
    };
    struct Spacing {
        int first, last, lpi;
    };
    struct PageData {
        std::vector<Cell> cells;
        std::vector<Spacing> spacings;
    };
    // Lines per inch of a line of a page.
    int LpiOf(const PageData &page, int line) const;
    void RequireOpen() const;
    void SendToPrinter(const QByteArray &data);
    QByteArray Encode(const QString &text) const;

    bool m_open = false;
    bool m_outputDone = false;
    bool m_cancelled = false;
    std::vector<PageData> m_pages;
};

// The set-up dialog of a text job.
class RDprintSetup : public QDialog {
    Q_OBJECT
public:
    explicit RDprintSetup(QWidget *parent = nullptr);
    QRadioButton *rbImpressora = nullptr;
    QRadioButton *rbVisualizar = nullptr;
    QComboBox *cbImpressora = nullptr;
    QSpinBox *seCopias = nullptr;
    QPushButton *B_Ok = nullptr;
    QPushButton *B_Cancelar = nullptr;
};

} // namespace orvik::report
