/*
 * Lays out an advance receipt twice on one page from the current rows of three borrowed queries.
 * Monta first copies everything to print into a Dados, loads the logo with a query of its own, and
 * then draws a header and a body for each copy from that same Dados, so the two cannot differ in
 * their data. Preview shows the result modally through TF_Preview, and the free function at the
 * end wires the queries for callers.
 */
#include "notes_in/U_RAdiantamentoRecibo.h"

#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "notes_in/PromissoriaNota.h"

#include <QCoreApplication>

using namespace orvik;
using report::Band;

namespace {

// Captions of the receipt, in the catalog under "TF_RAdiantamentoRecibo".
#define T(texto) QCoreApplication::translate("TF_RAdiantamentoRecibo", texto)

// Holds text ready to print, so the drawing functions never touch a query. A null logo means that
// none is drawn.
struct Dados {
    QString razao, filial, endereco, cidade, fone, inscricao, cgc;
    QString valor, extenso;
    QString pecuarista, rg, uf, cidadePropriedade, propriedade, cpfCnpj, emissao;
    QImage logo;
};

// Yields an empty string for a null, closed or empty query and for a field that does not exist, so
// missing data leaves a blank on the receipt instead of stopping it. The name is decoded as UTF-8
// because some fields have accents, such as "Endereço".
QString texto(const Query *q, const char *campo)
{
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    const Field *f = q->FindField(QString::fromUtf8(campo));
    return f ? f->AsString() : QString();
}

// The head of one copy: the company block with its logo, "Recibo" and the value received.
void cabecalho(Band &b, double topo, const Dados &d)
{
    // The left box is 131 wide and the right ones start at 133 and are 57 wide, so the header ends
    // at 190, the width of the body's box.
    b.Box(0, topo, 131, 37);
    if (!d.logo.isNull())
        b.Image(2, topo + 2, 30, 14).Show(d.logo).Fitting(report::ImageFit::KeepAspect);
    b.Label(40, topo + 4, T("Fone/Fax")).Bold();
    b.Label(58, topo + 4, 70, d.fone);
    b.Label(2, topo + 18, T("Empresa:")).Bold();
    b.Label(20, topo + 18, 110, d.razao);
    b.Label(2, topo + 23, T("Filial:")).Bold();
    b.Label(20, topo + 23, 110, d.filial);
    b.Label(20, topo + 28, 110, d.endereco);
    b.Label(2, topo + 33, T("Inscr. Est.")).Bold();
    b.Label(20, topo + 33, 40, d.inscricao);
    b.Label(64, topo + 33, T("CNPJ")).Bold();
    b.Label(74, topo + 33, 55, d.cgc);
    b.Box(133, topo, 57, 16);
    b.Label(135, topo + 4, 53, T("Recibo")).Bold().FontSize(16).AlignRight();
    b.Box(133, topo + 18, 57, 19);
    b.Label(135, topo + 20, T("Valor Recebido")).Bold().FontSize(11);
    b.Label(135, topo + 28, T("R$")).Bold();
    b.Label(145, topo + 28, 43, d.valor).Bold().AlignRight();
}

// The body of one copy.
void corpo(Band &b, double topo, const Dados &d, bool primeira)
{
    b.Box(0, topo, 190, 92);
    // y walks down the lines: the declaration starts at topo + 3, the signature line falls at topo
    // + 61 and the city at topo + 78. That leaves room for the copy mark at topo + 86 inside the
    // box of 92; a line added above must keep to this.
    double y = topo + 3;
    b.Label(3, y, T("DECLARO, para os devidos fins de direito, ter recebido da firma"));
    y += 6;
    b.Label(3, y, 110, d.razao).Bold();
    b.Label(115, y, T("a importância líquida de R$"));
    b.Label(158, y, 30, d.valor).AlignRight();
    y += 6;
    b.Label(3, y, 185, d.extenso);
    y += 6;
    b.Label(3, y, T("referente ao pagamento de:"));
    b.Label(45, y, T("adiantamento para compras futuras"));
    y += 6;
    b.Label(3, y, T("relativo ao negócio de compra de gado de"));
    b.Label(70, y, 118, d.pecuarista);
    y += 6;
    b.Label(3, y, T("I.E. Nº"));
    b.Label(16, y, 60, d.rg);
    b.Label(80, y, T("UF"));
    b.Label(88, y, 10, d.uf);
    y += 6;
    b.Label(3, y, T("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais "
                    "tendo a receber."));
    y += 8;
    // Right-aligned up to 93, with the date starting at 95, so city and date read as one phrase
    // whatever the length of the city.
    b.Label(3, y, 90, d.cidade + QStringLiteral(", ")).AlignRight();
    b.Label(95, y, 90, d.emissao);
    y += 14;
    b.HLine(y, 50, 90);
    b.Label(50, y + 1, 90, T("Assinatura")).Italic().AlignCenter();
    y += 7;
    b.Label(3, y, T("Nome:")).Bold();
    b.Label(22, y, 165, d.pecuarista);
    y += 5;
    b.Label(3, y, T("Endereço:")).Bold();
    b.Label(22, y, 165, d.propriedade);
    y += 5;
    b.Label(3, y, T("Cidade:")).Bold();
    b.Label(22, y, 80, d.cidadePropriedade);
    b.Label(110, y, T("CPF/CNPJ:")).Bold();
    b.Label(130, y, 58, d.cpfCnpj);
    b.Label(160, topo + 86, 28, primeira ? T("1ª Via") : T("2ª Via")).Bold().AlignRight();
    if (!primeira)
        b.Label(30, topo + 30, 130, T("Cópia")).Bold().Italic().FontSize(72).AlignCenter();
}

} // namespace

