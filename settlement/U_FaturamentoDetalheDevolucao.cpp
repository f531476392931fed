// The return notes of the settlement header: the incoming return note (an
// individual's settlement) and the outgoing return note generated from the
// settlement's return lines, their numbering and tax data, their removal,
// cancelling, printing and showing through the note windows of the seam.
// Every write runs in the caller's transaction; a change of the return lines
// commits or rolls back as one.
#include "settlement/U_FaturamentoDetalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "settlement/Execucao.h"
#include "settlement/JanelasNotas.h"
#include "settlement/NumeracaoNota.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QDate>

using namespace orvik;
using settlement::Executa;

namespace {

// Shows a warning box and returns, so it stops nothing by itself: each caller decides whether to
// leave quietly, return false or call Abort afterwards.
void atencao(const QString &texto)
{
    MessageBox(texto, TF_FaturamentoDetalhe::tr("Atenção"), MB_OK | MB_ICONWARNING);
}

// The settlement's links and what its notes copy, as stored now.
QVariantMap dadosAcerto(double idAcerto)
{
    // The join to the order is an inner one, so a settlement without its order gives no row and
    // the links and PJ then read as 0. The joins to the property and its entity are outer ones: a
    // settlement without a property still yields its links, with a null client code. A proprietor
    // with several supplier codes gives the lowest one.
    return SelectRow(QStringLiteral("SELECT /*PRG# 3321*/ A.ID_ACERTO, NVL(A.ACERTO_PESSOA_JURIDICA, 0) AS PJ,\n"
                                    "       NVL(A.SEQ_NOTA_ENTRADA_DEVOLUCAO, 0) AS ENTRADA,\n"
                                    "       NVL(A.SEQ_NOTA_SAIDA_DEVOLUCAO, 0) AS SAIDA, A.ID_PROPRIEDADE_RURAL,\n"
                                    "       E.CODIGO_ENTIDADE, C.TIPO_FRETE, C.CODIGO_EMPRESA,\n"
                                    "       (SELECT MIN(F.CODIGO_FORNECEDOR) FROM ORVIK_MAT.FORNECEDOR F\n"
                                    "         WHERE F.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO) AS CODIGO_FORNECEDOR\n"
                                    "  FROM ORVIK_PEC.ACERTO A\n"
                                    "  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO\n"
                                    "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL\n"
                                    "  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                                    " WHERE A.ID_ACERTO = :ID_ACERTO"),
                     {{"ID_ACERTO", idAcerto}});
}

// The company's settings for return notes, read again by each generator. The left-hand names of
// the aliases matter to the callers: SOMA and UNIDADE are looked up under those short names, not
// under the column names.
QVariantMap parametrosDevolucao(double empresa)
{
    return SelectRow(QStringLiteral("SELECT /*PRG# 3321*/ NVL(SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) AS SOMA,\n"
                                    "       CATEGORIA_DEVOLUCAO_ENTRADA, CATEGORIA_DEVOLUCAO_SAIDA,\n"
                                    "       NATUREZA_DEV_DENTRO_ESTADO, NATUREZA_DEV_FORA_ESTADO,\n"
                                    "       UNIDADE_MEDIDA_NOTA_ENTRADA AS UNIDADE, SERIE, OBSERVACAO_ADICIONAL,\n"
                                    "       DESTINATARIO_NF_DEVOLUCAO_PJ, FINALIDADE_EMISSAO_DEV_VALOR,\n"
                                    "       CODIGO_OCORRENCIA_DEV_PFISICA, OBS_OCORRENCIA_DEV_PFISICA\n"
                                    "  FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                     {{"EMPRESA", empresa}});
}

// An empty text or no value is a SQL null.
QVariant ouNulo(const QVariant &v) { return v.isNull() || v.toString().isEmpty() ? QVariant() : v; }

// The NF-e record's issuer of a note (1 without one).
int emitenteNFe(const char *tabela, const char *chave, double nota)
{
    // Table and key names cannot be bound as parameters, so they are put into the text, which is
    // why callers pass literals; the note's key is bound. NVL covers an NF-e record with a null
    // issuer, while the null test below covers a note that joins to no record.
    const QVariant e = SelectValue(QStringLiteral("SELECT NVL(F.EMITENTE, 1) FROM %1 N\n"
                                                  "  JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                                                  " WHERE N.%2 = :NOTA")
                                       .arg(QLatin1String(tabela), QLatin1String(chave)),
                                   {{"NOTA", nota}});
    return e.isNull() ? 1 : e.toInt();
}

// A company with a null country counts as 55 and passes. A company code without a row yields a
// null value, which turns into 0 and fails the test.
bool empresaNoBrasil(double empresa)
{
    return SelectValue(QStringLiteral("SELECT NVL(CODIGO_PAIS, 55) FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA"),
                       {{"EMPRESA", empresa}})
               .toInt() == 55;
}

} // namespace

// The return lines with their own total and the totals of the whole settlement. The windows have
// no partition, so each row repeats the grand totals and a caller can read them from whichever row
// is current. Example: a 'C' line of 10 heads at 200 and a 'V' line with VALOR_TOTAL 500 give
// TOTAL 2000 and 500, TOTAL_DEVOLUCAO 2500 on both rows and TOTAL_QUANTIDADE 10, because value
// lines add no heads. A null TIPO counts as 'C'.
QString TF_FaturamentoDetalhe::SqlDevolucoes()
{
    return QStringLiteral(
        "SELECT /*PRG# 3321*/ D.ID_ACERTO_DEVOLUCAO, D.ID_ACERTO, D.ID_ESPECIE_GADO, D.QUANTIDADE, D.VALOR_UNITARIO,\n"
        "       NVL(D.TIPO, 'C') AS TIPO, D.VALOR_TOTAL,\n"
        "       CASE WHEN NVL(D.TIPO, 'C') = 'V' THEN NVL(D.VALOR_TOTAL, 0)\n"
        "            ELSE NVL(D.QUANTIDADE, 0) * NVL(D.VALOR_UNITARIO, 0) END AS TOTAL,\n"
        "       E.DESCRICAO AS DESCRICAO_ESPECIE,\n"
        "       SUM(CASE WHEN NVL(D.TIPO, 'C') = 'V' THEN NVL(D.VALOR_TOTAL, 0)\n"
        "                ELSE NVL(D.QUANTIDADE, 0) * NVL(D.VALOR_UNITARIO, 0) END) OVER () AS TOTAL_DEVOLUCAO,\n"
        "       SUM(CASE WHEN NVL(D.TIPO, 'C') = 'C' THEN NVL(D.QUANTIDADE, 0) ELSE 0 END) OVER () AS TOTAL_QUANTIDADE\n"
        "  FROM ORVIK_PEC.ACERTO_DEVOLUCAO D\n"
        "  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO\n"
        " WHERE D.ID_ACERTO = :ID_ACERTO\n"
        " ORDER BY D.ID_ACERTO_DEVOLUCAO");
}

// True when the company's parameter is 1 and the settlement is not a legal entity's.
// GeraNotaEntradaDevolucao then writes no separate incoming return note. Without a current
// settlement the answer is false, so the query below can rely on a key being there.
bool TF_FaturamentoDetalhe::SomarQuantidadeDevolvidaNotaEntrada()
{
    if (!temAcerto())
        return false;
    const QVariantMap a = dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat());
    return parametrosDevolucao(Empresa()).value("SOMA").toInt() == 1 && a.value("PJ").toInt() == 0;
}

// Brings the return notes in line with the stored return lines: it removes them when nothing is
// returned, otherwise creates or updates them. The same open query is handed to both generators,
// which rewind it themselves before looping.
void TF_FaturamentoDetalhe::GeraDevolucao()
{
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    Query devolucoes;
    devolucoes.SQL.SetText(SqlDevolucoes());
    devolucoes.ParamByName("ID_ACERTO").SetAsFloat(id);
    devolucoes.Open();
    // The empty test comes first because the total is read from the current row. Lines that add up
    // to exactly 0 are treated like no lines at all. The removal can end in Abort when a note is
    // already printed, and then nothing after it runs.
    if (devolucoes.IsEmpty() || devolucoes.FieldByName("TOTAL_DEVOLUCAO").AsFloat() == 0) {
        ExcluiNotaDevolucao();
        return;
    }
    // The incoming note is for individuals alone, and it goes first: it is stored with ORIGEM 'F',
    // which the numbering of the outgoing note counts, so the outgoing note that follows sees the
    // number just used.
    if (dadosAcerto(id).value("PJ").toInt() == 0)
        GeraNotaEntradaDevolucao(devolucoes);
    GeraNotaSaidaDevolucao(devolucoes);
}

// Copies the tax data of the settlement's purchase notes for use on a return line. The type and
// the species are accepted but unused, so each line of one settlement gets the same data. Notes of
// type 'C' are left out, while a note with a null type takes part because NVL turns it into a
// blank.
void TF_FaturamentoDetalhe::BuscaDadosTributacaoDevolucao(const QString &, double, double acerto,
                                                          DadosTributacaoDevolucao &d)
{
    // The first item by key, so the result never depends on the row order.
    const QVariantMap r = SelectRow(
        QStringLiteral("SELECT /*PRG# 3321*/ I.CODIGO_SITUACAO_TRIBUTARIA, I.SITUACAO_TRIBUTARIA_ICMS,\n"
                       "       NVL(SI.CODIGO_SITUACAO_IPI_REVERSA, I.SITUACAO_TRIBUTARIA_IPI) AS SITUACAO_IPI,\n"
                       "       I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS, I.CODIGO_NATUREZA_OPERACAO,\n"
                       "       G.ID_CLASSIFICACAO_FISCAL, I.ALIQUOTA_ICMS, NVL(I.REDUCAO_BASE_ICMS, 0) AS REDUCAO,\n"
                       "       I.ICMS_DIFERIDO, I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS,\n"
                       "       I.CODIGO_TIPO_CREDITO_PISCOFINS, I.CODIGO_BASE_CREDITO_PISCOFINS, I.CRED_PRESUMIDO_PISCOFINS\n"
                       "  FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                       "  JOIN ORVIK_PEC.ITEM_ESPECIE_NOTA I ON I.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA\n"
                       "  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO\n"
                       "  LEFT JOIN ORVIK_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE\n"
                       "  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI SI\n"
                       "    ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI\n"
                       " WHERE AF.ID_ACERTO = :ID_ACERTO AND NVL(AF.TIPO_NOTA, ' ') <> 'C'\n"
                       " ORDER BY I.ID_ITEM_ESPECIE_NOTA LIMIT 1"),
        {{"ID_ACERTO", acerto}});
    // Without a purchase item the structure stays as the caller made it, with empty values. The
    // inserts then store 0 for the ICMS rate and its reduction through NVL, and null for the other
    // copied tax fields.
    if (r.isEmpty())
        return;
    d.situacaoTributaria = r.value("CODIGO_SITUACAO_TRIBUTARIA");
    d.situacaoIcms = r.value("SITUACAO_TRIBUTARIA_ICMS");
    // The IPI code is the reverse one that the IPI table gives for the purchase's code. If the
    // table has no row or no reverse code, the purchase's own code is kept.
    d.situacaoIpi = r.value("SITUACAO_IPI");
    d.situacaoPis = r.value("SITUACAO_TRIBUTARIA_PIS");
    d.situacaoCofins = r.value("SITUACAO_TRIBUTARIA_COFINS");
    d.natureza = r.value("CODIGO_NATUREZA_OPERACAO");
    d.classificacaoFiscal = r.value("ID_CLASSIFICACAO_FISCAL");
    d.aliquotaIcms = r.value("ALIQUOTA_ICMS");
    d.reducaoIcms = r.value("REDUCAO");
    d.icmsDiferido = r.value("ICMS_DIFERIDO");
    d.aliquotaPis = r.value("ALIQUOTA_PERCENTUAL_PIS");
    d.aliquotaCofins = r.value("ALIQUOTA_PERCENTUAL_COFINS");
    d.tipoCredito = r.value("CODIGO_TIPO_CREDITO_PISCOFINS");
    d.baseCredito = r.value("CODIGO_BASE_CREDITO_PISCOFINS");
    d.credPresumido = r.value("CRED_PRESUMIDO_PISCOFINS");
}

// Creates or updates the incoming return note, replaces its items and has the database compute its
// taxation. An existing note keeps its number, series and dates; only its two totals change.
// Expects an open query with at least one row, since the total is read before any loop.
void TF_FaturamentoDetalhe::GeraNotaEntradaDevolucao(Query &devolucoes)
{
    // Leaves before the transaction is opened, so in this mode neither the note nor the
    // settlement's link is touched.
    if (SomarQuantidadeDevolvidaNotaEntrada())
        return;
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    const double empresa = Empresa();
    const QVariantMap a = dadosAcerto(id);
    const QVariantMap par = parametrosDevolucao(empresa);
    // Each row carries the same total, so this does not depend on which row is current.
    const double total = devolucoes.FieldByName("TOTAL_DEVOLUCAO").AsFloat();
    // A failure undoes everything written of the note (a savepoint inside the caller's transaction).
    Transaction tx(*devolucoes.GetDatabase());
    settlement::ComMensagem(tr("Erro ao gerar a Nota de Entrada (Devolução) "), [&] {
        double nota = a.value("ENTRADA").toDouble();
        // A link above 0 is not enough, since the note it names may be gone. In that case the
        // branch below creates a new note and overwrites the old link.
        if (nota > 0 && !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
                                                    ":NOTA"),
                                     {{"NOTA", nota}})
                             .isNull()) {
            Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :TOTAL,\n"
                                   "       TOTAL_PRODUTOS = :TOTAL WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                    {{"TOTAL", total}, {"NOTA", nota}});
        } else {
            // The key is fetched first because it also serves as the starting value of the printed
            // number below.
            nota = RetornaSequencial(QStringLiteral("ORVIK_MAT.SQ_NOTA_ENTRADA"));
            const QString calculo = RetornaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
            const QVariantMap ven = SelectRow(settlement::SqlVenParametros(), {{"EMPRESA", empresa}});
            // Defaults for when no numbering rule applies: the note's own key as its number, the
            // series of the cattle parameters and the species "NF". The branches below replace
            // them in part or in full.
            QVariant numero = nota, serie = par.value("SERIE");
            QString especie = QStringLiteral("NF");
            const bool homologacaoOuSem = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
            // Number, series and species change together here, but under METODO_C without
            // production NF-e only the number can change. Examples: METODO_C with utiliza_nfe 0
            // and series "1" takes the next number and keeps "1" and "NF"; with series "3" it
            // keeps the key as number. METODO_C with utiliza_nfe 1 and tipo_ambiente 1 enters this
            // first branch and takes the number from ProximoNumeroNF and series and species from
            // the sales parameters.
            if (calculo != QLatin1String("METODO_C") || !homologacaoOuSem) {
                if (ven.value("CONTROLA_NUMERACAO_NOTA").toInt() == 1 || (utiliza_nfe == 1 && tipo_ambiente == 1)) {
                    numero = settlement::ProximoNumeroNF(empresa, utiliza_nfe, tipo_ambiente).numero;
                    serie = ven.value("SERIE_MATERIA_PRIMA");
                    especie = ven.value("ESPECIE_MATERIA_PRIMA").toString();
                }
            } else if (par.value("SERIE").toString() != QLatin1String("3")) {
                numero = settlement::ProximoNumeroNF(empresa, utiliza_nfe, tipo_ambiente).numero;
            }
            // Code and description are chosen as a pair, so the fallback "99" is stored without a
            // description left over from the category. Both returns spell out the pair type
            // because a lambda without a declared result needs the same type from each return.
            const std::pair<QString, QString> pagamento = [&] {
                const QVariantMap c =
                    SelectRow(QStringLiteral("SELECT FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ\n"
                                             "  FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                             " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                              {{"CATEGORIA", par.value("CATEGORIA_DEVOLUCAO_ENTRADA")}});
                if (c.isEmpty() || c.value("FORMA_PGTO_SEFAZ").toString().isEmpty())
                    return std::pair<QString, QString>{QStringLiteral("99"), QString()};
                return std::pair<QString, QString>{c.value("FORMA_PGTO_SEFAZ").toString(),
                                                   c.value("DESC_MEIO_PAGAMENTO_SEFAZ").toString()};
            }();
            // The number is passed as the digits of a qint64 and cast in SQL, because
            // QString::number on a double gives six significant digits by default: 1234567 would
            // become 1.23457e+06. The total fills both total columns and the issue date also fills
            // DATA_LIVRO. ORIGEM 'F' must stay within the origins that ProximoNumeroNFSaida
            // counts, or its next number could repeat this one.
            Executa(QStringLiteral(
                        "INSERT /*PRG# 3321*/ INTO ORVIK_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR,\n"
                        "       CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, VALOR_TOTAL, TOTAL_PRODUTOS, DATA_EMISSAO,\n"
                        "       DATA_LIVRO, DATA_ENTRADA, DESPESAS_ACESSORIAS, DESCONTOS, FRETE, PESO_BRUTO, PESO_LIQUIDO,\n"
                        "       BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI,\n"
                        "       VALOR_IPI, OUTRAS_IPI, SENHA, ORIGEM, TIPO, CONFERIDA, SITUACAO, TIPO_FRETE,\n"
                        "       SEQUENCIAL_CATEGORIA_ENTRADA, ID_PROPRIEDADE_RURAL, OBSERVACOES_ADICIONAIS,\n"
                        "       FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ)\n"
                        "VALUES (:NOTA, :FORNECEDOR, :EMPRESA, CAST(:NUMERO AS numeric), :SERIE, :ESPECIE, :TOTAL, :TOTAL,\n"
                        "        :EMISSAO, :EMISSAO, :ENTRADA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,\n"
                        "        nextval('orvik_mat.sq_senha_nota'), 'F', 'D', 'N', 'F', :TIPO_FRETE, :CATEGORIA,\n"
                        "        :PROPRIEDADE, :OBSERVACAO, :PGTO, :DESC_PGTO)"),
                    {{"NOTA", nota},
                     {"FORNECEDOR", a.value("CODIGO_FORNECEDOR")},
                     {"EMPRESA", empresa},
                     {"NUMERO", QString::number(qint64(numero.toDouble()))},
                     {"SERIE", serie},
                     {"ESPECIE", especie},
                     {"TOTAL", total},
                     {"EMISSAO", cxDataEmissao->Date()},
                     {"ENTRADA", cxDataEntrada->Date()},
                     {"TIPO_FRETE", a.value("TIPO_FRETE")},
                     {"CATEGORIA", par.value("CATEGORIA_DEVOLUCAO_ENTRADA")},
                     {"PROPRIEDADE", a.value("ID_PROPRIEDADE_RURAL")},
                     {"OBSERVACAO", par.value("OBSERVACAO_ADICIONAL")},
                     {"PGTO", pagamento.first},
                     {"DESC_PGTO", ouNulo(pagamento.second)}});
            // The link is written in the same transaction as the note. The next run finds the note
            // through it and takes the update branch instead of making a second one.
            Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO SET SEQ_NOTA_ENTRADA_DEVOLUCAO = :NOTA\n"
                                   " WHERE ID_ACERTO = :ID_ACERTO"),
                    {{"NOTA", nota}, {"ID_ACERTO", id}});
        }
        // The items, one per return line.
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = "
                               ":NOTA"),
                {{"NOTA", nota}});
        // Used for lines returned by head or weight; a value line is stored with "UN" instead.
        const QString unidade = par.value("UNIDADE").toString();
        // The PIS and COFINS columns are filled under METODO_B alone and stay null under any other
        // method.
        const bool metodoB = vMetodoPisCofins == QLatin1String("METODO_B");
        for (devolucoes.First(); !devolucoes.Eof(); devolucoes.Next()) {
            // Declared inside the loop so that each line starts from empty values, which matters
            // when the lookup finds no purchase item and leaves the structure untouched.
            DadosTributacaoDevolucao t;
            BuscaDadosTributacaoDevolucao(devolucoes.FieldByName("TIPO").AsString(),
                                          devolucoes.FieldByName("ID_ESPECIE_GADO").AsFloat(), id, t);
            const double quantidade = devolucoes.FieldByName("QUANTIDADE").AsFloat();
            const double valorItem = quantidade * devolucoes.FieldByName("VALOR_UNITARIO").AsFloat();
            const bool porValor = devolucoes.FieldByName("TIPO").AsString() == QLatin1String("V");
            // The map names each placeholder of the insert, including the PIS and COFINS ones with
            // a null value, so one statement serves both methods. A placeholder added to the
            // statement needs an entry here as well.
            QVariantMap p{{"ID", RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ITEM_DESCRICAO_NOTA"))},
                          {"NOTA", nota},
                          {"QUANTIDADE", quantidade},
                          {"ESPECIE", devolucoes.FieldByName("ID_ESPECIE_GADO").Value()},
                          {"UNITARIO", devolucoes.FieldByName("VALOR_UNITARIO").AsFloat()},
                          {"DESCRICAO", devolucoes.FieldByName("DESCRICAO_ESPECIE").Value()},
                          {"TOTAL", valorItem},
                          {"UNIDADE", porValor ? QStringLiteral("UN") : unidade},
                          {"NATUREZA", t.natureza},
                          {"SITUACAO", t.situacaoTributaria},
                          {"SITUACAO_ICMS", t.situacaoIcms},
                          {"SITUACAO_IPI", t.situacaoIpi},
                          {"CLASSIFICACAO", t.classificacaoFiscal},
                          {"ALIQUOTA_ICMS", t.aliquotaIcms},
                          {"REDUCAO", t.reducaoIcms},
                          {"DIFERIDO", t.icmsDiferido},
                          {"SITUACAO_PIS", QVariant()},
                          {"SITUACAO_COFINS", QVariant()},
                          {"ALIQUOTA_PIS", QVariant()},
                          {"ALIQUOTA_COFINS", QVariant()},
                          {"TIPO_CREDITO", QVariant()},
                          {"BASE_CREDITO", QVariant()},
                          {"PRESUMIDO", QVariant()},
                          {"BASE_PIS", QVariant()},
                          {"VALOR_PIS", QVariant()},
                          {"VALOR_COFINS", QVariant()}};
            // Replaces the nulls set above with the rates and codes of the purchase item.
            if (metodoB) {
                p["SITUACAO_PIS"] = t.situacaoPis;
                p["SITUACAO_COFINS"] = t.situacaoCofins;
                p["ALIQUOTA_PIS"] = t.aliquotaPis;
                p["ALIQUOTA_COFINS"] = t.aliquotaCofins;
                p["TIPO_CREDITO"] = t.tipoCredito;
                p["BASE_CREDITO"] = t.baseCredito;
                p["PRESUMIDO"] = t.credPresumido;
                p["BASE_PIS"] = valorItem;
                // The rates are percentages: an item of 2000 at 1.65 gives 2000 * 1.65 / 100 = 33.
                // A missing rate reads as 0 and gives a value of 0, while the rate column itself
                // stays null.
                p["VALOR_PIS"] = valorItem * t.aliquotaPis.toDouble() / 100;
                p["VALOR_COFINS"] = valorItem * t.aliquotaCofins.toDouble() / 100;
            }
            // The same base is bound to both the PIS and the COFINS base column. The casts around
            // the ICMS rate and the reduction give a null parameter a numeric type, so that NVL
            // can turn it into 0.
            Executa(QStringLiteral(
                        "INSERT /*PRG# 3321*/ INTO ORVIK_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA,\n"
                        "       SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, ID_ESPECIE_GADO, VALOR_UNITARIO, DESCRICAO,\n"
                        "       VALOR_TOTAL_ITEM, CODIGO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO,\n"
                        "       CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI,\n"
                        "       ID_CLASSIFICACAO_FISCAL, ALIQUOTA_ICMS, REDUCAO_ICMS, ICMS_DIFERIDO,\n"
                        "       SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS,\n"
                        "       ALIQUOTA_PERCENTUAL_COFINS, CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS,\n"
                        "       CRED_PRESUMIDO_PISCOFINS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_PIS_NFE,\n"
                        "       VALOR_COFINS_NFE)\n"
                        "VALUES (:ID, :NOTA, :QUANTIDADE, :ESPECIE, :UNITARIO, :DESCRICAO, :TOTAL, :UNIDADE, :NATUREZA,\n"
                        "        :SITUACAO, :SITUACAO_ICMS, :SITUACAO_IPI, :CLASSIFICACAO, NVL(CAST(:ALIQUOTA_ICMS AS numeric), 0),\n"
                        "        NVL(CAST(:REDUCAO AS numeric), 0), :DIFERIDO, :SITUACAO_PIS, :SITUACAO_COFINS, :ALIQUOTA_PIS,\n"
                        "        :ALIQUOTA_COFINS, :TIPO_CREDITO, :BASE_CREDITO, :PRESUMIDO, :BASE_PIS, :BASE_PIS,\n"
                        "        :VALOR_PIS, :VALOR_COFINS)"),
                    p);
        }
        // Called for its effect on the note, with the result dropped. It has to follow the loop,
        // because before it the note has no items from the current return lines.
        SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(:NOTA, :EMPRESA)"),
                    {{"NOTA", nota}, {"EMPRESA", empresa}});
    });
    // The commit is the last step, after the items and the taxation, so a note cannot be kept with
    // its header updated and its items half replaced.
    tx.Commit();
}

