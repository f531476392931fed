// The MDF-e tab's life cycle against the fake manager: the send's checks and
// batch, the consult of each reply line and the states it stores, the
// resolve, the service status and mode, and the manifests of a load or trip.
#include "edoc/mdfe/tests/MDFeTest.h"
#include "edoc/tests/FalhasManager.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <algorithm>
#include <ostream>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// The digits hold 000000072, so this key is stored with document number 72, next to manifest 7,
// whose number is 71.
const QString K2 = "50261212345678000190580010000000721000000725";

// Shared start for the send, resolve and status tests: a fake manager that reports normal mode and
// a window already configured. A test then adds its manifests and scripts the manager's replies
// before it calls the window.
class EnvioMDFe : public MDFeTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the manager and the window are used right after it. A
        // fatal assertion in it ends just that function, so HasFatalFailure has to be asked here
        // before going on.
        MDFeTest::SetUp();
        if (HasFatalFailure())
            return;
        // The status is in place before the window is configured, so a status query made from then
        // on finds normal mode and an operating service.
        manager.status("[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nNORMAL=107|Serviço em Operação;\r\n"
                       "[Estatística]\r\nEnviadas=3");
        janela->configurarParametrosEDoc(QVariant());
    }
    // The manager's consult answer of a manifest.
    void consulta(const QString &chave, const QString &situacao, const QString &motivo = "Autorizado o uso do MDF-e")
    {
        // Only the situation decides cstat: "AUTORIZADA" gives 100, anything else, such as
        // "REGISTRADA", gives 999. Protocol, dates and XML are filled in both cases, so a test
        // that expects the manifest to stay in processing cannot rely on their absence.
        manager.documento("mdfe", chave,
                          {{"nprotenvio", "950260000000123"},
                           {"chave", chave},
                           {"cstat", situacao == "AUTORIZADA" ? "100" : "999"},
                           {"motivo", motivo},
                           {"situacao", situacao},
                           {"dtAutorizacao", "18/12/2026 10:15:30"},
                           {"nmdf", "71"},
                           {"serie", "1"},
                           {"dtencerramento", "20/12/2026 08:00:00"},
                           {"nprotenc", "950260000000999"},
                           {"xml", "<mdfeProc>autorizado</mdfeProc>"}});
    }
};

TEST_F(EnvioMDFe, AnAuthorisedResultStoresProtocolDateAndXml)
{
    manifesto(7);
    consulta(kChaveMDFe, "AUTORIZADA");
    // Here the key is the second field of the reply line, after "1". The test below sends the
    // other layout, with the key first.
    manager.respostaEnvio(QString("1|") + kChaveMDFe + "|Lote recebido\r\n");
    MessageScript mensagens;
    janela->enviarMDFe(selecao({7}));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" / ").toStdString();

    const auto envios = pedidosDe("/mdfe/envia");
    // A fatal check, since the first request is indexed on the next line.
    ASSERT_EQ(envios.size(), 1);
    // The batch travels as text in the form field "arquivo", one entry per CRLF line. The later
    // value(n) calls give an empty string for a short list, so a truncated batch fails the
    // expectations instead of crashing the test.
    const QStringList lote = FakeManager::formulario(envios[0].body).value("arquivo").split("\r\n");
    // The third line is compared with itself and so matches anything here; its idLote number is
    // not known in advance, and the next check pins just the prefix.
    EXPECT_EQ(lote.mid(0, 3), (QStringList{"Formato=tx2", "incluirenviMDFe", lote.value(2)}));
    EXPECT_TRUE(lote.value(2).startsWith("idLote=")) << lote.value(2).toStdString();
    EXPECT_EQ(lote.value(3), "versao=3.00");

    // These values come from the scripted consult and not from the reply to the post, which
    // carries no protocol, date or XML.
    EXPECT_EQ(campo(7, "situacao_mdfe"), "A");
    EXPECT_EQ(campo(7, "numero_protocolo"), "950260000000123");
    // Formatting in the query keeps the comparison independent of the session's date style.
    EXPECT_EQ(campo(7, "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:15:30");
    EXPECT_EQ(campo(7, "arquivo_mdfe"), "<mdfeProc>autorizado</mdfeProc>");
    EXPECT_EQ(campo(7, "usuario_transmissao").isEmpty(), false);
    // The line joins document number, cstat and reason; two blanks separate the code from the
    // reason and are part of the expected text.
    EXPECT_TRUE(janela->RichProgresso->Linhas().contains("MDFe: 71 : Resultado: 100  Autorizado o uso do MDF-e"))
        << janela->RichProgresso->Linhas().join(" / ").toStdString();
}

