/*
 * Prints the slaughter romaneio of one lot as fixed-column text, with or without the columns of
 * the weight discount. Both public entry points end in imprime, which opens three queries for the
 * lot (header, carcasses, grouped summary) before it opens the print job. The header is a callback
 * kept in the sheet object and draws at absolute lines, while the rows below it go through that
 * object's current line. The carcass rows come first, then the summary groups and their total, and
 * the job is finally set up for the printer or saved to a file.
 */
#include "purchase/abate/RomaneioAbateTexto.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/report/RDprint.h"
#include "framework/routines/Rotinas.h"
#include "purchase/abate/FolhaTexto.h"

using namespace orvik;
using orvik::report::RDprint;

namespace purchase {

namespace {

// Only the order and its company are required for the header row. The owner, buyer, farm and city
// are left joins, so an order without one of them still prints with that field blank. The city is
// reached through the postal code of the farm, so it is missing whenever the farm or its code is.
const char *const kCabecalho = R"SQL(SELECT /*PRG# 3398*/ SUBSTR(e.razao_social, 1, 60) AS razao_empresa,
       l.numero_lote AS lote, CURRENT_DATE AS data_impressa, o.data_abate, dono.nome AS pecuarista,
       TRIM(session_user) AS usuario, ass.nome AS assessor, pr.descricao AS fazenda, ci.descricao AS cidade,
       o.id_ordem_compra_gado AS contrato
FROM orvik_pec.lote_abate l
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
JOIN orvik_fis.empresa e ON e.codigo_empresa = o.codigo_empresa
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
WHERE l.id_lote_abate = :lote)SQL";

// The carcasses in slaughter order (those without a registration last), the
// weights after the carcass's discount percentage.
const char *const kCarcacas = R"SQL(WITH c AS (
  SELECT c.*, NVL(c.peso1, 0) AS p1, NVL(c.peso2, 0) AS p2, NVL(c.percentual_desconto_peso, 0) AS pd
  FROM orvik_pec.carcaca_pesagem c WHERE c.id_lote_abate = :lote),
d AS (
  SELECT c.*, c.p1 - ROUND(c.p1 * c.pd / 100, 2) AS d1, c.p2 - ROUND(c.p2 * c.pd / 100, 2) AS d2,
         (c.p1 + c.p2) - ROUND((c.p1 + c.p2) * c.pd / 100, 2) AS dt
  FROM c)
SELECT /*PRG# 3398*/ r.sequencia_abate, e.descricao AS especie, d.p1 AS peso1, d.p2 AS peso2,
       d.p1 + d.p2 AS peso_total, d.d1 AS peso1_descontado, d.d2 AS peso2_descontado,
       d.dt AS peso_total_descontado, ROUND(d.dt / 15, 2) AS peso_arroba,
       tg.descricao AS classificacao, cl.descricao AS faixa_peso
FROM d
LEFT JOIN (SELECT id_carcaca_pesagem, MIN(sequencia_abate) AS sequencia_abate FROM orvik_pec.registro_abate
            GROUP BY id_carcaca_pesagem) r ON r.id_carcaca_pesagem = d.id_carcaca_pesagem
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = d.id_especie_gado
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = d.id_tipificacao_gado
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = d.id_classificacao_pesagem
ORDER BY r.sequencia_abate NULLS LAST, d.id_carcaca_pesagem)SQL";

// One row per species, class, typification and discount percentage; a null percentage counts as
// zero and joins that group. The discount is rounded once on the group's weight, then taken off.
// For 2 heads with 520.00 kg at 2%, quebra_peso is 10.40, peso_liquido 509.60, media_kg 254.80 and
// media_kg_arroba 16.99 (15 kg to the arroba). COUNT(*) is at least 1 in a group, so the divisions
// never meet zero. The OVER () sums repeat the lot's totals on every row.
const char *const kResumo = R"SQL(WITH g AS (
  SELECT e.descricao AS especie, cl.descricao AS classificacao, tg.descricao AS destino,
         NVL(c.percentual_desconto_peso, 0) AS desconto, COUNT(*) AS qtde_cabecas,
         SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) AS peso_bruto
  FROM orvik_pec.carcaca_pesagem c
  LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
  LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
  WHERE c.id_lote_abate = :lote
  GROUP BY e.descricao, cl.descricao, tg.descricao, NVL(c.percentual_desconto_peso, 0)),
