/*
 * Edits one item of a note together with the batch weighings that hang from it. The controls bind
 * to the note detail's Q_Item_Saida, and the constructor hooks the insert and post handlers onto
 * that same dataset. FormShow remembers the item's key in m_item and opens Q_Item_Lote for it. A
 * posted weighing is saved at once, and its weight difference is then added to the note's
 * PESO_LIQUIDO. On closing, or before a new item, the pending weighing is posted first and the
 * stored weighings are then compared with the item's quantity, which can keep the window on the
 * current item.
 */
#include "notes_out/faturadas/U_Faturamento_Nota_Saida_Item.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace orvik;

TF_Faturamento_Nota_Saida_Item *F_Faturamento_Nota_Saida_Item = nullptr;

namespace {

// Handed to both Tr and the FormKit, so messages and captions are looked up under one context; a
// different string in either place would leave part of the texts untranslated.
constexpr const char *kContexto = "TF_Faturamento_Nota_Saida_Item";

QString Tr(const char *texto)
{
    return QCoreApplication::translate(kContexto, texto);
}

// A closed dataset counts as not being edited. The item, the note and the weighings are all tested
// through here before a field is written or a post is forced.
bool Editando(const Query &q)
{
    return q.Active() && (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert);
}

// Ties to the even neighbour (the process keeps the default rounding mode).
double ArredondaPar(double valor)
{
    // 12.5 gives 12 and 13.5 gives 14, where std::round would give 13 and 14. Valor_Total and the
    // unit check in Verifica_Pesagens both rely on it.
    return std::nearbyint(valor);
}

} // namespace

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida *detalhe)
    : TF_DetailGrid2(detalhe), m_detalhe(detalhe)
{
    setObjectName("F_Faturamento_Nota_Saida_Item");
    resize(560, 430);
    // The same height as in the resize above. FormShow goes back to it when the weighings are
    // visible, since a showing for a "FRIG" company may have left the window lower.
    m_alturaProjetada = 430;
    FormKit kit(this, kContexto);
    kit.Title(QT_TR_NOOP("Detalhes Item"));
    DataSource *ds = detalhe->DS_Item_Saida;
    const auto B = [ds](const char *campo) { return Bind{ds, QLatin1String(campo)}; };

    // The aliases ID_ITEM_SAIDA_PRODUTO and ID_LOTE rename table columns, and the update
    // statements below bind by those aliases. Renaming one here means renaming its parameter
    // there. FormShow supplies :item.
    Q_Item_Lote = kit.NewQuery("Q_Item_Lote",
                               "SELECT L.ID_ITEM_SAIDA_PRODUTO_LOTE, L.SEQUENCIAL_ITEM_SAIDA_PRODUTO AS ID_ITEM_SAIDA_PRODUTO,\n"
                               "       L.LOTE AS ID_LOTE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO\n"
                               "  FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO_LOTE L\n"
                               " WHERE L.SEQUENCIAL_ITEM_SAIDA_PRODUTO = :item\n"
                               " ORDER BY L.ID_ITEM_SAIDA_PRODUTO_LOTE",
                               &DS_Item_Lote);
    auto *upd = new UpdateSql(this);
    upd->setObjectName("UPD_Item_Lote");
    upd->InsertSQL.SetText(
        "INSERT INTO ORVIK_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, SEQUENCIAL_ITEM_SAIDA_PRODUTO, LOTE,\n"
        "       PESO, NUMERO_CAIXA, DATA_PRODUCAO)\n"
        "VALUES (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO)");
    // The row is found by the key as it was read (the OLD_ parameter), so the statement still
    // reaches it if the key field itself was changed.
    upd->ModifySQL.SetText(
        "UPDATE ORVIK_VEN.ITEM_SAIDA_PRODUTO_LOTE SET ID_ITEM_SAIDA_PRODUTO_LOTE = :ID_ITEM_SAIDA_PRODUTO_LOTE,\n"
        "       SEQUENCIAL_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO, LOTE = :ID_LOTE, PESO = :PESO,\n"
        "       NUMERO_CAIXA = :NUMERO_CAIXA, DATA_PRODUCAO = :DATA_PRODUCAO\n"
        " WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE");
    upd->DeleteSQL.SetText(
        "DELETE FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE");
    upd->SetDataSet(Q_Item_Lote);
    Q_Item_Lote->UpdateObject = upd;
    // A post stays in memory until SaveUpdates sends it, which DepoisDeGravarPesagem does right
    // after a post and B_ExcluiLoteClick right after a delete. CancelUpdates can therefore undo a
    // row the database refused.
    Q_Item_Lote->CachedUpdates = true;
    Q_Item_Lote->AfterOpen = [](Query &q) { q.FieldByName("PESO").DisplayFormat = QStringLiteral(",0.000"); };
    // These two work as a pair: the weight difference is measured while the row still has its
    // insert or edit state, and applied to the note once the row is stored.
    Q_Item_Lote->BeforePost = [this](Query &q) { AntesDeGravarPesagem(q); };
    Q_Item_Lote->AfterPost = [this](Query &q) { DepoisDeGravarPesagem(q); };

    // The rules of the detail's item dataset, whichever window inserts or posts.
    Query &item = *detalhe->Q_Item_Saida;
    // Both handlers capture this window, so it has to live for as long as records may be inserted
    // into or posted to the detail's dataset.
    item.OnNewRecord = [this](Query &q) { NovoItem(q); };
    item.BeforePost = [this](Query &q) { AntesDeGravarItem(q); };

    auto *corpo = kit.Make<QWidget>(this, "Panel_Item");
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Produto"))
        .Add(DBEdit_CODIGO_PRODUTO, "DBEdit_CODIGO_PRODUTO", B("CODIGO_PRODUTO"), 90)
        .Lookup(b_produto, "b_produto")
        .Description(DBText_DESCRICAO_PRODUTO, "DBText_DESCRICAO_PRODUTO", B("DESCRICAO_PRODUTO"));
    rows.Row(QT_TR_NOOP("Quantidade")).Add(DBEdit_QUANTIDADE, "DBEdit_QUANTIDADE", B("QUANTIDADE"), 100);
    rows.Row(QT_TR_NOOP("Valor Unitário")).Add(DBEdit_VALOR_UNITARIO, "DBEdit_VALOR_UNITARIO", B("VALOR_UNITARIO"), 100);
    Label_Percentual = kit.Make<QLabel>(corpo, "Label_Percentual");
    Label_Percentual->setText(QStringLiteral("%"));
    rows.Row(Label_Desconto, QT_TR_NOOP("Desconto"))
        .Add(DBEdit_DESCONTO, "DBEdit_DESCONTO", B("DESCONTO"), 60)
        .Widget(Label_Percentual);
    rows.Row(QT_TR_NOOP("Peso")).Add(DBEdit_PESO, "DBEdit_PESO", B("PESO"), 100);
    rows.Line(DBRadio_TIPO_UNIDADE_MEDIDA, "DBRadio_TIPO_UNIDADE_MEDIDA", B("TIPO_UNIDADE_MEDIDA"))
        .Text(QT_TR_NOOP("Tipo Unidade"))
        .Items({QT_TR_NOOP("Peso"), QT_TR_NOOP("Unidade")}, {"P", "U"}, 2);
    rows.Row(QT_TR_NOOP("Valor Total")).Add(DBText_VALOR_TOTAL, "DBText_VALOR_TOTAL", B("VALOR_TOTAL"), 110);
    rows.Row(QT_TR_NOOP("Valor Unit. Pauta"))
        .Add(DBText_VALOR_UNITARIO_PAUTA, "DBText_VALOR_UNITARIO_PAUTA", B("VALOR_UNITARIO_PAUTA"), 110);
    rows.End();
    // The cast is unchecked: the base form must have installed a QVBoxLayout before this
    // constructor body runs.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo);

    GroupBox_Pesagens = kit.Make<QGroupBox>(this, "GroupBox_Pesagens");
    kit.Caption(GroupBox_Pesagens, QT_TR_NOOP("Pesagens"));
    auto *pesagens = new QHBoxLayout(GroupBox_Pesagens);
    DBGrid_Lote = kit.Make<TDBGrid>(GroupBox_Pesagens, "DBGrid_Lote");
    DBGrid_Lote->SetDataSource(DS_Item_Lote);
    SetColumnCaption(DBGrid_Lote, DBGrid_Lote->AddColumn("ID_LOTE", QString(), 200), kit.Context(), QT_TR_NOOP("Lote"));
    SetColumnCaption(DBGrid_Lote, DBGrid_Lote->AddColumn("PESO", QString(), 110), kit.Context(), QT_TR_NOOP("Peso"));
    // Rows are typed only after "Adiciona" or "Modifica".
    DS_Item_Lote->AutoEdit = false;
    pesagens->addWidget(DBGrid_Lote, 1);
    auto *botoes = new QVBoxLayout;
    notes_out::EmpilhaBotoes(kit, GroupBox_Pesagens, botoes,
                             {{B_AdicionaLote, "B_AdicionaLote", QT_TR_NOOP("Adiciona")},
                              {B_ModificaLote, "B_ModificaLote", QT_TR_NOOP("Modifica")},
                              {B_ExcluiLote, "B_ExcluiLote", QT_TR_NOOP("Exclui")}},
                             90);
    pesagens->addLayout(botoes);
    static_cast<QVBoxLayout *>(layout())->addWidget(GroupBox_Pesagens, 1);
    SetPopupMenu(DBGrid_Lote, PopupMenu2);
    // The popup offers adding and deleting; changing a weighing goes through B_ModificaLote. The
    // two remaining entries test the button's enabled state, so the menu cannot do what the button
    // refuses.
    Modifica1->setVisible(false);
    Modifica1->setEnabled(false);
    Adiciona1->OnClick = [this](QObject *) {
        if (B_AdicionaLote->isEnabled())
            B_AdicionaLote->Click();
    };
    Exclui1->OnClick = [this](QObject *) {
        if (B_ExcluiLote->isEnabled())
            B_ExcluiLote->Click();
    };

    DBEdit_CODIGO_PRODUTO->OnExit = [this](QObject *) { SaiProduto(); };
    // The preview is recomputed when the focus leaves one of these fields, not while it is being
    // typed.
    for (TDBEdit *e : {DBEdit_QUANTIDADE, DBEdit_VALOR_UNITARIO, DBEdit_DESCONTO})
        e->OnExit = [this](QObject *) { Valor_Total(); };
    DBRadio_TIPO_UNIDADE_MEDIDA->OnClick = [this](QObject *) { Valor_Total(); };
    b_produto->OnClick = [this](QObject *s) { b_produtoClick(s); };
    B_AdicionaLote->OnClick = [this](QObject *s) { B_AdicionaLoteClick(s); };
    B_ModificaLote->OnClick = [this](QObject *s) { B_ModificaLoteClick(s); };
    B_ExcluiLote->OnClick = [this](QObject *s) { B_ExcluiLoteClick(s); };
    FirstTabField = DBEdit_CODIGO_PRODUTO;
}

