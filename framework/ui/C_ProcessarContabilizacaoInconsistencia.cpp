/*
 * Shows the rows of an accounting inconsistency table in a grid with editing turned off, and
 * builds a printable A4 report over the same query. The constructor creates the button, query,
 * data source and grid, then the report, and last calls RetranslateUi, which captions both the
 * columns and the report. Fixed report labels start empty and carry a name, by which RetranslateUi
 * finds them. The constructor only prepares the SQL and does not open the query.
 */
#include "framework/ui/C_ProcessarContabilizacaoInconsistencia.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/ui/GridView.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>

using namespace orvik;
using namespace orvik::report;

TCF_ProcessarContabilizacaoInconsistencia::TCF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName("F_ProcessarContabilizacaoInconsistencia");
    resize(885, 560);

    ToolBar1->AddSeparator("ToolButton1");
    B_Imprime = ToolBar1->AddButton("B_Imprime");
    B_Imprime->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));

    Q_Inconsistencia = new Query(this);
    Q_Inconsistencia->setObjectName("Q_Inconsistencia");
    // I.* brings the full DESCRICAO_ERRO for the report, while the alias DESCRICAO gives the grid
    // at most its first 250 characters.
    Q_Inconsistencia->SQL.Add("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO");
    Q_Inconsistencia->SQL.Add("FROM ORVIK_FIS.INCONSISTENCIA_CONTABILIZACAO I");
    Q_Inconsistencia->SQL.Add("ORDER BY I.DATA, I.ESPECIE");
    // The grid reads through this data source and the report takes the query directly, so both
    // depend on the one Query object.
    DS_Inconsistencia = new DataSource(this, Q_Inconsistencia);
    DS_Inconsistencia->setObjectName("DS_Inconsistencia");

    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName("cxGrid1");
    cxGrid1DBTableView1 = new TcxGridTableView(cxGrid1);
    cxGrid1DBTableView1->setObjectName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->SetEditing(false);
    // The field name also completes the object name: "DATA" gives cxGrid1DBTableView1DATA. The
    // caption stays empty until RetranslateUi sets it.
    const auto column = [this](const char *field, int width) {
        TcxGridColumn *c = cxGrid1DBTableView1->AddColumn(QString::fromLatin1(field), QString(), width);
        c->setObjectName(QStringLiteral("cxGrid1DBTableView1") + QLatin1String(field));
        return c;
    };
    cxGrid1DBTableView1CODIGO_EMPRESA = column("CODIGO_EMPRESA", 60);
    cxGrid1DBTableView1DATA = column("DATA", 120);
    cxGrid1DBTableView1CHAVE = column("CHAVE", 170);
    cxGrid1DBTableView1ESPECIE = column("ESPECIE", 55);
    cxGrid1DBTableView1DOCUMENTO = column("DOCUMENTO", 80);
    cxGrid1DBTableView1DESCRICAO = column("DESCRICAO", 370);
    cxGrid1DBTableView1->Site()->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1DBTableView1CODIGO_EMPRESA->SetFooter(FooterKind::Count, "Total:,0");
    layout()->addWidget(cxGrid1);

    // Must come before RetranslateUi, which dereferences Relatorio and looks up the labels created
    // here.
    MontaRelatorio();
    TCF_ProcessarContabilizacaoInconsistencia::RetranslateUi();
}

// Defaulted here, where Report is a complete type, as destroying m_relatorio requires.
TCF_ProcessarContabilizacaoInconsistencia::~TCF_ProcessarContabilizacaoInconsistencia() = default;

