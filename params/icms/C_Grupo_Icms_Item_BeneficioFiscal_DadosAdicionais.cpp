#include "params/icms/C_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBGrid.h"

#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName("F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais");
    Q_Observacoes = new Query(this);
    Q_Observacoes->setObjectName("Q_Observacoes");
    Q_Observacoes->SQL.SetText("SELECT DISTINCT OBSERVACAO FROM ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL\n"
                               "WHERE BENEFICIO_FISCAL = :BENEFICIO_FISCAL\n"
                               "  AND ID_GRUPO_ICMS_BENEFICIO_FISCAL <> COALESCE(:ID_GRUPO_ICMS_BENEFICIO_FISCAL, -1)\n"
                               "  AND TRIM(OBSERVACAO) IS NOT NULL\n"
                               "ORDER BY OBSERVACAO");
    DS_Observacoes = new DataSource(this, Q_Observacoes);
    DS_Observacoes->setObjectName("DS_Observacoes");
    B_Retornar = ToolBar1->AddButton("B_Retornar");
    B_Retornar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_Retornar->setFixedWidth(280);
    SetTag(B_Retornar, -1);
    ToolBar1->Arrange();
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetDataSource(DS_Observacoes);
    DBGrid1->setReadOnly(true);
    DBGrid1->AddColumn("OBSERVACAO", QString(), 600);
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);
    Sizeable = true;
    resize(660, 360);
    TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::RetranslateUi();
}

void TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    setWindowTitle(tr("Detalhes Benefício Fiscal Observações Anteriores"));
    B_Retornar->setText(tr("&Retornar Observação para o Valor Selecionado"));
    DBGrid1->Column(0)->SetCaption(tr("Observação EFD"));
}
