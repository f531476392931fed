// The financial steps of a settlement's save, inside its transaction after
// the incoming note: the chosen advances linked to the note, the payment
// lines recreated from the order's payment terms, and the rounding difference
// of the lines already bound to the note's payables.
#include "settlement/U_FaturamentoDetalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoRegras.h"
#include "settlement/Execucao.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

using namespace orvik;

namespace {

// The advances chosen for the order, each with whether a payable stands
// behind it (TITULO_PAGAR_FLAG). A chosen advance may belong to another order
// of the rancher's group: every one deducted is linked.
const char *const kTempAdiantamento = R"SQL(SELECT /*PRG# 3321*/ T.CODIGO_EMPENHO, T.VALOR,
       TO_CHAR(T.CODIGO_EMPENHO, 'FM00000000') || ' ' || E.DESCRICAO AS "Empenho", T.TIPO,
       T.ID_ADIANTAMENTO_COMPRA_GADO, 1 AS TITULO_PAGAR_FLAG
  FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ORDEM AND T.TIPO = 'FINANCEIRO'
UNION ALL
SELECT T.CODIGO_EMPENHO, T.VALOR, TO_CHAR(T.CODIGO_EMPENHO, 'FM00000000') || ' ' || E.DESCRICAO, T.TIPO,
       T.ID_ADIANTAMENTO_COMPRA_GADO, CASE WHEN AC.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1 ELSE 0 END
  FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  JOIN ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC ON AC.SEQUENCIAL_TITULO_PAGAR = T.ID_ADIANTAMENTO_COMPRA_GADO
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ORDEM AND NVL(T.TIPO, ' ') <> 'FINANCEIRO' AND NVL(T.TITULO_PAGAR, 0) = 1
UNION ALL
SELECT T.CODIGO_EMPENHO, T.VALOR, TO_CHAR(T.CODIGO_EMPENHO, 'FM00000000') || ' ' || E.DESCRICAO, T.TIPO,
       T.ID_ADIANTAMENTO_COMPRA_GADO, CASE WHEN AC.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1 ELSE 0 END
  FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  JOIN ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC ON AC.ID_ADIANTAMENTO_COMPRA_GADO = T.ID_ADIANTAMENTO_COMPRA_GADO
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ORDEM AND NVL(T.TIPO, ' ') <> 'FINANCEIRO' AND NVL(T.TITULO_PAGAR, 0) = 0)SQL";

// The order's payment terms with their due date from the base date.
const char *const kFormaPagamentoOC = R"SQL(SELECT /*PRG# 3321*/ P.ID_FORMA_PAGAMEN_ORDEM_COMPRA, P.ID_ORDEM_COMPRA_GADO,
       P.CODIGO_FORMA_PAGAMENTO, P.PORCENTAGEM, P.DATA, P.SEQUENCIAL_ESPECIE_TITULO, P.FORMA_PAGAMENTO, F.DIAS,
       CAST(:DATA_FATURAMENTO AS date) + CAST(NVL(F.DIAS, 0) AS integer) AS "Data_Vencimento"
  FROM ORVIK_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P
  JOIN ORVIK_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
 WHERE P.ID_ORDEM_COMPRA_GADO = :ORDEM)SQL";

} // namespace

