/*
 * Lays out a promissory note as a printable report, drawing the same copy twice in a single detail
 * band. The public functions choose a title and a drawing function; the shared builder sets the
 * page, writes the value in words once and calls that function at two heights. A drawing function
 * works down the page with a running y that starts at the top of its copy, so every position must
 * be relative to that top for the second copy to come out right.
 */
#include "notes_in/PromissoriaNota.h"

#include "framework/db/Format.h"
#include "framework/report/Report.h"
#include "framework/routines/Extenso.h"

#include <QCoreApplication>

namespace orvik::notas_entrada {

using report::Band;
using report::Report;

namespace {

// Captions of the notes, in the catalog under "PromissoriaNota".
#define T(texto) QCoreApplication::translate("PromissoriaNota", texto)

// Height of one copy; two fit on the printable height of the A4 page.
constexpr double kCopia = 138;

// The zeros in the mask force one integer digit and two decimals, so a value of 0 is still printed
// as a figure.
QString valor(double v) { return FormatFloat("##,###,##0.00", v); }

// The company header, the copy's mark and its frame.
void cabecalho(Band &b, double topo, const DadosPromissoria &d, bool primeira)
{
    // The frame is 4 shorter than the copy, which leaves a gap between the two frames: the first
    // ends at 134 and the second starts at 138.
    b.Box(0, topo, 196, kCopia - 4);
    // The logo is optional. The texts start at 38 with or without it, so the header keeps its
    // layout.
    if (!d.logo.isNull())
        b.Image(3, topo + 3, 32, 18).Show(d.logo).Fitting(report::ImageFit::KeepAspect);
    b.Label(38, topo + 3, T("Empresa:")).Bold();
    b.Label(56, topo + 3, 110, d.razao_social);
    b.Label(38, topo + 8, T("Filial:")).Bold();
    b.Label(56, topo + 8, 110, d.filial);
    b.Label(56, topo + 13, 110, d.endereco);
    b.Label(38, topo + 18, T("Inscr. Est.")).Bold();
    b.Label(56, topo + 18, 40, d.inscricao_estadual);
    b.Label(98, topo + 18, T("CNPJ")).Bold();
    b.Label(108, topo + 18, 40, d.cgc);
    b.Label(150, topo + 18, T("Fone/Fax")).Bold();
    b.Label(166, topo + 18, 28, d.fone);
    b.Label(166, topo + 3, 28, primeira ? T("1º Via") : T("2º Via")).Bold().AlignRight();
    if (!primeira)
        b.Label(166, topo + 8, 28, T("Cópia")).Bold().AlignRight();
}

// Due date and value on the title's line; the due day in words on the next.
void vencimento(Band &b, double y, const DadosPromissoria &d)
{
    // Uses the height from y to y + 15 and leaves its last line open: the month text ends at x =
    // 132, where the caller carries on the sentence. A caller must therefore advance y by exactly
    // 15 before writing the next words.
    b.Label(120, y, T("Vencimento")).Bold();
    b.Label(142, y, 52, d.vencimento);
    b.Label(120, y + 6, T("R$")).Bold();
    b.Label(142, y + 6, 52, valor(d.valor)).Bold();
    b.Label(4, y + 15, T("Aos"));
    b.Label(12, y + 15, 40, DiaExtenso(d.dia)).Bold();
    b.Label(52, y + 15, T(" dia(s) do mes de "));
    b.Label(82, y + 15, 50, d.mes_ano_vencimento).Bold();
}

void copiaRural(Band &b, double topo, const DadosPromissoria &d, const QString &extenso, bool primeira)
{
    cabecalho(b, topo, d, primeira);
    double y = topo + 26;
    b.Label(4, y, T("Nota Promissória Rural")).Bold().FontSize(14);
    vencimento(b, y, d);
    // Lands on the line of the due day in words, so "por esta" completes the sentence begun by
    // vencimento.
    y += 15;
    b.Label(132, y, T("por esta"));
    b.Label(146, y, T("NOTA PROMISSÓRIA RURAL,")).Bold();
    y += 6;
    b.Label(4, y, T("pagaremos à "));
    b.Label(24, y, 100, d.fornecedor).Bold();
    b.Label(126, y, T("CNPJ/CPF Nº "));
    b.Label(148, y, 46, d.cgc_fornecedor);
    y += 6;
    b.Label(4, y, T("ou à sua ordem na praça de "));
    b.Label(48, y, 80, d.cidade + QStringLiteral(" - ") + d.uf + QStringLiteral(", "));
    b.Label(130, y, T("- a quantia de "));
    y += 6;
    b.Label(4, y, 190, extenso).Bold();
    y += 6;
    b.Label(4, y, T("pelo valor da compra que lhe fizemos de"));
    // Either the quantity with its unit or the head count text is printed, never both; a head
    // count that is not empty wins.
    if (d.cabecas.isEmpty()) {
        b.Label(70, y, 30, d.quantidade).Named("Quantidade");
        b.Label(100, y, 20, d.unidade).Named("Unidade");
    } else {
        b.Label(70, y, 50, d.cabecas).Named("Cabecas");
    }
    y += 6;
    b.Label(4, y, T("de ") + d.compra_ref + T(" conforme Nota(s) Fiscal(is)"));
    b.Label(120, y, T("Fatura Nº (s)"));
    b.Label(142, y, 52, d.nota_entrada).Bold();
    y += 8;
    b.Label(4, y, T("Não tendo sido descontada ou colocada em"));
    b.Label(4, y + 4, T("cobrança em Banco, esta N.P.R. será liquidada"));
    b.Label(4, y + 8, T("em escritório na praça de sua emissão."));
    // Clears the three lines written at y, y + 4 and y + 8. The signature name then falls at 110
    // from the top of the copy, inside the frame's 134; lines added above must keep within the
    // remaining room.
    y += 16;
    b.Label(4, y, 90, d.cidade + QStringLiteral(", ") + d.emissao);
    b.HLine(y + 14, 110, 80);
    b.Label(110, y + 15, 80, d.razao_social).AlignCenter();
}

void copiaSimples(Band &b, double topo, const DadosPromissoria &d, const QString &extenso, bool primeira)
{
    // The header still shows the company, although the promise below is made by the issuer.
    cabecalho(b, topo, d, primeira);
    double y = topo + 26;
    b.Label(4, y, T("Nota Promissória ")).Bold().FontSize(14);
    b.Label(70, y, T("Número")).Bold();
    b.Label(86, y, T("Não Negociável"));
    vencimento(b, y, d);
    // The same step of 15 as in the rural note, to continue the sentence on the due-day line.
    y += 15;
    b.Label(132, y, T("pagarei por esta única via de"));
    y += 6;
    b.Label(4, y, T("NOTA PROMISSÓRIA")).Bold();
    b.Label(40, y, T("a"));
    b.Label(44, y, 90, d.fornecedor).Bold();
    b.Label(136, y, T("CNPJ/CPF Nº"));
    b.Label(156, y, 38, d.cgc_fornecedor);
    y += 6;
    b.Label(4, y, T("ou à sua ordem, a quantia de"));
    y += 6;
    b.Label(4, y, 190, extenso).Bold();
    y += 6;
    b.Label(4, y, T("em moeda corrente deste País."));
    y += 8;
    b.Label(4, y, T("Pagável em")).Bold();
    b.Label(24, y, 80, d.cidade);
    y += 6;
    b.Label(4, y, T("Emitente")).Bold();
    b.Label(24, y, 100, d.emitente);
    y += 6;
    b.Label(4, y, T("CPF/CNPJ")).Bold();
    b.Label(24, y, 60, d.cpf_cnpj_emitente);
    y += 6;
    b.Label(4, y, T("Endereço")).Bold();
    b.Label(24, y, 110, d.endereco_emitente);
    y += 8;
    b.Label(4, y, 90, d.cidade + QStringLiteral(", ") + d.emissao);
    b.HLine(y + 14, 110, 80);
    // The issuer signs here, where the rural note carries the company's name. This lowest text
    // sits at 114 from the top of the copy.
    b.Label(110, y + 15, 80, d.emitente).AlignCenter();
}

std::unique_ptr<Report> monta(Query &empresa, const QString &titulo,
                              void (*copia)(Band &, double, const DadosPromissoria &, const QString &, bool),
                              const DadosPromissoria &d, const TExtenso &extenso)
{
    auto r = std::make_unique<Report>(titulo);
    // Margins of 6.35 leave about 284 of the 297 mm height of an A4 page, enough for the band of 2
    // x 138 = 276, and about 197 of its width for the frame of 196.
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // The detail band is printed once per row, so the query must deliver just the company's row to
    // give a single page.
    r->SetDataSet(empresa);
    Band &b = r->Detail(2 * kCopia);
    const QString porExtenso = ValorPorExtenso(extenso, d.valor);
    copia(b, 0, d, porExtenso, true);
    copia(b, kCopia, d, porExtenso, false);
    return r;
}

} // namespace

QString ValorPorExtenso(const TExtenso &extenso, double v)
{
    // The case is changed before the parentheses are added; a text such as "cem reais" becomes
    // "(CEM REAIS)".
    return QStringLiteral("(") + extenso.Texto(v).toUpper() + QStringLiteral(")");
}

std::unique_ptr<Report> PromissoriaRural(Query &empresa, const DadosPromissoria &d, const TExtenso &extenso)
{
    return monta(empresa, T("Nota Promissória Rural"), copiaRural, d, extenso);
}

std::unique_ptr<Report> PromissoriaSimples(Query &empresa, const DadosPromissoria &d, const TExtenso &extenso)
{
    return monta(empresa, T("Nota Promissória"), copiaSimples, d, extenso);
}

} // namespace orvik::notas_entrada