// Hands back the species, series and number for a new outgoing return note, whose key is `nota`.
// Species and series are the same whichever rule gives the number. The lock taken first lasts for
// the caller's transaction, so the number has to be stored within that same transaction; otherwise
// another user could be given the same one.
void TF_FaturamentoDetalhe::ProximoNumeroNFSaida(double nota, QString &especie, QString &serie, double &numero)
{
    const double empresa = Empresa();
    // The same numbering lock as every other note of the company, for the caller's transaction.
    SelectValue(QStringLiteral("SELECT orvik_mat.trava_numeracao_nota(:EMPRESA)"), {{"EMPRESA", empresa}});
    // A missing parameter row leaves species and series empty, and the caller stores empty texts
    // as null. CONTROLA then reads as 0, which leads to the last numbering rule.
    const QVariantMap ven = SelectRow(QStringLiteral("SELECT ESPECIE_DEV_MATERIA_PRIMA, SERIE_DEV_MATERIA_PRIMA,\n"
                                                     "       SERIE_DEVOLUCAO_ENTRADA,\n"
                                                     "       NVL(CONTROLA_NUMERACAO_NOTA, 0) AS CONTROLA\n"
                                                     "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                      {{"EMPRESA", empresa}});
    especie = ven.value("ESPECIE_DEV_MATERIA_PRIMA").toString();
    serie = ven.value("SERIE_DEV_MATERIA_PRIMA").toString();
    // With NF-e in production the number comes from the database's own NF-e counter, and the rules
    // below are not consulted. Species and series must therefore be set before this return.
    if (utiliza_nfe == 1 && tipo_ambiente == 1) {
        numero = SelectValue(QStringLiteral("SELECT CAST(ORVIK_MAT.GERAR_NUMERO_NFE(:EMPRESA, 'DEM') AS varchar)"),
                             {{"EMPRESA", empresa}})
                     .toString()
                     .toDouble();
        return;
    }
    const QString calculo = RetornaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    // Under these two methods the note's key doubles as its number, which is why the caller must
    // fetch the key before asking for a number.
    if (calculo == QLatin1String("METODO_A") || calculo == QLatin1String("METODO_I")) {
        numero = nota;
        return;
    }
    QString texto;
    // One sequence is shared by outgoing notes and by incoming notes of origin 'D' or 'F' with the
    // same species and series. If the highest outgoing number is 120 and the highest incoming one
    // 131, the result is 132. With no such note at all, NVL makes it 1.
    if (ven.value("CONTROLA").toInt() != 0) {
        texto = SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ CAST(NVL(MAX(X.N), 0) + 1 AS varchar) FROM (\n"
                                           "  SELECT MAX(NOTA_SAIDA) AS N FROM ORVIK_MAT.NOTA_SAIDA\n"
                                           "   WHERE CODIGO_EMPRESA = :EMPRESA AND UPPER(ESPECIE) = UPPER(:ESPECIE)\n"
                                           "     AND SERIE = :SERIE\n"
                                           "  UNION ALL\n"
                                           "  SELECT MAX(NOTA_ENTRADA) FROM ORVIK_MAT.NOTA_ENTRADA\n"
                                           "   WHERE CODIGO_EMPRESA = :EMPRESA AND UPPER(ESPECIE) = UPPER(:ESPECIE)\n"
                                           "     AND SERIE = :SERIE AND ORIGEM IN ('D', 'F')) X"),
                            {{"EMPRESA", empresa}, {"ESPECIE", especie}, {"SERIE", serie}})
                    .toString();
    } else {
        // Without controlled numbering the outgoing notes are searched under the fixed species
        // 'NF'. The series narrows that search for the branches FRIG and SOAP or when no
        // calculation method is set; otherwise POR_SERIE is 0 and the company's 'NF' notes of all
        // series count. The incoming notes are not narrowed by series in either case.
        const QString ramo = RetornaRamoAtividade(empresa);
        const bool porSerie = ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP") || calculo.isEmpty();
        texto = SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ CAST(NVL(MAX(X.N), 0) + 1 AS varchar) FROM (\n"
                                           "  SELECT MAX(NOTA_SAIDA) AS N FROM ORVIK_MAT.NOTA_SAIDA\n"
                                           "   WHERE CODIGO_EMPRESA = :EMPRESA AND ESPECIE = 'NF'\n"
                                           "     AND (CAST(:POR_SERIE AS integer) = 0 OR SERIE = :SERIE)\n"
                                           "  UNION ALL\n"
                                           "  SELECT MAX(NOTA_ENTRADA) FROM ORVIK_MAT.NOTA_ENTRADA\n"
                                           "   WHERE CODIGO_EMPRESA = :EMPRESA AND ORIGEM IN ('D', 'F')) X"),
                            {{"EMPRESA", empresa},
                             {"POR_SERIE", porSerie ? 1 : 0},
                             {"SERIE", ven.value("SERIE_DEVOLUCAO_ENTRADA")}})
                    .toString();
    }
    // The result was fetched as text so that its last digits can be tested without formatting a
    // double. Example: a highest number of 999999 gives "1000000", which has seven characters and
    // ends in six zeros, so 1000001 is returned. "2000001" passes unchanged.
    numero = texto.toDouble();
    // A number ending in 000000 is never issued.
    if (texto.size() > 6 && texto.endsWith(QLatin1String("000000")))
        numero += 1;
}