Query &TF_Faturamento_Nota_Saida_Item::Item() const
{
    return *m_detalhe->Q_Item_Saida;
}

Query &TF_Faturamento_Nota_Saida_Item::Nota() const
{
    return m_detalhe->Nota();
}

// Goes by the company of the note, not the one the user is logged into. It is narrower than
// TF_Nota_Faturada::Frigorifico, which also accepts "SOAP": a "SOAP" note shows the weighings here
// and has its lines valued by quantity.
bool TF_Faturamento_Nota_Saida_Item::Frig() const
{
    return RetornaRamoAtividade(Nota().FieldByName("CODIGO_EMPRESA").AsFloat()) == QLatin1String("FRIG");
}

// Fits the window to the note's company and to the dataset's state, then lets the base show it,
// and after that loads the weighings of the item that is current.
void TF_Faturamento_Nota_Saida_Item::FormShow(QObject *Sender)
{
    const bool frig = Frig();
    GroupBox_Pesagens->setVisible(!frig);
    // The layout is recalculated now so that minimumSizeHint() below reflects the group box just
    // shown or hidden; otherwise the height could come from the former arrangement.
    layout()->activate();
    // Without the weighings the window is as low as its fields allow.
    // (the window has a fixed size once shown)
    setFixedSize(width(), frig ? std::max(kAlturaFrigorifico, minimumSizeHint().height()) : m_alturaProjetada);
    QPalette cor = DBEdit_PESO->palette();
    // The button colour is a matter of looks: the field is enabled in both cases just below.
    cor.setColor(QPalette::Base, frig ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    DBEdit_PESO->setPalette(cor);
    DBEdit_PESO->setEnabled(true);
    // The product can be chosen while the item is being inserted; for an existing item the code
    // and its search button are disabled.
    const bool inserindo = Item().State() == DataSetState::Insert;
    DBEdit_CODIGO_PRODUTO->setEnabled(inserindo);
    b_produto->setEnabled(inserindo);
    // A disabled field cannot take the focus, so an existing item starts at the quantity.
    FirstTabField = inserindo ? static_cast<QWidget *>(DBEdit_CODIGO_PRODUTO) : DBEdit_QUANTIDADE;
    TF_DetailGrid2::FormShow(Sender);
    // Kept so that Verifica_Pesagens can tell whether the item current at closing time is still
    // the one that was shown.
    m_item = Item().FieldByName("ID_ITEM_SAIDA_PRODUTO").Value();
    // The parameter takes effect on opening, so the query is closed first; left open it would keep
    // the weighings of the item shown before.
    Q_Item_Lote->Close();
    Q_Item_Lote->ParamByName(QStringLiteral("item")).SetValue(Item().FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
    Q_Item_Lote->Open();
    // The discount is out of sight but still counts: Valor_Total applies whatever DESCONTO the
    // record holds.
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Desconto, DBEdit_DESCONTO, Label_Percentual})
        w->setVisible(false);
}

