/*
 * Builds the incoming invoicing window on top of the order grid that the base constructor has laid
 * out, so much of it renames, rebinds or extends inherited controls. The statement texts go into
 * three template queries first, and the list and totals queries take their text from those. Data
 * sources come out of the query creation calls, which is why the lookup and the totals are bound
 * after them. The grid columns, the fifth total, the colour legend and the grid's popup menu
 * follow. The constructor makes no call to open a query and connects no click handler.
 */
#include "settlement/C_FaturamentoEntrada.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"
#include "settlement/FaturamentoSql.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Sorting by column 2 sorts on the displayed text, which begins with the padded code. For codes
// below 100 that equals code order: company 7 is shown with 07 and comes before company 12.
const char *const kEmpresas = R"SQL(SELECT /*3320*/ CODIGO_EMPRESA,
       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL AS RAZAO_SOCIAL, UF
  FROM ORVIK_FIS.EMPRESA
 WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2)SQL";

// Null flags read as 0. A null default return treatment first becomes 'SD' and then, like a stored
// 'SD', is returned as 'OC'; another code such as 'AB' passes through unchanged. A company without
// a row here yields no record, so the NVL defaults do not help in that case.
const char *const kParametrosMateriais = R"SQL(SELECT /*3320*/ NVL(ABATIMENTO_TITULO_DEVOLUCAO, 0) AS ABATIMENTO_TITULO_DEVOLUCAO,
       NVL(GERA_ADIANTAMENTO_DEVOLUCAO, 0) AS GERA_ADIANTAMENTO_DEVOLUCAO,
       NVL(GERAR_TITULO_RECEBER, 0) AS GERAR_TITULO_RECEBER,
       CASE WHEN NVL(DEVOLUCAO_MT_PRIMA_DEFAULT, 'SD') = 'SD' THEN 'OC'
            ELSE DEVOLUCAO_MT_PRIMA_DEFAULT END AS DEVOLUCAO_FINANCEIRA_DEFAULT
  FROM ORVIK_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA)SQL";

// One grid column: the field name in the list query, the untranslated caption and the width.
struct ColunaGrade {
    const char *campo;
    const char *titulo;
    int largura;
};

// The array order is the column order on screen. Field names hold accents and spaces and must
// match the query's aliases exactly.
const ColunaGrade kColunas[] = {
    {"Número Ordem Compra", QT_TRANSLATE_NOOP("TCF_FaturamentoEntrada", "Nº OC"), 70},
    {"Data", QT_TRANSLATE_NOOP("TCF_FaturamentoEntrada", "Data"), 85},
    {"Data Abate", QT_TRANSLATE_NOOP("TCF_FaturamentoEntrada", "Data Abate"), 85},
    {"Pecuarista", QT_TRANSLATE_NOOP("TCF_FaturamentoEntrada", "Pecuarista"), 280},
    {"Comprador", QT_TRANSLATE_NOOP("TCF_FaturamentoEntrada", "Comprador"), 165},
    {"Valor Total Compra", QT_TRANSLATE_NOOP("TCF_FaturamentoEntrada", "Valor Total Compra"), 130},
    {"Valor Total Acerto", QT_TRANSLATE_NOOP("TCF_FaturamentoEntrada", "Valor Total Acerto"), 130},
};

} // namespace

