/*
 * Builds the window that compares a settlement at pauta values with a calculation that embeds a
 * percentage, and lists its payment lines. Q_Pauta and Q_Calculo start as empty typed tables kept
 * in memory; the grids and the totals beside them read the same rows, so filling a table updates
 * both. Q_FormaPagamento reads stored rows and has update statements, and Q_AcrescimoHoje supplies
 * the day's surcharges. Queries come first, since the controls bind to the data sources they
 * create. The constructor fills and opens nothing, and leaves the percentage controls disabled.
 */
#include "settlement/C_CalculoFaturamentoEntrada.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "settlement/ColunasGrade.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The columns both result tables share: the species row and the totals.
const char *const kColunasResultado = R"SQL(CAST(NULL AS numeric) AS ID_ESPECIE, CAST(NULL AS varchar(60)) AS ESPECIE,
       CAST(NULL AS numeric) AS QUANTIDADE, CAST(NULL AS numeric) AS VALOR_PAUTA, CAST(NULL AS numeric) AS ALIQUOTA_ICMS,
       CAST(NULL AS numeric) AS VALOR_APURADO, CAST(NULL AS numeric) AS VALOR_TOTAL,
       CAST(NULL AS numeric) AS VALOR_ICMS, CAST(NULL AS numeric) AS ALIQUOTA_FUNRURAL,
       CAST(NULL AS numeric) AS ADIANTAMENTO, CAST(NULL AS numeric) AS VALOR_FUNRURAL,
       CAST(NULL AS numeric) AS SUBTOTAL, CAST(NULL AS numeric) AS TOTAL_LIQUIDO)SQL";

// The settlement's "R" lines with an accounting code.
const char *const kFormaPagamento = R"SQL(SELECT /*PRG# 3339*/ FP.ID_ACERTO_FORMA_PAGAMENTO, FP.ID_ACERTO,
       FP.CODIGO_FORMA_PAGAMENTO, F.DESCRICAO AS "Forma Pagamento", F.DIAS, FP.SEQUENCIAL_ESPECIE_TITULO,
       ET.CODIGO_ESPECIE AS "Especie Titulo", FP.DATA, FP.PERCENTAGEM, FP.VALOR, FP.CODIGO_EMPENHO,
       EM.DESCRICAO AS "Empenho", FP.SITUACAO_PAGAMENTO
  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP
  JOIN ORVIK_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO
  JOIN ORVIK_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = FP.SEQUENCIAL_ESPECIE_TITULO
  JOIN ORVIK_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = FP.CODIGO_EMPENHO
 WHERE FP.ID_ACERTO = :ID_ACERTO AND FP.SITUACAO_PAGAMENTO = 'R'
 ORDER BY FP.DATA, FP.ID_ACERTO_FORMA_PAGAMENTO)SQL";

// A group box laid out top to bottom.
QVBoxLayout *Grupo(const FormKit &kit, QWidget *parent, QGroupBox *&grupo, const QString &nome, const char *titulo)
{
    // `grupo` is a reference to the caller's member, so the member is set here and can be used as
    // a parent as soon as the call returns. The returned layout belongs to the group box.
    grupo = kit.Make<QGroupBox>(parent, nome);
    kit.Caption(grupo, titulo);
    auto *l = new QVBoxLayout(grupo);
    l->setContentsMargins(6, 6, 6, 6);
    return l;
}

// A row of buttons, left aligned.
QHBoxLayout *LinhaBotoes(QVBoxLayout *dentro)
{
    // The layout is created without a parent; addLayout then places it under `dentro`, which owns
    // it. The caller adds the stretch after its buttons, and that is what keeps them to the left.
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    dentro->addLayout(l);
    return l;
}

// A total shown from the current row of a result table.
TDBText *Total(FormRows &r, TDBText *&membro, const QString &nome, DataSource *ds, const char *campo,
               const char *titulo, QLabel **rotulo = nullptr)
{
    // The label's object name comes from the field's name without its first seven characters,
    // "DBText_": "DBText_IcmsPauta" gives "Label_IcmsPauta". Names passed here must keep that
    // prefix. A caller that passes `rotulo` gets the label back for later use; the others leave it
    // null.
    if (rotulo)
        r.Row(*rotulo, titulo, "Label_" + nome.mid(7));
    else
        r.Row(titulo, "Label_" + nome.mid(7));
    // The row has to be started before the field is added to it. Until this call `membro` is not
    // set, so the alignment and frame can only be applied afterwards.
    r.Add(membro, nome, Bind{ds, QString::fromLatin1(campo)}, 110);
    membro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    membro->setFrameShape(QFrame::StyledPanel);
    return membro;
}

} // namespace

