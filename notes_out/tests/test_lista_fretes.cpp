// The bill list: the state boxes, the buttons that follow each bill and the
// company's CT-e mode, the new bill's defaults, and the state actions over a
// selection (delete, cancel, return to pending, the two releases).
#include "FreteFixture.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/ToolBar.h"

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::FreteTest;

namespace {

// Tests here build their bills, open the list through Lista() and act on it. Results are mostly
// read back by SQL, so they show what was stored and not just what the grid displays.
class ListaFretes : public FreteTest {
protected:
    // Pending 1, printed 2, cancelled 3 of today; 4 pending of ten days ago; 5 of company 2.
    void Carteira()
    {
        Frete(1, 101, "P");
        Frete(2, 102, "I");
        Frete(3, 103, "C");
        // Left out by the list's starting period until a test moves the start date back.
        Frete(4, 104, "P", "data_emissao = CURRENT_DATE - 10");
        // Belongs to another company, so it must be missing from every listing below, whatever its
        // state and date.
        Frete(5, 105, "P", "codigo_empresa = 2");
    }
    // Asks the table instead of the list's dataset, so a change that was made in the grid but
    // never written would not pass.
    QString Situacao(qint64 id)
    {
        return scalar(QStringLiteral("SELECT situacao FROM orvik_pec.frete_ctrc WHERE id_frete_ctrc = %1").arg(id));
    }
};

TEST_F(ListaFretes, StateBoxesChooseTheListedBills)
{
    Carteira();
    TF_Fretes_CTRC &l = Lista();
    EXPECT_EQ(Chaves(), QList<qint64>{1});   // "Pendentes" only, at start
    struct Caso {
        bool p, i, c;
        QList<qint64> chaves;
    };
    // With no box ticked the list must be empty, not unfiltered. Bills 4 and 5 appear in no row
    // because the date and the company keep them out.
    const Caso casos[] = {
        {true, true, true, {1, 2, 3}}, {false, true, false, {2}}, {false, false, true, {3}},
        {true, false, true, {1, 3}},   {false, false, false, {}},
    };
    for (const Caso &c : casos) {
        l.CB_Pendentes->SetChecked(c.p);
        l.CB_Impressos->SetChecked(c.i);
        l.CB_Cancelados->SetChecked(c.c);
        l.FiltrarTipo();
        EXPECT_EQ(Chaves(), c.chaves) << c.p << c.i << c.c;
    }
    // The period and the company narrow too.
    l.CB_Pendentes->SetChecked(true);
    // The last case left every box cleared, so only pending bills are listed now. Bill 4 is dated
    // exactly on the new start date, which shows that the first day of the period counts.
    l.Date_Inicial->SetDate(hoje.addDays(-10));
    l.FiltrarTipo();
    EXPECT_EQ(Chaves(), (QList<qint64>{1, 4}));
    EXPECT_EQ(l.Q_Fretes->FieldByName("VALOR_TOTAL").DisplayFormat, ",0.00");
    // A caller narrows by an outer WHERE on the statement.
    l.Q_Fretes->Close();
    // This works only while the list's statement ends where an outer WHERE may follow, with its
    // own conditions inside a subquery. FiltrarTipo must also keep the added line and its
    // parameter when it opens the query again.
    l.Q_Fretes->SQL.Add("WHERE ID_FRETE_CTRC = :ID");
    l.Q_Fretes->ParamByName("ID").SetValue(4);
    l.FiltrarTipo();
    EXPECT_EQ(Chaves(), QList<qint64>{4});
    SavePicture(&l, "lista_fretes");
}

TEST_F(ListaFretes, ButtonsFollowTheBillAndTheCompanysCteMode)
{
    Carteira();
    // Released and authorised: it is the row where the caption changes and, without CT-e, the
    // release button is disabled.
    Frete(6, 106, "I", "liberado = 1, situacao_cte = 'A'");
    // One expectation per button, except that `manifesto` stands for both manifest buttons.
    // `legenda` is the release button's caption, which follows the bill's LIBERADO and not the
    // CT-e mode.
    struct Caso {
        const char *parametros;
        qint64 frete;
        bool exclui, imprime, liberar, visualiza, cancelar, manifesto, emissao;
        const char *legenda;
    };
    const Caso casos[] = {
        // Without CT-e
        {"utiliza_cte = 0", 1, true, true, false, true, false, false, true, "Libera&r p/ Emissão"},
        {"utiliza_cte = 0", 2, false, false, true, true, true, true, true, "Libera&r p/ Emissão"},
        {"utiliza_cte = 0", 6, false, false, true, true, true, true, false, "Libera&r p/ Alteração"},
        // CT-e in homologation: the release stays enabled
        {"utiliza_cte = 1, identificacao_ambiente_cte = 2", 2, false, false, true, true, true, true, true,
         "Libera&r p/ Emissão"},
        {"utiliza_cte = 1, identificacao_ambiente_cte = 2", 6, false, false, true, true, true, true, true,
         "Libera&r p/ Alteração"},
        // CT-e in production: preview, cancel, return and manifests are off on every row
        {"utiliza_cte = 1, identificacao_ambiente_cte = 1", 1, true, true, false, false, false, false, true,
         "Libera&r p/ Emissão"},
        {"utiliza_cte = 1, identificacao_ambiente_cte = 1", 2, false, false, false, false, false, false, true,
         "Libera&r p/ Emissão"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.parametros) + " / " + std::to_string(c.frete));
        Parametros(QString::fromLatin1(c.parametros));
        // The list is opened anew for each case, after the parameters are written. Clearing
        // `lista` keeps the fixture from holding a pointer to the freed window.
        if (lista) {
            lista->Free();
            lista = nullptr;
        }
        TF_Fretes_CTRC &l = Lista();
        l.CB_Impressos->SetChecked(true);
        l.CB_Cancelados->SetChecked(true);
        l.FiltrarTipo();
        // Moving the cursor is what brings the buttons to this bill's state, so the checks mean
        // nothing if the bill isn't found; the ASSERT ends the test in that case.
        ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", c.frete));
        EXPECT_EQ(l.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(l.B_Print->isEnabled(), c.imprime);
        EXPECT_EQ(l.B_Liberar->isEnabled(), c.liberar);
        EXPECT_EQ(l.B_Visualiza->isEnabled(), c.visualiza);
        EXPECT_EQ(l.B_Cancelar->isEnabled(), c.cancelar);
        EXPECT_EQ(l.B_Manifesto->isEnabled(), c.manifesto);
        EXPECT_EQ(l.B_Imprime_Manifesto->isEnabled(), c.manifesto);
        EXPECT_EQ(l.B_Liberar_Emissao->isEnabled(), c.emissao);
        EXPECT_EQ(l.B_Liberar_Emissao->text(), QString::fromUtf8(c.legenda));
        // isVisibleTo asks whether the button would show if the list did, so the answer doesn't
        // depend on the list being on screen.
        EXPECT_EQ(l.B_Liberar_Emissao->isVisibleTo(&l), QString(c.parametros).contains("utiliza_cte = 1"));
    }
}

TEST_F(ListaFretes, ANewBillTakesItsDefaults)
{
    TF_Fretes_CTRC &l = Lista();
    Query &q = *l.Q_Fretes;
    q.Insert();
    EXPECT_EQ(q.FieldByName("NOTA_PROPRIA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("TIPO_VIAGEM").AsString(), "I");
    EXPECT_EQ(q.FieldByName("TIPO_CONHECIMENTO").AsString(), "N");
    EXPECT_EQ(q.FieldByName("SITUACAO_CTE").AsString(), "D");
    EXPECT_EQ(q.FieldByName("TIPO_FRETE").AsString(), "P");
    for (const char *c : {"PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO", "TIPO_SERVICO",
                          "VALOR_SUBTOTAL", "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE",
                          "LIBERADO"}) {
        // Checked apart from the value, because a zero alone would not tell a default that was set
        // from a field left empty.
        EXPECT_FALSE(q.FieldByName(c).IsNull()) << c;
        EXPECT_EQ(q.FieldByName(c).AsInteger(), 0) << c;
    }
    // Drops the inserted row, so the test posts nothing.
    q.Cancel();
}

TEST_F(ListaFretes, DeleteRemovesOnlyThePendingSelectedBills)
{
    Carteira();
    TF_Fretes_CTRC &l = Lista();
    l.CB_Impressos->SetChecked(true);
    l.CB_Cancelados->SetChecked(true);
    l.FiltrarTipo();
    // Gives bill 1 a carried note, so that the deletion has a dependent row to remove as well.
    NotaTransportada(50, 1);
    Seleciona({1, 2, 3});
    MessageScript messages;
    // The refused question must leave all five bills and the selection alone; the second call then
    // works on the same three bills.
    messages.answer(mrNo);
    l.ExcluirFretes();
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.frete_ctrc"), "5");
    messages.answer(mrYes);
    l.ExcluirFretes();
    // Of the selected 1, 2 and 3 only the pending one goes. Bill 4 is pending too, but it was not
    // selected.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(id_frete_ctrc AS varchar), ',' ORDER BY id_frete_ctrc) "
                     "FROM orvik_pec.frete_ctrc"),
              "2,3,4,5");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.frete_ctrc_nota"), "0");
    // The deletion must end with its changes written and its transaction closed, or the next
    // action on the list would start from a half-finished state.
    EXPECT_FALSE(l.Q_Fretes->UpdatesPending());
    EXPECT_FALSE(database().InTransaction());
    EXPECT_EQ(Chaves(), (QList<qint64>{2, 3}));
}

TEST_F(ListaFretes, CancelAndReturnToPendingActOnTheirStatesOnly)
{
    Carteira();
    TF_Fretes_CTRC &l = Lista();
    l.CB_Impressos->SetChecked(true);
    l.CB_Cancelados->SetChecked(true);
    l.FiltrarTipo();

    MessageScript messages;
    // Nothing selected: the guard, after the question.
    l.DBGrid1->clearSelection();
    messages.answer(mrYes);
    // The handler is called directly because the button's enabled state follows the bill under the
    // cursor, while the action itself must sort out a mixed selection.
    l.B_CancelarClick(nullptr);
    EXPECT_EQ(messages.last()->text, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));

