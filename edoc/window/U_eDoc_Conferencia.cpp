// TF_eDoc: the DANFE conference report ("Relatorio"): the notes under scratch
// key 5 as the auxiliary document shows them, marked by the three title
// captions the preview or print sets ("Documento" "para" "Conferência", or
// "Documento" " " "Cancelado"), with their invoices and items.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"

#include <QCoreApplication>

using namespace orvik;

namespace {

// Looks up in the same "TF_eDoc" context that the QT_TRANSLATE_NOOP tables below mark their
// captions with; a different context here would leave those captions untranslated. Qt returns the
// source text when it finds no translation.
QString Tr(const char *texto) { return QCoreApplication::translate("TF_eDoc", texto); }

// Two sections split by the semicolon, positive then negative: 1234.5 and -1234.5 both get
// thousands grouping and two decimals, and the second keeps its minus sign.
const char *const kValor = "#,0.00;-#,0.00";

// The page of a note of a conference report: one per note, its header band
// reopening the note's invoices and items and showing the company's logo.
orvik::report::Band &paginaDaNota(orvik::report::Report &r, Query &notas, Query &itens, Query &faturas,
                                  double altura, void (*logo)(orvik::report::ImageItem &))
{
    using namespace orvik::report;
    // Side margins of 8 leave 194 of a 210-wide sheet, which is the right edge the layouts below
    // work to, as in 132 + 62 for the title captions or 154 + 40 for the dates.
    r.Page.Margins = QMarginsF(8, 8, 8, 8);
    r.SetDataSet(notas);
    // Breaks whenever ID_NOTA_FISCAL changes, so it relies on both note queries ending in ORDER BY
    // V.ID_NOTA_FISCAL, which keeps equal ids next to each other.
    Group &nota = r.AddGroup("ID_NOTA_FISCAL");
    nota.NewPage = true;
    Band &cabecalho = nota.Header(altura);
    // Runs as the header is about to print, while `notas` stands on the note being started. It has
    // to happen this early because the invoice list sits inside this very band and the items
    // follow in the detail band. The queries are captured by reference, so they must outlive the
    // report, and the SQL of `itens` and `faturas` must already be assigned, with its
    // :ID_NOTA_FISCAL parameter.
    cabecalho.BeforePrint = [&notas, &itens, &faturas](Band &) {
        for (Query *q : {&faturas, &itens}) {
            // Closing comes first so that the rows of the previous note are dropped and Open runs
            // again with the new id.
            q->Close();
            q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(notas.FieldByName("ID_NOTA_FISCAL").Value());
            q->Open();
        }
    };
    // The hook is a plain function pointer, so it cannot carry a window or any other state. The
    // picture is fitted into a box 35 wide, and the header texts beside it start at 38.
    cabecalho.Image(0, 0, 35, 22).Fitting(ImageFit::KeepAspect).BeforePrint = logo;
    // Only the header is handed back; callers reach the group, which they need for the footer,
    // through OwnerGroup().
    return cabecalho;
}

// The note's invoices: number, due date and value.
void faturasDaNota(orvik::report::Band &b, double y, Query &faturas)
{
    // `y` is measured inside the band that receives the list. The subreport walks whatever rows
    // `faturas` holds at that moment, which the header hook has just loaded for the current note.
    // The three columns share one row of height 5.
    orvik::report::Report &fatura = b.SubReport(0, y, faturas);
    fatura.Detail(5).Text(0, 0, 40, "NDUP");
    fatura.Detail().Text(45, 0, 30, "DATA_VENCIMENTO").Format("dd/mm/yyyy");
    fatura.Detail().Text(80, 0, 35, "VDUP").Format(kValor).AlignRight();
}

} // namespace

