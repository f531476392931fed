#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"

#include "framework/db/DataSource.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "framework/db/Format.h"
#include "notes_out/faturadas/ContextoRomaneio.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QCoreApplication>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

TF_Faturamento_Nota_Saida *F_Faturamento_Nota_Saida = nullptr;

namespace {

constexpr const char *kContexto = "TF_Faturamento_Nota_Saida";

QString Tr(const char *texto)
{
    return QCoreApplication::translate(kContexto, texto);
}

// Weighings of an item, its net unit price and its line base by shape.
const char *const kPesagens =
    "(SELECT SUM(L.PESO) FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO_LOTE L\n"
    "  WHERE L.SEQUENCIAL_ITEM_SAIDA_PRODUTO = I.SEQUENCIAL_ITEM_SAIDA_PRODUTO)";
const char *const kPrecoLiquido = "(I.VALOR_UNITARIO - I.VALOR_UNITARIO * COALESCE(I.DESCONTO, 0) / 100)";

QString BaseComPesagens(const QString &pesagens, const QString &baseSemUnidadeKg)
{
    return QStringLiteral("CASE WHEN NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), '') IS NULL AND P.CODIGO_UNIDADE_MEDIDA = 'KG'"
                          " THEN %1\n"
                          "     WHEN NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), '') IS NULL THEN I.QUANTIDADE\n"
                          "     WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN P.PESO_BRUTO\n"
                          "     ELSE I.QUANTIDADE END")
        .arg(baseSemUnidadeKg.isEmpty() ? pesagens : baseSemUnidadeKg);
}

// The base of a line: standard shape (weighings count) or FRIG / SOAP shape.
QString Base(bool frigorifico)
{
    const QString pesagens = QString::fromUtf8(kPesagens);
    if (frigorifico)
        return BaseComPesagens(pesagens, QStringLiteral("I.PESO"));
    return QStringLiteral("CASE WHEN %1 IS NULL THEN\n"
                          "  CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
                          "       WHEN NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), '') IS NULL THEN I.PESO\n"
                          "       ELSE I.QUANTIDADE END\n"
                          "ELSE %2 END")
        .arg(pesagens, BaseComPesagens(pesagens, QString()));
}

QString SqlItens(bool frigorifico)
{
    const QString quantidade = frigorifico ? QStringLiteral("I.QUANTIDADE")
                                           : QStringLiteral("COALESCE(%1, I.QUANTIDADE)").arg(QString::fromUtf8(kPesagens));
    return QStringLiteral(
               "SELECT I.SEQUENCIAL_ITEM_SAIDA_PRODUTO AS ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA,\n"
               "       I.SEQUENCIAL_PRODUTO, %1 AS QUANTIDADE, I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA, I.DESCONTO,\n"
               "       I.PESO, I.VALOR_UNITARIO_PAUTA, I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO,\n"
               "       P.CODIGO_PRODUTO, P.DESCRICAO AS DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA,\n"
               "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Unidade' ELSE 'Peso' END AS DESCRICAO_TIPO_UNIDADE,\n"
               "       ROUND((%2) * %3, 2) AS VALOR_TOTAL\n"
               "  FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO I\n"
               "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota\n"
               " ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO")
        .arg(quantidade, Base(frigorifico), QString::fromUtf8(kPrecoLiquido));
}

// Totals of the note: products, discounts and the note's total with freight,
// IPI and (FRIG / SOAP) the ICMS withheld by substitution.
QString SqlTotais(bool frigorifico)
{
    const QString produto =
        frigorifico ? QStringLiteral("ROUND((%1) * %2, 2)").arg(Base(true), QString::fromUtf8(kPrecoLiquido))
                    : QStringLiteral("CASE WHEN %1 IS NULL THEN ROUND(I.QUANTIDADE * %2, 2)\n"
                                     "     ELSE ROUND((%3) * %2, 2) END")
                          .arg(QString::fromUtf8(kPesagens), QString::fromUtf8(kPrecoLiquido), Base(false));
    return QStringLiteral(
               "SELECT X.TOTAL_PRODUTOS, X.TOTAL_DESCONTOS,\n"
               "       X.TOTAL_PRODUTOS - X.TOTAL_DESCONTOS + CAST(:frete AS numeric) + CAST(:ipi AS numeric)%1\n"
               "         AS TOTAL_NOTA\n"
               "  FROM (SELECT COALESCE((SELECT SUM(%2) FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO I\n"
               "                           JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "                          WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota), 0) AS TOTAL_PRODUTOS,\n"
               "               COALESCE((SELECT SUM(COALESCE(D.VALOR, 0)) FROM ORVIK_MAT.NOTA_SAIDA_DESCONTO D\n"
               "                          WHERE D.SEQUENCIAL_NOTA_SAIDA = :nota%3), 0) AS TOTAL_DESCONTOS) X")
        .arg(frigorifico ? QStringLiteral(" + CAST(:icms_st AS numeric)") : QString(), produto,
             frigorifico ? QStringLiteral(" AND COALESCE(D.TIPO, ' ') <> 'ES'") : QString());
}

} // namespace

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TF_Nota_Faturada *lista) : TF_DetailGrid2(lista), m_lista(lista)
{
    setObjectName("F_Faturamento_Nota_Saida");
    resize(900, 640);
    FormKit kit(this, kContexto);
    kit.Title(QT_TR_NOOP("Detalhes Nota Fiscal"));
    DataSource *ds = lista->DS_Nota_Fiscal;
    const auto B = [ds](const char *campo) { return Bind{ds, QLatin1String(campo)}; };

    Q_Item_Saida = kit.NewQuery("Q_Item_Saida", SqlItens(false), &DS_Item_Saida);
    Q_Item_Saida->AfterOpen = [](Query &q) {
        q.FieldByName("VALOR_UNITARIO").DisplayFormat = QStringLiteral(",0.000");
        q.FieldByName("QUANTIDADE").DisplayFormat = QStringLiteral(",0.000");
        q.FieldByName("VALOR_TOTAL").DisplayFormat = QStringLiteral(",0.00");
        q.FieldByName("DESCONTO").DisplayFormat = QStringLiteral("0.00");
        q.FieldByName("VALOR_UNITARIO_PAUTA").DisplayFormat = QStringLiteral("0.000");
    };
    Q_Desconto_Nota = kit.NewQuery(
        "Q_Desconto_Nota",
        "SELECT D.ID_NOTA_SAIDA_DESCONTO, D.SEQUENCIAL_NOTA_SAIDA, D.TIPO, D.VALOR, D.PERCENTUAL,\n"
        "       CASE D.TIPO WHEN 'PR' THEN 'Promocional' WHEN 'ES' THEN 'Especial' WHEN 'CO' THEN 'Concedido'\n"
        "                   WHEN 'TR' THEN 'Troca' WHEN 'SF' THEN 'Suframa' WHEN 'IC' THEN 'ICMS Dispensado' END\n"
        "         AS DESCRICAO_TIPO,\n"
        "       SUM(COALESCE(D.VALOR, 0)) OVER () AS VALOR_TOTAL\n"
        "  FROM ORVIK_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :nota\n"
        " ORDER BY D.ID_NOTA_SAIDA_DESCONTO",
        &DS_Desconto_Nota);
    Q_Desconto_Nota->AfterOpen = [](Query &q) {
        q.FieldByName("VALOR").DisplayFormat = QStringLiteral(",0.00");
        q.FieldByName("VALOR_TOTAL").DisplayFormat = QStringLiteral(",0.00");
        q.FieldByName("PERCENTUAL").DisplayFormat = QStringLiteral("0.00");
    };
    Q_Desconto_Nota->CachedUpdates = true;
    NewUpdateSql(this, Q_Desconto_Nota,
                 {"ORVIK_MAT.NOTA_SAIDA_DESCONTO",
                  {"ID_NOTA_SAIDA_DESCONTO", "SEQUENCIAL_NOTA_SAIDA", "TIPO", "VALOR"},
                  {"ID_NOTA_SAIDA_DESCONTO"}});
    // The type follows the description chosen in the grid.
    Q_Desconto_Nota->BeforePost = [](Query &q) {
        static const QHash<QString, QString> tipos{{"Promocional", "PR"}, {"Especial", "ES"}, {"Concedido", "CO"},
                                                   {"Troca", "TR"},       {"Suframa", "SF"}, {"ICMS Dispensado", "IC"}};
        const QString descricao = q.FieldByName("DESCRICAO_TIPO").AsString();
        if (tipos.contains(descricao))
            q.FieldByName("TIPO").SetAsString(tipos.value(descricao));
    };
    Q_Desconto_Nota->AfterPost = [this](Query &) {
        GravaDesconto();
        Atualiza_Totais();
    };
    Q_TiposDesconto = kit.NewQuery("Q_TiposDesconto",
                                   "SELECT DESCRICAO FROM (VALUES (1, 'Promocional'), (2, 'Especial'), (3, 'Concedido'),\n"
                                   "                              (4, 'Troca')) T(ORDEM, DESCRICAO) ORDER BY ORDEM",
                                   &DS_TiposDesconto);
    Q_Total_Desconto = kit.NewQuery("Q_Total_Desconto",
                                    "SELECT NVL(SUM(VALOR), 0) AS TOTAL_DESCONTO FROM ORVIK_MAT.NOTA_SAIDA_DESCONTO\n"
                                    " WHERE SEQUENCIAL_NOTA_SAIDA = :nota");
    Q_Tributacao_Saida = kit.NewQuery(
        "Q_Tributacao_Saida",
        "SELECT T.*, TI.DESCRICAO AS TIPO_IMPOSTO,\n"
        "       CASE T.CODIGO_TIPO_TRIBUTACAO WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'\n"
        "            WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição' END AS TIPO_TRIBUTACAO\n"
        "  FROM ORVIK_FIS.TRIBUTACAO_SAIDA T\n"
        "  LEFT JOIN ORVIK_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :nota\n"
        " ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO",
        &DS_Tributacao_Saida);
    Q_Tributacao_Saida->AfterOpen = [](Query &q) {
        q.FieldByName("BASE_CALCULO").DisplayFormat = QStringLiteral("0.00");
        q.FieldByName("ALIQUOTA").DisplayFormat = QStringLiteral("0.0000");
        q.FieldByName("IMPOSTO_DEBITADO").DisplayFormat = QStringLiteral("0.00");
    };
    Q_Totais = kit.NewQuery("Q_Totais", SqlTotais(false));

    auto *corpo = kit.Make<QWidget>(this, "Panel_Cabecalho");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Número"))
        .Add(DBEdit_NOTA_SAIDA, "DBEdit_NOTA_SAIDA", B("NOTA_SAIDA"), 90)
        .Add(DBEdit_ESPECIE, "DBEdit_ESPECIE", B("ESPECIE"), 50)
        .Add(DBEdit_SERIE, "DBEdit_SERIE", B("SERIE"), 40);
    // A caption inside a row, before the control that follows it.
    const auto rotulo = [&kit](QWidget *painel, const char *nome, const char *legenda) {
        auto *l = kit.Make<QLabel>(painel, QLatin1String(nome));
        kit.Caption(l, legenda);
        return l;
    };
    rows.Row(QT_TR_NOOP("Emissão"))
        .Add(DBEdit_DATA_EMISSAO, "DBEdit_DATA_EMISSAO", B("DATA_EMISSAO"), 90)
        .Widget(rotulo(corpo, "Label_DATA_SAIDA", QT_TR_NOOP("Saída")))
        .Add(DBEdit_DATA_SAIDA, "DBEdit_DATA_SAIDA", B("DATA_SAIDA"), 90);
    rows.Row(QT_TR_NOOP("Pedido"))
        .Add(DBEdit_NUMERO_PEDIDO, "DBEdit_NUMERO_PEDIDO", B("NUMERO_PEDIDO"), 90)
        .Lookup(b_pedido, "b_pedido");
    rows.Row(QT_TR_NOOP("Cliente"))
        .Add(DBEdit_CODIGO_CLIENTE, "DBEdit_CODIGO_CLIENTE", B("CODIGO_CLIENTE"), 90)
        .Lookup(b_cliente, "b_cliente")
        .Description(DBText_RAZAO_SOCIAL, "DBText_RAZAO_SOCIAL", B("RAZAO_SOCIAL"));
    rows.Row(QT_TR_NOOP("Categoria Nota"))
        .Add(DBEdit_CATEGORIA, "DBEdit_CATEGORIA", B("SEQUENCIAL_CATEGORIA_PEDIDO"), 90)
        .Lookup(b_categoria, "b_categoria")
        .Description(DBText_DESCRICAO_CATEGORIA, "DBText_DESCRICAO_CATEGORIA", B("DESCRICAO_CATEGORIA"));
    Label_SerieSelo = rotulo(corpo, "Label_SerieSelo", QT_TR_NOOP("Série"));
    rows.Row(Label_Selo, QT_TR_NOOP("Selo Fiscal"))
        .Add(DBEdit_SELO_FISCAL_NUMERO, "DBEdit_SELO_FISCAL_NUMERO", B("SELO_FISCAL_NUMERO"), 90)
        .Add(DBEdit_SELO_FISCAL_DIGITO, "DBEdit_SELO_FISCAL_DIGITO", B("SELO_FISCAL_DIGITO"), 30)
        .Widget(Label_SerieSelo)
        .Add(DBEdit_SELO_FISCAL_SERIE, "DBEdit_SELO_FISCAL_SERIE", B("SELO_FISCAL_SERIE"), 50);
    FormRows volumes = rows.Group(GroupBox_Volumes, "GroupBox_Volumes", QT_TR_NOOP("&Características dos Volumes"));
    QWidget *painelVolumes = volumes.Panel();
    volumes.Row(QT_TR_NOOP("Espécie"))
        .Add(DBEdit_ESPECIE_VOLUMES, "DBEdit_ESPECIE_VOLUMES", B("ESPECIE_VOLUMES"), 140)
        .Widget(rotulo(painelVolumes, "Label_QUANTIDADE_VOLUMES", QT_TR_NOOP("Quantidade")))
        .Add(DBEdit_QUANTIDADE_VOLUMES, "DBEdit_QUANTIDADE_VOLUMES", B("QUANTIDADE_VOLUMES"), 80)
        .Widget(rotulo(painelVolumes, "Label_MARCA", QT_TR_NOOP("Marca")))
        .Add(DBEdit_MARCA, "DBEdit_MARCA", B("MARCA"), 120);
    volumes.Row(QT_TR_NOOP("Peso Líquido"))
        .Add(DBEdit_PESO_LIQUIDO, "DBEdit_PESO_LIQUIDO", B("PESO_LIQUIDO"), 90)
        .Widget(rotulo(painelVolumes, "Label_PESO_BRUTO", QT_TR_NOOP("Peso Bruto")))
        .Add(DBEdit_PESO_BRUTO, "DBEdit_PESO_BRUTO", B("PESO_BRUTO"), 90)
        .Widget(rotulo(painelVolumes, "Label_TOTAL_PRODUTOS", QT_TR_NOOP("Total Produtos")))
        .Add(DBText_TOTAL_PRODUTOS_VOLUMES, "DBText_TOTAL_PRODUTOS_VOLUMES", B("TOTAL_PRODUTOS"), 100);
    for (TDBEdit *e : {DBEdit_SELO_FISCAL_NUMERO, DBEdit_SELO_FISCAL_DIGITO, DBEdit_SELO_FISCAL_SERIE})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &texto) {   // typed in upper case
            const int posicao = e->cursorPosition();
            e->setText(texto.toUpper());
            e->setCursorPosition(posicao);
        });

    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Itens = kit.Page(PageControl1, "TS_Itens", QT_TR_NOOP("&Itens"));
    TS_Transporte = kit.Page(PageControl1, "TS_Transporte", QT_TR_NOOP("Trans&porte"));
    TS_Valores = kit.Page(PageControl1, "TS_Valores", QT_TR_NOOP("&Valores"));
    TS_Titulos = kit.Page(PageControl1, "TS_Titulos", QT_TR_NOOP("Tít&ulos"));

    auto *itens = new QVBoxLayout(TS_Itens);
    DBGrid_Itens = kit.Make<TDBGrid>(TS_Itens, "DBGrid_Itens");
    DBGrid_Itens->SetDataSource(DS_Item_Saida);
    DBGrid_Itens->setReadOnly(true);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    static const Coluna colunasItens[] = {
        {"CODIGO_PRODUTO", QT_TR_NOOP("Produto"), 70},        {"DESCRICAO_PRODUTO", QT_TR_NOOP("Descrição"), 220},
        {"QUANTIDADE", QT_TR_NOOP("Qtde"), 80},               {"PESO", QT_TR_NOOP("Peso"), 80},
        {"CODIGO_UNIDADE_MEDIDA", QT_TR_NOOP("Unidade"), 60}, {"VALOR_UNITARIO", QT_TR_NOOP("Valor Unitário"), 95},
        {"VALOR_UNITARIO_PAUTA", QT_TR_NOOP("Valor Unit. Pauta"), 110}, {"DESCONTO", QT_TR_NOOP("Desc. (%)"), 70},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 95},
    };
    for (const Coluna &c : colunasItens)
        SetColumnCaption(DBGrid_Itens, DBGrid_Itens->AddColumn(QLatin1String(c.campo), QString(), c.largura),
                         kit.Context(), c.titulo);
    DBGrid_Itens->OnTitleClick = [this](TColumn &c) { CliqueTituloColuna(DBGrid_Itens, &c); };
    itens->addWidget(DBGrid_Itens, 1);

    auto *transporte = kit.Make<QWidget>(TS_Transporte, "Panel_Transporte");
    (new QVBoxLayout(TS_Transporte))->addWidget(transporte);
    FormRows t(kit, transporte);
    t.Row(QT_TR_NOOP("Transportadora"))
        .Add(DBEdit_TRANSPORTADORA, "DBEdit_TRANSPORTADORA", B("SEQUENCIAL_TRANSPORTADORA"), 90)
        .Lookup(b_transportadora, "b_transportadora")
        .Description(DBText_RAZAO_SOCIAL_TRANSPORTADORA, "DBText_RAZAO_SOCIAL_TRANSPORTADORA",
                     B("RAZAO_SOCIAL_TRANSPORTADORA"));
    t.Row(QT_TR_NOOP("Valor Frete")).Add(DBEdit_FRETE, "DBEdit_FRETE", B("FRETE"), 100);
    t.Row(QT_TR_NOOP("Alíquota Frete")).Add(DBEdit_ALIQUOTA_FRETE, "DBEdit_ALIQUOTA_FRETE", B("ALIQUOTA_FRETE"), 100);
    t.Line(DBRadio_TIPO_FRETE, "DBRadio_TIPO_FRETE", B("TIPO_FRETE"))
        .Text(QT_TR_NOOP("Frete"))
        .Items({QT_TR_NOOP("CIF"), QT_TR_NOOP("FOB")}, {"C", "F"}, 2);
    t.End();

    auto *valores = kit.Make<QWidget>(TS_Valores, "Panel_Valores");
    (new QVBoxLayout(TS_Valores))->addWidget(valores);
    FormRows v(kit, valores);
    QGroupBox *totais = nullptr;
    FormRows tot = v.Group(totais, "GroupBox_Totais", QT_TR_NOOP("Totais Nota"));
    tot.Row(QT_TR_NOOP("Produtos")).Add(DBText_TOTAL_PRODUTOS, "DBText_TOTAL_PRODUTOS", B("TOTAL_PRODUTOS"), 110);
    tot.Row(QT_TR_NOOP("Descontos")).Add(Label_TotalDesconto, "Label_TotalDesconto", 110);
    tot.Row(QT_TR_NOOP("Total")).Add(DBText_VALOR_TOTAL, "DBText_VALOR_TOTAL", B("VALOR_TOTAL"), 110);
    v.Row().Add(DBGrid_Desconto, "DBGrid_Desconto").Grow();
    Panel_Desconto = kit.Make<QWidget>(valores, "Panel_Desconto");
    auto *botoesDesconto = new QVBoxLayout(Panel_Desconto);
    botoesDesconto->setContentsMargins(0, 0, 0, 0);
    B_AdicionaDesconto = kit.TextButton(Panel_Desconto, "B_AdicionaDesconto", QT_TR_NOOP("A&diciona"), 90);
    B_ModificaDesconto = kit.TextButton(Panel_Desconto, "B_ModificaDesconto", QT_TR_NOOP("Modi&fica"), 90);
    B_ExcluiDesconto = kit.TextButton(Panel_Desconto, "B_ExcluiDesconto", QT_TR_NOOP("E&xclui"), 90);
    for (SpeedButton *b : {B_AdicionaDesconto, B_ModificaDesconto, B_ExcluiDesconto})
        botoesDesconto->addWidget(b);
    botoesDesconto->addStretch(1);
    v.Widget(Panel_Desconto, 100);
    DBGrid_Desconto->SetDataSource(DS_Desconto_Nota);
    TColumn *tipo = DBGrid_Desconto->AddColumn("DESCRICAO_TIPO", QString(), 140);
    SetColumnCaption(DBGrid_Desconto, tipo, kit.Context(), QT_TR_NOOP("Tipo"));
    tipo->SetLookup(DS_TiposDesconto, "DESCRICAO", "DESCRICAO");
    SetColumnCaption(DBGrid_Desconto, DBGrid_Desconto->AddColumn("VALOR", QString(), 100), kit.Context(),
                     QT_TR_NOOP("Valor"));
    DBGrid_Desconto->setEnabled(false);
    QGroupBox *tributacao = nullptr;
    FormRows trib = v.Group(tributacao, "GroupBox_Tributacao", QT_TR_NOOP("&Tributação de Impostos"));
    trib.Line(DBGrid_Tributacao, "DBGrid_Tributacao", 110);
    DBGrid_Tributacao->SetDataSource(DS_Tributacao_Saida);
    DBGrid_Tributacao->setReadOnly(true);
    static const Coluna colunasTributacao[] = {
        {"TIPO_IMPOSTO", QT_TR_NOOP("Imposto"), 120},      {"TIPO_TRIBUTACAO", QT_TR_NOOP("Tributação"), 100},
        {"CODIGO_NATUREZA_OPERACAO", QT_TR_NOOP("Natureza Operação"), 120},
        {"BASE_CALCULO", QT_TR_NOOP("Base Cálculo"), 100}, {"ALIQUOTA", QT_TR_NOOP("Alíquota"), 80},
        {"IMPOSTO_DEBITADO", QT_TR_NOOP("Valor"), 90},
    };
    for (const Coluna &c : colunasTributacao)
        SetColumnCaption(DBGrid_Tributacao, DBGrid_Tributacao->AddColumn(QLatin1String(c.campo), QString(), c.largura),
                         kit.Context(), c.titulo);
    v.Row(QT_TR_NOOP("Natureza Operação"))
        .Description(DBText_NATUREZA, "DBText_NATUREZA", B("DESCRICAO_NATUREZA_OPERACAO"));
    v.Row(QT_TR_NOOP("&Observações")).Add(DBMemo_OBSERVACOES, "DBMemo_OBSERVACOES", B("OBSERVACOES"));
    v.Row(QT_TR_NOOP("&Observação Corpo")).Add(DBMemo_OBSERVACOES_CORPO, "DBMemo_OBSERVACOES_CORPO", B("OBSERVACOES_CORPO"));
    static_cast<QVBoxLayout *>(layout())->addWidget(PageControl1, 1);

    DBEdit_NUMERO_PEDIDO->OnExit = [this](QObject *) { SaiPedido(); };
    DBEdit_CODIGO_CLIENTE->OnExit = [this](QObject *) { SaiCliente(); };
    DBEdit_CATEGORIA->OnExit = [this](QObject *) { SaiCategoria(); };
    DBEdit_TRANSPORTADORA->OnExit = [this](QObject *) { SaiTransportadora(); };
    DBEdit_FRETE->OnExit = [this](QObject *) { Atualiza_Totais(); };
    DBEdit_ALIQUOTA_FRETE->OnExit = [this](QObject *) { Atualiza_Totais(); };
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { AbreTotalDesconto(); });
    b_pedido->OnClick = [this](QObject *s) { b_pedidoClick(s); };
    b_cliente->OnClick = [this](QObject *s) { b_clienteClick(s); };
    b_categoria->OnClick = [this](QObject *s) { b_categoriaClick(s); };
    b_transportadora->OnClick = [this](QObject *s) { b_transportadoraClick(s); };
    B_AdicionaDesconto->OnClick = [this](QObject *s) { B_AdicionaDescontoClick(s); };
    B_ModificaDesconto->OnClick = [this](QObject *s) { B_ModificaDescontoClick(s); };
    B_ExcluiDesconto->OnClick = [this](QObject *s) { B_ExcluiDescontoClick(s); };
    FirstTabField = DBEdit_NOTA_SAIDA;
}

