/*
 * Builds the dialog that edits one cattle settlement: the constructor makes the controls and a
 * query for the slaughter lots, and stops there. The settlement fields work through a data source
 * handed in by the owner, so they show and edit the current row of the owner's dataset. The lots
 * come from a query of the dialog itself, which nothing here opens and which needs :ID_ACERTO set
 * first. No button or menu item gets a handler in this code.
 */
#include "notes_in/C_NotaEntradaAcerto.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The settlement's slaughter lots; a lot is known by its key, which is also
// the number the plant gives it.
const char *const kAcertoLote = R"SQL(SELECT AL.ID_ACERTO_LOTE, AL.ID_ACERTO, AL.ID_LOTE_ABATE,
       L.DATA_ABATE DATA, L.SEQUENCIA, L.ID_LOTE_ABATE NUMERO_LOTE
  FROM ORVIK_PEC.ACERTO_LOTE AL
  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
 WHERE AL.ID_ACERTO = :ID_ACERTO
 ORDER BY AL.ID_ACERTO_LOTE)SQL";

} // namespace

// Acerto is stored as a plain pointer in the initializer list, before the body binds fields to it.
// The dialog neither creates nor deletes it, so it has to outlive the dialog.
TCF_NotaEntradaAcerto::TCF_NotaEntradaAcerto(QWidget *owner, DataSource *Acerto)
    : TF_DetailGrid5(owner), DS_Acerto(Acerto)
{
    setObjectName("F_NotaEntradaAcerto");
    resize(620, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes do Acerto"));

    // NewQuery also fills DS_AcertoLote through the pointer passed last. It has to run before the
    // lots grid below is bound, or the grid would get a null source.
    Q_AcertoLote = kit.NewQuery("Q_AcertoLote", QString::fromUtf8(kAcertoLote), &DS_AcertoLote);

    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Acerto = kit.Page(PageControl1, "TS_Acerto", QT_TR_NOOP("&Acerto"));
    TS_Lotes = kit.Page(PageControl1, "TS_Lotes", QT_TR_NOOP("&Lotes"));

    // Add and Lookup take the member pointers by reference and fill them, so a control exists only
    // after its row has run. That is why hints and FirstTabField come later than the rows they
    // refer to.
    FormRows a(kit, TS_Acerto);
    a.Row(QT_TR_NOOP("Data")).Add(DBEdit_Data, "DBEdit_Data", {DS_Acerto, "DATA"}, 100);
    a.Row(QT_TR_NOOP("Usuário")).Add(DBEdit_Usuario, "DBEdit_Usuario", {DS_Acerto, "USUARIO"}, 160);
    a.Row(QT_TR_NOOP("Ordem de Compra"))
        .Add(DBEdit_OrdemCompra, "DBEdit_OrdemCompra", {DS_Acerto, "ID_ORDEM_COMPRA_GADO"}, 100)
        .Lookup(B_OrdemCompra, "B_OrdemCompra");
    kit.Hint(B_OrdemCompra, QT_TR_NOOP("Pesquisa Ordem de Compra"));
    // The user edits the key; the text beside it is DESCRICAO, which the editor's select joins
    // from the property table. The editor's insert and update statements write the key but not
    // this text.
    a.Row(QT_TR_NOOP("Propriedade Rural"))
        .Add(DBEdit_Propriedade, "DBEdit_Propriedade", {DS_Acerto, "ID_PROPRIEDADE_RURAL"}, 100)
        .Lookup(B_Propriedade, "B_Propriedade")
        .Description(DBText_Propriedade, "DBText_Propriedade", {DS_Acerto, "DESCRICAO"});
    a.Row(QT_TR_NOOP("Despesas Acessorias - Adicional de Custo"))
        .Add(DBEdit_IcmsOrigem, "DBEdit_IcmsOrigem", {DS_Acerto, "ICMS_ORIGEM"}, 130);
    a.Row(QT_TR_NOOP("Subtotal")).Add(DBEdit_ValorBruto, "DBEdit_ValorBruto", {DS_Acerto, "VALOR_BRUTO"}, 130);
    // The Funrural captions come from the parameters when the dialog shows.
    a.Row(Label_Funrural, QT_TR_NOOP("Desconto"), "Label_Funrural")
        .Add(DBEdit_ValorFunrural, "DBEdit_ValorFunrural", {DS_Acerto, "VALOR_FUNRURAL"}, 130);
    a.Row(QT_TR_NOOP("Adiantamento"))
        .Add(DBEdit_Adiantamento, "DBEdit_Adiantamento", {DS_Acerto, "VALOR_ADIANTAMENTO"}, 130);
    a.Row(QT_TR_NOOP("Total Líquido"))
        .Add(DBEdit_ValorLiquido, "DBEdit_ValorLiquido", {DS_Acerto, "VALOR_LIQUIDO"}, 130);
    a.Row(Label_AliquotaFunrural, QT_TR_NOOP("Alíquota Desconto"), "Label_AliquotaFunrural")
        .Add(DBEdit_AliquotaFunrural, "DBEdit_AliquotaFunrural", {DS_Acerto, "ALIQUOTA_FUNRURAL"}, 130);
    a.Row(Label_Despesa, QT_TR_NOOP("Despesa"), "Label_Despesa")
        .Add(DBEdit_Despesas, "DBEdit_Despesas", {DS_Acerto, "VALOR_DESPESAS"}, 130);
    a.Row(QT_TR_NOOP("Nota Fiscal do Produtor"))
        .Add(DBEdit_NotaFiscalProdutor, "DBEdit_NotaFiscalProdutor", {DS_Acerto, "NOTA_FISCAL_PRODUTOR"}, 300)
        .Lookup(B_NotaFiscalProdutor, "B_NotaFiscalProdutor")
        .Add(B_LimpaNotaFiscalProdutor, "B_LimpaNotaFiscalProdutor", 60)
        .Text(QT_TR_NOOP("Limpa"));
    kit.Hint(B_NotaFiscalProdutor, QT_TR_NOOP("Pesquisa Nota Fiscal do Produtor"));
    kit.Hint(B_LimpaNotaFiscalProdutor, QT_TR_NOOP("Limpa as notas fiscais do produtor"));
    // The group's rows are added through their own FormRows, and the outer form is ended after
    // them.
    FormRows icms = a.Group(GroupBox_Icms, "GroupBox_Icms", QT_TR_NOOP("&Demonstrativo de Crédito de ICMS - Gado"));
    icms.Row(QT_TR_NOOP("Data")).Add(DBDateEdit_DataIcms, "DBDateEdit_DataIcms", {DS_Acerto, "DATA_ICMS"}, 120);
    icms.Row(QT_TR_NOOP("Espécie")).Add(DBEdit_EspecieIcms, "DBEdit_EspecieIcms", {DS_Acerto, "ESPECIE_ICMS"}, 100);
    icms.Row(QT_TR_NOOP("Município")).Add(DBEdit_CidadeIcms, "DBEdit_CidadeIcms", {DS_Acerto, "CIDADE_ICMS"});
    a.End();

    auto *lotes = new QVBoxLayout(TS_Lotes);
    auto *barra = new QHBoxLayout;
    barra->setSpacing(4);
    B_IncluirLote = kit.TextButton(TS_Lotes, "B_IncluirLote", QT_TR_NOOP("Incluir Lote"), 110);
    B_ExcluirLote = kit.TextButton(TS_Lotes, "B_ExcluirLote", QT_TR_NOOP("Excluir Lote"), 110);
    barra->addWidget(B_IncluirLote);
    barra->addWidget(B_ExcluirLote);
    barra->addStretch(1);
    lotes->addLayout(barra);
    DBGrid_Lotes = kit.Make<TDBGrid>(TS_Lotes, "DBGrid_Lotes");
    DBGrid_Lotes->SetDataSource(DS_AcertoLote);
    // The grid just displays the lots: their query gets no update object here, and adding or
    // removing goes through the two buttons above.
    DBGrid_Lotes->setReadOnly(true);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    // The caption is passed translated for display, and again as source text with its context,
    // which a later lookup in another language needs. "Lote" and "Número Lote" show the same
    // number, since the query joins on ID_LOTE_ABATE and returns it twice: lot 57 shows 57 in
    // both.
    for (const Coluna &c : {Coluna{"ID_LOTE_ABATE", QT_TR_NOOP("Lote"), 80},
                            Coluna{"NUMERO_LOTE", QT_TR_NOOP("Número Lote"), 100},
                            Coluna{"SEQUENCIA", QT_TR_NOOP("Sequencia"), 90}, Coluna{"DATA", QT_TR_NOOP("Data"), 100}})
        SetColumnCaption(DBGrid_Lotes, DBGrid_Lotes->AddColumn(c.campo, kit.Tr(c.titulo), c.largura), kit.Context(),
                         c.titulo);
    lotes->addWidget(DBGrid_Lotes, 1);
    PopupMenu_Lotes = new QMenu(this);
    PopupMenu_Lotes->setObjectName("PopupMenu_Lotes");
    VisualizadadosReais1 =
        NewMenuItem(PopupMenu_Lotes, "VisualizadadosReais1", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F12));
    kit.Caption(VisualizadadosReais1, QT_TR_NOOP("Visualiza dados Reais"));
    VisualizadadosReais1->setVisible(false);
    SetPopupMenu(DBGrid_Lotes, PopupMenu_Lotes);

    // Points at the purchase order, the third row, not at the date that heads the form. The edit
    // must already exist at this point.
    FirstTabField = DBEdit_OrdemCompra;
}
