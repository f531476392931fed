#pragma once
// Spreadsheet export in the Excel 97-2003 format (.xls): one worksheet in the
// BIFF8 workbook stream of an OLE compound file, for programs that only open
// the older format.
#include "framework/report/Listing.h"

#include <QString>
#include <vector>

namespace orvik::report {

// What the format can hold, the title row included.
constexpr int XlsMaxRows = 65536;
constexpr int XlsMaxColumns = 256;

// Writes the titles in the first row and then the rows of `data` (from the
// first): numbers as numbers, dates as dd/mm/yyyy text (with the time when it
// has one), anything else as its display text. Throws orvik::Error, leaving an
// existing file untouched, when the rows or columns do not fit the format or
// the file cannot be written.
void WriteXls(ReportData &data, const std::vector<ReportColumn> &columns, const QString &fileName);

} // namespace orvik::report
