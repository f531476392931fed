/*
 * Writes the rows of a ReportData into one worksheet through libxlsxwriter, choosing number, date
 * or text for each cell. WriteXlsx opens a Workbook, adds the sheet and its formats, puts the
 * titles in row 0, then walks the data from First() to Eof() while collecting column widths. Under
 * ByText, text values go through ReadsAsNumber and ReadsAsDate before they are left as strings.
 * The library writes the file when the workbook is closed, so Close() has to come last, and a path
 * that cannot be written shows up there as an Error.
 */
#include "framework/report/XlsxExport.h"
#include "framework/db/Format.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace orvik::report {

namespace {

constexpr double DefaultWidth = 8.43;   // the spreadsheet's own column width
// The library refuses a longer string and the cell would be missing, so titles and texts are cut
// to this length.
constexpr int MaxCellText = 32767;

// A number as the plant types it: digits with an optional decimal comma.
bool ReadsAsNumber(const QString &text, double &out)
{
    // The whole text must match and a dot is not accepted: "12,5" reads as 12.5 while "1.234,5"
    // stays text. Leading zeros pass, so "00123" becomes 123.
    static const QRegularExpression re(QStringLiteral("^[-+]?(\\d+(,\\d*)?|,\\d+)([eE][-+]?\\d+)?$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return false;
    bool ok = false;
    out = QString(t).replace(u',', u'.').toDouble(&ok);
    return ok;
}

// Reads day/month/year with an optional time; `out` is set only when the result is true.
bool ReadsAsDate(const QString &text, QDateTime &out)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    // Two-digit years turn at 50: "49" gives 2049 and "50" gives 1950.
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    // A missing part counts as 0, so a plain date becomes midnight, which WriteXlsx takes as the
    // sign to use the date format.
    const QTime t(m.captured(4).isEmpty() ? 0 : m.captured(4).toInt(),
                  m.captured(5).isEmpty() ? 0 : m.captured(5).toInt(),
                  m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    // The pattern lets impossible values through; 31/02/2024 or a time of 25:00 is turned down
    // here and stays text.
    if (!d.isValid() || !t.isValid())
        return false;
    out = QDateTime(d, t);
    return true;
}

lxw_datetime ToLxw(const QDateTime &dt)
{
    // Milliseconds go into the seconds as a fraction: 5 s and 250 ms give 5.25.
    return lxw_datetime{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(), dt.time().minute(),
                        dt.time().second() + dt.time().msec() / 1000.0};
}

QDateTime ToDateTime(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate: return DateToDateTime(v.toDate());
    // The library counts 31/12/1899 as day 0, so a bare time is stored as its fraction of a day:
    // 12:00 becomes 0.5.
    case QMetaType::QTime: return QDateTime(QDate(1899, 12, 31), v.toTime());
    default: return v.toDateTime();
    }
}

// Holds the library's workbook handle during WriteXlsx. The handle is non-null from construction
// until Close(); the destructor covers the paths that leave by an exception.
class Workbook {
public:
    explicit Workbook(const QString &fileName) : m_name(fileName)
    {
        m_book = workbook_new(QFile::encodeName(fileName).constData());
        if (!m_book)
            throw Error(QCoreApplication::translate("Report", "Não foi possível gravar o arquivo %1")
                            .arg(QFileInfo(fileName).absoluteFilePath()));
    }
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);   // only after an error: nothing useful to report then
    }
    lxw_workbook *get() const { return m_book; }
    void Close()
    {
        const lxw_error rc = workbook_close(m_book);
        // Cleared before the throw below: workbook_close() frees the handle even when it reports
        // an error, and the destructor must not close it again.
        m_book = nullptr;
        if (rc != LXW_NO_ERROR)
            throw Error(QCoreApplication::translate("Report", "Não foi possível gravar o arquivo %1: %2")
                            .arg(QFileInfo(m_name).absoluteFilePath(), QString::fromUtf8(lxw_strerror(rc))));
    }

private:
    QString m_name;
    lxw_workbook *m_book = nullptr;
};

} // namespace

