#pragma once
// The rules an incoming note passes before it is stored, and the checks of the
// editor's fields. Each refusal shows its message (OK button) and stops the
// step with the silent abort. Statements run on "Data_Base" inside the
// caller's transaction, with every value bound.
#include "notes_in/NumeracaoNota.h"

#include <QString>
#include <functional>

namespace orvik {
class Query;
}

namespace orvik::notas_entrada {

// The ledger account behind an empenho code under the unified chart (the
// list's Q_ContaContabil, parameters codigo_empenho and codigo_empresa).
QStringList SqlContaContabil();

// How the editor's cost-object field is left by VerificaContaContabil.
enum class ObjetoCusto { Fixo, Livre, SemCentroCusto };

// Opens conta (a query over SqlContaContabil) for the code and the note's
// company and fills or clears the note's cost object: one bound cost object
// with a cost centre fills it (field locked), a cost centre leaves it free,
// no cost centre clears it (field locked). The note is put into edit first.
ObjetoCusto VerificaContaContabil(Query &nota, Query &conta, double codigoEmpenho);

// What the save rules need besides the note row.
struct ContextoGravacao {
    QString perfil;                  // "CALCULO_FATURAMENTO"
    int plano_contas_unificado = 0;  // the list's field
    bool filtro_automatica = false;  // the list shows "Automática"
    bool devolucao = false;          // editor check boxes
    bool condenacao = false;
    QString propriedade_rural;       // text of the editor's property field
    bool numero_do_sistema = false;  // the number edits are disabled: the system chose the number
    ContextoNumeracao numeracao;
    Query *conta_contabil = nullptr; // the list's Q_ContaContabil (unified chart only)
    // Runs after the cost object was decided, so the editor can lock or free its field.
    std::function<void(ObjetoCusto)> ao_verificar_conta;
};

// The save rules in order (kind, duplicate, state of origin, ledger account,
// category, situation of automatic notes, number chosen again, supplier,
// carrier). A new note, and a note whose number changes, takes the company's
// numbering lock before the duplicate is judged; under it a typed number of a
// supplier's note that the supplier's note of the same series and species
// holds is refused, and a number the system chose that another note of the
// plant's (incoming or outgoing) holds is chosen again. NUMERACAO_PROPRIA
// records which of the two the note is.
void RegrasGravacao(Query &nota, const ContextoGravacao &contexto);

// Field checks of the editor (each shows its message and aborts).
// A note with this number and supplier in any company or series.
void VerificaNumeroNota(double numero, double codigoFornecedor);
// Under the unified chart: an active empenho that is a leaf account of the
// company or its head company; otherwise active and financial.
void VerificaEmpenho(double codigoEmpenho, double codigoEmpresa, bool planoContasUnificado);
// An active cost object (0 passes).
void VerificaObjetoCusto(double codigoObjetoCusto);
// An active entity (the supplier's or a carrier's); the message of each.
void VerificaFornecedorAtivo(double idEntidade);
void VerificaTransportadoraAtiva(double sequencialTransportadora);

} // namespace orvik::notas_entrada
