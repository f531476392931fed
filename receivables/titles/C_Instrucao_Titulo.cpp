/*
 * Lays out the batch instruction window and its detail dialog, and holds the SQL of the title
 * searches. Titles come from the database through Q_Titulo into the upper grid, while Q_Instrucao
 * keeps the chosen ones as pending rows for the lower grid. The detail dialog has no query: it
 * edits the current row of the data source it is given. The constructors create queries before the
 * grids bound to them, and leave opening, searching and confirming to other code.
 */
#include "receivables/titles/C_Instrucao_Titulo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/RadioGroup.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

using namespace orvik;

// Open titles: no settlement, of the company (0: all) and local unit (0: all).
#define TITULO_COLUNAS                                                                                           \
    "SELECT /*PRG #4050*/ T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\",\n"                \
    "       T.CODIGO_EMPRESA \"Codigo Empresa\", T.CODIGO_ESPECIE \"Especie\", T.FAVORECIDO \"Favorecido\",\n"  \
    "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\",\n"          \
    "       T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO,\n" \
    "       T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO \"Borderô\",\n"                                             \
    "       PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"                            \
    "  FROM ORVIK_FIN.V_TITULO_RECEBER T\n"                                                                      \
    " WHERE T.DATA_BAIXA IS NULL AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)\n"                            \
    "   AND (:LOCAL = 0 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)"

namespace {
// TITULO_COLUNAS is a macro rather than a constant because the two variants below extend it by
// joining adjacent string literals. It ends inside its WHERE clause, so an extension has to go on
// with AND. A NULL in :EMPRESA or :LOCAL matches no title, since both comparisons are then
// unknown; 0 is the value that lifts the restriction.
const char *const kSqlTitulo = TITULO_COLUNAS;
} // namespace

// Each condition is an EXISTS and not a join, so a title keeps a single row: one tied to two
// orders in closed loads is listed once, not twice. One load with DATA_BAIXA filled is enough,
// even if another load of the same title is still open. The title's species must have
// REMESSA_BANCARIA = 1, its collection kind TIPO 'CO', and a single instruction with GERA_REMESSA
// = 1 shuts it out.
const char *const TCF_Instrucao_Titulo::kSqlPastasFechadas =
    TITULO_COLUNAS "\n"
    "   AND EXISTS (SELECT 1 FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "                 JOIN ORVIK_VEN.ITEM_ROMANEIO IR ON IR.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO\n"
    "                 JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO\n"
    "                WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.DATA_BAIXA IS NOT NULL)\n"
    "   AND EXISTS (SELECT 1 FROM ORVIK_FIN.ESPECIE_TITULO E\n"
    "                WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND E.REMESSA_BANCARIA = 1)\n"
    "   AND EXISTS (SELECT 1 FROM ORVIK_FIN.ESPECIE_COBRANCA C\n"
    "                WHERE C.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND C.TIPO = 'CO')\n"
    "   AND NOT EXISTS (SELECT 1 FROM ORVIK_FIN.INSTRUCAO_TITULO I\n"
    "                     JOIN ORVIK_FIN.INSTRUCAO_COBRANCA K ON K.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "                    WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND K.GERA_REMESSA = 1)";

// :EMPRESA and :LOCAL are inherited from the macro and need values here too, besides
// :SEQUENCIAL_PEDIDO. A title settled meanwhile drops out even if it belongs to the order, because
// the DATA_BAIXA test also still applies.
const char *const TCF_Instrucao_Titulo::kSqlTitulosPedido =
    TITULO_COLUNAS "\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER\n"
    "         FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE RT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

