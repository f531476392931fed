#pragma once
// TF_Grupo_Icms_Item: edits one item of an ICMS group over the group
// editor's items query. Most of its logic enables, hides and fills fields
// from the item's tax situation, destination and nature of operation, so that
// only what applies can be typed; it also keeps the item's aggregated taxes,
// price-list exemptions and fiscal benefits, and its retention and Fundersul
// payables.
#include "params/icms/C_Grupo_Icms_Item.h"

#include <QVariant>

class TF_Grupo_Icms_Detalhe;
class TF_Grupo_Icms_Item_Imposto;
class TF_GrupoIcmsItemProdutoPauta;

class TF_Grupo_Icms_Item : public TCF_Grupo_Icms_Item {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Item(TF_Grupo_Icms_Detalhe *grupo);

    TF_Grupo_Icms_Detalhe *Grupo = nullptr;
    int utiliza_fundersul = 0;
    TF_Grupo_Icms_Item_Imposto *F_Grupo_Icms_Item_Imposto = nullptr;
    TF_GrupoIcmsItemProdutoPauta *F_GrupoIcmsItemProdutoPauta = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;
    void RetranslateUi() override;

    // Rules other windows call.
    void verifica_conta_contabil(const QVariant &Conta);
    void validaReducao();
    void usaDifal();
    void controleSubstituicaoTributaria(int Flag, const QString &Cst);
    void verificarRed();
    void AjustaTributacaoMonofasica(const QString &Cst);
    bool NaturezaPossuiDief(const QVariant &Natureza);
    void HabilitaSimplesNacional(bool Habilitado);
    void HabilitaFundersul(bool Habilitado, bool Limpa);
    void ForcaOnExit();

    // Exits of the fields.
    virtual void DBEdit_DESTINOExit(QObject *Sender);
    virtual void DBEdit_SEQUENCIAL_CATEGORIA_PEDIDOExit(QObject *Sender);
    virtual void DBEdit_CODIGO_NATUREZA_OPERACAOExit(QObject *Sender);
    virtual void DBEdit_CODIGO_SITUACAO_TRIBUTARIAExit(QObject *Sender);
    virtual void DBEdit_REDUCAOExit(QObject *Sender);
    virtual void DBEdit_ICMS_INTERNO_DESTINOExit(QObject *Sender);
    virtual void DBEdit_ALIQUOTA_RETENCAOExit(QObject *Sender);
    virtual void DBEdit_RETENCAO_SIMPLES_NACIONALExit(QObject *Sender);
    virtual void DBEdit_CST_SIMPLES_NACIONALExit(QObject *Sender);
    virtual void DBEdit_CST_CONSUMIDOR_FINALExit(QObject *Sender);
    virtual void DBEdit_EMPRESA_LOCAL_RETENCAOExit(QObject *Sender);
    virtual void DBEdit_CODIGO_ESPECIEExit(QObject *Sender);
    virtual void DBEdit_FORNECEDOR_RETENCAOExit(QObject *Sender);
    virtual void DBEdit_CONTAExit(QObject *Sender);
    virtual void DBEdit_OBJETO_CUSTO_RETENCAOExit(QObject *Sender);
    virtual void DBEdit_ALIQUOTA_FUNDERSULExit(QObject *Sender);
    // The five Fundersul fields share one rule; `indice` 0..4 from company to cost object.
    void FundersulExit(int Indice);

    // Child lists.
    virtual void B_AdicionaImpostoClick(QObject *Sender);
    virtual void B_ModificaImpostoClick(QObject *Sender);
    virtual void B_ExcluiImpostoClick(QObject *Sender);
    virtual void B_AdicionaPautaClick(QObject *Sender);
    virtual void B_ExcluiPautaClick(QObject *Sender);
    virtual void B_IncluiBeneficioClick(QObject *Sender);
    virtual void B_AlteraBeneficioClick(QObject *Sender);
    virtual void B_ExcluiBeneficioClick(QObject *Sender);
    virtual void PageControl1Change(int Index);

    // The company's country code as text ("55" for Brazil).
    QString CodigoPais() const { return m_pais; }

private:
    orvik::Query &Item() const;
    bool Editando() const;
    void PoeEmEdicao();
    QVariant Valor(const char *Campo) const;
    void Atribui(const char *Campo, const QVariant &Valor);
    // Reads the tax situation's row; false when it is not registered.
    bool LeSituacao(const QString &Cst, QVariantMap &Linha) const;
    void TipoFundoPobreza();
    void TipoDocumentoST();
    void ExcecaoPisCofins(bool Clique);
    void DescontoIcmsIsento();
    void ConsumidorFinal();
    void AbreFilhos();
    // Saves a new item before its first child row, so the row has an owner.
    void GravaItemNovo();
    void AjustaRotulos();
    void ligaEventos();

    QString m_pais = QStringLiteral("55");
    bool m_monofasico = false;
    QString m_ramo;
    int m_alturaCheia = 666;
};
