// The sales steps of the e-document window: the card checks and captures, the
// Supplier Pay credit service through its package, the boleto registration of
// the window's titles, the logistics sends and the webhook, and the
// documents, observations and undo-of-invoicing commands. The card checkout,
// the registration client, the webhook and the logistics routines are doubles
// that record what they were asked.
#include "edoc/tests/EdocTest.h"
#include "edoc/vendas/GanchosVendas.h"
#include "edoc/vendas/ServicosVendas.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RichLog.h"
#include "logistics/IntegracoesEdoc.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"

#include <QDialog>
#include <QTabWidget>

using namespace orvik;
using orvik::edoc::vendas::GanchosVendas;
using orvik::edoc::vendas::Servicos;


namespace {

// Every test here works on the same three invoices. Note 1 is a card sale of order 100 and note 2
// a boleto sale of order 200, both on load 900; note 3 is a card sale of order 300 on load 901.
// The expected lists further down follow from these rows, so a change to them moves many results
// at once.
class GanchosTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so the derived
        // one has to look for it before it builds on a database that may not be ready.
        if (HasFatalFailure())
            return;
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)");
        // The two analysis types differ in supplier_envio_nfe_fsda. The billing test switches
        // customer 60 between them to change which notes are billed.
        exec("INSERT INTO orvik_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda) "
             "VALUES (1, 'Supplier', 0), (2, 'Supplier FS-DA', 1)");
        exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, forma_analise_credito, id_tipo_analise_credito) "
             "VALUES (50, 'Açougue Cartão', 0, NULL), (60, 'Rede Crédito', 2, 1)");
        exec("INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) VALUES "
             "(1, 'Cartão link', 'CT', 1), (2, 'Boleto', 'CO', 0)");
        exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (900, 1), (901, 1)");
        // Order 200 alone has a Supplier transaction code. That makes note 2 the one the Supplier
        // Pay steps act on, and lets the cancellation test use note 1 as the order without a
        // transaction.
        exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
             "id_especie_cobranca, sequencial_romaneio, supplier_codigo_transacao) VALUES "
             "(100, 10, 1, 50, 1, 900, NULL), (200, 20, 1, 60, 2, 900, 'TX-200'), (300, 30, 1, 50, 1, 901, NULL)");
        exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido, "
             "sequencial_romaneio) VALUES (101, 1, 50, 100, 900), (201, 1, 60, 200, 900), (301, 1, 50, 300, 901)");
        // All notes start in situation 'D' with emission form 1. The 100.00 of note 1 is the
        // figure the card check compares with the authorised value in the history row.
        exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, "
             "sequencial_nota_saida, numero_documento, serie, especie, valor_total) VALUES "
             "(1, 1, 'D', 1, 1, 101, '1001', '1', 'NFE', 100.00), (2, 1, 'D', 1, 1, 201, '1002', '1', 'NFE', 250.00), "
             "(3, 1, 'D', 1, 1, 301, '1003', '1', 'NFE', 80.00)");
        // The services are taken by reference, so these assignments replace routines that live
        // outside the fixture. TearDown has to put them back, because the lambdas hold a pointer
        // to this test object.
        auto &s = Servicos();
        // The answer is read from respostaCartao at the time of the call, so a test can change it
        // between two steps. "OK" accepts the card; another text is the refusal and ends up as the
        // red line of the progress log.
        s.ConsultarPagamentoCheckoutOrderNumber = [this](const QString &pedido) {
            chamadas << "consulta " + pedido;
            return respostaCartao;
        };
        s.CapturarTransacao = [this](const QString &pedido) {
            chamadas << "captura " + pedido;
            return respostaCartao;
        };
        s.SqlParametrosPlugBoleto = [] { return TF_eDocImpressaoBoleto::SqlBoletoGeral(); };
        parametrosManager();
        w = CreateForm<TF_eDoc>();
        // The hooks object is found among the window's children, so the fixture only borrows it:
        // it goes away with the window and must not be deleted here.
        g = w->findChild<GanchosVendas *>();
        ASSERT_NE(g, nullptr);
    }
    void TearDown() override
    {
        // The window is still null when SetUp returned early, since TearDown runs in that case
        // too. It is freed before the services are restored, so the doubles are still in place
        // while it closes.
        if (w)
            w->Free();
        orvik::edoc::vendas::RestauraServicosVendas();
        logistics::RestauraIntegracoesEdoc();
        EdocTest::TearDown();
    }
    // Fills scratch list 1 with the ids and reopens the window's selection query over it. The
    // result is the window's own query and not a copy: a later call changes the rows seen through
    // an earlier reference. An empty list gives an empty selection.
    Query &selecao(const QList<int> &ids)
    {
        LimpaClausulaIn(1);
        for (int id : ids)
            InsereClausulaIn(1, double(id));
        w->Q_NFeSelecionada->Close();
        w->Q_NFeSelecionada->Open();
        return *w->Q_NFeSelecionada;
    }
    QString situacao(int id) { return scalar(QString("SELECT situacao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id)); }
    // Reads the calls the package recorded, in the order they were made, as "procedure note". With
    // no calls string_agg gives null, and splitting an empty text would give a list with one empty
    // entry, so that case returns an empty list of its own.
    QStringList chamadasSupplier()
    {
        const QString s = scalar("SELECT string_agg(procedimento || ' ' || id_nota_fiscal, ',' ORDER BY id_supplier_pay_chamada) "
                                 "FROM orvik_ven.supplier_pay_chamada");
        return s.isEmpty() ? QStringList() : s.split(',');
    }
    // Failures are told from ordinary progress by colour alone, so this picks the red lines and
    // leaves out the rest of the log.
    QStringList linhasVermelhas()
    {
        QStringList r;
        const QStringList linhas = w->RichProgresso->Linhas();
        for (int i = 0; i < linhas.size(); ++i)
            if (w->RichProgresso->CorDaLinha(i) == QColor(Qt::red))
                r << linhas[i];
        return r;
    }
    // Leaves order 100 with exactly one card history row; the delete comes first because the id is
    // fixed at 1. The validity goes into the statement as an SQL expression, so the caller passes
    // something like LOCALTIMESTAMP(0) or an interval sum and not a quoted date.
    void historico(int status, const QString &vigencia, double valor)
    {
        exec("DELETE FROM orvik_ven.historico_transacao_cartao");
        exec(QString("INSERT INTO orvik_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
                     "operacao, data, vigencia_autorizacao, valor, status) VALUES (1, 100, 'F', LOCALTIMESTAMP(0), %1, %2, %3)")
                 .arg(vigencia)
                 .arg(valor, 0, 'f', 2)
                 .arg(status));
    }
    // Puts the window in the state of a load: the other pages are hidden, the load page is shown
    // and load 900 is read through scratch list 14. Call it again after changing the load's rows
    // in the database, and tick the notes again, because the reopened query starts afresh.
    void carga()
    {
        for (QWidget *aba : {w->TabSheetNFe, w->TabSheetNFSe, w->TabSheetMDFe, w->TabSheetCTe, w->TabSheetViagem,
                             w->TabSheetOrdemCompra})
            w->PageControl1->setTabVisible(w->PageControl1->indexOf(aba), false);
        w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetRomaneio), true);
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 900);
        w->Q_Romaneio->Close();
        w->Q_Romaneio->Open();
    }
    // Sets SEL on every row, to 1 for the given notes and 0 for the others, so each call replaces
    // the earlier ticks. It works on the open load query and therefore needs carga() first.
    void marcar(const QList<int> &ids)
    {
        Query &l = *w->Q_Romaneio;
        for (l.First(); !l.Eof(); l.Next()) {
            l.Edit();
            l.FieldByName("SEL").SetAsInteger(ids.contains(l.FieldByName("ID_NOTA_FISCAL").AsInteger()) ? 1 : 0);
            l.Post();
        }
    }

    TF_eDoc *w = nullptr;
    GanchosVendas *g = nullptr;
    QStringList chamadas;
    QString respostaCartao = "OK";
};

} // namespace

