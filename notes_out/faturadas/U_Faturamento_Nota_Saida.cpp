/*
 * Shows one invoiced note in full and edits it on the list's own dataset: the header edits are
 * bound to the current row of the list's Q_Nota_Fiscal, while items, discounts, taxes and titles
 * come from queries opened here for that note. FormShow loads them and decides whether editing is
 * open. The item and discount buttons lead to Atualiza_Totais, which recomputes the totals from
 * stored rows and leaves them in the note as a pending edit. The branch of the note's company
 * (Frigorifico) selects between two shapes of the item, total and title statements, so the text is
 * set again before such a query opens for a note.
 */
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
#include "framework/ui/Edit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "framework/db/Format.h"
#include "notes_out/FreteSql.h"
#include "notes_out/faturadas/ContextoRomaneio.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida_Item.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QCoreApplication>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

TF_Faturamento_Nota_Saida *F_Faturamento_Nota_Saida = nullptr;

namespace {

constexpr const char *kContexto = "TF_Faturamento_Nota_Saida";

// Messages raised outside FormKit use the same translation context as the captions it builds, so
// both are found under one name.
QString Tr(const char *texto)
{
    return QCoreApplication::translate(kContexto, texto);
}

// Weighings of an item, its net unit price and its line base by shape.
const char *const kPesagens =
    "(SELECT SUM(L.PESO) FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO_LOTE L\n"
    "  WHERE L.SEQUENCIAL_ITEM_SAIDA_PRODUTO = I.SEQUENCIAL_ITEM_SAIDA_PRODUTO)";
const char *const kPrecoLiquido = "(I.VALOR_UNITARIO - I.VALOR_UNITARIO * COALESCE(I.DESCONTO, 0) / 100)";

// Picks the amount the price is multiplied by, from the unit on the item and, when that is blank,
// the unit on the product. A blank item unit with a KG product takes baseSemUnidadeKg, or the
// weighings when that argument is empty; a blank one with another product unit takes the quantity.
// An item in KG takes P.PESO_BRUTO, and other units take the quantity. NULLIF over TRIM makes a
// unit of blanks count like a null one.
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
    // FRIG and SOAP use the weight stored on the item where the standard shape sums the weighings;
    // with I.PESO given, the weighings do not enter the text.
    if (frigorifico)
        return BaseComPesagens(pesagens, QStringLiteral("I.PESO"));
    // Without weighings the type decides first: 'U' takes the quantity, otherwise a blank unit
    // takes I.PESO and a filled one the quantity. With weighings of 5.2 and 7.2, a KG product and
    // no item unit, the ELSE branch gives 12.4. Both texts go into one arg call, which replaces
    // the markers in a single pass, so the inserted SQL is not searched for markers again.
    return QStringLiteral("CASE WHEN %1 IS NULL THEN\n"
                          "  CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
                          "       WHEN NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), '') IS NULL THEN I.PESO\n"
                          "       ELSE I.QUANTIDADE END\n"
                          "ELSE %2 END")
        .arg(pesagens, BaseComPesagens(pesagens, QString()));
}

QString SqlItens(bool frigorifico)
{
    // For a weighed item of the standard shape the column named QUANTIDADE is the sum of its
    // weighings: 12.4 is shown although 3 is stored. The update statement of the items and the
    // volume count in Atualiza_Totais both build on this meaning.
    const QString quantidade = frigorifico ? QStringLiteral("I.QUANTIDADE")
                                           : QStringLiteral("COALESCE(%1, I.QUANTIDADE)").arg(QString::fromUtf8(kPesagens));
    // VALOR_TOTAL is base times net price, rounded to cents: 12.4 at 9.50 gives 117.80. It is
    // computed by the SELECT and is not among the columns the update statements write. The unit
    // shown is the product's, while the base looks at the item's unit first.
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
    // Each line is rounded before the sum, so the total matches rounded lines: two lines of 1.005
    // give 1.01 + 1.01 = 2.02, where rounding the sum would give 2.01. %2 stands twice in the
    // standard text and arg fills both places.
    const QString produto =
        frigorifico ? QStringLiteral("ROUND((%1) * %2, 2)").arg(Base(true), QString::fromUtf8(kPrecoLiquido))
                    : QStringLiteral("CASE WHEN %1 IS NULL THEN ROUND(I.QUANTIDADE * %2, 2)\n"
                                     "     ELSE ROUND((%3) * %2, 2) END")
                          .arg(QString::fromUtf8(kPesagens), QString::fromUtf8(kPrecoLiquido), Base(false));
    // Products of 100, discounts of 10, freight 5 and IPI 3 give 98; in the FRIG / SOAP shape 7 of
    // withheld ICMS makes it 105. COALESCE turns the sums of a note without items or discounts
    // into 0, so the total does not become null. That shape leaves out discounts of type 'ES';
    // COALESCE on the type keeps rows without one, which a bare <> would drop. The parameter
    // icms_st exists in that shape alone.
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

// The titles of a note: its own relationship rows (or rows without a note) of
// the note's order.
const char *const kTitulosDaNota =
    "  JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                                                AND (R.SEQUENCIAL_NOTA_SAIDA = :nota OR R.SEQUENCIAL_NOTA_SAIDA IS NULL)\n";

QString SqlTitulos(bool frigorifico)
{
    // A relationship row without an order matches whatever order the note has, because COALESCE
    // falls through to :pedido. CONTADOR is the number of titles found plus 1, repeated in each
    // row: three titles give 4, which B_AdicionaTitulosClick uses as the next number. The view
    // must supply the collection kind and representative columns, with their descriptions, that
    // Q_Titulos reads by name when it opens.
    if (frigorifico)
        return QStringLiteral(
                   "SELECT T.*, I.MASCARA, COUNT(*) OVER () + 1 AS CONTADOR\n"
                   "  FROM ORVIK_FIN.V_TITULO_RECEBER T\n%1"
                   "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
                   " WHERE COALESCE(R.SEQUENCIAL_PEDIDO, CAST(:pedido AS numeric), 0) = COALESCE(CAST(:pedido AS numeric), 0)\n"
                   " ORDER BY T.NUMERO_TITULO")
            .arg(QString::fromUtf8(kTitulosDaNota));
    // Here a relationship row without an order counts as order 0, so it matches just a note
    // without an order or with order 0. That is stricter than the FRIG / SOAP shape. The inner
    // joins on species and EMPENHO drop a title that lacks either one, while company, currency and
    // collection kind may be missing.
    return QStringLiteral(
               "SELECT T.*, ET.CODIGO_ESPECIE, ET.DESCRICAO AS DESCRICAO_ESPECIE_TITULO, EM.DESCRICAO AS DESCRICAO_EMPENHO,\n"
               "       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA_ORIGEM, I.DESCRICAO AS DESCRICAO_INDICE, I.MASCARA,\n"
               "       EC.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA,\n"
               "       SUBSTR(ORVIK_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) AS DESCRICAO_TITULO,\n"
               "       SUBSTR(ORVIK_FIN.DESCRICAO_REPRESENTANTE(COALESCE(T.CODIGO_REPRESENTANTE, 0)), 1, 40)\n"
               "         AS RAZAO_SOCIAL_REPRESENTANTE,\n"
               "       ORVIK_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER) AS DATA_LIQUIDACAO,\n"
               "       COALESCE(T.VALOR, 0) - COALESCE(T.VALOR_RECEBIDO, 0) AS VALOR_LIQUIDO\n"
               "  FROM ORVIK_FIN.TITULO_RECEBER T\n%1"
               "  JOIN ORVIK_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
               "  JOIN ORVIK_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
               "  LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
               "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
               "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
               " WHERE COALESCE(R.SEQUENCIAL_PEDIDO, 0) = COALESCE(CAST(:pedido AS numeric), 0)\n"
               " ORDER BY T.NUMERO_TITULO")
        .arg(QString::fromUtf8(kTitulosDaNota));
}

} // namespace

