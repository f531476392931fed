#pragma once
// Band reports written in C++. A report has a title, page header, column
// header, groups (header and footer each), detail, summary and page footer;
// bands hold items placed in millimetres: labels, data texts with display
// formats, growing memos, images, lines, shapes, barcodes, system data,
// running sums and sub-reports. Report, band and item each have a BeforePrint
// handler that may change texts and visibility. Prepare() lays the report out
// into pages; the preview, the printer and PDF files paint those pages.
//
//     Report r(tr("Ordem de Compra"));
//     r.SetDataSet(Q_Relatorio);
//     Band &ph = r.PageHeader(20);
//     ph.Label(0, 0, tr("Empresa:")).Bold();
//     ph.Text(20, 0, 120, "razao_social");
//     Group &order = r.AddGroup("id_ordem_compra_gado");
//     r.Detail(5).Text(0, 0, 40, "descricao_especie");
//     r.Detail().Text(40, 0, 25, "quantidade").Format("#,##0.00").AlignRight();
//     order.Footer(6).Sum(40, 0, 25, "quantidade").Format("#,##0.00").AlignRight();
//     r.PageFooter(6).SysData(150, 0, 40, SysDataKind::PageNofM).AlignRight();
#include "framework/report/ReportData.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace orvik {
class Query;
}

namespace orvik::report {

class Band;
class Group;
class Report;
class ReportPages;
struct LayoutContext;
struct LaidOut;

// ---------------------------------------------------------------- items

class Item {
public:
    virtual ~Item();
    QString Name;
    double Left = 0, Top = 0, Width = 0, Height = 0;   // millimetres within the band
    bool Visible = true;

    Band &OwnerBand() const { return *m_band; }
    Report &OwnerReport() const;

protected:
    friend class Band;
    friend class Engine;
    virtual void RunBeforePrint() = 0;
    virtual void Lay(LayoutContext &ctx, LaidOut &out) = 0;
    Band *m_band = nullptr;
};

// Chained setters shared by every item; Self is the concrete item.
template <class Self, class Base = Item>
class ItemT : public Base {
public:
    // Runs before the item prints, with the current row; may change it or hide it.
    std::function<void(Self &)> BeforePrint;

    Self &At(double left, double top) { this->Left = left; this->Top = top; return self(); }
    Self &Resize(double width, double height) { this->Width = width; this->Height = height; return self(); }
    Self &Named(const QString &name) { this->Name = name; return self(); }
    Self &Hide(bool hidden = true) { this->Visible = !hidden; return self(); }

protected:
    Self &self() { return static_cast<Self &>(*this); }
    void RunBeforePrint() override
    {
        if (BeforePrint)
            BeforePrint(self());
    }
};

enum FrameSide : unsigned {
    FrameNone = 0,
    FrameLeft = 1,
    FrameTop = 2,
    FrameRight = 4,
    FrameBottom = 8,
    FrameAll = 15
};

class TextItem : public Item {
public:
    QFont Font;
    QColor Color = Qt::black;
    QColor Background;                 // invalid: transparent
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    bool WordWrap = false;             // wraps at Width and lets the band grow
    unsigned Frame = FrameNone;
    double FrameWidth = 0.2;           // millimetres
    // Last word on the printed text, after formatting.
    std::function<void(QString &text)> OnGetText;

protected:
    // The text for the current row, before OnGetText.
    virtual QString Text(LayoutContext &ctx) const = 0;
    void Lay(LayoutContext &ctx, LaidOut &out) override;
    virtual quint32 ExtraFlags() const { return 0; }
};

template <class Self>
class TextItemT : public ItemT<Self, TextItem> {
public:
    Self &Bold(bool on = true) { this->Font.setBold(on); return this->self(); }
    Self &Italic(bool on = true) { this->Font.setItalic(on); return this->self(); }
    Self &Underline(bool on = true) { this->Font.setUnderline(on); return this->self(); }
    Self &FontSize(double points) { this->Font.setPointSizeF(points); return this->self(); }
    Self &FontName(const QString &family) { this->Font.setFamily(family); return this->self(); }
    Self &WithFont(const QFont &font) { this->Font = font; return this->self(); }
    Self &Colored(const QColor &c) { this->Color = c; return this->self(); }
    Self &Filled(const QColor &c) { this->Background = c; return this->self(); }
    Self &AlignLeft() { return Horizontal(Qt::AlignLeft); }
    Self &AlignRight() { return Horizontal(Qt::AlignRight); }
    Self &AlignCenter() { return Horizontal(Qt::AlignHCenter); }
    Self &VCenter()
    {
        this->Alignment = (this->Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        return this->self();
    }
    Self &Wrap(bool on = true) { this->WordWrap = on; return this->self(); }
    Self &Framed(unsigned sides = FrameAll) { this->Frame = sides; return this->self(); }

private:
    Self &Horizontal(Qt::Alignment a)
    {
        this->Alignment = (this->Alignment & Qt::AlignVertical_Mask) | a;
        return this->self();
    }
};

// Fixed text.
class LabelItem : public TextItemT<LabelItem> {
public:
    QString Caption;

protected:
    QString Text(LayoutContext &) const override { return Caption; }
};

// A field of the current row, in the field's display text or in DisplayFormat
// (FormatFloat patterns for numbers, FormatDateTime patterns for dates).
class DataItem : public TextItemT<DataItem> {
public:
    QString DataField;
    ReportData *DataSet = nullptr;   // null: the report's data set
    QString DisplayFormat;
    DataItem &Format(const QString &f) { DisplayFormat = f; return *this; }
    DataItem &From(ReportData &data) { DataSet = &data; return *this; }
    DataItem &From(Query &query);

protected:
    QString Text(LayoutContext &ctx) const override;

private:
    mutable int m_index = -1;
    mutable const ReportData *m_indexOf = nullptr;
};

enum class CalcKind { Sum, Count, Average, Min, Max };

// A running value over the detail rows of its report: in a group's band it
// starts again with each group, elsewhere it runs over the whole report.
class CalcItem : public TextItemT<CalcItem> {
public:
    CalcKind Kind = CalcKind::Sum;
    QString DataField;                         // empty for Count: every row counts
    std::function<double()> Expression;        // instead of a field
    QString DisplayFormat;
    Group *ResetGroup = nullptr;               // set by the group bands; may be changed
    CalcItem &Format(const QString &f) { DisplayFormat = f; return *this; }