std::unique_ptr<report::Report> TF_RAdiantamentoRecibo::Monta()
{
    Dados d;
    d.razao = texto(Q_Empresa, "RAZAO_SOCIAL");
    d.filial = texto(Q_Empresa, "Filial");
    d.endereco = texto(Q_Empresa, "Endereço");
    d.cidade = texto(Q_Empresa, "CIDADE");
    d.fone = texto(Q_Empresa, "FAX");
    d.inscricao = texto(Q_Empresa, "INSCRICAO_ESTADUAL");
    d.cgc = texto(Q_Empresa, "CGC");
    // Stays zero when there is no advance row. The figure and the amount in words both come from
    // this number, so they agree.
    double valor = 0;
    if (Q_Adiantamento && Q_Adiantamento->Active() && !Q_Adiantamento->IsEmpty())
        valor = Q_Adiantamento->FieldByName("Valor").AsFloat();
    d.valor = FormatFloat("##,###,##0.00", valor);
    d.extenso = notas_entrada::ValorPorExtenso(Extenso, valor);
    d.pecuarista = texto(Q_OrdemCompra, "Pecuarista");
    d.rg = texto(Q_OrdemCompra, "RG_INSCRICAO");
    d.uf = texto(Q_OrdemCompra, "UF");
    d.cidadePropriedade = texto(Q_OrdemCompra, "Cidade");
    d.propriedade = texto(Q_OrdemCompra, "Propriedade Rural");
    d.cpfCnpj = texto(Q_OrdemCompra, "CPF_CNPJ");
    d.emissao = texto(Q_OrdemCompra, "Emissão");
    // The logo of the company whose data the receipt prints; one that does not load is left out.
    try {
        Query logo;
        logo.SQL.SetText("SELECT /*PRG# 3337*/ LOGOTIPO FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA");
        // An empty company code is bound as null, which equals no CODIGO_EMPRESA, so the query
        // returns no row and the receipt has no logo.
        logo.ParamByName("EMPRESA").SetValue(texto(Q_Empresa, "CODIGO_EMPRESA").isEmpty()
                                                 ? QVariant()
                                                 : QVariant(texto(Q_Empresa, "CODIGO_EMPRESA").toDouble()));
        logo.Open();
        if (!logo.IsEmpty())
            d.logo = QImage::fromData(logo.Fields(0).Value().toByteArray());
    } catch (...) {
    }

    auto r = std::make_unique<report::Report>(T("Recibo"));
    r->Page.Margins = QMarginsF(10, 10, 10, 10);
    // Each copy takes 138: a header of 37, a gap of 2, a body of 92 from 39 to 131, and 7 before
    // the next copy. The second therefore starts at 138 with its body at 177, and the total of 276
    // fits the 277 that margins of 10 leave on A4.
    Band &b = r->Detail(2 * 138);
    cabecalho(b, 0, d);
    corpo(b, 39, d, true);
    cabecalho(b, 138, d);
    corpo(b, 177, d, false);
    return r;
}

void TF_RAdiantamentoRecibo::Preview(QWidget *owner)
{
    // Declared before the preview window so that it is destroyed after it, as the window works on
    // a reference to the report.
    const auto relatorio = Monta();
    TF_Preview preview(owner);
    preview.Execute(*relatorio);
}

// The three queries have the same type, so the compiler does not notice swapped arguments: the
// order comes first, then the company, then the advance. They stay the caller's and must remain
// open on the wanted rows until the preview closes.
void PreviewReciboAdiantamento(QWidget *owner, Query &ordem, Query &empresa, Query &adiantamento)
{
    TF_RAdiantamentoRecibo recibo;
    recibo.Q_Empresa = &empresa;
    recibo.Q_Adiantamento = &adiantamento;
    recibo.Q_OrdemCompra = &ordem;
    recibo.Preview(owner);
}