// --- card sales -------------------------------------------------------------------

TEST_F(GanchosTest, TheCardCheckBeforeTheSendKeepsAFailingNoteInTypingAndTakesItOutOfTheBatch)
{
    // The cases run from no history, through expired and refused states, to the value and the
    // checkout's answer. Notes of 100,00 pass with 100 authorised and fail with 99,99, so only a
    // value above the authorised one is refused. That the paid case fails on its value also shows
    // that status 2 gets past the status check.
    const struct {
        const char *caso;
        // A negative status stands for "insert no history row"; the loop then skips historico().
        int status;
        QString vigencia;
        double valor;
        QString resposta;
        QString vermelha;   // empty: the note passes
    } casos[] = {
        {"no history row", -1, "", 0, "OK", "A Pré Autorização do Cartão de Crédito do Pedido 100 expirou!"},
        {"validity over", 7, "LOCALTIMESTAMP(0) - INTERVAL '1 hour'", 100, "OK",
         "A Pré Autorização do Cartão de Crédito do Pedido 100 expirou!"},
        {"chargeback", 8, "LOCALTIMESTAMP(0) + INTERVAL '1 day'", 100, "OK",
         "A Pré Autorização do Cartão de Crédito do Pedido 100 está com status (Chargeback)"},
        {"denied", 3, "LOCALTIMESTAMP(0) + INTERVAL '1 day'", 100, "OK",
         "A Pré Autorização do Cartão de Crédito do Pedido 100 está com status (Negado)"},
        {"authorised, equal value", 7, "LOCALTIMESTAMP(0) + INTERVAL '1 day'", 100, "OK", ""},
        {"paid, one cent less authorised", 2, "LOCALTIMESTAMP(0) + INTERVAL '1 day'", 99.99, "OK",
         "O Valor da Nota Fiscal (100,00) ultrapassa o valor Pré Autorizado no Cartão de Crédito (99,99)"},
        {"checkout refuses", 7, "LOCALTIMESTAMP(0) + INTERVAL '1 day'", 100, "Pedido não foi encontrado, Verifique.",
         "Pedido não foi encontrado, Verifique."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A case without a history row does not go through historico(), so the row of the case
        // before has to be removed here.
        exec("DELETE FROM orvik_ven.historico_transacao_cartao");
        if (c.status >= 0)
            historico(c.status, c.vigencia, c.valor);
        respostaCartao = c.resposta;
        chamadas.clear();
        w->RichProgresso->Limpa();
        Query &notas = selecao({1, 2});
        // The step changes the query it was given: a refused note is taken out of the selection,
        // and the loop below reads what is left to send.
        g->antesEnvioRomaneio(notas);
        // Only the card sale was asked for; note 2 (boleto) goes on alone when note 1 fails.
        EXPECT_EQ(chamadas, QStringList{"consulta 100"});
        QList<int> enviadas;
        // Case "denied" leaves only note 2 here, while "authorised, equal value" leaves both.
        for (notas.First(); !notas.Eof(); notas.Next())
            enviadas << notas.FieldByName("ID_NOTA_FISCAL").AsInteger();
        if (c.vermelha.isEmpty()) {
            EXPECT_TRUE(linhasVermelhas().isEmpty());
            EXPECT_EQ(enviadas, (QList<int>{1, 2}));
        } else {
            EXPECT_EQ(linhasVermelhas(), QStringList{c.vermelha});
            EXPECT_EQ(enviadas, QList<int>{2});
        }
        // The situation is the same in the accepted and the refused cases: the check before the
        // send does not write to the note, so the user can correct the card and send again.
        EXPECT_EQ(situacao(1), "D");
    }
}

TEST_F(GanchosTest, ABatchOfOnlyRefusedCardNotesSendsNothingAndAFailedCaptureGoesBackToProcessing)
{
    // No history row exists for order 100, so note 1 is refused. With nothing left in the batch
    // the step aborts instead of sending an empty one.
    Query &notas = selecao({1});
    EXPECT_THROW(g->antesEnvioRomaneio(notas), AbortException);

    chamadas.clear();
    w->RichProgresso->Limpa();
    // Captures come after authorisation, so all three notes are made authorised before the step
    // runs.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    selecao({1, 2, 3});
    respostaCartao = "Valor da nota acima do valor enviado para pagamento";
    g->capturarVendasCartao();
    // Note 2 is selected as well but is not a card sale, so there is no capture for order 200. The
    // refusal of order 100 does not stop the one of order 300.
    EXPECT_EQ(chamadas, (QStringList{"captura 100", "captura 300"}));
    // A refused capture takes the note from 'A' back to 'P', one red line for each. Note 2 stays
    // authorised because it was not part of the step.
    EXPECT_EQ(situacao(1), "P");
    EXPECT_EQ(situacao(2), "A");
    EXPECT_EQ(situacao(3), "P");
    EXPECT_EQ(linhasVermelhas().size(), 2);
    // Nothing asked and nothing written for a selection without card sales.
    chamadas.clear();
    // Calls and log are emptied so that the checks at the end see only what the two steps do with
    // a boleto sale.
    w->RichProgresso->Limpa();
    selecao({2});
    g->capturarVendasCartao();
    g->consultarPagamentosCartao();
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(w->RichProgresso->Linhas().join("").isEmpty());
}

// --- Supplier Pay -------------------------------------------------------------------

TEST_F(GanchosTest, SupplierPayStepsCallThePackageAndEachFailureActsAsItsStepSays)
{
    // A refused pre-authorisation stops the send with its message.
    exec("INSERT INTO orvik_ven.supplier_pay_recusa (procedimento, mensagem) VALUES "
         "('revalidarpreautorizacao', 'Pré-autorização vencida no Supplier')");
    // A row in supplier_pay_recusa makes the named procedure refuse with that message. Both notes
    // are selected, to show later that only note 2 reaches the package.
    selecao({1, 2});
    EXPECT_EQ(Erro([&] { g->validarPreAutorizacaoSupplierPay(); }), "Pré-autorização vencida no Supplier");
    // A refused call is undone with its record: the service accepted nothing.
    EXPECT_TRUE(chamadasSupplier().isEmpty());
    exec("DELETE FROM orvik_ven.supplier_pay_recusa");
    // The same step over the same selection now passes, with the refusal row as the only
    // difference. The call record it leaves is the one that was missing after the refusal.
    EXPECT_NO_THROW(g->validarPreAutorizacaoSupplierPay());
    EXPECT_EQ(chamadasSupplier(), QStringList{"revalidarpreautorizacao 2"});

    // After the send: billing, boletos, then capture; all accepted.
    exec("DELETE FROM orvik_ven.supplier_pay_chamada");
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    // One call runs the Supplier Pay steps and the card capture over the selection: note 2 goes to
    // billing and boletos, note 1 to the capture of order 100.
    g->aposEnvioRomaneio();
    EXPECT_EQ(chamadasSupplier(), (QStringList{"enviarfaturamento 2", "solicitarboletos 2"}));
    EXPECT_EQ(chamadas, QStringList{"captura 100"});

    // Billing refused: the note goes back to processing (and so asks for no boletos).
    exec("INSERT INTO orvik_ven.supplier_pay_recusa (procedimento, mensagem) VALUES "
         "('enviarfaturamento', 'Limite de crédito excedido')");
    w->RichProgresso->Limpa();
    g->aposEnvioRomaneio();
    // Unlike the pre-authorisation, a refused billing does not throw. The note has already been
    // sent, so the failure shows as situation 'P' and a red line. The single red line also tells
    // that the remaining steps raised no failure.
    EXPECT_EQ(situacao(2), "P");
    EXPECT_EQ(linhasVermelhas(), QStringList{"Limite de crédito excedido"});
    // The boleto request refused: a red line, the note untouched.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    // The same refusal row is moved to the boleto request, so billing is no longer refused and
    // only the later step fails.
    exec("UPDATE orvik_ven.supplier_pay_recusa SET procedimento = 'solicitarboletos', mensagem = 'Boletos indisponíveis'");
    w->RichProgresso->Limpa();
    // Called on its own and not through aposEnvioRomaneio(), so the red line can come from this
    // step alone.
    g->solicitarBoletosSupplierPay();
    EXPECT_EQ(situacao(2), "A");
    EXPECT_EQ(linhasVermelhas(), QStringList{"Boletos indisponíveis"});
}

TEST_F(GanchosTest, SupplierPayBillingTakesAuthorisedNotesAndFsdaNotesByTheCustomersAnalysisType)
{
    // An authorised note is billed in both emission forms. A note in 'P' is billed only in form 5
    // with analysis type 2, the type that has supplier_envio_nfe_fsda set: form 5 with type 1
    // gives nothing, with type 2 it gives "enviarfaturamento 2". The same form and type in 'D' is
    // not billed.
    const struct {
        const char *situacao;
        int forma, tipo;
        bool faturada;
    } casos[] = {
        {"A", 1, 1, true}, {"P", 1, 1, false}, {"A", 5, 1, true}, {"P", 5, 1, false}, {"P", 5, 2, true}, {"D", 5, 2, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.situacao).arg(c.forma).arg(c.tipo).toStdString());
        // The call record is emptied for each case. Note 2 is billed again in three of them with
        // no mark to reset, so this step, unlike the cancellation, does not hold back a second
        // call.
        exec("DELETE FROM orvik_ven.supplier_pay_chamada");
        exec(QString("UPDATE orvik_nfe.nota_fiscal SET situacao = '%1', forma_emissao = %2 WHERE id_nota_fiscal = 2")
                 .arg(c.situacao)
                 .arg(c.forma));
        exec(QString("UPDATE orvik_fin.cliente SET id_tipo_analise_credito = %1 WHERE codigo_cliente = 60").arg(c.tipo));
        // The selection is reopened after the updates, so that the step does not work on rows read
        // with the values of the previous case.
        selecao({2});
        g->enviarFaturamentoSupplierPay();
        EXPECT_EQ(chamadasSupplier(), c.faturada ? QStringList{"enviarfaturamento 2"} : QStringList());
    }
}

