/*
 * Collects texts placed by line and column into pages and turns the job into printer bytes, a
 * plain text image or preview pages. Open starts with one empty page, Print and LineSpacing add to
 * the last page, and NewPage appends another; the output methods read the pages without changing
 * them. Close picks the output from the Preview setting and from flags left by SaveText and Setup,
 * which Open resets. Lines and columns count from 1, and a column is one of the default pitch even
 * when the text itself uses another.
 */
#include "framework/report/RDprint.h"

#include "framework/db/Errors.h"
#include "framework/report/ReportPages.h"
#include "framework/report/U_Preview.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace orvik::report {

namespace {

constexpr char ESC = '\x1b';
constexpr double MarginMm = 10;

QByteArray Esc(const char *rest) { return QByteArray(1, ESC) + QByteArray(rest); }
// Takes the argument as a char so that a zero byte, as in Esc('W', '\x00'), gets into the command;
// the string overload stops at the first zero.
QByteArray Esc(char c, char arg) { return QByteArray(1, ESC) + c + arg; }

// Pitch commands: pica, elite, 15 cpi, condensed pica, condensed elite.
QByteArray PitchCode(int cpi)
{
    // 17 and 20 are the 10 and 12 pitches with condensed print (0x0f) switched on. Another value
    // falls back to pica.
    switch (cpi) {
    case 12: return Esc("M");
    case 15: return Esc("g");
    case 17: return Esc("P") + '\x0f';
    case 20: return Esc("M") + '\x0f';
    default: return Esc("P");
    }
}

// With several pitch flags set the narrowest wins: Cpi12 | Cpi17 gives 17. Without one the
// caller's default pitch holds.
int PitchOf(RDprint::Fonts f, int fallback)
{
    if (f & RDprint::Cpi20) return 20;
    if (f & RDprint::Cpi17) return 17;
    if (f & RDprint::Cpi15) return 15;
    if (f & RDprint::Cpi12) return 12;
    return fallback;
}

// "LPT1" is the first parallel port; anything else is taken as a device path.
QString PortPath(const QString &port)
{
    // Device numbers start at 0, so "LPT1" becomes /dev/lp0 and "lpt2:" becomes /dev/lp1. The
    // lower bound of 0 makes "LPT0" /dev/lp0 as well.
    static const QRegularExpression lpt(QStringLiteral("^LPT(\\d+):?$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = lpt.match(port.trimmed());
    if (m.hasMatch())
        return QStringLiteral("/dev/lp%1").arg(std::max(0, m.captured(1).toInt() - 1));
    return port;
}

} // namespace

RDprint::RDprint(QObject *owner) : QObject(owner) {}
RDprint::~RDprint() = default;

void RDprint::RequireOpen() const
{
    if (!m_open)
        throw Error(QCoreApplication::translate("Report", "O trabalho de impressão não está aberto"));
}

void RDprint::Open()
{
    if (m_open)
        throw Error(QCoreApplication::translate("Report", "O trabalho de impressão já está aberto"));
    // The old pages are replaced here and not in Close, so a closed job's content can still be
    // read until the next Open. The single empty page is what lets Print and LineSpacing use
    // m_pages.back().
    m_pages.assign(1, {});
    m_open = true;
    m_outputDone = false;
    m_cancelled = false;
}

void RDprint::Print(int line, int column, const QString &text, Fonts fonts)
{
    RequireOpen();
    if (line < 1 || column < 1)
        throw Error(QCoreApplication::translate("Report", "Posição de impressão inválida: linha %1, coluna %2")
                        .arg(line)
                        .arg(column));
    // Accents are stripped as the text is stored, so the image, the raw data and the preview
    // agree; changing TransliterateAccents later affects new texts only.
    m_pages.back().cells.push_back({line, column, TransliterateAccents ? Transliterate(text) : text, fonts});
}

void RDprint::PrintRight(int line, int lastColumn, const QString &text, Fonts fonts)
{
    // "12,50" ending at column 20 has 5 characters and starts at 20 - 5 + 1 = 16. The length
    // counts characters of the default pitch, whatever `fonts` says.
    Print(line, std::max(1, lastColumn - int(text.size()) + 1), text, fonts);
}

void RDprint::LineSpacing(int first, int last, int linesPerInch)
{
    RequireOpen();
    if (first < 1 || last < first || (linesPerInch != 6 && linesPerInch != 8))
        throw Error(QCoreApplication::translate("Report", "Espaçamento de linhas inválido: linhas %1 a %2, %3 por polegada")
                        .arg(first)
                        .arg(last)
                        .arg(linesPerInch));
    m_pages.back().spacings.push_back({first, last, linesPerInch});
}

int RDprint::LpiOf(const PageData &page, int line) const
{
    int lpi = TamanhoQteLPP == 8 ? 8 : 6;
    for (const Spacing &s : page.spacings)
        if (line >= s.first && line <= s.last)
            lpi = s.lpi;
    return lpi;
}

void RDprint::NewPage()
{
    RequireOpen();
    m_pages.emplace_back();
}

QString RDprint::Transliterate(const QString &text) const
{
    QString out;
    out.reserve(text.size());
    // Canonical decomposition splits "ç" into "c" and a combining cedilla, and dropping the
    // non-spacing marks leaves the bare letter.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // These signs have no canonical decomposition, so they come through the step above whole
        // and need their own replacement.
        if (c == u'º' || c == u'°')
            out += u'o';
        else if (c == u'ª')
            out += u'a';
        else
            out += c;
    }
    return out;
}

// Latin-1 gives one byte per character, which keeps a text as many printer columns long as it has
// characters.
QByteArray RDprint::Encode(const QString &text) const { return text.toLatin1(); }

QString RDprint::PageImage() const
{
    QString out;
    for (size_t p = 0; p < m_pages.size(); ++p) {
        if (p > 0)
            out += u'\f';
        int last = 0;
        for (const Cell &c : m_pages[p].cells)
            last = std::max(last, c.line);
        // The image ends at the last line used, not at TamanhoQteLinhas. A page without texts adds
        // no lines, just the form feed that separates it from the page before.
        std::vector<QString> lines(static_cast<size_t>(last));
        for (const Cell &c : m_pages[p].cells) {
            QString &l = lines[size_t(c.line - 1)];
            const int end = c.column - 1 + int(c.text.size());
            // The line is padded first because replace does nothing at a position past the end of
            // the string. "AB" at column 1 and "X" at column 5 give "AB", two spaces and "X";
            // where texts overlap, the one printed later covers the earlier.
            if (l.size() < end)
                l = l.leftJustified(end, u' ');
            l.replace(c.column - 1, c.text.size(), c.text);
        }
        for (QString &l : lines) {
            while (l.endsWith(u' '))
                l.chop(1);
            out += l + QStringLiteral("\r\n");
        }
    }
    return out;
}

QByteArray RDprint::RawData() const
{
    if (Impressora == PrinterModel::Generic) {
        QString image = PageImage();
        // PageImage puts form feeds between pages only, so the last page needs its own to be
        // ejected. A job whose single page is empty sends nothing.
        if (!image.isEmpty())
            image += u'\f';
        return Encode(image);
    }
    QByteArray out = Esc("@");
    // Must follow the same rule as LpiOf, since `lpi` below stands for the spacing the printer is
    // in and a command goes out only when a line's value differs from it.
    const int jobLpi = TamanhoQteLPP == 8 ? 8 : 6;
    auto spacingCode = [](int lpi) { return lpi == 8 ? Esc("0") : Esc("2"); };
    out += spacingCode(jobLpi);
    // The page length is set once, in the job's spacing, so it stays a length
    // in inches when a run of lines changes the spacing.
    out += Esc('C', char(std::clamp(TamanhoQteLinhas, 1, 127)));
    const QByteArray defaultPitch = PitchCode(FonteTamanhoPadrao);
    out += defaultPitch;
    for (const auto &page : m_pages) {
        // The map puts the lines in order whatever order they were printed in, because the paper
        // moves only downwards.
        std::map<int, std::vector<const Cell *>> byLine;
        for (const Cell &c : page.cells)
            byLine[c.line].push_back(&c);
        const int last = byLine.empty() ? 0 : byLine.rbegin()->first;
        int lpi = jobLpi;
        // Lines without texts still send their line end, which moves the paper down. Below the
        // last used line the form feed does the rest.
        for (int line = 1; line <= last; ++line) {
            // A line's feed moves by that line's spacing.
            if (const int want = LpiOf(page, line); want != lpi) {
                out += spacingCode(want);
                lpi = want;
            }
            auto it = byLine.find(line);
            if (it != byLine.end()) {
                auto cells = it->second;
                // Sorted by column so the head moves left to right; the stable sort keeps texts of
                // the same column in the order they were printed, so overstriking comes out as
                // asked.
                std::stable_sort(cells.begin(), cells.end(), [](auto *a, auto *b) { return a->column < b->column; });
                for (const Cell *c : cells) {
                    // Absolute position in 1/60 inch, so that texts of other pitches keep their columns.
                    const int pos = qRound((c->column - 1) * 60.0 / FonteTamanhoPadrao);
                    // ESC $ takes the position as two bytes, the low one first. Column 61 at pitch
                    // 10 lies 60 * 60 / 10 = 360 units from the left, sent as 104 and 1 (104 +
                    // 256).
                    out += ESC;
                    out += '$';
                    out += char(pos & 0xff);
                    out += char((pos >> 8) & 0xff);
                    const int pitch = PitchOf(c->fonts, FonteTamanhoPadrao);
                    // 0x12 cancels condensed print before the new pitch is chosen; without it a 12
                    // cpi text in a 17 cpi job would stay condensed. The same pair after the text
                    // brings the default pitch back.
                    if (pitch != FonteTamanhoPadrao)
                        out += QByteArray(1, '\x12') + PitchCode(pitch);
                    if (c->fonts & Bold) out += Esc("E");
                    if (c->fonts & Italic) out += Esc("4");
                    if (c->fonts & Underline) out += Esc('-', '\x01');
                    if (c->fonts & Expanded) out += Esc('W', '\x01');
                    out += Encode(c->text);
                    // Each attribute is switched off again right after its text, so the next text
                    // starts plain and needs to know nothing of this one.
                    if (c->fonts & Expanded) out += Esc('W', '\x00');
                    if (c->fonts & Underline) out += Esc('-', '\x00');
                    if (c->fonts & Italic) out += Esc("5");
                    if (c->fonts & Bold) out += Esc("F");
                    if (pitch != FonteTamanhoPadrao)
                        out += QByteArray(1, '\x12') + defaultPitch;
                }
            }
            out += "\r\n";
        }
        // Each page assumes the job's spacing at its start, so a page that ended in another one
        // has to restore it.
        if (lpi != jobLpi)
            out += spacingCode(jobLpi);
        out += '\f';
    }
    return out;
}

std::unique_ptr<ReportPages> RDprint::Pages() const
{
    auto pages = std::make_unique<ReportPages>();
    pages->Title = TituloRelatorio.isEmpty() ? QCoreApplication::translate("Report", "Impressão") : TituloRelatorio;
    const double colMm = 25.4 / FonteTamanhoPadrao;
    const double lineMm = 25.4 / std::max(1, TamanhoQteLPP);
    // The paper is sized from the job's grid and not from a standard format: 80 columns at pitch
    // 10 and 66 lines at 6 per inch give 203.2 by 279.4 mm, plus a 10 mm margin on every side.
    const QSizeF size(2 * MarginMm + TamanhoQteColunas * colMm, 2 * MarginMm + TamanhoQteLinhas * lineMm);
    for (const auto &data : m_pages) {
        Page page{size, {}};
        // Top of each line, in mm, by the spacing of the lines above it.
        int last = 0;
        for (const Cell &c : data.cells)
            last = std::max(last, c.line);
        std::vector<double> top(size_t(last) + 1, 0.0);
        for (int l = 2; l <= last; ++l)
            top[size_t(l)] = top[size_t(l - 1)] + 25.4 / LpiOf(data, l - 1);
        for (const Cell &c : data.cells) {
            if (c.text.isEmpty())
                continue;
            const int pitch = PitchOf(c.fonts, FonteTamanhoPadrao);
            // A monospace face whose advance is 0.6 em gives `pitch` characters per inch.
            QFont f(QStringLiteral("Courier New"));
            f.setStyleHint(QFont::Monospace);
            f.setHintingPreference(QFont::PreferNoHinting);
            // At pitch 10 this gives 72 / 6 = 12 points, whose characters are 7.2 points, or a
            // tenth of an inch, wide.
            f.setPointSizeF(72.0 / (pitch * 0.6));
            f.setBold(c.fonts & Bold);
            f.setItalic(c.fonts & Italic);
            f.setUnderline(c.fonts & Underline);
            double charMm = 25.4 / pitch;
            // Double width needs both steps: the stretch widens the glyphs and charMm widens the
            // rectangle that has to hold them.
            if (c.fonts & Expanded) {
                f.setStretch(200);
                charMm *= 2;
            }
            PageItem i;
            i.kind = PageItem::Text;
            // The left edge follows the default pitch while the width follows the text's own, as
            // in RawData, so a condensed text starts in its column but takes less room.
            i.rect = QRectF(MarginMm + (c.column - 1) * colMm, MarginMm + top[size_t(c.line)], charMm * c.text.size(),
                            25.4 / LpiOf(data, c.line));
            i.text = c.text;
            i.font = pages->InternFont(f);
            i.flags = Qt::AlignLeft | Qt::AlignVCenter;
            page.items.push_back(i);
        }
        // Pages without texts are added too, so page numbers in the preview match the job.
        pages->AddPage(page);
    }
    return pages;
}

// A cancel leaves Preview, PrinterName and Copies as they were. Since Open clears m_cancelled, a
// cancel counts only when the dialog runs after Open, and accepting it in a second call lets Close
// output again.
bool RDprint::Setup()
{
    RDprintSetup dialog;
    dialog.rbVisualizar->setChecked(Preview);
    dialog.rbImpressora->setChecked(!Preview);
    const int found = dialog.cbImpressora->findText(PrinterName);
    // A name missing from the list leaves the system's default selected, as the dialog's
    // constructor set it; accepting then stores that choice in PrinterName.
    if (found >= 0)
        dialog.cbImpressora->setCurrentIndex(found);
    dialog.seCopias->setValue(std::max(1, Copies));
    if (ShowModal(&dialog) != mrOk) {
        m_cancelled = true;
        return false;
    }
    m_cancelled = false;
    Preview = dialog.rbVisualizar->isChecked();
    PrinterName = dialog.cbImpressora->currentText();
    Copies = dialog.seCopias->value();
    return true;
}

void RDprint::SaveText(const QString &fileName)
{
    RequireOpen();
    // Asked for a file: whatever happens now, closing must not print.
    m_outputDone = true;
    const QString name = fileName.trimmed().isEmpty() ? DefaultFileName() : fileName;
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QCoreApplication::translate("Report", "Nome de Arquivo Inválido !"));
    // The file is UTF-8, unlike the printer data, which Encode turns into Latin-1.
    const QByteArray bytes = PageImage().toUtf8();
    if (f.write(bytes) != bytes.size())
        throw Error(QCoreApplication::translate("Report", "Nome de Arquivo Inválido !"));
}

