/*
 * Builds the order search window in its constructor and does no searching itself: no query is
 * opened here and no click is handled. The queries come first, because the species source made
 * with them is handed to the combo further down. The toolbar button and the shortcut menu follow,
 * then the three pages, each filled through its own FormRows and closed with End. A control's
 * pointer stays null until the call that creates it, so the loops over controls must come after
 * the rows.
 */
#include "purchase/C_OrdemCompraPesquisa.h"

#include "framework/db/Query.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"

#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>

using namespace orvik;

namespace {

// A whole code: no decimals, no thousands separator.
void codigo(TNumEdit *e)
{
    e->SetDecimals(0);
    e->SetShowSeparator(false);
}

} // namespace

TCF_OrdemCompraPesquisa::TCF_OrdemCompraPesquisa(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_OrdemCompraPesquisa");
    // setWindowFlags replaces the whole set, so the close button has to be listed here; minimise
    // and maximise are left out. Qt hides a visible widget when its flags change, so this belongs
    // before the first show.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(420, 300);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Pesquisa Ordem de Compra"));

    // Both ids are scalar subqueries over DUAL, so one row comes back even when a code is not
    // found; that column is then null.
    Q_Tipo_Entidade = kit.NewQuery(
        "Q_Tipo_Entidade",
        "SELECT /*PRG# 3363*/ (SELECT id_tipo_entidade FROM orvik_ven.tipo_entidade "
        "         WHERE codigo_tipo_entidade = :CODIGO_TIPO_ASSESSOR) AS \"Assessor\",\n"
        "       (SELECT id_tipo_entidade FROM orvik_ven.tipo_entidade "
        "         WHERE codigo_tipo_entidade = :CODIGO_TIPO_PECUARISTA) AS \"Pecuarista\" FROM DUAL");
    // The parameter is compared with codigo_entidade, not with id_entidade, which is a result of
    // the lookup.
    Q_Entidade = kit.NewQuery("Q_Entidade", "SELECT /*PRG# 3363*/ id_entidade, codigo_entidade, nome "
                                            "FROM orvik_ven.entidade WHERE codigo_entidade = :ENTIDADE");
    // The added row with id 0 has ordem 0 and the real species have 1, so '<Todas>' stays on top
    // and the rest follow by description.
    Q_EspecieGado = kit.NewQuery("Q_EspecieGado",
                                 "SELECT /*PRG# 3363*/ id_especie_gado, descricao FROM (\n"
                                 "  SELECT 0 AS id_especie_gado, '<Todas>' AS descricao, 0 AS ordem FROM DUAL\n"
                                 "  UNION ALL\n"
                                 "  SELECT id_especie_gado, descricao, 1 FROM orvik_pec.especie_gado) x\n"
                                 "ORDER BY ordem, descricao",
                                 &DS_EspecieGado);

    SpeedButton1 = kit.Button(ToolBar1, "SpeedButton1", QT_TR_NOOP("&Localizar"),
                              QT_TR_NOOP("Localizar informações - Use F9"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Esc and F9 are attached to these menu items, not to the toolbar button, so dropping the menu
    // would drop both keys.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Sair1 = NewMenuItem(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    kit.Caption(Sair1, QT_TR_NOOP("&Sair"));
    Localizar1 = NewMenuItem(PopupMenu1, "Localizar1", QKeySequence(Qt::Key_F9));
    kit.Caption(Localizar1, QT_TR_NOOP("&Localizar"));
    SetPopupMenu(this, PopupMenu1);

    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Detalhes = kit.Page(PageControl1, "TS_Detalhes", QT_TR_NOOP("Detalhes"));
    TS_Periodo = kit.Page(PageControl1, "TS_Periodo", QT_TR_NOOP("Período"));
    TS_Situacao = kit.Page(PageControl1, "TS_Situacao", QT_TR_NOOP("Situação"));

    FormRows detalhes(kit, TS_Detalhes);
    detalhes.Row(QT_TR_NOOP("Número OC")).Add(NumEdit6, "NumEdit6", 90);
    detalhes.Row(QT_TR_NOOP("Assessor"))
        .Add(NumEdit4, "NumEdit4", 90)
        .Lookup(SpeedButton2, "SpeedButton2")
        .Hint(QT_TR_NOOP("Pesquisa assessores"))
        .Add(Label6, "Label6");
    detalhes.Row(QT_TR_NOOP("Espécie")).Add(DBLookupComboBox1, "DBLookupComboBox1");
    detalhes.Row(QT_TR_NOOP("Pecuarista OC"))
        .Add(NumEdit5, "NumEdit5", 90)
        .Lookup(SpeedButton3, "SpeedButton3")
        .Hint(QT_TR_NOOP("Pesquisa proprietários"))
        .Add(Label7, "Label7");
    detalhes.Row(QT_TR_NOOP("Pecuarista Nota"))
        .Add(NumEdit1, "NumEdit1", 90)
        .Lookup(SpeedButton4, "SpeedButton4")
        .Hint(QT_TR_NOOP("Pesquisa proprietários"))
        .Add(Label8, "Label8");
    detalhes.End();
    for (TNumEdit *e : {NumEdit6, NumEdit4, NumEdit5, NumEdit1})
        codigo(e);
    // Both field names must match columns of Q_EspecieGado; picking '<Todas>' yields the key 0.
    DBLookupComboBox1->SetListSource(DS_EspecieGado);
    DBLookupComboBox1->SetKeyField("ID_ESPECIE_GADO");
    DBLookupComboBox1->SetListField("DESCRICAO");

    FormRows periodo(kit, TS_Periodo);
    periodo.Line(CheckBox7, "CheckBox7").Text(QT_TR_NOOP("Selecionar Data"));
    periodo.Line(RadioGroup1, "RadioGroup1")
        .Items({QT_TR_NOOP("Ordem de Compra"), QT_TR_NOOP("Abate"), QT_TR_NOOP("Fechamento"), QT_TR_NOOP("Emissão")},
               {}, 2);
    // The items were given no stored values (the empty braces), so a choice is known only by its
    // position: counting from zero, 1 is "Abate".
    RadioGroup1->SetItemIndex(1);
    periodo.Row(QT_TR_NOOP("Data Inicial")).Add(cxDateEdit1, "cxDateEdit1", 110);
    periodo.Row(QT_TR_NOOP("Data Final")).Add(cxDateEdit2, "cxDateEdit2", 110);
    periodo.End();
    // The controls are of different classes, so each is cast to QWidget to give the list a single
    // type. They start disabled, and the "Selecionar Data" box is not ticked here.
    for (QWidget *w : {static_cast<QWidget *>(RadioGroup1), static_cast<QWidget *>(cxDateEdit1),
                       static_cast<QWidget *>(cxDateEdit2)})
        w->setEnabled(false);

    FormRows situacao(kit, TS_Situacao);
    situacao.Line(CheckBox1, "CheckBox1").Text(QT_TR_NOOP("Pendentes"));
    situacao.Line(CheckBox2, "CheckBox2").Text(QT_TR_NOOP("Fechadas"));
    situacao.Line(CheckBox3, "CheckBox3").Text(QT_TR_NOOP("Recebidas"));
    situacao.Line(CheckBox4, "CheckBox4").Text(QT_TR_NOOP("Calculadas"));
    situacao.Line(CheckBox5, "CheckBox5").Text(QT_TR_NOOP("Aprovadas"));
    situacao.Line(CheckBox6, "CheckBox6").Text(QT_TR_NOOP("Canceladas"));
    situacao.End();
    // A new search starts with the first three states ticked; the other three are left as they
    // were created.
    for (TCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        c->SetChecked(true);
}
