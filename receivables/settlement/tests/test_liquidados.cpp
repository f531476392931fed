// The workbench's list of past settlements: the four kinds of a period, the
// titles of one, undoing a settlement or one title of a bank movement, and the
// account correction of a stored settlement line.
#include "LiquidacaoFixture.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/ToolBar.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::LiquidacaoTest;

namespace {

// Each test starts from the same four settlements, one of each kind, written straight into the
// tables instead of through the workbench. Their worth in the list is 105 + 180 + 100 + 100 = 485.
class Liquidados : public LiquidacaoTest {
protected:
    // Title 1 settled directly (type 2); titles 2, 3 and 4 by bank movement
    // 500 (type 1, net 100, 50 and 30); title 5 by cheque 700 (type 3); title 6
    // converted (type 6) into title 7.
    void SetUp() override
    {
        // The base fixture must be ready before any title can be inserted.
        LiquidacaoTest::SetUp();
        for (int chave = 1; chave <= 7; ++chave)
            Titulo(chave, 1, QStringLiteral("T-%1").arg(chave), hoje);
        // Titles 3 and 4 are lowered to 50 and 30 so that their lines settle them in full, and the
        // movement's 180 is the sum 100 + 50 + 30. Parent rows go in before the rows that refer to
        // them. The conversion has one item for its origin, title 6, and another for its
        // destination, title 7. data_baixa is not written here, yet the tests count on it being
        // filled for the settled titles.
        exec(R"SQL(
UPDATE orvik_fin.titulo_receber SET valor = 50 WHERE sequencial_titulo_receber = 3;
UPDATE orvik_fin.titulo_receber SET valor = 30 WHERE sequencial_titulo_receber = 4;
INSERT INTO orvik_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, acrescimo1, data) VALUES (900, 1, 2, 100, 105, 5, CURRENT_DATE);
INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
       codigo_historico, codigo_especie_movimento, documento, valor, origem, codigo_empresa)
VALUES (500, 101, CURRENT_DATE, 10, 'DEP', 'DIVERSOS', 180, 'R', 1);
INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, data) VALUES (500, 2, 1, 100, 100, CURRENT_DATE), (500, 3, 1, 50, 50, CURRENT_DATE),
       (500, 4, 1, 30, 30, CURRENT_DATE);
INSERT INTO orvik_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, numero_cheque, data, valor, codigo_empresa)
VALUES (700, 1, 123456, CURRENT_DATE, 100, 1);
INSERT INTO orvik_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,
       codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (800, 5, 3, 100, 100, CURRENT_DATE);
INSERT INTO orvik_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (800, 700);
INSERT INTO orvik_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) VALUES (60, CURRENT_DATE, 10);
INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem) VALUES (60, 6);
INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino) VALUES (60, 7);
)SQL");
    }

    // The workbench on the settled tab over today, type `tipo`.
    TF_Recebimento_Titulo &Liquidadas(int tipo = 0)
    {
        // Calling this again in the same test searches again on the same workbench, so references
        // to its queries stay valid.
        TF_Recebimento_Titulo &b = bancada ? *bancada : Bancada(hoje);
        b.AdrockDateTimeEdit1->SetDate(hoje);
        b.AdrockDateTimeEdit2->SetDate(hoje);
        b.PageControl1->setCurrentWidget(b.TabSheet2);
        // Type 0 lists all kinds, while 1 keeps only the bank movements. The period and the type
        // must be set before SpeedButton1 runs the search.
        b.DBLookupComboBox2->SetKeyValue(tipo);
        b.SpeedButton1->Click();
        return b;
    }

    // Moves the list to the one settlement of that kind, which also decides the titles shown and
    // the buttons offered. Liquidadas must have run first, since bancada is used unchecked. It
    // returns void because ASSERT_TRUE leaves with a bare return.
    void Escolhe(const char *especie)
    {
        ASSERT_TRUE(bancada->Q_Baixa->Locate(QStringLiteral("ESPECIE"), QLatin1String(especie)));
    }

    // Gives PostgreSQL's boolean as text: "t" while the title has no settlement date, "f" once it
    // is settled.
    QString Aberto(int chave) { return scalar(QStringLiteral("SELECT data_baixa IS NULL FROM orvik_fin.titulo_receber "
                                                             "WHERE sequencial_titulo_receber = %1").arg(chave)); }
};