TEST_F(EnvioMDFe, AReplyLineWith999KeepsItsFirstFieldAsTheKey)
{
    manifesto(7);
    consulta(kChaveMDFe, "AUTORIZADA");
    // With 999 in the second field, reading the key from there as in the ordinary layout would
    // consult "999" instead of the manifest.
    manager.respostaEnvio(QString(kChaveMDFe) + "|999|MDFe emitido em contingência\r\n");
    MessageScript mensagens;
    janela->enviarMDFe(selecao({7}));
    const auto consultas = pedidosDe("/mdfe/consulta");
    ASSERT_FALSE(consultas.isEmpty());
    // endsWith pins the key as the last thing in the query, so neither the 999 nor the text after
    // it may be appended.
    EXPECT_TRUE(consultas[0].query.endsWith(QString("Filtro=chave=") + kChaveMDFe)) << consultas[0].query.toStdString();
    // The consult has the last word: the 999 of the reply does not keep the manifest from being
    // stored as authorised.
    EXPECT_EQ(campo(7, "situacao_mdfe"), "A");
}

TEST_F(EnvioMDFe, SelectionChecksRefuseTheWholeBatch)
{
    // One reason to refuse a batch. The SQL in preparo spoils manifest 8 alone, and manifest 7
    // stays fit to send, so that a refusal of both can be told from a refusal of one.
    struct Caso {
        const char *nome;
        const char *preparo;
        QString mensagem;
    };
    // The first case puts manifest 8 in processing. The second leaves it in typing but ties it to
    // load 500, whose note 91 has situation D and forma_emissao 1; the message then names document
    // 72, not the note.
    const Caso casos[] = {
        {"one in processing", "UPDATE orvik_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 8",
         "Atenção! Somente é permitido enviar MDFe em Digitação!\nUtilize o botão resolver caso tenha MDFe em "
         "Processamento."},
        {"a note of the load in typing",
         "INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio) VALUES (90, 500);"
         "INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, situacao, forma_emissao) "
         "VALUES (91, 90, 'D', 1); UPDATE orvik_fis.mdfe SET sequencial_romaneio = 500 WHERE id_mdfe = 8",
         "Atenção! Não foi possível transmitir MDFe: Documento 72\nPossui nota(s) em que a situação não está "
         "Autorizada, Cancelada ou Contingência."},
    };
    for (const Caso &caso : casos) {
        // Manifests 7 and 8 are inserted anew in each round, so the rows of the previous one have
        // to go first. The last case's rows stay in place for the check after the loop.
        exec("DELETE FROM orvik_nfe.nota_fiscal; DELETE FROM orvik_mat.nota_saida; DELETE FROM orvik_fis.mdfe; "
             "DELETE FROM orvik.clausula_in");
        manifesto(7);
        manifesto(8, K2, "D", 72);
        exec(caso.preparo);
        MessageScript mensagens;
        janela->enviarMDFe(selecao({7, 8}));
        // Comparing the whole list also proves that one message is shown, not one for each
        // manifest.
        EXPECT_EQ(mensagens.texts(), QStringList{caso.mensagem}) << caso.nome;
        EXPECT_TRUE(pedidosDe("/mdfe/envia").isEmpty()) << caso.nome;
        // Manifest 7 has no fault of its own, yet it must still be in typing: the checks run
        // before any state is changed.
        EXPECT_EQ(campo(7, "situacao_mdfe"), "D") << caso.nome;
    }
    // A note typed in contingency does not hold the send back.
    exec("UPDATE orvik_nfe.nota_fiscal SET forma_emissao = 2");
    // Both manifests are now in the batch, so both need a consult answer. The note still has
    // situation D; forma_emissao 2 is the one thing that changed since the refusal.
    consulta(kChaveMDFe, "AUTORIZADA");
    consulta(K2, "AUTORIZADA");
    MessageScript mensagens;
    janela->enviarMDFe(selecao({7, 8}));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" / ").toStdString();
    // One post carries both manifests. The count covers the whole test, so it also confirms that
    // the refused rounds posted nothing.
    EXPECT_EQ(pedidosDe("/mdfe/envia").size(), 1);
}