TCF_CalculoFaturamentoEntrada::TCF_CalculoFaturamentoEntrada(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName("F_CalculoFaturamentoEntrada");
    resize(1020, 800);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Calculo do Faturamento de Entrada"));
    // The window saves through its own actions, not as a record editor.
    B_Novo->hide();
    B_Grava->hide();
    Novo1->setVisible(false);
    Grava1->setVisible(false);
    // Disabling goes with hiding so that neither action can be triggered from the keyboard while
    // its button and menu entry are out of sight.
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);

    // Each CAST(NULL AS type) gives a column its name and type without a table, and WHERE 1 = 0
    // returns no row, so the query defines only the structure. The shared list ends without a
    // comma, which is why the added text starts with one. TOTAL_ROMANEIO and DIFERENCA exist in
    // this table only. A field bound to a column missing from this text would have nothing to
    // show.
    Q_Pauta = kit.NewQuery("Q_Pauta",
                           QStringLiteral("SELECT ") + QString::fromUtf8(kColunasResultado) +
                               QStringLiteral(",\n       CAST(NULL AS numeric) AS TOTAL_ROMANEIO, "
                                              "CAST(NULL AS numeric) AS DIFERENCA WHERE 1 = 0"),
                           &DS_Pauta);
    Q_Pauta->MemoryOnly = true;
    // Same shared columns, with three of its own: VALOR_TOTAL_EMBUTIDO, VALOR_PRODUTOS and NP. A
    // new column needed by both results belongs in kColunasResultado, one needed by a single
    // result in that query's own text.
    Q_Calculo = kit.NewQuery("Q_Calculo",
                             QStringLiteral("SELECT ") + QString::fromUtf8(kColunasResultado) +
                                 QStringLiteral(",\n       CAST(NULL AS numeric) AS VALOR_TOTAL_EMBUTIDO, "
                                                "CAST(NULL AS numeric) AS VALOR_PRODUTOS, CAST(NULL AS numeric) AS NP "
                                                "WHERE 1 = 0"),
                             &DS_Calculo);
    Q_Calculo->MemoryOnly = true;
    Q_FormaPagamento = kit.NewQuery("Q_FormaPagamento", QString::fromUtf8(kFormaPagamento), &DS_FormaPagamento);
    // The write list holds only columns of the payment table; the joined descriptions and DIAS are
    // for display. SITUACAO_PAGAMENTO is among the written columns because the select returns only
    // "R" lines: a line inserted with another value would be missing at the next read.
    Upd_FormaPagamento = NewUpdateSql(this, Q_FormaPagamento,
                                      {"ORVIK_PEC.ACERTO_FORMA_PAGAMENTO",
                                       {"ID_ACERTO_FORMA_PAGAMENTO", "ID_ACERTO", "CODIGO_FORMA_PAGAMENTO",
                                        "SEQUENCIAL_ESPECIE_TITULO", "DATA", "PERCENTAGEM", "VALOR", "CODIGO_EMPENHO",
                                        "SITUACAO_PAGAMENTO"},
                                       {"ID_ACERTO_FORMA_PAGAMENTO"}});
    // A change keeps the line's keys and its situation.
    Upd_FormaPagamento->ModifySQL.SetText(
        "UPDATE /*PRG# 3339*/ ORVIK_PEC.ACERTO_FORMA_PAGAMENTO SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,\n"
        "       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, DATA = :DATA, PERCENTAGEM = :PERCENTAGEM,\n"
        "       VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
        " WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO");
    // CURRENT_DATE is evaluated by the database, so "today" follows the server session and not the
    // workstation's clock. No data source is requested, as no control shows these rows.
    Q_AcrescimoHoje = kit.NewQuery("Q_AcrescimoHoje",
                                   "SELECT /*PRG# 3339*/ ID_ESPECIE_GADO, VALOR_ACRESCIMO FROM ORVIK_PEC.ACRESCIMO_PAUTA\n"
                                   " WHERE DATA = CURRENT_DATE");

    // Relies on the base window having installed a QVBoxLayout; the cast does not check it.
    auto *corpo = static_cast<QVBoxLayout *>(layout());

    auto *modo = kit.Make<QFrame>(this, "Panel_Modo");
    auto *linhaModo = new QHBoxLayout(modo);
    linhaModo->setContentsMargins(8, 2, 8, 2);
    // Both radio buttons have `modo` as parent, which makes them mutually exclusive in Qt:
    // checking one clears the other. Given different parents they could both be checked. The
    // window starts in per-lot mode.
    RB_OrdemCompra = kit.Make<QRadioButton>(modo, "RB_OrdemCompra");
    kit.Caption(RB_OrdemCompra, QT_TR_NOOP("Cálculo para a Ordem de Compra"));
    RB_Lote = kit.Make<QRadioButton>(modo, "RB_Lote");
    kit.Caption(RB_Lote, QT_TR_NOOP("Cálculo por Lote"));
    RB_Lote->setChecked(true);
    linhaModo->addWidget(RB_OrdemCompra);
    linhaModo->addWidget(RB_Lote);
    linhaModo->addStretch(1);
    corpo->addWidget(modo);

    // The pauta values and, beside them, the percentage to embed.
    auto *topo = new QHBoxLayout;
    // The stretch factors 3, 3 and 2 divide spare height among the pauta row, the calculation and
    // the payments. With 400 pixels to share, they would get about 150, 150 and 100, as far as
    // their minimum sizes allow. The mode row above has no stretch and keeps its natural height.
    corpo->addLayout(topo, 3);
    QVBoxLayout *pauta = Grupo(kit, this, GroupBox_Pauta, "GroupBox_Pauta", QT_TR_NOOP("Valores Pauta"));
    // Only the pauta group stretches sideways; the percentage group, added later without a factor,
    // keeps its own width.
    topo->addWidget(GroupBox_Pauta, 1);
    auto *pautaMeio = new QHBoxLayout;
    pauta->addLayout(pautaMeio, 1);
    DBGrid_Pauta = kit.Make<TDBGrid>(GroupBox_Pauta, "DBGrid_Pauta");
    DBGrid_Pauta->SetDataSource(DS_Pauta);
    DBGrid_Pauta->setReadOnly(true);
    settlement::AdicionaColunas(kit, DBGrid_Pauta,
                                {{"ESPECIE", QT_TR_NOOP("Espécie"), 100},
                                 {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 80},
                                 {"VALOR_PAUTA", QT_TR_NOOP("Valor Unit. Pauta"), 104},
                                 {"ALIQUOTA_ICMS", QT_TR_NOOP("Aliquota ICMS"), 88},
                                 {"VALOR_APURADO", QT_TR_NOOP("Valor Apurado"), 94},
                                 {"VALOR_TOTAL", QT_TR_NOOP("ValorTotal"), 84}});
    pautaMeio->addWidget(DBGrid_Pauta, 1);
    auto *totaisPauta = kit.Make<QWidget>(GroupBox_Pauta, "Panel_TotaisPauta");
    {
        // These fields follow the current row of DS_Pauta, the same row selected in the grid. The
        // totals are repeated on every row, so they stay the same when the user moves, while the
        // ICMS rate belongs to the row and can change with it. A fill that sets the totals on one
        // row only would leave the fields blank on the others.
        FormRows r(kit, totaisPauta);
        Total(r, DBText_IcmsPauta, "DBText_IcmsPauta", DS_Pauta, "VALOR_ICMS", QT_TR_NOOP("ICMS Origem"));
        Total(r, DBText_AliquotaIcmsPauta, "DBText_AliquotaIcmsPauta", DS_Pauta, "ALIQUOTA_ICMS",
              QT_TR_NOOP("Alíquota ICMS"));
        // The label is kept in a member and its caption ends in a space. The same holds for both
        // funrural rows of the calculation; rows with a complete caption keep no label.
        Total(r, DBText_AliquotaFunruralPauta, "DBText_AliquotaFunruralPauta", DS_Pauta, "ALIQUOTA_FUNRURAL",
              QT_TR_NOOP("Alíquota "), &Label_AliquotaFunruralPauta);
        Total(r, DBText_AdiantamentoPauta, "DBText_AdiantamentoPauta", DS_Pauta, "ADIANTAMENTO",
              QT_TR_NOOP("Adiantamento"));
        Total(r, DBText_LiquidoPauta, "DBText_LiquidoPauta", DS_Pauta, "TOTAL_LIQUIDO", QT_TR_NOOP("Total Líquido NF"));
        Total(r, DBText_Romaneio, "DBText_Romaneio", DS_Pauta, "TOTAL_ROMANEIO", QT_TR_NOOP("Valor do Romaneio"));
        r.End();
    }
    pautaMeio->addWidget(totaisPauta);
    QHBoxLayout *botoesPauta = LinhaBotoes(pauta);
    B_AtualizaPauta = kit.TextButton(GroupBox_Pauta, "B_AtualizaPauta", QT_TR_NOOP("Atualiza Acerto com Valores da Pauta"), 240);
    B_InsereAcrescimo = kit.TextButton(GroupBox_Pauta, "B_InsereAcrescimo", QT_TR_NOOP("Insere Acréscimo para a Pauta"), 210);
    B_AtualizaAcrescimo = kit.TextButton(GroupBox_Pauta, "B_AtualizaAcrescimo",
                                         QT_TR_NOOP("Atualiza Valores acrescentando o Valor Acréscimo"), 320);
    for (QWidget *b : {static_cast<QWidget *>(B_AtualizaPauta), static_cast<QWidget *>(B_InsereAcrescimo),
                       static_cast<QWidget *>(B_AtualizaAcrescimo)})
        botoesPauta->addWidget(b);
    botoesPauta->addStretch(1);
    PopupMenu_Pauta = new QMenu(this);
    PopupMenu_Pauta->setObjectName("PopupMenu_Pauta");
    AtualizaAcerto1 = NewMenuItem(PopupMenu_Pauta, "AtualizaAcerto1", QKeySequence(Qt::CTRL | Qt::Key_A));
    kit.Caption(AtualizaAcerto1, QT_TR_NOOP("Atualiza Acerto"));
    InsereAcrescimo1 = NewMenuItem(PopupMenu_Pauta, "InsereAcrescimo1", QKeySequence(Qt::CTRL | Qt::Key_I));
    kit.Caption(InsereAcrescimo1, QT_TR_NOOP("Insere Acréscimo"));
    AtualizaAcertoAcrescimo1 =
        NewMenuItem(PopupMenu_Pauta, "AtualizaAcertoAcrescimo1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    kit.Caption(AtualizaAcertoAcrescimo1, QT_TR_NOOP("Atualiza Acerto com Acréscimo"));
    SetPopupMenu(DBGrid_Pauta, PopupMenu_Pauta);

    QVBoxLayout *percentual =
        Grupo(kit, this, GroupBox_Percentual, "GroupBox_Percentual", QT_TR_NOOP("% Sobre o Valor da Pauta"));
    CheckBox_Integral = kit.Make<TCheckBox>(GroupBox_Percentual, "CheckBox_Integral");
    kit.Caption(CheckBox_Integral, QT_TR_NOOP("&Integral"));
    percentual->addWidget(CheckBox_Integral);
    Edit_Percentual = kit.Make<TNumEdit>(GroupBox_Percentual, "Edit_Percentual");
    Edit_Percentual->SetDecimals(2);
    Edit_Percentual->setFixedWidth(110);
    // The percentage field, the button and the F9 entry all start disabled, and nothing in this
    // constructor enables them. They have to be switched together: enabling only the button would
    // leave F9 dead, and the reverse would leave a key working behind a grey button.
    Edit_Percentual->setEnabled(false);
    percentual->addWidget(Edit_Percentual);
    B_Executa = kit.TextButton(GroupBox_Percentual, "B_Executa", QT_TR_NOOP("&Executa"), 110);
    B_Executa->setEnabled(false);
    percentual->addWidget(B_Executa);
    percentual->addStretch(1);
    // This entry goes into PopupMenu1, which is not created here, and not into one of the grids'
    // own menus.
    Executa1 = NewMenuItem(PopupMenu1, "Executa1", QKeySequence(Qt::Key_F9));
    kit.Caption(Executa1, QT_TR_NOOP("&Executa"));
    Executa1->setEnabled(false);
    topo->addWidget(GroupBox_Percentual);

    // The calculation with embedding.
    QVBoxLayout *calculo =
        Grupo(kit, this, GroupBox_Calculo, "GroupBox_Calculo", QT_TR_NOOP("Cálculo do Faturamento"));
    corpo->addWidget(GroupBox_Calculo, 3);
    auto *calculoMeio = new QHBoxLayout;
    calculo->addLayout(calculoMeio, 1);
    auto *gradeCalculo = new QVBoxLayout;
    calculoMeio->addLayout(gradeCalculo, 1);
    DBGrid_Calculo = kit.Make<TDBGrid>(GroupBox_Calculo, "DBGrid_Calculo");
    DBGrid_Calculo->SetDataSource(DS_Calculo);
    DBGrid_Calculo->setReadOnly(true);
    // The last column is titled "Valor Total" but reads VALOR_TOTAL_EMBUTIDO. This table also has
    // VALOR_TOTAL, the field the pauta grid shows under nearly the same title, so a fill must set
    // the embedded value for this grid to show a total.
    settlement::AdicionaColunas(kit, DBGrid_Calculo,
                                {{"ESPECIE", QT_TR_NOOP("Espécie"), 130},
                                 {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 80},
                                 {"VALOR_PAUTA", QT_TR_NOOP("Valor Unit. Pauta"), 110},
                                 {"ALIQUOTA_ICMS", QT_TR_NOOP("Aliquota ICMS"), 90},
                                 {"VALOR_APURADO", QT_TR_NOOP("Valor Apurado"), 100},
                                 {"VALOR_TOTAL_EMBUTIDO", QT_TR_NOOP("Valor Total"), 110}});
    gradeCalculo->addWidget(DBGrid_Calculo, 1);
    auto *produtos = kit.Make<QWidget>(GroupBox_Calculo, "Panel_Produtos");
    {
        // A row builder of its own, limited to this block, puts the products' value under the grid
        // instead of in the column of totals at the right. It is ended before its panel is placed
        // in the layout.
        FormRows r(kit, produtos);
        r.Margins(0, 2, 0, 0);
        Total(r, DBText_ValorProdutos, "DBText_ValorProdutos", DS_Calculo, "VALOR_PRODUTOS",
              QT_TR_NOOP("Valor dos Produtos (NF)"));
        r.End();
    }
    gradeCalculo->addWidget(produtos);
    auto *totaisCalculo = kit.Make<QWidget>(GroupBox_Calculo, "Panel_TotaisCalculo");
    {
        FormRows r(kit, totaisCalculo);
        // Like the pauta totals, these read the current row, but of DS_Calculo. The two sides
        // share field names such as VALOR_ICMS and TOTAL_LIQUIDO, so the data source alone decides
        // which result a field shows.
        Total(r, DBText_IcmsCalculo, "DBText_IcmsCalculo", DS_Calculo, "VALOR_ICMS", QT_TR_NOOP("ICMS Origem"));
        Total(r, DBText_AliquotaIcmsCalculo, "DBText_AliquotaIcmsCalculo", DS_Calculo, "ALIQUOTA_ICMS",
              QT_TR_NOOP("Alíquota ICMS"));
        Total(r, DBText_Subtotal, "DBText_Subtotal", DS_Calculo, "SUBTOTAL", QT_TR_NOOP("Subtotal"));
        Total(r, DBText_AliquotaFunruralCalculo, "DBText_AliquotaFunruralCalculo", DS_Calculo, "ALIQUOTA_FUNRURAL",
              QT_TR_NOOP("Alíquota "), &Label_AliquotaFunruralCalculo);
        Total(r, DBText_ValorFunrural, "DBText_ValorFunrural", DS_Calculo, "VALOR_FUNRURAL", QT_TR_NOOP("Valor "),
              &Label_ValorFunrural);
        Total(r, DBText_AdiantamentoCalculo, "DBText_AdiantamentoCalculo", DS_Calculo, "ADIANTAMENTO",
              QT_TR_NOOP("Adiantamentos"));
        Total(r, DBText_LiquidoCalculo, "DBText_LiquidoCalculo", DS_Calculo, "TOTAL_LIQUIDO", QT_TR_NOOP("Valor Líquido"));
        Total(r, DBText_ValorNP, "DBText_ValorNP", DS_Calculo, "NP", QT_TR_NOOP("Valor NP"));
        r.End();
    }
    calculoMeio->addWidget(totaisCalculo);
    QHBoxLayout *botoesCalculo = LinhaBotoes(calculo);
    B_AtualizaCalculo = kit.TextButton(GroupBox_Calculo, "B_AtualizaCalculo",
                                       QT_TR_NOOP("Atualiza Acerto com Valores Calculados"), 260);
    botoesCalculo->addWidget(B_AtualizaCalculo);
    botoesCalculo->addStretch(1);
    PopupMenu_Calculo = new QMenu(this);
    PopupMenu_Calculo->setObjectName("PopupMenu_Calculo");
    // A second "Atualiza Acerto" entry, distinct from AtualizaAcerto1: this one belongs to the
    // calculated values and has B_AtualizaCalculo as its button.
    AtualizaAcerto2 = NewMenuItem(PopupMenu_Calculo, "AtualizaAcerto2", QKeySequence(Qt::CTRL | Qt::Key_A));
    kit.Caption(AtualizaAcerto2, QT_TR_NOOP("Atualiza Acerto"));
    SetPopupMenu(DBGrid_Calculo, PopupMenu_Calculo);

    // The "R" payment lines.
    QVBoxLayout *pagamento = Grupo(kit, this, GroupBox_Pagamento, "GroupBox_Pagamento", QT_TR_NOOP("Pagamento"));
    corpo->addWidget(GroupBox_Pagamento, 2);
    DBGrid_Pagamento = kit.Make<TDBGrid>(GroupBox_Pagamento, "DBGrid_Pagamento");
    DBGrid_Pagamento->SetDataSource(DS_FormaPagamento);
    // The grid takes no typing; the buttons below are there for changing and removing a line.
    DBGrid_Pagamento->setReadOnly(true);
    // The first two names are the quoted aliases of kFormaPagamento, including capitals and
    // spaces. Renaming an alias there means renaming it here as well, or the column loses its
    // field.
    settlement::AdicionaColunas(kit, DBGrid_Pagamento,
                                {{"Forma Pagamento", QT_TR_NOOP("Forma"), 200},
                                 {"Especie Titulo", QT_TR_NOOP("Espécie"), 100},
                                 {"PERCENTAGEM", QT_TR_NOOP("Porcentagem"), 100},
                                 {"DATA", QT_TR_NOOP("Vencimento"), 100},
                                 {"VALOR", QT_TR_NOOP("Valor"), 120}});
    pagamento->addWidget(DBGrid_Pagamento, 1);
    QHBoxLayout *botoesPagamento = LinhaBotoes(pagamento);
    B_ImprimeNP = kit.TextButton(GroupBox_Pagamento, "B_ImprimeNP", QT_TR_NOOP("Imprimir Nota Promissória"), 200);
    B_AlteraLinha = kit.TextButton(GroupBox_Pagamento, "B_AlteraLinha", QT_TR_NOOP("Altera Item da Oferta"), 170);
    B_ExcluiLinha = kit.TextButton(GroupBox_Pagamento, "B_ExcluiLinha", QT_TR_NOOP("Exclui Item da Oferta"), 170);
    for (QWidget *b : {static_cast<QWidget *>(B_ImprimeNP), static_cast<QWidget *>(B_AlteraLinha),
                       static_cast<QWidget *>(B_ExcluiLinha)})
        botoesPagamento->addWidget(b);
    botoesPagamento->addStretch(1);
    PopupMenu_Pagamento = new QMenu(this);
    PopupMenu_Pagamento->setObjectName("PopupMenu_Pagamento");
    // Of the three payment buttons, only printing has a menu entry; changing and removing a line
    // are offered by button alone.
    ImprimeFormaPagamento1 =
        NewMenuItem(PopupMenu_Pagamento, "ImprimeFormaPagamento1", QKeySequence(Qt::CTRL | Qt::Key_I));
    kit.Caption(ImprimeFormaPagamento1, QT_TR_NOOP("Imprime Forma Pagamento"));
    SetPopupMenu(DBGrid_Pagamento, PopupMenu_Pagamento);
}
