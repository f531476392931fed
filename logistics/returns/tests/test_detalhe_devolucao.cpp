// The return detail viewer: what it lists of the title, its instructions, the
// order's returned items and the agent's account, in approval and history
// mode, and the title and order it opens read-only.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "logistics/returns/AprovacaoTitulos.h"
#include "logistics/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "logistics/returns/U_DevolucaoDigitacaoPedido.h"
#include "logistics/returns/tests/PedidoDevolucaoDados.h"
#include "logistics/returns/tests/TelaDevolucaoTeste.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QTabWidget>
#include <memory>
#include <stdexcept>

using namespace orvik;
using namespace orvik::testing;
namespace lg = orvik::logistics;

namespace {

using Detalhe = TF_AprovacaoTituloPagarDetalhe;

// The approval screen as the payables side would give it: its current title
// and row company, and whether its timer was enabled again.
class TelaAprovacaoTeste : public lg::TelaAprovacaoTituloPagar {
public:
    // Title 0 matches no inserted title; SetUp points the screen at 600.
    qint64 titulo = 0, empresa = 1;
    // Makes EmpresaAtual throw, to drive the viewer's title button into its failure path.
    bool falhaEmpresa = false;
    // A count rather than a flag, so that a test can tell a second call from the first.
    int timerHabilitado = 0;
    qint64 TituloReceberAtual() const override { return titulo; }
    qint64 EmpresaAtual() const override
    {
        if (falhaEmpresa)
            throw Error(QStringLiteral("Registro atual indisponível"));
        return empresa;
    }
    QWidget *Janela() const override { return nullptr; }
    void HabilitaTimer() override { ++timerHabilitado; }
};

// The source of the title in history mode, kept apart from the approval screen so that a test can
// give the two different titles.
class HistoricoTeste : public lg::OrigemHistoricoPedido {
public:
    qint64 titulo = 0;
    qint64 TituloReceberAtual() const override { return titulo; }
};

// Builds one returned order with its title, instructions and agent account, and registers both
// title sources. Each test then opens the viewer through mostra and checks it from inside the
// modal loop.
class DetalheDevolucaoTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // A fatal failure in the base only returns from the base's SetUp, so it is checked here
        // before any SQL is run.
        if (HasFatalFailure())
            return;
        database();
        // Goes first, because the rows below refer to its company, client and agent.
        exec(QString::fromUtf8(lg::testing::kDadosComerciais));
        // Order 500 of client 80, agent 30: two items returned with a discount, one
        // not; title 600 of the order with two instructions (one sent to the bank);
        // the agent's entries of the order: two credits, one debit of a debit kind,
        // one debit without a known kind.
        exec(QStringLiteral(R"SQL(
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (400, 400, 'Picanha'), (401, 401, 'Costela'), (402, 402, 'Cupim');
INSERT INTO orvik_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (3, 'Avaria');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao)
  VALUES (500, 1, 80, 30, 'F');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  desconto, quantidade_devolvida, codigo_motivo_devolucao, tipo_devolucao) VALUES
  (1, 500, 400, 10, 1234.5, 2.5, 3, 'D'), (2, 500, 401, 4, 0, 0, NULL, NULL), (3, 500, 402, 3, 10, 1, NULL, 'Q');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida)
  VALUES (6, 1, 500, 4321), (7, 1, 500, 4322);
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (100, 'Venda de carne', 1);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Duplicata');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
  codigo_cliente, codigo_representante, valor, codigo_empenho, sequencial_especie_titulo) VALUES
  (600, '4321/1', 1, 1, 80, 30, 1500, 100, 11), (601, 'AVULSO', 1, 1, 80, NULL, 10, 100, 11);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (600, 6, 500), (600, 7, 500);
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (7, 'Abatimento'), (8, 'Baixa');
INSERT INTO orvik_fin.remessa (sequencial_remessa, numero_remessa, data) VALUES (1, 55, DATE '2026-03-02');
INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber, data, complemento,
  observacao, sequencial_remessa, usuario_criacao) VALUES
  (7, 600, TIMESTAMP '2026-03-01 10:00', '1244,50', repeat('x', 300), 1, 'fin1'),
  (8, 600, TIMESTAMP '2026-03-05 09:00', NULL, 'Devolução integral', NULL, 'fin2');
INSERT INTO orvik_fin.especie_comissao (codigo_especie_comissao, descricao, operacao) VALUES
  ('VEN', 'Venda', 'C'), ('DEV', 'Devolução', 'D');
