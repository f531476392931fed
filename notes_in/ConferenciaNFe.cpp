/*
 * Prints a checking copy of electronic notes, one group per note, from three queries. The first
 * lists the selected notes; the other two hold the items and the invoice rows of a single note and
 * are run again each time a note's header is about to print. The header band holds the fixed boxes
 * and two sub-reports over those queries, and the footer holds the additional texts. Bands refer
 * to columns by name, so an alias changed in the SQL must be changed in the layout too.
 */
#include "notes_in/ConferenciaNFe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"

#include <QCoreApplication>

namespace orvik::notas_entrada {

using report::Band;
using report::Group;
using report::Report;

// The notes come from the numbers stored in clausula_in under key 2, which must be there before
// the query is opened. Sorting by id_nota_fiscal keeps the rows of a note together for the
// report's group. Address parts go through COALESCE because joining text with a null gives null:
// without it, a missing street number would blank the whole address.
const char *const kSqlConferenciaNotas = R"SQL(
SELECT v.id_nota_fiscal, CASE WHEN v.tp_nf = 0 THEN 2 ELSE 1 END AS tipo_nota,
       lpad(CAST(v.n_nf AS text), 8, '0') AS numero, v.serie, v.chave_acesso, v.nat_op,
       v.emit_xnome, COALESCE(v.emit_xlgr, '') || ', ' || COALESCE(v.emit_nro, '') AS emit_endereco,
       COALESCE(v.emit_xbairro, '') || ' - ' || COALESCE(v.emit_cep, '') AS emit_bairro,
       COALESCE(v.emit_xmun, '') || ' - ' || COALESCE(v.emit_uf, '') AS emit_municipio,
       'FONE: ' || COALESCE(v.emit_fone, '') AS emit_fone, orvik.formata_cnpj(v.emit_cnpj) AS emit_cnpj, v.emit_ie,
       to_char(LOCALTIMESTAMP, 'HH24:MI') AS hora,
       CASE v.ind_pag WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO' ELSE 'OUTROS' END AS pagamento,
       to_date(v.d_emi, 'YYYY-MM-DD') AS data_emissao, to_date(v.d_sai_ent, 'YYYY-MM-DD') AS data_saida,
       v.dest_xnome, orvik.formata_cnpj(v.dest_cnpj) AS dest_cnpj,
       COALESCE(v.dest_xlgr, '') || ', ' || COALESCE(v.dest_nro, '') AS dest_endereco, v.dest_xbairro, v.dest_cep,
       v.dest_xmun, v.dest_uf, v.dest_ie,
       v.v_bc, v.v_icms, v.v_bc_st, v.v_st, v.v_prod, v.v_frete, v.v_seg, v.v_desc, v.v_ipi, v.v_outro, v.v_nf,
       CASE WHEN v.mod_frete = 0 THEN 1 ELSE 2 END AS frete,
       v.transp_xnome, orvik.formata_cnpj(v.transp_cnpj) AS transp_cnpj, v.transp_ie, v.transp_xender, v.transp_xmun,
       v.transp_uf, v.placa, v.uf_placa, v.q_vol, v.esp, v.marca, v.peso_l, v.peso_b, v.inf_cpl, v.inf_ad_fisco
  FROM orvik_nfe.vw_nfe2 v
 WHERE v.id_nota_fiscal IN (SELECT numero FROM orvik.clausula_in WHERE chave = 2)
 ORDER BY v.id_nota_fiscal
)SQL";

// Run once per note through :ID_NOTA_FISCAL. The unit value arrives as text, and NULLIF turns a
// blank one into null, because casting an empty string to numeric would raise an error.
const char *const kSqlConferenciaItens = R"SQL(
SELECT i.n_item, i.c_prod, i.x_prod, i.ncm, i.cst, i.cfop, i.u_com, i.q_com,
       CAST(NULLIF(trim(i.v_un_com), '') AS numeric) AS v_un_com, i.v_prod, i.v_bc, i.v_icms, i.v_ipi, i.p_icms, i.p_ipi
  FROM orvik_nfe.vw_item_nfe2 i
 WHERE i.id_nota_fiscal = :ID_NOTA_FISCAL
 ORDER BY i.n_item
)SQL";