// The aliases are the field names the report binds to as strings, so renaming one means changing
// the layout too. COALESCE guards the joined texts, since || with a NULL yields NULL and one
// missing part would blank the whole line: with no number, street "Rua A" and district "Centro"
// still give "Rua A,  - Centro". TO_DATE turns the stored text into real dates, which the
// dd/mm/yyyy formats need. The join on scratch key 5 is what selects the notes.
const char *const TF_eDoc::kSqlDanfeConferencia =
    "SELECT V.ID_NOTA_FISCAL, V.EMIT_XNOME FANTASIA_EMIT,\n"
    "  COALESCE(V.EMIT_XLGR, '') || ', ' || COALESCE(V.EMIT_NRO, '') || ' - ' || COALESCE(V.EMIT_XBAIRRO, '')\n"
    "    ENDERECO_REMETENTE,\n"
    "  COALESCE(V.EMIT_XMUN, '') || ' - ' || COALESCE(V.EMIT_UF, '') || ' CEP ' || COALESCE(V.EMIT_CEP, '')\n"
    "    MUNICIPIO_EMIT, V.EMIT_FONE FONE_EMITENTE,\n"
    "  V.N_NF NUMERO_DOCUMENTO, V.SERIE, V.TP_NF TIPO_NOTA, V.DEST_XNOME NOME_DEST, V.DEST_IE INSCRICAO_ESTADUAL_DEST,\n"
    "  V.IEST_C18 IEST, V.DEST_CNPJ CNPJ_CPF_DESTINATARIO,\n"
    "  COALESCE(V.DEST_XLGR, '') || ', ' || COALESCE(V.DEST_NRO, '') ENDERECO_DESTINATARIO, V.DEST_XBAIRRO BAIRRO_DEST,\n"
    "  V.DEST_CEP CEP_DEST, V.DEST_XMUN MUNICIPIO_DEST, CAST(NULL AS varchar) TELEFONE_DEST, V.DEST_UF UF_DEST,\n"
    "  TO_DATE(V.D_EMI, 'YYYY-MM-DD') DATA_EMISSAO_NOTA, TO_DATE(V.D_SAI_ENT, 'YYYY-MM-DD') DATA_SAIDA_ENTRADA_NOTA,\n"
    "  V.NAT_OP DESCRICAO_FATURAMENTO,\n"
    "  V.V_BC BASE_CALCULO_ICMS, V.V_ICMS VALOR_ICMS, V.V_BC_ST BASE_CALCULO_ICMS_ST, V.V_ST VALOR_ICMS_ST,\n"
    "  V.V_PROD TOTAL_PRODUTOS, V.V_FRETE VALOR_FRETE, V.V_SEG VALOR_SEGURO, V.V_DESC VALOR_DESCONTO,\n"
    "  V.V_OUTRO DESPESAS_ACESSORIAS, V.V_IPI VALOR_IPI, V.V_NF VALOR_TOTAL,\n"
    "  V.TRANSP_XNOME XNOME_TRANS, V.MOD_FRETE MODALIDADE_FRETES, V.PLACA, V.UF_PLACA,\n"
    "  V.TRANSP_CNPJ CPF_CNPJ_TRANSPORTADORA, V.TRANSP_XENDER XENDER_TRANS, V.TRANSP_XMUN XMUN_TRANS, V.TRANSP_UF UF,\n"
    "  V.TRANSP_IE IE_TRANS, V.Q_VOL QUANTIDADE_VOLUMES, V.ESP ESPECIE_VOLUMES, V.MARCA, V.PESO_L PESO_LIQUIDO,\n"
    "  V.PESO_B PESO_BRUTO, V.INF_CPL INFORMACOES_COMPLEMENTARES, V.INF_AD_FISCO INFORMACOES_ADICIONAIS_FISCO\n"
    "  FROM ORVIK_NFE.VW_NFE2 V\n"
    "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 5 AND CI.NUMERO = V.ID_NOTA_FISCAL\n"
    " ORDER BY V.ID_NOTA_FISCAL";

// Serves both the DANFE and the service note report, so a change to its aliases touches two
// layouts. TRIM removes the joining space when one half of the description is missing: X_PROD
// "Parafuso" with no additional information gives "Parafuso", not "Parafuso ". N_ITEM keeps the
// items in the note's own order.
const char *const TF_eDoc::kSqlDanfeConferenciaItem =
    "SELECT I.C_PROD CODIGO_PRODUTO, TRIM(COALESCE(I.X_PROD, '') || ' ' || COALESCE(I.INFORMACOES_ADICIONAIS, ''))\n"
    "  DESCRICAO, I.NCM, I.CST CST_ICMS, I.CFOP, I.U_COM UNIDADE_MEDIDA, I.Q_COM QUANTIDADE,\n"
    "  CAST(I.V_UN_COM AS numeric) VALOR_UNITARIO, I.V_PROD TOTAL_ITEM, I.V_BC BASE_CALCULO_ICMS, I.V_ICMS VALOR_ICMS,\n"
    "  I.V_IPI VALOR_IPI, I.P_ICMS ALIQUOTA_ICMS, I.P_IPI ALIQUOTA_IPI\n"
    "  FROM ORVIK_NFE.VW_ITEM_NFE2 I\n"
    " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY I.N_ITEM";

