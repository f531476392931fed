#pragma once
// The visual class of the payee account dialog: the bank account, the payee
// and the document over the order editor's current account link. Its logic
// is TF_OrdemCompraContaFavorecido (U_OrdemCompraContaFavorecido.h).
#include "framework/ui/U_DetailGrid5.h"
#include "purchase/Favorecido.h"

class QGroupBox;

namespace orvik {
class DataSource;
} // namespace orvik

class TCF_OrdemCompraContaFavorecido : public TF_DetailGrid5, public purchase::ControlesFavorecido {
    Q_OBJECT
public:
    // Conta: the data source of the editor's account links.
    TCF_OrdemCompraContaFavorecido(QWidget *owner, orvik::DataSource *Conta);

    // The fields of an account link.
    static const purchase::CamposFavorecido Campos;

    orvik::DataSource *DS_Conta;
    QGroupBox *gbFavorecido = nullptr;
};
