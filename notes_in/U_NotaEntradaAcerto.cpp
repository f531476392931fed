/*
 * Runs the dialog that edits one settlement row of the note editor's dataset and keeps its
 * slaughter lots beside it. Lookups go through F_PesquisaGlobal5, and a chosen value reaches the
 * row through escreve, which opens the row for editing when needed. Before a lot is added or
 * removed, gravaAcerto stores the row being typed; the change then runs in its own transaction and
 * AbreLotes reads the lots again. FormShow needs the dataset already on its row, because the lots
 * and the enabled fields depend on that row's key and state.
 */
#include "notes_in/U_NotaEntradaAcerto.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"
#include "notes_in/U_NotaEntrada.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;

TF_NotaEntradaAcerto *F_NotaEntradaAcerto = nullptr;

TF_NotaEntradaAcerto::TF_NotaEntradaAcerto(TF_NotaEntradaDetalhe *editor)
    : TCF_NotaEntradaAcerto(editor, editor->DS_Acerto), Editor(editor)
{
    // The latest dialog built owns the global pointer; the destructor clears it if it still points
    // to the same instance.
    F_NotaEntradaAcerto = this;
    B_OrdemCompra->OnClick = [this](QObject *s) { B_OrdemCompraClick(s); };
    B_NotaFiscalProdutor->OnClick = [this](QObject *s) { B_NotaFiscalProdutorClick(s); };
    B_LimpaNotaFiscalProdutor->OnClick = [this](QObject *s) { B_LimpaNotaFiscalProdutorClick(s); };
    B_IncluirLote->OnClick = [this](QObject *s) { B_IncluirLoteClick(s); };
    B_ExcluirLote->OnClick = [this](QObject *s) { B_ExcluirLoteClick(s); };
    VisualizadadosReais1->OnClick = [this](QObject *s) { VisualizadadosReais1Click(s); };
    Q_AcertoLote->AfterOpen = [](Query &q) { q.FieldByName("DATA").DisplayFormat = QStringLiteral("dd/mm/yyyy"); };
    for (TDBEdit *e : {DBEdit_Data, DBEdit_Usuario})
        HabilitaCampo(e, 0);
}

TF_NotaEntradaAcerto::~TF_NotaEntradaAcerto()
{
    if (F_NotaEntradaAcerto == this)
        F_NotaEntradaAcerto = nullptr;
}

void TF_NotaEntradaAcerto::FormShow(QObject *Sender)
{
    TCF_NotaEntradaAcerto::FormShow(Sender);
    // Judged once as the form opens: the advance can be typed for a settlement being inserted, but
    // not when a stored one is opened for change.
    DBEdit_Adiantamento->setEnabled(MainTable->State() != DataSetState::Edit);
    HabilitaCampo(DBEdit_Propriedade, 0);
    B_Propriedade->setEnabled(false);
    AbreLotes();
    PageControl1->setCurrentIndex(0);
    // With the parameter query closed or empty, m_funrural stays empty and legendasFunrural leaves
    // the form's own captions in place.
    const Query *parametros = Editor->Lista->Q_Parametros;
    m_funrural = parametros->Active() && !parametros->IsEmpty()
                     ? parametros->FieldByName("DESCRICAO_FUNRURAL").AsString()
                     : QString();
    legendasFunrural();
}

void TF_NotaEntradaAcerto::RetranslateUi()
{
    // The base call comes first so that the configured Funrural name is written over the captions
    // it sets; the other way round a language change would lose it.
    TCF_NotaEntradaAcerto::RetranslateUi();
    if (Label_Funrural)
        legendasFunrural();
}

void TF_NotaEntradaAcerto::legendasFunrural()
{
    if (m_funrural.isEmpty())
        return;
    Label_Funrural->setText(m_funrural);
    Label_AliquotaFunrural->setText(tr("Alíquota ") + m_funrural);
}

void TF_NotaEntradaAcerto::AbreLotes()
{
    Q_AcertoLote->Close();
    Q_AcertoLote->ParamByName("ID_ACERTO").SetValue(MainTable->FieldByName("ID_ACERTO").Value());
    Q_AcertoLote->Open();
}

void TF_NotaEntradaAcerto::gravaAcerto()
{
    Query &a = *MainTable;
    if (a.State() != DataSetState::Insert && a.State() != DataSetState::Edit)
        return;
    // Stores the row, then reopens it so that typing can go on. A row that is not in browse
    // afterwards, or an empty dataset, is left as it is.
    Grava();
    if (a.State() == DataSetState::Browse && !a.IsEmpty())
        a.Edit();
}

namespace {
void escreve(Query &q, const QString &campo, const QVariant &v)
{
    // A value can be set only in a row under edit or insert, so a browsed settlement is put into
    // edit first.
    if (q.State() != DataSetState::Edit && q.State() != DataSetState::Insert)
        q.Edit();
    q.FieldByName(campo).SetValue(v);
}
} // namespace

void TF_NotaEntradaAcerto::B_OrdemCompraClick(QObject *)
{
    const QVariant v = F_PesquisaGlobal5->Open(
        "SELECT O.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\",\n"
        "       TO_CHAR(E.CODIGO_ENTIDADE, 'FM000000') || ' - ' || E.NOME \"Pecuarista\", O.SITUACAO \"Situação\"\n"
        "  FROM ORVIK_PEC.ORDEM_COMPRA_GADO O\n"
        "  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO",
        1, 1, 4, pgWordSearch, QString());
    if (!v.isNull())
        escreve(*MainTable, "ID_ORDEM_COMPRA_GADO", v);
}

