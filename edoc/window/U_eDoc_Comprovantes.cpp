// TF_eDoc: delivery receipts ("Comprovante de Entrega", one per note in
// blocks of item lines) and the stub list ("Relação de Canhotos", the notes'
// keys as bar codes) of the selected outgoing notes, chosen in
// TF_eDoc_Impressao_Comprovantes.
#include "edoc/window/U_eDoc.h"

#include "edoc/window/U_eDoc_Impressao_Comprovantes.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QCoreApplication>
#include <algorithm>

using namespace orvik;

namespace {

// Looks texts up under the TF_eDoc context, the same one the class's tr calls and the
// QT_TRANSLATE_NOOP entries below use. Another context name here would leave those entries
// untranslated.
QString Tr(const char *texto) { return QCoreApplication::translate("TF_eDoc", texto); }

// Two sections separated by a semicolon: the first formats positive values and the second negative
// ones with a leading minus, both with thousands separators and two decimals.
const char *const kValor = "#,0.00;-#,0.00";

} // namespace

// One row per block of `linhas` item lines of each selected note (key 1) with
// an outgoing note and items; the last block of a note is QUEBRA_FINAL.
const char *const TF_eDoc::kSqlComprovanteQuebra =
    "WITH ITENS AS (\n"
    "  SELECT I.ID_NOTA_FISCAL,\n"
    "         ROW_NUMBER() OVER (PARTITION BY I.ID_NOTA_FISCAL ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) N,\n"
    "         COUNT(*) OVER (PARTITION BY I.ID_NOTA_FISCAL) TOTAL\n"
    "    FROM ORVIK_NFE.ITEM_NOTA I\n"
    "    JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 1 AND CI.NUMERO = I.ID_NOTA_FISCAL\n"
    "    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    "    JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA)\n"
    "SELECT DISTINCT ID_NOTA_FISCAL, CEIL(N / CAST(:LINHAS AS numeric)) QUEBRA,\n"
    "       CEIL(TOTAL / CAST(:LINHAS AS numeric)) QUEBRA_FINAL,\n"
    "       CEIL(N / CAST(:LINHAS AS numeric)) * :LINHAS - (:LINHAS - 1) INICIO_SELECAO,\n"
    "       CEIL(N / CAST(:LINHAS AS numeric)) * :LINHAS FIM_SELECAO,\n"
    "       ID_NOTA_FISCAL || '-' || CEIL(N / CAST(:LINHAS AS numeric)) BLOCO\n"
    "  FROM ITENS\n"
    " ORDER BY ID_NOTA_FISCAL, QUEBRA";

