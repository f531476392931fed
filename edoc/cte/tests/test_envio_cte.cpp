// The window's CT-e family against the fake manager: the two entries and
// their lists, the checks before a send or resolve, the send one per request
// (4.00) and in batch (older layouts), the states each manager answer leaves
// as one table, the status reply and the emission modes of every family.
#include "JanelaCTe.h"
#include "edoc/tests/FalhasManager.h"

#include "framework/ui/ComboBox.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

using namespace orvik;
using orvik::testing::FakeReply;

namespace {

// Returns the texts in the combo's own order, so comparing the list also checks positions, which
// the tests use as mode indexes.
QStringList itens(const QComboBox *combo)
{
    QStringList lista;
    for (int i = 0; i < combo->count(); ++i)
        lista << combo->itemText(i);
    return lista;
}

class EnvioCTe : public JanelaCTe {
protected:
    // The manager's consult answer of a CT-e.
    void noManager(int id, const QString &situacao, const QString &motivo, const QString &codigo = "100")
    {
        // Registers the answer under the CT-e's key. The protocol is 350 followed by the id, 3501
        // for CT-e 1. The status code stays 100 unless a test passes another, so the outcome is
        // told by situacao. The cancellation XML has digits before it and text after it that must
        // be cut off before storing.
        manager.documento("cte", chave(id),
                          {{"nprotenvio", "350" + QString::number(id)},
                           {"chave", chave(id)},
                           {"cstat", codigo},
                           {"motivo", motivo},
                           {"situacao", situacao},
                           {"dtAutorizacao", "18/12/2026 10:15:30"},
                           {"dtCancelamento", "19/12/2026 08:00:00"},
                           {"numero", QString::number(100 + id)},
                           {"xmlctecancelamento", "123456789<procEventoCTe id=\"" + QString::number(id) +
                                                      "\"/></procEventoCTe>lixo"}});
    }
    // Returns the posted file of every send since the test began, in order. The list only grows,
    // so a send that posts nothing is seen as an unchanged size.
    QStringList textosEnviados()
    {
        QStringList textos;
        for (const auto &r : pedidos("envia"))
            textos << FakeManager::formulario(r.body).value("arquivo");
        return textos;
    }
};

} // namespace

// --- entries --------------------------------------------------------------------------

TEST_F(EnvioCTe, TheEntriesListTheClosedCTeTickingThoseThatMayBeSentOrResolved)
{
    // The ids run against the numbers, so the order 101, 102, 103, 105 expected below can only
    // come from sorting by document number. States D and P are ticked and A is not; CT-e 105 is in
    // D as well, yet it is listed without a tick.
    cte(1, 103, "D");
    cte(2, 101, "P");
    cte(3, 102, "A");
    cte(4, 104, "D", 0);
    cte(5, 105, "D", 1, 3);
    abrirCTe({1, 2, 3, 4, 5});
    QStringList linhas;
    for (w->Q_Cte->First(); !w->Q_Cte->Eof(); w->Q_Cte->Next())
        linhas << w->Q_Cte->FieldByName("NUMERO_DOCUMENTO").AsString() + ":" + w->Q_Cte->FieldByName("SEL").AsString();
    EXPECT_EQ(linhas, QStringList({"101:1", "102:0", "103:1", "105:0"})) << "open CT-e 104 left out, 105 typed by hand";
    EXPECT_EQ(w->lblImpressao->text(), "DACTE");
    EXPECT_TRUE(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->TabSheetCTe)));
    EXPECT_FALSE(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->TabSheetViagem)));
    EXPECT_EQ(itens(w->comboModo), QStringList({"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
    EXPECT_EQ(w->comboMotivoContingencia->count(), 2);
    EXPECT_EQ(w->Q_Cte->FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL").DisplayFormat, "#,0.00");

    // The trips: CT-e 2's trip names another issuer.
    exec("INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, id_entidade_emitente) VALUES (10, 1, NULL), "
         "(11, 2, 7)");
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 10);
    InsereClausulaIn(14, 11);
    {
        // The trip entry opens a modal window that would wait for a user; the script closes it
        // with Cancel. The inner block ends this script before the later one is created.
        ModalScript modal;
        modal.thenClose(mrCancel);
        w->gerenciarViagem();
    }
    ASSERT_EQ(w->Q_Viagem->RecordCount(), 1);
    EXPECT_EQ(w->Q_Viagem->FieldByName("ID_CTE").AsInteger(), 1);
    EXPECT_FALSE(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->TabSheetCTe)));

    // Nothing to manage: each entry's warning, and no window.
    MessageScript mensagens;
    // Both lists are emptied, so each entry must stop at its own warning. The texts differ by the
    // word Próprio, which tells which entry spoke.
    LimpaClausulaIn(15);
    LimpaClausulaIn(14);
    ModalScript modal;
    w->gerenciarCTe();
    w->gerenciarViagem();
    EXPECT_EQ(mensagens.texts(), QStringList({"Nenhum documento eletrônico (Próprio) a ser gerenciado",
                                              "Nenhum documento eletrônico a ser gerenciado"}));
    EXPECT_TRUE(modal.shown().empty());
}