INSERT INTO orvik_fin.conta_corrente_agente (codigo_representante, numero_pedido, codigo_especie_comissao, operacao,
  valor_base, aliquota, valor_comissao, documento) VALUES
  (30, 500, 'VEN', 'C', 1000, 3, 30, 'NF 4321'), (30, 500, 'VEN', 'C', 500, 2, 10, 'NF 4322'),
  (30, 500, 'DEV', 'D', 200, 3, 6, 'DEV 1'), (30, 500, NULL, 'D', 100, 3, 3, 'DEV 2'),
  (30, 501, 'DEV', 'D', 900, 3, 27, 'outro pedido');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', 1);
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_receber) VALUES (9, 'Financeiro', '%1', 1);
)SQL")
                 .arg(RetornaUsuarioBanco()));
        // The registrations hold pointers to members of this fixture, so TearDown must clear them
        // before the fixture is destroyed.
        lg::SetTelaAprovacao(&aprovacao);
        lg::SetHistoricoPedido(&historico);
        aprovacao.titulo = 600;
    }
    void TearDown() override
    {
        lg::SetTelaAprovacao(nullptr);
        lg::SetHistoricoPedido(nullptr);
        FormsTest::TearDown();
    }

    // The viewer shown as its opener does, `passo` run on it while it is open.
    void mostra(bool historicoPedido, const std::function<void(Detalhe &)> &passo)
    {
        // Created without an owner, so the unique_ptr alone releases it, also when a step throws.
        std::unique_ptr<Detalhe> f(new Detalhe);
        // The mode and its keys are set before the form is shown, because it loads its data from
        // them. In approval mode the title comes from the registered screen instead.
        f->titulo_historico = historicoPedido;
        if (historicoPedido) {
            f->ChaveTituloHistorico = historico.titulo;
            f->PedidoHistorico = 500;
        }
        ModalScript modal;
        // Queued before ShowModal, which does not return until the dialog closes; the hook runs
        // the step and then closes the viewer itself.
        modal.then([&](QDialog &d) {
            passo(static_cast<Detalhe &>(d));
            d.done(mrCancel);
        });
        ShowModal(f.get());
        // Without this check, a viewer that never opened would pass, since the expectations in the
        // step would simply not run.
        EXPECT_EQ(modal.pendingHooks(), 0);
    }
    // Joins one column's display texts over all rows with a bar; an empty value leaves an empty
    // place, so two rows with 55 and null give "55|". It moves the cursor and puts it back on the
    // first row, which later single-field checks rely on.
    static QString coluna(Query &q, const char *campo)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QString::fromUtf8(campo)).DisplayText();
        q.First();
        return out.join('|');
    }

    TelaAprovacaoTeste aprovacao;
    HistoricoTeste historico;
};