// Returns 1 both when the company has no row for this entry category and when GERA_FINANCEIRO is
// null, so financial records are the default. Only a stored value other than 1, such as 0, turns
// them off, since the steps below compare their financeiro argument with exactly 1.
int TF_FaturamentoDetalhe::GeraFinanceiroCategoria()
{
    const QVariant gera = SelectValue(QStringLiteral("SELECT GERA_FINANCEIRO FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO\n"
                                                     " WHERE CODIGO_EMPRESA = :EMPRESA\n"
                                                     "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                      {{"EMPRESA", Empresa()}, {"CATEGORIA", edtCategoriaEntrada->Value()}});
    return gera.isNull() ? 1 : gera.toInt();
}

// Moves the advances chosen for the order onto the note. Besides the note, it needs id_acerto to
// be set already, because each link carries the settlement's id. The temporary rows must be read
// in full before they are deleted at the end.
void TF_FaturamentoDetalhe::VinculaAdiantamentos(int financeiro, double nota)
{
    Query pendentes;
    pendentes.SQL.SetText(QString::fromUtf8(kTempAdiantamento));
    pendentes.ParamByName("ORDEM").SetAsFloat(Ordem());
    pendentes.Open();
    for (pendentes.First(); !pendentes.Eof(); pendentes.Next()) {
        // Without financial records no link is written, yet the loop and the delete below still
        // run, so the choice is discarded in either case and does not come back at the next save.
        if (financeiro != 1)
            continue;
        const QVariant adiantamento = pendentes.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value();
        // The flag decides which column receives the chosen id; the other one is left null. An id
        // of 500 with flag 1 is stored as SEQUENCIAL_TITULO_PAGAR 500 without
        // ID_ADIANTAMENTO_COMPRA_GADO, and with flag 0 the other way round. Readers of the table
        // have to look at both columns, as the advance query of validaDocumentos does.
        const bool titulo = pendentes.FieldByName("TITULO_PAGAR_FLAG").AsInteger() == 1;
        settlement::ComMensagem(tr("Erro ao incluir Adiantamento Nota Entrada: "), [&] {
            settlement::Executa(QStringLiteral("INSERT /*PRG# 3321*/ INTO ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA\n"
                                   "       (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR,\n"
                                   "        SEQUENCIAL_TITULO_PAGAR, ID_ADIANTAMENTO_COMPRA_GADO, ID_ACERTO)\n"
                                   "VALUES (nextval('orvik_pec.sq_adiantamento_nota_entrada'), :NOTA, :EMPENHO, :VALOR,\n"
                                   "        :TITULO, :ADIANTAMENTO, :ID_ACERTO)"),
                    {{"NOTA", nota},
                     {"EMPENHO", pendentes.FieldByName("CODIGO_EMPENHO").Value()},
                     {"VALOR", pendentes.FieldByName("VALOR").Value()},
                     {"TITULO", titulo ? adiantamento : QVariant()},
                     {"ADIANTAMENTO", titulo ? QVariant() : adiantamento},
                     {"ID_ACERTO", id_acerto}});
        });
        // An advance with a payable also marks that payable with the note, so the link can be
        // followed from both sides. One without a payable has nothing to mark.
        if (titulo)
            settlement::Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                    {{"NOTA", nota}, {"TITULO", adiantamento}});
    }
    // Only this connection's chosen advances (the view is per connection).
    settlement::ComMensagem(tr("Erro ao excluir ao Excluir o registro temporário Adiantamento Nota Entrada: "), [] {
        settlement::Executa(QStringLiteral(" delete /*PRG# 3321*/ from orvik_pec.temp_adiantamento_nota_entrada "), {});
    });
}

// Rebuilds the payment lines from scratch at each save: decide whether lines are wanted, check the
// transfer parameters, delete the old lines, then insert one per payment term and let the server
// settle the cents. It relies on id_acerto and nota_entrada being set beforehand.
void TF_FaturamentoDetalhe::GeraFormaPagamento(Query &a, int financeiro)
{
    // Without a parameter row each lookup gives a null value instead of reading a field of an
    // empty query. The due date rule then falls to the shipping date, and the transfer check below
    // treats the parameter as missing.
    auto parametro = [this](const char *nome) {
        return Q_Parametros->IsEmpty() ? QVariant() : Q_Parametros->FieldByName(QString::fromLatin1(nome)).Value();
    };
    const QString regra = parametro("FORMA_CALCULO_VENCIMENTO").toString();
    // Rule A counts from the slaughter date, F from the issue date in the form, and anything else,
    // null included, from the shipping date. The query adds the term's DIAS to this base: 30 falls
    // due thirty days later, and a null DIAS falls due on the base day itself.
    const QVariant base = regra == QLatin1String("A")   ? campoOrdem(QStringLiteral("Data Abate"))
                          : regra == QLatin1String("F") ? QVariant(cxDataEmissao->Date())
                                                        : campoOrdem(QStringLiteral("Data Embarque"));
    Query formas;
    formas.SQL.SetText(QString::fromUtf8(kFormaPagamentoOC));
    formas.ParamByName("ORDEM").SetAsFloat(Ordem());
    formas.ParamByName("DATA_FATURAMENTO").SetAsDate(base.toDate());
    formas.Open();
    const double liquido = a.FieldByName("VALOR_LIQUIDO").AsFloat();
    // All three are required: a positive net, at least one payment term and financial records
    // switched on. The result is fixed here but acted on only after the delete, so that old lines
    // go away even when no new ones follow.
    const bool gera = liquido > 0 && !formas.IsEmpty() && financeiro == 1;
    const bool transferencia = campoOrdem(QStringLiteral("COMPRA_TRANSFERENCIA")).toInt() == 1;
    // The transfer's species and commitment are checked before any line goes.
    if (gera && transferencia) {
        const std::pair<const char *, const char *> exigidos[] = {
            {"ESPECIE_TRANSFERENCIA", QT_TR_NOOP("ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro "
                                                 "Compra de Gado, na aba geral ")},
            {"EMPENHO_TRANSFERENCIA", QT_TR_NOOP("ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro "
                                                 "Compra de Gado, na aba geral ")}};
        for (const auto &[coluna, texto] : exigidos)
            if (parametro(coluna).isNull() || parametro(coluna).toDouble() == 0) {
                MessageDlg(tr(texto), MsgDlgType::mtError, mbOK);
                Abort();
            }
    }
    // Runs even when nothing is to be generated, so a settlement whose net has dropped to zero
    // does not keep its former lines. Lines with a non-zero NOTA_OCORRENCIA_COMPLEMENTO are spared
    // and survive each rebuild.
    settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                           " WHERE ID_ACERTO = :ID_ACERTO AND NVL(NOTA_OCORRENCIA_COMPLEMENTO, 0) = 0"),
            {{"ID_ACERTO", id_acerto}});
    const double ocorrencia = ValorOcorrencia(id_acerto);
    if (!gera)
        return;
    const double adiantamento = a.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    // Both commitments come from the configuration and are the same for all terms, so they are
    // read once before the loop.
    const QVariant vista = RetornaConfiguracao(QStringLiteral("EMPENHO_A_VISTA"));
    const QVariant prazo = RetornaConfiguracao(QStringLiteral("EMPENHO_A_PRAZO"));
    for (formas.First(); !formas.Eof(); formas.Next()) {
        const double p = formas.FieldByName("PORCENTAGEM").AsFloat();
        const double chave = RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_FORMA_PAGAMENTO"));
        // A transfer order uses the transfer commitment for every term, whatever its payment type.
        // Otherwise VI takes the cash commitment and any other type the one for deferred payment.
        const QVariant empenho = transferencia ? parametro("EMPENHO_TRANSFERENCIA")
                                 : formas.FieldByName("FORMA_PAGAMENTO").AsString() == QLatin1String("VI") ? vista
                                                                                                           : prazo;
        // Net, occurrence and advance are split by the same percentage, so a term of 50 on a net
        // of 1000.00 with an occurrence of 20.00 gets 500.00 and 10.00. Lines are created with
        // SITUACAO_PAGAMENTO C, the status that ValidaCaixaDisponivelAcerto looks for, and their
        // DATA is the due date it compares with the day's cash.
        settlement::ComMensagem(tr("Erro ao Incluir A forma de pagamento do acerto: "), [&] {
            settlement::Executa(QStringLiteral(
                        "INSERT /*PRG# 3321*/ INTO ORVIK_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO,\n"
                        "       CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR,\n"
                        "       VALOR_OCORRENCIA, VALOR_ADIANTAMENTO, CODIGO_EMPENHO, SITUACAO_PAGAMENTO,\n"
                        "       SEQUENCIAL_NOTA_ENTRADA)\n"
                        "VALUES (:CHAVE, :ID_ACERTO, :FORMA, :ESPECIE, :DATA, :PERCENTAGEM, :VALOR, :OCORRENCIA,\n"
                        "        :ADIANTAMENTO, :EMPENHO, 'C', :NOTA)"),
                    {{"CHAVE", chave},
                     {"ID_ACERTO", id_acerto},
                     {"FORMA", formas.FieldByName("CODIGO_FORMA_PAGAMENTO").Value()},
                     {"ESPECIE", transferencia ? parametro("ESPECIE_TRANSFERENCIA")
                                               : formas.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value()},
                     {"DATA", formas.FieldByName("Data_Vencimento").Value()},
                     {"PERCENTAGEM", p},
                     {"VALOR", p * liquido / 100},
                     {"OCORRENCIA", p * ocorrencia / 100},
                     {"ADIANTAMENTO", p * adiantamento / 100},
                     {"EMPENHO", empenho},
                     {"NOTA", nota_entrada}});
        });
        // After the loop the member holds the key of the line inserted last. When no lines are
        // generated it keeps its previous value.
        acerto_forma_pagamento = chave;
    }
    // Each line is stored in cents: the last one takes the rounding, so the
    // lines pay the net exactly.
    settlement::Executa(QStringLiteral("CALL PKG_ACERTO.FECHA_LINHAS(:ID_ACERTO)"), {{"ID_ACERTO", id_acerto}});
}

