#pragma once
// The order list's "&Enviar": the current order as "ORDEM_COMPRA.PDF" to the
// rancher's address from the buyer's mailbox of the order's company, the
// buyer's password asked when the server wants a login and kept sealed in the
// company's settings when "Lembrar Senha" is ticked (cleared otherwise). The
// file lives in a private temporary folder for the length of the send.
#include <QCoreApplication>

class TF_OrdemCompra;

namespace purchase {

void EnviaOrdemCompra(TF_OrdemCompra &lista);

class TEnvioOrdemCompra {
    Q_DECLARE_TR_FUNCTIONS(TEnvioOrdemCompra)

public:
    static void Envia(TF_OrdemCompra &lista);
};

} // namespace purchase
