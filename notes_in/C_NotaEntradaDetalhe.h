#pragma once
// The visual class of the incoming note editor: the note's identification
// above the tabs "Corpo da Nota" (values, carrier, INAC data, observations,
// payables), "Itens" (free items), "Itens" (cattle species), "Tributação
// ICMS/IPI", "Outras Tributações" and "Acerto". Every header control edits the
// list's current row (DS_Nota, the list's DS_MainTable); the parts of the note
// have their own queries. Its logic is TF_NotaEntradaDetalhe.
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
class DataSource;
class Query;
class UpdateSql;
class TCheckBox;
class TComboBox;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TDBGrid;
} // namespace orvik

class TCF_NotaEntradaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Nota: the list's data source of the note row.
    TCF_NotaEntradaDetalhe(QWidget *owner, orvik::DataSource *Nota);

    orvik::DataSource *DS_Nota;

    // Identification.
    QFrame *Panel1 = nullptr;
    QLabel *Label_Empresa = nullptr;
    orvik::TDBEdit *DBEdit1 = nullptr;             // supplier
    orvik::SpeedButton *B_Fornecedor = nullptr;
    orvik::TDBText *DBText_Fornecedor = nullptr;
    orvik::TDBEdit *DBEdit25 = nullptr;            // number
    QLabel *Label_a = nullptr;
    orvik::TDBEdit *DBEdit26 = nullptr;            // last number of a range
    orvik::TDBEdit *DBEdit3 = nullptr;             // species
    orvik::TDBEdit *DBEdit4 = nullptr;             // series
    orvik::TDBEdit *DBEdit_Documento = nullptr;
    orvik::TDBEdit *DBEdit5 = nullptr;             // category
    orvik::SpeedButton *B_Categoria = nullptr;
    orvik::TDBText *DBText_Categoria = nullptr;
    QLabel *Label_Empenho = nullptr;
    orvik::TDBEdit *DBEdit11 = nullptr;            // empenho or ledger account
    orvik::SpeedButton *B_Empenho = nullptr;
    orvik::TDBText *DBText_Empenho = nullptr;
    QLabel *Label_ObjetoCusto = nullptr;
    orvik::TDBEdit *DBEdit12 = nullptr;            // cost object
    orvik::SpeedButton *B_ObjetoCusto = nullptr;
    orvik::TDBText *DBText_ObjetoCusto = nullptr;
    orvik::TDBDateEdit *DBDateEdit1 = nullptr;     // emission
    orvik::TDBDateEdit *DBDateEdit2 = nullptr;     // entry
    orvik::TDBEdit *DBEdit_Indice = nullptr;       // currency
    orvik::SpeedButton *B_Indice = nullptr;
    orvik::TDBText *DBText_Indice = nullptr;
    orvik::TDBEdit *DBEdit_OrdemCompra = nullptr;
    orvik::SpeedButton *B_OrdemCompra = nullptr;
    orvik::TDBText *DBText_OrdemCompra = nullptr;
    orvik::TDBEdit *DBEdit_Propriedade = nullptr;
    orvik::SpeedButton *B_Propriedade = nullptr;
    orvik::TDBText *DBText_Propriedade = nullptr;
    orvik::TDBCheckBox *DBCheckBox1 = nullptr;     // "Complementar"
    orvik::TCheckBox *CheckBox_Devolucao = nullptr;
    orvik::TCheckBox *CheckBox_Condenacao = nullptr;
    QFrame *Panel_AcertoPJ = nullptr;
    orvik::TDBCheckBox *DBCheckBox5 = nullptr;     // "Acerto Pessoa Jurídica"

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Corpo = nullptr;
    QWidget *TS_Itens = nullptr;
    QWidget *TS_ItensEspecie = nullptr;
    QWidget *TS_Tributacao = nullptr;
    QWidget *TS_OutrasTributacoes = nullptr;
    QWidget *TS_Acerto = nullptr;

    // "Corpo da Nota".
    orvik::TDBEdit *DBEdit_TotalProdutos = nullptr;
    orvik::TDBEdit *DBEdit_Descontos = nullptr;
    orvik::TDBEdit *DBEdit_Frete = nullptr;
    orvik::TDBEdit *DBEdit_Despesas = nullptr;
    orvik::TDBEdit *DBEdit_ValorIpi = nullptr;
    orvik::TDBEdit *DBEdit_ValorTotal = nullptr;
    orvik::TDBEdit *DBEdit_Transportadora = nullptr;
    orvik::SpeedButton *B_Transportadora = nullptr;
    orvik::TDBText *DBText_Transportadora = nullptr;
    orvik::TDBRadioGroup *DBRadioGroup_Frete = nullptr;
    orvik::TDBEdit *DBEdit_EspecieVolumes = nullptr;
    orvik::TDBEdit *DBEdit_PesoBruto = nullptr;
    orvik::TDBEdit *DBEdit_PesoLiquido = nullptr;
    orvik::TDBEdit *DBEdit_Placa = nullptr;
    orvik::TDBEdit *DBEdit_UFPlaca = nullptr;
    orvik::TDBCheckBox *DBCheckBox_ImprimeBase = nullptr;
    QGroupBox *GroupBox_INAC = nullptr;
    orvik::TDBEdit *DBEdit_Lote = nullptr;
    orvik::TDBEdit *DBEdit_CondicaoPagamento = nullptr;
    orvik::SpeedButton *B_CondicaoPagamento = nullptr;
    orvik::TDBText *DBText_CondicaoPagamento = nullptr;
    QGroupBox *GroupBox_Observacoes = nullptr;
    QGroupBox *GroupBox_Adicionais = nullptr;
    orvik::TDBMemo *DBMemo1 = nullptr;             // OBSERVACOES
    orvik::TDBMemo *DBMemo2 = nullptr;             // OBSERVACOES_ADICIONAIS
    // "Vencimentos": the note's payables with their buttons and the promissory notes.
    QGroupBox *Frame_Titulos = nullptr;
    orvik::SpeedButton *SpeedButton10 = nullptr;   // "Inclui Vencimento"
    orvik::SpeedButton *SpeedButton11 = nullptr;   // "Modifica Vencimento"
    orvik::SpeedButton *SpeedButton12 = nullptr;   // "Exclui Vencimento"
    orvik::TDBGrid *DBGrid_Titulos = nullptr;
    orvik::SpeedButton *B_Promissoria = nullptr;        // "Impressão Nota Promissória"
    orvik::SpeedButton *B_PromissoriaCompra = nullptr;  // "Impressão Nota Promissória Rural"

    // Parts of the note: free items, cattle-species items, settlements.
    QFrame *Frame_Itens = nullptr;
    orvik::SpeedButton *B_IncluiItem = nullptr;          // "Inclui Item Nota"
    orvik::SpeedButton *B_ModificaItem = nullptr;        // "Modifica Item Nota"
    orvik::SpeedButton *B_ExcluiItem = nullptr;          // "Exclui Item Nota"
    orvik::TDBGrid *DBGrid1 = nullptr;
    QMenu *PopupMenu5 = nullptr;
    orvik::MenuItem *Adiciona4 = nullptr;
    orvik::MenuItem *Modifica4 = nullptr;
    orvik::MenuItem *Exclui4 = nullptr;
    QFrame *Frame_ItensEspecie = nullptr;
    orvik::SpeedButton *B_IncluiItemEspecie = nullptr;
    orvik::SpeedButton *B_ModificaItemEspecie = nullptr;
    orvik::SpeedButton *B_ExcluiItemEspecie = nullptr;
    orvik::TDBGrid *DBGrid2 = nullptr;
    QMenu *PopupMenu6 = nullptr;
    orvik::MenuItem *Adiciona5 = nullptr;
    orvik::MenuItem *Modifica5 = nullptr;
    orvik::MenuItem *Exclui5 = nullptr;
    QFrame *Frame_Acerto = nullptr;
    orvik::SpeedButton *B_IncluiAcerto = nullptr;        // "Inclui Item na Oferta"
    orvik::SpeedButton *B_AlteraAcerto = nullptr;        // "Altera Item da Oferta"
    orvik::SpeedButton *B_ExcluiAcerto = nullptr;        // "Exclui Item da Oferta"
    orvik::TDBGrid *DBGrid3 = nullptr;
    QMenu *PopupMenu7 = nullptr;
    orvik::MenuItem *Adiciona6 = nullptr;
    orvik::MenuItem *Modifica6 = nullptr;
    orvik::MenuItem *Exclui6 = nullptr;

    // "Tributação ICMS/IPI".
    orvik::TComboBox *Edit1 = nullptr;             // nature of operation
    orvik::SpeedButton *SpeedButton7 = nullptr;    // "Consulta Natureza Operação"
    QLabel *Label_Natureza = nullptr;
    orvik::SpeedButton *SpeedButton16 = nullptr;   // new line
    orvik::SpeedButton *SpeedButton17 = nullptr;   // modify
    orvik::SpeedButton *SpeedButton18 = nullptr;   // delete
    orvik::SpeedButton *SpeedButton19 = nullptr;   // "Executa"
    orvik::TDBGrid *DBGrid4 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    orvik::MenuItem *Adiciona2 = nullptr;
    orvik::MenuItem *Modifica2 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;
    orvik::MenuItem *Executa1 = nullptr;

    // "Outras Tributações".
    orvik::SpeedButton *SpeedButton20 = nullptr;   // new
    orvik::SpeedButton *SpeedButton21 = nullptr;   // modify
    orvik::SpeedButton *SpeedButton22 = nullptr;   // delete
    orvik::SpeedButton *SpeedButton27 = nullptr;   // INAC generation
    orvik::TDBGrid *DBGrid5 = nullptr;
    QLabel *Label_TotalImpostos = nullptr;
    QMenu *PopupMenu4 = nullptr;
    orvik::MenuItem *Adiciona3 = nullptr;
    orvik::MenuItem *Modifica3 = nullptr;
    orvik::MenuItem *Exclui3 = nullptr;

    // Queries of the editor.
    orvik::Query *Q_Parametros = nullptr;          // ORVIK_VEN.PARAMETROS of the note's company
    orvik::Query *Q_Consulta_Acerto = nullptr;
    orvik::Query *Q_OutrosImpostos = nullptr;
    orvik::Query *Q_ItemNota = nullptr;
    orvik::DataSource *DS_ItemNota = nullptr;
    orvik::UpdateSql *UPD_ItemNota = nullptr;
    orvik::Query *Q_ItemEspecieNota = nullptr;
    orvik::DataSource *DS_ItemEspecieNota = nullptr;
    orvik::UpdateSql *UPD_ItemEspecieNota = nullptr;
    orvik::Query *Q_Acerto = nullptr;
    orvik::DataSource *DS_Acerto = nullptr;
    orvik::UpdateSql *Upd_Acerto = nullptr;
    orvik::Query *Q_Titulo_Pagar = nullptr;
    orvik::DataSource *DS_Titulo_Pagar = nullptr;
    orvik::UpdateSql *UpdateSQL1 = nullptr;
    orvik::Query *Q_Empenho = nullptr;
    // The promissory notes' company and issuer.
    orvik::Query *Q_Empresa = nullptr;
    orvik::Query *Q_Entidade = nullptr;
    orvik::Query *Q_Tributacao = nullptr;
    orvik::DataSource *DS_Tributacao = nullptr;
    orvik::UpdateSql *UPD_Tributacao = nullptr;
    orvik::Query *Q_Outra_Tributacao = nullptr;
    orvik::DataSource *DS_Outra_Tributacao = nullptr;
    orvik::UpdateSql *UPD_Outra_Tributacao = nullptr;
};
