/*
 * Builds the printable payment documents of a settlement as reports: a promissory note, a rural
 * promissory note in two layouts, one with an optional contract page, and a receipt. A public
 * builder makes the report, opens a detail band two copies tall and calls a per-copy layout
 * function twice, the second time shifted down by one copy height. While building, only positions
 * and constant texts are settled; values from the database are closures run as each row prints.
 * Those closures hold references to the caller's queries and options, so these must outlive the
 * report and be positioned and open while it prints.
 */
#include "settlement/DocumentosFinanceiros.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/routines/Extenso.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace settlement::documentos {

using orvik::Query;
using orvik::report::Band;
using orvik::report::LabelItem;
using orvik::report::Report;

namespace {


// Height of one copy: the dotted cut lies this far below the top of the page's band.
constexpr double kCopia = 141.3;
// The usable width the layouts are drawn to. With the 6.35 margins an A4 sheet leaves 197.3 across
// and 284.3 down, so this width fits, and so do two copies of 141.3, which take 282.6.
constexpr double kLargura = 196;

// The name goes through UTF-8 because some of the columns read here are accented, such as
// "Endereço" and "Emissão"; a Latin-1 conversion would garble them and the lookup would not match.
QString campo(Query &q, const char *nome) { return q.FieldByName(QString::fromUtf8(nome)).AsString(); }
double numero(Query &q, const char *nome) { return q.FieldByName(QString::fromUtf8(nome)).AsFloat(); }

// A label whose text is taken from the current row just before it prints.
LabelItem &dado(Band &b, double x, double y, double w, std::function<QString()> texto)
{
    // The caption is empty at this point, so the width has to be given by the caller: there is no
    // text yet to measure it from.
    LabelItem &l = b.Label(x, y, w, QString());
    // The closure is moved into the item and lives as long as it does. Whatever it captured by
    // reference must therefore still exist at print time, not just while the layout function runs.
    l.BeforePrint = [texto = std::move(texto)](LabelItem &item) { item.Caption = texto(); };
    // Returned by reference so that callers can chain the styling (Bold, AlignRight, Wrap) onto
    // the item already placed in the band.
    return l;
}

// Shared start of the four reports: margins, the base font that items change through FontName and
// FontSize, and the query whose rows drive the detail band. The caller adds the bands.
std::unique_ptr<Report> novo(const QString &titulo, Query &dados)
{
    auto r = std::make_unique<Report>(titulo);
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->Font.setFamily(QStringLiteral("Arial"));
    r->Font.setPointSizeF(10);
    r->SetDataSet(dados);
    return r;
}

// The copy's marks, drawn first so that its text lies over them: "1ª Via" or
// "2ª Via" at its bottom right, on the second the grey "Cópia" across it, and
// the dotted cut between them.
void vias(Band &b, double topo, bool primeira)
{
    // Sits 8 above the end of the copy, at 133.3 for the first and 274.6 for the second. The
    // layouts have to end above it; the longest, the receipt, starts its last line at 111.
    b.Label(160, topo + kCopia - 8, 36,
            primeira ? QCoreApplication::translate("DocumentosFinanceiros", "1ª Via")
                     : QCoreApplication::translate("DocumentosFinanceiros", "2ª Via"))
        .AlignCenter();
    if (primeira) {
        // Placed by kCopia alone and not by `topo`, so it is right only because the first copy
        // starts at 0. Drawing it for one copy keeps a single cut on the page.
        b.HLine(kCopia - 0.5).Colored(Qt::black).Style = Qt::DotLine;
        return;
    }
    b.Label(45, topo + 45, 110, QCoreApplication::translate("DocumentosFinanceiros", "Cópia"))
        .FontName(QStringLiteral("Arial Black"))
        .FontSize(72)
        .Bold()
        .Italic()
        .Colored(QColor(200, 200, 200))
        .AlignCenter();
}

// Logo and company block of the rural notes and the receipt.
void blocoEmpresa(Band &b, double topo, Query &empresa, const Opcoes &o, bool primeira)
{
    // Without a logo the space is left blank; the texts start at 40 either way, so the block does
    // not shift.
    if (!o.logo.isNull())
        b.Image(2, topo + 2, 34, 20).Show(o.logo).Fitting(orvik::report::ImageFit::KeepAspect);
    b.Label(40, topo + 2, QCoreApplication::translate("DocumentosFinanceiros", "Empresa")).Bold();
    // Capturing a reference parameter by reference binds to the caller's query itself, which is
    // why the closure may run after this function has returned.
    dado(b, 60, topo + 2, 100, [&empresa] { return campo(empresa, "RAZAO_SOCIAL"); });
    b.Label(40, topo + 7, QCoreApplication::translate("DocumentosFinanceiros", "Filial")).Bold();
    dado(b, 60, topo + 7, 100, [&empresa] { return campo(empresa, "Filial"); });
    b.Label(40, topo + 12, QCoreApplication::translate("DocumentosFinanceiros", "Endereço")).Bold();
    dado(b, 60, topo + 12, 100, [&empresa] { return campo(empresa, "Endereço"); });
    b.Label(40, topo + 17, QCoreApplication::translate("DocumentosFinanceiros", "Inscr. Est.")).Bold();
    dado(b, 60, topo + 17, 40, [&empresa] { return campo(empresa, "INSCRICAO_ESTADUAL"); });
    b.Label(102, topo + 17, QCoreApplication::translate("DocumentosFinanceiros", "CNPJ")).Bold();
    // The mask is an optional callback: when none is set the number prints just as the column
    // holds it.
    dado(b, 114, topo + 17, 46, [&empresa, &o] {
        const QString cgc = campo(empresa, "CGC");
        return o.mascaraDocumento ? o.mascaraDocumento(cgc) : cgc;
    });
    b.Label(162, topo + 2, QCoreApplication::translate("DocumentosFinanceiros", "Fone/Fax")).Bold();
    dado(b, 162, topo + 7, 34, [&empresa] { return campo(empresa, "FAX"); });
    (void)primeira;
}

// The due date and value box.
void caixaVencimento(Band &b, double topo, Query &linhas, const QString &moeda)
{
    b.Box(130, topo, 66, 14);
    b.Label(132, topo + 1, QCoreApplication::translate("DocumentosFinanceiros", "Vencimento")).Bold().FontSize(11);
    dado(b, 155, topo + 1.5, 41, [&linhas] { return campo(linhas, "Vencimento"); }).FontSize(9);
    // The currency is captured by value because callers pass a temporary, which is gone long
    // before the row prints. A currency given by the caller wins; otherwise the row decides.
    dado(b, 132, topo + 7, 12, [&linhas, moeda] {
        if (!moeda.isEmpty())
            return moeda;
        // SIFRAO is looked up with FindField since not every query needs to have that column. Both
        // an absent column and a blank value end in "R$".
        const QString sifrao = linhas.FindField(QStringLiteral("SIFRAO")) ? campo(linhas, "SIFRAO") : QString();
        return sifrao.isEmpty() ? QStringLiteral("R$") : sifrao;
    }).Bold().FontSize(12);
    // The numeric column is formatted here rather than printed as text, so the amount has two
    // decimals and the same look in every document.
    dado(b, 146, topo + 7.5, 48, [&linhas] { return Valor(numero(linhas, "VALOR")); })
        .Bold()
        .AlignRight()
        .Filled(QColor(235, 235, 235));
}

// The day of the month in words, from the row's numeric "Dia", in Spanish or Portuguese. It runs
// inside print closures, so it sees the row being printed.
QString dia(Query &linhas, bool espanhol)
{
    const int d = int(numero(linhas, "Dia"));
    return espanhol ? orvik::DiaExtensoEspanhol(d) : orvik::DiaExtenso(d);
}

// The promissory note, one copy.
void copiaPromissoria(Band &b, double topo, Query &linhas, Query &empresa, const Emitente &emitente, bool espanhol,
                      bool primeira)
{
    vias(b, topo, primeira);
    b.Box(0, topo, 120, 14);
    b.Label(2, topo + 1, QCoreApplication::translate("DocumentosFinanceiros", "Nota Promissória ")).Bold().FontSize(14);
    b.Label(2, topo + 8, QCoreApplication::translate("DocumentosFinanceiros", "Número")).Bold().FontSize(12);
    b.Label(22, topo + 8, 60, QCoreApplication::translate("DocumentosFinanceiros", "Não Negociável"))
        .Bold()
        .FontSize(12);
    // This note is always in reais, so the currency is passed in and the row's SIFRAO is never
    // consulted.
    caixaVencimento(b, topo, linhas, QStringLiteral("R$"));

    double y = topo + 18;
    b.Box(0, y, kLargura, 50);
    y += 2;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Aos"));
    // The sentence is pieced together from items at fixed positions: this one starts at 10 and is
    // 34 wide, ending at 44 where the next label begins. Changing one width or text means moving
    // its neighbours.
    dado(b, 10, y, 34, [&linhas, espanhol] { return dia(linhas, espanhol); }).Bold();
    b.Label(44, y, QCoreApplication::translate("DocumentosFinanceiros", " dia(s) do mes de "));
    dado(b, 74, y, 50, [&linhas] { return campo(linhas, "Mes Ano Vencimento"); }).Bold();
    b.Label(124, y, QCoreApplication::translate("DocumentosFinanceiros", "pagarei "));
    b.Label(138, y, QCoreApplication::translate("DocumentosFinanceiros", "por esta única via de "));
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "NOTA PROMISSÓRIA ")).Bold();
    b.Label(40, y, QCoreApplication::translate("DocumentosFinanceiros", "a"));
    dado(b, 44, y, 96, [&linhas] { return campo(linhas, "NOME"); }).Bold();
    b.Label(140, y, QCoreApplication::translate("DocumentosFinanceiros", "CNPJ/CPF Nº "));
    dado(b, 162, y, 34, [&linhas] { return campo(linhas, "CPF_CNPJ"); });
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "ou à sua ordem, a quantia de "));
    y += 5;
    // The amount in words can be long, so it wraps, and the step of 11 that follows leaves room
    // for two lines before the next sentence.
    dado(b, 2, y, 192, [&linhas] { return ValorPorExtenso(numero(linhas, "VALOR")); }).Bold().Wrap();
    y += 11;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "em moeda corrente deste País."));
    y += 6;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Pagável em")).Bold();
    dado(b, 24, y, 100, [&empresa] { return campo(empresa, "CIDADE"); });

    y = topo + 72;
    b.Box(0, y, 110, 30);
    b.Label(2, y + 2, QCoreApplication::translate("DocumentosFinanceiros", "Emitente")).Bold();
    // The issuer's data are plain labels copied in while building, so they are the same on each
    // row's note, unlike the payee's, which come from the query.
    b.Label(24, y + 2, 84, emitente.nome);
    b.Label(2, y + 9, QCoreApplication::translate("DocumentosFinanceiros", "CPF/CNPJ")).Bold();
    b.Label(24, y + 9, 84, emitente.cpf_cnpj);
    b.Label(2, y + 16, QCoreApplication::translate("DocumentosFinanceiros", "Endereço")).Bold();
    b.Label(24, y + 16, 84, emitente.endereco).Wrap();
    b.Box(112, y, 84, 30);
    // Place and issue date come from two different queries but share one item, so the date follows
    // the city name directly whatever its length.
    dado(b, 114, y + 2, 80, [&empresa, &linhas] {
        return campo(empresa, "CIDADE") + QStringLiteral(", ") + campo(linhas, "Emissão");
    });
    b.HLine(y + 22, 116, 76);
}