// The note's item lines numbered from 1 within [inicio, fim], with the note's
// header: customer, order, agent, collection kind and payment condition (a
// note of automatic invoicing "A" takes them from its order, another note
// from itself and the agent of its receivable titles), load, driver, region.
// A composed product's line names the products of its shipped boxes instead
// when the company invoices the parent product (MOSTRA_PRODUTO_PAI_COMPOSICAO).
const char *const TF_eDoc::kSqlComprovante =
    "SELECT * FROM (\n"
    "  SELECT ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) LINHA, NF.CODIGO_EMPRESA, E.RAZAO_SOCIAL EMPRESA,\n"
    "         NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, ORVIK.FORMATA_CNPJ(EN.CPF_CNPJ) CLIENTE_CNPJ,\n"
    "         CONCAT_WS(' - ', NS.CODIGO_CLIENTE, COALESCE(EN.NOME, NF.RAZAO_SOCIAL)) CLIENTE_DESCRICAO,\n"
    "         EN.FANTASIA CLIENTE_FANTASIA, CONCAT_WS(', ', EN.ENDERECO, EN.NUMERO) CLIENTE_ENDERECO,\n"
    "         'CEP ' || COALESCE(EN.CEP, '') || ' - ' || COALESCE(EN.BAIRRO, '') || ' - ' || COALESCE(EN.CIDADE, '')\n"
    "           || ' - ' || COALESCE(EN.UF, '') CLIENTE_ENDERECO2,\n"
    "         'Fone:' || COALESCE(EN.FONE, '') CLIENTE_TELEFONE,\n"
    "         NF.DATA_EMISSAO, NS.SEQUENCIAL_PEDIDO PEDIDO, CP.DESCRICAO CATEGORIA,\n"
    "         CONCAT_WS(' - ', RP.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL) AGENTE, EC.DESCRICAO COBRANCA,\n"
    "         CO.DESCRICAO CONDICAO_PAGAMENTO, PE.ORDEM_CARREGAMENTO, RO.SEQUENCIAL_ROMANEIO ROMANEIO,\n"
    "         COALESCE(CONCAT_WS(' - ', FU.ID_FUNCIONARIO, FU.NOME), RO.NOME_MOTORISTA) MOTORISTA,\n"
    "         RV.NOME REGIAO, RO.PLACA_VEICULO PLACA,\n"
    "         COALESCE(CMP.CODIGOS, I.CODIGO_PRODUTO_NFE, CAST(I.CODIGO_PRODUTO AS varchar)) CODIGO_PRODUTO,\n"
    "         COALESCE(CMP.DESCRICOES, I.DESCRICAO) DESCRICAO,\n"
    "         I.QUANTIDADE_VOLUMES, I.QUANTIDADE PESO, I.UNIDADE_MEDIDA UNIDADE, I.VALOR_UNITARIO,\n"
    "         COALESCE(I.VALOR_ST, 0) ICMS_ST,\n"
    "         ROUND(CASE WHEN UPPER(I.UNIDADE_MEDIDA) = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE_VOLUMES END\n"
    "               * I.VALOR_UNITARIO + COALESCE(I.VALOR_ST, 0), 2) VALOR_TOTAL, 1 ITENS,\n"
    "         COUNT(*) OVER () TOTAL_ITENS, SUM(I.QUANTIDADE_VOLUMES) OVER () TOTAL_VOLUMES,\n"
    "         SUM(I.QUANTIDADE) OVER () TOTAL_PESO,\n"
    "         SUM(ROUND(CASE WHEN UPPER(I.UNIDADE_MEDIDA) = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE_VOLUMES END\n"
    "                   * I.VALOR_UNITARIO + COALESCE(I.VALOR_ST, 0), 2)) OVER () TOTAL_NOTA\n"
    "    FROM ORVIK_NFE.NOTA_FISCAL NF\n"
    "    JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "    JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
    "    JOIN ORVIK_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "    LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NF.ID_ENTIDADE\n"
    "    LEFT JOIN ORVIK_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "    LEFT JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP\n"
    "      ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = COALESCE(PE.SEQUENCIAL_CATEGORIA_PEDIDO, NS.SEQUENCIAL_CATEGORIA_PEDIDO)\n"
    "    LEFT JOIN ORVIK_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = CASE WHEN NS.ORIGEM = 'A'\n"
    "      THEN PE.CODIGO_REPRESENTANTE ELSE (SELECT MIN(T.CODIGO_REPRESENTANTE) FROM ORVIK_FIN.TITULO_RECEBER T\n"
    "                                          WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) END\n"
    "    LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA =\n"
    "      CASE WHEN NS.ORIGEM = 'A' THEN PE.ID_ESPECIE_COBRANCA ELSE NS.ID_ESPECIE_COBRANCA END\n"
    "    LEFT JOIN ORVIK_VEN.CONDICAO_PAGAMENTO CO ON CO.SEQUENCIAL_CONDICAO_PAGAMENTO =\n"
    "      CASE WHEN NS.ORIGEM = 'A' THEN PE.SEQUENCIAL_CONDICAO_PAGAMENTO ELSE NS.SEQUENCIAL_CONDICAO_PAGAMENTO END\n"
    "    LEFT JOIN ORVIK_VEN.ROMANEIO RO\n"
    "      ON RO.SEQUENCIAL_ROMANEIO = COALESCE(NS.SEQUENCIAL_ROMANEIO, PE.SEQUENCIAL_ROMANEIO)\n"
    "    LEFT JOIN ORVIK_RH.FUNCIONARIO FU ON FU.ID_FUNCIONARIO = RO.ID_FUNCIONARIO_MOTORISTA\n"
    "    LEFT JOIN ORVIK_FIN.REGIAO_VENDA RV\n"
    "      ON RV.SEQUENCIAL_REGIAO_VENDA = COALESCE(PE.SEQUENCIAL_REGIAO_VENDA, RO.SEQUENCIAL_REGIAO_VENDA)\n"
    "    LEFT JOIN ORVIK_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "    LEFT JOIN LATERAL (\n"
    "      SELECT STRING_AGG(CAST(C.CODIGO_PRODUTO AS varchar), ' / ' ORDER BY C.CODIGO_PRODUTO) CODIGOS,\n"
    "             STRING_AGG(C.DESCRICAO, ' / ' ORDER BY C.CODIGO_PRODUTO) DESCRICOES\n"
    "        FROM (SELECT DISTINCT PC.CODIGO_PRODUTO, PC.DESCRICAO\n"
    "                FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
    "                JOIN ORVIK_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "                JOIN ORVIK_VEN.ITEM_PEDIDO_LOTE LT ON LT.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "                JOIN ORVIK_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = LT.SEQUENCIAL_PRODUTO\n"
    "               WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "                 AND COALESCE(PV.MOSTRA_PRODUTO_PAI_COMPOSICAO, 0) = 1\n"
    "                 AND (PP.ROMANEIO_COMPOSICAO = 1 OR ORVIK_MAT.COMPOSICAO_VIRTUAL(PP.CODIGO_MATERIAL) = 1)) C\n"
    "    ) CMP ON TRUE\n"
    "   WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) L\n"
    " WHERE L.LINHA BETWEEN :INICIO AND :FIM\n"
    " ORDER BY L.LINHA";

// The note's totals and the text of its payment receipt (the value in the
// Brazilian form), and whether its company prints that receipt.
const char *const TF_eDoc::kSqlComprovanteTotal =
    "SELECT T.*, 'Recebemos de ' || T.CLIENTE || ' (' || COALESCE(T.CNPJ, '') || ') a importância de R$ ' ||\n"
    "       TRANSLATE(TO_CHAR(T.VALOR_TOTAL, 'FM999,999,999,990.00'), ',.', '.,') DADOS_RECIBO\n"
    "  FROM (SELECT NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, E.RAZAO_SOCIAL EMPRESA, NF.DATA_EMISSAO,\n"
    "               NS.SEQUENCIAL_PEDIDO PEDIDO, COALESCE(EN.NOME, NF.RAZAO_SOCIAL) CLIENTE,\n"
    "               ORVIK.FORMATA_CNPJ(EN.CPF_CNPJ) CNPJ, COALESCE(PV.IMPRIME_RECIBO_PGTO_ENTREGA, 0) IMPRIME_RECIBO,\n"
    "               (SELECT COALESCE(SUM(ROUND(CASE WHEN UPPER(I.UNIDADE_MEDIDA) = 'KG' THEN I.QUANTIDADE\n"
    "                                               ELSE I.QUANTIDADE_VOLUMES END * I.VALOR_UNITARIO\n"
    "                                          + COALESCE(I.VALOR_ST, 0), 2)), 0)\n"
    "                  FROM ORVIK_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL) VALOR_TOTAL\n"
    "          FROM ORVIK_NFE.NOTA_FISCAL NF\n"
    "          JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "          JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
    "          LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NF.ID_ENTIDADE\n"
    "          LEFT JOIN ORVIK_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "         WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) T";