TEST_F(GanchosTest, SupplierPayCancellationRunsOnceForACancelledNoteWithATransaction)
{
    // Not cancelled yet, and an order without transaction: nothing.
    g->cancelarFaturamentoSupplierPay(2);
    // All notes become cancelled, so the next call, for note 1, can only be left out because its
    // order has no transaction.
    exec("UPDATE orvik_nfe.nota_fiscal SET data_cancelamento = LOCALTIMESTAMP(0), situacao = 'C'");
    g->cancelarFaturamentoSupplierPay(1);
    EXPECT_TRUE(chamadasSupplier().isEmpty());
    // The second call finds the note already marked as cancelled in supplier_pay_data_cancelada
    // and sends nothing. That date is what keeps the step from running twice, which is why the
    // refusal part below has to clear it first.
    g->cancelarFaturamentoSupplierPay(2);
    g->cancelarFaturamentoSupplierPay(2);
    EXPECT_EQ(chamadasSupplier(), QStringList{"cancelarfaturamento 2"});
    EXPECT_EQ(w->RichProgresso->Linhas().last(), "Supplier Pay - Cancelamento Ok");
    // A refusal puts the note back to processing and reaches the caller.
    exec("UPDATE orvik_nfe.nota_fiscal SET supplier_pay_data_cancelada = NULL");
    // The refusal names the note as well as the procedure, so it applies to note 2 only.
    exec("INSERT INTO orvik_ven.supplier_pay_recusa (procedimento, id_nota_fiscal, mensagem) VALUES "
         "('cancelarfaturamento', 2, 'Transação já liquidada')");
    EXPECT_EQ(Erro([&] { g->cancelarFaturamentoSupplierPay(2); }), "Transação já liquidada");
    // The error reaches the caller and the change to 'P' is still there, so the step must not undo
    // that update together with the failed call.
    EXPECT_EQ(situacao(2), "P");
    // The cancellation date stays empty after a refusal; with the date set, a further attempt
    // would be skipped as already done.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_nfe.nota_fiscal WHERE supplier_pay_data_cancelada IS NOT NULL"), "0");
}

