// The trade-bill report of the boleto engine ("ppRpDuplicata"): the bills of
// the outgoing notes under scratch key 8, each printed twice on an A4 page.
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/Extenso.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"

using namespace orvik;
using namespace orvik::report;

// Builds both halves of the union from one template, so their column lists cannot drift apart. The
// rows of scratch key 8 must be written before the query runs, or it finds no notes. Titles of
// companies outside EMPRESAS_PERMITIDAS drop out, while a title without a customer row still gives
// a bill with the payer fields blank. The COALESCE calls keep a single null, such as a missing
// street number, from turning a whole concatenated line into null.
QString TF_eDocImpressaoBoleto::SqlDuplicata()
{
    // A bill per title of each note: titles of the note itself carry their own
    // value; titles of the note's order only carry the note's total.
    const QString parte = QStringLiteral(R"SQL(SELECT e.RAZAO_SOCIAL EMPRESA,
       COALESCE(e.ENDERECO, '') || COALESCE(', ' || e.NUMERO, '') ENDERECO_EMPRESA, e.BAIRRO BAIRRO_EMPRESA,
       COALESCE(e.CIDADE, '') || '-' || COALESCE(e.UF, '') || '             ' || 'Fone ' || COALESCE(e.FONE, '') CIDADE_FONE_EMPRESA,
       'Insc. CNPJ: ' || COALESCE(e.CGC, '') || '             ' || 'Insc. Est.: ' || COALESCE(e.INSCRICAO_ESTADUAL, '') CNPJ_INSC_EMPRESA,
       n.NOTA_SAIDA NUMERO_FATURA, n.VALOR_TOTAL VALOR_FATURA, t.NUMERO_TITULO NUMERO_DUPLICATA, %VALOR% VALOR_DUPLICATA,
       t.DATA_EMISSAO, t.DATA_VENCIMENTO, t.DESCONTO, t.DATA_DESCONTO,
       c.RAZAO_SOCIAL SACADO, COALESCE(c.ENDERECO, '') || COALESCE(', ' || c.NUMERO, '') ENDERECO, c.CIDADE, c.UF, c.CEP,
       ORVIK.FORMATA_CNPJ(c.CGC) CNPJ, c.INSCRICAO_ESTADUAL, n.SEQUENCIAL_NOTA_SAIDA, t.SEQUENCIAL_TITULO_RECEBER,
       e.LOGOTIPO,
       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ' ||
       e.RAZAO_SOCIAL || '., ou à sua ordem na praça e vencimento acima indicados.' MENSAGEM
  FROM ORVIK_MAT.NOTA_SAIDA n
  %LIGACAO%
  JOIN ORVIK_FIN.TITULO_RECEBER t ON t.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER
  JOIN ORVIK_FIS.EMPRESA e ON e.CODIGO_EMPRESA = t.CODIGO_EMPRESA
  LEFT JOIN ORVIK_FIN.CLIENTE c ON c.CODIGO_CLIENTE = t.CODIGO_CLIENTE
 WHERE n.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 8)
   AND t.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS))SQL");
    // Titles linked directly to the note. With a note of 1000.00 split into two titles of 500.00,
    // each bill shows 500.00 as its own value and 1000.00 as the invoice value.
    QString daNota = parte;
    daNota.replace(QStringLiteral("%VALOR%"), QStringLiteral("t.VALOR"))
        .replace(QStringLiteral("%LIGACAO%"),
                 QStringLiteral("JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.SEQUENCIAL_NOTA_SAIDA = "
                                "n.SEQUENCIAL_NOTA_SAIDA"));
    // Titles reached through the order, whose link names a different note. If the order's title is
    // linked to note A and note B of 300.00 is being printed, the bill for B shows 300.00,
    // whatever the title's value. UNION ALL removes no duplicates, so NOT EXISTS is what keeps a
    // title already found by the first half from being billed again for the same note.
    QString doPedido = parte;
    doPedido.replace(QStringLiteral("%VALOR%"), QStringLiteral("n.VALOR_TOTAL"))
        .replace(QStringLiteral("%LIGACAO%"),
                 QStringLiteral("JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.SEQUENCIAL_PEDIDO = n.SEQUENCIAL_PEDIDO\n"
                                "   AND r.SEQUENCIAL_NOTA_SAIDA <> n.SEQUENCIAL_NOTA_SAIDA\n"
                                "   AND NOT EXISTS (SELECT 1 FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER x\n"
                                "                    WHERE x.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER\n"
                                "                      AND x.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA)"));
    // The sort applies to the combined rows and sets the page order: payer, then invoice, then due
    // date.
    return QStringLiteral("SELECT /*PRG# 9070*/ * FROM (") + daNota + QStringLiteral("\nUNION ALL\n") + doPedido +
           QStringLiteral(") d ORDER BY d.SACADO, d.NUMERO_FATURA, d.DATA_VENCIMENTO");
}

