// The titles tab of an invoiced note: the titles of the note in the shape of
// its branch, their generation through the server and the add and change
// through the receivable-title windows.
#include "NotaFaturadaFixture.h"

#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaFaturadaTest;

namespace {

// Extends the invoiced-note fixture with the records that titles need, on top of one stored note
// that every test here opens by its number, 1234. Its total of 500 is what the generated
// instalments split and what an added title takes as its value.
class TitulosNotaFaturada : public NotaFaturadaTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the records below are added to the database it
        // prepares.
        NotaFaturadaTest::SetUp();
        Nota(1, 1234, "G", 500);
        CadastrosTitulos();
        // The UPDATE has no WHERE and reaches only rows already stored, so it has to follow the
        // call that stores the note. The two currencies differ in the decimals of their masks, two
        // against four, which the grid test relies on.
        exec(R"SQL(
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'Real', 'R$', '#,##0.00'),
  (2, 'Dólar', 'US$', '#,##0.0000');
INSERT INTO orvik_fin.parametros (codigo_empresa) VALUES (1);
UPDATE orvik_mat.nota_saida SET codigo_indice = 1;
)SQL");
    }

    // A title of note 1 and order 70, in the currency `indice`.
    void Titulo(int chave, const QString &numero, int indice = 1)
    {
        // One arg call fills %1 in both statements, so the title and its link row share the same
        // key. The link ties the title to the note and the order; without it the title would
        // belong to no note. The value 1234.5 differs from the note's 500, so a test can tell a
        // title's value from the note's total.
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                            "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_cliente, "
                            "codigo_empenho, codigo_representante, id_especie_cobranca, data_emissao, data_vencimento, "
                            "valor, codigo_indice, origem) VALUES (%1, 1, 1, 11, '%2', 60, 100, 5, 3, DATE '2024-03-03', "
                            "DATE '2024-04-03', 1234.5, %3, 'F'); "
                            "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                            "sequencial_nota_saida, sequencial_pedido) VALUES (%1, 1, 70)")
                 .arg(chave)
                 .arg(numero)
                 .arg(indice));
    }

    // Writes the three fields that the generation checks. An agent or kind of 0, and a condition
    // of "0", count as not informed.
    static void Preenche(TF_Faturamento_Nota_Saida &e, double agente, double especie, const QString &condicao)
    {
        e.Edit_Agente->SetValue(agente);
        e.Edit_EspecieCobranca->SetValue(especie);
        e.Edit_CondicaoPagamento->setText(condicao);
    }
};

// Runs the refusals first, while the note still has no titles, because a successful generation
// disables the button and its fields for the rest of the window's life here.
TEST_F(TitulosNotaFaturada, GenerateChecksItsFieldsThenTheServerMakesTheInstalments)
{
    // Each row spoils a single field and keeps the others valid, so the expected message can come
    // from one check only. The first row, for example, has agent 0 but a good kind 3 and condition
    // 30/60.
    const struct {
        const char *nome;
        double agente, especie;
        const char *condicao, *mensagem;
    } recusas[] = {
        {"no agent", 0, 3, "30/60", "Agente de Vendas deve ser informado!"},
        {"no collection kind", 5, 0, "30/60", "Espécie de cobrança deve ser informada!"},
        {"no condition", 5, 3, "0", "Condição de Pagamento deve ser informada!"},
        {"an unknown condition", 5, 3, "99", "Condição de Pagamento não cadastrada!"},
    };
    Detalhe(1234, [&](TF_Faturamento_Nota_Saida &e) {
        e.PageControl1->setCurrentWidget(e.TS_Titulos);
        EXPECT_TRUE(e.Q_Titulos->IsEmpty());
        EXPECT_TRUE(e.B_GerarTitulos->isEnabled());
        EXPECT_EQ(e.CodigoCondicaoPagamento(), "0");   // the note has no condition
        for (const auto &c : recusas) {
            SCOPED_TRACE(c.nome);
            Preenche(e, c.agente, c.especie, QLatin1String(c.condicao));
            // A new script for each case keeps the messages apart, so the last one shown belongs
            // to this click and not to the previous row.
            MessageScript messages;
            e.B_GerarTitulos->Click();
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.last()->text, QString::fromUtf8(c.mensagem));
            // A refusal must come before anything is written, so the table is still empty after
            // each case.
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber"), "0");
        }
        Preenche(e, 5, 3, "30/60");
        e.B_GerarTitulos->Click();
        // Two instalments of the note's 500, numbered after the note, due 30 and 60 days after its emission.
        QStringList titulos;
        // The walk reads the window's own dataset rather than the table, which also proves that
        // the window loaded the new titles after generating them. The split is 500 / 2 = 250.
        for (e.Q_Titulos->First(); !e.Q_Titulos->Eof(); e.Q_Titulos->Next())
            titulos << e.Q_Titulos->FieldByName("NUMERO_TITULO").AsString() + "=" +
                           e.Q_Titulos->FieldByName("VALOR").AsString();
        EXPECT_EQ(titulos, (QStringList{"1234-1=250", "1234-2=250"}));
        // In PostgreSQL the minus binds tighter than ||, and one date less another gives whole
        // days, so each entry starts with 30 or 60. Agent, kind, account and order follow. The
        // ORDER BY inside string_agg fixes the order of the entries, which the comparison depends
        // on.
        EXPECT_EQ(scalar("SELECT string_agg(t.data_vencimento - n.data_emissao || ':' || t.codigo_representante || ':' || "
                         "t.id_especie_cobranca || ':' || t.codigo_empenho || ':' || r.sequencial_pedido, ',' "
                         "ORDER BY t.numero_titulo) FROM orvik_fin.titulo_receber t "
                         "JOIN orvik_fin.relacionamento_titulo_receber r USING (sequencial_titulo_receber) "
                         "JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida"),
                  "30:5:3:100:70,60:5:3:100:70");
        // With titles the generation and its fields are closed; the first title's agent and kind are shown.
        for (QWidget *w : std::initializer_list<QWidget *>{e.B_GerarTitulos, e.Edit_Agente, e.Edit_EspecieCobranca,
                                                           e.Edit_CondicaoPagamento, e.b_agente})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Adding single titles stays open once the generation is closed.
        EXPECT_TRUE(e.B_AdicionaTitulos->isEnabled());
        EXPECT_EQ(e.Label_RazaoSocialAgente->text(), "Agente Sul");
        EXPECT_EQ(e.Label_DescricaoEspecieCobranca->text(), "Carteira");
    });
}

