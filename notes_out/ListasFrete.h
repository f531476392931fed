#pragma once
// What the freight bill and manifest lists share: the grid that opens the
// record on a double click, sorts by its titles and colours its rows by
// state, and the set-up of their text jobs.

class TF_EntryGrid2;

namespace orvik {
class TDBGrid;
namespace report {
class RDprint;
}
}

namespace notes_out {

// Selected rows in white; rows whose SITUACAO is `azul` in blue, 'I' in black,
// the others in red. A double click acts as "&Altera" while it is enabled; a
// title click sorts.
void PreparaGradeSituacoes(TF_EntryGrid2 &lista, orvik::TDBGrid &grade, char azul);

// A pre-printed form of `linhas` by `colunas` at six lines per inch and `cpi`
// characters per inch, Epson on "LPT1" through the spooler, accents
// transliterated, one copy.
void ConfiguraFormulario(orvik::report::RDprint &job, int linhas, int colunas, int cpi);

} // namespace notes_out
