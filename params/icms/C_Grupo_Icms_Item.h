/*
 * Declares an entry form whose controls are bound to the fields of one item row, while child rows
 * of the item are listed in grids. Data runs from a query through a data source to the bound
 * controls, and edits go back the same way; the item row itself comes from a source handed to the
 * constructor, not from a query of this class. The tax, price and benefit lists each have their
 * own query, UpdateSql, data source and grid. All members are public raw pointers that start null,
 * so none may be used before the object it names has been created.
 */
#pragma once
// The ICMS group item editor: the item's key fields in the header and its
// rules on tabs (general, aggregated taxes, price list, presumed credit,
// fiscal benefits, ST in advance, DIFAL, Simples Nacional, final consumer,
// Fundersul, DIEF), with the queries of its child lists.
#include "framework/ui/U_DetailGrid2.h"

#include <QStringList>
#include <utility>
#include <vector>

// Only pointers to these Qt classes appear below, so names are enough here; a source file that
// calls their methods must include the real headers. They stay outside the orvik namespace because
// Qt declares them globally.
class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
// These must be declared inside orvik, since a global declaration would name a different type.
// SpeedButton, MenuItem and QMenu are used below without a declaration here, so they have to
// arrive through U_DetailGrid2.h.
class DataSource;
class Query;
class UpdateSql;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TRadioGroup;
class TDBText;
}