q AS (SELECT g.*, ROUND(g.peso_bruto * g.desconto / 100, 2) AS quebra_peso FROM g),
v AS (SELECT q.*, q.peso_bruto - q.quebra_peso AS peso_liquido FROM q)
SELECT /*PRG# 3398*/ v.*, ROUND(v.peso_liquido / v.qtde_cabecas, 2) AS media_kg,
       ROUND(ROUND(v.peso_liquido / v.qtde_cabecas, 2) / 15, 2) AS media_kg_arroba,
       SUM(v.qtde_cabecas) OVER () AS qtde_cabecas_total, SUM(v.peso_bruto) OVER () AS peso_bruto_total,
       SUM(v.peso_liquido) OVER () AS peso_liquido_total,
       SUM(v.peso_bruto) OVER () - SUM(v.peso_liquido) OVER () AS quebra_peso_total,
       ROUND(SUM(v.peso_liquido) OVER () / SUM(v.qtde_cabecas) OVER (), 2) AS media_kg_total
FROM v ORDER BY v.especie, v.classificacao, v.destino, v.desconto)SQL";

QString numero(const char *mascara, const Field &f) { return FormatFloat(QLatin1String(mascara), f.AsFloat()); }
QString numero(const char *mascara, double v) { return FormatFloat(QLatin1String(mascara), v); }

// Each SQL text passed here must have a :lote parameter, which is bound before Open. The caller
// owns the query and has to keep it alive while it reads rows or holds references to it.
std::unique_ptr<Query> abre(const char *sql, double lote)
{
    auto q = std::make_unique<Query>();
    q->SQL.SetText(QString::fromUtf8(sql));
    q->ParamByName("lote").SetAsFloat(lote);
    q->Open();
    return q;
}

} // namespace

void TRomaneioAbateTexto::ImprimeRomaneioAbate(RDprint &rd, bool imprime, const QString &arquivo, double lote)
{
    TRomaneioAbateTexto::imprime(rd, imprime, arquivo, lote, false);
}

void TRomaneioAbateTexto::ImprimeRomaneioAbateDesconto(RDprint &rd, bool imprime, const QString &arquivo, double lote)
{
    TRomaneioAbateTexto::imprime(rd, imprime, arquivo, lote, true);
}

