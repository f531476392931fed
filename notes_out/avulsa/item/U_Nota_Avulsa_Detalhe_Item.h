#pragma once
// TF_Nota_Avulsa_Detalhe_Item: one item of the standalone outgoing note, with
// its taxes computed while the user types. The form edits the note editor's
// item record (cached updates: the editor checks and stores the items) and
// reads the note header of the list, the editor's CFOP check and state query,
// the category, the company, the customer and the ICMS groups.
//
// The engine's steps are members of the form and run on field events only:
// the product exit fills the item from the product and its ICMS group (a new
// item only takes the group's taxes), the value exits recompute the values
// and taxes, the situation exits lock and clear the tax fields that do not
// apply, the CFOP exit checks the nature against the states; the relief,
// DIFAL, fuel ICMS and PIS/COFINS steps run where those exits call them. The
// export tab is the export links' (notes_out/avulsa/exportacao/).
#include "notes_out/avulsa/item/C_Nota_Avulsa_Detalhe_Item.h"

#include "framework/ui/Messages.h"

#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <functional>

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe;

namespace notes_out::avulsa {
class ExportacaoItemNota;
}

namespace orvik {
class Field;
}

class TF_Nota_Avulsa_Detalhe_Item : public TCF_Nota_Avulsa_Detalhe_Item {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe *editor);
    ~TF_Nota_Avulsa_Detalhe_Item() override;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;

    // Values (quantity or weight times unit value, discount, expense share,
    // IPI, ICMS with reduction and deferral, PIS and COFINS).
    void Valor_Total();
    // The unit value of a category whose items are typed by their total.
    void Valor_Unitario();
    void calcularIss();

    // Product or service code left.
    bool ValidaProdutoServico();
    void DBEdit9Exit();
    double retornarNaturezaOperacaoGrupo(bool porProduto, double nota);

    // Situations and nature of operation.
    void verifica_situacao(const QString &icms, const QString &ipi, const QString &cofins, const QString &pis);
    void DBEdit25Exit();
    void DBEdit15Exit();
    void exibirAbaDifal();

    // Field entries and the description exits of the situations.
    void DBEdit9Enter();
    void DBEdit15Enter();
    void DBEdit25Enter();
    void SituacaoIpiExit();
    void SituacaoPisCompExit();
    void SituacaoCofinsCompExit();
    // `foca`: the focus goes on to the PIS rate, as after the user's exit.
    void SituacaoPisExit(bool foca = true);
    void RubroExit();

    // Set-up steps of the show.
    void configurarAbasIva(bool iva);
    void configurarCamposDesoneracao();
    void habilitarBasesManuais();
    void habilitarCamposDesconto();

    // ICMS relief.
    void calcularValorDesoneracao();
    void calcularDesoneracaoIcms();
    void carregarBeneficioFiscalDesoneracao();
    double retornarValorBaseDesoneracao();
    bool possuiBeneficioIcmsEmpresa(const QString &situacao, double empresa);
    // DIFAL and poverty fund.
    void calcularDifal();
    QString retornarFormaDifal();
    // Monophasic fuel ICMS.
    void carregarParametrosAdRem();
    void calcularIcmsMonofasico();
    double retornarQuantidadeTributavel();
    void configurarPainelMonofasico(bool visivel);
    void habilitarCamposMonofasicos(const QString &digitos);
    // PIS/COFINS parameters, deductions and the referenced note's taxes.
    void parametros_pis_cofins_metodo_b();
    void carregarDeducoesPisCofins();
    void copiarImpostosNotaReferenciada(const QString &produto);
    // The export tab: its set-up at show, and the check of the linked
    // quantities that the save, new and close run.
    void configurarAbaExportacao();
    void validarQuantidadeExportada();
    notes_out::avulsa::ExportacaoItemNota *Exportacao = nullptr;

    // Saving, "new" and closing: the export check first; saving also needs the
    // ST reduction of a situation with ST on the second tax tab.
    void B_GravaClick(QObject *Sender) override;
    // The editor writes the item as it is posted (and its tax summary with
    // it), inside the save's transaction: after a rollback a new item is made
    // a new record again, with what was typed.
    void Grava() override;
    void VoltaItemNovo(orvik::Query &itens);
    void B_NovoClick(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    // Enter moves to the next control, except in a memo, where it is swallowed.
    void FormKeyPress(QObject *Sender, QChar &Key) override;

    // The warehouse: its lookup over the company's warehouses with stock of
    // the material, and its exit.
    void PesquisaAlmoxarifado();
    void AlmoxarifadoExit();
    // The assets tab: one more asset (up to the quantity) or one less, each
    // stored at once; the write-off type, cost object and place exits.
    void IncluiBem();
    void ExcluiBem();
    void TipoBaixaExit();
    void ObjetoCustoExit();
    void LocalExit();
    // "Calcular" of the DIFAL tabs: asks before overwriting computed values.
    void CalcularDifalClick();

    // The roundings.
    static double Truncar(double V);
    static double RedondaValores(quint8 casas, double V);
    double arredondarValorBanco(double V);

    // Engine state (names as the tax engine's).
    QString campoDesconto;
    double new_quantidade = 0, old_quantidade = 0, new_peso = 0, old_peso = 0, new_unitario = 0, old_unitario = 0;
    QString situacaoTributariaICMSAnterior;
    QString V_CodigoSituacaoTributaria;
    int V_CodigoTipoTributacao = 0;
    int V_CodigoTipoReducao = 0;
    int V_Diferimento = 0;
    int V_PossuiResolucaoSefaz_33 = 0;
    double V_AliquotaBeneficioFiscal = 0;
    double V_ReducaoBeneficioFiscal = 0;
    QString V_CodigoAjusteIcmsDesonerado;
    int V_exige_beneficio_fiscal_icms = 0;
    double V_aliquota_ICMS = 0;
    double vicmsDiferidoGrupoICMS = 0;
    int V_SomaIpiBaseCalculoIcms = 0;
    int v_grupo_icms_possui_excecao_base_pis_cofins = 0;
    int v_grupo_icms_deduz_icms_base_pis = 0;
    int v_grupo_icms_deduz_icms_base_cofins = 0;
    int v_grupo_icms_deduz_fecp_base_pis = 0;
    int v_grupo_icms_deduz_fecp_base_cofins = 0;
    int v_empresa_deduz_icms_pis = 0;
    int v_empresa_deduz_icms_cofins = 0;
    int v_empresa_deduz_fecp_base_pis = 0;
    int v_empresa_deduz_fecp_base_cofins = 0;
    int V_TributacaoMonofasica = 0;
    bool V_CSTTributacaoMonofasica = false;
    double V_AliquotaAdRemICMS = 0;
    double V_AliquotaReducaoAdRemICMS = 0;
    double V_AliquotaAdRemICMSRetencao = 0;
    double V_AliquotaAdRemICMSRetidoAnteriormente = 0;
    double V_AliquotaICMSDiferido = 0;
    double V_AliquotaDestino = 0;
    double V_IndiceMistura = 0;
    int V_MotivoReducaoAdRem = 0;
    QString metodo_pis_cofins;
    int v_lancar_item_valor_total = 0;
    int v_nota_complementar = 0;
    double nota_servico_eletronica = 0;
    int v_controle_patrimonial = 0;
    QString operacao_controle_patrimonial;
    QString v_operacao;
    QString old_produto;
    QString old_cfop;
    double old_reducao_base_icms = 0;
    double old_aliquota_desoneracao = 0;
    double old_adRemICMSReten = 0;
    double old_adRemICMSRet = 0;
    double valorTotalProdutosNota = 0;
    double v_base_cheia = 0;

protected:
    TF_Nota_Avulsa_Detalhe &Detalhe() const;
    TF_Nota_Avulsa &Lista() const;
    orvik::Query &Item() const;
    orvik::Query &Nota() const;
    orvik::Field &F(const char *campo) const;
    double V(const char *campo) const;
    void S(const char *campo, const QVariant &valor) const;
    bool ItemEmEdicao() const;
    bool Produto() const;   // the kind is "P"
    // The monophasic fuel situations: 002, 015, 053 and 061.
    static bool CstMonofasico(const QString &cst);
    // The recalculation of a value exit; `naoComplemento` skips complementary notes.
    void Recalcula(bool naoComplemento, bool semEstado = false);
    // A manual-base check box: its base field follows it while the box is enabled.
    void ClicaBaseManual(orvik::TDBCheckBox *caixa, QWidget *base);
    // The manual bases of a note in typing or divergent only: the situations
    // unlock a box (LiberaBase) within that rule.
    bool BasesManuaisLiberadas() const;
    // The relief value cleared with its reason and code (only when there is one).
    void LimpaDesoneracao();
    // The PIS/COFINS situation, rates and revenue nature emptied after a failed search.
    void LimpaPisCofins();
    void LiberaBase(orvik::TDBCheckBox *caixa, bool sim);
    // A tax field enabled (window colour) or locked (inactive colour).
    static void Habilita(QWidget *w, bool sim);
    // The message box, the focus back into the field, the event aborted.
    [[noreturn]] void Recusa(const QString &mensagem, orvik::MsgDlgType tipo, QWidget *campo);

private:
    // The application's focus changes reach the form only while it is whole:
    // its destruction moves the focus off its fields.
    QMetaObject::Connection m_focoAplicacao;
    void criarAbaExportacao();
    bool AbaVisivel(QTabWidget *tabs, QWidget *pagina) const;
    void LigaEventos();
    void LigaPesquisas();
    void LigaAbas();
    // A lookup's choice: the focus into `edit` (then `entrada`, the field's
    // entry), the value into `campo`, then the field's exit.
    void Escolhido(const QVariant &valor, const char *campo, QWidget *edit, const std::function<void()> &saida,
                   const std::function<void()> &entrada = {});
    // The nature type the note's states allow ('DE', 'EI' or 'FE'), empty without the CFOP check.
    QString TipoNaturezaDosEstados();
    void PesquisaNatureza(QWidget *campo);
    void PesquisaSituacaoIcms(QWidget *campo, bool rubro);
    // The item has a material; otherwise the warning and the focus on the product.
    bool TemMaterial();
    void GravaBens();
};

extern TF_Nota_Avulsa_Detalhe_Item *F_Nota_Avulsa_Detalhe_Item;
