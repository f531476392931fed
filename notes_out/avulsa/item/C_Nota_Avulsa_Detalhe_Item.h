/*
 * Edits one note item through data-aware controls rather than through values of its own: the
 * members are pointers to controls, tab pages, queries and data sources, and what the user types
 * belongs to the item record behind DS_Item. The constructor receives the note editor that holds
 * this record, so the editor has to exist before the form. The two tax layouts are separate sets
 * of controls over that one record, so a change to how a tax column is handled may concern a
 * control in both. The members are public, which lets other classes reach a control directly and
 * makes a rename here break them at compile time.
 */
#pragma once
// The standalone outgoing note's item form over the editor's item record: the
// header (kind, product or service, quantities, values, discount, warehouse)
// above the tabs "Impostos" (first tax layout, inner tabs ICMS, ICMS ST, IPI,
// PIS/COFINS, Outros Impostos, DIFAL), "Exportação", "Patrimônio", the second
// tax layout "Impostos" (ICMS to IVA and DIFAL, for complementary notes and
// companies abroad) and the service tax tab "Impostos". Controls of the
// second layout carry the suffix "_Comp" (the IVA tab's "_IVA").
#include "framework/ui/U_DetailGrid2.h"

// Forward declarations are enough here because the header holds nothing but pointers to these
// types; a source file that calls their methods needs the full headers. QWidget, orvik::Query and
// orvik::SpeedButton are not declared below, so they must keep arriving through the include above.
class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
class DataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
}

// The constructor takes a pointer to the editor, so its name suffices and this header does not
// depend on the editor's header.
class TCF_Nota_Avulsa_Detalhe;

