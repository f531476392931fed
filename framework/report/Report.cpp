/*
 * Builds the tree a report is made of (bands, groups, items and nested reports) and hands it to
 * Prepare for output. Bands are made on first request and items through Band::Add, each owned by
 * its parent and returned by reference for further set-up. Queries are wrapped in adapters that
 * the report keeps. A nested report is linked to its parent report and to the item holding it,
 * which is how it finds its width and the shared page numbers.
 */
#include "framework/report/Report.h"

#include "framework/report/ReportEngine_p.h"
#include "framework/report/ReportPages.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QPrinter>

namespace orvik::report {

QFont DefaultReportFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// ---------------------------------------------------------------- items

Item::~Item() = default;

// Works once Band::Add has set m_band, so an item made in another way has no report to ask.
Report &Item::OwnerReport() const { return m_band->OwnerReport(); }

// Lets one item read from another query than the report's own. The adapter belongs to the item's
// report, so the query must outlive its use there.
DataItem &DataItem::From(Query &query)
{
    DataSet = &OwnerReport().Data(query);
    return *this;
}

SubReportItem::SubReportItem() : m_child(std::make_unique<Report>()) {}
SubReportItem::~SubReportItem() = default;

// ---------------------------------------------------------------- bands

Band::Band(Report &report, BandKind kind, Group *group) : m_report(report), m_kind(kind), m_group(group) {}
Band::~Band() = default;

double Band::BandWidth() const { return m_report.PrintableWidth(); }

template <class T>
T &Band::Add(double left, double top, double width, double height)
{
    // The item lives on the heap and the vector holds only its pointer, so references given out
    // earlier stay valid as the band grows.
    auto item = std::make_unique<T>();
    T &ref = *item;
    ref.m_band = this;
    ref.Left = left;
    ref.Top = top;
    ref.Width = width;
    ref.Height = height;
    // Text items take the report's font as it is now; a font set on the report later does not
    // reach items already added.
    if constexpr (std::is_base_of_v<TextItem, T>)
        ref.Font = m_report.Font;
    m_items.push_back(std::move(item));
    return ref;
}

LabelItem &Band::Label(double left, double top, const QString &caption) { return Label(left, top, 0, caption); }

LabelItem &Band::Label(double left, double top, double width, const QString &caption)
{
    LabelItem &l = Add<LabelItem>(left, top, width, 0);
    l.Caption = caption;
    return l;
}

DataItem &Band::Text(double left, double top, double width, const QString &field)
{
    DataItem &d = Add<DataItem>(left, top, width, 0);
    d.DataField = field;
    return d;
}

DataItem &Band::Memo(double left, double top, double width, const QString &field)
{
    DataItem &d = Text(left, top, width, field);
    d.WordWrap = true;
    return d;
}

CalcItem &Band::Calc(double left, double top, double width, CalcKind kind, const QString &field)
{
    CalcItem &c = Add<CalcItem>(left, top, width, 0);
    c.Kind = kind;
    c.DataField = field;
    // A calculation in a group's header or footer is tied to that group, so a Sum placed in a
    // group footer needs no further set-up to be a group total.
    c.ResetGroup = m_group;
    return c;
}

CalcItem &Band::Sum(double left, double top, double width, const QString &field)
{
    return Calc(left, top, width, CalcKind::Sum, field);
}

CalcItem &Band::Count(double left, double top, double width) { return Calc(left, top, width, CalcKind::Count, {}); }

SysDataItem &Band::SysData(double left, double top, double width, SysDataKind kind)
{
    SysDataItem &s = Add<SysDataItem>(left, top, width, 0);
    s.Kind = kind;
    return s;
}

ImageItem &Band::Image(double left, double top, double width, double height)
{
    return Add<ImageItem>(left, top, width, height);
}

// Takes the top first, unlike the other methods here, so that a rule can be given by its height in
// the band alone.
LineItem &Band::HLine(double top, double left, double width)
{
    LineItem &l = Add<LineItem>(left, top, width, 0);
    l.Orientation = Qt::Horizontal;
    return l;
}

LineItem &Band::VLine(double left, double top, double height)
{
    LineItem &l = Add<LineItem>(left, top, 0, height);
    l.Orientation = Qt::Vertical;
    return l;
}

ShapeItem &Band::Box(double left, double top, double width, double height, ShapeKind kind)
{
    ShapeItem &s = Add<ShapeItem>(left, top, width, height);
    s.Kind = kind;
    return s;
}

BarcodeItem &Band::Barcode(double left, double top, double width, double height, Symbology type)
{
    BarcodeItem &b = Add<BarcodeItem>(left, top, width, height);
    b.Type = type;
    b.Font = m_report.Font;
    return b;
}

Report &Band::SubReport(double left, double top, ReportData *data)
{
    SubReportItem &s = Add<SubReportItem>(left, top, 0, 0);
    Report &child = s.Child();
    // The parent link leads Root to the outermost report and the owner link gives PrintableWidth
    // its limits; both must be set before the child is laid out.
    child.m_parent = &m_report;
    child.m_owner = &s;
    child.Font = m_report.Font;
    child.m_data = data;
    return child;
}

Report &Band::SubReport(double left, double top, Query &query)
{
    // The child is made without data first, because SetDataSet keeps the adapter in the child's
    // own map and so needs the child to exist.
    Report &child = SubReport(left, top, nullptr);
    child.SetDataSet(query);
    return child;
}

// Case does not count, and of several items with the same name the first one added is found.
Item *Band::FindItem(const QString &name) const
{
    for (const auto &i : m_items)
        if (i->Name.compare(name, Qt::CaseInsensitive) == 0)
            return i.get();
    return nullptr;
}

// ---------------------------------------------------------------- groups

Group::Group(Report &report, const QString &field) : DataField(field), m_report(report) {}
Group::~Group() = default;

Band &Group::Header(double height)
{
    if (!m_header)
        m_header = std::make_unique<Band>(m_report, BandKind::GroupHeader, this);
    // A negative height leaves the band's height alone, so the band can be fetched again without
    // resizing it.
    if (height >= 0)
        m_header->Height = height;
    return *m_header;
}

Band &Group::Footer(double height)
{
    if (!m_footer)
        m_footer = std::make_unique<Band>(m_report, BandKind::GroupFooter, this);
    if (height >= 0)
        m_footer->Height = height;
    return *m_footer;
}

// ---------------------------------------------------------------- report

QPageSize PageSetup::PageSize() const
{
    // A custom size wins over the named one when both its sides are above zero.
    return CustomMm.isValid() && !CustomMm.isEmpty() ? QPageSize(CustomMm, QPageSize::Millimeter) : QPageSize(Size);
}

QSizeF PageSetup::SizeMm() const
{
    const QSizeF s = CustomMm.isValid() && !CustomMm.isEmpty() ? CustomMm : QPageSize(Size).size(QPageSize::Millimeter);
    // Sizes are held upright and swapped here: A4 becomes 297 by 210 mm in landscape. A custom
    // size is swapped in the same way.
    return Orientation == QPageLayout::Landscape ? s.transposed() : s;
}

Report::Report(const QString &title) : ReportTitle(title), Font(DefaultReportFont()) {}
Report::~Report() = default;

void Report::SetDataSet(Query &query) { m_data = &Data(query); }

ReportData &Report::Data(Query &query)
{
    // One adapter per query, found by the query's address: SetDataSet and From on the same query
    // share it. The index operator makes an empty slot for a new query, which the next lines fill.
    auto &slot = m_adapters[&query];
    if (!slot)
        slot = std::make_unique<QueryData>(query);
    return *slot;
}

// Asking twice for a band gives the same one with its items, so callers can add to a band that
// another method made.
Band &Report::MakeBand(std::unique_ptr<Band> &slot, BandKind kind, double height)
{
    if (!slot)
        slot = std::make_unique<Band>(*this, kind);
    if (height >= 0)
        slot->Height = height;
    return *slot;
}

Band &Report::Title(double h) { return MakeBand(m_title, BandKind::Title, h); }
Band &Report::PageHeader(double h) { return MakeBand(m_pageHeader, BandKind::PageHeader, h); }
Band &Report::ColumnHeader(double h) { return MakeBand(m_columnHeader, BandKind::ColumnHeader, h); }
Band &Report::Detail(double h) { return MakeBand(m_detail, BandKind::Detail, h); }
Band &Report::Summary(double h) { return MakeBand(m_summary, BandKind::Summary, h); }
Band &Report::PageFooter(double h) { return MakeBand(m_pageFooter, BandKind::PageFooter, h); }

Group &Report::AddGroup(const QString &field)
{
    m_groups.push_back(std::make_unique<Group>(*this, field));
    return *m_groups.back();
}

Report &Report::Root()
{
    Report *r = this;
    while (r->m_parent)
        r = r->m_parent;
    return *r;
}

// Page numbers are kept by the outermost report, so a nested report shows those of the whole
// document. The cast is needed because Root is not const; nothing is changed through it.
int Report::PageNo() const { return const_cast<Report *>(this)->Root().m_pageNo; }
int Report::PageCount() const { return const_cast<Report *>(this)->Root().m_pageCount; }

double Report::PrintableWidth() const
{
    // A nested report gets what its band has right of its left edge: at 30 mm in a 190 mm band it
    // has 160 mm. Deeper nesting repeats this step up to the page, and the result does not fall
    // below zero.
    if (m_owner)
        return std::max(0.0, m_owner->OwnerBand().BandWidth() - m_owner->Left);
    return Page.SizeMm().width() - Page.Margins.left() - Page.Margins.right();
}

std::vector<Band *> Report::Bands() const
{
    std::vector<Band *> out;
    for (Band *b : {m_title.get(), m_pageHeader.get(), m_columnHeader.get()})
        if (b)
            out.push_back(b);
    for (const auto &g : m_groups)
        if (g->HeaderBand())
            out.push_back(g->HeaderBand());
    if (m_detail)
        out.push_back(m_detail.get());
    // Footers run from the innermost group outwards, mirroring the headers: groups A and B give
    // header A, header B, detail, footer B, footer A.
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
        if ((*it)->FooterBand())
            out.push_back((*it)->FooterBand());
    for (Band *b : {m_summary.get(), m_pageFooter.get()})
        if (b)
            out.push_back(b);
    return out;
}

Item *Report::FindItem(const QString &name) const
{
    for (Band *b : Bands()) {
        if (Item *i = b->FindItem(name))
            return i;
        // A band's own items come before those of its nested reports, and both before the next
        // band, so a name used twice gives the match in the earlier band.
        for (const auto &i : b->Items())
            if (auto *s = dynamic_cast<SubReportItem *>(i.get()))
                if (Item *found = s->Child().FindItem(name))
                    return found;
    }
    return nullptr;
}

void Report::ExportPdf(const QString &fileName) { Prepare()->WritePdf(fileName); }

bool Report::Print(bool showDialog, QPrinter *printer)
{
    QPrinter own(QPrinter::HighResolution);
    QPrinter &p = printer ? *printer : own;
    // The printer gets no margins because the report takes its own off the page in PrintableWidth;
    // margins in both places would count twice. Set before the dialog, so it opens with the
    // report's paper and orientation.
    p.setPageLayout(QPageLayout(Page.PageSize(), Page.Orientation, QMarginsF(0, 0, 0, 0)));
    p.setDocName(ReportTitle);
    if (showDialog && !orvik::PrintDialog(&p))
        return false;
    // Laid out after the dialog, so cancelling does not walk the data.
    const std::unique_ptr<ReportPages> pages = Prepare();
    const bool range = p.printRange() == QPrinter::PageRange;
    // The page range counts only when the printer is set to one; otherwise the call passes 1 and
    // 0.
    pages->Print(p, range ? p.fromPage() : 1, range ? p.toPage() : 0);
    return true;
}

} // namespace orvik::report