TEST_F(EnvioCTe, TheTripEntryShowsTheManifestsOfItsTripNotThoseOfALoadShownBefore)
{
    cte(1, 103, "D");
    exec("INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, id_entidade_emitente) VALUES (10, 1, NULL)");
    // Manifest 90 belongs to trip 10 and manifest 91 only to load 40. If the load left over in the
    // window still steered the query, 91 would appear.
    exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_fechamento, id_cte_viagem, "
         "sequencial_romaneio) VALUES (90, 1, 9, 'F', 10, NULL), (91, 1, 8, 'F', NULL, 40)");
    // The window showed load 40 earlier; the trip list is opened twice.
    w->v_sequencial_romaneio_selecionado = 40;
    // The second pass runs after the window has been opened and closed once, so closing it may not
    // bring the old load back.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 10);
        ModalScript modal;
        modal.thenClose(mrCancel);
        w->gerenciarViagem();
        EXPECT_TRUE(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->TabSheetMDFe)));
        QStringList manifestos;
        for (w->Q_MDFe->First(); !w->Q_MDFe->Eof(); w->Q_MDFe->Next())
            manifestos << w->Q_MDFe->FieldByName("ID_MDFE").AsString();
        EXPECT_EQ(manifestos, QStringList{"90"});
    }
}

// --- checks ---------------------------------------------------------------------------------

TEST_F(EnvioCTe, EveryCheckBeforeASendOrResolveShowsItsWarning)
{
    cte(1, 101, "D");
    cte(2, 102, "D", 0);
    cte(3, 103, "P");
    // The mode combo must be filled before the loop picks from it by index: 0 is Normal and 1 is
    // FS-DA.
    w->carregarModosCTe();
    w->carregarMotivosContingencia("Falha de comunicação");
    const QString envio = "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver "
                          "caso tenha CTe em Processamento.";
    const QString resolve = "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso "
                            "tenha CTe em Digitação.";
    const QString motivo = "Atenção! Informe o motivo da Contingência para prosseguir! ";
    // An empty list of warnings means the selection passes. The second row expects two warnings in
    // that order, so the check does not stop at the first. One open CT-e beside a good one refuses
    // the whole selection, and the last row shows that a resolve does not ask for the contingency
    // reason even in FS-DA.
    const struct {
        const char *caso;
        std::initializer_list<int> ids;
        const char *operacao;
        int modo;
        bool comMotivo;
        QStringList avisos;
    } casos[] = {
        {"typing and closed", {1}, "E", 0, false, {}},
        {"nothing ticked, FS-DA without reason", {}, "E", 1, false,
         {"Atenção! Selecione um CTe para prosseguir! ", motivo}},
        {"FS-DA with its reason", {1}, "E", 1, true, {}},
        {"an open CT-e", {1, 2}, "E", 0, false, {envio}},
        {"send of one in processing", {3}, "E", 0, false, {envio}},
        {"resolve of one in typing", {1}, "R", 0, false, {resolve}},
        {"resolve in processing", {3}, "R", 1, false, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        selecionados(c.ids);
        w->comboModo->SetItemIndex(c.modo);
        // Index -1 leaves the combo without a choice, which is what counts as no reason given.
        w->comboMotivoContingencia->SetItemIndex(c.comMotivo ? 0 : -1);
        MessageScript mensagens;
        EXPECT_EQ(w->verificaSelecaoEnvioCTe(c.operacao), c.avisos.isEmpty());
        EXPECT_EQ(mensagens.texts(), c.avisos);
    }
}

TEST_F(EnvioCTe, CTeOfALoadWaitForTheNFeOfTheirTripOrders)
{
    cte(1, 101, "D");
    cte(2, 102, "D");
    // CT-e and NF-e meet through the trip's order: CT-e 101 has trip 81 with order 400, whose
    // outgoing note 1001 is NF-e 11. In the same way CT-e 102 leads to NF-e 12 through order 401.
    // One note is in state D and the other in P, and both count as not authorised.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
         "sequencial_pedido) VALUES (1001, 1, 40, 400), (1002, 1, 40, 401)");
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, sequencial_nota_saida, "
         "numero_documento) VALUES (1, 1, 'D', 1001, '11'), (2, 1, 'P', 1002, '12')");
    exec("INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES (81, 1, 40), (82, 2, 40)");
    exec("INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES (81, 400), (82, 401)");
    // List 14 holds the load number here, while the trip entry puts trip ids in it. The load tab
    // is made visible as well, since this check concerns CT-e handled from a load.
    InsereClausulaIn(14, 40);
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetRomaneio), true);
    selecionados({1, 2});
    MessageScript mensagens;
    EXPECT_FALSE(w->verificaSelecaoEnvioCTe("E"));
    // All blocked pairs come in one warning, joined by a comma, so the user sees every note still
    // to be authorised at once.
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\r"
                                             "Verifique: \rCTe 101 - NFe 11,CTe 102 - NFe 12"});

    // Authorised notes let them go; a resolve never asks.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    mensagens.clear();
    EXPECT_TRUE(w->verificaSelecaoEnvioCTe("E"));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

