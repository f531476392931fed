#pragma once
// The visual class of the per-title boleto window ("Impressão Boleto"): base
// date, justification and the document value choice over the print toolbar.
// Its logic is U_Titulo_Receber_Novo_Detalhe_Boleto.h.
#include "framework/report/U_Print_Form5.h"

namespace orvik {
class Query;
class TcxDateEdit;
class TMemo;
class TRadioGroup;
} // namespace orvik

class TCF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TCF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget *owner = nullptr);

    orvik::TcxDateEdit *edtDataBase = nullptr;
    orvik::TMemo *mmJustificativa = nullptr;
    orvik::TRadioGroup *rdgValorDocumento = nullptr;

    orvik::Query *qryParametrosFinanceiro = nullptr;
    orvik::Query *Q_Obs_Banco = nullptr;
    orvik::Query *Q_SolicitaPlugBoleto = nullptr;
    orvik::Query *Q_ParametrosPlugBoleto = nullptr;

    // The registration service's statements (also the complementary title window's).
    static QString SqlObsBanco();
    static QString SqlSolicitaPlugBoleto();
    // The title's registration data; ends in the title's condition.
    static QString SqlParametrosPlugBoleto();
};