Query &TF_Faturamento_Nota_Saida::Nota() const
{
    return *m_lista->Q_Nota_Fiscal;
}

bool TF_Faturamento_Nota_Saida::Frigorifico() const
{
    const QString ramo = RetornaRamoAtividade(Nota().FieldByName("CODIGO_EMPRESA").AsFloat());
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

void TF_Faturamento_Nota_Saida::FormShow(QObject *Sender)
{
    FirstTabField = DBEdit_NOTA_SAIDA;
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);
    const QVariant nota = Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    const bool frigorifico = Frigorifico();
    Q_Item_Saida->Close();
    Q_Item_Saida->SQL.SetText(SqlItens(frigorifico));
    for (Query *q : {Q_Item_Saida, Q_Tributacao_Saida, Q_Desconto_Nota}) {
        q->Close();
        q->ParamByName(QStringLiteral("nota")).SetValue(nota);
        q->Open();
    }
    AbreTotalDesconto();
    if (!Q_TiposDesconto->Active())
        Q_TiposDesconto->Open();
    DBGrid_Desconto->setEnabled(false);
    DBEdit_ESPECIE->setEnabled(!frigorifico);
    DBEdit_SERIE->setEnabled(!frigorifico);
    numero_pedido = Nota().FieldByName("NUMERO_PEDIDO").AsString();
    PageControl1->setCurrentWidget(TS_Itens);
    if (notes_out::Romaneio().ModoDistribuicao() && m_lista->DistribuidosNaExibicao() <= 0)
        HabilitaAlteracoes();
    const bool selo = SelectValue("SELECT UTILIZA_SELO_FISCAL FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa",
                                  {{"empresa", Nota().FieldByName("CODIGO_EMPRESA").Value()}})
                          .toInt() == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Selo, Label_SerieSelo, DBEdit_SELO_FISCAL_NUMERO,
                                                       DBEdit_SELO_FISCAL_DIGITO, DBEdit_SELO_FISCAL_SERIE})
        w->setVisible(selo);
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             DBEdit_FRETE, DBEdit_ALIQUOTA_FRETE, DBEdit_NOTA_SAIDA, DBEdit_DATA_EMISSAO, DBEdit_DATA_SAIDA,
             DBEdit_NUMERO_PEDIDO, b_pedido, DBEdit_CODIGO_CLIENTE, b_cliente, DBEdit_CATEGORIA, b_categoria,
             Panel_Desconto, B_AdicionaDesconto, B_ModificaDesconto, B_ExcluiDesconto})
        w->setEnabled(false);
}