void WriteXlsx(ReportData &data, const std::vector<ReportColumn> &columns, const QString &fileName,
               const XlsxOptions &options)
{
    Workbook book(fileName);
    const QByteArray sheetName = options.SheetName.toUtf8();
    lxw_worksheet *sheet =
        workbook_add_worksheet(book.get(), options.SheetName.isEmpty() ? nullptr : sheetName.constData());
    // The library answers null to a name it rejects, such as one of more than 31 characters.
    if (!sheet)
        throw Error(QCoreApplication::translate("Report", "Nome de planilha inválido: %1").arg(options.SheetName));

    lxw_format *dateFormat = workbook_add_format(book.get());
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    lxw_format *dateTimeFormat = workbook_add_format(book.get());
    format_set_num_format(dateTimeFormat, "dd/mm/yyyy hh:mm:ss");
    lxw_format *timeFormat = workbook_add_format(book.get());
    format_set_num_format(timeFormat, "hh:mm:ss");
    // A column without DisplayFormat keeps a null entry and its numbers are written without a
    // style.
    std::vector<lxw_format *> numberFormats(columns.size(), nullptr);
    for (size_t c = 0; c < columns.size(); ++c)
        if (!columns[c].DisplayFormat.isEmpty()) {
            numberFormats[c] = workbook_add_format(book.get());
            format_set_num_format(numberFormats[c], columns[c].DisplayFormat.toUtf8().constData());
        }

    std::vector<int> index(columns.size());
    for (size_t c = 0; c < columns.size(); ++c)
        index[c] = data.IndexOf(columns[c].FieldName);
    std::vector<double> widths(columns.size(), DefaultWidth);
    // Widths only grow, so titles and values may report theirs in any order.
    const auto widen = [&](size_t c, double w) { widths[c] = std::max(widths[c], w); };

    const auto writeTitles = [&] {
        for (size_t c = 0; c < columns.size(); ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), columns[c].Title.left(MaxCellText).toUtf8().constData(),
                                   nullptr);
            widen(c, columns[c].Title.size() + 3);
        }
    };
    // For a DateTime field the time of day picks the format: midnight shows as a plain date, 08:30
    // brings the time along.
    const auto writeDate = [&](lxw_row_t row, lxw_col_t col, const QDateTime &dt, FieldType type) {
        const lxw_datetime v = ToLxw(dt);
        lxw_format *f = type == FieldType::Time ? timeFormat
                        : (type == FieldType::DateTime && dt.time() != QTime(0, 0)) ? dateTimeFormat
                                                                                    : dateFormat;
        worksheet_write_datetime(sheet, row, col, const_cast<lxw_datetime *>(&v), f);
    };

    lxw_row_t row = 0;
    if (!options.TitlesWithFirstRow) {
        writeTitles();
        row = 1;
    }
    data.First();
    // Settled once, right after First(): it decides both the deferred titles and whether the loop
    // runs at all.
    const bool hasRows = !data.IsEmpty() && !data.Eof();
    if (hasRows && options.TitlesWithFirstRow) {
        writeTitles();
        row = 1;
    }
    for (; hasRows && !data.Eof(); data.Next(), ++row) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const lxw_col_t col = lxw_col_t(c);
            const int i = index[c];
            const QVariant v = data.Value(i);
            // A null leaves the cell unwritten and does not count towards the column's width.
            if (!v.isValid() || v.isNull())
                continue;
            const FieldType type = data.DataType(i);
            QString shown;
            if (IsNumericType(type) || (type == FieldType::Unknown && IsNumberVariant(v))) {
                worksheet_write_number(sheet, row, col, v.toDouble(), numberFormats[c]);
                shown = v.toString();
            } else if (IsDateTimeType(type) || IsDateVariant(v)) {
                const QDateTime dt = ToDateTime(v);
                writeDate(row, col, dt, type);
                shown = data.DisplayText(i);
            } else {
                // ByText examines the value's own text, not its display text, so display
                // formatting cannot change what is recognized.
                const QString text = options.Typing == XlsxTyping::ByText ? v.toString() : data.DisplayText(i);
                double number = 0;
                QDateTime dt;
                if (options.Typing == XlsxTyping::ByText && ReadsAsNumber(text, number))
                    worksheet_write_number(sheet, row, col, number, numberFormats[c]);
                else if (options.Typing == XlsxTyping::ByText && ReadsAsDate(text, dt))
                    writeDate(row, col, dt, dt.time() == QTime(0, 0) ? FieldType::Date : FieldType::DateTime);
                else
                    worksheet_write_string(sheet, row, col, text.left(MaxCellText).toUtf8().constData(), nullptr);
                shown = text;
            }
            widen(c, shown.size() + 10);
        }
    }
    if (options.FitWidths)
        for (size_t c = 0; c < columns.size(); ++c)
            if (widths[c] > DefaultWidth)
                worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
    // Closed by hand because the destructor drops the error code, and a failed write would go
    // unnoticed.
    book.Close();
}

} // namespace orvik::report
