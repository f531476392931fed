// The state buttons of the list and of the editor: closing with the
// justification of prices above the table in one transaction, the approval
// with its webhook (a fake service on 127.0.0.1) and which buttons each state
// offers.
#include "OrdemCompraDetalheFixture.h"

#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "purchase/U_JustificativaOrdemCompraGado.h"
#include "purchase/U_OrdemCompraJustificativaPreco.h"
#include "purchase/Webhooks.API.OrdemCompraAnimais.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <functional>

using namespace orvik;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;
using purchase::testing::DetalheTest;

namespace {

class EstadosTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"SQL(
UPDATE orvik_pec.parametros SET aprovacao_ordem_compra = 1;
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento) VALUES (1, 'Boi', 5001);
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, peso_medio, valor_arroba, situacao) VALUES (1, 1, 1, 3, 18.5, 310.33, 'AM');
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
  codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, data, porcentagem) VALUES
  (1, 1, 7, 9, 'PR', DATE '2026-03-05', 60), (2, 1, 7, 9, 'PR', DATE '2026-04-05', 40),
  (3, 3, 7, 9, 'VI', CURRENT_DATE, 100);
)SQL");
    }

    QString situacao(int id)
    {
        return scalar(QString("SELECT situacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(id));
    }

    // Answers yes to every question.
    static void sim(MessageScript &script)
    {
        script.responder = [](const ShownMessage &m) {
            return m.text.startsWith("Deseja") ? std::optional<int>(mrYes) : std::nullopt;
        };
    }

    // A click whose step refuses silently, as the window's event loop takes it.
    static void clica(SpeedButton *b)
    {
        try {
            b->Click();
        } catch (const AbortException &) {
        }
    }

    static void login(ModalScript &modal, const char *usuario, const char *senha)
    {
        modal.then([usuario, senha](QDialog &d) {
            auto &l = static_cast<TF_LoginOrdemCompra &>(d);
            l.Edit1->setText(usuario);
            l.Edit2->clear();
            QTest::keyClicks(l.Edit2, senha);
            l.B_Ok->Click();
        });
    }
};

// A close with a price above the table asks its justification even when
// prices within it approve the order; leaving it blank or cancelling keeps
// the order pending in the database. Without such a price the order is
// approved at once with its history row.
TEST_F(EstadosTest, CloseJustifiesPricesAboveTheTableInOneTransaction)
{
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET aprovacao_preco_acima_wf = 1");
    abre("O");
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    MessageScript script;
    sim(script);

    struct Caso {
        const char *texto;   // nullptr: "C&ancelar"
        QString aviso;
        QString situacao;
    };
    const Caso casos[] = {{nullptr, "", "PE"},
                          {"   ", "Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços", "PE"},
                          {"Boi gordo de exportação", "", "FE"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto ? c.texto : "cancelar");
        script.clear();
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &j = static_cast<TF_OrdemCompraJustificativaPreco &>(d);
            if (!c.texto) {
                j.B_Cancelar->Click();
                return;
            }
            j.MemoJustificativa->setPlainText(c.texto);
            j.B_Sair->Click();
        });
        clica(lista->SpeedButton1);
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(script.texts().filter("Atenção").value(0), c.aviso);
        EXPECT_EQ(situacao(1), c.situacao);
        EXPECT_EQ(lista->MainTable->FieldByName("Situação").AsString(), c.situacao);
    }
    EXPECT_EQ(scalar("SELECT justificativa_acima_tabela || '|' || (usuario_fechamento = session_user) || '|' || "
                     "(data_fechamento IS NOT NULL) FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "Boi gordo de exportação|true|true");
    EXPECT_FALSE(lista->MainTable->UpdatesPending());
    EXPECT_EQ(lista->SpeedButton1->toolTip(), "Desfazer fechamento");
    // The approval workflow receives the order's attachment.
    EXPECT_EQ(scalar("SELECT COUNT(*) || ' ' || MIN(nome_anexo) || ' ' || MIN(substr(encode(anexo, 'escape'), 1, 4)) "
                     "FROM orvik_ger.workflow_anexo WHERE id_tabela_base = 8 AND chave = '1'"),
              "1 OC_MATERIA_PRIMA1 %PDF");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.historico_aprovacao_compra"), "0");

    // Undoing the close: pending, without closing date and user.
    clica(lista->SpeedButton1);
    EXPECT_EQ(situacao(1), "PE");
    EXPECT_TRUE(lista->MainTable->FieldByName("DATA_FECHAMENTO").IsNull());
    EXPECT_EQ(lista->SpeedButton1->toolTip(), "Fecha Ordem Compra");

    // No price above the table: approved at once.
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 3));
    ModalScript nenhum;
    clica(lista->SpeedButton1);
    EXPECT_EQ(situacao(3), "AP");
    EXPECT_EQ(scalar("SELECT string_agg(tipo, ',') FROM orvik_pec.historico_aprovacao_compra "
                     "WHERE id_ordem_compra_gado = 3"),
              "AP");
}