// The closing block of the classic rural note: the bank clause, place and
// date and the company's signature; the Spanish variant moves the boxes.
void rodapeRural(Band &b, double y, Query &linhas, Query &empresa, bool espanhol)
{
    // In Portuguese the clause box (0 to 100) and the signature box (102 to 196) stand side by
    // side. In Spanish the clause box takes nearly the full width, 1.32 to 192.61, and the
    // signature has to go below it.
    const double box1Left = espanhol ? 1.32 : 0, box1Width = espanhol ? 191.29 : 100;
    const double box2Left = espanhol ? 28.05 : 102, box2Width = espanhol ? 134.14 : 94;
    b.Box(box1Left, y, box1Width, 20);
    b.Label(box1Left + 2, y + 2,
            QCoreApplication::translate("DocumentosFinanceiros", "Não tendo sido descontada ou colocada em"));
    b.Label(box1Left + 2, y + 7,
            QCoreApplication::translate("DocumentosFinanceiros", "cobrança em Banco, esta N.P.R. será liquidada"));
    b.Label(box1Left + 2, y + 12,
            QCoreApplication::translate("DocumentosFinanceiros", "em escritório na praça de sua emissão."));
    // The clause box is 20 high, so 22 puts the Spanish signature block 2 below it. The further
    // offsets all start from y2 and follow along.
    const double y2 = espanhol ? y + 22 : y;
    // Only the side by side arrangement frames the signature. In Spanish box2Left and box2Width
    // are still used, to place the signature line.
    if (!espanhol)
        b.Box(box2Left, y2, box2Width, 20);
    const double lugar = espanhol ? 2.65 : box2Left + 2;
    const double emissao = espanhol ? 67.21 : box2Left + 40;
    dado(b, lugar, y2 + 2, 60, [&empresa] { return campo(empresa, "CIDADE") + QStringLiteral(", "); });
    dado(b, emissao, y2 + 2, 52, [&linhas] { return campo(linhas, "Emissão"); });
    // The line is inset 4 at each end of the second box: 106 to 192 in Portuguese, 32.05 to 158.19
    // in Spanish.
    b.HLine(y2 + 13, box2Left + 4, box2Width - 8);
    dado(b, espanhol ? 48.95 : box2Left + 2, y2 + 14, espanhol ? 120 : box2Width - 4,
         [&empresa] { return campo(empresa, "RAZAO_SOCIAL"); })
        .AlignCenter();
}

