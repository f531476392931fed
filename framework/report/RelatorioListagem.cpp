/*
 * Builds the common page of the listing reports, puts a grid's columns on it and shows the result.
 * The constructor creates the report with its header and footer and keeps plain pointers to the
 * items, which belong to m_report. A listing then calls PreparaListagem for its bands and
 * ListaColunas for data and columns, with ColunaDaGrade turning grid columns into report columns;
 * Preview lays it all out at the end.
 */
#include "framework/report/RelatorioListagem.h"

#include "framework/db/Query.h"
#include "framework/report/ReportData.h"
#include "framework/report/ReportPages.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/GridModel.h"

#include <QCoreApplication>

namespace orvik::report {

namespace {
constexpr double MmPorPixel = 25.4 / 96;   // the grid's pixels at screen resolution
// At 96 pixels per inch this is about 16.9 mm on paper.
constexpr int LarguraPadrao = 64;          // pixels of a column that has none
}

RelatorioListagem::RelatorioListagem(QObject *owner) : QObject(owner), m_report(std::make_unique<Report>())
{
    QuickRep = m_report.get();
    QuickRep->Page.Size = QPageSize::A4;
    QuickRep->Page.Orientation = QPageLayout::Portrait;
    QuickRep->PageHeaderOnFirstPage = true;
    QuickRep->PageFooterOnLastPage = true;
    // Read after size and orientation are set, because the right-hand footer items are placed back
    // from this edge: the page number starts 19 mm before it and is 19 mm wide.
    const double largura = QuickRep->PrintableWidth();

    QRBand2 = &QuickRep->PageHeader(19);
    QRBand2->Name = QStringLiteral("QRBand2");
    QRImage1 = &QRBand2->Image(0, 0, 35, 15).Named(QStringLiteral("QRImage1")).Fitting(ImageFit::Stretch);
    QRLabel1 = &QRBand2->Label(40, 5, largura - 40, QString()).Named(QStringLiteral("QRLabel1")).Bold().FontSize(12);
    QRLabel1->AlignRight();
    QRShape1 = &QRBand2->HLine(17).Named(QStringLiteral("QRShape1"));

    QRBand4 = &QuickRep->PageFooter(7);
    QRBand4->Name = QStringLiteral("QRBand4");
    QRShape2 = &QRBand4->HLine(0.5).Named(QStringLiteral("QRShape2"));
    QRLabel4 = &QRBand4->Label(0, 2, 80, QString()).Named(QStringLiteral("QRLabel4"));
    QRLabel5 = &QRBand4->Label(largura - 90, 2, 15, QString()).Named(QStringLiteral("QRLabel5")).Bold();
    QRSysData1 = &QRBand4->SysData(largura - 75, 2, 32, SysDataKind::DateTime).Named(QStringLiteral("QRSysData1"));
    QRLabel6 = &QRBand4->Label(largura - 33, 2, 14, QString()).Named(QStringLiteral("QRLabel6")).Bold();
    QRSysData2 = &QRBand4->SysData(largura - 19, 2, 19, SysDataKind::PageNumber).Named(QStringLiteral("QRSysData2"));
    QRSysData2->AlignRight();
    TraduzTextos();
}

RelatorioListagem::~RelatorioListagem() = default;

void RelatorioListagem::TraduzTextos()
{
    // A context without the namespace, as the translation files name it.
    const auto tr = [](const char *text) { return QCoreApplication::translate("RelatorioListagem", text); };
    QuickRep->ReportTitle = tr("Visualização");
    QRLabel1->Caption = tr("Título do Relatório");
    QRLabel5->Caption = tr("Emissão:");
    QRLabel6->Caption = tr("Página:");
}

void RelatorioListagem::CarregaLogo()
{
    if (!QRImage1->Visible || QRImage1Tag != 0)
        return;
    // Set before the logo is read, so a company without one is not asked for again on this report.
    // A hidden image returns earlier and leaves the tag at 0, so the logo can still load once it
    // is shown.
    QRImage1Tag = 1;
    const QImage logo = RetornaLogotipoEmpresa();
    if (!logo.isNull())
        QRImage1->Picture = logo;
}

void RelatorioListagem::PreparaListagem(Band *&columnHeader, Band *&detail)
{
    columnHeader = &QuickRep->ColumnHeader(6);
    columnHeader->Name = QStringLiteral("ColumnHeaderBand1");
    detail = &QuickRep->Detail(5);
    detail->Name = QStringLiteral("DetailBand1");
    QRShape1->Visible = false;
    QRShape2->Visible = false;
}

void RelatorioListagem::ListaColunas(Query &dataSet, const std::vector<ReportColumn> &columns)
{
    QuickRep->SetDataSet(dataSet);
    // Must be read before AddListingColumns, which may turn the page; the difference afterwards is
    // how far the footer items have to move to stay at the right edge.
    const double retrato = QuickRep->PrintableWidth();
    m_layout = AddListingColumns(*QuickRep, columns);
    if (m_layout.Landscape) {
        const double ganho = QuickRep->PrintableWidth() - retrato;
        for (Item *item : std::initializer_list<Item *>{QRLabel5, QRSysData1, QRLabel6, QRSysData2})
            item->Left += ganho;
    }
}

int RelatorioListagem::Preview()
{
    Query *query = nullptr;
    // Data that does not come from a query leaves `query` null, and the report is laid out without
    // touching any controls.
    if (auto *data = dynamic_cast<QueryData *>(QuickRep->DataSet()))
        query = &data->GetQuery();
    std::unique_ptr<ReportPages> pages;
    {
        // The grid stays still while the report walks its rows.
        if (query)
            query->DisableControls();
        // The destructor enables the controls again even when Prepare throws. The block closes
        // before the preview opens, so the grid is live while the window is shown.
        struct Enable {
            Query *q;
            ~Enable()
            {
                if (q)
                    q->EnableControls();
            }
        } enable{query};
        pages = QuickRep->Prepare();
    }
    TF_Preview preview;
    return preview.Execute([&pages] { return std::move(pages); });
}

ReportColumn ColunaDaGrade(const TColumn &column)
{
    ReportColumn c;
    c.Title = column.Caption();
    c.FieldName = column.FieldName();
    // The column's own width comes first, then what the grid shows, then the default. A width of
    // 100 pixels prints as about 26.5 mm.
    int pixels = column.Width();
    if (pixels <= 0 && column.Grid())
        pixels = column.Grid()->columnWidth(column.Index());
    if (pixels <= 0)
        pixels = LarguraPadrao;
    c.Width = pixels * MmPorPixel;
    return c;
}

} // namespace orvik::report
