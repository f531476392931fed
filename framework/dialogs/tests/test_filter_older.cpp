// The older filter dialog: the criterion built with its buttons from the
// list's fields and values asked for, bound rather than written into the
// statement, the sort tab, and the statement it returns.
#include "DialogsTestSupport.h"

#include "framework/dialogs/U_FiltroGlobal.h"
#include "framework/ui/Guard.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

// The older dialog is driven through Filtro, which takes the open list table and returns the
// statement to run. With false it shows the dialog and a queued script presses the buttons; with
// true it builds from Criterio, CONDICAO_EXTRA and the order without showing anything. Values stay
// out of the statement and wait in the dialog until AtribuiParametros hands them to the table,
// which apply does between setting the text and opening. Base is the inner statement, given to the
// dialog and wrapped as X in the table, and its LIMITE parameter has to survive the whole trip.
const QString Base = "SELECT codigo, descricao, abate, peso FROM public.animal WHERE codigo <= :LIMITE";

// Holds the list's table and the dialog side by side. The table is already open when the dialog is
// created, as it is when a user asks for a filter.
class OlderFilterTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        if (HasFatalFailure())
            return;
        table.SQL.SetText("SELECT * FROM ( " + Base + ") X");
        table.ParamByName("LIMITE").SetAsInteger(4);
        table.Open();
        f.reset(CreateForm<TF_FiltroGlobal>());
        f->SQL_MAINTABLE = Base;
    }
    void TearDown() override
    {
        // The dialog is dropped before the table it was working with is closed.
        f.reset();
        table.Close();
        DialogsTest::TearDown();
    }
    // Selects a field by its exact text. A failed assertion ends just this helper, not the calling
    // script, but it does keep first() from being called on an empty list.
    void choose(QListWidget *list, const QString &field)
    {
        const auto items = list->findItems(field, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << field.toStdString();
        list->setCurrentItem(items.first());
    }
    // What the list window does with the result.
    QStringList apply(const QString &sql)
    {
        table.Close();
        table.SQL.SetText(sql);
        // The new text has to be set first, since it is what names the FILTRO parameters to be
        // filled, and they need values before the table opens.
        f->AtribuiParametros(table);
        table.Open();
        return columnValues(table, "codigo");
    }
    Query table;
    std::unique_ptr<TF_FiltroGlobal> f;
};

TEST_F(OlderFilterTest, ButtonsBuildABoundCriterion)
{
    MessageScript messages;
    // Answers are used up in order: one for the equality, then the start and the end of the
    // period.
    messages.answerText("Vaca").answerText("01/01/2024").answerText("31/01/2024");
    ModalScript modal;
    QString shown;
    modal.then([&](QDialog &) {
        choose(f->ListFieldWhere, "descricao");
        f->B_Igual->Click();
        f->B_OU->Click();
        f->B_AbreParenteses->Click();
        choose(f->ListFieldWhere, "abate");
        f->B_Periodo->Click();
        f->B_FechaParenteses->Click();
        // Taken before OK, while the memo still shows what the buttons built.
        shown = f->MemoWhere->toPlainText();
        f->B_OK->Click();
    });
    const QString sql = f->Filtro(table, false);
    // The memo shows the values as the user typed them; the returned statement has FILTRO_1 to
    // FILTRO_3 in the same places.
    EXPECT_EQ(shown, " \"descricao\" = 'Vaca' OR  (  \"abate\" BETWEEN '01/01/2024' AND '31/01/2024' ) ");
    EXPECT_TRUE(f->MemoWhere->isReadOnly());
    EXPECT_TRUE(f->Aplicado());
    EXPECT_EQ(sql, "SELECT * FROM ( " + Base + ") X where ( \"descricao\" = :FILTRO_1 OR  (  \"abate\" BETWEEN "
                   ":FILTRO_2 AND :FILTRO_3 ) )");
    EXPECT_EQ(messages.shown()[0].caption, "Valor igual a");
    EXPECT_EQ(messages.shown()[1].caption, "Valor Inicial");
    EXPECT_EQ(messages.shown()[2].caption, "Valor Final");
    // The count is 1 although the criterion binds three values of its own.
    EXPECT_EQ(f->ParametersCount, 1);
    // Row 2 matches by name and by date, row 1 by its date alone.
    EXPECT_EQ(apply(sql), (QStringList{"1", "2"}));
    EXPECT_EQ(table.ParamByName("LIMITE").AsInteger(), 4);
}

TEST_F(OlderFilterTest, ButtonsRefuseWithoutAFieldOrWithABadDate)
{
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &) {
        // With no current field, the comparison and period buttons show a message, while
        // B_Contendo throws instead.
        f->ListFieldWhere->setCurrentItem(nullptr);
        f->B_Maior->Click();
        f->B_Periodo->Click();
        EXPECT_THROW(f->B_Contendo->Click(), Error);
        choose(f->ListFieldWhere, "abate");
        // Dates are checked as soon as they are entered, so this never reaches the criterion.
        messages.answerText("2024-01-31");
        f->B_Menor->Click();
        // An empty answer, like the cancelled one after it, adds nothing and says nothing.
        messages.answerText("");
        f->B_Igual->Click();
        messages.cancelText();
        f->B_Contendo->Click();
        EXPECT_TRUE(f->Criterio.isEmpty());
        EXPECT_TRUE(f->MemoWhere->toPlainText().isEmpty());
        f->B_Cancela->Click();
    });
    // A cancelled dialog hands back the table's own text, so a caller can use the result either
    // way.
    EXPECT_EQ(f->Filtro(table, false), table.SQL.Text());
    EXPECT_FALSE(f->Aplicado());
    QStringList errors;
    // Prompts for values are recorded along with the messages, so they have to be sorted out by
    // kind.
    for (const ShownMessage &m : messages.shown())
        if (m.kind == ShownMessage::Kind::MessageDlg)
            errors << m.text;
    EXPECT_EQ(errors, (QStringList{"Selecione um campo disponível!", "Selecione um campo disponível!",
                                   "Data Inválida!\nEstilo válido : DD/MM/AAAA"}));
}

