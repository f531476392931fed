/*
 * Fills one price-list exception row of an ICMS item, by typed code or by search. Both ways end in
 * DBEdit_CODIGO_PRODUTOChange, which looks up the description among the products of the item's own
 * group. The row lives in the item editor's Q_Pauta and the group key comes from Q_Itens of the
 * group editor, so both forms must outlive this one.
 */
#include "params/icms/U_GrupoIcmsItemProdutoPauta.h"

#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "params/U_RotinasParametros.h"
#include "params/icms/U_Grupo_Icms_Detalhe.h"
#include "params/icms/U_Grupo_Icms_Item.h"

using namespace orvik;

TF_GrupoIcmsItemProdutoPauta::TF_GrupoIcmsItemProdutoPauta(TF_Grupo_Icms_Item *item)
    : TCF_GrupoIcmsItemProdutoPauta(item, item->DS_Pauta), ItemGrupo(item)
{
    DBEdit_CODIGO_PRODUTO->OnChange = [this](QObject *s) { DBEdit_CODIGO_PRODUTOChange(s); };
    B_CODIGO_PRODUTO->OnClick = [this](QObject *s) { B_CODIGO_PRODUTOClick(s); };
}

void TF_GrupoIcmsItemProdutoPauta::DBEdit_CODIGO_PRODUTOChange(QObject *)
{
    Query *q = ItemGrupo->Q_Pauta;
    const QString codigo = DBEdit_CODIGO_PRODUTO->text().trimmed();
    // The event can also fire when the control merely shows another row; without this test the
    // SetValue below would run on a row that is not being edited.
    if ((q->State() != DataSetState::Edit && q->State() != DataSetState::Insert) || codigo.isEmpty())
        return;
    bool ok = false;
    const qlonglong numero = codigo.toLongLong(&ok);
    Query p;
    p.SQL.SetText("SELECT DESCRICAO FROM ORVIK_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO AND SEQUENCIAL_GRUPO_ICMS = :GRUPO");
    // Text that is not a number is bound as Null, which matches no row, so the description is
    // cleared.
    p.ParamByName("CODIGO").SetValue(ok ? QVariant(numero) : QVariant());
    p.ParamByName("GRUPO").SetValue(ItemGrupo->Grupo->Q_Itens->FieldByName("SEQUENCIAL_GRUPO_ICMS").Value());
    p.Open();
    q->FieldByName("DESCRICAO_PRODUTO").SetValue(p.IsEmpty() ? QVariant() : p.Fields(0).Value());
}

void TF_GrupoIcmsItemProdutoPauta::B_CODIGO_PRODUTOClick(QObject *)
{
    // The group's key is a number read from the database, not typed text.
    const qlonglong grupo = ItemGrupo->Grupo->Q_Itens->FieldByName("SEQUENCIAL_GRUPO_ICMS").AsInteger();
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 8373*/ DESCRICAO AS \"Descrição\", CODIGO_PRODUTO AS \"Código\"\n"
                       "FROM ORVIK_VEN.PRODUTO WHERE SEQUENCIAL_GRUPO_ICMS = %1 ORDER BY DESCRICAO")
            .arg(grupo),
        2, 1, opContendo, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    Query *q = ItemGrupo->Q_Pauta;
    // The row must be in edit or insert state before it is written, and the lookup called below
    // returns early otherwise.
    if (q->State() != DataSetState::Edit && q->State() != DataSetState::Insert)
        q->Edit();
    q->FieldByName("CODIGO_PRODUTO").SetValue(codigo);
    DBEdit_CODIGO_PRODUTOChange(DBEdit_CODIGO_PRODUTO);
}