// One copy of the classic rural note. The labels choose their language while the report is built,
// but the day and the amount read `o.espanhol` when the row prints, so the options must not change
// in between or the languages would mix.
void copiaRural(Band &b, double topo, Query &linhas, Query &empresa, const Opcoes &o, bool primeira)
{
    vias(b, topo, primeira);
    blocoEmpresa(b, topo, empresa, o, primeira);
    double y = topo + 24;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "   Nota Promissória Rural "))
        .Bold()
        .FontSize(14);
    // The empty currency hands the choice to the row's SIFRAO, so this note can be issued in
    // another currency than the real.
    caixaVencimento(b, y, linhas, QString());
    y += 18;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Aos"));
    dado(b, 10, y, 34, [&linhas, &o] { return dia(linhas, o.espanhol); }).Bold();
    b.Label(44, y,
            o.espanhol ? QCoreApplication::translate("DocumentosFinanceiros", " dia(s) del mes de ")
                       : QCoreApplication::translate("DocumentosFinanceiros", " dia(s) do mes de "));
    dado(b, 74, y, 50, [&linhas] { return campo(linhas, "Mes Ano Vencimento"); }).Bold();
    b.Label(126, y, QCoreApplication::translate("DocumentosFinanceiros", " por esta "));
    b.Label(142, y, QCoreApplication::translate("DocumentosFinanceiros", "NOTA PROMISSÓRIA RURAL")).Bold();
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "pagaremos à "));
    dado(b, 25, y, 107, [&linhas] { return campo(linhas, "NOME"); }).Bold();
    b.Label(134, y, QCoreApplication::translate("DocumentosFinanceiros", "CNPJ/CPF Nº "));
    dado(b, 156, y, 40, [&linhas] { return campo(linhas, "CPF_CNPJ"); });
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "ou à sua ordem na praça de "));
    dado(b, 49, y, 78, [&empresa] { return campo(empresa, "CIDADE_UF"); });
    b.Label(128, y,
            primeira ? QCoreApplication::translate("DocumentosFinanceiros", "- a quantia de")
                     : QCoreApplication::translate("DocumentosFinanceiros", "a quantia de"));
    y += 5;
    // The two languages take the amount in words from different places: the Spanish text must come
    // ready in VALOR_TOTAL_EXTENSO, while the Portuguese one is worked out from VALOR. A query
    // feeding the Spanish variant has to fill that column.
    dado(b, 2, y, 192, [&linhas, &o] {
        if (o.espanhol)
            return QStringLiteral("(") + campo(linhas, "VALOR_TOTAL_EXTENSO").toUpper() + QStringLiteral(")");
        return ValorPorExtenso(numero(linhas, "VALOR"));
    }).Bold().Wrap();
    y += 11;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "pelo valor da compra que lhe fizemos de"));
    dado(b, 68, y, 16, [&linhas] { return campo(linhas, "CABECAS"); }).Bold();
    // The species text is copied from the options while building, so all rows of one report share
    // it; only the number of heads before it changes by row.
    b.Label(84, y, 112, o.especie);
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Fatura Nº(s)"));
    dado(b, 24, y, 100, [&linhas] { return campo(linhas, "NOTA_ENTRADA"); }).Bold();
    // Only the second copy carries the payable's key. It starts at 130, clear of the invoice
    // numbers, which end at 124.
    if (!primeira) {
        b.Label(130, y, QCoreApplication::translate("DocumentosFinanceiros", "Chave:")).Bold();
        dado(b, 144, y, 40, [&linhas] { return campo(linhas, "SEQUENCIAL_TITULO_PAGAR"); });
    }
    // With the steps above, the footer starts 81 below the top of the copy. Its Spanish form is 22
    // deeper, with the company name at 117, still above the copy mark at 133.3.
    rodapeRural(b, y + 8, linhas, empresa, o.espanhol);
}