// The receivable titles of the note.
const char *const TF_eDoc::kSqlComprovanteTitulos =
    "SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
    "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
    "  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO";

// The stub list: the notes of key 13 of kind NF-e in the companies the user may see.
const char *const TF_eDoc::kSqlCanhotos =
    "SELECT NS.SEQUENCIAL_ROMANEIO ROMANEIO, NF.RAZAO_SOCIAL CLIENTE, NF.CNPJ_CPF_DEST CNPJ,\n"
    "       'No. ' || NF.NUMERO_DOCUMENTO NUMERO, 'SÉRIE : ' || NF.SERIE SERIE, NF.DATA_EMISSAO,\n"
    "       NF.VALOR_TOTAL, NF.CHAVE_ACESSO, NS.SEQUENCIAL_PEDIDO PEDIDO, NF.SITUACAO, SESSION_USER USUARIO\n"
    "  FROM ORVIK_NFE.NOTA_FISCAL NF\n"
    "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 13 AND CI.NUMERO = NF.ID_NOTA_FISCAL\n"
    "  LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE UPPER(NF.ESPECIE) = 'NFE'\n"
    "   AND NF.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS)\n"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO, NF.DATA_EMISSAO, NF.NUMERO_DOCUMENTO";

// Builds a report driven by quebras, one detail band per block, in which the other three queries
// are reopened for each block. The callbacks keep references to the four queries, so these must
// outlive the returned report. linhasPorBloco must be the same number that was bound to LINHAS in
// quebras; otherwise the reserved height no longer matches the lines a block can hold.
std::unique_ptr<report::Report> TF_eDoc::relatorioComprovante(Query &quebras, Query &itens, Query &totais,
                                                              Query &titulos, int linhasPorBloco)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("Comprovante de Entrega"));
    r->Page.Margins = QMarginsF(10, 8, 10, 8);
    r->SetDataSet(quebras);
    // Each block of lines is a receipt page of its own.
    Group &bloco = r->AddGroup("BLOCO");
    bloco.NewPage = true;
    Band &d = r->Detail(56);
    auto vias = std::make_shared<int>(0);
    // The room of the block's lines left unprinted: the totals band takes it,
    // so that what follows stands at the same place on every receipt.
    constexpr double kAlturaLinha = 5, kAlturaSomas = 8;
    // Held by shared pointer because three callbacks change or read it long after this function
    // has returned: the detail band sets it, each item line reduces it and the summary band uses
    // what remains.
    auto espacoLivre = std::make_shared<double>(0);
    // Runs before each block is printed and does the master-detail link by hand. The header
    // fields, the item lines, the totals and the titles all read queries opened here, so nothing
    // in the band has data until this callback has run.
    d.BeforePrint = [&quebras, &itens, &totais, &titulos, vias, espacoLivre, linhasPorBloco](Band &) {
        ++*vias;
        *espacoLivre = linhasPorBloco * kAlturaLinha;
        const QVariant nota = quebras.FieldByName("ID_NOTA_FISCAL").Value();
        // The query is closed before its parameters change and opened again afterwards, so that it
        // runs anew for the current block instead of keeping the rows of the previous one.
        itens.Close();
        itens.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
        // The range comes ready from quebras. With 13 lines per block, block 2 starts at 2 * 13 -
        // 12 = 14 and ends at 26. The last block may name an end beyond the note's last line;
        // BETWEEN then simply returns fewer rows.
        itens.ParamByName(QStringLiteral("INICIO")).SetValue(quebras.FieldByName("INICIO_SELECAO").Value());
        itens.ParamByName(QStringLiteral("FIM")).SetValue(quebras.FieldByName("FIM_SELECAO").Value());
        itens.Open();
        // These two depend on the note alone, so each block of the same note reads the same totals
        // and titles again. The callbacks further down decide on which block they are shown.
        for (Query *q : {&totais, &titulos}) {
            q->Close();
            q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
            q->Open();
        }
    };
    d.Label(0, 0, 120, Tr("COMPROVANTE DE ENTREGA")).Bold().FontSize(13);
    d.Label(150, 0, 12, Tr("Pag.")).Bold();
    LabelItem &pagina = d.Label(162, 0, 28, QString());
    // Counts blocks within the note, not sheets of the print job. A note of 27 items at 13 per
    // block shows 1/3, 2/3 and 3/3, and the next note starts again at 1.
    pagina.BeforePrint = [&quebras](LabelItem &l) {
        l.Caption = quebras.FieldByName("QUEBRA").AsString() + QLatin1Char('/') +
                    quebras.FieldByName("QUEBRA_FINAL").AsString();
    };
    LabelItem &via = d.Label(150, 6, 40, QString());
    via.BeforePrint = [vias](LabelItem &l) { l.Caption = *vias > 1 ? Tr("2a. Via") : Tr("1a. Via"); };
    // The note's header as its first line of the block reads it.
    const struct {
        // The column names must exist in kSqlComprovante, whose header columns are repeated on
        // each item row.
        const char *campo;
        double x, y, largura;
        bool negrito;
    } cabecalho[] = {
        {"EMPRESA", 0, 12, 140, true},
        {"DOCUMENTO", 0, 17, 60, false},
        {"CLIENTE_DESCRICAO", 62, 17, 86, false},
        {"CLIENTE_FANTASIA", 62, 22, 86, false},
        {"CLIENTE_CNPJ", 150, 22, 40, false},
        {"CLIENTE_ENDERECO", 62, 26, 86, false},
        {"CLIENTE_TELEFONE", 150, 26, 40, false},
        {"CLIENTE_ENDERECO2", 62, 30, 128, false},
    };
    for (const auto &c : cabecalho) {
        // The band belongs to quebras, which has none of these columns, so each field is pointed
        // at itens explicitly. Without From it would look for the name in the wrong query.
        DataItem &v = d.Text(c.x, c.y, c.largura, QLatin1String(c.campo)).From(itens);
        v.FontSize(c.negrito ? 9 : 7).Bold(c.negrito);
    }
    d.Text(150, 17, 40, "DATA_EMISSAO").From(itens).Format("dd/mm/yyyy").FontSize(7);
    // The order, its agent and terms, and the load that carries it.
    const struct {
        // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it unchanged
        // in the table; the translation itself happens when Tr receives it in the loop below.
        const char *titulo, *campo;
        double x, y, rotulo, largura;
    } pedido[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Pedido:"), "PEDIDO", 0, 35, 12, 30},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Categoria:"), "CATEGORIA", 48, 35, 16, 52},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Agente:"), "AGENTE", 118, 35, 12, 60},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Cobrança:"), "COBRANCA", 0, 40, 15, 48},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Cond. Pagamento:"), "CONDICAO_PAGAMENTO", 66, 40, 24, 48},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Ordem Carreg.:"), "ORDEM_CARREGAMENTO", 140, 40, 21, 29},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Carga:"), "ROMANEIO", 0, 45, 10, 30},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Motorista:"), "MOTORISTA", 44, 45, 16, 62},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Região:"), "REGIAO", 124, 45, 12, 32},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Placa:"), "PLACA", 170, 45, 10, 14},
    };
    for (const auto &c : pedido) {
        d.Label(c.x, c.y, c.rotulo, Tr(c.titulo)).Bold().FontSize(7);
        // The value starts where the label's width ends. Categoria, for example, has its label at
        // 48 with width 16, so its value begins at 64; widening a label therefore shifts its value
        // as well.
        d.Text(c.x + c.rotulo, c.y, c.largura, QLatin1String(c.campo)).From(itens).FontSize(7);
    }
    d.HLine(50);
    // The same query that feeds the header is walked here row by row, which prints the item lines
    // of the current block only.
    Report &linhas = d.SubReport(0, 52, itens);
    Band &cab = linhas.ColumnHeader(5);
    const struct {
        // One table describes both the heading and the value of each column, so the two stay
        // aligned when a position or width changes. The flag valor marks the numeric columns.
        const char *titulo, *campo;
        double x, largura;
        bool valor;
    } colunas[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Código"), "CODIGO_PRODUTO", 0, 18, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Produto"), "DESCRICAO", 19, 70, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Volumes"), "QUANTIDADE_VOLUMES", 90, 18, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Peso"), "PESO", 109, 20, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Un."), "UNIDADE", 132, 8, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Unit."), "VALOR_UNITARIO", 141, 22, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total"), "VALOR_TOTAL", 164, 26, true},
    };
    Band &linha = linhas.Detail(kAlturaLinha);
    linha.BeforePrint = [espacoLivre](Band &b) { *espacoLivre -= b.Height; };
    for (const auto &c : colunas) {
        LabelItem &t = cab.Label(c.x, 0, c.largura, Tr(c.titulo));
        t.Bold().FontSize(7);
        DataItem &v = linha.Text(c.x, 0, c.largura, QLatin1String(c.campo));
        // Heading and value are right-aligned together, so that the heading stands over the
        // digits.
        if (c.valor) {
            t.AlignRight();
            v.Format(kValor).AlignRight();
        }
    }
    // The totals close the note's last block; the others end in a filler.
    Band &somas = linhas.Summary(kAlturaSomas);
    // The height is computed from the constant and not from b.Height, because the band object is
    // reused and an addition to its previous height would accumulate from block to block. In the
    // example of 4 lines it becomes 8 + 45 = 53. The lower limit of zero covers lines that
    // together took more than the reserved room.
    somas.BeforePrint = [espacoLivre](Band &b) { b.Height = kAlturaSomas + std::max(0.0, *espacoLivre); };
    // Evaluated at print time against the current row of quebras. Each callback holds its own copy
    // of this lambda, but all copies refer to the same query. It is what separates the closing
    // block of a note from the ones before it.
    auto ultimo = [&quebras] {
        return quebras.FieldByName("QUEBRA").AsInteger() == quebras.FieldByName("QUEBRA_FINAL").AsInteger();
    };
    // The note's totals (all its lines, not the block's).
    LabelItem &rotulo = somas.Label(40, 1, 20, Tr("Totais:"));
    // Hidden, not left out, on the earlier blocks: the report is laid out once, and the same items
    // serve every block.
    rotulo.Bold().BeforePrint = [ultimo](LabelItem &l) { l.Visible = ultimo(); };
    // These columns come from window functions computed inside the subquery, before the outer
    // condition on LINHA cuts out the block. That is why the last block of a 27-item note, which
    // holds a single line, still shows 27 in TOTAL_ITENS.
    const struct {
        const char *campo;
        double x, largura;
    } colunasSomas[] = {{"TOTAL_ITENS", 62, 18}, {"TOTAL_VOLUMES", 90, 18}, {"TOTAL_PESO", 109, 20}, {"TOTAL_NOTA", 164, 26}};
    for (const auto &t : colunasSomas) {
        DataItem &v = somas.Text(t.x, 1, t.largura, QLatin1String(t.campo));
        v.Bold().AlignRight().BeforePrint = [ultimo](DataItem &i) { i.Visible = ultimo(); };
        // The item count is a whole number and keeps its plain form; the others receive the
        // two-decimal format.
        if (QLatin1String(t.campo) != QLatin1String("TOTAL_ITENS"))
            v.Format(kValor);
    }
    LabelItem &filler = somas.Label(60, 1, 130, QStringLiteral("..............."));
    // The exact opposite of the condition on the totals, so a block shows either the dots or the
    // sums and never both in the same place.
    filler.BeforePrint = [ultimo](LabelItem &l) { l.Visible = !ultimo(); };

    // The note's receivable titles close its last block.
    Report &parcelas = d.SubReport(0, 54, titulos);
    Band &parcelasTitulo = parcelas.ColumnHeader(9);
    // The titles query is open on each block, so the heading and the lines must both be hidden on
    // the earlier ones. Hiding only one of them would print a heading without lines, or lines
    // without a heading.
    parcelasTitulo.BeforePrint = [ultimo](Band &b) { b.Visible = ultimo(); };
    parcelasTitulo.Label(0, 1, 60, Tr("Títulos")).Bold();
    parcelasTitulo.Label(0, 5, 40, Tr("Número")).Bold().FontSize(7);
    parcelasTitulo.Label(42, 5, 30, Tr("Vencimento")).Bold().FontSize(7);
    parcelasTitulo.Label(74, 5, 30, Tr("Valor")).Bold().FontSize(7).AlignRight();
    // Column positions repeat those of the heading band above (0, 42 and 74) and have to be moved
    // together with them.
    Band &parcela = parcelas.Detail(4);
    parcela.BeforePrint = [ultimo](Band &b) { b.Visible = ultimo(); };
    parcela.Text(0, 0, 40, "NUMERO_TITULO").FontSize(7);
    parcela.Text(42, 0, 30, "DATA_VENCIMENTO").Format("dd/mm/yyyy").FontSize(7);
    parcela.Text(74, 0, 30, "VALOR").Format(kValor).AlignRight().FontSize(7);

    // The payment receipt ends every page of the companies that print it.
    Band &pe = r->PageFooter(30);
    // The visibility follows the company of the note currently loaded, so one print job can mix
    // notes with and without a receipt. The query is opened only by the detail band, which is why
    // Active and IsEmpty are tested before the field is read.
    pe.BeforePrint = [&totais](Band &b) {
        b.Visible = totais.Active() && !totais.IsEmpty() && totais.FieldByName("IMPRIME_RECIBO").AsInteger() == 1;
    };
    pe.HLine(0).Dashed();
    pe.Label(0, 2, 190, Tr("RECIBO")).Bold().FontSize(11).AlignCenter();
    const struct {
        // Here formato may be null, which means that the field is printed without an explicit
        // format; only the issue date sets one.
        const char *titulo, *campo;
        double x, largura;
        const char *formato;
    } recibo[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Documento"), "DOCUMENTO", 0, 36, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Empresa"), "EMPRESA", 38, 80, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Emissão"), "DATA_EMISSAO", 120, 30, "dd/mm/yyyy"},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Pedido"), "PEDIDO", 152, 38, nullptr},
    };
    for (const auto &c : recibo) {
        pe.Label(c.x, 8, c.largura, Tr(c.titulo)).FontSize(6);
        // As in the detail band, the field has to be pointed at its query, because the report
        // itself runs on quebras.
        DataItem &v = pe.Text(c.x, 11, c.largura, QLatin1String(c.campo)).From(totais);
        v.FontSize(8);
        if (c.formato)
            v.Format(QLatin1String(c.formato));
    }
    // The sentence is composed in SQL. TO_CHAR writes 1234.5 as 1,234.50 and TRANSLATE then
    // exchanges the two separators, giving 1.234,50. The exchange happens in one pass; two
    // successive replacements would turn both separators into the same character.
    pe.Memo(0, 17, 190, "DADOS_RECIBO").From(totais).FontSize(8);
    pe.Label(110, 25, 80, Tr("Assinatura")).FontSize(6).AlignCenter();
    pe.HLine(24.5, 110, 80);
    return r;
}

