#pragma once
// The visual class of the receivables settlement workbench ("Liquidação de
// Títulos"): the selection panel (local company, company, base date,
// criterion and its edits), the tab of open titles with the settlement type
// and "&Baixar", the tab of settled titles, and the datasets the settlement
// forms reach through the workbench: work rows, open titles, cheques and the
// bank movement. Its logic is in U_Recebimento_Titulo.h.
#include "framework/ui/U_Single_Form.h"

class QLabel;
class QTabWidget;

namespace orvik {
class DataSource;
class Query;
class UpdateSql;
class TComboBox;
class TDBGrid;
class TDBLookupComboBox;
class TEdit;
class TNumEdit;
class TcxDateEdit;
} // namespace orvik

class TCF_Recebimento_Titulo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_Recebimento_Titulo(QWidget *owner = nullptr);

    // The work table, created in the session's own schema.
    static const char *const kSqlCriaWork;
    // The work-row statement: `proprias` the row's own columns, `tituloExtra`
    // further title columns, over `tabela` (the work table, or a stored
    // settlement table when accounts are corrected) where `condicao`.
    static QString SqlRecebimento(const QString &proprias, const QString &tituloExtra, const QString &tabela,
                                  const QString &condicao);
    static const char *const kSqlTituloAberto;
    static const char *const kSqlChequePre;
    static const char *const kSqlBaixa;

    orvik::Query *Q_Local = nullptr;
    orvik::DataSource *DS_Local = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Titulo_Aberto = nullptr;
    orvik::DataSource *DS_Titulo_Aberto = nullptr;
    orvik::Query *Q_Recebimento_Titulo = nullptr;
    orvik::DataSource *DS_Recebimento_Titulo = nullptr;
    orvik::UpdateSql *Upd_Recebimento_Titulo = nullptr;
    orvik::Query *Q_Cheque_Pre = nullptr;
    orvik::DataSource *DS_Cheque_Pre = nullptr;
    orvik::UpdateSql *UpdateSQL3 = nullptr;
    orvik::Query *Q_Movimento = nullptr;
    orvik::DataSource *DS_Movimento = nullptr;
    orvik::UpdateSql *Upd_Movimento = nullptr;

    orvik::SpeedButton *b_detalhes = nullptr;
    QMenu *PopupMenu1 = nullptr;                    // the form's: "Executa Consulta"
    orvik::MenuItem *ExecutaConsulta1 = nullptr;
    QMenu *PopupMenu2 = nullptr;                    // Edit1's
    orvik::MenuItem *InsereTitulos1 = nullptr;
    QMenu *PopupMenu4 = nullptr;                    // Edit4's
    orvik::MenuItem *InsereTtulos1 = nullptr;

    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;   // local company
    orvik::TDBLookupComboBox *DBLookupComboBox3 = nullptr;   // company
    orvik::TcxDateEdit *DataBase = nullptr;
    orvik::TComboBox *ComboBox1 = nullptr;                   // criterion
    QLabel *Label_Edit1 = nullptr;
    orvik::TNumEdit *Edit1 = nullptr;                        // key
    QLabel *Label_Edit4 = nullptr;
    orvik::TEdit *Edit4 = nullptr;                           // title or bank number
    QLabel *Label_Edit2 = nullptr;
    orvik::TNumEdit *Edit2 = nullptr;                        // client or representative
    orvik::SpeedButton *b_cliente = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label_Mes = nullptr;
    orvik::TNumEdit *Edit_Mes = nullptr;
    QLabel *Label_Periodo = nullptr;
    orvik::TcxDateEdit *DateEdit1 = nullptr;
    orvik::TcxDateEdit *DateEdit2 = nullptr;
    orvik::SpeedButton *b_executa = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;                   // "Títulos Pendentes"
    QWidget *TabSheet2 = nullptr;                   // "Títulos Liquidados"
    orvik::TDBGrid *DBGrid3 = nullptr;
    orvik::TNumEdit *Edit3 = nullptr;               // settlement type
    orvik::SpeedButton *b_tipobaixa = nullptr;
    QLabel *Label4 = nullptr;
    orvik::SpeedButton *b_baixar = nullptr;

    // "Títulos Liquidados": the settlements of a period and the titles of one.
    orvik::Query *Q_Baixa = nullptr;
    orvik::DataSource *DS_Baixa = nullptr;
    orvik::Query *Q_Tipo_Baixa = nullptr;
    orvik::DataSource *DS_Tipo_Baixa = nullptr;
    orvik::Query *Q_Recebimento_Fatura = nullptr;
    orvik::DataSource *DS_Recebimento_Fatura = nullptr;
    orvik::Query *Q_Recebimento = nullptr;
    orvik::DataSource *DS_Recebimento = nullptr;
    orvik::Query *Q_Recebimento_Titulo_Cheque = nullptr;
    orvik::DataSource *DS_Recebimento_Titulo_Cheque = nullptr;
    orvik::Query *Q_Recebimento_Conversao = nullptr;
    orvik::DataSource *DS_Recebimento_Conversao = nullptr;
    orvik::UpdateSql *Upd_Recebimento_Titulo2 = nullptr;   // RECEBIMENTO_TITULO
    orvik::UpdateSql *Upd_Recebimento_Titulo3 = nullptr;   // RECEBIMENTO_TITULO_CHEQUE
    orvik::UpdateSql *Upd_Recebimento_Titulo4 = nullptr;   // RECEBIMENTO_FATURA
    orvik::TDBLookupComboBox *DBLookupComboBox2 = nullptr;
    orvik::TcxDateEdit *AdrockDateTimeEdit1 = nullptr;
    orvik::TcxDateEdit *AdrockDateTimeEdit2 = nullptr;
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;                // "Movimento"
    QLabel *Label_Quantidade = nullptr;
    QLabel *Label_ValorTotal = nullptr;
    orvik::SpeedButton *b_cancelar = nullptr;
    orvik::SpeedButton *b_modifica = nullptr;
    orvik::SpeedButton *B_Imprime = nullptr;
    orvik::TDBGrid *DBGrid2 = nullptr;                // "Detalhes do Movimento"
    orvik::SpeedButton *SpeedButton2 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    orvik::MenuItem *MenuItem2 = nullptr;             // "Executa Consulta"
    orvik::MenuItem *Sair1 = nullptr;
};
