#include "edoc/vendas/GanchosVendas.h"

#include "edoc/vendas/ExpedicaoEdoc.h"
#include "edoc/window/U_eDoc.h"

namespace orvik::edoc::vendas {

void InstalaGanchosVendas(TF_eDoc &janela)
{
    // The routines live as the window's children; the steps die with the window too.
    auto *expedicao = new ExpedicaoEdoc(janela);
    janela.gerarArquivoExpedicao = [expedicao](orvik::Query &notas) { expedicao->enviarArquivoExpedicaoEmail(notas); };
}

} // namespace orvik::edoc::vendas