// --- send ----------------------------------------------------------------------------------------

TEST_F(EnvioCTe, Layout400PostsOneCTePerRequestInTheListsOrderAndSkipsOneFailingItsChecks)
{
    // Ids against numbers: the selection's order is not the list's.
    cte(1, 102, "D");
    cte(2, 101, "D");
    cte(3, 103, "D");
    // The capacity 1234567 has seven digits where six are allowed, so CT-e 3 fails its checks
    // while the other two pass.
    exec("INSERT INTO orvik_fis.cte_veiculo (id_cte, placa, capacidade_kg, uf_placa) VALUES (1, 'AAA1111', 30000, 'MS'), "
         "(2, 'BBB2222', 30000, 'MS'), (3, 'CCC3333', 1234567, 'MS')");
    // After each post the window asks the manager for the result. CT-e 1 is answered as authorised
    // and CT-e 2 as merely registered, so one run covers a finished send and a pending one.
    noManager(1, "AUTORIZADA", "Autorizado o uso do CT-e");
    noManager(2, "REGISTRADA", "Lote recebido");
    manager.xml(chave(1), "<cteProc versao=\"4.00\"><protCTe><infProt><nProt>3501</nProt></infProt></protCTe></cteProc>");
    abrirCTe({1, 2, 3});
    MessageScript mensagens;
    w->gerenciaEnvioCTe(*w->selecionarCTe());

    const QStringList textos = textosEnviados();
    ASSERT_EQ(textos.size(), 2) << log().join('\n').toStdString();
    for (const QString &t : textos)
        EXPECT_TRUE(t.startsWith("Formato=tx2\r\nincluirCTe")) << t.left(40).toStdString();
    EXPECT_TRUE(textos[0].contains(chave(2))) << "number 101 goes first";
    EXPECT_TRUE(textos[1].contains(chave(1)));
    EXPECT_TRUE(log().contains("ERRO TAG CTe 103.O campo Capacidade (KG) do Veículo CCC3333 ultrapassou 6 caracteres."))
        << log().join('\n').toStdString();

    // In SQL a null operand makes the whole concatenation null, so this one comparison proves that
    // state, protocol, date and user are all filled. Here the boolean is joined to text and reads
    // "true", not "t".
    EXPECT_EQ(scalar("SELECT situacao || '|' || numero_protocolo || '|' || to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                     "|| '|' || (usuario_transmissao = current_user) FROM orvik_fis.cte WHERE id_cte = 1"),
              "A|3501|18/12/2026 10:15:30|true");
    QDomDocument xml;
    // The stored XML is parsed instead of compared as text, so it must be well formed and may
    // differ in layout from what the manager sent.
    ASSERT_TRUE(xml.setContent(scalar("SELECT arquivo_cte FROM orvik_fis.cte WHERE id_cte = 1")));
    EXPECT_EQ(xml.documentElement().tagName(), "cteProc");
    EXPECT_EQ(xml.elementsByTagName("nProt").at(0).toElement().text(), "3501");
    EXPECT_EQ(situacao(2), "P") << "left in processing for a later resolve";
    // A CT-e that fails its checks is never posted, so it stays in typing and can be corrected and
    // sent again.
    EXPECT_EQ(situacao(3), "D");
    // The text sent is kept even though CT-e 2 has no final answer yet.
    EXPECT_FALSE(scalar("SELECT arquivo_tx2 FROM orvik_fis.cte WHERE id_cte = 2").isEmpty());
    // The sent CT-e are ticked again in the list.
    QStringList marcados;
    for (w->Q_Cte->First(); !w->Q_Cte->Eof(); w->Q_Cte->Next())
        marcados << w->Q_Cte->FieldByName("SEL").AsString();
    EXPECT_EQ(marcados, QStringList({"1", "1", "1"}));
}

TEST_F(EnvioCTe, Layout400PostsEachOfTwoCTeSharingANumberInTwoSeriesOnce)
{
    cte(1, 101, "D");
    cte(2, 101, "D");
    // Both CT-e now have the number 101 and differ only in series, so the number alone does not
    // identify a row of the list.
    exec("UPDATE orvik_fis.cte SET serie = '2' WHERE id_cte = 2");
    exec("INSERT INTO orvik_fis.cte_veiculo (id_cte, placa, capacidade_kg, uf_placa) VALUES (1, 'AAA1111', 30000, 'MS'), "
         "(2, 'BBB2222', 30000, 'MS')");
    noManager(1, "REGISTRADA", "Lote recebido");
    noManager(2, "REGISTRADA", "Lote recebido");
    abrirCTe({1, 2});
    w->gerenciaEnvioCTe(*w->selecionarCTe());
    const QStringList textos = textosEnviados();
    ASSERT_EQ(textos.size(), 2) << log().join('\n').toStdString();
    // Each contains() counts as 0 or 1, and a sum of 1 means the key is in exactly one of the two
    // posts. Finding the CT-e by number would post one of them twice and give 2 and 0. The order
    // is left open because the numbers are equal.
    EXPECT_EQ(textos[0].contains(chave(1)) + textos[1].contains(chave(1)), 1);
    EXPECT_EQ(textos[0].contains(chave(2)) + textos[1].contains(chave(2)), 1);
    EXPECT_EQ(situacao(1), "P");
    EXPECT_EQ(situacao(2), "P");
}

TEST_F(EnvioCTe, OlderLayoutsPostOneBatchAndApplyTheLinesOfTheirOwnCTe)
{
    // The layout is read from this parameter; below 4.00 all ticked CT-e travel in one post.
    exec("UPDATE orvik_nfe.parametros SET versao_modal_cte = '3.00'");
    cte(1, 101, "D");
    cte(2, 102, "D");
    const QString xml = "<cteProc><CTe/></cteProc>";
    // A batch answer has one line per CT-e with fields split by "|": protocol, key, code, text and
    // state first, and on the first line the XML last, with digits before it. The second line
    // carries the key of a CT-e that is not in the batch and stops early; it must be passed over
    // without disturbing the lines around it.
    manager.lote("3501|" + chave(1) + "|100|Autorizado o uso do CT-e|AUTORIZADA|0||| 18/12/2026 10:15:30|101|1||" +
                 "123456789" + xml + "\r\n" + "3502|" + chave(99) + "|100|Autorizado o uso do CT-e|AUTORIZADA\r\n" +
                 "3503|" + chave(2) + "|204|Rejeição: Duplicidade de CT-e|REJEITADA|0|||||102|1|\r\n");
    abrirCTe({1, 2});
    MessageScript mensagens;
    w->gerenciaEnvioCTe(*w->selecionarCTe());

    const QStringList textos = textosEnviados();
    ASSERT_EQ(textos.size(), 1);
    const QStringList linhas = textos[0].split("\r\n");
    // Fatal, because the five header lines are read by index just below.
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "incluirenviCTe");
    EXPECT_TRUE(linhas[1].startsWith("idLote="));
    EXPECT_EQ(linhas[2], "versao=3.00");
    EXPECT_EQ(linhas[3], "salvarenviCTe");
    EXPECT_EQ(linhas[4], "Formato=tx2");
    EXPECT_EQ(textos[0].count("incluirCTe"), 2);
    EXPECT_EQ(situacao(1), "A");
    // The digits in front of the XML must be gone: what is stored is the document from its first
    // tag on.
    EXPECT_EQ(scalar("SELECT arquivo_cte FROM orvik_fis.cte WHERE id_cte = 1"), xml);
    // The manager calls it REJEITADA with code 204, but a duplicate means the authority already
    // knows the document. The code decides over the state, and the CT-e waits for a resolve
    // instead of returning to typing.
    EXPECT_EQ(situacao(2), "P") << "a duplicate is processing";
    EXPECT_TRUE(log().contains("CTe 101 adicionado ao lote."));
    EXPECT_TRUE(log().contains("CTe: 101 : Resultado: 100  Autorizado o uso do CT-e"));

    // A batch in which no CT-e passes its checks is not posted.
    exec("UPDATE orvik_fis.cte SET situacao = 'D'");
    // Each CT-e fails a different check, the first by its seven-digit capacity and the second by
    // the unknown state XX, so nothing is left to put in the batch.
    exec("INSERT INTO orvik_fis.cte_veiculo (id_cte, placa, capacidade_kg, uf_placa) VALUES (1, 'AAA1111', 1234567, 'MS'), "
         "(2, 'BBB2222', 30000, 'XX')");
    w->gerenciaEnvioCTe(*w->selecionarCTe());
    // The one post counted is that of the first send; the second added none.
    EXPECT_EQ(textosEnviados().size(), 1);
    EXPECT_EQ(situacao(1), "D");
}