// Builds the list on a single query, one boxed stub per note under a heading per load. The query
// has to be open before the report is printed and to remain valid until printing ends.
std::unique_ptr<report::Report> TF_eDoc::relatorioCanhotos(Query &canhotos)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("Relação de Canhotos"));
    r->Page.Margins = QMarginsF(10, 8, 10, 8);
    r->SetDataSet(canhotos);
    Band &titulo = r->PageHeader(10);
    titulo.Label(0, 0, 190, Tr("Relação de Canhotos")).Bold().FontSize(13).AlignCenter();
    // The group starts a new heading whenever ROMANEIO changes from one row to the next, so it
    // relies on kSqlCanhotos ordering by the load first. With another order the same load would be
    // announced several times. No page break is requested, so several loads may share a page.
    Group &carga = r->AddGroup("ROMANEIO");
    Band &gh = carga.Header(7);
    gh.Label(0, 1, 25, Tr("Romaneio:")).Bold();
    gh.Text(26, 1, 40, "ROMANEIO");
    // The band is 36 high and the box 34, which leaves a gap of 2 between consecutive stubs.
    Band &canhoto = r->Detail(36);
    canhoto.Box(0, 0, 190, 34);
    canhoto.Text(2, 1, 120, "CLIENTE").Bold();
    canhoto.Label(150, 1, 20, Tr("NF-e")).Bold();
    canhoto.Text(150, 6, 38, "NUMERO");
    canhoto.Text(150, 11, 38, "SERIE");
    // The two captions stand above empty space, to be filled in by hand when the goods are
    // received.
    canhoto.Label(2, 7, 60, Tr("DATA DE RECEBIMENTO")).FontSize(6);
    canhoto.Label(64, 7, 80, Tr("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR")).FontSize(6);
    // The access key is encoded as Code 128 and also printed as text, so a stub can be matched to
    // its note by scanner or by reading.
    canhoto.Barcode(2, 14, 120, 10, Symbology::Code128).Field(QStringLiteral("CHAVE_ACESSO")).WithText();
    canhoto.Label(2, 28, 12, Tr("CNPJ:")).Bold().FontSize(7);
    canhoto.Text(14, 28, 40, "CNPJ").FontSize(7);
    canhoto.Label(56, 28, 16, Tr("PEDIDO:")).Bold().FontSize(7);
    canhoto.Text(72, 28, 24, "PEDIDO").FontSize(7);
    canhoto.Label(150, 28, 8, Tr("R$")).Bold().FontSize(7);
    canhoto.Text(158, 28, 30, "VALOR_TOTAL").Format(kValor).AlignRight().FontSize(7);
    Band &pe = r->PageFooter(6);
    pe.SysData(0, 0, 60, SysDataKind::DateTime);
    pe.SysData(80, 0, 30, SysDataKind::PageNofM);
    // The user is a column of the query, equal on each row, because it comes from SESSION_USER.
    pe.Text(140, 0, 50, "USUARIO").AlignRight();
    return r;
}

