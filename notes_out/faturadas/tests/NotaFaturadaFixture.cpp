/*
 * Drives the invoiced list in tests through real mouse clicks and its modal note detail. A failed
 * ASSERT in these helpers returns only from the helper, so the calling test carries on.
 */
#include "NotaFaturadaFixture.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"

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
        // Scrolling comes first because the click point is computed in viewport coordinates. Ctrl
        // adds the row to those already clicked.
        grid->scrollTo(grid->model()->index(row, 0));
        const QPoint p(grid->columnViewportPosition(0) + grid->columnWidth(0) / 2,
                       grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
        orvik::testing::settle();
    }
}

void NotaFaturadaTest::Detalhe(int numero, const std::function<void(TF_Faturamento_Nota_Saida &)> &passo)
{
    TF_Nota_Faturada &l = Lista();
    Vai(numero);
    // The script must be in place before the click, since the modal dialog holds up Click until it
    // closes. An edit left pending by the step is cancelled before closing, and zero pending hooks
    // proves the dialog did open.
    orvik::ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Faturamento_Nota_Saida &>(d);
        passo(e);
        if (l.Q_Nota_Fiscal->State() == orvik::DataSetState::Edit || l.Q_Nota_Fiscal->State() == orvik::DataSetState::Insert)
            l.Q_Nota_Fiscal->Cancel();
        e.done(orvik::mrCancel);
    });
    ASSERT_TRUE(l.B_Modifica->isEnabled());
    l.B_Modifica->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
}

} // namespace notes_out::testing