// Runs when a record is inserted into the item dataset. The key is given here, before the item is
// stored, which lets m_item and the weighings refer to it from the start.
void TF_Faturamento_Nota_Saida_Item::NovoItem(Query &item)
{
    item.FieldByName("ID_ITEM_SAIDA_PRODUTO").SetAsFloat(RetornaSequencial("orvik_ven.sq_item_saida_produto"));
    item.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    for (const char *c : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"})
        item.FieldByName(QLatin1String(c)).SetAsFloat(0);
    item.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("P"));
    item.FieldByName("DESCRICAO_TIPO_UNIDADE").SetAsString(QStringLiteral("Peso"));
    // Under "METODO_B" an item starts by unit with a weight of 0. The description set above is
    // derived again from the unit code in AntesDeGravarItem, so the code is what decides.
    if (RetornaConfiguracao("calculo_faturamento").toString() == QLatin1String("METODO_B")) {
        item.FieldByName("PESO").SetAsFloat(0);
        item.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("U"));
    }
}

// Completes the item before it is posted: product key, unit description, reference price and tax
// data, in that order, because the later lookups use the product row found first. An Abort()
// leaves the item unposted.
void TF_Faturamento_Nota_Saida_Item::AntesDeGravarItem(Query &item)
{
    const auto campo = [&item](const char *nome) -> Field & { return item.FieldByName(QLatin1String(nome)); };
    // The code is compared as text, so something typed that is not a number simply finds no
    // product instead of failing in a conversion.
    const QVariantMap produto =
        SelectRow("SELECT SEQUENCIAL_PRODUTO, SEQUENCIAL_GRUPO_ICMS FROM ORVIK_VEN.PRODUTO\n"
                  " WHERE CAST(CODIGO_PRODUTO AS varchar) = :codigo LIMIT 1",
                  {{"codigo", campo("CODIGO_PRODUTO").AsString().trimmed()}});
    if (produto.isEmpty()) {
        MessageDlg(Tr("Produto não cadastrado!"), MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    campo("SEQUENCIAL_PRODUTO").SetValue(produto.value("SEQUENCIAL_PRODUTO"));
    campo("DESCRICAO_TIPO_UNIDADE")
        .SetAsString(campo("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") ? QStringLiteral("Unidade")
                                                                                     : QStringLiteral("Peso"));
    // Looked up while the field is null. If the price list has no positive price, the missing
    // value becomes 0 and is stored as such, so later posts of the item no longer search for it.
    if (campo("VALOR_UNITARIO_PAUTA").IsNull())
        campo("VALOR_UNITARIO_PAUTA")
            .SetAsFloat(SelectValue("SELECT IP.PRECO FROM ORVIK_VEN.ITEM_PRECO IP\n"
                                    " WHERE IP.SEQUENCIAL_PRODUTO = :produto AND IP.PRECO > 0\n"
                                    "   AND IP.SEQUENCIAL_TABELA_PRECO = (SELECT TABELA_PAUTA FROM ORVIK.CONFIG_ORVIK LIMIT 1)\n"
                                    " LIMIT 1",
                                    {{"produto", produto.value("SEQUENCIAL_PRODUTO")}})
                            .toDouble());
    // The three tax fields are kept or replaced together. With the operation code and the rate
    // filled but the reduction null, the lookup runs and overwrites all three.
    if (!campo("CODIGO_NATUREZA_OPERACAO").IsNull() && !campo("ALIQUOTA_ICMS").IsNull() &&
        !campo("ALIQUOTA_REDUCAO").IsNull())
        return;
    // The ICMS row of the product's group for the stored note's category and
    // the region of its customer's state.
    const QVariantMap icms = SelectRow(
        "SELECT G.CODIGO_NATUREZA_OPERACAO, G.ALIQUOTA, G.REDUCAO FROM ORVIK_VEN.ITEM_GRUPO_ICMS G\n"
        "  JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = :nota\n"
        "  JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  JOIN ORVIK_MAT.ESTADO E ON E.UF = C.UF\n"
        " WHERE G.SEQUENCIAL_GRUPO_ICMS = :grupo AND G.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND G.DESTINO = E.CODIGO_REGIAO_UF\n"
        " ORDER BY G.SEQUENCIAL_ITEM_GRUPO_ICMS LIMIT 1",
        {{"nota", campo("SEQUENCIAL_NOTA_SAIDA").Value()}, {"grupo", produto.value("SEQUENCIAL_GRUPO_ICMS")}});
    // The joins are inner ones, so no row also comes back when the note is not stored yet, or when
    // its customer or the customer's state has no match; the message is the same in those cases.
    if (icms.isEmpty()) {
        MessageDlg(Tr("Grupo Icms não encontrado para o produto!"), MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    campo("CODIGO_NATUREZA_OPERACAO").SetValue(icms.value("CODIGO_NATUREZA_OPERACAO"));
    campo("ALIQUOTA_ICMS").SetAsFloat(icms.value("ALIQUOTA").toDouble());
    // A null reduction turns into 0 here. The field is then no longer null, which lets the next
    // post leave through the early return above.
    campo("ALIQUOTA_REDUCAO").SetAsFloat(icms.value("REDUCAO").toDouble());
}

// Writes the line's total into the record while it is being edited or inserted, and does nothing
// in other states, where the field could not be written. A price of 10 with 5 of discount and a
// quantity of 3 gives 9.5 * 3 = 28.5.
void TF_Faturamento_Nota_Saida_Item::Valor_Total()
{
    Query &item = Item();
    if (!Editando(item))
        return;
    const auto valor = [&item](const char *nome) { return item.FieldByName(QLatin1String(nome)).AsFloat(); };
    const double liquido = valor("VALOR_UNITARIO") * (1 - valor("DESCONTO") / 100);
    // Whatever is not exactly "U", an empty code included, counts as sold by weight.
    const bool porPeso = item.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("U");
    // The weight multiplies the price when both conditions hold; an item by weight of another kind
    // of company is valued by QUANTIDADE.
    const double total = (Frig() && porPeso ? valor("PESO") : valor("QUANTIDADE")) * liquido;
    // Rounds to the cent by way of whole cents: 0.125 becomes 12.5, then 12, and is stored as
    // 0.12, while 0.375 ends as 0.38.
    item.FieldByName("VALOR_TOTAL").SetAsFloat(ArredondaPar(total * 100) / 100);
}

// Only refreshes the description shown for the typed code. Whether the product exists is decided
// later, on post, by AntesDeGravarItem.
void TF_Faturamento_Nota_Saida_Item::SaiProduto()
{
    Query &item = Item();
    item.FieldByName("DESCRICAO_PRODUTO")
        .SetValue(RetornaValorCampo("ORVIK_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", QString(),
                                    item.FieldByName("CODIGO_PRODUTO").Value())
                      .toString());
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(QObject *)
{
    DBEdit_CODIGO_PRODUTO->setFocus();
    QString sql = QStringLiteral("SELECT P.DESCRICAO AS \"Descrição\", P.CODIGO_PRODUTO AS \"Código\"\n"
                                 "  FROM ORVIK_VEN.PRODUTO P WHERE P.DESCRICAO LIKE :wordsearch");
    QVariantMap params;
    const QVariant pedido = Nota().FieldByName("SEQUENCIAL_PEDIDO").Value();
    // The search is limited to the products of the note's order, except under "METODO_C" or when
    // the note has no order. The PEDIDO parameter is added together with the condition that uses
    // it, so the statement and its parameters keep matching.
    if (RetornaConfiguracao("calculo_faturamento").toString() != QLatin1String("METODO_C") && !pedido.isNull() &&
        !pedido.toString().isEmpty()) {
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
                              "                WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)");
        params.insert(QStringLiteral("PEDIDO"), pedido);
    }
    const QVariant codigo = PesquisaGlobal(sql, 2, true, params);
    // Nothing was chosen: the product already in the item stays.
    if (codigo.isNull())
        return;
    Item().FieldByName("CODIGO_PRODUTO").SetValue(codigo);
    SaiProduto();
}

void TF_Faturamento_Nota_Saida_Item::AjustaPesoNota(double diferenca)
{
    // Leaves before touching the note, so a post that changed no weight does not put it in edit.
    // Otherwise a net weight of 120.5 and a difference of -3 give 117.5, left unposted in the
    // note's record.
    if (diferenca == 0)
        return;
    Query &n = Nota();
    if (!Editando(n))
        n.Edit();
    n.FieldByName("PESO_LIQUIDO").SetAsFloat(n.FieldByName("PESO_LIQUIDO").AsFloat() + diferenca);
}

void TF_Faturamento_Nota_Saida_Item::AntesDeGravarPesagem(Query &lote)
{
    // What this post changes in the note's net weight: a new weighing adds its
    // weight, a changed one the difference to what is stored.
    const Field &peso = lote.FieldByName("PESO");
    const double antes = lote.State() == DataSetState::Insert ? 0 : peso.OldValue().toDouble();
    // A weighing changed from 12.5 to 10 gives -2.5. The figure waits in m_diferencaPeso, because
    // the note must not change before the database has accepted the row.
    m_diferencaPeso = peso.AsFloat() - antes;
}

void TF_Faturamento_Nota_Saida_Item::DepoisDeGravarPesagem(Query &lote)
{
    // Taken and cleared before the save, so a save that throws leaves no old difference behind for
    // the next post.
    const double diferenca = m_diferencaPeso;
    m_diferencaPeso = 0;
    try {
        SaveUpdates(*lote.GetDatabase(), {&lote});
    } catch (...) {
        // Drops the refused row from the cache; left there, it would be sent again with the next
        // weighing. The exception goes on to the caller, so the note's weight below is not
        // touched.
        lote.CancelUpdates();
        throw;
    }
    AjustaPesoNota(diferenca);
}

// A post runs AntesDeGravarPesagem and DepoisDeGravarPesagem, so the row typed last is in the
// table when this returns. Verifica_Pesagens depends on that, since it reads the table and not the
// grid.
void TF_Faturamento_Nota_Saida_Item::GravaPesagemPendente()
{
    if (Editando(*Q_Item_Lote))
        Q_Item_Lote->Post();
}

void TF_Faturamento_Nota_Saida_Item::B_AdicionaLoteClick(QObject *)
{
    DBGrid_Lote->setFocus();
    // The item is stored before it gets a weighing, so that the weighing's row has an item to
    // point to, and then goes back into edit for the user. If the save throws, no weighing is
    // appended.
    if (Editando(Item())) {
        Grava();
        Item().Edit();
    }
    Query &l = *Q_Item_Lote;
    l.Append();
    l.FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE").SetAsFloat(RetornaSequencial("orvik_ven.sq_item_saida_produto_lote"));
    l.FieldByName("ID_ITEM_SAIDA_PRODUTO").SetValue(Item().FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
}

void TF_Faturamento_Nota_Saida_Item::B_ModificaLoteClick(QObject *)
{
    DBGrid_Lote->setFocus();
    if (!Q_Item_Lote->IsEmpty())
        Q_Item_Lote->Edit();
}

// Deletes the current weighing according to its state: an unsaved insert is merely cancelled, a
// pending change is undone first, and a stored row is deleted, saved and then taken off the note's
// net weight.
void TF_Faturamento_Nota_Saida_Item::B_ExcluiLoteClick(QObject *)
{
    Query &l = *Q_Item_Lote;
    if (MessageDlg(TF_DetailGrid5::tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes ||
        l.IsEmpty())
        return;
    if (l.State() == DataSetState::Insert) {   // never stored: nothing to subtract
        l.Cancel();
        return;
    }
    if (l.State() == DataSetState::Edit)
        l.Cancel();
    // Read before the delete, while the row is still current, and from the stored value, because
    // that is what the note's weight contains.
    const double peso = l.FieldByName("PESO").OldValue().toDouble();
    l.Delete();
    try {
        SaveUpdates(*l.GetDatabase(), {&l});
    } catch (const std::exception &) {
        l.CancelUpdates();   // the weighing stays, without a message
        return;
    }
    // Reached when the database has accepted the delete; on failure the return above leaves the
    // note's weight as it was.
    AjustaPesoNota(-peso);
}

bool TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens()
{
    if (DBEdit_CODIGO_PRODUTO->isEnabled() && DBEdit_CODIGO_PRODUTO->isVisible())
        DBEdit_CODIGO_PRODUTO->setFocus();
    Query &item = Item();
    // An insert given up on closing left another item current: nothing to check.
    if (item.IsEmpty() || item.FieldByName("ID_ITEM_SAIDA_PRODUTO").Value() != m_item)
        return true;
    // Counts and sums the rows in the table, so a weighing still being typed has to be posted
    // beforehand, as both callers do.
    const QVariantMap pesagens =
        SelectRow("SELECT COUNT(*) AS QUANTIDADE, COALESCE(SUM(PESO), 0) AS PESO FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
                  " WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = :item",
                  {{"item", item.FieldByName("ID_ITEM_SAIDA_PRODUTO").Value()}});
    const double linhas = pesagens.value("QUANTIDADE").toDouble();
    // Weighings are optional: an item without them passes whatever its quantity.
    if (linhas <= 0)
        return true;
    const Field &quantidade = item.FieldByName("QUANTIDADE");
    QString mensagem;
    if (item.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U")) {
        // By unit, one weighing stands for one unit. Twelve weighings match a quantity of 12.4 and
        // also 12.5, which rounds to the even 12.
        if (FormatFloat(",0", linhas) != FormatFloat(",0", ArredondaPar(quantidade.AsFloat())))
            mensagem = Tr("O total de pesagens ( %1 ), não confere com a quantidade do item ( %2 ) !")
                           .arg(QString::number(qint64(linhas)), quantidade.DisplayText());
    } else {
        // Compared as text with three decimals, so the noise of a floating-point sum does not
        // count: 10.0004 and 10 both read "10.000".
        const QString soma = FormatFloat(",0.000", pesagens.value("PESO").toDouble());
        const QString esperado = FormatFloat(",0.000", quantidade.AsFloat());
        if (soma != esperado)
            mensagem = Tr("O total de pesagens ( %1 ), não confere com a quantidade do item ( %2 ) !").arg(soma, esperado);
    }
    if (mensagem.isEmpty())
        return true;
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    // Puts the item back in edit so that the quantity can be corrected straight away; an item
    // already being edited is left as it is.
    if (item.State() == DataSetState::Browse && !item.IsEmpty())
        item.Edit();
    return false;
}

// If the base save throws, ItemGravado does not run, so the detail reacts to stored items alone.
void TF_Faturamento_Nota_Saida_Item::Grava()
{
    TF_DetailGrid2::Grava();
    m_detalhe->ItemGravado();
}

// The base decides first, and its refusal to close ends the matter. Then the pending weighing is
// stored, the totals are checked unless the method is "METODO_C", and the detail's items are
// reopened once the window is really going to close.
void TF_Faturamento_Nota_Saida_Item::FormClose(QObject *Sender, TCloseAction &Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone)
        return;
    GravaPesagemPendente();
    if (RetornaConfiguracao("calculo_faturamento").toString() != QLatin1String("METODO_C") && !Verifica_Pesagens()) {
        Action = caNone;
        return;
    }
    m_detalhe->ReabreItens();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(QObject *Sender)
{
    // Stored first because the check below reads the table. A mismatch keeps the current item on
    // screen instead of starting a new one.
    GravaPesagemPendente();
    if (!Verifica_Pesagens())
        return;
    TF_DetailGrid2::B_NovoClick(Sender);
}