// Creates or updates the outgoing return note, replaces its items, has the database compute item
// values and taxation, and for an individual writes the returned total to the payment lines. It
// shares the shape of GeraNotaEntradaDevolucao, but the key must exist before the number is chosen
// and the status is set after the items. Expects an open query with at least one row.
void TF_FaturamentoDetalhe::GeraNotaSaidaDevolucao(Query &devolucoes)
{
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    const double empresa = Empresa();
    const QVariantMap a = dadosAcerto(id);
    const QVariantMap par = parametrosDevolucao(empresa);
    // Can be read after the incoming note's loop has moved through the query, because each row
    // holds the same grand total.
    const double total = devolucoes.FieldByName("TOTAL_DEVOLUCAO").AsFloat();
    const QString unidade = par.value("UNIDADE").toString();
    // When the configured unit is kilograms, in upper or lower case, the returned quantity is a
    // weight: it goes into PESO and there is no head count to use as the number of volumes.
    const bool quilos = unidade.toUpper() == QLatin1String("KG");
    const QVariant volumes = quilos ? QVariant() : devolucoes.FieldByName("TOTAL_QUANTIDADE").Value();
    const bool pj = a.value("PJ").toInt() == 1;
    Transaction tx(*devolucoes.GetDatabase());
    settlement::ComMensagem(tr("Erro ao gerar a Nota de Saída: "), [&] {
        double nota = a.value("SAIDA").toDouble();
        // As with the incoming note, a link whose note no longer exists leads to a new note and a
        // new link.
        if (nota > 0 && !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                                     {{"NOTA", nota}})
                             .isNull()) {
            // In kilogram mode the stored number of volumes is kept, because `volumes` is null
            // there and would erase it. The number, series, dates, purpose and remark of an
            // existing note are not changed either.
            Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = :TOTAL,\n"
                                   "       VALOR_TOTAL = :TOTAL,\n"
                                   "       QUANTIDADE_VOLUMES = CASE WHEN CAST(:QUILOS AS integer) = 1 THEN QUANTIDADE_VOLUMES\n"
                                   "                                 ELSE :VOLUMES END\n"
                                   " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                    {{"TOTAL", total}, {"QUILOS", quilos ? 1 : 0}, {"VOLUMES", volumes}, {"NOTA", nota}});
        } else {
            // Fetched before the numbering call, since two calculation methods use this key as the
            // note's number.
            nota = RetornaSequencial(QStringLiteral("ORVIK_MAT.SQ_NOTA_SAIDA"));
            QString especie, serie;
            double numero = 0;
            ProximoNumeroNFSaida(nota, especie, serie, numero);
            // The first return line decides a value return's purpose and text.
            devolucoes.First();
            const bool porValor = devolucoes.FieldByName("TIPO").AsString() == QLatin1String("V");
            // Stays null, and is stored as null, unless a value return finds its producer note
            // below.
            QVariant observacao;
            // The producer note's number and series are read from the item window's edit fields,
            // so the remark can only be written while that window exists. Without it, or when the
            // producer note is not found, the note is still created, with no remark.
            if (porValor && F_ItemFaturamentoDetalhe) {
                const QVariantMap produtor = SelectRow(
                    QStringLiteral("SELECT NUMERO_NOTA, TO_CHAR(DATA_EMISSAO, 'DD/MM/YY') AS EMISSAO\n"
                                   "  FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR\n"
                                   " WHERE ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND NUMERO_NOTA = :NUMERO\n"
                                   "   AND SERIE = :SERIE ORDER BY ID_NOTA_FISCAL_PRODUTOR"),
                    {{"PROPRIEDADE", a.value("ID_PROPRIEDADE_RURAL")},
                     {"NUMERO", F_ItemFaturamentoDetalhe->edtNumeroNota->text()},
                     {"SERIE", F_ItemFaturamentoDetalhe->edtSerieNota->text()}});
                if (!produtor.isEmpty())
                    observacao = QStringLiteral("DEVOLUCAO DE VALOR REF. NF. ") + produtor.value("NUMERO_NOTA").toString() +
                                 QStringLiteral(" DO DIA ") + produtor.value("EMISSAO").toString();
            }
            // For a legal entity with the parameter set to "P" the note is stored without a rural
            // property. The client code is still the entity of that property.
            const bool semPropriedade = pj && par.value("DESTINATARIO_NF_DEVOLUCAO_PJ").toString() == QLatin1String("P");
            // The status is null while the note is being built and becomes 'G' once its items are
            // in. A value return gets 0 volumes and the configured purpose; other returns get the
            // head count, or null in kilograms, and no purpose. The number travels as plain digits
            // so that large values do not turn into exponent notation.
            Executa(QStringLiteral(
                        "INSERT /*PRG# 3321*/ INTO ORVIK_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ESPECIE, SERIE,\n"
                        "       NOTA_SAIDA, ORIGEM, DATA_SAIDA, DATA_EMISSAO, CODIGO_EMPRESA, TIPO_FRETE, SITUACAO,\n"
                        "       TOTAL_PRODUTOS, VALOR_TOTAL, PESO_LIQUIDO, PESO_BRUTO, NOTA_MANUAL, ALIQUOTA_FRETE,\n"
                        "       VALOR_IPI, CODIGO_INDICE, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,\n"
                        "       ID_PROPRIEDADE_RURAL, QUANTIDADE_VOLUMES, FINALIDADE_EMISSAO, OBSERVACOES_CORPO)\n"
                        "VALUES (:NOTA, :ESPECIE, :SERIE, CAST(:NUMERO AS numeric), 'M', :SAIDA, :EMISSAO, :EMPRESA,\n"
                        "        :TIPO_FRETE, NULL, :TOTAL, :TOTAL, 0, 0, 0, 0, 0, :INDICE, :CLIENTE, :CATEGORIA,\n"
                        "        :PROPRIEDADE, :VOLUMES, :FINALIDADE, :OBSERVACAO)"),
                    {{"NOTA", nota},
                     {"ESPECIE", ouNulo(especie)},
                     {"SERIE", ouNulo(serie)},
                     {"NUMERO", QString::number(qint64(numero))},
                     {"SAIDA", cxDataEntrada->Date()},
                     {"EMISSAO", cxDataEmissao->Date()},
                     {"EMPRESA", empresa},
                     {"TIPO_FRETE", a.value("TIPO_FRETE")},
                     {"TOTAL", total},
                     {"INDICE", RetornaConfiguracao(QStringLiteral("MOEDA_NACIONAL"))},
                     {"CLIENTE", a.value("CODIGO_ENTIDADE")},
                     {"CATEGORIA", par.value("CATEGORIA_DEVOLUCAO_SAIDA")},
                     {"PROPRIEDADE", semPropriedade ? QVariant() : a.value("ID_PROPRIEDADE_RURAL")},
                     {"VOLUMES", porValor ? QVariant(0) : volumes},
                     {"FINALIDADE", porValor ? par.value("FINALIDADE_EMISSAO_DEV_VALOR") : QVariant()},
                     {"OBSERVACAO", observacao}});
            // Stored with the note in one transaction, so a failure further down removes both the
            // note and this link.
            Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = :NOTA\n"
                                   " WHERE ID_ACERTO = :ID_ACERTO"),
                    {{"NOTA", nota}, {"ID_ACERTO", id}});
        }
        // The items, one per return line.
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                {{"NOTA", nota}});
        // Both state codes are trimmed before they are compared, so padding from a fixed-width
        // column cannot make equal states look different.
        const QString ufEmpresa =
            SelectValue(QStringLiteral("SELECT UF FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA"),
                        {{"EMPRESA", empresa}})
                .toString()
                .trimmed();
        // The property's state is reached through its postal code and that code's city. If either
        // is missing the text is empty.
        const QString ufPropriedade = SelectValue(QStringLiteral("SELECT CI.UF FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                                                                 "  JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                                                                 "  JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                                                                 " WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE"),
                                                  {{"PROPRIEDADE", a.value("ID_PROPRIEDADE_RURAL")}})
                                          .toString()
                                          .trimmed();
        // One operation nature serves all lines of the note. An empty property state differs from
        // a filled company state and therefore selects the out-of-state nature.
        const QVariant natureza = ufPropriedade != ufEmpresa ? par.value("NATUREZA_DEV_FORA_ESTADO")
                                                             : par.value("NATUREZA_DEV_DENTRO_ESTADO");
        const bool metodoB = vMetodoPisCofins == QLatin1String("METODO_B");
        for (devolucoes.First(); !devolucoes.Eof(); devolucoes.Next()) {
            // A new structure for each line, so that a lookup without a result leaves nulls and
            // not values of the line before.
            DadosTributacaoDevolucao t;
            BuscaDadosTributacaoDevolucao(devolucoes.FieldByName("TIPO").AsString(),
                                          devolucoes.FieldByName("ID_ESPECIE_GADO").AsFloat(), id, t);
            const bool porValor = devolucoes.FieldByName("TIPO").AsString() == QLatin1String("V");
            const double quantidade = devolucoes.FieldByName("QUANTIDADE").AsFloat();
            // The quantity goes into one of two columns and the other gets 0. With unit KG a line
            // of 350 is stored as QUANTIDADE 0 and PESO 350; with another unit it is QUANTIDADE
            // 350 and PESO 0. The PIS and COFINS entries start as null so that the insert finds
            // each of its names under any method.
            QVariantMap p{{"NOTA", nota},
                          {"ESPECIE", devolucoes.FieldByName("ID_ESPECIE_GADO").Value()},
                          {"DESCRICAO", devolucoes.FieldByName("DESCRICAO_ESPECIE").Value()},
                          {"QUANTIDADE", quilos ? 0.0 : quantidade},
                          {"PESO", quilos ? quantidade : 0.0},
                          {"UNITARIO", devolucoes.FieldByName("VALOR_UNITARIO").AsFloat()},
                          // The line's own total: heads times unit value, or the value returned.
                          {"TOTAL", devolucoes.FieldByName("TOTAL").AsFloat()},
                          {"UNIDADE", porValor ? QStringLiteral("UN") : unidade},
                          {"NATUREZA", natureza},
                          {"SITUACAO", t.situacaoTributaria},
                          {"SITUACAO_ICMS", t.situacaoIcms},
                          {"SITUACAO_IPI", t.situacaoIpi},
                          {"ICMS", t.aliquotaIcms},
                          {"DIFERIDO", t.icmsDiferido},
                          {"REDUCAO", t.reducaoIcms},
                          {"TIPO_DEVOLUCAO", devolucoes.FieldByName("TIPO").AsString()},
                          {"SITUACAO_PIS", QVariant()},
                          {"ALIQUOTA_PIS", QVariant()},
                          {"ALIQUOTA_COFINS", QVariant()},
                          {"TIPO_CREDITO", QVariant()},
                          {"BASE_CREDITO", QVariant()},
                          {"PRESUMIDO", QVariant()}};
            if (metodoB) {
                // The return uses a fixed situation code in place of the purchase's own, which the
                // incoming note copies. The insert binds this one entry to both the PIS and the
                // COFINS situation, so a change here affects both.
                p["SITUACAO_PIS"] = QStringLiteral("49");
                p["ALIQUOTA_PIS"] = t.aliquotaPis;
                p["ALIQUOTA_COFINS"] = t.aliquotaCofins;
                p["TIPO_CREDITO"] = t.tipoCredito;
                p["BASE_CREDITO"] = t.baseCredito;
                p["PRESUMIDO"] = t.credPresumido;
            }
            // The item key is drawn from the sequence inside the statement, unlike the incoming
            // note's items, whose key is fetched beforehand. The nullable ICMS rate and reduction
            // are cast before NVL so that a null parameter becomes a numeric 0.
            Executa(QStringLiteral(
                        "INSERT /*PRG# 3321*/ INTO ORVIK_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,\n"
                        "       SEQUENCIAL_NOTA_SAIDA, ID_ESPECIE_GADO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO,\n"
                        "       VALOR_TOTAL, INSS, IRRF, ISS, IPI, DESCONTO_PERCENTUAL, DESCONTO_VALOR, IPI_VALOR, CSLL,\n"
                        "       CODIGO_UNIDADE_MEDIDA, CODIGO_NCM, TIPO, CODIGO_NATUREZA_OPERACAO,\n"
                        "       CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI, ICMS,\n"
                        "       ICMS_DIFERIDO, REDUCAO_BASE_ICMS, TIPO_DEVOLUCAO, SITUACAO_TRIBUTARIA_PIS,\n"
                        "       SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS,\n"
                        "       CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS, CRED_PRESUMIDO_PISCOFINS)\n"
                        "VALUES (nextval('orvik_mat.sq_item_nota_servico'), :NOTA, :ESPECIE, :DESCRICAO, :QUANTIDADE,\n"
                        "        :PESO, :UNITARIO, :TOTAL, 0, 0, 0, 0, 0, 0, 0, 0, :UNIDADE, NULL, 'P', :NATUREZA,\n"
                        "        :SITUACAO, :SITUACAO_ICMS, :SITUACAO_IPI, NVL(CAST(:ICMS AS numeric), 0), :DIFERIDO, NVL(CAST(:REDUCAO AS numeric), 0),\n"
                        "        :TIPO_DEVOLUCAO, :SITUACAO_PIS, :SITUACAO_PIS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS,\n"
                        "        :TIPO_CREDITO, :BASE_CREDITO, :PRESUMIDO)"),
                    p);
        }
        // Must follow the item loop, because the description of the volumes is looked up through
        // the items just inserted. If the lines belong to several groups, MAX keeps the
        // description that sorts last. Kilogram notes get no description, in step with their
        // missing number of volumes.
        Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_SAIDA SET SITUACAO = 'G',\n"
                               "       ESPECIE_VOLUMES = CASE WHEN CAST(:QUILOS AS integer) = 1 THEN NULL ELSE\n"
                               "         (SELECT MAX(G.DESCRICAO) FROM ORVIK_MAT.ITEM_NOTA_SERVICO I\n"
                               "            JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO\n"
                               "            JOIN ORVIK_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE\n"
                               "           WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA) END\n"
                               " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                {{"QUILOS", quilos ? 1 : 0}, {"NOTA", nota}});
        // Runs over the finished items and before the tax function. Both are called for their
        // effect, inside the same transaction as the note.
        SelectValue(QStringLiteral("SELECT PKG_NOTA_SAIDA.ATUALIZAR_ITEM_NOTA_SERVICO(1, :NOTA)"), {{"NOTA", nota}});
        if (nota > 0)
            SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_DEVOLUCAO_GADO(:NOTA)"),
                        {{"NOTA", nota}});
        if (!pj) {
            // Every payment line carries the whole returned value (the payables read it).
            settlement::SemReplicacao([&] {
                // The total is not divided among the lines: with a return of 2500 and three
                // payment lines, each of them stores 2500. Code that adds up this column over a
                // settlement would count the return three times.
                Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR_ABATIMENTO_DEV = "
                                       ":TOTAL\n WHERE ID_ACERTO = :ID_ACERTO"),
                        {{"TOTAL", total}, {"ID_ACERTO", id}});
            });
        }
    });
    // The list is reopened after the commit, so it shows the note as it was stored.
    tx.Commit();
    AbreNotas();
}

