/*
 * Works on the rows an open query holds and returns quietly on a closed one; ExcluiGravadas builds
 * on ExcluiLinhas and adds the database write.
 */
#include "receivables/settlement/Linhas.h"

#include "framework/db/Query.h"
#include "framework/db/Transaction.h"

using namespace orvik;

namespace receivables {

double SomaCampo(const Query &q, const char *campo)
{
    double total = 0;
    if (!q.Active())
        return total;
    const Field &f = q.FieldByName(QLatin1String(campo));
    for (int i = 1; i <= q.RecordCount(); ++i)
        total += q.ValueAt(i, f).toDouble();
    return total;
}

void ExcluiLinhas(Query &q)
{
    if (!q.Active())
        return;
    q.DisableControls();
    // The destructor turns the controls back on even when a Delete throws.
    struct Habilita {
        Query &q;
        ~Habilita() { q.EnableControls(); }
    } habilita{q};
    while (!q.IsEmpty()) {
        q.First();
        q.Delete();
    }
}

void ExcluiGravadas(Query &q)
{
    if (!q.Active())
        return;
    ExcluiLinhas(q);
    try {
        Transaction tx(*q.GetDatabase());
        q.ApplyUpdates();
        tx.Commit();
        // Confirmed after the commit, so a failed commit still leaves changes for CancelUpdates to
        // drop.
        q.CommitUpdates();
    } catch (...) {
        q.CancelUpdates();
        throw;
    }
}

} // namespace receivables
