/*
 * Builds the controls of both item dialogs in one constructor: the main panel first, then the
 * three tax pages, each laid out by its own FormRows. The especie argument decides which rows
 * exist and which column some of them bind to. Every data control is bound to DS_Item, so the
 * panel and the pages work on the same current row. The control pointers are filled while the rows
 * are added, so a step that uses a control has to come after the row that makes it. Code that uses
 * the form must allow for the null pointers of the other kind.
 */
#include "notes_in/C_NotaEntradaDetalheItem.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QLayout>
#include <QTabWidget>

using namespace orvik;

// The data source comes from the caller and is neither created nor deleted here, so it has to stay
// valid while the controls are bound to it. Both members are set in the initializer list because
// the body already passes DS_Item to every binding. Especie is const: a built dialog cannot change
// kind.
TCF_NotaEntradaDetalheItem::TCF_NotaEntradaDetalheItem(QWidget *owner, DataSource *Item, bool especie)
    : TF_DetailGrid5(owner), DS_Item(Item), Especie(especie)
{
    // Each kind gets its own object name, so the two forms can be told apart by name although they
    // share this class.
    setObjectName(especie ? "F_NotaEntradaDetalheItemEspecie" : "F_NotaEntradaDetalheItem");
    resize(640, 520);
    FormKit kit(this, staticMetaObject);
    kit.Title(especie ? QT_TR_NOOP("Detalhes dos Itens da Nota de Entrada")
                      : QT_TR_NOOP("Detalhe dos Itens  da Nota de Entrada"));

    Panel1 = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(Panel1);
    FormRows p(kit, Panel1);
    // The two branches fill different sets of pointers. Unit, quantity, unit value and total are
    // made in both, so code after the branch may use those without testing the kind.
    if (especie) {
        p.Row(QT_TR_NOOP("Espécie"))
            .Add(DBEdit_Especie, "DBEdit_Especie", {DS_Item, "ID_ESPECIE_GADO"}, 80)
            .Lookup(B_Especie, "B_Especie")
            .Add(DBText_Especie, "DBText_Especie", {DS_Item, "DESCRICAO_ESPECIE"});
        // The unit has no lookup button here, so B_Unidade stays null for a cattle line; only the
        // species can be looked up.
        p.Row(QT_TR_NOOP("Unidade"))
            .Add(DBEdit_Unidade, "DBEdit_Unidade", {DS_Item, "CODIGO_UNIDADE_MEDIDA"}, 80)
            .Add(DBText_Unidade, "DBText_Unidade", {DS_Item, "DESC_UNIDADE_MEDIDA"});
        p.Row(QT_TR_NOOP("Quantidade"))
            .Add(DBEdit_Quantidade, "DBEdit_Quantidade", {DS_Item, "QUANTIDADE"}, 110);
        p.Row(QT_TR_NOOP("Valor Unitário"))
            .Add(DBEdit_ValorUnitario, "DBEdit_ValorUnitario", {DS_Item, "VALOR_UNITARIO"}, 110);
        p.Row(QT_TR_NOOP("Valor Total")).Add(DBEdit_ValorTotal, "DBEdit_ValorTotal", {DS_Item, "VALOR_TOTAL"}, 110);
    } else {
        p.Row(QT_TR_NOOP("Descrição")).Add(DBMemo_Descricao, "DBMemo_Descricao", {DS_Item, "DESCRICAO"});
        DBMemo_Descricao->setFixedHeight(56);
        // The description of the unit is read from DESCRICAO_UNIDADE_MEDIDA here but from
        // DESC_UNIDADE_MEDIDA in the cattle branch: the rows behind DS_Item differ by kind, so a
        // renamed column must be followed in the right branch.
        p.Row(QT_TR_NOOP("Unidade"))
            .Add(DBEdit_Unidade, "DBEdit_Unidade", {DS_Item, "CODIGO_UNIDADE_MEDIDA"}, 80)
            .Lookup(B_Unidade, "B_Unidade")
            .Add(DBText_Unidade, "DBText_Unidade", {DS_Item, "DESCRICAO_UNIDADE_MEDIDA"});
        p.Row(QT_TR_NOOP("Quantidade"))
            .Add(DBEdit_Quantidade, "DBEdit_Quantidade", {DS_Item, "QUANTIDADE"}, 110);
        p.Row(QT_TR_NOOP("Peso (Kg)")).Add(DBEdit_Peso, "DBEdit_Peso", {DS_Item, "PESO"}, 110);
        p.Row(QT_TR_NOOP("Valor Unitário"))
            .Add(DBEdit_ValorUnitario, "DBEdit_ValorUnitario", {DS_Item, "VALOR_UNITARIO"}, 110);
        p.Row(QT_TR_NOOP("Valor Total"))
            .Add(DBEdit_ValorTotal, "DBEdit_ValorTotal", {DS_Item, "Valor Total"}, 110)
            .Add(DBEdit_AliquotaICMS2, "DBEdit_AliquotaICMS2", {DS_Item, "ALIQUOTA_ICMS"}, 70);
        p.Row(QT_TR_NOOP("Classificação Fiscal"))
            .Add(DBEdit_Classificacao, "DBEdit_Classificacao", {DS_Item, "CODIGO_CLASSIFICACAO_FISCAL"}, 80)
            .Lookup(B_Classificacao, "B_Classificacao")
            .Add(DBText_Classificacao, "DBText_Classificacao", {DS_Item, "DESCRICAO_CLASSIFICACAO_FISCAL"});
    }
    // Both branches have created the total by now, so one call serves both kinds. The user can
    // neither type in it nor reach it by Tab or click.
    DBEdit_ValorTotal->setReadOnly(true);
    DBEdit_ValorTotal->setFocusPolicy(Qt::NoFocus);
    p.End();

    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_ICMS = kit.Page(PageControl1, "TS_ICMS", QT_TR_NOOP("ICMS"));
    TS_IPI = kit.Page(PageControl1, "TS_IPI", QT_TR_NOOP("IPI"));
    TS_PisCofins = kit.Page(PageControl1, "TS_PisCofins", QT_TR_NOOP("PIS/COFINS"));

    FormRows icms(kit, TS_ICMS);
    icms.Row(QT_TR_NOOP("Situação Tributária"))
        .Add(DBEdit_SituacaoICMS, "DBEdit_SituacaoICMS", {DS_Item, "CODIGO_SITUACAO_TRIBUTARIA"}, 60)
        .Lookup(B_SituacaoICMS, "B_SituacaoICMS")
        .Add(DBText_SituacaoICMS, "DBText_SituacaoICMS", {DS_Item, "DESCRICAO_SITUACAO_TRIBUTARIA"});
    // For a free item this binds the same column as DBEdit_AliquotaICMS2 on the main panel, so the
    // rate can be edited in two places but is held once in the row.
    icms.Row(QT_TR_NOOP("Alíquota ICMS"))
        .Add(DBEdit_AliquotaICMS, "DBEdit_AliquotaICMS", {DS_Item, "ALIQUOTA_ICMS"}, 90);
    // The same control serves both kinds, but the column name depends on especie: a cattle line
    // uses REDUCAO_BASE_ICMS, a free item REDUCAO_ICMS.
    icms.Row(QT_TR_NOOP("Redução Base ICMS"))
        .Add(DBEdit_ReducaoICMS, "DBEdit_ReducaoICMS", {DS_Item, especie ? "REDUCAO_BASE_ICMS" : "REDUCAO_ICMS"}, 90);
    if (especie)
        icms.Row(QT_TR_NOOP("Base Cálculo ICMS"))
            .Add(DBEdit_BaseICMS, "DBEdit_BaseICMS", {DS_Item, "BASE_CALCULO_ICMS"}, 110);
    icms.End();

    FormRows ipi(kit, TS_IPI);
    ipi.Row(QT_TR_NOOP("Situação Tributária"))
        .Add(DBEdit_SituacaoIPI, "DBEdit_SituacaoIPI", {DS_Item, "SITUACAO_TRIBUTARIA_IPI"}, 60)
        .Lookup(B_SituacaoIPI, "B_SituacaoIPI")
        .Add(DBText_SituacaoIPI, "DBText_SituacaoIPI", {DS_Item, "DESCRICAO_SITUACAO_IPI"});
    if (especie)
        ipi.Row(QT_TR_NOOP("Base Cálculo IPI")).Add(DBEdit_BaseIPI, "DBEdit_BaseIPI", {DS_Item, "BASE_CALCULO_IPI"}, 110);
    // Rate and value of IPI switch columns together: a cattle line uses the pair ending in _NFE, a
    // free item the pair without it. Changing only one of the two would mix the sets.
    ipi.Row(QT_TR_NOOP("Alíquota IPI"))
        .Add(DBEdit_AliquotaIPI, "DBEdit_AliquotaIPI", {DS_Item, especie ? "ALIQUOTA_IPI_NFE" : "ALIQUOTA_IPI"}, 90);
    ipi.Row(QT_TR_NOOP("Valor IPI"))
        .Add(DBEdit_ValorIPI, "DBEdit_ValorIPI", {DS_Item, especie ? "VALOR_IPI_NFE" : "VALOR_IPI"}, 110);
    ipi.End();

    FormRows pis(kit, TS_PisCofins);
    pis.Row(QT_TR_NOOP("Base de Crédito"))
        .Add(DBEdit_BaseCredito, "DBEdit_BaseCredito", {DS_Item, "CODIGO_BASE_CREDITO_PISCOFINS"}, 60)
        .Lookup(B_BaseCredito, "B_BaseCredito")
        .Add(DBText_BaseCredito, "DBText_BaseCredito", {DS_Item, "DESCRICAO_BASE_CREDITO"});
    pis.Row(QT_TR_NOOP("Tipo de Crédito"))
        .Add(DBEdit_TipoCredito, "DBEdit_TipoCredito", {DS_Item, "CODIGO_TIPO_CREDITO_PISCOFINS"}, 60)
        .Lookup(B_TipoCredito, "B_TipoCredito")
        .Add(DBText_TipoCredito, "DBText_TipoCredito", {DS_Item, "DESCRICAO_TIPO_CREDITO"});
    pis.Row(QT_TR_NOOP("Situação Tributária"))
        .Add(DBEdit_SituacaoPisCofins, "DBEdit_SituacaoPisCofins", {DS_Item, "SITUACAO_TRIBUTARIA_PIS"}, 60)
        .Lookup(B_SituacaoPisCofins, "B_SituacaoPisCofins")
        .Add(DBText_SituacaoPisCofins, "DBText_SituacaoPisCofins", {DS_Item, "DESCRICAO_SITUACAO_PIS"});
    pis.Row(QT_TR_NOOP("Base Cálculo PIS")).Add(DBEdit_BasePis, "DBEdit_BasePis", {DS_Item, "BASE_CALCULO_PIS"}, 110);
    pis.Row(QT_TR_NOOP("Alíquota PIS"))
        .Add(DBEdit_AliquotaPis, "DBEdit_AliquotaPis", {DS_Item, "ALIQUOTA_PERCENTUAL_PIS"}, 90);
    pis.Row(QT_TR_NOOP("Valor PIS")).Add(DBEdit_ValorPis, "DBEdit_ValorPis", {DS_Item, "VALOR_PIS_NFE"}, 110);
    if (especie)
        pis.Row(QT_TR_NOOP("Base Cálculo COFINS"))
            .Add(DBEdit_BaseCofins, "DBEdit_BaseCofins", {DS_Item, "BASE_CALCULO_COFINS"}, 110);
    pis.Row(QT_TR_NOOP("Alíquota COFINS"))
        .Add(DBEdit_AliquotaCofins, "DBEdit_AliquotaCofins", {DS_Item, "ALIQUOTA_PERCENTUAL_COFINS"}, 90);
    pis.Row(QT_TR_NOOP("Valor COFINS"))
        .Add(DBEdit_ValorCofins, "DBEdit_ValorCofins", {DS_Item, "VALOR_COFINS_NFE"}, 110);
    pis.Row(QT_TR_NOOP("Crédito Presumido"))
        .Add(DBEdit_CredPresumido, "DBEdit_CredPresumido", {DS_Item, "CRED_PRESUMIDO_PISCOFINS"}, 110);
    pis.End();

    // Set last, when the chosen control exists. The cast gives the conditional a common type,
    // since TDBEdit and TDBMemo pointers do not convert to each other.
    FirstTabField = especie ? static_cast<QWidget *>(DBEdit_Especie) : DBMemo_Descricao;
}