// ---- Removal ------------------------------------------------------------------

void TF_FaturamentoDetalhe::ExcluiNotaDevolucao()
{
    // Reopened first so that the printed check below looks at current rows and not at what the
    // list showed earlier.
    AbreNotas();
    // Both return notes are checked before either is removed. Without this pass, a printed
    // incoming note would be noticed only after the outgoing one had been deleted.
    for (Q_ExibeNF->First(); !Q_ExibeNF->Eof(); Q_ExibeNF->Next())
        if (Q_ExibeNF->FieldByName("TIPO_NOTA").AsString() == QLatin1String("D") &&
            Q_ExibeNF->FieldByName("SITUACAO").AsString() == QLatin1String("A")) {
            atencao(tr("A NF de Devolução (") + Q_ExibeNF->FieldByName("NOTA").AsString() +
                    tr(") já foi impressa, portanto não pode ser excluída.") + QStringLiteral("\r") +
                    tr("Caso deseje excluí-la, por favor cancele-a primeiro"));
            // Leaves through Abort and not through a return, so that the caller's work stops too;
            // GeraDevolucao, for one, relies on this.
            Abort();
        }
    // Each removal reads the link and the note's status again from the tables, so a settlement
    // with just one return note, or none, passes through both calls without harm.
    ExcluiNotaDevolucaoSaida();
    ExcluiNotaDevolucaoEntrada();
}

