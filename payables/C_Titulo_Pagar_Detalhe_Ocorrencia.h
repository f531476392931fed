#pragma once
// The visual classes of a payable title's occurrences: the occurrence dialog
// ("Detalhes Ocorrências": date, kind with its lookup and description, the
// masked complement that is not bound to its field, the remark) over the
// editor's Q_HistoricoOcorrencia, and the window that shows a long remark
// ("Observação"). Their logic is in U_Titulo_Pagar_Detalhe_Ocorrencia.h.
#include "framework/ui/U_DetailGrid2.h"
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class DataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
class TMaskEdit;
class TMemo;
} // namespace orvik

class TCF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget *owner, orvik::DataSource *ocorrencias);

    orvik::DataSource *DS_HistoricoOcorrencia;
    orvik::TDBDateEdit *DBDate_Data = nullptr;
    orvik::TDBEdit *DBEdit_Ocorrencia = nullptr;
    orvik::SpeedButton *b_Ocorrencia = nullptr;
    orvik::TDBText *DBText_Ocorrencia = nullptr;
    orvik::TMaskEdit *MaskEdit_Complemento = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
};

class TCF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_Titulo_Pagar_Ocorrencia(QWidget *owner = nullptr);

    orvik::TMemo *Memo1 = nullptr;
};