// Builds controls and queries and opens no query; no note is loaded until FormShow. The item,
// total and title queries get the standard shape as a starting text, which FormShow,
// Atualiza_Totais and AbreTitulos replace according to the company of the note. The list is kept
// as a plain pointer and must outlive this window, since nearly all the header reads go through
// it.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TF_Nota_Faturada *lista) : TF_DetailGrid2(lista), m_lista(lista)
{
    setObjectName("F_Faturamento_Nota_Saida");
    resize(980, 660);
    FormKit kit(this, kContexto);
    kit.Title(QT_TR_NOOP("Detalhes Nota Fiscal"));
    DataSource *ds = lista->DS_Nota_Fiscal;
    // Binds a control to a column of the list's data source, so typing in it changes the list's
    // current row and not a copy.
    const auto B = [ds](const char *campo) { return Bind{ds, QLatin1String(campo)}; };

    Q_Item_Saida = kit.NewQuery("Q_Item_Saida", SqlItens(false), &DS_Item_Saida);
    // Set on opening because FormShow and ReabreItens open this query again, the first with a new
    // statement text.
    Q_Item_Saida->AfterOpen = [](Query &q) {
        q.FieldByName("VALOR_UNITARIO").DisplayFormat = QStringLiteral(",0.000");
        q.FieldByName("QUANTIDADE").DisplayFormat = QStringLiteral(",0.000");
        q.FieldByName("VALOR_TOTAL").DisplayFormat = QStringLiteral(",0.00");
        q.FieldByName("DESCONTO").DisplayFormat = QStringLiteral("0.00");
        q.FieldByName("VALOR_UNITARIO_PAUTA").DisplayFormat = QStringLiteral("0.000");
    };
    {
        // The stored columns; the key, the note and the product are not changed.
        // The quantity only when it was changed: a weighed item of the standard
        // shape shows its weighings' weight there, which is not its quantity.
        auto *upd = new UpdateSql(this);
        upd->setObjectName("UPD_Item_Saida");
        upd->InsertSQL.SetText(
            "INSERT INTO ORVIK_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,\n"
            "       SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA,\n"
            "       CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO)\n"
            "VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,\n"
            "        :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA, :CODIGO_NATUREZA_OPERACAO,\n"
            "        :ALIQUOTA_ICMS, :ALIQUOTA_REDUCAO)");
        // The comparison with the old value protects the stored quantity. An item stored with 3
        // and weighed at 12.4 arrives with 12.4 as both new and old value, so a change of price
        // alone keeps 3; typing 13 stores 13. IS DISTINCT FROM also treats null and a number as
        // different, where <> would give null.
        upd->ModifySQL.SetText(
            "UPDATE ORVIK_VEN.ITEM_SAIDA_PRODUTO\n"
            "   SET QUANTIDADE = CASE WHEN CAST(:QUANTIDADE AS numeric) IS DISTINCT FROM CAST(:OLD_QUANTIDADE AS numeric)\n"
            "                         THEN :QUANTIDADE ELSE QUANTIDADE END,\n"
            "       VALOR_UNITARIO = :VALOR_UNITARIO,\n"
            "       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DESCONTO = :DESCONTO, PESO = :PESO,\n"
            "       VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
            "       ALIQUOTA_ICMS = :ALIQUOTA_ICMS, ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO\n"
            " WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
        upd->DeleteSQL.SetText(
            "DELETE FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
        upd->SetDataSet(Q_Item_Saida);
        Q_Item_Saida->UpdateObject = upd;
        // With cached updates a post stays in memory until the updates are applied, which lets the
        // change be written inside a transaction.
        Q_Item_Saida->CachedUpdates = true;
    }
    // Records the values as posted; B_ModificaItemClick writes its own entry before the editor
    // opens, so the log holds the item before and after the change.
    Q_Item_Saida->AfterPost = [this](Query &) {
        Auditoria(QStringLiteral("(Alteração - Itens NF [Gravação])") + TextoItem(), "update");
    };
    // VALOR_TOTAL is a window sum, so each row carries the total of all discounts of the note.
    // DESCRICAO_TIPO is the text the grid edits; the stored code stands in TIPO. A code outside
    // the CASE gives an empty description.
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
    // Lists the table, the columns written and the key. The description, the window total and
    // PERCENTUAL are read but not written.
    NewUpdateSql(this, Q_Desconto_Nota,
                 {"ORVIK_MAT.NOTA_SAIDA_DESCONTO",
                  {"ID_NOTA_SAIDA_DESCONTO", "SEQUENCIAL_NOTA_SAIDA", "TIPO", "VALOR"},
                  {"ID_NOTA_SAIDA_DESCONTO"}});
    // The type follows the description chosen in the grid.
    Q_Desconto_Nota->BeforePost = [](Query &q) {
        // The reverse of the CASE in Q_Desconto_Nota, so a new type has to be added in both
        // places. Suframa and ICMS Dispensado are missing from the choices of Q_TiposDesconto but
        // present here, so an existing line of those types keeps its code when edited. A
        // description that is not found leaves TIPO as it was.
        static const QHash<QString, QString> tipos{{"Promocional", "PR"}, {"Especial", "ES"}, {"Concedido", "CO"},
                                                   {"Troca", "TR"},       {"Suframa", "SF"}, {"ICMS Dispensado", "IC"}};
        const QString descricao = q.FieldByName("DESCRICAO_TIPO").AsString();
        if (tipos.contains(descricao))
            q.FieldByName("TIPO").SetAsString(tipos.value(descricao));
    };
    // The order matters: Atualiza_Totais sums the discounts in the database and reopens this very
    // query, so a line not yet stored would be missing from the total and lost from the grid.
    Q_Desconto_Nota->AfterPost = [this](Query &) {
        GravaDesconto();
        Atualiza_Totais();
    };
    // A fixed list served by the database, with ORDEM keeping the choices in this order instead of
    // the alphabetical one.
    Q_TiposDesconto = kit.NewQuery("Q_TiposDesconto",
                                   "SELECT DESCRICAO FROM (VALUES (1, 'Promocional'), (2, 'Especial'), (3, 'Concedido'),\n"
                                   "                              (4, 'Troca')) T(ORDEM, DESCRICAO) ORDER BY ORDEM",
                                   &DS_TiposDesconto);
    Q_Total_Desconto = kit.NewQuery("Q_Total_Desconto",
                                    "SELECT NVL(SUM(VALOR), 0) AS TOTAL_DESCONTO FROM ORVIK_MAT.NOTA_SAIDA_DESCONTO\n"
                                    " WHERE SEQUENCIAL_NOTA_SAIDA = :nota");
    // A taxation type outside 1 to 5 gives an empty text, and the LEFT JOIN keeps a row whose tax
    // kind is not registered. Type 5 is the one Atualiza_Totais asks for when it adds the withheld
    // ICMS.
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
            // textEdited fires for typing and not for setText, so this does not call itself again.
            // setText moves the cursor to the end, so without the saved position a letter typed in
            // the middle would send the next one to the end.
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
        {"CODIGO_PRODUTO", QT_TR_NOOP("Produto"), 70},        {"DESCRICAO_PRODUTO", QT_TR_NOOP("Descrição"), 190},
        {"QUANTIDADE", QT_TR_NOOP("Qtde"), 80},               {"PESO", QT_TR_NOOP("Peso"), 80},
        {"CODIGO_UNIDADE_MEDIDA", QT_TR_NOOP("Unidade"), 60}, {"VALOR_UNITARIO", QT_TR_NOOP("Valor Unitário"), 95},
        {"VALOR_UNITARIO_PAUTA", QT_TR_NOOP("Valor Unit. Pauta"), 110}, {"DESCONTO", QT_TR_NOOP("Desc. (%)"), 70},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 95},
    };
    for (const Coluna &c : colunasItens)
        SetColumnCaption(DBGrid_Itens, DBGrid_Itens->AddColumn(QLatin1String(c.campo), QString(), c.largura),
                         kit.Context(), c.titulo);
    DBGrid_Itens->OnTitleClick = [this](TColumn &c) { CliqueTituloColuna(DBGrid_Itens, &c); };
    auto *linhaItens = new QHBoxLayout;
    linhaItens->addWidget(DBGrid_Itens, 1);
    Panel_Itens = kit.Make<QWidget>(TS_Itens, "Panel_Itens");
    auto *botoesItens = new QVBoxLayout(Panel_Itens);
    botoesItens->setContentsMargins(0, 0, 0, 0);
    // The call creates the buttons and stores them in the members named here, so the OnClick
    // assignments further down must come after it. The same holds for the other two button panels.
    notes_out::EmpilhaBotoes(kit, Panel_Itens, botoesItens,
                             {{B_AdicionaItem, "B_AdicionaItem", QT_TR_NOOP("&Adiciona")},
                              {B_ModificaItem, "B_ModificaItem", QT_TR_NOOP("&Modifica")},
                              {B_ExcluiItem, "B_ExcluiItem", QT_TR_NOOP("&Exclui")}},
                             90);
    linhaItens->addWidget(Panel_Itens);
    itens->addLayout(linhaItens, 1);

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
    notes_out::EmpilhaBotoes(kit, Panel_Desconto, botoesDesconto,
                             {{B_AdicionaDesconto, "B_AdicionaDesconto", QT_TR_NOOP("A&diciona")},
                              {B_ModificaDesconto, "B_ModificaDesconto", QT_TR_NOOP("Modi&fica")},
                              {B_ExcluiDesconto, "B_ExcluiDesconto", QT_TR_NOOP("E&xclui")}},
                             90);
    v.Widget(Panel_Desconto, 100);
    DBGrid_Desconto->SetDataSource(DS_Desconto_Nota);
    TColumn *tipo = DBGrid_Desconto->AddColumn("DESCRICAO_TIPO", QString(), 140);
    SetColumnCaption(DBGrid_Desconto, tipo, kit.Context(), QT_TR_NOOP("Tipo"));
    // The column shows and returns the description itself; BeforePost of Q_Desconto_Nota turns it
    // into the code that is stored.
    tipo->SetLookup(DS_TiposDesconto, "DESCRICAO", "DESCRICAO");
    SetColumnCaption(DBGrid_Desconto, DBGrid_Desconto->AddColumn("VALOR", QString(), 100), kit.Context(),
                     QT_TR_NOOP("Valor"));
    // Stays disabled until B_AdicionaDesconto or B_ModificaDesconto opens it; FormShow disables it
    // again for the next note.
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
    B_Gerar = kit.TextButton(valores, "B_Gerar", QT_TR_NOOP("Gerar"), 90);
    v.Row(QT_TR_NOOP("Natureza Operação"))
        .Description(DBText_NATUREZA, "DBText_NATUREZA", B("DESCRICAO_NATUREZA_OPERACAO"))
        .Widget(B_Gerar);
    v.Row(QT_TR_NOOP("&Observações")).Add(DBMemo_OBSERVACOES, "DBMemo_OBSERVACOES", B("OBSERVACOES"));
    v.Row(QT_TR_NOOP("&Observação Corpo")).Add(DBMemo_OBSERVACOES_CORPO, "DBMemo_OBSERVACOES_CORPO", B("OBSERVACOES_CORPO"));
    Q_Titulos = kit.NewQuery("Q_Titulos", SqlTitulos(false), &DS_Titulos);
    // The handler names controls that are created further down. This works because the query first
    // opens in AbreTitulos, after the constructor has finished. FindField is used for
    // VALOR_RECEBIDO so that a statement without that column is accepted.
    Q_Titulos->AfterOpen = [this](Query &q) {
        if (Field *f = q.FindField(QStringLiteral("VALOR_RECEBIDO")))
            f->DisplayFormat = QStringLiteral("0.00");
        // With titles present, the first row, which has the lowest title number, fills the
        // collection kind and the agent, and the controls for generating are locked. Without
        // titles they are cleared and unlocked. Generating is thus offered only while the note has
        // no titles, whereas adding stays possible and takes over the kind and agent shown.
        const bool vazia = q.IsEmpty();
        Edit_EspecieCobranca->SetValue(vazia ? 0 : q.FieldByName("ID_ESPECIE_COBRANCA").AsFloat());
        Label_DescricaoEspecieCobranca->setText(vazia ? QString() : q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString());
        Edit_Agente->SetValue(vazia ? 0 : q.FieldByName("CODIGO_REPRESENTANTE").AsFloat());
        Label_RazaoSocialAgente->setText(vazia ? QString() : q.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").AsString());
        for (QWidget *w : std::initializer_list<QWidget *>{B_GerarTitulos, Edit_EspecieCobranca, Edit_Agente,
                                                           Edit_CondicaoPagamento, b_especie_cobranca, b_agente,
                                                           b_condicao_pagamento})
            w->setEnabled(vazia);
        GerarTitulos1->setEnabled(vazia);
    };
    auto *titulos = kit.Make<QWidget>(TS_Titulos, "Panel_Titulos");
    auto *layoutTitulos = new QVBoxLayout(TS_Titulos);
    layoutTitulos->addWidget(titulos);
    FormRows tit(kit, titulos);
    tit.Row(QT_TR_NOOP("Espécie Cobrança"))
        .Add(Edit_EspecieCobranca, "Edit_EspecieCobranca", 70)
        .Lookup(b_especie_cobranca, "b_especie_cobranca")
        .Add(Label_DescricaoEspecieCobranca, "Label_DescricaoEspecieCobranca", 260);
    tit.Row(QT_TR_NOOP("Agente Venda"))
        .Add(Edit_Agente, "Edit_Agente", 70)
        .Lookup(b_agente, "b_agente")
        .Add(Label_RazaoSocialAgente, "Label_RazaoSocialAgente", 260);
    tit.Row(QT_TR_NOOP("Condição Pagamento"))
        .Add(Edit_CondicaoPagamento, "Edit_CondicaoPagamento", 70)
        .Lookup(b_condicao_pagamento, "b_condicao_pagamento")
        .Add(Label_DescricaoCondicao, "Label_DescricaoCondicao", 260);
    tit.End();
    for (TNumEdit *e : {Edit_EspecieCobranca, Edit_Agente}) {
        e->SetDecimals(0);
        e->SetShowSeparator(false);
        e->SetValue(0);
    }
    // The payment condition is a code held as text, and "0" stands for none; SaiCondicaoPagamento
    // and B_GerarTitulosClick test for it.
    Edit_CondicaoPagamento->setText(QStringLiteral("0"));
    auto *botoesTitulos = new QHBoxLayout;
    notes_out::EmpilhaBotoes(kit, TS_Titulos, botoesTitulos,
                             {{B_GerarTitulos, "B_GerarTitulos", QT_TR_NOOP("G&erar Títulos ")},
                              {B_AdicionaTitulos, "B_AdicionaTitulos", QT_TR_NOOP("Adiciona&r Títulos")},
                              {B_ModificaTitulos, "B_ModificaTitulos", QT_TR_NOOP("&Modificar Títu&los")}},
                             140);
    layoutTitulos->addLayout(botoesTitulos);
    DBGrid_Titulos = kit.Make<TDBGrid>(TS_Titulos, "DBGrid_Titulos");
    DBGrid_Titulos->SetDataSource(DS_Titulos);
    DBGrid_Titulos->setReadOnly(true);
    static const Coluna colunasTitulos[] = {
        {"CODIGO_BANCO", QT_TR_NOOP("Banco"), 60},           {"DATA_EMISSAO", QT_TR_NOOP("Data Emissão"), 95},
        {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 95},   {"NUMERO_TITULO", QT_TR_NOOP("Número Título"), 110},
        {"VALOR", QT_TR_NOOP("Valor"), 100},                 {"CODIGO_EMPENHO", QT_TR_NOOP("Empenho"), 110},
        {"DATA_BAIXA", QT_TR_NOOP("Data Baixa"), 95},        {"VALOR_RECEBIDO", QT_TR_NOOP("Valor Recebido"), 110},
    };
    for (const Coluna &c : colunasTitulos) {
        TColumn *col = DBGrid_Titulos->AddColumn(QLatin1String(c.campo), QString(), c.largura);
        SetColumnCaption(DBGrid_Titulos, col, kit.Context(), c.titulo);
        // Kept because FormShow changes the caption of this column according to the chart of
        // accounts setting.
        if (QLatin1String(c.campo) == QLatin1String("CODIGO_EMPENHO"))
            m_colunaEmpenho = col;
    }
    // "Valor" in the number format of the title's currency.
    DBGrid_Titulos->OnDrawColumnCell = [](QObject *, CellDraw &cell) {
        // The format comes from the row, as titles of one note may have different currencies, so
        // one DisplayFormat for the column would not do. Without a mask or a value the text
        // prepared by the grid stays.
        if (cell.Column && cell.Column->FieldName() == QLatin1String("VALOR")) {
            const QString mascara = cell.Value(QStringLiteral("MASCARA")).toString();
            if (!mascara.isEmpty() && cell.Value(QStringLiteral("VALOR")).isValid())
                cell.Text = FormatFloat(mascara, cell.Value(QStringLiteral("VALOR")).toDouble());
        }
    };
    DBGrid_Titulos->OnDblClick = [this](QObject *s) { B_ModificaTitulosClick(s); };
    layoutTitulos->addWidget(DBGrid_Titulos, 1);
    PopupMenu_Titulos = new QMenu(this);
    PopupMenu_Titulos->setObjectName("PopupMenu_Titulos");
    GerarTitulos1 = NewMenuItem(PopupMenu_Titulos, "GerarTitulos1", QKeySequence(Qt::CTRL | Qt::Key_G));
    AdicionarTitulos1 = NewMenuItem(PopupMenu_Titulos, "AdicionarTitulos1", QKeySequence(Qt::Key_Insert));
    ModificarTitulos1 = NewMenuItem(PopupMenu_Titulos, "ModificarTitulos1", QKeySequence(Qt::Key_Return));
    kit.Caption(GerarTitulos1, QT_TR_NOOP("Gerar Títulos"));
    kit.Caption(AdicionarTitulos1, QT_TR_NOOP("Adicionar Títulos"));
    kit.Caption(ModificarTitulos1, QT_TR_NOOP("Modificar Títulos"));
    SetPopupMenu(DBGrid_Titulos, PopupMenu_Titulos);
    // Menu entries, buttons and the double click call the same methods, so a check belongs in the
    // method and not in one of its callers.
    GerarTitulos1->OnClick = [this](QObject *s) { B_GerarTitulosClick(s); };
    AdicionarTitulos1->OnClick = [this](QObject *s) { B_AdicionaTitulosClick(s); };
    ModificarTitulos1->OnClick = [this](QObject *s) { B_ModificaTitulosClick(s); };
    B_GerarTitulos->OnClick = [this](QObject *s) { B_GerarTitulosClick(s); };
    B_AdicionaTitulos->OnClick = [this](QObject *s) { B_AdicionaTitulosClick(s); };
    B_ModificaTitulos->OnClick = [this](QObject *s) { B_ModificaTitulosClick(s); };
    b_especie_cobranca->OnClick = [this](QObject *s) { b_especie_cobrancaClick(s); };
    b_agente->OnClick = [this](QObject *s) { b_agenteClick(s); };
    b_condicao_pagamento->OnClick = [this](QObject *s) { b_condicao_pagamentoClick(s); };
    // Leaving a field refreshes the description beside it. The lookups set a value from code,
    // which raises no exit event, so they call the same method themselves.
    Edit_EspecieCobranca->OnExit = [this](QObject *) { SaiEspecieCobranca(); };
    Edit_Agente->OnExit = [this](QObject *) { SaiAgente(); };
    Edit_CondicaoPagamento->OnExit = [this](QObject *) { SaiCondicaoPagamento(); };

    static_cast<QVBoxLayout *>(layout())->addWidget(PageControl1, 1);

    DBEdit_NUMERO_PEDIDO->OnExit = [this](QObject *) { SaiPedido(); };
    DBEdit_CODIGO_CLIENTE->OnExit = [this](QObject *) { SaiCliente(); };
    DBEdit_CATEGORIA->OnExit = [this](QObject *) { SaiCategoria(); };
    DBEdit_TRANSPORTADORA->OnExit = [this](QObject *) { SaiTransportadora(); };
    // Freight can enter the note total, so leaving either freight field recomputes the totals;
    // this also puts the note in edit if it was not.
    DBEdit_FRETE->OnExit = [this](QObject *) { Atualiza_Totais(); };
    DBEdit_ALIQUOTA_FRETE->OnExit = [this](QObject *) { Atualiza_Totais(); };
    // Label_TotalDesconto is not bound to data, so the total is read again whenever the page
    // changes.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { AbreTotalDesconto(); });
    b_pedido->OnClick = [this](QObject *s) { b_pedidoClick(s); };
    b_cliente->OnClick = [this](QObject *s) { b_clienteClick(s); };
    b_categoria->OnClick = [this](QObject *s) { b_categoriaClick(s); };
    b_transportadora->OnClick = [this](QObject *s) { b_transportadoraClick(s); };
    B_AdicionaDesconto->OnClick = [this](QObject *s) { B_AdicionaDescontoClick(s); };
    B_ModificaDesconto->OnClick = [this](QObject *s) { B_ModificaDescontoClick(s); };
    B_ExcluiDesconto->OnClick = [this](QObject *s) { B_ExcluiDescontoClick(s); };
    B_AdicionaItem->OnClick = [this](QObject *s) { B_AdicionaItemClick(s); };
    B_ModificaItem->OnClick = [this](QObject *s) { B_ModificaItemClick(s); };
    B_ExcluiItem->OnClick = [this](QObject *s) { B_ExcluiItemClick(s); };
    B_Gerar->OnClick = [this](QObject *s) { B_GerarClick(s); };
    FirstTabField = DBEdit_NOTA_SAIDA;
    // The item editor is made once per detail window and used again for each item. FormDestroy
    // releases it, and the global lets other code reach it until then.
    Item = CreateForm<TF_Faturamento_Nota_Saida_Item>(this);
    F_Faturamento_Nota_Saida_Item = Item;
}

// The base class goes first. The global is cleared just when it still points to this window's
// editor, so an editor registered by another instance is left alone. Clearing Item makes a second
// call harmless, since the block is then skipped.
void TF_Faturamento_Nota_Saida::FormDestroy(QObject *Sender)
{
    TF_DetailGrid2::FormDestroy(Sender);
    if (Item) {
        if (F_Faturamento_Nota_Saida_Item == Item)
            F_Faturamento_Nota_Saida_Item = nullptr;
        Item->Free();
        Item = nullptr;
    }
}

// The list's query is the one source for the note: no copy is kept, and the result depends on the
// list's current row. Code that moves or reopens the list must save the note's key first, as
// RecalculaPeso does.
Query &TF_Faturamento_Nota_Saida::Nota() const
{
    return *m_lista->Q_Nota_Fiscal;
}

// Looked up from the company of the current note on each call, so the answer can change when the
// list moves to a note of another company. Both branches share one shape of the statements.
bool TF_Faturamento_Nota_Saida::Frigorifico() const
{
    const QString ramo = RetornaRamoAtividade(Nota().FieldByName("CODIGO_EMPRESA").AsFloat());
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

// Works in a fixed order: lock the edits, let the base class show, load items, taxes, discounts
// and titles for the note, then unlock if the shipping list allows it. The list must be open on
// the note to show, since its key and company are read from the current row.
void TF_Faturamento_Nota_Saida::FormShow(QObject *Sender)
{
    FirstTabField = DBEdit_NOTA_SAIDA;
    // The previous showing may have unlocked the controls, so each one starts from the locked
    // state.
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
    SetColumnCaption(DBGrid_Titulos, m_colunaEmpenho, kContexto,
                     plano_contas_unificado == 1 ? QT_TR_NOOP("Conta Contábil") : QT_TR_NOOP("Empenho"));
    const QVariant nota = Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    const bool frigorifico = Frigorifico();
    Q_Item_Saida->Close();
    // The new text goes in while the query is closed and before the loop sets :nota, because the
    // parameter belongs to the text.
    Q_Item_Saida->SQL.SetText(SqlItens(frigorifico));
    for (Query *q : {Q_Item_Saida, Q_Tributacao_Saida, Q_Desconto_Nota}) {
        q->Close();
        q->ParamByName(QStringLiteral("nota")).SetValue(nota);
        q->Open();
    }
    AbreTotalDesconto();
    AbreTitulos();
    if (!Q_TiposDesconto->Active())
        Q_TiposDesconto->Open();
    DBGrid_Desconto->setEnabled(false);
    DBEdit_ESPECIE->setEnabled(!frigorifico);
    DBEdit_SERIE->setEnabled(!frigorifico);
    const QVariant condicao = Nota().FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
    // The note stores the key of the payment condition while the edit holds its code, so the key
    // is translated first and SaiCondicaoPagamento then fetches the description for that code. A
    // missing condition becomes "0" with an empty description.
    if (condicao.isNull() || condicao.toString().isEmpty()) {
        Edit_CondicaoPagamento->setText(QStringLiteral("0"));
        Label_DescricaoCondicao->clear();
    } else {
        Edit_CondicaoPagamento->setText(
            RetornaValorCampo("ORVIK_VEN.CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                              QString(), condicao)
                .toString());
        SaiCondicaoPagamento();
    }
    // The order number as loaded. SaiPedido compares against it, so leaving the field without a
    // change does not read the order again or replace the category.
    numero_pedido = Nota().FieldByName("NUMERO_PEDIDO").AsString();
    PageControl1->setCurrentWidget(TS_Itens);
    // Editing opens under two conditions: the shipping list is in distribution mode and the list
    // counts nothing as distributed. In other cases the note is shown with the controls of
    // DesabilitaAlteracoes locked.
    if (notes_out::Romaneio().ModoDistribuicao() && m_lista->DistribuidosNaExibicao() <= 0)
        HabilitaAlteracoes();
    // A company without a row in PARAMETROS gives an invalid value, which toInt turns into 0, so
    // the seal fields are hidden then too.
    const bool selo = SelectValue("SELECT UTILIZA_SELO_FISCAL FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa",
                                  {{"empresa", Nota().FieldByName("CODIGO_EMPRESA").Value()}})
                          .toInt() == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Selo, Label_SerieSelo, DBEdit_SELO_FISCAL_NUMERO,
                                                       DBEdit_SELO_FISCAL_DIGITO, DBEdit_SELO_FISCAL_SERIE})
        w->setVisible(selo);
}

// Panels and their buttons are both listed because Qt keeps a button that was disabled by itself
// disabled when its panel is enabled again. The same controls stand in HabilitaAlteracoes; one
// added here and not there would stay locked in distribution mode.
void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             DBEdit_FRETE, DBEdit_ALIQUOTA_FRETE, DBEdit_NOTA_SAIDA, DBEdit_DATA_EMISSAO, DBEdit_DATA_SAIDA,
             DBEdit_NUMERO_PEDIDO, b_pedido, DBEdit_CODIGO_CLIENTE, b_cliente, DBEdit_CATEGORIA, b_categoria,
             Panel_Itens, B_AdicionaItem, B_ModificaItem, B_ExcluiItem, Panel_Desconto, B_AdicionaDesconto,
             B_ModificaDesconto, B_ExcluiDesconto})
        w->setEnabled(false);
}