// The pointers start as null, so testing one before its control is built gives a defined answer.
// The class declares no destructor, and destroying raw pointers does not delete what they point
// to: a control added here needs an owner, such as a Qt parent widget.
class TCF_Nota_Avulsa_Detalhe_Item : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `editor` is the note editor whose item record the fields edit.
    explicit TCF_Nota_Avulsa_Detalhe_Item(TCF_Nota_Avulsa_Detalhe *editor);

    // Borrowed, so the form must not delete it, and it must stay alive as long as controls are
    // bound to it.
    orvik::DataSource *DS_Item = nullptr;   // the editor's
    orvik::Query *Q_Entidade = nullptr;
    orvik::Query *Q_ConfigOrvik = nullptr;
    // This query and Q_ICMSST are each paired with a DataSource, the link that data-aware controls
    // bind to. The other three queries have no such partner among the members.
    orvik::Query *Q_Bens = nullptr;
    orvik::DataSource *DS_Bens = nullptr;
    orvik::Query *Q_ICMSST = nullptr;
    orvik::DataSource *DS_ICMSST = nullptr;
    orvik::Query *Q_ImpostosNotaComplemento = nullptr;

    // Header.
    orvik::TDBRadioGroup *DBRadioGroup_TIPO = nullptr;
    QLabel *Label_Produto = nullptr;
    // One edit serves two columns. Code that reads or validates it must look at the item's kind
    // first, because the same typed code means a product in one case and a material in the other.
    orvik::TDBEdit *DBEdit9 = nullptr;   // CODIGO_PRODUTO, or CODIGO_MATERIAL of a service
    orvik::SpeedButton *B_Produto = nullptr;
    orvik::TDBMemo *DBMemo_DESCRICAO = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_UNIDADE_MEDIDA = nullptr;
    orvik::TDBText *DBText_UNIDADE_MEDIDA = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE = nullptr;
    orvik::TDBEdit *DBEdit_PESO = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_UNITARIO = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_TOTAL = nullptr;
    orvik::TDBEdit *DBEdit_DESCONTO_PERCENTUAL = nullptr;
    orvik::TDBEdit *DBEdit_DESCONTO_VALOR = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_UNITARIO_PAUTA = nullptr;
    orvik::TDBEdit *DBEdit_DESPESAS_ACESSORIAS = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_ALMOXARIFADO = nullptr;
    orvik::SpeedButton *B_Almoxarifado = nullptr;
    orvik::TDBText *DBText_DESCRICAO_ALMOXARIFADO = nullptr;

    // Three of the five pages share the title "Impostos", so a page has to be recognised by its
    // widget pointer, not by its tab text. An index is no better a key once a page is removed,
    // since the later ones move up.
    QTabWidget *PageControl1 = nullptr;
    QWidget *tsImpostos = nullptr;
    QWidget *TabSheetExportacao = nullptr;
    QWidget *TabSheetPatrimonio = nullptr;
    QWidget *TabSheetComplemento = nullptr;
    QWidget *TabSheetNFSE = nullptr;

    // First tax tab.
    orvik::TDBEdit *DBEdit15 = nullptr;   // CODIGO_NATUREZA_OPERACAO
    orvik::SpeedButton *B_Natureza = nullptr;
    orvik::TDBText *DBText_DESCRICAO_NATUREZA_OPERACAO = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_NCM = nullptr;
    // PIS and COFINS share one page here but have two in PageControlComplemento, which also adds
    // IVA. By declaration order DIFAL is the sixth page here and the eighth there, so an index
    // from one tab widget must not be reused in the other.
    QTabWidget *PageControlImpostos = nullptr;
    QWidget *tsICMS = nullptr;
    QWidget *tsICMSST = nullptr;
    QWidget *tsIPI = nullptr;
    QWidget *tsPISCOFINS = nullptr;
    QWidget *tsOutros = nullptr;
    QWidget *tsDIFAL = nullptr;
    // "ICMS".
    orvik::TDBEdit *DBEdit25 = nullptr;   // CODIGO_SITUACAO_TRIBUTARIA
    orvik::SpeedButton *B_SituacaoTributaria = nullptr;
    orvik::TDBText *DBText_DESCRICAO_SITUACAO_TRIBUTARIA = nullptr;
    QLabel *Label_ICMS = nullptr;
    orvik::TDBEdit *DBEdit_ICMS = nullptr;
    QLabel *Label_ICMS_Unidade = nullptr;
    orvik::TDBEdit *DBEdit_REDUCAO_BASE_ICMS = nullptr;
    // The three labels are members next to the two edits, so the group can be shown or hidden as a
    // whole. The second layout repeats the same five members.
    QLabel *Label_Desoneracao = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_DESONERACAO = nullptr;
    QLabel *Label_PercDesoneracao = nullptr;
    QLabel *Label_ValorDesoneracao = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_DESONERACAO = nullptr;
    orvik::TDBEdit *DBEdit_ICMS_DIFERIDO = nullptr;
    QLabel *Label_BaseICMS = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS = nullptr;
    // ICMS, PIS and COFINS have a manual-base check box in both layouts; the IPI and ICMS ST bases
    // have none.
    orvik::TDBCheckBox *DBCheck_BASE_ICMS_MANUAL = nullptr;
    QLabel *Label_ValorICMS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_NFE = nullptr;
    QGroupBox *PainelMonofasico = nullptr;   // "Tributação Monofásica"
    // The RETEN and RET trios differ by two letters and share one type, so swapping them compiles
    // without complaint. The second layout has no members for them.
    orvik::TDBEdit *DBEdit_QBCMONORETEN = nullptr;
    orvik::TDBEdit *DBEdit_ADREMICMSRETEN = nullptr;
    orvik::TDBEdit *DBEdit_VICMSMONORETEN = nullptr;
    orvik::TDBEdit *DBEdit_QBCMONORET = nullptr;
    orvik::TDBEdit *DBEdit_ADREMICMSRET = nullptr;
    orvik::TDBEdit *DBEdit_VICMSMONORET = nullptr;
    // "ICMS ST".
    orvik::TDBCheckBox *DBCheck_MODALIDADE_ICMS_ST = nullptr;   // "Base ICMS calculada com Pauta"
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS_ST = nullptr;
    orvik::TDBEdit *DBEdit_REDUCAO_BASE_ICMS_ST = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_ICMS_ST = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_ST = nullptr;
    orvik::TDBLookupComboBox *DBLookup_FORMATO_ICMS_ST_RETIDO = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS_ST_RETIDO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_RED_ICMS_ST_RETIDO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_ICMS_ST_RETIDO = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_ST_RETIDO = nullptr;
    // "IPI".
    orvik::TDBEdit *DBEdit_SITUACAO_TRIBUTARIA_IPI = nullptr;
    orvik::SpeedButton *B_SituacaoIPI = nullptr;
    orvik::TDBText *DBText_DESCRICAO_SITUACAO_IPI = nullptr;
    orvik::TDBEdit *DBEdit_IPI = nullptr;
    orvik::TDBEdit *DBEdit_IPI_VALOR = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_IPI = nullptr;
    // "PIS/COFINS".
    orvik::TDBEdit *DBEdit_SITUACAO_TRIBUTARIA_PIS = nullptr;
    orvik::SpeedButton *B_SituacaoPIS = nullptr;
    orvik::TDBText *DBText_DESCRICAO_SITUACAO_PIS = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_PERCENTUAL_PIS = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_PIS = nullptr;
    orvik::TDBCheckBox *DBCheck_BASE_PIS_MANUAL = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_PIS_NFE = nullptr;
    orvik::TDBEdit *DBEdit_SITUACAO_TRIBUTARIA_COFINS = nullptr;
    orvik::SpeedButton *B_SituacaoCOFINS = nullptr;
    orvik::TDBText *DBText_DESCRICAO_SITUACAO_COFINS = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_PERCENTUAL_COFINS = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_COFINS = nullptr;
    orvik::TDBCheckBox *DBCheck_BASE_COFINS_MANUAL = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_COFINS_NFE = nullptr;
    // "Outros Impostos" and "DIFAL" (its fields are named DBEdit_<column>).
    orvik::TDBEdit *DBEdit_INSS = nullptr;
    orvik::TDBEdit *DBEdit_IRRF = nullptr;
    // The suffix separates this edit from DBEdit_ISS on the service tax tab; they are two distinct
    // controls.
    orvik::TDBEdit *DBEdit_ISS_Outros = nullptr;
    // The DIFAL edits have no members, so code elsewhere must find them by name, and a renamed
    // control then fails at run time, not at compile time.
    orvik::SpeedButton *B_CalcularDifal = nullptr;

    // Second tax tab.
    orvik::TDBEdit *DBEdit_CODIGO_NATUREZA_OPERACAO_Comp = nullptr;
    orvik::SpeedButton *B_Natureza_Comp = nullptr;
    QTabWidget *PageControlComplemento = nullptr;
    QWidget *tsICMS_Comp = nullptr;
    QWidget *tsICMSST_Comp = nullptr;
    QWidget *tsIPI_Comp = nullptr;
    QWidget *tsPIS_Comp = nullptr;
    QWidget *tsCOFINS_Comp = nullptr;
    QWidget *tsOutros_Comp = nullptr;
    QWidget *tsIVA = nullptr;
    QWidget *tsDIFAL_Comp = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_SITUACAO_TRIBUTARIA_Comp = nullptr;
    orvik::SpeedButton *B_SituacaoTributaria_Comp = nullptr;
    // Carries the same caption as the ICMS ST check box, so the caption does not tell them apart.
    // The first layout has no member matching this one.
    orvik::TDBCheckBox *DBCheck_MODALIDADE_ICMS_Comp = nullptr;   // "Base ICMS calculada com Pauta"
    orvik::TDBEdit *DBEdit_ICMS_Comp = nullptr;
    orvik::TDBEdit *DBEdit_REDUCAO_BASE_ICMS_Comp = nullptr;
    QLabel *Label_Desoneracao_Comp = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_DESONERACAO_Comp = nullptr;
    QLabel *Label_PercDesoneracao_Comp = nullptr;
    QLabel *Label_ValorDesoneracao_Comp = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_DESONERACAO_Comp = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS_Comp = nullptr;
    orvik::TDBCheckBox *DBCheck_BASE_ICMS_MANUAL_Comp = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_NFE_Comp = nullptr;
    orvik::TDBCheckBox *DBCheck_MODALIDADE_ICMS_ST_Comp = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS_ST_Comp = nullptr;
    orvik::TDBEdit *DBEdit_REDUCAO_BASE_ICMS_ST_Comp = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_ICMS_ST_Comp = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_ST_Comp = nullptr;
    orvik::TDBEdit *DBEdit_SITUACAO_TRIBUTARIA_IPI_Comp = nullptr;
    orvik::SpeedButton *B_SituacaoIPI_Comp = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_IPI_Comp = nullptr;
    orvik::TDBEdit *DBEdit_IPI_Comp = nullptr;
    orvik::TDBEdit *DBEdit_IPI_VALOR_Comp = nullptr;
    orvik::TDBEdit *DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp = nullptr;
    orvik::SpeedButton *B_SituacaoPIS_Comp = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_PIS_Comp = nullptr;
    orvik::TDBCheckBox *DBCheck_BASE_PIS_MANUAL_Comp = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_PERCENTUAL_PIS_Comp = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_PIS_NFE_Comp = nullptr;
    orvik::TDBEdit *DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp = nullptr;
    orvik::SpeedButton *B_SituacaoCOFINS_Comp = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_COFINS_Comp = nullptr;
    orvik::TDBCheckBox *DBCheck_BASE_COFINS_MANUAL_Comp = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_PERCENTUAL_COFINS_Comp = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_COFINS_NFE_Comp = nullptr;
    // Without its suffix this names the column of DBEdit25, which the second layout's ICMS page
    // shows too, so that column has three edits.
    orvik::TDBEdit *DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA = nullptr;   // "Rubro"
    orvik::SpeedButton *B_Rubro = nullptr;
    orvik::TDBText *DBText_DESCRICAO_SITUACAO_TRIBUTARIA_IVA = nullptr;
    orvik::TDBEdit *DBEdit_IVA_INCISO = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS_IVA = nullptr;
    orvik::TDBEdit *DBEdit_ICMS_IVA = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_NFE_IVA = nullptr;
    orvik::SpeedButton *B_CalcularDifal_Comp = nullptr;

    // "Patrimônio".
    QTabWidget *PageControlPatrimonio = nullptr;
    QWidget *tsBens = nullptr;
    QWidget *tsBaixa = nullptr;
    QWidget *tsLocalizacao = nullptr;
    // Lists records, unlike the edits on the two neighbouring pages, which show single fields.
    orvik::TDBGrid *DBGrid_Bens = nullptr;
    orvik::SpeedButton *B_IncluiBem = nullptr;
    orvik::SpeedButton *B_ExcluiBem = nullptr;
    // "Baixa" and "Localização".
    orvik::TDBEdit *DBEdit_ID_TIPO_BAIXA_BEM = nullptr;
    orvik::SpeedButton *B_TipoBaixa = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_OBJETO_CUSTO_BEM = nullptr;
    orvik::SpeedButton *B_ObjetoCusto = nullptr;
    orvik::TDBEdit *DBEdit_ID_LOCAL_BEM = nullptr;
    orvik::SpeedButton *B_Local = nullptr;
    orvik::TDBEdit *DBEdit_RESPONSAVEL_BEM = nullptr;
    orvik::SpeedButton *B_Responsavel = nullptr;

    // Service tax tab.
    QGroupBox *GroupBox_ISS = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ISS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ISS = nullptr;
    orvik::TDBEdit *DBEdit_ISS = nullptr;
};
