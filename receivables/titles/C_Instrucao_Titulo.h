#pragma once
// The visual classes of the batch collection instructions ("Instruções"): the
// instruction kind, the new collection kind with the account panel (local unit
// and bank account), the title search (company, filter, period), the open
// titles, the pending instructions with their total; and the complement dialog
// ("Detalhes Instrução") over the pending row. Their logic is in U_Instrucao_Titulo.h.
#include "framework/ui/U_Filter.h"
#include "framework/ui/U_Single_Form.h"

class QFrame;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
class TComboBox;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TEdit;
class TRadioGroup;
class TcxDateEdit;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

class TCF_Instrucao_Titulo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_Instrucao_Titulo(QWidget *owner = nullptr);

    // The open titles of a closed load's folder that went to the bank without a remittance instruction.
    static const char *const kSqlPastasFechadas;
    // The open titles of a returned order (parameter SEQUENCIAL_PEDIDO).
    static const char *const kSqlTitulosPedido;

    orvik::Query *Q_Titulo = nullptr;        // open titles
    orvik::DataSource *DS_Titulo = nullptr;
    orvik::Query *Q_Instrucao = nullptr;     // pending instructions, kept in memory
    orvik::DataSource *DS_Instrucao = nullptr;

    orvik::TEdit *Edit_Instrucao = nullptr;
    orvik::SpeedButton *b_Instrucao = nullptr;
    QLabel *Label_Instrucao = nullptr;
    orvik::TEdit *Edit_EspecieCobranca = nullptr;
    orvik::SpeedButton *b_EspecieCobranca = nullptr;
    QLabel *Label_EspecieCobranca = nullptr;
    QFrame *Panel_Conta = nullptr;
    orvik::TEdit *Edit_Local = nullptr;
    orvik::SpeedButton *b_Local = nullptr;
    QLabel *Label_Local = nullptr;
    orvik::TEdit *Edit_Conta = nullptr;
    orvik::SpeedButton *b_Conta = nullptr;
    QLabel *Label_Conta = nullptr;
    QLabel *Label_Banco = nullptr;
    QLabel *Label_Agencia = nullptr;

    orvik::TComboBox *Combo_Empresa = nullptr;
    orvik::TComboBox *ComboBox1 = nullptr;   // field
    orvik::TComboBox *ComboBox2 = nullptr;   // operator
    orvik::TEdit *Word_Search = nullptr;
    orvik::TRadioGroup *RG_Caixa = nullptr;  // "&Maiúsculas", "Mi&núsculas", "&Idêntico"
    orvik::TCheckBox *CB_Periodo = nullptr;
    orvik::TRadioGroup *RG_Data = nullptr;   // "Vencimento", "Emissão"
    orvik::TcxDateEdit *Date_Inicio = nullptr;
    orvik::TcxDateEdit *Date_Fim = nullptr;
    orvik::TCheckBox *CB_PastasFechadas = nullptr;   // "Todos os Títulos de Pastas Fechadas"
    orvik::TCheckBox *CB_Especie = nullptr;          // only one species
    orvik::TEdit *Edit_Especie = nullptr;
    orvik::SpeedButton *B_Pesquisar = nullptr;
    orvik::SpeedButton *B_PesquisarIncluir = nullptr;
    orvik::SpeedButton *B_SelecionarTodos = nullptr;
    orvik::SpeedButton *B_Adiciona = nullptr;
    orvik::SpeedButton *B_Remove = nullptr;
    orvik::SpeedButton *B_Confirmar = nullptr;

    // The names the returns wizard drives in return mode: the kind's
    // description and the search button.
    QLabel *&Lb_Instrucao = Label_Instrucao;
    orvik::SpeedButton *&B_Pesquisa = B_Pesquisar;

    orvik::TcxGrid *Grid_Titulos = nullptr;
    orvik::TcxGridTableView *TV_Titulos = nullptr;
    orvik::TcxGrid *Grid_Instrucoes = nullptr;
    orvik::TcxGridTableView *TV_Instrucoes = nullptr;
    QLabel *Label_Total = nullptr;
};

class TCF_Instrucao_Titulo_Detalhe : public TFilter {
    Q_OBJECT
public:
    TCF_Instrucao_Titulo_Detalhe(QWidget *owner, orvik::DataSource *instrucoes);

    orvik::TDBEdit *DBEdit_Complemento = nullptr;
    orvik::TDBDateEdit *DBDate_Data = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
};
