/*
 * Collects the orders of one load with their boxes and slaughter inputs, writes them as XML,
 * stores that text and hands it to an outside library. EnviaSafeTrace drives the send one order at
 * a time: GeraDadosRomaneio fills the object tree from the queries, GravaXMLRomaneio stores its
 * XML, and EnviaXMLPedido reads the stored text back and passes it to the library. The send
 * therefore works from what the database holds, read over a second connection, and not from the
 * tree in memory. The SQL is pieced together by small functions sharing fixed table aliases, so an
 * alias changed in one piece must change in the others. A failure marks the load, files a notice
 * over another connection and ends in an Error.
 */
#include "logistics/traceability/U_IntegracaoSafeTrace.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Database.h"
#include "framework/db/DatabaseLink.h"
#include "framework/db/QueryKit.h"
#include "framework/net/Secret.h"
#include "framework/net/Webhooks.API.Conn.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "logistics/IntegracoesPosEnvio.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <utility>

namespace orvik::logistics::safetrace {

namespace {

// The first argument is the translation context, which Tx further down repeats. Changed in one
// place only, the texts looked up there would no longer find their translations.
QString Texto(const char *s) { return QCoreApplication::translate("U_IntegracaoSafeTrace", s); }

// A weight as the service reads it: "1,234.500".
const char *const kPeso = "'999,999,999,990.000'";

// The client's head office: CGC_MATRIZ, else CGC.
const char *const kMatriz = "COALESCE(NULLIF(TRIM(%1.cgc_matriz), ''), %1.cgc)";

// Builds an SQL condition that compares head offices, not clients: it holds when some client
// flagged active has the same head office as the row under the alias. With an active client whose
// cgc is 111 and a branch whose cgc_matriz is 111, both sides give 111 and the branch qualifies,
// even if its own flag is 0. A blank cgc_matriz counts as missing and falls back to the client's
// own cgc.
QString ClienteRastreado(const char *alias)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM orvik_fin.cliente m WHERE COALESCE(m.ativo_safe_trace, 0) = 1\n"
                          "    AND %1 = %2)")
        .arg(QString::fromLatin1(kMatriz).arg("m"), QString::fromLatin1(kMatriz).arg(QLatin1String(alias)));
}

// Binding 0 as :PEDIDO lists every qualifying order of the load, and another number restricts the
// list to that order. The column ativo_safe_trace is the client's own flag and can be 0 here,
// since ClienteRastreado also lets clients in through their head office.
QString SqlPedidos()
{
    return QStringLiteral(
               "SELECT /* PRG #5123 */ p.sequencial_pedido, pa.destinatario_safe_trace, e.sif, c.ativo_safe_trace,\n"
               "  COUNT(*) OVER () AS quantidade\n"
               "FROM orvik_ven.pedido p\n"
               "JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
               "JOIN orvik_ven.parametros pa ON pa.codigo_empresa = p.codigo_empresa\n"
               "JOIN orvik_fis.empresa e ON e.codigo_empresa = p.codigo_empresa\n"
               "WHERE p.sequencial_romaneio = :ROMANEIO AND COALESCE(pa.integra_safe_trace, 0) = 1\n"
               "  AND %1\n"
               "  AND (:PEDIDO = 0 OR p.sequencial_pedido = :PEDIDO)\n"
               "ORDER BY p.sequencial_pedido")
        .arg(ClienteRastreado("c"));
}

// Gives one row per batch line of the order and per outgoing invoice, so a batch line of an order
// with two invoices is listed twice and an order without an invoice has no rows. The product code
// is the company's EAN marked '13', else the product's own bar code, cut to 13 characters; the
// fill then needs it to read as an integer.
QString SqlCaixas()
{
    // TO_CHAR pads to the width of the mask, hence the TRIM around the weight: 1234.5 becomes
    // "1,234.500" and 0 becomes "0.000". An empty slaughter date is given as '' so that the suffix
    // ' UTC' does not stand alone.
    return QStringLiteral(
               "SELECT /* PRG #5123 */ 2 AS codigo_arquivo, SUBSTR(CAST(p.sequencial_pedido AS varchar), 1, 10) AS numero_pedido,\n"
               "  SUBSTR(COALESCE((SELECT pe.codigo_ean FROM orvik_ven.produto_ean pe\n"
               "                    WHERE pe.sequencial_produto = pr.sequencial_produto\n"
               "                      AND pe.codigo_empresa = p.codigo_empresa AND pe.padrao = '13' LIMIT 1),\n"
               "                   pr.codigo_barra), 1, 13) AS codigo_produto,\n"
               "  SUBSTR(pr.descricao, 1, 25) AS nome_produto,\n"
               "  TRIM(TO_CHAR(il.peso, %1)) AS peso_liquido_produto,\n"
               "  SUBSTR(le.numero_caixa, 1, 15) AS id_caixa,\n"
               "  TO_CHAR(le.data_producao, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' AS data_desossa,\n"
               "  le.codigo_sif AS sif_frigorifico, CAST(n.nota_saida AS varchar) AS numero_nota,\n"
               "  le.id_pallet_expedicao AS palete, orvik.so_numero(c.cgc) AS cnpj_destino,\n"
               "  CASE WHEN le.data_abate IS NULL THEN '' ELSE TO_CHAR(le.data_abate, 'YYYY-MM-DD') || ' UTC' END AS inter,\n"
               "  le.id_lote_entrada, le.id_tabela_pcp\n"
               "FROM orvik_ven.pedido p\n"
               "JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
               "JOIN orvik_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido\n"
               "JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
               "JOIN orvik_ven.item_pedido_lote il ON il.sequencial_item_pedido = i.sequencial_item_pedido\n"
               "JOIN orvik_pcp.lote_entrada le ON le.id_lote_entrada = il.id_lote_entrada\n"
               "JOIN orvik_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido\n"
               "WHERE p.sequencial_pedido = :PEDIDO AND %2\n"
               "ORDER BY il.sequencial_item_pedido_lote, n.sequencial_nota_saida")
        .arg(QLatin1String(kPeso), ClienteRastreado("c"));
}

// A box batch's raw material at a plant without slaughter: its production
// order's, or the received product's, slaughter date and SIF.
const char *const kSqlMateriaPrima =
    "SELECT /* PRG #5123 */\n"
    "  CASE WHEN x.data IS NULL THEN '' ELSE TO_CHAR(x.data, 'YYYY-MM-DD') || ' UTC' END AS inter, x.sif\n"
    "FROM (SELECT CASE WHEN le.id_item_recepcao_produto IS NULL THEN COALESCE(le.data_abate, op.data_abate)\n"
    "                  ELSE COALESCE(le.data_abate, ir.data_abate) END AS data,\n"
    "             CASE WHEN le.id_item_recepcao_produto IS NULL THEN op.sif ELSE ir.sif END AS sif,\n"
    "             op.id_ordem_producao\n"
    "        FROM orvik_pcp.lote_entrada le\n"
    "        LEFT JOIN orvik_pcp.ordem_producao op ON op.id_tabela_pcp = le.id_tabela_pcp\n"
    "        LEFT JOIN orvik_ven.item_recepcao_produto ir ON ir.id_item_recepcao_produto = le.id_item_recepcao_produto\n"
    "       WHERE le.id_lote_entrada = :LOTE) x\n"
    "ORDER BY x.id_ordem_producao NULLS LAST LIMIT 1";

// From the production tables bound as :TABELAS to the batches their deboning
// weighings took (alias le, the weighing pd or pdi, the family f). Direct: the
// tables' own weighings; indirect: the weighings of an intermediate table whose
// batches (lb) the tables' weighings without slaughter record consumed.
QString CaminhoAteLotes(bool indireta)
{
    // Only the joins are returned, without a WHERE, so that callers can append joins of their own
    // before kFiltroTabelas. The family is left joined in both routes, so a table without one
    // keeps its rows. In the indirect route f belongs to the intermediate table ti, and le to the
    // batches that ti's weighings took.
    return QStringLiteral("FROM orvik_pcp.tabela_pcp tp\n") +
           (indireta ? QStringLiteral(
                           "JOIN orvik_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp\n"
                           "JOIN orvik_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao\n"
                           "  AND pd.id_registro_abate IS NULL\n"
                           "JOIN orvik_pcp.lote_entrada lb ON lb.id_lote_entrada = pd.id_lote_entrada\n"
                           "JOIN orvik_pcp.tabela_pcp ti ON ti.id_tabela_pcp = lb.id_tabela_pcp\n"
                           "LEFT JOIN orvik_pcp.familia f ON f.id_familia = ti.id_familia\n"
                           "JOIN orvik_pcp.ordem_producao opi ON opi.id_tabela_pcp = ti.id_tabela_pcp\n"
                           "JOIN orvik_pec.pesagem_desossa pdi ON pdi.id_ordem_producao = opi.id_ordem_producao\n"
                           "JOIN orvik_pcp.lote_entrada le ON le.id_lote_entrada = pdi.id_lote_entrada\n")
                     : QStringLiteral(
                           "LEFT JOIN orvik_pcp.familia f ON f.id_familia = tp.id_familia\n"
                           "JOIN orvik_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp\n"
                           "JOIN orvik_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao\n"
                           "JOIN orvik_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada\n"));
}

