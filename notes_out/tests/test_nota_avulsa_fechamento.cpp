// The standalone-note editor's close and reopen button, and the cancellation
// of an NF-e transmitted outside the system.
#include "notes_out/tests/NotaAvulsaFixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::Mostra;
using notes_out::testing::NotaAvulsa;

namespace {

// Drives the close button of the editor and compares what the open dataset shows with what the
// tables hold. Each test stores a note with its items, titles and NF-e record first, then opens
// the list over those rows and works inside the callback given to Mostra. Once the editor is gone,
// the stored note is read again through Situacao and Fretes. In these tests a note still being
// typed has no situation, an ordinary close gives G, and a close in category 12 gives I. The
// category is inserted in SetUp, so a test has only to name it.
class NotaAvulsaFechamento : public NotaAvulsa {
protected:
    void SetUp() override
    {
        NotaAvulsa::SetUp();
        // 12: its NF-e is transmitted by another program.
        exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa,"
             " nfe_transmitida_fora_sistema) VALUES (12, 'Transmitida fora', 1, 1, 1)");
    }
    // The quantity is fixed at 1 so that quantity x unit value equals the total: ItemDb(1, 60)
    // stores 1, 60 and 60. The freight share is not given here, so what Fretes later returns comes
    // from the column's default or from the code under test.
    void ItemDb(qint64 nota, double total)
    {
        exec(QStringLiteral("INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, quantidade, valor_unitario, "
                            "valor_total) VALUES (%1, 1, %2, %2)")
                 .arg(nota)
                 .arg(total));
    }
    // A title carries no note number itself; the second insert ties it to the note. Amounts go
    // through QString::arg, which keeps six significant digits by default, so use short values
    // here.
    void TituloDb(qint64 nota, qint64 titulo, double valor)
    {
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) "
                            "VALUES (%1, 7, %2);"
                            "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                            "sequencial_nota_saida) VALUES (%1, %3)")
                 .arg(titulo)
                 .arg(valor)
                 .arg(nota));
    }
    // The NF-e record of note `nota` number `numero` as the outside program left it.
    void NfeDb(qint64 id, qint64 nota, int numero, const char *situacao)
    {
        // The link is written on both sides, so the note must be inserted before this call;
        // otherwise the UPDATE matches no row and raises no error. Series and company are
        // constants, which lets two records of the same number differ only by id and note.
        exec(QStringLiteral("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, serie, codigo_empresa, "
                            "numero_documento, tipo_documento, situacao) VALUES (%1, %2, '1', 7, '%3', 1, '%4');"
                            "UPDATE orvik_mat.nota_saida SET id_nota_fiscal = %1 WHERE sequencial_nota_saida = %2")
                 .arg(id)
                 .arg(nota)
                 .arg(numero)
                 .arg(QLatin1String(situacao)));
    }
    // Shares come back in item order as one text, "6.00 4.00" for two items. string_agg skips
    // nulls, so an item with a null share would be missing from the text.
    QString Fretes(qint64 nota)
    {
        return scalar(QStringLiteral("SELECT string_agg(valor_frete::text, ' ' ORDER BY sequencial_item_nota_servico) "
                                     "FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = %1")
                          .arg(nota));
    }
    // The list showing notes in every situation.
    TF_Nota_Avulsa &TodasAsSituacoes()
    {
        TF_Nota_Avulsa &l = Lista();
        for (TCheckBox *c : {l.CkbEmitidas, l.CkbCanceladas, l.CkbDenegadas})
            c->SetChecked(true);
        // The search runs again after the boxes are ticked, so the rows are fetched under the
        // wider filter. The reopening test relies on it to locate a note whose situation is C or
        // R.
        l.B_LocalizaClick(nullptr);
        return l;
    }
    // A null situation is turned into the word null, so it can't be mistaken for an empty text.
    QString Situacao(qint64 nota)
    {
        return scalar(QStringLiteral("SELECT COALESCE(situacao, 'null') FROM orvik_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(nota));
    }
};

} // namespace