TCF_FaturamentoEntrada::TCF_FaturamentoEntrada(QWidget *owner) : TCF_OrdemCompra(owner)
{
    setObjectName("F_FaturamentoEntrada");
    resize(1000, 620);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Faturamento de Entrada"));

    MainTableOld = kit.NewQuery("MainTableOld", settlement::SqlFaturamentoLista());
    Q_TotalOrdemCompraOld = kit.NewQuery("Q_TotalOrdemCompraOld", settlement::SqlFaturamentoTotalOrdemCompra());
    Q_TotalGeralOld = kit.NewQuery("Q_TotalGeralOld", settlement::SqlFaturamentoTotalGeral());
    // MainTable is inherited, so its statement is replaced here instead of a new query being
    // created. The template must already hold its text at this point.
    MainTable->SQL.SetText(MainTableOld->SQL.Text());
    // The last argument receives the data source made for the query. The totals further down bind
    // to these pointers, so creation has to stay above them.
    Q_TotalOrdemCompra = kit.NewQuery("Q_TotalOrdemCompra", Q_TotalOrdemCompraOld->SQL.Text(), &DS_TotalOrdemCompra);
    Q_TotalGeral = kit.NewQuery("Q_TotalGeral", Q_TotalGeralOld->SQL.Text(), &DS_TotalGeral);
    Q_Empresa = kit.NewQuery("Q_Empresa", QString::fromUtf8(kEmpresas), &DS_Empresa);
    Q_Parametros = kit.NewQuery("Q_Parametros", "SELECT /*3320*/ FUNCAO FROM ORVIK_PEC.PARAMETROS "
                                                "WHERE CODIGO_EMPRESA = :EMPRESA");
    Q_ParametrosMateriais = kit.NewQuery("Q_ParametrosMateriais", QString::fromUtf8(kParametrosMateriais));

    // The box shows the company's name but works with its code, both columns of kEmpresas.
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1->SetListField("RAZAO_SOCIAL");

    // The state buttons have no action in this window.
    for (SpeedButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        b->setEnabled(false);

    kit.Caption(B_Altera, QT_TR_NOOP("&Detalhe"));
    kit.Caption(B_Print, QT_TR_NOOP("&Carcaças"));

    for (const ColunaGrade &c : kColunas) {
        // The column is added without a title and captioned in the next call. The context string
        // there must equal the one in QT_TRANSLATE_NOOP, or the translation is not found.
        TColumn *col = DBGrid1->AddColumn(QString::fromUtf8(c.campo), QString(), c.largura);
        SetColumnCaption(DBGrid1, col, "TCF_FaturamentoEntrada", c.titulo);
    }

    // Totals: orders, bulls, cows, purchase value and settlement value.
    kit.Caption(Label1, QT_TR_NOOP("Total Ordem de Compra"));
    kit.Caption(Label2, QT_TR_NOOP("Bois"));
    kit.Caption(Label3, QT_TR_NOOP("Vacas"));
    kit.Caption(Label4, QT_TR_NOOP("Valor Total Compra"));
    // The fifth caption and value have no inherited counterpart, so they are created inside the
    // inherited totals panel.
    Label5 = kit.Make<QLabel>(Panel_Totais, "Label5");
    kit.Caption(Label5, QT_TR_NOOP("Valor Total Acerto"));
    DBText5 = kit.Make<TDBText>(Panel_Totais, "DBText5");
    DBText5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBText5->setMinimumWidth(90);
    // The cast is unchecked: the inherited panel must keep a QGridLayout. The new pair takes
    // columns 8 and 9 of row 0.
    auto *totais = static_cast<QGridLayout *>(Panel_Totais->layout());
    totais->addWidget(Label5, 0, 8);
    totais->addWidget(DBText5, 0, 9);
    QFont negrito = DBText5->font();
    negrito.setBold(true);
    // DBText5 is cast to QLabel so that both list elements have one type; without it the loop's
    // initializer list would not compile.
    for (QLabel *l : {static_cast<QLabel *>(Label5), static_cast<QLabel *>(DBText5)}) {
        l->setFont(negrito);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(p);
    }
    // Two queries feed the five values: the order totals give the quantity, bulls and cows, the
    // general totals give the two amounts. Each field name must match a column alias of its query.
    const std::pair<TDBText *, Bind> valores[] = {{DBText1, {DS_TotalOrdemCompra, "QUANTIDADE"}},
                                                  {DBText2, {DS_TotalOrdemCompra, "TOTAL BOI"}},
                                                  {DBText3, {DS_TotalOrdemCompra, "TOTAL VACA"}},
                                                  {DBText4, {DS_TotalGeral, "VALOR_TOTAL_COMPRA"}},
                                                  {DBText5, {DS_TotalGeral, "VALOR_TOTAL_ACERTO"}}};
    for (const auto &[texto, campo] : valores) {
        texto->SetDataSource(campo.source);
        texto->SetDataField(campo.field);
    }

    Panel_Legenda = kit.Make<QFrame>(this, "Panel_Legenda");
    auto *linha = new QHBoxLayout(Panel_Legenda);
    linha->setContentsMargins(6, 2, 6, 2);
    linha->setSpacing(14);
    Label_Legenda = kit.Legend(Panel_Legenda, "Label_Legenda", QT_TR_NOOP("Legenda"), QColor(0, 0, 128));
    // The underline is set on a copy of the heading's font, so the state labels beside it keep
    // theirs.
    QFont sublinhado = Label_Legenda->font();
    sublinhado.setUnderline(true);
    Label_Legenda->setFont(sublinhado);
    Label_Pendente = kit.Legend(Panel_Legenda, "Label_Pendente", QT_TR_NOOP("Pendente"), Qt::black);
    Label_Faturada = kit.Legend(Panel_Legenda, "Label_Faturada", QT_TR_NOOP("Faturada"), Qt::blue);
    Label_Impressa = kit.Legend(Panel_Legenda, "Label_Impressa", QT_TR_NOOP("Impressa"), QColor(0, 128, 0));
    Label_Cancelada =
        kit.Legend(Panel_Legenda, "Label_Cancelada", QT_TR_NOOP("Cancelada/Denegada"), QColor(145, 61, 4));
    for (QLabel *l : {Label_Legenda, Label_Pendente, Label_Faturada, Label_Impressa, Label_Cancelada})
        linha->addWidget(l);
    linha->addStretch(1);
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    // Inserting at the index of Panel_Totais puts the legend directly above the totals. If that
    // panel were not in this layout, the index would be -1 and Qt would append the legend at the
    // end.
    formLayout->insertWidget(formLayout->indexOf(Panel_Totais), Panel_Legenda);

    CheckBox1 = kit.Make<TCheckBox>(this, "CheckBox1");
    kit.Caption(CheckBox1, QT_TR_NOOP("Visualizar Todos"));
    // The box is hidden but exists, so its checked state can still be set and read by code.
    CheckBox1->hide();

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Detalhe1 = NewMenuItem(PopupMenu2, "Detalhe1", QKeySequence());
    kit.Caption(Detalhe1, QT_TR_NOOP("&Detalhe"));
    Atalhos1 = NewMenuItem(PopupMenu2, "Atalhos1", QKeySequence());
    kit.Caption(Atalhos1, QT_TR_NOOP("Atalhos"));
    // Created without a key and hidden; an empty QKeySequence means no shortcut.
    Atalhos1->setVisible(false);
    SetPopupMenu(DBGrid1, PopupMenu2);
}
