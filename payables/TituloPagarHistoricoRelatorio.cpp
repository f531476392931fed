/*
 * Builds the payment history report of the title editor and shows it in a preview. The header and
 * the first summary lines come from the title's current row, the detail lines from the history
 * query bound as the report's data set, and the liquidated totals from the summary the editor has
 * already calculated. The editor's labels also decide which liquidated lines are printed, so the
 * editor has to be filled in before the report is built. Printing moves the cursor of the same
 * query the grid uses, so the row is noted first and put back at the end.
 */
#include "payables/TituloPagarHistoricoRelatorio.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QCoreApplication>
#include <QLabel>

using namespace orvik;
using report::Band;

namespace payables {

namespace {


// Heights of the summary lines, in millimetres into the summary band.
constexpr double kOriginal = 9.0;
constexpr double kAtualizado = 13.364;
constexpr double kLiquidadoNacional = 17.727;
constexpr double kLiquidadoEstrangeiro = 21.96;
constexpr double kEmAberto = 26.2;

// One table column: left edge and width are in millimetres and serve both the caption in the page
// header and the value in the detail band, so the two stay aligned. `valor` marks an amount, which
// gets the money format and right alignment.
struct Coluna {
    const char *titulo;
    const char *campo;
    double esquerda, largura;
    bool valor;
};

// The captions are only marked for translation here and are translated when the header is built,
// so the context given here must stay the one whose tr() is called there. `campo` must be a column
// of the history query.
const Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conc."), "CONC", 0, 8, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data"), "DATA", 8, 17, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Tipo"), "TIPO_BAIXA", 26, 25, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Moeda"), "MOEDA", 52, 10, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Bruto"), "VALOR_BRUTO", 62, 17, true},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Acréscimos"), "ACRESCIMOS", 80, 16, true},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Descontos"), "DESCONTOS", 97, 16, true},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Líquido"), "VALOR_LIQUIDO", 114, 17, true},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Banco"), "BANCO", 132, 8, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Agência"), "AGENCIA", 141, 10, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conta"), "CONTA", 152, 12, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Documento"), "DOCUMENTO", 165, 18, false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Usuário"), "USUARIO", 184, 14, false},
};

} // namespace