// The typed user's approval right for the order's company decides; a refused
// webhook undoes the approval; an approval sends the order document and its
// undoing the deletion; without the resource nothing is sent.
TEST_F(EstadosTest, ApprovalAndItsWebhookAreOneTransaction)
{
    FakeHttpPeer peer;
    exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'KestrovaWebhooks', '" +
         peer.url() + "');"
         "INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
         "stored_procedure) VALUES (10, 1, 'OrdemCompraAnimais', 'webhooks/ordem-compra');"
         "INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (2, 'comprador');"
         "UPDATE orvik_pec.ordem_compra_gado SET situacao = 'FE', data_embarque = DATE '2026-02-01', "
         "id_destino_abate = 1 WHERE id_ordem_compra_gado = 1");
    abre("O");
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    MessageScript script;
    sim(script);
    auto aprova = [&] {
        ModalScript modal;
        login(modal, "comprador", "compra123");
        lista->SpeedButton4Click(lista->SpeedButton4);
    };

    aprova();
    EXPECT_EQ(script.texts().last(), "Usuário sem permissão para esta operação!");
    EXPECT_EQ(peer.requestCount(), 0);
    EXPECT_EQ(situacao(1), "FE");

    exec("INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, ' COMPRADOR ')");
    peer.on("POST", "/webhooks/ordem-compra", FakeReply{200, R"({"status":"Erro","message":"Ordem recusada"})"});
    try {
        aprova();
        ADD_FAILURE() << "approved against a refusing service";
    } catch (const Error &e) {
        EXPECT_EQ(e.Message(), "Erro ao comunicar com o WebHooks \rOrdem recusada");
    }
    EXPECT_EQ(situacao(1), "FE");
    EXPECT_EQ(lista->MainTable->FieldByName("Situação").AsString(), "FE");

    peer.on("POST", "/webhooks/ordem-compra", FakeReply{200, R"({"status":"OK","message":""})"});
    aprova();
    EXPECT_EQ(situacao(1), "AP");
    EXPECT_EQ(lista->MainTable->FieldByName("Situação").AsString(), "AP");
    const QJsonObject envio = QJsonDocument::fromJson(peer.lastRequest().body).object();
    EXPECT_EQ(envio.value("operacao").toString(), "insert");
    EXPECT_EQ(envio.value("id_integracao").toInt(), 1);
    const QJsonObject dados = envio.value("dados").toObject();
    EXPECT_EQ(dados.keys(), QStringList({"cnpj", "codigo_empresa", "data_abate", "data_embarque", "data_emissao",
                                         "documento", "forma_pagamento", "funrural_livre", "id_monitoramento",
                                         "id_procedencia", "id_propriedade_rural", "itens", "pesar_balancao",
                                         "peso_morto", "rastreado", "tipo_abate"}));
    EXPECT_EQ(dados.value("documento"), QJsonValue("1"));
    EXPECT_EQ(dados.value("cnpj"), QJsonValue("123.456.789-09"));
    EXPECT_EQ(dados.value("id_procedencia"), QJsonValue(1));
    EXPECT_EQ(dados.value("data_embarque"), QJsonValue("2026-02-01 00:00:00"));
    EXPECT_EQ(dados.value("id_monitoramento"), QJsonValue());
    EXPECT_EQ(dados.value("forma_pagamento").toArray().size(), 2);
    auto json = [](const QJsonValue &v) {
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    };
    EXPECT_TRUE(json(dados.value("forma_pagamento"))
                    .contains(R"({"codigo_especie_titulo":9,"codigo_forma_pagamento":7,)"
                              R"("data_pagamento":"2026-03-05 00:00:00","porcentagem":60})"))
        << json(dados.value("forma_pagamento")).toStdString();
    EXPECT_EQ(json(dados.value("itens")), R"([{"codigo_produto":5001,"id_raca":0,"media_peso":18.5,)"
                                          R"("quantidade":3,"valor_total":17223.32,"valor_unitario":310.33}])");

    // Undoing: back to closed, with the date and user of the close and the withdrawal in the history.
    aprova();
    EXPECT_EQ(situacao(1), "FE");
    EXPECT_EQ(QJsonDocument::fromJson(peer.lastRequest().body).object().value("operacao").toString(), "delete");
    EXPECT_EQ(scalar("SELECT string_agg(tipo, ',' ORDER BY id_historico_aprovacao_compra) "
                     "FROM orvik_pec.historico_aprovacao_compra"),
              "AP,CA");
    EXPECT_EQ(lista->MainTable->FieldByName("USUARIO_FECHAMENTO").AsString(), RetornaUsuarioBanco());

    // Without the resource the approval goes through without a request.
    exec("UPDATE orvik_mat.integracao_api SET url = NULL");
    const int pedidos = peer.requestCount();
    aprova();
    EXPECT_EQ(situacao(1), "AP");
    EXPECT_EQ(peer.requestCount(), pedidos);
}