// The tables travel as one text parameter in array form, such as {12,15}, so the statement stays
// the same for any number of tables. In both routes the filter is on tp, the table the boxes came
// from; the intermediate table is only reached through the joins.
const char *const kFiltroTabelas = "WHERE tp.id_tabela_pcp = ANY (CAST(:TABELAS AS numeric[]))";

// The slaughter side of an input row: the columns read from the slaughter
// record ra on (its carcass weighing cp, quality qc, batch la, purchase order
// oc, property pr, entity en, city ci, company em).
const char *const kColunasAbate =
    "  TO_CHAR(la.data_abate, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' AS data_abate,\n"
    "  CAST(la.sequencia AS varchar) AS lote_abate, CAST(ra.sequencia_abate AS varchar) AS sequencial_abate_lote,\n"
    "  ra.sexo, ra.numero_dentes AS qtde_dentes, qc.descricao AS acabamento,\n"
    "  em.sif AS sif_frigorifico, em.razao_social AS razao_social_frigorifico,\n"
    "  orvik.so_numero(em.cgc) AS cnpj_frigorifico, em.uf AS uf_frigorifico, em.cidade AS municipio_frigorifico,\n"
    "  pr.descricao AS nome_propriedade,\n"
    "  CASE WHEN pr.cnpj_propriedade IS NULL THEN en.nome ELSE pr.descricao END AS razao_social_propriedade,\n"
    "  orvik.so_numero(COALESCE(pr.cnpj_propriedade, en.cpf_cnpj)) AS cnpj_propriedade,\n"
    "  ci.uf AS uf_propriedade, pr.nirf AS nirf_propriedade, ci.descricao AS municipio_propriedade,\n"
    "  ci.latitude AS latitude_propriedade, ci.longitude AS longitude_propriedade, pr.numero_car AS car,\n"
    "  CAST(pr.id_propriedade_rural AS varchar) AS codigo_propriedade,\n"
    "  (SELECT CAST(MAX(nf.numero_nota) AS varchar) FROM orvik_pec.nota_fiscal_produtor nf\n"
    "    WHERE nf.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS nf_propriedade,\n"
    "  (SELECT CAST(MAX(g.numero_gta) AS varchar) FROM orvik_pec.gta g\n"
    "     JOIN orvik_pec.recebimento_gado rg ON rg.id_recebimento_gado = g.id_recebimento_gado\n"
    "    WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS gta,\n"
    "  (SELECT MAX(ge.descricao) FROM orvik_pec.recebimento_gado rg\n"
    "     JOIN orvik_pec.item_recebimento_gado irg ON irg.id_recebimento_gado = rg.id_recebimento_gado\n"
    "     JOIN orvik_pec.especie_gado eg ON eg.id_especie_gado = irg.id_especie_gado\n"
    "     JOIN orvik_pec.grupo_especie ge ON ge.id_grupo_especie = eg.id_grupo_especie\n"
    "    WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS tipo_proteina";

// The joins of the slaughter side after ra; the entity is the property's own
// (direct route) or the purchase order's owner (indirect), and the indirect
// route requires the postal code and city.
QString JuncoesAbate(bool indireta)
{
    // A property whose postal code or city is not found keeps its row with empty city columns on
    // the direct route, while the inner joins of the indirect route drop the row.
    const QString local = indireta ? "JOIN" : "LEFT JOIN";
    return QStringLiteral("LEFT JOIN orvik_pec.carcaca_pesagem cp ON cp.id_carcaca_pesagem = ra.id_carcaca_pesagem\n"
                          "LEFT JOIN orvik_pec.qualidade_carcaca qc ON qc.id_qualidade_carcaca = ra.id_qualidade\n"
                          "JOIN orvik_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate\n"
                          "JOIN orvik_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
                          "LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural\n"
                          "LEFT JOIN orvik_ven.entidade en ON en.id_entidade = %1\n"
                          "%2 orvik_fin.cep ce ON ce.cep = pr.cep\n"
                          "%2 orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade\n"
                          "LEFT JOIN orvik_fis.empresa em ON em.codigo_empresa = la.codigo_empresa\n")
        .arg(indireta ? "oc.id_entidade_proprietario" : "pr.id_entidade", local);
}

// The production side of an input row (table, half-carcass, deboning weighing, family, batch SIF).
QString ColunasProducao(bool indireta)
{
    // On the indirect route the number and the weighing are those of the intermediate table (ti,
    // pdi), but the SIF comes from lb, the batch the main table consumed. These aliases exist only
    // in the matching form of CaminhoAteLotes, so both must be called with the same flag.
    return QStringLiteral("  CAST(%1.id_tabela_pcp AS varchar) AS numero_pedido, CAST(q.banda AS varchar) AS banda,\n"
                          "  TO_CHAR(%2.data_movimento, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' AS data_desossa,\n"
                          "  CAST(%2.id_pesagem_desossa AS varchar) AS lote_desossa, f.descricao AS nome_quarto,\n"
                          "  %3 AS sif_desossa")
        .arg(indireta ? "ti" : "tp", indireta ? "pdi" : "pd", indireta ? "lb.codigo_sif" : "le.codigo_sif");
}

// One local route of the slaughter inputs (all tables of this database).
QString RotaEntradas(bool indireta)
{
    // The hot weight follows the half: banda 1 takes peso1 and any other value takes peso2. The
    // two routes are joined by UNION, which matches columns by position, so both must list the
    // same columns in the same order. Passing all the pieces in a single arg call replaces the
    // markers in one pass, without searching the inserted SQL for more of them.
    return QStringLiteral("SELECT 1 AS codigo_arquivo,\n%1,\n%2,\n"
                          "  TRIM(TO_CHAR(CASE WHEN q.banda = 1 THEN cp.peso1 ELSE cp.peso2 END, %3)) AS peso_carcaca_quente\n"
                          "%4"
                          "JOIN orvik_pcp.quarteio q ON q.id_lote_entrada = le.id_lote_entrada\n"
                          "JOIN orvik_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate\n"
                          "%5%6")
        .arg(ColunasProducao(indireta), QLatin1String(kColunasAbate), QLatin1String(kPeso), CaminhoAteLotes(indireta),
             JuncoesAbate(indireta), QLatin1String(kFiltroTabelas));
}

// The order the input rows are listed in.
const char *const kOrdemEntradas = "numero_pedido, lote_abate, sequencial_abate_lote, banda, lote_desossa";

// UNION already drops rows that both routes find. The sort columns are the output names of the
// inner select and are mostly numbers cast to text, so they sort as text: "10" comes before "9".
QString SqlEntradas()
{
    return "SELECT /* PRG #5123 */ DISTINCT * FROM (\n" + RotaEntradas(false) + "\nUNION\n" + RotaEntradas(true) +
           "\n) x ORDER BY " + QLatin1String(kOrdemEntradas);
}

// Step 4.1: the database link of the unit that shipped a received product the
// production tables took (directly or through an intermediate cut).
QString SqlLinkDasTabelas()
{
    // Both routes collect received-product items, and batches without one fall out at the inner
    // join. Units without a link name are filtered out, and of the rest only the first by unit is
    // returned, so one call of LeEntradas reads from at most one linked database.
    return "SELECT /* PRG #5123 */ u.dblink FROM (\n"
           "SELECT le.id_item_recepcao_produto\n" +
           CaminhoAteLotes(false) + QLatin1String(kFiltroTabelas) + "\nUNION\nSELECT le.id_item_recepcao_produto\n" +
           CaminhoAteLotes(true) + QLatin1String(kFiltroTabelas) +
           "\n) x\n"
           "JOIN orvik_ven.consistencia_item_recepcao cir ON cir.id_item_recepcao_produto = x.id_item_recepcao_produto\n"
           "JOIN orvik.unidade u ON u.codigo_empresa = cir.codigo_empresa_origem\n"
           "WHERE u.dblink IS NOT NULL AND TRIM(u.dblink) <> ''\n"
           "ORDER BY u.id_unidade, cir.id_consistencia_item_recepcao LIMIT 1";
}

// The linked part's production side, here: the direct route's quarters with
// the slaughter record they name in the linked database.
QString SqlProducaoDoLink()
{
    // The quarters are stored here but name slaughter records of the linked database, so the
    // record is returned as a bare id to be matched later. The column banda_numero repeats the
    // half as a number, because ColunasProducao gives it as text and EntradasDoLink needs it to
    // choose the weight.
    return QStringLiteral("SELECT /* PRG #5123 */ DISTINCT\n%1,\n  q.banda AS banda_numero, q.id_registro_abate\n%2"
                          "JOIN orvik_pcp.quarteio q ON q.id_lote_entrada = le.id_lote_entrada\n%3")
        .arg(ColunasProducao(false), CaminhoAteLotes(false), QLatin1String(kFiltroTabelas));
}

// The linked part's slaughter side, read in the linked database for the
// slaughter records bound as :REGISTROS.
QString SqlAbateDoLink()
{
    // Both half weights are returned because the half is known only on the production side;
    // EntradasDoLink picks one per row. The joins are those of the direct route, so a missing city
    // does not drop the record.
    return QStringLiteral("SELECT /* PRG #5123 */ ra.id_registro_abate,\n%1,\n"
                          "  TRIM(TO_CHAR(cp.peso1, %2)) AS peso1, TRIM(TO_CHAR(cp.peso2, %2)) AS peso2\n"
                          "FROM orvik_pec.registro_abate ra\n%3"
                          "WHERE ra.id_registro_abate = ANY (CAST(:REGISTROS AS numeric[]))")
        .arg(QLatin1String(kColunasAbate), QLatin1String(kPeso), JuncoesAbate(false));
}

