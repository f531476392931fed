#pragma once
// What keeps an editor readable at its default size: every tab title shown
// whole (no scroll arrows: the window is as wide as its tab strips need) and
// every grid column at least as wide as its title.
class QTabWidget;
class QWidget;

namespace orvik::params {

// Tab strips of `janela` without scroll arrows or elided titles.
void AbasInteiras(QWidget *janela);
// The tabs of `abas` in a column at its left, their titles written across:
// for a tab control with more titles than a row can hold.
void AbasAoLado(QTabWidget *abas);
// Columns of the grids of `janela` widened to their titles (run again after
// a language change: titles change length).
void ColunasPelosTitulos(QWidget *janela);

} // namespace orvik::params
