#pragma once
// TF_Recebimento_Titulo: the receivables settlement workbench. Open titles are
// chosen by key, title number, bank number, client, representative or due
// period, and settled by a settlement type: 'D', 'F' and 'N' one title at a
// time through the line editor and a direct settlement row; 'B' several
// titles against one bank movement (TF_Recebimento_Titulo_Banco); 'C' and 'V'
// through the cheque form (TF_Recebimento_Titulo_Cheque) and the conversion
// form. Every road starts from the work rows of
// WORK_RECEBIMENTO, one per chosen title with its proposed values.
//
// One workbench exists at a time, as F_Recebimento_Titulo: the forms it opens
// bind to its DS_Recebimento_Titulo and read its queries and fields. In return
// mode (`devolucao`, set by the returns wizard before the show) everything
// runs inside the caller's transaction.
#include "receivables/settlement/C_Recebimento_Titulo.h"

#include <QDate>
#include <QVariantMap>

namespace orvik {
class Query;
class TColumn;
struct CellDraw;
} // namespace orvik

class TF_Recebimento_Titulo : public TCF_Recebimento_Titulo {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo(QWidget *owner = nullptr);
    ~TF_Recebimento_Titulo() override;

    QString sql_anterior;
    QString sql_anterior_titulo;
    QString sql_anterior_cheque;
    QString clausula_in_titulo;
    QDate v_data_base;
    QString v_tipo_baixa;
    int v_total_cheques_inserido = 0;
    int permite_cancelar = 0;
    bool devolucao = false;
    bool devolucao_integral = false;

    // The local company: the row chosen in Q_Local (in return mode the row of
    // code 0 the caller selected).
    double LocalSelecionado() const;
    // The local company of the settlement's own steps: in return mode the
    // current open title's.
    double EmpresaLocal() const;
    double EmpresaSelecionada() const;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    virtual void ComboBox1Change(QObject *Sender);
    virtual void Edit1Exit(QObject *Sender);
    virtual void InsereTitulos1Click(QObject *Sender);
    virtual void Edit4Exit(QObject *Sender);
    virtual void InsereTtulos1Click(QObject *Sender);
    virtual void Edit2Exit(QObject *Sender);
    virtual void Edit2KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    virtual void b_clienteClick(QObject *Sender);
    virtual void b_executaClick(QObject *Sender);
    virtual void ExecutaConsulta1Click(QObject *Sender);
    virtual void Edit_MesExit(QObject *Sender);
    virtual void Reativa_Sql();
    virtual void DataBaseEnter(QObject *Sender);
    virtual void DataBaseExit(QObject *Sender);
    virtual void DBLookupComboBox1CloseUp(QObject *Sender);
    virtual void Edit3Exit(QObject *Sender);
    virtual void Edit3KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    virtual void b_tipobaixaClick(QObject *Sender);
    virtual void b_baixarClick(QObject *Sender);
    virtual void Q_Recebimento_TituloBeforePost(orvik::Query &DataSet);
    virtual void Q_Cheque_PreBeforeInsert(orvik::Query &DataSet);
    virtual void Q_Cheque_PreAfterInsert(orvik::Query &DataSet);
    virtual void Q_Cheque_PreBeforePost(orvik::Query &DataSet);
    virtual void b_detalhesClick(QObject *Sender);
    virtual void DBGrid3DblClick(QObject *Sender);
    virtual void PageControl1Change(QObject *Sender);
    virtual void DBGrid3DrawColumnCell(QObject *Sender, orvik::CellDraw &Cell);
    virtual void DBGrid3TitleClick(orvik::TColumn &Column);
    virtual void Q_Titulo_AbertoAfterOpen(orvik::Query &DataSet);
    virtual void Q_Recebimento_TituloAfterOpen(orvik::Query &DataSet);
    virtual void Q_Cheque_PreAfterOpen(orvik::Query &DataSet);

    // "Títulos Liquidados".
    enum class Liquidacao { Nenhuma, Direta, Banco, Cheque, Conversao };
    // The kind of the settled list's current row.
    Liquidacao TipoLiquidacao() const;
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void MenuItem2Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    virtual void Q_BaixaAfterOpen(orvik::Query &DataSet);
    virtual void Q_BaixaAfterScroll(orvik::Query &DataSet);
    virtual void b_cancelarClick(QObject *Sender);
    virtual void SpeedButton2Click(QObject *Sender);
    virtual void b_modificaClick(QObject *Sender);
    virtual void DBGrid2DblClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void Q_Recebimento_FaturaAfterOpen(orvik::Query &DataSet);
    virtual void Q_RecebimentoAfterOpen(orvik::Query &DataSet);
    virtual void Q_Recebimento_Titulo_ChequeAfterOpen(orvik::Query &DataSet);
    virtual void Q_Recebimento_ConversaoAfterOpen(orvik::Query &DataSet);
    virtual void DBGrid1TitleClick(orvik::TColumn &Column);
    virtual void DBGrid2TitleClick(orvik::TColumn &Column);

private:
    // Controls of the criterion `indice` shown, the others hidden.
    void MostraCriterio(int indice);
    // The title of the company and local company meeting `condicao` (on
    // :VALOR); none: `mensagem` and the focus back to `edit`.
    void ProcuraTitulo(const QString &condicao, const QVariant &valor, const QString &mensagem, QWidget *edit);
    // A typed title found: its key joins the list of typed keys.
    void AdicionaTitulo(qint64 chave, QWidget *edit);
    // Opens the open list on `sql` with the common parameters (and `extras`).
    void AbreTitulos(const QString &sql, const QVariantMap &extras);
    QList<int> Marcados() const;
    // Step F: one work row for the open list's current title.
    void PropoeRecebimento(const QVariantMap &parametros, bool direta);
    // Step G and step H.
    void BaixaDireta(const QVariantMap &parametros);
    void BaixaVarios(const QVariantMap &parametros);
    // The work-row query on the saved statement plus `condicao`.
    void ReabreRecebimento(const QString &condicao, const QVariantMap &valores);
    QVariantMap m_extras;   // the open list's parameters beyond the common ones
    // The detail of the current settlement: `aberta` opened, the others closed.
    void AbreDetalhe(orvik::Query *aberta, const QString &parametro, const QVariant &valor);
};

extern TF_Recebimento_Titulo *F_Recebimento_Titulo;