void TF_Faturamento_Nota_Saida::HabilitaAlteracoes()
{
    // The locked edits and lookups come back (the generic unlock would only
    // make edits writable).
    for (QWidget *w : std::initializer_list<QWidget *>{
             DBEdit_FRETE, DBEdit_ALIQUOTA_FRETE, DBEdit_NOTA_SAIDA, DBEdit_DATA_EMISSAO, DBEdit_DATA_SAIDA,
             DBEdit_NUMERO_PEDIDO, b_pedido, DBEdit_CODIGO_CLIENTE, b_cliente, DBEdit_CATEGORIA, b_categoria,
             Panel_Itens, B_AdicionaItem, B_ModificaItem, B_ExcluiItem, Panel_Desconto, B_AdicionaDesconto,
             B_ModificaDesconto, B_ExcluiDesconto})
        w->setEnabled(true);
    HabilitaControles(this, true);
}

// Checks the typed order and takes its key and category into the note. An empty number clears the
// category and lets the user choose one. A number unknown for the shipping list's company sets key
// and category to 0 and also leaves the category open; a known one locks it, since the order then
// determines it.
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
    // In this branch the order must belong to the shipping list being invoiced, which comes from
    // the context and not from the note. The check stands before the comparison with
    // numero_pedido, so an unchanged number is tested as well. Numbers are compared as text, so
    // input that is not a number finds nothing and raises no conversion error.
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
    // SelectRow gives an empty map when nothing matches; 0 and an empty description then replace
    // the values of the former order, so that they do not stay beside the new number.
    const bool achou = !pedido.isEmpty();
    n.FieldByName("SEQUENCIAL_PEDIDO").SetValue(achou ? pedido.value("SEQUENCIAL_PEDIDO") : QVariant(0));
    n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")
        .SetValue(achou ? pedido.value("SEQUENCIAL_CATEGORIA_PEDIDO") : QVariant(0));
    n.FieldByName("DESCRICAO_CATEGORIA").SetValue(achou ? pedido.value("DESCRICAO_CATEGORIA") : QVariant(QString()));
    DBEdit_CATEGORIA->setEnabled(!achou);
    b_categoria->setEnabled(!achou);
}