TEST_F(EnvioMDFe, ContingencyNeedsItsReasonAndKeepsIt)
{
    manifesto(7);
    lista({7});
    janela->prepararAbaMDFe();
    // The reasons come as one text separated by semicolons, which gives the combo two items, at
    // index 0 and 1.
    janela->carregarMotivosContingencia("Falha de comunicação;Sefaz fora do ar");
    // Index 1 is contingency, the same index the status test expects for MODOATUAL=CONTINGENCIA.
    // No reason is chosen yet, so the send below has to stop at the message.
    janela->comboModo->SetItemIndex(1);
    {
        MessageScript mensagens;
        janela->enviarMDFe(selecao({7}));
        EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Informe o motivo da Contingência para prosseguir! "});
    }
    // Index 1 counts from zero and picks "Sefaz fora do ar", the text expected in
    // contingencia_justificativa further down.
    janela->comboMotivoContingencia->SetItemIndex(1);
    // The manager is in contingency too: its status keeps the combo there.
    manager.status("AMBIENTE=Homologação|MODOATUAL=Contingencia|NORMAL=107|Serviço em Operação;[Estatística]");
    manager.respostaEnvio(QString(kChaveMDFe) + "|999|MDFe emitido em contingência\r\n");
    // Known to the manager but not authorised: this is what leaves the manifest in processing
    // after the send.
    consulta(kChaveMDFe, "REGISTRADA", "Registrada no manager");
    MessageScript mensagens;
    janela->enviarMDFe(selecao({7}));
    EXPECT_EQ(campo(7, "situacao_mdfe"), "P");
    // The stored code is 2 while the combo index is 1; the two numberings differ by one.
    EXPECT_EQ(campo(7, "forma_emissao"), "2");
    EXPECT_EQ(campo(7, "contingencia_justificativa"), "Sefaz fora do ar");
    EXPECT_FALSE(campo(7, "contingencia_data").isEmpty());
    EXPECT_TRUE(janela->RichProgresso->Linhas().contains("MDFe: 71 : Resultado: MDFe emitido em Contingência"))
        << janela->RichProgresso->Linhas().join(" / ").toStdString();
}

TEST_F(EnvioMDFe, AutomaticNumberingAtTheManagerStopsTheBatchAndLeavesTheManifestInTyping)
{
    manifesto(7);
    // With this setting the manager would number the documents itself, so the send has to read the
    // configuration before it posts a batch.
    manager.configuracao("mdfe", "NumeroAutomatico=1\r\n");
    MessageScript mensagens;
    janela->enviarMDFe(selecao({7}));
    EXPECT_TRUE(pedidosDe("/mdfe/envia").isEmpty());
    EXPECT_TRUE(janela->RichProgresso->Linhas().join(" / ").contains("numeração")) << janela->RichProgresso->Linhas().join(" / ").toStdString();
    // Back in, or still in, typing: a send accepts no other state, so a manifest left in
    // processing here could not simply be sent again.
    EXPECT_EQ(campo(7, "situacao_mdfe"), "D");
}

TEST_F(EnvioMDFe, AManifestWithoutKeyIsNotLeftInProcessing)
{
    // The null QString stores the manifest without an access key; its other data are the usual
    // ones.
    manifesto(7, QString());
    MessageScript mensagens;
    janela->enviarMDFe(selecao({7}));
    EXPECT_TRUE(pedidosDe("/mdfe/envia").isEmpty());
    // The reason goes to the progress log, and the check asks for the exact line, not a part of
    // it.
    EXPECT_TRUE(janela->RichProgresso->Linhas().contains("Atenção! A Chave de acesso não foi gerada corretamente!"));
    EXPECT_EQ(campo(7, "situacao_mdfe"), "D");
}