// The filter V_DUP > 0 leaves out invoices with a zero, negative or NULL value. Sorting uses the
// raw DVENC text; as it is written year, month, day, text order is also date order, and N_DUP
// settles equal due dates.
const char *const TF_eDoc::kSqlDanfeConferenciaFatura =
    "SELECT F.N_DUP NDUP, F.V_DUP VDUP, TO_DATE(F.DVENC, 'YYYY-MM-DD') DATA_VENCIMENTO\n"
    "  FROM ORVIK_NFE.VW_FATURA2 F\n"
    " WHERE F.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND F.V_DUP > 0\n"
    " ORDER BY F.DVENC, F.N_DUP";

// Only lays out the bands; the rows are read when the report runs, so the caller keeps the three
// queries alive until then. `titulos` may hold fewer than three captions, because
// QStringList::value returns an empty string for a missing index and that line stays blank.
std::unique_ptr<report::Report> TF_eDoc::relatorioDanfeConferencia(Query &notas, Query &itens, Query &faturas,
                                                                   const QStringList &titulos)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("Documento para Conferência"));
    // The 82 is only a starting height: it is replaced further down, once the tax and carrier
    // blocks are added to this band.
    Band &cabecalho = paginaDaNota(*r, notas, itens, faturas, 82, &TF_eDoc::carregarLogoRelatorio);
    Group &nota = *cabecalho.OwnerGroup();
    cabecalho.Text(38, 0, 90, "FANTASIA_EMIT").Bold().FontSize(11);
    cabecalho.Text(38, 6, 90, "ENDERECO_REMETENTE");
    cabecalho.Text(38, 11, 90, "MUNICIPIO_EMIT");
    cabecalho.Text(38, 16, 90, "FONE_EMITENTE");
    // The title the preview or print sets: what the document is shown for.
    for (int i = 0; i < 3; ++i)
        cabecalho.Label(132, double(i) * 6, 62, titulos.value(i)).Bold().FontSize(13).AlignCenter();
    cabecalho.Label(132, 19, 20, Tr("Saída: 1")).FontSize(7);
    cabecalho.Label(154, 19, 20, Tr("Entrada: 2")).FontSize(7);
    cabecalho.Text(178, 19, 10, "TIPO_NOTA").Bold();
    cabecalho.Label(132, 24, 10, Tr("Nº")).Bold();
    cabecalho.Text(142, 24, 25, "NUMERO_DOCUMENTO");
    cabecalho.Label(168, 24, 12, Tr("Série")).Bold();
    cabecalho.Text(180, 24, 14, "SERIE");
    cabecalho.HLine(30);
    cabecalho.Label(0, 31, Tr("Natureza da Operação")).FontSize(7);
    cabecalho.Text(0, 35, 190, "DESCRICAO_FATURAMENTO");
    cabecalho.Label(0, 41, Tr("Destinatário/Remetente")).Bold();
    // Each row places a caption and the field under it. A null `formato` leaves the field's own
    // text as it is; only the two dates carry one. QT_TRANSLATE_NOOP merely marks the text, and
    // the loop translates it through Tr.
    const struct {
        const char *titulo, *campo;
        double x, y, largura;
        const char *formato;
    } destinatario[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Nome / Razão Social"), "NOME_DEST", 0, 46, 110, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CNPJ / CPF"), "CNPJ_CPF_DESTINATARIO", 112, 46, 40, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Data da Emissão"), "DATA_EMISSAO_NOTA", 154, 46, 40, "dd/mm/yyyy"},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Endereço"), "ENDERECO_DESTINATARIO", 0, 55, 80, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Bairro / Distrito"), "BAIRRO_DEST", 82, 55, 40, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CEP"), "CEP_DEST", 124, 55, 28, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Data da Saída/Entrada"), "DATA_SAIDA_ENTRADA_NOTA", 154, 55, 40, "dd/mm/yyyy"},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Município"), "MUNICIPIO_DEST", 0, 64, 80, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "UF"), "UF_DEST", 82, 64, 10, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Inscrição Estadual"), "INSCRICAO_ESTADUAL_DEST", 94, 64, 58, nullptr},
    };
    // The value goes 4 below its caption: "Data da Emissão" sits at y 46 and its date at 50, which
    // leaves room before the next row of captions at 55.
    for (const auto &c : destinatario) {
        cabecalho.Label(c.x, c.y, c.largura, Tr(c.titulo)).FontSize(7);
        DataItem &v = cabecalho.Text(c.x, c.y + 4, c.largura, QLatin1String(c.campo));
        if (c.formato)
            v.Format(QLatin1String(c.formato));
    }
    cabecalho.Label(0, 73, Tr("Fatura / Duplicata")).Bold();
    faturasDaNota(cabecalho, 78, faturas);

    // The tax and carrier blocks follow the invoices in the same header band
    // (a group has one header): their items lie below the invoice list.
    Band &impostos = cabecalho;
    // Base line for the tax and carrier blocks. Their tables hold offsets from it, so both blocks
    // move together when this number changes.
    const double abaixo = 84;
    // Gives 84 + 40 = 124 in place of the 82 set at creation. The lowest values, those of the
    // carrier, start at 84 + 28 + 4 = 116, so a further row here needs a larger height as well.
    cabecalho.Height = abaixo + 40;
    impostos.Label(0, abaixo, Tr("Cálculo do Imposto")).Bold();
    // Two rows of amounts: five columns 39 apart at offset 5, then six columns 32 apart at offset
    // 14. All the fields come from the note's own row, not from sums over its items.
    const struct {
        const char *titulo, *campo;
        double x, y;
    } valores[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Base de Cálculo do ICMS"), "BASE_CALCULO_ICMS", 0, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do ICMS"), "VALOR_ICMS", 39, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Base Cálc. ICMS ST"), "BASE_CALCULO_ICMS_ST", 78, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do ICMS ST"), "VALOR_ICMS_ST", 117, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total dos Produtos"), "TOTAL_PRODUTOS", 156, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do Frete"), "VALOR_FRETE", 0, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do Seguro"), "VALOR_SEGURO", 32, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Desconto"), "VALOR_DESCONTO", 64, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Outras Despesas"), "DESPESAS_ACESSORIAS", 96, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do IPI"), "VALOR_IPI", 128, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total da Nota"), "VALOR_TOTAL", 160, 14},
    };
    // "Valor do Frete", with offset 14, gets its caption at 84 + 14 = 98 and its amount at 102.
    for (const auto &v : valores) {
        impostos.Label(v.x, abaixo + v.y, 36, Tr(v.titulo)).FontSize(6);
        impostos.Text(v.x, abaixo + v.y + 4, 34, QLatin1String(v.campo)).Format(kValor).AlignRight();
    }
    impostos.Label(0, abaixo + 23, Tr("Transportador / Volumes Transportados")).Bold();
    // Unlike the tax amounts, these fields are printed without a number format, so the freight
    // code, the volume count and the gross weight appear as the field itself renders them.
    const struct {
        const char *titulo, *campo;
        double x, y, largura;
    } transporte[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Nome / Razão Social"), "XNOME_TRANS", 0, 28, 70},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Frete por Conta"), "MODALIDADE_FRETES", 72, 28, 22},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Placa"), "PLACA", 96, 28, 20},
        {QT_TRANSLATE_NOOP("TF_eDoc", "UF"), "UF_PLACA", 118, 28, 8},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CNPJ / CPF"), "CPF_CNPJ_TRANSPORTADORA", 128, 28, 34},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Quantidade"), "QUANTIDADE_VOLUMES", 164, 28, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Peso Bruto"), "PESO_BRUTO", 180, 28, 14},
    };
    for (const auto &t : transporte) {
        impostos.Label(t.x, abaixo + t.y, t.largura, Tr(t.titulo)).FontSize(6);
        impostos.Text(t.x, abaixo + t.y + 4, t.largura, QLatin1String(t.campo));
    }

    // Printed for the current row of `notas`, after the group header has reopened `itens`; without
    // that step it would list the items of the previous note.
    Band &produtos = r->Detail(8);
    produtos.Label(0, 0, Tr("Dados do Produto/Serviço")).Bold();
    Report &item = produtos.SubReport(0, 4, itens);
    // One table drives both the headings and the item rows, so a column cannot drift away from its
    // title. Each column starts 1 after the end of the one before: "Quant." covers 119 to 135 and
    // "Valor Unit." starts at 136. The last one ends at 175 + 19 = 194, so widening a column means
    // taking the space from another.
    const struct {
        const char *titulo, *campo;
        double x, largura;
        bool valor;
    } colunas[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Código"), "CODIGO_PRODUTO", 0, 16, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Descrição"), "DESCRICAO", 17, 58, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "NCM"), "NCM", 76, 14, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CST"), "CST_ICMS", 91, 8, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CFOP"), "CFOP", 100, 9, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Un."), "UNIDADE_MEDIDA", 110, 8, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Quant."), "QUANTIDADE", 119, 16, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Unit."), "VALOR_UNITARIO", 136, 18, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total"), "TOTAL_ITEM", 155, 19, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "ICMS"), "VALOR_ICMS", 175, 19, true},
    };
    Band &titulosItens = item.ColumnHeader(5);
    Band &linha = item.Detail(5);
    for (const auto &c : colunas) {
        LabelItem &t = titulosItens.Label(c.x, 0, c.largura, Tr(c.titulo));
        t.Bold().FontSize(6);
        DataItem &v = linha.Text(c.x, 0, c.largura, QLatin1String(c.campo));
        v.FontSize(7);
        // Amount columns align the heading to the right as well, to keep it above the
        // right-aligned figures.
        if (c.valor) {
            t.AlignRight();
            v.Format(kValor).AlignRight();
        }
    }

    // Belongs to the group, so it closes each note after its items while still reading fields of
    // `notas`. The two remarks stand side by side, 0 to 120 and 124 to 194.
    Band &adicionais = nota.Footer(30);
    adicionais.HLine(0);
    adicionais.Label(0, 1, Tr("Dados Adicionais")).Bold();
    adicionais.Label(0, 6, Tr("INFORMAÇÔES COMPLEMENTARES")).FontSize(7);
    adicionais.Memo(0, 10, 120, "INFORMACOES_COMPLEMENTARES").FontSize(7);
    adicionais.Label(124, 6, Tr("RESERVADO AO FISCO")).FontSize(7);
    adicionais.Memo(124, 10, 70, "INFORMACOES_ADICIONAIS_FISCO").FontSize(7);
    return r;
}