// One copy of the receipt. `frase` points to a string that is still empty while the layout is
// built and is filled before each row prints, so it must not be read here, only inside the
// closure.
void copiaRecibo(Band &b, double topo, Query &linhas, Query &empresa, const Opcoes &o, bool primeira,
                 const QString *frase)
{
    vias(b, topo, primeira);
    blocoEmpresa(b, topo, empresa, o, primeira);
    double y = topo + 24;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "  Recibo")).Bold().FontSize(14);
    b.Box(120, y, 76, 9);
    b.Label(122, y + 2, QCoreApplication::translate("DocumentosFinanceiros", "Valor Recebido")).Bold();
    // The row's own symbol is used with no "R$" in its place, so the receipt's query has to
    // provide SIFRAO for each row.
    dado(b, 150, y + 2, 44, [&linhas] {
        return campo(linhas, "SIFRAO") + QStringLiteral(" ") + Valor(numero(linhas, "VALOR"));
    }).Bold().AlignRight();
    y += 13;
    b.Label(2, y,
            QCoreApplication::translate("DocumentosFinanceiros",
                                        "DECLARO, para os devidos fins de direito, ter recebido da firma"));
    y += 5;
    dado(b, 2, y, 192, [&empresa] { return campo(empresa, "RAZAO_SOCIAL"); }).Bold();
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "a importância líquida de"));
    dado(b, 42, y, 40, [&linhas] {
        return campo(linhas, "SIFRAO") + QStringLiteral(" ") + Valor(numero(linhas, "VALOR"));
    }).Bold();
    y += 5;
    // As in the rural note, Spanish prints the row's ready text and Portuguese spells out VALOR.
    dado(b, 2, y, 192, [&linhas, &o] {
        if (o.espanhol)
            return QStringLiteral("(") + campo(linhas, "VALOR_TOTAL_EXTENSO").toUpper() + QStringLiteral(")");
        return ValorPorExtenso(numero(linhas, "VALOR"));
    }).Bold().Wrap();
    y += 11;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "referente ao pagamento de"));
    // The pointer is captured by value and followed at print time, which is how the phrase changes
    // from row to row. The two copies have different item names because their phrases can differ.
    dado(b, 44, y, 150, [frase] { return *frase; }).Named(primeira ? QStringLiteral("FraseVia1")
                                                                    : QStringLiteral("FraseVia2"));
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "relativo ao negócio de compra de gado de"));
    dado(b, 66, y, 80, [&linhas] { return campo(linhas, "NOME"); }).Bold();
    b.Label(146, y, QCoreApplication::translate("DocumentosFinanceiros", ".E.Nº "));
    // The same mask callback used for the company's CNPJ is applied to the rancher's registration,
    // so it has to cope with both kinds of number.
    dado(b, 156, y, 28, [&linhas, &o] {
        const QString rg = campo(linhas, "RG_INSCRICAO");
        return o.mascaraDocumento ? o.mascaraDocumento(rg) : rg;
    });
    b.Label(184, y, QCoreApplication::translate("DocumentosFinanceiros", "UF"));
    dado(b, 190, y, 8, [&linhas] { return campo(linhas, "UF"); });
    y += 6;
    b.Label(2, y, 194,
            QCoreApplication::translate(
                "DocumentosFinanceiros",
                "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, "
                "nada mais tendo a receber. "))
        .Wrap();
    y += 11;
    dado(b, 2, y, 60, [&empresa] { return campo(empresa, "CIDADE") + QStringLiteral(" ,"); });
    dado(b, 62, y, 60, [&linhas] { return campo(linhas, "Emissão"); });
    y += 10;
    b.HLine(y, 100, 90);
    b.Label(100, y + 1, 90, QCoreApplication::translate("DocumentosFinanceiros", "Assinatura")).AlignCenter();
    y += 6;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Nome")).Bold();
    dado(b, 22, y, 100, [&linhas] { return campo(linhas, "NOME"); });
    b.Label(124, y, QCoreApplication::translate("DocumentosFinanceiros", "CPF/CNPJ:")).Bold();
    dado(b, 144, y, 50, [&linhas] { return campo(linhas, "CPF_CNPJ"); });
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Endereço")).Bold();
    dado(b, 22, y, 100, [&linhas] { return campo(linhas, "ENDERECO"); });
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Cidade")).Bold();
    dado(b, 22, y, 100, [&linhas] { return campo(linhas, "CIDADE"); });
    if (!primeira) {
        b.Label(130, y, QCoreApplication::translate("DocumentosFinanceiros", "Chave:")).Bold();
        dado(b, 144, y, 40, [&linhas] { return campo(linhas, "SEQUENCIAL_TITULO_PAGAR"); });
    }
}

