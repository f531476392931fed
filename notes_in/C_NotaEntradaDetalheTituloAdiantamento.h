#pragma once
// The visual class of "Título Adiantamento": the supplier's open advance and
// contract payables (several rows can be selected) and "Adiciona no
// Vencimento". Its logic is TF_NotaEntradaDetalheTituloAdiantamento.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
} // namespace orvik

class TCF_NotaEntradaDetalheTituloAdiantamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_NotaEntradaDetalheTituloAdiantamento(QWidget *owner = nullptr);

    orvik::Query *Q_Titulo_Adiantamento = nullptr;
    orvik::DataSource *DS_Titulo_Adiantamento = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *B_Adiciona = nullptr;   // "Adiciona no Vencimento"
};
