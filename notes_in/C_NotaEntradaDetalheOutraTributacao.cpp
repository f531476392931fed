/*
 * Lays out the dialog for one other-tax line in its constructor, binding every data control to the
 * data source handed in by the caller, which this class does not create or delete.
 */
#include "notes_in/C_NotaEntradaDetalheOutraTributacao.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_NotaEntradaDetalheOutraTributacao::TCF_NotaEntradaDetalheOutraTributacao(QWidget *owner,
                                                                             DataSource *OutraTributacao)
    : TF_DetailGrid2(owner), DS_Outra_Tributacao(OutraTributacao)
{
    setObjectName("F_NotaEntradaDetalheOutraTributacao");
    resize(460, 220);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes do Imposto"));

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    // The user edits the code of the tax; DBText1 shows the name from NOME_IMPOSTO, a separate
    // column of the same row, so that column must be refreshed when the code changes.
    r.Row(QT_TR_NOOP("Imposto"))
        .Add(DBEdit1, "DBEdit1", {DS_Outra_Tributacao, "CODIGO_TIPO_IMPOSTO"}, 60)
        .Lookup(SpeedButton1, "SpeedButton1")
        .Add(DBText1, "DBText1", {DS_Outra_Tributacao, "NOME_IMPOSTO"});
    r.Row(QT_TR_NOOP("Base Cálculo")).Add(DBEdit2, "DBEdit2", {DS_Outra_Tributacao, "BASE_CALCULO"}, 120);
    r.Row(QT_TR_NOOP("Alíquota")).Add(DBEdit3, "DBEdit3", {DS_Outra_Tributacao, "ALIQUOTA"}, 120);
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit4, "DBEdit4", {DS_Outra_Tributacao, "IMPOSTO_CREDITADO"}, 120);
    r.End();
    // Taken after the rows are added, because DBEdit1 is null until then.
    FirstTabField = DBEdit1;
}