// --- logistics and webhook ----------------------------------------------------------

TEST_F(GanchosTest, LogisticsSendsPickTheirLoadsByNotesStatusAndTransshipment)
{
    // The doubles write to these lists by reference, so they are usable only while this test body
    // runs.
    QStringList hub, viagens, cancelamentos, rastreio;
    auto &l = logistics::IntegracoesEdocAtivas();
    // Company and load are written together as "1/900". The load arrives as a double, and a number
    // this small is printed without decimals.
    l.EnviaMonitoramentoViagem = [&](QWidget *, int empresa, double romaneio) {
        hub << QString("%1/%2").arg(empresa).arg(romaneio);
        return logistics::IntegracoesEdoc::EnvioHub{true, "Viagem 77 criada"};
    };
    l.EnviaViagemMonitoramento = [&](int, double romaneio, QString &mensagem) {
        viagens << QString::number(romaneio);
        mensagem = "0 - Viagem importada";
        return 5;
    };
    l.CancelaViagemMonitoramento = [&](int protocolo, double romaneio, int, QString &mensagem) {
        cancelamentos << QString("%1/%2").arg(protocolo).arg(romaneio);
        mensagem = "Cancelada";
        return 1;
    };
    // The load is noted before the error is thrown, so the test can tell a failed send from one
    // that was not tried.
    l.EnviaSafeTrace = [&](double romaneio, int) {
        rastreio << QString::number(romaneio);
        throw orvik::Error("URL do webservice não está parametrizado!");
    };
    exec("UPDATE orvik_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T'");
    // Each new load stands for one rule: 902 is a transshipment of load 900, 903 has a status past
    // '0', and 904 has an acceptable status but gets a note in situation 'G' below.
    exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento, transbordo_carga, "
         "sequencial_romaneio_mestre) VALUES (902, 1, '0', 1, 900), (903, 1, '1', 0, NULL), (904, 1, 'P', 0, NULL)");
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'I'");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio, "
         "situacao) VALUES (904, 1, 50, 904, 'G')");
    LimpaClausulaIn(14);
    // Load 900 is deliberately not in the list. Its appearance in the result can only come from
    // 902, which is sent under its master.
    for (int r : {901, 902, 903, 904})
        InsereClausulaIn(14, r);
    g->enviarMonitoramentoViagem();
    // 901 (status null: "P"), 902 as its master 900; 903 is past "0", 904 has a note in emission.
    EXPECT_EQ(hub, (QStringList{"1/900", "1/901"}));

    // The trip send and cancel over the selection's loads, by the carrier's flag.
    exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) "
         "VALUES (7, 'Rodo Frio', 1)");
    exec("UPDATE orvik_ven.romaneio SET sequencial_transportadora = 7, protocolo_envio_moni = 4401");
    // Only load 901 gets status 'A'. It is thereby left out of the trip send and becomes the
    // candidate for the cancellation.
    exec("UPDATE orvik_ven.romaneio SET status_monitoramento = 'A' WHERE sequencial_romaneio = 901");
    selecao({1, 2, 3});
    // The three notes belong to loads 900 and 901. Load 900 is sent once although two of its notes
    // are selected, and 901 is left out by its status.
    g->enviarXMLViagemMonitoramento();
    EXPECT_EQ(viagens, QStringList{"900"});
    g->cancelarXMLViagemMonitoramento();
    EXPECT_TRUE(cancelamentos.isEmpty());   // 901 still has its issued note
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'C' WHERE sequencial_romaneio = 901");
    // With its note cancelled, 901 passes, and the cancellation takes the protocol stored on the
    // load: "4401/901". Load 900 still has issued notes and is not asked for.
    g->cancelarXMLViagemMonitoramento();
    EXPECT_EQ(cancelamentos, QStringList{"4401/901"});

    // The traceability export of the traced customers' loads: a failure is a red line.
    exec("UPDATE orvik_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 60");
    w->RichProgresso->Limpa();
    // Only customer 60 is traced, and it has its note on load 900, so load 901 is not exported.
    // The error of the routine does not leave the step: it is turned into a red line naming the
    // load.
    g->enviarXMLSafeTrace();
    EXPECT_EQ(rastreio, QStringList{"900"});
    EXPECT_EQ(linhasVermelhas(),
              QStringList{"Falha no envio do XML da Safe Trace do Romaneio: 900. Erro: URL do webservice não está parametrizado!"});
}

