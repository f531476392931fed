#pragma once
// What the returns forms take from the host's returns screen ("Devolução de
// Produtos"): the kind and extent of the return, its company, the returned
// items, the company's return parameters and the returned order's data; what
// they write back (the return's id, the wizard's state). The screen registers
// itself with SetTelaDevolucao; while none is registered the forms that need
// it refuse with a clear message.
#include "receivables/titles/DevolucaoTitulos.h"

#include <QString>
#include <QVariant>

namespace orvik {
class Query;
}

namespace orvik::logistics {

// The company's return codes (ORVIK_FIN.PARAMETROS), Null when not set.
struct ParametrosDevolucao {
    QVariant CodigoInstrucaoParcial, CodigoInstrucaoIntegral, CodigoBonificacao, ClassificacaoSemEnvio,
        DevolucaoOutraVendaSemEnvio;
};

class TelaDevolucao {
public:
    virtual ~TelaDevolucao() = default;

    // Kind of return, 0-8 in the order of TiposDevolucao(); 1 is "Refaturamento".
    virtual int TipoDevolucao() const = 0;
    // "Integral" (else "Parcial").
    virtual bool Integral() const = 0;
    // "Quebra de Peso" ticked.
    virtual bool QuebraPeso() const = 0;
    // The company of the return.
    virtual QVariant EmpresaDevolucao() const = 0;

    // The returned items (rows of ORVIK_VEN.TEMP_ITEM_PEDIDO: SEQUENCIAL_PRODUTO,
    // DESCONTO, QUANTIDADE, TIPO_UNIDADE_MEDIDA, QUANTIDADE_CAIXAS, VALOR_UNITARIO,
    // UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,
    // VALOR_UNITARIO_TABELA), open.
    virtual Query &ItensDevolvidos() = 0;
    // Removes the current returned item, as the screen's removal button does.
    virtual void RemoveItemAtual() = 0;
    // Empties the returned items (a cancelled return).
    virtual void EsvaziaItens() = 0;

    virtual ParametrosDevolucao Parametros() const = 0;
    // The screen's statement of the returned order's open receivable titles
    // (its title-instruction query), :SEQUENCIAL_PEDIDO, :EMPRESA and :LOCAL bound.
    virtual QString SqlTitulosAbertos() const = 0;

    // The returned order and note, the grouped-distribution flag, the client,
    // the client's supplier code and the value of the return.
    virtual double PedidoDevolvido() const = 0;
    virtual double NotaDevolvida() const = 0;
    virtual bool PedidoAgrupado() const = 0;
    virtual double ClienteDevolucao() const = 0;
    virtual double FornecedorDevolucao() const = 0;
    virtual double ValorDevolucao() const = 0;
    // The plate, seal and carrier of the new order's load list.
    virtual QString PlacaVeiculoDevolucao() const = 0;
    virtual QString NumeroLacreDevolucao() const = 0;
    virtual double TransportadoraDevolucao() const = 0;

    // The return's ID_DEVOLUCAO_PEDIDO: written by the wizard, read by the forms.
    virtual double IdDevolucao() const = 0;
    virtual void SetIdDevolucao(double id) = 0;
    // The wizard concluded (true) or cancelled; the wizard shown (1) or not (0).
    virtual void SetDevolucaoConcluida(bool concluida) = 0;
    virtual void SetAssistenteAtivo(int ativo) = 0;

    // What the receivables read of the returned order: its COMPOSICAO and totals.
    virtual QString Composicao() const = 0;
    virtual double TotalDesconto() const = 0;
    virtual double TotalDesconto2() const = 0;
    virtual double TotalValorIcmsSt() const = 0;
    virtual double TotalGeral() const = 0;
    virtual double DescontoSobrepreco() const = 0;
};

// The registered screen; null when there is none.
TelaDevolucao *TelaDevolucaoAtual();
// Registers `tela` (null: none).
void SetTelaDevolucao(TelaDevolucao *tela);
// The registered screen; raises orvik::Error "Nenhuma tela de devolução..." when there is none.
TelaDevolucao &ExigeTelaDevolucao();

// The nine kinds of return, as the screen lists them.
const QStringList &TiposDevolucao();

// The instruction window's own statement of an order's open titles, the order
// bound as :SEQUENCIAL_PEDIDO: what a screen without a query of its own hands over.
QString SqlTitulosPedidoDevolvido();

// The return being processed as the receivables read it, from `tela`.
receivables::DevolucaoEmCurso DevolucaoDaTela(const TelaDevolucao &tela);

// The receivables' view of the return through the registered screen: no return
// while none is registered; `tituloDevolucao` is the wizard's flag.
class DevolucaoTitulosDaTela : public receivables::DevolucaoTitulos {
public:
    bool tituloDevolucao = false;
    bool TituloDevolucao() const override { return tituloDevolucao; }
    bool Devolucao(receivables::DevolucaoEmCurso &devolucao) const override;
};

} // namespace orvik::logistics
