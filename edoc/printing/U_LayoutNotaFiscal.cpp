/*
 * Lists the pre-printed note layouts in a read-only grid and hands inserting, changing and
 * deleting them to a detail form that works on the same MainTable through DS_MainTable. The detail
 * form is created in FormCreate, so the button, menu and double-click handlers wired in the
 * constructor may only run after that. Apart from the list, two methods choose the paper of the
 * default printer, asking the current spooler for that printer at each call.
 */
#include "edoc/printing/U_LayoutNotaFiscal.h"

#include "edoc/printing/Plataforma.h"
#include "edoc/printing/U_LayoutNotaFiscalDetalhe.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_LayoutNotaFiscal");
    resize(520, 400);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Layout Nota Fiscal"));
    // Only the key and description are fetched. The template text in LAYOUT is absent here and
    // from the statements below, so posting a row never touches it; the detail form reads and
    // writes that column with queries of its own.
    MainTable->SQL.SetText(QStringLiteral("SELECT * FROM (\n"
                                          "SELECT L.ID_LAYOUT_NOTA_FISCAL, L.DESCRICAO FROM ORVIK_FIS.LAYOUT_NOTA_FISCAL L\n"
                                          ") LAYOUT\n"
                                          "/* Clausula WHERE */\n"
                                          "/* Clausula ORDER BY */\n"
                                          "ORDER BY ID_LAYOUT_NOTA_FISCAL"));
    UPD_MainTable->InsertSQL.SetText(QStringLiteral("INSERT INTO ORVIK_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO)\n"
                                                    "VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)"));
    // The OLD_ parameter finds the row by the key it had before the edit, and the key itself is
    // never rewritten.
    UPD_MainTable->ModifySQL.SetText(QStringLiteral("UPDATE ORVIK_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO\n"
                                                    "WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"));
    UPD_MainTable->DeleteSQL.SetText(QStringLiteral("DELETE FROM ORVIK_FIS.LAYOUT_NOTA_FISCAL\n"
                                                    "WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"));
    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("ID_LAYOUT_NOTA_FISCAL", QString(), 80), kit.Context(), QT_TR_NOOP("Código"));
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("DESCRICAO", QString(), 320), kit.Context(), QT_TR_NOOP("Descrição"));
    Grid = DBGrid1;
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);
    // Neither search nor print on this list.
    B_Pesquisa_Principal->hide();
    B_Print->hide();
    Imprime1->setVisible(false);

    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    Novo1->OnClick = [this](QObject *s) { B_NovoClick(s); };
    Altera1->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    Exclui1->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { B_AlteraClick(s); };
    MainTable->AfterInsert = [this](Query &q) { MainTableAfterInsert(q); };
}

void TF_LayoutNotaFiscal::FormCreate(QObject *Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    // Passing DS_MainTable makes the detail's fields show and edit the list's current record, with
    // no copying between the two forms.
    m_detalhe = CreateForm<TF_LayoutNotaFiscalDetalhe>(this, DS_MainTable);
}

void TF_LayoutNotaFiscal::FormShow(QObject *Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    // Closing first forces the query to run again, so a form shown a second time lists the rows as
    // they are now.
    MainTable->Close();
    MainTable->Open();
}

void TF_LayoutNotaFiscal::FormDestroy(QObject *Sender)
{
    // The pointer is cleared so that Detalhe() gives null from here on and a repeated call skips
    // the release.
    if (m_detalhe) {
        m_detalhe->Free();
        m_detalhe = nullptr;
    }
    TF_EntryGrid5::FormDestroy(Sender);
}

void TF_LayoutNotaFiscal::MainTableAfterInsert(Query &q)
{
    // The key is drawn as soon as the insert begins, so the detail's read-only code field can show
    // it and the INSERT has its value. A sequence does not take numbers back: cancelling after 12
    // was drawn leaves 12 unused.
    q.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))
        .SetValue(SelectValue(QStringLiteral("SELECT nextval('orvik_fis.sq_layout_nota_fiscal')")));
}

void TF_LayoutNotaFiscal::B_NovoClick(QObject *) { m_detalhe->NovoRegistro(*MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(QObject *Sender)
{
    TF_EntryGrid5::B_AlteraClick(Sender);
    // With no current record there is nothing to change; this also covers a double-click on an
    // empty grid.
    if (!MainTable->IsEmpty())
        m_detalhe->AlteraRegistro(*MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(QObject *Sender)
{
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (!MainTable->IsEmpty())
        m_detalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString &FormName, int ax, int ay)
{
    const QString impressora = edoc::SpoolerAtual().ImpressoraPadrao();
    if (impressora.isEmpty())
        return;
    // One centimetre is 10000 thousandths of a millimetre, so a 21 by 28 form is registered as
    // 210000 by 280000. Registration comes before selection because the form is selected by its
    // name.
    edoc::RegistraFormularioPapel(impressora, {FormName, ax * 10000, ay * 10000});
    edoc::SelecionaFormularioPapel(impressora, FormName);
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString &FormName)
{
    const QString impressora = edoc::SpoolerAtual().ImpressoraPadrao();
    // Unlike SetCustomForm, which returns quietly, a missing printer is an error here, as is a
    // form name not registered on it.
    if (impressora.isEmpty())
        throw Error(tr("OpenPrinter() failed."));
    if (!edoc::FormularioPapelRegistrado(impressora, FormName))
        throw Error(tr("Falha no GetPrinter!"));
    edoc::SelecionaFormularioPapel(impressora, FormName);
}
