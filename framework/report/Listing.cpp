/*
 * Derives report columns from a data source and places them side by side on a report. ColumnsOf
 * supplies titles, names and alignment; AddListingColumns uses the columns' widths to choose the
 * orientation and create the items, and reports which columns were printed or dropped.
 */
#include "framework/report/Listing.h"

#include "framework/report/Report.h"

namespace orvik::report {

std::vector<ReportColumn> ColumnsOf(const ReportData &data, int count)
{
    // Zero or a negative count takes all fields, and a larger one is cut: 10 asked of 4 fields
    // gives 4.
    const int n = count > 0 ? std::min(count, data.FieldCount()) : data.FieldCount();
    std::vector<ReportColumn> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        ReportColumn c;
        c.Title = data.DisplayLabel(i);
        c.FieldName = data.FieldName(i);
        c.Alignment = IsNumericType(data.DataType(i)) ? Qt::AlignRight : Qt::AlignLeft;
        out.push_back(c);
    }
    return out;
}

ListingLayout AddListingColumns(Report &report, const std::vector<ReportColumn> &columns, const ListingOptions &options)
{
    constexpr double eps = 1e-6;
    ListingLayout result;
    double needed = 0;
    for (size_t i = 0; i < columns.size(); ++i)
        needed += columns[i].Width + (i ? options.Gap : 0);
    if (options.AllowLandscape && report.Page.Orientation == QPageLayout::Portrait &&
        needed > report.PrintableWidth() + eps) {
        report.Page.Orientation = QPageLayout::Landscape;
        result.Landscape = true;
    }
    // Read again because turning the page changes the printable width.
    const double width = report.PrintableWidth();
    Band &header = report.ColumnHeader();
    Band &detail = report.Detail();
    double x = 0;
    bool full = false;
    for (const ReportColumn &c : columns) {
        // After the first column that does not fit, the rest are dropped too, so no column is
        // missing from the middle. With width 100, gap 2 and columns 60, 50 and 10, only the first
        // prints, though the third would fit.
        if (full || x + c.Width > width + eps) {
            full = true;
            result.Dropped.push_back(c);
            continue;
        }
        const Qt::Alignment h = c.Alignment & Qt::AlignHorizontal_Mask;
        LabelItem &title = header.Label(x, 0, c.Width, c.Title).Bold();
        title.Alignment = h | Qt::AlignTop;
        DataItem &value = detail.Text(x, 0, c.Width, c.FieldName).Format(c.DisplayFormat);
        value.Alignment = h | Qt::AlignTop;
        if (c.FooterSum) {
            CalcItem &sum = report.Summary().Sum(x, 0, c.Width, c.FieldName).Format(c.DisplayFormat).Bold();
            sum.Alignment = h | Qt::AlignTop;
        }
        result.Printed.push_back(c);
        x += c.Width + options.Gap;
    }
    return result;
}

} // namespace orvik::report
