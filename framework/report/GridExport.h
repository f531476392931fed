#pragma once
// Spreadsheet export of a grid as the user sees it: its visible columns under
// their titles and every row in the grid's order, numbers and dates typed.
class QObject;
class QString;

namespace orvik {

// `grade` is a TDBGrid, a TcxGrid or one of its views. `legado` writes the
// Excel 97-2003 format (.xls), with dates as dd/mm/yyyy text; otherwise an
// .xlsx workbook. Errors propagate.
void ExportaGradeXlsx(QObject *grade, const QString &arquivo, bool legado);

} // namespace orvik