// Title 600 belongs to order 500, and every figure below can be worked out from the rows inserted
// in SetUp.
TEST_F(DetalheDevolucaoTest, ShowsTheTitleItsInstructionsReturnedItemsAndTheAgentsAccount)
{
    mostra(false, [&](Detalhe &f) {
        EXPECT_EQ(f.windowTitle(), "Detalhes da Devolução");
        EXPECT_EQ(f.DBText_Pedido->text(), "500");
        // The title is related to the order through two invoices, and both numbers are shown in
        // one text.
        EXPECT_EQ(f.DBText_NotaFiscal->text(), "4321, 4322");
        // Agent code 30 is padded with zeros to eight digits.
        EXPECT_EQ(f.DBText_Agente->text(), "00000030 - Agente Um Ltda");
        EXPECT_EQ(f.DBText_Titulo->text(), "4321/1");
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TS_Instrucoes);
        EXPECT_TRUE(f.b_imprime->isEnabled());
        EXPECT_EQ(f.b_detalhe->text(), "&Título Receber");
        EXPECT_EQ(f.b_imprime->text(), "&Pedido");

        Query &i = *f.Q_Instrucao;
        EXPECT_EQ(coluna(i, "DESCRICAO"), "Abatimento|Baixa");
        EXPECT_EQ(coluna(i, "USERNAME"), "fin1|fin2");
        // Only the first instruction has a remittance, number 55; the second shows an empty text.
        EXPECT_EQ(coluna(i, "NUMERO_REMESSA"), "55|");
        // The stored note has 300 characters and the displayed one is cut to 250.
        EXPECT_EQ(i.FieldByName("OBSERVACAO_MOSTRAR").AsString().size(), 250);

        // Items without a discount are left out; the discount sum is over the list.
        Query &c = *f.Q_Comissao;
        // Order item 2, Costela, has discount 0 and is missing here.
        EXPECT_EQ(coluna(c, "Produto"), "Picanha|Cupim");
        EXPECT_EQ(coluna(c, "Desconto"), "1.234,50|10,00");
        EXPECT_EQ(coluna(c, "Motivo"), "Avaria|");
        // The stored codes D and Q come out as their texts.
        EXPECT_EQ(coluna(c, "tipo_devolução"), "Devolução|Quebra de Peso");
        // 1234.5 + 10 = 1244.5, repeated on the row that is read here.
        EXPECT_EQ(c.FieldByName("DESCONTO_TOTAL").AsFloat(), 1244.5);
        // The commission given back: the order's debit-kind entry and the one of no known kind.
        EXPECT_EQ(c.FieldByName("Desc. Comissão").DisplayText(), "9,00");

        // Debits only in "Extorno Comissão", credits only in the base and commission totals.
        EXPECT_EQ(coluna(*f.Q_ContaCorrente, "TIPO"), "C|C|D|D");
        // Base 1000 + 500 and commission 30 + 10 come from the two credits; 6 + 3 = 9 comes from
        // the two debits. The debit of 27 belongs to order 501 and must not be counted.
        EXPECT_EQ(f.DBText_ValorPedido->text(), "1.500,00");
        EXPECT_EQ(f.DBText_ValorComissao->text(), "40,00");
        EXPECT_EQ(f.DBText_ExtornoComissao->text(), "9,00");
        // The viewer opens on the instructions page, so the picture needs the items page selected
        // first.
        f.PageControl1->setCurrentWidget(f.TS_ItensDevolvidos);
        SavePicture(&f, "detalhe_devolucao");
    });
}

// Title 601 has no agent, no instruction and no row relating it to an order or invoice, so the
// viewer must cope with empty results throughout.
TEST_F(DetalheDevolucaoTest, ATitleWithoutOrderShowsNoItemsNorAccount)
{
    aprovacao.titulo = 601;
    mostra(false, [&](Detalhe &f) {
        EXPECT_EQ(f.DBText_Titulo->text(), "AVULSO");
        EXPECT_EQ(f.DBText_Pedido->text(), "");
        EXPECT_EQ(f.DBText_Agente->text(), "");
        EXPECT_TRUE(f.Q_Instrucao->IsEmpty());
        EXPECT_TRUE(f.Q_Comissao->IsEmpty());
        EXPECT_TRUE(f.Q_ContaCorrente->IsEmpty());
    });
}

// The viewer asks the approval screen for the company of its current row, opens the title and
// enables the timer again. The second half makes that question fail and expects the timer call all
// the same.
TEST_F(DetalheDevolucaoTest, TitleIsShownReadOnlyAndTheApprovalTimerIsEnabledAgainEvenAfterAFailure)
{
    mostra(false, [&](Detalhe &f) {
        // A second script for the dialog that opens on top of the viewer; it is queued before the
        // click, which blocks until the editor closes.
        ModalScript editor;
        editor.then([&](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
            EXPECT_EQ(e.MainTable->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), 600);
            // The company is that of the approval screen's row, 1.
            EXPECT_EQ(e.MainTable->ParamByName("EMPRESA").AsInteger(), 1);
            EXPECT_TRUE(e.B_Sair->isEnabled());
            // Saving is disabled while leaving stays possible, which is what makes the view
            // read-only.
            EXPECT_FALSE(e.B_Grava->isEnabled());
            e.done(mrCancel);
        });
        f.b_detalhe->Click();
        EXPECT_EQ(editor.pendingHooks(), 0);
        EXPECT_EQ(aprovacao.timerHabilitado, 1);

        aprovacao.falhaEmpresa = true;
        // The handler is called directly, so the exception reaches EXPECT_THROW without passing
        // through the button's Click.
        EXPECT_THROW(f.b_detalheClick(f.b_detalhe), Error);
        // One call from the successful opening and one from the failed one.
        EXPECT_EQ(aprovacao.timerHabilitado, 2);
    });
}

