/*
 * Builds the entry form of one species line and binds its boxes to the columns of the data source
 * handed in by the caller. The form opens no query and computes nothing, so unit value and total
 * appear as the record holds them.
 */
#include "settlement/C_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"

#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(
    QWidget *owner, DataSource *Especie)
    : TF_DetailGrid5(owner), DS_EspecieComplemento(Especie)
{
    setObjectName("F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento");
    resize(560, 240);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes do Acerto - Notas Fiscais - Espécie Complementadas"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    FormRows rows(kit, painel);
    rows.StretchColumn(3);
    rows.Row(QT_TR_NOOP("Espécie"))
        .Add(DBEditEspecie, "DBEditEspecie", {DS_EspecieComplemento, "ID_ESPECIE_GADO"}, 80)
        .Lookup(b_especie, "b_especie")
        .Description(DBText_DESCRICAO, "DBText_DESCRICAO", {DS_EspecieComplemento, "DESCRICAO"});
    rows.Row(QT_TR_NOOP("Quantidade"))
        .Add(DBEditQuantidade, "DBEditQuantidade", {DS_EspecieComplemento, "QUANTIDADE"}, 100);
    // This row hands its caption back in a member, unlike the others, so code outside the
    // constructor can reach it.
    rows.Row(lblValorUnitario, QT_TR_NOOP("Valor Unitário"), "lblValorUnitario")
        .Add(DBEditValorUnitario, "DBEditValorUnitario", {DS_EspecieComplemento, "VALOR_UNITARIO"}, 120);
    rows.Row(QT_TR_NOOP("Valor Total"))
        .Add(DBEditValorTotal, "DBEditValorTotal", {DS_EspecieComplemento, "VALOR_TOTAL"}, 120);
    rows.End();
    static_cast<QVBoxLayout *>(layout())->addWidget(painel);
    // Set after the rows, because DBEditEspecie is still null until the Add call above fills it.
    FirstTabField = DBEditEspecie;
}