// The columns of an input row as the fill reads them.
const char *const kColunasEntrada[] = {
    "CODIGO_ARQUIVO", "NUMERO_PEDIDO", "DATA_ABATE", "LOTE_ABATE", "SEQUENCIAL_ABATE_LOTE", "SEXO", "BANDA",
    "QTDE_DENTES", "ACABAMENTO", "PESO_CARCACA_QUENTE", "DATA_DESOSSA", "LOTE_DESOSSA", "NOME_QUARTO",
    "SIF_FRIGORIFICO", "RAZAO_SOCIAL_FRIGORIFICO", "CNPJ_FRIGORIFICO", "UF_FRIGORIFICO", "MUNICIPIO_FRIGORIFICO",
    "NOME_PROPRIEDADE", "RAZAO_SOCIAL_PROPRIEDADE", "CNPJ_PROPRIEDADE", "UF_PROPRIEDADE", "NIRF_PROPRIEDADE",
    "MUNICIPIO_PROPRIEDADE", "LATITUDE_PROPRIEDADE", "LONGITUDE_PROPRIEDADE", "CAR", "CODIGO_PROPRIEDADE",
    "NF_PROPRIEDADE", "GTA", "SIF_DESOSSA", "TIPO_PROTEINA"};
// Taken from the array, which holds 32 names now, so a column added there is counted without a
// change here.
constexpr int kNumColunasEntrada = int(std::size(kColunasEntrada));

// The position returned is also the index into a LinhaEntrada. An unknown name gives -1, which
// QStringList::value turns into an empty text but which must not reach operator[], as used by the
// sort in LeEntradas.
int ColunaEntrada(const char *nome)
{
    for (int i = 0; i < kNumColunasEntrada; ++i)
        if (qstrcmp(kColunasEntrada[i], nome) == 0)
            return i;
    return -1;
}

// An input row as texts in the order of kColunasEntrada (null reads as "", as the fill reads it).
using LinhaEntrada = QStringList;

// The fields of an open query in the order of kColunasEntrada, found once for all its rows.
std::vector<const Field *> CamposEntrada(const Query &q)
{
    // The pointers belong to the query and are taken after it is opened. They are read again after
    // each Next, so the query must stay open while they are in use.
    std::vector<const Field *> campos;
    for (const char *c : kColunasEntrada)
        campos.push_back(&q.FieldByName(QLatin1String(c)));
    return campos;
}

// Reads the row the query stands on at the time of the call; the cursor is moved by the caller.
LinhaEntrada LinhaDe(const std::vector<const Field *> &campos)
{
    LinhaEntrada linha;
    linha.reserve(qsizetype(campos.size()));
    for (const Field *f : campos)
        linha << f->AsString();
    return linha;
}

// A number the service takes as a 64-bit integer; anything else ends the fill.
qint64 Inteiro64(const QString &texto, const QString &campo)
{
    // Surrounding blanks are accepted and leading zeros disappear: " 00123 " gives 123. An empty
    // text is not a number, so a null column read as "" also throws, and that error ends the
    // generation of the whole set of orders, not only of this row.
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw Error(Texto("'%1' não é um valor inteiro válido (%2)").arg(texto, campo));
    return v;
}

// Passes the field's own name, so the error tells which column held the bad value.
qint64 Inteiro64(const Field &f) { return Inteiro64(f.AsString(), f.FieldName); }

