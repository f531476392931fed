/*
 * Lets the user key, row by row, the shipped quantity and weight of an order's items. The order
 * number can be proposed on opening, picked in the search or typed, and in each case
 * EditPedidoExit looks it up and reopens Q_Item_Pedido on it. Posting a row writes it to the
 * database in a transaction of its own, so there is no separate save step; changing the order or
 * closing the form first settles the row still being edited.
 */
#include "logistics/returns/U_DevolucaoExportacaoProdutosManual.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QLabel>

using namespace orvik;

namespace {
// The orders the return's order rules saved.
const char *const kPedidosDaDevolucao =
    "SELECT /* PRG #5123 */ p.sequencial_pedido AS \"Pedido\", p.data_emissao AS \"Data Emissão\",\n"
    "  c.razao_social AS \"Cliente\"\n"
    "FROM orvik_ven.pedido p LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
    "WHERE p.sequencial_pedido IN (SELECT numero FROM orvik.clausula_in WHERE chave = 0)";
} // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(QWidget *owner)
    : TCF_DevolucaoExportacaoProdutosManual(owner)
{
    EditPedido->OnExit = [this](QObject *s) { EditPedidoExit(s); };
    b_pedido->OnClick = [this](QObject *s) { b_pedidoClick(s); };
    Q_Item_Pedido->AfterOpen = [](Query &q) {
        for (const char *campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            q.FieldByName(QLatin1String(campo)).DisplayFormat = QStringLiteral(",0.00");
    };
    // No item is added here.
    Q_Item_Pedido->BeforeInsert = [](Query &) { Abort(); };
    // Each edited row is saved at once.
    Q_Item_Pedido->AfterPost = [](Query &q) {
        // CommitUpdates clears the pending change only after the database commit. If the commit
        // throws, the row still counts as pending.
        Transaction t(*q.GetDatabase());
        q.ApplyUpdates();
        t.Commit();
        q.CommitUpdates();
    };
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(QObject *Sender)
{
    TCF_DevolucaoExportacaoProdutosManual::FormShow(Sender);
    Query q;
    q.SQL.SetText(QString::fromUtf8(kPedidosDaDevolucao));
    q.Open();
    // Exactly one saved order is proposed and opened at once. With none or several the field
    // starts at 0 and the user picks one.
    if (q.RecordCount() == 1) {
        EditPedido->SetValue(q.Fields(0).AsFloat());
        EditPedidoExit(EditPedido);
    } else {
        EditPedido->SetValue(0);
    }
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(QObject *)
{
    if (Q_Item_Pedido->Active())
        Q_Item_Pedido->CheckBrowseMode();
    const double pedido = EditPedido->Value();
    if (pedido == 0)
        return;
    const QVariant cliente = SelectValue(
        "SELECT /* PRG #5123 */ c.razao_social FROM orvik_ven.pedido p\n"
        "JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente WHERE p.sequencial_pedido = :pedido",
        {{"pedido", pedido}});
    // Null covers an order that is not found as well as one whose client has no row or no name;
    // its items are not opened.
    if (cliente.isNull())
        return;
    Label4->setText(cliente.toString());
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName("sequencial_pedido").SetAsFloat(pedido);
    Q_Item_Pedido->Open();
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(QObject *)
{
    EditPedido->setFocus();
    const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPedidosDaDevolucao), 1, 3, 1, pgWordSearch);
    if (v.isNull())
        return;
    EditPedido->SetValue(v.toDouble());
    EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(QObject *Sender, TCloseAction &Action)
{
    // A row still in edit is posted here, which runs AfterPost and saves it before the form goes.
    if (Q_Item_Pedido->Active())
        Q_Item_Pedido->CheckBrowseMode();
    TCF_DevolucaoExportacaoProdutosManual::FormClose(Sender, Action);
}

void AbreDevolucaoExportacaoProdutosManual(QWidget *owner)
{
    auto *f = CreateForm<TF_DevolucaoExportacaoProdutosManual>(owner);
    // Releases the form however ShowModal ends, exceptions included.
    struct Libera {
        TF_DevolucaoExportacaoProdutosManual *f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->ShowModal();
}
