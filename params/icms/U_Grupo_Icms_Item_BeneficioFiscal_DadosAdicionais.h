#pragma once
// TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais: picks one of the
// observation texts of the other rows of a benefit.
#include "params/icms/C_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"

#include <QVariant>

class TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais : public TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(QWidget *owner = nullptr);

    // Shows the texts of `beneficio` but those of row `chave`; true when one was chosen.
    bool Escolhe(const QVariant &beneficio, const QVariant &chave, QString &observacao);

    virtual void B_RetornarClick(QObject *Sender);

private:
    QString m_escolha;
};