TEST_F(Liquidados, EveryKindIsOneRowAndEachOffersItsOwnActions)
{
    // Gives the user the right to cancel, without which b_cancelar stays disabled.
    exec("UPDATE orvik_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'comprador'");
    TF_Recebimento_Titulo &b = Liquidadas();
    Query &q = *b.Q_Baixa;
    ASSERT_EQ(q.RecordCount(), 4);
    // The movement counts once however many titles it settles; the
    // conversion is worth its destination titles.
    EXPECT_EQ(b.Label_Quantidade->text(), "4");
    // 105 + 180 + 100 + 100. The direct settlement counts with its net of 105, not its gross of
    // 100.
    EXPECT_EQ(b.Label_ValorTotal->text(), "485,00");
    EXPECT_TRUE(b.b_cancelar->isEnabled());

    // What each kind must show: its document, the number of titles and the actions offered. Only
    // the bank movement lets a single title be undone, and only the conversion can be printed but
    // not corrected.
    const struct {
        const char *especie, *documento;
        TF_Recebimento_Titulo::Liquidacao tipo;
        int linhas;
        bool modifica, cancelaUm, imprime;
    } casos[] = {
        {"T I T", "T-1", TF_Recebimento_Titulo::Liquidacao::Direta, 1, true, false, false},
        {"DEP", "DIVERSOS", TF_Recebimento_Titulo::Liquidacao::Banco, 3, true, true, false},
        {"P R E", "123456", TF_Recebimento_Titulo::Liquidacao::Cheque, 1, true, false, false},
        {"CONV.", "60", TF_Recebimento_Titulo::Liquidacao::Conversao, 1, false, false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.especie);
        Escolhe(c.especie);
        EXPECT_EQ(q.FieldByName("DOCUMENTO").AsString(), c.documento);
        EXPECT_EQ(b.TipoLiquidacao(), c.tipo);
        // The grid's data source depends on the kind chosen, so it is checked before its data set
        // is used below.
        ASSERT_NE(b.DBGrid2->GetDataSource(), nullptr);
        EXPECT_EQ(b.DBGrid2->DataSet()->RecordCount(), c.linhas);
        EXPECT_EQ(b.b_modifica->isEnabled(), c.modifica);
        EXPECT_EQ(b.SpeedButton2->isEnabled(), c.cancelaUm);
        // The print button is hidden for the other kinds, not merely disabled as the other two
        // are.
        EXPECT_EQ(b.B_Imprime->isVisible(), c.imprime);
    }
    Escolhe("CONV.");
    // The grid lists the title that was converted, T-6, although the amount in the list comes from
    // the destination, T-7.
    EXPECT_EQ(b.DBGrid2->DataSet()->FieldByName("NUMERO_TITULO").AsString(), "T-6");
    Escolhe("DEP");
    SavePicture(&b, "liquidacao_titulos_liquidados");

    // q still refers to the same query, now searched again for bank movements alone: one row worth
    // 180.
    Liquidadas(1);
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(b.Label_ValorTotal->text(), "180,00");
}

TEST_F(Liquidados, UndoingTheTitlesOfAMovementOneByOneLeavesTheOthersSumThenNoMovement)
{
    exec("UPDATE orvik_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'comprador'");
    TF_Recebimento_Titulo &b = Liquidadas();
    Escolhe("DEP");
    ASSERT_TRUE(b.Q_Recebimento->Locate("SEQUENCIAL_TITULO_RECEBER", 2));
    b.SpeedButton2->Click();
    // Taking title 2 out lowers the movement from 180 to 80, the sum of the 50 and 30 that remain.
    EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.movimento_bancario WHERE sequencial_movimento_bancario = 500"), "80.00");
    EXPECT_EQ(Aberto(2), "t");
    EXPECT_EQ(Aberto(3), "f");
    EXPECT_EQ(b.Q_Recebimento->RecordCount(), 2);
    // Each click undoes whichever title is current. The order of the last two does not matter,
    // because the movement must go with the last of them.
    b.SpeedButton2->Click();
    b.SpeedButton2->Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.movimento_bancario"), "0");
    EXPECT_EQ(b.Q_Baixa->RecordCount(), 3);
    EXPECT_FALSE(b.Q_Baixa->Locate("ESPECIE", "DEP"));
}

