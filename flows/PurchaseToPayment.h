#pragma once
// The steps of a cattle purchase from the order to the payment of its titles,
// each through the window a clerk uses for it. Steps take the values of the
// business (rancher, heads, prices, dates) and hand back the keys of what they
// produced; they check nothing themselves beyond the window's own refusals
// (flows::Recusa), so a caller checks the books between them.
#include "flows/Passos.h"

#include <QDate>
#include <QList>
#include <QString>

namespace flows {

// One cattle item of an order.
struct ItemCompra {
    int especie = 0;          // species key
    QString raca;             // breed code
    int cabecas = 0;
    double pesoMedio = 0;     // in the company's purchase unit
    double valorUnitario = 0; // per arroba or kilogram
    QString forma = QStringLiteral("VI");   // "VI" cash, "PR" term
};

// One payment term line of an order.
struct ParcelaCompra {
    int forma = 0;            // payment form code (its days give the due date)
    QString especieTitulo;    // title species code ("NPR")
    double percentual = 0;
};

struct OrdemCompra {
    int assessor = 0;         // adviser's entity code
    int pecuarista = 0;       // rancher's entity code
    int propriedade = 0;      // rural property key
    QDate abate;              // slaughter day
    QList<ItemCompra> itens;
    QList<ParcelaCompra> parcelas;
};

// A day of the company's purchase limits with its planned cash, through the
// limits window (the company the library works with).
void LancaLimiteDoDia(const QDate &dia, double caixaPrevisto);

// The order editor from the order list: header and items saved first, then
// the payment terms as the editor writes them. Gives the order's key.
int LancaOrdemCompra(const OrdemCompra &ordem);

// An advance of the order through the advances tab of its editor and the
// advance dialog. Gives the advance's key.
struct AdiantamentoCompra {
    QDate pagamento;
    double valor = 0;
    QString tipo = QStringLiteral("COMPRA");
    int banco = 0;
    QString agencia, conta;
};
int LancaAdiantamento(int ordem, const AdiantamentoCompra &adiantamento);

// The payable title of an advance: "Gera Título" of the advances tab, saved
// in the payable title editor as it comes filled. Gives the title's key.
int GeraTituloAdiantamento(int ordem, int adiantamento);

// The list's close button on the order (within the day's available cash).
void FechaOrdemCompra(int ordem);

// The list's approval button on a closed order, with the approver's second
// login.
void AprovaOrdemCompra(int ordem, const QString &usuario, const QString &senha);

// The order's first slaughter lot through the schedule that the order
// editor's lots tab opens. Gives the lot's key.
int LancaLoteAbate(int ordem);

// The carcass weighings of a lot through the generator of the lots tab:
// `cabecas` heads of `especie` around `media` kg; a run after another adds
// to what is there.
void GeraPesagens(int ordem, int lote, int especie, int cabecas, double media);

// The reclassification window of the lots tab: the carcass at `sequencia`
// (1 the first of the list) becomes `especie`, and the changes are confirmed.
void ReclassificaCarcaca(int ordem, int lote, int sequencia, int especie);

// The reclassification window's close of the lot.
void EncerraLote(int ordem, int lote);

// The lots tab's release of the lot for billing.
void LiberaFaturamento(int ordem, int lote);

// A new settlement of the order's released lot, from the invoicing list's
// detail through the settlement header: the editor takes the order's only
// lot and prices it, its advances button deducts the advances of these
// payable titles (of the order and of the rancher group's other orders), and
// its save writes the settlement, its incoming note and its payment lines.
// Gives the settlement's key.
int LancaAcerto(int ordem, const QList<int> &adiantamentos = {});

// A legal entity's settlement of the order's released lot: the settlement
// header with "NF de Terceiros" ticked, the lot taken through the editor's
// lookup and priced, and the rancher's note, the order's producer note
// `notaProdutor`, added in the editor's "NF PJ / NFe" group, whose save makes
// its incoming note. Gives the settlement's key.
int LancaAcertoTerceiros(int ordem, int notaProdutor);

// A real settlement of the order's released real lot (no note), from the
// invoicing list's shortcuts ("Insere Acerto Real"): the real list's new
// settlement, whose editor takes the only eligible lot, values it from its
// prices and saves it with the payment lines of the order's terms. Gives the
// settlement's key.
int LancaAcertoReal(int ordem);

// The settlement header's close ("Encerra Acerto") of a settlement of the
// order: the settlement is closed and its payment lines become the payables
// of its note. Gives the lines' titles in due-date order.
QList<int> EncerraAcerto(int ordem, int acerto);

// A payment instruction of a payable title, as the treasury gives it: the
// payables list on the title, its editor's "Modalidade Pagamento" tab and
// "Adiciona", the paying bank `banco` typed in the instruction editor over
// what it proposes (credit to the supplier's account of what no instruction
// covers yet), saved, then the title. Gives the instruction's key.
int LancaInstrucaoPagamento(int titulo, int banco);

// What a clerk tries that the windows should refuse: each answers the
// window's questions Yes and gives the refusal shown (the error, or the last
// text), empty when the step went through.
// The incoming note list's delete on the note.
QString TentaExcluirNota(int nota);
// The incoming note list's "Cancela Nota" on the note (no reprint note).
QString TentaCancelarNota(int nota);
// "Exclui Vencimento" of the note editor on one of the note's titles.
QString TentaExcluirTituloDaNota(int nota, int titulo);

} // namespace flows