TEST_F(EnvioMDFe, ResolveStoresWhatTheConsultReportsAndDiscardsOnlyKnownHandles)
{
    // The manifest starts in processing because resolverMDFe refuses other states, as the last
    // step of this test shows.
    manifesto(7, kChaveMDFe, "P");
    consulta(kChaveMDFe, "AUTORIZADA");
    MessageScript mensagens;
    janela->resolverMDFe(selecao({7}));
    // The consult already settles the state, so no resolve request may be posted.
    EXPECT_TRUE(pedidosDe("/mdfe/resolve").isEmpty());
    EXPECT_EQ(campo(7, "situacao_mdfe"), "A");
    EXPECT_EQ(campo(7, "numero_protocolo"), "950260000000123");

    // Unknown to the manager: back to typing, nothing to discard.
    manifesto(8, K2, "P", 72);
    // No consult answer is scripted for this key, so the operation has to go on to the resolve
    // request, and the reply to that decides the state.
    manager.respostaResolve(K2, "x|EspdManMDFeHandleNotFoundException|Documento não encontrado");
    janela->resolverMDFe(selecao({8}));
    EXPECT_EQ(pedidosDe("/mdfe/resolve").size(), 1);
    EXPECT_EQ(campo(8, "situacao_mdfe"), "D");
    EXPECT_TRUE(pedidosDe("/mdfe/descarta").isEmpty());

    // Any other refusal discards it at the manager.
    exec("UPDATE orvik_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 8");
    // Same key and same final state as before; what differs is the exception name, and with it
    // whether a discard is posted.
    manager.respostaResolve(K2, "x|EspdManMDFeException|Falha na assinatura");
    janela->resolverMDFe(selecao({8}));
    EXPECT_EQ(campo(8, "situacao_mdfe"), "D");
    // The request list grows through the whole test, so a size of 1 means that this refusal
    // discarded and the unknown handle above did not.
    ASSERT_EQ(pedidosDe("/mdfe/descarta").size(), 1);
    EXPECT_EQ(FakeManager::formulario(pedidosDe("/mdfe/descarta")[0].body).value("chaveNota"), K2);

    // Only manifests in processing.
    janela->resolverMDFe(selecao({7}));
    // Manifest 7 was stored as authorised in the first step, which is why it is refused now. As
    // the script has been listening since then, the single message also shows that the earlier
    // resolves opened none.
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Somente é permitido resolver MDFe em Processamento!\nUtilize o "
                                          "botão enviar caso tenha MDFe em Digitação."});
}

// The manager's failures on each request of a send and a resolve: once the
// batch is posted the manifest stays in processing, and only the manager's
// refusal of the resolve sends it back to typing (and discards it); the red
// log says why.
class FalhaMDFe : public EnvioMDFe {
protected:
    void SetUp() override
    {
        // The limit is set before the base SetUp runs so that it already holds when the window is
        // configured.
        setEnv("ORVIK_EDOC_TIMEOUT_TOTAL", "1");
        EnvioMDFe::SetUp();
    }
};

