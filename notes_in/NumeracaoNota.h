#pragma once
// Numbers of incoming notes. Every routine runs its statements on "Data_Base",
// inside whatever transaction the connection has open; every value reaches SQL
// as a bound parameter.
#include <QString>

namespace orvik::notas_entrada {

// What decides the numbering besides the company: the NF-e parameters the list
// read when it was shown (0 when it was never shown) and the kind of note
// handed to the NF-e numbering ("NE" when empty; "DEM" numbers devolutions).
// The key of the note being numbered, when it has one, makes the NF-e
// numbering give that note one number however often it is asked.
struct ContextoNumeracao {
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    QString tipo_nota;
    double sequencial_nota = 0;
};

// The next entry-note number of the company:
//  1. NF-e in production: the NF-e counter of the kind's model and series
//     (the note's own number when the context names a note that has one);
//  2. the plant numbers its notes ("CALCULO_FATURAMENTO" not "METODO_C" and
//     CONTROLA_NUMERACAO_NOTA not 0): one past the greatest outgoing or entry
//     number of the raw-material species and series, 1 when there is none;
//  3. otherwise one past the greatest number of the purchase series emitted on
//     the latest emission date, 0 when there is none.
double ProximoNumeroNF(double codigoEmpresa, const ContextoNumeracao &contexto);

// A number whose decimal text is longer than six characters and ends in six
// zeros (1000000, 2000000, ...) is skipped: the next one is taken.
double SaltaNumeroRedondo(double numero);

// One past the greatest number of the company's outgoing and entry notes of
// exactly this species and series (entry notes of origin 'D' or 'F' only,
// except for series "6", where every origin counts), 1 when there is none,
// round numbers skipped.
double NumeroPorEspecieSerie(double codigoEmpresa, const QString &especie, const QString &serie);

// Takes the company's numbering lock until the open transaction ends.
void TravaNumeracaoNota(double codigoEmpresa);

// True when another note of the company, incoming or outgoing, holds this
// number of the plant's in the species and series.
bool NumeroJaUtilizado(double codigoEmpresa, double numero, const QString &especie, const QString &serie,
                       double sequencialNota);

// The first number from `numero` on that no other note of the plant's holds in
// the company's species and series (round millions skipped).
double NumeroLivre(double codigoEmpresa, double numero, const QString &especie, const QString &serie,
                   double sequencialNota);

// True when another note of this supplier has this number, series and species.
bool NotaDoEmitenteCadastrada(double codigoFornecedor, double numero, const QString &especie, const QString &serie,
                              double sequencialNota);

} // namespace orvik::notas_entrada
