/*
 * Builds the item detail form of a stand-alone note: a header with product, quantities and prices,
 * above tabs for taxes, assets and services. The constructor does it in one pass, queries first,
 * then header, tabs and checkbox values, because later steps use pointers set by earlier ones.
 * Nearly every control is bound to a column of the editor's item data source. Several columns
 * appear on more than one tab, so two controls can edit the same field of the same record. The
 * form's own queries supply the asset grid, the list of ST formats and lookup data; no tax is
 * computed here.
 */
#include "notes_out/avulsa/item/C_Nota_Avulsa_Detalhe_Item.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/C_Nota_Avulsa_Detalhe.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// A page laid out in rows.
FormRows Linhas(const FormKit &kit, QWidget *pagina, const QString &nome)
{
    // The rows go into an inner panel, not straight onto the page: the page's layout holds just
    // that panel, and FormRows arranges what is inside it. A page must therefore reach this helper
    // without a layout of its own, since Qt refuses a second one on the same widget.
    auto *painel = kit.Make<QWidget>(pagina, nome);
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(painel);
    return FormRows(kit, painel);
}

// Makes a captioned label but does not place it. The caller hands the result to Widget() in a row
// chain, and that call decides its position. It serves the second and later captions of a row, as
// Row() itself takes only the first one.
QLabel *Rotulo(const FormKit &kit, QWidget *painel, const QString &nome, const char *legenda)
{
    auto *l = kit.Make<QLabel>(painel, nome);
    kit.Caption(l, legenda);
    return l;
}