// A property blocked after the close: every state step runs the header rules
// before its commit, so the refusal leaves the state, the history and the
// webhook peer as they were, in the database and in the list's row.
TEST_F(EstadosTest, AStepTheHeaderRefusesWritesAndSendsNothing)
{
    FakeHttpPeer peer;
    peer.on("POST", "/webhooks/ordem-compra", FakeReply{200, R"({"status":"OK","message":""})"});
    exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'KestrovaWebhooks', '" +
         peer.url() + "');"
         "INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
         "stored_procedure) VALUES (10, 1, 'OrdemCompraAnimais', 'webhooks/ordem-compra');"
         "INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, 'comprador');"
         "INSERT INTO orvik_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo) "
         "VALUES (100, LOCALTIMESTAMP(0), 'B', 'Embargo ambiental')");
    abre("O");
    MessageScript script;
    sim(script);
    auto aprovaNaLista = [&] {
        ModalScript modal;
        login(modal, "comprador", "compra123");
        clica(lista->SpeedButton4);
    };
    struct Caso {
        const char *nome;
        const char *situacao;
        std::function<void()> passo;
    };
    const Caso casos[] = {
        {"approval from the list", "FE", aprovaNaLista},
        {"undoing an approval from the list", "AP", aprovaNaLista},
        {"approval in the editor", "FE",
         [&] {
             noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
                 ModalScript modal;
                 login(modal, "comprador", "compra123");
                 clica(e.SpeedButton38);
             });
         }},
        {"undoing the close from the list", "FE", [&] { clica(lista->SpeedButton1); }},
        {"cancelling from the list", "FE",
         [&] {
             ModalScript modal;
             modal.then([](QDialog &d) {
                 auto &j = static_cast<TF_JustificativaOrdemCompraGado &>(d);
                 QTest::keyClicks(j.DBMemo1, "Frete caro");
                 try {
                     j.B_Sair->Click();
                 } catch (const AbortException &) {
                     d.done(mrCancel);
                 }
             });
             clica(lista->SpeedButton2);
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QString("UPDATE orvik_pec.ordem_compra_gado SET situacao = '%1' WHERE id_ordem_compra_gado = 1")
                 .arg(c.situacao));
        lista->B_Localiza->Click();
        ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
        script.clear();
        c.passo();
        EXPECT_TRUE(script.texts().join('|').contains("Atenção! Propriedade Rural Bloqueada!")) << script.texts().join('|').toStdString();
        EXPECT_EQ(situacao(1), c.situacao);
        EXPECT_EQ(lista->MainTable->FieldByName("Situação").AsString(), c.situacao);
        EXPECT_FALSE(lista->MainTable->UpdatesPending());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.historico_aprovacao_compra"), "0");
        EXPECT_EQ(scalar("SELECT COALESCE(justificativa_cancelamento, '-') FROM orvik_pec.ordem_compra_gado "
                         "WHERE id_ordem_compra_gado = 1"),
                  "-");
        EXPECT_EQ(peer.requestCount(), 0);
    }
}

