#pragma once
// The visual class of the ICMS/IPI line dialog of a note: tax and taxation
// type, base, rate, value, base reduction, the corresponding ICMS rate and the
// observations of the editor's current line (DS_Tributacao).
#include "framework/ui/U_DetailGrid2.h"

namespace orvik {
class DataSource;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
} // namespace orvik

class TCF_NotaEntradaDetalheTributacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_NotaEntradaDetalheTributacao(QWidget *owner, orvik::DataSource *Tributacao);

    orvik::DataSource *DS_Tributacao;
    orvik::TDBRadioGroup *DBRadioGroup1 = nullptr;   // tax: ICMS, IPI
    orvik::TDBRadioGroup *DBRadioGroup2 = nullptr;   // taxation type
    orvik::TDBEdit *DBEdit_Base = nullptr;
    orvik::TDBEdit *DBEdit_Aliquota = nullptr;
    orvik::TDBEdit *DBEdit_Valor = nullptr;
    orvik::TDBEdit *DBEdit_Reducao = nullptr;
    orvik::TDBEdit *DBEdit_AliquotaCorresp = nullptr;
    orvik::TDBMemo *DBMemo1 = nullptr;
};