    double Value() const;                      // as it stands now
    void Reset();
    void Accumulate(const ReportData *data);

protected:
    QString Text(LayoutContext &ctx) const override;

private:
    double m_sum = 0, m_min = 0, m_max = 0;
    qint64 m_count = 0;
    int m_index = -1;
    const ReportData *m_indexOf = nullptr;
};

enum class SysDataKind { Date, Time, DateTime, PageNumber, PageCount, PageNofM };

// Print date and time (one instant per report), page number and page count.
// DisplayFormat is a FormatDateTime pattern for the date kinds, and a pattern
// with %1 (page) and %2 (count) for the page kinds.
class SysDataItem : public TextItemT<SysDataItem> {
public:
    SysDataKind Kind = SysDataKind::Date;
    QString DisplayFormat;
    SysDataItem &Format(const QString &f) { DisplayFormat = f; return *this; }

protected:
    QString Text(LayoutContext &ctx) const override;
    quint32 ExtraFlags() const override;
};

enum class ImageFit { Stretch, KeepAspect, Natural };

// A picture given as an image or read from a blob field of the current row.
class ImageItem : public ItemT<ImageItem> {
public:
    QImage Picture;
    QString DataField;
    ReportData *DataSet = nullptr;
    ImageFit Fit = ImageFit::Stretch;
    ImageItem &Show(const QImage &image) { Picture = image; return *this; }
    ImageItem &Fitting(ImageFit fit) { Fit = fit; return *this; }

protected:
    void Lay(LayoutContext &ctx, LaidOut &out) override;

private:
    int m_index = -1;
    const ReportData *m_indexOf = nullptr;
    QByteArray m_lastBlob;
    QImage m_lastImage;
};

// A horizontal or vertical rule; a horizontal one of width 0 spans the band.
class LineItem : public ItemT<LineItem> {
public:
    Qt::Orientation Orientation = Qt::Horizontal;
    double PenWidth = 0.2;             // millimetres
    QColor Color = Qt::black;
    Qt::PenStyle Style = Qt::SolidLine;
    bool Double = false;               // two thin rules
    LineItem &Thickness(double mm) { PenWidth = mm; return *this; }
    LineItem &DoubleRule(bool on = true) { Double = on; return *this; }
    LineItem &Colored(const QColor &c) { Color = c; return *this; }
    LineItem &Dashed() { Style = Qt::DashLine; return *this; }

protected:
    void Lay(LayoutContext &ctx, LaidOut &out) override;
};

enum class ShapeKind { Rectangle, RoundRect, Ellipse };

class ShapeItem : public ItemT<ShapeItem> {
public:
    ShapeKind Kind = ShapeKind::Rectangle;
    double PenWidth = 0.2;
    QColor Color = Qt::black;
    QColor Brush;                      // invalid: not filled
    double Radius = 2;                 // corners of a RoundRect
    ShapeItem &Filled(const QColor &c) { Brush = c; return *this; }
    ShapeItem &Thickness(double mm) { PenWidth = mm; return *this; }

protected:
    void Lay(LayoutContext &ctx, LaidOut &out) override;
};

enum class Symbology { Interleaved2of5, Code128, QRCode };

// A barcode of a fixed text or of a field; the human-readable line below it
// when ShowText is on. Data the symbology cannot encode fails the report.
class BarcodeItem : public ItemT<BarcodeItem> {
public:
    Symbology Type = Symbology::Code128;
    QString Data;
    QString DataField;
    ReportData *DataSet = nullptr;
    bool ShowText = false;
    QFont Font;
    BarcodeItem &Value(const QString &data) { Data = data; return *this; }
    BarcodeItem &Field(const QString &field) { DataField = field; return *this; }
    BarcodeItem &WithText(bool on = true) { ShowText = on; return *this; }

protected:
    void Lay(LayoutContext &ctx, LaidOut &out) override;

private:
    int m_index = -1;
    const ReportData *m_indexOf = nullptr;
};

// A child report printed inside a band at its Top: the band's items above it
// print first, the child's bands follow, and the items below it come after.
class SubReportItem : public ItemT<SubReportItem> {
public:
    SubReportItem();
    ~SubReportItem() override;
    Report &Child() const { return *m_child; }

protected:
    void Lay(LayoutContext &, LaidOut &) override {}

private:
    std::unique_ptr<Report> m_child;
};

// ---------------------------------------------------------------- bands

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

class Band {
public:
    Band(Report &report, BandKind kind, Group *group = nullptr);
    ~Band();
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    QString Name;
    double Height = 0;                // millimetres; grows with wrapped texts
    bool Visible = true;
    std::function<void(Band &)> BeforePrint;