// Two orders due on one day whose instalments together exceed its cash: the
// first closes and takes its share of the day, the second is refused; every
// state step leaves the day as its recomputation gives it.
TEST_F(EstadosTest, EachStateStepKeepsTheDaysPurchaseLimitCurrent)
{
    exec("UPDATE orvik_pec.parametros SET ativa_alcada_compra = 1;"
         "UPDATE orvik_pec.item_ordem_compra_gado SET situacao = 'O';"
         "INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, 'comprador');"
         "DELETE FROM orvik_pec.forma_pagamento_ordem_compra;"
         "INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, valor_comprado, "
         "valor_faturado, caixa_disponivel) VALUES (1, CURRENT_DATE + 3, 1000, 0, 0, 1000);"
         "INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado, "
         "codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, data, porcentagem, valor_parcela) VALUES "
         "(1, 1, 7, 9, 'VI', CURRENT_DATE + 3, 100, 600), (2, 3, 7, 9, 'VI', CURRENT_DATE + 3, 100, 600)");
    abre("O");
    MessageScript script;
    sim(script);
    auto dia = [this] {
        return scalar("SELECT valor_comprado || '/' || caixa_disponivel FROM orvik_pec.alcada_compra_diaria "
                      "WHERE data = CURRENT_DATE + 3");
    };
    auto aprova = [&] {
        ModalScript modal;
        login(modal, "comprador", "compra123");
        clica(lista->SpeedButton4);
    };
    auto cancela = [&] {
        ModalScript modal;
        modal.then([](QDialog &d) {
            auto &j = static_cast<TF_JustificativaOrdemCompraGado &>(d);
            QTest::keyClicks(j.DBMemo1, "Desistencia do pecuarista");
            j.B_Sair->Click();
        });
        clica(lista->SpeedButton2);
    };
    auto fecha = [&] { clica(lista->SpeedButton1); };
    struct Passo {
        const char *nome;
        int ordem;
        std::function<void()> passo;
        const char *situacao;
        const char *dia;
    };
    const Passo passos[] = {
        {"close the first", 1, fecha, "FE", "600.00/400.00"},
        {"close the second", 3, fecha, "PE", "600.00/400.00"},
        {"approve", 1, aprova, "AP", "600.00/400.00"},
        {"undo the approval", 1, aprova, "FE", "600.00/400.00"},
        {"undo the close", 1, fecha, "PE", "0.00/1000.00"},
        {"close the second now", 3, fecha, "FE", "600.00/400.00"},
        {"cancel it", 3, cancela, "CA", "0.00/1000.00"},
        {"undo the cancellation", 3, cancela, "PE", "0.00/1000.00"},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", p.ordem));
        script.clear();
        p.passo();
        EXPECT_EQ(situacao(p.ordem), p.situacao);
        EXPECT_EQ(dia(), p.dia);
        exec("CALL pkg_alcada_compra_diaria.ajusta_saldo_na_data(1, CURRENT_DATE + 3)");
        EXPECT_EQ(dia(), p.dia);
        if (QLatin1String(p.nome) == QLatin1String("close the second")) {
            EXPECT_EQ(script.texts().value(0),
                      QString("Não foi possível fechar a Ordem de Compra, porque o \"Valor da Parcela\" com "
                              "vencimento %1 excedeu o \"Caixa Disponível\" para esta data na empresa 1!\n"
                              "Valor Parcela: 600,00, Caixa Disponível: 400,00")
                          .arg(QDate::currentDate().addDays(3).toString("dd/MM/yyyy")));
        }
    }
}

// The document of an order without terms and items, without slaughter
// destination and shipping date; an unknown order is refused by text.
TEST_F(EstadosTest, OrderDocumentEdges)
{
    const QJsonObject dados = TOrdemCompraAnimais::DadosOrdemCompraAnimais(3);
    EXPECT_EQ(dados.value("forma_pagamento").toArray().size(), 1);
    exec("DELETE FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 3");
    const QJsonObject vazio = TOrdemCompraAnimais::DadosOrdemCompraAnimais(3);
    EXPECT_EQ(vazio.value("forma_pagamento"), QJsonValue(QJsonArray()));
    EXPECT_EQ(vazio.value("itens"), QJsonValue(QJsonArray()));
    EXPECT_EQ(vazio.value("id_procedencia"), QJsonValue(0));
    EXPECT_EQ(vazio.value("data_embarque"), QJsonValue());
    EXPECT_EQ(vazio.value("rastreado"), QJsonValue(0));

    FakeHttpPeer peer;
    exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'KestrovaWebhooks', '" +
         peer.url() + "');"
         "INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
         "stored_procedure) VALUES (10, 1, 'OrdemCompraAnimais', 'webhooks/ordem-compra')");
    TOrdemCompraAnimais documento;
    QString resultado;
    documento.Post_OrdemCompraAnimais("999", "I", resultado, "N");
    EXPECT_EQ(resultado, "Ordem de Compra Animais não foi encontrada, Verifique.");
    EXPECT_EQ(peer.requestCount(), 0);
}