// Customer 60 is put in situation 1, which is linked to condition 40 (30/60) alone. Condition 41
// (AV) is linked to situation 2, so the lookup must leave it out.
TEST_F(TitulosNotaFaturada, ThePaymentConditionLookupOffersWhatTheCustomersSituationAllows)
{
    exec(R"SQL(
INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
  VALUES (41, 'AV', 'À vista');
INSERT INTO orvik_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (1, 'Normal'), (2, 'Restrito');
INSERT INTO orvik_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (1, 40),
  (2, 41);
UPDATE orvik_fin.cliente SET sequencial_situacao_cliente = 1 WHERE codigo_cliente = 60;
)SQL");
    F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
    // The destructor also runs when the test leaves early, and it clears the global pointer so
    // that no later test finds a window already freed.
    struct Libera {
        ~Libera()
        {
            F_PesquisaGlobal->Free();
            F_PesquisaGlobal = nullptr;
        }
    } libera;
    Detalhe(1234, [&](TF_Faturamento_Nota_Saida &e) {
        QStringList codigos;
        ModalScript escolha;
        // The hook has to be queued before the click, since the click returns only after the
        // lookup has closed. That is also why the collected codes can be compared right after it.
        escolha.then([&](QDialog &p) {
            Query &q = *static_cast<TF_PesquisaGlobal &>(p).Query;
            for (q.First(); !q.Eof(); q.Next())
                codigos << q.FieldByName("Código").AsString();
            // The walk above ends past the last row, so the cursor is moved back to the wanted
            // condition before the window is accepted.
            EXPECT_TRUE(q.Locate("Código", "30/60"));
            p.done(mrOk);
        });
        e.b_condicao_pagamento->Click();
        EXPECT_EQ(codigos, QStringList{"30/60"});
        EXPECT_EQ(e.CodigoCondicaoPagamento(), "30/60");
        EXPECT_EQ(e.Label_DescricaoCondicao->text(), "30 e 60 dias");
    });
}

// Both titles hold the same 1234.5 in different currencies, so any difference in the drawn text
// comes from the currency's mask. The window is opened once for each setting of the chart of
// accounts.
TEST_F(TitulosNotaFaturada, TheGridShowsEachValueInItsCurrencyAndTheAccountTitleFollowsTheChartOfAccounts)
{
    Titulo(81, "1234-1");
    Titulo(82, "1234-2", 2);
    exec("UPDATE orvik_mat.nota_saida SET sequencial_condicao_pagamento = 40");
    for (int plano : {0, 1}) {
        SCOPED_TRACE(plano);
        exec(QStringLiteral("UPDATE orvik.config_orvik SET plano_contas_unificado = %1").arg(plano));
        // Reopening after the UPDATE lets the window start with the changed setting.
        Reabre();
        Detalhe(1234, [&](TF_Faturamento_Nota_Saida &e) {
            e.PageControl1->setCurrentWidget(e.TS_Titulos);
            EXPECT_EQ(e.Edit_CondicaoPagamento->text(), "30/60");
            EXPECT_EQ(e.Label_DescricaoCondicao->text(), "30 e 60 dias");
            TColumn *empenho = e.DBGrid_Titulos->ColumnByFieldName("CODIGO_EMPENHO");
            TColumn *valor = e.DBGrid_Titulos->ColumnByFieldName("VALOR");
            ASSERT_TRUE(empenho && valor);
            EXPECT_EQ(empenho->Caption(), plano == 1 ? "Conta Contábil" : "Empenho");
            QStringList valores;
            for (int linha = 1; linha <= 2; ++linha) {
                // The draw handler is called directly with a hand-made cell and leaves the
                // formatted text in it, so nothing has to be painted. Record numbers start at 1:
                // record 1 gives 1.234,50 with two decimals and record 2 gives 1.234,5000 with
                // four.
                CellDraw cell;
                cell.DataSet = e.Q_Titulos;
                cell.RecNo = linha;
                cell.Column = valor;
                e.DBGrid_Titulos->OnDrawColumnCell(e.DBGrid_Titulos, cell);
                valores << cell.Text;
            }
            EXPECT_EQ(valores, (QStringList{"1.234,50", "1.234,5000"}));
            if (plano == 1)
                SavePicture(&e, "nota_faturada_detalhe_titulos");
        });
    }
}