// In history mode the title key comes from the history source and the company from the database
// session, not from the approval screen.
TEST_F(DetalheDevolucaoTest, HistoryModeShowsTheSourcesTitleWithTheConnectionsCompany)
{
    historico.titulo = 600;
    aprovacao.titulo = 0;   // the approval screen plays no part
    // The session's company is set to 2 while the approval screen would answer 1, so the editor's
    // EMPRESA parameter shows which of them was used.
    database().Execute("SELECT pkg_orvik.set_empresa(2)");
    mostra(true, [&](Detalhe &f) {
        // The order cannot be opened from here in history mode.
        EXPECT_FALSE(f.b_imprime->isEnabled());
        EXPECT_EQ(f.DBText_Titulo->text(), "4321/1");
        EXPECT_EQ(coluna(*f.Q_Comissao, "Produto"), "Picanha|Cupim");
        EXPECT_EQ(f.DBText_ExtornoComissao->text(), "9,00");
        ModalScript editor;
        editor.then([&](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
            EXPECT_EQ(e.MainTable->ParamByName("CHAVE").AsInteger(), 600);
            EXPECT_EQ(e.MainTable->ParamByName("EMPRESA").AsInteger(), 2);
            e.done(mrCancel);
        });
        f.b_detalhe->Click();
        EXPECT_EQ(editor.pendingHooks(), 0);
        // The approval screen's timer must not be touched by a viewer opened from elsewhere.
        EXPECT_EQ(aprovacao.timerHabilitado, 0);
    });
}

// The viewer's order button opens the order entry on order 500 with its editing controls switched
// off.
TEST_F(DetalheDevolucaoTest, OrderIsShownWithOnlyExitEnabled)
{
    // Local to the test, so it is unregistered at the end, before it is destroyed; the fixture's
    // TearDown does not clear this registration.
    lg::testing::TelaDevolucaoTeste tela;
    lg::SetTelaDevolucao(&tela);
    mostra(false, [&](Detalhe &f) {
        ModalScript entrada;
        entrada.then([&](QDialog &d) {
            // A cast by reference throws if another kind of dialog opened, instead of reading it
            // as an order entry.
            auto &e = dynamic_cast<TF_DevolucaoDigitacaoPedido &>(d);
            EXPECT_EQ(e.Pedido->Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 500);
            EXPECT_TRUE(e.B_Sair->isEnabled());
            // The object name is added to the message, since a failure inside the loop would not
            // tell which button was enabled.
            for (QWidget *w : {static_cast<QWidget *>(e.B_Novo), static_cast<QWidget *>(e.B_Grava),
                               static_cast<QWidget *>(e.b_adiciona), static_cast<QWidget *>(e.b_devolucao)})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(e.DBEdit2->isReadOnly());
            e.done(mrCancel);
        });
        f.b_imprime->Click();
        EXPECT_EQ(entrada.pendingHooks(), 0);
    });
    lg::SetTelaDevolucao(nullptr);
}

// Goes the other way round: the order entry's return button must open the viewer already in
// history mode, with the title of the history source.
TEST_F(DetalheDevolucaoTest, OrderEntrysReturnButtonOpensTheViewerInHistoryMode)
{
    lg::testing::TelaDevolucaoTeste tela;
    lg::SetTelaDevolucao(&tela);
    historico.titulo = 600;
    auto *pedido = new lg::PedidoDevolucao;
    // Declared before the form, so it is destroyed after it: the form works on this order until
    // its own end.
    std::unique_ptr<lg::PedidoDevolucao> liberaPedido(pedido);
    // The order is loaded before the form is built on it.
    pedido->Abre(500);
    std::unique_ptr<TF_DevolucaoDigitacaoPedido> entrada(new TF_DevolucaoDigitacaoPedido(nullptr, pedido));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        // The cast also proves that the dialog opened by the button is the detail viewer.
        auto &f = dynamic_cast<Detalhe &>(d);
        EXPECT_TRUE(f.titulo_historico);
        EXPECT_FALSE(f.b_imprime->isEnabled());
        EXPECT_EQ(f.DBText_Titulo->text(), "4321/1");
        // Four entries of order 500, credits before debits; the fifth inserted one belongs to
        // order 501 and is left out.
        EXPECT_EQ(coluna(*f.Q_ContaCorrente, "DOCUMENTO"), "NF 4321|NF 4322|DEV 1|DEV 2");
        d.done(mrCancel);
    });
    entrada->b_devolucaoClick(entrada->b_devolucao);
    // Confirms that the viewer did open and that the checks above were run.
    EXPECT_EQ(modal.pendingHooks(), 0);
    lg::SetTelaDevolucao(nullptr);
}

} // namespace