// Searches the field by name at each call. The box loop of PreencheDadosRomaneio keeps references
// to its fields instead.
QString Txt(const Query &q, const char *campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

// Turns one row, local or linked, into an input object owned by the caller. Only the two CNPJ
// columns can stop it with an error. TIPO_PROTEINA is not read here, because it belongs to the
// order and PreencheDadosRomaneio takes it from the same row.
std::unique_ptr<entrada> LeEntrada(const LinhaEntrada &linha)
{
    // The columns are read below in their order: each search starts after the column found last.
    int proxima = 0;
    // The search is circular, so reads in column order hit at the first comparison: once
    // NUMERO_PEDIDO is found at 1, the search for DATA_ABATE starts at 2. A read out of order
    // still finds its column, only with more comparisons, and an unknown name gives an empty text.
    const auto t = [&linha, &proxima](const char *campo) {
        for (int k = 0; k < kNumColunasEntrada; ++k) {
            const int i = (proxima + k) % kNumColunasEntrada;
            if (qstrcmp(kColunasEntrada[i], campo) == 0) {
                // After the last column this becomes 32, and the remainder taken above brings the
                // next search back to 0.
                proxima = i + 1;
                return linha.value(i);
            }
        }
        return QString();
    };
    // The name is passed along with the text so that a failed conversion can say which column it
    // was.
    const auto n64 = [&t](const char *campo) { return Inteiro64(t(campo), QString::fromLatin1(campo)); };
    auto e = std::make_unique<entrada>();
    e->codigoArquivo = t("CODIGO_ARQUIVO").toInt();
    e->numeroPedido = t("NUMERO_PEDIDO");
    e->dataAbate = t("DATA_ABATE");
    e->loteAbate = t("LOTE_ABATE");
    e->sequencialAbateLote = t("SEQUENCIAL_ABATE_LOTE");
    e->sexo = t("SEXO");
    e->idBanda = t("BANDA");
    // A null count arrives as "" and toInt makes it 0 without an error, unlike the CNPJ columns.
    e->qtdeDentes = t("QTDE_DENTES").toInt();
    e->acabamento = t("ACABAMENTO");
    e->pesoCarcacaQuente = t("PESO_CARCACA_QUENTE");
    e->dataDesossa = t("DATA_DESOSSA");
    e->loteDesossa = t("LOTE_DESOSSA");
    e->nomeQuarto = t("NOME_QUARTO");
    e->sifFrigorifico = t("SIF_FRIGORIFICO");
    e->razaosocialFrigorifico = t("RAZAO_SOCIAL_FRIGORIFICO");
    // The plant's company is left joined in the query, so a slaughter batch without one gives ""
    // here and throws.
    e->cnpjFrigorifico = n64("CNPJ_FRIGORIFICO");
    e->ufFrigorifico = t("UF_FRIGORIFICO");
    e->municipioFrigorifico = t("MUNICIPIO_FRIGORIFICO");
    e->nomePropriedade = t("NOME_PROPRIEDADE");
    e->razaoSocialPropriedade = t("RAZAO_SOCIAL_PROPRIEDADE");
    e->cnpjPropriedade = n64("CNPJ_PROPRIEDADE");
    e->ufPropriedade = t("UF_PROPRIEDADE");
    e->nirfPropriedade = t("NIRF_PROPRIEDADE");
    e->municipioPropriedade = t("MUNICIPIO_PROPRIEDADE");
    e->latitudePropriedade = t("LATITUDE_PROPRIEDADE");
    e->longitudePropriedade = t("LONGITUDE_PROPRIEDADE");
    e->CAR = t("CAR");
    e->codPropriedade = t("CODIGO_PROPRIEDADE");
    e->nfPropriedade = t("NF_PROPRIEDADE");
    e->GTA = t("GTA");
    e->sifDesossa = t("SIF_DESOSSA");
    return e;
}

// The linked part of the input query: the direct route's production side
// read here, its slaughter side in the linked database, joined by the
// slaughter record (an inner join, as the local routes).
std::vector<LinhaEntrada> EntradasDoLink(const QString &link, const QString &tabelas)
{
    // This query names no database and runs on the default connection; only the slaughter query
    // below goes through the link. Its rows are walked twice, first to collect the records and
    // then to join them.
    Query producao;
    producao.SQL.SetText(SqlProducaoDoLink());
    producao.ParamByName("TABELAS").SetAsString(tabelas);
    producao.Open();
    QStringList registros;
    for (producao.First(); !producao.Eof(); producao.Next()) {
        const QString r = Txt(producao, "ID_REGISTRO_ABATE");
        // Several quarters can come from one slaughter record, so each id is asked for once.
        // Quarters without a record are left out here and find no match in the second walk.
        if (!r.isEmpty() && !registros.contains(r))
            registros << r;
    }
    std::vector<LinhaEntrada> linhas;
    // With nothing to look up, the linked database is not contacted at all.
    if (registros.isEmpty())
        return linhas;
    Query abate;
    abate.SetDatabase(&LinkDatabase(link));
    abate.SQL.SetText(SqlAbateDoLink());
    // Gives the array text the CAST in the query expects: records 7 and 9 are bound as {7,9}.
    abate.ParamByName("REGISTROS").SetAsString("{" + registros.join(',') + "}");
    abate.Open();
    // Maps a slaughter record to its row number in the linked result, so that each quarter can
    // jump straight to it. Ids are compared as text, so both databases must write them alike.
    QHash<QString, int> porRegistro;
    for (abate.First(); !abate.Eof(); abate.Next())
        porRegistro.insert(Txt(abate, "ID_REGISTRO_ABATE"), abate.RecNo());
    for (producao.First(); !producao.Eof(); producao.Next()) {
        // A quarter whose record the linked database does not have is skipped, which is what makes
        // this an inner join.
        const auto achado = porRegistro.constFind(Txt(producao, "ID_REGISTRO_ABATE"));
        if (achado == porRegistro.constEnd())
            continue;
        // The linked query must stand on the matched row before the columns below are read from
        // it.
        abate.SetRecNo(*achado);
        LinhaEntrada linha;
        // Follows kColunasEntrada so that a linked row has the same positions as a local one; the
        // merge, the sort and LeEntrada all depend on this. The two columns that neither side
        // supplies under its name are worked out first. The production side is then asked, and
        // whatever it lacks comes from the slaughter side.
        for (const char *c : kColunasEntrada) {
            const QLatin1String nome(c);
            if (qstrcmp(c, "CODIGO_ARQUIVO") == 0)
                linha << QStringLiteral("1");
            else if (qstrcmp(c, "PESO_CARCACA_QUENTE") == 0)
                linha << Txt(abate, producao.FieldByName("BANDA_NUMERO").AsInteger() == 1 ? "PESO1" : "PESO2");
            else if (producao.FindField(nome))
                linha << producao.FieldByName(nome).AsString();
            else
                linha << abate.FieldByName(nome).AsString();
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

// The input rows of the production tables: the two local routes and, with a
// link, the direct route through it; distinct, in the query's order.
std::vector<LinhaEntrada> LeEntradas(Query &entradas, const QString &tabelas)
{
    // The query object is shared by all orders of the load, so the result of the previous order is
    // closed before new tables are bound.
    entradas.Close();
    entradas.ParamByName("TABELAS").SetAsString(tabelas);
    entradas.Open();
    std::vector<LinhaEntrada> linhas;
    const std::vector<const Field *> campos = CamposEntrada(entradas);
    for (entradas.First(); !entradas.Eof(); entradas.Next())
        linhas.push_back(LinhaDe(campos));
    Query link;
    link.SQL.SetText(SqlLinkDasTabelas());
    link.ParamByName("TABELAS").SetAsString(tabelas);
    link.Open();
    // Without a link the rows are already distinct and sorted by the server, so the merge and sort
    // below are not needed.
    if (link.IsEmpty())
        return linhas;
    std::vector<LinhaEntrada> remotas = EntradasDoLink(Txt(link, "DBLINK"), tabelas);
    linhas.insert(linhas.end(), std::make_move_iterator(remotas.begin()), std::make_move_iterator(remotas.end()));
    // The same columns, in the same order, as kOrdemEntradas; the two lists must change together,
    // or loads with linked rows would be sorted differently from the others. Being static, the
    // array is looked up once and the lambda below can use it without a capture.
    static const int ordem[] = {ColunaEntrada("NUMERO_PEDIDO"), ColunaEntrada("LOTE_ABATE"),
                                ColunaEntrada("SEQUENCIAL_ABATE_LOTE"), ColunaEntrada("BANDA"),
                                ColunaEntrada("LOTE_DESOSSA")};
    // The server's order of texts (byte order; nulls, read as "", sort last there).
    const auto antes = [](const LinhaEntrada &a, const LinhaEntrada &b) {
        for (const int i : ordem) {
            // The first column that differs decides, and later ones are not looked at.
            if (a[i] == b[i])
                continue;
            // The texts differ, so at most one of them is empty, and the row with the empty one
            // goes last: "" against "5" puts "5" first.
            if (a[i].isEmpty() || b[i].isEmpty())
                return b[i].isEmpty();
            // Compares text and not numbers, so batch "10" goes before batch "9", as on the
            // server.
            return a[i].toUtf8() < b[i].toUtf8();
        }
        // Rows equal in all five sort columns are ordered by their whole content. This brings
        // identical rows next to each other, which the removal of duplicates needs.
        return a < b;
    };
    std::sort(linhas.begin(), linhas.end(), antes);
    // std::unique drops only neighbours that are equal, so it has to come after the sort.
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    return linhas;
}

// ---- XML ----

// The serializers below write through one of two sinks: a DOM tree (SerializaObjetoXML, for callers that hold
// a document) or text written straight away (GeraXML), which a load of thousands of boxes needs: building the
// tree first took most of the send's time. Both give the text of QDom's compact save.
class ArvoreXml {
public:
    // A QDomNode is a handle to shared data, so elements added through the copy appear in the
    // caller's tree, while the caller's own variable stays where it was.
    explicit ArvoreXml(QDomNode &no) : m_atual(no) {}
    // Adds the element under the current node and moves into it, so whatever is written next lands
    // inside until fecha moves back up. Calls to the two must be paired for the writer to end at
    // the node it started from.
    void abre(QLatin1String nome)
    {
        QDomElement e = m_atual.ownerDocument().createElement(nome);
        m_atual.appendChild(e);
        m_atual = e;
    }
    void texto(const QString &t) { m_atual.appendChild(m_atual.ownerDocument().createTextNode(t)); }
    void fecha() { m_atual = m_atual.parentNode(); }

private:
    QDomNode m_atual;
};

// Writes markup straight into the caller's string, which must outlive the object. The closing
// bracket of an opening tag is held back until it is known whether the element has content:
// content adds the bracket first, while an immediate fecha turns the tag into a self-closed one,
// which is how QDom saves an empty element.
class TextoXml {
public:
    explicit TextoXml(QString &saida) : m_s(saida) {}
    void abre(QLatin1String nome)
    {
        // Opening a child is content for its parent, so the parent's pending tag is completed
        // first.
        fechaAbertura();
        m_s += u'<';
        m_s += nome;
        m_abertos.push_back(nome);
        m_aberto = true;
    }
    void texto(const QString &t)
    {
        // Completes the tag even when the text is empty. Elemento therefore skips the call for an
        // empty text, otherwise the element would get a separate closing tag and differ from the
        // tree's output.
        fechaAbertura();
        // As QDom escapes a text node: markup characters, '>' only after "]]", a carriage return kept as a reference.
        // The runs between them go in whole.
        const qsizetype n = t.size();
        // Marks the first character not yet copied. For a, less-than sign, b: at position 1 the
        // run "a" and the replacement are written and the mark moves to 2, and the copy after the
        // loop adds "b". A text with nothing to replace goes in as a single run.
        qsizetype feito = 0;
        for (qsizetype i = 0; i < n; ++i) {
            QLatin1String troca;
            switch (t[i].unicode()) {
            case u'<': troca = QLatin1String("&lt;"); break;
            case u'&': troca = QLatin1String("&amp;"); break;
            case u'>':
                // The test on the position keeps the two look-backs inside the text for a sign at
                // its start.
                if (i >= 2 && t[i - 1] == u']' && t[i - 2] == u']')
                    troca = QLatin1String("&gt;");
                break;
            case u'\r': troca = QLatin1String("&#xd;"); break;
            default: break;
            }
            if (troca.isEmpty())
                continue;
            m_s += QStringView(t).mid(feito, i - feito);
            m_s += troca;
            feito = i + 1;
        }
        m_s += QStringView(t).mid(feito);
    }
    void fecha()
    {
        // The name is copied out before the entry is removed. There must be an open element, so
        // each fecha needs its own earlier abre.
        const QLatin1String nome = m_abertos.back();
        m_abertos.pop_back();
        // Still pending means nothing was written since the tag was opened. Once a child has been
        // written the flag is false, so the parent gets a full closing tag.
        if (m_aberto) {
            m_s += QLatin1String("/>");
            m_aberto = false;
            return;
        }
        m_s += QLatin1String("</");
        m_s += nome;
        m_s += u'>';
    }

private:
    // Does nothing when no tag is pending, so it can be called before any content.
    void fechaAbertura()
    {
        if (m_aberto)
            m_s += u'>';
        m_aberto = false;
    }
    QString &m_s;
    // Names of the elements still open, innermost last. They are views, not copies, so the names
    // passed to abre must stay alive until the matching fecha; string literals do.
    std::vector<QLatin1String> m_abertos;
    // True from the moment a tag name is written until its closing bracket, or the self-closing
    // form, follows.
    bool m_aberto = false;
};

// An empty value still writes its element, without a text node, so the reader finds every field
// and both sinks give the same self-closed form.
template <class Xml>
void Elemento(Xml &x, QLatin1String nome, const QString &texto)
{
    x.abre(nome);
    if (!texto.isEmpty())
        x.texto(texto);
    x.fecha();
}

// A zero is written as the digit 0, so a number's element is not left empty the way a blank text's
// is.
template <class Xml>
void Elemento(Xml &x, QLatin1String nome, qint64 numero) { Elemento(x, nome, QString::number(numero)); }

template <class Xml>
void Serializa(Xml &x, const loteDesossa &l)
{
    x.abre(QLatin1String("loteDesossa"));
    Elemento(x, QLatin1String("inter"), l.inter);
    x.fecha();
}

// The order of the calls is the order of the elements in the XML, so moving a line changes the
// document that is sent.
template <class Xml>
void Serializa(Xml &x, const caixa &c)
{
    x.abre(QLatin1String("caixa"));
    Elemento(x, QLatin1String("codigoArquivo"), c.codigoArquivo);
    Elemento(x, QLatin1String("numeroPedido"), c.numeroPedido);
    Elemento(x, QLatin1String("codigoProduto"), c.codigoProduto);
    Elemento(x, QLatin1String("nomeProduto"), c.nomeProduto);
    Elemento(x, QLatin1String("pesoLiquidoProduto"), c.pesoLiquidoProduto);
    Elemento(x, QLatin1String("idCaixa"), c.idCaixa);
    Elemento(x, QLatin1String("dataDesossa"), c.dataDesossa);
    // A null pointer leaves the element out altogether, whereas an empty inter still writes it
    // with an empty child. The fill of this program gives every box one.
    if (c.loteDesossa)
        Serializa(x, *c.loteDesossa);
    Elemento(x, QLatin1String("sifFrigorifico"), c.sifFrigorifico);
    Elemento(x, QLatin1String("numeroNota"), c.numeroNota);
    Elemento(x, QLatin1String("palete"), c.palete);
    Elemento(x, QLatin1String("cnpjDestino"), c.cnpjDestino);
    x.fecha();
}

// The texts are written in runs from small tables of name and address, split where a numeric
// element has to come between them. The tables point into the object and copy no text. Names must
// be kept exactly as spelled, including razaosocialFrigorifico, whose capitals differ from those
// of razaoSocialPropriedade.
template <class Xml>
void Serializa(Xml &x, const entrada &e)
{
    x.abre(QLatin1String("entrada"));
    Elemento(x, QLatin1String("codigoArquivo"), e.codigoArquivo);
    const std::pair<const char *, const QString *> antes[] = {
        {"numeroPedido", &e.numeroPedido}, {"dataAbate", &e.dataAbate}, {"loteAbate", &e.loteAbate},
        {"sequencialAbateLote", &e.sequencialAbateLote}, {"sexo", &e.sexo}, {"idBanda", &e.idBanda}};
    for (const auto &[nome, valor] : antes)
        Elemento(x, QLatin1String(nome), *valor);
    Elemento(x, QLatin1String("qtdeDentes"), e.qtdeDentes);
    const std::pair<const char *, const QString *> meio[] = {
        {"acabamento", &e.acabamento}, {"pesoCarcacaQuente", &e.pesoCarcacaQuente}, {"dataDesossa", &e.dataDesossa},
        {"loteDesossa", &e.loteDesossa}, {"nomeQuarto", &e.nomeQuarto}, {"sifFrigorifico", &e.sifFrigorifico},
        {"razaosocialFrigorifico", &e.razaosocialFrigorifico}};
    for (const auto &[nome, valor] : meio)
        Elemento(x, QLatin1String(nome), *valor);
    Elemento(x, QLatin1String("cnpjFrigorifico"), e.cnpjFrigorifico);
    const std::pair<const char *, const QString *> frigorifico[] = {
        {"ufFrigorifico", &e.ufFrigorifico}, {"municipioFrigorifico", &e.municipioFrigorifico},
        {"nomePropriedade", &e.nomePropriedade}, {"razaoSocialPropriedade", &e.razaoSocialPropriedade}};
    for (const auto &[nome, valor] : frigorifico)
        Elemento(x, QLatin1String(nome), *valor);
    Elemento(x, QLatin1String("cnpjPropriedade"), e.cnpjPropriedade);
    const std::pair<const char *, const QString *> propriedade[] = {
        {"ufPropriedade", &e.ufPropriedade},
        {"nirfPropriedade", &e.nirfPropriedade},
        {"municipioPropriedade", &e.municipioPropriedade},
        {"latitudePropriedade", &e.latitudePropriedade},
        {"longitudePropriedade", &e.longitudePropriedade},
        {"CAR", &e.CAR},
        {"codPropriedade", &e.codPropriedade},
        {"nfPropriedade", &e.nfPropriedade},
        {"GTA", &e.GTA},
        {"sifDesossa", &e.sifDesossa}};
    for (const auto &[nome, valor] : propriedade)
        Elemento(x, QLatin1String(nome), *valor);
    x.fecha();
}

// The two list elements are written even when the lists are empty, so an order without slaughter
// inputs still carries an empty entradas element.
template <class Xml>
void Serializa(Xml &x, const pedido &p)
{
    x.abre(QLatin1String("pedido"));
    Elemento(x, QLatin1String("tipoProteina"), p.tipoProteina);
    Elemento(x, QLatin1String("numeroPedido"), p.numeroPedido);
    Elemento(x, QLatin1String("emailRetorno"), p.emailRetorno);
    Elemento(x, QLatin1String("sifFrigorifico"), p.sifFrigorifico);
    Elemento(x, QLatin1String("siglaWebService"), p.siglaWebService);
    x.abre(QLatin1String("entradas"));
    for (const auto &e : p.entradas())
        Serializa(x, *e);
    x.fecha();
    x.abre(QLatin1String("caixas"));
    for (const auto &c : p.caixas())
        Serializa(x, *c);
    x.fecha();
    x.fecha();
}

// Kept apart from the load's own element because the text that is sent starts at the list of
// orders, while the DOM form wraps it in romaneio.
template <class Xml>
void SerializaPedidos(Xml &x, const romaneio &r)
{
    x.abre(QLatin1String("pedidos"));
    for (const auto &p : r.pedidos())
        Serializa(x, *p);
    x.fecha();
}

template <class Xml>
void Serializa(Xml &x, const romaneio &r)
{
    x.abre(QLatin1String("romaneio"));
    SerializaPedidos(x, r);
    x.fecha();
}

// What the service takes: an order whole, a load as its orders alone (without its own element); and the
// envelope around it in the folder's copy.
void SerializaEnviado(TextoXml &x, const pedido &p) { Serializa(x, p); }
// Leaves out the romaneio element that the tree form writes; the matching Envelope below puts it
// back for the copy in the folder.
void SerializaEnviado(TextoXml &x, const romaneio &r) { SerializaPedidos(x, r); }
// Chosen by the type of the object, like SerializaEnviado, and the two must agree: an order
// already carries its own element, so nothing but the envelope is added around it.
std::pair<QLatin1String, QLatin1String> Envelope(const pedido &)
{
    return {QLatin1String("<Envelope><Body>"), QLatin1String("</Body></Envelope>")};
}
std::pair<QLatin1String, QLatin1String> Envelope(const romaneio &)
{
    return {QLatin1String("<Envelope><Body><romaneio>"), QLatin1String("</romaneio></Body></Envelope>")};
}

// Leaves in xml the prologue, the serialized object and one final newline, whatever the string
// held before. An empty file name asks for the text alone, which is how the code that stores the
// XML uses it.
template <class Objeto>
void GeraXML(const Objeto &objeto, const QString &arquivo, QString &xml)
{
    // Written straight into the caller's text: a load of thousands of boxes makes megabytes of it, and a copy
    // to strip an envelope cost as much as writing it.
    const QLatin1String prologo("<?xml version=\"1.0\"?>\n");
    xml.clear();
    xml += prologo;
    TextoXml x(xml);
    SerializaEnviado(x, objeto);
    xml += QLatin1Char('\n');
    // A copy in the folder named, when it exists, in its envelope.
    if (!arquivo.isEmpty()) {
        const QFileInfo destino(arquivo);
        // A folder gets a file with a fixed name, overwritten at each call; anything else is taken
        // as the file itself, provided its folder exists. If neither holds, or the file cannot be
        // opened, no copy is made and no error is raised, and the text in xml is complete all the
        // same.
        const bool pasta = destino.isDir();
        if (pasta || destino.absoluteDir().exists()) {
            QFile f(pasta ? QDir(arquivo).filePath("XMLEnvioSafeTrace.xml") : arquivo);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                const auto [abre, fecha] = Envelope(objeto);
                QString copia = prologo;
                copia += abre;
                // Cuts the 22 characters of the prologue from the front and the one newline from
                // the end, so the envelope goes around the bare element. Both cuts depend on the
                // layout written above.
                copia += QStringView(xml).mid(prologo.size()).chopped(1);
                copia += fecha;
                copia += QLatin1Char('\n');
                // UTF-8 is what an XML reader assumes when, as here, the prologue names no
                // encoding.
                f.write(copia.toUtf8());
            }
        }
    }
}

} // namespace

// Gives code outside the unnamed namespace the statement the fill itself uses, so that
// EnviaSafeTrace walks the same orders the fill would find.
QString SqlPedidosDaCarga() { return SqlPedidos(); }
QString SqlCaixasDoPedido() { return SqlCaixas(); }
QString SqlEntradasDasTabelas() { return SqlEntradas(); }

// The new element is appended under the given node, after whatever it already holds. The node must
// belong to a document, since the elements are created by its owner document.
void SerializaObjetoXML(QDomNode &no, const pedido &p)
{
    ArvoreXml x(no);
    Serializa(x, p);
}

// Here the load comes with its romaneio element, unlike the text that GeraXMLRomaneio gives for
// the same object.
void SerializaObjetoXML(QDomNode &no, const romaneio &r)
{
    ArvoreXml x(no);
    Serializa(x, r);
}

void GeraXMLRomaneio(const romaneio &objeto, const QString &arquivo, QString &xml) { GeraXML(objeto, arquivo, xml); }
void GeraXMLRomaneio(const pedido &objeto, const QString &arquivo, QString &xml) { GeraXML(objeto, arquivo, xml); }

// Fills the load with one order, or with all of them when sequencialPedido is 0. For each order it
// reads the boxes, notes the distinct production tables behind them, and looks up the slaughter
// inputs of those tables. The result is handed to r only at the very end, so an exception on the
// way leaves r as it was.
void PreencheDadosRomaneio(romaneio &r, double sequencialPedido, double sequencialRomaneio)
{
    // 1. A plant without any slaughter record takes the boxes' origin from their raw material.
    const bool abate = !SelectValue("SELECT /* PRG #5123 */ 1 FROM orvik_pec.registro_abate LIMIT 1").isNull();

    // The three detail queries get their text once and are closed, rebound and reopened for each
    // order or box. The test above is on the whole slaughter table and not on this load, so one
    // value serves all boxes.
    Query pedidos, caixas, materiaPrima, entradas;
    pedidos.SQL.SetText(SqlPedidos());
    pedidos.ParamByName("ROMANEIO").SetAsFloat(sequencialRomaneio);
    pedidos.ParamByName("PEDIDO").SetAsFloat(sequencialPedido);
    pedidos.Open();
    caixas.SQL.SetText(SqlCaixas());
    materiaPrima.SQL.SetText(QString::fromLatin1(kSqlMateriaPrima));
    entradas.SQL.SetText(SqlEntradas());

    std::vector<std::unique_ptr<pedido>> lista;
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        auto p = std::make_unique<pedido>();
        p->numeroPedido = Txt(pedidos, "SEQUENCIAL_PEDIDO");
        p->emailRetorno = Txt(pedidos, "DESTINATARIO_SAFE_TRACE");
        p->sifFrigorifico = Txt(pedidos, "SIF");
        p->siglaWebService = QStringLiteral("SAFETRACE");

        // 3. The boxes, and the production tables they came from.
        QStringList tabelas;
        std::vector<std::unique_ptr<caixa>> listaCaixas;
        // Closed before the new order number is bound, as the query may still be open from the
        // previous order.
        caixas.Close();
        caixas.ParamByName("PEDIDO").SetValue(pedidos.FieldByName("SEQUENCIAL_PEDIDO").Value());
        caixas.Open();
        // Found once for the order's boxes, thousands of them.
        const Field &codigoArquivo = caixas.FieldByName("CODIGO_ARQUIVO");
        const Field &numeroPedido = caixas.FieldByName("NUMERO_PEDIDO");
        const Field &codigoProduto = caixas.FieldByName("CODIGO_PRODUTO");
        const Field &nomeProduto = caixas.FieldByName("NOME_PRODUTO");
        const Field &pesoLiquido = caixas.FieldByName("PESO_LIQUIDO_PRODUTO");
        const Field &idCaixa = caixas.FieldByName("ID_CAIXA");
        const Field &dataDesossa = caixas.FieldByName("DATA_DESOSSA");
        const Field &numeroNota = caixas.FieldByName("NUMERO_NOTA");
        const Field &palete = caixas.FieldByName("PALETE");
        const Field &cnpjDestino = caixas.FieldByName("CNPJ_DESTINO");
        const Field &tabelaPcp = caixas.FieldByName("ID_TABELA_PCP");
        const Field &inter = caixas.FieldByName("INTER");
        const Field &sifFrigorifico = caixas.FieldByName("SIF_FRIGORIFICO");
        // The field references above follow the cursor from row to row. The loop must not close or
        // reopen this query, which is why the raw material is read through a query of its own.
        for (caixas.First(); !caixas.Eof(); caixas.Next()) {
            auto c = std::make_unique<caixa>();
            c->codigoArquivo = codigoArquivo.AsInteger();
            c->numeroPedido = numeroPedido.AsString();
            // A box whose product has no numeric code throws here, and the whole generation stops
            // with it.
            c->codigoProduto = Inteiro64(codigoProduto);
            c->nomeProduto = nomeProduto.AsString();
            c->pesoLiquidoProduto = pesoLiquido.AsString();
            c->idCaixa = idCaixa.AsString();
            c->dataDesossa = dataDesossa.AsString();
            // Created for every box before its date is known, so the element is present in the XML
            // even when inter stays empty.
            c->loteDesossa = std::make_unique<loteDesossa>();
            if (abate) {
                c->loteDesossa->inter = inter.AsString();
                c->sifFrigorifico = sifFrigorifico.AsString();
            } else {
                materiaPrima.Close();
                materiaPrima.ParamByName("LOTE").SetValue(caixas.FieldByName("ID_LOTE_ENTRADA").Value());
                materiaPrima.Open();
                // Without a raw material row both values stay empty and the box is still sent.
                if (!materiaPrima.IsEmpty()) {
                    c->loteDesossa->inter = Txt(materiaPrima, "INTER");
                    c->sifFrigorifico = Txt(materiaPrima, "SIF");
                }
            }
            c->numeroNota = numeroNota.AsString();
            c->palete = palete.AsString();
            c->cnpjDestino = Inteiro64(cnpjDestino);
            const QString tabela = tabelaPcp.AsString();
            // Many boxes share a production table, so each table is kept once, in the order first
            // met. Boxes without a table add nothing.
            if (!tabela.isEmpty() && !tabelas.contains(tabela))
                tabelas << tabela;
            listaCaixas.push_back(std::move(c));
        }

        // 4. The slaughter inputs behind the production tables.
        if (!tabelas.isEmpty()) {
            std::vector<std::unique_ptr<entrada>> listaEntradas;
            // An order whose boxes name no table skips this block and keeps no inputs. The braces
            // form the array text that the queries cast, for example {31,40}.
            for (const LinhaEntrada &linha : LeEntradas(entradas, "{" + tabelas.join(',') + "}")) {
                listaEntradas.push_back(LeEntrada(linha));
                // Each row overwrites the value, so the order ends up with the type of the last
                // row in the sort order.
                p->tipoProteina = linha.value(ColunaEntrada("TIPO_PROTEINA"));
            }
            // The objects move into the order, which owns them from here on; the local list is not
            // used again.
            p->SetEntradas(std::move(listaEntradas));
        }
        p->SetCaixas(std::move(listaCaixas));
        lista.push_back(std::move(p));
    }
    r.SetPedidos(std::move(lista));
}

// Any failure of the fill comes out as one Error with a common heading followed by the original
// reason, and the partly built load is released by its unique_ptr. On success the caller owns the
// load.
std::unique_ptr<romaneio> GeraDadosRomaneio(double sequencialPedido, double sequencialRomaneio)
{
    auto r = std::make_unique<romaneio>();
    try {
        PreencheDadosRomaneio(*r, sequencialPedido, sequencialRomaneio);
    } catch (const Error &e) {
        throw Error(Texto("Erro na geração dos dados de Integração Safe Trace: ") + e.Message());
    } catch (const std::exception &e) {
        throw Error(Texto("Erro na geração dos dados de Integração Safe Trace: ") + QString::fromUtf8(e.what()));
    }
    return r;
}

} // namespace orvik::logistics::safetrace

