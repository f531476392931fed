/*
 * Edits the surcharge row on which the list's MainTable stands, without a query of its own. Both
 * ways of giving a species, typing the code or picking it in the lookup, end in the same exit
 * handler, which fills in the description.
 */
#include "settlement/U_AcrescimoPautaDetalhe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/ToolBar.h"
#include "settlement/U_AcrescimoPauta.h"

using namespace orvik;

// A null list is tolerated only here; the handlers dereference Lista, so the form needs its list
// to be used.
TF_AcrescimoPautaDetalhe::TF_AcrescimoPautaDetalhe(QWidget *owner, TF_AcrescimoPauta *lista)
    : TCF_DetalhesAcrescimoPauta(owner, lista ? lista->DS_MainTable : nullptr), Lista(lista)
{
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    DBEdit_ID_ESPECIE_GADO->OnExit = [this](QObject *s) { DBEdit_ID_ESPECIE_GADOExit(s); };
}

void TF_AcrescimoPautaDetalhe::SpeedButton1Click(QObject *)
{
    // The lookup fills the field without the user leaving the edit, so after a choice the exit
    // handler is called by hand; otherwise the old description would stay beside the new code.
    if (PesquisaParaCampo(*Lista->MainTable, QStringLiteral("ID_ESPECIE_GADO"),
                          QStringLiteral("SELECT /*PRG# 3338*/ ID_ESPECIE_GADO AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                                         "  FROM ORVIK_PEC.ESPECIE_GADO"),
                          1))
        DBEdit_ID_ESPECIE_GADOExit(DBEdit_ID_ESPECIE_GADO);
}

void TF_AcrescimoPautaDetalhe::DBEdit_ID_ESPECIE_GADOExit(QObject *)
{
    Query &q = *Lista->MainTable;
    // Outside insert and edit the row cannot be written, so merely tabbing through the field
    // changes nothing.
    if (q.State() != DataSetState::Insert && q.State() != DataSetState::Edit)
        return;
    // An unknown code shows an empty description.
    q.FieldByName("DESCRICAO")
        .SetValue(SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :E"),
                              {{"E", q.FieldByName("ID_ESPECIE_GADO").AsFloat()}}));
}
