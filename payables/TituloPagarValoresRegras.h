#pragma once
// The exit rules of the title editor's "Documento" values: a percentage and
// its value, a discount and its date, a fixed interest and the daily one, the
// due dates, the currency and the exchange closing, each ending with the net
// value refresh. They act on the title query's current row; what they do to
// the editor's controls comes through `Editor`.
#include "payables/TituloPagarValores.h"

#include <QDate>
#include <QString>
#include <functional>

namespace orvik {
class Query;
}

namespace payables {

class TituloPagarValoresRegras {
public:
    struct Editor {
        std::function<void()> FocaDataDesconto;          // the discount date was cleared
        std::function<void()> FocaDataVencimento;        // the due date is missing
        std::function<void()> FocaMoeda;                 // the currency is missing
        std::function<void(bool)> MostraCotacaoDia;      // the "Cotação Dia" line
        std::function<void(bool)> MostraFechamentoCambio;  // the exchange-closing panel
    };

    explicit TituloPagarValoresRegras(orvik::Query &titulos);

    // Net value refresh: VALOR_ATUALIZADO from the stored title (0 before it is
    // stored), VALOR_LIQUIDO what is still open of the row (its net value less
    // what was paid, as the server computes it).
    void Calcula_Valor_Liquido();
    // The client net value of the row, before what was paid.
    double CalculaValorLiquidoTitulo() const;

    void SaiJurosMulta();       // fine %: the fine follows the value
    void SaiMulta();            // the discount date against the due date
    void SaiJurosMora();        // interest %: the daily interest follows; no fixed interest beside it
    void SaiMoraDiaria();
    void SaiValorJuros();       // a fixed interest clears the daily interest and its %
    void SaiDescontoDiario();   // a daily discount clears the discount and its date
    void SaiDesconto();         // a discount clears the daily discount; none clears its date
    void SaiTaxaBoleto();
    void SaiDataDesconto();
    void SaiDataVencimentoOriginal();
    void SaiDataVencimento();   // stops without a due date
    void SaiMoeda();
    // The exchange closing belongs to foreign-currency titles: for a national
    // one it is cleared (and the title put in edit for it).
    void MostraFechamentoCambio();

    Editor editor;
    // The client's date; the tests move it.
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

private:
    bool EmEdicao() const;
    ValoresTitulo Valores() const;
    // The discount date may not lie after the due date; true when it was cleared.
    bool ConfereDataDesconto();

    orvik::Query &m_titulos;
};

} // namespace payables