TEST_F(EnvioCTe, AutomaticNumberingAtTheManagerRefusesTheSend)
{
    cte(1, 101, "D");
    // With automatic numbering the manager would assign numbers itself, while the CT-e here
    // already carry theirs, so the send must stop before any post.
    manager.configuracao("cte", "NumeroAutomatico=1\r\nModoOperacao=Normal");
    abrirCTe({1});
    MessageScript mensagens;
    w->gerenciaEnvioCTe(*w->selecionarCTe());
    EXPECT_TRUE(pedidos("envia").isEmpty());
    // The refusal is written to the progress log, so the check reads the log's text and not the
    // message boxes.
    EXPECT_TRUE(w->RichProgresso->toPlainText().contains(
        "Atenção! Operação não permitida!\n    O ducumento CT-e está com numeração\n      automática ativa no ManagerEdoc."))
        << w->RichProgresso->toPlainText().toStdString();
    EXPECT_EQ(situacao(1), "D");
}

// --- states -----------------------------------------------------------------------------------------

TEST_F(EnvioCTe, EachManagerAnswerLeavesItsStateOnTheCTe)
{
    // Each row gives the manager's state and, where a resolve follows, its answer; a null answer
    // registers none and a null log line skips that check. Final states are applied straight from
    // the consult with no resolve. A rejection or a refused resolve goes back to typing and is
    // discarded once, a lost handle goes back without a discard, and a paused authority leaves the
    // CT-e in processing.
    const struct {
        const char *caso;
        const char *situacaoManager, *motivo, *resposta;
        const char *estado;
        int resolves, descartes;
        const char *linha;
    } casos[] = {
        {"authorised: applied without a resolve", "AUTORIZADA", "Autorizado o uso do CT-e", nullptr, "A", 0, 0,
         "CTe: 101 : Resultado: 100  Autorizado o uso do CT-e"},
        {"authorised without a description", "AUTORIZADA", "", nullptr, "A", 0, 0,
         "CTe: 102 : Resultado: 100  CTe Resolvido, faça as correções e transmita novamente"},
        {"denied", "DENEGADA", "Uso Denegado", nullptr, "G", 0, 0, "CTe: 103 : Resultado: 100  Uso Denegado"},
        {"cancelled at the manager", "CANCELADA", "Cancelamento homologado", nullptr, "C", 0, 0,
         "CTe: 104 : Resultado: Cancelamento homologado"},
        {"still registered", "REGISTRADA", "Lote recebido", "OK", "P", 1, 0, nullptr},
        {"rejected: resolved, then discarded", "REJEITADA", "Rejeição: IE do tomador", "OK", "D", 1, 1,
         "CTe: 106 : Resultado: 100  Rejeição: IE do tomador"},
        {"resolve refused", "ENVIADA", "", "x|EspdManCTeException|Falha no envio", "D", 1, 1,
         "EspdManCTeException Falha no envio"},
        {"handle lost", "ENVIADA", "", "x|EspdManCTeHandleNotFoundException|Handle não encontrado", "D", 1, 0,
         "EspdManCTeHandleNotFoundException Handle não encontrado"},
        {"authority paused", "REGISTRADA", "", "108|Serviço PARALISADO Momentaneamente", "P", 1, 0,
         "SEFAZ: Serviço paralizado Momentaneamente"},
    };
    // Ids follow the row order and the number is 100 plus the id, so the sixth row is CT-e 106.
    // The log lines in the table and the queries after the loop rely on this: add new rows at the
    // end.
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ++id;
        cte(id, 100 + id, "P");
        noManager(id, c.situacaoManager, c.motivo);
        manager.xml(chave(id), "<cteProc/>");
        if (c.resposta)
            manager.respostaResolve(chave(id), c.resposta);
        // Empties the log so that the expected line can only come from this row's CT-e.
        w->RichProgresso->Limpa();
        w->resolverCTe(id, chave(id));
        EXPECT_EQ(situacao(id), c.estado) << log().join('\n').toStdString();
        // Counted by key, so requests made for the other rows do not mix in.
        EXPECT_EQ(pedidosDaChave("resolve", chave(id)), c.resolves);
        EXPECT_EQ(pedidosDaChave("descarta", chave(id)), c.descartes);
        if (c.linha) {
            EXPECT_TRUE(log().contains(c.linha)) << log().join('\n').toStdString();
        }
    }
    // The denial and the cancellation ran the package (its user and date).
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.cte WHERE id_cte IN (3, 4) AND data_cancelamento IS NOT NULL"), "2");
    // CT-e 6 is the rejected one; back in typing, its emission mode must be 1.
    EXPECT_EQ(scalar("SELECT forma_emissao FROM orvik_fis.cte WHERE id_cte = 6"), "1");
    // The manager's field was "123456789", the event, then "lixo". Only the part from the first
    // tag to the closing procEventoCTe may be stored.
    EXPECT_EQ(scalar("SELECT xml_cancelamento FROM orvik_fis.cte WHERE id_cte = 4"), "<procEventoCTe id=\"4\"/></procEventoCTe>");
    EXPECT_EQ(scalar("SELECT to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI') FROM orvik_fis.cte WHERE id_cte = 4"),
              "19/12/2026 08:00");
}

