// The settlement line editor (gross or net, the switches of the company's
// parameters, the account checks on "Grava"), the session's own work table,
// and the return mode inside a caller's transaction.
#include "LiquidacaoFixture.h"

#include "framework/db/Database.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <QLabel>
#include <QRadioButton>
#include <libpq-fe.h>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::LiquidacaoTest;

namespace {

// Every test drives the real line editor through Edita and then reads the outcome back.
// SelectValue reads in the workbench's own session, so it sees work rows and uncommitted changes;
// scalar reads from outside and sees only what is committed.
class Linha : public LiquidacaoTest {
protected:
    // Runs a direct settlement ('D') of title 1 with `passo` acting on the
    // line editor; the editor is left with "Sair" unless the step closed it.
    void Edita(const std::function<void(TF_Recebimento_Titulo_Banco_Detalhe &)> &passo)
    {
        // A workbench already opened by the test is reused, so Edita can run twice in one test or
        // on a workbench prepared by hand. In return mode that workbench already lists the
        // client's titles, so title 1 is not listed again.
        TF_Recebimento_Titulo &b = bancada ? *bancada : Bancada(hoje);
        if (!b.devolucao)
            Lista({1});
        Tipo(2);
        ModalScript modal;
        // The step must be queued before b_baixar is clicked, because the click opens the modal
        // editor and does not come back until it closes.
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(d);
            ativa(&e);
            passo(e);
            // A step that saved has already closed the editor; one that was refused, or only
            // looked, leaves it open and the modal call would never return.
            if (e.isVisible())
                e.B_Sair->Click();
        });
        b.b_baixar->Click();
        // Proves that the editor did open. Otherwise the step, with all its expectations, would be
        // skipped without a failure.
        EXPECT_EQ(modal.pendingHooks(), 0);
    }

    // A control can be locked by being disabled or by being read-only, so both are tested.
    static bool Editavel(QWidget *w) { return w->isEnabled() && !ControlReadOnly(w); }
    static double Valor(TF_Recebimento_Titulo_Banco_Detalhe &e, const char *campo)
    {
        return e.MainTable->FieldByName(QLatin1String(campo)).AsFloat();
    }
};

TEST_F(Linha, GrossOrNetTypedGivesTheOther)
{
    // The two switches open surcharge 1 (DBEdit7) and discount 2 (DBEdit10) for typing, one amount
    // that adds to the net and one that reduces it.
    exec("UPDATE orvik_fin.parametros SET rec_acrescimo1_permite_valor = 1, rec_desconto2_permite_valor = 1 "
         "WHERE codigo_empresa = 1");
    Titulo(1, 1, "800-1", hoje);
    MessageScript mensagens;
    mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrNo); };
    Edita([&](TF_Recebimento_Titulo_Banco_Detalhe &e) {
        EXPECT_TRUE(e.Radio_Bruto->isChecked());
        EXPECT_TRUE(Editavel(e.DBEdit1));
        EXPECT_FALSE(Editavel(e.DBEdit6));
        digita(e.DBEdit7, "2");
        digita(e.DBEdit10, "0,5");
        tabFrom(e.DBEdit10);
        // Gross 100 plus surcharge 2 minus discount 0,5 gives a net of 101,5.
        EXPECT_DOUBLE_EQ(Valor(e, "VALOR_LIQUIDO"), 101.5);
        e.Radio_Liquido->click();
        EXPECT_TRUE(Editavel(e.DBEdit6));
        EXPECT_FALSE(Editavel(e.DBEdit1));
        digita(e.DBEdit6, "201,5");
        tabFrom(e.DBEdit6);
        // The reverse calculation with the same surcharge and discount: 201,5 - 2 + 0,5 = 200.
        EXPECT_DOUBLE_EQ(Valor(e, "VALOR_BRUTO"), 200);
        e.Radio_Bruto->click();
        EXPECT_TRUE(Editavel(e.DBEdit1));
        SavePicture(&e, "recebimento_titulo_banco_detalhe");
    });
}

TEST_F(Linha, APositiveDiscountWithoutItsAccountKeepsTheLineOpen)
{
    // Discount 1 may be typed but has no account to be booked on.
    exec("UPDATE orvik_fin.parametros SET rec_desconto1 = NULL, rec_desconto1_permite_valor = 1 WHERE codigo_empresa = 1");
    Titulo(1, 1, "800-1", hoje);
    MessageScript mensagens;
    mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrNo); };
    // Starts at a value that neither outcome gives: Tag is 1 after a save and 0 after a refusal.
    int tag = -1;
    Edita([&](TF_Recebimento_Titulo_Banco_Detalhe &e) {
        digita(e.DBEdit9, "0");
        e.B_Grava->Click();   // a discount of 0 needs no account
        tag = e.Tag;
    });
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.recebimento_fatura"), "1");
    // Clears the first run's row so that the final count of 0 speaks for the refused save alone.
    exec("DELETE FROM orvik_fin.recebimento_fatura");

    Edita([&](TF_Recebimento_Titulo_Banco_Detalhe &e) {
        // One cent is enough to make the account compulsory.
        digita(e.DBEdit9, "0,01");
        clica(e.B_Grava);
        EXPECT_TRUE(e.isVisible());
        // Read while the editor is still open, before Edita leaves it with "Sair".
        tag = e.Tag;
    });
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(mensagens.texts().first(), "Falta Conta Desconto 1 !");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.recebimento_fatura"), "0");
}

