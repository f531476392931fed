// The settlement header's document checks and the financial documents window.
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "edoc/window/GerenciadorEdoc.h"
#include "framework/db/Format.h"
#include "settlement/AcertoFundos.h"
#include "settlement/AcertoRegras.h"
#include "settlement/Webhooks.API.AcertoPecuarista.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_RFaturamentoEntrada.h"

using namespace orvik;
using settlement::Redonda;
using settlement::TRegrasAcerto;

namespace {

// What the order's advances leave to deduct (each advance less what this
// connection chose and what the order's settlement notes already carry) and
// what those notes carry outside the Funrural commitment.
const char *const kAdiantamentos = R"SQL(SELECT /*PRG# 3321*/
       COALESCE(SUM(A.VALOR
                    - COALESCE((SELECT SUM(T.VALOR) FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
                                 WHERE T.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                                   AND T.ID_ADIANTAMENTO_COMPRA_GADO =
                                       COALESCE(A.SEQUENCIAL_TITULO_PAGAR, A.ID_ADIANTAMENTO_COMPRA_GADO)), 0)
                    - COALESCE((SELECT SUM(N.VALOR) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA N
                                  JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL F
                                    ON F.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                                  JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO
                                 WHERE AC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                                   AND (N.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO
                                        OR N.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR)), 0)), 0) AS VALOR,
       (SELECT COALESCE(SUM(N.VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA N
          JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL F ON F.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
          JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO
         WHERE AC.ID_ORDEM_COMPRA_GADO = :ORDEM
           AND N.CODIGO_EMPENHO IS DISTINCT FROM
               (SELECT P.EMPENHO_FUNRURAL FROM ORVIK_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA))
         AS VALOR_UTILIZADO,
       COUNT(*) AS ADIANTAMENTOS
  FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO A
 WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM)SQL";

} // namespace

// Returns true when printing or closing may go on. The checks run from the local ones to the
// server's, and a failed local check returns false. With no open or no current settlement, or with
// SITUACAO C, it returns true without testing anything. SpeedButton8Click and EncerraAcertoEdoc
// both go through here, so a rule added here binds printing and electronic closing, but not the
// plain close in B_EncerrarClick.
bool TF_FaturamentoDetalhe::validaDocumentos()
{
    if (!Q_Acerto->Active() || Q_Acerto->IsEmpty())
        return true;
    Query &a = *Q_Acerto;
    if (a.FieldByName("SITUACAO").AsString() == QLatin1String("C"))
        return true;
    const double idAcerto = a.FieldByName("ID_ACERTO").AsFloat();
    // A company without a parameter row gives a null value, which toInt turns into 0, so the
    // advance rule applies only where the parameter is exactly 1.
    const int obrigatorio = SelectValue(QStringLiteral("SELECT NVL(OBRIGATORIO_DESC_ADIANTAMENTO, 0) FROM ORVIK_PEC.PARAMETROS\n"
                                                       " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                        {{"EMPRESA", Empresa()}})
                                .toInt();
    if (obrigatorio == 1) {
        // VALOR is what is still left to deduct, so a settled order shows zero or less. An advance
        // of 1000.00 with 400.00 on notes and 600.00 chosen on this connection leaves 0.00 and
        // passes; without the chosen part 600.00 remains and blocks. Both sums are rounded to
        // cents first, so a floating residue does not count as an open advance.
        const QVariantMap r = SelectRow(QString::fromUtf8(kAdiantamentos), {{"ORDEM", Ordem()}, {"EMPRESA", Empresa()}});
        const double valor = Redonda(2, r.value("VALOR").toDouble());
        const double utilizado = Redonda(2, r.value("VALOR_UTILIZADO").toDouble());
        // Three things must hold to block: the order has advances, something remains (or less was
        // used than remains), and the settlement has a positive net. A net of zero or less has
        // nothing to deduct from, so it passes.
        if (r.value("ADIANTAMENTOS").toInt() > 0 && !(utilizado >= valor && valor <= 0) &&
            Redonda(2, a.FieldByName("VALOR_LIQUIDO").AsFloat()) > 0) {
            MessageDlg(tr("ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor total dos "
                          "Adiantamentos no(s) acerto(s) desta Ordem de Compra!"),
                       MsgDlgType::mtError, mbOK);
            return false;
        }
    }
    if (!TRegrasAcerto::ValidaValorTitulosPagar(0, idAcerto, a.FieldByName("SITUACAO").AsString(),
                                                a.FieldByName("VALOR_LIQUIDO").AsFloat(), Empresa(),
                                                edtCategoriaEntrada->Value()))
        return false;
    // VerificarAcertoPessoaJuridica may move Q_Acerto to another settlement. Nothing below reads
    // the current row, and the move comes with a false result that makes callers stop before they
    // act on the wrong record.
    if (!VerificarAcertoPessoaJuridica())
        return false;
    // The server's own checks of the order; its error reaches the user with its message.
    Query valida;
    // The result is not read: the function speaks only by raising an error, which leaves this
    // method as an exception instead of a false return. Callers must therefore not expect every
    // refusal to come back as false.
    valida.SQL.SetText(QStringLiteral("SELECT PKG_ACERTO.VALIDA_ACERTO(:ORDEM)"));
    valida.ParamByName("ORDEM").SetAsFloat(Ordem());
    valida.Open();
    return true;
}

// Checks all settlements of the order flagged ACERTO_PESSOA_JURIDICA, not just the current one. A
// suggested complement of exactly 0 means that gross value and notes agree. Each mismatch is shown
// in turn and the loop goes on, so the user sees them all before false is returned.
bool TF_FaturamentoDetalhe::VerificarAcertoPessoaJuridica()
{
    Query acertos;
    acertos.SQL.SetText(QStringLiteral("SELECT ID_ACERTO FROM ORVIK_PEC.ACERTO\n"
                                       " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND NVL(ACERTO_PESSOA_JURIDICA, 0) = 1\n"
                                       " ORDER BY ID_ACERTO"));
    acertos.ParamByName("ORDEM").SetAsFloat(Ordem());
    acertos.Open();
    bool ok = true;
    for (acertos.First(); !acertos.Eof(); acertos.Next()) {
        const double id = acertos.FieldByName("ID_ACERTO").AsFloat();
        if (TRegrasAcerto::vValorsugeridoNFComplemento(id, Empresa()) == 0)
            continue;
        // The row must be selected before SpeedButton5 is clicked, because the click works on the
        // form's own state and takes no settlement id. Q_Acerto stays on the last mismatch
        // afterwards.
        Q_Acerto->Locate("ID_ACERTO", id);
        MessageBox(tr("Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de PJ/NFe "
                      "lançadas no Acerto!"),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        SpeedButton5->Click();
        ok = false;
    }
    return ok;
}

// The window opens only after the document checks pass. The notes are opened again once it closes,
// as they may have changed while it was up.
void TF_FaturamentoDetalhe::SpeedButton8Click(QObject *)
{
    if (!validaDocumentos())
        return;
    F_RFaturamentoEntrada = CreateForm<TF_RFaturamentoEntrada>(this, this);
    // The guard frees the window and clears the global pointer on every way out, including an
    // exception from ShowModal or AbreNotas. The null test covers a window that has already
    // cleared the pointer itself.
    struct Libera {
        ~Libera()
        {
            if (F_RFaturamentoEntrada)
                F_RFaturamentoEntrada->Free();
            F_RFaturamentoEntrada = nullptr;
        }
    } libera;
    orvik::ShowModal(F_RFaturamentoEntrada);
    AbreNotas();
}

// ---- Closing and release ----

bool TF_FaturamentoDetalhe::ValidaCaixaDisponivelAcerto()
{
    // The limit is optional per company: unless ATIVA_ALCADA_COMPRA is 1, a missing parameter row
    // included, every settlement passes. This method and its queries use the current company,
    // whereas validaDocumentos uses Empresa().
    if (SelectValue(QStringLiteral("SELECT NVL(ATIVA_ALCADA_COMPRA, 0) FROM ORVIK_PEC.PARAMETROS\n"
                                   " WHERE CODIGO_EMPRESA = :EMPRESA"),
                    {{"EMPRESA", RetornaEmpresaCorrente()}})
            .toInt() != 1)
        return true;
    // Each line "C" against the company's cash of its day plus the order's
    // instalments of that day and payment form.
    Query linhas;
    // Both parts of CAIXA fall back to 0, so a day without a cash row and without a matching
    // instalment allows nothing above zero. If a day has several cash rows, the one with the
    // lowest id counts. IS NOT DISTINCT FROM lets a line without a payment form match an
    // instalment that has none either.
    linhas.SQL.SetText(QStringLiteral(
        "SELECT /*PRG# 3321*/ F.DATA, F.VALOR,\n"
        "       NVL((SELECT A.CAIXA_DISPONIVEL FROM ORVIK_PEC.ALCADA_COMPRA_DIARIA A\n"
        "             WHERE A.CODIGO_EMPRESA = :EMPRESA AND A.DATA = F.DATA ORDER BY A.ID_ALCADA_COMPRA_DIARIA\n"
        "             LIMIT 1), 0)\n"
        "       + NVL((SELECT SUM(P.VALOR_PARCELA) FROM ORVIK_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P\n"
        "               WHERE P.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO AND P.DATA = F.DATA\n"
        "                 AND P.CODIGO_FORMA_PAGAMENTO IS NOT DISTINCT FROM F.CODIGO_FORMA_PAGAMENTO), 0)\n"
        "         AS CAIXA\n"
        "  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO F\n"
        "  JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO\n"
        " WHERE F.ID_ACERTO = :ID_ACERTO AND F.SITUACAO_PAGAMENTO = 'C'\n"
        " ORDER BY F.DATA, F.ID_ACERTO_FORMA_PAGAMENTO"));
    linhas.ParamByName("EMPRESA").SetAsFloat(RetornaEmpresaCorrente().toDouble());
    linhas.ParamByName("ID_ACERTO").SetAsFloat(Q_Acerto->FieldByName("ID_ACERTO").AsFloat());
    linhas.Open();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const double valor = linhas.FieldByName("VALOR").AsFloat();
        const double caixa = linhas.FieldByName("CAIXA").AsFloat();
        // Comparing whole cents keeps floating noise from refusing an exact match. With cash of
        // 1000.00 and an instalment of 500.00 the limit is 1500.00: a line of 1500.00 passes and
        // one of 1500.01 stops the close at the first such line.
        if (qRound64(valor * 100) <= qRound64(caixa * 100))
            continue;
        MessageDlg(tr("Não foi possível encerrar o Acerto porque o Valor da Parcela com vencimento para ")
                       + linhas.FieldByName("DATA").AsDate().toString("dd/MM/yyyy")
                       + tr(" excedeu o Caixa Disponível para esta data na empresa ")
                       + RetornaEmpresaCorrente().toString() + "!\n" + tr("Valor Parcela: ")
                       + FormatFloat(QStringLiteral(",0.00"), valor) + tr(", Caixa Disponível: ")
                       + FormatFloat(QStringLiteral(",0.00"), caixa),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// Does nothing when the integration resource is disabled. Otherwise every outcome but the text OK
// becomes an exception. Both callers invoke it inside their transaction and before Commit, so a
// failed notification keeps the change of ENCERRADO from being committed.
void TF_FaturamentoDetalhe::NotificaWebhookAcerto(const QString &idAcerto, const QString &operacao)
{
    if (!RecursoIntegracaoHabilitado(QStringLiteral("KestrovaWebhooks"), QStringLiteral("AcertoPecuarista")))
        return;
    try {
        TAcertoPecuarista modulo;
        QString resultado;
        modulo.Post_AcertoPecuarista(idAcerto, operacao, resultado, QStringLiteral("N"));
        if (resultado != QLatin1String("OK"))
            throw Error(resultado);
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw Error(tr("Erro ao comunicar com o WebHooks ") + '\n' + QString::fromUtf8(e.what()));
    }
}

// Calculates only where the company uses TFSA and the note has no discount yet, so closing again
// after a release leaves an existing DESCONTO_TFSA as it is.
void TF_FaturamentoDetalhe::CalculaTFSA(double empresa, double nota)
{
    const QVariantMap r = SelectRow(
        QStringLiteral("SELECT (SELECT NVL(P.TFSA_UTILIZA, 0) FROM ORVIK_PEC.PARAMETROS P\n"
                       "         WHERE P.CODIGO_EMPRESA = :EMPRESA) AS UTILIZA,\n"
                       "       (SELECT NVL(N.DESCONTO_TFSA, 0) FROM ORVIK_MAT.NOTA_ENTRADA N\n"
                       "         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA) AS DESCONTO"),
        {{"EMPRESA", empresa}, {"NOTA", nota}});
    if (r.value("UTILIZA").toInt() != 1 || r.value("DESCONTO").toDouble() != 0)
        return;
    // The qualifier is needed: a bare CalculaTFSA would find this member and call itself. The free
    // function takes the note first and the company second, the reverse of this method, and since
    // both are doubles a swap would still compile.
    settlement::CalculaTFSA(nota, empresa);
}

// Closes the current row of Q_Acerto without checking anything itself. The cash limit and the
// other conditions are the caller's duty, and both callers test the limit just before.
void TF_FaturamentoDetalhe::EncerraAcertoAtual()
{
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    const QString chave = QString::number(qint64(id));
    {
        Transaction t(*Q_Acerto->GetDatabase());
        Query encerra;
        // The condition on ENCERRADO leaves an already closed settlement untouched, and a null
        // flag counts as open.
        encerra.SQL.SetText(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO SET ENCERRADO = 1\n"
                                           " WHERE ID_ACERTO = :ID_ACERTO AND NVL(ENCERRADO, 0) = 0"));
        encerra.ParamByName("ID_ACERTO").SetAsFloat(id);
        encerra.ExecSQL();
        NotificaWebhookAcerto(chave, QStringLiteral("I"));
        t.Commit();
    }
    // The note number is read from the row as it was loaded before the close, so this has to come
    // before AtivaQueryAcerto.
    CalculaTFSA(Empresa(), Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    AtivaQueryAcerto();
}

// Runs the full chain for the current settlement and returns false at the first obstacle. The id
// is taken once at the start, because later steps can move or reload Q_Acerto.
bool TF_FaturamentoDetalhe::EncerraAcertoEdoc()
{
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    if (SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID"), {{"ID", id}})
            .toInt() == 0) {
        MessageBox(tr("Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!"), tr("Atenção"),
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    // Returns without their notes get them now.
    const QVariantMap devolucao = SelectRow(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM ORVIK_PEC.ACERTO_DEVOLUCAO D WHERE D.ID_ACERTO = A.ID_ACERTO) AS LINHAS,\n"
                       "       CASE WHEN A.SEQ_NOTA_SAIDA_DEVOLUCAO IS NULL AND A.SEQ_NOTA_ENTRADA_DEVOLUCAO IS NULL\n"
                       "            THEN 1 ELSE 0 END AS SEM_NOTAS\n"
                       "  FROM ORVIK_PEC.ACERTO A WHERE A.ID_ACERTO = :ID"),
        {{"ID", id}});
    if (devolucao.value("LINHAS").toInt() > 0) {
        // SEM_NOTAS is 1 only when both the outgoing and the incoming return note are missing. A
        // settlement with just one of them is left as it is, so no second set is generated.
        if (devolucao.value("SEM_NOTAS").toInt() == 1) {
            // These notes get their own transaction, committed before the checks that follow. If a
            // later check refuses the close, the notes stay, and the next attempt finds them and
            // generates none.
            Transaction t(*Q_Acerto->GetDatabase());
            GeraDevolucao();
            t.Commit();
        }
        AbreNotas();
        for (Q_ExibeNF->First(); !Q_ExibeNF->Eof(); Q_ExibeNF->Next()) {
            const QString situacao = Q_ExibeNF->FieldByName("SITUACAO").AsString();
            const QString tipo = Q_ExibeNF->FieldByName("ENTRADASAIDA").AsString();
            // Here C and X both count as cancelled and R as denied. VerificarNotasAutorizadas
            // reads another source, where denied is G, so the two sets of codes must not be
            // merged.
            if (situacao == QLatin1String("C") || situacao == QLatin1String("X")) {
                MessageDlg(tr("A NF de Devolução (") + tipo + tr(") está cancelada, portanto o Acerto não pode ser encerrado"),
                           MsgDlgType::mtWarning, mbOK);
                return false;
            }
            if (situacao == QLatin1String("R")) {
                MessageDlg(tr("A NF de Devolução (") + tipo + tr(") está denegada, portanto o Acerto não pode ser encerrado"),
                           MsgDlgType::mtWarning, mbOK);
                return false;
            }
        }
    }
    if (!validaDocumentos())
        return false;
    // List 2 is cleared first because SpeedButton15Click runs this method for several settlements
    // in a row; otherwise ids of the previous one would remain. DISTINCT enters an electronic note
    // once even when several incoming notes point to it, and notes without an ID_NOTA_FISCAL are
    // left out.
    LimpaClausulaIn(2);
    Query notas;
    notas.SQL.SetText(QStringLiteral("SELECT DISTINCT N.ID_NOTA_FISCAL FROM ORVIK_PEC.ACERTO_NOTA_FISCAL F\n"
                                     "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA\n"
                                     " WHERE F.ID_ACERTO = :ID AND N.ID_NOTA_FISCAL IS NOT NULL"));
    notas.ParamByName("ID").SetAsFloat(id);
    notas.Open();
    for (notas.First(); !notas.Eof(); notas.Next())
        InsereClausulaIn(2, notas.FieldByName("ID_NOTA_FISCAL").AsFloat());
    // The last argument is 0 on closing, while the release in B_EncerrarClick passes 2. A false
    // result ends the close before ENCERRADO is touched.
    if (IntegracaoProtheusAtiva() &&
        !ExecutaRecursoProtheus(riACERTOPECUARISTA, QString::number(qint64(id)), 0))
        return false;
    if (!ValidaCaixaDisponivelAcerto())
        return false;
    EncerraAcertoAtual();
    return true;
}

// Closes each settlement still open and only then opens the electronic document manager for the
// whole order. The first refusal leaves the handler at once, so the manager does not open, but
// settlements closed earlier in the loop are already committed and stay closed.
void TF_FaturamentoDetalhe::SpeedButton15Click(QObject *)
{
    if (Q_Acerto->Active()) {
        for (Q_Acerto->First(); !Q_Acerto->Eof(); Q_Acerto->Next()) {
            if (Q_Acerto->FieldByName("ENCERRADO").AsInteger() == 1)
                continue;
            if (!EncerraAcertoEdoc())
                return;
        }
    }
    orvik::edoc::GerenciarOrdemCompra(this, int(Ordem()));
    // The manager can change notes and settlements, so both lists are reloaded before the button
    // is updated from them.
    AtivaQueryAcerto();
    AbreNotas();
    AtualizaBotaoEncerrar();
}

// True means the release must be refused. A settlement whose notes are all in status D, or that
// has no electronic note, gives false. The inner joins drop incoming notes without an electronic
// one, so those do not hold back the release.
bool TF_FaturamentoDetalhe::VerificarNotasAutorizadas(bool mostra, double idAcerto)
{
    // The settlement's incoming notes, then (legal entity) its outgoing return note.
    Query notas;
    notas.SQL.SetText(QStringLiteral(
        "SELECT NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.SITUACAO\n"
        "  FROM ORVIK_PEC.ACERTO_NOTA_FISCAL F\n"
        "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
        " WHERE F.ID_ACERTO = :ID_ACERTO\n"
        "UNION ALL\n"
        "SELECT NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.SITUACAO\n"
        "  FROM ORVIK_PEC.ACERTO A\n"
        "  JOIN ORVIK_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO\n"
        "  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
        " WHERE A.ID_ACERTO = :ID_ACERTO AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 1"));
    notas.ParamByName("ID_ACERTO").SetAsFloat(idAcerto);
    notas.Open();
    bool recusa = false;
    bool lista = true;
    QString mensagem;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const QString situacao = notas.FieldByName("SITUACAO").AsString();
        // A note still in typing lets the release through, whatever its place in the list.
        if (situacao == QLatin1String("D"))
            continue;
        // Skipping a D note does not outweigh the others: D together with A still ends in true.
        // Any status besides D refuses, including one without a text of its own, and such a status
        // also switches off the list of documents.
        recusa = true;
        if (situacao == QLatin1String("A"))
            mensagem = tr("Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as "
                          "mesmas estão Autorizadas!") + "\n\n";
        else if (situacao == QLatin1String("G"))
            mensagem = tr("Atenção! Operação não permitida. Existem notas denegadas!");
        else if (situacao == QLatin1String("C"))
            mensagem = tr("Atenção! Operação não permitida. Existem notas canceladas!");
        else
            lista = false;
    }
    if (!recusa)
        return false;
    // The second pass lists every note of the settlement, D notes included, so it shows the whole
    // set and not only the ones that refuse.
    if (mostra && lista)
        for (notas.First(); !notas.Eof(); notas.Next())
            mensagem += '\n' + tr("Numero Documento: ") + notas.FieldByName("NUMERO_DOCUMENTO").AsString()
                        + tr(" Espécie: ") + notas.FieldByName("ESPECIE").AsString() + tr(" Série: ")
                        + notas.FieldByName("SERIE").AsString();
    if (mostra)
        MessageBox(mensagem, tr("Atenção"), MB_OK | MB_ICONWARNING);
    return true;
}

// Works as a toggle. An open settlement is closed after the cash check alone; a closed one is
// released only after the slaughter date, the integration, the notes, a new login, the user's
// right and a confirmation have all passed.
void TF_FaturamentoDetalhe::B_EncerrarClick(QObject *)
{
    if (!temAcerto())
        return;
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    const QString chave = QString::number(qint64(id));
    if (Q_Acerto->FieldByName("ENCERRADO").AsInteger() != 1) {
        if (ValidaCaixaDisponivelAcerto())
            EncerraAcertoAtual();
        // Runs whether or not the close went through, so the button also matches the state after a
        // refusal.
        AtualizaBotaoEncerrar();
        return;
    }
    if (DataAbateFechada()) {
        MessageDlg(tr("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. "
                      "Caso seja necessário reabra a apuração.!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (IntegracaoProtheusAtiva() && !ExecutaRecursoProtheus(riACERTOPECUARISTA, chave, 2))
        return;
    if (VerificarNotasAutorizadas(true, id))
        return;
    // The right is the one of the user who logs in again, not the session's.
    auto *login = CreateForm<TF_LoginOrdemCompra>(this);
    // The guard frees the login window on each of the returns below. The window has to live beyond
    // ShowModal because conectou and current_user are read from it afterwards.
    struct Libera {
        TF_LoginOrdemCompra *f;
        ~Libera() { f->Free(); }
    } libera{login};
    orvik::ShowModal(login);
    if (!login->conectou)
        return;
    // MAX returns a row even when no employee matches, and NVL turns its null into 0, so an
    // unknown user has no right. Case and surrounding blanks in the user name are ignored; if
    // several rows match, one with the right is enough.
    const int pode = SelectValue(QStringLiteral("SELECT NVL(MAX(LIBERAR_ACERTO), 0) FROM ORVIK_RH.FUNCIONARIO\n"
                                                " WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))"),
                                 {{"USUARIO", login->current_user}})
                         .toInt();
    if (pode != 1) {
        MessageDlg(tr("Usuário sem permissão para esta operação!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (MessageDlg(tr("Deseja liberar o Acerto selecionado? "), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    {
        // The flag, the note's USO_INTERNO and the notification with operation D form one unit. An
        // error in any of them leaves the block before Commit, and the success message is not
        // reached.
        Transaction t(*Q_Acerto->GetDatabase());
        Query libera;
        libera.SQL.SetText(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = :ID"));
        libera.ParamByName("ID").SetAsFloat(id);
        libera.ExecSQL();
        Query nota;
        nota.SQL.SetText(QStringLiteral("UPDATE ORVIK_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL\n"
                                        " WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA\n"
                                        "                                    FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :ID)"));
        nota.ParamByName("ID").SetAsFloat(id);
        nota.ExecSQL();
        NotificaWebhookAcerto(chave, QStringLiteral("D"));
        t.Commit();
    }
    MessageDlg(tr("Acerto Liberado! "), MsgDlgType::mtInformation, mbOK);
    AtivaQueryAcerto();
    AtualizaBotaoEncerrar();
}