TEST_F(OlderFilterTest, HiddenBuildKeepsValuesBoundWithTheExtraConditionAndOrder)
{
    // The same items the buttons would add: a condition, a connector, a condition.
    f->Criterio = {{ItemCriterio::Condicao, "descricao", "CONTENDO", "o", {}},
                   {ItemCriterio::E},
                   {ItemCriterio::Condicao, "descricao", "DIFERENTE", "x'); DROP TABLE public.animal; --", {}}};
    f->CONDICAO_EXTRA = "peso > 100";
    f->SetOrdem({"descricao desc"});
    const QString sql = f->Filtro(table, true);
    // The criterion is bracketed before the extra condition is added, so an OR inside it could not
    // get round that condition. The extra condition goes in as written and takes no parameter.
    EXPECT_EQ(sql, "SELECT * FROM ( " + Base + ") X where ( \"descricao\" LIKE :FILTRO_1 AND  \"descricao\" <> "
                   ":FILTRO_2) AND (peso > 100)/* Clausula ORDER BY */ order by \"descricao\" desc");
    EXPECT_EQ(f->ResultParams.size(), 2u);
    // Names containing "o", in descending order: Novilho, Boi gordo, Boi D'Agua. Vaca has none,
    // and LIMITE keeps row 5 out.
    EXPECT_EQ(apply(sql), (QStringList{"3", "1", "4"}));
    EXPECT_EQ(count("SELECT count(*) FROM public.animal"), 5);

    // The same criterion gives the same text; only the values tell two apart.
    f->Criterio[0].valor1 = "a";
    EXPECT_EQ(f->Filtro(table, true), sql);
    // The wildcards are part of the bound value: "a" travels as "%a%".
    EXPECT_EQ(f->ResultParams[0].valor.toString(), "%a%");
}

TEST_F(OlderFilterTest, ARefusedCriterionKeepsTheDialogOpenWithTheServersMessage)
{
    MessageScript messages;
    // Unlike a bad date, this text is taken by the button; the refusal comes at OK.
    messages.answerText("abc");
    ModalScript modal;
    bool openAfterRefusal = false;
    modal.then([&](QDialog &) {
        choose(f->ListFieldWhere, "peso");
        f->B_Igual->Click();
        Guard([&] { f->B_OK->Click(); });
        openAfterRefusal = f->isVisible();
        // The refused dialog is still open, and Filtro does not return until it is closed.
        f->B_Cancela->Click();
    });
    const QString before = table.SQL.Text();
    EXPECT_EQ(f->Filtro(table, false), before);
    EXPECT_TRUE(openAfterRefusal);
    // One is the prompt for the value, the other the error.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[1].text.startsWith(
        "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"));
    // The fixed two lines make up 69 characters, so a longer text shows that something from the
    // server follows them.
    EXPECT_GT(messages.shown()[1].text.size(), 80);

    // Hidden, the refusal stops the caller's step.
    messages.clear();
    // The refused criterion is still in the dialog after the cancel, so the hidden build fails on
    // it too. It throws because there is no dialog to go back to.
    EXPECT_THROW(f->Filtro(table, true), AbortException);
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(OlderFilterTest, SortTabMovesFieldsWithTheirDirection)
{
    // A field already in the order is missing from the list of available ones, which the
    // alphabetical left list confirms.
    f->SetOrdem({"peso desc"});
    ModalScript modal;
    QStringList left, chosen;
    modal.then([&](QDialog &) {
        for (int i = 0; i < f->ListFieldOrder->count(); ++i)
            left << f->ListFieldOrder->item(i)->text();
        // The box applies to the field added next, not to those already chosen.
        f->ckDesc->setChecked(true);
        choose(f->ListFieldOrder, "abate");
        f->B_adiciona->Click();
        f->ckDesc->setChecked(false);
        choose(f->ListFieldOrder, "codigo");
        f->B_adiciona->Click();
        // Chosen entries carry their direction in the text, so the exact match needs "peso desc".
        choose(f->ListFieldOrderSelect, "peso desc");
        f->B_Remove->Click();
        chosen = f->Ordem();
        f->B_OK->Click();
    });
    const QString sql = f->Filtro(table, false);
    EXPECT_EQ(left, (QStringList{"abate", "codigo", "descricao"}));
    EXPECT_EQ(chosen, (QStringList{"abate desc", "codigo"}));
    EXPECT_TRUE(sql.endsWith("order by \"abate\" desc, \"codigo\""));
    // Latest date first. Row 5, which has no date, would lead a descending order in PostgreSQL,
    // but LIMITE excludes it.
    EXPECT_EQ(apply(sql), (QStringList{"3", "2", "1", "4"}));
}

} // namespace