// Must run before ExportaDuplicatasPdf or VisualizaDuplicatas, which print whatever Q_Duplicata
// holds and do not open it. False means that there is no bill to print.
bool TF_eDocImpressaoBoleto::AbreDuplicatas()
{
    // Closing first makes a repeated call run the query again, so it picks up notes selected since
    // the last one.
    Q_Duplicata->Close();
    Q_Duplicata->Open();
    return !Q_Duplicata->IsEmpty();
}

namespace {

// One copy of the bill, `y` millimetres down the band.
void desenhaVia(Band &d, Query &q, double y, const QString &via)
{
    // Horizontal positions derive from the band width, so the right-hand blocks follow a change of
    // page margins; the blocks on the left have fixed positions.
    const double w = d.BandWidth();
    const QString dinheiro = QStringLiteral("#,0.00;-#,0.00");
    d.Image(0, y, 30, 14).DataField = QStringLiteral("LOGOTIPO");
    d.Text(32, y, w - 62, QStringLiteral("EMPRESA")).Bold().FontSize(11);
    d.Label(w - 28, y, 28, via).Bold().AlignRight();
    d.Text(32, y + 5, w - 62, QStringLiteral("ENDERECO_EMPRESA")).FontSize(8);
    d.Text(32, y + 8.5, w - 62, QStringLiteral("CIDADE_FONE_EMPRESA")).FontSize(8);
    d.Text(32, y + 12, w - 62, QStringLiteral("CNPJ_INSC_EMPRESA")).FontSize(8);
    // `y` is the function's own copy and moves down block by block, 96 mm in total. The last label
    // starts 13 mm below that, at 109 mm, so changing any step shifts everything under it and eats
    // into the room before the second copy.
    y += 17;
    d.Label(0, y, 40, TF_eDocImpressaoBoleto::tr("DATA DE EMISSÃO:")).Bold().FontSize(8);
    d.Text(40, y, 30, QStringLiteral("DATA_EMISSAO")).Format(QStringLiteral("dd/mm/yyyy")).FontSize(8);
    d.Box(w - 62, y - 1, 62, 16);
    d.Label(w - 61, y, 60, TF_eDocImpressaoBoleto::tr("Para uso da Instituição Financeira")).FontSize(7).AlignCenter();
    y += 5;
    // Invoice and bill boxes.
    d.Box(0, y, 50, 14);
    d.Label(1, y + 0.5, 48, TF_eDocImpressaoBoleto::tr("F A T U R A")).Bold().FontSize(8).AlignCenter();
    d.Label(1, y + 4.5, 22, TF_eDocImpressaoBoleto::tr("Valor R$")).FontSize(7);
    d.Text(1, y + 8.5, 22, QStringLiteral("VALOR_FATURA")).Format(dinheiro).FontSize(8);
    d.Label(25, y + 4.5, 24, TF_eDocImpressaoBoleto::tr("Número")).FontSize(7);
    d.Text(25, y + 8.5, 24, QStringLiteral("NUMERO_FATURA")).FontSize(8);
    // Ends at w - 64, which leaves 2 mm before the bank's box at w - 62, the same gap as after the
    // invoice box.
    d.Box(52, y, w - 116, 14);
    d.Label(53, y + 0.5, w - 118, TF_eDocImpressaoBoleto::tr("D U P L I C A T A")).Bold().FontSize(8).AlignCenter();
    // Three equal columns starting at 53 and ending at w - 65, 1 mm inside the box. A band 197.3
    // mm wide gives columns of about 26.4 mm.
    const double c = (w - 118) / 3;
    d.Label(53, y + 4.5, c, TF_eDocImpressaoBoleto::tr("Valor R$")).FontSize(7);
    d.Text(53, y + 8.5, c, QStringLiteral("VALOR_DUPLICATA")).Format(dinheiro).FontSize(8);
    d.Label(53 + c, y + 4.5, c, TF_eDocImpressaoBoleto::tr("N° Ordem")).FontSize(7);
    d.Text(53 + c, y + 8.5, c, QStringLiteral("NUMERO_DUPLICATA")).FontSize(8);
    d.Label(53 + 2 * c, y + 4.5, c, TF_eDocImpressaoBoleto::tr("VENCIMENTO")).FontSize(7);
    d.Text(53 + 2 * c, y + 8.5, c, QStringLiteral("DATA_VENCIMENTO")).Format(QStringLiteral("dd/mm/yyyy")).FontSize(8);
    y += 16;
    d.Label(0, y, 25, TF_eDocImpressaoBoleto::tr("Desconto de ")).FontSize(8);
    d.Text(25, y, 25, QStringLiteral("DESCONTO")).Format(dinheiro).FontSize(8);
    d.Label(52, y, 10, TF_eDocImpressaoBoleto::tr("até")).FontSize(8);
    d.Text(62, y, 25, QStringLiteral("DATA_DESCONTO")).Format(QStringLiteral("dd/mm/yyyy")).FontSize(8);
    y += 5;
    // Payer.
    d.Box(0, y, w, 27);
    // QT_TRANSLATE_NOOP only marks the captions for translation; the lookup happens in tr() when
    // they are drawn, and needs the same context name. CIDADE appears twice because the city also
    // serves as the place of payment.
    const struct {
        const char *legenda;
        const char *campo;
    } sacado[] = {
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Nome Sacado:"), "SACADO"},
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Endereço:"), "ENDERECO"},
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Município:"), "CIDADE"},
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Estado:"), "UF"},
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Cep:"), "CEP"},
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Praça Pagto.:"), "CIDADE"},
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Insc. CNPJ N°:"), "CNPJ"},
        {QT_TRANSLATE_NOOP("TF_eDocImpressaoBoleto", "Inscr. Est. N°:"), "INSCRICAO_ESTADUAL"},
    };
    // The bound must match the number of entries in `sacado`. The first four fill the left column
    // and the rest the right one.
    for (int i = 0; i < 8; ++i) {
        const double x = i < 4 ? 1 : w / 2 + 1;
        // The row restarts at the top for the second column: entry 5 lands in row 1, 7.3 mm below
        // the top of the box, and the last row starts at 19.9 mm of its 27 mm.
        const double yy = y + 1 + (i % 4) * 6.3;
        d.Label(x, yy, 25, TF_eDocImpressaoBoleto::tr(sacado[i].legenda)).FontSize(7).Bold();
        d.Text(x + 25, yy, w / 2 - 28, QLatin1String(sacado[i].campo)).FontSize(8);
    }
    y += 29;
    d.Box(0, y, w, 12);
    d.Label(1, y + 1, 20, TF_eDocImpressaoBoleto::tr("VALOR POR")).FontSize(7).Bold();
    d.Label(1, y + 5, 20, TF_eDocImpressaoBoleto::tr("EXTENSO")).FontSize(7).Bold();
    LabelItem &extenso = d.Label(22, y + 2, w - 24, QString());
    extenso.Wrap().FontSize(8);
    // The amount in words depends on the bill being printed, so the caption is set at print time
    // from the query's current row. The lambda holds `q` by reference, so the query must stay
    // alive and open until the report has been produced.
    extenso.BeforePrint = [&q](LabelItem &item) {
        // Static, so one converter is built on first use and serves both copies of every bill.
        static const TExtenso porExtenso;
        item.Caption = QStringLiteral("** ") +
                       porExtenso.Texto(q.FieldByName(QStringLiteral("VALOR_DUPLICATA")).AsFloat()) +
                       QStringLiteral(" **");
    };
    y += 14;
    d.Text(0, y, w, QStringLiteral("MENSAGEM")).Wrap().FontSize(8);
    y += 10;
    d.Label(0, y + 5, 60, TF_eDocImpressaoBoleto::tr("Em ______/_______/_______")).FontSize(8);
    d.Label(0, y + 10, 60, TF_eDocImpressaoBoleto::tr("Data do Aceite")).FontSize(7);
    d.HLine(y + 9, 70, 55);
    d.Label(70, y + 10, 55, TF_eDocImpressaoBoleto::tr("Assinatura do Sacado")).FontSize(7).AlignCenter();
    d.HLine(y + 9, w - 60, 60);
    d.Text(w - 60, y + 10, 60, QStringLiteral("EMPRESA")).FontSize(7).AlignCenter();
    d.Label(w - 60, y + 13, 60, TF_eDocImpressaoBoleto::tr("Assinatura do emitente")).FontSize(7).AlignCenter();
}

std::unique_ptr<Report> montaDuplicatas(Query &q)
{
    auto r = std::make_unique<Report>(TF_eDocImpressaoBoleto::tr("Duplicata"));
    r->Page.Size = QPageSize::A4;
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(q);
    // A4 is 297 mm high and the two margins take 12.7 mm, which leaves 284.3 mm. A 282 mm band
    // therefore fits once per page and gives each bill its own sheet; a taller band would no
    // longer fit from 284.3 mm on.
    Band &d = r->Detail(282);
    desenhaVia(d, q, 0, TF_eDocImpressaoBoleto::tr("1ª Via"));
    d.HLine(140).Dashed();
    // Starts 3 mm below the dashed line. Its last label falls at 252 mm, still within the band.
    desenhaVia(d, q, 143, TF_eDocImpressaoBoleto::tr("2ª Via"));
    return r;
}

} // namespace

void TF_eDocImpressaoBoleto::ExportaDuplicatasPdf(const QString &Arquivo)
{
    montaDuplicatas(*Q_Duplicata)->ExportPdf(Arquivo);
}

void TF_eDocImpressaoBoleto::VisualizaDuplicatas()
{
    auto r = montaDuplicatas(*Q_Duplicata);
    // Declared after the report so that it is destroyed first; the preview never outlives the
    // report it shows.
    TF_Preview preview(this);
    preview.Execute(*r);
}