// The manager's failures on each request of a send and a resolve: only its
// refusal of the resolve sends the CT-e back to typing (and discards it);
// anything else leaves it in processing, and the red log says why.
class FalhaCTe : public EnvioCTe {
protected:
    void SetUp() override
    {
        // Set before the base SetUp so that whatever it creates already finds the limit. Without
        // it, each failure in which the manager never answers would hold the test for the usual
        // time.
        setEnv("ORVIK_EDOC_TIMEOUT_TOTAL", "1");
        EnvioCTe::SetUp();
    }
};

TEST_F(FalhaCTe, OnlyTheManagersRefusalOfTheResolveSendsTheCTeBackToTyping)
{
    cte(1, 101, "D");
    // Gives the CT-e a valid vehicle so that the send passes its checks and reaches the request
    // that is made to fail.
    exec("INSERT INTO orvik_fis.cte_veiculo (id_cte, placa, capacidade_kg, uf_placa) VALUES (1, 'AAA1111', 30000, 'MS')");
    // Registered is not a final state, so a consult that works settles nothing and the run goes on
    // to the next request.
    noManager(1, "REGISTRADA", "Lote recebido");
    MessageScript mensagens;
    int descartes = 0;
    // Runs every failure against every listed request. The first function prepares the CT-e and
    // starts the send or resolve; the second checks what was left, with recusado true when the
    // manager itself refused the resolve.
    PercorreFalhas(
        peer,
        {{"send", "POST", "/ManagerAPIWeb/cte/envia", false, false, nullptr},
         {"consult", "GET", "/ManagerAPIWeb/cte/consulta", false, false, "não traz essa chave"},
         {"resolve consult", "GET", "/ManagerAPIWeb/cte/consulta", true, false, "não traz essa chave"},
         {"resolve", "POST", "/ManagerAPIWeb/cte/resolve", true, true, nullptr}},
        "EspdManCTeException",
        [&](const OperacaoManager &op) {
            // Each run changes the state, so it is put back to what the operation accepts, D for a
            // send and P for a resolve. This comes before abrirCTe, which has to list the CT-e in
            // that state.
            exec(QString("UPDATE orvik_fis.cte SET situacao = '%1' WHERE id_cte = 1").arg(op.resolve ? "P" : "D"));
            // The discards add up over all runs, so the count before the run is kept and only the
            // difference is checked.
            descartes = pedidosDaChave("descarta", chave(1));
            abrirCTe({1});
            if (op.resolve)
                w->gerenciaResolveCTe(*w->selecionarCTe());
            else
                w->gerenciaEnvioCTe(*w->selecionarCTe());
        },
        [&](const OperacaoManager &op, const FalhaManager &falha, bool recusado) {
            // A failed send also ends in processing: the manager may have received the CT-e before
            // the failure, and putting it back to typing would invite a second send.
            EXPECT_EQ(situacao(1), recusado ? "D" : "P");
            EXPECT_EQ(pedidosDaChave("descarta", chave(1)) - descartes, recusado ? 1 : 0);
            ConfereLogFalha(*w->RichProgresso, op, falha, recusado, "CTe: 101 : Resultado: 100  Lote recebido",
                            "A CTe continua em processamento");
        });
}