void TRomaneioAbateTexto::imprime(RDprint &rd, bool paraImpressora, const QString &arquivo, double lote, bool desconto)
{
    // 66 lines at 6 lines per inch make an 11-inch page. The 90 columns are also the length of the
    // dashed rules, so a change of width must reach both.
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 90;
    rd.UsaGerenciadorImpr = true;
    rd.TamanhoQteLPP = 6;
    rd.FonteTamanhoPadrao = 12;
    // All three queries run before rd.Open, so an SQL error leaves this method with no print job
    // started.
    const auto cabecalho = abre(kCabecalho, lote);
    const auto carcacas = abre(kCarcacas, lote);
    const auto resumo = abre(kResumo, lote);
    const Query &h = *cabecalho;
    rd.Open();
    // A named local, so it lives until the method returns or an exception unwinds it. On the
    // normal path it is destroyed after rd.Close has run.
    DescartaTrabalho fecha{rd};
    TFolhaTexto f(rd);
    // The lambda captures h and rd by reference, so the header query must outlive every use of f.
    f.Cabecalho = [&] {
        rd.Print(1, 2, h.FieldByName("RAZAO_EMPRESA").AsString(), RDprint::Expanded);
        rd.Print(2, 25, tr("ROMANEIO DE ABATE"), RDprint::Expanded);
        rd.Print(3, 1, tr("LOTE......:"));
        // The lot number is read as text and padded to five digits, so 123 prints as 00123; text
        // that is not a number becomes 00000.
        rd.Print(3, 13, FormatFloat("00000", h.FieldByName("LOTE").AsString().toDouble()));
        rd.Print(3, 20, tr("DATA:"));
        rd.Print(3, 27, FormatDateTime("dd/mm/yyyy", h.FieldByName("DATA_ABATE").AsDateTime()));
        rd.Print(3, 50, tr("IMPRESSO EM:"));
        rd.Print(3, 63, FormatDateTime("dd/mm/yyyy", h.FieldByName("DATA_IMPRESSA").AsDateTime()));
        rd.Print(4, 1, tr("PECUARISTA:"));
        // 36 characters from column 13 end at column 48, which keeps a long name clear of the
        // label at column 50.
        rd.Print(4, 13, h.FieldByName("PECUARISTA").AsString().left(36));
        rd.Print(4, 50, tr("USUARIO....:"));
        rd.Print(4, 63, h.FieldByName("USUARIO").AsString());
        rd.Print(5, 1, tr("FAZENDA...:"));
        rd.Print(5, 13, h.FieldByName("FAZENDA").AsString().left(36));
        rd.Print(5, 50, tr("CIDADE.....:"));
        rd.Print(5, 63, h.FieldByName("CIDADE").AsString().left(24));
        rd.Print(6, 1, tr("COMPRADOR.:"));
        rd.Print(6, 13, h.FieldByName("ASSESSOR").AsString().left(36));
        rd.Print(6, 50, tr("CONTRATO...:"));
        rd.Print(6, 63, h.FieldByName("CONTRATO").AsString());
        rd.Print(7, 1, ReplicaCaractere('-', 90));
        f.Linha = 8;
    };
    // The first page needs this explicit call, which also sets the starting line for the column
    // titles.
    f.Cabecalho();

    // Carcasses.
    const RDprint::Fonts negrito = RDprint::Bold;
    f.Texto(1, tr("SEQ"));
    f.Texto(5, tr("DESCRICAO"));
    f.Texto(15, tr("BANDA1"));
    f.Texto(22, tr("BANDA2"));
    f.Texto(29, tr("PESO"));
    // The discount layout puts three bold discounted weights at columns 36 to 55, which pushes the
    // arrobas from 36 to 57 and makes room for DESTINO. Titles and rows repeat the same column
    // numbers and must change together.
    if (desconto) {
        f.Texto(36, tr("BANDA1"), negrito);
        f.Texto(43, tr("BANDA2"), negrito);
        f.Texto(50, tr("PESO"), negrito);
        f.Texto(57, tr("@/CAB"));
        f.Texto(63, tr("DESTINO"));
        f.Texto(73, tr("CLASSIFICACAO"));
    } else {
        f.Texto(36, tr("@/CAB"));
        f.Texto(44, tr("CLASSIFICACAO"));
    }
    f.Proxima();
    f.Texto(1, ReplicaCaractere('-', 90));
    f.Proxima();
    Query &c = *carcacas;
    for (c.First(); !c.Eof(); c.Next()) {
        f.Texto(1, numero("000", c.FieldByName("SEQUENCIA_ABATE")));
        f.Texto(5, c.FieldByName("ESPECIE").AsString().left(10));
        f.Texto(15, numero("000.00", c.FieldByName("PESO1")));
        f.Texto(22, numero("000.00", c.FieldByName("PESO2")));
        f.Texto(29, numero("000.00", c.FieldByName("PESO_TOTAL")));
        if (desconto) {
            f.Texto(36, numero("000.00", c.FieldByName("PESO1_DESCONTADO")), negrito);
            f.Texto(43, numero("000.00", c.FieldByName("PESO2_DESCONTADO")), negrito);
            f.Texto(50, numero("000.00", c.FieldByName("PESO_TOTAL_DESCONTADO")), negrito);
            f.Texto(57, numero("00.00", c.FieldByName("PESO_ARROBA")));
            // In this query CLASSIFICACAO holds the typification, printed under DESTINO, and
            // FAIXA_PESO holds the weight class, printed under CLASSIFICACAO. The summary query
            // names the same two values DESTINO and CLASSIFICACAO.
            f.Texto(63, c.FieldByName("CLASSIFICACAO").AsString().left(9));
            f.Texto(73, c.FieldByName("FAIXA_PESO").AsString().left(17));
        } else {
            f.Texto(36, numero("00.00", c.FieldByName("PESO_ARROBA")));
            f.Texto(44, c.FieldByName("FAIXA_PESO").AsString().left(17));
        }
        f.Proxima();
        f.VerificaPagina();
    }
    f.Texto(1, ReplicaCaractere('-', 90));
    f.Proxima();

    // Summary.
    f.VerificaPagina();
    f.Proxima();
    f.Texto(36, tr("RESUMO DO ROMANEIO"), negrito);
    f.Proxima();
    Query &r = *resumo;
    if (desconto) {
        // QT_TR_NOOP only marks the titles for translation; the tr call in the loop translates
        // them when printing. The numbers are the starting columns used by the summary rows below.
        const std::pair<int, const char *> titulos[] = {
            {1, QT_TR_NOOP("ESPECIE")}, {9, QT_TR_NOOP("DESTINO")},   {19, QT_TR_NOOP("CLASSIFICACAO")},
            {37, QT_TR_NOOP("CBCS")},   {42, QT_TR_NOOP("PESO BRUTO")}, {54, QT_TR_NOOP("QUEBRA")},
            {62, QT_TR_NOOP("PESO LIQUIDO")}, {76, QT_TR_NOOP("MED. KG")}, {84, QT_TR_NOOP("MED. @")}};
        for (const auto &[coluna, titulo] : titulos)
            f.Texto(coluna, tr(titulo));
    } else {
        const std::pair<int, const char *> titulos[] = {
            {1, QT_TR_NOOP("ESPECIE")}, {9, QT_TR_NOOP("CLASSIFICACAO")}, {27, QT_TR_NOOP("CBCS")},
            {32, QT_TR_NOOP("PESO BRUTO")}, {46, QT_TR_NOOP("@")}, {54, QT_TR_NOOP("MED. KG")},
            {62, QT_TR_NOOP("MED. @")}};
        for (const auto &[coluna, titulo] : titulos)
            f.Texto(coluna, tr(titulo));
    }
    f.Proxima();
    for (r.First(); !r.Eof(); r.Next()) {
        f.VerificaPagina();
        f.Texto(1, r.FieldByName("ESPECIE").AsString().left(8));
        if (desconto) {
            f.Texto(9, r.FieldByName("DESTINO").AsString().left(9));
            f.Texto(19, r.FieldByName("CLASSIFICACAO").AsString().left(17));
            f.Texto(37, numero("0000", r.FieldByName("QTDE_CABECAS")));
            f.Texto(42, numero("0000.00", r.FieldByName("PESO_BRUTO")));
            f.Texto(54, numero("000.00", r.FieldByName("QUEBRA_PESO")));
            f.Texto(62, numero("0000.00", r.FieldByName("PESO_LIQUIDO")));
            f.Texto(76, numero("000.00", r.FieldByName("MEDIA_KG")));
            f.Texto(84, numero("00.00", r.FieldByName("MEDIA_KG_ARROBA")));
        } else {
            f.Texto(9, r.FieldByName("CLASSIFICACAO").AsString().left(17));
            f.Texto(27, numero("0000", r.FieldByName("QTDE_CABECAS")));
            f.Texto(32, numero("0000.00", r.FieldByName("PESO_BRUTO")));
            // The query has no arroba figure for the gross weight, so it is worked out here:
            // 1020.00 kg gives 68.00.
            f.Texto(46, numero("00.00", r.FieldByName("PESO_BRUTO").AsFloat() / 15));
            f.Texto(54, numero("000.00", r.FieldByName("MEDIA_KG")));
            f.Texto(62, numero("00.00", r.FieldByName("MEDIA_KG_ARROBA")));
        }
        f.Proxima();
    }
    f.Texto(1, ReplicaCaractere('-', 90));
    f.Proxima();
    f.VerificaPagina();
    // A lot with no carcasses yields no groups, hence no row to read totals from, and the total
    // line is skipped.
    if (!r.IsEmpty()) {
        // The loop above left the cursor at the end. Any row would do, since each carries the
        // lot's totals.
        r.First();
        if (desconto) {
            f.Texto(19, tr("TOTAL:"), negrito);
            f.Texto(37, numero("0000", r.FieldByName("QTDE_CABECAS_TOTAL")));
            f.Texto(42, numero("0000.00", r.FieldByName("PESO_BRUTO_TOTAL")));
            f.Texto(54, numero("000.00", r.FieldByName("QUEBRA_PESO_TOTAL")));
            f.Texto(62, numero("0000.00", r.FieldByName("PESO_LIQUIDO_TOTAL")));
            f.Texto(76, numero("000.00", r.FieldByName("MEDIA_KG_TOTAL")));
        } else {
            f.Texto(9, tr("TOTAL:"), negrito);
            f.Texto(27, numero("0000", r.FieldByName("QTDE_CABECAS_TOTAL")));
            f.Texto(32, numero("0000.00", r.FieldByName("PESO_BRUTO_TOTAL")));
            f.Texto(46, numero("00.00", r.FieldByName("PESO_BRUTO_TOTAL").AsFloat() / 15));
            f.Texto(54, numero("000.00", r.FieldByName("MEDIA_KG_TOTAL")));
            // The mean in kilograms is the lot's net weight over its heads, not a mean of the
            // group means: groups of 2 heads with 500.00 kg and 1 head with 280.00 kg give 260.00.
            // Its arroba value is derived here, 17.33.
            f.Texto(62, numero("00.00", r.FieldByName("MEDIA_KG_TOTAL").AsFloat() / 15));
        }
    }
    // The output is chosen only after the whole body is laid out and before Close; arquivo is used
    // only when the job goes to a file.
    if (paraImpressora)
        rd.Setup();
    else
        rd.SaveText(arquivo);
    rd.Close();
}

} // namespace purchase
