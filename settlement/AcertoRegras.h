#pragma once
// Rules of a settlement (ORVIK_PEC.ACERTO) that the settlement header runs:
// the checks before a settlement row is posted, the rancher's Funrural rate
// and how it shows on the note, whether the payables cover the note, the
// transfer commitment, the entry category and SEFAZ payment checks, the guard
// of settled payables, and the two deletions (one settlement, every
// settlement of an order). A refusal shows its message; the checks that stop
// a post abort after it.
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <functional>

namespace settlement {

// 10^casas × valor rounded to the nearest whole number, ties to even, divided
// by 10^casas (every caller rounds to cents).
double Redonda(int casas, double valor);

class TRegrasAcerto {
    // Texts under its own name in the settlement catalogs.
    Q_DECLARE_TR_FUNCTIONS(TRegrasAcerto)

public:
    // The settlement row being posted and what the header and the invoicing
    // window know of it.
    struct Lancamento {
        double idAcerto = 0;
        double ordem = 0;            // the purchase order
        double empresa = 0;          // the invoicing window's row
        int pessoaJuridica = 0;      // ACERTO_PESSOA_JURIDICA (terceiros mode)
        QDate dataEmissao;           // "Data Emissão" of the header
        double bruto = 0, liquido = 0, adiantamento = 0, despesas = 0;
    };

    // The checks that stop a post, in their order: the commitments of the
    // configuration, settled payables, then `completa` (the caller's
    // completions of the row), the billing date against later own notes, and
    // an advance above the gross value while lots are left.
    static void VerificaAntesGravar(const Lancamento &l, const std::function<void()> &completa = {});

    // The rancher's Funrural rate (percent) for a company; 0 without a
    // rancher record.
    static double BuscaAliquotaFunrural(double empresa, double codigoEntidade);
    // 0, 1 or 2: how the Funrural shows on the rancher's note.
    static int VerificaDestacaFunrural(int destacaParametro, double codigoEntidade);
    // Whether the payment lines, debit occurrences and returns cover the net
    // value; `alertar` 1 asks whether to go on, otherwise only warns.
    static bool ValidaValorTitulosPagar(int alertar, double idAcerto, const QString &situacao, double liquido,
                                        double empresa, double categoria);
    // The transfer commitment must exist in a group of kind 'D'.
    static bool ValidaEmpenhoTransferencia(double codigoEmpenho);
    // The entry category must be given, exist and print notes.
    static bool ValidaCategoriaEntrada(double categoria);
    // A SEFAZ payment "99" (others) needs a description of 2 or more
    // characters that is not "outros"/"outras".
    static bool ValidaCodFormaPgtoSefaz(const QString &codigo, const QString &descricao);
    // True when a payable of the settlement's payment lines is settled; with
    // `avisa` 1 the payables are listed in a warning.
    static bool TituloBaixadoAcerto(int avisa, double idAcerto);

    // The delete action: the settlement, its lines and occurrences, its note
    // and complement note with what hangs on them, in one transaction.
    // Refused for a closed settlement; a failure raises "Erro ao excluir o
    // acerto " with the database message and changes nothing.
    static bool ExcluiAcertoSelecionado(double idAcerto);
    // Every settlement of an order with its notes, in one transaction (the
    // caller's, when one is open); refused when one of them is closed or has a
    // note whose NF-e is past typing.
    static bool ExcluiAcerto(double ordem);

    // The value a complement or own note would take: the live notes' total
    // less the gross value, the returns and the Funrural shown apart on the
    // notes, as an absolute value; 0 without a live note.
    static double vValorsugeridoNFComplemento(double idAcerto, double empresa);

    // True when a payable belongs to the incoming note.
    static bool ExisteTituloNota(double nota);
    // The note's payables and the payment lines bound to them, in one
    // transaction (the caller's, when one is open).
    static void ExcluiTitulosNota(double nota);

private:
    static void DesligaTitulosLinhas(double idAcerto);
};

} // namespace settlement