void RDprint::Close()
{
    RequireOpen();
    // Cleared before any output, so an exception from the preview or the printer still leaves an
    // object that can be opened again.
    m_open = false;
    if (m_outputDone || m_cancelled)
        return;
    if (Preview) {
        ::TF_Preview preview;
        preview.B_Imprime->setEnabled(BotaoImprimirPreview == PreviewPrintButton::Enabled);
        preview.B_Imprime->setVisible(BotaoImprimirPreview != PreviewPrintButton::Hidden);
        // The preview pages are built from m_pages, which stay filled although the job is already
        // closed.
        preview.Execute([this] { return Pages(); });
        return;
    }
    SendToPrinter(RawData());
}

// Works on a closed job too, so error handling can call it without testing IsOpen first. The pages
// stay until the next Open.
void RDprint::Discard()
{
    m_open = false;
}

void RDprint::SendToPrinter(const QByteArray &data)
{
    const int copies = std::max(1, Copies);
    if (UsaGerenciadorImpr) {
        // The raw option has the spooler pass the bytes through unconverted; the control codes
        // would otherwise be taken as text.
        QStringList args{QStringLiteral("-o"), QStringLiteral("raw")};
        if (!PrinterName.isEmpty())
            args << QStringLiteral("-d") << PrinterName;
        if (copies > 1)
            args << QStringLiteral("-n") << QString::number(copies);
        QProcess lp;
        lp.start(QStringLiteral("lp"), args);
        if (!lp.waitForStarted(10000))
            throw Error(QCoreApplication::translate("Report", "Não foi possível enviar a impressão ao gerenciador: %1")
                            .arg(lp.errorString()));
        lp.write(data);
        // lp reads its input to the end, so without closing the channel it would go on waiting and
        // the wait below would run out. This call blocks until lp has finished, for up to 60
        // seconds.
        lp.closeWriteChannel();
        if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
            throw Error(QCoreApplication::translate("Report", "Não foi possível enviar a impressão ao gerenciador: %1")
                            .arg(QString::fromLocal8Bit(lp.readAllStandardError()).trimmed()));
        return;
    }
    QFile port(PortPath(PortaComunicacao));
    if (!port.open(QIODevice::WriteOnly))
        throw Error(QCoreApplication::translate("Report", "Não foi possível abrir a porta %1: %2")
                        .arg(PortaComunicacao, port.errorString()));
    // The port knows no copy count, so the whole job is written once per copy, while the spooler
    // route lets lp repeat it.
    for (int i = 0; i < copies; ++i)
        if (port.write(data) != data.size())
            throw Error(QCoreApplication::translate("Report", "Não foi possível escrever na porta %1: %2")
                            .arg(PortaComunicacao, port.errorString()));
}