TEST_F(FalhaMDFe, APostedBatchStaysInProcessingAndOnlyARefusedResolveGoesBackToTyping)
{
    // An answer other than "AUTORIZADA" leaves the manifest in processing and carries cstat 999,
    // which is where the "Resultado: 999  Lote recebido" expected below comes from.
    consulta(kChaveMDFe, "REGISTRADA", "Lote recebido");
    manager.respostaEnvio(QString("1|") + kChaveMDFe + "|Lote recebido\r\n");
    manifesto(7);
    MessageScript mensagens;
    // Number of discards before the current operation. Requests pile up across the rounds, so just
    // the difference tells what one operation posted.
    qsizetype descartes = 0;
    // The first lambda prepares and runs an operation and the second checks its outcome, for the
    // operations in the table and the failures the helper goes through.
    PercorreFalhas(
        peer,
        {{"send", "POST", "/ManagerAPIWeb/mdfe/envia", false, false, "sem resultado na resposta"},
         {"consult", "GET", "/ManagerAPIWeb/mdfe/consulta", false, false, "não traz essa chave"},
         {"resolve consult", "GET", "/ManagerAPIWeb/mdfe/consulta", true, false, "não traz essa chave"},
         {"resolve", "POST", "/ManagerAPIWeb/mdfe/resolve", true, true, nullptr}},
        "EspdManMDFeException",
        [&](const OperacaoManager &op) {
            // Manifest 7 serves all rounds, so its state is put back each time: P for a resolve
            // and D for a send, the states those operations accept.
            exec(QString("UPDATE orvik_fis.mdfe SET situacao_mdfe = '%1' WHERE id_mdfe = 7").arg(op.resolve ? "P" : "D"));
            descartes = pedidosDe("/mdfe/descarta").size();
            if (op.resolve)
                janela->resolverMDFe(selecao({7}));
            else
                janela->enviarMDFe(selecao({7}));
        },
        [&](const OperacaoManager &op, const FalhaManager &falha, bool recusado) {
            // A refused resolve ends in D with one discard more than before; any other failure
            // leaves P and the count unchanged.
            EXPECT_EQ(campo(7, "situacao_mdfe"), recusado ? "D" : "P");
            EXPECT_EQ(pedidosDe("/mdfe/descarta").size() - descartes, recusado ? 1 : 0);
            ConfereLogFalha(*janela->RichProgresso, op, falha, recusado, "MDFe: 71 : Resultado: 999  Lote recebido",
                            "A MDFe continua em processamento");
        });
}

// The consult of one manifest as each operation reads it: what the manager
// reports is stored, a manifest it does not know is resolved back to typing,
// and any other exception is a failure in red that leaves the state alone.
struct CasoConsulta {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits, as
    // GoogleTest requires.
    const char *nome;
    bool encerrar;          // the closing's consult, else the resolve's
    const char *consulta;   // the consult's reply; empty: the manifest as authorised
    const char *situacaoInicial;
    const char *situacaoFinal;
    int resolves;           // requests to "/mdfe/resolve"
    // Must not be null, because the test reads its first character to tell whether a line is due.
    const char *vermelha;   // a red log line, when one is due
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of CasoConsulta.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoConsulta &caso, std::ostream *os)
{
    *os << caso.nome;
}

// The fixture brings the window and the manager, the interface brings GetParam; TEST_P needs both
// in one class.
class ConsultaMDFe : public EnvioMDFe, public ::testing::WithParamInterface<CasoConsulta> {};

TEST_P(ConsultaMDFe, EachOperationReadsTheConsultOfTheManifest)
{
    const CasoConsulta &caso = GetParam();
    manifesto(7, kChaveMDFe, caso.situacaoInicial);
    // The closing posts the stored protocol, so the manifest needs one even though it was never
    // sent in this test.
    exec("UPDATE orvik_fis.mdfe SET sequencial_romaneio = NULL, numero_protocolo = '950260000000123' WHERE id_mdfe = 7");
    if (QString(caso.consulta).isEmpty())
        consulta(kChaveMDFe, "AUTORIZADA");
    else
        manager.resposta("mdfe", "consulta", caso.consulta);
    // Scripted for all cases, but reached just where the consult reports an unknown handle; then
    // it leads from P to D.
    manager.respostaResolve(kChaveMDFe, "x|EspdManMDFeHandleNotFoundException|Documento não encontrado");
    MessageScript mensagens;
    if (caso.encerrar) {
        mensagens.answer(mrYes).answer(mrOk);
        // Called for its effect alone: encerrarFacade takes no argument, so the selection and the
        // current tab have to be set before it.
        selecao({7});
        janela->show();
        janela->PageControl1->setCurrentWidget(janela->TabSheetMDFe);
        janela->encerrarFacade();
        janela->hide();
        // The closing itself is accepted and posted once. It is the consult after it that fails,
        // and therefore the state stays A instead of becoming closed.
        EXPECT_EQ(pedidosDe("/mdfe/encerra").size(), 1);
    } else {
        janela->resolverMDFe(selecao({7}));
    }
    EXPECT_EQ(campo(7, "situacao_mdfe"), caso.situacaoFinal);
    EXPECT_EQ(pedidosDe("/mdfe/resolve").size(), caso.resolves);
    const QStringList linhas = janela->RichProgresso->Linhas();
    const QString todas = linhas.join(" / ");
    if (*caso.vermelha) {
        const auto linha = std::find_if(linhas.begin(), linhas.end(),
                                        [&](const QString &l) { return l.contains(QString::fromUtf8(caso.vermelha)); });
        // Fatal, because the next line turns the iterator into a line index and end() would point
        // past the last line.
        ASSERT_NE(linha, linhas.end()) << todas.toStdString();
        EXPECT_EQ(janela->RichProgresso->CorDaLinha(int(linha - linhas.begin())), QColor(Qt::red)) << todas.toStdString();
    }
    // A failed consult gives no result line.
    if (QString(caso.consulta).contains("EspdManMDFeException")) {
        EXPECT_FALSE(todas.contains("MDFe: ")) << todas.toStdString();
    }
}