    BandKind Kind() const { return m_kind; }
    Group *OwnerGroup() const { return m_group; }
    Report &OwnerReport() const { return m_report; }
    double BandWidth() const;         // width of the report's printable area

    // Items. Width 0 sizes a text to its content; height 0 takes one line.
    LabelItem &Label(double left, double top, const QString &caption);
    LabelItem &Label(double left, double top, double width, const QString &caption);
    DataItem &Text(double left, double top, double width, const QString &field);
    DataItem &Memo(double left, double top, double width, const QString &field);   // wraps and grows
    CalcItem &Sum(double left, double top, double width, const QString &field);
    CalcItem &Count(double left, double top, double width);
    CalcItem &Calc(double left, double top, double width, CalcKind kind, const QString &field);
    SysDataItem &SysData(double left, double top, double width, SysDataKind kind);
    ImageItem &Image(double left, double top, double width, double height);
    LineItem &HLine(double top, double left = 0, double width = 0);
    LineItem &VLine(double left, double top, double height);
    ShapeItem &Box(double left, double top, double width, double height, ShapeKind kind = ShapeKind::Rectangle);
    BarcodeItem &Barcode(double left, double top, double width, double height, Symbology type);
    // A child report over `data` (or without data: its detail prints once).
    Report &SubReport(double left, double top, ReportData *data = nullptr);
    Report &SubReport(double left, double top, Query &query);

    const std::vector<std::unique_ptr<Item>> &Items() const { return m_items; }
    Item *FindItem(const QString &name) const;

private:
    template <class T>
    T &Add(double left, double top, double width, double height);

    Report &m_report;
    BandKind m_kind;
    Group *m_group;
    std::vector<std::unique_ptr<Item>> m_items;
};

class Group {
public:
    Group(Report &report, const QString &field);
    ~Group();

    QString Name;
    QString DataField;                // a new group starts when its value changes
    bool KeepTogether = false;        // header, rows and footer on one page when they fit on one
    bool NewPage = false;             // each group after the first starts a page

