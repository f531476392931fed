#pragma once
// TF_Nota_Avulsa_Detalhe_Container ("Detalhes Container"): one container of
// the standalone note (service order, container number and type), edited on
// the editor's Q_Container through the record operations.
#include "framework/ui/U_DetailGrid2.h"

namespace orvik {
class DataSource;
class TDBEdit;
class TDBLookupComboBox;
}

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Container : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe *editor);

    orvik::Query *Q_TipoContainer = nullptr;
    orvik::DataSource *DS_TipoContainer = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_OS = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_CONTAINER = nullptr;
    orvik::TDBLookupComboBox *DBLookup_TIPO_CONTAINER = nullptr;

    // The container types are read again at every opening.
    void FormShow(QObject *Sender) override;
};