// The service notes under key 5 as their conference shows them: provider,
// taker, values and remarks; items and invoices as the DANFE's.
const char *const TF_eDoc::kSqlDanfeConferenciaNFSe =
    "SELECT V.ID_NOTA_FISCAL, NF.SITUACAO, V.EMIT_XNOME FANTASIA_EMIT, V.EMIT_CNPJ CNPJ_EMIT,\n"
    "  COALESCE(V.EMIT_XLGR, '') || ', ' || COALESCE(V.EMIT_NRO, '') || ' - ' || COALESCE(V.EMIT_XBAIRRO, '')\n"
    "    ENDERECO_REMETENTE,\n"
    "  COALESCE(V.EMIT_XMUN, '') || ' - ' || COALESCE(V.EMIT_UF, '') || ' CEP ' || COALESCE(V.EMIT_CEP, '')\n"
    "    MUNICIPIO_EMIT, V.EMIT_FONE FONE_EMITENTE,\n"
    "  V.N_NF NUMERO_DOCUMENTO, V.SERIE, V.DEST_XNOME NOME_DEST, V.DEST_CNPJ CNPJ_CPF_DESTINATARIO,\n"
    "  COALESCE(V.DEST_XLGR, '') || ', ' || COALESCE(V.DEST_NRO, '') || ' - ' || COALESCE(V.DEST_XBAIRRO, '')\n"
    "    ENDERECO_DESTINATARIO, COALESCE(V.DEST_XMUN, '') || ' - ' || COALESCE(V.DEST_UF, '') MUNICIPIO_DEST,\n"
    "  TO_DATE(V.D_EMI, 'YYYY-MM-DD') DATA_EMISSAO_NOTA, V.NAT_OP DESCRICAO_FATURAMENTO,\n"
    "  V.V_PROD TOTAL_SERVICOS, V.V_DESC VALOR_DESCONTO, V.V_NF VALOR_TOTAL,\n"
    "  V.INF_CPL INFORMACOES_COMPLEMENTARES\n"
    "  FROM ORVIK_NFE.VW_NFE2 V\n"
    "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 5 AND CI.NUMERO = V.ID_NOTA_FISCAL\n"
    "  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL\n"
    " ORDER BY V.ID_NOTA_FISCAL";