void TF_Faturamento_Nota_Saida::HabilitaAlteracoes()
{
    // The locked edits and lookups come back (the generic unlock would only
    // make edits writable).
    for (QWidget *w : std::initializer_list<QWidget *>{
             DBEdit_FRETE, DBEdit_ALIQUOTA_FRETE, DBEdit_NOTA_SAIDA, DBEdit_DATA_EMISSAO, DBEdit_DATA_SAIDA,
             DBEdit_NUMERO_PEDIDO, b_pedido, DBEdit_CODIGO_CLIENTE, b_cliente, DBEdit_CATEGORIA, b_categoria,
             Panel_Desconto, B_AdicionaDesconto, B_ModificaDesconto, B_ExcluiDesconto})
        w->setEnabled(true);
    HabilitaControles(this, true);
}

void TF_Faturamento_Nota_Saida::SaiPedido()
{
    Query &n = Nota();
    const QString numero = n.FieldByName("NUMERO_PEDIDO").AsString().trimmed();
    const notes_out::ContextoRomaneio &ctx = notes_out::Romaneio();
    if (numero.isEmpty()) {
        n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(0);
        n.FieldByName("DESCRICAO_CATEGORIA").SetAsString(QString());
        DBEdit_CATEGORIA->setEnabled(true);
        b_categoria->setEnabled(true);
        return;
    }
    if (Frigorifico() &&
        !SelectValue("SELECT 1 FROM ORVIK_VEN.PEDIDO P\n"
                     "  JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
                     " WHERE CAST(P.NUMERO_PEDIDO AS varchar) = :numero AND P.SEQUENCIAL_ROMANEIO = :romaneio LIMIT 1",
                     {{"numero", numero}, {"romaneio", ctx.SequencialRomaneio()}})
             .isValid()) {
        MessageDlg(Tr("O Pedido digitado não consta no Romaneio a ser Faturado !!!"), MsgDlgType::mtCustom, mbOK);
        DBEdit_NUMERO_PEDIDO->setFocus();
        return;
    }
    if (numero == numero_pedido)
        return;
    const QVariantMap pedido =
        SelectRow("SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO AS DESCRICAO_CATEGORIA\n"
                  "  FROM ORVIK_VEN.PEDIDO P\n"
                  "  JOIN ORVIK_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                  " WHERE CAST(P.NUMERO_PEDIDO AS varchar) = :numero AND P.CODIGO_EMPRESA = :empresa LIMIT 1",
                  {{"numero", numero}, {"empresa", ctx.EmpresaRomaneio()}});
    const bool achou = !pedido.isEmpty();
    n.FieldByName("SEQUENCIAL_PEDIDO").SetValue(achou ? pedido.value("SEQUENCIAL_PEDIDO") : QVariant(0));
    n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")
        .SetValue(achou ? pedido.value("SEQUENCIAL_CATEGORIA_PEDIDO") : QVariant(0));
    n.FieldByName("DESCRICAO_CATEGORIA").SetValue(achou ? pedido.value("DESCRICAO_CATEGORIA") : QVariant(QString()));
    DBEdit_CATEGORIA->setEnabled(!achou);
    b_categoria->setEnabled(!achou);
}