// Which state operation each state offers, in the list and in the editor,
// for a user who may approve and cancel.
TEST_F(EstadosTest, StateButtonsByState)
{
    exec("INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, session_user);"
         "INSERT INTO orvik_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, "
         "cancelar_ordem_compra_gado, permissao_ordem_compra_gado) VALUES (9, 9, 'Comprador', session_user, 1, 1);"
         "UPDATE orvik_pec.parametros SET bloq_negociacao_oc_aprovada = 1");
    struct Caso {
        const char *situacao;
        int modifica;
        const char *lista;    // Fechar Cancelar Calcular Aprovar: 1 on, 0 off
        const char *editor;   // Fechar Cancelar Aprovar Modificar
        const char *dicaFechar;
        bool incluiItem;
    };
    // With approvals in use a closed, approved or received order keeps its items
    // (change request or not); the other states leave the item check to the click.
    const Caso casos[] = {{"PE", 0, "1100", "110-", "Fecha Ordem Compra", true},
                          {"FE", 0, "1001", "1110", "Desfazer fechamento", false},
                          {"FE", 5, "1001", "0110", "Desfazer fechamento", false},
                          {"CA", 0, "0100", "0100", "Fecha Ordem Compra", true},
                          {"AC", 0, "0000", "0000", "Fecha Ordem Compra", true},
                          {"AP", 0, "0001", "0111", "Fecha Ordem Compra", false},
                          {"RE", 0, "0000", "0001", "Fecha Ordem Compra", false}};
    abre("O");
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(c.situacao).arg(c.modifica).toStdString());
        exec(QString("UPDATE orvik_pec.ordem_compra_gado SET situacao = '%1', id_modifica_oc = NULLIF(%2, 0) "
                     "WHERE id_ordem_compra_gado = 1")
                 .arg(c.situacao)
                 .arg(c.modifica));
        lista->B_Localiza->Click();
        ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
        lista->AtivaBotoes();
        QString naLista;
        for (SpeedButton *b : {lista->SpeedButton1, lista->SpeedButton2, lista->SpeedButton3, lista->SpeedButton4})
            naLista += b->isEnabled() ? '1' : '0';
        EXPECT_EQ(naLista, c.lista);
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            QString noEditor;
            for (SpeedButton *b : {e.SpeedButton25, e.SpeedButton28, e.SpeedButton38, e.btnModificar})
                noEditor += b->isEnabled() ? '1' : '0';
            if (c.editor[3] == '-')
                noEditor[3] = '-';
            EXPECT_EQ(noEditor, c.editor);
            EXPECT_EQ(e.SpeedButton25->toolTip(), c.dicaFechar);
            EXPECT_EQ(e.SpeedButton6->isEnabled(), c.incluiItem);
            if (c.situacao == QString("AP")) {
                // Approved under the negotiation lock: the slaughter date moves, the negotiation does not.
                EXPECT_TRUE(e.AdrockDBDateTimeEdit2->isEnabled());
                EXPECT_FALSE(e.DBEdit4->isEnabled());
                EXPECT_FALSE(e.SpeedButton15->isEnabled());
                EXPECT_EQ(e.SpeedButton38->toolTip(), "Desfazer aprovação");
            }
        });
    }
}