// Brings the lines already bound to payables back to the settlement's net, then refreshes the
// payment grid of the item window if that is open. The window may not exist, so every use of its
// query depends on the null tests made at the start.
void TF_FaturamentoDetalhe::AjustaArredondamento(Query &a, int financeiro)
{
    TF_ItemFaturamentoDetalhe *editor = F_ItemFaturamentoDetalhe;
    Query *linhas = editor ? editor->Q_FormaPagamento : nullptr;
    // The selected line is remembered before anything changes, because reopening the grid's query
    // loses its position. A null value means there was no selection to restore.
    const QVariant atual = linhas && linhas->Active() && !linhas->IsEmpty()
                               ? QVariant(linhas->FieldByName("ID_ACERTO_FORMA_PAGAMENTO").AsInteger())
                               : QVariant();
    // Only the own note's lines bound to its payables; the lowest line of the
    // lowest payable takes the whole difference.
    const QVariantMap titulos = SelectRow(
        QStringLiteral("SELECT /*PRG# 3321*/ 'A' AS TIPO, A.SEQUENCIAL_NOTA_ENTRADA AS SEQUENCIAL_NOTA,\n"
                       "       MIN(FP.SEQUENCIAL_TITULO_PAGAR) AS SEQUENCIAL_TITULO_PAGAR, SUM(FP.VALOR) AS VALOR_TITULOS\n"
                       "  FROM ORVIK_PEC.ACERTO A\n"
                       "  JOIN ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP ON FP.ID_ACERTO = A.ID_ACERTO\n"
                       "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = FP.SEQUENCIAL_TITULO_PAGAR\n"
                       "       AND T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA\n"
                       " WHERE A.ID_ACERTO = :ID_ACERTO\n"
                       " GROUP BY A.SEQUENCIAL_NOTA_ENTRADA"),
        {{"ID_ACERTO", id_acerto}});
    if (!titulos.isEmpty() && financeiro == 1) {
        // The bound lines should add up to net plus occurrence. With a net of 1000.00, an
        // occurrence of 50.00 and lines of 1049.99 the difference is 0.01; lines of 1050.02 give
        // -0.02 and the value is lowered. Rounding to cents comes before the test against zero, so
        // floating residue alone causes no update.
        const double diferenca = settlement::Redonda(2, a.FieldByName("VALOR_LIQUIDO").AsFloat() -
                                                            titulos.value("VALOR_TITULOS").toDouble() +
                                                            ValorOcorrencia(id_acerto));
        if (diferenca != 0)
            settlement::Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = VALOR + :DIFERENCA\n"
                                   " WHERE ID_ACERTO_FORMA_PAGAMENTO = (SELECT MIN(ID_ACERTO_FORMA_PAGAMENTO)\n"
                                   "          FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                   "         WHERE ID_ACERTO = :ID_ACERTO AND SEQUENCIAL_TITULO_PAGAR = :TITULO)"),
                    {{"DIFERENCA", diferenca},
                     {"ID_ACERTO", id_acerto},
                     {"TITULO", titulos.value("SEQUENCIAL_TITULO_PAGAR")}});
    }
    // The grid is reopened even when no difference was found, since earlier steps of the save may
    // have replaced its lines. If the remembered line was among those deleted, Locate finds no
    // match for the old key.
    if (linhas && linhas->Active()) {
        editor->AbreFormaPagamento();
        if (!atual.isNull())
            linhas->Locate("ID_ACERTO_FORMA_PAGAMENTO", atual);
    }
}