// Shares the page setup, the reopening of items and invoices and the logo with the DANFE report,
// and the same lifetime rule for the queries. It takes no captions: its heading texts are fixed,
// there is no tax or carrier block, and the totals move to the footer.
std::unique_ptr<report::Report> TF_eDoc::relatorioNFSeConferencia(Query &notas, Query &itens, Query &faturas)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("NFS-e para Conferência"));
    Band &cabecalho = paginaDaNota(*r, notas, itens, faturas, 78, &TF_eDoc::carregarLogoRelatorio);
    Group &nota = *cabecalho.OwnerGroup();
    cabecalho.Label(38, 0, 100, Tr("Nota Fiscal de Serviços Eletrônica")).Bold().FontSize(11);
    cabecalho.Label(140, 0, 30, Tr("Número")).FontSize(7);
    cabecalho.Text(170, 0, 24, "NUMERO_DOCUMENTO").Bold();
    cabecalho.Label(140, 5, 30, Tr("Data da Emissão")).FontSize(7);
    cabecalho.Text(170, 5, 24, "DATA_EMISSAO_NOTA").Format("dd/mm/yyyy");
    cabecalho.Label(38, 8, 100, Tr("Documento sem valor fiscal")).FontSize(8).Italic();
    // Provider and taker have the same shape, so one loop draws both from field names. `y` is the
    // top of the block, and the blocks start 20 apart.
    const struct {
        const char *bloco;
        double y;
        const char *nome, *documento, *endereco, *municipio;
    } partes[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Prestador de Serviços"), 24, "FANTASIA_EMIT", "CNPJ_EMIT", "ENDERECO_REMETENTE",
         "MUNICIPIO_EMIT"},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Tomador de Serviços"), 44, "NOME_DEST", "CNPJ_CPF_DESTINATARIO",
         "ENDERECO_DESTINATARIO", "MUNICIPIO_DEST"},
    };
    // For the taker, with y = 44, the rule is drawn at 43, the block title at 44, the name at 49,
    // the address at 54 and the municipality at 59, which stays clear of the rule at 65 that
    // follows.
    for (const auto &p : partes) {
        cabecalho.HLine(p.y - 1);
        cabecalho.Label(0, p.y, 80, Tr(p.bloco)).Bold();
        cabecalho.Label(0, p.y + 5, 30, Tr("Nome / Razão Social")).FontSize(7);
        cabecalho.Text(32, p.y + 5, 100, QLatin1String(p.nome));
        cabecalho.Label(134, p.y + 5, 20, Tr("CNPJ / CPF")).FontSize(7);
        cabecalho.Text(154, p.y + 5, 40, QLatin1String(p.documento));
        cabecalho.Label(0, p.y + 10, 30, Tr("Endereço")).FontSize(7);
        cabecalho.Text(32, p.y + 10, 162, QLatin1String(p.endereco));
        cabecalho.Label(0, p.y + 15, 30, Tr("Município")).FontSize(7);
        cabecalho.Text(32, p.y + 15, 162, QLatin1String(p.municipio));
    }
    cabecalho.HLine(65);
    cabecalho.Label(0, 66, Tr("Natureza da Operação")).FontSize(7);
    cabecalho.Text(32, 66, 162, "DESCRICAO_FATURAMENTO");
    cabecalho.Label(0, 72, Tr("Fatura / Duplicata")).Bold();
    faturasDaNota(cabecalho, 77, faturas);

    Band &servicos = r->Detail(8);
    servicos.Label(0, 0, Tr("Discriminação dos Serviços")).Bold();
    Report &item = servicos.SubReport(0, 4, itens);
    // Headings and row fields are placed by hand here, not from a shared table as in the DANFE, so
    // the positions 0, 21, 132, 153 and 174 and their widths must be changed in both bands
    // together.
    Band &titulos = item.ColumnHeader(5);
    Band &linha = item.Detail(5);
    titulos.Label(0, 0, 20, Tr("Código")).Bold().FontSize(6);
    titulos.Label(21, 0, 110, Tr("Descrição")).Bold().FontSize(6);
    titulos.Label(132, 0, 20, Tr("Quant.")).Bold().FontSize(6).AlignRight();
    titulos.Label(153, 0, 20, Tr("Valor Unit.")).Bold().FontSize(6).AlignRight();
    titulos.Label(174, 0, 20, Tr("Valor Total")).Bold().FontSize(6).AlignRight();
    linha.Text(0, 0, 20, "CODIGO_PRODUTO").FontSize(7);
    // The description is a Memo 110 wide, where the DANFE gives the same field a single Text of
    // 58; in a service note it is the main content of the row.
    linha.Memo(21, 0, 110, "DESCRICAO").FontSize(7);
    linha.Text(132, 0, 20, "QUANTIDADE").Format(kValor).AlignRight().FontSize(7);
    linha.Text(153, 0, 20, "VALOR_UNITARIO").Format(kValor).AlignRight().FontSize(7);
    linha.Text(174, 0, 20, "TOTAL_ITEM").Format(kValor).AlignRight().FontSize(7);

    Band &rodape = nota.Footer(30);
    rodape.HLine(0);
    // The totals are the note's own stored values (V_PROD, V_DESC and V_NF under their aliases),
    // not added up from the item rows printed above them.
    const struct {
        const char *titulo, *nome;
        double x;
    } valores[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor dos Serviços"), "TOTAL_SERVICOS", 0},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Desconto"), "VALOR_DESCONTO", 50},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total da Nota"), "VALOR_TOTAL", 100},
    };
    for (const auto &v : valores) {
        rodape.Label(v.x, 1, 48, Tr(v.titulo)).FontSize(6);
        rodape.Text(v.x, 5, 46, QLatin1String(v.nome)).Format(kValor).AlignRight();
    }
    rodape.Label(0, 12, Tr("Outras Informações")).Bold();
    rodape.Memo(0, 17, 194, "INFORMACOES_COMPLEMENTARES").FontSize(7);
    return r;
}

