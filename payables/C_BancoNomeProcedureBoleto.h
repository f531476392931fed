#pragma once
// The visual class of the dialog "Impressão de Boletos": the name of the
// bank's boleto print routine, on the register's record.
#include "framework/ui/U_Filter.h"

namespace orvik {
class DataSource;
class TDBEdit;
} // namespace orvik

class TCF_BancoNomeProcedureBoleto : public TFilter {
    Q_OBJECT
public:
    TCF_BancoNomeProcedureBoleto(QWidget *owner, orvik::DataSource *banco);

    orvik::TDBEdit *DBEdit_PROCEDURE_IMPRIME_BOLETO = nullptr;

    void RetranslateUi() override;
};