// The contract layout's note, one copy.
void copiaContrato(Band &b, double topo, Query &c, const Opcoes &o, bool primeira)
{
    // This layout has no separate company query: the company's data are columns of the contract
    // row itself, with names ending in _EMPRESA, so one query feeds the whole note.
    vias(b, topo, primeira);
    if (!o.logo.isNull())
        b.Image(2, topo + 2, 34, 20).Show(o.logo).Fitting(orvik::report::ImageFit::KeepAspect);
    b.Label(40, topo + 2, QCoreApplication::translate("DocumentosFinanceiros", "Empresa")).Bold();
    dado(b, 60, topo + 2, 100, [&c] { return campo(c, "RAZAO_SOCIAL_EMPRESA"); });
    dado(b, 60, topo + 7, 100, [&c] { return campo(c, "FILIAL_EMPRESA"); });
    dado(b, 60, topo + 12, 100, [&c] { return campo(c, "ENDERECO_EMPRESA"); });
    b.Label(40, topo + 17, QCoreApplication::translate("DocumentosFinanceiros", "Inscr. Est.")).Bold();
    dado(b, 60, topo + 17, 40, [&c] { return campo(c, "INSCRICAO_ESTADUAL_EMPRESA"); });
    b.Label(102, topo + 17, QCoreApplication::translate("DocumentosFinanceiros", "CNPJ")).Bold();
    dado(b, 114, topo + 17, 46, [&c] { return campo(c, "CGC_EMPRESA"); });
    b.Label(162, topo + 2, QCoreApplication::translate("DocumentosFinanceiros", "Fone/Fax")).Bold();
    dado(b, 162, topo + 7, 34, [&c] { return campo(c, "FONE_EMPRESA"); });

    double y = topo + 24;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "   Nota Promissória Rural "))
        .Bold()
        .FontSize(14);
    // The currency is passed in, as in the plain promissory note, so the contract query needs no
    // SIFRAO column.
    caixaVencimento(b, y, c, QStringLiteral("R$"));
    y += 18;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "Aos"));
    // The whole date phrase is one item, so its words flow together whatever the length of the day
    // and month, where the classic note uses separate positions.
    dado(b, 10, y, 112, [&c] {
        return orvik::DiaExtenso(int(numero(c, "DIA_VENCIMENTO"))) +
               QCoreApplication::translate("DocumentosFinanceiros", " dia(s) do mês de ") + campo(c, "MES_VENCIMENTO") +
               QStringLiteral(" de ") + campo(c, "ANO_VENCIMENTO");
    }).Bold();
    b.Label(126, y, QCoreApplication::translate("DocumentosFinanceiros", " por esta "));
    b.Label(142, y, QCoreApplication::translate("DocumentosFinanceiros", "NOTA PROMISSÓRIA RURAL")).Bold();
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "pagaremos à "));
    dado(b, 25, y, 107, [&c] { return campo(c, "RAZAO_SOCIAL_FORNECEDOR"); }).Bold();
    b.Label(134, y, QCoreApplication::translate("DocumentosFinanceiros", "CNPJ/CPF Nº "));
    dado(b, 156, y, 40, [&c] { return campo(c, "CPF_CNPJ"); });
    y += 5;
    // The bracket opened before the city is closed in the text chosen for each copy; the two
    // endings differ only by the dash on the first copy.
    dado(b, 2, y, 130, [&c, primeira] {
        return QCoreApplication::translate("DocumentosFinanceiros", "na praça de (") + campo(c, "CIDADE_UF_EMPRESA") +
               (primeira ? QCoreApplication::translate("DocumentosFinanceiros", ")- a quantia de")
                         : QCoreApplication::translate("DocumentosFinanceiros", ") a quantia de"));
    });
    y += 5;
    dado(b, 2, y, 192, [&c] { return QStringLiteral("(") + campo(c, "VALOR_EXTENSO").toUpper() + QStringLiteral(")"); })
        .Bold()
        .Wrap();
    y += 11;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "pelo valor da compra que lhe fizemos de"));
    // No separator is put between the heads in words and the species, so a space has to come from
    // one of the two texts. The species is read at print time here.
    dado(b, 68, y, 128, [&c, &o] { return campo(c, "CABECAS_EXTENSO_NPR") + o.especie; });
    y += 5;
    b.Label(2, y, QCoreApplication::translate("DocumentosFinanceiros", "conforme Nota(s) Fiscal(is) Fatura Nº(s)"));
    dado(b, 68, y, 100, [&c] { return campo(c, "NOTA_ENTRADA"); }).Bold();
    y += 5;
    dado(b, 2, y, 192, [&c] { return campo(c, "OBSERVACAO_NPR"); }).Wrap();
    // The wrapped observation gets 14 of height before the place and date. On the second copy the
    // key is set 5 back up into that space, at the right.
    y += 14;
    dado(b, 2, y, 60, [&c] { return campo(c, "CIDADE_EMPRESA"); });
    dado(b, 62, y, 60, [&c] { return campo(c, "Emissão"); });
    b.HLine(y + 12, 110, 80);
    dado(b, 110, y + 13, 80, [&c] { return campo(c, "RAZAO_SOCIAL_EMPRESA"); }).AlignCenter();
    if (!primeira) {
        b.Label(130, y - 5, QCoreApplication::translate("DocumentosFinanceiros", "Chave:")).Bold();
        dado(b, 144, y - 5, 40, [&c] { return campo(c, "SEQUENCIAL_TITULO_PAGAR"); });
    }
}