TEST_F(GanchosTest, WithoutItsRoutinesTheHubSendIsARedLineAndTheWebhookNeedsBatchItemsAndTheResource)
{
    // No logistics double is set in this test, so the send meets the installation's default. The
    // parameters are still switched on, since otherwise nothing would be tried and no red line
    // would appear.
    exec("UPDATE orvik_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T'");
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'I'");
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 900);
    g->enviarMonitoramentoViagem();
    EXPECT_EQ(linhasVermelhas(), QStringList{"Erro: A integração de logística não está disponível nesta instalação."});

    QStringList posts;
    QString resposta = "Timeout ao postar";
    // The double would answer with an error text, so a post made by mistake would show in the list
    // of posts. The opposite case, with batch items and the resource in place, is in the test of
    // the undo that the webhook refuses.
    Servicos().PostReclassificacao = [&](const QString &id, const QString &operacao, const QString &tipo) {
        posts << id + " " + operacao + " " + tipo;
        return resposta;
    };
    // No batch items on the load: nothing is posted.
    g->enviarWebhookReclassificacao("900", "D");
    EXPECT_TRUE(posts.isEmpty());
}

// --- documents and observations -------------------------------------------------------

TEST_F(GanchosTest, ObservationsPassOnlyNotesInTypingOrCancelled)
{
    // Collects the texts of the messages shown. The first check passes in silence, so the list at
    // the end holds exactly the two refusals.
    MessageScript mensagens;
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 2");
    EXPECT_NO_THROW(g->verificaSelecaoObservacoes(selecao({1, 2})));
    // One authorised note is enough to refuse the whole selection, even with a cancelled note
    // beside it.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 1");
    EXPECT_THROW(g->verificaSelecaoObservacoes(selecao({1, 2})), AbortException);
    EXPECT_THROW(g->verificaSelecaoObservacoes(selecao({})), AbortException);
    EXPECT_EQ(mensagens.texts(), (QStringList{"Somente é permitido alterar observações de notas fiscais em digitaçao!",
                                              "Selecione uma nota para prosseguir!"}));
}

TEST_F(GanchosTest, DocumentsPrintDuplicatesByTheConfiguredRoutineThenTheVoucherAndTheLoadReport)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    // The collection type of order 100 is changed from 'CT' to 'CA', so that note 1 asks for
    // duplicates and not for the card path of the other tests.
    exec("UPDATE orvik_fin.especie_cobranca SET tipo = 'CA' WHERE id_especie_cobranca = 1");
    carga();
    marcar({1});
    int duplicatas = 0;
    // Counts the calls and answers true, as a printing that went well.
    Servicos().VisualizaDuplicatas = [&](QWidget *, double) { return ++duplicatas > 0; };
    Servicos().VisualizaBoletos = [](QWidget *, double) -> bool { throw orvik::Error("not expected"); };
    // An empty routine prints no duplicates, and "padrao" calls the built-in viewer once. A name
    // that is not accepted stops everything, hence 0 reports. An accepted name with no registered
    // routine gives a message, but the two reports still open.
    const struct {
        const char *rotina;
        int duplicatas;
        QStringList mensagens;
        int relatorios;
    } casos[] = {
        {"", 0, {}, 2},
        {"padrao", 1, {}, 2},
        {"EX_DUPLICATA_OUTRA", 0,
         {"Layout de Duplicata (EX_DUPLICATA_OUTRA) não homologado para o eDoc! Verifique os parametros de configuração "
          "do sistema."},
         0},
        {"EX_EDOC_IMPRESSAO_DUPLICATA_VELMORITA", 0, {"Não foi possível executar a impressão da(s) duplicata(s)!"}, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        exec("DELETE FROM orvik.config_orvik");
        exec(QString("INSERT INTO orvik.config_orvik (imprime_duplicata) VALUES ('%1')").arg(c.rotina));
        duplicatas = 0;
        MessageScript mensagens;
        // The reports open as modal dialogs. The script closes each with mrOk and keeps count,
        // which is how the number of reports is checked.
        ModalScript modal;
        modal.fallback = [](QDialog &d) { d.done(mrOk); };
        g->btnDocumentosClick();
        EXPECT_EQ(duplicatas, c.duplicatas);
        EXPECT_EQ(mensagens.texts(), c.mensagens);
        EXPECT_EQ(int(modal.shown().size()), c.relatorios);
        // The button has to be usable again after every case, the refused layout included.
        EXPECT_TRUE(w->btnDocumentos->isEnabled());
    }
    // A registered routine of an accepted name receives the window.
    QObject *recebida = nullptr;
    // The configuration still holds the routine name of the last case in the table, and the click
    // below relies on it. Adding a case after that one would break this part.
    plugin::RegistraRotinaImpressao("EX_EDOC_IMPRESSAO_DUPLICATA_VELMORITA", [&](QObject &f, double) { recebida = &f; });
    ModalScript modal;
    modal.fallback = [](QDialog &d) { d.done(mrOk); };
    g->btnDocumentosClick();
    // The registry of print routines outlives the test, and the lambda points to a local variable,
    // so an empty routine is put in its place straight after the click.
    plugin::RegistraRotinaImpressao("EX_EDOC_IMPRESSAO_DUPLICATA_VELMORITA", {});
    EXPECT_EQ(recebida, w);
}

