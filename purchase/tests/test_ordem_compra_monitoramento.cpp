// The monitoring of an order's properties in the editor: shown only with the
// monitoring service in use, the number required to close the order, and the
// rancher and property the cattle is received from with their checks.
#include "OrdemCompraDetalheFixture.h"

#include "framework/testing/FakeHttpPeer.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RadioGroup.h"
#include "purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include <QFrame>

using namespace orvik;
using namespace purchase::testing;

namespace {

// Base of both monitoring suites: it adds to the parent fixture one payment row that covers 100
// percent of order 1, the order that the tests open in the editor.
class MonitoramentoTest : public DetalheTest {
protected:
    void SetUp() override
    {
        // The parent set-up runs first because the insert refers to order 1 and needs the database
        // ready to take it.
        DetalheTest::SetUp();
        exec("INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado, "
             "codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, data, porcentagem) "
             "VALUES (1, 1, 7, 9, 'PR', CURRENT_DATE + 30, 100)");
    }
};

// Runs the same order with the service off and then on, so each expectation is written as a
// comparison with `servico`. Afterwards the order is put in the closed state to see both number
// fields locked.
TEST_F(MonitoramentoTest, ShownOnlyWithTheServiceAndRequiredToClose)
{
    abre("O");
    MessageScript script;
    // Confirmations starting with "Deseja" are answered Yes so that they don't stop the closing
    // attempt; for other messages the responder returns no answer of its own.
    script.responder = [](const ShownMessage &m) {
        return m.text.startsWith("Deseja") ? std::optional<int>(mrYes) : std::nullopt;
    };
    for (const int servico : {0, 1}) {
        SCOPED_TRACE(servico);
        // The parameter is changed before the editor opens, so each pass gets a new editor built
        // under its own setting.
        exec(QString("UPDATE orvik_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = %1").arg(servico));
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            EXPECT_EQ(!e.pnlNumeroMonitoramentoTac->isHidden(), servico == 1);
            EXPECT_EQ(abaVisivel(e.tbPropriedadeRecebimento), servico == 1);
            // The field stays enabled in both passes; with the service off it is the panel around
            // it that is hidden.
            EXPECT_TRUE(e.DBEdtNumeroTAC->isEnabled());
            // The number is still empty here. With `servico` 0 the check passes regardless; with 1
            // it returns false and shows the message read next.
            EXPECT_EQ(e.ValidaNumeroMonitoramentoTac(), servico == 0);
            if (servico == 1) {
                EXPECT_EQ(script.texts().last().toStdString(),
                          "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
                // The refusal may leave the click as an AbortException. It is swallowed here
                // because the proof lies in the message and in the stored state, which must still
                // be "PE".
                try {
                    e.SpeedButton25->Click();
                } catch (const AbortException &) {
                }
                EXPECT_EQ(script.texts().last().toStdString(),
                          "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
                EXPECT_EQ(scalar("SELECT situacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                          "PE");
                // The number is set on the list's dataset and not posted, so the check that
                // follows must accept the value held in the record being edited, not one read back
                // from the table.
                lista->MainTable->FieldByName("NUMERO_MONITORAMENTO_TAC").SetAsString("TAC-77");
                EXPECT_TRUE(e.ValidaNumeroMonitoramentoTac());
            }
        });
    }
    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 1");
    // The state was changed directly in the database, behind the list's back. Searching again
    // brings the new value into the list before the editor opens on it.
    lista->B_Localiza->Click();
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(e.DBEdtNumeroTAC->isEnabled());
        EXPECT_FALSE(e.edtMonitTacReceb->isEnabled());
    });
}

// Walks one open editor through refused and accepted codes in sequence. The steps depend on each
// other: the property checks need the rancher accepted just before them, and the last step empties
// that rancher again.
TEST_F(MonitoramentoTest, ReceivingRancherAndProperty)
{
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        Query &t = *lista->MainTable;
        // Imitates typing a code and leaving the field: the value goes into the dataset, then
        // `sai` triggers the exit check and tells whether the exit was accepted.
        auto rancher = [&](int codigo) {
            t.FieldByName("CODIGO_ENTIDADE_RECEB").SetAsInteger(codigo);
            return sai(e.edtPecuaristaReceb);
        };
        auto propriedade = [&](int id) {
            t.FieldByName("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(id);
            return sai(e.edtPropriedadeReceb);
        };
        // Without a rancher no property can be looked up.
        try {
            // The rancher is still empty at this point, so this has to come before the first call
            // of `rancher`.
            e.btnPropriedadeReceb->Click();
        } catch (const AbortException &) {
        }
        EXPECT_EQ(script.texts().last().toStdString(), "Informe o pecuarista!!");

        EXPECT_FALSE(rancher(121));
        EXPECT_EQ(script.texts().last().toStdString(),
                  "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        // The exit result is left unchecked for this code; what matters is the message and that no
        // name is filled in.
        rancher(120);
        EXPECT_EQ(script.texts().last().toStdString(), "O Código selecionado não é um pecuarista válido! ");
        EXPECT_TRUE(t.FieldByName("NOME_ENTIDADE_RECEB").IsNull());
        EXPECT_TRUE(rancher(111));
        EXPECT_EQ(t.FieldByName("NOME_ENTIDADE_RECEB").AsString(), "Agropecuária Jurídica Ltda");
        // The typed code and the stored key differ: code 111 resolves to entity id 11, and it is
        // the id that identifies the owner.
        EXPECT_EQ(t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").AsInteger(), 11);

        // Another rancher's property is refused; his own is taken.
        const int mensagens = script.texts().size();
        // Property 100 does not belong to entity 11. The message count was taken just before, so
        // any growth comes from this refusal and not from the rancher checks above.
        propriedade(100);
        EXPECT_GT(script.texts().size(), mensagens);
        EXPECT_TRUE(t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").IsNull());
        EXPECT_TRUE(propriedade(101));
        EXPECT_EQ(t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").AsString(), "Fazenda Cento e Um");
        // Zero stands for "no property": leaving the field is accepted and the description of
        // property 101 is cleared, not kept.
        EXPECT_TRUE(propriedade(0));
        EXPECT_TRUE(t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").IsNull());

        // Zero works the same way for the rancher, and the owner id resolved earlier is cleared
        // with it.
        EXPECT_TRUE(rancher(0));
        EXPECT_TRUE(t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").IsNull());
        e.PageControl1->setCurrentWidget(e.tbPropriedadeRecebimento);
        foto(e, "ordem_compra_propriedade_recebimento");
    });
}

} // namespace

namespace {

using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

// The monitoring service faked on 127.0.0.1: the order's property and the
// receiving property both known to it.
class SolicitacaoTest : public MonitoramentoTest {
protected:
    // The order matters: the base rows come first, then the service configuration, then the faked
    // routes, and the list is opened last so that it starts with all of them in place.
    void SetUp() override
    {
        MonitoramentoTest::SetUp();
        // Points the service's address at the fake peer and gives each resource its path. The
        // integration codes are built from the ids, so entity 10 becomes "PEC-10" and property 100
        // "FAZ-100", which lets a test predict the request body. Order 1 receives from entity 11
        // at property 101.
        exec(QString(R"SQL(
UPDATE orvik_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1, niceplanet_id_api = 1,
       niceplanet_codigo_unidade = 'UN01';
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
  VALUES (1, 'SMGEO', '%1', 'compras@frigorifico.example', 'segredo-123', 'frigorifico');
INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (11, 1, 'autenticacao', '/auth'), (12, 1, 'solicitacao', '/solicitacao'),
         (13, 1, 'Solicitacao_Consulta', '/solicitacao'), (14, 1, 'monitoramento', '/monitoramento');
UPDATE orvik_pec.pecuarista SET id_integracao = 'PEC-' || id_entidade;
UPDATE orvik_pec.propriedade_rural SET codigo_fazenda_integracao = 'FAZ-' || id_propriedade_rural;
UPDATE orvik_pec.ordem_compra_gado SET id_entidade_proprietario_receb = 11, id_propriedade_rural_receb = 101
 WHERE id_ordem_compra_gado = 1;
)SQL")
                 .arg(peer.url()));
        peer.on("POST", "/auth", FakeReply{200, R"({"X-Token":"tok-abc","message":""})"});
        // The id returned here, 321, is the one in the two GET paths below; a consultation reaches
        // those replies only if the id was stored and reused.
        peer.on("POST", "/solicitacao",
                FakeReply{200, R"({"status":"ok","status_solicitacao":"0","insert_id":321})"});
        // State 2 is the answered one, shown as "Respondida" in the list; a new request starts at
        // 0.
        peer.on("GET", "/solicitacao/321", FakeReply{200, R"([{"status":"ok","status_solicitacao":"2"}])"});
        // The slashes in the PDF address are escaped as JSON allows, so the stored link must come
        // out with plain slashes.
        peer.on("GET", "/monitoramento/321",
                FakeReply{200, R"([{"id":55,"situacao":"1","biomas":"Cerrado","parecer":"Sem restrições",)"
                               R"("PDF":"https:\/\/laudos.example\/55.pdf"}])"});
        abre("O");
    }

    // A request row as the service left it.
    void solicitacao(int id, const QString &ordem, int propriedade, const QString &idSolicitacao, int situacao,
                     const QString &monitoramento = "NULL")
    {
        // `ordem` and `monitoramento` go in without quotes, so the text "NULL" becomes a real SQL
        // null, while the request id is quoted as text. Rows planted on the same day share their
        // date, so the date alone cannot decide their order.
        exec(QString("INSERT INTO orvik_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, "
                     "id_ordem_compra_gado, id_propriedade_rural, id_solicitacao, situacao_solicitacao, "
                     "id_monitoramento, data_solicitacao) VALUES (%1, %2, %3, '%4', %5, %6, CURRENT_DATE)")
                 .arg(id)
                 .arg(ordem)
                 .arg(propriedade)
                 .arg(idSolicitacao)
                 .arg(situacao)
                 .arg(monitoramento));
    }

    // Answers the request dialog: the property at `indice`, the priority and the observation.
    void responde(int indice, int prioridade, const QString &observacao, bool confirma = true)
    {
        // Must be called before the click that opens the dialog, since a modal dialog holds that
        // click until it is closed. The arguments are captured by copy because the handler runs
        // after this method has returned.
        ModalScript::current()->then([=, this](QDialog &d) {
            auto *f = qobject_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento *>(&d);
            ASSERT_TRUE(f);
            // Noted while the dialog is open, so the test can check after the click whether a
            // choice of property was offered.
            dialogoComDuas = !f->pnlPropriedade->isHidden();
            // Index 0 leaves the preselected property alone. For another index the signal is
            // emitted by hand, because `setCurrentIndex` does not raise `activated`, which Qt
            // reserves for a user's choice.
            if (indice > 0) {
                f->cbPropriedade->setCurrentIndex(indice);
                emit f->cbPropriedade->activated(indice);
            }
            f->rgPrioridade->SetItemIndex(prioridade);
            f->mmObservacao->SetText(observacao);
            (confirma ? f->btnSolicitar : f->btnCancelar)->Click();
        });
    }

    // For clicks that are expected to be refused: whether the refusal aborts or simply returns,
    // the checks after it still run.
    static void clica(SpeedButton *b)
    {
        try {
            b->Click();
        } catch (const AbortException &) {
        }
    }

    int enviadas() const
    {
        int n = 0;
        // Counts new requests only. Authentication has another path, and a consultation is a GET
        // on "/solicitacao/321", so neither adds to the number.
        for (const auto &r : peer.requests())
            n += r.path == QLatin1String("/solicitacao") && r.method == "POST";
        return n;
    }

    // Google Test builds a new fixture for each test, so the request history starts empty and
    // `enviadas` needs no reset.
    FakeHttpPeer peer;
    bool dialogoComDuas = false;
};

TEST_F(SolicitacaoTest, ListsTheOrdersRequestsAndThoseOfItsPropertiesOutsideAnyOrder)
{
    // Of the four requests two belong in the list: 900 is the order's own, and 901 has no order
    // but concerns property 101, where order 1 receives its cattle. The other two each fail one
    // condition.
    solicitacao(1, "1", 100, "900", 2, "77");
    solicitacao(2, "NULL", 101, "901", 1);
    solicitacao(3, "NULL", 102, "902", 1);   // another property
    solicitacao(4, "3", 101, "903", 1);      // another order
    // A result row with neither order nor property. Its monitoring id 77 is its only tie to
    // request 900.
    exec("INSERT INTO orvik_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_monitoramento, "
         "situacao_monitoramento, bioma, link_pdf_resultado) VALUES (9, 77, 3, 'Amazônia', 'https://laudos.example/77.pdf')");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(abaVisivel(e.tabMonitoramento));
        Query &q = *e.Q_OrdemCompraMonitoramento;
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << QString("%1 %2 %3 %4").arg(q.FieldByName("ID_SOLICITACAO").AsString(),
                                                 q.FieldByName("DESCRICAO_SOLICITACAO").AsString(),
                                                 q.FieldByName("PROPRIEDADE_PRINCIPAL").AsString(),
                                                 q.FieldByName("PROPRIEDADE_RECEBIMENTO").AsString());
        // The last two figures flag the main and the receiving property: 901 is for 101, hence "0
        // 1", and 900 is for 100, hence "1 0".
        EXPECT_EQ(linhas, QStringList({"901 Em Análise 0 1", "900 Respondida 1 0"}));
        // The newest has no result yet; the answered one shows its monitoring.
        q.First();
        EXPECT_TRUE(e.Q_Monitoramento->IsEmpty());
        q.Last();
        // Two rows carry monitoring id 77, the request itself and result row 9, so the test
        // locates row 9 by key and does not rely on its position.
        ASSERT_EQ(e.Q_Monitoramento->RecordCount(), 2);
        ASSERT_TRUE(e.Q_Monitoramento->Locate("ID_ORDEM_COMPRA_MONITORAMENTO", 9));
        EXPECT_EQ(e.Q_Monitoramento->FieldByName("DESCRICAO_MONITORAMENTO").AsString(), "Bloqueado");
        EXPECT_EQ(e.Q_Monitoramento->FieldByName("BIOMA").AsString(), "Amazônia");
        EXPECT_EQ(e.cxGridMonitoramentoView->ColumnByFieldName("LINK_PDF_RESULTADO")->Kind(), ColumnKind::Hyperlink);
        EXPECT_FALSE(e.cxGridSolicitacaoView->Editing());
        EXPECT_FALSE(e.cxGridMonitoramentoView->Editing());
        e.PageControl2->setCurrentWidget(e.tabMonitoramento);
        foto(e, "ordem_compra_monitoramento");
    });
}

// Follows one request through its life: sent, stored as open, consulted, answered, and then
// followed by a second one. The button's caption changes with the state of the last request.
TEST_F(SolicitacaoTest, NewRequestThenConsultFillsTheMonitoringNumber)
{
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        MessageScript script;
        // From the tab a request is always new; the dialog offers both properties.
        responde(0, 1, "Embarque amanhã");
        e.bNovaSolicitacao->Click();
        EXPECT_TRUE(dialogoComDuas);
        EXPECT_EQ(script.texts(), QStringList({"Operação realizada com sucesso!"}));
        // The body is compared as text, so the order of the keys counts too. Index 1 in the
        // priority group is sent as "1".
        EXPECT_EQ(QString::fromUtf8(peer.lastRequest().body),
                  R"({"pecuarista":"PEC-10","propriedade":"FAZ-100","unidade_origem":"UN01","prioridade":"1",)"
                  R"("observacoes":"Embarque amanhã"})");
        EXPECT_EQ(campo("PRIORIDADE_SOLICITACAO").AsInteger(), 1);
        // The parts are joined with `||`, which gives null if any part is null, so this one
        // comparison also proves that every column was filled.
        EXPECT_EQ(scalar("SELECT id_ordem_compra_gado || ' ' || id_propriedade_rural || ' ' || id_solicitacao || ' ' || "
                         "situacao_solicitacao || ' ' || (usuario_solicitacao = session_user) || ' ' || "
                         "(data_solicitacao IS NOT NULL) FROM orvik_pec.ordem_compra_monitoramento"),
                  "1 100 321 0 true true");
        EXPECT_EQ(e.btnIntegracaoNicePlanet->text(), "Consultar Monitoramento");

        // The property's button consults the open request and takes its result.
        e.btnIntegracaoNicePlanet->Click();
        // Still one: the button consulted request 321 and did not send another.
        EXPECT_EQ(enviadas(), 1);
        EXPECT_EQ(scalar("SELECT situacao_solicitacao || ' ' || id_monitoramento || ' ' || situacao_monitoramento || ' ' "
                         "|| bioma || ' ' || link_pdf_resultado FROM orvik_pec.ordem_compra_monitoramento"),
                  "2 55 1 Cerrado https://laudos.example/55.pdf");
        // The monitoring id 55 becomes the order's number, since the request was for property 100,
        // the main one. It must reach both the table and the open editor's field.
        EXPECT_EQ(scalar("SELECT numero_monitoramento_tac FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                  "55");
        EXPECT_EQ(e.DBEdtNumeroTAC->text(), "55");
        EXPECT_EQ(e.btnIntegracaoNicePlanet->text(), "Solicitar Monitoramento");
        EXPECT_EQ(e.Q_Monitoramento->RecordCount(), 1);

        // Answered, the same button starts a new request.
        responde(0, 0, "");
        e.btnIntegracaoNicePlanet->Click();
        // This button already stands for one property, so the dialog hides the choice that it
        // offered from the tab.
        EXPECT_FALSE(dialogoComDuas);
        EXPECT_EQ(enviadas(), 2);
    });
}

// Three refusals in one editor, each followed by the count of requests sent, which must stay at
// zero throughout.
TEST_F(SolicitacaoTest, RefusalsSendNothing)
{
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // A cancelled dialog sends and stores nothing.
        responde(0, 1, "x", false);
        clica(e.bNovaSolicitacao);
        EXPECT_EQ(enviadas(), 0);

        // A pending request of the chosen property blocks another.
        solicitacao(1, "1", 101, "800", 3);   // refused: does not block
        // Both rows are added while the editor is already open, so the refusal has to come from
        // data read at the click and not from what was loaded on opening.
        solicitacao(2, "1", 100, "801", 0);
        responde(0, 0, "");
        clica(e.bNovaSolicitacao);
        EXPECT_EQ(script.texts().last(), "Operação não permitida! Já existe uma Solicitação Pendente");
        EXPECT_EQ(enviadas(), 0);

        // A property without CAR.
        exec("UPDATE orvik_pec.propriedade_rural SET numero_car = ' ' WHERE id_propriedade_rural = 101");
        // Index 1 picks property 101. Its earlier request is in state 3 and doesn't block, so the
        // check for the CAR number is reached; a single space counts as no number.
        responde(1, 0, "");
        clica(e.bNovaSolicitacao);
        EXPECT_EQ(script.texts().last(),
                  "É Necessário informar o número do car, verifique o cadastro da propriedade rural!");
        EXPECT_EQ(enviadas(), 0);
        // The two rows are the ones planted above, so none of the refused attempts left a record.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.ordem_compra_monitoramento"), "2");
    });
}

TEST_F(SolicitacaoTest, RefusedRequestIsStoredWithItsMessage)
{
    // Registered after the set-up, this reply takes the place of the successful one. The HTTP
    // status is still 200, so the refusal can be recognised only from the body.
    peer.on("POST", "/solicitacao", FakeReply{200, R"({"status":"error","message":"Propriedade sem CAR ativo"})"});
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        responde(1, 0, "");
        e.bNovaSolicitacao->Click();
        EXPECT_EQ(script.texts().last(), "Propriedade sem CAR ativo");
        // No id came back, so `id_solicitacao` is null and needs COALESCE, or the whole joined
        // text would be null. The attempt is kept in state 3 with the service's message.
        EXPECT_EQ(scalar("SELECT id_propriedade_rural || ' ' || situacao_solicitacao || ' ' || mensagem || ' ' || "
                         "COALESCE(id_solicitacao, '-') FROM orvik_pec.ordem_compra_monitoramento"),
                  "101 3 Propriedade sem CAR ativo -");
    });
}

TEST_F(SolicitacaoTest, ConsultFromTheTabUsesTheRequestsPropertyAndFillsItsNumber)
{
    // Request id 321 matches the faked consultation paths, and property 101 is the receiving one,
    // which decides the field that the number goes to.
    solicitacao(1, "1", 101, "321", 1);
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        ASSERT_FALSE(e.Q_OrdemCompraMonitoramento->IsEmpty());
        e.btnAtualizaSolicitacao->Click();
        EXPECT_EQ(scalar("SELECT situacao_solicitacao || ' ' || id_monitoramento FROM "
                         "orvik_pec.ordem_compra_monitoramento"),
                  "2 55");
        // The result fills the receiving property's number and leaves the main one empty, the
        // reverse of a consultation for property 100.
        EXPECT_EQ(scalar("SELECT COALESCE(numero_monit_tac_receb, '-') || ' ' || COALESCE(numero_monitoramento_tac, '-') "
                         "FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                  "55 -");
        EXPECT_EQ(e.Q_OrdemCompraMonitoramento->FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO").AsInteger(), 1);
    });
    // The logged calls name the order.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE identificador NOT LIKE '%- 1'"), "0");
}

} // namespace