// The class declares no destructor, so nothing in it deletes the objects behind its pointers;
// their lifetime rests on whoever owns them, which for a widget is its Qt parent. Q_OBJECT gives
// the class its own meta-object, and with it its own translation context.
class TCF_Grupo_Icms_Item : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `itens` is the group editor's data source over its items query.
    TCF_Grupo_Icms_Item(QWidget *owner, orvik::DataSource *itens);

    orvik::DataSource *DS_Itens = nullptr;

    // Header
    orvik::TDBEdit *DBEdit_DESTINO = nullptr;
    // Coded fields in the header come in threes: an edit for the code, a search button and a text
    // for the description. Destination, order category, operation nature and tax situation follow
    // this pattern; the inciso and rate edits have no search button or description.
    orvik::SpeedButton *B_DESTINO = nullptr;
    orvik::TDBText *DBText_DESCRICAO_DESTINO = nullptr;
    orvik::TDBEdit *DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO = nullptr;
    orvik::SpeedButton *B_SEQUENCIAL_CATEGORIA_PEDIDO = nullptr;
    orvik::TDBText *DBText_DESCRICAO_CATEGORIA = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_NATUREZA_OPERACAO = nullptr;
    orvik::SpeedButton *B_CODIGO_NATUREZA_OPERACAO = nullptr;
    orvik::TDBText *DBText_NOME = nullptr;
    // Labels held as members can be changed or hidden after construction. Hiding an edit does not
    // hide the label beside it, so code that hides one must deal with the other too.
    QLabel *L_SituacaoTributaria = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_SITUACAO_TRIBUTARIA = nullptr;
    orvik::SpeedButton *B_CODIGO_SITUACAO_TRIBUTARIA = nullptr;
    orvik::TDBText *DBText_DESCRICAO_SITUACAO_TRIBUTARIA = nullptr;
    QLabel *L_Inciso = nullptr;
    orvik::TDBEdit *DBEdit_IVA_INCISO = nullptr;
    QLabel *L_Aliquota = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA = nullptr;
    QLabel *L_Percentual = nullptr;
    orvik::SpeedButton *B_AdRem = nullptr;
    // Hiding a QWidget also hides its children, so one call on a panel covers whatever has been
    // placed inside it.
    QWidget *Panel_Suframa = nullptr;
    orvik::TDBEdit *DBEdit_DESCONTO_SUFRAMA = nullptr;
    QWidget *Panel_Observacao = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO = nullptr;
    orvik::TDBCheckBox *DBCheckBox_GERA_COMISSAO = nullptr;
    orvik::TDBCheckBox *DBCheckBox_GERA_CONTAS_RECEBER = nullptr;
    orvik::TDBCheckBox *DBCheckBox_GERA_SAIDA_ESTOQUE = nullptr;

    QTabWidget *PageControl1 = nullptr;
    // The pages are kept by pointer because tab indexes shift when a page is removed or inserted.
    // QTabWidget::removeTab does not delete the page, so a pointer stays usable and the same page
    // can be put back later; ask indexOf for its current position.
    QWidget *TS_Geral = nullptr, *TS_ImpostosAgregados = nullptr, *TS_Pauta = nullptr, *TS_CreditoPresumidoMS = nullptr,
            *TS_CreditoPresumidoMT = nullptr, *TS_BeneficioFiscal = nullptr, *TS_STAntecipada = nullptr,
            *TS_DIFAL = nullptr, *TS_SimplesNacional = nullptr, *TS_ConsumidorFinal = nullptr,
            *TS_Fundersul = nullptr, *TS_BeneficioFiscalICMS = nullptr, *TS_DIEF = nullptr;

    // General
    QLabel *L_Reducao = nullptr;
    orvik::TDBEdit *DBEdit_REDUCAO = nullptr;
    orvik::TDBCheckBox *DBCheckBox_REGIME_RICMS_DECRETO_49113 = nullptr;
    orvik::TDBEdit *DBEdit_ICMS_DIFERIDO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_FUNDEINFRA = nullptr;
    QLabel *L_MotivoReducao = nullptr;
    orvik::TDBRadioGroup *DBRadioGroup_MOTREDADREM = nullptr;
    QLabel *L_AdRemRetido = nullptr;
    orvik::TDBEdit *DBEdit_ADREMICMSRET = nullptr;
    QLabel *L_AdRemRetidoPerc = nullptr;
    QLabel *L_PercentualDestino = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_DESTINO = nullptr;
    QLabel *L_PercentualDestinoPerc = nullptr;
    orvik::TDBCheckBox *DBCheckBox_DESCONTA_ICMS_ISENTO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_DESCONTO_ICMS_ISENTO = nullptr;
    orvik::TDBCheckBox *DBCheckBox_AGREGAR_IPI_ICMS = nullptr;
    orvik::TDBCheckBox *DBCheckBox_CALCULA_ICMSST_RETIDO_ANT = nullptr;
    QGroupBox *GB_SubstituicaoTributaria = nullptr;
    // This set of four substitution values comes back with the suffix _SSN on the Simples Nacional
    // tab and _SSC on the final consumer tab, each time with a check box for the retained ST. A
    // change to one set should be weighed for the other two.
    orvik::TDBEdit *DBEdit_MARGEM_LUCRO = nullptr, *DBEdit_REDUCAO_SUBSTITUICAO = nullptr,
                   *DBEdit_ANULACAO_PROPORCIONAL = nullptr, *DBEdit_ICMS_INTERNO = nullptr;
    orvik::TDBCheckBox *DBCheckBox_POSSUI_EXCECAO_BASE_PIS_COFINS = nullptr;
    // One flag for each pairing of ICMS or FECP with PIS or COFINS, 2 x 2 = 4, so that each
    // deduction can be switched without touching the other three.
    orvik::TDBCheckBox *DBCheckBox_DEDUZ_ICMS_BASE_PIS = nullptr, *DBCheckBox_DEDUZ_ICMS_BASE_COFINS = nullptr,
                       *DBCheckBox_DEDUZ_FECP_BASE_PIS = nullptr, *DBCheckBox_DEDUZ_FECP_BASE_COFINS = nullptr;

    // Aggregated taxes
    orvik::Query *Q_Impostos = nullptr;
    orvik::UpdateSql *UPD_Impostos = nullptr;
    orvik::DataSource *DS_Impostos = nullptr;
    // The grid does not hold the query itself; it reaches the rows through the data source, so
    // replacing the query means pointing the source at the new one.
    orvik::TDBGrid *DBGrid_Impostos = nullptr;
    orvik::SpeedButton *B_AdicionaImposto = nullptr, *B_ModificaImposto = nullptr, *B_ExcluiImposto = nullptr;
    QMenu *PopupMenu_Impostos = nullptr;
    // The three menu items stand for the same actions as the three buttons above. Code that
    // enables or disables an action has to treat both, or the menu and the buttons will disagree.
    orvik::MenuItem *AdicionaImposto1 = nullptr, *ModificaImposto1 = nullptr, *ExcluiImposto1 = nullptr;

    // Price list
    QWidget *Panel_Pauta = nullptr;
    orvik::TDBCheckBox *DBCheckBox_NAO_UTILIZAR_PAUTA_ICMS = nullptr, *DBCheckBox_NAO_UTILIZAR_PAUTA_ICMS_ST = nullptr;
    orvik::Query *Q_Pauta = nullptr;
    orvik::UpdateSql *UPD_Pauta = nullptr;
    orvik::DataSource *DS_Pauta = nullptr;
    orvik::TDBGrid *DBGrid_Pauta = nullptr;
    // This list has buttons to add and to delete but none to modify, unlike the lists of taxes and
    // benefits.
    orvik::SpeedButton *B_AdicionaPauta = nullptr, *B_ExcluiPauta = nullptr;
    QMenu *PopupMenu_Pauta = nullptr;
    orvik::MenuItem *AdicionaPauta1 = nullptr, *ExcluiPauta1 = nullptr;

    // Presumed credit and its retention payable
    orvik::TDBEdit *DBEdit_ALIQUOTA_RETENCAO = nullptr, *DBEdit_ALIQUOTA_CREDITO_PRESUMIDO = nullptr;
    orvik::TDBCheckBox *DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO = nullptr;
    // Five coded fields, each with a search button and a description text below. The benefit
    // editor has members with the same names, but they are separate controls bound to the source
    // of the benefits.
    orvik::TDBEdit *DBEdit_EMPRESA_LOCAL_RETENCAO = nullptr, *DBEdit_CODIGO_ESPECIE = nullptr,
                   *DBEdit_FORNECEDOR_RETENCAO = nullptr, *DBEdit_CONTA = nullptr,
                   *DBEdit_OBJETO_CUSTO_RETENCAO = nullptr;
    orvik::SpeedButton *B_EMPRESA_LOCAL_RETENCAO = nullptr, *B_CODIGO_ESPECIE = nullptr,
                       *B_FORNECEDOR_RETENCAO = nullptr, *B_CONTA = nullptr, *B_OBJETO_CUSTO_RETENCAO = nullptr;
    orvik::TDBText *DBText_NOME_EMPRESA = nullptr, *DBText_NOME_ESPECIE = nullptr, *DBText_NOME_FORNECEDOR = nullptr,
                   *DBText_NOME_CONTA_CONTABIL = nullptr, *DBText_NOME_OBJ_CUSTO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_CREDITO_PRESUMIDO_MT = nullptr;

    // Fiscal benefits
    orvik::Query *Q_Beneficio = nullptr;
    orvik::UpdateSql *UPD_Beneficio = nullptr;
    orvik::DataSource *DS_Beneficio = nullptr;
    orvik::TDBGrid *DBGrid_Beneficio = nullptr;
    // These three actions have buttons only; there is no popup menu member for this list, as there
    // is for taxes and prices.
    orvik::SpeedButton *B_IncluiBeneficio = nullptr, *B_AlteraBeneficio = nullptr, *B_ExcluiBeneficio = nullptr;

    // ST in advance
    orvik::TDBEdit *DBEdit_IVA = nullptr, *DBEdit_REDUCAO_ST_ANTECIPADO = nullptr, *DBEdit_ICMS_INTERNO_DESTINO = nullptr,
                   *DBEdit_ICMS_OPERACAO = nullptr, *DBEdit_CODIGO_DAE = nullptr;
    orvik::TDBRadioGroup *DBRadioGroup_TIPO_DOCUMENTO_ICMSST_ANTEC = nullptr;
    orvik::TDBCheckBox *DBCheckBox_GERAR_TITULO_PAGAR_ICMSST_ANT = nullptr;

    // DIFAL
    orvik::TDBEdit *DBEdit_ALIQUOTA_INTERNA_DEST_DIFAL = nullptr, *DBEdit_ALIQ_INT_REDUCAO_DEST_DIFAL = nullptr,
                   *DBEdit_ALIQUOTA_FUNDO_POBREZA_DIFAL = nullptr;
    QLabel *L_FundoPobreza = nullptr;
    orvik::TDBRadioGroup *DBRadioGroup_TIPO_FUNDO_POBREZA_DIFAL = nullptr;
    QGroupBox *GB_FormaCalculo = nullptr;
    // Two separate groups, so the form of calculation for a final consumer and the one for a
    // non-contributor are chosen independently.
    orvik::TDBRadioGroup *DBRadioGroup_FORMA_DIFAL_CONSUMIDOR_FINAL = nullptr,
                         *DBRadioGroup_FORMA_DIFAL_NAO_CONTRIBUINTE = nullptr;

    // Simples Nacional
    orvik::TDBCheckBox *DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL = nullptr;
    orvik::TDBEdit *DBEdit_CST_SIMPLES_NACIONAL = nullptr, *DBEdit_ALIQUOTA_SIMPLES_NACIONAL = nullptr,
                   *DBEdit_REDUCAO_SIMPLES_NACIONAL = nullptr, *DBEdit_ICMS_DIFERIDO_SIMPLES_NACIONAL = nullptr,
                   *DBEdit_RETENCAO_SIMPLES_NACIONAL = nullptr, *DBEdit_PRESUMIDO_SIMPLES_NACIONAL = nullptr;
    orvik::SpeedButton *B_CST_SIMPLES_NACIONAL = nullptr;
    orvik::TDBText *DBText_DESCRICAO_CST_SIMPLES_NACIONAL = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO_SIMPLES_NACIONAL = nullptr;
    QGroupBox *GB_SubstituicaoSN = nullptr;
    orvik::TDBEdit *DBEdit_MARGEM_LUCRO_SSN = nullptr, *DBEdit_REDUCAO_SUBSTITUICAO_SSN = nullptr,
                   *DBEdit_ANULACAO_PROPORCIONAL_SSN = nullptr, *DBEdit_ICMS_INTERNO_SSN = nullptr;
    orvik::TDBCheckBox *DBCheckBox_CALCULA_ICMSST_RETIDO_SSN = nullptr;

    // Final consumer
    orvik::TDBEdit *DBEdit_CST_CONSUMIDOR_FINAL = nullptr, *DBEdit_ALIQUOTA_CONSUMIDOR_FINAL = nullptr,
                   *DBEdit_REDUCAO_CONSUMIDOR_FINAL = nullptr, *DBEdit_ICMS_DIFERIDO_CONSUMIDOR_FINAL = nullptr;
    orvik::SpeedButton *B_CST_CONSUMIDOR_FINAL = nullptr;
    orvik::TDBText *DBText_DESCRICAO_CST_CONSUMIDOR_FINAL = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO_CONSUMIDOR_FINAL = nullptr;
    QGroupBox *GB_SubstituicaoCF = nullptr;
    orvik::TDBEdit *DBEdit_MARGEM_LUCRO_SSC = nullptr, *DBEdit_REDUCAO_SUBSTITUICAO_SSC = nullptr,
                   *DBEdit_ANULACAO_PROPORCIONAL_SSC = nullptr, *DBEdit_ICMS_INTERNO_SSC = nullptr;
    orvik::TDBCheckBox *DBCheckBox_CALCULA_ICMSST_RETIDO_SSC = nullptr;

    // Fundersul
    orvik::TDBEdit *DBEdit_ALIQUOTA_FUNDERSUL = nullptr;
    orvik::TDBCheckBox *DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL = nullptr;
    orvik::TDBEdit *DBEdit_EMPRESA_LOCAL_FUNDERSUL = nullptr, *DBEdit_ESPECIE_FUNDERSUL = nullptr,
                   *DBEdit_FORNECEDOR_FUNDERSUL = nullptr, *DBEdit_CONTA_CONTABIL_FUNDERSUL = nullptr,
                   *DBEdit_OBJETO_CUSTO_FUNDERSUL = nullptr;
    orvik::SpeedButton *B_EMPRESA_LOCAL_FUNDERSUL = nullptr, *B_ESPECIE_FUNDERSUL = nullptr,
                       *B_FORNECEDOR_FUNDERSUL = nullptr, *B_CONTA_CONTABIL_FUNDERSUL = nullptr,
                       *B_OBJETO_CUSTO_FUNDERSUL = nullptr;
    // One label for each of the five coded fields above. Unlike the retention fields, these have
    // no description text members.
    QLabel *L_EmpresaFundersul = nullptr, *L_EspecieFundersul = nullptr, *L_FornecedorFundersul = nullptr,
           *L_ContaFundersul = nullptr, *L_ObjetoCustoFundersul = nullptr;

    // Relief of a fiscal benefit
    orvik::TDBEdit *DBEdit_ALIQUOTA_DESONERACAO_BENEFICIO = nullptr;

    // DIEF
    orvik::Query *Q_DiefCom = nullptr, *Q_DiefSem = nullptr;
    // Each of the two combos has a query and source of its own, so their lists can differ and be
    // refreshed separately.
    orvik::DataSource *DS_DiefCom = nullptr, *DS_DiefSem = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox_OPERACAO_ST_DIEF = nullptr,
                             *DBLookupComboBox_OPERACAO_ST_DIEF_SEM = nullptr;

    // Company defaults and the account row of the retention.
    orvik::Query *Q_Empresa = nullptr;
    orvik::Query *Q_ContaContabil = nullptr;

    // A call made while a base constructor runs would reach the base version, because this part of
    // the object does not exist yet. An override that touches the controls therefore relies on
    // them having been created first.
    void RetranslateUi() override;
};