TEST_F(GanchosTest, DocumentsOfSettledTitlesAskForTheReprintElsewhereAndRefuseNotesNotAuthorised)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 2");
    // The settlement date in data_baixa is what makes this title settled; the link inserted next
    // ties it to note 2 through its exit note 201.
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, valor, "
         "data_vencimento, data_baixa, id_especie_cobranca) VALUES (7001, 1, 60, 250, DATE '2027-01-20', DATE '2026-12-20', 2)");
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (7001, 201)");
    carga();
    marcar({2});
    MessageScript mensagens;
    ModalScript modal;
    modal.fallback = [](QDialog &d) { d.done(mrOk); };
    g->btnDocumentosClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser "
                                             "feito direto no programa de Títulos a Receber."});
    mensagens.clear();
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 1 WHERE id_nota_fiscal = 1");
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 5, sequencial_nota_saida = 301 "
         "WHERE id_nota_fiscal = 3");
    // The exit note of note 3 is moved from load 901 to 900, as otherwise the third note would not
    // be among the load's rows to tick.
    exec("UPDATE orvik_mat.nota_saida SET sequencial_romaneio = 900 WHERE sequencial_nota_saida = 301");
    carga();
    marcar({1, 2, 3});
    // In processing in normal emission: refused; in typing in FS-DA: printable.
    EXPECT_THROW(g->btnDocumentosClick(), AbortException);
    // Only 1001 is named, although three notes were ticked: the authorised one and the one in
    // emission form 5 are acceptable. A single refused note still stops the printing of all.
    EXPECT_EQ(mensagens.texts(), QStringList{"Não é permitido a impressão dos Documentos da(s) nota(s) 1001 pois somente "
                                             "é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas "
                                             "em Contingência! "});
}

TEST_F(GanchosTest, DocumentsOfTheCTeOpenTheirFormOverTheTickedCTeHoldingTheButtonsOfTheCompanysPanel)
{
    exec("INSERT INTO orvik_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema, "
         "documento_manual) VALUES (1, 'Frete', 0, 0)");
    exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (5, 'Fazenda Boa Vista', "
         "'11.111.111/0001-11'), (6, 'Atacado Central', '22.222.222/0001-22')");
    // Document numbers are the id plus 500, so CT-e 11 has number 511. A list that took the number
    // for the id would not match the expected "11,13".
    for (int id : {11, 12, 13})
        exec(QString("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, fechado, "
                     "id_categoria_cte, data_emissao, id_entidade_remetente, id_entidade_recebedor, tomador_papel, "
                     "valor_prestacao_servico_total) VALUES (%1, 1, %2, '1', 'A', 1, 1, LOCALTIMESTAMP(0), 5, 6, 0, 900)")
                 .arg(id)
                 .arg(id + 500));
    LimpaClausulaIn(15);
    for (int id : {11, 12, 13})
        InsereClausulaIn(15, id);
    {
        MessageScript semCertificado; // no manager answers the certificate's expiry here
        // Opening the CT-e page may ask something in a dialog; it is closed with mrCancel so the
        // test does not wait for a user.
        ModalScript modal;
        modal.thenClose(mrCancel);
        w->gerenciarCTe();
    }
    w->show();
    // The CT-e page is made the current one, so the documents command takes its CT-e path and not
    // that of a load.
    w->PageControl1->setCurrentWidget(w->TabSheetCTe);
    Query &lista = *w->Q_Cte;
    ASSERT_EQ(lista.RecordCount(), 3);
    for (lista.First(); !lista.Eof(); lista.Next()) {
        lista.Edit();
        // Ticks 11 and 13 and leaves 12 out, so a form opened over the whole list would show up as
        // "11,12,13".
        lista.FieldByName("SEL").SetAsInteger(lista.FieldByName("ID_CTE").AsInteger() == 12 ? 0 : 1);
        lista.Post();
    }

    // What the form finds when it opens. The values are taken inside the opener because the
    // buttons are released again before btnDocumentosClick() returns.
    struct Visto {
        QString ctes;
        bool botoesEdoc, botoesPainel;
    };
    QList<Visto> vistos;
    // The opener is shared outside this test, so the one in place is kept and put back after the
    // loop.
    const auto abridor = orvik::edoc::Abridores().ImpressaoDocumentos;
    orvik::edoc::Abridores().ImpressaoDocumentos = [&](QWidget *janela) {
        EXPECT_EQ(janela, w);
        // The scratch list is the window's session's own.
        vistos << Visto{SelectValue("SELECT string_agg(CAST(CAST(numero AS bigint) AS text), ',' ORDER BY numero) FROM orvik.clausula_in "
                                    "WHERE chave = 16")
                            .toString(),
                        w->btnEnvia->isEnabled(), w->btnDocumentosFormulario->isEnabled()};
    };
    for (int pais : {55, 5860}) {
        SCOPED_TRACE(pais);
        exec("DELETE FROM orvik.config_orvik");
        exec(QString("INSERT INTO orvik.config_orvik (codigo_pais_empresa) VALUES (%1)").arg(pais));
        // Both panels are enabled before each click, so that a button found disabled inside the
        // opener was disabled by this click and not by the round before.
        w->habilitarBotoes(true, false);
        w->habilitaControlesImpressao(true, false);
        g->btnDocumentosClick();
        EXPECT_TRUE(w->btnEnvia->isEnabled());
        EXPECT_TRUE(w->btnDocumentosFormulario->isEnabled());
    }
    orvik::edoc::Abridores().ImpressaoDocumentos = abridor;
    // The checks below index both entries, so the test must stop here if the form did not open
    // once for each country.
    ASSERT_EQ(vistos.size(), 2);
    // Only the CT-e ticked; the e-document panel held for Brazil, the printing panel for 5860.
    EXPECT_EQ(vistos[0].ctes, "11,13");
    EXPECT_FALSE(vistos[0].botoesEdoc);
    EXPECT_TRUE(vistos[0].botoesPainel);
    EXPECT_EQ(vistos[1].ctes, "11,13");
    EXPECT_TRUE(vistos[1].botoesEdoc);
    EXPECT_FALSE(vistos[1].botoesPainel);
}

// --- undo of invoicing ----------------------------------------------------------------

