#pragma once
// The standalone outgoing notes of a company over a period, by status: the
// company box, the period, the six status boxes and the multi-select grid over
// the note dataset, with the datasets of the numbering and of a note print.
#include "framework/ui/U_EntryGrid2.h"

class QGroupBox;

namespace orvik {
class DataSource;
class TCheckBox;
class TcxDateEdit;
class TDBGrid;
class TDBLookupComboBox;
class UpdateSql;
namespace report {
class RDprint;
}
}

class TCF_Nota_Avulsa : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TCF_Nota_Avulsa(QWidget *owner = nullptr);

    orvik::Query *Q_Nota_Saida = nullptr;
    orvik::UpdateSql *Upd_Nota_Saida = nullptr;
    orvik::DataSource *DS_Nota_Saida = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_NumeroNFe = nullptr;
    orvik::Query *Q_buscaNumeroAtual = nullptr;
    orvik::Query *Q_VerificaCliente = nullptr;
    // What a note print routine reads (scratch key 3).
    orvik::Query *Q_NotaSaida = nullptr;
    orvik::Query *Q_Itens = nullptr;
    orvik::Query *Q_Tributacao = nullptr;
    orvik::report::RDprint *RDprint1 = nullptr;

    orvik::TDBLookupComboBox *combo_empresas = nullptr;
    orvik::TcxDateEdit *ADTDataInicial = nullptr;
    orvik::TcxDateEdit *ADTDataFinal = nullptr;
    QGroupBox *GroupBox_Situacao = nullptr;
    orvik::TCheckBox *CkbAbertas = nullptr;
    orvik::TCheckBox *CkbDivergentes = nullptr;
    orvik::TCheckBox *CkbEmEmissao = nullptr;
    orvik::TCheckBox *CkbEmitidas = nullptr;
    orvik::TCheckBox *CkbCanceladas = nullptr;
    orvik::TCheckBox *CkbDenegadas = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;

    orvik::SpeedButton *B_Localiza = nullptr;
    orvik::SpeedButton *b_eDoc = nullptr;
    orvik::MenuItem *Localiza1 = nullptr;
    orvik::MenuItem *eDoc1 = nullptr;
};