void TF_NotaEntradaAcerto::B_NotaFiscalProdutorClick(QObject *)
{
    // The order limits the list, and numbers already chosen are left out. A stored "12, 15" is
    // split at the comma into "12" and " 15"; TRIM on both sides removes the blank, so 15 is
    // recognised too. COALESCE turns a missing text into an empty list.
    Query &a = *MainTable;
    // The numbers already chosen go as one bound text, split by the server.
    const QVariant v = F_PesquisaGlobal5->Open(
        "SELECT N.NUMERO_NOTA \"NFP\", N.DATA_EMISSAO \"Data Emissão\", N.VALOR_TOTAL \"Valor Total\",\n"
        "       N.VALOR_ICMS \"Valor ICMS\"\n"
        "  FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
        " WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
        "   AND TRIM(N.NUMERO_NOTA) NOT IN (SELECT TRIM(X) FROM UNNEST(STRING_TO_ARRAY(COALESCE(:ESCOLHIDAS, ''), ',')) X)",
        1, 2, 3, pgWordSearch, QString(),
        {{"ID_ORDEM_COMPRA_GADO", a.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat()},
         {"ESCOLHIDAS", a.FieldByName("NOTA_FISCAL_PRODUTOR").AsString()}});
    if (v.isNull())
        return;
    const QString atual = a.FieldByName("NOTA_FISCAL_PRODUTOR").AsString();
    // Choices add up: an empty field takes "12", and a second choice of 15 makes it "12, 15", the
    // form the search above splits again.
    escreve(a, "NOTA_FISCAL_PRODUTOR", atual.isEmpty() ? v.toString() : atual + ", " + v.toString());
}

void TF_NotaEntradaAcerto::B_LimpaNotaFiscalProdutorClick(QObject *)
{
    DBEdit_NotaFiscalProdutor->clear();
    escreve(*MainTable, "NOTA_FISCAL_PRODUTOR", QString());
}

void TF_NotaEntradaAcerto::B_IncluirLoteClick(QObject *)
{
    // Must come before the insert below, whose lot row refers to the settlement by ID_ACERTO.
    gravaAcerto();
    Query &a = *MainTable;
    // An order of 0 switches off the order condition in the search, so lots of all orders are
    // offered; lots already in this settlement stay out either way.
    const double ordem = a.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat();
    const QVariant acerto = a.FieldByName("ID_ACERTO").Value();
    const QVariant lote = F_PesquisaGlobal5->Open(
        "SELECT L.ID_LOTE_ABATE \"Lote\", L.ID_LOTE_ABATE \"Número Lote\", L.SEQUENCIA \"Sequencia\",\n"
        "       L.DATA_ABATE \"Data\", L.ID_ORDEM_COMPRA_GADO \"Ordem de Compra\"\n"
        "  FROM ORVIK_PEC.LOTE_ABATE L\n"
        " WHERE (L.ID_ORDEM_COMPRA_GADO = :ORDEM OR :ORDEM = 0)\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
        "                    WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND AL.ID_ACERTO = :ID_ACERTO)",
        1, 2, 3, pgWordSearch, QString(), {{"ORDEM", ordem}, {"ID_ACERTO", acerto}});
    if (lote.isNull())
        return;
    {
        // The block ends the transaction before AbreLotes runs; an exception before Commit leaves
        // the insert uncommitted.
        Transaction t(*a.GetDatabase());
        Query q;
        q.SQL.SetText("INSERT INTO ORVIK_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) "
                      "VALUES (nextval('orvik_pec.sq_acerto_lote'), :ID_ACERTO, :ID_LOTE_ABATE)");
        q.ParamByName("ID_ACERTO").SetValue(acerto);
        q.ParamByName("ID_LOTE_ABATE").SetValue(lote);
        q.ExecSQL();
        t.Commit();
    }
    AbreLotes();
}

void TF_NotaEntradaAcerto::B_ExcluirLoteClick(QObject *)
{
    if (Q_AcertoLote->IsEmpty())
        return;
    if (MessageDlg(tr("Deseja excluir o registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The key is taken before the save, so the delete hits the lot the user confirmed whatever the
    // save does to the datasets.
    const QVariant chave = Q_AcertoLote->FieldByName("ID_ACERTO_LOTE").Value();
    gravaAcerto();
    {
        Transaction t(*MainTable->GetDatabase());
        Query q;
        q.SQL.SetText("DELETE FROM ORVIK_PEC.ACERTO_LOTE WHERE ID_ACERTO_LOTE = :ID_ACERTO_LOTE");
        q.ParamByName("ID_ACERTO_LOTE").SetValue(chave);
        q.ExecSQL();
        t.Commit();
    }
    AbreLotes();
}

void TF_NotaEntradaAcerto::VisualizadadosReais1Click(QObject *)
{
    auto *login = CreateForm<TF_LoginFaturamento>(this);
    // Frees the login dialog on both ways out, a refused login included.
    struct Libera {
        TF_LoginFaturamento *l;
        ~Libera() { l->Free(); }
    } libera{login};
    login->ShowModal();
    if (!login->conectou)
        return;
    // Hidden, not merely off screen: the menu belongs to the lots tab.
    const bool mostra = Label_AliquotaFunrural->isHidden();
    // The rate label's state decides for all four widgets, so they appear and disappear together.
    for (QWidget *w : std::initializer_list<QWidget *>{Label_AliquotaFunrural, Label_Despesa, DBEdit_AliquotaFunrural,
                                                       DBEdit_Despesas})
        w->setVisible(mostra);
}