// ---- The export of a load ----

namespace orvik::logistics {

using namespace safetrace;

namespace {

// The same context as Texto, so the texts of both halves come from the same translations.
QString Tx(const char *s) { return QCoreApplication::translate("U_IntegracaoSafeTrace", s); }

// An Error gives its own text; for any other standard exception the bytes of what() are read as
// UTF-8.
QString Mensagem(const std::exception &e)
{
    if (const auto *erro = dynamic_cast<const Error *>(&e))
        return erro->Message();
    return QString::fromUtf8(e.what());
}

// Windows-1252 code points of 0x80-0x9F (0: none), for the outside library's texts.
const char16_t kCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                              0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Converts each UTF-16 unit to one byte, putting '?' for what the code page lacks. The letter at
// U+00E7 keeps its value and becomes byte E7, and the euro sign at U+20AC is found at index 0 of
// the table and becomes byte 80. A character outside the basic plane takes two units and gives two
// question marks.
QByteArray ParaCp1252(const QString &texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        char b = '?';
        // Below 80 and from A0 to FF (hexadecimal) the code page and Unicode agree, so the table
        // is searched only for the rest.
        if (u < 0x80 || (u >= 0xA0 && u < 0x100))
            b = char(u);
        else
            for (int i = 0; i < 32; ++i)
                if (kCp1252[i] == u)
                    b = char(0x80 + i);
        r.append(b);
    }
    return r;
}

// The reverse of ParaCp1252, reading up to the terminating zero; the pointer must not be null,
// which ChamaEnvioXML checks. Bytes that the code page leaves unassigned, such as 81, become '?'.
QString DeCp1252(const char *texto)
{
    QString r;
    // Read as unsigned, because with a signed char the bytes from 80 up would be negative and miss
    // the comparisons.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(texto); *p; ++p)
        r.append(*p >= 0x80 && *p < 0xA0 ? QChar(kCp1252[*p - 0x80] ? kCp1252[*p - 0x80] : u'?') : QChar(*p));
    return r;
}

// A connection of the export's own, opened as the integration connection is:
// the parameters of "Data_Base", the application role, the session settings
// and the company of its DEFAULT COMPANY (1 when missing or not a number).
class ConexaoPropria {
public:
    // The constructor returns with the connection open and its session prepared, or throws. The
    // name tells connections apart, and the two uses below give different ones.
    explicit ConexaoPropria(const QString &nome) : db(nullptr, nome)
    {
        ConfiguraSegundaConexao(db, Tx("A conexão da biblioteca (Data_Base) não existe."));
        // Set before Open so that it is in place when the connection is made. The role comes
        // first, so the statements after it run with that role's rights.
        db.AfterConnect = [](Database &d) {
            d.Execute(QStringLiteral("SET ROLE orvik_user"));
            d.Execute(QStringLiteral("SELECT orvik.set_nls_parameters()"));
            bool ok = false;
            int empresa = d.ParamValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toInt(&ok);
            if (!ok)
                empresa = 1;
            d.Execute(QStringLiteral("SELECT pkg_orvik.set_empresa($1)"), {empresa});
        };
        db.Open();
    }
    // An exception leaving a destructor would end the program, so a failure to close is dropped.
    ~ConexaoPropria()
    {
        try {
            db.Close();
        } catch (...) {
        }
    }
    // Queries point to this member, so they must be destroyed first; the callers declare the
    // connection before their queries to get that order.
    Database db;
};

// Tries the update first and inserts only when it touched no row, so writing the same load or
// order again replaces its text instead of adding a row. Nothing is committed here.
void GravaOuAtualiza(const QString &atualiza, const QString &insere, const QVariantMap &valores)
{
    Query q;
    q.SQL.SetText(atualiza);
    // One set of values serves both statements, so a value is bound only where the statement has a
    // parameter of that name.
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        if (q.GetParams().FindParam(i.key()))
            q.ParamByName(i.key()).SetValue(i.value());
    q.ExecSQL();
    if (q.RowsAffected() > 0)
        return;
    // The new text brings parameters of its own, so the values are bound a second time.
    q.SQL.SetText(insere);
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        if (q.GetParams().FindParam(i.key()))
            q.ParamByName(i.key()).SetValue(i.value());
    q.ExecSQL();
}

} // namespace