// Refuses a blocked customer, otherwise fetches the name. Just the latest history row counts: a
// block followed by a later row of another type lets the customer pass, and so does an empty
// history. On refusal the typed code stays in the note, the name is not refreshed and the focus
// goes back to the code.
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

// The description sits in the list's row beside the key and does not follow it by itself, so it is
// looked up again after the key changes.
void TF_Faturamento_Nota_Saida::SaiCategoria()
{
    Query &n = Nota();
    n.FieldByName("DESCRICAO_CATEGORIA")
        .SetValue(RetornaValorCampo("ORVIK_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", QString(),
                                    n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
}

// Same pattern as SaiCategoria: the key is already in the row, and this brings the carrier's name
// in line with it.
void TF_Faturamento_Nota_Saida::SaiTransportadora()
{
    Query &n = Nota();
    n.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .SetValue(RetornaValorCampo("ORVIK_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", QString(),
                                    n.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value()));
}

// Sums what is stored in the database, so a discount still waiting in the cached updates is not
// counted until GravaDesconto has run. A note without discounts shows 0.00.
void TF_Faturamento_Nota_Saida::AbreTotalDesconto()
{
    Q_Total_Desconto->Close();
    Q_Total_Desconto->ParamByName(QStringLiteral("nota")).SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_Total_Desconto->Open();
    Label_TotalDesconto->setText(FormatFloat(",0.00", Q_Total_Desconto->FieldByName("TOTAL_DESCONTO").AsFloat()));
}

// Recomputes the note's total, product total and volume count and writes them into the note. The
// sums come from the database, so items and discounts have to be stored before the call. The
// results remain a pending edit of the note until something stores it; a note that was merely
// being viewed is in edit afterwards.
void TF_Faturamento_Nota_Saida::Atualiza_Totais()
{
    Query &n = Nota();
    const QVariant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    const bool frigorifico = Frigorifico();
    // A tax of the summary (and taxation type, 0: any), over all its rows: the
    // summary holds a row per operation code and rate; 0 without one.
    auto imposto = [&nota](int tipo, int tributacao) {
        return SelectValue("SELECT COALESCE(SUM(IMPOSTO_DEBITADO), 0) FROM ORVIK_FIS.TRIBUTACAO_SAIDA\n"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = :nota AND CODIGO_TIPO_IMPOSTO = :tipo\n"
                           "   AND (CAST(:tributacao AS numeric) = 0 OR CODIGO_TIPO_TRIBUTACAO = :tributacao)",
                           {{"nota", nota}, {"tipo", tipo}, {"tributacao", tributacao}})
            .toDouble();
    };
    // The method decides which extra enters the total: METODO_D adds the IPI of the tax summary
    // and no freight, while the others add the freight and no IPI.
    const bool metodoD = RetornaConfiguracao("calculo_faturamento").toString() == QLatin1String("METODO_D");
    const double ipi = metodoD ? imposto(2, 0) : 0;
    double frete = metodoD ? 0 : n.FieldByName("FRETE").AsFloat();
    Q_Totais->Close();
    Q_Totais->SQL.SetText(SqlTotais(frigorifico));
    // For FRIG / SOAP the freight chosen above is replaced: it counts when the category has
    // FRETE_VALOR_FIXO at 1, whatever the method, and is 0 otherwise. icms_st is set inside this
    // block because the standard text has no such parameter.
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
    // Walks the rows of the open query, so weighed items count with the sum of their weighings.
    // The walk moves the item cursor to the end, so a caller that needs the current item must read
    // it before. A closed query gives 0.
    if (Q_Item_Saida->Active())
        for (Q_Item_Saida->First(); !Q_Item_Saida->Eof(); Q_Item_Saida->Next())
            quantidade += Q_Item_Saida->FieldByName("QUANTIDADE").AsFloat();
    // Reopening drops whatever was not stored, which is why the handlers write a discount line
    // before they come here.
    Q_Desconto_Nota->Close();
    Q_Desconto_Nota->ParamByName(QStringLiteral("nota")).SetValue(nota);
    Q_Desconto_Nota->Open();
    AbreTotalDesconto();
    // Fields can be changed just in edit or insert. A note already in one of these states is left
    // in it, so a new note remains an insert and typed values are kept.
    if (n.State() != DataSetState::Edit && n.State() != DataSetState::Insert)
        n.Edit();
    n.FieldByName("VALOR_TOTAL").SetAsFloat(Q_Totais->FieldByName("TOTAL_NOTA").AsFloat());
    n.FieldByName("TOTAL_PRODUTOS").SetAsFloat(Q_Totais->FieldByName("TOTAL_PRODUTOS").AsFloat());
    n.FieldByName("QUANTIDADE_VOLUMES").SetAsFloat(quantidade);
}

// Posting the discount runs its AfterPost, which stores the line and updates the totals, all
// before the base class handles the closing. Once the closing is accepted, the value shown in the
// list is read again for the shipping list.
void TF_Faturamento_Nota_Saida::FormClose(QObject *Sender, TCloseAction &Action)
{
    // A discount line still being typed is posted (and so stored) first, so the
    // question about the note's changes covers the totals it gives.
    if (Q_Desconto_Nota->Active() &&
        (Q_Desconto_Nota->State() == DataSetState::Edit || Q_Desconto_Nota->State() == DataSetState::Insert))
        Q_Desconto_Nota->Post();
    TF_DetailGrid2::FormClose(Sender, Action);
    // caNone means the window stays open, so the list's state is not touched.
    if (Action == caNone || !m_lista)
        return;
    m_lista->novo_registro = 0;
    m_lista->Q_Total->Close();
    const Query &n = Nota();
    // Without a current note in the list there is no row to take the shipping list from, so the
    // one of the context is used.
    m_lista->Q_Total->ParamByName(QStringLiteral("romaneio"))
        .SetValue(n.Active() && !n.IsEmpty() ? n.FieldByName("SEQUENCIAL_ROMANEIO").Value()
                                             : QVariant(notes_out::Romaneio().SequencialRomaneio()));
    m_lista->Q_Total->Open();
    m_lista->Label_Valor->setText(FormatFloat("###,###,##0.00", m_lista->Q_Total->FieldByName("VALOR_TOTAL").AsFloat()));
}

// Stores pending changes of the note and puts it back in edit, so the user can go on typing.
// Items, discounts and the database functions refer to the note by its key, so a newly inserted
// note has to exist in the table first. A note that is not being edited is left as it is.
void TF_Faturamento_Nota_Saida::GravaNotaEmEdicao()
{
    Query &n = Nota();
    if (n.State() == DataSetState::Edit || n.State() == DataSetState::Insert) {
        Grava();
        n.Edit();
    }
}

// Writes the cached discount lines to the database. An error goes on to the caller:
// B_ExcluiDescontoClick handles it by taking the deletion back, while AfterPost lets it pass.
void TF_Faturamento_Nota_Saida::GravaDesconto()
{
    SaveUpdates(*Q_Desconto_Nota->GetDatabase(), {Q_Desconto_Nota});
}

void TF_Faturamento_Nota_Saida::B_AdicionaDescontoClick(QObject *)
{
    // The grid is usable while a line is typed (it is laid out disabled).
    DBGrid_Desconto->setEnabled(true);
    DBGrid_Desconto->setFocus();
    // The note is stored before the line is appended, because the line refers to its key.
    GravaNotaEmEdicao();
    Query &d = *Q_Desconto_Nota;
    // The line exists in memory alone until it is posted; its key is drawn now, so a line given up
    // leaves a gap in the sequence. Code and description are set as a matching pair, since
    // BeforePost derives the code from the description.
    d.Append();
    d.FieldByName("ID_NOTA_SAIDA_DESCONTO").SetAsFloat(RetornaSequencial("orvik_mat.sq_nota_saida_desconto"));
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    d.FieldByName("TIPO").SetAsString(QStringLiteral("PR"));
    d.FieldByName("DESCRICAO_TIPO").SetAsString(QStringLiteral("Promocional"));
}

// On a note without discounts this enables the grid and focuses it, and starts no edit. The line
// is stored when it is posted, through AfterPost.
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
        // The deletion is first made in memory and then stored. If storing fails, the cached
        // deletion is cancelled and the line comes back to the grid; without that it would remain
        // pending and be tried again with the next discount stored.
        Q_Desconto_Nota->Delete();
        try {
            GravaDesconto();
        } catch (const std::exception &) {
            Q_Desconto_Nota->CancelUpdates();   // the line stays, without a message
        }
    }
    // Runs after a refusal or a failed deletion too, so the totals and the grid are read afresh in
    // each case.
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
    // The first number is the column whose value is returned, here the order number. The choice is
    // limited to orders of the current shipping list.
    const QVariant numero = F_PesquisaGlobal2->Open(
        "SELECT P.NUMERO_PEDIDO AS \"Número\", P.DATA_EMISSAO AS \"Data Emissão\", P.CODIGO_CLIENTE AS \"Cliente\",\n"
        "       C.RAZAO_SOCIAL AS \"Razão Social\"\n"
        "  FROM ORVIK_VEN.PEDIDO P JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO",
        1, 3, kContendo, pgWordSearch, {{"ROMANEIO", notes_out::Romaneio().SequencialRomaneio()}});
    if (numero.isNull())
        return;
    Nota().FieldByName("NUMERO_PEDIDO").SetValue(numero);
    // Setting the field from code raises no exit event, so the check and the category are run by
    // hand, as in the other lookups.
    SaiPedido();
}