// A paragraph of the contract page: a bold lead-in (may be empty) and its text.
double paragrafo(Band &b, double y, const QString &negrito, std::function<QString()> texto, double linhas)
{
    // With a lead-in such as "Cláusula 1ª:" the text starts at 24 and has 172 of width; without
    // one it takes the full 196. The wrapped lines stay indented beside the lead-in.
    double x = 0;
    if (!negrito.isEmpty()) {
        b.Label(0, y, negrito).Bold();
        x = 24;
    }
    dado(b, x, y, kLargura - x, std::move(texto)).Wrap();
    // The text is not known yet, so its height cannot be measured: the caller estimates the number
    // of lines. Three lines advance 15.8 and two 11.2. A clause that grows needs a higher count,
    // or the next one prints over it.
    return y + linhas * 4.6 + 2;
}

// A centred chapter title; like paragrafo it returns the position where the next element starts, 7
// further down.
double capitulo(Band &b, double y, const QString &titulo)
{
    b.Label(0, y, kLargura, titulo).Bold().AlignCenter();
    return y + 7;
}

// The contract itself, laid out top to bottom by passing `y` through paragrafo and capitulo, so a
// new clause moves everything after it. With the present line counts the body ends at 177.8 and
// the last witness line is at 235.8, within the 282.6 of the band.
void paginaContrato(Band &b, Query &c, const Opcoes &o)
{
    // A small reader over the contract row. The closures below copy it by value, and the copy
    // still refers to the caller's query, so it stays valid after this function returns.
    const auto v = [&c](const char *nome) { return campo(c, nome); };
    double y = 0;
    b.Label(60, y, 136,
            QCoreApplication::translate("DocumentosFinanceiros", "INSTRUMENTO PARTICULAR DE COMPRA E VENDA"))
        .Bold()
        .AlignRight();
    b.Label(60, y + 5, 136,
            QCoreApplication::translate("DocumentosFinanceiros", "DE BOVINOS PARA ABATE, QUE ENTRE SI FIRMAM"))
        .Bold()
        .AlignRight();
    dado(b, 60, y + 10, 136,
         [v] { return v("RAZAO_SOCIAL_EMPRESA") + QCoreApplication::translate("DocumentosFinanceiros", " E,"); })
        .Bold()
        .AlignRight();
    if (!o.logo.isNull())
        b.Image(0, y, 40, 20).Show(o.logo).Fitting(orvik::report::ImageFit::KeepAspect);
    // Starts the body below the 20 high logo and the three title lines beside it, whatever the
    // logo's presence.
    y = 26;
    y = paragrafo(
        b, y, {},
        [v] {
            return v("RAZAO_SOCIAL_FORNECEDOR") +
                   QCoreApplication::translate("DocumentosFinanceiros",
                                               ", brasileiro, pecuarista, inscrição estadual ") +
                   v("RG_INSCRICAO") + QCoreApplication::translate("DocumentosFinanceiros", ", CPF/CNPJ ") +
                   v("CPF_CNPJ") + QCoreApplication::translate("DocumentosFinanceiros", ", domiciliado em ") +
                   v("ENDERECO") +
                   QCoreApplication::translate("DocumentosFinanceiros",
                                               ", doravante denominado simplesmente \"VENDEDOR\";");
        },
        3);
    y = paragrafo(
        b, y, {},
        [v] {
            return v("RAZAO_SOCIAL_EMPRESA") +
                   QCoreApplication::translate("DocumentosFinanceiros",
                                               ", pessoa jurídica de direito privado, inscrita no CNPJ sob o nº ") +
                   v("CGC_EMPRESA") + QCoreApplication::translate("DocumentosFinanceiros", ", estabelecida em ") +
                   v("FILIAL_EMPRESA") + QCoreApplication::translate("DocumentosFinanceiros", ", na cidade de ") +
                   v("CIDADE_EMPRESA") + QCoreApplication::translate("DocumentosFinanceiros", ", Estado de ") +
                   v("UF_EMPRESA") +
                   QCoreApplication::translate(
                       "DocumentosFinanceiros",
                       ", neste ato representada por seu representante legal, doravante denominada simplesmente "
                       "\"COMPRADORA\".");
        },
        3);
    y = capitulo(b, y, QCoreApplication::translate("DocumentosFinanceiros", "CAPÍTULO I - DO OBJETO"));
    y = paragrafo(
        b, y, QCoreApplication::translate("DocumentosFinanceiros", "Cláusula 1ª:"),
        [v] {
            return QCoreApplication::translate("DocumentosFinanceiros",
                                               "O presente contrato tem por objeto a venda de ") +
                   v("CABECAS") + QStringLiteral(" (") + v("CABECAS_EXTENSO") +
                   QCoreApplication::translate(
                       "DocumentosFinanceiros",
                       ") cabeças de bovinos de propriedade do VENDEDOR, vacinados e livres de doenças, conforme "
                       "documento veterinário anexo.");
        },
        3);
    y = capitulo(b, y,
                 QCoreApplication::translate("DocumentosFinanceiros", "CAPÍTULO II - DO PREÇO E FORMA DE PAGAMENTO"));
    // Captures the query as well as the reader because the price is needed as a number for
    // formatting, while its wording comes ready from VALOR_CONTRATO_EXTENSO. The two columns have
    // to agree.
    y = paragrafo(
        b, y, QCoreApplication::translate("DocumentosFinanceiros", "Cláusula 2ª:"),
        [&c, v] {
            return QCoreApplication::translate("DocumentosFinanceiros", "O preço total é de ") + QStringLiteral("R$ ") +
                   Valor(numero(c, "VALOR_VENCIMENTOS")) + QStringLiteral(" (") + v("VALOR_CONTRATO_EXTENSO") +
                   QCoreApplication::translate("DocumentosFinanceiros",
                                               "), representado pela(s) nota(s) fiscal(is) fatura ") +
                   v("NOTA_ENTRADA_CONTRATO") +
                   QCoreApplication::translate("DocumentosFinanceiros", ", que a COMPRADORA pagará ao VENDEDOR.");
        },
        3);
    y = paragrafo(
        b, y, QCoreApplication::translate("DocumentosFinanceiros", "Cláusula 3ª:"),
        [v] {
            return QCoreApplication::translate(
                       "DocumentosFinanceiros",
                       "O pagamento será feito por nota promissória rural vinculada a transferência eletrônica para a "
                       "conta corrente ") +
                   v("CONTA_CORRENTE_FORNECEDOR") + QCoreApplication::translate("DocumentosFinanceiros", ", agência ") +
                   v("CODIGO_AGENCIA") + QCoreApplication::translate("DocumentosFinanceiros", ", banco ") +
                   v("DESCRICAO_BANCO") +
                   QCoreApplication::translate("DocumentosFinanceiros",
                                               " do VENDEDOR, servindo o comprovante da transferência como quitação.");
        },
        3);
    y = capitulo(b, y, QCoreApplication::translate("DocumentosFinanceiros", "CAPÍTULO III - DO PRAZO DO PAGAMENTO"));
    y = paragrafo(
        b, y, QCoreApplication::translate("DocumentosFinanceiros", "Cláusula 4ª:"),
        [v] {
            return QCoreApplication::translate("DocumentosFinanceiros",
                                               "O pagamento será efetuado nos seguintes vencimentos: ") +
                   v("VENCIMENTO_CONTRATO") + '.';
        },
        2);
    y = capitulo(b, y, QCoreApplication::translate("DocumentosFinanceiros", "CAPÍTULO IV - DAS DISPOSIÇÕES FINAIS"));
    y = paragrafo(
        b, y, QCoreApplication::translate("DocumentosFinanceiros", "Cláusula 5ª:"),
        [] {
            return QCoreApplication::translate(
                "DocumentosFinanceiros",
                "Este instrumento não poderá ser endossado, transferido ou cedido sem o consentimento da outra "
                "parte.");
        },
        2);
    y = paragrafo(
        b, y, QCoreApplication::translate("DocumentosFinanceiros", "Cláusula 6ª:"),
        [v] {
            return QCoreApplication::translate("DocumentosFinanceiros", "Fica eleito o foro da comarca de ") +
                   v("CIDADE_EMPRESA") + '/' + v("UF_EMPRESA") +
                   QCoreApplication::translate("DocumentosFinanceiros",
                                               " para dirimir as questões oriundas deste instrumento.");
        },
        2);
    y = paragrafo(
        b, y, {},
        [] {
            return QCoreApplication::translate(
                "DocumentosFinanceiros",
                "E, por estarem assim justas e contratadas, as partes assinam o presente instrumento em duas "
                "vias de igual teor e forma.");
        },
        2);
    dado(b, 60, y + 2, 136, [v] {
        return v("CIDADE_EMPRESA") + QStringLiteral(" - ") + v("UF_EMPRESA") + QStringLiteral(", ") + v("Emissão");
    }).AlignRight();
    y += 22;
    b.HLine(y, 0, 90);
    b.HLine(y, 106, 90);
    dado(b, 0, y + 1, 90, [v] { return v("RAZAO_SOCIAL_EMPRESA"); }).AlignCenter();
    dado(b, 106, y + 1, 90, [v] { return v("RAZAO_SOCIAL_FORNECEDOR"); }).AlignCenter();
    b.Label(0, y + 6, 90, QCoreApplication::translate("DocumentosFinanceiros", "COMPRADORA")).Bold().AlignCenter();
    b.Label(106, y + 6, 90, QCoreApplication::translate("DocumentosFinanceiros", "VENDEDOR")).Bold().AlignCenter();
    y += 16;
    b.Label(0, y, QCoreApplication::translate("DocumentosFinanceiros", "Testemunhas:")).Bold();
    // One blank set of name, CPF and RG for each of two witnesses, aligned with the left edges of
    // the two signature lines above.
    for (double x : {0.0, 106.0}) {
        b.Label(x, y + 8, QCoreApplication::translate("DocumentosFinanceiros", "Nome:"));
        b.Label(x, y + 14, QCoreApplication::translate("DocumentosFinanceiros", "CPF:"));
        b.Label(x, y + 20, QCoreApplication::translate("DocumentosFinanceiros", "RG:"));
    }
}

} // namespace