// Sorting uses dvenc as text; in the form YYYY-MM-DD that is also date order. Rows due on the same
// day follow their n_dup.
const char *const kSqlConferenciaFatura = R"SQL(
SELECT f.n_dup, to_date(f.dvenc, 'YYYY-MM-DD') AS data_vencimento, f.v_dup
  FROM orvik_nfe.vw_fatura2 f
 WHERE f.id_nota_fiscal = :ID_NOTA_FISCAL
 ORDER BY f.dvenc, f.n_dup
)SQL";

namespace {

// The functions here are free functions with no tr() of their own, so the macro supplies one fixed
// translation context for all captions.
#define T(texto) QCoreApplication::translate("ConferenciaNFe", texto)

constexpr const char *kValor = "#,##0.00";
constexpr const char *kData = "dd/MM/yyyy";

// A framed field: its caption small on top, the value below.
void campo(Band &b, double x, double y, double w, const QString &titulo, const QString &coluna,
           const QString &formato = {})
{
    // The frame is 8 high, which is why stacked rows of fields in the header lie 8 apart, such as
    // y = 43, 51 and 59. Another height here would make them overlap or leave gaps.
    b.Box(x, y, w, 8);
    b.Label(x + 1, y + 0.5, w - 2, titulo).FontSize(5);
    auto &v = b.Text(x + 1, y + 3.5, w - 2, coluna).FontSize(7);
    // A format marks numbers and dates, which go to the right; without one the value is plain text
    // and keeps the default alignment.
    if (!formato.isEmpty())
        v.Format(formato).AlignRight();
}

// Loads a detail query for another note. The parameter is set between Close and Open so that the
// query runs with the new id; rows of the previous note would otherwise be printed again.
void reabre(Query &q, const QVariant &id)
{
    q.Close();
    q.ParamByName("ID_NOTA_FISCAL").SetValue(id);
    q.Open();
}

} // namespace