// Prints the notes that are already stored under key 1 of ORVIK.CLAUSULA_IN; this method does not
// fill that key, so the selection must be in place before the call. The number of lines per block
// must be greater than zero, since the SQL divides by it.
void TF_eDoc::imprimeComprovante(int linhas, bool visualiza)
{
    Query quebras, itens, totais, titulos;
    for (Query *q : {&quebras, &itens, &totais, &titulos})
        q->RequestLive = false;
    quebras.SQL.Assign({QString::fromUtf8(kSqlComprovanteQuebra)});
    quebras.ParamByName(QStringLiteral("LINHAS")).SetAsInteger(linhas);
    // Only the text of these three queries is set here. They stay closed, without parameters,
    // until the detail band of the report binds and opens them for each block.
    itens.SQL.Assign({QString::fromUtf8(kSqlComprovante)});
    totais.SQL.Assign({QString::fromUtf8(kSqlComprovanteTotal)});
    titulos.SQL.Assign({QString::fromUtf8(kSqlComprovanteTitulos)});
    quebras.Open();
    // Notes without items or without an outgoing note produce no block, because both are inner
    // joins in the SQL. When no block is left the method returns without a message.
    if (quebras.IsEmpty())
        return;
    // Declared after the queries, so it is destroyed before them. The report's callbacks refer to
    // these local objects, and the order of the declarations must be kept.
    auto relatorio = relatorioComprovante(quebras, itens, totais, titulos, linhas);
    if (visualiza) {
        TF_Preview preview(this);
        preview.Execute(*relatorio);
    } else {
        relatorio->Print(false);
    }
}