// Offers customers whose latest history row is not a block; IS NOT DISTINCT FROM gives false for a
// customer without history, so NOT keeps that customer, where a plain = would give null and drop
// the row. Outside METODO_C, a note with an order is limited further to the customers of the
// order's representative.
void TF_Faturamento_Nota_Saida::b_clienteClick(QObject *)
{
    DBEdit_CODIGO_CLIENTE->setFocus();
    QString sql = QStringLiteral("SELECT C.NOME_FANTAZIA AS \"Fantasia\", C.RAZAO_SOCIAL AS \"Razão Social\",\n"
                                 "       C.CODIGO_CLIENTE AS \"Código\"\n"
                                 "  FROM ORVIK_FIN.CLIENTE C\n"
                                 " WHERE NOT %1")
                      .arg(QString::fromUtf8(kClienteBloqueado));
    // The parameter is added together with the clause that uses it, so the map does not name a
    // parameter the text lacks.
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
    // Choosing a category leads straight into adding an item, with the note stored on the way. A
    // cancelled search returns before this.
    B_AdicionaItemClick(B_AdicionaItem);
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

// Read from the configuration at each call. Under this method the database works out the note's
// weights, so a change of items has to be followed by RecalculaPeso.
bool TF_Faturamento_Nota_Saida::MetodoB() const
{
    return RetornaConfiguracao("calculo_faturamento").toString() == QLatin1String("METODO_B");
}

void TF_Faturamento_Nota_Saida::Auditoria(const QString &texto, const char *acao)
{
    TF_Nota_Faturada::Auditoria(texto, acao, "F_Faturamento_Nota_Saida");
}

// Describes the current item row, so it must be called while that row is still the one meant:
// before the deletion, or directly after the post.
QString TF_Faturamento_Nota_Saida::TextoItem() const
{
    const Query &i = *Q_Item_Saida;
    const auto valor = [&i](const char *c) { return i.FieldByName(QLatin1String(c)).AsString(); };
    return QStringLiteral(" - ID Item Saida Produto: ") + valor("ID_ITEM_SAIDA_PRODUTO") + QStringLiteral(" - Quantidade: ") +
           valor("QUANTIDADE") + QStringLiteral(" - Peso: ") + valor("PESO") + QStringLiteral(" - Total: ") +
           valor("VALOR_TOTAL");
}

// The statement text is kept, so this suits the note whose shape FormShow has already chosen.
void TF_Faturamento_Nota_Saida::ReabreItens()
{
    Q_Item_Saida->Close();
    Q_Item_Saida->ParamByName(QStringLiteral("nota")).SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_Item_Saida->Open();
}

// The note is stored first so that the new item has a note to refer to. The totals follow the
// editor, and the weights come last: Atualiza_Totais leaves the note in edit, and RecalculaPeso
// stores it before the database function reads it.
void TF_Faturamento_Nota_Saida::B_AdicionaItemClick(QObject *)
{
    Auditoria(QStringLiteral("(Inclusão - Itens NF) - Nota Saída: ") + Nota().FieldByName("NOTA_SAIDA").AsString() +
                  QStringLiteral(" - Valor Total: ") + Nota().FieldByName("VALOR_TOTAL").AsString(),
              "insert");
    GravaNotaEmEdicao();
    Item->NovoRegistro(*Q_Item_Saida);
    Atualiza_Totais();
    if (MetodoB())
        RecalculaPeso();
}

// The audit entry is written before the editor opens and so holds the values prior to the change.
void TF_Faturamento_Nota_Saida::B_ModificaItemClick(QObject *)
{
    Auditoria(QStringLiteral("(Alteração - Itens NF)") + TextoItem(), "update");
    if (Q_Item_Saida->IsEmpty())
        return;   // no item to change
    Item->AlteraRegistro(*Q_Item_Saida);
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiItemClick(QObject *)
{
    Auditoria(QStringLiteral("(Exclusão - Itens NF [Antes])") + TextoItem(), "delete");
    if (!Q_Item_Saida->IsEmpty()) {
        // Kept in a member because the hook runs during the deletion, when the query may no longer
        // stand on this item.
        item_saida = Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat();
        // Inside the delete's transaction: the order batches the item had taken
        // are free again (FRIG / SOAP, a shipping list in distribution mode).
        const bool libera = Frigorifico() && notes_out::Romaneio().ModoDistribuicao();
        // The hook lasts as long as this object, so it has to be declared before ExcluiRegistro
        // and in the same block. Doing the release inside the transaction ties the two together:
        // if the deletion is undone, the batches remain assigned to the item.
        TF_DetailGrid5::OnCommitScope hook(*Item, [this, libera](int acao) {
            if (acao == 1 && libera)
                notes_out::Executa(*Q_Item_Saida->GetDatabase(),
                                   "UPDATE ORVIK_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
                                   " WHERE ID_ITEM_SAIDA_PRODUTO = :item AND DISTRIBUIDO = 1",
                                   {{"item", item_saida}});
        });
        Item->ExcluiRegistro(*Q_Item_Saida);
    }
    Atualiza_Totais();
    if (MetodoB())
        RecalculaPeso();
}

// Brings the weights up to date after an item is stored; under the other methods there is nothing
// to do.
void TF_Faturamento_Nota_Saida::ItemGravado()
{
    if (MetodoB())
        RecalculaPeso();
}

// Lets the database compute the weights of the note and shows the result. Pending changes are
// stored first, because the function reads the tables and because reading the list again would
// lose them. The key is copied at the start, since the current row is gone once the list is
// reopened.
void TF_Faturamento_Nota_Saida::RecalculaPeso()
{
    Query &n = Nota();
    const QVariant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    if (n.State() == DataSetState::Edit || n.State() == DataSetState::Insert)
        Grava();
    Database &db = *n.GetDatabase();
    {
        // The block ends the transaction before the list is read again, so the new weights are
        // committed by then.
        Transaction t(db);
        notes_out::Executa(db, "SELECT pkg_nota_saida.calcula_peso_b(:nota)", {{"nota", nota}});
        t.Commit();
    }
    // The list read again with this note current (Ativa_Query keeps it) and back in edit.
    m_lista->Ativa_Query(notes_out::Romaneio().SequencialRomaneio());
    // A note that is no longer in the list cannot be edited, so the method ends without putting a
    // row in edit.
    if (!n.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota))
        return;
    n.Edit();
}

// Has the database build the tax summary of the note, shows it and takes the nature of operation
// into the note. The note is stored first, as the function works on the tables. The tax rows are
// committed here, while the nature remains a pending edit of the note.
void TF_Faturamento_Nota_Saida::B_GerarClick(QObject *)
{
    DBGrid_Tributacao->setFocus();
    GravaNotaEmEdicao();
    Query &n = Nota();
    const QVariant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    Database &db = *n.GetDatabase();
    {
        Transaction t(db);
        notes_out::Executa(db, "SELECT pkg_nota_saida.tributacao(:nota)", {{"nota", nota}});
        t.Commit();
    }
    Q_Tributacao_Saida->Close();
    Q_Tributacao_Saida->ParamByName(QStringLiteral("nota")).SetValue(nota);
    Q_Tributacao_Saida->Open();
    if (n.State() != DataSetState::Edit && n.State() != DataSetState::Insert)
        n.Edit();
    // Code and description are asked for after the function has run and its transaction is
    // committed, so both reflect the new tax rows.
    n.FieldByName("CODIGO_NATUREZA_OPERACAO")
        .SetValue(SelectValue("SELECT ORVIK_VEN.CODIGO_NATUREZA(:nota)", {{"nota", nota}}));
    n.FieldByName("DESCRICAO_NATUREZA_OPERACAO")
        .SetValue(SelectValue("SELECT ORVIK_VEN.DESCRICAO_NATUREZA(:nota)", {{"nota", nota}}));
}

// ---- Titles -------------------------------------------------------------------

QString TF_Faturamento_Nota_Saida::CodigoCondicaoPagamento() const
{
    return Edit_CondicaoPagamento->text();
}

// The one place that opens the titles: it sets the shape, then the parameters that belong to it.
// Opening triggers AfterOpen, which fills the agent and collection kind and locks or unlocks
// generating.
void TF_Faturamento_Nota_Saida::AbreTitulos()
{
    Q_Titulos->Close();
    Q_Titulos->SQL.SetText(SqlTitulos(Frigorifico()));
    Q_Titulos->ParamByName(QStringLiteral("nota")).SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_Titulos->ParamByName(QStringLiteral("pedido")).SetValue(Nota().FieldByName("SEQUENCIAL_PEDIDO").Value());
    Q_Titulos->Open();
}

// A value of 0 means no kind chosen and clears the description without a query; an unknown code
// gives an empty text as well.
void TF_Faturamento_Nota_Saida::SaiEspecieCobranca()
{
    const double especie = Edit_EspecieCobranca->Value();
    Label_DescricaoEspecieCobranca->setText(
        especie == 0 ? QString()
                     : RetornaValorCampo("ORVIK_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", QString(), especie)
                           .toString());
}

// Follows SaiEspecieCobranca, with 0 standing for no agent.
void TF_Faturamento_Nota_Saida::SaiAgente()
{
    const double agente = Edit_Agente->Value();
    Label_RazaoSocialAgente->setText(
        agente == 0 ? QString()
                    : RetornaValorCampo("ORVIK_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", QString(), agente)
                          .toString());
}

// Works on the code as text, trimmed, so "0" with blanks around it still counts as none.
void TF_Faturamento_Nota_Saida::SaiCondicaoPagamento()
{
    const QString codigo = Edit_CondicaoPagamento->text().trimmed();
    Label_DescricaoCondicao->setText(codigo == QLatin1String("0")
                                         ? QString()
                                         : RetornaValorCampo("ORVIK_VEN.CONDICAO_PAGAMENTO", "DESCRICAO",
                                                             "CODIGO_CONDICAO_PAGAMENTO", QString(), codigo)
                                               .toString());
}

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(QObject *)
{
    // The search fills :wordsearch and returns column 2, the code. A null result means that
    // nothing was chosen, and the field keeps its value.
    if (const QVariant especie = PesquisaGlobal("SELECT DESCRICAO AS \"Descrição\", ID_ESPECIE_COBRANCA AS \"Código\"\n"
                                                "  FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE DESCRICAO LIKE :wordsearch",
                                                2, true);
        !especie.isNull()) {
        Edit_EspecieCobranca->SetValue(especie.toDouble());
        SaiEspecieCobranca();
    }
}

void TF_Faturamento_Nota_Saida::b_agenteClick(QObject *)
{
    if (const QVariant agente = PesquisaGlobal("SELECT RAZAO_SOCIAL AS \"Razão Social\", CODIGO_REPRESENTANTE AS \"Código\"\n"
                                               "  FROM ORVIK_FIN.REPRESENTANTE WHERE RAZAO_SOCIAL LIKE :wordsearch",
                                               2, true);
        !agente.isNull()) {
        Edit_Agente->SetValue(agente.toDouble());
        SaiAgente();
    }
}

void TF_Faturamento_Nota_Saida::b_condicao_pagamentoClick(QObject *)
{
    // The conditions the situation of the note's customer allows.
    const QVariant codigo = PesquisaGlobal(
        "SELECT CP.DESCRICAO AS \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO AS \"Código\"\n"
        "  FROM ORVIK_VEN.CONDICAO_PAGAMENTO CP\n"
        "  JOIN ORVIK_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        " WHERE CS.SEQUENCIAL_SITUACAO_CLIENTE =\n"
        "       (SELECT C.SEQUENCIAL_SITUACAO_CLIENTE FROM ORVIK_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE)\n"
        "   AND CP.DESCRICAO LIKE :wordsearch",
        2, true, {{QStringLiteral("CLIENTE"), Nota().FieldByName("CODIGO_CLIENTE").Value()}});
    if (codigo.isNull())
        return;
    Edit_CondicaoPagamento->setText(codigo.toString());
    SaiCondicaoPagamento();
}

// Shared by generating and adding titles. The agent is checked first, so with both missing one
// message appears, and the focus goes to the field to be filled.
bool TF_Faturamento_Nota_Saida::ConfereAgenteEspecie()
{
    const auto recusa = [](const char *mensagem, QWidget *campo) {
        MessageDlg(Tr(mensagem), MsgDlgType::mtWarning, mbOK);
        campo->setFocus();
        return false;
    };
    if (Edit_Agente->Value() == 0)
        return recusa(QT_TR_NOOP("Agente de Vendas deve ser informado!"), Edit_Agente);
    if (Edit_EspecieCobranca->Value() == 0)
        return recusa(QT_TR_NOOP("Espécie de cobrança deve ser informada!"), Edit_EspecieCobranca);
    return true;
}

// Checks agent, collection kind and payment condition, then has the database create the titles in
// one transaction. Each refusal returns before anything is written and puts the focus on the field
// concerned.
void TF_Faturamento_Nota_Saida::B_GerarTitulosClick(QObject *)
{
    if (!ConfereAgenteEspecie())
        return;
    const QString codigo = Edit_CondicaoPagamento->text().trimmed();
    if (codigo == QLatin1String("0") || codigo.isEmpty()) {
        MessageDlg(Tr("Condição de Pagamento deve ser informada!"), MsgDlgType::mtWarning, mbOK);
        Edit_CondicaoPagamento->setFocus();
        return;
    }
    // The edit holds the code people know, while gera_titulo takes the key. The query also shows
    // whether the code exists: no row gives a null value.
    const QVariant condicao = SelectValue("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ORVIK_VEN.CONDICAO_PAGAMENTO\n"
                                          " WHERE CODIGO_CONDICAO_PAGAMENTO = :codigo",
                                          {{"codigo", codigo}});
    if (condicao.isNull()) {
        MessageDlg(Tr("Condição de Pagamento não cadastrada!"), MsgDlgType::mtWarning, mbOK);
        Edit_CondicaoPagamento->setFocus();
        return;
    }
    Database &db = *Q_Titulos->GetDatabase();
    {
        Transaction t(db);
        notes_out::Executa(db, "SELECT pkg_nota_saida.gera_titulo(:nota, :agente, :especie, :condicao)",
                           {{"nota", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()},
                            {"agente", Edit_Agente->Value()},
                            {"especie", Edit_EspecieCobranca->Value()},
                            {"condicao", condicao}});
        t.Commit();
    }
    // Reading the titles again locks the generating controls when titles were created, so a second
    // click cannot create them twice.
    AbreTitulos();
}

namespace {

// The receivable-title list of one add or change: created hidden, linking the
// titles it saves to the invoiced note (avulsa false), its editor without "&Novo";
// released, and the titles read again, whatever happens.
class ListaTitulos {
public:
    explicit ListaTitulos(TF_Faturamento_Nota_Saida *detalhe) : m_detalhe(detalhe)
    {
        // The global points to this hidden list while the object lives, so code that uses the
        // global during the edit meets this list.
        lista = CreateForm<TF_Titulo_Receber_Novo>(detalhe);
        F_Titulo_Receber_Novo = lista;
        lista->avulsa = false;
        // The company query must be open before the list is used; it is opened here because the
        // list is never shown.
        if (!lista->Q_Empresa->Active())
            lista->Q_Empresa->Open();
        lista->Editor->B_Novo->setVisible(false);
        lista->Editor->Novo1->setVisible(false);
        lista->Editor->Novo1->setEnabled(false);
    }
    ~ListaTitulos()
    {
        // Cleared just when it is still this list, so a list that took its place meanwhile is
        // kept.
        if (F_Titulo_Receber_Novo == lista)
            F_Titulo_Receber_Novo = nullptr;
        lista->Free();
        // An exception that left a destructor while another one is under way would end the
        // program, so a failed reopening is swallowed here.
        try {
            m_detalhe->AbreTitulos();
        } catch (const std::exception &) {
            // The error that ended the step is the one reported.
        }
    }
    // A copy would release the same list a second time when it is destroyed.
    ListaTitulos(const ListaTitulos &) = delete;
    ListaTitulos &operator=(const ListaTitulos &) = delete;

    TF_Titulo_Receber_Novo *lista = nullptr;

private:
    TF_Faturamento_Nota_Saida *m_detalhe;
};

} // namespace

// Opens the title editor on a new title filled from the note. A new note is stored first so that
// the title has a note to be linked to. The agent and collection kind are required and become part
// of the title.
void TF_Faturamento_Nota_Saida::B_AdicionaTitulosClick(QObject *)
{
    Query &n = Nota();
    if (n.State() == DataSetState::Insert) {
        Grava();
        n.Edit();
    }
    if (!ConfereAgenteEspecie())
        return;
    const qint64 empresa = qint64(n.FieldByName("CODIGO_EMPRESA").AsFloat());
    // Its destructor releases the list and reads the titles again, so it must stand in this scope
    // until the editor returns; lista below refers into it and is valid no longer than that.
    ListaTitulos titulos(this);
    TF_Titulo_Receber_Novo &lista = *titulos.lista;
    // Passes -1 where B_ModificaTitulosClick passes the key of a title, as there is no title to
    // load; the new row is appended to the query after it opens.
    lista.AbreTitulos(-1, empresa, QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    Query &t = *lista.Q_Titulo_Receber;
    t.Append();
    const QVariantMap especie =
        SelectRow("SELECT EC.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE, EC.CODIGO_EMPENHO\n"
                  "  FROM ORVIK_FIN.ESPECIE_COBRANCA EC\n"
                  "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = EC.SEQUENCIAL_ESPECIE_TITULO\n"
                  " WHERE EC.ID_ESPECIE_COBRANCA = :especie",
                  {{"especie", Edit_EspecieCobranca->Value()}});
    const auto campo = [&t](const char *nome) -> Field & { return t.FieldByName(QLatin1String(nome)); };
    campo("CODIGO_CLIENTE").SetValue(n.FieldByName("CODIGO_CLIENTE").Value());
    campo("ORIGEM").SetAsString(QStringLiteral("F"));
    // A collection kind without a title species keeps the list's default species.
    if (!especie.value("CODIGO_ESPECIE").isNull()) {
        campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.value("SEQUENCIAL_ESPECIE_TITULO"));
        campo("CODIGO_ESPECIE").SetValue(especie.value("CODIGO_ESPECIE"));
    }
    campo("CODIGO_EMPRESA").SetValue(n.FieldByName("CODIGO_EMPRESA").Value());
    campo("CODIGO_REPRESENTANTE").SetAsFloat(Edit_Agente->Value());
    campo("CODIGO_EMPENHO").SetValue(especie.value("CODIGO_EMPENHO"));
    campo("ID_ESPECIE_COBRANCA").SetAsFloat(Edit_EspecieCobranca->Value());
    campo("DATA_EMISSAO").SetValue(n.FieldByName("DATA_EMISSAO").Value());
    lista.Editor->OrigemDesabilitada = true;
    // The title gets the note's total and a number made of note and counter: note 123 with two
    // titles reads CONTADOR 3 and gives "123-3". An empty result has no row to read the counter
    // from, so it starts at "123-1". CONTADOR exists in the FRIG / SOAP statement alone, so it
    // must not be read outside this block.
    if (Frigorifico()) {
        campo("VALOR").SetValue(n.FieldByName("VALOR_TOTAL").Value());
        const qint64 proximo = Q_Titulos->IsEmpty() ? 1 : Q_Titulos->FieldByName("CONTADOR").AsInteger();
        campo("NUMERO_TITULO").SetAsString(n.FieldByName("NOTA_SAIDA").AsString() + QLatin1Char('-') +
                                           QString::number(proximo));
    }
    // The row is already appended and filled, so the editor is asked to change it; starting a new
    // record would not use these values.
    lista.Editor->AlteraRegistro(t);   // on the inserted title
}

void TF_Faturamento_Nota_Saida::B_ModificaTitulosClick(QObject *)
{
    if (!Q_Titulos->Active() || Q_Titulos->IsEmpty())
        return;   // no title listed: nothing to change
    // The company is taken from the title and not from the note. Both values are copied before the
    // hidden list is created.
    const qint64 empresa = Q_Titulos->FieldByName("CODIGO_EMPRESA").AsInteger();
    const qint64 chave = Q_Titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger();
    ListaTitulos titulos(this);
    TF_Titulo_Receber_Novo &lista = *titulos.lista;
    // Loads the single title by its key, in contrast to adding, and the editor then works on the
    // list's current row.
    lista.AbreTitulos(chave, empresa, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    lista.Editor->AlteraRegistro(*lista.Q_Titulo_Receber);
}

namespace notes_out {

// Creates a row or column of buttons, depending on the layout given. Each entry refers to the
// caller's pointer, so the assignment in the loop fills the form's members. Buttons appear in the
// order listed.
void EmpilhaBotoes(const FormKit &kit, QWidget *parent, QBoxLayout *layout, std::initializer_list<BotaoPainel> botoes,
                   int largura)
{
    for (const BotaoPainel &b : botoes) {
        b.botao = kit.TextButton(parent, QLatin1String(b.nome), b.legenda, largura);
        layout->addWidget(b.botao);
    }
    // The stretch takes the free space, so the buttons stay together at the start of the layout.
    layout->addStretch(1);
}

} // namespace notes_out