// Two decimals with thousands grouping. The second section of the mask serves negative values and
// keeps the minus in front; zero uses the first and prints its decimals.
QString Valor(double valor) { return orvik::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), valor); }

// The Portuguese wording of an amount in capitals and brackets. The brackets are part of the
// result, so callers add none; the Spanish branches build the same form by hand from the row's
// text.
QString ValorPorExtenso(double valor)
{
    return QStringLiteral("(") + orvik::TExtenso().Texto(valor).toUpper() + QStringLiteral(")");
}

// Formats a nine digit number as eight digits, a dash and the last digit: "123456789" and
// "12.345.678-9" both give "12345678-9". Masking an already masked number changes nothing.
QString MascaraRuc(const QString &documento)
{
    QString digitos = documento;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // Any other digit count returns the original argument, not the stripped digits, so other kinds
    // of document keep their punctuation and an empty text stays empty.
    if (digitos.size() != 9)
        return documento;
    return digitos.left(8) + '-' + digitos.mid(8);
}

// Chooses the opening words of the receipt's phrase: total, part or balance of the net total, or
// nothing. The copies have separate rules and can disagree: with q = 2, L = 80 and valor = 100 the
// first says "saldo" and the second "parcial".
QString PrefixoRecibo(bool primeiraVia, int q, double L, double valor, double valorNota, bool espanhol)
{
    // Compared in cents: the running total is a sum of binary fractions.
    const auto centavos = [](double v) { return qRound64(v * 100); };
    const bool liquidoIgual = centavos(L) == centavos(valor);
    const char *pt = nullptr;
    const char *es = nullptr;
    if (primeiraVia) {
        // The first copy also accepts a match with the note's value. With q = 1, L = 90, valor =
        // 100 and valorNota = 100 it says "total líquido", while the second copy gets no prefix.
        if (q == 1 && (liquidoIgual || centavos(valorNota) == centavos(valor))) {
            pt = "total líquido da ";
            es = "total liquido de la factura  ";
        } else if (q > 1 && centavos(L) > centavos(valor)) {
            pt = "parcial do total líquido da ";
            // Reached with L equal to or below the value, since the larger case was taken above:
            // the first copy treats both as the balance.
            es = "parcial do total líquido de la factura   ";
        } else if (q > 1) {
            pt = "saldo do total líquido da ";
            es = "saldo do total líquido de la factura  ";
        }
    } else {
        if (q == 1 && liquidoIgual) {
            pt = "total líquido da ";
            es = "total líquido de la factura  ";
        } else if (q > 1 && !liquidoIgual) {
            // Here any difference in cents, above or below, makes it a part; only an exact match
            // falls through to the balance.
            pt = "parcial do total líquido da ";
            es = "parcial do total líquido de la factura  ";
        } else if (q > 1) {
            pt = "saldo do total líquido da ";
            es = "saldo do total líquido de la factura  ";
        }
    }
    // No case applied: q = 1 without a matching amount, or q below 1. The two languages are set
    // together, so testing one pointer covers both, and the caller gets an empty text.
    if (!pt)
        return {};
    return QString::fromUtf8(espanhol ? es : pt);
}

