/*
 * Drives the freight bill list and its detail window through real clicks, as a user would.
 * Selecting needs the list already open, whereas opening a detail also opens the list when
 * necessary. The caller's step runs while the detail is showing, before the button click returns.
 */
#include "FreteFixture.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"

#include <QHeaderView>
#include <QTest>

#include <optional>

namespace notes_out::testing {

void FreteTest::Seleciona(const QList<qint64> &chaves)
{
    orvik::TDBGrid *grid = lista->DBGrid1;
    orvik::Query &q = *lista->Q_Fretes;
    grid->clearSelection();
    for (qint64 k : chaves) {
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_FRETE_CTRC"), k)) << k;
        const int row = grid->Model()->RowOfRecNo(q.RecNo());
        // Scrolling comes first, because the click point is computed from the row's current place
        // in the viewport.
        grid->scrollTo(grid->model()->index(row, 0));
        const QPoint p(grid->columnViewportPosition(0) + grid->columnWidth(0) / 2,
                       grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
        orvik::testing::settle();
    }
}

void FreteTest::Detalhe(qint64 chave, const std::function<void(TF_Fretes_CTRC_Detalhe &)> &passo,
                        orvik::ModalScript *modal)
{
    TF_Fretes_CTRC &l = Lista();
    std::optional<orvik::ModalScript> proprio;
    if (!modal)
        proprio.emplace();
    orvik::ModalScript &script = modal ? *modal : *proprio;
    script.then([&](QDialog &d) {
        auto &e = static_cast<TF_Fretes_CTRC_Detalhe &>(d);
        orvik::testing::ativa(&e);
        passo(e);
        // A step may close the window itself; otherwise pending edits are dropped and it is closed
        // here, so the click can return.
        if (e.isVisible()) {
            e.MainTable->Cancel();
            e.MainTable->CancelUpdates();
            e.done(orvik::mrCancel);
        }
    });
    if (chave == 0) {
        l.B_Novo->Click();
    } else {
        ASSERT_TRUE(l.Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), chave));
        l.B_Altera->Click();
    }
}

} // namespace notes_out::testing
