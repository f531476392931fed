/*
 * Runs the cash-available report from the window built by the base class. Showing the form presets
 * the period and the company; the preview and print buttons both end in Relatorio, which checks
 * the period, binds and opens the totals query and the query of the chosen layout, and stops with
 * a message if there are no rows. MontaRelatorio then places the bands over those open queries, so
 * it has to come after the opening and be given the same layout choice.
 */
#include "balance/U_RSaldoDisponivelVencimento.h"

#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"

using namespace orvik;
using namespace orvik::report;

TF_RSaldoDisponivelVencimento *F_RSaldoDisponivelVencimento = nullptr;

namespace {

constexpr const char *kValor = "#,##0.00";

// Columns of the page (millimetres from the left margin).
struct Coluna {
    double left, width;
};
// Each column starts where the previous one ends (38 + 25 = 63, and so on), and the last ends at
// 164 + 26 = 190, the right edge the page header and footer also use. Changing one width means
// moving every column after it.
constexpr Coluna cData{0, 38}, cPrevisto{38, 25}, cComprado{63, 25}, cFaturado{88, 25}, cTotal{113, 25},
    cDisponivel{138, 26}, cPagar{164, 26};

DataItem &valor(Band &b, const Coluna &c, double top, const QString &campo)
{
    return b.Text(c.left, top, c.width, campo).Format(kValor).AlignRight();
}

} // namespace

TF_RSaldoDisponivelVencimento::TF_RSaldoDisponivelVencimento(QWidget *owner) : TCF_RSaldoDisponivelVencimento(owner)
{
}

TF_RSaldoDisponivelVencimento::~TF_RSaldoDisponivelVencimento()
{
    // Only the instance the global points to clears it; destroying another instance leaves the
    // pointer intact.
    if (F_RSaldoDisponivelVencimento == this)
        F_RSaldoDisponivelVencimento = nullptr;
}

void TF_RSaldoDisponivelVencimento::FormShow(QObject *Sender)
{
    TCF_RSaldoDisponivelVencimento::FormShow(Sender);
    // The date comes from the server, not the workstation, and is read once so that both ends of
    // the period agree even around midnight.
    const QDate hoje = RetornaDataHoraServidor().date();
    DE_DataInicial->SetDate(hoje);
    DE_DataFinal->SetDate(hoje);
    Q_Empresa->Close();
    Q_Empresa->Open();
    LCB_Empresa->SetKeyValue(RetornaEmpresaCorrente());
}

void TF_RSaldoDisponivelVencimento::B_VisualizaClick(QObject *Sender)
{
    TCF_RSaldoDisponivelVencimento::B_VisualizaClick(Sender);
    Relatorio(false);
}

void TF_RSaldoDisponivelVencimento::B_ImprimeClick(QObject *Sender)
{
    TCF_RSaldoDisponivelVencimento::B_ImprimeClick(Sender);
    Relatorio(true);
}