// The fields of a DIFAL tab, named DBEdit_<column><sufixo>.
void CamposDifal(const FormKit &kit, FormRows &r, DataSource *ds, const QString &sufixo)
{
    // Pairs a column with its caption. The column does double duty: it is the bound field and also
    // the middle part of the control's name, so renaming one here changes both.
    struct Campo {
        const char *coluna, *legenda;
    };
    // The translation context is spelled out because this is a free function, where the Qt tools
    // cannot work out a class by themselves. It has to stay equal to the form's class name, or the
    // captions would be filed under another context. The order of the entries is the order of the
    // rows on the tab.
    static const Campo campos[] = {
        {"BASE_CALCULO_ICMS_UF_DESTINO", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Base Cálculo UF Destino")},
        {"ALIQ_ICMS_INTERNA_UF_DESTINO", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Alíquota Interna UF Destino")},
        {"ALIQ_INT_REDUCAO_DEST_DIFAL", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Redução Base UF Destino")},
        {"ALIQUOTA_ICMS_INTER", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Alíquota Interestadual")},
        {"PERCENTUAL_ICMS_INTER_PART", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "% Partilha UF Destino")},
        {"PERCENTUAL_COMBATE_POBREZA", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "% Fundo Combate Pobreza")},
        {"VALOR_COMBATE_POBREZA", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Valor Fundo Combate Pobreza")},
        {"VALOR_ICMS_INTER_UF_DESTINO", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Valor ICMS UF Destino")},
        {"VALOR_ICMS_INTER_UF_REM", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Valor ICMS UF Remetente")},
        {"FORMA_CALCULO_DIFAL", QT_TRANSLATE_NOOP("TCF_Nota_Avulsa_Detalhe_Item", "Forma de Cálculo")},
    };
    for (const Campo &c : campos) {
        // A throwaway pointer: the form keeps no member for these edits, so code that needs one
        // has to find it by its object name.
        TDBEdit *e = nullptr;
        // The suffix goes into the name only, never into the column. With "_Comp",
        // VALOR_COMBATE_POBREZA becomes DBEdit_VALOR_COMBATE_POBREZA_Comp, still bound to
        // VALOR_COMBATE_POBREZA, so both DIFAL tabs edit the same field while their names stay
        // distinct.
        r.Row(c.legenda).Add(e, QStringLiteral("DBEdit_") + QLatin1String(c.coluna) + sufixo,
                             Bind{ds, QLatin1String(c.coluna)}, 110);
    }
    (void)kit;
}

} // namespace

// Passes the editor to the base class and then builds the whole form. The queries come first
// because the grid and the ST format list need the data sources that creating them yields. The
// tabs come before the last loop because it dereferences checkboxes from two of them.
TCF_Nota_Avulsa_Detalhe_Item::TCF_Nota_Avulsa_Detalhe_Item(TCF_Nota_Avulsa_Detalhe *editor) : TF_DetailGrid2(editor)
{
    resize(860, 640);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Serviços"));
    // The item data source belongs to the editor and is only borrowed here. With a null editor it
    // stays null, and the binds below are then made with a null source. It must be set before the
    // first call of B.
    DS_Item = editor ? editor->DS_Item_Servico : nullptr;
    // Shorthand for a bind to the item record. It captures this, so DS_Item is read at each call
    // and not when the lambda is made. Column names pass through QLatin1String, which copies
    // nothing; the literals used here live for the whole program.
    const auto B = [this](const char *campo) { return Bind{DS_Item, QLatin1String(campo)}; };

    // Finds the other party of the note as a customer or as a supplier. The "> 0" tests switch off
    // the half whose code is zero, negative or null; if both codes match, the customer row sorts
    // first through ORDEM. The CASE stops at its first match: the non-contributor flag and UF 'EX'
    // win over the entity type. A 'J' entity with RG_INSCRICAO ' ISENTO ' is trimmed and gives 2,
    // while one with '123' gives 1. Both halves repeat the CASE, so change them together; the
    // supplier half reports CONSUMIDOR_FINAL as 0.
    Q_Entidade = kit.NewQuery(
        "Q_Entidade",
        "SELECT /*PRG# 4489*/ 1 AS ORDEM,\n"
        "       CASE WHEN COALESCE(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 THEN 9\n"
        "            WHEN E.UF = 'EX' THEN 9\n"
        "            WHEN E.TIPO_ENTIDADE = 'J' AND COALESCE(TRIM(E.RG_INSCRICAO), '') IN ('ISENTO', '') THEN 2\n"
        "            WHEN E.TIPO_ENTIDADE = 'J' THEN 1\n"
        "            WHEN E.TIPO_ENTIDADE = 'F' AND COALESCE(TRIM(E.RG_INSCRICAO), '') NOT IN ('ISENTO', '') THEN 1\n"
        "            WHEN E.TIPO_ENTIDADE = 'F' THEN 2\n"
        "            ELSE 9 END AS INDICADOR,\n"
        "       COALESCE(E.NAO_CONTRIBUINTE_ICMS, 0) AS NAO_CONTRIBUINTE_ICMS,\n"
        "       COALESCE(E.CONSUMIDOR_FINAL, 0) AS CONSUMIDOR_FINAL\n"
        "  FROM ORVIK_FIN.CLIENTE C JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
        " WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) AND CAST(:CODIGO_CLIENTE AS numeric) > 0\n"
        "UNION ALL\n"
        "SELECT 2,\n"
        "       CASE WHEN COALESCE(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 THEN 9\n"
        "            WHEN E.UF = 'EX' THEN 9\n"
        "            WHEN E.TIPO_ENTIDADE = 'J' AND COALESCE(TRIM(E.RG_INSCRICAO), '') IN ('ISENTO', '') THEN 2\n"
        "            WHEN E.TIPO_ENTIDADE = 'J' THEN 1\n"
        "            WHEN E.TIPO_ENTIDADE = 'F' AND COALESCE(TRIM(E.RG_INSCRICAO), '') NOT IN ('ISENTO', '') THEN 1\n"
        "            WHEN E.TIPO_ENTIDADE = 'F' THEN 2\n"
        "            ELSE 9 END,\n"
        "       COALESCE(E.NAO_CONTRIBUINTE_ICMS, 0), 0\n"
        "  FROM ORVIK_MAT.FORNECEDOR F JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
        " WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric) AND CAST(:CODIGO_FORNECEDOR AS numeric) > 0\n"
        " ORDER BY 1");
    // Takes no parameters, so unlike the customer and supplier query it depends on nothing in the
    // current note.
    Q_ConfigOrvik = kit.NewQuery("Q_ConfigOrvik", "SELECT CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK");
    // Lists the assets tied to one service item. The item's sequential number is a parameter, so
    // it has to be set again whenever the current item changes. The inner join supplies code and
    // description for display and drops a link whose asset does not exist. The last argument
    // receives the data source that the grid uses further down.
    Q_Bens = kit.NewQuery("Q_Bens",
                          "SELECT /*PRG# 4489*/ IB.ID_ITEM_NOTA_SERVICO_BEM, IB.SEQUENCIAL_ITEM_NOTA_SERVICO, IB.ID_BEM,\n"
                          "       B.DESCRICAO, B.CODIGO_BEM\n"
                          "  FROM ORVIK_MAT.ITEM_NOTA_SERVICO_BEM IB JOIN ORVIK_FIS.BEM B ON B.ID_BEM = IB.ID_BEM\n"
                          " WHERE IB.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO\n"
                          " ORDER BY IB.ID_ITEM_NOTA_SERVICO_BEM",
                          &DS_Bens);
    // Names the link table, the columns to write and the key. DESCRICAO and CODIGO_BEM are left
    // out because they come from the joined ORVIK_FIS.BEM and are not columns to be saved in the
    // link. A new column of the link table has to be added both to the SELECT and to this list.
    NewUpdateSql(this, Q_Bens,
                 {"ORVIK_MAT.ITEM_NOTA_SERVICO_BEM",
                  {"ID_ITEM_NOTA_SERVICO_BEM", "SEQUENCIAL_ITEM_NOTA_SERVICO", "ID_BEM"},
                  {"ID_ITEM_NOTA_SERVICO_BEM"}});
    // Puts an empty choice in front of the real formats, so that the user can go back to no
    // format. Its CODIGO is NULL and its ORDEM 0, against 1 for the rows of the view, so sorting
    // by column 3 and then 1 keeps it first and orders the rest by code. The casts give the NULL
    // and the empty text a definite type for the UNION.
    Q_ICMSST = kit.NewQuery("Q_ICMSST",
                            "SELECT CAST(NULL AS varchar) AS CODIGO, CAST('' AS varchar) AS DESCRICAO, 0 AS ORDEM\n"
                            "UNION ALL\n"
                            "SELECT CODIGO, DESCRICAO, 1 FROM ORVIK_FIS.VW_FORMATO_ICMS_ST_RETIDO\n"
                            " ORDER BY 3, 1",
                            &DS_ICMSST);
    // The referenced fiscal note's items under the item's own column names.
    Q_ImpostosNotaComplemento = kit.NewQuery(
        "Q_ImpostosNotaComplemento",
        "SELECT /*PRG# 4489*/ I.ID_ITEM_NOTA, I.CODIGO_PRODUTO, CAST(REPLACE(I.CFOP, '.', '') AS numeric) / 1000 AS CFOP,\n"
        "       LPAD(I.CST_ICMS, 3, '0') AS CST_ICMS, I.ALIQUOTA_ICMS, I.REDUCAO_BASE_ICMS AS ALIQUOTA_REDUCAO,\n"
        "       I.MODALIDADE_BASE_ICMS AS MODALIDADE_ICMS, I.ICMS_DIFERIDO, I.MODALIDADE_BASE_ST AS MODALIDADE_ICMS_ST,\n"
        "       I.ALIQUOTA_ST AS ALIQUOTA_ICMS_ST, I.REDUCAO_BASE_ST AS ALIQUOTA_REDUCAO_ST,\n"
        "       LPAD(I.CST_IPI, 2, '0') AS CST_IPI, I.ALIQUOTA_IPI, LPAD(I.CST_PIS, 2, '0') AS CST_PIS,\n"
        "       LPAD(I.CST_COFINS, 2, '0') AS CST_COFINS, I.ALIQUOTA_PIS, I.ALIQUOTA_COFINS, I.IVA_INCISO,\n"
        "       I.ALIQ_ICMS_INTERNA_UF_DESTINO, I.PERCENTUAL_ICMS_INTER_PART, I.ALIQ_INT_REDUCAO_DEST_DIFAL,\n"
        "       I.ALIQUOTA_ICMS_INTER, I.ALIQUOTA_FCP AS PERCENTUAL_COMBATE_POBREZA\n"
        "  FROM ORVIK_NFE.ITEM_NOTA I\n"
        " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
        " ORDER BY I.ID_ITEM_NOTA");

    // Header.
    auto *cabecalho = kit.Make<QWidget>(this, "Panel_Cabecalho");
    // The cast is unchecked, so the base class constructor must already have installed a
    // QVBoxLayout on this form; with another kind of layout the behaviour would be undefined. The
    // header is appended after whatever that layout already holds.
    static_cast<QVBoxLayout *>(layout())->addWidget(cabecalho);
    FormRows h(kit, cabecalho);
    // Captions and stored values are matched by position: "Produto" writes P into TIPO and
    // "Serviço" writes S. The captions may be translated but the codes are data, so the two lists
    // must keep the same order and length.
    h.Row(QT_TR_NOOP("Tipo"))
        .Add(DBRadioGroup_TIPO, "DBRadioGroup_TIPO", B("TIPO"))
        .Items({QT_TR_NOOP("Produto"), QT_TR_NOOP("Serviço")}, {"P", "S"}, 2);
    // DESCRICAO gets an editable memo, where the other lookups of the header show their text in a
    // description control. The wording can therefore be changed on the item itself, apart from the
    // product code.
    h.Row(Label_Produto, QT_TR_NOOP("Produto"), "Label_Produto")
        .Add(DBEdit9, "DBEdit9", B("CODIGO_PRODUTO"), 90)
        .Lookup(B_Produto, "B_Produto")
        .Add(DBMemo_DESCRICAO, "DBMemo_DESCRICAO", B("DESCRICAO"))
        .Span(4);
    // A fixed height keeps the memo from stretching, which leaves the spare height of the window
    // to the tabs.
    DBMemo_DESCRICAO->setFixedHeight(40);
    h.Row(QT_TR_NOOP("Unidade"))
        .Add(DBEdit_CODIGO_UNIDADE_MEDIDA, "DBEdit_CODIGO_UNIDADE_MEDIDA", B("CODIGO_UNIDADE_MEDIDA"), 60)
        .Description(DBText_UNIDADE_MEDIDA, "DBText_UNIDADE_MEDIDA", B("UNIDADE_MEDIDA"));
    // The unit is for display. Disabling takes the edit out of the tab order and blocks typing,
    // but its bound column can still be changed through the data source.
    DBEdit_CODIGO_UNIDADE_MEDIDA->setEnabled(false);
    // One row holds three columns of the record. Row() captions the first; the others need a label
    // of their own, created with the header panel as parent and placed just before its edit.
    h.Row(QT_TR_NOOP("Quantidade"))
        .Add(DBEdit_QUANTIDADE, "DBEdit_QUANTIDADE", B("QUANTIDADE"), 110)
        .Widget(Rotulo(kit, cabecalho, "Label_PESO", QT_TR_NOOP("Peso")))
        .Add(DBEdit_PESO, "DBEdit_PESO", B("PESO"), 110)
        .Widget(Rotulo(kit, cabecalho, "Label_VALOR_UNITARIO_PAUTA", QT_TR_NOOP("Unitário Pauta")))
        .Add(DBEdit_VALOR_UNITARIO_PAUTA, "DBEdit_VALOR_UNITARIO_PAUTA", B("VALOR_UNITARIO_PAUTA"), 110);
    // Unit price, total and extra expenses are separate stored columns, not expressions. Binding
    // them side by side creates no link between them, so the code that changes one has to bring
    // the others up to date.
    h.Row(QT_TR_NOOP("Valor Unitário"))
        .Add(DBEdit_VALOR_UNITARIO, "DBEdit_VALOR_UNITARIO", B("VALOR_UNITARIO"), 110)
        .Widget(Rotulo(kit, cabecalho, "Label_VALOR_TOTAL", QT_TR_NOOP("Total")))
        .Add(DBEdit_VALOR_TOTAL, "DBEdit_VALOR_TOTAL", B("VALOR_TOTAL"), 110)
        .Widget(Rotulo(kit, cabecalho, "Label_DESPESAS_ACESSORIAS", QT_TR_NOOP("Despesas Acessórias")))
        .Add(DBEdit_DESPESAS_ACESSORIAS, "DBEdit_DESPESAS_ACESSORIAS", B("DESPESAS_ACESSORIAS"), 110);
    // The discount is held twice, as a percentage and as an amount, and both edits accept input.
    // Whatever changes one has to decide what happens to the other.
    h.Row(QT_TR_NOOP("Desconto (%)"))
        .Add(DBEdit_DESCONTO_PERCENTUAL, "DBEdit_DESCONTO_PERCENTUAL", B("DESCONTO_PERCENTUAL"), 110)
        .Widget(Rotulo(kit, cabecalho, "Label_DESCONTO_VALOR", QT_TR_NOOP("Desconto Valor")))
        .Add(DBEdit_DESCONTO_VALOR, "DBEdit_DESCONTO_VALOR", B("DESCONTO_VALOR"), 110);
    // The warehouse description is itself a column of the item record. It does not follow from the
    // typed code by binding alone; it has to be refilled when CODIGO_ALMOXARIFADO changes.
    h.Row(QT_TR_NOOP("Almoxarifado"))
        .Add(DBEdit_CODIGO_ALMOXARIFADO, "DBEdit_CODIGO_ALMOXARIFADO", B("CODIGO_ALMOXARIFADO"), 90)
        .Lookup(B_Almoxarifado, "B_Almoxarifado")
        .Description(DBText_DESCRICAO_ALMOXARIFADO, "DBText_DESCRICAO_ALMOXARIFADO", B("DESCRICAO_ALMOXARIFADO"));
    // These two show values the user may not type. They are read-only and not disabled like the
    // unit, so they can still take the focus and their text can be copied.
    for (TDBEdit *e : {DBEdit_VALOR_UNITARIO_PAUTA, DBEdit_DESPESAS_ACESSORIAS})
        e->setReadOnly(true);

    PageControl1 = kit.Tabs(this, "PageControl1");
    // The stretch factor of 1 gives the tabs the extra height when the window grows. It relies on
    // the same QVBoxLayout as the header, and it has to come after the header to appear below it.
    static_cast<QVBoxLayout *>(layout())->addWidget(PageControl1, 1);
    // Three of these five pages carry the caption "Impostos": the first tax tab, the second one
    // and the service one. Code has to tell them apart by member or object name, never by caption.
    // The order of the calls is the order of the tabs.
    tsImpostos = kit.Page(PageControl1, "tsImpostos", QT_TR_NOOP("Impostos"));
    TabSheetExportacao = kit.Page(PageControl1, "TabSheetExportacao", QT_TR_NOOP("Exportação"));
    TabSheetPatrimonio = kit.Page(PageControl1, "TabSheetPatrimonio", QT_TR_NOOP("Patrimônio"));
    TabSheetComplemento = kit.Page(PageControl1, "TabSheetComplemento", QT_TR_NOOP("Impostos"));
    TabSheetNFSE = kit.Page(PageControl1, "TabSheetNFSE", QT_TR_NOOP("Impostos"));

    // First tax tab.
    auto *impostos = new QVBoxLayout(tsImpostos);
    // The operation code and NCM sit in a panel above the inner tabs, so they stay in view
    // whichever tax is selected.
    auto *cfop = kit.Make<QWidget>(tsImpostos, "Panel_CFOP");
    impostos->addWidget(cfop);
    {
        // The blocks limit each FormRows to its own panel and let the name r be used again. A row
        // added through the wrong r would land on another tab.
        FormRows r(kit, cfop);
        // The same CODIGO_NATUREZA_OPERACAO column has a second edit, with its own lookup button,
        // on the second tax tab.
        r.Row(QT_TR_NOOP("CFOP"))
            .Add(DBEdit15, "DBEdit15", B("CODIGO_NATUREZA_OPERACAO"), 90)
            .Lookup(B_Natureza, "B_Natureza")
            .Description(DBText_DESCRICAO_NATUREZA_OPERACAO, "DBText_DESCRICAO_NATUREZA_OPERACAO",
                         B("DESCRICAO_NATUREZA_OPERACAO"));
        r.Row(QT_TR_NOOP("NCM")).Add(DBEdit_CODIGO_NCM, "DBEdit_CODIGO_NCM", B("CODIGO_NCM"), 90);
    }
    // A nested tab set, one page for each tax. PIS and COFINS share a page here, while the second
    // tax tab gives them one each.
    PageControlImpostos = kit.Make<QTabWidget>(tsImpostos, "PageControlImpostos");
    impostos->addWidget(PageControlImpostos, 1);
    tsICMS = kit.Page(PageControlImpostos, "tsICMS", QT_TR_NOOP("ICMS"));
    tsICMSST = kit.Page(PageControlImpostos, "tsICMSST", QT_TR_NOOP("ICMS ST"));
    tsIPI = kit.Page(PageControlImpostos, "tsIPI", QT_TR_NOOP("IPI"));
    tsPISCOFINS = kit.Page(PageControlImpostos, "tsPISCOFINS", QT_TR_NOOP("PIS/COFINS"));
    tsOutros = kit.Page(PageControlImpostos, "tsOutros", QT_TR_NOOP("Outros Impostos"));
    tsDIFAL = kit.Page(PageControlImpostos, "tsDIFAL", QT_TR_NOOP("DIFAL"));
    {
        FormRows r = Linhas(kit, tsICMS, "Panel_ICMS");
        // DBEdit25 is one of three edits on CODIGO_SITUACAO_TRIBUTARIA; the others are on the
        // second ICMS page and on the IVA page. A rule set on this control alone, such as
        // read-only, does not reach the other two.
        r.Row(QT_TR_NOOP("Situação Tributária"))
            .Add(DBEdit25, "DBEdit25", B("CODIGO_SITUACAO_TRIBUTARIA"), 60)
            .Lookup(B_SituacaoTributaria, "B_SituacaoTributaria")
            .Description(DBText_DESCRICAO_SITUACAO_TRIBUTARIA, "DBText_DESCRICAO_SITUACAO_TRIBUTARIA",
                         B("DESCRICAO_SITUACAO_TRIBUTARIA"));
        // Extra labels need this panel as parent, since it is the widget on which the rows are
        // laid out.
        QWidget *p = r.Panel();
        // Made ahead of the row because the chain needs the finished pointer. Both the unit sign
        // and the row caption are kept in members, so the form can alter or hide them together
        // with the rate.
        Label_ICMS_Unidade = Rotulo(kit, p, "Label_ICMS_Unidade", QT_TR_NOOP("%"));
        r.Row(Label_ICMS, QT_TR_NOOP("Alíquota"), "Label_ICMS")
            .Add(DBEdit_ICMS, "DBEdit_ICMS", B("ICMS"), 90)
            .Widget(Label_ICMS_Unidade)
            .Widget(Rotulo(kit, p, "Label_REDUCAO_BASE_ICMS", QT_TR_NOOP("Redução Base (%)")))
            .Add(DBEdit_REDUCAO_BASE_ICMS, "DBEdit_REDUCAO_BASE_ICMS", B("REDUCAO_BASE_ICMS"), 90);
        // These two labels also go into members. Creating them before the edits does not affect
        // where they appear: the order of the calls in the chain sets the sequence, rate, sign,
        // caption and then amount.
        Label_PercDesoneracao = Rotulo(kit, p, "Label_PercDesoneracao", QT_TR_NOOP("%"));
        Label_ValorDesoneracao = Rotulo(kit, p, "Label_ValorDesoneracao", QT_TR_NOOP("Valor Desoneração"));
        r.Row(Label_Desoneracao, QT_TR_NOOP("Alíquota Desoneração"), "Label_Desoneracao")
            .Add(DBEdit_ALIQUOTA_DESONERACAO, "DBEdit_ALIQUOTA_DESONERACAO", B("ALIQUOTA_DESONERACAO"), 90)
            .Widget(Label_PercDesoneracao)
            .Widget(Label_ValorDesoneracao)
            .Add(DBEdit_VALOR_DESONERACAO, "DBEdit_VALOR_DESONERACAO", B("VALOR_DESONERACAO"), 90);
        r.Row(QT_TR_NOOP("ICMS Diferido (%)")).Add(DBEdit_ICMS_DIFERIDO, "DBEdit_ICMS_DIFERIDO", B("ICMS_DIFERIDO"), 90);
        // BASE_ICMS_MANUAL records whether the base is entered by hand. Ticking the box does not
        // by itself unlock or recalculate anything here, and its stored values are set at the end
        // of the constructor.
        r.Row(Label_BaseICMS, QT_TR_NOOP("Base Cálculo"), "Label_BaseICMS")
            .Add(DBEdit_BASE_CALCULO_ICMS, "DBEdit_BASE_CALCULO_ICMS", B("BASE_CALCULO_ICMS"), 110)
            .Add(DBCheck_BASE_ICMS_MANUAL, "DBCheck_BASE_ICMS_MANUAL", B("BASE_ICMS_MANUAL"))
            .Text(QT_TR_NOOP("Base Manual"));
        // The amount is bound to VALOR_ICMS_NFE, the column that the second ICMS page and the IVA
        // page also show.
        r.Row(Label_ValorICMS, QT_TR_NOOP("Valor Imposto"), "Label_ValorICMS")
            .Add(DBEdit_VALOR_ICMS_NFE, "DBEdit_VALOR_ICMS_NFE", B("VALOR_ICMS_NFE"), 110);
        // Opens a titled box inside the ICMS page and returns a separate row builder for it. Rows
        // added through mono go into the box, those through r go onto the page. The box is kept in
        // a member, so the whole section can be shown or hidden at once.
        FormRows mono = r.Group(PainelMonofasico, "PainelMonofasico", QT_TR_NOOP("Tributação Monofásica"));
        // Labels for the box take its own panel as parent and not p, otherwise they would belong
        // to the outer page.
        QWidget *pm = mono.Panel();
        // This row and the next have the same three parts: quantity, ad rem rate and amount. Their
        // columns differ only in the ending, RETEN for tax subject to withholding and RET for tax
        // withheld earlier, so they are easily swapped when editing.
        mono.Row(QT_TR_NOOP("ICMS sujeito a Retenção"))
            .Add(DBEdit_QBCMONORETEN, "DBEdit_QBCMONORETEN", B("QBCMONORETEN"), 90)
            .Widget(Rotulo(kit, pm, "Label_ADREMICMSRETEN", QT_TR_NOOP("Ad Rem")))
            .Add(DBEdit_ADREMICMSRETEN, "DBEdit_ADREMICMSRETEN", B("ADREMICMSRETEN"), 90)
            .Widget(Rotulo(kit, pm, "Label_VICMSMONORETEN", QT_TR_NOOP("Valor")))
            .Add(DBEdit_VICMSMONORETEN, "DBEdit_VICMSMONORETEN", B("VICMSMONORETEN"), 90);
        mono.Row(QT_TR_NOOP("ICMS Retido Anteriormente"))
            .Add(DBEdit_QBCMONORET, "DBEdit_QBCMONORET", B("QBCMONORET"), 90)
            .Widget(Rotulo(kit, pm, "Label_ADREMICMSRET", QT_TR_NOOP("Ad Rem")))
            .Add(DBEdit_ADREMICMSRET, "DBEdit_ADREMICMSRET", B("ADREMICMSRET"), 90)
            .Widget(Rotulo(kit, pm, "Label_VICMSMONORET", QT_TR_NOOP("Valor")))
            .Add(DBEdit_VICMSMONORET, "DBEdit_VICMSMONORET", B("VICMSMONORET"), 90);
        r.End();
    }
    {
        FormRows r = Linhas(kit, tsICMSST, "Panel_ICMSST");
        // Line() is used in place of Row() because the checkbox carries its own text and needs no
        // caption in front.
        r.Line(DBCheck_MODALIDADE_ICMS_ST, "DBCheck_MODALIDADE_ICMS_ST", B("MODALIDADE_ICMS_ST"))
            .Text(QT_TR_NOOP("Base ICMS calculada com Pauta"));
        r.Row(QT_TR_NOOP("Base ICMS ST"))
            .Add(DBEdit_BASE_CALCULO_ICMS_ST, "DBEdit_BASE_CALCULO_ICMS_ST", B("BASE_CALCULO_ICMS_ST"), 110)
            .Widget(Rotulo(kit, r.Panel(), "Label_REDUCAO_BASE_ICMS_ST", QT_TR_NOOP("Redução (%)")))
            .Add(DBEdit_REDUCAO_BASE_ICMS_ST, "DBEdit_REDUCAO_BASE_ICMS_ST", B("REDUCAO_BASE_ICMS_ST"), 90);
        // These are the ST figures of the current item; the box below holds those withheld
        // earlier, in columns ending in _RETIDO. The two sets are independent.
        r.Row(QT_TR_NOOP("Alíquota ST"))
            .Add(DBEdit_ALIQUOTA_ICMS_ST, "DBEdit_ALIQUOTA_ICMS_ST", B("ALIQUOTA_ICMS_ST"), 90)
            .Widget(Rotulo(kit, r.Panel(), "Label_VALOR_ICMS_ST", QT_TR_NOOP("Valor ST")))
            .Add(DBEdit_VALOR_ICMS_ST, "DBEdit_VALOR_ICMS_ST", B("VALOR_ICMS_ST"), 110);
        // The box is needed only while it is being filled, so a local pointer is enough; the box
        // itself stays on the page after the pointer goes out of scope.
        QGroupBox *retido = nullptr;
        FormRows g = r.Group(retido, "GroupBox_ICMSSTRetido", QT_TR_NOOP("ICMS ST Retido Anteriormente"));
        // At this point the combo box has only its target column. The list it offers is attached
        // after the rows are built.
        g.Row(QT_TR_NOOP("Formato"))
            .Add(DBLookup_FORMATO_ICMS_ST_RETIDO, "DBLookup_FORMATO_ICMS_ST_RETIDO", B("FORMATO_ICMS_ST_RETIDO"), 220);
        g.Row(QT_TR_NOOP("Base"))
            .Add(DBEdit_BASE_CALCULO_ICMS_ST_RETIDO, "DBEdit_BASE_CALCULO_ICMS_ST_RETIDO", B("BASE_CALCULO_ICMS_ST_RETIDO"), 110)
            .Widget(Rotulo(kit, g.Panel(), "Label_ALIQUOTA_RED_ICMS_ST_RETIDO", QT_TR_NOOP("Redução (%)")))
            .Add(DBEdit_ALIQUOTA_RED_ICMS_ST_RETIDO, "DBEdit_ALIQUOTA_RED_ICMS_ST_RETIDO", B("ALIQUOTA_RED_ICMS_ST_RETIDO"), 90);
        g.Row(QT_TR_NOOP("Alíquota"))
            .Add(DBEdit_ALIQUOTA_ICMS_ST_RETIDO, "DBEdit_ALIQUOTA_ICMS_ST_RETIDO", B("ALIQUOTA_ICMS_ST_RETIDO"), 90)
            .Widget(Rotulo(kit, g.Panel(), "Label_VALOR_ICMS_ST_RETIDO", QT_TR_NOOP("Valor")))
            .Add(DBEdit_VALOR_ICMS_ST_RETIDO, "DBEdit_VALOR_ICMS_ST_RETIDO", B("VALOR_ICMS_ST_RETIDO"), 110);
        r.End();
        // MODALIDADE_ICMS_ST holds text codes and not a boolean, so the box has to be told which
        // value means ticked. The matching box on the second tax tab needs the same pair, or the
        // two would read one field differently.
        DBCheck_MODALIDADE_ICMS_ST->SetValueChecked("1");
        DBCheck_MODALIDADE_ICMS_ST->SetValueUnchecked("0");
        // The list comes from Q_ICMSST, whose data source was set when that query was created near
        // the top. The user sees DESCRICAO, while CODIGO is what goes into FORMATO_ICMS_ST_RETIDO;
        // picking the empty first row selects a NULL code.
        DBLookup_FORMATO_ICMS_ST_RETIDO->SetListSource(DS_ICMSST);
        DBLookup_FORMATO_ICMS_ST_RETIDO->SetKeyField("CODIGO");
        DBLookup_FORMATO_ICMS_ST_RETIDO->SetListField("DESCRICAO");
    }
    {
        FormRows r = Linhas(kit, tsIPI, "Panel_IPI");
        r.Row(QT_TR_NOOP("Situação Tributária"))
            .Add(DBEdit_SITUACAO_TRIBUTARIA_IPI, "DBEdit_SITUACAO_TRIBUTARIA_IPI", B("SITUACAO_TRIBUTARIA_IPI"), 60)
            .Lookup(B_SituacaoIPI, "B_SituacaoIPI")
            .Description(DBText_DESCRICAO_SITUACAO_IPI, "DBText_DESCRICAO_SITUACAO_IPI", B("DESCRICAO_SITUACAO_IPI"));
        // IPI is the rate and IPI_VALOR the amount, so the shorter name is not the amount in
        // money. ICMS and ISS follow the same pattern.
        r.Row(QT_TR_NOOP("Alíquota (%)"))
            .Add(DBEdit_IPI, "DBEdit_IPI", B("IPI"), 90)
            .Widget(Rotulo(kit, r.Panel(), "Label_IPI_VALOR", QT_TR_NOOP("Valor IPI")))
            .Add(DBEdit_IPI_VALOR, "DBEdit_IPI_VALOR", B("IPI_VALOR"), 110);
        r.Row(QT_TR_NOOP("Base Cálculo")).Add(DBEdit_BASE_CALCULO_IPI, "DBEdit_BASE_CALCULO_IPI", B("BASE_CALCULO_IPI"), 110);
        r.End();
        // Only this edit is read-only. The one for BASE_CALCULO_IPI on the second tax tab is left
        // editable, so the same column can be typed there but not here.
        DBEdit_BASE_CALCULO_IPI->setReadOnly(true);
    }
    {
        // Each tax has two rows, one for its situation code and one for rate, base, manual flag
        // and amount. They are stored in separate columns, so PIS and COFINS may differ in any of
        // them.
        FormRows r = Linhas(kit, tsPISCOFINS, "Panel_PISCOFINS");
        r.Row(QT_TR_NOOP("Situação PIS"))
            .Add(DBEdit_SITUACAO_TRIBUTARIA_PIS, "DBEdit_SITUACAO_TRIBUTARIA_PIS", B("SITUACAO_TRIBUTARIA_PIS"), 60)
            .Lookup(B_SituacaoPIS, "B_SituacaoPIS")
            .Description(DBText_DESCRICAO_SITUACAO_PIS, "DBText_DESCRICAO_SITUACAO_PIS", B("DESCRICAO_SITUACAO_PIS"));
        r.Row(QT_TR_NOOP("Alíquota PIS (%)"))
            .Add(DBEdit_ALIQUOTA_PERCENTUAL_PIS, "DBEdit_ALIQUOTA_PERCENTUAL_PIS", B("ALIQUOTA_PERCENTUAL_PIS"), 90)
            .Widget(Rotulo(kit, r.Panel(), "Label_BASE_CALCULO_PIS", QT_TR_NOOP("Base")))
            .Add(DBEdit_BASE_CALCULO_PIS, "DBEdit_BASE_CALCULO_PIS", B("BASE_CALCULO_PIS"), 110)
            .Add(DBCheck_BASE_PIS_MANUAL, "DBCheck_BASE_PIS_MANUAL", B("BASE_PIS_MANUAL"))
            .Text(QT_TR_NOOP("Base Manual"))
            .Widget(Rotulo(kit, r.Panel(), "Label_VALOR_PIS_NFE", QT_TR_NOOP("Valor")))
            .Add(DBEdit_VALOR_PIS_NFE, "DBEdit_VALOR_PIS_NFE", B("VALOR_PIS_NFE"), 110);
        r.Row(QT_TR_NOOP("Situação COFINS"))
            .Add(DBEdit_SITUACAO_TRIBUTARIA_COFINS, "DBEdit_SITUACAO_TRIBUTARIA_COFINS", B("SITUACAO_TRIBUTARIA_COFINS"), 60)
            .Lookup(B_SituacaoCOFINS, "B_SituacaoCOFINS")
            .Description(DBText_DESCRICAO_SITUACAO_COFINS, "DBText_DESCRICAO_SITUACAO_COFINS",
                         B("DESCRICAO_SITUACAO_COFINS"));
        // Mirrors the PIS row above, column for column. A field added to one usually belongs in
        // the other as well, and in the two separate pages of the second tax tab.
        r.Row(QT_TR_NOOP("Alíquota COFINS (%)"))
            .Add(DBEdit_ALIQUOTA_PERCENTUAL_COFINS, "DBEdit_ALIQUOTA_PERCENTUAL_COFINS", B("ALIQUOTA_PERCENTUAL_COFINS"), 90)
            .Widget(Rotulo(kit, r.Panel(), "Label_BASE_CALCULO_COFINS", QT_TR_NOOP("Base")))
            .Add(DBEdit_BASE_CALCULO_COFINS, "DBEdit_BASE_CALCULO_COFINS", B("BASE_CALCULO_COFINS"), 110)
            .Add(DBCheck_BASE_COFINS_MANUAL, "DBCheck_BASE_COFINS_MANUAL", B("BASE_COFINS_MANUAL"))
            .Text(QT_TR_NOOP("Base Manual"))
            .Widget(Rotulo(kit, r.Panel(), "Label_VALOR_COFINS_NFE", QT_TR_NOOP("Valor")))
            .Add(DBEdit_VALOR_COFINS_NFE, "DBEdit_VALOR_COFINS_NFE", B("VALOR_COFINS_NFE"), 110);
        r.End();
    }
    {
        // The ISS column is shown here and again on the service tab. This edit has the ending
        // _Outros because the plain name DBEdit_ISS belongs to the one over there, and object
        // names have to stay distinct.
        FormRows r = Linhas(kit, tsOutros, "Panel_Outros");
        r.Row(QT_TR_NOOP("INSS")).Add(DBEdit_INSS, "DBEdit_INSS", B("INSS"), 90);
        r.Row(QT_TR_NOOP("IRRF")).Add(DBEdit_IRRF, "DBEdit_IRRF", B("IRRF"), 90);
        r.Row(QT_TR_NOOP("ISS")).Add(DBEdit_ISS_Outros, "DBEdit_ISS_Outros", B("ISS"), 90);
        r.End();
    }
    {
        FormRows r = Linhas(kit, tsDIFAL, "Panel_DIFAL");
        // The empty suffix gives the first tab the plain names, such as
        // DBEdit_FORMA_CALCULO_DIFAL.
        CamposDifal(kit, r, DS_Item, QString());
        // The assignment inside the argument stores the new button in its member and places it in
        // the row in one step. The row has no caption.
        r.Row().Widget(B_CalcularDifal = kit.TextButton(r.Panel(), "B_CalcularDifal", QT_TR_NOOP("Calcular"), 100), 100);
        r.End();
    }

    // The export tab belongs to the export links; its page stays empty here.
    new QVBoxLayout(TabSheetExportacao);

    // "Patrimônio".
    {
        auto *l = new QVBoxLayout(TabSheetPatrimonio);
        // The three inner pages do not show the same data: "Bens" lists linked rows from Q_Bens,
        // while "Baixa" and "Localização" edit columns of the item record itself.
        PageControlPatrimonio = kit.Make<QTabWidget>(TabSheetPatrimonio, "PageControlPatrimonio");
        l->addWidget(PageControlPatrimonio);
        tsBens = kit.Page(PageControlPatrimonio, "tsBens", QT_TR_NOOP("Bens"));
        tsBaixa = kit.Page(PageControlPatrimonio, "tsBaixa", QT_TR_NOOP("Baixa"));
        tsLocalizacao = kit.Page(PageControlPatrimonio, "tsLocalizacao", QT_TR_NOOP("Localização"));
        // A horizontal layout puts the grid on the left and the buttons on the right. This page
        // gets its layout directly and not through Linhas, because it is not made of caption rows.
        auto *bens = new QHBoxLayout(tsBens);
        DBGrid_Bens = kit.Make<TDBGrid>(tsBens, "DBGrid_Bens");
        // DS_Bens was filled in when Q_Bens was created, so that query has to stay above this
        // point; otherwise the grid would be given an unset pointer.
        DBGrid_Bens->SetDataSource(DS_Bens);
        // Cells cannot be typed over: the code and description shown belong to the asset and not
        // to the link. Links are added and removed with the two buttons beside the grid.
        DBGrid_Bens->setReadOnly(true);
        // The column is added with an empty title and captioned in a second step, which passes the
        // form's translation context along with the marked text. A title given directly to
        // AddColumn would bypass that context.
        SetColumnCaption(DBGrid_Bens, DBGrid_Bens->AddColumn("CODIGO_BEM", QString(), 100), kit.Context(),
                         QT_TR_NOOP("Código"));
        SetColumnCaption(DBGrid_Bens, DBGrid_Bens->AddColumn("DESCRICAO", QString(), 320), kit.Context(),
                         QT_TR_NOOP("Descrição"));
        bens->addWidget(DBGrid_Bens, 1);
        auto *botoes = new QVBoxLayout;
        B_IncluiBem = kit.TextButton(tsBens, "B_IncluiBem", QT_TR_NOOP("Inclui"), 90);
        B_ExcluiBem = kit.TextButton(tsBens, "B_ExcluiBem", QT_TR_NOOP("Exclui"), 90);
        kit.Hint(B_IncluiBem, QT_TR_NOOP("Inclui Adiantamento"));
        kit.Hint(B_ExcluiBem, QT_TR_NOOP("Exclui Adiantamento"));
        botoes->addWidget(B_IncluiBem);
        botoes->addWidget(B_ExcluiBem);
        // The stretch at the end takes up the free height and keeps both buttons at the top, next
        // to the first rows of the grid.
        botoes->addStretch(1);
        bens->addLayout(botoes);
        // A scratch pointer for description texts that the form does not need again. Each
        // Description() call below overwrites it, so after the block only the object names lead to
        // these controls.
        TDBText *t = nullptr;
        FormRows b = Linhas(kit, tsBaixa, "Panel_Baixa");
        // Write-off type and note are columns of the item record, so they are stored once per item
        // and not once for each asset in the grid.
        b.Row(QT_TR_NOOP("Tipo Baixa"))
            .Add(DBEdit_ID_TIPO_BAIXA_BEM, "DBEdit_ID_TIPO_BAIXA_BEM", B("ID_TIPO_BAIXA_BEM"), 90)
            .Lookup(B_TipoBaixa, "B_TipoBaixa")
            .Description(t, "DBText_DESC_TIPO_BAIXA", B("DESC_TIPO_BAIXA"));
        // Reused in the same way for the two memos, the write-off note here and the location note
        // below.
        TDBMemo *m = nullptr;
        b.Row(QT_TR_NOOP("Observação")).Add(m, "DBMemo_OBSERVACAO_BAIXA_BEM", B("OBSERVACAO_BAIXA_BEM"));
        b.End();
        FormRows lo = Linhas(kit, tsLocalizacao, "Panel_Localizacao");
        // Cost object and location follow the usual pattern of code, lookup button and
        // description, and each description is a column of its own in the item record.
        lo.Row(QT_TR_NOOP("Objeto Custo"))
            .Add(DBEdit_CODIGO_OBJETO_CUSTO_BEM, "DBEdit_CODIGO_OBJETO_CUSTO_BEM", B("CODIGO_OBJETO_CUSTO_BEM"), 90)
            .Lookup(B_ObjetoCusto, "B_ObjetoCusto")
            .Description(t, "DBText_DESC_OBJETO_CUSTO", B("DESC_OBJETO_CUSTO"));
        lo.Row(QT_TR_NOOP("Local"))
            .Add(DBEdit_ID_LOCAL_BEM, "DBEdit_ID_LOCAL_BEM", B("ID_LOCAL_BEM"), 90)
            .Lookup(B_Local, "B_Local")
            .Description(t, "DBText_DESC_LOCAL", B("DESC_LOCAL"));
        // The person responsible has a lookup but no description, because the bound column is
        // itself what the user reads; hence the wider edit.
        lo.Row(QT_TR_NOOP("Responsável"))
            .Add(DBEdit_RESPONSAVEL_BEM, "DBEdit_RESPONSAVEL_BEM", B("RESPONSAVEL_BEM"), 260)
            .Lookup(B_Responsavel, "B_Responsavel");
        lo.Row(QT_TR_NOOP("Observação")).Add(m, "DBMemo_OBSERVACAO_LOCAL_BEM", B("OBSERVACAO_LOCAL_BEM"));
        lo.End();
    }

    // Second tax tab.
    {
        // This tab repeats most of the first tax tab on the same columns of the same record, with
        // control names ending in _Comp. It holds no second set of values: what is typed here
        // changes what the first tab shows. Any rule about a column has to be applied to both
        // controls.
        auto *l = new QVBoxLayout(TabSheetComplemento);
        auto *cfopComp = kit.Make<QWidget>(TabSheetComplemento, "Panel_CFOP_Comp");
        l->addWidget(cfopComp);
        FormRows r(kit, cfopComp);
        TDBText *t = nullptr;
        // Shares CODIGO_NATUREZA_OPERACAO with DBEdit15 but has its own lookup button, so both
        // buttons need the same handling. NCM is not repeated on this tab.
        r.Row(QT_TR_NOOP("CFOP"))
            .Add(DBEdit_CODIGO_NATUREZA_OPERACAO_Comp, "DBEdit_CODIGO_NATUREZA_OPERACAO_Comp",
                 B("CODIGO_NATUREZA_OPERACAO"), 90)
            .Lookup(B_Natureza_Comp, "B_Natureza_Comp")
            .Description(t, "DBText_DESCRICAO_NATUREZA_OPERACAO_Comp", B("DESCRICAO_NATUREZA_OPERACAO"));
        PageControlComplemento = kit.Make<QTabWidget>(TabSheetComplemento, "PageControlComplemento");
        l->addWidget(PageControlComplemento, 1);
        // Compared with the first tab, PIS and COFINS are split and an IVA page is added. All
        // eight pages are created whatever the item; choosing which ones to show is a separate
        // matter.
        tsICMS_Comp = kit.Page(PageControlComplemento, "tsICMS_Comp", QT_TR_NOOP("ICMS"));
        tsICMSST_Comp = kit.Page(PageControlComplemento, "tsICMSST_Comp", QT_TR_NOOP("ICMS ST"));
        tsIPI_Comp = kit.Page(PageControlComplemento, "tsIPI_Comp", QT_TR_NOOP("IPI"));
        tsPIS_Comp = kit.Page(PageControlComplemento, "tsPIS_Comp", QT_TR_NOOP("PIS"));
        tsCOFINS_Comp = kit.Page(PageControlComplemento, "tsCOFINS_Comp", QT_TR_NOOP("COFINS"));
        tsOutros_Comp = kit.Page(PageControlComplemento, "tsOutros_Comp", QT_TR_NOOP("OUTROS"));
        tsIVA = kit.Page(PageControlComplemento, "tsIVA", QT_TR_NOOP("IVA"));
        tsDIFAL_Comp = kit.Page(PageControlComplemento, "tsDIFAL_Comp", QT_TR_NOOP("DIFAL"));

        // From here on all row builders live in one block, so each page has a builder with its own
        // name. When copying a row between pages, change both the builder and the panel passed to
        // Rotulo.
        FormRows i = Linhas(kit, tsICMS_Comp, "Panel_ICMS_Comp");
        i.Row(QT_TR_NOOP("Situação Tributária"))
            .Add(DBEdit_CODIGO_SITUACAO_TRIBUTARIA_Comp, "DBEdit_CODIGO_SITUACAO_TRIBUTARIA_Comp",
                 B("CODIGO_SITUACAO_TRIBUTARIA"), 60)
            .Lookup(B_SituacaoTributaria_Comp, "B_SituacaoTributaria_Comp")
            .Description(t, "DBText_DESCRICAO_SITUACAO_TRIBUTARIA_Comp", B("DESCRICAO_SITUACAO_TRIBUTARIA"));
        // MODALIDADE_ICMS has a control only here; the first ICMS page offers no such box. Its
        // ticked and unticked values are set together with those of the ST box below.
        i.Line(DBCheck_MODALIDADE_ICMS_Comp, "DBCheck_MODALIDADE_ICMS_Comp", B("MODALIDADE_ICMS"))
            .Text(QT_TR_NOOP("Base ICMS calculada com Pauta"));
        // Base and manual flag come before the rate here, while the first tab starts with the
        // rate. The columns are the same; only the layout differs.
        i.Row(QT_TR_NOOP("Base Cálculo"))
            .Add(DBEdit_BASE_CALCULO_ICMS_Comp, "DBEdit_BASE_CALCULO_ICMS_Comp", B("BASE_CALCULO_ICMS"), 110)
            .Add(DBCheck_BASE_ICMS_MANUAL_Comp, "DBCheck_BASE_ICMS_MANUAL_Comp", B("BASE_ICMS_MANUAL"))
            .Text(QT_TR_NOOP("Base Manual"));
        i.Row(QT_TR_NOOP("Alíquota (%)"))
            .Add(DBEdit_ICMS_Comp, "DBEdit_ICMS_Comp", B("ICMS"), 90)
            .Widget(Rotulo(kit, i.Panel(), "Label_REDUCAO_BASE_ICMS_Comp", QT_TR_NOOP("Redução Base (%)")))
            .Add(DBEdit_REDUCAO_BASE_ICMS_Comp, "DBEdit_REDUCAO_BASE_ICMS_Comp", B("REDUCAO_BASE_ICMS"), 90);
        // These repeat the exemption labels of the first tab as separate widgets, since a widget
        // can sit in only one place. Hiding or renaming the exemption fields therefore means
        // handling both sets of members.
        Label_PercDesoneracao_Comp = Rotulo(kit, i.Panel(), "Label_PercDesoneracao_Comp", QT_TR_NOOP("%"));
        Label_ValorDesoneracao_Comp = Rotulo(kit, i.Panel(), "Label_ValorDesoneracao_Comp", QT_TR_NOOP("Valor Desoneração"));
        i.Row(Label_Desoneracao_Comp, QT_TR_NOOP("Alíquota Desoneração"), "Label_Desoneracao_Comp")
            .Add(DBEdit_ALIQUOTA_DESONERACAO_Comp, "DBEdit_ALIQUOTA_DESONERACAO_Comp", B("ALIQUOTA_DESONERACAO"), 90)
            .Widget(Label_PercDesoneracao_Comp)
            .Widget(Label_ValorDesoneracao_Comp)
            .Add(DBEdit_VALOR_DESONERACAO_Comp, "DBEdit_VALOR_DESONERACAO_Comp", B("VALOR_DESONERACAO"), 90);
        i.Row(QT_TR_NOOP("Valor Imposto"))
            .Add(DBEdit_VALOR_ICMS_NFE_Comp, "DBEdit_VALOR_ICMS_NFE_Comp", B("VALOR_ICMS_NFE"), 110);
        i.End();

        FormRows st = Linhas(kit, tsICMSST_Comp, "Panel_ICMSST_Comp");
        // The same five ST columns as on the first tab. The group of amounts withheld earlier is
        // not repeated, so those can be edited only over there.
        st.Line(DBCheck_MODALIDADE_ICMS_ST_Comp, "DBCheck_MODALIDADE_ICMS_ST_Comp", B("MODALIDADE_ICMS_ST"))
            .Text(QT_TR_NOOP("Base ICMS calculada com Pauta"));
        st.Row(QT_TR_NOOP("Base ICMS ST"))
            .Add(DBEdit_BASE_CALCULO_ICMS_ST_Comp, "DBEdit_BASE_CALCULO_ICMS_ST_Comp", B("BASE_CALCULO_ICMS_ST"), 110)
            .Widget(Rotulo(kit, st.Panel(), "Label_REDUCAO_BASE_ICMS_ST_Comp", QT_TR_NOOP("Redução (%)")))
            .Add(DBEdit_REDUCAO_BASE_ICMS_ST_Comp, "DBEdit_REDUCAO_BASE_ICMS_ST_Comp", B("REDUCAO_BASE_ICMS_ST"), 90);
        st.Row(QT_TR_NOOP("Alíquota ST"))
            .Add(DBEdit_ALIQUOTA_ICMS_ST_Comp, "DBEdit_ALIQUOTA_ICMS_ST_Comp", B("ALIQUOTA_ICMS_ST"), 90)
            .Widget(Rotulo(kit, st.Panel(), "Label_VALOR_ICMS_ST_Comp", QT_TR_NOOP("Valor ST")))
            .Add(DBEdit_VALOR_ICMS_ST_Comp, "DBEdit_VALOR_ICMS_ST_Comp", B("VALOR_ICMS_ST"), 110);
        st.End();
        // Both boxes store "1" and "0", the same pair as DBCheck_MODALIDADE_ICMS_ST on the first
        // tab. The loop has to follow the ST page, because the second pointer is set only when
        // that page is built.
        for (TDBCheckBox *c : {DBCheck_MODALIDADE_ICMS_Comp, DBCheck_MODALIDADE_ICMS_ST_Comp}) {
            c->SetValueChecked("1");
            c->SetValueUnchecked("0");
        }

        FormRows ipi = Linhas(kit, tsIPI_Comp, "Panel_IPI_Comp");
        ipi.Row(QT_TR_NOOP("Situação Tributária"))
            .Add(DBEdit_SITUACAO_TRIBUTARIA_IPI_Comp, "DBEdit_SITUACAO_TRIBUTARIA_IPI_Comp", B("SITUACAO_TRIBUTARIA_IPI"), 60)
            .Lookup(B_SituacaoIPI_Comp, "B_SituacaoIPI_Comp")
            .Description(t, "DBText_DESCRICAO_SITUACAO_IPI_Comp", B("DESCRICAO_SITUACAO_IPI"));
        // Here the IPI base accepts input, unlike its read-only twin on the first tab.
        ipi.Row(QT_TR_NOOP("Base Cálculo"))
            .Add(DBEdit_BASE_CALCULO_IPI_Comp, "DBEdit_BASE_CALCULO_IPI_Comp", B("BASE_CALCULO_IPI"), 110);
        ipi.Row(QT_TR_NOOP("Alíquota (%)"))
            .Add(DBEdit_IPI_Comp, "DBEdit_IPI_Comp", B("IPI"), 90)
            .Widget(Rotulo(kit, ipi.Panel(), "Label_IPI_VALOR_Comp", QT_TR_NOOP("Valor IPI")))
            .Add(DBEdit_IPI_VALOR_Comp, "DBEdit_IPI_VALOR_Comp", B("IPI_VALOR"), 110);
        ipi.End();

        FormRows pis = Linhas(kit, tsPIS_Comp, "Panel_PIS_Comp");
        pis.Row(QT_TR_NOOP("Situação Tributária"))
            .Add(DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp, "DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp", B("SITUACAO_TRIBUTARIA_PIS"), 60)
            .Lookup(B_SituacaoPIS_Comp, "B_SituacaoPIS_Comp")
            .Description(t, "DBText_DESCRICAO_SITUACAO_PIS_Comp", B("DESCRICAO_SITUACAO_PIS"));
        // The manual flag shares BASE_PIS_MANUAL with the box on the first tab, so ticking either
        // one marks the base as manual for both.
        pis.Row(QT_TR_NOOP("Base Cálculo"))
            .Add(DBEdit_BASE_CALCULO_PIS_Comp, "DBEdit_BASE_CALCULO_PIS_Comp", B("BASE_CALCULO_PIS"), 110)
            .Add(DBCheck_BASE_PIS_MANUAL_Comp, "DBCheck_BASE_PIS_MANUAL_Comp", B("BASE_PIS_MANUAL"))
            .Text(QT_TR_NOOP("Base Manual"));
        pis.Row(QT_TR_NOOP("Alíquota (%)"))
            .Add(DBEdit_ALIQUOTA_PERCENTUAL_PIS_Comp, "DBEdit_ALIQUOTA_PERCENTUAL_PIS_Comp", B("ALIQUOTA_PERCENTUAL_PIS"), 90)
            .Widget(Rotulo(kit, pis.Panel(), "Label_VALOR_PIS_NFE_Comp", QT_TR_NOOP("Valor")))
            .Add(DBEdit_VALOR_PIS_NFE_Comp, "DBEdit_VALOR_PIS_NFE_Comp", B("VALOR_PIS_NFE"), 110);
        pis.End();

        // Same structure as the PIS page on the COFINS columns; the two pages are best changed
        // together.
        FormRows cof = Linhas(kit, tsCOFINS_Comp, "Panel_COFINS_Comp");
        cof.Row(QT_TR_NOOP("Situação Tributária"))
            .Add(DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp, "DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp",
                 B("SITUACAO_TRIBUTARIA_COFINS"), 60)
            .Lookup(B_SituacaoCOFINS_Comp, "B_SituacaoCOFINS_Comp")
            .Description(t, "DBText_DESCRICAO_SITUACAO_COFINS_Comp", B("DESCRICAO_SITUACAO_COFINS"));
        cof.Row(QT_TR_NOOP("Base Cálculo"))
            .Add(DBEdit_BASE_CALCULO_COFINS_Comp, "DBEdit_BASE_CALCULO_COFINS_Comp", B("BASE_CALCULO_COFINS"), 110)
            .Add(DBCheck_BASE_COFINS_MANUAL_Comp, "DBCheck_BASE_COFINS_MANUAL_Comp", B("BASE_COFINS_MANUAL"))
            .Text(QT_TR_NOOP("Base Manual"));
        cof.Row(QT_TR_NOOP("Alíquota (%)"))
            .Add(DBEdit_ALIQUOTA_PERCENTUAL_COFINS_Comp, "DBEdit_ALIQUOTA_PERCENTUAL_COFINS_Comp",
                 B("ALIQUOTA_PERCENTUAL_COFINS"), 90)
            .Widget(Rotulo(kit, cof.Panel(), "Label_VALOR_COFINS_NFE_Comp", QT_TR_NOOP("Valor")))
            .Add(DBEdit_VALOR_COFINS_NFE_Comp, "DBEdit_VALOR_COFINS_NFE_Comp", B("VALOR_COFINS_NFE"), 110);
        cof.End();

        FormRows out = Linhas(kit, tsOutros_Comp, "Panel_Outros_Comp");
        // Another scratch pointer: INSS and IRRF have no members on this tab and can be reached
        // only by object name. Unlike the first tab, this page has no ISS field.
        TDBEdit *e = nullptr;
        out.Row(QT_TR_NOOP("INSS")).Add(e, "DBEdit_INSS_Comp", B("INSS"), 90);
        out.Row(QT_TR_NOOP("IRRF")).Add(e, "DBEdit_IRRF_Comp", B("IRRF"), 90);
        out.End();

        FormRows iva = Linhas(kit, tsIVA, "Panel_IVA");
        // IVA has no situation column of its own: the "Rubro" is stored in
        // CODIGO_SITUACAO_TRIBUTARIA, the field the ICMS pages use. Choosing one here replaces the
        // ICMS situation of the item, and the other way round.
        iva.Row(QT_TR_NOOP("Rubro"))
            .Add(DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA, "DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA",
                 B("CODIGO_SITUACAO_TRIBUTARIA"), 60)
            .Lookup(B_Rubro, "B_Rubro")
            .Description(DBText_DESCRICAO_SITUACAO_TRIBUTARIA_IVA, "DBText_DESCRICAO_SITUACAO_TRIBUTARIA_IVA",
                         B("DESCRICAO_SITUACAO_TRIBUTARIA"));
        // IVA_INCISO is the one column on this page that no other control on the form edits.
        iva.Row(QT_TR_NOOP("Inciso")).Add(DBEdit_IVA_INCISO, "DBEdit_IVA_INCISO", B("IVA_INCISO"), 160);
        // Base, rate and amount also reuse the ICMS columns. If BASE_CALCULO_ICMS holds 200, both
        // ICMS pages and this one show 200, so an item can carry either ICMS or IVA figures but
        // not both at once.
        iva.Row(QT_TR_NOOP("Base Cálculo"))
            .Add(DBEdit_BASE_CALCULO_ICMS_IVA, "DBEdit_BASE_CALCULO_ICMS_IVA", B("BASE_CALCULO_ICMS"), 110);
        iva.Row(QT_TR_NOOP("Alíquota (%)"))
            .Add(DBEdit_ICMS_IVA, "DBEdit_ICMS_IVA", B("ICMS"), 90)
            .Widget(Rotulo(kit, iva.Panel(), "Label_VALOR_ICMS_NFE_IVA", QT_TR_NOOP("Valor Imposto")))
            .Add(DBEdit_VALOR_ICMS_NFE_IVA, "DBEdit_VALOR_ICMS_NFE_IVA", B("VALOR_ICMS_NFE"), 110);
        iva.End();

        FormRows difal = Linhas(kit, tsDIFAL_Comp, "Panel_DIFAL_Comp");
        // The suffix keeps these names apart from those of the first DIFAL tab, which are built
        // from the same list of columns.
        CamposDifal(kit, difal, DS_Item, QStringLiteral("_Comp"));
        // A second button with its own member. Whatever the first "Calcular" button is connected
        // to has to be connected to this one too.
        difal.Row().Widget(
            B_CalcularDifal_Comp = kit.TextButton(difal.Panel(), "B_CalcularDifal_Comp", QT_TR_NOOP("Calcular"), 100), 100);
        difal.End();
    }

    // Service tax tab.
    {
        // The page holds a single group, built inside the page's own rows: r owns the page and g
        // fills the box. The group is a member, so it can be handled as a whole.
        FormRows r = Linhas(kit, TabSheetNFSE, "Panel_NFSE");
        FormRows g = r.Group(GroupBox_ISS, "GroupBox_ISS", QT_TR_NOOP("ISS"));
        g.Row(QT_TR_NOOP("Base Cálculo")).Add(DBEdit_BASE_CALCULO_ISS, "DBEdit_BASE_CALCULO_ISS", B("BASE_CALCULO_ISS"), 110);
        // The rate is the only field of this group that the user can type. It shares the ISS
        // column with DBEdit_ISS_Outros, so a change there appears here as well.
        g.Row(QT_TR_NOOP("Alíquota (%)")).Add(DBEdit_ISS, "DBEdit_ISS", B("ISS"), 90);
        g.Row(QT_TR_NOOP("Valor")).Add(DBEdit_VALOR_ISS, "DBEdit_VALOR_ISS", B("VALOR_ISS"), 110);
        r.End();
        // Base and amount are shown but cannot be entered, so they have to reach the record
        // through code. Disabled controls also drop out of the tab order, which leaves the rate as
        // the only stop in this group.
        DBEdit_BASE_CALCULO_ISS->setEnabled(false);
        DBEdit_VALOR_ISS->setEnabled(false);
    }

    // Three flags with two boxes each, one per tax tab. Both boxes of a pair need the same stored
    // values, or one field would look ticked on one tab and not on the other. The loop stands here
    // because all six pointers are set only once both tabs exist; a new manual-base box has to be
    // added to this list.
    for (TDBCheckBox *c : {DBCheck_BASE_ICMS_MANUAL, DBCheck_BASE_PIS_MANUAL, DBCheck_BASE_COFINS_MANUAL,
                           DBCheck_BASE_ICMS_MANUAL_Comp, DBCheck_BASE_PIS_MANUAL_Comp, DBCheck_BASE_COFINS_MANUAL_Comp}) {
        c->SetValueChecked("1");
        c->SetValueUnchecked("0");
    }
    // Points at the product code edit. It can be set only after the header has been built, as
    // DBEdit9 has no value before that.
    FirstTabField = DBEdit9;
}