// The unknown manifest is reported here with the NFe exception name, while the resolve test above
// uses the MDFe one; both have to count as "not found". The two cases with a failing consult
// differ in the operation and must keep P and A respectively.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConsultaMDFe,
    ::testing::Values(
        CasoConsulta{"ResolveOfAnAuthorisedManifest", false, "", "P", "A", 0, ""},
        CasoConsulta{"ResolveOfAManifestTheManagerDoesNotKnow", false,
                     "x|EspdManNFeHandleNotFoundException|Documento não encontrado", "P", "D", 1,
                     "Documento não encontrado"},
        CasoConsulta{"ResolveWhoseConsultFails", false, "x|EspdManMDFeException|Serviço de consulta indisponível", "P",
                     "P", 0, "EspdManMDFeException Serviço de consulta indisponível"},
        CasoConsulta{"ClosingWhoseConsultFails", true, "x|EspdManMDFeException|Serviço de consulta indisponível", "A",
                     "A", 0, "EspdManMDFeException Serviço de consulta indisponível"}),
    [](const ::testing::TestParamInfo<CasoConsulta> &i) { return std::string(i.param.nome); });

TEST_F(EnvioMDFe, ServiceStatusSetsTheLabelsAndTheMode)
{
    manifesto(7);
    lista({7});
    janela->prepararAbaMDFe();
    // The mode has to be read without regard to case. The status text also holds a field called
    // NORMAL, so in the contingency case a search for that word instead of MODOATUAL would give
    // the wrong index.
    const std::pair<const char *, int> casos[] = {
        {"MODOATUAL=NORMAL|", 0}, {"MODOATUAL=Normal|", 0}, {"MODOATUAL=CONTINGENCIA|", 1}};
    for (const auto &[modo, indice] : casos) {
        manager.status(QString("[Status]\r\nAMBIENTE=Homologação|\r\n") + modo +
                       "\r\nNORMAL=107|Serviço em Operação;\r\n[Estatística]\r\nEnviadas=3");
        // Each query leaves the button off, and a query with the button off does nothing, so it
        // has to be switched on again for the next round.
        janela->btnAtualizaStatus->setEnabled(true);
        janela->consultarStatusMDFe();
        EXPECT_EQ(janela->comboModo->ItemIndex(), indice) << modo;
        // The window is not shown in this test, so isVisible would be false in all cases;
        // isVisibleTo tells whether the group would appear with the window.
        EXPECT_EQ(janela->GroupMotivoContingencia->isVisibleTo(janela), indice == 1) << modo;
        EXPECT_EQ(janela->lblAmbiente->text(), "Homologação") << modo;
        // From "107|Serviço em Operação;" the label keeps the text alone, without the code and the
        // closing semicolon.
        EXPECT_EQ(janela->lblSefaz->text(), "Serviço em Operação") << modo;
        EXPECT_FALSE(janela->btnAtualizaStatus->isEnabled());
    }
    // While the button is off no query is made.
    const auto antes = pedidosDe("/mdfe/status").size();
    janela->consultarStatusMDFe();
    EXPECT_EQ(pedidosDe("/mdfe/status").size(), antes);
}

