/*
 * Gives the logic class direct access to the controls of the new-title editor. The pointers are
 * public and start null, and the constructor assigns them while building the rows, so derived code
 * can use them once the base constructor has finished. Columns are tied to controls in the
 * constructor, not here.
 */
#pragma once
// The visual class of a conversion's new title ("Detalhes Recebimento") over
// the conversion's Q_Titulo_Destino: local company, number, client, expense
// code, bank, company, species, agent, collection kind, dates, value, fine,
// interest, discount, currency, expenses, bank number, observation and
// origin. Its logic is in U_Recebimento_Titulo_Conversao_Detalhe.h.
#include "framework/ui/U_DetailGrid2.h"

// Pointers need no more than forward declarations, which keeps the widget headers out of this one;
// code that calls a control's methods must include its header.
class QLabel;

namespace orvik {
class DataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
} // namespace orvik

class TCF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // destino feeds the bound controls and is not stored as a member, so a derived class that
    // needs it later must keep its own pointer.
    TCF_Recebimento_Titulo_Conversao_Detalhe(QWidget *owner, orvik::DataSource *destino);

    orvik::TDBEdit *DBEdit_Local = nullptr;
    orvik::SpeedButton *b_Local = nullptr;
    orvik::TDBText *DBText_Local = nullptr;
    orvik::TDBEdit *DBEdit_Numero = nullptr;
    orvik::TDBText *DBText_Cliente = nullptr;
    orvik::TDBText *DBText_NomeCliente = nullptr;
    // The caption of the expense code row, kept as a member so code can reach it.
    QLabel *Label_Empenho = nullptr;
    orvik::TDBEdit *DBEdit_Empenho = nullptr;
    orvik::SpeedButton *b_empenho = nullptr;
    orvik::TDBText *DBText_Empenho = nullptr;
    orvik::TDBEdit *DBEdit_Banco = nullptr;
    orvik::SpeedButton *b_banco = nullptr;
    // Not bound to a column, as with Label_NomeEmpresa; neither follows the current row by itself.
    QLabel *Label_NomeBanco = nullptr;
    orvik::TDBEdit *DBEdit_Empresa = nullptr;
    orvik::SpeedButton *b_empresa = nullptr;
    QLabel *Label_NomeEmpresa = nullptr;
    orvik::TDBEdit *DBEdit_Especie = nullptr;
    orvik::SpeedButton *B_Especie = nullptr;
    orvik::TDBText *DBText_Especie = nullptr;
    orvik::TDBEdit *DBEdit_Representante = nullptr;
    orvik::SpeedButton *b_representante = nullptr;
    orvik::TDBText *DBText_Representante = nullptr;
    orvik::TDBEdit *DBEdit_EspecieCobranca = nullptr;
    orvik::SpeedButton *b_Especie_Cobranca = nullptr;
    orvik::TDBText *DBText_EspecieCobranca = nullptr;
    orvik::TDBDateEdit *DBDate_Emissao = nullptr;
    orvik::TDBDateEdit *DBDate_VencimentoOriginal = nullptr;
    orvik::TDBDateEdit *DBDate_Vencimento = nullptr;
    orvik::TDBEdit *DBEdit_Valor = nullptr;
    orvik::TDBEdit *DBEdit_Multa = nullptr;
    orvik::TDBEdit *DBEdit_Mora = nullptr;
    orvik::TDBEdit *DBEdit_Desconto = nullptr;
    orvik::TDBDateEdit *DBDate_Desconto = nullptr;
    orvik::TDBEdit *DBEdit_Indice = nullptr;
    orvik::SpeedButton *b_indice = nullptr;
    orvik::TDBText *DBText_Indice = nullptr;
    orvik::TDBEdit *DBEdit_Despesas = nullptr;
    orvik::TDBEdit *DBEdit_NumeroBanco = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
    orvik::TDBText *DBText_Origem = nullptr;
};
