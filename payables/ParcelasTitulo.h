#pragma once
// Installments of a payable title: how a title number is split and numbered
// on, the due date of each installment, and the writing of one installment
// with its cost lines. The dialog TF_GerarParcelasContasPagar drives them.
#include <QDate>
#include <QString>
#include <QVariant>

namespace orvik {
class Database;
}

namespace payables {

// A title number read as prefix "-" installment "/" suffix ("/" counts as
// "-"): "123-1/A" is 123, 1 and A; "123-1" is 123 and 1; a number without a
// separator is all installment part ("NF55", "123").
struct NumeroDividido {
    QString prefixo;
    QString sufixo;
    QString parcela;
};
NumeroDividido DivideNumeroTitulo(const QString &numero);
// The number of the first new installment: the installment part + 1, or 1
// when that part is not an integer.
int PrimeiraParcela(const NumeroDividido &numero);
// prefix "-" n, with "/" suffix when there is one.
QString NumeroParcela(const NumeroDividido &numero, int n);

// "Data Fixa": every installment on the base date; "Dia Fixo": the base's
// day i months later (the month's last day when the month has no such day or
// the base is the last day of its month); "Projeção Dias": the previous due
// date plus `dias`.
enum class PrazoParcelas { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };
QDate VencimentoParcela(PrazoParcelas prazo, const QDate &base, const QDate &anterior, int i, int dias);

// What is left of the note of title `titulo` once all its titles are
// counted (note total less the sum of their values); 0 without a note.
double RestanteNota(qint64 titulo);

// True when a title with this number exists for the company, species and
// supplier of title `origem`.
bool ExisteNumeroParcela(qint64 origem, const QString &numero);

struct Parcela {
    qint64 origem = 0;        // the source title
    QString numero;
    QDate vencimento;
    double valor = 0;
    QString origemTitulo;     // the source's ORIGEM, or "P"
    QVariant emissao;         // forecast: the typed issue date (null: the source's)
    QVariant local;           // forecast: the typed collection place (null: the source's)
};
// Writes the installment and the copy of the source's cost lines (adding up
// to its value) in one transaction; answers the new key.
qint64 InsereParcela(orvik::Database &db, const Parcela &parcela);

} // namespace payables