TEST_F(NotaAvulsaFechamento, DivergencesKeepTheNoteOpenAndOnceClearedTheNextCloseSendsItToEmission)
{
    // The freight of 10 is to be spread over items of 60 and 40, giving 6.00 and 4.00. The title
    // of 90 falls 10 short of the items' 100, which is the one divergence expected.
    Nota(1, 1, {}, "frete = 10");
    ItemDb(1, 60);
    ItemDb(1, 40);
    TituloDb(1, 501, 90);
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        ASSERT_EQ(e.b_conferir_nota->text(), "Fec&har");
        e.b_conferir_nota->Click();
        // Titles of 90 on a note of 100: still typed, shown as divergent, on its tab.
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(Situacao(1), "null");
        // D is seen only in the dataset's SITUACAO_NOTA; the stored column situacao is still null
        // at this point.
        EXPECT_EQ(l.Q_Nota_Saida->FieldByName("SITUACAO_NOTA").AsString(), "D");
        EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheetDivergencias);
        ASSERT_EQ(e.Q_Divergencias->RecordCount(), 1);
        EXPECT_EQ(e.Q_Divergencias->FieldByName("VALOR_A").AsString(), "100.00");
        EXPECT_EQ(e.Q_Divergencias->FieldByName("VALOR_B").AsString(), "90.00");
        EXPECT_EQ(e.Q_Divergencias->FieldByName("DESCRICAO").AsString(),
                  "A soma dos títulos a receber difere do valor total da nota.");
        // The freight is spread also with divergences.
        EXPECT_EQ(Fretes(1), "6.00 4.00");
        // The row stays in edit, so the user can correct it and close again without leaving the
        // editor.
        EXPECT_EQ(l.Q_Nota_Saida->State(), DataSetState::Edit);

        // The title changes directly in the table while the editor is open, so the second click
        // succeeds only if the check reads the titles again.
        exec("UPDATE orvik_fin.titulo_receber SET valor = 100 WHERE sequencial_titulo_receber = 501");
        e.b_conferir_nota->Click();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(Situacao(1), "G");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida_divergencia"), "0");
    // A second spread set the same shares.
    EXPECT_EQ(Fretes(1), "6.00 4.00");
}

TEST_F(NotaAvulsaFechamento, AnOutsideTransmittedNoteIsEmittedAtOnceWithItsNfeAuthorisedAndZeroFreightIsNotSpread)
{
    Nota(1, 1, {}, "sequencial_categoria_pedido = 12, frete = 0");
    ItemDb(1, 100);
    // The 5 is a marker. Spreading a freight of 0 would overwrite it with 0.00, so finding 5.00 at
    // the end proves the spread was skipped.
    exec("UPDATE orvik_mat.item_nota_servico SET valor_frete = 5");
    NfeDb(900, 1, 1, "D");
    // Another note's record of the same number stays as it is.
    Nota(2, 2);
    NfeDb(901, 2, 1, "D");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.b_conferir_nota->Click();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(Situacao(1), "I");
    // Records 900 and 901 share number, series and company. An update that matched on those would
    // give "A A"; "A D" shows that the closed note's own record was the one found.
    EXPECT_EQ(scalar("SELECT string_agg(situacao, ' ' ORDER BY id_nota_fiscal) FROM orvik_nfe.nota_fiscal"), "A D");
    EXPECT_EQ(Fretes(1), "5.00");
}

TEST_F(NotaAvulsaFechamento, AFaultInTheFreightSpreadLeavesTheNoteAsItWas)
{
    Nota(1, 1, {}, "sequencial_categoria_pedido = 12, frete = 10");
    ItemDb(1, 100);
    NfeDb(900, 1, 1, "D");
    // The replacement keeps the parameter name and return type, since PostgreSQL refuses to change
    // either through CREATE OR REPLACE. The close then fails inside the spread.
    exec("CREATE OR REPLACE FUNCTION pkg_item_nota_servico.rateio_valor_frete(p_sequencial_nota_saida numeric) RETURNS void "
         "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'rateio indisponível'; END $$");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        // The exception reaches the caller of Click. The checks after it cover the open row and
        // the caption, and those below the callback cover the note, its NF-e and the item, so a
        // half-done close would show in one of them.
        EXPECT_THROW(e.b_conferir_nota->Click(), DatabaseError);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(l.Q_Nota_Saida->FieldByName("SITUACAO").AsString(), "");
        EXPECT_EQ(e.b_conferir_nota->text(), "Fec&har");
    });
    EXPECT_EQ(Situacao(1), "null");
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_nfe.nota_fiscal"), "D");
    EXPECT_EQ(Fretes(1), "0.00");
}

