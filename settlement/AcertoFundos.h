#pragma once
// State funds and the early-steer incentive of a settlement. The funds are
// computed and undone by the server (PKG_ACERTO), each call in the caller's
// transaction; the editor reloads its row after them. Incentive amounts are
// exact four-decimal money.
#include "framework/db/Currency.h"

namespace orvik {
class Query;
}

namespace settlement {

enum class Fundo { Fundepec, Fundeinfra, Fundesa };

void CalculaFundo(Fundo fundo, double acerto, double empresa);
void DesfazFundo(Fundo fundo, double acerto, double empresa);

// What the settlement's stored funds withhold from its net value (the server
// moves the net value and the payment lines whenever a fund changes); 0 for a
// settlement not stored yet.
double FundosRetidos(double acerto);

// TFSA of the settlement's incoming note (the note's discount and its
// automatic occurrence), computed or undone and committed at once.
void CalculaTFSA(double nota, double empresa);
void DesfazTFSA(double nota, double empresa);

// The free incentive of early steers: of `lote` alone when it is above 0,
// else of the settlement's lots; 0 unless the company uses the incentive.
orvik::Currency BuscaValorIncentivoPrecoce(double empresa, double acerto, double lote);

// The lot's incentive as an item of the incoming note with its taxes; nothing
// without a note (0) or for a complement note.
void GeraItemPrecoce(double empresa, double acerto, double lote, double nota, int complemento);

// Frees the lot's incentive and takes it off the settlement row `acerto`
// (when open), never below 0.
void RetiraIncentivoPrecoce(double lote, orvik::Query *acerto);

} // namespace settlement
