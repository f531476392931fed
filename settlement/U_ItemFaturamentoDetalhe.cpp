#include "settlement/U_ItemFaturamentoDetalhe.h"

TF_ItemFaturamentoDetalhe *F_ItemFaturamentoDetalhe = nullptr;

TF_ItemFaturamentoDetalhe::TF_ItemFaturamentoDetalhe(QWidget *owner, orvik::DataSource *Acerto)
    : TCF_ItemFaturamentoDetalhe(owner, Acerto)
{
}
