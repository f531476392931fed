#pragma once
// The arithmetic of recalculating a settlement on the state's cattle pauta:
// the pauta values per species and ICMS rate (optionally with today's
// surcharge), the calculation that embeds a share of the difference in the
// note's unit values, the rancher's discount rate and the weighed value the
// rancher is owed. Truncations are to cents, as the note carries them.
#include <QString>

#include <map>
#include <vector>

namespace settlement::pauta {

// Truncates towards zero to `casas` decimals; a value a binary fraction below
// a cent boundary (2.3 stored as 2.29999…) keeps its cent.
double Trunca(double valor, int casas = 2);

// One group of price rows: a species of the note with one pauta value and one
// ICMS rate of the producer notes (one per lot when calculated by lot). Heads
// are those of the chosen situation; a group without heads still counts in the
// species' divisor.
struct GrupoPauta {
    QString especie;
    double valorPauta = 0;
    double aliquotaIcms = 0;
    double cabecas = 0;
};

struct Parametros {
    double aliquotaFunrural = 0;   // r (0 for a legal entity)
    double valorPesado = 0;        // W
    double adiantamento = 0;       // A
    int destacaFunrural = 0;       // d
    bool empresaSP = false;        // the company is in state "SP"
    bool regiaoDE = false;         // and in its region "DE"
    int funruralLivre = 0;         // the order's FUNRURAL_LIVRE
    std::map<QString, double> acrescimos;   // today's surcharge per species
};

// One row per species and ICMS rate.
struct LinhaPauta {
    QString especie;
    double aliquotaIcms = 0;
    double quantidade = 0;         // n
    double valorPauta = 0;         // V
    double valorApurado = 0;       // U' ("VALOR APURADO" / "VALOR UNITARIO EMBUTIDO")
    double valorTotal = 0;         // T' ("VALOR TOTAL")
    double valorTotalEmbutido = 0; // u × n, only in the calculation
};

struct ValoresPauta {
    std::vector<LinhaPauta> linhas;
    double icms = 0, funrural = 0, subtotal = 0, liquido = 0, totalRomaneio = 0, diferenca = 0;
};

struct Calculo {
    std::vector<LinhaPauta> linhas;
    double icms = 0, aEmbutir = 0, embutidoPorCabeca = 0, valorProdutos = 0, funrural = 0, subtotal = 0,
           liquido = 0, np = 0;
};

// The species rows of the groups: n and V per species and rate, species whose
// heads are 0 left out.
std::vector<LinhaPauta> LinhasDosGrupos(const std::vector<GrupoPauta> &grupos);

// The pauta values; with `comAcrescimo` the surcharge of each species is added
// to its unit value (the ICMS stays without it).
ValoresPauta CalculaValoresPauta(const std::vector<GrupoPauta> &grupos, const Parametros &p, bool comAcrescimo = false);

// The calculation embedding `percentual` % of the difference `diferenca` over
// `cabecasAcerto` heads (Σ QUANTIDADE_ACERTO of all rows).
Calculo CalculaEmbutido(const std::vector<GrupoPauta> &grupos, const Parametros &p, double percentual,
                        double diferenca, double cabecasAcerto);

// The discount rate of the rancher: with UTILIZA_ALIQUOTA_DESCONTO set, the
// individual or legal-entity rate by TIPO_ENTIDADE; otherwise the individual
// rate, as the settlement editor takes it.
double TaxaDesconto(int utilizaAliquotaDesconto, const QString &tipoEntidade, double pessoaFisica,
                    double pessoaJuridica);
// r: the discount rate for an individual ("F"), 0 for anyone else.
double AliquotaFunrural(const QString &tipoEntidade, double taxaDesconto);

// A weighed price row of the order.
struct LinhaPesada {
    double pesoLiquido = 0;
    double valorUnitario = 0;
};
// W: Σ of the rows' values rounded to cents (divided by 15 for a company
// buying by "@"), less the purchase advance and the individual's discount.
double ValorPesado(const std::vector<LinhaPesada> &linhas, const QString &unidadeCompra, double adiantamentoCompra,
                   double descontoPf);

// The price groups of the order `ordem` (or, by lot, of the lots in IN-list
// key 0 with the producer notes of the rancher `entidade`) on the pauta of
// state `uf`: each price row's note species (its id as text) with the pauta
// value of its pauta species, paired with every distinct ICMS rate of the
// producer notes with items whose property lies in `uf`; heads of the
// situation `situacao` (1: settled heads, else the heads still open).
// `cabecasAcerto` receives Σ QUANTIDADE_ACERTO of the rows.
std::vector<GrupoPauta> LeGruposPauta(double ordem, bool porLote, const QString &uf, int situacao, double entidade,
                                      double *cabecasAcerto = nullptr);

} // namespace settlement::pauta
