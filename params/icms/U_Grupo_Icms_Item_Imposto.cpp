/*
 * Keeps the tax type code and its description in step in the row being edited. Leaving the order
 * or code field looks the description up again, and the search button writes the chosen code and
 * then runs the same lookup. The rows come from the item editor's DS_Impostos, handed to the base
 * form in the constructor.
 */
#include "params/icms/U_Grupo_Icms_Item_Imposto.h"

#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "params/icms/U_Grupo_Icms_Item.h"

using namespace orvik;

TF_Grupo_Icms_Item_Imposto::TF_Grupo_Icms_Item_Imposto(TF_Grupo_Icms_Item *item)
    : TCF_Grupo_Icms_Item_Imposto(item, item->DS_Impostos)
{
    DBEdit_ORDEM->OnExit = [this](QObject *s) { DescricaoTipoImposto(s); };
    DBEdit_CODIGO_TIPO_IMPOSTO->OnExit = [this](QObject *s) { DescricaoTipoImposto(s); };
    B_CODIGO_TIPO_IMPOSTO->OnClick = [this](QObject *s) { B_CODIGO_TIPO_IMPOSTOClick(s); };
    // F3 in the order field opens the tax types as well.
    DBEdit_ORDEM->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            key = 0;
            B_CODIGO_TIPO_IMPOSTO->Click();
        }
    };
}

void TF_Grupo_Icms_Item_Imposto::DescricaoTipoImposto(QObject *)
{
    // Merely passing through the fields must not change a row, so the description is written only
    // while the row is in Edit or Insert state.
    Query *q = DBEdit_CODIGO_TIPO_IMPOSTO->GetDataSource()->DataSet();
    if (!q || (q->State() != DataSetState::Edit && q->State() != DataSetState::Insert))
        return;
    q->FieldByName("DESCRICAO_TIPO_IMPOSTO")
        .SetValue(RetornaValorCampo("ORVIK_FIS.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO", QString(),
                                    q->FieldByName("CODIGO_TIPO_IMPOSTO").Value()));
}

void TF_Grupo_Icms_Item_Imposto::B_CODIGO_TIPO_IMPOSTOClick(QObject *)
{
    F_PesquisaGlobal->Query->SQL.SetText(
        "SELECT T.DESCRICAO AS \"Nome\", T.CODIGO_TIPO_IMPOSTO AS \"Código\"\n"
        "FROM ORVIK_FIS.TIPO_IMPOSTO T\n"
        "JOIN ORVIK_FIS.PAIS_TIPO_IMPOSTO P ON P.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        "JOIN ORVIK_FIS.EMPRESA E ON E.ID_PAIS = P.ID_PAIS\n"
        "WHERE T.SAIDA = 1 AND E.CODIGO_EMPRESA = :EMPRESA\n"
        "ORDER BY 1");
    F_PesquisaGlobal->Query->ParamByName("EMPRESA").SetValue(RetornaEmpresaCorrente());
    // The result is taken from the second selected column, the code, and not from the name the
    // user reads in the first.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    Query *q = DBEdit_CODIGO_TIPO_IMPOSTO->GetDataSource()->DataSet();
    // The row may still be in browse state here. Edit() comes before the write, and it also lets
    // DescricaoTipoImposto below get past its own state check.
    if (q->State() != DataSetState::Edit && q->State() != DataSetState::Insert)
        q->Edit();
    q->FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(codigo);
    DescricaoTipoImposto(DBEdit_CODIGO_TIPO_IMPOSTO);
}
