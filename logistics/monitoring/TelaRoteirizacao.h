#pragma once
// What the hub's routing actions take from the host's order-routing screen:
// the orders to send are the NUMERO values it leaves under key 1 of
// ORVIK.CLAUSULA_IN; the rest it answers here. The screen registers itself
// with SetTelaRoteirizacao and clicks the hub's hidden buttons; while none is
// registered those actions refuse to run.
#include <QString>
#include <QVariant>

namespace orvik::logistics {

class TelaRoteirizacao {
public:
    virtual ~TelaRoteirizacao() = default;
    // DESCRICAO_TIPO_CLIENTE of the current row of the screen's order list.
    virtual QString DescricaoTipoCliente() const = 0;
    // FRETE_PADRAO of the screen's company parameter row (Null when empty).
    virtual QVariant FretePadrao() const = 0;
    // CODIGO (the vehicle's CODIGO_EQUIPAMENTO) of the current row of its vehicle list.
    virtual QVariant CodigoVeiculo() const = 0;
};

// The registered screen; null when there is none.
const TelaRoteirizacao *TelaRoteirizacaoAtual();
// Registers `tela` (null: none).
void SetTelaRoteirizacao(const TelaRoteirizacao *tela);

} // namespace orvik::logistics
