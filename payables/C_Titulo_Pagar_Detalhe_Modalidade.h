#pragma once
// The visual class of the payment instruction editor ("Modalidade de
// Pagamento"): the paying bank over one tab per paying bank. Its controls are
// bound to the title editor's instruction query (DS_Titulo_Modalidade); its
// logic is TF_Titulo_Pagar_Detalhe_Modalidade.
#include "framework/ui/U_DetailGrid2.h"

class QSerialPort;
class QTabWidget;

namespace orvik {
class DataSource;
class Query;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Titulo_Pagar_Detalhe_Modalidade(QWidget *owner, orvik::DataSource *instrucoes);

    orvik::DataSource *DS_Titulo_Modalidade;
    // The station's reader parameters (company, station).
    orvik::Query *Q_ParametroPerifericos = nullptr;
    // The serial barcode reader (9600 until the station's parameters say otherwise).
    QSerialPort *ComPortLeitor = nullptr;

    orvik::SpeedButton *B_AtualizaCadForn = nullptr;
    orvik::SpeedButton *B_Leitor = nullptr;

    // The paying bank and the instruction's amount and payment form.
    QFrame *Panel_Banco = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;
    orvik::SpeedButton *b_PesquisaBanco = nullptr;
    orvik::SpeedButton *B_CadastrarBancos = nullptr;
    orvik::TDBText *DBText_Banco = nullptr;
    orvik::TDBEdit *DBEdit_Valor = nullptr;
    orvik::TDBEdit *DBEdit_Modalidade = nullptr;
    orvik::TDBEdit *DBEdit_DescricaoModalidade = nullptr;

    // One tab per paying bank; 237 has two (PAGFOR and "CNAB 240").
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabBrasil = nullptr;
    QWidget *TabSantander = nullptr;
    QWidget *TabBanrisul = nullptr;
    QWidget *TabBradesco = nullptr;
    QWidget *TabBradesco240 = nullptr;
    QWidget *TabItau = nullptr;
    QWidget *TabReal = nullptr;
    QWidget *TabHSBC = nullptr;
    QWidget *TabUnibanco = nullptr;
    QWidget *TabSafra = nullptr;
    QWidget *TabSofisa = nullptr;
    QWidget *TabCitiBank = nullptr;
    QWidget *TabSicoob = nullptr;
};
