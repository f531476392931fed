#pragma once
// What the receivables ask of the returns wizard: whether a return title is
// being entered (the wizard's `titulo_devolucao`), and the return being
// processed, for the batch instructions and the settlement workbench. The
// returns wizard registers its answer with SetDevolucaoTitulos; until then the
// stand-in answers that there is no return.
#include <QString>
#include <QtGlobal>

namespace receivables {

// The return being processed, as the goods-return list shows it.
struct DevolucaoEmCurso {
    // "Devolução", "Refaturamento", "Instruções", "Bonificação", "Retorno de
    // Bonificação", "Devolução Rejeitada", "Classificação", "Devolução com Título
    // a Pagar", "Devolução com Abatimento Outra Venda".
    QString Tipo;
    bool Integral = false;        // "Integral", else "Parcial"
    bool QuebraPeso = false;      // "Quebra de Peso"
    QString Composicao;           // the order's COMPOSICAO
    double TotalDesconto = 0;
    double TotalDesconto2 = 0;
    double TotalValorIcmsSt = 0;
    double TotalGeral = 0;
    double DescontoSobrepreco = 0;
    qint64 Pedido = 0;            // the order key
    qint64 IdDevolucao = 0;       // the return id
    bool PedidoAgrupado = false;
    // The returns screen's statement of the order's open titles (:SEQUENCIAL_PEDIDO,
    // :EMPRESA, :LOCAL bound); empty: the instruction window's own.
    QString SqlTitulos;
};

class DevolucaoTitulos {
public:
    virtual ~DevolucaoTitulos() = default;
    // A return title is being entered through the title list.
    virtual bool TituloDevolucao() const = 0;
    // The return being processed; false when there is none.
    virtual bool Devolucao(DevolucaoEmCurso &devolucao) const = 0;
    // The statement of the returns record form's title query, the base of the
    // settlement workbench's open list in return mode (its client and month
    // conditions are added, its titles named "V"); empty: the workbench's own.
    virtual QString SqlTitulosDevolucao() const { return {}; }
};

// Stand-in until the returns wizard exists: no return.
class SemDevolucao : public DevolucaoTitulos {
public:
    bool TituloDevolucao() const override { return false; }
    bool Devolucao(DevolucaoEmCurso &) const override { return false; }
};

// The registered answer (the stand-in when none); null restores the stand-in.
const DevolucaoTitulos &Devolucoes();
void SetDevolucaoTitulos(const DevolucaoTitulos *devolucoes);

} // namespace receivables
