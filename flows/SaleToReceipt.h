#pragma once
// A sale from the standalone outgoing note to the customer's payment, step by
// step through the windows the invoicing and finance clerks use: the note
// typed in its editor with its items, its titles, the boletos of its titles,
// the bank settlement of a title, the note's cancellation and its NF-e text.
// Each step works on the library's connection "Data_Base" as the windows do,
// answers the boxes a clerk answers and hands back what it produced; a step
// the windows refuse raises a flows::Recusa (Passos.h) with what they showed.
// Nothing here asserts: the callers (the flow test, the demo) judge the books.
//
//   flows::SessaoVendas sessao;
//   const qint64 nota = flows::EmiteNotaAvulsa(venda);
//   const QList<flows::Boleto> boletos = flows::ImprimeBoletos(empresa, nota, 1);
//   flows::BaixaBanco({titulo, QDate::currentDate(), "5555-1", 10, "DEP", "DOC-1"});
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace flows {

// The seams compraplug installs when it loads (the note's item form, the NF-e
// generator behind the settlement's note seam) and the boleto print kept as
// layouts instead of paper; undone when it goes out of scope.
class SessaoVendas {
public:
    SessaoVendas();
    ~SessaoVendas();
    SessaoVendas(const SessaoVendas &) = delete;
    SessaoVendas &operator=(const SessaoVendas &) = delete;

private:
    struct Estado;
    Estado *m_estado;
};

// One item as the clerk types it in the item form.
struct ItemVenda {
    int produto = 0;          // product code
    double quantidade = 0;
    double peso = 0;          // kilograms (a KG product is valued by weight)
    double valorUnitario = 0;
    // ICMS withheld by substitution, typed on the item's "ICMS ST" tab (0: none).
    double baseSt = 0;
    double valorSt = 0;
};

struct Venda {
    int empresa = 0;
    int categoria = 0;             // sales category of the standalone note
    int cliente = 0;
    QString condicaoPagamento;     // the payment condition's code
    int especieCobranca = 0;       // collection kind of the titles
    QDate emissao;                 // issue and exit date (null: the editor's default, today)
    QList<ItemVenda> itens;
    bool fecha = true;             // false: left in typing after its titles, not closed
};

// The note typed in a new editor of the list "Nota Fiscal de Saída Manual":
// header, then each item through "Itens", then "Títulos" (the instalments of
// the payment condition) and "Fec&har", which sends it to emission (unless
// the sale says to leave it in typing). Returns the note's key. A refusal of
// the editor, or a note left divergent, is a Recusa.
qint64 EmiteNotaAvulsa(const Venda &venda);

// The note's receivable titles, by due date.
QList<qint64> TitulosDaNota(qint64 nota);

// A title moved to another bank's collection in the receivable titles' list
// ("Altera" in the title editor): collection kind and bank typed, saved.
void CobrancaDoTitulo(qint64 titulo, int especieCobranca, int banco);

// A title typed in the receivable titles' list ("Novo"), of no note.
struct TituloManual {
    int empresa = 0;
    QString especie;            // the title species's code ("DP")
    QString numero;
    int cliente = 0;
    int empenho = 0;            // commitment
    int especieCobranca = 0;
    QDate emissao;
    QDate vencimento;
    double valor = 0;
    int moeda = 1;              // index of the value's currency
    bool enviaAprovacao = false; // "Enviar Aprovação" once saved
};
// The title typed in a new title editor and saved ("&Grava"), sent for
// approval when asked. Returns its key.
qint64 LancaTituloReceber(const TituloManual &titulo);

// A collection instruction added to a title in its editor ("Altera", the
// instruction tab's add, the instruction's code and observation typed), the
// title saved.
void InstrucaoDoTitulo(qint64 titulo, int instrucao, const QString &observacao);

// A collection follow-up comment added in the title's editor ("Comentários"),
// with the day of the next follow-up when given; the title saved.
void ComentaTitulo(qint64 titulo, const QString &comentario, const QDate &proximo = {});

// A boleto as it was laid out for the printer.
struct Boleto {
    qint64 titulo = 0;
    QString numeroDocumento;
    QString banco;               // "001-9"
    QString nossoNumero;         // as printed
    QString codigoBarras;        // 44 digits
    QString linhaDigitavel;      // 47 digits
    QDate vencimento;
    double valor = 0;
    double moraDiaria = 0;       // the interest a day announced
    QStringList instrucoes;
};

// The list's "Boleto" on the note, laser print for bank `banco`: one boleto
// per open title of the bank, in the order printed; none printed is a Recusa.
QList<Boleto> ImprimeBoletos(int empresa, qint64 nota, int banco);

// A settlement by bank movement in "Recebimento de Títulos": the title listed
// by its key on base date `data`, type `tipoBaixa`, the account, history,
// species and document typed in the bank form, OK.
struct BaixaBancaria {
    qint64 titulo = 0;
    QDate data;
    QString conta;             // account number
    int historico = 0;
    QString especieMovimento;
    QString documento;
    int tipoBaixa = 1;
};
struct Recebido {
    QStringList mensagens;   // the boxes shown
};
// A refused settlement (a title no longer open, the database's refusal) is a Recusa.
Recebido BaixaBanco(const BaixaBancaria &baixa);

// The list's cancel on the note with reason `motivo`, confirmed; a note left
// uncancelled is a Recusa with the refusal.
void CancelaNota(int empresa, qint64 nota, const QString &motivo);

// The NF-e text layout of the note as the generator stores it for the
// outside emitter (kind "A", one note).
QString TextoNFe(qint64 nota);

} // namespace flows