// With titles 1234-1 and 1234-2 stored, the added one must be 1234-3, and its value must be the
// note's 500, not the 1234.5 of the others.
TEST_F(TitulosNotaFaturada, AFrigNoteAddsATitleOfItsTotalNumberedAfterItsTitles)
{
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");
    Titulo(81, "1234-1");
    Titulo(82, "1234-2");
    Detalhe(1234, [&](TF_Faturamento_Nota_Saida &e) {
        e.PageControl1->setCurrentWidget(e.TS_Titulos);
        ASSERT_EQ(e.Q_Titulos->RecordCount(), 2);
        // The agent and kind of the first title; Add checks them (no window opens without them).
        EXPECT_EQ(e.Edit_Agente->Value(), 5);
        e.Edit_Agente->SetValue(0);
        {
            // The inner block ends this script before the title window opens, where the hook uses
            // a script of its own.
            MessageScript messages;
            e.B_AdicionaTitulos->Click();
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.last()->text, "Agente de Vendas deve ser informado!");
        }
        e.Edit_Agente->SetValue(5);
        ModalScript modal;
        // Runs while the title window is open, the only time the global receivable-title window
        // can be read; it is null again once the click returns.
        modal.then([&](QDialog &d) {
            auto &editor = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
            Query &t = *F_Titulo_Receber_Novo->Q_Titulo_Receber;
            // The record is still being inserted at this point, so the values checked below are
            // those proposed before any save.
            EXPECT_EQ(t.State(), DataSetState::Insert);
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "1234-3");
            EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), 500);
            EXPECT_EQ(t.FieldByName("ORIGEM").AsString(), "F");
            EXPECT_EQ(t.FieldByName("CODIGO_CLIENTE").AsInteger(), 60);
            EXPECT_EQ(t.FieldByName("CODIGO_EMPENHO").AsInteger(), 100);
            EXPECT_FALSE(editor.B_Novo->isVisible());
            EXPECT_FALSE(editor.RG_Origem->isEnabled());
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(QDate(2024, 5, 3));
            t.FieldByName("DATA_VENCIMENTO").SetAsDate(QDate(2024, 5, 3));
            MessageScript messages;
            clica(editor.B_Grava);
            // The streamed text is evaluated only when the check fails, that is, when there is a
            // message for last() to return.
            EXPECT_TRUE(messages.shown().empty()) << messages.last()->text.toStdString();
            // If saving leaves the window open, it must be closed here, or the click that opened
            // it would never return.
            if (editor.isVisible())
                editor.done(mrCancel);
        });
        e.B_AdicionaTitulos->Click();
        // Shows that the hook really ran; otherwise its checks would be skipped without a failure.
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);   // released
        EXPECT_EQ(e.Q_Titulos->RecordCount(), 3);
    });
    // Reads the tables after the window has closed, to prove that the title was stored and linked
    // to note 1 and order 70.
    EXPECT_EQ(scalar("SELECT t.valor || ':' || r.sequencial_nota_saida || ':' || r.sequencial_pedido "
                     "FROM orvik_fin.titulo_receber t JOIN orvik_fin.relacionamento_titulo_receber r "
                     "USING (sequencial_titulo_receber) WHERE t.numero_titulo = '1234-3'"),
              "500.00:1:70");
}

// The note is opened twice: first with no titles, then after title 81 is stored, so the same
// button is seen doing nothing and then opening the editor.
TEST_F(TitulosNotaFaturada, ChangeOpensTheCurrentTitleWithoutNewAndDoesNothingWithoutTitles)
{
    Detalhe(1234, [&](TF_Faturamento_Nota_Saida &e) {
        ModalScript nenhuma;
        e.B_ModificaTitulos->Click();   // no title: no window
        EXPECT_TRUE(nenhuma.shown().empty());
    });
    Titulo(81, "1234-1");
    Detalhe(1234, [&](TF_Faturamento_Nota_Saida &e) {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &editor = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
            Query &t = *F_Titulo_Receber_Novo->Q_Titulo_Receber;
            EXPECT_EQ(t.State(), DataSetState::Edit);
            EXPECT_EQ(t.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), 81);
            EXPECT_FALSE(editor.B_Novo->isVisible());
            EXPECT_FALSE(editor.Novo1->isEnabled());
            // Leaves the edit state before closing, so the title is not changed by the test.
            t.Cancel();
            editor.done(mrCancel);
        });
        e.B_ModificaTitulos->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
    });
}

} // namespace