// Sends one XML text through the function envioXML of a library expected in the application's own
// folder, and returns its reply. The arguments must already be in the code page the library reads,
// as ParaCp1252 gives them. A missing file, a failed load, a missing function and a blank reply
// each end in an Error.
QString ChamaEnvioXML(const QByteArray &url, const QByteArray &xml, const QByteArray &usuario, const QByteArray &senha)
{
    const QString caminho = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DLLSafeTrace.dll"));
    if (!QFileInfo::exists(caminho))
        throw Error(Tx("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    QLibrary biblioteca(caminho);
    if (!biblioteca.load())
        throw Error(biblioteca.errorString());
    // Loaded for this call only, unloaded also after a failure.
    struct Descarrega {
        // The guard is declared after the library object, so it is destroyed first and still has
        // something to unload.
        QLibrary &b;
        ~Descarrega() { b.unload(); }
    } descarrega{biblioteca};
    using EnvioXML = const char *(*)(const char *, const char *, const char *, const char *);
    // The cast takes the signature on trust from the type above; neither compiler nor loader
    // checks it, so it must match what the library exports.
    const auto envio = reinterpret_cast<EnvioXML>(biblioteca.resolve("envioXML"));
    if (!envio)
        throw Error(Tx("Falha na comunicação com o WebService Safe Trace ") + biblioteca.errorString());
    const char *resposta = envio(url.constData(), xml.constData(), usuario.constData(), senha.constData());
    // The reply is copied into a QString here because its bytes may live in the library's memory,
    // which is gone once the guard has unloaded it.
    const QString texto = resposta ? DeCp1252(resposta) : QString();
    // A null pointer and a reply of blanks are treated alike, as failed communication.
    if (texto.trimmed().isEmpty())
        throw Error(Tx("Falha na comunicação com o WebService Safe Trace ") + Tx("(resposta vazia)"));
    return texto;
}

// Sends the stored XML of one order and returns the replies joined by commas. The text is read
// over a separate connection, which sees only committed rows. The client's own flag must be 1
// here, so an order listed only through its head office finds no row, sends nothing and gives an
// empty reply.
QString EnviaXMLPedido(const QString &url, const QString &usuario, const QString &senha, double pedido,
                       double romaneio)
{
    // Declared before the query so that the query is destroyed while the connection still exists.
    ConexaoPropria conexao(QStringLiteral("SafeTrace"));
    Query q;
    q.SetDatabase(&conexao.db);
    q.SQL.SetText("SELECT /* PRG #5123 */ sp.sequencial_pedido, sp.xml_remessa\n"
                  "FROM orvik_ven.safetrace_pedido sp\n"
                  "JOIN orvik_ven.pedido p ON CAST(p.sequencial_pedido AS varchar) = sp.sequencial_pedido\n"
                  "JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
                  "WHERE p.sequencial_pedido = :PEDIDO AND p.sequencial_romaneio = :ROMANEIO\n"
                  "  AND COALESCE(c.ativo_safe_trace, 0) = 1 AND sp.xml_remessa IS NOT NULL\n"
                  "ORDER BY sp.id_safetrace_pedido");
    q.ParamByName("PEDIDO").SetAsFloat(pedido);
    q.ParamByName("ROMANEIO").SetAsFloat(romaneio);
    q.Open();
    QStringList respostas;
    for (q.First(); !q.Eof(); q.Next())
        respostas << ChamaEnvioXML(ParaCp1252(url), ParaCp1252(q.FieldByName("XML_REMESSA").AsString()),
                                   ParaCp1252(usuario), ParaCp1252(senha));
    return respostas.join(QStringLiteral(", "));
}

// Stores the XML of the load and then that of each of its orders, replacing earlier texts.
// Serializing the load has a message of its own, so a reader of the error can tell bad data from a
// failed write; a failure on a single order is reported as a write error.
void GravaXMLRomaneio(const romaneio &r, double sequencialRomaneio)
{
    QString xml;
    try {
        GeraXMLRomaneio(r, QString(), xml);
    } catch (const std::exception &e) {
        throw Error(Tx("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") + Mensagem(e));
    }
    // Read once, so the load and its orders are stamped with the same user.
    const QString usuario = RetornaUsuarioBanco();
    try {
        GravaOuAtualiza("UPDATE /* PRG #5123 */ orvik_ven.safetrace SET xml_remessa = :XML,\n"
                        "  data_geracao = LOCALTIMESTAMP(0), usuario_geracao = :USUARIO WHERE sequencial_romaneio = :ROMANEIO",
                        "INSERT /* PRG #5123 */ INTO orvik_ven.safetrace (id_safetrace, sequencial_romaneio, xml_remessa,\n"
                        "  data_geracao, usuario_geracao, situacao, enviado_manual)\n"
                        "VALUES (nextval('orvik_ven.sq_safetrace'), :ROMANEIO, :XML, LOCALTIMESTAMP(0), :USUARIO, 'E', 0)",
                        {{"XML", xml}, {"USUARIO", usuario}, {"ROMANEIO", sequencialRomaneio}});
        // The order's key is bound as text, as the order table's key is a text column. An update
        // renews only the text, its date and its user, while the status and the manual flag get
        // their first values at the insert.
        for (const auto &p : r.pedidos()) {
            QString xmlPedido;
            GeraXMLRomaneio(*p, QString(), xmlPedido);
            GravaOuAtualiza(
                "UPDATE /* PRG #5123 */ orvik_ven.safetrace_pedido SET xml_remessa = :XML,\n"
                "  data_geracao = LOCALTIMESTAMP(0), usuario_geracao = :USUARIO WHERE sequencial_pedido = :PEDIDO",
                "INSERT /* PRG #5123 */ INTO orvik_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido,\n"
                "  xml_remessa, data_geracao, usuario_geracao, situacao, enviado_manual)\n"
                "VALUES (nextval('orvik_ven.sq_safetrace_pedido'), :PEDIDO, :XML, LOCALTIMESTAMP(0), :USUARIO, 'E', 0)",
                {{"XML", xmlPedido}, {"USUARIO", usuario}, {"PEDIDO", p->numeroPedido}});
        }
    } catch (const std::exception &e) {
        throw Error(Tx("Erro na gravação do XML de Integração Safe Trace ") + Mensagem(e));
    }
}

// Stamps date, database user and status together. A load without a stored row changes nothing and
// raises no error.
void MarcaEnvioSafeTrace(const QString &situacao, double romaneio)
{
    Query q;
    q.SQL.SetText("UPDATE /* PRG #5123 */ orvik_ven.safetrace SET data_envio = LOCALTIMESTAMP(0),\n"
                  "  usuario_envio = session_user, situacao = :SITUACAO WHERE sequencial_romaneio = :ROMANEIO");
    q.ParamByName("SITUACAO").SetAsString(situacao);
    q.ParamByName("ROMANEIO").SetAsFloat(romaneio);
    q.ExecSQL();
}

// Status 'E' goes together with the send stamp, so it is passed on to MarcaEnvioSafeTrace. Any
// other status changes that column alone and keeps the date and user of an earlier send.
void AtualizaSituacaoSafeTrace(const QString &situacao, double romaneio)
{
    if (situacao == QLatin1String("E")) {
        MarcaEnvioSafeTrace(situacao, romaneio);
        return;
    }
    Query q;
    q.SQL.SetText("UPDATE /* PRG #5123 */ orvik_ven.safetrace SET situacao = :SITUACAO WHERE sequencial_romaneio = :ROMANEIO");
    q.ParamByName("SITUACAO").SetAsString(situacao);
    q.ParamByName("ROMANEIO").SetAsFloat(romaneio);
    q.ExecSQL();
}

void GeraNotificacaoSafeTrace(const QString &destinatario, const QString &resposta, int empresa, double autoTexto,
                              double romaneio)
{
    // A connection of its own: the notice neither commits the caller's work nor goes with its rollback.
    ConexaoPropria conexao(QStringLiteral("SafeTraceNotificacao"));
    // Reads the message template; its process is left joined, so a template without one still
    // counts. When the template is missing, subject and message fall back to fixed texts and the
    // process and sender are stored as null.
    Query q;
    q.SetDatabase(&conexao.db);
    q.SQL.SetText("SELECT /* PRG #5123 */ p.remetente_default, a.id_processo_notificacao, a.assunto, a.mensagem\n"
                  "FROM orvik.auto_texto a\n"
                  "LEFT JOIN orvik.processo_notificacao p ON p.id_processo_notificacao = a.id_processo_notificacao\n"
                  "WHERE a.id_auto_texto = :AUTO_TEXTO");
    q.ParamByName("AUTO_TEXTO").SetAsFloat(autoTexto);
    q.Open();
    Query id;
    id.SetDatabase(&conexao.db);
    id.SQL.SetText("SELECT /* PRG #5123 */ id_safetrace FROM orvik_ven.safetrace WHERE sequencial_romaneio = :ROMANEIO");
    id.ParamByName("ROMANEIO").SetAsFloat(romaneio);
    id.Open();
    // The notice refers to the stored load by its id, or by "0" when this connection sees no such
    // row.
    const QString idSafeTrace = id.IsEmpty() ? QStringLiteral("0") : id.Fields(0).AsString();
    QString mensagem = q.IsEmpty() ? QString() : q.FieldByName("MENSAGEM").AsString();
    if (mensagem.isEmpty())
        mensagem = Tx("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
    // The reply is added before the placeholder is replaced, so a placeholder inside the reply is
    // filled in too.
    mensagem += resposta;
    // The number goes through a 64-bit integer because QString::number would write a double with
    // six significant digits: 1234567 would come out as 1.23457e+06.
    mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(qint64(romaneio)), Qt::CaseInsensitive);
    QString assunto = q.IsEmpty() ? QString() : q.FieldByName("ASSUNTO").AsString();
    if (assunto.isEmpty())
        assunto = Tx("Falha envio/estrutura Integração Safe Trace");
    Query sequencia;
    sequencia.SetDatabase(&conexao.db);
    sequencia.SQL.SetText("SELECT nextval('orvik.sq_notificacao')");
    try {
        // The number is drawn ahead of the insert; any failure at this step is reported as a
        // missing sequence and, unlike a failed insert, leaves the function as an exception.
        sequencia.Open();
    } catch (const std::exception &) {
        throw Error(Tx("Sequence %1 não existe!").arg(QStringLiteral("ORVIK.SQ_NOTIFICACAO")));
    }
    try {
        Query insere;
        insere.SetDatabase(&conexao.db);
        insere.SQL.SetText(
            "INSERT /* PRG #5123 */ INTO orvik.notificacao (id_notificacao, id_processo_notificacao, data_criacao,\n"
            "  usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)\n"
            "VALUES (:ID, :PROCESSO, CURRENT_DATE, TRIM(session_user), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,\n"
            "  :MENSAGEM, 0, 'ORVIK_VEN.SAFETRACE', :CHAVE, :EMPRESA)");
        insere.ParamByName("ID").SetValue(sequencia.Fields(0).Value());
        insere.ParamByName("PROCESSO").SetValue(q.IsEmpty() ? QVariant() : q.FieldByName("ID_PROCESSO_NOTIFICACAO").Value());
        insere.ParamByName("REMETENTE").SetValue(q.IsEmpty() ? QVariant() : q.FieldByName("REMETENTE_DEFAULT").Value());
        insere.ParamByName("DESTINATARIO").SetAsString(destinatario);
        insere.ParamByName("ASSUNTO").SetAsString(assunto);
        insere.ParamByName("MENSAGEM").SetAsString(mensagem);
        insere.ParamByName("CHAVE").SetAsString(idSafeTrace);
        insere.ParamByName("EMPRESA").SetAsInteger(empresa);
        insere.ExecSQL();
    } catch (const std::exception &e) {
        // Shown and not thrown, so EnviaSafeTrace goes on to raise the error that caused the
        // notice.
        MessageDlg(Tx("Erro ao gerar Notificação. Erro: ") + Mensagem(e), MsgDlgType::mtError, mbOK);
    }
}

// Sends every qualifying order of a load and does nothing when the company does not use the
// integration. Each order is built, stored if gravar is set, and sent before the next one starts,
// and the first failure ends the loop, so orders sent before it stay sent. The parameter xml is at
// most emptied here and is not filled with the text sent.
void EnviaSafeTrace(QString &xml, bool gravar, double romaneio, int empresa)
{
    const QVariantMap parametros = SelectRow(
        "SELECT /* PRG #5123 */ integra_safe_trace, url_safe_trace, usuario_safe_trace, senha_safe_trace,\n"
        "  destinatario_safe_trace, id_auto_texto_safe_trace FROM orvik_ven.parametros WHERE codigo_empresa = :e",
        {{"e", empresa}});
    // A company without a parameter row reads as 0 here and returns quietly, like one with the
    // integration turned off.
    if (parametros.value("INTEGRA_SAFE_TRACE").toInt() != 1)
        return;
    // All settings are checked before the first order, so a missing one stops the call with
    // nothing sent and without a notice. The recipient is required as well, because the failure
    // path needs it.
    const QString url = parametros.value("URL_SAFE_TRACE").toString();
    const QString destinatario = parametros.value("DESTINATARIO_SAFE_TRACE").toString();
    if (url.trimmed().isEmpty())
        throw Error(Tx("URL do webservice não está parametrizado!"));
    if (parametros.value("USUARIO_SAFE_TRACE").toString().trimmed().isEmpty())
        throw Error(Tx("O Usuário do webservice não está parametrizado!"));
    if (parametros.value("SENHA_SAFE_TRACE").toString().trimmed().isEmpty())
        throw Error(Tx("A Senha do webservice não está parametrizado!"));
    if (destinatario.trimmed().isEmpty())
        throw Error(Tx("O email do destinatário de Notificação em caso de falha de envio/estrutura não está "
                       "parametrizado!"));
    const QString usuario = parametros.value("USUARIO_SAFE_TRACE").toString().trimmed();
    // Stored sealed as the other service passwords; a value typed before sealing is read as written.
    const QString senha = DecryptStored(parametros.value("SENHA_SAFE_TRACE").toString()).trimmed();

    Query pedidos;
    pedidos.SQL.SetText(safetrace::SqlPedidosDaCarga());
    pedidos.ParamByName("ROMANEIO").SetAsFloat(romaneio);
    // Zero asks for all orders of the load.
    pedidos.ParamByName("PEDIDO").SetAsFloat(0);
    pedidos.Open();
    // Declared outside the try so that the failure path can put the library's reply into the
    // notice.
    QString resposta;
    try {
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
            const double pedido = pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
            // The order number is compared as text, and going through a 64-bit integer gives plain
            // digits without an exponent.
            if (pedidos.FieldByName("ATIVO_SAFE_TRACE").AsInteger() == 1 &&
                SelectValue("SELECT /* PRG #5123 */ 1 FROM orvik_ven.safetrace_pedido\n"
                            "WHERE sequencial_pedido = :p AND xml_remessa IS NOT NULL",
                            {{"p", QString::number(qint64(pedido))}})
                    .isNull())
                xml.clear();
            const auto dados = GeraDadosRomaneio(pedido, romaneio);
            // The send below reads the stored text and is not given these data. With gravar false
            // the order is still built, so errors in its data do surface, but what goes out is the
            // XML stored earlier.
            if (gravar)
                GravaXMLRomaneio(*dados, romaneio);
            resposta = EnviaXMLPedido(url, usuario, senha, pedido, romaneio);
            // The library reports a refusal in its text, so the word anywhere in the reply, in any
            // case, counts as failure. An empty reply, from an order with nothing stored to send,
            // passes this test but does not stamp the load.
            if (resposta.toUpper().contains(QLatin1String("FALHA")))
                throw Error(resposta + QStringLiteral(" Pedido: ") + QString::number(qint64(pedido)));
            // Only an order the library accepted stamps the send.
            if (!resposta.isEmpty())
                MarcaEnvioSafeTrace(QStringLiteral("E"), romaneio);
        }
    } catch (const std::exception &e) {
        const QString motivo = Mensagem(e);
        // The status is written on the default connection and the notice on its own one, so if the
        // caller rolls back after the exception, the notice remains while an uncommitted status is
        // lost.
        AtualizaSituacaoSafeTrace(QStringLiteral("P"), romaneio);
        GeraNotificacaoSafeTrace(destinatario, resposta, empresa,
                                 parametros.value("ID_AUTO_TEXTO_SAFE_TRACE").toDouble(), romaneio);
        // Thrown last, once status and notice are done, with the reason taken before either of
        // them ran.
        throw Error(Tx("Falha no envio do XML. Erro: ") + motivo);
    }
}

} // namespace orvik::logistics