TEST_F(NotaAvulsaFechamento, CtrlRReopensANoteInEmissionAndIsIgnoredOnCancelledDeniedAndReadOnlyOpenings)
{
    Nota(1, 1, "G");
    TF_Nota_Avulsa &l = TodasAsSituacoes();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        ASSERT_EQ(e.b_conferir_nota->text(), "&Reabrir");
        ASSERT_TRUE(e.b_conferir_nota->isEnabled());
        // The menu action reopens the note just as the button would. Both captions then change,
        // with the mnemonic on a different letter in each.
        e.Fechar1->Click();
        EXPECT_EQ(e.b_conferir_nota->text(), "Fec&har");
        EXPECT_EQ(e.Fechar1->text(), "Fecha&r");
        EXPECT_TRUE(e.DBEdit17->isEnabled());
        EXPECT_EQ(l.Q_Nota_Saida->State(), DataSetState::Edit);
    });
    EXPECT_EQ(Situacao(1), "null");

    struct Caso {
        const char *situacao;
        bool consulta;
    };
    // With consulta true the button stays enabled and the click itself must do nothing; with false
    // the button is disabled. Both ways must leave the stored situation unchanged.
    for (const Caso c : {Caso{"G", true}, Caso{"C", false}, Caso{"R", false}}) {
        SCOPED_TRACE(c.situacao);
        exec(QStringLiteral("UPDATE orvik_mat.nota_saida SET situacao = '%1'").arg(QLatin1String(c.situacao)));
        // The situation was changed behind the list's back, so the list is queried again before
        // the editor takes the row from it.
        l.ReabreMantendoPosicao();
        ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1));
        // The step is queued before the editor opens, because the opening call is modal and gives
        // no chance to act until the dialog ends.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
            // Enabled as the list left it, unless the note is cancelled or denied.
            EXPECT_EQ(e.b_conferir_nota->isEnabled(), c.consulta);
            e.b_conferir_nota->Click();
            e.Fechar1->Click();
            EXPECT_EQ(e.b_conferir_nota->text(), "&Reabrir");
            if (e.MainTable->State() != DataSetState::Browse)
                e.MainTable->Cancel();
            e.done(mrCancel);
        });
        if (c.consulta)
            l.Detalhe()->ConsultaRegistro(*l.Q_Nota_Saida);
        else
            l.Detalhe()->AlteraRegistro(*l.Q_Nota_Saida);
        EXPECT_EQ(Situacao(1), c.situacao);
    }
}

TEST_F(NotaAvulsaFechamento, CancellingAReopenedNoteClosesItFirstThenCancelsItsNfe)
{
    Nota(1, 1, "I", "sequencial_categoria_pedido = 12");
    ItemDb(1, 100);
    NfeDb(900, 1, 1, "A");
    TF_Nota_Avulsa &l = TodasAsSituacoes();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        ASSERT_TRUE(e.B_Cancela->isVisibleTo(&e));
        ASSERT_TRUE(e.B_Cancela->isEnabled());
        e.b_conferir_nota->Click();
        ASSERT_EQ(Situacao(1), "null");
        ASSERT_EQ(e.b_conferir_nota->text(), "Fec&har");
        {
            // The inner scope ends this script before the next one is created, so each answer
            // belongs to its own click. Answering no must leave the note reopened.
            MessageScript messages;
            messages.answer(mrNo);
            e.B_Cancela->Click();
            EXPECT_EQ(messages.texts(), QStringList{"Deseja Cancelar a Nota Fiscal?"});
        }
        EXPECT_EQ(Situacao(1), "null");
        MessageScript messages;
        messages.answer(mrYes);
        e.B_Cancela->Click();
        EXPECT_FALSE(e.isVisible());
    });
    // In SQL, joining with a null gives null, so a missing reason or user would fail the whole
    // comparison.
    EXPECT_EQ(scalar("SELECT situacao || ' ' || justificativa_cancelamento || ' ' || "
                     "(usuario_cancelamento = session_user) FROM orvik_nfe.nota_fiscal"),
              "C Erro na Digitação da Nota Fiscal true");
    EXPECT_EQ(Situacao(1), "C");
}
