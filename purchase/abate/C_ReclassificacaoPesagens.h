#pragma once
// The visual class of the weighing reclassification: the lot's carcass
// weighings with species, typification and quality per side, and the buttons
// that write them back and close the lot. Its logic is TF_ReclassificacaoPesagens.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class DataSource;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
} // namespace orvik

class TCF_ReclassificacaoPesagens : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_ReclassificacaoPesagens(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Confirmar = nullptr;
    orvik::SpeedButton *B_Encerrar = nullptr;
    orvik::Query *Q_Pesagens = nullptr;
    orvik::DataSource *DS_Pesagens = nullptr;
    orvik::Query *Q_Especie = nullptr;
    orvik::DataSource *DS_Especie = nullptr;
    orvik::Query *Q_TipificacaoA = nullptr;
    orvik::DataSource *DS_TipificacaoA = nullptr;
    orvik::Query *Q_TipificacaoB = nullptr;
    orvik::DataSource *DS_TipificacaoB = nullptr;
    orvik::Query *Q_QualidadeA = nullptr;
    orvik::DataSource *DS_QualidadeA = nullptr;
    orvik::Query *Q_QualidadeB = nullptr;
    orvik::DataSource *DS_QualidadeB = nullptr;
    orvik::Query *Q_Classificacao = nullptr;
    orvik::DataSource *DS_Classificacao = nullptr;

    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *cxGrid1DBTableView1 = nullptr;
    orvik::TcxGridColumn *colSeq = nullptr;
    orvik::TcxGridColumn *colEspecie = nullptr;
    orvik::TcxGridColumn *colTipificacaoA = nullptr;
    orvik::TcxGridColumn *colQualidadeA = nullptr;
    orvik::TcxGridColumn *colPesoA = nullptr;
    orvik::TcxGridColumn *colTipificacaoB = nullptr;
    orvik::TcxGridColumn *colQualidadeB = nullptr;
    orvik::TcxGridColumn *colPesoB = nullptr;
    orvik::TcxGridColumn *colPesoTotal = nullptr;
    orvik::TcxGridColumn *colClassificacao = nullptr;
};
