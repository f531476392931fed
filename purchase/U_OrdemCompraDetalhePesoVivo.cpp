// The live-weight negotiation of the whole order: leaving the farm weight,
// the negotiated yield or the two result edits recomputes the real yield,
// the loss in transit and the loss or surplus per head from the order's
// carcass weighings; and the order's ICMS collection guides.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"

using namespace orvik;

void TF_OrdemCompraDetalhe::LigaPesoVivo()
{
    for (TDBEdit *e : {DBEdit_PesoOrigem, DBEdit_RendimentoNegociado, DBEdit_PrejuizoLucro,
                       DBEdit_AumentoDiminuicaoCusto})
        e->OnExit = [this](QObject *) { CalculaNegociacaoPesoVivo(); };
}

void TF_OrdemCompraDetalhe::CalculaNegociacaoPesoVivo()
{
    Query &t = header();
    editaCabecalho();
    Query &q = *Q_TotaisNegociacaoPesoVivo;
    q.Close();
    q.ParamByName("id_ordem_compra_gado").SetAsFloat(numero("Número Ordem Compra"));
    q.ParamByName("peso_origem").SetValue(t.FieldByName("PESO_ORIGEM").IsNull() ? QVariant(0)
                                                                               : t.FieldByName("PESO_ORIGEM").Value());
    q.ParamByName("rendimento_negociado")
        .SetValue(t.FieldByName("RENDIMENTO_NEGOCIADO").IsNull() ? QVariant(0)
                                                                  : t.FieldByName("RENDIMENTO_NEGOCIADO").Value());
    q.Open();
    // Without carcass weighings the header keeps what it has.
    if (q.IsEmpty())
        return;
    for (const char *c : {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        t.FieldByName(c).SetValue(q.FieldByName(c).Value());
}

void TF_OrdemCompraDetalhe::AbreGuiasRecolhimento()
{
    Query &q = *Qr_OrdemComprasGuia;
    q.Close();
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    q.Open();
}