namespace {

// One return note's removal: its link always, the note with its items and
// taxation unless it is cancelled or denied (then it stays stored); a printed
// note stops everything.
struct RemocaoNota {
    // What differs between the two sides: the settlement's column holding the link, the note's
    // table and its key column. They are inserted into SQL text as they stand, so they have to be
    // constant names. The struct is filled by position, which makes the order of its fields
    // matter.
    const char *vinculo, *tabela, *chave;
    // Tables emptied before the note itself. Both must carry a key column of the same name as the
    // note's table, because one DELETE text serves all three.
    const char *filhos[2];
    // The two sentences of the warning for a printed note: why it stays, and what the user has to
    // do first.
    QString impressa, prossiga;
};

// Removes one return note from the settlement. With a key of 0 the status is empty, so the
// settlement's link is set to null and nothing is deleted. Statuses: 'I' aborts, 'C' and 'R' clear
// the link and keep the note, others clear the link and delete the note with its child rows.
void removeNota(Query &acerto, const RemocaoNota &r, double nota)
{
    const QString situacao = SelectValue(QStringLiteral("SELECT SITUACAO FROM %1 WHERE %2 = :NOTA")
                                             .arg(QLatin1String(r.tabela), QLatin1String(r.chave)),
                                         {{"NOTA", nota}})
                                 .toString();
    // Tested before the transaction is opened, so a refusal leaves no transaction waiting behind
    // the message box.
    if (situacao == QLatin1String("I")) {
        atencao(r.impressa + QStringLiteral("\r") + r.prossiga);
        Abort();
    }
    Transaction tx(*acerto.GetDatabase());
    // The link goes first, so the settlement no longer points to the note when the note's row is
    // deleted.
    Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO SET %1 = NULL WHERE ID_ACERTO = :ID_ACERTO")
                .arg(QLatin1String(r.vinculo)),
            {{"ID_ACERTO", acerto.FieldByName("ID_ACERTO").AsFloat()}});
    // The loop takes the child tables before the note's table. In the reverse order their rows
    // would for a moment refer to a note that is gone.
    if (situacao != QLatin1String("C") && situacao != QLatin1String("R") && nota > 0)
        for (const char *tabela : {r.filhos[0], r.filhos[1], r.tabela})
            Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM %1 WHERE %2 = :NOTA")
                        .arg(QLatin1String(tabela), QLatin1String(r.chave)),
                    {{"NOTA", nota}});
    tx.Commit();
}

} // namespace