TEST_F(EnvioCTe, AnXmlFetchAnsweringAnExceptionKeepsWhatWasStored)
{
    cte(1, 101, "P");
    // A known old value shows whether the failed fetch overwrote the column. No XML is registered
    // at the fake manager for this key, so the fetch gets an exception as its answer.
    exec("UPDATE orvik_fis.cte SET arquivo_cte = 'anterior' WHERE id_cte = 1");
    noManager(1, "AUTORIZADA", "Autorizado o uso do CT-e");
    w->resolverCTe(1, chave(1));
    // The authorisation stands even though its XML could not be stored; the two are kept
    // separately.
    EXPECT_EQ(situacao(1), "A");
    EXPECT_EQ(scalar("SELECT arquivo_cte FROM orvik_fis.cte WHERE id_cte = 1"), "anterior");
    EXPECT_TRUE(log().join('\n').contains("O XML do CTe 101 não foi armazenado"));
    // indexOf with a regular expression needs the whole entry to match, hence the trailing ".*".
    // The position in the log is then used as the line number whose colour is read.
    EXPECT_EQ(w->RichProgresso->CorDaLinha(int(log().indexOf(QRegularExpression("O XML do CTe.*")))), QColor(Qt::red));
}

TEST_F(EnvioCTe, AResolveOutsideTheNormalModeOnlyWarns)
{
    cte(1, 101, "P");
    abrirCTe({1});
    // Index 2 is SVC-RS. It is chosen after the window has opened, so opening cannot set the combo
    // back before the resolve.
    w->comboModo->SetItemIndex(2);
    MessageScript mensagens;
    // Taken after the window's own requests, so the equal count below proves that the refused
    // resolve asked the manager nothing.
    const size_t antes = peer.requests().size();
    w->gerenciaResolveCTe(*w->selecionarCTe());
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Somente é possível utilizar o Resolve no modo Normal!"});
    EXPECT_EQ(peer.requests().size(), antes);
}

