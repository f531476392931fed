#pragma once
// What the listing reports of both generations (TF_Relatorio_Default5 and
// TF_Relatorio_Default with their listings) share: A4 portrait, a page header
// with the company logo and the right-aligned title, a page footer with the
// system's name, the print time and the page number, the logo read once per
// report, the listing of a grid's columns and the preview.
#include "framework/report/Listing.h"
#include "framework/report/Report.h"

#include <QObject>
#include <memory>

namespace orvik {
class Query;
class TColumn;
}

namespace orvik::report {

class RelatorioListagem : public QObject {
    Q_OBJECT
public:
    explicit RelatorioListagem(QObject *owner = nullptr);
    ~RelatorioListagem() override;

    Report *QuickRep = nullptr;
    Band *QRBand2 = nullptr;            // page header
    LabelItem *QRLabel1 = nullptr;      // title
    ImageItem *QRImage1 = nullptr;      // company logo, stretched
    LineItem *QRShape1 = nullptr;
    Band *QRBand4 = nullptr;            // page footer
    LabelItem *QRLabel4 = nullptr;      // the system's name
    LabelItem *QRLabel5 = nullptr;      // "Emissão:"
    SysDataItem *QRSysData1 = nullptr;  // date and time of printing
    LabelItem *QRLabel6 = nullptr;      // "Página:"
    SysDataItem *QRSysData2 = nullptr;  // page number
    LineItem *QRShape2 = nullptr;

    // Puts the current company's logo into QRImage1 when it is shown and not
    // loaded for this report yet; without a logo the design picture stays.
    void CarregaLogo();
    // Lays the report out (the grid stays still meanwhile) and shows it in the
    // preview window; errors of the layout reach the caller.
    int Preview();

    // What the last listing placed and left out.
    const ListingLayout &Layout() const { return m_layout; }

protected:
    // The texts both generations share.
    void TraduzTextos();
    // The empty column header and detail of a listing, without the rules.
    void PreparaListagem(Band *&columnHeader, Band *&detail);
    // Places the columns over `dataSet`; when the page turned landscape the
    // print time and page move right by the width the page gained.
    void ListaColunas(Query &dataSet, const std::vector<ReportColumn> &columns);

private:
    std::unique_ptr<Report> m_report;
    ListingLayout m_layout;
    int QRImage1Tag = 0;   // 1 once the logo was loaded
};

// A grid column as a listing prints it: its title, field and width (the
// grid's pixels on paper); the alignment is left to the caller.
ReportColumn ColunaDaGrade(const TColumn &column);

} // namespace orvik::report
