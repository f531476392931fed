/*
 * Builds the order entry form used with returns, with its queries, bound controls and layouts, in
 * one constructor. The header, the discounts and two of the three notes are bound to the data
 * source of the order object passed in, while the item grid, the weight and the client's credit
 * come from queries created here. The queries come first because creating them supplies the data
 * sources that later controls are bound to. The constructor only prepares: it sets the SQL, but
 * gives the parameters no values and contains no step that opens a query.
 */
#include "logistics/returns/C_DevolucaoDigitacaoPedido.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/NumEdit.h"
#include "logistics/returns/PedidoDevolucao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {
// The item's line value: net weight for items by unit ('U'), quantity for the others.
const char *const kValorLinha = "CASE WHEN i.tipo_unidade_medida = 'U'\n"
                                "  THEN i.quantidade * COALESCE(p.peso_liquido, 0) * i.valor_unitario\n"
                                "  ELSE i.quantidade * i.valor_unitario END";
} // namespace

// The order object is kept as a plain pointer and its DS_Pedido is read at once, so it must not be
// null. The controls stay bound to that data source, so the order has to remain alive while the
// form uses it.
TCF_DevolucaoDigitacaoPedido::TCF_DevolucaoDigitacaoPedido(QWidget *owner, logistics::PedidoDevolucao *pedido)
    : TF_DetailGrid2(owner), Pedido(pedido)
{
    setObjectName("F_DevolucaoDigitacaoPedido");
    resize(980, 720);
    // QT_TR_NOOP only marks texts for extraction. The kit receives the source text and, through
    // the meta object, the class whose translation context applies.
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Digitação Pedido"));
    b_devolucao = kit.Button(ToolBar1, "b_devolucao", QT_TR_NOOP("&Devolução"));
    // Starts hidden; code that offers the return step has to show it.
    b_devolucao->setVisible(false);

    // Each NewQuery below also receives the address of a data source member. DS_Credito_Cliente,
    // DS_Peso and DS_Item_Pedido are read further down, so moving these calls after the controls
    // would bind them to pointers not yet set.
    DataSource *const pd = Pedido->DS_Pedido;

    // Working queries.
    Q_VerificaPermissao = kit.NewQuery("Q_VerificaPermissao",
                                       "SELECT /*PRG #5122*/ f.visualizar_pedidos, f.alterar_pedidos\n"
                                       "FROM orvik_rh.funcionario f\n"
                                       "WHERE UPPER(TRIM(f.username)) = UPPER(TRIM(:USUARIO))",
                                       &DS_VerificaPermissao);
    // The left join keeps an entity that has no client record: the row still comes back, with a
    // null CODIGO_CLIENTE and TEM_SECAO 0. An empty result therefore means that the entity code
    // itself is unknown.
    Q_Cliente = kit.NewQuery("Q_Cliente",
                             "SELECT /*PRG#270*/ e.id_entidade, c.codigo_cliente, c.cgc AS cgc_matriz,\n"
                             "  (SELECT COUNT(*) FROM orvik_ven.secao_comercial_cliente s\n"
                             "    WHERE s.codigo_cliente = c.codigo_cliente) AS tem_secao\n"
                             "FROM orvik_ven.entidade e LEFT JOIN orvik_fin.cliente c ON c.id_entidade = e.id_entidade\n"
                             "WHERE e.codigo_entidade = :CODIGO_ENTIDADE",
                             &DS_Cliente);
    Q_Entidade = kit.NewQuery("Q_Entidade",
                              "SELECT /*PRG #5122*/ e.id_entidade FROM orvik_ven.entidade e\n"
                              "WHERE e.codigo_entidade = :CODIGO_ENTIDADE",
                              &DS_Entidade);
    // SALDO is the credit limit less open debt and pending orders. With a limit of 10000, open
    // titles of 2500, pre-dated cheques of 500 and pending orders of 3000, DEBITO is 3000 and
    // SALDO 4000; it can go negative. The inner select exists so the outer one can reuse its
    // aliases, and the COALESCE calls turn a sum over no rows into 0 instead of a null that would
    // blank the balance.
    Q_Credito_Cliente = kit.NewQuery(
        "Q_Credito_Cliente",
        "SELECT /*PRG #5122*/ x.descricao, x.limite_pedido, x.limite_credito, x.debito,\n"
        "  x.limite_credito - x.debito - x.pendentes AS saldo\n"
        "FROM (SELECT sc.descricao, COALESCE(c.limite_pedido, 0) AS limite_pedido,\n"
        "        COALESCE(c.limite_credito, 0) AS limite_credito,\n"
        "        COALESCE((SELECT SUM(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber))\n"
        "                    FROM orvik_fin.titulo_receber t WHERE t.codigo_cliente = c.codigo_cliente), 0)\n"
        "        + COALESCE((SELECT SUM(pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CURRENT_DATE))\n"
        "                      FROM orvik_fin.cheque_pre ch WHERE ch.codigo_cliente = c.codigo_cliente), 0) AS debito,\n"
        "        COALESCE(pkg_cliente.pedidos_pendentes(c.codigo_cliente, :CODIGO_EMPRESA, :SEQUENCIAL_PEDIDO), 0)\n"
        "          AS pendentes\n"
        "      FROM orvik_fin.cliente c\n"
        "      LEFT JOIN orvik_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente\n"
        "      WHERE c.codigo_cliente = :CODIGO_CLIENTE) x",
        &DS_Credito_Cliente);
    // Fixes the parameter types before any value is assigned.
    for (const char *n : {"CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "CODIGO_CLIENTE"})
        Q_Credito_Cliente->ParamByName(QLatin1String(n)).DataType = FieldType::Float;
    // PESO_BRUTO here is a sum of net weights. The quantity of a 'P' item already is its weight,
    // and the others are multiplied by the product's net weight: 10 kg plus 4 units of 2.5 kg give
    // 20. A product without a weight counts as 0, and an order without items gives 0, not null.
    Q_Peso = kit.NewQuery("Q_Peso",
                          "SELECT /*PRG #5122*/ COALESCE(SUM(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade\n"
                          "  ELSE i.quantidade * COALESCE(p.peso_liquido, 0) END), 0) AS peso_bruto\n"
                          "FROM orvik_ven.item_pedido i JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
                          "WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO",
                          &DS_Peso);
    // The line value replaces both %1 marks, so lines and total share one formula: 10 units of 1.5
    // kg at 20.00 give 300.00, while 10 kg at 20.00 give 200.00. The total rounds the sum of
    // unrounded lines and may differ from the sum shown: two lines of 10.004 appear as 10.00 each,
    // with a total of 20.01. TIPO_UNIDADE_MEDIDA holds UN or KG in this dataset, while the formula
    // tests the table's own U.
    Q_Item_Pedido = kit.NewQuery(
        "Q_Item_Pedido",
        QStringLiteral(
            "SELECT /*PRG #5122*/ i.sequencial_item_pedido, i.sequencial_produto, i.sequencial_pedido, i.quantidade,\n"
            "  i.valor_unitario, i.valor_unitario_tabela, i.preco_custo, i.peso_minimo_negociado,\n"
            "  i.valor_unitario_minimo, i.quantidade_faturamento, i.unidade_medida_faturamento,\n"
            "  i.valor_unitario_faturamento, i.data_validade, i.desconto, i.modo_embarque,\n"
            "  CASE i.tipo_unidade_medida WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' ELSE i.tipo_unidade_medida END\n"
            "    AS tipo_unidade_medida,\n"
            "  p.codigo_produto, p.descricao AS nome, p.sequencial_linha, p.peso_bruto, p.peso_liquido,\n"
            "  ROUND(%1, 2) AS valor_total, ROUND(SUM(%1) OVER (), 2) AS valor_total_geral\n"
            "FROM orvik_ven.item_pedido i JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
            "WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO AND i.sequencial_item_pedido > 0\n"
            "ORDER BY i.sequencial_item_pedido")
            .arg(QString::fromLatin1(kValorLinha)),
        &DS_Item_Pedido);
    // Lists which item columns may be written back, located by SEQUENCIAL_ITEM_PEDIDO. Product
    // data and the computed totals are left out because they are not columns of this table.
    UpdateSqlSpec itens{"ORVIK_VEN.ITEM_PEDIDO",
                        {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_UNITARIO_TABELA", "PRECO_CUSTO", "TIPO_UNIDADE_MEDIDA",
                         "VALOR_UNITARIO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
                         "PESO_MINIMO_NEGOCIADO", "VALOR_UNITARIO_MINIMO"},
                        {"SEQUENCIAL_ITEM_PEDIDO"}};
    // No insert through this query: new items must reach the table another way and then be read
    // again.
    itens.insert = false;
    UpdQ_Item_Pedido = NewUpdateSql(this, Q_Item_Pedido, itens);
    UpdQ_Item_Pedido->setObjectName("UpdQ_Item_Pedido");

    // Header.
    Panel_Cabecalho = new QWidget(this);
    Panel_Cabecalho->setObjectName("Panel_Cabecalho");
    auto *cabecalho = new QVBoxLayout(Panel_Cabecalho);
    cabecalho->setContentsMargins(0, 0, 0, 0);
    cabecalho->setSpacing(0);
    // Creates a header panel, stores it in the given pointer and stacks it, so the order of the
    // calls is the order on screen. The Maximum policy keeps a panel from growing beyond its size
    // hint; the stretch added after the last panel takes the spare height instead.
    const auto painel = [&](QWidget *&membro, const char *nome) {
        membro = new QWidget(Panel_Cabecalho);
        membro->setObjectName(QLatin1String(nome));
        membro->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        cabecalho->addWidget(membro);
        return membro;
    };
    // These three panels are always part of the header, so locals are enough. The region, team and
    // section panels are kept in members instead.
    QWidget *Panel_Empresa = nullptr, *Panel_Partes = nullptr, *Panel_Condicoes = nullptr;
    FormRows empresa(kit, painel(Panel_Empresa, "Panel_Empresa"));
    empresa.Row(QT_TR_NOOP("Empresa"))
        .Add(DBEdit2, "DBEdit2", {pd, "CODIGO_EMPRESA"}, 70)
        .Lookup(SpeedButton1, "SpeedButton1")
        .Description(DBText14, "DBText14", {pd, "RAZAO_SOCIAL"});
    empresa.Row(QT_TR_NOOP("Pedido")).Add(DBText13, "DBText13", {pd, "NUMERO_PEDIDO"}, 140);
    empresa.Row(QT_TR_NOOP("Data")).Add(DBText15, "DBText15", {pd, "DATA_EMISSAO"}, 140);
    // The check box takes the place of a caption; the date edit added next has no Row call of its
    // own and so continues this row.
    empresa.Row().Add(CheckBox1, "CheckBox1").Text(QT_TR_NOOP("Data Entrega"));
    empresa.Add(AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1", {pd, "DATA_ENTREGA"}, 120);
    empresa.End();
    DBText13->setStyleSheet(QStringLiteral("color: red; font-size: 16pt; font-weight: bold;"));

    // Region, team and section each have a panel of their own, so one can be hidden without
    // touching its neighbours; the layout then closes the gap.
    FormRows regiao(kit, painel(Panel_RegiaoVenda, "Panel_RegiaoVenda"));
    regiao.Row(QT_TR_NOOP("Região de Venda"))
        .Add(DBEdit7, "DBEdit7", {pd, "SEQUENCIAL_REGIAO_VENDA"}, 70)
        .Lookup(SpeedButton2, "SpeedButton2")
        .Description(DBText17, "DBText17", {pd, "REGIAO_VENDA"});
    regiao.End();
    FormRows equipe(kit, painel(Panel_EquipeVenda, "Panel_EquipeVenda"));
    equipe.Row(QT_TR_NOOP("Equipe de Venda"))
        .Add(dbEquipeVenda, "dbEquipeVenda", {pd, "CODIGO_EQUIPE_VENDA"}, 70)
        .Lookup(b_EquipeVenda, "b_EquipeVenda")
        .Description(DBText31, "DBText31", {pd, "DESCRICAO_EQUIPE_VENDA"});
    equipe.End();

    FormRows partes(kit, painel(Panel_Partes, "Panel_Partes"));
    partes.Row(QT_TR_NOOP("Agente"))
        .Add(DBEdit1, "DBEdit1", {pd, "CODIGO_ENTIDADE_REPRESENTANTE"}, 70)
        .Lookup(b_representante, "b_representante")
        .Description(DBText19, "DBText19", {pd, "NOME_FANTASIA_REPRESENTANTE"});
    partes.Row(QT_TR_NOOP("Cliente"))
        .Add(DBEdit4, "DBEdit4", {pd, "CODIGO_ENTIDADE_CLIENTE"}, 70)
        .Lookup(b_Cliente, "b_Cliente")
        .Description(DBText18, "DBText18", {pd, "NOME_FANTASIA_CLIENTE"});
    partes.End();
    FormRows secao(kit, painel(Panel_Secao, "Panel_Secao"));
    secao.Row(QT_TR_NOOP("Seção"))
        .Add(DBEdit9, "DBEdit9", {pd, "ID_SECAO_COMERCIAL"}, 70)
        .Lookup(b_secao, "b_secao")
        .Description(DBText30, "DBText30", {pd, "DESCRICAO_SECAO_COMERCIAL"});
    secao.End();
    FormRows condicoes(kit, painel(Panel_Condicoes, "Panel_Condicoes"));
    condicoes.Row(QT_TR_NOOP("Categoria"))
        .Add(DBEdit3, "DBEdit3", {pd, "SEQUENCIAL_CATEGORIA_PEDIDO"}, 70)
        .Lookup(B_Categoria, "B_Categoria")
        .Description(DBText1, "DBText1", {pd, "DESCRICAO_CATEGORIA"});
    condicoes.Row(QT_TR_NOOP("Tabela Preço"))
        .Add(DBEdit5, "DBEdit5", {pd, "NUMERO_TABELA"}, 70)
        .Lookup(B_TabelaPreco, "B_TabelaPreco")
        .Description(DBText3, "DBText3", {pd, "DESCRICAO_TABELA_PRECO"});
    condicoes.Row(QT_TR_NOOP("Condição Pagamento"))
        .Add(DBEdit6, "DBEdit6", {pd, "CODIGO_CONDICAO_PAGAMENTO"}, 70)
        .Lookup(B_CondicaoPagamento, "B_CondicaoPagamento")
        .Description(DBText4, "DBText4", {pd, "DESCRICAO_CONDICAO_PAGAMENTO"});
    condicoes.Row(QT_TR_NOOP("Espécie Pagamento"))
        .Add(DBEdit11, "DBEdit11", {pd, "ID_ESPECIE_COBRANCA"}, 70)
        .Lookup(B_EspeciePagamento, "B_EspeciePagamento")
        .Description(DBText5, "DBText5", {pd, "DESCRICAO_ESPECIE_COBRANCA"});
    condicoes.End();
    cabecalho->addStretch(1);

    // The client's situation beside the header.
    auto *lado = new QWidget(this);
    lado->setObjectName("Panel_Situacao");
    FormRows situacao(kit, lado);
    FormRows credito = situacao.Group(GroupBox4, "GroupBox4", QT_TR_NOOP("Situação do Cliente "));
    DataSource *const cc = DS_Credito_Cliente;
    credito.Line(DBTextSituacao, "DBTextSituacao", {cc, "DESCRICAO"});
    credito.Row(QT_TR_NOOP("Limite p/ Pedido")).Add(DBTextLimitePedido, "DBTextLimitePedido", {cc, "LIMITE_PEDIDO"});
    credito.Row(QT_TR_NOOP("Limite Crédito")).Add(DBTextLimiteCredito, "DBTextLimiteCredito", {cc, "LIMITE_CREDITO"});
    credito.Row(QT_TR_NOOP("Débito")).Add(DBTextDebito, "DBTextDebito", {cc, "DEBITO"});
    credito.Row(QT_TR_NOOP("Saldo")).Add(DBTextSaldo, "DBTextSaldo", {cc, "SALDO"});
    // Weight and total come from two different queries, Q_Peso and Q_Item_Pedido, and both are
    // computed in SQL. After a change of quantity each needs its own query run again to show the
    // new figure.
    situacao.Row(QT_TR_NOOP("Peso Total Pedido")).Add(DBTextPeso, "DBTextPeso", {DS_Peso, "PESO_BRUTO"});
    // The total is repeated on each item row, so the current row will do for display; an order
    // without items has no row to read it from.
    situacao.Row(QT_TR_NOOP("Valor Total Pedido"))
        .Add(DBTextValorTotal, "DBTextValorTotal", {DS_Item_Pedido, "VALOR_TOTAL_GERAL"});
    situacao.End();
    DBTextSituacao->setAlignment(Qt::AlignCenter);
    DBTextDebito->setStyleSheet(QStringLiteral("color: red;"));
    for (TDBText *t : {DBTextLimitePedido, DBTextLimiteCredito, DBTextDebito, DBTextSaldo, DBTextPeso, DBTextValorTotal})
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Tabs.
    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Produtos = kit.Page(PageControl1, "TS_Produtos", QT_TR_NOOP("&Produtos"));
    TS_Observacoes = kit.Page(PageControl1, "TS_Observacoes", QT_TR_NOOP("&Observações"));
    TS_Descontos = kit.Page(PageControl1, "TS_Descontos", QT_TR_NOOP("Descontos"));

    DBGrid1 = kit.Make<TDBGrid>(TS_Produtos, "DBGrid1");
    DBGrid1->SetDataSource(DS_Item_Pedido);
    // The array order is the column order of the grid. A column marked editable must also be in
    // the update list of UpdQ_Item_Pedido, as the five here are, or its edits would have no column
    // to be saved to.
    const struct {
        const char *campo, *titulo;
        int largura;
        bool editavel;
    } colunas[] = {
        {"CODIGO_PRODUTO", QT_TR_NOOP("Produto"), 70, false},
        {"NOME", QT_TR_NOOP("Descrição"), 250, false},
        {"DATA_VALIDADE", QT_TR_NOOP("Validade"), 80, false},
        {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 90, true},
        {"TIPO_UNIDADE_MEDIDA", QT_TR_NOOP("Und"), 45, false},
        {"VALOR_UNITARIO", QT_TR_NOOP("Unitário"), 90, true},
        {"VALOR_TOTAL", QT_TR_NOOP("Total"), 100, false},
        {"UNIDADE_MEDIDA_FATURAMENTO", QT_TR_NOOP("Unidade Faturamento"), 130, true},
        {"QUANTIDADE_FATURAMENTO", QT_TR_NOOP("Quantidade Faturamento"), 150, true},
        {"VALOR_UNITARIO_FATURAMENTO", QT_TR_NOOP("Vr. Unitário Faturamento"), 160, true},
    };
    for (const auto &c : colunas) {
        // Added without a caption, because SetColumnCaption needs the source text together with
        // the translation context, not a finished string.
        TColumn *col = DBGrid1->AddColumn(c.campo, QString(), c.largura);
        col->SetReadOnly(!c.editavel);
        SetColumnCaption(DBGrid1, col, kit.Context(), c.titulo);
    }
    auto *botoesItens = new QVBoxLayout;
    SpeedButton4 = kit.TextButton(TS_Produtos, "SpeedButton4", QT_TR_NOOP("Exclui Item"), 130);
    b_adiciona = kit.TextButton(TS_Produtos, "b_adiciona", QT_TR_NOOP("&Adiciona Itens"), 130);
    b_Composicao = kit.TextButton(TS_Produtos, "b_Composicao", QT_TR_NOOP("&Composição"), 130);
    kit.Hint(b_Composicao, QT_TR_NOOP("Inclui Produto Composição"));
    // This list, not the order of creation, decides the column of buttons: add, composition, then
    // delete. The casts give the braced list a single element type, which the range loop requires.
    for (QWidget *b : {static_cast<QWidget *>(b_adiciona), static_cast<QWidget *>(b_Composicao),
                       static_cast<QWidget *>(SpeedButton4)})
        botoesItens->addWidget(b);
    botoesItens->addStretch(1);
    auto *produtos = new QHBoxLayout(TS_Produtos);
    produtos->setContentsMargins(4, 4, 4, 4);
    // Only the grid has a stretch factor, so it takes the extra width while the buttons keep
    // theirs.
    produtos->addWidget(DBGrid1, 1);
    produtos->addLayout(botoesItens);

    FormRows obs(kit, TS_Observacoes);
    QGroupBox *GroupBox_ObsFaturamento = nullptr, *GroupBox_ObsExpedicao = nullptr, *GroupBox_ObsRomaneio = nullptr;
    FormRows faturamento = obs.Group(GroupBox_ObsFaturamento, "GroupBox_ObsFaturamento", QT_TR_NOOP(" Obs. Faturamento "));
    faturamento.Line(DBMemo1, "DBMemo1", {pd, "OBSERVACAO_NOTA"}, 60);
    faturamento.End();
    FormRows expedicao = obs.Group(GroupBox_ObsExpedicao, "GroupBox_ObsExpedicao", QT_TR_NOOP(" Obs. Expedição "));
    expedicao.Line(DBMemo2, "DBMemo2", {pd, "OBSERVACAO"}, 60);
    expedicao.End();
    FormRows romaneio = obs.Group(GroupBox_ObsRomaneio, "GroupBox_ObsRomaneio", QT_TR_NOOP(" Obs. Romaneio "));
    // Unlike the two memos above, this one has no field: its text neither arrives nor leaves with
    // the order's data source, and other code has to fill and read it.
    romaneio.Line(Memo1, "Memo1", 60);
    romaneio.End();
    obs.End();

    FormRows descontos(kit, TS_Descontos);
    descontos.Row(LabelDescontoPromocional, QT_TR_NOOP("Desconto Promocional"))
        .Add(DBEditDescontoPromocional, "DBEditDescontoPromocional", {pd, "DESCONTO_PROMOCIONAL"}, 80);
    descontos.Row(LabelDescontoEspecial, QT_TR_NOOP("Desconto Especial"))
        .Add(DBEditDescontoEspecial, "DBEditDescontoEspecial", {pd, "DESCONTO_ESPECIAL"}, 80);
    // The financial discount is stored in DESCONTO_DUPLICATA; its field name does not follow the
    // caption as the other two do.
    descontos.Row(LabelDescontoFinanceiro, QT_TR_NOOP("Desconto Financeiro"))
        .Add(DBEditDescontoFinanceiro, "DBEditDescontoFinanceiro", {pd, "DESCONTO_DUPLICATA"}, 80);
    descontos.End();
    // The first field is a reference to the label member, so the loop can assign the member
    // through it. The edit is copied as a pointer, so this table must stay below the rows that
    // create the edits.
    const struct {
        QLabel *&rotulo;
        TDBNumEdit *edit;
        const char *nome;
    } percentuais[] = {{LabelPercentualPromocional, DBEditDescontoPromocional, "LabelPercentualPromocional"},
                       {LabelPercentualEspecial, DBEditDescontoEspecial, "LabelPercentualEspecial"},
                       {LabelPercentualFinanceiro, DBEditDescontoFinanceiro, "LabelPercentualFinanceiro"}};
    for (const auto &p : percentuais) {
        p.rotulo = kit.Make<QLabel>(TS_Descontos, p.nome);
        p.rotulo->setText(QStringLiteral("%"));
        if (auto *grade = descontos.Layout()) {
            // Looks up the cell of the edit and puts the percent sign right after its last column:
            // an edit in row 1, column 1, spanning one column gets its sign in row 1, column 2.
            // Adding discount rows above therefore needs no change here.
            const int i = grade->indexOf(p.edit);
            int linha = 0, coluna = 0, rs = 0, cs = 0;
            grade->getItemPosition(i, &linha, &coluna, &rs, &cs);
            grade->addWidget(p.rotulo, linha, coluna + cs);
        }
    }

    auto *topo = new QHBoxLayout;
    topo->setContentsMargins(4, 0, 4, 0);
    // Header and client panel share the width 3 to 1, as far as their minimum sizes allow.
    topo->addWidget(Panel_Cabecalho, 3);
    topo->addWidget(lado, 1);
    // The cast is unchecked and relies on the base class having installed a QVBoxLayout; a base
    // with another layout type or none would break the next two lines. What is added here goes
    // below whatever the base placed, and the tabs, with stretch 1, take the remaining height.
    auto *v = static_cast<QVBoxLayout *>(layout());
    v->addLayout(topo);
    v->addWidget(PageControl1, 1);
}
