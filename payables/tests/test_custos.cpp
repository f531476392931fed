// Cost lines of a payable title through the editor's "Distribuição
// Financeira" tab and the line dialog: adding, changing and deleting with the
// proposed value and the warning of what is left, the user's permissions,
// the checks before a line is stored, the unified chart's account context,
// the lock of a note's distribution and the distribution table.
#include "EditorTituloFixture.h"

#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/ui/GridView.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Edit.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <QLabel>

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::foto;
using payables::testing::usuario;

namespace {

// The tests change the cost lines of one title and compare the messages shown, the state of the
// line query and the rows stored. SetUp adds the commitments, cost objects and bindings they
// share; a test then inserts its title, calls cria and installs a MessageScript that answers
// questions through responde. Most of them work inside the callback of altera, which hands over
// the open editor. A step for the line dialog is queued in a ModalScript before the click that
// opens the dialog, and linhas reads the result straight from the database.
class CustosTest : public EditorTituloTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the UPDATE in the script below needs the 'comprador' row to
        // exist, and on no row it would change nothing without an error.
        EditorTituloTest::SetUp();
        // Commitments 500 (expenses) and 501 (an asset group); cost objects 10
        // (the buyer's) and 11 (not his), both bound to 500 in company 1.
        exec(R"SQL(
UPDATE orvik_rh.funcionario SET codigo_funcionario = 1, permite_excluir_distrib_fin = 1 WHERE username = 'comprador';
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Despesas', 'D'), (2, 'Ativo', 'A');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (500, 'Insumos', 1), (501, 'Máquinas', 2), (502, 'Viagens', 1);
INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (10, 'Abate'), (11, 'Desossa');
INSERT INTO orvik_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (10, 1);
INSERT INTO orvik_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (500, 1, 10), (500, 1, 11), (501, 1, 10), (502, 1, 11);
)SQL");
    }

    // Answers yes to the two questions that belong to cost lines and leaves every other message to
    // naoGrava. The second question is matched by its beginning because it goes on with the name
    // of the distribution table.
    static std::optional<int> responde(const ShownMessage &m)
    {
        if (m.text == TF_DetailGrid5::tr("Deseja excluir registro?") ||
            m.text.startsWith(QStringLiteral("Deseja incluir a Distribuição Financeira")))
            return mrYes;
        return payables::testing::naoGrava(m);
    }

    // Gives the stored lines of a title as commitment/object:value in the order of their ids, such
    // as "500/10:100.00 500/10:150.00". A line without cost object shows 0, as in "601/0:100.00".
    // With no lines string_agg yields NULL, which the deletion test compares with an empty
    // QString.
    QString linhas(int titulo)
    {
        return scalar(QStringLiteral("SELECT string_agg(codigo_empenho || '/' || COALESCE(codigo_objeto_custo, 0) || "
                                     "':' || valor, ' ' ORDER BY id_custo_titulo_pagar) FROM "
                                     "orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = %1")
                          .arg(titulo));
    }
};