TCF_Instrucao_Titulo::TCF_Instrucao_Titulo(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName("F_Instrucao_Titulo");
    resize(1100, 700);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Instruções"));
    B_Confirmar = kit.Button(ToolBar1, "B_Confirmar", QT_TR_NOOP("&Confirmar"), QT_TR_NOOP("Confirmar operação"));

    // DS_Titulo and DS_Instrucao are passed by address here and by value to the grids further
    // down, so both queries must be made before the grids.
    Q_Titulo = kit.NewQuery("Q_Titulo", kSqlTitulo, &DS_Titulo);
    // The pending list is shaped by one row that is dropped at once; nothing of it is ever applied.
    Q_Instrucao = kit.NewQuery(
        "Q_Instrucao",
        "SELECT CAST(NULL AS numeric(12)) SEQUENCIAL_TITULO_RECEBER, CAST(NULL AS varchar(30)) NUMERO_TITULO,\n"
        "       CAST(NULL AS varchar(30)) NUMERO_TITULO_BANCO, CAST(NULL AS date) DATA_VENCIMENTO,\n"
        "       CAST(NULL AS numeric(15,2)) VALOR, CAST(NULL AS varchar(40)) FAVORECIDO,\n"
        "       CAST(NULL AS numeric(6)) CODIGO_INSTRUCAO_COBRANCA, CAST(NULL AS date) DATA,\n"
        "       CAST(NULL AS numeric(10)) USUARIO, CAST(NULL AS varchar(30)) COMPLEMENTO,\n"
        "       CAST(NULL AS varchar(40)) DESCRICAO_INSTRUCAO, CAST(NULL AS numeric(10)) ID_ESPECIE_COBRANCA,\n"
        "       CAST(NULL AS varchar(1024)) OBSERVACAO, CAST(NULL AS numeric(10)) SEQUENCIAL_CONTA_CORRENTE",
        &DS_Instrucao);
    // The casts above give the empty columns their types and sizes, for instance 30 characters for
    // COMPLEMENTO and two decimals for VALOR. A column added to the pending grid or to the detail
    // dialog needs a cast there as well.
    UpdateSqlSpec memoria{"ORVIK_FIN.INSTRUCAO_TITULO", {"SEQUENCIAL_TITULO_RECEBER"}, {"SEQUENCIAL_TITULO_RECEBER"}, {}};
    // Insert, modify and remove are switched off before the specification is handed over, so that
    // the real table it names gets no statements from the pending list.
    memoria.insert = memoria.modify = memoria.remove = false;
    NewUpdateSql(this, Q_Instrucao, memoria);

    auto *topo = kit.Make<QFrame>(this, "Panel_Instrucao");
    layout()->addWidget(topo);
    {
        FormRows r(kit, topo);
        r.Row(QT_TR_NOOP("Ins&trução"))
            .Add(Edit_Instrucao, "Edit_Instrucao", 70)
            .Lookup(b_Instrucao, "b_Instrucao")
            .Add(Label_Instrucao, "Label_Instrucao");
        r.Row(QT_TR_NOOP("Espécie Co&brança"))
            .Add(Edit_EspecieCobranca, "Edit_EspecieCobranca", 70)
            .Lookup(b_EspecieCobranca, "b_EspecieCobranca")
            .Add(Label_EspecieCobranca, "Label_EspecieCobranca");
        // The account fields share one frame, so showing, hiding or disabling Panel_Conta acts on
        // all of them together, captions included.
        Panel_Conta = kit.Make<QFrame>(topo, "Panel_Conta");
        r.Row().Widget(Panel_Conta);
        {
            // A second row builder works inside the frame while the outer one is still in use. Its
            // zero margins keep the inner rows from being indented further, and the block ends it
            // before the outer builder goes on.
            FormRows c(kit, Panel_Conta);
            c.Margins(0, 0, 0, 0);
            c.Row(QT_TR_NOOP("Local "))
                .Add(Edit_Local, "Edit_Local", 70)
                .Lookup(b_Local, "b_Local")
                .Add(Label_Local, "Label_Local");
            c.Row(QT_TR_NOOP("Conta Corrente "))
                .Add(Edit_Conta, "Edit_Conta", 110)
                .Lookup(b_Conta, "b_Conta")
                .Add(Label_Conta, "Label_Conta");
            c.Row(QT_TR_NOOP("Banco")).Add(Label_Banco, "Label_Banco");
            c.Row(QT_TR_NOOP("Agência")).Add(Label_Agencia, "Label_Agencia");
        }
        // None of the three combo boxes gets items in this constructor; company, field and
        // operator lists have to be filled before a search can use them.
        r.Row(QT_TR_NOOP("E&mpresa")).Add(Combo_Empresa, "Combo_Empresa", 320);
        r.Row(QT_TR_NOOP("Filtro"))
            .Add(ComboBox1, "ComboBox1", 150)
            .Add(ComboBox2, "ComboBox2", 110)
            .Add(Word_Search, "Word_Search");
        r.Line(RG_Caixa, "RG_Caixa").Items({QT_TR_NOOP("&Maiúsculas"), QT_TR_NOOP("Mi&núsculas"), QT_TR_NOOP("&Idêntico")}, {}, 3);
        // In these chains Text and Items apply to the control added just before them: "Período"
        // labels CB_Periodo, and the two choices belong to RG_Data.
        r.Row()
            .Add(CB_Periodo, "CB_Periodo")
            .Text(QT_TR_NOOP("Período"))
            .Add(RG_Data, "RG_Data")
            .Items({QT_TR_NOOP("Vencimento"), QT_TR_NOOP("Emissão")}, {}, 2)
            .Add(Date_Inicio, "Date_Inicio", 110)
            .Add(Date_Fim, "Date_Fim", 110);
        r.Row()
            .Add(CB_PastasFechadas, "CB_PastasFechadas")
            .Text(QT_TR_NOOP("Todos os Títulos de Pastas Fechadas"))
            .Add(CB_Especie, "CB_Especie")
            .Text(QT_TR_NOOP("Espécie"))
            .Add(Edit_Especie, "Edit_Especie", 70);
    }
    // Index 0 means "Maiúsculas" for the letter case and "Vencimento" for the date, so both groups
    // start with a choice. The items must already be there.
    RG_Caixa->SetItemIndex(0);
    RG_Data->SetItemIndex(0);

    auto *botoes = new QHBoxLayout;
    // The cast is unchecked: the base form has to supply a box layout, as plain QLayout offers no
    // addLayout.
    static_cast<QBoxLayout *>(layout())->addLayout(botoes);
    // Each tuple carries the address of a button member, and the loop body stores the new button
    // through it. The literals decay to const char *, which gives all tuples the same type, as the
    // braced list requires. B_Pesquisa is a reference to the pointer B_Pesquisar, so it sees the
    // assignment too.
    for (auto [botao, nome, legenda] :
         {std::tuple{&B_Pesquisar, "B_Pesquisar", QT_TR_NOOP("&Pesquisar")},
          std::tuple{&B_PesquisarIncluir, "B_PesquisarIncluir", QT_TR_NOOP("Pesquisar e &Incluir")},
          std::tuple{&B_SelecionarTodos, "B_SelecionarTodos", QT_TR_NOOP("Selecionar &Todos")},
          std::tuple{&B_Adiciona, "B_Adiciona", QT_TR_NOOP("&Adiciona")},
          std::tuple{&B_Remove, "B_Remove", QT_TR_NOOP("&Remove")}})
        botoes->addWidget(*botao = kit.TextButton(this, QLatin1String(nome), legenda, 130));
    botoes->addStretch(1);

    Grid_Titulos = kit.Grid(this, "Grid_Titulos", TV_Titulos, "TV_Titulos", DS_Titulo);
    // Describes one grid column: the query field, the caption's source text and the width. Both
    // grids use it.
    struct Coluna {
        const char *campo;
        const char *legenda;
        int largura;
    };
    // The field names repeat the quoted aliases of TITULO_COLUNAS, spaces and case included.
    // Fields such as VALOR_ABERTO and "Codigo Cliente" are selected without being shown.
    const Coluna titulos[] = {
        {"Chave", QT_TR_NOOP("Chave"), 70},           {"Numero", QT_TR_NOOP("Numero"), 100},
        {"Codigo Empresa", QT_TR_NOOP("Empresa"), 60}, {"Especie", QT_TR_NOOP("Especie"), 60},
        {"Favorecido", QT_TR_NOOP("Favorecido"), 260}, {"Vencimento", QT_TR_NOOP("Vencimento"), 90},
        {"Valor", QT_TR_NOOP("Valor"), 100},           {"Origem", QT_TR_NOOP("Origem"), 50},
        {"Codigo Banco", QT_TR_NOOP("Banco"), 60},     {"NUMERO_TITULO_BANCO", QT_TR_NOOP("No Título Banco"), 110},
    };
    // Spaces are taken out only for the object name: "Codigo Empresa" gives
    // TV_TitulosCodigoEmpresa, while the field name keeps its space.
    for (const Coluna &c : titulos)
        kit.Column(TV_Titulos, QStringLiteral("TV_Titulos") + QString::fromUtf8(c.campo).remove(u' '),
                   QString::fromUtf8(c.campo), c.legenda, c.largura);
    TV_Titulos->SetEditing(false);
    TV_Titulos->SetMultiSelect(true);
    layout()->addWidget(Grid_Titulos);

    Grid_Instrucoes = kit.Grid(this, "Grid_Instrucoes", TV_Instrucoes, "TV_Instrucoes", DS_Instrucao);
    // These names must match the aliases of the cast row. DATA has no column here and is reached
    // through the detail dialog.
    const Coluna pendentes[] = {
        {"SEQUENCIAL_TITULO_RECEBER", QT_TR_NOOP("Chave"), 70},
        {"NUMERO_TITULO", QT_TR_NOOP("Número"), 100},
        {"NUMERO_TITULO_BANCO", QT_TR_NOOP("No Título Banco"), 110},
        {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90},
        {"VALOR", QT_TR_NOOP("Valor"), 100},
        {"DESCRICAO_INSTRUCAO", QT_TR_NOOP("Instrução"), 200},
        {"COMPLEMENTO", QT_TR_NOOP("Complemento"), 110},
        {"OBSERVACAO", QT_TR_NOOP("Observação"), 260},
    };
    for (const Coluna &c : pendentes)
        kit.Column(TV_Instrucoes, QStringLiteral("TV_Instrucoes") + QLatin1String(c.campo), QLatin1String(c.campo),
                   c.legenda, c.largura);
    TV_Instrucoes->SetEditing(false);
    layout()->addWidget(Grid_Instrucoes);
    auto *rodape = kit.Make<QFrame>(this, "Panel_Total");
    // The builder is a temporary that ends with this statement, enough for a footer of one row.
    FormRows(kit, rodape).Row(QT_TR_NOOP("Total")).Add(Label_Total, "Label_Total", 120);
    layout()->addWidget(rodape);
}

// The dialog keeps the caller's data source in its three bindings, so that source must outlive it
// and offer COMPLEMENTO, DATA and OBSERVACAO. What is typed goes to the source's current row;
// moving to another row changes what is edited.
TCF_Instrucao_Titulo_Detalhe::TCF_Instrucao_Titulo_Detalhe(QWidget *owner, DataSource *instrucoes) : TFilter(owner)
{
    setObjectName("F_Instrucao_Titulo_Detalhe");
    resize(520, 320);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Instrução"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Complemento"))
        .Add(DBEdit_Complemento, "DBEdit_Complemento", Bind{instrucoes, QStringLiteral("COMPLEMENTO")}, 160);
    r.Row(QT_TR_NOOP("Data")).Add(DBDate_Data, "DBDate_Data", Bind{instrucoes, QStringLiteral("DATA")}, 110);
    r.Row(QT_TR_NOOP("Observação"))
        .Add(DBMemo_Observacao, "DBMemo_Observacao", Bind{instrucoes, QStringLiteral("OBSERVACAO")})
        .Grow();
}
