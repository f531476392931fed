#pragma once
// Spreadsheet (.xlsx) export of a data set's columns.
#include "framework/report/Listing.h"

#include <QString>
#include <vector>

namespace orvik::report {

enum class XlsxTyping {
    ByFieldType,   // numeric fields as numbers, date fields as dates, the rest as display text
    ByText,        // also a text that reads as a number (or a date) is written as one
};

struct XlsxOptions {
    QString SheetName;                       // empty: the library's default
    XlsxTyping Typing = XlsxTyping::ByFieldType;
    bool TitlesWithFirstRow = false;         // no title row when there is no row
    bool FitWidths = false;                  // widths from the titles (+3) and the values (+10)
};

// Writes the rows of `data` (from the first) into a new workbook; throws
// orvik::Error when the file cannot be written.
void WriteXlsx(ReportData &data, const std::vector<ReportColumn> &columns, const QString &fileName,
               const XlsxOptions &options = {});

} // namespace orvik::report
