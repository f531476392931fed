/*
 * Builds a two-sided form in its constructor: an origin group and a destination group of the same
 * shape, with a column of four move buttons between them. The constructor first creates the two
 * queries, because each side's grid takes its data source while it is being built, then calls
 * MontaLado once per side and lastly places the three parts in the form's layout. MontaLado stores
 * the widgets it creates in the form's own fields through the references held by Lado. The queries
 * start with empty statements and are not opened here.
 */
#include "logistics/returns/C_ExportacaoProdutosExpedidos.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/NumEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

namespace {
// One side: the order with its search and client, the item with its search
// and description, the box grid under them.
struct Lado {
    // Each member refers to one of the form's pointers, so the struct can be passed by value and
    // an assignment to l.grupo still sets GroupOrigem or GroupDestino. Initialisation is
    // positional: callers must list the pointers in exactly this order.
    QGroupBox *&grupo;
    QLabel *&rotuloPedido;
    TNumEdit *&pedido;
    SpeedButton *&pesquisaPedido;
    QLabel *&cliente;
    QLabel *&rotuloItem;
    TNumEdit *&item;
    SpeedButton *&pesquisaItem;
    QLabel *&descricaoItem;
    TcxGrid *&grade;
    TcxGridTableView *&visao;
};

void MontaLado(const FormKit &kit, QWidget *form, Lado l, const QString &sufixo, const char *titulo,
               const QString &nomes, DataSource *fonte)
{
    // The string must hold six names in this order, since n[0] to n[5] are read by position below.
    // The other names are built from sufixo: "Origem" gives GroupOrigem, lblPedOrigem,
    // lblItemOrigem and cxGridOrigem.
    const QStringList n = nomes.split(u',');   // edit, search, client label, item edit, item search, item label
    l.grupo = kit.Make<QGroupBox>(form, "Group" + sufixo);
    kit.Caption(l.grupo, titulo);
    auto *g = new QGridLayout(l.grupo);
    g->setContentsMargins(6, 6, 6, 6);
    l.rotuloPedido = kit.Make<QLabel>(l.grupo, "lblPed" + sufixo);
    kit.Caption(l.rotuloPedido, QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Pedido"));
    l.pedido = kit.Make<TNumEdit>(l.grupo, n[0]);
    // Order and item numbers are identifiers, so they take no decimals and no thousands separator:
    // 12345 is shown ungrouped.
    l.pedido->SetDecimals(0);
    l.pedido->SetShowSeparator(false);
    l.pedido->setFixedWidth(100);
    // The button is given the edit it serves, so the edit has to be created first.
    l.pesquisaPedido = kit.LookupButton(l.grupo, n[1], l.pedido);
    l.cliente = kit.Make<QLabel>(l.grupo, n[2]);
    l.cliente->setText(QStringLiteral("-"));
    l.rotuloItem = kit.Make<QLabel>(l.grupo, "lblItem" + sufixo);
    kit.Caption(l.rotuloItem, QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Item"));
    l.item = kit.Make<TNumEdit>(l.grupo, n[3]);
    l.item->SetDecimals(0);
    l.item->SetShowSeparator(false);
    l.item->setFixedWidth(100);
    l.pesquisaItem = kit.LookupButton(l.grupo, n[4], l.item);
    l.descricaoItem = kit.Make<QLabel>(l.grupo, n[5]);
    l.descricaoItem->setText(QStringLiteral("<Todos>"));
    g->addWidget(l.rotuloPedido, 0, 0);
    g->addWidget(l.pedido, 0, 1);
    g->addWidget(l.pesquisaPedido, 0, 2);
    g->addWidget(l.cliente, 0, 3);
    g->addWidget(l.rotuloItem, 1, 0);
    g->addWidget(l.item, 1, 1);
    g->addWidget(l.pesquisaItem, 1, 2);
    g->addWidget(l.descricaoItem, 1, 3);
    g->setColumnStretch(3, 1);
    // This call also fills l.visao, so the view's settings and columns can only follow it.
    l.grade = kit.Grid(l.grupo, "cxGrid" + sufixo, l.visao, "cxGrid" + sufixo + "DBTableView1", fonte);
    l.visao->SetEditing(false);
    l.visao->SetMultiSelect(true);
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {
        {"NUMERO_CAIXA", QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Número Caixa"), 95},
        {"PRODUTO", QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Produto"), 170},
        {"DATA_PRODUCAO", QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Data Produção"), 105},
        {"PESO", QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Peso"), 70},
        {"QUANTIDADE", QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Qtde"), 45},
        {"CODIGO_SIF", QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "SIF"), 45},
        {"ID_ITEM_PEDIDO_LOTE", QT_TRANSLATE_NOOP("TCF_ExportacaoProdutosExpedidos", "Seq Item Lote"), 90},
    };
    // A column's object name is the view's name followed by the field, which keeps the PESO column
    // of one side distinct from that of the other.
    for (const auto &c : colunas)
        kit.Column(l.visao, l.visao->objectName() + QLatin1String(c.campo), QLatin1String(c.campo), c.titulo, c.largura);
    // The grid spans the four columns of the rows above it and, with the row stretch, takes the
    // spare height.
    g->addWidget(l.grade, 2, 0, 1, 4);
    g->setRowStretch(2, 1);
}
} // namespace

TCF_ExportacaoProdutosExpedidos::TCF_ExportacaoProdutosExpedidos(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName("F_ExportacaoProdutosExpedidos");
    resize(1100, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Exportação de Produtos Expedidos"));

    // Their statements are set when an order is looked up (here or through the link).
    Q_Origem = kit.NewQuery("Q_Origem", QString(), &DS_Origem);
    Q_Destino = kit.NewQuery("Q_Destino", QString(), &DS_Destino);

    auto *corpo = new QHBoxLayout;
    corpo->setContentsMargins(4, 4, 4, 4);
    // DS_Origem is passed by value, so NewQuery must already have set it; otherwise the grid would
    // be built on a null source.
    MontaLado(kit, this,
              Lado{GroupOrigem, lblPedOrigem, nedtPedOrigem, btnPsqPedOrigem, lblPedidoOrigem, lblItemOrigem,
                   Edt_ItemOrigem, b_item_origem, lb_ItemOrigem, cxGridOrigem, cxGridOrigemDBTableView1},
              "Origem", QT_TR_NOOP(" Origem "),
              "nedtPedOrigem,btnPsqPedOrigem,lblPedidoOrigem,Edt_ItemOrigem,b_item_origem,lb_ItemOrigem", DS_Origem);
    MontaLado(kit, this,
              Lado{GroupDestino, lblPedDestino, nedtPedDestino, btnPsqPedDestino, lblPedidoDestino, lblItemDestino,
                   Edt_ItemDestino, b_item_destino, Lb_ItemDestino, cxGridDestino, cxGridDestinoDBTableView1},
              "Destino", QT_TR_NOOP(" Destino "),
              "nedtPedDestino,btnPsqPedDestino,lblPedidoDestino,Edt_ItemDestino,b_item_destino,Lb_ItemDestino",
              DS_Destino);

    PanelBotoes = kit.Make<QWidget>(this, "PanelBotoes");
    auto *b = new QVBoxLayout(PanelBotoes);
    b->setContentsMargins(2, 2, 2, 2);
    b->addStretch(1);
    const struct {
        // The address of the form's field, so that the loop below can store each new button in it.
        SpeedButton **botao;
        const char *nome, *texto, *dica;
    } botoes[] = {
        {&btnOrigemDestino, "btnOrigemDestino", ">", QT_TR_NOOP("Insere o registro selecionado")},
        {&btnOrigemDestinoTodos, "btnOrigemDestinoTodos", ">>", QT_TR_NOOP("Insere todos registros")},
        {&btnDestinoOrigem, "btnDestinoOrigem", "<", QT_TR_NOOP("Retorna o registro selecionado")},
        {&btnDestinoOrigemTodos, "btnDestinoOrigemTodos", "<<", QT_TR_NOOP("Retorna todos registros")},
    };
    for (const auto &x : botoes) {
        *x.botao = kit.Make<SpeedButton>(PanelBotoes, QLatin1String(x.nome));
        (*x.botao)->setText(QLatin1String(x.texto));
        (*x.botao)->setFixedSize(44, 30);
        kit.Hint(*x.botao, x.dica);
        b->addWidget(*x.botao);
    }
    b->addStretch(1);

    // Equal stretch gives both sides the same width, while the button panel keeps its own.
    corpo->addWidget(GroupOrigem, 1);
    corpo->addWidget(PanelBotoes);
    corpo->addWidget(GroupDestino, 1);
    // The cast is unchecked: it relies on the base form having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addLayout(corpo, 1);
}

// The base goes first, so the title set here is the one that remains.
void TCF_ExportacaoProdutosExpedidos::RetranslateUi()
{
    TF_Single_Form::RetranslateUi();
    setWindowTitle(tr("Exportação de Produtos Expedidos"));
}