RDprintSetup::RDprintSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RDprintSetup"));
    setWindowTitle(QCoreApplication::translate("Report", "Impressão"));
    // Both radio buttons have the dialog as parent, which makes them exclude each other without a
    // button group.
    rbImpressora = new QRadioButton(QCoreApplication::translate("Report", "Impressora"), this);
    rbImpressora->setObjectName(QStringLiteral("rbImpressora"));
    rbVisualizar = new QRadioButton(QCoreApplication::translate("Report", "Visualizar"), this);
    rbVisualizar->setObjectName(QStringLiteral("rbVisualizar"));
    cbImpressora = new QComboBox(this);
    cbImpressora->setObjectName(QStringLiteral("cbImpressora"));
    cbImpressora->addItems(QPrinterInfo::availablePrinterNames());
    const int def = cbImpressora->findText(QPrinterInfo::defaultPrinterName());
    if (def >= 0)
        cbImpressora->setCurrentIndex(def);
    seCopias = new QSpinBox(this);
    seCopias->setObjectName(QStringLiteral("seCopias"));
    // The spin box holds Setup's value to this range: Copies of 150 shows, and is stored on Ok, as
    // 99.
    seCopias->setRange(1, 99);
    B_Ok = new QPushButton(QCoreApplication::translate("Report", "&Ok"), this);
    B_Ok->setObjectName(QStringLiteral("B_Ok"));
    B_Ok->setDefault(true);
    B_Cancelar = new QPushButton(QCoreApplication::translate("Report", "&Cancelar"), this);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    // The buttons end the dialog with the mr codes because Setup compares the result with mrOk.
    connect(B_Ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(B_Cancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto *form = new QFormLayout;
    form->addRow(rbImpressora);
    form->addRow(rbVisualizar);
    form->addRow(QCoreApplication::translate("Report", "Impressora:"), cbImpressora);
    form->addRow(QCoreApplication::translate("Report", "Cópias:"), seCopias);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(B_Ok);
    buttons->addWidget(B_Cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

} // namespace orvik::report
