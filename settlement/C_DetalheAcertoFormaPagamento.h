#pragma once
// The visual class of a settlement's payment-line dialog: payment form with
// its lookup and description, due date, title species (a list over every
// title species, not bound), percentage, value and commitment with its lookup
// and description, all bound to the caller's line. The settlement editor's
// dialog, the real settlement's and the incoming note's line dialogs derive
// from it and give it their own logic.
#include "framework/ui/U_DetailGrid5.h"

class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
} // namespace orvik

class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `Linha`: the data source of the caller's payment-line query.
    explicit TCF_DetalheAcertoFormaPagamento(QWidget *owner = nullptr, orvik::DataSource *Linha = nullptr);

    orvik::DataSource *DS_FormaPagamento = nullptr;
    QFrame *Panel1 = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_FORMA_PAGAMENTO = nullptr;
    orvik::SpeedButton *SpeedButton12 = nullptr;
    orvik::TDBText *lblFormaPagamento = nullptr;     // the form's description
    orvik::TDBDateEdit *DBDate_DATA = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    orvik::TDBEdit *DBEdit_PERCENTAGEM = nullptr;
    QLabel *Label_Percentual = nullptr;
    orvik::TDBEdit *DBEdit_VALOR = nullptr;
    QLabel *Label_Empenho = nullptr;                 // "Empenho" or "Conta Contábil"
    orvik::TDBEdit *DBEdit_CODIGO_EMPENHO = nullptr;
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::TDBText *lblEmpenho = nullptr;            // the commitment's description

    // Every title species (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO).
    orvik::Query *Q_EspecieTitulo = nullptr;
    orvik::DataSource *DS_EspecieTitulo = nullptr;
};
