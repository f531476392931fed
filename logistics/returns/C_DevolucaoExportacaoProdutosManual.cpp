/*
 * Builds a form that lists the items of one order and lets two of their figures be typed over. The
 * constructor creates the query first, then the update statement on it, then the grid on the
 * query's data source, and each step needs the one before. Edits travel from the grid through
 * DS_Item_Pedido to Q_Item_Pedido and are written by Upd_Item. The constructor gives
 * :sequencial_pedido no value, so the order must be supplied before items can load.
 */
#include "logistics/returns/C_DevolucaoExportacaoProdutosManual.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/NumEdit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

TCF_DevolucaoExportacaoProdutosManual::TCF_DevolucaoExportacaoProdutosManual(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName("F_DevolucaoExportacaoProdutosManual");
    resize(640, 420);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Exportação dos Produtos Expedidos - Manual"));

    // SEQUENCIAL_ITEM_PEDIDO is not a grid column but must stay in the SELECT, since the update
    // finds its row by it. The last argument fills DS_Item_Pedido, which the grid takes further
    // down.
    Q_Item_Pedido = kit.NewQuery(
        "Q_Item_Pedido",
        "SELECT /* PRG #5123 */ p.codigo_produto, p.descricao, i.sequencial_item_pedido, i.quantidade_expedido,\n"
        "  i.quantidade_peso, i.quantidade_faturar\n"
        "FROM orvik_ven.item_pedido i JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
        "WHERE i.sequencial_pedido = :sequencial_pedido\n"
        "ORDER BY p.codigo_produto",
        &DS_Item_Pedido);
    // The quantity to invoice follows the shipped quantity typed; items are neither added nor removed here.
    UpdateSqlSpec spec{"ORVIK_VEN.ITEM_PEDIDO",
                       {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_FATURAR"},
                       {"SEQUENCIAL_ITEM_PEDIDO"},
                       {{"QUANTIDADE_FATURAR", ":QUANTIDADE_EXPEDIDO"}}};
    spec.insert = false;
    spec.remove = false;
    // If 8 is typed over a shipped quantity of 10, QUANTIDADE_FATURAR is written as 8 too,
    // whatever it held before.
    Upd_Item = NewUpdateSql(this, Q_Item_Pedido, spec);
    Upd_Item->setObjectName("Upd_Item");

    auto *topo = new QHBoxLayout;
    topo->setContentsMargins(6, 4, 6, 4);
    topo->setSpacing(6);
    Label1 = kit.Make<QLabel>(this, "Label1");
    kit.Caption(Label1, QT_TR_NOOP("Pedido"));
    EditPedido = kit.Make<TNumEdit>(this, "EditPedido");
    EditPedido->SetDecimals(0);
    EditPedido->setFixedWidth(110);
    b_pedido = kit.LookupButton(this, "b_pedido", EditPedido);
    Label4 = kit.Make<QLabel>(this, "Label4");
    Label4->setText(QStringLiteral("-"));
    topo->addWidget(Label1);
    topo->addWidget(EditPedido);
    topo->addWidget(b_pedido);
    topo->addWidget(Label4, 1);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_Item_Pedido);
    const struct {
        const char *campo, *titulo;
        int largura;
        bool editavel;
    } colunas[] = {
        {"CODIGO_PRODUTO", QT_TR_NOOP("Código"), 80, false},
        {"DESCRICAO", QT_TR_NOOP("Produto"), 290, false},
        {"QUANTIDADE_EXPEDIDO", QT_TR_NOOP("Quantidade"), 100, true},
        {"QUANTIDADE_PESO", QT_TR_NOOP("Peso"), 100, true},
    };
    // The table drives the grid: campo must name a column of the query, and editavel is inverted
    // into the column's read-only flag.
    for (const auto &c : colunas) {
        TColumn *col = DBGrid1->AddColumn(c.campo, QString(), c.largura);
        col->SetReadOnly(!c.editavel);
        SetColumnCaption(DBGrid1, col, kit.Context(), c.titulo);
    }
    // The two columns typed in are tinted.
    DBGrid1->OnDrawColumnCell = [](QObject *, CellDraw &cell) {
        // The tint follows the read-only flag, so QUANTIDADE_PESO is coloured and DESCRICAO is
        // not. Selected cells are left out to keep their highlight.
        if (cell.Column && !cell.Column->ReadOnly() && !cell.Selected)
            cell.Background = QColor(255, 255, 204);
    };

    // The cast is unchecked: it relies on the base class having installed a vertical box layout.
    auto *v = static_cast<QVBoxLayout *>(layout());
    v->addLayout(topo);
    v->addWidget(DBGrid1, 1);
}

void TCF_DevolucaoExportacaoProdutosManual::RetranslateUi()
{
    TF_Single_Form::RetranslateUi();
    // Keep this literal equal to the one passed to kit.Title, or the title will change when the
    // texts are reloaded.
    setWindowTitle(tr("Exportação dos Produtos Expedidos - Manual"));
}