TEST_F(Linha, WithEverySwitchOffOnlyTheChosenValueTheDateAndTheObservationChange)
{
    Titulo(1, 1, "800-1", hoje);
    Edita([&](TF_Recebimento_Titulo_Banco_Detalhe &e) {
        // Collects every visible data control or speed button outside the toolbar that accepts
        // input. The whole list is compared, so a control that becomes editable by mistake fails
        // the test just as a locked one does.
        QStringList editaveis;
        for (QWidget *w : e.findChildren<QWidget *>())
            if ((dynamic_cast<DBControl *>(w) || qobject_cast<SpeedButton *>(w))
                && w->isVisible() && !qobject_cast<QLabel *>(w) && w->parentWidget() != e.ToolBar1 && Editavel(w))
                editaveis << w->objectName();
        // findChildren follows the widget tree, so the names are sorted to make the comparison
        // independent of the layout.
        editaveis.sort();
        EXPECT_EQ(editaveis, (QStringList{"AdrockDBDateTimeEdit1", "DBEdit1", "DBMemo1"}));
    });
}

TEST_F(Linha, EachSessionKeepsItsOwnWorkRows)
{
    Titulo(1, 1, "800-1", hoje);
    Titulo(2, 1, "800-2", hoje);
    // An empty step is enough: opening the editor leaves the work row of title 1 in this session.
    Edita([](TF_Recebimento_Titulo_Banco_Detalhe &) {});
    // A second workbench of the same user on another connection.
    PGconn *outra = PQconnectdb(connInfoAs("comprador", "compra123").toUtf8().constData());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    // Runs the workbench's own creation statement, then empties the table and inserts title 2. If
    // the table were shared, the first session would now read "2" instead of "1".
    for (const char *sql : {TCF_Recebimento_Titulo::kSqlCriaWork, "DELETE FROM WORK_RECEBIMENTO",
                            "INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, "
                            "SEQUENCIAL_TITULO_RECEBER) VALUES (1, 1, 2)"}) {
        PGresult *r = PQexec(outra, sql);
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(outra);
        PQclear(r);
    }
    PQfinish(outra);
    EXPECT_EQ(SelectValue("SELECT STRING_AGG(CAST(SEQUENCIAL_TITULO_RECEBER AS text), ',') FROM WORK_RECEBIMENTO")
                  .toString(),
              "1");
}

TEST_F(Linha, ReturnModeWorksInsideTheCallersTransaction)
{
    Titulo(1, 1, "800-1", hoje);
    // Another client's title, which the list for client 10 must leave out.
    Titulo(2, 1, "800-2", hoje, "codigo_cliente = 11");
    Conecta();
    Database &db = *comprador;
    db.StartTransaction();
    // The caller's own pending change. It must survive the settlement and become visible only with
    // the caller's commit.
    db.Execute("UPDATE orvik_fin.titulo_receber SET observacao = 'pendente' WHERE sequencial_titulo_receber = 2");

    // What the returns wizard does before showing the workbench.
    bancada = CreateForm<TF_Recebimento_Titulo>();
    F_Recebimento_Titulo = bancada;
    TF_Recebimento_Titulo &b = *bancada;
    b.devolucao = true;
    b.Q_Local->SQL.SetText(b.Q_Empresa->SQL.Text());
    b.Q_Local->Open();
    b.DBLookupComboBox1->SetKeyValue(0);
    b.DBLookupComboBox3->SetKeyValue(0);
    b.DataBase->SetDate(hoje);
    b.ComboBox1->SetItemIndex(2);
    b.ComboBox1Change(b.ComboBox1);
    b.Edit2->SetValue(10);
    b.Label2->setText(::RetornaValorCampo("ORVIK_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", 10).toString());
    ativa(&b);
    ASSERT_TRUE(b.Q_Titulo_Aberto->Active());
    EXPECT_EQ(b.Q_Titulo_Aberto->RecordCount(), 1);   // the client's titles only
    SavePicture(&b, "liquidacao_titulos_devolucao");

    Edita([&](TF_Recebimento_Titulo_Banco_Detalhe &e) {
        // No parameters for the local company of code 0: only gross, date and observation.
        EXPECT_FALSE(Editavel(e.DBEdit7));
        digita(e.DBEdit1, "60");
        digita(e.DBMemo1, "devolvido");
        e.B_Grava->Click();
    });
    // The settlement may neither commit nor roll back a transaction it did not start.
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(SelectValue("SELECT VALOR_BRUTO || '|' || VALOR_LIQUIDO || '|' || OBSERVACAO FROM WORK_RECEBIMENTO")
                  .toString(),
              "60.00|60.00|devolvido");
    EXPECT_EQ(SelectValue("SELECT VALOR_RECEBIDO FROM ORVIK_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")
                  .toDouble(),
              60);
    // Nothing is committed until the caller decides.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.recebimento_fatura"), "0");
    // A single commit publishes both the settlement line and the caller's earlier change to title
    // 2.
    db.Commit();
    EXPECT_EQ(scalar("SELECT COUNT(*) || '|' || MIN(observacao) FROM orvik_fin.recebimento_fatura"), "1|devolvido");
    EXPECT_EQ(scalar("SELECT observacao FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 2"), "pendente");
}

} // namespace
