/*
 * Holds the three statements and builds the report that joins them on paper. The outer statement
 * gives one row for each selected note, and the report groups on the note key with a page for
 * each. Before a group header prints, the titles and products statements are run again with that
 * note's key, so the nested reports in the header and the detail show its rows. The caller opens
 * the outer query first and keeps all three alive until the report is done.
 */
#include "notes_out/faturadas/DocumentoSemValidade.h"

#include "framework/db/Query.h"
#include "framework/report/Report.h"

#include <QCoreApplication>

using namespace orvik;

namespace notes_out {

namespace {

// The context must stay equal to the one in the QT_TRANSLATE_NOOP entries below, or their captions
// are not found in the translation.
QString Tr(const char *texto)
{
    return QCoreApplication::translate("TF_Nota_Faturada", texto);
}

// The part after the semicolon is for negative values, which keep two decimals and a leading
// minus.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");

// A small caption over its field's value.
struct Campo {
    // rotulo stays untranslated in the table; Campos translates it while building the band, so a
    // static table does not fix the language.
    const char *rotulo, *campo;
    double x, y, largura;
    // nullptr prints the value as the query gives it.
    const char *formato;
};

// N comes from the array itself, so a new table row needs no count changed. The value goes 4 below
// its caption: with topo 14 and y 6 the caption is at 20 and the value at 24.
template <std::size_t N>
void Campos(report::Band &banda, double topo, const Campo (&campos)[N], bool alinhaNumeros)
{
    for (const Campo &c : campos) {
        banda.Label(c.x, topo + c.y, Tr(c.rotulo)).FontSize(7);
        report::DataItem &v = banda.Text(c.x, topo + c.y + 4, c.largura, QLatin1String(c.campo));
        if (c.formato) {
            v.Format(QLatin1String(c.formato));
            // Reached only for formatted fields. The addressee's formatted fields are dates and
            // stay left, while the carrier's are amounts and go right.
            if (alinhaNumeros)
                v.AlignRight();
        }
    }
}

} // namespace

// Scratch key 0 and the category flag are inner joins, so they filter the notes; company,
// customer, carrier and shipping list are left joins, so a note without one still prints.
// HORA_SAIDA is the time the statement runs, not a stored one. LPAD turns note 123 into 00000123,
// while the qualified ORDER BY sorts on the stored column. TIPO_FRETE becomes the digit explained
// by the legend in the group footer, or null for another letter.
const char *const kSqlDoc =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA, LPAD(CAST(N.NOTA_SAIDA AS varchar), 8, '0') AS NOTA_SAIDA, N.SERIE,\n"
    "       N.DATA_EMISSAO, N.DATA_SAIDA, TO_CHAR(LOCALTIMESTAMP, 'HH24:MI') AS HORA_SAIDA,\n"
    "       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,\n"
    "       COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '') || ' - ' || COALESCE(E.BAIRRO, '')\n"
    "         AS ENDERECO_EMPRESA,\n"
    "       'CEP ' || COALESCE(E.CEP, '') || '    ' || COALESCE(E.CIDADE, '') || ' - ' || COALESCE(E.UF, '')\n"
    "         AS CIDADE_EMPRESA,\n"
    "       'Fone ' || COALESCE(E.FONE, '') || '    ' || 'Fax ' || COALESCE(E.FAX, '') AS FONE_EMPRESA,\n"
    "       'Site ' || COALESCE(E.HOME_PAGE, '') AS SITE_EMPRESA,\n"
    "       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, C.CGC AS CGC_CLIENTE,\n"
    "       C.INSCRICAO_ESTADUAL AS IE_CLIENTE, C.ENDERECO AS ENDERECO_CLIENTE, C.NUMERO AS NUMERO_CLIENTE,\n"
    "       C.CEP AS CEP_CLIENTE, C.BAIRRO AS BAIRRO_CLIENTE, C.CIDADE AS CIDADE_CLIENTE, C.UF AS UF_CLIENTE,\n"
    "       C.FONE AS FONE_CLIENTE,\n"
    "       T.RAZAO_SOCIAL AS RAZAO_SOCIAL_TRANSPORTADORA, T.CNPJ AS CGC_TRANSPORTADORA,\n"
    "       TRIM(COALESCE(T.ENDERECO, '') || ' ' || COALESCE(T.NUMERO, '')) AS ENDERECO_TRANSPORTADORA,\n"
    "       T.CIDADE AS CIDADE_TRANSPORTADORA, T.UF AS UF_TRANSPORTADORA,\n"
    "       T.INSCRICAO_ESTADUAL AS IE_TRANSPORTADORA,\n"
    "       CASE N.TIPO_FRETE WHEN 'C' THEN 1 WHEN 'F' THEN 2 END AS TIPO_FRETE,\n"
    "       R.PLACA_VEICULO, R.UF_PLACA, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA, N.PESO_BRUTO,\n"
    "       N.PESO_LIQUIDO, N.VALOR_TOTAL, N.TOTAL_PRODUTOS\n"
    "  FROM ORVIK_MAT.NOTA_SAIDA N\n"
    "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 0 AND CI.NUMERO = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "                                    AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1\n"
    "  LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    " ORDER BY N.NOTA_SAIDA";

const char *const kSqlTit =
    "SELECT T.NUMERO_TITULO AS NDUP,\n"
    "       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'o' THEN T.DATA_VENCIMENTO_ORIGINAL ELSE T.DATA_VENCIMENTO END\n"
    "         AS DVENC,\n"
    "       T.VALOR * NVL(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, N.DATA_EMISSAO), 1) AS VDUP\n"
    "  FROM ORVIK_MAT.NOTA_SAIDA N\n"
    "  JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "    ON R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "    OR (NVL(R.SEQUENCIAL_NOTA_SAIDA, 0) = 0 AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)\n"
    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota\n"
    " ORDER BY T.NUMERO_TITULO";

// Units m2 and lt are charged by quantity and the others by weight, and the same CASE feeds both
// PESO and TOTAL_ITEM; change the two together. Ten pieces weighing 25 at 4.00 give 100.00, but 10
// m2 at 4.00 give 40.00.
const char *const kSqlItem =
    "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA,\n"
    "       CASE WHEN TRIM(I.CODIGO_UNIDADE_MEDIDA) IN ('m2', 'lt') THEN I.QUANTIDADE ELSE I.PESO END AS PESO,\n"
    "       I.VALOR_UNITARIO, I.CODIGO_SITUACAO_TRIBUTARIA AS SITUACAO_TRIBUTARIA_ICMS, I.ALIQUOTA_ICMS_NFE,\n"
    "       CASE WHEN TRIM(I.CODIGO_UNIDADE_MEDIDA) IN ('m2', 'lt') THEN I.QUANTIDADE ELSE I.PESO END\n"
    "         * I.VALOR_UNITARIO AS TOTAL_ITEM\n"
    "  FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota\n"
    " ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO";

// The report and its BeforePrint handler hold the queries by reference, so these must outlive the
// returned object. `doc` must be open when the report runs; nothing here opens it.
std::unique_ptr<report::Report> DocumentoSemValidade(Query &doc, Query &tit, Query &item, QImage logotipo)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("Documento sem Validade Fiscal"));
    // A4 is 210 mm wide, which leaves 210 - 12.7 = 197.3 between the margins. The widest line, the
    // note number at 175 + 22 = 197, just fits; check this sum before widening a column.
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(doc);

    Band &ph = r->PageHeader(30);
    // The logo may be null, as when it could not be read. The company lines start at 40 either
    // way, so the layout does not move.
    if (!logotipo.isNull())
        ph.Image(0, 0, 35, 22).Show(logotipo).Fitting(ImageFit::KeepAspect);
    ph.Text(40, 0, 120, "RAZAO_SOCIAL_EMPRESA").Bold().FontSize(12).AlignCenter();
    ph.Text(40, 7, 120, "ENDERECO_EMPRESA").AlignCenter();
    ph.Text(40, 12, 120, "CIDADE_EMPRESA").AlignCenter();
    ph.Text(40, 17, 120, "FONE_EMPRESA").AlignCenter();
    ph.Text(40, 22, 120, "SITE_EMPRESA").AlignCenter();
    ph.Label(165, 0, Tr("No.")).Bold();
    ph.Text(175, 0, 22, "NOTA_SAIDA");
    ph.Label(165, 6, Tr("Série")).Bold();
    ph.Text(175, 6, 22, "SERIE");
    ph.HLine(28);

    // One row a note makes each group a single detail, and NewPage starts every note on its own
    // sheet.
    Group &g = r->AddGroup("SEQUENCIAL_NOTA_SAIDA");
    g.NewPage = true;
    Band &gh = g.Header(60);
    // The note's titles and products, for the note about to print.
    gh.BeforePrint = [&doc, &tit, &item](Band &) {
        // Both queries are refilled here because the header's own nested report needs the titles,
        // and the products print in the detail that follows. The parameter is set between Close
        // and Open so that the statement runs again with the key of the current `doc` row.
        for (Query *q : {&tit, &item}) {
            q->Close();
            q->ParamByName(QStringLiteral("nota")).SetValue(doc.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
            q->Open();
        }
    };
    gh.Label(0, 0, Tr("Fatura")).Bold();
    Report &fatura = gh.SubReport(0, 5, tit);
    fatura.Detail(5).Text(0, 0, 40, "NDUP");
    fatura.Detail().Text(45, 0, 30, "DVENC").Format("dd/mm/yyyy");
    fatura.Detail().Text(80, 0, 35, "VDUP").Format(kValor).AlignRight();
    Band &dest = g.Header();
    // Offset of the whole addressee block, below the titles. Its last row has the value at 14 + 26
    // + 4 = 44, within the header's height of 60.
    const double y0 = 14;
    dest.Label(0, y0, Tr("Destinatário")).Bold();
    // The macro only marks the text for the translation tools and leaves the literal as it is. The
    // field names must match the aliases in kSqlDoc.
    static const Campo destinatario[] = {
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Nome / Razão Social"), "RAZAO_SOCIAL_CLIENTE", 0, 6, 110, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "C N P J / C P F"), "CGC_CLIENTE", 112, 6, 45, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Data da emissão"), "DATA_EMISSAO", 160, 6, 36, "dd/mm/yyyy"},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Endereço"), "ENDERECO_CLIENTE", 0, 16, 90, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Bairro / Distrito"), "BAIRRO_CLIENTE", 92, 16, 45, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "CEP"), "CEP_CLIENTE", 139, 16, 20, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Data saída"), "DATA_SAIDA", 160, 16, 36, "dd/mm/yyyy"},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Município"), "CIDADE_CLIENTE", 0, 26, 60, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Fone / Fax"), "FONE_CLIENTE", 62, 26, 35, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "U. F."), "UF_CLIENTE", 99, 26, 12, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Inscrição Estadual"), "IE_CLIENTE", 113, 26, 45, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Hora da saída"), "HORA_SAIDA", 160, 26, 36, nullptr},
    };
    Campos(dest, y0, destinatario, false);

    // The detail prints once a note; the product rows come from the report nested in it, which
    // walks `item`.
    Band &d = r->Detail(20);
    d.Label(0, 0, Tr("Dados do Produto")).Bold();
    Report &produtos = d.SubReport(0, 5, item);
    // One table drives both heading and value, so they share position and width. `valor` marks the
    // numeric columns, which are formatted and right-aligned.
    const struct {
        const char *titulo, *campo;
        double x, largura;
        bool valor;
    } colunas[] = {
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Cód. Prod."), "CODIGO_PRODUTO", 0, 18, false},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Descrição dos Produtos"), "DESCRICAO", 19, 62, false},
        {nullptr, "QUANTIDADE", 82, 20, true},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Peso"), "PESO", 103, 22, true},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Unid."), "CODIGO_UNIDADE_MEDIDA", 127, 12, false},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Valor Unitário"), "VALOR_UNITARIO", 140, 26, true},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Valor Total"), "TOTAL_ITEM", 167, 29, true},
    };
    Band &cab = produtos.ColumnHeader(5);
    Band &linha = produtos.Detail(5);
    for (const auto &c : colunas) {
        // The quantity column has no title: its values print without a heading.
        if (c.titulo) {
            LabelItem &t = cab.Label(c.x, 0, c.largura, Tr(c.titulo));
            t.Bold().FontSize(7);
            if (c.valor)
                t.AlignRight();
        }
        DataItem &v = linha.Text(c.x, 0, c.largura, QLatin1String(c.campo));
        if (c.valor)
            v.Format(kValor).AlignRight();
    }
    // Adds up the TOTAL_ITEM of the rows in this nested report, not the note's TOTAL_PRODUTOS. It
    // sits at the x and width of that column, so the total lines up under it.
    Band &somaProdutos = produtos.Summary(6);
    somaProdutos.Label(110, 1, 55, Tr("Valor Total de Produtos")).Bold();
    somaProdutos.Calc(167, 1, 29, CalcKind::Sum, "TOTAL_ITEM").Format(kValor).AlignRight();

    // A group footer, so the carrier block comes after the last product of the note.
    Band &gf = g.Footer(34);
    gf.HLine(0);
    gf.Label(0, 1, Tr("Transportador / Volumes Transportados")).Bold();
    static const Campo transporte[] = {
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Nome / Razão Social"), "RAZAO_SOCIAL_TRANSPORTADORA", 0, 6, 70, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Frete por conta"), "TIPO_FRETE", 72, 6, 28, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Placa"), "PLACA_VEICULO", 102, 6, 22, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "UF"), "UF_PLACA", 126, 6, 10, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "C N P J / C P F"), "CGC_TRANSPORTADORA", 138, 6, 58, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Endereço"), "ENDERECO_TRANSPORTADORA", 0, 15, 70, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Município"), "CIDADE_TRANSPORTADORA", 72, 15, 52, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "UF"), "UF_TRANSPORTADORA", 126, 15, 10, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Inscrição Estadual"), "IE_TRANSPORTADORA", 138, 15, 58, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Quantidade"), "QUANTIDADE_VOLUMES", 0, 24, 25, "#,0.00;-#,0.00"},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Espécie"), "ESPECIE_VOLUMES", 27, 24, 40, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Marca"), "MARCA", 69, 24, 30, nullptr},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Peso Bruto"), "PESO_BRUTO", 138, 24, 28, "#,0.00;-#,0.00"},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Peso Líquido"), "PESO_LIQUIDO", 168, 24, 28, "#,0.00;-#,0.00"},
    };
    Campos(gf, 0, transporte, true);
    // A caption with no field behind it, placed in the gap between the brand, which ends at 99,
    // and the gross weight at 138.
    gf.Label(101, 24, Tr("Número")).FontSize(7);
    // Explains the digits that the CASE in kSqlDoc gives for TIPO_FRETE, under that field's x of
    // 72. Change the two together.
    gf.Label(72, 30, 60, Tr("1 - Emitente") + QStringLiteral("   ") + Tr("2 - Destinatário")).FontSize(6);
    return r;
}

} // namespace notes_out