    Band &Header(double height = -1);
    Band &Footer(double height = -1);
    Band *HeaderBand() const { return m_header.get(); }
    Band *FooterBand() const { return m_footer.get(); }
    Report &OwnerReport() const { return m_report; }

private:
    Report &m_report;
    std::unique_ptr<Band> m_header, m_footer;
};

struct PageSetup {
    QPageSize::PageSizeId Size = QPageSize::A4;
    // A paper of its own (width by length in millimetres, as fed); when set it
    // takes the place of Size.
    QSizeF CustomMm;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QMarginsF Margins{10, 10, 10, 10};   // millimetres: left, top, right, bottom
    QSizeF SizeMm() const;               // oriented paper size
    QPageSize PageSize() const;          // the paper as the printer takes it
};

class Report {
public:
    explicit Report(const QString &title = {});
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString ReportTitle;              // document name of the PDF, printer job and preview
    PageSetup Page;
    QFont Font;                       // default of the items added afterwards
    bool PageHeaderOnFirstPage = true;
    bool PageFooterOnLastPage = true;
    // Lays the report out twice so that PageCount() is known to the handlers
    // of the second pass (page-count texts are right in either case).
    bool TwoPass = false;
    // Of a sub-report: printed at all; kept on one page when it fits on one.
    bool Visible = true;
    bool KeepTogether = false;
    // Date and time printed by the system-data items; now when not set.
    QDateTime PrintDateTime;

    std::function<void(Report &)> BeforePrint;

    // Data: the report walks its data set once, a detail band per row.
    void SetDataSet(ReportData *data) { m_data = data; }
    void SetDataSet(Query &query);
    ReportData *DataSet() const { return m_data; }
    // The report's own adapter over a query, for items that read another dataset.
    ReportData &Data(Query &query);

    // Bands, created on first use; a height >= 0 sets the band's height.
    Band &Title(double height = -1);
    Band &PageHeader(double height = -1);
    Band &ColumnHeader(double height = -1);
    Band &Detail(double height = -1);
    Band &Summary(double height = -1);
    Band &PageFooter(double height = -1);
    Group &AddGroup(const QString &field);

    Band *TitleBand() const { return m_title.get(); }
    Band *PageHeaderBand() const { return m_pageHeader.get(); }
    Band *ColumnHeaderBand() const { return m_columnHeader.get(); }
    Band *DetailBand() const { return m_detail.get(); }
    Band *SummaryBand() const { return m_summary.get(); }
    Band *PageFooterBand() const { return m_pageFooter.get(); }
    const std::vector<std::unique_ptr<Group>> &Groups() const { return m_groups; }
    Report *Parent() const { return m_parent; }
    Report &Root();
    // Every band of this report in printing order (sub-reports not included).
    std::vector<Band *> Bands() const;

    Item *FindItem(const QString &name) const;   // in every band, sub-reports included

    // While laying out: the page being filled (1-based) and, in the second
    // pass of a two-pass report, the page count (0 before it is known).
    int PageNo() const;
    int PageCount() const;
    double PrintableWidth() const;   // millimetres

    // Lays the report out. Exceptions of handlers and data propagate.
    std::unique_ptr<ReportPages> Prepare();
    // Prepares and writes a PDF file; throws orvik::Error when it cannot be written.
    void ExportPdf(const QString &fileName);
    // Prepares and prints, after the print dialog when asked; false when the dialog was cancelled.
    bool Print(bool showDialog = true, QPrinter *printer = nullptr);

private:
    friend class Band;
    friend class SubReportItem;
    friend class Engine;
    Band &MakeBand(std::unique_ptr<Band> &slot, BandKind kind, double height);

    Report *m_parent = nullptr;
    SubReportItem *m_owner = nullptr;
    ReportData *m_data = nullptr;
    std::map<const Query *, std::unique_ptr<QueryData>> m_adapters;
    std::unique_ptr<Band> m_title, m_pageHeader, m_columnHeader, m_detail, m_summary, m_pageFooter;
    std::vector<std::unique_ptr<Group>> m_groups;
    int m_pageNo = 0;
    int m_pageCount = 0;
};

// The report's default font: 9-point Arial, no hinting, so that the measure
// taken while laying out holds on every device.
QFont DefaultReportFont();

} // namespace orvik::report