// Builds a new Report on each call, so Relatorio, L_Empresa and L_Periodo are all set again here
// to point into the new one.
void TCF_ProcessarContabilizacaoInconsistencia::MontaRelatorio()
{
    m_relatorio = std::make_unique<Report>();
    // A plain pointer for access; m_relatorio keeps the ownership.
    Relatorio = m_relatorio.get();
    Relatorio->Page.Size = QPageSize::A4;
    Relatorio->Page.Orientation = QPageLayout::Portrait;
    // Left, top, right and bottom in millimetres: 210 - 2 * 6.35 leaves 197.3 of the A4 width for
    // the columns below.
    Relatorio->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
    Relatorio->SetDataSet(*Q_Inconsistencia);

    // Columns across the 197 mm of the page: x and width. The access key of
    // an electronic document has 44 digits, hence the small face of its column.
    constexpr double xEmpresa = 0, wEmpresa = 12;
    // Each column starts 1 mm after the previous one ends: 0 + 12 gives 13, 13 + 11 gives 25, and
    // so on to 136 + 61 = 197. Widening one means moving those to its right and taking the space
    // from another.
    constexpr double xEspecie = 13, wEspecie = 11;
    constexpr double xDocumento = 25, wDocumento = 17;
    constexpr double xDescricao = 43, wDescricao = 74;
    constexpr double xData = 118, wData = 17;
    constexpr double xChave = 136, wChave = 61;

    Band &header = Relatorio->PageHeader(27);
    header.Name = "ppHeaderBand1";
    header.Label(0, 1, Relatorio->PrintableWidth(), QString()).Named("ppTitulo").Bold().FontSize(12).AlignCenter();
    header.Label(0, 9, 16, QString()).Named("ppLabelEmpresa").Bold();
    // This label and L_Periodo are kept as pointers because their text is not a fixed caption.
    L_Empresa = &header.Label(17, 9, 150, QString()).Named("L_Empresa");
    header.Label(0, 14, 16, QString()).Named("ppLabelPeriodo").Bold();
    L_Periodo = &header.Label(17, 14, 150, QString()).Named("L_Periodo");
    // Headings use the same x and width constants as the detail fields, so the two stay aligned
    // when a column changes.
    header.Label(xEmpresa, 21, wEmpresa, QString()).Named("ppTituloEmpresa").Bold().FontSize(8);
    header.Label(xEspecie, 21, wEspecie, QString()).Named("ppTituloEspecie").Bold().FontSize(8);
    header.Label(xDocumento, 21, wDocumento, QString()).Named("ppTituloDocumento").Bold().FontSize(8);
    header.Label(xDescricao, 21, wDescricao, QString()).Named("ppTituloDescricao").Bold().FontSize(8);
    header.Label(xData, 21, wData, QString()).Named("ppTituloData").Bold().FontSize(8);
    header.Label(xChave, 21, wChave, QString()).Named("ppTituloChave").Bold().FontSize(8);
    header.HLine(26);

    Band &detail = Relatorio->Detail(5);
    detail.Name = "ppDetailBand1";
    detail.Text(xEmpresa, 0.5, wEmpresa, "CODIGO_EMPRESA").AlignRight();
    detail.Text(xEspecie, 0.5, wEspecie, "ESPECIE");
    detail.Text(xDocumento, 0.5, wDocumento, "DOCUMENTO");
    // Prints the whole error text, not the shortened DESCRICAO that the grid shows.
    detail.Memo(xDescricao, 0.5, wDescricao, "DESCRICAO_ERRO");
    detail.Text(xData, 0.5, wData, "DATA").Format("dd/mm/yyyy");
    detail.Text(xChave, 0.5, wChave, "CHAVE").FontSize(7);

    Band &footer = Relatorio->PageFooter(8);
    footer.Name = "ppFooterBand1";
    footer.HLine(0);
    footer.Label(0, 2, 90, QString()).Named("ppRodape");
    footer.Label(120, 2, 16, QString()).Named("ppLabelEmissao").Bold();
    footer.SysData(136, 2, 22, SysDataKind::Date).Named("ppEmissao");
    footer.Label(165, 2, 12, QString()).Named("ppLabelPagina").Bold();
    // Ends at 177 + 20 = 197, flush with the last column.
    footer.SysData(177, 2, 20, SysDataKind::PageNumber).Named("ppPagina").AlignRight();
}

// Needs the grid columns and the report to exist, since it uses both without a null check.
void TCF_ProcessarContabilizacaoInconsistencia::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    cxGrid1DBTableView1CODIGO_EMPRESA->SetCaption(tr("Empresa"));
    cxGrid1DBTableView1DATA->SetCaption(tr("Data"));
    cxGrid1DBTableView1CHAVE->SetCaption(tr("Chave"));
    cxGrid1DBTableView1ESPECIE->SetCaption(tr("Espécie"));
    cxGrid1DBTableView1DOCUMENTO->SetCaption(tr("Documento"));
    cxGrid1DBTableView1DESCRICAO->SetCaption(tr("Descrição"));

    // The cast gives null for a null result or an item that is not a LabelItem, and the text is
    // then dropped silently. A label renamed in MontaRelatorio but not below would therefore print
    // blank.
    const auto label = [this](const char *name, const QString &text) {
        if (auto *l = dynamic_cast<LabelItem *>(Relatorio->FindItem(QString::fromLatin1(name))))
            l->Caption = text;
    };
    Relatorio->ReportTitle = tr("Relação Inconsistências Contabilização");
    // L_Empresa and L_Periodo are not in this list, so retranslating leaves their current text
    // alone.
    label("ppTitulo", tr("Relação Inconsistências Contabilização"));
    label("ppLabelEmpresa", tr("Empresa:"));
    label("ppLabelPeriodo", tr("Período:"));
    label("ppTituloEmpresa", tr("Empresa"));
    label("ppTituloEspecie", tr("Espécie"));
    label("ppTituloDocumento", tr("Documento"));
    label("ppTituloDescricao", tr("Descrição"));
    label("ppTituloData", tr("Data"));
    label("ppTituloChave", tr("Chave"));
    label("ppRodape", tr("Orvik - Sistemas Corporativos - RB"));
    label("ppLabelEmissao", tr("Emissão:"));
    label("ppLabelPagina", tr("Pag.:"));
}