void TF_RSaldoDisponivelVencimento::Relatorio(bool Imprimir)
{
    const QDate inicial = DE_DataInicial->Date();
    const QDate final_ = DE_DataFinal->Date();
    // Equal dates pass, giving a one-day report.
    if (inicial > final_) {
        MessageDlg(tr("Atenção! A Data Inicial não pode ser maior que a Data Final"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    const bool analitico = RG_Opcoes->ItemIndex() == 1;
    Query *dados = analitico ? Q_Analitico : Q_Sintetico;
    // Totals and rows get identical values, so the TOTAL line matches the chosen filter. The
    // layout not chosen is neither bound nor opened.
    for (Query *q : {Q_Totais, dados}) {
        q->Close();
        q->ParamByName("empresa").SetAsInteger(LCB_Empresa->KeyValue().toLongLong());
        q->ParamByName("data_inicial").SetAsDate(inicial);
        q->ParamByName("data_final").SetAsDate(final_);
        q->Open();
    }
    // The test is on the rows, since Q_Totais returns a row even for an empty period. The analytic
    // query can also be empty when limits exist, if every day has purchases but no instalment or
    // payable to show.
    if (dados->IsEmpty()) {
        MessageDlg(tr("Não há dados para a Impressão do Relatório! "), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // The report is destroyed when this method returns, so printing or previewing has to be
    // finished with it by then.
    const std::unique_ptr<Report> relatorio = MontaRelatorio(analitico);
    if (Imprimir) {
        relatorio->Print(true);
        return;
    }
    Preview(this, *relatorio);
}

std::unique_ptr<Report> TF_RSaldoDisponivelVencimento::MontaRelatorio(bool Analitico)
{
    auto r = std::make_unique<Report>(Analitico ? tr("Relatório de Caixa Disponível (Analitico)")
                                                : tr("Relatório de Caixa Disponível (Síntetico)"));
    Query &dados = Analitico ? *Q_Analitico : *Q_Sintetico;
    r->SetDataSet(dados);
    r->Font.setPointSizeF(8);
    const bool todas = LCB_Empresa->KeyValue().toLongLong() == 0;

    Band &ph = r->PageHeader(36);
    const QImage logo = RetornaLogotipoEmpresa();
    if (!logo.isNull())
        ph.Image(0, 0, 30, 14).Show(logo).Fitting(ImageFit::KeepAspect);
    ph.Label(32, 2, 126, r->ReportTitle).Bold().FontSize(12).AlignCenter();
    ph.Label(160, 2, 30, QStringLiteral("ABT05")).Bold().AlignRight();
    ph.Label(32, 12, 20, tr("Empresa:")).Bold();
    ph.Label(52, 12, 138, LCB_Empresa->Text());
    ph.Label(32, 17, 20, tr("Período:")).Bold();
    ph.Label(52, 17, 138, DE_DataInicial->Date().toString("dd/MM/yyyy") + tr(" à ")
                              + DE_DataFinal->Date().toString("dd/MM/yyyy"));
    const double t = 28;
    ph.Label(cData.left, t, cData.width, tr("Data")).Bold();
    const std::pair<Coluna, QString> titulos[] = {
        {cPrevisto, tr("Caixa Previsto")}, {cComprado, tr("Valor Comprado")}, {cFaturado, tr("Valor Faturado")},
        {cTotal, tr("Total a Pagar")},     {cDisponivel, tr("Caixa Disponível")}, {cPagar, tr("Valor a Pagar")}};
    for (const auto &[c, titulo] : titulos)
        ph.Label(c.left, t, c.width, titulo).Bold().AlignRight();
    ph.HLine(33.5);

    // The day's line: as the detail of the synthetic report, as the group
    // header of the analytic one.
    const auto linhaDia = [&](Band &b, bool negrito) {
        DataItem &data = b.Text(cData.left, 0.5, cData.width, "data_alcada").Bold(negrito);
        if (todas) {
            // Every company: the day's line names its company.
            Query *q = &dados;
            // The handler runs while the report is being produced, after this method has returned,
            // so it copies the pointer to the query, a member of the form. Company 1 is padded to
            // two digits and appended as ' (01)'.
            data.OnGetText = [q](QString &texto) {
                texto += QStringLiteral(" (%1)").arg(q->FieldByName("codigo_empresa").AsInteger(), 2, 10, QChar('0'));
            };
        }
        valor(b, cPrevisto, 0.5, "caixa_previsto");
        valor(b, cComprado, 0.5, "valor_comprado");
        valor(b, cFaturado, 0.5, "valor_faturado");
        valor(b, cTotal, 0.5, "total_pagar");
        valor(b, cDisponivel, 0.5, "caixa_disponivel");
    };
    if (Analitico) {
        // One group per company and day.
        Group &g = r->AddGroup("id_alcada_compra_diaria");
        Band &h = g.Header(6);
        linhaDia(h, true);
        // The order's amounts, then its slaughter date and rancher below them.
        Band &d = r->Detail(8.5);
        // Indented by 4 and narrowed by 4, so the text still ends at the column's right edge.
        d.Text(4, 0, cData.width - 4, "ordem_compra_gado");
        valor(d, cComprado, 0, "parcela_comprado");
        valor(d, cFaturado, 0, "parcela_faturado");
        DataItem *abate = &d.Text(8, 4, 32, "abate");
        DataItem *pecuarista = &d.Text(cData.left + cData.width, 4, 150, "pecuarista");
        // A day with nothing to pay has a single line.
        d.BeforePrint = [&dados, abate, pecuarista](Band &b) {
            // 'OC ' || NULL is NULL in SQL, so a quiet day's row arrives with this field null.
            // Visibility and height are set in both cases because the same band serves every row:
            // after a quiet day at 4.5, the next order needs its 8.5 back.
            const bool ordem = !dados.FieldByName("ordem_compra_gado").IsNull();
            abate->Visible = pecuarista->Visible = ordem;
            b.Height = ordem ? 8.5 : 4.5;
        };
    } else {
        linhaDia(r->Detail(5), false);
    }

    // The totals come from Q_Totais because the analytic rows repeat the day's values for each
    // order: a day of 30000 with two orders would add up to 60000. They also include days the
    // analytic layout does not list, such as one with 5000 bought but no instalment.
    Band &s = r->Summary(8);
    s.HLine(0.5);
    s.Label(cData.left, 2, cData.width, tr("TOTAL")).Bold();
    for (const auto &[c, campo] : {std::pair{cPrevisto, "caixa_previsto"}, std::pair{cComprado, "valor_comprado"},
                                   std::pair{cFaturado, "valor_faturado"}, std::pair{cTotal, "total_pagar"},
                                   std::pair{cDisponivel, "caixa_disponivel"}})
        valor(s, c, 2, campo).From(*Q_Totais).Bold();

    Band &pf = r->PageFooter(7);
    pf.HLine(0.5);
    pf.Label(0, 2, 16, tr("Emissão:"));
    pf.SysData(16, 2, 40, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn");
    pf.Label(70, 2, 90, tr("Usuário: ") + RetornaUsuarioBanco());
    pf.Label(160, 2, 10, tr("Pag.:"));
    pf.SysData(170, 2, 20, SysDataKind::PageNofM).Format("%1/%2").AlignRight();
    return r;
}
