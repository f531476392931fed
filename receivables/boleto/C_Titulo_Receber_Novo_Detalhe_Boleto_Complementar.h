#pragma once
// The visual class of the complementary and replacement title window: the new
// title's number, account code, collection kind, bank, account, due date and
// value basis, and the generated title's read-only viewer. Their logic is
// U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h.
#include "framework/ui/U_Consult_Form5.h"

class QLabel;

namespace orvik {
class DataSource;
class Query;
class TcxDateEdit;
class TDBText;
class TEdit;
class TRadioGroup;
} // namespace orvik

class TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget *owner = nullptr);

    QLabel *txtCliente = nullptr;
    orvik::TEdit *edtTitulo = nullptr;
    orvik::TEdit *edtContaContabil = nullptr;
    orvik::SpeedButton *btnContaContabil = nullptr;
    QLabel *txtDescricaoContaContabil = nullptr;
    orvik::TEdit *edtEspecieCobranca = nullptr;
    orvik::SpeedButton *btnEspecieCobranca = nullptr;
    QLabel *txtDescricaoEspecieCobranca = nullptr;
    orvik::TEdit *edtBanco = nullptr;
    orvik::SpeedButton *btnBanco = nullptr;
    QLabel *txtDescricaoBanco = nullptr;
    orvik::TEdit *edtContaCorrente = nullptr;
    orvik::SpeedButton *btnContaCorrente = nullptr;
    QLabel *txtDescricaoContaCorrente = nullptr;
    orvik::TcxDateEdit *edtDataVencimento = nullptr;
    orvik::TRadioGroup *cxRadioGroupValor = nullptr;
    QLabel *txtValor = nullptr;
    orvik::SpeedButton *B_Gravar = nullptr;   // "&Gravar", then "&Desfazer"

    orvik::Query *Q_NumeroTitulo = nullptr;
    orvik::Query *Q_LocalizaTitulo = nullptr;
    orvik::Query *Q_VerificaBoleto = nullptr;
    orvik::Query *Q_TituloReceberGerado = nullptr;
    orvik::DataSource *DS_TituloReceberGerado = nullptr;
    orvik::Query *Q_ParametrosPlugBoleto = nullptr;
    orvik::Query *Q_Obs_Banco = nullptr;
    orvik::Query *Q_SolicitaPlugBoleto = nullptr;
};

// The generated title, read only ("Detalhes Título Receber").
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget *owner, orvik::DataSource *gerado);
};