TEST_F(EnvioMDFe, ModeChangeAsksTheManagerAndShowsTheReason)
{
    manifesto(7);
    lista({7});
    janela->prepararAbaMDFe();
    MessageScript mensagens;
    janela->alterarModoMDFe("CONTINGENCIA");
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Modo de Emissão alterado com sucesso para Contingência \nInforme o Motivo da Contingência."});
    EXPECT_TRUE(janela->GroupMotivoContingencia->isVisibleTo(janela));
    QStringList modos;
    // Requests to this address that do not start with "Modo=" are left out, so the list holds the
    // changes of mode and must contain exactly one.
    for (const auto &p : pedidosDe("/mdfe/modo"))
        if (p.query.startsWith("Modo="))
            modos << p.query;
    EXPECT_EQ(modos, QStringList{"Modo=CONTINGENCIA"});
}

TEST_F(EnvioMDFe, ManifestsOfALoadItsMasterLoadOrATrip)
{
    // Load 501 belongs to master load 500, and 502 stands alone without a manifest.
    exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES "
         "(500, 1, NULL), (501, 1, 500), (502, 1, NULL)");
    manifesto(7);
    manifesto(8, K2, "D", 72);
    manifesto(9, "50261212345678000190580010000000731000000730", "D", 73);
    exec("UPDATE orvik_fis.mdfe SET sequencial_romaneio = 500 WHERE id_mdfe = 7");
    exec("UPDATE orvik_fis.mdfe SET id_cte_viagem = 60 WHERE id_mdfe = 8");
    // Manifest 9 sits on load 501 itself but has no situacao_fechamento; the search for 501 below
    // must not list it.
    exec("UPDATE orvik_fis.mdfe SET sequencial_romaneio = 501, situacao_fechamento = NULL WHERE id_mdfe = 9");
    // Walks the open query and leaves it at the end, so First() has to be called before a field of
    // the first row is read again.
    auto numeros = [this] {
        QStringList n;
        for (janela->Q_MDFe->First(); !janela->Q_MDFe->Eof(); janela->Q_MDFe->Next())
            n << janela->Q_MDFe->FieldByName("NUMERO_MDFE").AsString();
        return n;
    };
    // Load 501 finds manifest 71 through its master load 500. The second argument is the trip,
    // with 0 for none.
    EXPECT_TRUE(janela->TeDocMDFe::verificaMDFeViagem(501, 0));
    EXPECT_EQ(numeros(), QStringList{"71"});
    // The list shows the cargo value and the documents carried in the
    // window's number format.
    janela->Q_MDFe->First();
    EXPECT_EQ(janela->Q_MDFe->FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP").DisplayText(), "51.000,50");
    // The changed total shows up after verificaMDFeViagem has run again, since the rows already
    // fetched do not follow the table.
    exec("UPDATE orvik_fis.mdfe SET total_quantidade_nfe = 1200 WHERE id_mdfe = 7");
    janela->TeDocMDFe::verificaMDFeViagem(501, 0);
    EXPECT_EQ(janela->Q_MDFe->FieldByName("TOTAL_QUANTIDADE_DOC").DisplayText(), "1.200");
    EXPECT_TRUE(janela->PageControl1->isTabVisible(janela->PageControl1->indexOf(janela->TabSheetMDFe)));
    EXPECT_TRUE(janela->TeDocMDFe::verificaMDFeViagem(0, 60));
    EXPECT_EQ(numeros(), QStringList{"72"});
    EXPECT_FALSE(janela->TeDocMDFe::verificaMDFeViagem(502, 0));
    // With neither a load nor a trip the answer is false, although manifests exist.
    EXPECT_FALSE(janela->TeDocMDFe::verificaMDFeViagem(0, 0));
}

} // namespace
