#pragma once
// TF_ItemFaturamentoDetalhe: the settlement editor over the header's current
// settlement row; it saves through the record editor base (the header's
// before-post checks run on the post).
#include "settlement/C_ItemFaturamentoDetalhe.h"

class TF_ItemFaturamentoDetalhe : public TCF_ItemFaturamentoDetalhe {
    Q_OBJECT
public:
    explicit TF_ItemFaturamentoDetalhe(QWidget *owner = nullptr, orvik::DataSource *Acerto = nullptr);
};

extern TF_ItemFaturamentoDetalhe *F_ItemFaturamentoDetalhe;
