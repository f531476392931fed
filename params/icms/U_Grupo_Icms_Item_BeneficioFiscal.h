#pragma once
// TF_Grupo_Icms_Item_BeneficioFiscal: edits one fiscal benefit of the item
// editor's list and checks it before it is saved. A presumed credit ("CP")
// needs its company, rate, decree and assessment codes; an ICMS relief ("ID")
// under resolution 33 needs its observation; an item holds one benefit of a
// kind ("CP": per company and state).
#include "params/icms/C_Grupo_Icms_Item_BeneficioFiscal.h"

#include <QVariant>

class TF_Grupo_Icms_Item;

class TF_Grupo_Icms_Item_BeneficioFiscal : public TCF_Grupo_Icms_Item_BeneficioFiscal {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Item_BeneficioFiscal(TF_Grupo_Icms_Item *item);
    ~TF_Grupo_Icms_Item_BeneficioFiscal() override;

    TF_Grupo_Icms_Item *ItemGrupo = nullptr;
    int V_PlanoContasUnificado = 0;
    int V_PossuiObjetoCusto = 0;
    double V_CodigoContaContabil = 0;

    void FormShow(QObject *Sender) override;
    void AjustaPaineisBeneficio(const QString &Beneficio);
    void HabilitaRetencao(bool Habilitado);
    void VerificaContaContabilBeneficio(const QVariant &Conta);
    bool Fn_VerificaBeneficioFiscal(const QString &P_BeneficioFiscal, const QVariant &UF, const QVariant &P_CodigoEmpresa,
                                    const QVariant &P_IdGrupoIcmsBeneficioFiscal,
                                    const QVariant &P_SequencialItemGrupoIcms);

    virtual void DBLookupComboBox_BENEFICIO_FISCALClick(QObject *Sender);
    virtual void DBEdit_CODIGO_EMPRESAExit(QObject *Sender);
    virtual void DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33Click(QObject *Sender);
    virtual void DBCheckBox_GERAR_TITULO_PAGAR_RETENCAOClick(QObject *Sender);
    virtual void DBEdit_ALIQUOTA_RETENCAOExit(QObject *Sender);
    virtual void B_CamposSubstituicaoClick(QObject *Sender);
    virtual void B_ObservacoesAnterioresClick(QObject *Sender);
    // The checks of a row before it is saved.
    virtual void BeneficioBeforePost(orvik::Query &DataSet);

private:
    orvik::Query &Beneficio() const;
    bool Editando() const;
    QVariant Valor(const char *Campo) const;
    void Atribui(const char *Campo, const QVariant &Valor);
    // The company-and-state warning, or the warning for other kinds.
    QString AvisoDuplicado() const;
    // Exit rule of a code field: the description read, or the warning and an abort.
    void ExitCodigo(orvik::TDBEdit *Campo, const char *Descricao, const QString &Sql, const QString &Mensagem);
};