TEST_F(CustosTest, LinesAreAddedChangedAndDeletedThroughTheDialog)
{
    // The amounts below all follow from this 300: storing 100 leaves 200 to propose, and changing
    // the second line to 150 leaves 50 undistributed.
    Titulo(130, 1, 11, "C-1", hoje.addDays(30), "valor = 300");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(130, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Distribuicao);
        // Labels show the amount with a decimal comma, while linhas returns the database's text
        // with a point.
        EXPECT_EQ(e.Label_ValorADistribuir->text().toStdString(), "300,00");
        ModalScript dialogo;
        // A new line proposes what is left; commitment and cost object by their exits.
        dialogo.then([&](QDialog &d) {
            // The cast is unchecked, so queued steps must match the order in which the clicks open
            // dialogs.
            auto &c = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(d);
            EXPECT_EQ(c.MainTable->FieldByName("VALOR").AsFloat(), 300);
            c.MainTable->FieldByName("VALOR").SetAsFloat(100);
            c.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(500);
            // Setting a field from code does not leave the edit control, so the exit handler is
            // called by hand to fill in the description.
            usuario([&] { c.DBEdit_EmpenhoExit(c.DBEdit_Empenho); });
            EXPECT_EQ(c.MainTable->FieldByName("DESCRICAO_EMPENHO").AsString().toStdString(), "(500) Insumos");
            c.MainTable->FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(10);
            usuario([&] { c.DBEdit_ObjetoCustoExit(c.DBEdit_ObjetoCusto); });
            EXPECT_EQ(c.MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO").AsString().toStdString(), "Abate");
            foto(c, "custo");
            usuario([&] { c.B_Grava->Click(); });
            EXPECT_FALSE(c.isVisible());
        });
        usuario([&] { e.b_adiciona->Click(); });
        EXPECT_EQ(linhas(130).toStdString(), "500/10:100.00");
        EXPECT_EQ(e.Label_ValorADistribuir->text().toStdString(), "200,00");
        // The next line proposes the 200 left; a double click changes it to 150.
        dialogo.then([&](QDialog &d) {
            auto &c = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(d);
            EXPECT_EQ(c.MainTable->FieldByName("VALOR").AsFloat(), 200);
            // The exit handlers are not called this time: the two codes are enough for the line to
            // be saved.
            c.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(500);
            c.MainTable->FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(10);
            usuario([&] { c.B_Grava->Click(); });
        });
        usuario([&] { e.b_adiciona->Click(); });
        dialogo.then([&](QDialog &d) {
            auto &c = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(d);
            c.MainTable->FieldByName("VALOR").SetAsFloat(150);
            usuario([&] { c.B_Grava->Click(); });
        });
        // The double click opens the current line, the one of 200 just added. Only that one may
        // become 150; the first line stays at 100.
        usuario([&] { e.TV_Custo->OnCellDblClick(*e.TV_Custo, nullptr); });
        EXPECT_EQ(linhas(130).toStdString(), "500/10:100.00 500/10:150.00");
        // A line without commitment is not stored.
        dialogo.then([&](QDialog &d) {
            auto &c = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(d);
            // The proposed value alone is not enough to save. The refusal leaves the dialog open,
            // so the step closes it itself with mrCancel.
            usuario([&] { c.B_Grava->Click(); });
            EXPECT_EQ(mensagens.last()->text.toStdString(), "Cadastre um empenho válido!");
            d.done(mrCancel);
        });
        usuario([&] { e.b_adiciona->Click(); });
        // Deleting warns of what is left, then of the whole value once no line is left.
        ASSERT_TRUE(e.Q_Custo_Titulo_Pagar->Locate("VALOR", 100));
        // Deleting the line of 100 leaves 150 of the 300 covered, so 150 are reported as left.
        usuario([&] { e.b_exclui->Click(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "Atenção! Faltam 150 a serem distribuídos na apuração dos custos!!!");
        // The remaining line of 150 goes now, which puts the whole 300 back in the warning.
        usuario([&] { e.b_exclui->Click(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "Atenção! Faltam 300 a serem distribuídos na apuração dos custos!!!");
        EXPECT_EQ(linhas(130), QString());
        // The checks inside a step count only if its dialog opened. Zero pending hooks shows that
        // all four steps ran.
        EXPECT_EQ(dialogo.pendingHooks(), 0);
    });
}

TEST_F(CustosTest, PermissionsToChangeTheDistribution)
{
    // The two titles differ in approval state and origin: 131 has 'A', 132 has 'V' with origin
    // 'P'. The cases below depend on that pair.
    Titulo(131, 1, 11, "C-2", hoje.addDays(30), "situacao_aprovacao = 'A'");
    Titulo(132, 1, 11, "C-3", hoje.addDays(30), "situacao_aprovacao = 'V', origem = 'P'");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    struct Caso {
        qint64 titulo;
        int aprovacao;
        int permite;
        int altera;
        const char *mensagem;   // nullptr: allowed
    };
    // With aprovacao 0 only permite decides: 131 is refused at 0 and allowed at 1, even with
    // altera 0. With aprovacao 1, title 131 also needs altera 1, while 132 passes with altera 0.
    const Caso casos[] = {
        {131, 0, 0, 1, "Usuário não possui permissão para %1 a Distribuição Financeira !"},
        {131, 0, 1, 0, nullptr},
        {131, 1, 1, 0, "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou "
                       "Vistados !"},
        {131, 1, 1, 1, nullptr},
        {132, 1, 1, 0, nullptr},
    };
    // The order is tied to the action codes 0, 1 and 2 passed to VerificaPermissaoDistribuicao, as
    // the verb at that index is expected in the message.
    const char *acoes[] = {"adicionar", "alterar", "excluir"};
    for (const Caso &c : casos) {
        exec(QStringLiteral("UPDATE orvik.config_orvik SET aprovacao_pagamento = %1").arg(c.aprovacao));
        exec(QStringLiteral("UPDATE orvik_rh.funcionario SET permite_excluir_distrib_fin = %1, alterar_distribuicao "
                            "= %2 WHERE username = 'comprador'")
                 .arg(c.permite)
                 .arg(c.altera));
        // The title is opened again after both UPDATEs, so each case starts from a row loaded
        // under its own settings.
        lista->AbreTitulos(c.titulo, 0, "S", "S", "S");
        // This test does not go through altera, so the editor is given its title query by hand
        // before the permission is asked.
        F_Titulo_Pagar_Detalhe->MainTable = lista->Q_TituloPagar;
        for (int acao = 0; acao < 3; ++acao) {
            // Cleared for each action, so that last() cannot return the refusal of the action
            // before.
            mensagens.clear();
            bool permitido = false;
            usuario([&] { permitido = F_Titulo_Pagar_Detalhe->VerificaPermissaoDistribuicao(acao); });
            if (c.mensagem) {
                EXPECT_FALSE(permitido);
                ASSERT_NE(mensagens.last(), nullptr) << c.titulo << " " << acao;
                // The verb replaces %1, so action 0 expects "...permissão para adicionar a
                // Distribuição Financeira...".
                EXPECT_EQ(mensagens.last()->text.toStdString(),
                          QString::fromUtf8(c.mensagem).arg(QLatin1String(acoes[acao])).toStdString());
            } else {
                EXPECT_TRUE(permitido) << c.titulo << " " << acao;
            }
        }
    }
}

TEST_F(CustosTest, ChecksBeforeALineIsStored)
{
    Titulo(133, 1, 11, "C-4", hoje.addDays(30), "valor = 100, data_emissao = CURRENT_DATE");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    struct Caso {
        const char *config;   // columns of config_orvik
        int empenho;
        int objeto;           // 0: none
        const char *mensagem; // nullptr: stored
    };
    // The cases rest on the rows from SetUp. Commitment 502 is bound only to object 11, which is
    // not the buyer's; 500 is also bound to 10, so with 11 it is the object that gets refused. 500
    // without an object has no binding. 501 with 10 is bound, but its group has type 'A'.
    const Caso casos[] = {
        {"calculo_faturamento = NULL", 502, 0, "Empenho Inexistente ou não permitido para o usuário!"},
        {"calculo_faturamento = NULL", 500, 11, "Objeto Custo Inexistente ou não permitido para o usuário!"},
        {"calculo_faturamento = NULL", 500, 0, "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"calculo_faturamento = NULL", 501, 10,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        // The C invoicing method skips the user's commitment, not his cost object.
        {"calculo_faturamento = 'METODO_C'", 502, 11, "Objeto Custo não cadastrado ou não permitido para o usuário!"},
        {"calculo_faturamento = NULL", 500, 10, nullptr},
    };
    altera(133, [&](TF_Titulo_Pagar_Detalhe &e) {
        Query &c = *e.Q_Custo_Titulo_Pagar;
        for (const Caso &k : casos) {
            // The editor stays open while the configuration changes. Case five repeats commitment
            // 502 from case one and gets another message only if the check looks at the current
            // setting when the line is posted.
            exec(QStringLiteral("UPDATE orvik.config_orvik SET %1").arg(QLatin1String(k.config)));
            mensagens.clear();
            c.Append();
            c.FieldByName("CODIGO_EMPENHO").SetAsInteger(k.empenho);
            if (k.objeto)
                c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(k.objeto);
            usuario([&] { c.Post(); });
            if (k.mensagem) {
                // A refused Post leaves the line in Insert. Cancel then drops it, so that the next
                // case appends a line of its own.
                EXPECT_EQ(c.State(), DataSetState::Insert) << k.empenho;
                ASSERT_NE(mensagens.last(), nullptr) << k.empenho;
                EXPECT_EQ(mensagens.last()->text.toStdString(), k.mensagem);
                c.Cancel();
            } else {
                EXPECT_EQ(c.State(), DataSetState::Browse);
                EXPECT_TRUE(mensagens.shown().empty());
            }
        }
        // Drops the pending change of the one accepted line before the editor closes.
        c.CancelUpdates();
    });
}

TEST_F(CustosTest, AShortTermIsRefusedUnlessReleased)
{
    // The minimum of 10 days is above the 5 days to the title's due date, so the term alone stands
    // in the way of the line.
    exec("UPDATE orvik_fin.parametros SET dias_minimo_vencimento = 10 WHERE codigo_empresa = 1");
    Titulo(134, 1, 11, "C-5", hoje.addDays(5), "valor = 100, data_emissao = CURRENT_DATE");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(134, [&](TF_Titulo_Pagar_Detalhe &e) {
        Query &c = *e.Q_Custo_Titulo_Pagar;
        // Both attempts post the same line, 500 with 10, a pair the other checks accept. Only the
        // release inserted between them can change the outcome.
        auto grava = [&] {
            mensagens.clear();
            c.Append();
            c.FieldByName("CODIGO_EMPENHO").SetAsInteger(500);
            c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(10);
            usuario([&] { c.Post(); });
        };
        grava();
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text.toStdString(), "O prazo de vencimento deve ser maior que 10 dias!");
        c.Cancel();
        // The release repeats the title's company, number and due date and names the user. It is
        // inserted while the editor is open and must count at the very next Post.
        exec(QStringLiteral("INSERT INTO orvik_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, "
                            "numero_titulo, usuario_liberado, data_vencimento) VALUES (1, 100, 'C-5', 'COMPRADOR', "
                            "DATE '%1')")
                 .arg(hoje.addDays(5).toString(Qt::ISODate)));
        grava();
        EXPECT_EQ(c.State(), DataSetState::Browse);
        c.CancelUpdates();
    });
}

TEST_F(CustosTest, ANotesDistributionIsChangedOnTheNote)
{
    // The date lies before the note's entry on 2025-02-01, which brings the note under the cost
    // system.
    exec("UPDATE orvik.config_orvik SET data_sistema_custo_ne = DATE '2025-01-01'");
    // Object 12 is given to the buyer and bound to 500 in the next two statements. Moving the line
    // to it would pass the ordinary checks, so the refusal below comes from the lock.
    exec("INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (12, 'Miúdos')");
    exec("INSERT INTO orvik_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (12, 1)");
    exec("INSERT INTO orvik_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) "
         "VALUES (500, 1, 12)");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total, origem, "
         "data_entrada) VALUES (8, 1, 100, 'M', DATE '2025-02-01')");
    Titulo(135, 1, 11, "NF8", hoje.addDays(30), "valor = 100, sequencial_nota_entrada = 8, origem = 'M'");
    // The line is stored before the editor opens, since under the lock the test could not add one
    // itself.
    exec("INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "codigo_objeto_custo, valor) VALUES (nextval('orvik_fin.sq_custo_titulo_pagar'), 135, 500, 10, 100)");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    const std::string lock = "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                             "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!";
    altera(135, [&](TF_Titulo_Pagar_Detalhe &e) {
        Query &c = *e.Q_Custo_Titulo_Pagar;
        ASSERT_FALSE(c.IsEmpty());
        // The value and the remark may change.
        c.Edit();
        // The remark is changed while the commitment and cost object stay as they were, which is
        // why this Post goes through.
        c.FieldByName("OBSERVACAO").SetAsString("revisto");
        usuario([&] { c.Post(); });
        EXPECT_EQ(c.State(), DataSetState::Browse);
        // Not the cost object, nor a new line, nor a delete.
        c.Edit();
        c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(12);
        usuario([&] { c.Post(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(), lock);
        c.Cancel();
        c.Append();
        c.FieldByName("CODIGO_EMPENHO").SetAsInteger(500);
        // 500 with 10 is a pair accepted on an ordinary title, so only the link to the note can
        // refuse the new line.
        c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(10);
        mensagens.clear();
        usuario([&] { c.Post(); });
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text.toStdString(), lock);
        c.Cancel();
        // The same text was shown for the insert. Without clearing, last() would still hold it
        // even if the delete showed nothing.
        mensagens.clear();
        usuario([&] { c.Delete(); });
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text.toStdString(), lock);
        // The message alone would not prove that the delete was stopped; the line must still be in
        // the query.
        EXPECT_EQ(c.RecordCount(), 1);
        c.CancelUpdates();
    });
}

TEST_F(CustosTest, UnifiedChartAccountsFillOrClearTheCostObject)
{
    // The accounts carry the numbers of the commitments in conta. Account 600 has a cost centre
    // and exactly one object, 10; account 601 has none. These are the two situations the dialog
    // step goes through.
    exec(R"SQL(
UPDATE orvik.config_orvik SET plano_contas_unificado = 1;
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (600, 'Energia', 1), (601, 'Água', 1);
INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
  VALUES (1, 1, 600, 'Energia elétrica', 1), (2, 1, 601, 'Água e esgoto', 0);
INSERT INTO orvik_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (1, 10);
)SQL");
    Titulo(136, 1, 11, "C-6", hoje.addDays(30), "valor = 100");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(136, [&](TF_Titulo_Pagar_Detalhe &e) {
        // isHidden looks at the panel's own flag. isVisible would also be false whenever the tab
        // that holds the panel is not the current one.
        EXPECT_FALSE(e.Panel_TabelaRateio->isHidden());
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &c = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(d);
            Query &l = *c.MainTable;
            // One configured object: filled and locked.
            l.FieldByName("CODIGO_EMPENHO").SetAsInteger(600);
            // The exit fills in object 10 and locks both the edit and its button, so the user
            // cannot choose another.
            usuario([&] { c.DBEdit_EmpenhoExit(c.DBEdit_Empenho); });
            EXPECT_EQ(l.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 10);
            EXPECT_FALSE(c.b_ObjetoCusto->isEnabled());
            EXPECT_TRUE(c.DBEdit_ObjetoCusto->isReadOnly());
            // No cost centre: cleared and locked.
            l.FieldByName("CODIGO_EMPENHO").SetAsInteger(601);
            // The row still carries object 10 from commitment 600, so this exit has to remove a
            // value and not merely leave the field empty.
            usuario([&] { c.DBEdit_EmpenhoExit(c.DBEdit_Empenho); });
            EXPECT_TRUE(l.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
            EXPECT_FALSE(c.b_ObjetoCusto->isEnabled());
            // No object is needed to save here, whereas with the unified chart off commitment 500
            // without one is refused.
            usuario([&] { c.B_Grava->Click(); });
            EXPECT_FALSE(c.isVisible());
        });
        usuario([&] { e.b_adiciona->Click(); });
        // The 0 stands for the NULL cost object, and 100 is the title's whole value, taken over as
        // proposed.
        EXPECT_EQ(linhas(136).toStdString(), "601/0:100.00");
    });
}

TEST_F(CustosTest, ADistributionTableAddsItsShares)
{
    exec("INSERT INTO orvik_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (3, 'Abate e desossa')");
    // The shares add up to 100 percent: of the title's 300, 40 percent gives 120 and 60 percent
    // gives 180. Object 11 is not one of the buyer's, yet its share is expected among the stored
    // lines.
    exec("INSERT INTO orvik_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, "
         "percentual) VALUES (3, 500, 10, 40), (3, 500, 11, 60)");
    exec("UPDATE orvik.config_orvik SET plano_contas_unificado = 1");
    Titulo(137, 1, 11, "C-7", hoje.addDays(30), "valor = 300");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(137, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.Edit_TabelaRateio->SetText("3");
        // The typed code is resolved on leaving the edit. The description it finds also appears in
        // the question that the apply button asks, which responde answers with yes.
        usuario([&] { e.Edit_TabelaRateioExit(e.Edit_TabelaRateio); });
        EXPECT_EQ(e.Label_TabelaRateio->text().toStdString(), "Abate e desossa");
        usuario([&] { e.b_AplicaTabela->Click(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "Deseja incluir a Distribuição Financeira com base na Tabela Abate e desossa?");
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 2);
    });
    // The rows are read after altera has returned, while inside the callback only the query's line
    // count is checked.
    EXPECT_EQ(linhas(137).toStdString(), "500/10:120.00 500/11:180.00");
}

TEST_F(CustosTest, TheReturnsWizardAppliesALineAtOnce)
{
    Titulo(138, 1, 11, "C-8", hoje.addDays(30), "valor = 80");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    // The return has the same amount as the title, 80, and is set up before the editor opens. In
    // this mode the dialog disables B_Novo, so one opening adds one line.
    devolucao(80);
    altera(138, [&](TF_Titulo_Pagar_Detalhe &e) {
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &c = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(d);
            EXPECT_FALSE(c.B_Novo->isEnabled());
            c.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(500);
            c.MainTable->FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(10);
            usuario([&] { c.B_Grava->Click(); });
            // Stored before the dialog closed, outside any transaction of its own.
            EXPECT_EQ(linhas(138).toStdString(), "500/10:80.00");
            EXPECT_FALSE(c.isVisible());
        });
        usuario([&] { e.b_adiciona->Click(); });
        EXPECT_EQ(dialogo.pendingHooks(), 0);
    });
}