// Removes the settlement's incoming return note. The key comes from the stored link and not from
// the list, so the list's current row does not matter. A printed note raises Abort, and then the
// list is not reopened here.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucaoEntrada()
{
    removeNota(*Q_Acerto,
               {"SEQ_NOTA_ENTRADA_DEVOLUCAO", "ORVIK_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA",
                {"ORVIK_MAT.TRIBUTACAO_ENTRADA", "ORVIK_PEC.ITEM_DESCRICAO_NOTA"},
                tr("Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!."),
                tr("Para prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto.")},
               dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("ENTRADA").toDouble());
    AbreNotas();
}

// The outgoing counterpart of ExcluiNotaDevolucaoEntrada, with its own link, tables and messages.
// Its taxation table is in a different schema from the incoming one.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucaoSaida()
{
    removeNota(*Q_Acerto,
               {"SEQ_NOTA_SAIDA_DEVOLUCAO", "ORVIK_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA",
                {"ORVIK_FIS.TRIBUTACAO_SAIDA", "ORVIK_MAT.ITEM_NOTA_SERVICO"},
                tr("Atenção! A Nota de Devolução (Saída) está impressa, portanto não poderá ser excluída!."),
                tr("Para prosseguir, cancele e depois exclua a Nota de Devolução (Saída) do Acerto.")},
               dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("SAIDA").toDouble());
    AbreNotas();
}

