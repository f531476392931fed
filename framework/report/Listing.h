#pragma once
// Reports and spreadsheets built from a list of columns, as a list window's
// grid shows them: a title, a field, a width, a display format, an alignment
// and whether the column is summed at the end.
#include "framework/report/ReportData.h"

#include <QString>
#include <vector>

namespace orvik::report {

class Report;

struct ReportColumn {
    QString Title;
    QString FieldName;
    double Width = 0;                          // millimetres on paper
    QString DisplayFormat{};
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool FooterSum = false;
};

// Every field of the data (the first `count` when count > 0), titled with its display label.
std::vector<ReportColumn> ColumnsOf(const ReportData &data, int count = 0);

struct ListingOptions {
    double Gap = 1;                 // millimetres between columns
    bool AllowLandscape = true;     // turn the page when the columns do not fit portrait
};

struct ListingLayout {
    std::vector<ReportColumn> Printed;
    std::vector<ReportColumn> Dropped;   // beyond the widest page
    bool Landscape = false;              // the page was turned
};

// Places the columns left to right on the report: a bold title in the column
// header, a data text in the detail and, for summed columns, a sum in the
// summary. A portrait page that cannot hold them turns landscape; columns that
// still end beyond the page are left out, as are all after them.
ListingLayout AddListingColumns(Report &report, const std::vector<ReportColumn> &columns,
                                const ListingOptions &options = {});

} // namespace orvik::report
