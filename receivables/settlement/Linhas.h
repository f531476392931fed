#pragma once
// Row helpers of the settlement windows over the workbench's cached queries.
namespace orvik {
class Query;
}

namespace receivables {

// The sum of `campo` over the rows the query shows (0 when closed).
double SomaCampo(const orvik::Query &q, const char *campo);
// Deletes every row in the query's cache only.
void ExcluiLinhas(orvik::Query &q);
// Deletes every row and applies the deletions in one Transaction; on failure
// the pending changes are dropped and the error raised.
void ExcluiGravadas(orvik::Query &q);

} // namespace receivables