TEST_F(GanchosTest, UndoRefusesNotesOutOfTypingAndAsksWhenReDeliveriesAreLeftOut)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 2");
    carga();
    marcar({1, 2});
    MessageScript mensagens;
    // The refusal comes before the confirmation: the only message is the refusal, and no question
    // was asked.
    EXPECT_THROW(g->btnDesfazerClick(), AbortException);
    EXPECT_EQ(mensagens.texts(), QStringList{"Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"});

    // Two re-delivery orders, one ticked: the question; No stops with nothing undone.
    exec("UPDATE orvik_mat.nota_saida SET reentrega = 1");
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D'");
    carga();
    // Note 2 is a re-delivery on the same load and is left unticked, which is what brings up the
    // second question.
    marcar({1});
    mensagens.clear();
    // The answers are used in order: Yes to the undo itself, No to going on without the other
    // re-delivery.
    mensagens.answer(mrYes).answer(mrNo);
    // A No simply returns, without the AbortException of a refused selection.
    g->btnDesfazerClick();
    EXPECT_EQ(mensagens.texts(), (QStringList{"Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?",
                                              "Atenção! Este Romaneio possui pedidos de Reentrega que não foram "
                                              "selecionados. Deseja continuar?"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida"), "3");
}

TEST_F(GanchosTest, UndoRunsOneTransactionPerNoteAndAFailureKeepsTheEarlierNotesUndone)
{
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'G'");
    // The second note's delete is refused by the database.
    exec("CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "RAISE EXCEPTION 'Nota 201 bloqueada'; END $$");
    // The trigger fires only for exit note 201, so the undo of note 1 goes through and the one of
    // note 2 fails inside the database.
    exec("CREATE TRIGGER recusa BEFORE DELETE ON orvik_mat.nota_saida FOR EACH ROW "
         "WHEN (OLD.sequencial_nota_saida = 201) EXECUTE FUNCTION pg_temp.recusa()");
    carga();
    marcar({1, 2});
    MessageScript mensagens;
    mensagens.answer(mrYes);
    EXPECT_TRUE(Erro([&] { g->btnDesfazerClick(); }).contains("Nota 201 bloqueada"));
    // Exit note 101 is gone although the run ended in an error, because its transaction was
    // already committed. 201 was rolled back, and 301 was not ticked.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_nota_saida AS text), ',' ORDER BY 1) FROM orvik_mat.nota_saida"),
              "201,301");
    // The undo also acts around the exit note: order 100 is in situation 'A' again and invoice 1
    // has been deleted, while invoice 2 remains with its exit note.
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_ven.pedido WHERE sequencial_pedido = 100"), "A");
    EXPECT_EQ(scalar("SELECT string_agg(CAST(id_nota_fiscal AS text), ',' ORDER BY 1) FROM orvik_nfe.nota_fiscal"), "2,3");
    // The buttons are released on the way out of an error too.
    EXPECT_TRUE(w->btnDocumentos->isEnabled());
}

TEST_F(GanchosTest, AWebhookRefusalStopsTheUndoWithNothingUndone)
{
    // The load's order has an item with batch rows of an entry product of an EFD item type.
    exec("INSERT INTO orvik_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (1, '00', 'Mercadoria')");
    exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (10, 10, 'Dianteiro')");
    exec("INSERT INTO orvik_mat.material (codigo_material, sequencial_produto, id_tipo_item_efd) VALUES (10, 10, 1)");
    exec("INSERT INTO orvik_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto) VALUES (55, 10)");
    // This row links order 100 to the entry of product 10 through account row 55. If one link of
    // the chain is missing, the load counts as having no batch items and the webhook is not
    // called.
    exec("INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "seq_conta_corrente_entrada) VALUES (1000, 100, 10, 55)");
    exec("INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto) "
         "VALUES (1, 1000, 10)");
    exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES (9, 'KestrovaWebhooks', "
         "'http://127.0.0.1:1/')");
    exec("INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES "
         "(9, 'Reclassificacao', 'reclassificacao')");
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'G'");
    QStringList posts;
    // Any answer of this kind is a refusal, and its text is appended to the message the user gets.
    Servicos().PostReclassificacao = [&](const QString &id, const QString &operacao, const QString &tipo) {
        posts << id + " " + operacao + " " + tipo;
        return QString("Recurso recusou o documento");
    };
    carga();
    marcar({1});
    MessageScript mensagens;
    mensagens.answer(mrYes);
    EXPECT_EQ(Erro([&] { g->btnDesfazerClick(); }), "Erro ao comunicar com o WebHooks \nRecurso recusou o documento");
    // One post for the load: its number, operation 'D' for the undo, and the type 'FAT'.
    EXPECT_EQ(posts, QStringList{"900 D FAT"});
    // All three exit notes remain, so the refusal has to take effect before any deletion is kept.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida"), "3");
}

// --- boleto registration ------------------------------------------------------------

namespace {

// Adds a bank account with a remittance type and five titles spread over the notes, so that
// boletos go through registration. The registration doubles log to two lists: one for the titles
// registered with their number, one for the download and printing that follow.
class PlugBoletoTest : public GanchosTest {
protected:
    void SetUp() override
    {
        GanchosTest::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, tipo_remessa) "
             "VALUES (11, NULL, '123', 'PM')");
        // The bank's counter stands at 500, so the first title that needs a number gets 501 and
        // the next 502. The exit note 501 created below has nothing to do with that number.
        exec("INSERT INTO orvik_fin.banco (codigo_banco, descricao, sequencial_conta_corrente, numero_boleto) VALUES "
             "(1, 'Banco Um', 11, 500)");
        // Load 905 is a transshipment under load 900.
        exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) "
             "VALUES (905, 1, 900)");
        exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio) "
             "VALUES (501, 1, 60, 905)");
        // 7001 has its number; 7002 and 7004 have none; 7003 has no bank to number it.
        exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_banco, "
             "id_especie_cobranca, numero_titulo, numero_titulo_banco, data_vencimento, valor) VALUES "
             "(7001, 1, 50, 1, 2, 'A1', '777', DATE '2027-01-10', 100), "
             "(7002, 1, 60, 1, 2, 'B1', NULL, DATE '2027-01-10', 125), "
             "(7003, 1, 60, NULL, 2, 'B2', '.', DATE '2027-02-10', 125), "
             "(7004, 1, 60, 1, 2, 'C1', NULL, DATE '2027-01-10', 90), "
             "(7005, 1, 50, 1, 2, 'D1', NULL, DATE '2027-01-10', 80)");
        // Titles 7001 to 7004 belong to load 900, the last one only through transshipment 905.
        // Title 7005 hangs on note 3 of load 901 and must stay out of a run over load 900.
        exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES "
             "(7001, 101), (7002, 201), (7003, 201), (7004, 501), (7005, 301)");
        auto &s = Servicos();
        // Notes the number each title has when it is registered, which shows that numbering comes
        // first. The observations query is reopened at every title, so it has to be ready to open
        // at each row.
        s.RegistraBoletosPlug = [this](Query &titulos, Query &obs, QTextEdit *) {
            for (titulos.First(); !titulos.Eof(); titulos.Next()) {
                registrados << titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + "=" +
                                   titulos.FieldByName("NUMERO_TITULO_BANCO").AsString();
                obs.Close();
                obs.Open();
            }
        };
        // The download gets the whole set in one call, so the ids are joined into one entry; a
        // download per title would show as several.
        s.BaixaPDFBoletosPlug = [this](Query &t) {
            QStringList ids;
            for (t.First(); !t.Eof(); t.Next())
                ids << t.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString();
            impressos << "baixa " + ids.join(',');
        };
        s.ImprimeBoletosPlug = [this](Query &, QTextEdit *) { impressos << "imprime"; };
        orvik::edoc::Abridores().GeracaoBoletosNotas = [this](QWidget *, double, int) {
            impressos << "motor";
            return true;
        };
    }
    void TearDown() override
    {
        // The opener set in SetUp holds this fixture, so it is removed before the base class ends
        // the test.
        orvik::edoc::Abridores().GeracaoBoletosNotas = nullptr;
        GanchosTest::TearDown();
    }
    // Counts what is left in the four scratch lists of a boleto run. "0" means the run emptied
    // them, so that a later one does not pick up old ids.
    QStringList chaves()
    {
        return {scalar("SELECT COUNT(*) FROM orvik.clausula_in WHERE chave IN (9, 10, 12, 13)")};
    }
    QStringList registrados, impressos;
};

} // namespace

