/*
 * Lists the surcharges of the day chosen in the date control and passes insertion, change and
 * deletion to one editor form that lives as long as the list. The editor works on this form's
 * MainTable, so the handlers set here for new records and for posting also govern what is typed
 * there. Changing the date runs the search again, and a new row takes its date from the same
 * control.
 */
#include "settlement/U_AcrescimoPauta.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/ToolBar.h"
#include "settlement/U_AcrescimoPautaDetalhe.h"

#include <QDateTime>

using namespace orvik;

TF_AcrescimoPauta::TF_AcrescimoPauta(QWidget *owner) : TCF_AcrescimoPauta(owner)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    Novo1->OnClick = [this](QObject *s) { B_NovoClick(s); };
    // The double click passes B_Altera as sender, so the handler sees the same call as from the
    // button.
    DBGrid1->OnDblClick = [this](QObject *) { B_AlteraClick(B_Altera); };
    cxData->OnEditValueChanged = [this](QObject *s) { cxDataPropertiesEditValueChanged(s); };
    MainTable->OnNewRecord = [this](Query &q) { MainTableNewRecord(q); };
    MainTable->BeforePost = [this](Query &q) { MainTableBeforePost(q); };
}

void TF_AcrescimoPauta::FormCreate(QObject *Sender)
{
    TCF_AcrescimoPauta::FormCreate(Sender);
    // The second argument hands the list to the editor, which keeps it as its way back to
    // MainTable.
    Editor = CreateForm<TF_AcrescimoPautaDetalhe>(this, this);
}

void TF_AcrescimoPauta::FormDestroy(QObject *Sender)
{
    TCF_AcrescimoPauta::FormDestroy(Sender);
    // The pointer is cleared after the release, so a second pass through here finds nothing to
    // free.
    if (Editor) {
        Editor->Free();
        Editor = nullptr;
    }
}

void TF_AcrescimoPauta::FormShow(QObject *Sender)
{
    TCF_AcrescimoPauta::FormShow(Sender);
    // The day comes from the database server's clock, not the workstation's. The search is then
    // called outright, so the first load does not depend on the control reporting a change.
    cxData->SetDate(RetornaDataHoraServidor().date());
    B_LocalizaClick(B_Localiza);
}

void TF_AcrescimoPauta::cxDataPropertiesEditValueChanged(QObject *) { B_LocalizaClick(B_Localiza); }

void TF_AcrescimoPauta::B_LocalizaClick(QObject *Sender)
{
    TCF_AcrescimoPauta::B_LocalizaClick(Sender);
    MainTable->Close();
    // Closing first lets the query run again with the new day; the date goes in as text, day
    // first, such as 05/03/2024.
    MainTable->ParamByName("DATA").SetAsString(cxData->Date().toString(QStringLiteral("dd/MM/yyyy")));
    MainTable->Open();
}

void TF_AcrescimoPauta::MainTableAfterOpen(Query &DataSet)
{
    TCF_AcrescimoPauta::MainTableAfterOpen(DataSet);
    DataSet.FieldByName("VALOR_ACRESCIMO").DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_AcrescimoPauta::B_NovoClick(QObject *) { Editor->NovoRegistro(*MainTable); }

void TF_AcrescimoPauta::B_AlteraClick(QObject *Sender)
{
    TCF_AcrescimoPauta::B_AlteraClick(Sender);
    if (!MainTable->IsEmpty())
        Editor->AlteraRegistro(*MainTable);
}

void TF_AcrescimoPauta::B_ExcluiClick(QObject *Sender)
{
    TCF_AcrescimoPauta::B_ExcluiClick(Sender);
    if (!MainTable->IsEmpty())
        Editor->ExcluiRegistro(*MainTable, true, 0);
}

void TF_AcrescimoPauta::MainTableNewRecord(Query &DataSet)
{
    // The key is drawn when the row is created, not when it is posted, so the duplicate check
    // before the post can already exclude the row by its own ID.
    DataSet.FieldByName("ID_ACRESCIMO_PAUTA").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACRESCIMO_PAUTA")));
    DataSet.FieldByName("DATA").SetAsString(cxData->Date().toString(QStringLiteral("dd/MM/yyyy")));
}

// The row's own ID is left out of the search, so saving an unchanged surcharge is not taken for a
// duplicate. Any other row with the same species and date raises the error, and the exception
// stops the post.
void TF_AcrescimoPauta::MainTableBeforePost(Query &DataSet)
{
    // The recalculation reads one surcharge per species and day.
    if (!SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACRESCIMO_PAUTA\n"
                                    " WHERE ID_ESPECIE_GADO = :ESPECIE AND DATA = TO_DATE(:DATA, 'DD/MM/YYYY')\n"
                                    "   AND ID_ACRESCIMO_PAUTA <> :ID"),
                     {{"ESPECIE", DataSet.FieldByName("ID_ESPECIE_GADO").AsFloat()},
                      {"DATA", DataSet.FieldByName("DATA").AsString()},
                      {"ID", DataSet.FieldByName("ID_ACRESCIMO_PAUTA").AsFloat()}})
             .isNull())
        throw Error(tr("Já existe acréscimo para esta espécie nesta data!"));
}
