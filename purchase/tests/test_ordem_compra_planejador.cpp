// The planner fed from the order list: one item per order on its day and
// position, coloured by state, grey on a closed forecast day only while the
// company closes forecasts.
#include "OrdemCompraFixture.h"
#include "framework/testing/Pictures.h"

#include "framework/ui/Planner.h"
#include "purchase/OrdemCompraPlanejador.h"

using namespace orvik;
using purchase::testing::OrdemCompraFixture;

namespace {

// The tests share the order fixture: ordem() writes an order straight to the database by number,
// day offset and state, and MainTable lists them.
class PlanejadorTest : public OrdemCompraFixture {};

TEST_F(PlanejadorTest, ItemsTakeDayPositionTextAndStateColour)
{
    const char *situacoes[] = {"PE", "FE", "RE", "AP", "AC", "CA"};
    // Paired by index with the states above: entry i is the font colour expected for order i + 1.
    const QColor cores[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 128, 0),
                            QColor(0, 0, 255), QColor(128, 0, 128), QColor(255, 0, 255)};
    // Orders 1, 3 and 5 fall on today and 2, 4 and 6 on tomorrow, so today must show them at
    // positions 0, 1 and 2.
    for (int i = 0; i < 6; ++i)
        ordem(i + 1, i % 2, situacoes[i]);
    exec("INSERT INTO orvik_pec.previsao_escala_abate (id_linha_producao, data_abate, situacao) "
         "VALUES (1, CURRENT_DATE + 1, 'F')");
    MainTable->Open();
    // The cursor is parked on a middle row because a fill that walks the list would otherwise
    // leave it elsewhere.
    ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", 4));
    Planner planner;
    // With false the closed forecast of tomorrow is ignored, so no item gets a background.
    purchase::PreenchePlanejador(*MainTable, planner, false);
    EXPECT_EQ(MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsInteger(), 4); // the current row stays
    ASSERT_EQ(planner.ItemCount(), 6);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(planner.ItemAt(hoje, 0), planner.FindItem(1));
    EXPECT_EQ(planner.ItemAt(hoje, 1), planner.FindItem(3));
    EXPECT_EQ(planner.ItemAt(hoje, 2), planner.FindItem(5));
    EXPECT_EQ(planner.ItemAt(hoje.addDays(1), 0), planner.FindItem(2));
    for (int i = 0; i < 6; ++i) {
        const PlannerItem &item = planner.Item(planner.FindItem(i + 1));
        EXPECT_EQ(item.fontColor, cores[i]) << situacoes[i];
        EXPECT_FALSE(item.background.isValid());
        // The "<" ends the number, so a longer number starting with the same digits would not
        // match.
        EXPECT_TRUE(item.text.contains(QString("O.C: Nº %1<").arg(i + 1)));
    }
    // The same planner is filled again; items are looked up by order number afresh, not by an
    // index kept from the first fill.
    purchase::PreenchePlanejador(*MainTable, planner, true);
    EXPECT_EQ(planner.Item(planner.FindItem(2)).background, QColor(240, 240, 240));
    EXPECT_FALSE(planner.Item(planner.FindItem(1)).background.isValid());
    // An unknown state gives an invalid colour instead of a default one.
    EXPECT_FALSE(purchase::CorSituacao("XX").isValid());

    if (!orvik::testing::PicturesFolder().isEmpty()) {
        planner.resize(900, 520);
        planner.SetPeriod(hoje.addDays(-14), hoje.addDays(14));
        planner.SetFirstVisibleDay(hoje);
        planner.show();
        orvik::testing::SavePicture(&planner, "planner_ordens");
    }
}

} // namespace