TEST_F(Liquidados, UndoingAWholeSettlementOfEachKindReopensItsTitles)
{
    exec("UPDATE orvik_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'comprador'");
    const struct {
        const char *especie;
        QList<int> titulos;
        // Counts what the undo must leave behind, which is nothing. Where header and detail tables
        // are added together, the sum is 0 only if both are empty.
        const char *restos;
    } casos[] = {
        {"T I T", {1}, "SELECT COUNT(*) FROM orvik_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 900"},
        {"DEP", {2, 3, 4}, "SELECT (SELECT COUNT(*) FROM orvik_fin.recebimento_titulo) + "
                           "(SELECT COUNT(*) FROM orvik_fin.movimento_bancario)"},
        {"P R E", {5}, "SELECT (SELECT COUNT(*) FROM orvik_fin.cheque_pre) + "
                       "(SELECT COUNT(*) FROM orvik_fin.recebimento_titulo_cheque)"},
        {"CONV.", {6}, "SELECT (SELECT COUNT(*) FROM orvik_fin.conversao_titulo_receber) + "
                       "(SELECT COUNT(*) FROM orvik_fin.item_conversao_receber)"},
    };
    TF_Recebimento_Titulo &b = Liquidadas();
    MessageScript mensagens;
    // "No" first: nothing changes.
    Escolhe("T I T");
    // The answer has to be queued before the click, which asks the question at once.
    mensagens.answer(mrNo);
    b.b_cancelar->Click();
    EXPECT_EQ(Aberto(1), "f");
    int restantes = 4;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.especie);
        // The row is located afresh each time, because every undo shortens the list.
        Escolhe(c.especie);
        mensagens.answer(mrYes);
        b.b_cancelar->Click();
        for (int t : c.titulos)
            EXPECT_EQ(Aberto(t), "t") << t;
        EXPECT_EQ(scalar(c.restos), "0");
        // The list is expected to shrink by exactly one row per undo: 3, 2, 1 and then 0.
        EXPECT_EQ(b.Q_Baixa->RecordCount(), --restantes);
    }
    // One question for the refused attempt and one for each of the four kinds, five in all.
    EXPECT_EQ(mensagens.texts(), QStringList(5, "Deseja Realmente Cancelar a Baixa ?"));
    // The conversion's destination title stays.
    EXPECT_EQ(Aberto(7), "t");
    // Each undo must have closed its own transaction, leaving none open on the user's connection.
    EXPECT_FALSE(comprador->InTransaction());
}

TEST_F(Liquidados, WithoutTheUndoRightTheCorrectionStillChangesOnlyTheAccounts)
{
    TF_Recebimento_Titulo &b = Liquidadas();
    // The right to cancel is not granted in this test, yet b_modifica must stay available.
    EXPECT_FALSE(b.b_cancelar->isEnabled());
    Escolhe("T I T");
    EXPECT_FALSE(b.SpeedButton2->isEnabled());
    ASSERT_TRUE(b.b_modifica->isEnabled());
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(d);
        // Amounts are read-only in a correction; only the accounts are meant to change.
        EXPECT_TRUE(e.DBEdit1->isReadOnly());
        EXPECT_TRUE(e.DBEdit7->isReadOnly());
        EXPECT_EQ(e.MainTable->FieldByName("ACRESCIMO1").AsFloat(), 5.0);
        // The editor's field takes the account number 3201001, while the stored line ends up with
        // 501, so saving turns one into the other.
        e.MainTable->FieldByName("CONTA_CA1").SetAsFloat(3201001);
        // A value changed behind the editor's back is not stored.
        e.MainTable->FieldByName("VALOR_LIQUIDO").SetAsFloat(999);
        e.B_Grava->Click();
    });
    b.b_modifica->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    // Only the account is new. The net is still 105.00 and not the 999 set in the editor, and
    // gross and surcharge are as inserted.
    EXPECT_EQ(scalar("SELECT CONCAT_WS('|', conta_acrescimo1, valor_liquido, valor_bruto, acrescimo1) "
                     "FROM orvik_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 900"),
              "501|105.00|100.00|5.00");

    // The bank line of title 3 gets the same treatment through its own table.
    Escolhe("DEP");
    ASSERT_TRUE(b.Q_Recebimento->Locate("SEQUENCIAL_TITULO_RECEBER", 3));
    // Gives the line a discount 1, so that the account set below has an amount to belong to.
    exec("UPDATE orvik_fin.recebimento_titulo SET desconto1 = 2 WHERE sequencial_titulo_receber = 3");
    // The same script can take a second step, since the first was used up by the earlier click.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(d);
        e.MainTable->FieldByName("CONTA_CD1").SetAsFloat(3301001);
        e.B_Grava->Click();
    });
    b.b_modifica->Click();
    // CONCAT_WS leaves out nulls, so titles 2 and 4 appear as bare numbers. That shows the
    // correction of title 3 did not touch the other lines of the same movement.
    EXPECT_EQ(scalar("SELECT STRING_AGG(CONCAT_WS('|', sequencial_titulo_receber, conta_desconto1), ';' "
                     "ORDER BY sequencial_titulo_receber) FROM orvik_fin.recebimento_titulo"),
              "2;3|502;4");
    // The work rows are the workbench's again.
    EXPECT_EQ(b.Q_Recebimento_Titulo->UpdateObject, b.Upd_Recebimento_Titulo);
}

} // namespace