// Returns the finished layout to the caller, who owns it. The function opens none of the queries
// itself. The report keeps using all three after the return, so they must outlive it.
std::unique_ptr<Report> RelatorioConferencia(Query &notas, Query &itens, Query &fatura)
{
    auto r = std::make_unique<Report>(T("DANFE - Conferência"));
    r->SetDataSet(notas);
    // A change of id_nota_fiscal starts a new group, with its own header and footer.
    Group &nota = r->AddGroup("id_nota_fiscal");
    Band &h = nota.Header(150);
    // The items and invoice rows of the note about to print.
    h.BeforePrint = [&notas, &itens, &fatura](Band &) {
        // Runs before the header prints, so both sub-reports inside it find the rows of the note
        // that notas stands on. The lambda holds references to the queries, not copies.
        const QVariant id = notas.FieldByName("id_nota_fiscal").Value();
        reabre(itens, id);
        reabre(fatura, id);
    };

    // Issuer, type, number and series, access key.
    h.Box(0, 0, 95, 30);
    h.Text(2, 2, 91, "emit_xnome").Bold().FontSize(9);
    h.Text(2, 9, 91, "emit_endereco").FontSize(7);
    h.Text(2, 13, 91, "emit_bairro").FontSize(7);
    h.Text(2, 17, 91, "emit_municipio").FontSize(7);
    h.Text(2, 21, 91, "emit_fone").FontSize(7);
    h.Box(95, 0, 35, 30);
    h.Label(97, 1, 31, "DANFE").Bold().AlignCenter();
    h.Label(97, 6, 20, T("Saída: 1")).FontSize(6);
    h.Label(97, 9, 20, T("Entrada: 2")).FontSize(6);
    h.Box(121, 6, 6, 6);
    // Shows the code explained by the two captions above: the query turns tp_nf 0 into 2, an
    // inbound note, and anything else into 1.
    h.Text(121, 6.8, 6, "tipo_nota").Bold().AlignCenter();
    h.Label(97, 15, 8, T("Nº")).FontSize(7);
    h.Text(104, 15, 24, "numero").Bold().FontSize(8);
    h.Label(97, 20, 10, T("SÉRIE")).FontSize(7);
    h.Text(108, 20, 20, "serie").FontSize(8);
    h.Text(97, 25, 31, "hora").FontSize(6);
    h.Box(130, 0, 60, 30);
    h.Label(132, 2, 56, T("CHAVE DE ACESSO")).FontSize(5);
    h.Text(132, 6, 56, "chave_acesso").FontSize(7).Wrap();
    campo(h, 0, 31, 95, T("NATUREZA DA OPERAÇÃO"), "nat_op");
    campo(h, 95, 31, 45, T("INSCRIÇÃO ESTADUAL"), "emit_ie");
    campo(h, 140, 31, 50, T("CNPJ"), "emit_cnpj");

    // Recipient.
    h.Label(0, 40, 190, T("DESTINATÁRIO / REMETENTE")).Bold().FontSize(6);
    campo(h, 0, 43, 110, T("NOME / RAZÃO SOCIAL"), "dest_xnome");
    campo(h, 110, 43, 45, T("CNPJ / CPF"), "dest_cnpj");
    campo(h, 155, 43, 35, T("DATA DA EMISSÃO"), "data_emissao", kData);
    campo(h, 0, 51, 85, T("ENDEREÇO"), "dest_endereco");
    campo(h, 85, 51, 45, T("BAIRRO / DISTRITO"), "dest_xbairro");
    campo(h, 130, 51, 25, T("CEP"), "dest_cep");
    campo(h, 155, 51, 35, T("DATA DA SAÍDA / ENTRADA"), "data_saida", kData);
    campo(h, 0, 59, 70, T("MUNICÍPIO"), "dest_xmun");
    campo(h, 70, 59, 15, T("UF"), "dest_uf");
    campo(h, 85, 59, 45, T("INSCRIÇÃO ESTADUAL"), "dest_ie");
    campo(h, 130, 59, 60, T("CONDIÇÃO DE PAGAMENTO"), "pagamento");

    // Tax calculation.
    h.Label(0, 68, 190, T("CÁLCULO DO IMPOSTO")).Bold().FontSize(6);
    const struct {
        const char *titulo, *coluna;
    } impostos[] = {{"BASE DE CÁLCULO DO ICMS", "v_bc"},   {"VALOR DO ICMS", "v_icms"},
                    {"BASE DE CÁLC. ICMS SUBST.", "v_bc_st"}, {"VALOR DO ICMS SUBST.", "v_st"},
                    {"VALOR TOTAL DOS PRODUTOS", "v_prod"},   {"VALOR DO FRETE", "v_frete"},
                    {"VALOR DO SEGURO", "v_seg"},             {"DESCONTO", "v_desc"},
                    {"OUTRAS DESPESAS", "v_outro"},           {"VALOR DO IPI", "v_ipi"},
                    {"VALOR TOTAL DA NOTA", "v_nf"}};
    // Six fields to a row, each a sixth of the 190 width. Entry 7, "DESCONTO", gives 7 % 6 = 1 and
    // 7 / 6 = 1, so it lands in the second column at y = 71 + 8 = 79. The bound 11 is the length
    // of the table and must follow it.
    for (int i = 0; i < 11; ++i)
        campo(h, (i % 6) * 190.0 / 6, 71 + (i / 6) * 8, 190.0 / 6, T(impostos[i].titulo), impostos[i].coluna, kValor);

    // Carrier and volumes.
    h.Label(0, 88, 190, T("TRANSPORTADOR / VOLUMES TRANSPORTADOS")).Bold().FontSize(6);
    campo(h, 0, 91, 80, T("RAZÃO SOCIAL"), "transp_xnome");
    // The printed code is not mod_frete itself: the query gives 1 for mod_frete 0 and 2 for any
    // other value, null included.
    campo(h, 80, 91, 25, T("FRETE POR CONTA"), "frete");
    campo(h, 105, 91, 25, T("PLACA DO VEÍCULO"), "placa");
    campo(h, 130, 91, 15, T("UF"), "uf_placa");
    campo(h, 145, 91, 45, T("CNPJ / CPF"), "transp_cnpj");
    campo(h, 0, 99, 80, T("ENDEREÇO"), "transp_xender");
    campo(h, 80, 99, 50, T("MUNICÍPIO"), "transp_xmun");
    campo(h, 130, 99, 15, T("UF"), "transp_uf");
    campo(h, 145, 99, 45, T("INSCRIÇÃO ESTADUAL"), "transp_ie");
    campo(h, 0, 107, 30, T("QUANTIDADE"), "q_vol");
    campo(h, 30, 107, 50, T("ESPÉCIE"), "esp");
    campo(h, 80, 107, 50, T("MARCA"), "marca");
    campo(h, 130, 107, 30, T("PESO BRUTO"), "peso_b", "#,##0.000");
    campo(h, 160, 107, 30, T("PESO LÍQUIDO"), "peso_l", "#,##0.000");

    // Invoice rows.
    Report &faturas = h.SubReport(0, 117, fatura);
    Band &ft = faturas.Title(8);
    ft.Label(0, 0, 190, T("FATURA")).Bold().FontSize(6);
    ft.Label(0, 4, 40, T("Fatura")).FontSize(6);
    ft.Label(40, 4, 40, T("Data Vencimento")).FontSize(6);
    ft.Label(80, 4, 40, T("Valor")).FontSize(6).AlignRight();
    Band &fd = faturas.Detail(4);
    fd.Text(0, 0, 40, "n_dup").FontSize(7);
    fd.Text(40, 0, 40, "data_vencimento").Format(kData).FontSize(7);
    fd.Text(80, 0, 40, "v_dup").Format(kValor).FontSize(7).AlignRight();

    // Items.
    Report &produtos = h.SubReport(0, 130, itens);
    Band &pt = produtos.Title(8);
    pt.Label(0, 0, 190, T("DADOS DOS PRODUTOS")).Bold().FontSize(6);
    // Each x is the previous x plus its width, and the last column ends at 178 + 12 = 190, the
    // full width. Widening one column means moving those after it. A null format marks a text
    // column.
    const struct {
        double x, w;
        const char *titulo, *coluna, *formato;
    } colunas[] = {{0, 16, "CÓDIGO", "c_prod", nullptr},     {16, 50, "DESCRIÇÃO", "x_prod", nullptr},
                   {66, 14, "NCM", "ncm", nullptr},          {80, 8, "CST", "cst", nullptr},
                   {88, 9, "CFOP", "cfop", nullptr},         {97, 8, "UN", "u_com", nullptr},
                   {105, 15, "QUANT.", "q_com", "#,##0.0000"}, {120, 16, "V. UNIT.", "v_un_com", "#,##0.0000"},
                   {136, 16, "V. TOTAL", "v_prod", kValor},  {152, 14, "BC ICMS", "v_bc", kValor},
                   {166, 12, "V. ICMS", "v_icms", kValor},   {178, 12, "ALÍQ. ICMS", "p_icms", kValor}};
    Band &pd = produtos.Detail(4);
    // One pass sets both the caption in the title band and the value in the detail band from the
    // same entry, so they stay aligned.
    for (const auto &c : colunas) {
        pt.Label(c.x, 4, c.w, T(c.titulo)).FontSize(5);
        auto &v = pd.Text(c.x, 0, c.w, c.coluna).FontSize(6);
        // The test also guards the conversion: only columns with a format are given one and moved
        // to the right.
        if (c.formato)
            v.Format(QString::fromLatin1(c.formato)).AlignRight();
    }

    // Additional data.
    Band &f = nota.Footer(40);
    f.Label(0, 1, 190, T("DADOS ADICIONAIS")).Bold().FontSize(6);
    f.Box(0, 4, 120, 34);
    f.Label(1, 5, 118, T("INFORMAÇÔES COMPLEMENTARES")).FontSize(5);
    // These texts can be long, so they wrap within the box instead of running on in one line.
    f.Text(1, 8, 118, "inf_cpl").FontSize(6).Wrap();
    f.Box(120, 4, 70, 34);
    f.Label(121, 5, 68, T("RESERVADO AO FISCO")).FontSize(5);
    f.Text(121, 8, 68, "inf_ad_fisco").FontSize(6).Wrap();
    return r;
}

} // namespace orvik::notas_entrada