// Fills key 13 from the selected notes and lets the SQL narrow them. Only notes of kind NFE in
// companies the user may see remain, so the list can be shorter than the selection. If nothing
// remains, it returns without printing or a message.
void TF_eDoc::imprimeRelacaoCanhotos(bool visualiza)
{
    // The key is cleared on each call, because rows of an earlier selection would otherwise be
    // printed again together with the new ones.
    LimpaClausulaIn(13);
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next())
        InsereClausulaIn(13, Q_NFeSelecionada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    Query canhotos;
    canhotos.RequestLive = false;
    canhotos.SQL.Assign({QString::fromUtf8(kSqlCanhotos)});
    canhotos.Open();
    if (canhotos.IsEmpty())
        return;
    auto relatorio = relatorioCanhotos(canhotos);
    if (visualiza) {
        TF_Preview preview(this);
        preview.Execute(*relatorio);
    } else {
        relatorio->Print(false);
    }
}

// Decides for the selection as a whole: a single refused note returns false, and the notes that
// were acceptable are not printed either. The loop still goes through all notes first, so that the
// message can name each refused document at once. On an empty selection it warns and returns
// false.
bool TF_eDoc::verificaSelecaoComprovante(Query &notas)
{
    if (notas.IsEmpty()) {
        MessageDlg(tr("Nenhum Documento Selecionado para Impressão do Comprovante!"), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // Normal-mode notes neither authorised, cancelled nor denied print only
    // when their order category issues documents without fiscal validity.
    QStringList recusadas;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const QString situacao = notas.FieldByName(QStringLiteral("SITUACAO")).AsString();
        // Statuses A, C and G, and any issue mode other than 1, are accepted at once, which saves
        // the category lookup below for these notes.
        if (situacao == QLatin1String("A") || situacao == QLatin1String("C") || situacao == QLatin1String("G") ||
            notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1)
            continue;
        // MAX returns one row even when the joins match nothing, and COALESCE turns its null into
        // 0. A note without an outgoing note or without an order category therefore counts as not
        // exempt and is refused.
        const bool semValidade =
            SelectValue(QStringLiteral("SELECT COALESCE(MAX(CP.GERA_DOC_SEM_VALIDADE_FISCAL), 0)\n"
                                       "  FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                                       "  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                                       "  JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP\n"
                                       "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                       " WHERE NF.ID_NOTA_FISCAL = :ID"),
                        {{QStringLiteral("ID"), notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()}})
                .toInt() != 0;
        if (!semValidade)
            recusadas << notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    }
    // The numbers are joined with commas into one message, so the user sees one dialog and not one
    // per document.
    if (!recusadas.isEmpty()) {
        MessageDlg(tr("Os Documentos ") + recusadas.join(QStringLiteral(", ")) +
                       tr(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// Runs in a fixed order: the selection is validated, the user chooses what to print, and only then
// are the reports built. A refused selection never opens the dialog.
void TF_eDoc::btnComprovanteClick(QObject *)
{
    if (!verificaSelecaoComprovante(*selecionarNFe()))
        return;
    // Empties the stub list's key before the dialog opens, so that it holds no earlier selection
    // even if the user cancels.
    LimpaClausulaIn(13);
    auto *dialogo = CreateForm<TF_eDoc_Impressao_Comprovantes>(this);
    // Frees the dialog on each way out of the method: the early return on cancel, the normal end
    // and the rethrown abort. It has to live until then, because the check boxes and vVisualiza
    // are read after ShowModal has returned.
    struct Libera {
        TF_eDoc_Impressao_Comprovantes *f;
        ~Libera() { f->Free(); }
    } libera{dialogo};
    if (dialogo->ShowModal() != mrOk)
        return;
    // A failed print is shown in the log; the window stays usable.
    try {
        // Both options may be ticked, and the receipts come first. They share one try block, so a
        // failure in the receipts also skips the stub list. The 13 is the number of item lines per
        // receipt block and has nothing to do with key 13.
        if (dialogo->cbxComprovanteEntrega->isChecked())
            imprimeComprovante(13, dialogo->vVisualiza);
        if (dialogo->cbxRelacaoCanhotos->isChecked())
            imprimeRelacaoCanhotos(dialogo->vVisualiza);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        exibirLog(tr("Falha na impressão dos comprovantes: ") + ExceptionMessage(e), Qt::red);
    }
}
