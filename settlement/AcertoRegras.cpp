/*
 * Decides whether a settlement may be saved, paid or deleted, and carries out the deletions. The
 * checks read the stored rows through small queries and answer in two ways: the save check stops
 * the whole operation with an abort, while the others show a warning and return false, leaving the
 * decision to the caller. The lookups for rates and the suggested complement value return a number
 * and show nothing. Each deletion of a settlement tests first that it is still open, then removes
 * its dependent rows in a fixed order inside one transaction. Payables are unlinked from a deleted
 * settlement and kept, except in the routine that deletes a note's titles on purpose.
 */
#include "settlement/AcertoRegras.h"
#include "settlement/Execucao.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <cfenv>
#include <cmath>

using namespace orvik;

namespace settlement {

// Scales, rounds to a whole number and scales back, with ties going to the even neighbour: at two
// places 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 becomes 37.5, then 38, and gives
// 0.38. A change of the process's rounding mode would change these results.
double Redonda(int casas, double valor)
{
    const double escala = std::pow(10.0, casas);
    // nearbyint rounds ties to even in the default rounding mode.
    return std::nearbyint(valor * escala) / escala;
}

namespace {

const QString kFormato = QStringLiteral("#,###,##0.00");

// A null value converts to 0, so a caller cannot tell a stored zero from a missing one. Queries
// where that difference matters use SelectValue directly and test for null.
double numero(const QString &sql, const QVariantMap &params)
{
    return SelectValue(sql, params).toDouble();
}

// Shows the text and then aborts. Callers write no return after it and rely on Abort() not coming
// back, so it must stay the last step.
void erro(const QString &texto)
{
    MessageDlg(texto, MsgDlgType::mtError, mbOK);
    Abort();
}

// Unlike erro, this only informs and returns, so the caller must itself report the failure. A free
// function has no tr() of its own, so the title's translation context is named by hand.
void aviso(const QString &texto)
{
    MessageBox(texto, QCoreApplication::translate("TRegrasAcerto", "Atenção"), MB_OK | MB_ICONWARNING);
}

// The library's connection, where the deletions run.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

} // namespace

// Returning normally means the settlement may be saved; a refusal leaves by an abort. The checks
// run from configuration to paid titles, then the caller's hook, then the issue date and the
// advance, and the first one to fail ends the sequence.
void TRegrasAcerto::VerificaAntesGravar(const Lancamento &l, const std::function<void()> &completa)
{
    if (RetornaConfiguracao(QStringLiteral("EMPENHO_A_VISTA")).isNull())
        erro(tr("Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_VISTA! Processo interrompido."));
    if (RetornaConfiguracao(QStringLiteral("EMPENHO_A_PRAZO")).isNull())
        erro(tr("Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_PRAZO! Processo interrompido."));
    // The call with 1 has already listed the paid titles to the user, so a bare abort is enough
    // and avoids a second message.
    if (TituloBaixadoAcerto(1, l.idAcerto))
        Abort();
    // The hook runs once the settlement is known to be modifiable, but before the date and amount
    // checks, which can still refuse the save after it has done its work.
    if (completa)
        completa();

    // The date comes from the server, so a wrong clock on the workstation cannot make another day
    // pass for today.
    const QDate hoje = RetornaDataHoraServidor().date();
    // A settlement issued today skips the search for later notes, and so does one whose
    // pessoaJuridica is not 0. The comparison in the query is strict: another note of the same day
    // does not block, one of the following day does.
    if (l.dataEmissao != hoje && l.pessoaJuridica == 0) {
        const double posteriores =
            numero(QStringLiteral("SELECT /*PRG# 3321*/ COUNT(*) FROM ORVIK_MAT.NOTA_ENTRADA\n"
                                  " WHERE DATA_EMISSAO > :DATA AND CODIGO_EMPRESA = :EMPRESA AND ORIGEM = 'F'\n"
                                  "   AND SITUACAO NOT IN ('C', 'R')"),
                   {{"DATA", l.dataEmissao}, {"EMPRESA", l.empresa}});
        if (posteriores > 0)
            erro(tr("Data de Faturamento não permitida!  Já existem notas emitidas com data superior a ") +
                 l.dataEmissao.toString(QStringLiteral("dd/MM/yyyy")) + "!");
    }

    // The advance is questioned only when the net is zero or less and the gross cannot cover
    // advance plus expenses. With a gross of 1000, an advance of 900 and expenses of 150, 1000 is
    // below 1050 and the check goes on; with expenses of 100 the two sides are equal and it
    // passes.
    if (l.liquido <= 0 && l.adiantamento > 0 && l.bruto < l.adiantamento + l.despesas) {
        const double lotes = numero(QStringLiteral("SELECT /*PRG# 3321*/ COUNT(*) FROM ORVIK_PEC.LOTE_ABATE L\n"
                                                   " WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM AND L.SITUACAO_LOTE = 'C'\n"
                                                   "   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                                                   "                    WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"),
                                    {{"ORDEM", l.ordem}});
        // The shortfall is refused only while the order has a lot in situation C that belongs to
        // no settlement. With two or more such lots, the message also suggests deducting the
        // advance in a later one.
        if (lotes >= 1) {
            const QString a = FormatFloat(kFormato, l.adiantamento);
            const QString d = FormatFloat(kFormato, l.despesas);
            const QString b = FormatFloat(kFormato, l.bruto);
            const QString fim = lotes > 1 ? tr(")! Tente deduzir o Adiantamento somente na inclusão dos próximos "
                                               "lotes desta Ordem de Compra! ")
                                          : QStringLiteral(")!");
            // Since erro does not return, the shorter message after this branch is reached only
            // when there are no expenses to mention.
            if (l.despesas != 0)
                erro(tr("Operação não permitida! O Valor do Adiantamento (") + a +
                     tr(") mais o Valor das Despesas (") + d + tr(") é maior que o Valor Bruto do Acerto (") + b +
                     fim);
            erro(tr("Operação não permitida! O Valor do Adiantamento (") + a +
                 tr(") é maior que o Valor Bruto do Acerto (") + b + fim);
        }
    }
}

// An incidence of R, or none recorded, takes the company's rate for the entity type: F gets the
// individual's rate and anything else the legal entity's. Another incidence takes the producer's
// own rate, or 0 when it is empty. The ordering by producer id keeps the choice stable when an
// entity has several producer records, and an entity with none yields 0.
double TRegrasAcerto::BuscaAliquotaFunrural(double empresa, double codigoEntidade)
{
    return numero(QStringLiteral(
                      "SELECT /*PRG# 3321*/ CASE WHEN NVL(PC.INCIDENCIA_FUNRURAL, 'R') = 'R'\n"
                      "            THEN CASE WHEN E.TIPO_ENTIDADE = 'F' THEN P.FUNRURAL_PESSOA_FISICA\n"
                      "                      ELSE P.FUNRURAL_PESSOA_JURIDICA END\n"
                      "            ELSE NVL(PC.ALIQUOTA_FUNRURAL, 0) END\n"
                      "  FROM ORVIK_PEC.PARAMETROS P, ORVIK_PEC.PECUARISTA PC, ORVIK_VEN.ENTIDADE E\n"
                      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND PC.ID_ENTIDADE = E.ID_ENTIDADE\n"
                      "   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE\n"
                      " ORDER BY PC.ID_PECUARISTA"),
                  {{"EMPRESA", empresa}, {"CODIGO_ENTIDADE", codigoEntidade}});
}

// A company parameter of 1 or more wins without a query, and the producer's setting counts only
// below that. A parameter of 2 stays 2 whatever the producer has; a parameter of 0 with a producer
// set to 1 gives 1.
int TRegrasAcerto::VerificaDestacaFunrural(int destacaParametro, double codigoEntidade)
{
    if (destacaParametro >= 1)
        return destacaParametro;
    const QVariant v = SelectValue(QStringLiteral("SELECT /*PRG#3321*/ NVL(PC.DESTACA_FUNRURAL, 0)\n"
                                                  "  FROM ORVIK_PEC.PECUARISTA PC\n"
                                                  "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PC.ID_ENTIDADE\n"
                                                  " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE\n"
                                                  " ORDER BY PC.ID_PECUARISTA"),
                                   {{"CODIGO_ENTIDADE", codigoEntidade}});
    // With no producer record the parameter is handed back unchanged.
    return v.isNull() ? destacaParametro : v.toInt();
}

// Returns true when the payables may stay as they are. Payment lines in situation C, occurrences
// of type D and returns together have to reach the net value: 700, 200 and 100 cover a net of
// 1000, but not one of 1000.01.
bool TRegrasAcerto::ValidaValorTitulosPagar(int alertar, double idAcerto, const QString &situacao, double liquido,
                                            double empresa, double categoria)
{
    if (situacao == QLatin1String("C"))
        return true;
    const QVariantMap acerto{{"ID_ACERTO", idAcerto}};
    // A settlement without lots has nothing to pay for yet, so it passes before any sum is read.
    if (SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID_ACERTO"), acerto).isNull())
        return true;
    const QVariant gera = SelectValue(QStringLiteral("SELECT GERA_FINANCEIRO FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO\n"
                                                     " WHERE CODIGO_EMPRESA = :EMPRESA\n"
                                                     "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                      {{"EMPRESA", empresa}, {"CATEGORIA", categoria}});
    // A category with no setting is treated as generating payables, so the comparison is skipped
    // only when a value other than 1 is stored.
    const int g = gera.isNull() ? 1 : gera.toInt();
    const double p = Redonda(2, numero(QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(VALOR), 0)\n"
                                                      "  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                                      " WHERE ID_ACERTO = :ID_ACERTO AND SITUACAO_PAGAMENTO LIKE 'C'"),
                                       acerto));
    const double o = Redonda(2, numero(QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(OA.VALOR), 0)\n"
                                                      "  FROM ORVIK_PEC.OCORRENCIA_ACERTO OA\n"
                                                      "  JOIN ORVIK_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = "
                                                      "OA.CODIGO_OCORRENCIA\n"
                                                      " WHERE OA.ID_ACERTO = :ID_ACERTO AND O.TIPO = 'D'"),
                                       acerto));
    const double r = Redonda(2, numero(QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(VALOR_TOTAL), 0)\n"
                                                      "  FROM ORVIK_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :ID_ACERTO"),
                                       acerto));
    // The total is rounded again because adding rounded doubles can fall just short: 0.7 + 0.1
    // gives 0.7999999999999999, which would fail against a net of 0.8.
    if (Redonda(2, o + r + p) >= Redonda(2, liquido) || g != 1)
        return true;
    // Only a value of 1 lets the user choose to go on, and then anything but Yes counts as a
    // refusal. Any other value makes the shortfall final.
    if (alertar != 1) {
        aviso(tr("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!"));
        return false;
    }
    return MessageBox(tr("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!\rDeseja continuar?"),
                      tr("Atenção"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

// Adds up the settlement's notes, leaving out those in situation C or G, and subtracts the gross,
// the returns and, only when the company's parameter is 2, the Funrural. The sign is dropped:
// notes of 9000 against a gross of 10000 with nothing else suggest 1000. The MAX calls are there
// because the settlement's values repeat on every joined note, where a SUM would count them once
// per note. No qualifying note gives 0.
double TRegrasAcerto::vValorsugeridoNFComplemento(double idAcerto, double empresa)
{
    return numero(QStringLiteral("SELECT /*PRG# 3321*/ NVL(ABS(SUM(AF.VALOR) - MAX(A.VALOR_BRUTO)\n"
                                 "         - MAX(PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO(A.ID_ACERTO))\n"
                                 "         - MAX(CASE WHEN P.DESTACA_FUNRURAL_NOTA = 2 THEN NVL(A.VALOR_FUNRURAL, 0)\n"
                                 "                    ELSE 0 END)), 0)\n"
                                 "  FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                                 "  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AF.ID_ACERTO\n"
                                 "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA\n"
                                 "  JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                                 "  LEFT JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :EMPRESA\n"
                                 " WHERE AF.ID_ACERTO = :ID_ACERTO AND F.SITUACAO NOT IN ('C', 'G')"),
                  {{"ID_ACERTO", idAcerto}, {"EMPRESA", empresa}});
}

bool TRegrasAcerto::ValidaEmpenhoTransferencia(double codigoEmpenho)
{
    const QVariantMap grupo = SelectRow(QStringLiteral("SELECT /*PRG# 3321*/ G.TIPO FROM ORVIK_GER.EMPENHO E\n"
                                                       "  JOIN ORVIK_GER.GRUPO_EMPENHO G\n"
                                                       "    ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                                                       " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
                                        {{"CODIGO_EMPENHO", codigoEmpenho}});
    // No row means that the commitment, or its group, does not exist, which gets a message of its
    // own; a group with an empty type is found and fails the next test instead.
    if (grupo.isEmpty()) {
        aviso(tr("ATENÇÃO: O Empenho Transferência não Configurado.\rVerique o cadastro de Parâmetro Compra de Gado, "
                 "Aba Geral."));
        return false;
    }
    if (grupo.value("TIPO").toString() != QLatin1String("D")) {
        aviso(tr("ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\rVerique o cadastro de "
                 "Parâmetro Compra de Gado, Aba Geral."));
        return false;
    }
    return true;
}

bool TRegrasAcerto::ValidaCategoriaEntrada(double categoria)
{
    const QString atencao = tr("Atenção!") + "\r";
    if (categoria <= 0) {
        aviso(atencao + tr("Por Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)"));
        return false;
    }
    const QVariant imprime = SelectValue(QStringLiteral("SELECT NVL(IMPRIME_NOTA_DEVOLUCAO, 0)\n"
                                                        "  FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                                        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                         {{"CATEGORIA", categoria}});
    // The query turns an empty option into 0, so null can only mean that the category does not
    // exist. Without that, an unset option would be reported as an unknown category.
    if (imprime.isNull()) {
        aviso(atencao + tr("Por Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)"));
        return false;
    }
    if (imprime.toInt() != 1) {
        aviso(atencao +
              tr("Por Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar Marcada. "));
        return false;
    }
    return true;
}

// Only code 99 needs a description; other codes pass unread. The tests do not stop at the first
// failure, so an empty description brings up both the missing and the too-short warning before
// false is returned.
bool TRegrasAcerto::ValidaCodFormaPgtoSefaz(const QString &codigo, const QString &descricao)
{
    if (codigo != QLatin1String("99"))
        return true;
    bool ok = true;
    if (descricao.isEmpty()) {
        aviso(tr("Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a "
                 "Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!"));
        ok = false;
    }
    if (descricao.size() < 2) {
        aviso(tr("Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente "
                 "de \"OUTROS\"! Por favor, verifique!"));
        ok = false;
    }
    // Upper case makes the comparison ignore how the word was typed, so Outros is refused like
    // OUTROS.
    const QString maiusculas = descricao.toUpper();
    if (maiusculas == QLatin1String("OUTROS") || maiusculas == QLatin1String("OUTRAS")) {
        aviso(tr("Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, "
                 "verifique!"));
        ok = false;
    }
    return ok;
}

// True means that at least one title of the settlement has a payment date. Lines tied to a return
// occurrence are left out, and DISTINCT lists a title once even if several lines point to it.
bool TRegrasAcerto::TituloBaixadoAcerto(int avisa, double idAcerto)
{
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT /*PRG# 3321*/ DISTINCT T.SEQUENCIAL_TITULO_PAGAR, T.DATA_BAIXA\n"
                                 "  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO F\n"
                                 "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
                                 " WHERE F.ID_ACERTO = :ID_ACERTO AND F.ID_HISTORICO_OCORRENCIA_DEV IS NULL\n"
                                 "   AND T.DATA_BAIXA IS NOT NULL\n"
                                 " ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    q.ParamByName("ID_ACERTO").SetAsFloat(idAcerto);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Other values of avisa keep the check silent, for callers that only need the answer.
    if (avisa == 1) {
        QString texto = tr("Atenção!") + "\n\n" + tr("O Acerto não pode ser modificado. Existem títulos a pagar baixados.") +
                        "\n" + tr("Chave     Data Baixa") + "\n";
        for (q.First(); !q.Eof(); q.Next())
            texto += q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() + "    " +
                     q.FieldByName("DATA_BAIXA").AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) + "\n";
        aviso(texto);
    }
    return true;
}

bool TRegrasAcerto::ExisteTituloNota(double nota)
{
    return !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                        {{"NOTA", nota}})
                .isNull();
}

// A deleted settlement keeps its payables: its lines let go of them first,
// or the line's delete would take each title the close made with it.
void TRegrasAcerto::DesligaTitulosLinhas(double idAcerto)
{
    // Opens no transaction: both deletions call it inside theirs, just before they delete the
    // payment lines, and that order must hold.
    Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO_FORMA_PAGAMENTO SET SEQUENCIAL_TITULO_PAGAR = NULL\n"
                           " WHERE ID_ACERTO = :ID_ACERTO AND SEQUENCIAL_TITULO_PAGAR IS NOT NULL"),
            {{"ID_ACERTO", idAcerto}});
}

// Here the titles themselves go, unlike in the settlement deletions. The payment lines are deleted
// first because they are found through the titles; with the titles gone, the subquery would match
// nothing and the lines would stay.
void TRegrasAcerto::ExcluiTitulosNota(double nota)
{
    const QVariantMap n{{"NOTA", nota}};
    Transaction t(banco());
    Executa(QStringLiteral("DELETE FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO WHERE SEQUENCIAL_TITULO_PAGAR IN (\n"
                           "  SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVIK_FIN.TITULO_PAGAR\n"
                           "   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA)"),
            n);
    Executa(QStringLiteral("DELETE FROM ORVIK_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
    t.Commit();
}

// Deletes one settlement with its main and complement notes. False means it is closed and nothing
// was touched; a database failure comes out as an Error. An id that matches no row reads as open
// and without notes, so the deletes affect nothing and the result is still true.
bool TRegrasAcerto::ExcluiAcertoSelecionado(double idAcerto)
{
    const QVariantMap acerto = SelectRow(QStringLiteral("SELECT NVL(ENCERRADO, 0) AS ENCERRADO, SEQUENCIAL_NOTA_ENTRADA,\n"
                                                        "       SEQUENCIAL_NOTA_COMPLEMENTO\n"
                                                        "  FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :ID_ACERTO"),
                                         {{"ID_ACERTO", idAcerto}});
    if (acerto.value("ENCERRADO").toInt() != 0) {
        MessageDlg(tr("Exclusão não permitida! Nota já impressa!"), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    const QVariant nota = acerto.value("SEQUENCIAL_NOTA_ENTRADA");
    const QVariant complemento = acerto.value("SEQUENCIAL_NOTA_COMPLEMENTO");
    const QVariantMap a{{"ID_ACERTO", idAcerto}};
    const QVariantMap n{{"NOTA", nota}};
    try {
        Transaction t(banco());
        DesligaTitulosLinhas(idAcerto);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO"), a);
        // The settlement row holds the numbers of both notes, so it goes before them; the numbers
        // were copied into variables beforehand.
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :ID_ACERTO"), a);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :ID_ACERTO"), a);
        // Clears what hangs on the main note before the note itself is deleted below. Titles only
        // lose their link to it, so the debt stays on record.
        if (!nota.isNull()) {
            Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
            Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
            Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA\n"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
            Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
            Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_ENTRADA SET NOTA_SAIDA = NULL\n"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
        }
        // The withheld taxes are undone while both notes still exist, which is why this loop
        // finishes before the one that deletes them. Either note may be missing, and a missing one
        // is skipped.
        for (const QVariant &v : {nota, complemento})
            if (!v.isNull())
                SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:NOTA)"),
                            {{"NOTA", v}});
        for (const QVariant &v : {nota, complemento})
            if (!v.isNull())
                Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                        {{"NOTA", v}});
        t.Commit();
    } catch (const AbortException &) {
        // An abort passes through untouched; wrapping it in an Error would turn a deliberate
        // silent stop into a failure message.
        throw;
    } catch (const std::exception &e) {
        // The library's own error carries its text in Message(); other exceptions offer only
        // what(), read as UTF-8.
        const auto *erroDb = dynamic_cast<const Error *>(&e);
        throw Error(tr("Erro ao excluir o acerto ") + "\n" +
                    (erroDb ? erroDb->Message() : QString::fromUtf8(e.what())));
    }
    return true;
}

// Deletes all settlements of a purchase order or none of them. The test covers the whole order
// before anything is deleted, so one closed settlement protects the others too. An order without
// settlements returns true.
bool TRegrasAcerto::ExcluiAcerto(double ordem)
{
    const QVariantMap o{{"ORDEM", ordem}};
    // A closed settlement, or a note already past typing on the NF-e side, stays.
    const QVariant impressa = SelectValue(
        QStringLiteral("SELECT /*PRG# 3321*/ 1 FROM ORVIK_PEC.ACERTO A\n"
                       "  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA IN\n"
                       "       (A.SEQUENCIAL_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_COMPLEMENTO)\n"
                       "  LEFT JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                       " WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                       "   AND (NVL(A.ENCERRADO, 0) <> 0 OR NVL(F.SITUACAO, 'D') <> 'D')"),
        o);
    if (!impressa.isNull()) {
        MessageDlg(tr("Exclusão não permitida! Nota já impressa!"), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    // One transaction spans the whole loop, so a failure on a later settlement also leaves the
    // earlier ones uncommitted.
    Transaction t(banco());
    Query acertos;
    acertos.SQL.SetText(QStringLiteral("SELECT /*PRG# 3321*/ ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO\n"
                                       " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"));
    acertos.ParamByName("ORDEM").SetAsFloat(ordem);
    acertos.Open();
    for (acertos.First(); !acertos.Eof(); acertos.Next()) {
        const QVariantMap a{{"ID_ACERTO", acertos.FieldByName("ID_ACERTO").Value()}};
        // The note may be null. An SQL comparison with null matches no row, so the statements
        // below that filter on the note alone then do nothing and need no test.
        const QVariantMap n{{"NOTA", acertos.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}};
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID_ACERTO"), a);
        DesligaTitulosLinhas(acertos.FieldByName("ID_ACERTO").AsFloat());
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO"), a);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA\n"
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
        // Besides the titles of this note, those of the order's cattle advances are unlinked from
        // whatever note they carry. That second condition works even when the settlement has no
        // note.
        Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                               "    OR SEQUENCIAL_TITULO_PAGAR IN (SELECT SEQUENCIAL_TITULO_PAGAR\n"
                               "                                     FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO\n"
                               "                                    WHERE ID_ORDEM_COMPRA_GADO = :ORDEM)"),
                {{"NOTA", n.value("NOTA")}, {"ORDEM", ordem}});
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :ID_ACERTO"), a);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :ID_ACERTO"), a);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :ID_ACERTO"), a);
        // As in the single deletion, the settlement row goes before the note it refers to, and
        // after the lots, payment lines, occurrences and returns that refer to it.
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :ID_ACERTO"), a);
        Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"), n);
    }
    t.Commit();
    return true;
}

} // namespace settlement
