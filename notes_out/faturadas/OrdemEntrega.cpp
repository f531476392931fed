// The delivery order of the invoiced-note list ("&Ordem Entrega", AGRI
// companies): the shipping list's generated and printed notes, item by item,
// with the delivery place, carrier and driver, on an A4 band report.
#include "notes_out/faturadas/OrdemEntrega.h"

#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QCoreApplication>

using namespace orvik;

namespace notes_out {

namespace {

QString Tr(const char *texto)
{
    return QCoreApplication::translate("TF_Nota_Faturada", texto);
}

} // namespace

// One row per note item, limited to the note keys stored in CLAUSULA_IN under CHAVE 0, so those
// rows have to be there before the query opens. Notes without a shipping list, item or product
// drop out through the inner joins; a missing customer, carrier or driver leaves empty columns.
// The four delivery columns test the same rural property key, so an address never mixes property
// and customer. VOLUMES reads the order's lowest item key for the product, so two lines of one
// product show the same text. Ordering by SEQUENCIAL_ROMANEIO first is what the report's group
// needs.
const char *const kSqlOrdemCarregamento =
    "SELECT /*PRG#4492*/ R.SEQUENCIAL_ROMANEIO, COALESCE(R.DATA_SAIDA, N.DATA_SAIDA) AS DATA_SAIDA, R.PLACA_VEICULO,\n"
    "       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CGC AS CGC_EMPRESA, E.INSCRICAO_ESTADUAL AS IE_EMPRESA,\n"
    "       E.FONE AS FONE_EMPRESA, E.FAX AS FAX_EMPRESA,\n"
    "       TRIM(COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '')) AS ENDERECO_EMPRESA,\n"
    "       E.CEP AS CEP_EMPRESA, E.CIDADE AS CIDADE_EMPRESA, E.UF AS UF_EMPRESA,\n"
    "       C.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, C.FONE AS FONE_CLIENTE, C.CGC AS CGC_CLIENTE,\n"
    "       C.INSCRICAO_ESTADUAL AS IE_CLIENTE,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO\n"
    "            ELSE TRIM(COALESCE(C.ENDERECO, '') || ' ' || COALESCE(C.NUMERO, '')) END AS ENDERECO_ENTREGA,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE C.CEP END AS CEP_ENTREGA,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CIDADE ELSE C.CIDADE END AS CIDADE_ENTREGA,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.UF ELSE C.UF END AS UF_ENTREGA,\n"
    "       PR.COMPLEMENTO AS ITINERARIO,\n"
    "       T.RAZAO_SOCIAL AS RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       TRIM(COALESCE(T.ENDERECO, '') || ' ' || COALESCE(T.NUMERO, '')) AS ENDERECO_TRANSPORTADORA,\n"
    "       T.CIDADE AS CIDADE_TRANSPORTADORA, T.UF AS UF_TRANSPORTADORA,\n"
    "       COALESCE(F.NOME, R.NOME_MOTORISTA) AS MOTORISTA, EN.CPF_CNPJ AS CPF_MOTORISTA,\n"
    "       N.NOTA_SAIDA, P.DESCRICAO AS DESCRICAO_PRODUTO, U.DESCRICAO AS DESCRICAO_UNIDADE, I.QUANTIDADE,\n"
    "       E.CIDADE || ', ' || EXTRACT(DAY FROM COALESCE(R.DATA_SAIDA, N.DATA_SAIDA)) || ' de ' ||\n"
    "         (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro',\n"
    "                'Outubro', 'Novembro', 'Dezembro'])[EXTRACT(MONTH FROM COALESCE(R.DATA_SAIDA, N.DATA_SAIDA))]\n"
    "         || ' de ' || EXTRACT(YEAR FROM COALESCE(R.DATA_SAIDA, N.DATA_SAIDA)) AS DATA_EXTENSO,\n"
    "       SUBSTR(PKG_ITEM_PEDIDO_LOTE.VOLUMES((SELECT MIN(IP.SEQUENCIAL_ITEM_PEDIDO) FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
    "                                             WHERE IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "                                               AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)), 1, 50)\n"
    "         AS VOLUMES,\n"
    "       P.MATERIAL\n"
    "  FROM ORVIK_MAT.NOTA_SAIDA N\n"
    "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 0 AND CI.NUMERO = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "  JOIN ORVIK_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA\n"
    "  LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN ORVIK_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ORVIK_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA, P.DESCRICAO";

