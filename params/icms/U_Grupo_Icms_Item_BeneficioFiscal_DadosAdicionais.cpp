/*
 * Runs the observation query for one benefit, shows the form modally and hands the chosen text
 * back through the caller's reference. A double click in the grid takes the same path as the
 * return button.
 */
#include "params/icms/U_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"

#include "framework/db/Query.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"

using namespace orvik;

TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(QWidget *owner)
    : TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(owner)
{
    B_Retornar->OnClick = [this](QObject *s) { B_RetornarClick(s); };
    DBGrid1->OnDblClick = [this](QObject *) { B_Retornar->Click(); };
}

bool TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::Escolhe(const QVariant &beneficio, const QVariant &chave,
                                                                 QString &observacao)
{
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName("BENEFICIO_FISCAL").SetValue(beneficio);
    Q_Observacoes->ParamByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL").SetValue(chave);
    Q_Observacoes->Open();
    if (ShowModal() != mrOk)
        return false;
    observacao = m_escolha;
    return true;
}

void TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::B_RetornarClick(QObject *)
{
    // With no rows the click does nothing and the form stays open. Otherwise the text is stored
    // before done(mrOk), because Escolhe reads m_escolha as soon as ShowModal returns.
    if (Q_Observacoes->IsEmpty())
        return;
    m_escolha = Q_Observacoes->FieldByName("OBSERVACAO").AsString();
    done(mrOk);
}