TEST_F(PlugBoletoTest, ALoadsTitlesGetEachTheirNumberAndAreRegisteredDownloadedAndPrinted)
{
    carga();
    marcar({1, 2});
    EXPECT_EQ(g->retornarTipoRemessa(), "PM");
    // Starting from 500, 7002 gets 501 and 7004 gets 502, while 7001 keeps its 777. Title 7003
    // cannot be numbered: it gives a red line but does not stop the others, and it is still
    // registered with its "." as it was.
    w->gerarBoletosNotas(selecao({1, 2}));
    // The transshipment's note is found through its master load; each title without a number got one.
    EXPECT_EQ(registrados, (QStringList{"7001=777", "7002=501", "7003=.", "7004=502"}));
    EXPECT_EQ(impressos, (QStringList{"baixa 7001,7002,7003,7004", "imprime"}));
    EXPECT_EQ(linhasVermelhas(),
              QStringList{"Não foi possível gerar o nosso número do título 7003: Título a receber 7003 sem banco ou conta "
                          "para o nosso número."});
    EXPECT_EQ(chaves(), QStringList{"0"});
    EXPECT_FALSE(w->Q_ParametrosPlugBoleto->Active());

    // An account without remittance type: the window's own boletos.
    exec("UPDATE orvik_fin.conta_corrente SET tipo_remessa = NULL");
    // With no remittance type on the account the answer is the fixed "SM" and not an empty text.
    EXPECT_EQ(g->retornarTipoRemessa(), "SM");
    // A type the registration does not know must not be registered, downloaded or printed through
    // it; both lists stay empty.
    exec("UPDATE orvik_fin.conta_corrente SET tipo_remessa = 'XX'");
    registrados.clear();
    impressos.clear();
    w->gerarBoletosNotas(selecao({1, 2}));
    EXPECT_TRUE(registrados.isEmpty());
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(PlugBoletoTest, OutsideTheLoadTabOnlyTheTitlesOfTheNoteOrOfTheSelectedNotesAreRegistered)
{
    // The NF-e page of one note: its own titles.
    for (QWidget *aba : {w->TabSheetRomaneio, w->TabSheetOrdemCompra, w->TabSheetNFSe})
        w->PageControl1->setTabVisible(w->PageControl1->indexOf(aba), false);
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetNFe), true);
    w->Q_NFe->Close();
    // The page's own query is opened on note 2, and the titles are taken from this note rather
    // than from a selection.
    w->Q_NFe->ParamByName("ID_NOTA_FISCAL").SetAsInteger(2);
    w->Q_NFe->ParamByName("CODIGO_PAIS").SetAsInteger(55);
    w->Q_NFe->Open();
    g->incluirBoletosPlugBoleto();
    // Both titles of exit note 201 and no others. 7003 still has no bank, so it keeps its ".".
    EXPECT_EQ(registrados, (QStringList{"7002=501", "7003=."}));

    // Another page (the NFS-e): the selected notes' titles, never every open title.
    registrados.clear();
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetNFe), false);
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetNFSe), true);
    selecao({3});
    g->incluirBoletosPlugBoleto();
    // The number is 502 because 7002 took 501 in the first half of the test. Title 7004 also lacks
    // a number, but its note is not selected, so it neither appears nor uses one up.
    EXPECT_EQ(registrados, QStringList{"7005=502"});
}

TEST_F(PlugBoletoTest, DocumentsOfARegisteredAccountOnlyRegisterTheTitles)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    carga();
    marcar({1});
    MessageScript mensagens;
    ModalScript modal;
    g->btnDocumentosClick();
    // Only note 1 is ticked, yet four titles are registered: on the load page the step takes the
    // titles of the whole load, 7001 to 7004.
    EXPECT_EQ(registrados.size(), 4);
    // No dialog at all: neither the boletos nor the voucher and load report open when the
    // account's titles go through registration.
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_TRUE(mensagens.texts().isEmpty());
}
