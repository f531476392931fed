#pragma once
// Controls of the sanitary certificate and transit guide print form: the
// certificate's series, degrees, copies, seal, transport, plate, remarks, the
// kind of document, the company's SIF and the origin establishment, the
// parameter and product queries and the text job.
#include "framework/report/U_Print_Form.h"

class QLabel;
class QTimeEdit;

namespace orvik {
class Query;
class TEdit;
class TMemo;
class TNumEdit;
class TRadioGroup;
namespace report {
class RDprint;
}
}

class TCF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TCF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget *owner = nullptr);

    orvik::TEdit *edSerie = nullptr;
    orvik::TEdit *edGrau1 = nullptr;
    orvik::TEdit *edGrau2 = nullptr;
    orvik::TNumEdit *edVias = nullptr;
    QTimeEdit *edHoraLacre = nullptr;
    orvik::TEdit *edNumeroLacre = nullptr;
    orvik::TEdit *edMeioTransporte = nullptr;
    orvik::TEdit *edPlaca = nullptr;
    orvik::TMemo *mmObservacoes = nullptr;
    orvik::TRadioGroup *rgTipoDocumento = nullptr;
    QLabel *LblSIF = nullptr;
    orvik::TEdit *EdtSif = nullptr;
    orvik::TEdit *edtEstabelecimentoOrigem = nullptr;

    // The company's print parameters (SERIE, GRAUS, VIAS, INFORMAR_NUMERO_SIF)
    // and whether its own data are printed (IMPRIME_DADOS_CERTIFICADO).
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_ParametrosDados = nullptr;
    // The note's products; Q_RelatorioLustek's statement replaces Q_Relatorio's for one layout.
    orvik::Query *Q_Relatorio = nullptr;
    orvik::Query *Q_RelatorioLustek = nullptr;
    orvik::report::RDprint *RDprint1 = nullptr;
};