// Items are placed by fixed offsets inside their band, so a moved item does not push its
// neighbours. dados must supply the columns named below in the row order of kSqlOrdemCarregamento;
// the report is returned unshown and belongs to the caller.
std::unique_ptr<report::Report> OrdemEntrega(Query &dados, QImage logotipo)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("Ordem de Entrega"));
    // Two side margins of 6.35 leave 197.3 of the 210 mm of an A4 page, and the rightmost items
    // end at 197 (158 + 39 in the header, 164 + 33 in the detail). Wider margins need narrower
    // items.
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
    r->SetDataSet(dados);
    Band &ph = r->PageHeader(40);
    // A null image is skipped and the captions keep their left position of 45, so the header
    // differs just by an empty corner.
    if (!logotipo.isNull())
        ph.Image(0, 0, 40, 20).Show(logotipo).Fitting(ImageFit::KeepAspect);
    ph.Label(45, 0, 100, Tr("Ordem de Entrega")).Bold().FontSize(14);
    ph.Label(150, 0, Tr("Nº")).Bold();
    ph.Text(158, 0, 39, "SEQUENCIAL_ROMANEIO").Format("#,0;-#,0");
    ph.Label(150, 6, Tr("Data")).Bold();
    ph.Text(158, 6, 39, "DATA_SAIDA").Format("dd/mm/yyyy");
    ph.Text(45, 8, 100, "RAZAO_SOCIAL_EMPRESA").Bold();
    // QT_TRANSLATE_NOOP only marks the captions for extraction; Tr looks them up when the report
    // is built, so its context has to stay TF_Nota_Faturada as in the marks.
    const struct {
        const char *rotulo, *campo;
        double x, y, largura;
    } empresa[] = {
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "CNPJ:"), "CGC_EMPRESA", 45, 14, 45},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Insc.Est.:"), "IE_EMPRESA", 105, 14, 40},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Fone:"), "FONE_EMPRESA", 150, 14, 45},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Fax:"), "FAX_EMPRESA", 150, 20, 45},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "End.:"), "ENDERECO_EMPRESA", 45, 20, 100},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Cep:"), "CEP_EMPRESA", 45, 26, 25},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Cidade:"), "CIDADE_EMPRESA", 85, 26, 50},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "UF:"), "UF_EMPRESA", 150, 26, 10},
    };
    // largura spans caption and value together and 16 of it goes to the caption: CNPJ at 45 with
    // 45 puts its value at 61 with a width of 29.
    for (const auto &e : empresa) {
        ph.Label(e.x, e.y, Tr(e.rotulo)).Bold();
        ph.Text(e.x + 16, e.y, e.largura - 16, QLatin1String(e.campo));
    }
    ph.HLine(36);

    // The group breaks when the number changes from one row to the next, so unsorted rows would
    // split one shipping list over several groups.
    Group &g = r->AddGroup("SEQUENCIAL_ROMANEIO");
    // The page header prints number, date and company from the data, so a list that began in the
    // middle of a page would stand under another list's header.
    g.NewPage = true;
    Band &gh = g.Header(52);
    const struct {
        const char *rotulo, *campo;
        double x, y, largura;
    } cabecalho[] = {
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Cliente:"), "RAZAO_SOCIAL_CLIENTE", 0, 0, 120},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Fone:"), "FONE_CLIENTE", 130, 0, 60},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Endereço:"), "ENDERECO_ENTREGA", 0, 6, 120},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Cep:"), "CEP_ENTREGA", 130, 6, 60},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Cidade:"), "CIDADE_ENTREGA", 0, 12, 120},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "UF:"), "UF_ENTREGA", 130, 12, 60},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "CNPJ:"), "CGC_CLIENTE", 0, 18, 120},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Insc.Est.:"), "IE_CLIENTE", 130, 18, 60},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Transportador:"), "RAZAO_SOCIAL_TRANSPORTADORA", 0, 24, 75},
        {nullptr, "ENDERECO_TRANSPORTADORA", 100, 24, 50},
        {nullptr, "CIDADE_TRANSPORTADORA", 150, 24, 35},
        {nullptr, "UF_TRANSPORTADORA", 186, 24, 10},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Motorista:"), "MOTORISTA", 0, 30, 80},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "CPF:"), "CPF_MOTORISTA", 100, 30, 40},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Placa:"), "PLACA_VEICULO", 150, 30, 40},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Itinerário:"), "ITINERARIO", 0, 36, 180},
    };
    for (const auto &c : cabecalho) {
        double x = c.x;
        // A caption takes 25 of the width: Cliente at 0 with 120 puts the name at 25 with 95. A
        // null caption marks a value that continues the line, as the carrier's city does at 150,
        // and keeps its full width.
        if (c.rotulo) {
            gh.Label(x, c.y, Tr(c.rotulo)).Bold();
            x += 25;
        }
        gh.Text(x, c.y, c.largura - (c.rotulo ? 25 : 0), QLatin1String(c.campo));
    }
    // One table drives both the titles and the detail values, so a column moved here stays aligned
    // in both bands.
    const struct {
        const char *titulo, *campo;
        double x, largura;
        bool numero;
    } colunas[] = {
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Nota"), "NOTA_SAIDA", 0, 20, false},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Produto"), "DESCRICAO_PRODUTO", 22, 80, false},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Unidade"), "DESCRICAO_UNIDADE", 104, 30, false},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Quantidade"), "QUANTIDADE", 136, 25, true},
        {QT_TRANSLATE_NOOP("TF_Nota_Faturada", "Volumes"), "VOLUMES", 164, 33, false},
    };
    gh.HLine(44);
    Band &d = r->Detail(5);
    // Titles stand at 46 in the group header, under the line at 44, while the values stand at 0 in
    // the detail band, which repeats for each item.
    for (const auto &c : colunas) {
        LabelItem &t = gh.Label(c.x, 46, c.largura, Tr(c.titulo));
        t.Bold();
        DataItem &v = d.Text(c.x, 0, c.largura, QLatin1String(c.campo));
        // Right alignment on both keeps the title over the digits; the format shows no decimals.
        if (c.numero) {
            t.AlignRight();
            v.Format("#,0;-#,0").AlignRight();
        }
    }
    Band &gf = g.Footer(46);
    gf.HLine(1);
    gf.Label(0, 4, 196,
             Tr("Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e "
                "condições de uso."));
    gf.Text(0, 14, 196, "DATA_EXTENSO").AlignCenter();
    // The signature line starts at 50 and is 96 long, which centres it in the 196 used by the
    // texts below: (196 - 96) / 2 = 50.
    gf.HLine(30, 50, 96);
    gf.Label(0, 31, 196, Tr("Responsável pela Entrega")).AlignCenter();
    gf.Text(0, 37, 196, "RAZAO_SOCIAL_EMPRESA").AlignCenter();
    gf.Text(0, 42, 196, "CGC_EMPRESA").AlignCenter();
    return r;
}

} // namespace notes_out