// --- status and modes -----------------------------------------------------------------------------

TEST_F(EnvioCTe, TheStatusReplyFillsTheLabelsAndTheModeWhateverItsCase)
{
    // Field names are followed by "=" and values end at "|". For SCAN and NORMAL the leading code
    // 107 is dropped and only the text kept, without the closing semicolon. The mode is matched
    // without regard to case or dash, so FSDA gives index 1 and svcrs index 2; an unknown mode
    // gives -1, and a missing field an empty text.
    const struct {
        const char *caso, *resposta;
        int indice;
        const char *ambiente, *scan, *sefaz;
    } casos[] = {
        {"full", "[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nSCAN=107|Serviço SCAN em operação|\r\n"
                 "NORMAL=107|Serviço em Operação;\r\n[Estatística]\r\nEnviadas=3",
         0, "Homologação", "Serviço SCAN em operação", "Serviço em Operação"},
        {"upper case", "AMBIENTE=Produção|MODOATUAL=NORMAL|SCAN=", 0, "Produção", "", ""},
        {"FS-DA", "AMBIENTE=P|MODOATUAL=FSDA|SCAN=", 1, "P", "", ""},
        {"SVC-RS", "AMBIENTE=P|MODOATUAL=svcrs|", 2, "P", "", ""},
        {"SVC-SP", "AMBIENTE=P|MODOATUAL=SVCSP|", 3, "P", "", ""},
        {"another mode", "AMBIENTE=P|MODOATUAL=SVCAN|", -1, "P", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const TeDocCTe::StatusCTe s = TeDocCTe::lerStatusCTe(c.resposta);
        EXPECT_EQ(s.indiceModo, c.indice);
        EXPECT_EQ(s.ambiente, c.ambiente);
        EXPECT_EQ(s.scan, c.scan);
        EXPECT_EQ(s.sefaz, c.sefaz);
    }

    // The request: the labels, the combo (another mode leaves it) and the timer.
    w->configurarParametrosEDoc(QVariant());
    w->carregarModosCTe();
    // Starts from an index that the answer does not name. The reply of row 5, the unknown mode,
    // must leave it at 3; clearing the combo would give -1.
    w->comboModo->SetItemIndex(3);
    manager.status(casos[5].resposta);
    w->consultarStatusCTe();
    EXPECT_EQ(w->comboModo->ItemIndex(), 3);
    EXPECT_FALSE(w->btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(w->TimerAtualizaStatus->isActive());
    // Calls the timer's handler directly instead of waiting for it, so that the button is ready
    // for the next status request.
    w->TimerAtualizaStatusTimer();
    manager.status("AMBIENTE=Produção|MODOATUAL=FSDA|SCAN=");
    w->consultarStatusCTe();
    EXPECT_EQ(w->lblAmbiente->text(), "Produção");
    EXPECT_EQ(w->comboModo->ItemIndex(), 1);
    // isVisibleTo asks whether the group would show if the window did. The window is not on screen
    // here, so isVisible would be false in any case.
    EXPECT_TRUE(w->GroupMotivoContingencia->isVisibleTo(w));

    // An expired certificate shows its panel and keeps the button disabled.
    w->TimerAtualizaStatusTimer();
    // The timer is stopped by hand so that finding it inactive below proves that the expired
    // certificate did not start it again; a running timer would enable the button later.
    w->TimerAtualizaStatus->stop();
    manager.status("Erro: Certificado vencido em 01/12/2026 00:00:00");
    w->consultarStatusCTe();
    EXPECT_FALSE(w->btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(w->TimerAtualizaStatus->isActive());
    EXPECT_TRUE(w->pnlStatusComunicacaoManager->isVisibleTo(w));
}

TEST_F(EnvioCTe, TheModeCombosOfEachFamilyAndTheModeTheManagerHoldsWhenTheWindowShows)
{
    w->configurarParametrosEDoc(QVariant());
    // Without permission FS-DA keeps its place under another text, so the indexes of the modes
    // after it do not move.
    w->vPermiteContigenciaFSDA = false;
    w->carregarModosCTe();
    EXPECT_EQ(itens(w->comboModo), QStringList({"Normal", "FS-DA (Desabilitado)", "SVC-RS", "SVC-SP"}));
    w->vPermiteContigenciaFSDA = true;
    w->carregarModosNFe();
    EXPECT_EQ(itens(w->comboModo), QStringList({"Normal", "FS-DA", "SVC-RS", "EPEC"})) << "a company in MS";
    // The third NF-e mode depends on the company's state: SVC-RS for MS and SVC-AN for SP. The
    // change also holds for the table below, whose first row expects SVC-AN at index 2.
    exec("UPDATE orvik_fis.empresa SET uf = 'SP' WHERE codigo_empresa = 1");
    w->carregarModosNFe();
    EXPECT_EQ(w->comboModo->itemText(2), "SVC-AN");

    const struct {
        const char *caso;
        QWidget *aba;
        const char *resposta;
        int indice;
        const char *caminho;
    } casos[] = {
        {"NF-e in SVC-AN", w->TabSheetNFe, "ModoOperacao=svcan|Ambiente=2", 2, "/ManagerAPIWeb/nfe/modo"},
        {"NF-e in EPEC", w->TabSheetNFe, "Ambiente=2\r\nModoOperacao=EPEC\r\n", 3, "/ManagerAPIWeb/nfe/modo"},
        {"MDF-e normal", w->TabSheetMDFe, "ModoOperacao=Normal|", 0, "/ManagerAPIWeb/mdfe/modo"},
        {"CT-e in FS-DA", w->TabSheetCTe, "ModoOperacao=FSDA|Ambiente=2|", 1, "/ManagerAPIWeb/cte/modo"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The current tab decides which family is asked, as the expected path shows. It is made
        // visible first so that it can become the current one.
        w->PageControl1->setTabVisible(w->PageControl1->indexOf(c.aba), true);
        w->PageControl1->setCurrentWidget(c.aba);
        // Starting from Normal, an index of 1, 2 or 3 afterwards can only come from the manager's
        // answer.
        w->comboModo->SetItemIndex(0);
        manager.modoCTe(c.resposta);
        w->carregarModoManager();
        EXPECT_EQ(w->comboModo->ItemIndex(), c.indice);
        // The reason is hidden only in Normal; every other mode read from the manager shows it.
        EXPECT_EQ(w->GroupMotivoContingencia->isVisibleTo(w), c.indice != 0);
        EXPECT_EQ(peer.lastRequest().path, c.caminho);
        EXPECT_FALSE(w->FSemControle);
    }

    // A manager that does not answer: a process without control.
    peer.on("GET", "/ManagerAPIWeb/cte/modo", FakeReply{503, "indisponível", "text/plain"});
    w->carregarModoManager();
    EXPECT_TRUE(w->FSemControle);
    EXPECT_TRUE(w->pnlStatusComunicacaoManager->isVisibleTo(w));
    EXPECT_TRUE(w->memoStatusComunicacao->Text().contains(
        "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
}

TEST_F(EnvioCTe, AModeChangeAsksTheManagerWithoutTheDash)
{
    w->configurarParametrosEDoc(QVariant());
    w->carregarModosCTe();
    w->comboModo->SetItemIndex(1);
    MessageScript mensagens;
    // The description shown to the user has a dash, FS-DA, but the manager expects FSDA, so it
    // must be removed from the query and kept in the message.
    w->alterarModoCTe(w->formaEmissaoSelecionadaCTe().descricao);
    // For FS-DA the mode change is the last request made; no status request follows it as it does
    // for SVC-SP below.
    EXPECT_EQ(peer.lastRequest().query, "Modo=FSDA");
    EXPECT_TRUE(w->GroupMotivoContingencia->isVisibleTo(w));
    EXPECT_EQ(mensagens.texts(), QStringList{"Modo de Emissão alterado com sucesso para Contingência FS-DA\r"
                                             "Informe o Motivo da Contingência."});

    w->comboModo->SetItemIndex(3);
    mensagens.clear();
    w->alterarModoCTe(w->formaEmissaoSelecionadaCTe().descricao);
    // Looks among the mode requests because the most recent request of all is now the status
    // query.
    EXPECT_EQ(pedidos("modo").last().query, "Modo=SVCSP");
    EXPECT_EQ(peer.lastRequest().path, "/ManagerAPIWeb/cte/status") << "the status follows";
    EXPECT_FALSE(w->GroupMotivoContingencia->isVisibleTo(w));
    EXPECT_EQ(mensagens.texts(), QStringList{"Modo de Emissão alterado com sucesso para SVC-SP"});

    // The answer has the form of an exception: a first field, the class and the text, split by
    // "|". The warning must show the last two joined by a space, and no success message may
    // appear.
    manager.resposta("cte", "modo", "x|EspdManCTeException|Modo inválido");
    mensagens.clear();
    w->alterarModoCTe("SVC-RS");
    EXPECT_EQ(mensagens.texts(), QStringList{"Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                                             "Progresso!\rEspdManCTeException Modo inválido"});
}
