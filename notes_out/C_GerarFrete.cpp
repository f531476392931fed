/*
 * Builds the form that gathers what is needed to generate freight: sender, composition, carrier
 * and remark. The constructor prepares four statements without setting parameters or opening them,
 * adds the generate button to the toolbar, and then lays out the groups from top to bottom. The
 * composition exists twice, as a group typed by hand and as a short automatic group. The figures
 * of the first correspond to the note weight query, while the second goes with the query that
 * weighs whole orders.
 */
#include "notes_out/C_GerarFrete.h"

#include "framework/db/Query.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Makes the sunken description box shown beside a code. The width is a minimum that keeps an empty
// box visible: 220 unless the caller passes another, such as 40 for the state.
QLabel *Descricao(const FormKit &kit, QWidget *parent, const QString &name, int largura = 220)
{
    auto *l = kit.Make<QLabel>(parent, name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(largura);
    return l;
}

} // namespace

// For the automatic query, the chosen orders must be in the scratch table before it is opened. An
// item without batches that weighs 100, with 4 packages to invoice and a tare of 0.5 * 10 + 1 + 0
// = 6 each, counts 100 + 6 * 4 = 124. With two batches of 50, one with a weighed tare of 3 and one
// with none, it counts 53 + 56 = 109. MAX takes the order's freight once: 200 on an order of three
// items stays 200, where SUM would give 600.
TCF_GerarFrete::TCF_GerarFrete(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName("F_GerarFrete");
    resize(640, 536);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Gerar Frete"));

    // A null setting reads as 0, so automatic calculation is off unless it was switched on.
    // COALESCE does not cover a company without a parameter row: the result is then empty, not 0.
    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "SELECT /*PRG #6631*/ COALESCE(CALCULA_FRETE_AUTOMATICO, 0) AS CALCULA_FRETE_AUTOMATICO\n"
                                "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    // The sums have no GROUP BY, so exactly one row comes back even when nothing matches, and both
    // values are then null. QTDE_ITENS adds quantities and does not count lines: items of 3 and 5
    // give 8. The COALESCE on the situation is needed because a null compared with NOT IN is
    // unknown, which would drop the notes that have no situation.
    Q_Peso = kit.NewQuery("Q_Peso",
                          "SELECT /*PRG #6631*/ SUM(I.PESO) AS PESO_NOTA, SUM(I.QUANTIDADE) AS QTDE_ITENS\n"
                          "  FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO I\n"
                          "  JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                          " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R')");
    // One row per order of the shipping list in scratch key 0, with the
    // totals over them on every row. A batch weighs its weight and a tare (none
    // for 'CCO' products; the lot's weighed tare; else the packaging's); an item
    // without batches its weight and the packaging's tare per package.
    Q_FretePedidoAutomatico = kit.NewQuery(
        "Q_FretePedidoAutomatico",
        "SELECT /*PRG #6631*/ X.*, COUNT(*) OVER () AS QUANTIDADE_PEDIDO,\n"
        "       SUM(X.PESO_BRUTO) OVER () AS PESO_BRUTO_TOTAL, SUM(X.VALOR_FRETE) OVER () AS VALOR_FRETE_TOTAL\n"
        "  FROM (SELECT R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL,\n"
        "               C.CIDADE, C.UF, MAX(COALESCE(P.VALOR_FRETE, 0)) AS VALOR_FRETE,\n"
        "               SUM(CASE WHEN EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_PEDIDO_LOTE L\n"
        "                                      WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
        "                   THEN (SELECT SUM(COALESCE(L.PESO, 0) +\n"
        "                                    CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
        "                                         WHEN COALESCE(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL\n"
        "                                         ELSE COALESCE(PR.PESO_EMBALAGEM_INDIVIDUAL, 0) * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0)\n"
        "                                              + COALESCE(E.PESO, 0) + COALESCE(PR.TARA_PRODUCAO, 0) END)\n"
        "                           FROM ORVIK_VEN.ITEM_PEDIDO_LOTE L\n"
        "                           LEFT JOIN ORVIK_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
        "                          WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
        "                   ELSE COALESCE(IP.QUANTIDADE_PESO, 0) +\n"
        "                        CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
        "                             ELSE (COALESCE(PR.PESO_EMBALAGEM_INDIVIDUAL, 0) * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0)\n"
        "                                   + COALESCE(E.PESO, 0) + COALESCE(PR.TARA_PRODUCAO, 0)) * COALESCE(IP.QUANTIDADE_FATURAR, 0)\n"
        "                        END END) AS PESO_BRUTO\n"
        "          FROM ORVIK_VEN.ROMANEIO R\n"
        "          JOIN ORVIK_VEN.ITEM_ROMANEIO IR ON IR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
        "          JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IR.SEQUENCIAL_PEDIDO\n"
        "          LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "          LEFT JOIN ORVIK_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "          LEFT JOIN ORVIK_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "          LEFT JOIN ORVIK_VEN.EMBALAGEM E ON E.CODIGO_EMBALAGEM = PR.CODIGO_EMBALAGEM\n"
        "         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "           AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)\n"
        "         GROUP BY R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL,\n"
        "                  C.CIDADE, C.UF) X\n"
        " ORDER BY X.SEQUENCIAL_PEDIDO");
    // The :CODIGO parameter takes the carrier's SEQUENCIAL_TRANSPORTADORA. The flag comes back as
    // stored, so a reader has to allow for null.
    Q_Transportadora = kit.NewQuery("Q_Transportadora",
                                    "SELECT /*PRG #6631*/ RAZAO_SOCIAL, ACEITA_OBS_SUBCONTRATO FROM ORVIK_VEN.TRANSPORTADORA\n"
                                    " WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO");

    B_GerarFrete = kit.Button(ToolBar1, "B_GerarFrete", QT_TR_NOOP("Gerar Frete"));
    // The position must be set before Arrange lays out the bar: with B_Sair at x = 500, this
    // button starts at 499.
    B_GerarFrete->move(B_Sair->x() - 1, B_GerarFrete->y());
    ToolBar1->Arrange();

    auto *corpo = kit.Make<QWidget>(this, "Panel_Frete");
    // Needs the base form's layout to be a QVBoxLayout, as the cast does not check it. Stretch 1
    // hands the spare height to the body.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    // Group stores the new box in the member passed to it and returns a nested set of rows. The
    // description labels take that set's panel as their parent.
    FormRows rem = rows.Group(GroupBox_Remetente, "GroupBox_Remetente", QT_TR_NOOP("Remetente"));
    rem.Row(QT_TR_NOOP("Entidade"))
        .Add(Edit_Remetente, "Edit_Remetente", 90)
        .Lookup(B_Remetente, "B_Remetente")
        .Widget(Label_NomeRemetente = Descricao(kit, rem.Panel(), "Label_NomeRemetente", 260));
    // The width of 40 is given twice, once as the label's minimum and once to the row.
    rem.Row(QT_TR_NOOP("UF")).Widget(Label_UFRemetente = Descricao(kit, rem.Panel(), "Label_UFRemetente", 40), 40);

    // This group and the automatic one below share a caption and are both created here, and
    // neither is hidden. Code that applies the mode has to pick between them by member, not by
    // title.
    FormRows man = rows.Group(GroupBox_Manual, "GroupBox_Manual", QT_TR_NOOP("Composição do Frete"));
    // The captions' order fixes the position of each choice, so code that reads the selection by
    // index depends on it. The last argument matches the number of choices, 2 here and 3 for the
    // freight type.
    man.Line(RG_QuemPaga, "RG_QuemPaga").Items({QT_TR_NOOP("Pago"), QT_TR_NOOP("A Pagar")}, {}, 2);
    man.Row(QT_TR_NOOP("Preço Frete"))
        .Add(Edit_PrecoFrete, "Edit_PrecoFrete", 90)
        .Lookup(B_PrecoFrete, "B_PrecoFrete")
        .Widget(Label_DescricaoPreco = Descricao(kit, man.Panel(), "Label_DescricaoPreco"));
    man.Row(QT_TR_NOOP("Tipo Frete")).Widget(Label_TipoFrete = Descricao(kit, man.Panel(), "Label_TipoFrete", 120), 120);
    man.Row(QT_TR_NOOP("Valor / Tonelada")).Add(Edit_ValorTonelada, "Edit_ValorTonelada", 120);
    Edit_ValorTonelada->SetDecimals(2);
    man.Row(QT_TR_NOOP("Natureza Carga"))
        .Add(Edit_NaturezaCarga, "Edit_NaturezaCarga", 90)
        .Lookup(B_NaturezaCarga, "B_NaturezaCarga")
        .Widget(Label_NaturezaCarga = Descricao(kit, man.Panel(), "Label_NaturezaCarga"));
    man.Row(QT_TR_NOOP("Peso Notas")).Add(Edit_PesoNotas, "Edit_PesoNotas", 120);
    man.Row(QT_TR_NOOP("Qtde Itens")).Add(Edit_QtdeItens, "Edit_QtdeItens", 120);
    man.Row(QT_TR_NOOP("Considerar Peso")).Add(Edit_ConsiderarPeso, "Edit_ConsiderarPeso", 120);
    // Weights and quantities take three decimals, against two for the value per ton. The list
    // copies the pointers when the loop starts, so it has to come after the rows that create the
    // three edits.
    for (TNumEdit *e : {Edit_PesoNotas, Edit_QtdeItens, Edit_ConsiderarPeso})
        e->SetDecimals(3);
    // The notes' weight and quantity are only shown; Edit_ConsiderarPeso stays open, so the weight
    // to charge can differ from the notes' weight.
    Edit_PesoNotas->setReadOnly(true);
    Edit_QtdeItens->setReadOnly(true);
    man.Row(QT_TR_NOOP("Transportadora"))
        .Add(Edit_Transportadora, "Edit_Transportadora", 90)
        .Lookup(B_Transportadora, "B_Transportadora")
        .Widget(Label_Transportadora = Descricao(kit, man.Panel(), "Label_Transportadora"));

    // Offers only the freight type and the nature of the cargo, because the automatic query
    // already returns carrier, weight and freight value.
    FormRows aut = rows.Group(GroupBox_Automatico, "GroupBox_Automatico", QT_TR_NOOP("Composição do Frete"));
    aut.Line(RG_TipoFrete, "RG_TipoFrete")
        .Items({QT_TR_NOOP("Carne"), QT_TR_NOOP("Farinha"), QT_TR_NOOP("Sebo")}, {}, 3);
    aut.Row(QT_TR_NOOP("Natureza Carga"))
        .Add(Edit_NaturezaCargaAuto, "Edit_NaturezaCargaAuto", 90)
        .Lookup(B_NaturezaCargaAuto, "B_NaturezaCargaAuto")
        .Widget(Label_NaturezaCargaAuto = Descricao(kit, aut.Panel(), "Label_NaturezaCargaAuto"));

    FormRows obs = rows.Group(GroupBox_Observacao, "GroupBox_Observacao", QT_TR_NOOP("Observações"));
    obs.Line(Memo_Observacao, "Memo_Observacao", 60);
    // Holds both buttons so that they can share one row of the group.
    auto *botoes = kit.Make<QWidget>(obs.Panel(), "Panel_BotoesObservacao");
    auto *linha = new QHBoxLayout(botoes);
    // Without this, the layout's default margins would indent the buttons against the memo above.
    linha->setContentsMargins(0, 0, 0, 0);
    B_ObservacaoPadrao = kit.TextButton(botoes, "B_ObservacaoPadrao", QT_TR_NOOP("Observação Padrão"), 150);
    // The key appears here only as text, so the hint must be changed along with the shortcut.
    kit.Hint(B_ObservacaoPadrao, QT_TR_NOOP("Insere Observação Padrão (F8)"));
    B_ObservacaoTransporte = kit.TextButton(botoes, "B_ObservacaoTransporte", QT_TR_NOOP("Observação Transporte"), 170);
    kit.Hint(B_ObservacaoTransporte, QT_TR_NOOP("Insere Observação de Transporte"));
    linha->addWidget(B_ObservacaoPadrao);
    linha->addWidget(B_ObservacaoTransporte);
    // Takes up the remaining width and keeps the buttons together at the start of the row.
    linha->addStretch(1);
    obs.Row().Widget(botoes);
    rows.End();
    // Puts the cursor in the remark, although it is the last group. The form is not visible yet,
    // so Qt remembers the choice and applies it when the window is activated.
    Memo_Observacao->setFocus();
}