void TF_Faturamento_Nota_Saida::SaiCliente()
{
    Query &n = Nota();
    const QVariant cliente = n.FieldByName("CODIGO_CLIENTE").Value();
    // Blocked: the customer's latest block history row (by date, then id) is a block.
    const QString tipo = SelectValue("SELECT H.TIPO FROM ORVIK_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
                                     " WHERE H.CODIGO_CLIENTE = :cliente\n"
                                     " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1",
                                     {{"cliente", cliente}})
                             .toString();
    if (tipo == QLatin1String("B")) {
        MessageDlg(Tr("Não é possível realizar esta operação com um cliente bloqueado !"), MsgDlgType::mtError, mbOK);
        DBEdit_CODIGO_CLIENTE->setFocus();
        return;
    }
    n.FieldByName("RAZAO_SOCIAL")
        .SetValue(RetornaValorCampo("ORVIK_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", QString(), cliente));
}

void TF_Faturamento_Nota_Saida::SaiCategoria()
{
    Query &n = Nota();
    n.FieldByName("DESCRICAO_CATEGORIA")
        .SetValue(RetornaValorCampo("ORVIK_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", QString(),
                                    n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
}

void TF_Faturamento_Nota_Saida::SaiTransportadora()
{
    Query &n = Nota();
    n.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .SetValue(RetornaValorCampo("ORVIK_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", QString(),
                                    n.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value()));
}

void TF_Faturamento_Nota_Saida::AbreTotalDesconto()
{
    Q_Total_Desconto->Close();
    Q_Total_Desconto->ParamByName(QStringLiteral("nota")).SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_Total_Desconto->Open();
    Label_TotalDesconto->setText(FormatFloat(",0.00", Q_Total_Desconto->FieldByName("TOTAL_DESCONTO").AsFloat()));
}

void TF_Faturamento_Nota_Saida::Atualiza_Totais()
{
    Query &n = Nota();
    const QVariant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    const bool frigorifico = Frigorifico();
    // The first summary row of a tax (and taxation type, 0: any); 0 without one.
    auto imposto = [&nota](int tipo, int tributacao) {
        return SelectValue("SELECT IMPOSTO_DEBITADO FROM ORVIK_FIS.TRIBUTACAO_SAIDA\n"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = :nota AND CODIGO_TIPO_IMPOSTO = :tipo\n"
                           "   AND (CAST(:tributacao AS numeric) = 0 OR CODIGO_TIPO_TRIBUTACAO = :tributacao)\n"
                           " ORDER BY SEQUENCIAL_TRIBUTACAO_SAIDA LIMIT 1",
                           {{"nota", nota}, {"tipo", tipo}, {"tributacao", tributacao}})
            .toDouble();
    };
    const bool metodoD = RetornaConfiguracao("calculo_faturamento").toString() == QLatin1String("METODO_D");
    const double ipi = metodoD ? imposto(2, 0) : 0;
    double frete = metodoD ? 0 : n.FieldByName("FRETE").AsFloat();
    Q_Totais->Close();
    Q_Totais->SQL.SetText(SqlTotais(frigorifico));
    if (frigorifico) {
        frete = SelectValue("SELECT FRETE_VALOR_FIXO FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :c",
                            {{"c", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}})
                            .toInt() == 1
                    ? n.FieldByName("FRETE").AsFloat()
                    : 0;
        Q_Totais->ParamByName(QStringLiteral("icms_st")).SetAsFloat(imposto(1, 5));
    }
    Q_Totais->ParamByName(QStringLiteral("nota")).SetValue(nota);
    Q_Totais->ParamByName(QStringLiteral("frete")).SetAsFloat(frete);
    Q_Totais->ParamByName(QStringLiteral("ipi")).SetAsFloat(ipi);
    Q_Totais->Open();
    for (const char *c : {"TOTAL_PRODUTOS", "TOTAL_DESCONTOS", "TOTAL_NOTA"})
        Q_Totais->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral(",0.00");
    // The volumes are the quantities shown.
    double quantidade = 0;
    if (Q_Item_Saida->Active())
        for (Q_Item_Saida->First(); !Q_Item_Saida->Eof(); Q_Item_Saida->Next())
            quantidade += Q_Item_Saida->FieldByName("QUANTIDADE").AsFloat();
    Q_Desconto_Nota->Close();
    Q_Desconto_Nota->ParamByName(QStringLiteral("nota")).SetValue(nota);
    Q_Desconto_Nota->Open();
    AbreTotalDesconto();
    if (n.State() != DataSetState::Edit && n.State() != DataSetState::Insert)
        n.Edit();
    n.FieldByName("VALOR_TOTAL").SetAsFloat(Q_Totais->FieldByName("TOTAL_NOTA").AsFloat());
    n.FieldByName("TOTAL_PRODUTOS").SetAsFloat(Q_Totais->FieldByName("TOTAL_PRODUTOS").AsFloat());
    n.FieldByName("QUANTIDADE_VOLUMES").SetAsFloat(quantidade);
}

void TF_Faturamento_Nota_Saida::FormClose(QObject *Sender, TCloseAction &Action)
{
    // A discount line still being typed is posted (and so stored) first, so the
    // question about the note's changes covers the totals it gives.
    if (Q_Desconto_Nota->Active() &&
        (Q_Desconto_Nota->State() == DataSetState::Edit || Q_Desconto_Nota->State() == DataSetState::Insert))
        Q_Desconto_Nota->Post();
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone || !m_lista)
        return;
    m_lista->novo_registro = 0;
    m_lista->Q_Total->Close();
    const Query &n = Nota();
    m_lista->Q_Total->ParamByName(QStringLiteral("romaneio"))
        .SetValue(n.Active() && !n.IsEmpty() ? n.FieldByName("SEQUENCIAL_ROMANEIO").Value()
                                             : QVariant(notes_out::Romaneio().SequencialRomaneio()));
    m_lista->Q_Total->Open();
    m_lista->Label_Valor->setText(FormatFloat("###,###,##0.00", m_lista->Q_Total->FieldByName("VALOR_TOTAL").AsFloat()));
}

void TF_Faturamento_Nota_Saida::GravaNotaEmEdicao()
{
    Query &n = Nota();
    if (n.State() == DataSetState::Edit || n.State() == DataSetState::Insert) {
        Grava();
        n.Edit();
    }
}

void TF_Faturamento_Nota_Saida::GravaDesconto()
{
    SaveUpdates(*Q_Desconto_Nota->GetDatabase(), {Q_Desconto_Nota});
}

void TF_Faturamento_Nota_Saida::B_AdicionaDescontoClick(QObject *)
{
    // The grid is usable while a line is typed (it is laid out disabled).
    DBGrid_Desconto->setEnabled(true);
    DBGrid_Desconto->setFocus();
    GravaNotaEmEdicao();
    Query &d = *Q_Desconto_Nota;
    d.Append();
    d.FieldByName("ID_NOTA_SAIDA_DESCONTO").SetAsFloat(RetornaSequencial("orvik_mat.sq_nota_saida_desconto"));
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    d.FieldByName("TIPO").SetAsString(QStringLiteral("PR"));
    d.FieldByName("DESCRICAO_TIPO").SetAsString(QStringLiteral("Promocional"));
}

void TF_Faturamento_Nota_Saida::B_ModificaDescontoClick(QObject *)
{
    DBGrid_Desconto->setEnabled(true);
    DBGrid_Desconto->setFocus();
    if (!Q_Desconto_Nota->IsEmpty())
        Q_Desconto_Nota->Edit();
}

void TF_Faturamento_Nota_Saida::B_ExcluiDescontoClick(QObject *)
{
    if (MessageDlg(TF_DetailGrid5::tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes &&
        !Q_Desconto_Nota->IsEmpty()) {
        Q_Desconto_Nota->Delete();
        try {
            GravaDesconto();
        } catch (const std::exception &) {
            Q_Desconto_Nota->CancelUpdates();   // the line stays, without a message
        }
    }
    Atualiza_Totais();
}

namespace {

constexpr int kContendo = 1;   // the lookup's "Contendo" operator

// A customer whose latest block history row (by date, then by key) is a block.
const char *const kClienteBloqueado =
    "(SELECT H.TIPO FROM ORVIK_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "  ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1) IS NOT DISTINCT FROM 'B'";

} // namespace

void TF_Faturamento_Nota_Saida::b_pedidoClick(QObject *)
{
    DBEdit_NUMERO_PEDIDO->setFocus();
    const QVariant numero = F_PesquisaGlobal2->Open(
        "SELECT P.NUMERO_PEDIDO AS \"Número\", P.DATA_EMISSAO AS \"Data Emissão\", P.CODIGO_CLIENTE AS \"Cliente\",\n"
        "       C.RAZAO_SOCIAL AS \"Razão Social\"\n"
        "  FROM ORVIK_VEN.PEDIDO P JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO",
        1, 3, kContendo, pgWordSearch, {{"ROMANEIO", notes_out::Romaneio().SequencialRomaneio()}});
    if (numero.isNull())
        return;
    Nota().FieldByName("NUMERO_PEDIDO").SetValue(numero);
    SaiPedido();
}

void TF_Faturamento_Nota_Saida::b_clienteClick(QObject *)
{
    DBEdit_CODIGO_CLIENTE->setFocus();
    QString sql = QStringLiteral("SELECT C.NOME_FANTAZIA AS \"Fantasia\", C.RAZAO_SOCIAL AS \"Razão Social\",\n"
                                 "       C.CODIGO_CLIENTE AS \"Código\"\n"
                                 "  FROM ORVIK_FIN.CLIENTE C\n"
                                 " WHERE NOT %1")
                      .arg(QString::fromUtf8(kClienteBloqueado));
    QVariantMap params;
    const QVariant pedido = Nota().FieldByName("SEQUENCIAL_PEDIDO").Value();
    if (RetornaConfiguracao("calculo_faturamento").toString() != QLatin1String("METODO_C") && !pedido.isNull() &&
        !pedido.toString().isEmpty()) {
        sql += QStringLiteral("\n   AND C.CODIGO_CLIENTE IN (SELECT CR.CODIGO_CLIENTE FROM ORVIK_FIN.CLIENTE_REPRESENTANTE CR\n"
                              "        JOIN ORVIK_VEN.PEDIDO P ON P.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
                              "       WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO)");
        params.insert(QStringLiteral("PEDIDO"), pedido);
    }
    const QVariant cliente = F_PesquisaGlobal2->Open(sql, 3, 1, kContendo, pgWordSearch, params);
    if (cliente.isNull())
        return;
    Nota().FieldByName("CODIGO_CLIENTE").SetValue(cliente);
    SaiCliente();
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(QObject *)
{
    const QVariant categoria = F_PesquisaGlobal2->Open(
        "SELECT DESCRICAO AS \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO AS \"Código\" FROM ORVIK_VEN.CATEGORIA_PEDIDO",
        2, 1, kContendo, pgWordSearch);
    if (categoria.isNull())
        return;
    Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(categoria);
    SaiCategoria();
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(QObject *)
{
    const QVariant transportadora = F_PesquisaGlobal2->Open(
        "SELECT RAZAO_SOCIAL AS \"Razão Social\", SEQUENCIAL_TRANSPORTADORA AS \"Código\" FROM ORVIK_VEN.TRANSPORTADORA",
        2, 1, kContendo, pgWordSearch);
    if (transportadora.isNull())
        return;
    Nota().FieldByName("SEQUENCIAL_TRANSPORTADORA").SetValue(transportadora);
    SaiTransportadora();
}