namespace {

// Whether scratch key `chave` holds a row of `tabela` by `coluna`.
bool temNaChave(const char *tabela, const char *coluna, int chave)
{
    // Table and column names become part of the SQL text, since a query parameter cannot stand for
    // them, so callers pass fixed literals only. With ORVIK_FIS.CTE, ID_CTE and 25 the condition
    // reads CI.CHAVE = 25 AND CI.NUMERO = T.ID_CTE. COUNT returns a row even when nothing matches,
    // so an empty key gives 0 and the answer is false.
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM %1 T JOIN ORVIK.CLAUSULA_IN CI\n"
                                      "  ON CI.CHAVE = %2 AND CI.NUMERO = T.%3")
                           .arg(QLatin1String(tabela))
                           .arg(chave)
                           .arg(QLatin1String(coluna)))
               .toLongLong() > 0;
}

// Shows a conference report on the screen (tela) or sends it to the printer.
void mostrar(QWidget *janela, report::Report &relatorio, bool tela)
{
    // Printing returns here, so the preview window is only ever created for the screen.
    if (!tela) {
        relatorio.Print(false);
        return;
    }
    // The preview lives on the stack and is gone once Execute returns, before the caller releases
    // the report and its queries.
    TF_Preview preview(janela);
    preview.Execute(relatorio);
}

} // namespace

