#pragma once
// Driving the settlement parameters dialog in tests: the error a click
// raises, and choosing advances of the upper list by their keys.
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/DBGrid.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"

#include <QItemSelectionModel>
#include <functional>
#include <gtest/gtest.h>

namespace settlement::testing {

// Runs a click; the error it raises, as the error window would show it.
inline QString erro(const std::function<void()> &clique)
{
    try {
        clique();
    } catch (const orvik::AbortException &) {
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Selects the upper list's rows of these advance keys and adds them; the
// error raised, if any.
inline QString adiciona(TF_FaturamentoDetalheDesconto &p, const QList<int> &chaves)
{
    orvik::Query &q = *p.Q_Adiantamento;
    p.DBGrid1->clearSelection();
    for (int chave : chaves) {
        EXPECT_TRUE(q.Locate("ID_ADIANTAMENTO_COMPRA_GADO", chave)) << chave;
        const QModelIndex i = p.DBGrid1->model()->index(q.RecNo() - 1, 0);
        p.DBGrid1->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    return erro([&] { p.B_Adiciona->Click(); });
}

} // namespace settlement::testing