// `linhas` drives the report and `empresa` is only read, so nothing here moves it: it must already
// stand on the company's row. The issuer's texts are copied into labels and need not outlive this
// call.
std::unique_ptr<Report> NotaPromissoria(Query &linhas, Query &empresa, const Emitente &emitente, bool diaEspanhol)
{
    auto r = novo(QCoreApplication::translate("DocumentosFinanceiros", "Nota Promissória"), linhas);
    // The height is that of two copies, so each row of the query fills one band with both of them.
    Band &b = r->Detail(2 * kCopia);
    copiaPromissoria(b, 0, linhas, empresa, emitente, diaEspanhol, true);
    copiaPromissoria(b, kCopia, linhas, empresa, emitente, diaEspanhol, false);
    return r;
}

// Unlike the issuer of the plain note, `opcoes` is kept by reference in the print closures, so the
// caller must hold the same object until printing ends.
std::unique_ptr<Report> NotaPromissoriaRural(Query &linhas, Query &empresa, const Opcoes &opcoes)
{
    auto r = novo(QCoreApplication::translate("DocumentosFinanceiros", "Nota Promissória Rural"), linhas);
    Band &b = r->Detail(2 * kCopia);
    copiaRural(b, 0, linhas, empresa, opcoes, true);
    copiaRural(b, kCopia, linhas, empresa, opcoes, false);
    return r;
}

// Needs just the contract query, which supplies company, rancher and note alike; it and the
// options must live until the report has printed.
std::unique_ptr<Report> NotaPromissoriaRuralContrato(Query &contrato, const Opcoes &opcoes, int paginas)
{
    auto r = novo(QCoreApplication::translate("DocumentosFinanceiros", "Nota Promissória Rural"), contrato);
    Band &b = r->Detail(2 * kCopia);
    copiaContrato(b, 0, contrato, opcoes, true);
    copiaContrato(b, kCopia, contrato, opcoes, false);
    // The contract goes into the summary band, so it follows the notes once instead of repeating
    // per row. With `paginas` at 1 or less just the notes are printed.
    if (paginas >= 2) {
        Band &pagina = r->Summary(2 * kCopia);
        paginaContrato(pagina, contrato, opcoes);
    }
    return r;
}

// The receipt, whose phrase is left to the caller: `frase` is asked for each copy's text and can
// use the row being printed.
std::unique_ptr<Report> Recibo(Query &linhas, Query &empresa, const Opcoes &opcoes,
                               std::function<QString(bool primeiraVia)> frase)
{
    auto r = novo(QCoreApplication::translate("DocumentosFinanceiros", "Recibo"), linhas);
    Band &b = r->Detail(2 * kCopia);
    // Both copies' phrases, worked out once per line before its band prints.
    auto frases = std::make_shared<std::pair<QString, QString>>();
    // The band's handler runs before its items take their text, so both strings are ready when the
    // closures in copiaRecibo read them. The callback is called for the first copy and then for
    // the second, an order that matters if it keeps state.
    b.BeforePrint = [frases, frase = std::move(frase)](Band &) {
        frases->first = frase(true);
        frases->second = frase(false);
    };
    // The items receive bare addresses inside the shared pair. The strings are reassigned for each
    // row but the pair never moves, so the addresses stay good.
    copiaRecibo(b, 0, linhas, empresa, opcoes, true, &frases->first);
    // The band's handler keeps the pair the items point to alive.
    copiaRecibo(b, kCopia, linhas, empresa, opcoes, false, &frases->second);
    return r;
}

} // namespace settlement::documentos