// Only connects the button and fills in the callbacks; no query runs until one of them is called.
// The lambdas hold `this`, so they must not be called after the window is destroyed.
void TF_eDoc::iniciarConferencias()
{
    btnComprovantes->OnClick = [this](QObject *s) { btnComprovanteClick(s); };
    conferenciaNFe.temDocumentos = [] { return temNaChave("ORVIK_NFE.VW_NFE2", "ID_NOTA_FISCAL", 5); };
    // Has to follow the assignment above, whose function it takes over. Both kinds of note are
    // looked up in the same view under the same key, so the test says that some note is there, not
    // which kind it is.
    conferenciaNFSe.temDocumentos = conferenciaNFe.temDocumentos;
    // The queries are locals and the report is built, shown and finished within this one call,
    // which satisfies the references it keeps. Only `notas` is opened here; the other two just
    // receive their SQL and are opened for each note by the header hook.
    conferenciaNFe.imprimir = [this](bool tela, const QStringList &titulos) {
        Query notas, itens, faturas;
        // The report only reads these rows, so no editable result set is requested.
        for (Query *q : {&notas, &itens, &faturas})
            q->RequestLive = false;
        notas.SQL.Assign({QString::fromUtf8(kSqlDanfeConferencia)});
        itens.SQL.Assign({QString::fromUtf8(kSqlDanfeConferenciaItem)});
        faturas.SQL.Assign({QString::fromUtf8(kSqlDanfeConferenciaFatura)});
        notas.Open();
        // With no note under the key the call ends quietly, without an empty preview or a blank
        // page.
        if (notas.IsEmpty())
            return;
        // The temporary unique_ptr lives until the end of this full statement, so the report still
        // exists throughout mostrar and is destroyed before the queries it refers to.
        mostrar(this, *relatorioDanfeConferencia(notas, itens, faturas, titulos), tela);
    };
    // Ignores the captions it is given, as the service note layout has its own. Its SQL also joins
    // NOTA_FISCAL, which temDocumentos does not check, so the result can be empty even after that
    // test said yes; the IsEmpty check covers this case.
    conferenciaNFSe.imprimir = [this](bool tela, const QStringList &) {
        Query notas, itens, faturas;
        for (Query *q : {&notas, &itens, &faturas})
            q->RequestLive = false;
        notas.SQL.Assign({QString::fromUtf8(kSqlDanfeConferenciaNFSe)});
        itens.SQL.Assign({QString::fromUtf8(kSqlDanfeConferenciaItem)});
        faturas.SQL.Assign({QString::fromUtf8(kSqlDanfeConferenciaFatura)});
        notas.Open();
        if (!notas.IsEmpty())
            mostrar(this, *relatorioNFSeConferencia(notas, itens, faturas), tela);
    };
    // Sets up the two CT-e conferences with the same code. The lambdas copy `manual`, because the
    // loop variable is gone by the time they are called.
    for (const bool manual : {false, true}) {
        RelatorioConferencia &relatorio = manual ? conferenciaCTeManual : conferenciaCTe;
        // The manual documents use scratch key 25 and the others key 5. Key 5 also serves the
        // notes above, but here its numbers are matched against ID_CTE, so what it holds depends
        // on who filled it last.
        relatorio.temDocumentos = [manual] { return temNaChave("ORVIK_FIS.CTE", "ID_CTE", manual ? 25 : 5); };
        relatorio.imprimir = [this, manual](bool tela, const QStringList &) {
            Query ctes, documentos, servicos, veiculos;
            for (Query *q : {&ctes, &documentos, &servicos, &veiculos})
                q->RequestLive = false;
            ctes.SQL.Assign({sqlDacteConferencia()});
            // One SQL text serves both variants, and this parameter tells it which is wanted. It
            // is set after the text that declares it and before Open, which uses it.
            ctes.ParamByName(QStringLiteral("MANUAL")).SetAsInteger(manual ? 1 : 0);
            // These three queries only get their SQL here; as with the notes, just the main query
            // is opened before the report is built, and an empty one shows nothing.
            documentos.SQL.Assign({QString::fromUtf8(kSqlDocDacte)});
            servicos.SQL.Assign({QString::fromUtf8(kSqlServicoDacte)});
            veiculos.SQL.Assign({QString::fromUtf8(kSqlDacteTransportador)});
            ctes.Open();
            if (!ctes.IsEmpty())
                mostrar(this, *relatorioDacteConferencia(ctes, documentos, servicos, veiculos, manual), tela);
        };
    }
}
