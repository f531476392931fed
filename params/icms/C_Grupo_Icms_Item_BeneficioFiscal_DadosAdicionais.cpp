/*
 * Builds a read-only pick list of observation texts, with one toolbar button for returning the
 * selected text. The query feeds the grid through a data source and takes two parameters, the
 * benefit kind and the id of the row being edited, which must be set before it is opened.
 */
#include "params/icms/C_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName("F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Benefício Fiscal Observações Anteriores"));
    // DISTINCT shows a text shared by several rows once. The row being edited is left out: id 7
    // gives <> 7. A new row has a null id, and comparing with null would reject every row, so
    // COALESCE turns it into <> -1. A null benefit kind matches nothing.
    Q_Observacoes = kit.NewQuery("Q_Observacoes",
                               "SELECT DISTINCT OBSERVACAO FROM ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL\n"
                               "WHERE BENEFICIO_FISCAL = :BENEFICIO_FISCAL\n"
                               "  AND ID_GRUPO_ICMS_BENEFICIO_FISCAL <> COALESCE(:ID_GRUPO_ICMS_BENEFICIO_FISCAL, -1)\n"
                               "  AND TRIM(OBSERVACAO) IS NOT NULL\n"
                               "ORDER BY OBSERVACAO",
                               &DS_Observacoes);
    B_Retornar = kit.Button(ToolBar1, "B_Retornar", QT_TR_NOOP("&Retornar Observação para o Valor Selecionado"));
    B_Retornar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_Retornar->setFixedWidth(280);
    SetTag(B_Retornar, -1);
    // Runs after the button has its icon and final width, so the toolbar is arranged with the real
    // size.
    ToolBar1->Arrange();
    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_Observacoes);
    DBGrid1->setReadOnly(true);
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("OBSERVACAO", QString(), 600), kit.Context(),
                     QT_TR_NOOP("Observação EFD"));
    // Relies on the base form using a QVBoxLayout, as the cast is unchecked; the grid takes the
    // spare height.
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);
    Sizeable = true;
    resize(660, 360);
}