// With approvals in use the negotiation lock decides what an approved order
// leaves open: without it the button rules open its terms and negotiation and
// keep its dates; with it only the dates move. The approve button's own locks
// have no negotiation step: the dates of an order just approved stay locked.
TEST_F(EstadosTest, ApprovalLocksFollowTheNegotiationLock)
{
    exec("INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, session_user), "
         "(1, 'comprador');"
         "UPDATE orvik_pec.item_ordem_compra_gado SET situacao = 'O'");
    enum Passo { Mostra, Botoes, Aprova };
    struct Caso {
        int bloqueio;
        const char *situacao;
        Passo passo; // the editor as shown, its button rules run again, or approved with its button (FE -> AP)
        // Payment add, payment grid editable, slaughter date, currency edit
        bool pagamento, grade, dataAbate, moeda;
    };
    const Caso casos[] = {{0, "AP", Mostra, false, false, false, true}, {1, "AP", Mostra, false, false, true, false},
                          {0, "FE", Mostra, true, false, false, true},  {0, "AP", Botoes, true, true, false, true},
                          {1, "AP", Botoes, false, false, true, false}, {0, "FE", Botoes, true, true, false, true},
                          {1, "FE", Aprova, false, false, false, false}, {0, "FE", Aprova, false, false, false, true}};
    abre("O");
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.bloqueio).arg(c.situacao).arg(c.passo).toStdString());
        exec(QString("UPDATE orvik_pec.parametros SET bloq_negociacao_oc_aprovada = %1;"
                     "UPDATE orvik_pec.ordem_compra_gado SET situacao = '%2' WHERE id_ordem_compra_gado = 1")
                 .arg(c.bloqueio)
                 .arg(c.situacao));
        lista->B_Localiza->Click();
        MessageScript script;
        sim(script);
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            if (c.passo == Botoes)
                e.AtivaBotoes();
            if (c.passo == Aprova) {
                ModalScript modal;
                login(modal, "comprador", "compra123");
                e.SpeedButton38->Click();
                EXPECT_EQ(lista->MainTable->FieldByName("Situação").AsString(), "AP");
            }
            EXPECT_EQ(e.SpeedButton15->isEnabled(), c.pagamento);
            EXPECT_EQ(e.view_FormaPagamento->Editing(), c.grade);
            EXPECT_EQ(e.AdrockDBDateTimeEdit2->isEnabled(), c.dataAbate);
            EXPECT_EQ(e.DBEdit4->isEnabled(), c.moeda);
            EXPECT_FALSE(e.DBEdit2->isEnabled());
        });
    }
}

// An approved order opens a change request: refused while it has a receiving;
// otherwise after the second login with the right to change negotiated values
// the request stores the items and terms, the order goes back to closed with
// the withdrawal in its history, and the editor offers no undo of the close.
TEST_F(EstadosTest, ChangeRequestOfAnApprovedOrder)
{
    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 1;"
         "INSERT INTO orvik_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, "
         "alterar_valor_negociado) VALUES (8, 8, 'Gerente de Compras', 'comprador', 1);"
         "INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1, 1)");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(e.btnModificar->isEnabled());
        e.btnModificar->Click();
        EXPECT_EQ(script.texts().last(), "Operação não permitida. A ordem de compra já possui recebimento, exclua o "
                                         "recebimento para modificar!");
        exec("DELETE FROM orvik_pec.recebimento_gado");
        ModalScript modal;
        login(modal, "comprador", "compra123");
        e.btnModificar->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(scalar("SELECT m.situacao_ordem || ' ' || (SELECT COUNT(*) FROM orvik_pec.modifica_oc_item i "
                         "WHERE i.id_modifica_oc = m.id_modifica_oc) || ' ' || (SELECT COUNT(*) FROM "
                         "orvik_pec.modifica_oc_prazo p WHERE p.id_modifica_oc = m.id_modifica_oc) || ' ' || "
                         "(o.id_modifica_oc = m.id_modifica_oc) FROM orvik_pec.modifica_oc m "
                         "JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = m.id_ordem_compra_gado"),
                  "AP 1 2 true");
        EXPECT_FALSE(lista->MainTable->FieldByName("ID_MODIFICA_OC").IsNull());
        EXPECT_EQ(lista->MainTable->FieldByName("Situação").AsString(), "FE");
        EXPECT_EQ(scalar("SELECT string_agg(tipo, ',') FROM orvik_pec.historico_aprovacao_compra"), "CA");
        EXPECT_FALSE(e.SpeedButton25->isEnabled());
        EXPECT_FALSE(e.btnModificar->isEnabled());
    });
}

// A day's purchase limit takes its key from the database, and a second row for
// the same company and day is refused with a message the user can read.
TEST_F(EstadosTest, DailyLimitKeyAndOneRowPerDay)
{
    exec("INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto) VALUES (1, CURRENT_DATE, 10)");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.alcada_compra_diaria WHERE id_alcada_compra_diaria IS NOT NULL"), "1");
    Query q;
    q.SQL.SetText("INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto) "
                  "VALUES (1, CURRENT_DATE, 20)");
    try {
        q.ExecSQL();
        ADD_FAILURE() << "a second row for the day was stored";
    } catch (const Error &e) {
        EXPECT_EQ(scalar("SELECT pkg_erro.mensagem_erro('" + QString(e.Message()).replace("'", "''") + "')"),
                  "Já existe Alçada Compra Diária para esta empresa nesta data.");
    }
}

} // namespace