    Seleciona({1, 2});
    messages.answer(mrYes);
    l.B_CancelarClick(nullptr);
    EXPECT_EQ(Situacao(1), "P");
    EXPECT_EQ(Situacao(2), "C");
    EXPECT_EQ(scalar("SELECT usuario_cancelamento IS NOT NULL FROM orvik_pec.frete_ctrc WHERE id_frete_ctrc = 2"),
              "t");

    // The states are now P, C and C. Bill 1 is already pending and must keep ALTERADO at 0, while
    // the two cancelled bills return to P with ALTERADO set to 1.
    Seleciona({1, 2, 3});
    messages.answer(mrYes);
    l.B_LiberarClick(nullptr);
    EXPECT_EQ(messages.last()->text, "Deseja Voltar o Frete para a Situação Pendente ???");
    EXPECT_EQ(scalar("SELECT string_agg(situacao || alterado, ',' ORDER BY id_frete_ctrc) FROM orvik_pec.frete_ctrc "
                     "WHERE id_frete_ctrc <= 3"),
              "P0,P1,P1");
}

TEST_F(ListaFretes, ReleaseForAlterationStopsAtAnAuthorisedBill)
{
    Frete(1, 101, "I", "liberado = 1");
    Frete(2, 102, "I", "liberado = 1");
    // Placed third of four, so that the test can tell the bills handled before the stop from those
    // after it.
    Frete(3, 103, "I", "liberado = 1, situacao_cte = 'A'");
    Frete(4, 104, "I", "liberado = 1");
    TF_Fretes_CTRC &l = Lista();
    l.CB_Impressos->SetChecked(true);
    Seleciona({1, 2, 3, 4});
    // The same button releases for emission or for alteration, and its caption tells which of the
    // two the click will do.
    ASSERT_EQ(l.B_Liberar_Emissao->text(), "Libera&r p/ Alteração");
    MessageScript messages;
    messages.answer(mrYes);
    l.B_Liberar_Emissao->Click();
    EXPECT_EQ(messages.last()->text, "Não é possível Alterar o CTRC, pois o CTRC já está autorizado!");
    // Each group is state, LIBERADO and ALTERADO. Bills 1 and 2 keep their release (P, 0, 1)
    // although the run stopped at bill 3; bill 4 was never reached and stays I, 1, 0.
    EXPECT_EQ(scalar("SELECT string_agg(situacao || liberado || alterado, ',' ORDER BY id_frete_ctrc) "
                     "FROM orvik_pec.frete_ctrc"),
              "P01,P01,I10,I10");
}

