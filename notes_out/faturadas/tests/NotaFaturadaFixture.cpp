#include "NotaFaturadaFixture.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"

#include <QTest>

namespace notes_out::testing {

void NotaFaturadaTest::Seleciona(const QList<int> &numeros)
{
    orvik::TDBGrid *grid = lista->DBGrid1;
    orvik::Query &q = *lista->Q_Nota_Fiscal;
    grid->clearSelection();
    for (int n : numeros) {
        ASSERT_TRUE(q.Locate(QStringLiteral("NOTA_SAIDA"), n)) << n;
        const int row = grid->Model()->RowOfRecNo(q.RecNo());
        grid->scrollTo(grid->model()->index(row, 0));
        const QPoint p(grid->columnViewportPosition(0) + grid->columnWidth(0) / 2,
                       grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
        orvik::testing::settle();
    }
}

} // namespace notes_out::testing