std::unique_ptr<report::Report> MontaHistoricoPagamento(TF_Titulo_Pagar_Detalhe &editor)
{
    const Query &t = *editor.MainTable;
    Query &h = *editor.Q_Baixa;
    auto r = std::make_unique<report::Report>(TF_Titulo_Pagar_Detalhe::tr("Histórico Pagamento"));
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(h);
    const QString formatoValor = QStringLiteral("##,###,##0.00");

    Band &cab = r->PageHeader(40);
    // A logo that does not load is left out.
    try {
        // A null image and an exception end the same way, with the space left blank. The texts
        // start at 40 mm, clear of the 35 mm logo, and do not move when it is absent.
        const QImage logo = RetornaLogotipoEmpresa();
        if (!logo.isNull())
            cab.Image(0, 0, 35, 16).Show(logo).Fitting(report::ImageFit::KeepAspect);
    } catch (...) {
    }
    cab.Label(40, 0, 120, TF_Titulo_Pagar_Detalhe::tr("Histórico Pagamento")).Bold().FontSize(13).AlignCenter();
    cab.Label(40, 9, TF_Titulo_Pagar_Detalhe::tr("Empresa:")).Bold();
    cab.Label(62, 9, 135, t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).AsString());
    cab.Label(40, 14, TF_Titulo_Pagar_Detalhe::tr("N° Título:")).Bold();
    cab.Label(62, 14, 60, t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
    cab.Label(125, 14, TF_Titulo_Pagar_Detalhe::tr("Vencimento:")).Bold();
    cab.Label(148, 14, 40, t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    cab.Label(40, 19, TF_Titulo_Pagar_Detalhe::tr("Fornecedor:")).Bold();
    cab.Label(62, 19, 135, t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString());
    cab.Label(40, 24, TF_Titulo_Pagar_Detalhe::tr("Valor:")).Bold();
    cab.Label(62, 24, 40,
              FormatFloat(QStringLiteral("#,0.00;-#,0.00"), t.FieldByName(QStringLiteral("VALOR")).AsCurrency()));
    cab.HLine(31);
    for (const Coluna &c : kColunas) {
        auto &l = cab.Label(c.esquerda, 33, c.largura, TF_Titulo_Pagar_Detalhe::tr(c.titulo)).Bold();
        if (c.valor)
            l.AlignRight();
    }
    cab.HLine(38.5);

    Band &d = r->Detail(5);
    for (const Coluna &c : kColunas) {
        // The cell is bound to the column by name and filled for each history row; the title
        // fields in the header, by contrast, are read once while the report is built.
        auto &v = d.Text(c.esquerda, 0, c.largura, QLatin1String(c.campo));
        if (c.valor)
            v.Format(formatoValor).AlignRight();
    }

    // The summary prints the lines the editor shows: without its foreign line
    // "Em Aberto" moves up to that line's height; without its national line
    // the foreign line takes the national height.
    Band &s = r->Summary(32);
    s.HLine(2);
    // isHidden() looks at the label's own flag. isVisible() would also be false while a parent,
    // such as a tab page not in front, is off the screen, and the line would then be missing from
    // the report.
    const bool nacional = !editor.Label_LiquidadoN->isHidden();
    const bool estrangeira = !editor.Label_Liquidado1->isHidden();
    auto linha = [&s](double y, const QString &rotulo, const QString &valor) {
        s.Label(120, y, 40, rotulo).Bold();
        s.Label(160, y, 37, valor).AlignRight();
    };
    linha(kOriginal, TF_Titulo_Pagar_Detalhe::tr("Original"), FormatFloat(formatoValor, t.FieldByName(QStringLiteral("VALOR")).AsCurrency()));
    linha(kAtualizado, TF_Titulo_Pagar_Detalhe::tr("Atualizado"),
          FormatFloat(formatoValor, t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency()));
    // Starts at the lowest height, for the case with both liquidated lines. With just one of them
    // it becomes 21.96, so no gap is left; with neither it stays at 26.2.
    double emAberto = kEmAberto;
    if (nacional && estrangeira) {
        linha(kLiquidadoNacional, editor.Label_LiquidadoN->text(), FormatFloat(formatoValor, editor.Resumo.Nacional));
        linha(kLiquidadoEstrangeiro, editor.Label_Liquidado1->text(),
              FormatFloat(formatoValor, editor.Resumo.Estrangeira1));
    } else if (nacional) {
        linha(kLiquidadoNacional, editor.Label_LiquidadoN->text(), FormatFloat(formatoValor, editor.Resumo.Nacional));
        emAberto = kLiquidadoEstrangeiro;
    } else if (estrangeira) {
        linha(kLiquidadoNacional, editor.Label_Liquidado1->text(),
              FormatFloat(formatoValor, editor.Resumo.Estrangeira1));
        emAberto = kLiquidadoEstrangeiro;
    }
    linha(emAberto, TF_Titulo_Pagar_Detalhe::tr("Em Aberto"),
          FormatFloat(formatoValor, h.IsEmpty() ? Currency()
                                                : h.FieldByName(QStringLiteral("VALOR_ABERTO")).AsCurrency()));

    Band &rodape = r->PageFooter(6);
    rodape.HLine(0);
    rodape.Label(0, 1, TF_Titulo_Pagar_Detalhe::tr("Emissão :"));
    rodape.SysData(16, 1, 50, report::SysDataKind::DateTime);
    rodape.SysData(150, 1, 47, report::SysDataKind::PageNofM).AlignRight();
    return r;
}

void ImprimeHistoricoPagamento(TF_Titulo_Pagar_Detalhe &editor)
{
    Query &h = *editor.Q_Baixa;
    // The report walks the history; the grid keeps its row.
    const int linha = h.RecNo();
    // Puts the grid back on its row when the function ends, also through an exception. It is
    // declared before the report and the preview, so it is destroyed after both, when nothing
    // walks the query any more. A query closed meanwhile, or one that had no row number above 0,
    // is left alone.
    struct Volta {
        Query &q;
        int linha;
        ~Volta()
        {
            if (q.Active() && linha > 0)
                q.SetRecNo(linha);
        }
    } volta{h, linha};
    const auto relatorio = MontaHistoricoPagamento(editor);
    TF_Preview preview(&editor);
    preview.Execute(*relatorio);
}

} // namespace payables