TEST_F(ListaFretes, ReleaseForEmissionNeedsCarriedNotesAndReleasesTheCursorBill)
{
    Frete(1, 101);
    Frete(2, 102);
    TF_Fretes_CTRC &l = Lista();
    Seleciona({2, 1});
    MessageScript messages;
    ModalScript modal;   // no title dialog may open
    l.B_Liberar_Emissao->Click();
    EXPECT_EQ(messages.last()->text,
              "Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!");
    EXPECT_EQ(scalar("SELECT sum(liberado) FROM orvik_pec.frete_ctrc"), "0");

    // Carried notes and no titles due (an outside payer, outside receivables off): the cursor's bill only.
    NotaTransportada(50, 1);
    NotaTransportada(51, 2);
    exec("UPDATE orvik_pec.frete_ctrc SET id_entidade_remetente = 40");
    // Both bills now have carried notes, so the cursor alone decides which one is released.
    ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 1));
    l.B_Liberar_Emissao->Click();
    EXPECT_EQ(scalar("SELECT string_agg(liberado || situacao_cte, ',' ORDER BY id_frete_ctrc) FROM orvik_pec.frete_ctrc"),
              "1D,0D");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.titulo_receber"), "0");
    // The cursor must still be on the released bill after the list is refreshed, and the caption
    // must already offer the opposite action.
    EXPECT_EQ(l.Q_Fretes->FieldByName("ID_FRETE_CTRC").AsInteger(), 1);
    EXPECT_EQ(l.B_Liberar_Emissao->text(), "Libera&r p/ Alteração");
}

} // namespace