// ---- Cancelling, printing and details of the list's current return note ------

namespace {

// The list's current row as a return note: its kind ("E"/"S") and key.
struct NotaDevolucao {
    // The defaults describe an incoming note with key 0, which is what the button handlers get
    // when the list is closed or empty.
    bool saida = false;
    double nota = 0;
    double numero = 0;
};

} // namespace

// Reads the side and the keys from the list's current row. Any ENTRADASAIDA other than "S" counts
// as an incoming note. The closed and empty tests come first because the fields can be read only
// from an open list with a row.
static NotaDevolucao notaSelecionada(Query &lista)
{
    NotaDevolucao n;
    if (!lista.Active() || lista.IsEmpty())
        return n;
    n.saida = lista.FieldByName("ENTRADASAIDA").AsString() == QLatin1String("S");
    n.nota = lista.FieldByName("SEQUENCIAL_NOTA").AsFloat();
    n.numero = lista.FieldByName("NOTA").AsFloat();
    return n;
}

// Cancels the return note on the side the current row belongs to. The row's key is used for the
// issuer test alone; the cancelling methods take the note from the settlement's link.
void TF_FaturamentoDetalhe::SpeedButton13Click(QObject *)
{
    const NotaDevolucao n = notaSelecionada(*Q_ExibeNF);
    const int emitente = n.saida ? emitenteNFe("ORVIK_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", n.nota)
                                 : emitenteNFe("ORVIK_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", n.nota);
    // In production, with tipo_emissor 1, a note whose NF-e record has issuer 0 is refused here
    // and the user is sent to the issuer program. A note without an NF-e record has issuer 1 and
    // goes on.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && emitente == 0) {
        MessageDlg(tr("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik."), MsgDlgType::mtInformation,
                   mbOK);
        return;
    }
    if (n.saida)
        CancelaNotaSaidaDevolucao();
    else
        CancelaNotaEntradaDevolucao();
    AbreNotas();
}

// The row decides only which side is printed; the print methods read the note's key from the
// settlement. The list is reopened afterwards even if they returned early.
void TF_FaturamentoDetalhe::SpeedButton11Click(QObject *)
{
    if (notaSelecionada(*Q_ExibeNF).saida)
        ImprimeNotaSaidaDevolucao();
    else
        ImprimeNotaEntradaDevolucao();
    AbreNotas();
}

// Opens the details of the incoming or outgoing note by the same rule as printing. The list is
// reopened because the note may have been changed in its window.
void TF_FaturamentoDetalhe::SpeedButton14Click(QObject *)
{
    if (notaSelecionada(*Q_ExibeNF).saida)
        DetalhesNotaDevolucaoSaida();
    else
        DetalhesNotaDevolucaoEntrada();
    AbreNotas();
}

// Marks the printed incoming return note as cancelled. The note and the settlement's link both
// stay; a later ExcluiNotaDevolucaoEntrada clears the link and, because of the status 'C', keeps
// the note's row.
void TF_FaturamentoDetalhe::CancelaNotaEntradaDevolucao()
{
    const double nota = dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("ENTRADA").toDouble();
    const QString situacao = SelectValue(QStringLiteral("SELECT SITUACAO FROM ORVIK_MAT.NOTA_ENTRADA WHERE "
                                                        "SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                         {{"NOTA", nota}})
                                 .toString();
    // Nothing to cancel or already cancelled or denied: returns without a message. This test has
    // to precede the next one, which would otherwise report such a note as not printed.
    if (nota <= 0 || situacao == QLatin1String("C") || situacao == QLatin1String("R"))
        return;
    // Status 'I' is the only one that can be cancelled. A note that was not printed can be removed
    // instead, since removeNota refuses just the printed ones.
    if (situacao != QLatin1String("I")) {
        atencao(tr("Esta nota não foi impressa, portanto não pode ser cancelada!"));
        return;
    }
    Transaction tx(*Q_Acerto->GetDatabase());
    Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA "
                           "= :NOTA"),
            {{"NOTA", nota}});
    tx.Commit();
    AbreNotas();
}

// As for the incoming note, but it also asks for a reason and stores it in the tax books' remarks
// together with the new status.
void TF_FaturamentoDetalhe::CancelaNotaSaidaDevolucao()
{
    const double nota = dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("SAIDA").toDouble();
    const QString situacao = SelectValue(QStringLiteral("SELECT SITUACAO FROM ORVIK_MAT.NOTA_SAIDA WHERE "
                                                        "SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                                         {{"NOTA", nota}})
                                 .toString();
    if (nota <= 0 || situacao == QLatin1String("C") || situacao == QLatin1String("R"))
        return;
    if (situacao != QLatin1String("I")) {
        atencao(tr("Esta nota não foi impressa, portanto não pode ser cancelada!"));
        return;
    }
    // Asked before the transaction starts, so no lock is held while the dialog waits for the user.
    // An empty answer is stored as it is and the cancelling goes on.
    const QString motivo = InputBox(tr("Cancelamento de Nota"), tr("Motivo"), QString());
    Transaction tx(*Q_Acerto->GetDatabase());
    Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = :MOTIVO,\n"
                           "       SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA"),
            {{"MOTIVO", motivo}, {"NOTA", nota}});
    tx.Commit();
    AbreNotas();
}

