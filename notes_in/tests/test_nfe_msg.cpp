// TF_NFe_Msg: the notes without NF-e text in its grid, the hint panel that
// grows and shrinks the window, and OK.
#include "NotasJanelaSupport.h"

#include "framework/ui/ToolBar.h"
#include "notes_in/U_NFe_Msg.h"

#include <QLabel>
#include <QTableWidget>

using namespace orvik;
using namespace notas_teste;

namespace {

// Fills the form's grid, opens and closes the hint panel through its button, then confirms. The
// steps share one form and depend on their order, since the last height check needs the panel to
// have been opened before.
class NFeMsgTest : public NotasTest {};

TEST_F(NFeMsgTest, ListsTheNotesAndTogglesTheHint)
{
    auto *m = CreateForm<TF_NFe_Msg>();
    // Frees the form on every way out, including the early return of a failed ASSERT.
    struct Libera {
        TF_NFe_Msg *f;
        ~Libera() { f->Free(); }
    } libera{m};
    // Three rows are passed with a count of 2, and the count decides: the third row must not reach
    // the grid. The first value of each row goes to the hidden column 0.
    m->preencher_grid({{"77", "Nota: 000000015", "Série: 001", "Destinatário: 500 - Fornecedor Ativo"},
                       {"78", "Nota: 000000016", "Série: 001", "Destinatário: 501 - Outro"},
                       {"79", "Nota: 000000017", "Série: 001", "Destinatário: 502 - Não mostrado"}},
                      2);
    m->show();
    settle();
    EXPECT_EQ(m->windowTitle().toStdString(), "Atenção");
    EXPECT_EQ(m->Label1->text().toStdString(), "Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:");
    ASSERT_EQ(m->StringGrid1->rowCount(), 2);
    EXPECT_EQ(m->StringGrid1->item(1, 1)->text(), "Nota: 000000016");
    EXPECT_EQ(m->StringGrid1->item(0, 3)->text().toStdString(), "Destinatário: 500 - Fornecedor Ativo");
    EXPECT_TRUE(m->StringGrid1->isColumnHidden(0));
    EXPECT_EQ(m->StringGrid1->columnWidth(1), 100);
    EXPECT_EQ(m->StringGrid1->columnWidth(2), 60);
    EXPECT_EQ(m->StringGrid1->columnWidth(3), 326);
    EXPECT_FALSE(m->Panel_Dica->isVisible());
    EXPECT_EQ(m->height(), 233);

    m->B_Dica->Click();
    settle();
    EXPECT_TRUE(m->Panel_Dica->isVisible());
    EXPECT_EQ(m->B_Dica->text(), "Dica <<");
    // The panel adds 137 to the height, 233 to 370, and closing it must give back exactly that.
    EXPECT_EQ(m->height(), 370);
    EXPECT_TRUE(m->Label_Dica->text().contains("CEP"));
    foto(*m, "nfe_msg_dica");
    m->B_Dica->Click();
    EXPECT_FALSE(m->Panel_Dica->isVisible());
    EXPECT_EQ(m->B_Dica->text(), "Dica >>");
    EXPECT_EQ(m->height(), 233);

    m->BitBtn1->Click();
    EXPECT_EQ(m->result(), QDialog::Accepted);
    EXPECT_FALSE(m->isVisible());
}

} // namespace
