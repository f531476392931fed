#pragma once
// Spreadsheet export of a grid as the user sees it: its visible columns under
// their titles and every row in the grid's order, numbers and dates typed.
class QObject;
class QString;

namespace orvik {

// `grade` is a TDBGrid, a TcxGrid or one of its views. The legacy .xls name
// gets the same .xlsx workbook (no writer of the old binary format here);
// spreadsheet programs read it by its content. Errors propagate.
void ExportaGradeXlsx(QObject *grade, const QString &arquivo, bool legado);

} // namespace orvik