namespace {

// The company's ICMS group is configured, else its warning.
bool grupoIcmsConfigurado(double empresa)
{
    // A null group, a group of 0 and a company without a parameter row are all treated as not
    // configured: the warning appears and the caller stops.
    const QVariant grupo = SelectValue(QStringLiteral("SELECT SEQUENCIAL_GRUPO_ICMS FROM ORVIK_PEC.PARAMETROS\n"
                                                      " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                       {{"EMPRESA", empresa}});
    if (!grupo.isNull() && grupo.toDouble() != 0)
        return true;
    atencao(TF_FaturamentoDetalhe::tr("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba "
                                      "Faturamento) para a Empresa") +
            QString::number(qint64(empresa)) + QStringLiteral(".\r") +
            TF_FaturamentoDetalhe::tr("Para continuar faça a parametrização necessária."));
    return false;
}

// Turns the note's key into the number printed on it, which the note window and the messages use.
// A missing note gives 0.
double numeroNotaEntrada(double nota)
{
    return SelectValue(QStringLiteral("SELECT NOTA_ENTRADA FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
                                      ":NOTA"),
                       {{"NOTA", nota}})
        .toDouble();
}

} // namespace

// Prints or issues the incoming return note, after checking that it exists, that the ICMS group is
// configured and that its taxation has been generated. The key is tested first, so the warning
// about the ICMS group does not appear for a settlement without such a note.
void TF_FaturamentoDetalhe::ImprimeNotaEntradaDevolucao()
{
    const double empresa = Empresa();
    const double nota = dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("ENTRADA").toDouble();
    if (nota <= 0 || !grupoIcmsConfigurado(empresa))
        return;
    const double numero = numeroNotaEntrada(nota);
    // Taxation rows are required only of a company in Brazil. When they are missing the printing
    // stops with a message, whereas ImprimeNotaSaidaDevolucao generates them.
    if (empresaNoBrasil(empresa) &&
        SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                    {{"NOTA", nota}})
            .isNull()) {
        MessageDlg(tr("Não foi incluído a Tributação de ICMS/IPI para a nota ") + QString::number(qint64(numero)) +
                       tr(". Verifique!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    // The window is created before the NF-e call and kept until the end, because the print routine
    // works on it.
    auto janela = settlement::Janelas().NotaEntrada(this, empresa, nota, numero);
    if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2))
        settlement::Janelas().GerarNFe(this, {nota}, 1, 1, -1, QStringLiteral("FE"));
    // Which steps run depends on the two settings. With utiliza_nfe 1 and tipo_ambiente 1 there is
    // the NF-e alone, with tipo_ambiente 2 the NF-e and then the printout, and with utiliza_nfe 0
    // the printout alone.
    if ((utiliza_nfe == 1 && tipo_ambiente == 2) || utiliza_nfe == 0) {
        try {
            // The configuration value selects a routine, which is then called with the window and
            // the note. Only the failure to load a library becomes a message here; other errors
            // reach the caller.
            settlement::RotinaImpressaoNotaEntrada(RetornaConfiguracao(QStringLiteral("IMPRIME_NOTA_SERVICO_GADO")).toString())(
                *janela, nota);
        } catch (const settlement::ErroCarregandoDll &) {
            MessageDlg(tr("Não foi possível executar a impressão da(s) nota(s)!"), MsgDlgType::mtError, mbOK);
        }
    }
}

// Prints the outgoing return note. It differs from the incoming side in three ways: the ICMS group
// is not checked, missing taxation is generated, and the printout follows in production as well.
void TF_FaturamentoDetalhe::ImprimeNotaSaidaDevolucao()
{
    const double empresa = Empresa();
    const double nota = dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("SAIDA").toDouble();
    if (nota <= 0)
        return;
    auto janela = settlement::Janelas().NotaSaida(this, empresa, nota, false);
    // List 0 is cleared before this note is added, so keys left by an earlier operation do not
    // join the selection.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, nota);
    // Done before the NF-e is issued, so that the taxation exists by then. Taxation already
    // present is left alone.
    if (empresaNoBrasil(empresa) && janela->Tributacao() == 0)
        janela->GeraTributacao();
    if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2))
        settlement::Janelas().GerarNFe(this, {nota}, 1, 1, -1, QStringLiteral("A"));
    try {
        settlement::RotinaImpressaoNotaSaida(RetornaConfiguracao(QStringLiteral("IMPRIME_NOTA_SAIDA_AVULSA")).toString())(
            *janela, RDprint);
    } catch (const settlement::ErroCarregandoDll &) {
        MessageDlg(tr("Não foi possível executar a impressão da nota!"), MsgDlgType::mtError, mbOK);
    }
}

// Opens the incoming return note for changes. Without a note it returns at once, and without an
// ICMS group it shows the warning and just refreshes the list.
void TF_FaturamentoDetalhe::DetalhesNotaDevolucaoEntrada()
{
    const double nota = dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("ENTRADA").toDouble();
    if (nota <= 0)
        return;
    if (grupoIcmsConfigurado(Empresa()))
        settlement::Janelas().NotaEntrada(this, Empresa(), nota, numeroNotaEntrada(nota))->Altera();
    AbreNotas();
}

// Opens the outgoing return note for changes. No ICMS group is asked for on this side, and the
// window is created with its last argument true, where printing passes false.
void TF_FaturamentoDetalhe::DetalhesNotaDevolucaoSaida()
{
    const double nota = dadosAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat()).value("SAIDA").toDouble();
    if (nota <= 0)
        return;
    settlement::Janelas().NotaSaida(this, Empresa(), nota, true)->Altera();
    AbreNotas();
}

// ---- The return occurrence ------------------------------------------------------

void TF_FaturamentoDetalhe::GeraOcorrenciaDevolucao()
{
    // Rebuilds the settlement's return occurrence from the stored lines by deleting the old one
    // and inserting a new one in one transaction. Running it again therefore replaces the
    // occurrence and does not add a second one.
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    const QVariantMap par = parametrosDevolucao(Empresa());
    Transaction tx(*Q_Acerto->GetDatabase());
    // Only occurrences marked with DEVOLUCAO 1 are deleted. A null mark counts as 0, so
    // occurrences entered in other ways stay.
    Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :ID_ACERTO\n"
                           "   AND NVL(DEVOLUCAO, 0) = 1"),
            {{"ID_ACERTO", id}});
    // The sum covers quantity times unit value: 10 heads at 200 and 5 at 100 give 2500. NVL yields
    // 0 for a settlement without lines.
    const double soma = SelectValue(QStringLiteral("SELECT NVL(SUM(QUANTIDADE * VALOR_UNITARIO), 0)\n"
                                                   "  FROM ORVIK_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :ID_ACERTO"),
                                    {{"ID_ACERTO", id}})
                            .toDouble();
    // With a sum of 0 the old occurrence is gone and no new one is written. Selecting from the
    // settlement gives the occurrence its date, and the lowest-keyed note of type 'F' is linked,
    // or null if there is none. The final 1 is the mark by which the next run finds the row to
    // delete.
    if (soma > 0)
        Executa(QStringLiteral(
                    "INSERT /*PRG# 3321*/ INTO ORVIK_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, DATA,\n"
                    "       CODIGO_OCORRENCIA, VALOR, OBSERVACAO, ID_ACERTO_NOTA_FISCAL, DEVOLUCAO)\n"
                    "SELECT nextval('orvik_pec.sq_ocorrencia_acerto'), A.ID_ACERTO, A.DATA, :CODIGO, :VALOR, :OBSERVACAO,\n"
                    "       (SELECT MIN(AF.ID_ACERTO_NOTA_FISCAL) FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                    "         WHERE AF.ID_ACERTO = A.ID_ACERTO AND AF.TIPO_NOTA = 'F'), 1\n"
                    "  FROM ORVIK_PEC.ACERTO A WHERE A.ID_ACERTO = :ID_ACERTO"),
                {{"CODIGO", par.value("CODIGO_OCORRENCIA_DEV_PFISICA")},
                 {"VALOR", soma},
                 {"OBSERVACAO", par.value("OBS_OCORRENCIA_DEV_PFISICA")},
                 {"ID_ACERTO", id}});
    tx.Commit();
}
