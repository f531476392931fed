#pragma once
// The visual class of a collection follow-up comment ("Acompanhamento de
// Cobrança"): the formatted comment and the date of the next contact, over
// the title editor's Ds_Comentario. Its logic is in U_Acompanhamento_Titulo_Receber.h.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TCheckBox;
class TDBDateEdit;
class TDBRichEdit;
} // namespace orvik

class TCF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TCF_Acompanhamento_Titulo_Receber(QWidget *owner, orvik::DataSource *comentarios);

    orvik::DataSource *Ds_Comentario;
    orvik::TDBRichEdit *DBRichEdit_Comentario = nullptr;
    orvik::TCheckBox *cbProximoAcompanhamento = nullptr;
    orvik::TDBDateEdit *DBDate_ProximoAcompanhamento = nullptr;
};
