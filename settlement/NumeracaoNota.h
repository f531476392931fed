#pragma once
// The number of the next own incoming note of a company (the settlement's
// note and its return note). Three schemes by the company's configuration:
// one numbering shared with the outgoing notes of the raw-material species and
// series, the database's NF-e numbering in production, or the next number of
// the company's own settlement series.
//
// It first takes the company's note-numbering lock for the caller's
// transaction, so a save that computes the number and inserts its note in one
// transaction never shares a number with another save in progress.
#include <QString>

namespace orvik {
class Query;
}

namespace settlement {

struct NumeroNota {
    double numero = 0;
    // The series and species that go with the number: the raw-material ones
    // of the sales parameters with the shared scheme, the settlement series
    // of the cattle parameters otherwise (species empty).
    QString serie;
    QString especie;
    bool compartilhada = false;
};

// `utilizaNfe` and `tipoAmbiente`: the company's NF-e use (1) and environment
// (1 production, 2 homologation). `venParametros`, when given, is the
// caller's query of the company's sales parameters, left open on its row.
NumeroNota ProximoNumeroNF(double empresa, int utilizaNfe, int tipoAmbiente, orvik::Query *venParametros = nullptr);

// The sales parameters a caller keeps open (SERIE_MATERIA_PRIMA,
// ESPECIE_MATERIA_PRIMA, CONTROLA_NUMERACAO_NOTA; parameter EMPRESA).
QString SqlVenParametros();

} // namespace settlement