TEST_F(CustosTest, ANotesTitleRebuildsItsLinesWithTheSaveOfItsValue)
{
    exec("UPDATE orvik.config_orvik SET data_sistema_custo_ne = DATE '2025-01-01'");
    // The note itself names commitment 500 and object 10, the same pair as the title's line. Its
    // total is 500 while the title is worth 100, so the amounts expected below follow the title
    // and not the note.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total, origem, "
         "data_entrada, codigo_empenho, codigo_objeto_custo) VALUES (9, 1, 500, 'M', DATE '2025-02-01', 500, 10)");
    Titulo(139, 1, 11, "NF9", hoje.addDays(30),
           "valor = 100, sequencial_nota_entrada = 9, origem = 'M', data_emissao = CURRENT_DATE");
    exec("INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "codigo_objeto_custo, valor, origem) VALUES (nextval('orvik_fin.sq_custo_titulo_pagar'), 139, 500, 10, 100, "
         "'A')");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(139, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.MainTable->FieldByName("VALOR").SetAsFloat(150);
        // Leaving the value field starts the save. The line must go from 100 to 150 together with
        // the title, without a click on any save button.
        usuario([&] { e.DBEdit7->OnExit(e.DBEdit7); });
        EXPECT_EQ(linhas(139).toStdString(), "500/10:150.00");
        EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 139").toStdString(), "150.00");
        // A value whose save a check refuses changes neither the title nor its lines.
        e.MainTable->FieldByName("VALOR").SetAsFloat(200);
        // Supplier 101 is inactive, which makes the save fail while the row holds 200. Both the
        // title and its line must then still read 150 in the database, as a change to just one of
        // them would leave the distribution out of step with the value.
        e.MainTable->FieldByName("CODIGO_FORNECEDOR").SetAsInteger(101);
        mensagens.clear();
        usuario([&] { e.DBEdit7->OnExit(e.DBEdit7); });
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text.toStdString(), "ATENÇÃO: Este fornecedor está inativo !");
        EXPECT_EQ(linhas(139).toStdString(), "500/10:150.00");
        EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 139").toStdString(), "150.00");
    });
}

} // namespace
