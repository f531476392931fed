/*
 * Builds the detail window of the cattle purchase parameters: one parameter row spread over nested
 * tabs, with child lists beside it. The constructor first makes the queries, their data sources
 * and their write statements, then the pages, and the page builders attach their edits and grids
 * to the fields it has filled. Edits of the parameter row go through one data source handed in by
 * the caller, while the child lists have sources of their own. Captions are passed as untranslated
 * source texts, and after a change of language the grid columns are widened to their new titles
 * again.
 */
#include "params/C_ParametrosCompraGadoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"
#include "params/Legibilidade.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// A panel split into two columns side by side, `esquerda` and `direita` its shares of the width.
std::pair<QWidget *, QWidget *> duasColunas(QWidget *painel, int esquerda, int direita)
{
    // Building the layout on the panel installs it there, so `painel` must not have a layout yet.
    // The two shares are stretch factors, not pixels: 3 and 2 split 1000 free pixels into about
    // 600 and 400, as long as neither side's minimum size gets in the way.
    auto *h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    auto *e = new QWidget(painel);
    auto *d = new QWidget(painel);
    h->addWidget(e, esquerda);
    h->addWidget(d, direita);
    // Both columns come back without a layout of their own; the callers put a FormRows on each.
    // They belong to the panel, so the caller has nothing to delete.
    return {e, d};
}

// A child list's buttons on a strip of their own, to the left.
QWidget *botoes(QWidget *pai, std::initializer_list<SpeedButton *> lista)
{
    // The list holds plain pointers copied at the call, and each one is used without a check. The
    // buttons must therefore be created before this is called, which is why the callers make them
    // on the lines just above.
    auto *barra = new QWidget(pai);
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    for (SpeedButton *b : lista) {
        // The buttons were created on a page or a group box and move to the strip here. From then
        // on they are shown, hidden and destroyed together with it.
        b->setParent(barra);
        h->addWidget(b);
    }
    // The stretch after the last button takes the spare width. Without it the buttons would share
    // that width and spread over the whole strip.
    h->addStretch();
    return barra;
}

// A captioned box around a child list (and its buttons), across a row of `rows`.
QGroupBox *grupoDaLista(FormRows &rows, const QString &nome, const char *titulo, TcxGrid *grade, QWidget *barra,
                        int altura)
{
    // The kit is taken from `rows`, so the box gets its name and caption in the same way as the
    // controls of that page and needs no kit parameter of its own.
    const FormKit &kit = rows.Kit();
    auto *grupo = kit.Make<QGroupBox>(rows.Panel(), nome);
    kit.Caption(grupo, titulo);
    auto *v = new QVBoxLayout(grupo);
    // The grid was made on the page, since its columns are set up before the box exists. It moves
    // into the box here, so the caller must not also put it in a row of its own.
    grade->setParent(grupo);
    // `altura` is a floor and not a fixed height: the grid has the stretch and grows with the box,
    // while the button strip below it keeps its natural height.
    grade->setMinimumHeight(altura);
    v->addWidget(grade, 1);
    // Lists whose rows are neither added nor removed pass no strip. That is the case for the
    // production lines and for the states, where the user just ticks a flag.
    if (barra) {
        barra->setParent(grupo);
        v->addWidget(barra);
    }
    rows.Row().Widget(grupo);
    return grupo;
}

// Constant rows whose texts are bound, so they follow the language.
QString listaFixa(const QString &tipoChave, int itens)
{
    // With 2 items the inner text is a row with :C0, :D0 and ORDEM 0, then UNION ALL, then a row
    // with :C1, :D1 and ORDEM 1. The first arg fills the three places of %1 with the row number
    // and the second fills %2 with the key type. The C and D parameters need their values before
    // the query is opened, and `itens` must be at least 1, as an empty union is not valid SQL.
    QStringList linhas;
    for (int i = 0; i < itens; ++i)
        linhas << QString("SELECT CAST(:C%1 AS %2) AS CODIGO, CAST(:D%1 AS VARCHAR(60)) AS DESCRICAO, %1 AS ORDEM FROM DUAL")
                      .arg(i)
                      .arg(tipoChave);
    // UNION ALL promises no order, so the rows carry their position in ORDEM and the outer select
    // sorts by it. ORDEM itself is left out of the result, which keeps the list to a code and a
    // description.
    return "SELECT CODIGO, DESCRICAO FROM (" + linhas.join(" UNION ALL ") + ") LISTA ORDER BY ORDEM";
}

} // namespace

// The parameter row belongs to the source passed in, so no query for it is made here. The source
// is stored before the body runs because Coluna hands it to the bound controls from the first
// strip on. It has to be given at construction, as the binds are made once and are not renewed
// later.
TCF_ParametrosCompraGadoDetalhe::TCF_ParametrosCompraGadoDetalhe(QWidget *owner, DataSource *Parametros)
    : TF_DetailGrid5(owner), DS_Parametros(Parametros)
{
    setObjectName("F_ParametrosCompraGadoDetalhe");
    resize(1020, 760);
    // The kit lives for the length of the constructor, and the builders borrow it by reference. A
    // control or a callback that outlives the constructor must not hold on to it.
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe dos Parâmetros"));
    // The queries come before the pages because the grids and lookup boxes are given their data
    // sources as they are built. Called later, it would leave those fields unset when CriaGeral
    // and the others read them.
    CriaConsultas(kit);

    // The base class must already have put a vertical layout on the window. The static cast does
    // not check this, so a base window laid out in another way would need a change here too.
    auto *corpo = static_cast<QVBoxLayout *>(layout());

    // Company strip.
    Panel_Empresa = kit.Make<QFrame>(this, "Panel_Empresa");
    {
        // The braces end the row builder before the tabs are made, and the same pattern is used
        // further down to reuse short names such as `g`. The company name beside the code is a
        // column of the same source as the code, not a separate query.
        FormRows g(kit, Panel_Empresa);
        g.Margins(8, 6, 8, 2);
        g.Row(QT_TR_NOOP("Empresa"), "Label_CODIGO_EMPRESA")
            .Add(DBEdit_CODIGO_EMPRESA, "DBEdit_CODIGO_EMPRESA", Coluna("CODIGO_EMPRESA"), 90)
            .Lookup(B_CODIGO_EMPRESA, "B_CODIGO_EMPRESA")
            .Description(DBText_RAZAO_SOCIAL, "DBText_RAZAO_SOCIAL", Coluna("RAZAO_SOCIAL"));
    }
    corpo->addWidget(Panel_Empresa);

    PageControl1 = kit.Tabs(this, "PageControl1");
    // The stretch of 1 gives the tabs the height left over, so the company strip above them stays
    // as low as its one row.
    corpo->addWidget(PageControl1, 1);
    // The order of these calls is the order of the tabs. The builders below fill the pages through
    // these fields, so a page has to be created here before its builder runs.
    TS_Geral = kit.Page(PageControl1, "TS_Geral", QT_TR_NOOP("Geral"), true);
    TS_Faturamento = kit.Page(PageControl1, "TS_Faturamento", QT_TR_NOOP("Faturamento"));
    TS_Abate = kit.Page(PageControl1, "TS_Abate", QT_TR_NOOP("Abate"));
    TS_Adiantamento = kit.Page(PageControl1, "TS_Adiantamento", QT_TR_NOOP("Adiantamento"), true);
    TS_ObservacoesNota = kit.Page(PageControl1, "TS_ObservacoesNota", QT_TR_NOOP("Observações Nota Entrada"), true);

    // These five do not use each other's controls; each needs its page and the queries.
    // CriaFaturamento goes on to call CriaFunrural and CriaNaturezaOperacao, and CriaAbate calls
    // CriaRastreabilidade, so those three must not be called from here as well or their pages
    // would be built twice.
    CriaGeral(kit);
    CriaFaturamento(kit);
    CriaAbate(kit);
    CriaAdiantamento(kit);
    CriaObservacoesNota(kit);
    // These passes come last because they work on the finished window: PC_Faturamento is set by
    // CriaFaturamento, and the widths are taken from the titles of grids that the builders create.
    // RetranslateUi repeats the last of them, since titles change length with the language.
    params::AbasInteiras(this);
    params::AbasAoLado(PC_Faturamento);
    params::ColunasPelosTitulos(this);
}

// Joins a column name to the one parameter source, so the pages name just the column. The name has
// to match a field of that source exactly.
Bind TCF_ParametrosCompraGadoDetalhe::Coluna(const char *coluna) const
{
    // The names are read as UTF-8 because some of them have accents, such as "Descrição
    // Ocorrência" on the TFSA page. Read as Latin-1 they would turn into other characters and
    // match no field.
    return Bind{DS_Parametros, QString::fromUtf8(coluna)};
}

// ---------------------------------------------------------------- queries

void TCF_ParametrosCompraGadoDetalhe::CriaConsultas(const FormKit &kit)
{
    // The left join keeps a row whose category is still empty or unknown, with a blank
    // description, so it can be seen and completed. The rows are those of one company:
    // :CODIGO_EMPRESA must have its value before the query is opened.
    Q_NaturezaOperacao = kit.NewQuery(
        "Q_NaturezaOperacao",
        "SELECT N.ID_PARAMETROS_NAT_OPERACAO, N.CODIGO_EMPRESA, N.SEQUENCIAL_CATEGORIA_ENTRADA,\n"
        "       C.DESCRICAO AS DESCRICAO_CATEGORIA, N.NATUREZA_DENTRO_ESTADO, N.NATUREZA_FORA_ESTADO, N.GERA_FINANCEIRO\n"
        "FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO N\n"
        "LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY N.ID_PARAMETROS_NAT_OPERACAO",
        &DS_NaturezaOperacao);
    // The written columns are those of the table alone. DESCRICAO_CATEGORIA comes from the joined
    // table and is left out, since naming it here would put a column the table does not have into
    // the statements. The ID is listed twice, once as a written column and once as the key that
    // finds the row.
    UPD_NaturezaOperacao = NewUpdateSql(this, Q_NaturezaOperacao,
                                        {"ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO",
                                         {"ID_PARAMETROS_NAT_OPERACAO", "CODIGO_EMPRESA", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                          "NATUREZA_DENTRO_ESTADO", "NATUREZA_FORA_ESTADO", "GERA_FINANCEIRO"},
                                         {"ID_PARAMETROS_NAT_OPERACAO"}});

    // The quoted alias keeps its case, accents and space, and it becomes the field name. The grid
    // column on the TFSA page asks for exactly "Descrição Espécie", so the two texts have to
    // change together.
    Q_TFSA = kit.NewQuery("Q_TFSA",
                          "SELECT T.ID_PARAMETROS_TFSA, T.CODIGO_EMPRESA, T.ID_ESPECIE_GADO, E.DESCRICAO AS \"Descrição Espécie\",\n"
                          "       T.ALIQUOTA, T.TIPO\n"
                          "FROM ORVIK_PEC.PARAMETROS_TFSA T\n"
                          "LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = T.ID_ESPECIE_GADO\n"
                          "WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                          "ORDER BY T.ID_PARAMETROS_TFSA",
                          &DS_TFSA);
    // CODIGO_EMPRESA is written along with the rest although no grid shows it. A new row must
    // carry the company of the window, or the query above would not find it again when it is
    // reopened.
    UPD_TFSA = NewUpdateSql(this, Q_TFSA,
                            {"ORVIK_PEC.PARAMETROS_TFSA",
                             {"ID_PARAMETROS_TFSA", "CODIGO_EMPRESA", "ID_ESPECIE_GADO", "ALIQUOTA", "TIPO"},
                             {"ID_PARAMETROS_TFSA"}});
    // Two fixed rows, with codes of one character, that the TIPO column of the TFSA grid uses as
    // its lookup. A third type would need the count raised here and one more pair of C and D
    // values.
    Q_TipoTFSA = kit.NewQuery("Q_TipoTFSA", listaFixa("VARCHAR(1)", 2), &DS_TipoTFSA);

    // VALOR_CABECA is worked out by the database from the row's index quantity and today's value
    // of the company's index, to four decimals: 0.5 times 12.34567 gives 6.172835 and is shown as
    // 6.1728. It reads the index code saved in PARAMETROS, so the select does not see one that has
    // been typed and not yet saved. Both joins are inner, so a row without its species group or
    // without a parameter row for the company is not listed.
    Q_Fundesa = kit.NewQuery(
        "Q_Fundesa",
        "SELECT F.ID_PARAMETROS_FUNDESA, F.CODIGO_EMPRESA, F.ID_GRUPO_ESPECIE, G.DESCRICAO AS DESCRICAO_GRUPO_ESPECIE,\n"
        "       F.VALOR_INDICE,\n"
        "       ROUND(F.VALOR_INDICE * ORVIK_FIN.VALOR_INDICE(P.FUNDESA_CODIGO_INDICE, CURRENT_DATE), 4) AS VALOR_CABECA\n"
        "FROM ORVIK_PEC.PARAMETROS_FUNDESA F\n"
        "JOIN ORVIK_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = F.ID_GRUPO_ESPECIE\n"
        "JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
        "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY F.ID_GRUPO_ESPECIE",
        &DS_Fundesa);
    // The group description and VALOR_CABECA are left out: the first belongs to the joined table
    // and the second is calculated. Of the two figures in the list, VALOR_INDICE is the stored
    // one.
    UPD_Fundesa = NewUpdateSql(this, Q_Fundesa,
                               {"ORVIK_PEC.PARAMETROS_FUNDESA",
                                {"ID_PARAMETROS_FUNDESA", "CODIGO_EMPRESA", "ID_GRUPO_ESPECIE", "VALOR_INDICE"},
                                {"ID_PARAMETROS_FUNDESA"}});

    // An exemption is added or removed, never changed.
    Q_FundeinfraCategoria = kit.NewQuery(
        "Q_FundeinfraCategoria",
        "SELECT F.ID_PARAMETROS_FUNDEINFRA, F.CODIGO_EMPRESA, F.CATEGORIA_ENTRADA_ISENTA, C.DESCRICAO\n"
        "FROM ORVIK_PEC.PARAMETROS_FUNDEINFRA F\n"
        "JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = F.CATEGORIA_ENTRADA_ISENTA\n"
        "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY F.ID_PARAMETROS_FUNDEINFRA",
        &DS_FundeinfraCategoria);
    // The trailing true and false let rows be inserted and keep changed rows from being written,
    // in line with the rule above. To change an exemption the user removes it and adds another.
    // The write lists CATEGORIA_ENTRADA_ISENTA but not the supplier column of the same table,
    // which a new row therefore leaves at its default.
    UPD_FundeinfraCategoria = NewUpdateSql(this, Q_FundeinfraCategoria,
                                           {"ORVIK_PEC.PARAMETROS_FUNDEINFRA",
                                            {"ID_PARAMETROS_FUNDEINFRA", "CODIGO_EMPRESA", "CATEGORIA_ENTRADA_ISENTA"},
                                            {"ID_PARAMETROS_FUNDEINFRA"},
                                            {},
                                            true,
                                            false});
    // Both exemption lists read the same table, and the inner join is what tells them apart. A
    // category exemption has no supplier code, finds no partner in FORNECEDOR and drops out of
    // this list; the query above does the same the other way round. A left join here would show
    // the category exemptions as blank lines.
    Q_FundeinfraFornecedor = kit.NewQuery(
        "Q_FundeinfraFornecedor",
        "SELECT F.ID_PARAMETROS_FUNDEINFRA, F.CODIGO_EMPRESA, F.CODIGO_FORNECEDOR_ISENTO, R.RAZAO_SOCIAL\n"
        "FROM ORVIK_PEC.PARAMETROS_FUNDEINFRA F\n"
        "JOIN ORVIK_MAT.FORNECEDOR R ON R.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR_ISENTO\n"
        "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY F.ID_PARAMETROS_FUNDEINFRA",
        &DS_FundeinfraFornecedor);
    // The same insert and remove setting as for the categories, with the supplier column in place
    // of the category. Neither statement names the other's column, so an exemption added in one
    // list does not appear in the other.
    UPD_FundeinfraFornecedor = NewUpdateSql(this, Q_FundeinfraFornecedor,
                                            {"ORVIK_PEC.PARAMETROS_FUNDEINFRA",
                                             {"ID_PARAMETROS_FUNDEINFRA", "CODIGO_EMPRESA", "CODIGO_FORNECEDOR_ISENTO"},
                                             {"ID_PARAMETROS_FUNDEINFRA"},
                                             {},
                                             true,
                                             false});

    // ORDER BY 1 sorts by the first selected column, the ID. Putting another column first would
    // change the order of the list without touching this clause.
    Q_CategoriaPesagem = kit.NewQuery("Q_CategoriaPesagem",
                                      "SELECT ID_CATEGORIA_PESAGEM, DESCRICAO FROM ORVIK_PEC.CATEGORIA_PESAGEM ORDER BY 1",
                                      &DS_CategoriaPesagem);
    // The codes of this list are numbers, while the three lists below have one-character codes.
    // The key type has to fit the parameter column the list is matched with, as a key of another
    // type might not be recognised as the saved value.
    Q_PortariaBoletim = kit.NewQuery("Q_PortariaBoletim", listaFixa("NUMERIC(1)", 2), &DS_PortariaBoletim);
    Q_QuandoImprimir = kit.NewQuery("Q_QuandoImprimir", listaFixa("VARCHAR(1)", 2), &DS_QuandoImprimir);
    Q_TipoLote = kit.NewQuery("Q_TipoLote", listaFixa("VARCHAR(1)", 2), &DS_TipoLote);
    Q_FormaEscala = kit.NewQuery("Q_FormaEscala", listaFixa("VARCHAR(1)", 2), &DS_FormaEscala);
    // The view is sorted by its own ORDEM column, which is not selected. The sequence of the
    // control points is thus decided in the view and not by their codes.
    Q_PontoControle = kit.NewQuery("Q_PontoControle",
                                   "SELECT CODIGO, DESCRICAO FROM ORVIK_PEC.V_DESCRICAO_PONTO_CONTROLE ORDER BY ORDEM",
                                   &DS_PontoControle);

    // The states' and production lines' own rows: only their flag is changed here.
    Q_EstadoGTA = kit.NewQuery("Q_EstadoGTA",
                               "SELECT UF, NOME, NVL(IMPRIME_GTA_NOTA, 0) AS IMPRIME_GTA_NOTA FROM ORVIK_MAT.ESTADO ORDER BY UF",
                               &DS_EstadoGTA);
    // Of the flags, only the middle one is true: rows are updated, and are neither inserted nor
    // deleted. The states are not filtered by company, so a tick made here holds for the companies
    // that share the table, not just for the one on the window. The query reads a null flag as 0,
    // which gives the check box a plain unticked value.
    UPD_EstadoGTA = NewUpdateSql(this, Q_EstadoGTA,
                                 {"ORVIK_MAT.ESTADO", {"UF", "IMPRIME_GTA_NOTA"}, {"UF"}, {}, false, true, false});
    // Unlike the states, the production lines are limited to the company, so :CODIGO_EMPRESA is
    // needed here. A line whose flag has not been set yet is read as 0 and shows as unticked.
    Q_LinhaProducao = kit.NewQuery("Q_LinhaProducao",
                                   "SELECT ID_LINHA_PRODUCAO, DESCRICAO, NVL(PESAGEM_ITEM_RECEBIMENTO, 0) AS PESAGEM_ITEM_RECEBIMENTO\n"
                                   "FROM ORVIK_PCP.LINHA_PRODUCAO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                   "ORDER BY ID_LINHA_PRODUCAO",
                                   &DS_LinhaProducao);
    // Only the flag can change through this statement; the ID is there to find the row. Lines are
    // neither created nor removed from this window, which is why their box has no buttons.
    UPD_LinhaProducao = NewUpdateSql(this, Q_LinhaProducao,
                                     {"ORVIK_PCP.LINHA_PRODUCAO",
                                      {"ID_LINHA_PRODUCAO", "PESAGEM_ITEM_RECEBIMENTO"},
                                      {"ID_LINHA_PRODUCAO"},
                                      {},
                                      false,
                                      true,
                                      false});

    // One row for each user of the company who may change a weighing. The user's name is the whole
    // content of the row, so there is nothing in it to edit.
    Q_UsuarioPesagem = kit.NewQuery("Q_UsuarioPesagem",
                                    "SELECT ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA, USUARIO\n"
                                    "FROM ORVIK_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                    "ORDER BY USUARIO",
                                    &DS_UsuarioPesagem);
    // Rows are added and removed but not updated, like the exemptions. The grid on the permission
    // page has its editing off to match.
    UPD_UsuarioPesagem = NewUpdateSql(this, Q_UsuarioPesagem,
                                      {"ORVIK_PEC.PARAMETROS_PERMITE_ALT_PESAGEM",
                                       {"ID_PARAM_PERMITE_ALT_PESAGEM", "CODIGO_EMPRESA", "USUARIO"},
                                       {"ID_PARAM_PERMITE_ALT_PESAGEM"},
                                       {},
                                       true,
                                       false});

    // The group's name comes from a left join, so a row added before its group has been chosen
    // still has a place in the list. TARA_GRUPO_ESPECIE stores just the ID, and the name shown is
    // read again when the query is reopened.
    Q_TaraGrupoEspecie = kit.NewQuery("Q_TaraGrupoEspecie",
                                      "SELECT T.ID_TARA_GRUPO_ESPECIE, T.ID_GRUPO_ESPECIE, G.DESCRICAO AS DESCRICAO_GRUPO_ESPECIE,\n"
                                      "       T.TARA, T.CODIGO_EMPRESA\n"
                                      "FROM ORVIK_PEC.TARA_GRUPO_ESPECIE T\n"
                                      "LEFT JOIN ORVIK_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = T.ID_GRUPO_ESPECIE\n"
                                      "WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                      "ORDER BY T.ID_TARA_GRUPO_ESPECIE",
                                      &DS_TaraGrupoEspecie);
    // DESCRICAO_GRUPO_ESPECIE is not written, though it is the column the user sees. Choosing a
    // group has to set ID_GRUPO_ESPECIE as well, or the new name would show on the screen and be
    // lost on saving.
    UPD_TaraGrupoEspecie = NewUpdateSql(this, Q_TaraGrupoEspecie,
                                        {"ORVIK_PEC.TARA_GRUPO_ESPECIE",
                                         {"ID_TARA_GRUPO_ESPECIE", "ID_GRUPO_ESPECIE", "TARA", "CODIGO_EMPRESA"},
                                         {"ID_TARA_GRUPO_ESPECIE"}});

    // The list is the set of products with PRODUTO_CUPIM = 1, without a company filter, so it is
    // the same whichever company is open. Products without a species stay in it, thanks to the
    // left join.
    Q_ProdutoCupim = kit.NewQuery("Q_ProdutoCupim",
                                  "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.ID_ESPECIE_GADO_CUPIM,\n"
                                  "       E.DESCRICAO AS DESCRICAO_ESPECIE\n"
                                  "FROM ORVIK_VEN.PRODUTO P\n"
                                  "LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_CUPIM\n"
                                  "WHERE P.PRODUTO_CUPIM = 1\n"
                                  "ORDER BY P.CODIGO_PRODUTO",
                                  &DS_ProdutoCupim);
    // The statement can change a product's species and nothing else; it neither creates nor
    // deletes products. PRODUTO_CUPIM, which decides whether a product is listed, is not among the
    // written columns, so a product cannot enter or leave the list through it.
    UPD_ProdutoCupim = NewUpdateSql(this, Q_ProdutoCupim,
                                    {"ORVIK_VEN.PRODUTO",
                                     {"SEQUENCIAL_PRODUTO", "ID_ESPECIE_GADO_CUPIM"},
                                     {"SEQUENCIAL_PRODUTO"},
                                     {},
                                     false,
                                     true,
                                     false});

    // Employees without a user name cannot be granted nor listed.
    Q_UsuarioFrete = kit.NewQuery("Q_UsuarioFrete",
                                  "SELECT USERNAME FROM ORVIK_RH.FUNCIONARIO\n"
                                  "WHERE NVL(PERMITE_VALOR_ADICIONAL_FRETE, 0) = 1 AND USERNAME IS NOT NULL\n"
                                  "ORDER BY USERNAME",
                                  &DS_UsuarioFrete);
}

// ---------------------------------------------------------------- tab "Geral"

void TCF_ParametrosCompraGadoDetalhe::CriaGeral(const FormKit &kit)
{
    QLabel *rotuloMemo = nullptr;   // the caption above a memo
    FormRows g(kit, TS_Geral);
    // This caption is kept in a field, unlike those of the rows below, so it can still be reached
    // after the window is built. The other rows that do so are the remaining "Empenho" ones and
    // the company identification on the schedule page.
    g.Row(Label_EMPENHO_TRANSFERENCIA, QT_TR_NOOP("Empenho"), "Label_EMPENHO_TRANSFERENCIA")
        .Add(DBEdit_EMPENHO_TRANSFERENCIA, "DBEdit_EMPENHO_TRANSFERENCIA", Coluna("EMPENHO_TRANSFERENCIA"), 90)
        .Lookup(B_EMPENHO_TRANSFERENCIA, "B_EMPENHO_TRANSFERENCIA")
        .Description(DBText_DESCRICAO_EMPENHO_TRANSF, "DBText_DESCRICAO_EMPENHO_TRANSF", Coluna("DESCRICAO_EMPENHO_TRANSF"));
    // The usual pattern for a code: a narrow edit, the button that opens its lookup, and the
    // description. The description is a column of its own in the parameter source, so choosing a
    // code has to refresh that column too.
    g.Row(QT_TR_NOOP("Espécie Transferência"), "Label_CODIGO_ESPECIE_TRANSF")
        .Add(DBEdit_CODIGO_ESPECIE_TRANSF, "DBEdit_CODIGO_ESPECIE_TRANSF", Coluna("CODIGO_ESPECIE_TRANSF"), 90)
        .Lookup(B_CODIGO_ESPECIE_TRANSF, "B_CODIGO_ESPECIE_TRANSF")
        .Description(DBText_DESCRICAO_ESPECIE_TRANSF, "DBText_DESCRICAO_ESPECIE_TRANSF", Coluna("DESCRICAO_ESPECIE_TRANSF"));
    g.Row(QT_TR_NOOP("Natureza Fora Estado"), "Label_NATUREZA_TRANSF_FORA_UF")
        .Add(DBEdit_NATUREZA_TRANSF_FORA_UF, "DBEdit_NATUREZA_TRANSF_FORA_UF", Coluna("NATUREZA_TRANSF_FORA_UF"), 90)
        .Lookup(B_NATUREZA_TRANSF_FORA_UF, "B_NATUREZA_TRANSF_FORA_UF")
        .Description(DBText_TRANSF_FORA_ESTADO, "DBText_TRANSF_FORA_ESTADO", Coluna("TRANSF_FORA_ESTADO"));

    // The two rows stand in a frame of their own, kept in a field, so they can be handled as a
    // pair. The frame has no margins, which keeps its rows in line with those of the page around
    // it.
    Panel_OrdemRecebimento = kit.Make<QFrame>(TS_Geral, "Panel_OrdemRecebimento");
    {
        FormRows p(kit, Panel_OrdemRecebimento);
        p.Margins(0, 0, 0, 0);
        p.Row(QT_TR_NOOP("Pecuarista Ordem Recebimento"), "Label_PECUARISTA_ORDEM_RECEBIMENTO")
            .Add(DBEdit_PECUARISTA_ORDEM_RECEBIMENTO, "DBEdit_PECUARISTA_ORDEM_RECEBIMENTO", Coluna("PECUARISTA_ORDEM_RECEBIMENTO"), 90)
            .Lookup(B_PECUARISTA_ORDEM_RECEBIMENTO, "B_PECUARISTA_ORDEM_RECEBIMENTO")
            .Description(DBText_NOME_PECUARISTA, "DBText_NOME_PECUARISTA", Coluna("NOME_PECUARISTA"));
        p.Row(QT_TR_NOOP("Propriedade Ordem Recebimento"), "Label_PROPRIEDADE_ORDEM_RECEBIMENTO")
            .Add(DBEdit_PROPRIEDADE_ORDEM_RECEBIMENTO, "DBEdit_PROPRIEDADE_ORDEM_RECEBIMENTO", Coluna("PROPRIEDADE_ORDEM_RECEBIMENTO"), 90)
            .Lookup(B_PROPRIEDADE_ORDEM_RECEBIMENTO, "B_PROPRIEDADE_ORDEM_RECEBIMENTO")
            .Description(DBText_DESCRICAO_PROPRIEDADE, "DBText_DESCRICAO_PROPRIEDADE", Coluna("DESCRICAO_PROPRIEDADE"));
    }
    // The filled frame goes in as one wide row. Its place on the page is set by this call and not
    // by where it was created, so it must stay between the rows it is meant to separate.
    g.Row().Widget(Panel_OrdemRecebimento);

    g.Row(QT_TR_NOOP("Dias Limite de Abate"), "Label_DIAS_LIMITE_ABATE").Add(DBEdit_DIAS_LIMITE_ABATE, "DBEdit_DIAS_LIMITE_ABATE", Coluna("DIAS_LIMITE_ABATE"), 60);
    g.Row(QT_TR_NOOP("Função"), "Label_FUNCAO").Add(DBEdit_FUNCAO, "DBEdit_FUNCAO", Coluna("FUNCAO"), 240);
    g.Row(QT_TR_NOOP("Categoria Pesagem"), "Label_CATEGORIA_PESAGEM").Add(DBLookup_CATEGORIA_PESAGEM, "DBLookup_CATEGORIA_PESAGEM", Coluna("CATEGORIA_PESAGEM")).AtLeast(220);
    // The box stores ID_CATEGORIA_PESAGEM in the parameter row and shows DESCRICAO. Both must be
    // fields of the list query, so renaming one in CriaConsultas means renaming it here.
    DBLookup_CATEGORIA_PESAGEM->SetListSource(DS_CategoriaPesagem);
    DBLookup_CATEGORIA_PESAGEM->SetKeyField("ID_CATEGORIA_PESAGEM");
    DBLookup_CATEGORIA_PESAGEM->SetListField("DESCRICAO");
    g.Line(DBCheck_ITENS_COMPRA_AUTOMATICO, "DBCheck_ITENS_COMPRA_AUTOMATICO", Coluna("ITENS_COMPRA_AUTOMATICO")).Text(QT_TR_NOOP("Inserir Automaticamente Ítens Comprados"));
    g.Line(DBCheck_PESAGEM_RECEBIMENTO, "DBCheck_PESAGEM_RECEBIMENTO", Coluna("PESAGEM_RECEBIMENTO")).Text(QT_TR_NOOP("Utiliza Folder Pesagem Gado no Recebimento"));
    g.Line(DBCheck_OBRIGATORIO_FECHAR_REC_GADO, "DBCheck_OBRIGATORIO_FECHAR_REC_GADO", Coluna("OBRIGATORIO_FECHAR_REC_GADO")).Text(QT_TR_NOOP("Obrigatório Fechamento Recebimento Gado"));
    g.Line(DBCheck_VALIDA_OC_MESMO_CURRAL, "DBCheck_VALIDA_OC_MESMO_CURRAL", Coluna("VALIDA_OC_MESMO_CURRAL")).Text(QT_TR_NOOP("Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)"));
    g.Line(DBCheck_IMPRIME_IMPOSTO_LIVROS, "DBCheck_IMPRIME_IMPOSTO_LIVROS", Coluna("IMPRIME_IMPOSTO_LIVROS")).Text(QT_TR_NOOP("Imprime valor do ICMS nos livros fiscais"));
    g.Line(DBCheck_APROVACAO_ORDEM_COMPRA, "DBCheck_APROVACAO_ORDEM_COMPRA", Coluna("APROVACAO_ORDEM_COMPRA")).Text(QT_TR_NOOP("Utiliza aprovação de Ordens de Compra"));
    g.Line(DBCheck_ATIVA_ALCADA_COMPRA, "DBCheck_ATIVA_ALCADA_COMPRA", Coluna("ATIVA_ALCADA_COMPRA")).Text(QT_TR_NOOP("Ativa Alçada para Compra"));
    g.Line(DBCheck_IMPR_FRETE_COMISS_DESPESA_GTA, "DBCheck_IMPR_FRETE_COMISS_DESPESA_GTA", Coluna("IMPR_FRETE_COMISS_DESPESA_GTA")).Text(QT_TR_NOOP("Imprime frete, comissão e despesas com GTA"));
    g.Line(DBCheck_OBRIGATORIO_ENTRADA_VEICULO, "DBCheck_OBRIGATORIO_ENTRADA_VEICULO", Coluna("OBRIGATORIO_ENTRADA_VEICULO")).Text(QT_TR_NOOP("Obrigatório informar a Entrada do Veículo no Balanção"));
    // In the radio groups the captions and the stored values are paired by position: "Layout A"
    // stores A and "Layout B" stores B. The two lists must keep the same length and order, since
    // swapping just the captions would silently change the meaning of the saved rows.
    g.Line(DBRadio_LAYOUT_ACERTO, "DBRadio_LAYOUT_ACERTO", Coluna("LAYOUT_ACERTO"))
        .Text(QT_TR_NOOP("Layout Relatório Acerto"))
        .Items({QT_TR_NOOP("Layout A"), QT_TR_NOOP("Layout B")}, {"A", "B"}, 2);
    g.Line(DBRadio_TIPO_FORMULARIO_RELATORIO_SIF, "DBRadio_TIPO_FORMULARIO_RELATORIO_SIF", Coluna("TIPO_FORMULARIO_RELATORIO_SIF"))
        .Text(QT_TR_NOOP("Formulário Relatório SIF"))
        .Items({QT_TR_NOOP("Formulário Pré-Impresso"), QT_TR_NOOP("Formulário em Branco")}, {"P", "B"}, 2);
    // The values are texts even where they look like numbers: "Modelo sem Contrato" stores "0" and
    // "Modelo com Contrato" stores "1".
    g.Line(DBRadio_MODELO_NPR, "DBRadio_MODELO_NPR", Coluna("MODELO_NPR"))
        .Text(QT_TR_NOOP("Modelo NPR"))
        .Items({QT_TR_NOOP("Modelo sem Contrato"), QT_TR_NOOP("Modelo com Contrato")}, {"0", "1"}, 2);
    g.Line(rotuloMemo, "Label_OBSERVACAO_NPR").Text(QT_TR_NOOP("Observações da NPR"));
    g.Line(DBMemo_OBSERVACAO_NPR, "DBMemo_OBSERVACAO_NPR", Coluna("OBSERVACAO_NPR"), 60);

    Grid_LinhaProducao = kit.Grid(TS_Geral, "Grid_LinhaProducao", TV_LinhaProducao, "TV_LinhaProducao", DS_LinhaProducao);
        // With sorting by the titles off, the rows keep the order of the query. The other grids of
        // this window are set the same way.
        TV_LinhaProducao->SetColumnSorting(false);
    kit.Column(TV_LinhaProducao, "TV_LinhaProducaoID_LINHA_PRODUCAO", "ID_LINHA_PRODUCAO", QT_TR_NOOP("Código"), 60)->SetEditing(false);
    kit.Column(TV_LinhaProducao, "TV_LinhaProducaoDESCRICAO", "DESCRICAO", QT_TR_NOOP("Linha de Produção"), 240)->SetEditing(false);
    // The code and the name are locked, so this check box is the one thing to change in the list.
    // It agrees with the update statement, which writes nothing but this flag.
    kit.Column(TV_LinhaProducao, "TV_LinhaProducaoPESAGEM_ITEM_RECEBIMENTO", "PESAGEM_ITEM_RECEBIMENTO", QT_TR_NOOP("Pesar Recebimento"), 110)->SetCheckBox();
    // No button strip is passed, as production lines are not added or removed here. The grid is
    // created on the page first and moves into the captioned box inside the call, with a height of
    // at least 110.
    GB_Recebimento = grupoDaLista(g, "GB_Recebimento", QT_TR_NOOP(" Recebimento "), Grid_LinhaProducao, nullptr, 110);
    kit.Hint(GB_Recebimento, QT_TR_NOOP("Efetuar Pesagem de Animais"));
    g.End();
}

// ---------------------------------------------------------------- tab "Faturamento"

void TCF_ParametrosCompraGadoDetalhe::CriaFaturamento(const FormKit &kit)
{
    // The page is a column of two parts, the panel of general billing options above and the inner
    // tabs below. The layout must be in place before the tabs are made further down, because
    // nothing here adds them to it by hand.
    auto *v = new QVBoxLayout(TS_Faturamento);
    v->setContentsMargins(4, 4, 4, 4);

    Panel_Faturamento = kit.Make<QFrame>(TS_Faturamento, "Panel_Faturamento");
    v->addWidget(Panel_Faturamento);
    {
        // The left column holds the codes and values and gets three fifths of the width. The right
        // one holds a plain list of options and gets the other two fifths.
        auto [esquerda, direita] = duasColunas(Panel_Faturamento, 3, 2);
        FormRows g(kit, esquerda);
        g.Margins(4, 2, 4, 2);
        g.Row(QT_TR_NOOP("Objeto de Custo"), "Label_OBJETO_CUSTO_FATURAMENTO")
            .Add(DBEdit_OBJETO_CUSTO_FATURAMENTO, "DBEdit_OBJETO_CUSTO_FATURAMENTO", Coluna("OBJETO_CUSTO_FATURAMENTO"), 90)
            .Lookup(B_OBJETO_CUSTO_FATURAMENTO, "B_OBJETO_CUSTO_FATURAMENTO")
            .Description(DBText_DESCRICAO_OBJETO_CUSTO, "DBText_DESCRICAO_OBJETO_CUSTO", Coluna("DESCRICAO_OBJETO_CUSTO"))
            .Span(1);
        // The panel stays short: the list button ends its code's row, and each
        // option shares its row with the value it enables.
        g.Row(QT_TR_NOOP("Grupo ICMS"), "Label_CODIGO_GRUPO_ICMS")
            .Add(DBEdit_CODIGO_GRUPO_ICMS, "DBEdit_CODIGO_GRUPO_ICMS", Coluna("CODIGO_GRUPO_ICMS"), 90)
            .Lookup(B_CODIGO_GRUPO_ICMS, "B_CODIGO_GRUPO_ICMS")
            .Description(DBText_DESCRICAO_GRUPO_ICMS, "DBText_DESCRICAO_GRUPO_ICMS", Coluna("DESCRICAO_GRUPO_ICMS"))
            .Widget(B_GrupoIcms = kit.TextButton(esquerda, "B_GrupoIcms", QT_TR_NOOP("Grupos ICMS")));
        g.Row(QT_TR_NOOP("Unidade Medida Nota Entrada"), "Label_UNIDADE_MEDIDA_NOTA_ENTRADA")
            .Add(DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA, "DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA",
                 Coluna("UNIDADE_MEDIDA_NOTA_ENTRADA"), 90)
            .Lookup(B_UNIDADE_MEDIDA_NOTA_ENTRADA, "B_UNIDADE_MEDIDA_NOTA_ENTRADA")
            .Description(DBText_DESCRICAO_UNIDADE_MEDIDA, "DBText_DESCRICAO_UNIDADE_MEDIDA", Coluna("DESCRICAO_UNIDADE_MEDIDA"))
            .Span(1);
        g.Row(QT_TR_NOOP("Série"), "Label_SERIE").Add(DBEdit_SERIE, "DBEdit_SERIE", Coluna("SERIE"), 50).Span(3);
        // The value beside its option: caption and edit on a strip of their own.
        const auto valor = [&](TDBEdit *&edit, const char *coluna, const char *rotulo, int largura) {
            // Everything is named after the column: DIAS_VALIDADE_OC gives Label_DIAS_VALIDADE_OC
            // and DBEdit_DIAS_VALIDADE_OC, bound to DIAS_VALIDADE_OC. The new edit is stored
            // through the reference, so the class field is set, and the strip goes back to be
            // placed in the row.
            auto *faixa = new QWidget(esquerda);
            auto *h = new QHBoxLayout(faixa);
            h->setContentsMargins(0, 0, 0, 0);
            auto *l = kit.Make<QLabel>(faixa, QStringLiteral("Label_") + coluna);
            kit.Caption(l, rotulo);
            h->addWidget(l);
            edit = kit.Make<TDBEdit>(faixa, QStringLiteral("DBEdit_") + coluna, Coluna(coluna));
            edit->setFixedWidth(largura);
            h->addWidget(edit);
            // The stretch holds the caption and the edit together at the left of the strip.
            // Otherwise the spare width would push them apart.
            h->addStretch(1);
            return faixa;
        };
        // The value's strip is created while the row's chain is being evaluated, so
        // DBEdit_PERC_DESCONTO_ACERTO_PRECO has no control until this statement has run. Code that
        // sets up that edit belongs after it.
        g.Row()
            .Add(DBCheck_UTILIZA_DESCONTO_DEFAULT_PRECO, "DBCheck_UTILIZA_DESCONTO_DEFAULT_PRECO",
                 Coluna("UTILIZA_DESCONTO_DEFAULT_PRECO"))
            .Text(QT_TR_NOOP("Utiliza Desconto de peso no Acerto"))
            .Span(3)
            .Widget(valor(DBEdit_PERC_DESCONTO_ACERTO_PRECO, "PERC_DESCONTO_ACERTO_PRECO", QT_TR_NOOP("% Desconto"), 80));
        g.Row()
            .Add(DBCheck_UTILIZA_VALIDADE_OC, "DBCheck_UTILIZA_VALIDADE_OC", Coluna("UTILIZA_VALIDADE_OC"))
            .Text(QT_TR_NOOP("Utiliza dias de validade da OC"))
            .Span(3)
            .Widget(valor(DBEdit_DIAS_VALIDADE_OC, "DIAS_VALIDADE_OC", QT_TR_NOOP("Dias Validade"), 60));
        g.End();

        FormRows d(kit, direita);
        d.Margins(4, 2, 4, 2);
        // The right side has twelve options against six rows on the left. Taking out the space
        // between its lines keeps the panel from growing past the left column and leaves more
        // height to the tabs below.
        d.Layout()->setVerticalSpacing(0);
        d.Line(DBCheck_IMPRIME_PAUTA_NOTA, "DBCheck_IMPRIME_PAUTA_NOTA", Coluna("IMPRIME_PAUTA_NOTA")).Text(QT_TR_NOOP("Imprime Valores de Pauta na Nota Fiscal"));
        d.Line(DBCheck_IMPRIME_DATA_ENTRADA_NOTA, "DBCheck_IMPRIME_DATA_ENTRADA_NOTA", Coluna("IMPRIME_DATA_ENTRADA_NOTA")).Text(QT_TR_NOOP("Imprime Data de Entrada na Nota Fiscal"));
        d.Line(DBCheck_ITENS_RECEBIDO_AUTOMATICO, "DBCheck_ITENS_RECEBIDO_AUTOMATICO", Coluna("ITENS_RECEBIDO_AUTOMATICO")).Text(QT_TR_NOOP("Inserir Automaticamente Ítens Recebidos"));
        // This option is about printing the entry date one day before the issue date, while
        // DBCheck_IMPRIME_DATA_ENTRADA_NOTA above is about printing the entry date at all. The
        // column name speaks of a date below the "SAIDA" date, so read the caption and the name
        // together before reusing it.
        d.Line(DBCheck_DATA_ENTRADA_INFERIOR_SAIDA, "DBCheck_DATA_ENTRADA_INFERIOR_SAIDA", Coluna("DATA_ENTRADA_INFERIOR_SAIDA")).Text(QT_TR_NOOP("Imprimir a Data de Entrada com um dia antes da Data de Emissão"));
        d.Line(DBCheck_UTILIZA_MOTIVO_RECLASSIFICACAO, "DBCheck_UTILIZA_MOTIVO_RECLASSIFICACAO", Coluna("UTILIZA_MOTIVO_RECLASSIFICACAO")).Text(QT_TR_NOOP("Utiliza Justificativa para Reclassificação dos Preços do Lote"));
        d.Line(DBCheck_OBRIGATORIO_DESC_ADIANTAMENTO, "DBCheck_OBRIGATORIO_DESC_ADIANTAMENTO", Coluna("OBRIGATORIO_DESC_ADIANTAMENTO")).Text(QT_TR_NOOP("Obrigatório Descontar o Adiantamento no mesmo Acerto"));
        d.Line(DBCheck_IMPRIME_INSS, "DBCheck_IMPRIME_INSS", Coluna("IMPRIME_INSS")).Text(QT_TR_NOOP("Imprime INSS no Acerto"));
        d.Line(DBCheck_GERA_ICMS_NFP, "DBCheck_GERA_ICMS_NFP", Coluna("GERA_ICMS_NFP")).Text(QT_TR_NOOP("Gerar ICMS Tributado igual Nota Fiscal Produtor"));
        d.Line(DBCheck_BLOQ_NEGOCIACAO_OC_APROVADA, "DBCheck_BLOQ_NEGOCIACAO_OC_APROVADA", Coluna("BLOQ_NEGOCIACAO_OC_APROVADA")).Text(QT_TR_NOOP("Bloqueia Negociação Ordem de Compra Aprovada"));
        d.Line(DBCheck_IMPRIME_VALOR_FUNRURAL_NOTA, "DBCheck_IMPRIME_VALOR_FUNRURAL_NOTA", Coluna("IMPRIME_VALOR_FUNRURAL_NOTA")).Text(QT_TR_NOOP("Imprime valor Funrural no grupo Fatura/Duplicata da Nota"));
        d.Line(DBCheck_IMPRIME_ADIANTAMENTO_GRUPO_FAT, "DBCheck_IMPRIME_ADIANTAMENTO_GRUPO_FAT", Coluna("IMPRIME_ADIANTAMENTO_GRUPO_FAT")).Text(QT_TR_NOOP("Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota"));
        d.Line(DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO, "DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO", Coluna("AGRUPAR_ITENS_VALOR_UNITARIO")).Text(QT_TR_NOOP("Agrupar itens por Valor Unitário"));
        d.End();
    }

    // The eleven pages are created together, ahead of their contents. Their tab order is therefore
    // fixed here, and the blocks below may be moved without changing it. CriaFunrural and
    // CriaNaturezaOperacao find their pages in these fields.
    PC_Faturamento = kit.Tabs(TS_Faturamento, "PC_Faturamento");
    TS_Funrural = kit.Page(PC_Faturamento, "TS_Funrural", QT_TR_NOOP("Funrural"));
    TS_Fundepec = kit.Page(PC_Faturamento, "TS_Fundepec", QT_TR_NOOP("Fundepec"), true);
    TS_Fundeinfra = kit.Page(PC_Faturamento, "TS_Fundeinfra", QT_TR_NOOP("Fundeinfra"), true);
    TS_TituloPagar = kit.Page(PC_Faturamento, "TS_TituloPagar", QT_TR_NOOP("Título a Pagar"), true);
    TS_NaturezaOperacao = kit.Page(PC_Faturamento, "TS_NaturezaOperacao", QT_TR_NOOP("Natureza da Operação / Categoria"));
    TS_TFSA = kit.Page(PC_Faturamento, "TS_TFSA", QT_TR_NOOP("TFSA"), true);
    TS_DespesasAcessorias =
        kit.Page(PC_Faturamento, "TS_DespesasAcessorias", QT_TR_NOOP("Despesas Acessórias (ICMS Origem)"), true);
    TS_AnimaisMortos = kit.Page(PC_Faturamento, "TS_AnimaisMortos", QT_TR_NOOP("Animais Mortos"), true);
    TS_Bonificacao = kit.Page(PC_Faturamento, "TS_Bonificacao", QT_TR_NOOP("Bonificação"), true);
    TS_FechamentoFrete = kit.Page(PC_Faturamento, "TS_FechamentoFrete", QT_TR_NOOP("Fechamento Frete"), true);
    TS_Fundesa = kit.Page(PC_Faturamento, "TS_Fundesa", QT_TR_NOOP("Fundesa"), true);

    CriaFunrural(kit);

    {   // Fundepec
        // Each small page is filled in its own block, which lets the names of the row builders be
        // used again and keeps a row from landing on the wrong page by mistake.
        FormRows g(kit, TS_Fundepec);
        g.Line(DBCheck_DESCONTAR_FUNDEPEC, "DBCheck_DESCONTAR_FUNDEPEC", Coluna("DESCONTAR_FUNDEPEC")).Text(QT_TR_NOOP("Descontar Fundepec do Total do Acerto (Valor Pauta)"));
        g.Row(QT_TR_NOOP("Descrição do Campo"), "Label_DESCRICAO_CAMPO_FUNDEPEC").Add(DBEdit_DESCRICAO_CAMPO_FUNDEPEC, "DBEdit_DESCRICAO_CAMPO_FUNDEPEC", Coluna("DESCRICAO_CAMPO_FUNDEPEC"), 200);
        g.Row(QT_TR_NOOP("Alíquota"), "Label_ALIQUOTA_FUNDEPEC").Add(DBEdit_ALIQUOTA_FUNDEPEC, "DBEdit_ALIQUOTA_FUNDEPEC", Coluna("ALIQUOTA_FUNDEPEC"), 80);
        // The tax type is a code with a lookup, and the rate above it is typed. They are separate
        // columns, so choosing a type here does not by itself set ALIQUOTA_FUNDEPEC.
        g.Row(QT_TR_NOOP("Tipo Imposto"), "Label_TIPO_IMPOSTO_FUNDEPEC")
            .Add(DBEdit_TIPO_IMPOSTO_FUNDEPEC, "DBEdit_TIPO_IMPOSTO_FUNDEPEC", Coluna("TIPO_IMPOSTO_FUNDEPEC"), 90)
            .Lookup(B_TIPO_IMPOSTO_FUNDEPEC, "B_TIPO_IMPOSTO_FUNDEPEC")
            .Description(DBText_DESCRICAO_IMPOSTO_FUNDEPEC, "DBText_DESCRICAO_IMPOSTO_FUNDEPEC", Coluna("DESCRICAO_IMPOSTO_FUNDEPEC"));
        g.End();
    }
    {   // Fundeinfra
        FormRows g(kit, TS_Fundeinfra);
        g.Line(DBCheck_DESCONTAR_FUNDEINFRA, "DBCheck_DESCONTAR_FUNDEINFRA", Coluna("DESCONTAR_FUNDEINFRA")).Text(QT_TR_NOOP("Descontar Fundeinfra"));
        g.Row(QT_TR_NOOP("Descrição do Campo"), "Label_DESCRICAO_CAMPO_FUNDEINFRA").Add(DBEdit_DESCRICAO_CAMPO_FUNDEINFRA, "DBEdit_DESCRICAO_CAMPO_FUNDEINFRA", Coluna("DESCRICAO_CAMPO_FUNDEINFRA"), 200);
        g.Row(QT_TR_NOOP("Alíquota"), "Label_ALIQUOTA_FUNDEINFRA").Add(DBEdit_ALIQUOTA_FUNDEINFRA, "DBEdit_ALIQUOTA_FUNDEINFRA", Coluna("ALIQUOTA_FUNDEINFRA"), 80);
        g.Row(QT_TR_NOOP("Tipo Imposto"), "Label_TIPO_IMPOSTO_FUNDEINFRA")
            .Add(DBEdit_TIPO_IMPOSTO_FUNDEINFRA, "DBEdit_TIPO_IMPOSTO_FUNDEINFRA", Coluna("TIPO_IMPOSTO_FUNDEINFRA"), 90)
            .Lookup(B_TIPO_IMPOSTO_FUNDEINFRA, "B_TIPO_IMPOSTO_FUNDEINFRA")
            .Description(DBText_DESCRICAO_IMPOSTO_FUNDEINFRA, "DBText_DESCRICAO_IMPOSTO_FUNDEINFRA", Coluna("DESCRICAO_IMPOSTO_FUNDEINFRA"));
        // The box is put into the page's rows while it is still empty, and the tabs with the two
        // lists are added to it afterwards. That works because the row holds the box itself and
        // not its contents.
        GB_IsencoesFundeinfra = kit.Make<QGroupBox>(TS_Fundeinfra, "GB_IsencoesFundeinfra");
        kit.Caption(GB_IsencoesFundeinfra, QT_TR_NOOP(" Isenções Fundeinfra "));
        g.Row().Widget(GB_IsencoesFundeinfra);
        new QVBoxLayout(GB_IsencoesFundeinfra);   // the tabs fill the box
        // The tabs go into the layout created on the line above. That layout needs no variable, as
        // the box owns it and deletes it.
        PC_IsencoesFundeinfra = kit.Tabs(GB_IsencoesFundeinfra, "PC_IsencoesFundeinfra");
        TS_IsencaoCategoria = kit.Page(PC_IsencoesFundeinfra, "TS_IsencaoCategoria", QT_TR_NOOP(" Categoria Entrada "));
        TS_IsencaoFornecedor = kit.Page(PC_IsencoesFundeinfra, "TS_IsencaoFornecedor", QT_TR_NOOP(" Fornecedor "));

        auto *vc = new QVBoxLayout(TS_IsencaoCategoria);
        Grid_FundeinfraCategoria =
            kit.Grid(TS_IsencaoCategoria, "Grid_FundeinfraCategoria", TV_FundeinfraCategoria, "TV_FundeinfraCategoria", DS_FundeinfraCategoria);
        TV_FundeinfraCategoria->SetColumnSorting(false);
        // Editing is off for the whole list, since its statements have no update: a changed cell
        // could not be saved. The buttons below are the way to add and remove exemptions.
        TV_FundeinfraCategoria->SetEditing(false);
        kit.Column(TV_FundeinfraCategoria, "TV_FundeinfraCategoriaCATEGORIA_ENTRADA_ISENTA", "CATEGORIA_ENTRADA_ISENTA", QT_TR_NOOP("Código"), 70);
        kit.Column(TV_FundeinfraCategoria, "TV_FundeinfraCategoriaDESCRICAO", "DESCRICAO", QT_TR_NOOP("Descrição"), 320);
        B_IncluiCategoriaIsenta = kit.TextButton(TS_IsencaoCategoria, "B_IncluiCategoriaIsenta", QT_TR_NOOP("Inclui"));
        B_ExcluiCategoriaIsenta = kit.TextButton(TS_IsencaoCategoria, "B_ExcluiCategoriaIsenta", QT_TR_NOOP("Exclui"));
        vc->addWidget(Grid_FundeinfraCategoria, 1);
        vc->addWidget(botoes(TS_IsencaoCategoria, {B_IncluiCategoriaIsenta, B_ExcluiCategoriaIsenta}));

        auto *vf = new QVBoxLayout(TS_IsencaoFornecedor);
        // This is the supplier half of the exemptions, built like the category half but on its own
        // source and view. The shown name is the RAZAO_SOCIAL of the joined supplier, under the
        // caption used for the category's description.
        Grid_FundeinfraFornecedor =
            kit.Grid(TS_IsencaoFornecedor, "Grid_FundeinfraFornecedor", TV_FundeinfraFornecedor, "TV_FundeinfraFornecedor", DS_FundeinfraFornecedor);
        TV_FundeinfraFornecedor->SetColumnSorting(false);
        TV_FundeinfraFornecedor->SetEditing(false);
        kit.Column(TV_FundeinfraFornecedor, "TV_FundeinfraFornecedorCODIGO_FORNECEDOR_ISENTO", "CODIGO_FORNECEDOR_ISENTO", QT_TR_NOOP("Código"), 70);
        kit.Column(TV_FundeinfraFornecedor, "TV_FundeinfraFornecedorRAZAO_SOCIAL", "RAZAO_SOCIAL", QT_TR_NOOP("Descrição"), 320);
        B_IncluiFornecedorIsento = kit.TextButton(TS_IsencaoFornecedor, "B_IncluiFornecedorIsento", QT_TR_NOOP("Inclui"));
        B_ExcluiFornecedorIsento = kit.TextButton(TS_IsencaoFornecedor, "B_ExcluiFornecedorIsento", QT_TR_NOOP("Exclui"));
        vf->addWidget(Grid_FundeinfraFornecedor, 1);
        vf->addWidget(botoes(TS_IsencaoFornecedor, {B_IncluiFornecedorIsento, B_ExcluiFornecedorIsento}));
        // The floor of 200 is set on the box rather than on the two grids. The lists share that
        // space, one tab at a time, and stay usable in a low window.
        GB_IsencoesFundeinfra->setMinimumHeight(200);
        g.End();
    }
    {   // Título a Pagar
        FormRows g(kit, TS_TituloPagar);
        // The codes do not follow the initials of the captions: "Data Acerto" stores F, "Data
        // Abate" stores A and "Data Embarque" stores E. Taking A for "Acerto" would calculate from
        // the wrong date.
        g.Line(DBRadio_FORMA_CALCULO_VENCIMENTO, "DBRadio_FORMA_CALCULO_VENCIMENTO", Coluna("FORMA_CALCULO_VENCIMENTO"))
            .Text(QT_TR_NOOP("Forma Cálculo Vencimento"))
            .Items({QT_TR_NOOP("Data Acerto"), QT_TR_NOOP("Data Abate"), QT_TR_NOOP("Data Embarque")}, {"F", "A", "E"}, 3);
                {
            // A group gives back a row builder for the inside of its box. Rows added through `d`
            // land in the box, while those added through `g` go on below it, so the two must not
            // be mixed up.
            FormRows d = g.Group(GB_DevolucaoPessoaFisica, "GB_DevolucaoPessoaFisica", QT_TR_NOOP("Devolução Pessoa Física"));
            d.Line(DBCheck_SOMA_DEVOLUCAO_NOTA_ENTRADA, "DBCheck_SOMA_DEVOLUCAO_NOTA_ENTRADA", Coluna("SOMA_DEVOLUCAO_NOTA_ENTRADA")).Text(QT_TR_NOOP("Somar no valor do Acerto o valor da Devolução"));
            d.Row(QT_TR_NOOP("Ocorrência Acerto"), "Label_CODIGO_OCORRENCIA_DEV_PFISICA")
                .Add(DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA, "DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA", Coluna("CODIGO_OCORRENCIA_DEV_PFISICA"), 90)
                .Lookup(B_CODIGO_OCORRENCIA_DEV_PFISICA, "B_CODIGO_OCORRENCIA_DEV_PFISICA")
                .Description(DBText_DESCRICAO_OCORRENCIA_ACERTO, "DBText_DESCRICAO_OCORRENCIA_ACERTO", Coluna("DESCRICAO_OCORRENCIA_ACERTO"));
            d.Row(QT_TR_NOOP("Observação Ocorrência"), "Label_OBS_OCORRENCIA_DEV_PFISICA").Add(DBEdit_OBS_OCORRENCIA_DEV_PFISICA, "DBEdit_OBS_OCORRENCIA_DEV_PFISICA", Coluna("OBS_OCORRENCIA_DEV_PFISICA"), 0);
        }
        g.Row(QT_TR_NOOP("Empresa de Cobrança"), "Label_EMPRESA_COBRANCA")
            .Add(DBEdit_EMPRESA_COBRANCA, "DBEdit_EMPRESA_COBRANCA", Coluna("EMPRESA_COBRANCA"), 90)
            .Lookup(B_EMPRESA_COBRANCA, "B_EMPRESA_COBRANCA")
            .Description(DBText_RAZAO_SOCIAL_EMPRESA_COBRANCA, "DBText_RAZAO_SOCIAL_EMPRESA_COBRANCA", Coluna("RAZAO_SOCIAL_EMPRESA_COBRANCA"));
        g.Line(DBCheck_AGRUPAR_TIT_PESSOA_JURIDICA, "DBCheck_AGRUPAR_TIT_PESSOA_JURIDICA", Coluna("AGRUPAR_TIT_PESSOA_JURIDICA")).Text(QT_TR_NOOP("Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros"));
        g.End();
    }
    CriaNaturezaOperacao(kit);
    {   // TFSA
        // The switch stands outside the group and the details inside it. The box is kept in
        // GB_TFSA, so the details can be reached as a whole.
        FormRows g(kit, TS_TFSA);
        g.Line(DBCheck_TFSA_UTILIZA, "DBCheck_TFSA_UTILIZA", Coluna("TFSA_UTILIZA")).Text(QT_TR_NOOP("TFSA"));
                FormRows t = g.Group(GB_TFSA, "GB_TFSA", QT_TR_NOOP("Taxa de Fiscalização Sanitária Animal"));
        // The description is bound to a field whose name has accents and a space, "Descrição
        // Ocorrência", and the currency row below does the same with "Descrição Índice". They must
        // be spelled exactly as in the parameter source.
        t.Row(QT_TR_NOOP("Ocorrência"), "Label_TFSA_CODIGO_OCORRENCIA")
            .Add(DBEdit_TFSA_CODIGO_OCORRENCIA, "DBEdit_TFSA_CODIGO_OCORRENCIA", Coluna("TFSA_CODIGO_OCORRENCIA"), 90)
            .Lookup(B_TFSA_CODIGO_OCORRENCIA, "B_TFSA_CODIGO_OCORRENCIA")
            .Description(DBText_DescricaoOcorrencia, "DBText_DescricaoOcorrencia", Coluna("Descrição Ocorrência"));
        t.Row(QT_TR_NOOP("Moeda"), "Label_TFSA_CODIGO_INDICE")
            .Add(DBEdit_TFSA_CODIGO_INDICE, "DBEdit_TFSA_CODIGO_INDICE", Coluna("TFSA_CODIGO_INDICE"), 90)
            .Lookup(B_TFSA_CODIGO_INDICE, "B_TFSA_CODIGO_INDICE")
            .Description(DBText_DescricaoIndice, "DBText_DescricaoIndice", Coluna("Descrição Índice"));
        Grid_TFSA = kit.Grid(GB_TFSA, "Grid_TFSA", TV_TFSA, "TV_TFSA", DS_TFSA);
        TV_TFSA->SetColumnSorting(false);
        // The species code can be typed or chosen with the cell's button. The name beside it is
        // locked because it comes from the join and is not written, so it has to be refreshed when
        // the code changes.
        kit.Column(TV_TFSA, "TV_TFSAID_ESPECIE_GADO", "ID_ESPECIE_GADO", QT_TR_NOOP("Código Espécie"), 100)->SetEllipsis(true);
        kit.Column(TV_TFSA, "TV_TFSADescrição Espécie", "Descrição Espécie", QT_TR_NOOP("Descrição Espécie"), 220)->SetEditing(false);
        kit.Column(TV_TFSA, "TV_TFSAALIQUOTA", "ALIQUOTA", QT_TR_NOOP("Alíquota"), 110);
        // The cell stores the one-character CODIGO and shows DESCRICAO. The texts come from bound
        // parameters of the list query, so Q_TipoTFSA must be open, with its values set, for this
        // column to show anything readable.
        kit.Column(TV_TFSA, "TV_TFSATIPO", "TIPO", QT_TR_NOOP("Tipo"), 200)->SetLookup(DS_TipoTFSA, "CODIGO", "DESCRICAO");
        Grid_TFSA->setMinimumHeight(140);
        t.Row().Widget(Grid_TFSA);
        B_AdicionaTFSA = kit.TextButton(GB_TFSA, "B_AdicionaTFSA", QT_TR_NOOP("Adiciona"));
        B_ExcluiTFSA = kit.TextButton(GB_TFSA, "B_ExcluiTFSA", QT_TR_NOOP("Exclui"));
        // The strip is made after both buttons exist, and the grid has its row above it. The
        // buttons move from the group box to the strip in this call.
        t.Row().Widget(botoes(GB_TFSA, {B_AdicionaTFSA, B_ExcluiTFSA}));
        SetPopupMenu(Grid_TFSA, PopupMenu2);
        g.End();
    }
    {   // Despesas Acessórias
        // The main option decides about printing the value on the settlement, and the two in the
        // box refine it: sharing the value among the items and making it negotiable in the
        // purchase order. The three are stored in separate columns.
        FormRows g(kit, TS_DespesasAcessorias);
        g.Line(DBCheck_IMPRIME_DESPESAS_ACESSORIAS, "DBCheck_IMPRIME_DESPESAS_ACESSORIAS", Coluna("IMPRIME_DESPESAS_ACESSORIAS")).Text(QT_TR_NOOP("Imprimir no Acerto o valor de ICMS Origem"));
                FormRows d = g.Group(GB_DespesasAcessorias, "GB_DespesasAcessorias", QT_TR_NOOP("ICMS Origem"));
        d.Line(DBCheck_RATEAR_ICMS_ITENS, "DBCheck_RATEAR_ICMS_ITENS", Coluna("RATEAR_ICMS_ITENS")).Text(QT_TR_NOOP("Ratear o valor do ICMS nos itens da Nota"));
        d.Line(DBCheck_IMPRIME_DESPESAS_ACESSORIAS_OC, "DBCheck_IMPRIME_DESPESAS_ACESSORIAS_OC", Coluna("IMPRIME_DESPESAS_ACESSORIAS_OC")).Text(QT_TR_NOOP("Negociável na Ordem de Compra"));
        g.End();
    }
    {   // Animais Mortos
        FormRows g(kit, TS_AnimaisMortos);
        g.Line(DBCheck_INFORMAR_ANIMAIS_MORTOS, "DBCheck_INFORMAR_ANIMAIS_MORTOS", Coluna("INFORMAR_ANIMAIS_MORTOS")).Text(QT_TR_NOOP("Informar Animais Mortos no Acerto"));
                // Two pairs of codes, a destination and a quality for animals that died on the way
                // and another for those in "Sequestro". The columns behind the destinations are
                // named TIPIFICACAO, and some of the description fields are cut short, as in
                // DESCRICAO_DESTINO_SEQUEST, so copy the names rather than deriving them.
                FormRows d = g.Group(GB_AnimaisMortos, "GB_AnimaisMortos", QT_TR_NOOP("Destino e Qualidade"));
        d.Row(QT_TR_NOOP("Destino Mortos no Trajeto"), "Label_TIPIFICACAO_MORTOS")
            .Add(DBEdit_TIPIFICACAO_MORTOS, "DBEdit_TIPIFICACAO_MORTOS", Coluna("TIPIFICACAO_MORTOS"), 90)
            .Lookup(B_TIPIFICACAO_MORTOS, "B_TIPIFICACAO_MORTOS")
            .Description(DBText_DESCRICAO_DESTINO_MORTOS, "DBText_DESCRICAO_DESTINO_MORTOS", Coluna("DESCRICAO_DESTINO_MORTOS"));
        d.Row(QT_TR_NOOP("Qualidade Mortos no Trajeto"), "Label_QUALIDADE_MORTOS")
            .Add(DBEdit_QUALIDADE_MORTOS, "DBEdit_QUALIDADE_MORTOS", Coluna("QUALIDADE_MORTOS"), 90)
            .Lookup(B_QUALIDADE_MORTOS, "B_QUALIDADE_MORTOS")
            .Description(DBText_DESCRICAO_QUALIDADE_MORTOS, "DBText_DESCRICAO_QUALIDADE_MORTOS", Coluna("DESCRICAO_QUALIDADE_MORTOS"));
        d.Row(QT_TR_NOOP("Destino Mortos no Sequestro"), "Label_TIPIFICACAO_SEQUESTRO")
            .Add(DBEdit_TIPIFICACAO_SEQUESTRO, "DBEdit_TIPIFICACAO_SEQUESTRO", Coluna("TIPIFICACAO_SEQUESTRO"), 90)
            .Lookup(B_TIPIFICACAO_SEQUESTRO, "B_TIPIFICACAO_SEQUESTRO")
            .Description(DBText_DESCRICAO_DESTINO_SEQUEST, "DBText_DESCRICAO_DESTINO_SEQUEST", Coluna("DESCRICAO_DESTINO_SEQUEST"));
        d.Row(QT_TR_NOOP("Qualidade Mortos no Sequestro"), "Label_QUALIDADE_SEQUESTRO")
            .Add(DBEdit_QUALIDADE_SEQUESTRO, "DBEdit_QUALIDADE_SEQUESTRO", Coluna("QUALIDADE_SEQUESTRO"), 90)
            .Lookup(B_QUALIDADE_SEQUESTRO, "B_QUALIDADE_SEQUESTRO")
            .Description(DBText_DESCRICAO_QUALIDADE_SEQUEST, "DBText_DESCRICAO_QUALIDADE_SEQUEST", Coluna("DESCRICAO_QUALIDADE_SEQUEST"));
        g.End();
    }
    {   // Bonificação
        FormRows g(kit, TS_Bonificacao);
        // The four figures below form two ranges, one of RCM and one of the index, each with a
        // minimum and a maximum. The edits are bound independently, and nothing in this layout
        // keeps a minimum below its maximum.
        g.Line(DBCheck_UTILIZA_BONIFICACAO_RCM, "DBCheck_UTILIZA_BONIFICACAO_RCM", Coluna("UTILIZA_BONIFICACAO_RCM")).Text(QT_TR_NOOP("Utiliza Bonificação por RCM (Rendimento de Carne Magra)"));
        g.Row(QT_TR_NOOP("RCM Mínimo"), "Label_RCM_MINIMO").Add(DBEdit_RCM_MINIMO, "DBEdit_RCM_MINIMO", Coluna("RCM_MINIMO"), 90);
        g.Row(QT_TR_NOOP("RCM Máximo"), "Label_RCM_MAXIMO").Add(DBEdit_RCM_MAXIMO, "DBEdit_RCM_MAXIMO", Coluna("RCM_MAXIMO"), 90);
        g.Row(QT_TR_NOOP("Índice Mínimo"), "Label_INDICE_BONIFICACAO_MIN").Add(DBEdit_INDICE_BONIFICACAO_MIN, "DBEdit_INDICE_BONIFICACAO_MIN", Coluna("INDICE_BONIFICACAO_MIN"), 90);
        g.Row(QT_TR_NOOP("Índice Máximo"), "Label_INDICE_BONIFICACAO_MAX").Add(DBEdit_INDICE_BONIFICACAO_MAX, "DBEdit_INDICE_BONIFICACAO_MAX", Coluna("INDICE_BONIFICACAO_MAX"), 90);
        g.End();
    }
    {   // Fechamento Frete
        FormRows g(kit, TS_FechamentoFrete);
        // This box has no column, unlike the other check boxes of the tab. Saving the parameter
        // row does not carry it, so its state has to be set and stored apart from that row.
        g.Line(CheckBox_ValorAdicionalFrete, "CheckBox_ValorAdicionalFrete")
            .Text(QT_TR_NOOP("Utiliza Permissão para Informar Valor Adicional no Frete"));
        // The list reads the employees who hold the permission, without a company filter, and
        // CriaConsultas gives this query no write statements. The rights are therefore not posted
        // through the grid, and its editing is off.
        Grid_UsuarioFrete = kit.Grid(TS_FechamentoFrete, "Grid_UsuarioFrete", TV_UsuarioFrete, "TV_UsuarioFrete", DS_UsuarioFrete);
        TV_UsuarioFrete->SetColumnSorting(false);
        TV_UsuarioFrete->SetEditing(false);
        kit.Column(TV_UsuarioFrete, "TV_UsuarioFreteUSERNAME", "USERNAME", QT_TR_NOOP("Usuário"), 240);
        Grid_UsuarioFrete->setMinimumHeight(160);
        g.Row().Widget(Grid_UsuarioFrete);
        B_IncluiUsuarioFrete = kit.TextButton(TS_FechamentoFrete, "B_IncluiUsuarioFrete", QT_TR_NOOP("Inclui Usuário CCE"));
        B_ExcluiUsuarioFrete = kit.TextButton(TS_FechamentoFrete, "B_ExcluiUsuarioFrete", QT_TR_NOOP("Exclui Usuário CCE"));
        g.Row().Widget(botoes(TS_FechamentoFrete, {B_IncluiUsuarioFrete, B_ExcluiUsuarioFrete}));
        g.End();
    }
    {   // Fundesa
        FormRows g(kit, TS_Fundesa);
        g.Line(DBCheck_FUNDESA_CALCULAR, "DBCheck_FUNDESA_CALCULAR", Coluna("FUNDESA_CALCULAR")).Text(QT_TR_NOOP("Calcular Fundesa"));
                // The index chosen in this group is the one the list's query multiplies by, once
                // it has been saved. After a change of index the query has to be run again before
                // VALOR_CABECA shows the new amounts.
                FormRows f = g.Group(GB_Fundesa, "GB_Fundesa", QT_TR_NOOP("Fundesa"));
        f.Row(QT_TR_NOOP("Índice"), "Label_FUNDESA_CODIGO_INDICE")
            .Add(DBEdit_FUNDESA_CODIGO_INDICE, "DBEdit_FUNDESA_CODIGO_INDICE", Coluna("FUNDESA_CODIGO_INDICE"), 90)
            .Lookup(B_FUNDESA_CODIGO_INDICE, "B_FUNDESA_CODIGO_INDICE")
            .Description(DBText_FUNDESA_DESCRICAO_INDICE, "DBText_FUNDESA_DESCRICAO_INDICE", Coluna("FUNDESA_DESCRICAO_INDICE"));
        f.Row(QT_TR_NOOP("Tipo Imposto"), "Label_FUNDESA_CODIGO_TIPO_IMPOSTO")
            .Add(DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO, "DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO", Coluna("FUNDESA_CODIGO_TIPO_IMPOSTO"), 90)
            .Lookup(B_FUNDESA_CODIGO_TIPO_IMPOSTO, "B_FUNDESA_CODIGO_TIPO_IMPOSTO")
            .Description(DBText_FUNDESA_DESCRICAO_TP_IMPOSTO, "DBText_FUNDESA_DESCRICAO_TP_IMPOSTO", Coluna("FUNDESA_DESCRICAO_TP_IMPOSTO"));
        Grid_Fundesa = kit.Grid(GB_Fundesa, "Grid_Fundesa", TV_Fundesa, "TV_Fundesa", DS_Fundesa);
        TV_Fundesa->SetColumnSorting(false);
        kit.Column(TV_Fundesa, "TV_FundesaID_GRUPO_ESPECIE", "ID_GRUPO_ESPECIE", QT_TR_NOOP("Grupo Espécie"), 100)->SetEditing(false);
        kit.Column(TV_Fundesa, "TV_FundesaDESCRICAO_GRUPO_ESPECIE", "DESCRICAO_GRUPO_ESPECIE", QT_TR_NOOP("Descrição"), 220)->SetEditing(false);
        // The one column left open to typing. The value per head beside it is calculated in the
        // select, so it shows the amount as of the last time the query ran and not the figure just
        // typed.
        kit.Column(TV_Fundesa, "TV_FundesaVALOR_INDICE", "VALOR_INDICE", QT_TR_NOOP("Valor Índice"), 120);
        kit.Column(TV_Fundesa, "TV_FundesaVALOR_CABECA", "VALOR_CABECA", QT_TR_NOOP("Valor Cabeça R$"), 120)->SetEditing(false);
        Grid_Fundesa->setMinimumHeight(140);
        f.Row().Widget(Grid_Fundesa);
        B_AdicionaFundesa = kit.TextButton(GB_Fundesa, "B_AdicionaFundesa", QT_TR_NOOP("Adiciona"));
        B_AlteraFundesa = kit.TextButton(GB_Fundesa, "B_AlteraFundesa", QT_TR_NOOP("Altera"));
        B_ExcluiFundesa = kit.TextButton(GB_Fundesa, "B_ExcluiFundesa", QT_TR_NOOP("Exclui"));
        // Three buttons here against two for TFSA, as these rows can also be changed on request.
        // The group code is locked in the grid, so the user cannot type another group into an
        // existing line.
        f.Row().Widget(botoes(GB_Fundesa, {B_AdicionaFundesa, B_AlteraFundesa, B_ExcluiFundesa}));
        g.End();
    }
}

void TCF_ParametrosCompraGadoDetalhe::CriaFunrural(const FormKit &kit)
{
    // The layout belongs to the page although no variable holds it. It comes first so that the tab
    // control made next has a place to go.
    new QVBoxLayout(TS_Funrural);   // the tabs fill the page
    PC_Funrural = kit.Tabs(TS_Funrural, "PC_Funrural");
    TS_FunruralGeral = kit.Page(PC_Funrural, "TS_FunruralGeral", QT_TR_NOOP("Geral"), true);
    TS_DadosAdicionaisDanfe = kit.Page(PC_Funrural, "TS_DadosAdicionaisDanfe", QT_TR_NOOP("Dados Adicionais Danfe"));
    TS_ComposicaoAliquota = kit.Page(PC_Funrural, "TS_ComposicaoAliquota", QT_TR_NOOP("Composição Alíquota"), true);

    {
        FormRows g(kit, TS_FunruralGeral);
        // The stored values 0, 1 and 2 follow the order of the captions: the first takes Funrural
        // off both the products' total and the invoice value, the second off the invoice value
        // alone, the third off neither and just shows it. A new choice belongs at the end with a
        // new value, so that saved rows keep their meaning.
        g.Line(DBRadio_DESTACA_FUNRURAL_NOTA, "DBRadio_DESTACA_FUNRURAL_NOTA", Coluna("DESTACA_FUNRURAL_NOTA"))
            .Text(QT_TR_NOOP("Funrural na Nota"))
            .Items({QT_TR_NOOP("Desconta Funrural no Total dos Produtos e no Valor da Nota"), QT_TR_NOOP("Desconta Funrural no Valor da Nota (Destaca Funrural)"), QT_TR_NOOP("Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos")}, {"0", "1", "2"}, 1);
        g.Line(DBCheck_DIGITA_FUNRURAL_ORDEM_COMPRA, "DBCheck_DIGITA_FUNRURAL_ORDEM_COMPRA", Coluna("DIGITA_FUNRURAL_ORDEM_COMPRA")).Text(QT_TR_NOOP("Digita Valor Livre Funrural"));
        g.Row(QT_TR_NOOP("Descrição do campo"), "Label_DESCRICAO_FUNRURAL").Add(DBEdit_DESCRICAO_FUNRURAL, "DBEdit_DESCRICAO_FUNRURAL", Coluna("DESCRICAO_FUNRURAL"), 200);
        g.Row(QT_TR_NOOP("Funrural Pessoa Física"), "Label_FUNRURAL_PESSOA_FISICA").Add(DBEdit_FUNRURAL_PESSOA_FISICA, "DBEdit_FUNRURAL_PESSOA_FISICA", Coluna("FUNRURAL_PESSOA_FISICA"), 80);
        g.Row(QT_TR_NOOP("Funrural Pessoa Jurídica"), "Label_FUNRURAL_PESSOA_JURIDICA").Add(DBEdit_FUNRURAL_PESSOA_JURIDICA, "DBEdit_FUNRURAL_PESSOA_JURIDICA", Coluna("FUNRURAL_PESSOA_JURIDICA"), 80);
        // The caption says fixed rate, while the column is UTILIZA_ALIQUOTA_DESCONTO. Search by
        // the column name when looking for the effects of this option.
        g.Line(DBCheck_UTILIZA_ALIQUOTA_DESCONTO, "DBCheck_UTILIZA_ALIQUOTA_DESCONTO", Coluna("UTILIZA_ALIQUOTA_DESCONTO")).Text(QT_TR_NOOP("Alíquota Fixa"));
        // The same column is shown a second time on the composition page, without a button. Both
        // controls are bound to TIPO_IMPOSTO_FUNRURAL, so there is one value to save and this is
        // the place to choose it.
        g.Row(QT_TR_NOOP("Tipo Imposto Funrural/Descontos"), "Label_TIPO_IMPOSTO_FUNRURAL")
            .Add(DBEdit_TIPO_IMPOSTO_FUNRURAL, "DBEdit_TIPO_IMPOSTO_FUNRURAL", Coluna("TIPO_IMPOSTO_FUNRURAL"), 90)
            .Lookup(B_TIPO_IMPOSTO_FUNRURAL, "B_TIPO_IMPOSTO_FUNRURAL")
            .Description(DBText_DESCRICAO_IMPOSTO_FUNRURAL, "DBText_DESCRICAO_IMPOSTO_FUNRURAL", Coluna("DESCRICAO_IMPOSTO_FUNRURAL"));
        g.Row(Label_EMPENHO_FUNRURAL, QT_TR_NOOP("Empenho FUNRURAL"), "Label_EMPENHO_FUNRURAL")
            .Add(DBEdit_EMPENHO_FUNRURAL, "DBEdit_EMPENHO_FUNRURAL", Coluna("EMPENHO_FUNRURAL"), 90)
            .Lookup(B_EMPENHO_FUNRURAL, "B_EMPENHO_FUNRURAL")
            .Description(DBText_DESCRICAO_EMPENHO_FUNRURAL, "DBText_DESCRICAO_EMPENHO_FUNRURAL", Coluna("DESCRICAO_EMPENHO_FUNRURAL"));
        g.End();
    }
    {
        FormRows g(kit, TS_DadosAdicionaisDanfe);
        g.Line(DBRadio_MODO_NOTA_PRODUTOR_OBS, "DBRadio_MODO_NOTA_PRODUTOR_OBS", Coluna("MODO_NOTA_PRODUTOR_OBS"))
            .Text(QT_TR_NOOP("Modo Exibição Nota Produtor"))
            .Items({QT_TR_NOOP("Resumido"), QT_TR_NOOP("Detalhado")}, {"R", "D"}, 2);
        // The tab control is made through the row builder and not through the kit, because it
        // shares the page with the radio group above. It has to exist before the two pages below
        // are created on it. Grow lets it take the height that is left.
        g.Line(PC_DadosAdicionaisDanfe, "PC_DadosAdicionaisDanfe").Grow();
        TS_DanfeFolha = kit.Page(PC_DadosAdicionaisDanfe, "TS_DanfeFolha",
                               QT_TR_NOOP("Contribuição incidente pela Folha Pagamento"));
        TS_DanfeReceita = kit.Page(PC_DadosAdicionaisDanfe, "TS_DanfeReceita",
                                 QT_TR_NOOP("Contribuição incidente pela Receita Comercialização"));
        // The two pages are twins, one text for the contribution on the payroll and one for that
        // on the sales revenue. Each memo has its own column, so changing one text leaves the
        // other alone.
        FormRows f(kit, TS_DanfeFolha);
        f.Line(DBMemo_OBSERVACAO_FUNRURAL_FOLHA, "DBMemo_OBSERVACAO_FUNRURAL_FOLHA", Coluna("OBSERVACAO_FUNRURAL_FOLHA"), 110);
        B_CamposFolha = kit.TextButton(TS_DanfeFolha, "B_CamposFolha", QT_TR_NOOP("Campos"));
        // The hint names the F3 key inside the text itself. If the shortcut is changed, this text,
        // its twin below and their translations have to follow.
        kit.Hint(B_CamposFolha, QT_TR_NOOP("Campos de Substituição   F3 "));
        f.Row().Widget(B_CamposFolha);
        f.End();
        FormRows r(kit, TS_DanfeReceita);
        r.Line(DBMemo_OBSERVACAO_FUNRURAL_RECEITA, "DBMemo_OBSERVACAO_FUNRURAL_RECEITA", Coluna("OBSERVACAO_FUNRURAL_RECEITA"), 110);
        B_CamposReceita = kit.TextButton(TS_DanfeReceita, "B_CamposReceita", QT_TR_NOOP("Campos"));
        kit.Hint(B_CamposReceita, QT_TR_NOOP("Campos de Substituição   F3 "));
        r.Row().Widget(B_CamposReceita);
        r.End();
    }
    {
        // Rates by person type in a table: a column per contribution, their total last.
        QWidget *p = TS_ComposicaoAliquota;
        // The rows are 0 for the titles, 1 for individuals, 2 for companies, 3 for the tax types
        // and 4 for spare height. Column 0 has the row captions, 1 to 4 the rates and 5 the spare
        // width.
        auto *g = new QGridLayout(p);
        g->setContentsMargins(8, 8, 8, 8);
        const auto rotulo = [&](const QString &nome, const char *texto, int linha, int coluna) {
            auto *l = kit.Make<QLabel>(p, nome);
            kit.Caption(l, texto);
            g->addWidget(l, linha, coluna);
        };
        // The title at index i goes to column i + 1, since column 0 belongs to the row captions:
        // "SENAR" is at index 2 and stands in column 3. The count of 4 in the loop has to follow
        // this array, as do the positions in the table of edits below.
        const char *titulos[] = {QT_TR_NOOP("Contribuição Previdênciaria"), QT_TR_NOOP("GILRAT"), QT_TR_NOOP("SENAR"),
                                 QT_TR_NOOP("FUNRURAL")};
        for (int i = 0; i < 4; ++i)
            rotulo(QString("Label_Composicao%1").arg(i), titulos[i], 0, i + 1);
        rotulo("Label_PessoaFisica", QT_TR_NOOP("Pessoa Física"), 1, 0);
        rotulo("Label_PessoaJuridica", QT_TR_NOOP("Pessoa Juridica"), 2, 0);
        // Each entry holds a reference to a field of the class, so filling the entry sets the
        // field. The table being const does not prevent that, because it is the pointer behind the
        // reference that changes. The database columns are spelled GILRAL although the title says
        // GILRAT, and must stay as they are stored.
        const struct {
            TDBEdit *&edit;
            const char *coluna;
            int linha, posicao;
        } taxas[] = {
            {DBEdit_FUNRURAL_PF_CONTRIBUICAO, "FUNRURAL_PF_CONTRIBUICAO", 1, 1},
            {DBEdit_FUNRURAL_PF_GILRAL, "FUNRURAL_PF_GILRAL", 1, 2},
            {DBEdit_FUNRURAL_PF_SENAR, "FUNRURAL_PF_SENAR", 1, 3},
            {DBEdit_FUNRURAL_PF_TOTAL, "FUNRURAL_PF_TOTAL", 1, 4},
            {DBEdit_FUNRURAL_PJ_CONTRIBUICAO, "FUNRURAL_PJ_CONTRIBUICAO", 2, 1},
            {DBEdit_FUNRURAL_PJ_GILRAL, "FUNRURAL_PJ_GILRAL", 2, 2},
            {DBEdit_FUNRURAL_PJ_SENAR, "FUNRURAL_PJ_SENAR", 2, 3},
            {DBEdit_FUNRURAL_PJ_TOTAL, "FUNRURAL_PJ_TOTAL", 2, 4},
        };
        // For the entry FUNRURAL_PF_SENAR this makes an edit named DBEdit_FUNRURAL_PF_SENAR, bound
        // to that column, which the next loop puts in row 1, column 3. The Tab key follows the
        // order of creation by default, so it runs through the rates of individuals before those
        // of companies.
        for (const auto &t : taxas) {
            t.edit = kit.Make<TDBEdit>(p, QStringLiteral("DBEdit_") + t.coluna, Coluna(t.coluna));
            t.edit->setFixedWidth(90);
        }
        for (const auto &t : taxas)
            g->addWidget(t.edit, t.linha, t.posicao);
        // The totals are sums, never typed.
        for (TDBEdit *total : {DBEdit_FUNRURAL_PF_TOTAL, DBEdit_FUNRURAL_PJ_TOTAL}) {
            // Read-only alone would still let the cursor stop in the field. Without focus the Tab
            // key passes it by and goes on to the next field that can be filled.
            total->setReadOnly(true);
            total->setFocusPolicy(Qt::NoFocus);
        }
        auto *tipos = new QWidget(p);
        // The tax types take row 3 over six columns, 0 to 5, so that their descriptions are not
        // squeezed into the narrow columns of the rates.
        g->addWidget(tipos, 3, 0, 1, 6);
        // Column 5 has no rate in it and takes the spare width, and row 4 takes the spare height
        // in the same way. The table thus stays together at the top left when the window grows.
        g->setColumnStretch(5, 1);
        g->setRowStretch(4, 1);
        FormRows t(kit, tipos);
        t.Margins(0, 12, 0, 0);
        // The Funrural type again, without its lookup: it is chosen on the "Geral" page.
        t.Row(QT_TR_NOOP("Tipo Imposto Funrural"), "Label_TIPO_IMPOSTO_FUNRURAL2")
            .Add(DBEdit_TIPO_IMPOSTO_FUNRURAL2, "DBEdit_TIPO_IMPOSTO_FUNRURAL2", Coluna("TIPO_IMPOSTO_FUNRURAL"), 90)
            .Span(2)
            .Add(DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2, "DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2",
                 Coluna("DESCRICAO_IMPOSTO_FUNRURAL"));
        // Here the description is an edit of its own and not the usual text, which gives it a
        // frame like that of the code. It is locked in the loop below, so a new description added
        // in this way has to join that list.
        t.Row(QT_TR_NOOP("Tipo Imposto Contribuição Previdenciária"), "Label_TIPO_IMPOSTO_CONTRIBUICAO_PREV")
            .Add(DBEdit_TIPO_IMPOSTO_CONTRIBUICAO_PREV, "DBEdit_TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                 Coluna("TIPO_IMPOSTO_CONTRIBUICAO_PREV"), 90)
            .Lookup(B_TIPO_IMPOSTO_CONTRIBUICAO_PREV, "B_TIPO_IMPOSTO_CONTRIBUICAO_PREV")
            .Add(DBEdit_DESC_IMPOSTO_CONTRIBUICAO_PREV, "DBEdit_DESC_IMPOSTO_CONTRIBUICAO_PREV",
                 Coluna("DESC_IMPOSTO_CONTRIBUICAO_PREV"));
        t.Row(QT_TR_NOOP("Tipo Imposto GILRAT"), "Label_TIPO_IMPOSTO_GILRAT")
            .Add(DBEdit_TIPO_IMPOSTO_GILRAT, "DBEdit_TIPO_IMPOSTO_GILRAT", Coluna("TIPO_IMPOSTO_GILRAT"), 90)
            .Lookup(B_TIPO_IMPOSTO_GILRAT, "B_TIPO_IMPOSTO_GILRAT")
            .Add(DBEdit_DESC_TIPO_IMPOSTO_GILRAT, "DBEdit_DESC_TIPO_IMPOSTO_GILRAT", Coluna("DESC_TIPO_IMPOSTO_GILRAT"));
        t.Row(QT_TR_NOOP("Tipo Imposto SENAR"), "Label_TIPO_IMPOSTO_SENAR")
            .Add(DBEdit_TIPO_IMPOSTO_SENAR, "DBEdit_TIPO_IMPOSTO_SENAR", Coluna("TIPO_IMPOSTO_SENAR"), 90)
            .Lookup(B_TIPO_IMPOSTO_SENAR, "B_TIPO_IMPOSTO_SENAR")
            .Add(DBEdit_DESC_TIPO_IMPOSTO_SENAR, "DBEdit_DESC_TIPO_IMPOSTO_SENAR", Coluna("DESC_TIPO_IMPOSTO_SENAR"));
        // The descriptions are read-only edits in the colour of what cannot be typed.
        for (TDBEdit *texto : {DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2, DBEdit_DESC_IMPOSTO_CONTRIBUICAO_PREV,
                               DBEdit_DESC_TIPO_IMPOSTO_GILRAT, DBEdit_DESC_TIPO_IMPOSTO_SENAR}) {
            texto->setReadOnly(true);
            // The palette is copied, changed and set back, as the one returned by the control
            // cannot be altered in place. Base is the colour behind typed text and Window that of
            // the form, so the field looks like part of the page. Unlike the totals, these fields
            // can still take the focus.
            QPalette cor = texto->palette();
            cor.setColor(QPalette::Base, cor.color(QPalette::Window));
            texto->setPalette(cor);
        }
    }
}

void TCF_ParametrosCompraGadoDetalhe::CriaNaturezaOperacao(const FormKit &kit)
{
    // As on the Funrural page, the layout has to be there before the tabs. Three pages follow: the
    // codes for the entry invoice, those for returns, and an open list for other operations.
    new QVBoxLayout(TS_NaturezaOperacao);   // the tabs fill the page
    PC_NaturezaOperacao = kit.Tabs(TS_NaturezaOperacao, "PC_NaturezaOperacao");
    TS_FaturamentoEntrada = kit.Page(PC_NaturezaOperacao, "TS_FaturamentoEntrada", QT_TR_NOOP("Faturamento Entrada"), true);
    TS_Devolucao = kit.Page(PC_NaturezaOperacao, "TS_Devolucao", QT_TR_NOOP("Devolução"), true);
    TS_OutrasOperacoes = kit.Page(PC_NaturezaOperacao, "TS_OutrasOperacoes", QT_TR_NOOP("Outras Operações"));
    {
        FormRows g(kit, TS_FaturamentoEntrada);
                // The page has three groups, each with its own row builder: `c` for the
                // categories, `n` for the natures of operation and `k` for the complement. The
                // outer `g` just stacks the boxes and is closed at the end.
                FormRows c = g.Group(GB_Categoria, "GB_Categoria", QT_TR_NOOP("Categoria"));
        c.Row(QT_TR_NOOP("A Prazo"), "Label_CATEGORIA_A_PRAZO")
            .Add(DBEdit_CATEGORIA_A_PRAZO, "DBEdit_CATEGORIA_A_PRAZO", Coluna("CATEGORIA_A_PRAZO"), 90)
            .Lookup(B_CATEGORIA_A_PRAZO, "B_CATEGORIA_A_PRAZO")
            .Description(DBText_DESCRICAO_CATEGORIA_PRAZO, "DBText_DESCRICAO_CATEGORIA_PRAZO", Coluna("DESCRICAO_CATEGORIA_PRAZO"));
        c.Row(QT_TR_NOOP("A Vista"), "Label_CATEGORIA_A_VISTA")
            .Add(DBEdit_CATEGORIA_A_VISTA, "DBEdit_CATEGORIA_A_VISTA", Coluna("CATEGORIA_A_VISTA"), 90)
            .Lookup(B_CATEGORIA_A_VISTA, "B_CATEGORIA_A_VISTA")
            .Description(DBText_DESCRICAO_CATEGORIA_VISTA, "DBText_DESCRICAO_CATEGORIA_VISTA", Coluna("DESCRICAO_CATEGORIA_VISTA"));
                FormRows n = g.Group(GB_NaturezaOperacaoEntrada, "GB_NaturezaOperacaoEntrada", QT_TR_NOOP("Natureza Operação"));
        // The nature of operation is kept twice, for suppliers inside and outside the state. The
        // same pair is found on the returns page and in the list of other operations, so a rule
        // about one of them usually concerns its partner.
        n.Row(QT_TR_NOOP("Dentro do Estado"), "Label_NATUREZA_DENTRO_ESTADO")
            .Add(DBEdit_NATUREZA_DENTRO_ESTADO, "DBEdit_NATUREZA_DENTRO_ESTADO", Coluna("NATUREZA_DENTRO_ESTADO"), 90)
            .Lookup(B_NATUREZA_DENTRO_ESTADO, "B_NATUREZA_DENTRO_ESTADO")
            .Description(DBText_DESC_NATUREZA_DENTRO_ESTADO, "DBText_DESC_NATUREZA_DENTRO_ESTADO", Coluna("DESC_NATUREZA_DENTRO_ESTADO"));
        n.Row(QT_TR_NOOP("Fora do Estado"), "Label_NATUREZA_FORA_ESTADO")
            .Add(DBEdit_NATUREZA_FORA_ESTADO, "DBEdit_NATUREZA_FORA_ESTADO", Coluna("NATUREZA_FORA_ESTADO"), 90)
            .Lookup(B_NATUREZA_FORA_ESTADO, "B_NATUREZA_FORA_ESTADO")
            .Description(DBText_DESC_NATUREZA_FORA_ESTADO, "DBText_DESC_NATUREZA_FORA_ESTADO", Coluna("DESC_NATUREZA_FORA_ESTADO"));
                FormRows k = g.Group(GB_Complemento, "GB_Complemento", QT_TR_NOOP("Complemento"));
        k.Row(QT_TR_NOOP("Complemento"), "Label_CATEGORIA_COMPLEMENTO")
            .Add(DBEdit_CATEGORIA_COMPLEMENTO, "DBEdit_CATEGORIA_COMPLEMENTO", Coluna("CATEGORIA_COMPLEMENTO"), 90)
            .Lookup(B_CATEGORIA_COMPLEMENTO, "B_CATEGORIA_COMPLEMENTO")
            .Description(DBText_DESCRICAO_CATEGORIA_COMPL, "DBText_DESCRICAO_CATEGORIA_COMPL", Coluna("DESCRICAO_CATEGORIA_COMPL"));
        // "Normal" stores 1 and "Ajuste" stores 3; the radio group on the returns page uses 3 for
        // "Ajuste" as well and 4 for "Devolução". The values are codes and not positions, so they
        // must not be renumbered to close the gap.
        k.Line(DBRadio_FINALIDADE_EMISSAO, "DBRadio_FINALIDADE_EMISSAO", Coluna("FINALIDADE_EMISSAO"))
            .Text(QT_TR_NOOP("Finalidade Emissão"))
            .Items({QT_TR_NOOP("Normal"), QT_TR_NOOP("Ajuste")}, {"1", "3"}, 2);
        k.Line(DBCheck_ITEM_PADRAO_NFE_COMPLEMENTO, "DBCheck_ITEM_PADRAO_NFE_COMPLEMENTO", Coluna("ITEM_PADRAO_NFE_COMPLEMENTO")).Text(QT_TR_NOOP("Nomenclatura Padrão"));
        k.Row(QT_TR_NOOP("Código Item"), "Label_CODIGO_ITEM_NFE_COMPLEMENTO").Add(DBEdit_CODIGO_ITEM_NFE_COMPLEMENTO, "DBEdit_CODIGO_ITEM_NFE_COMPLEMENTO", Coluna("CODIGO_ITEM_NFE_COMPLEMENTO"), 160);
        k.Row(QT_TR_NOOP("Descrição Item"), "Label_DESCRICAO_ITEM_NFE_COMPLEMENTO").Add(DBEdit_DESCRICAO_ITEM_NFE_COMPLEMENTO, "DBEdit_DESCRICAO_ITEM_NFE_COMPLEMENTO", Coluna("DESCRICAO_ITEM_NFE_COMPLEMENTO"), 0);
        g.End();
    }
    {
        FormRows g(kit, TS_Devolucao);
        // The returns have columns of their own, marked DEV or DEVOLUCAO, and do not fall back on
        // the entry page within this layout. The categories below are split by the direction of
        // the invoice, entry or exit.
        g.Row(QT_TR_NOOP("Natureza Dentro do Estado"), "Label_NATUREZA_DEV_DENTRO_ESTADO")
            .Add(DBEdit_NATUREZA_DEV_DENTRO_ESTADO, "DBEdit_NATUREZA_DEV_DENTRO_ESTADO", Coluna("NATUREZA_DEV_DENTRO_ESTADO"), 90)
            .Lookup(B_NATUREZA_DEV_DENTRO_ESTADO, "B_NATUREZA_DEV_DENTRO_ESTADO")
            .Description(DBText_DESC_NAT_DEV_DENTRO_ESTADO, "DBText_DESC_NAT_DEV_DENTRO_ESTADO", Coluna("DESC_NAT_DEV_DENTRO_ESTADO"));
        g.Row(QT_TR_NOOP("Natureza Fora do Estado"), "Label_NATUREZA_DEV_FORA_ESTADO")
            .Add(DBEdit_NATUREZA_DEV_FORA_ESTADO, "DBEdit_NATUREZA_DEV_FORA_ESTADO", Coluna("NATUREZA_DEV_FORA_ESTADO"), 90)
            .Lookup(B_NATUREZA_DEV_FORA_ESTADO, "B_NATUREZA_DEV_FORA_ESTADO")
            .Description(DBText_DESC_NAT_DEV_FORA_ESTADO, "DBText_DESC_NAT_DEV_FORA_ESTADO", Coluna("DESC_NAT_DEV_FORA_ESTADO"));
        g.Row(QT_TR_NOOP("NF Entrada"), "Label_CATEGORIA_DEVOLUCAO_ENTRADA")
            .Add(DBEdit_CATEGORIA_DEVOLUCAO_ENTRADA, "DBEdit_CATEGORIA_DEVOLUCAO_ENTRADA", Coluna("CATEGORIA_DEVOLUCAO_ENTRADA"), 90)
            .Lookup(B_CATEGORIA_DEVOLUCAO_ENTRADA, "B_CATEGORIA_DEVOLUCAO_ENTRADA")
            .Description(DBText_DESCR_CATEGORIA_DEV_ENTRADA, "DBText_DESCR_CATEGORIA_DEV_ENTRADA", Coluna("DESCR_CATEGORIA_DEV_ENTRADA"));
        g.Row(QT_TR_NOOP("NF Saída"), "Label_CATEGORIA_DEVOLUCAO_SAIDA")
            .Add(DBEdit_CATEGORIA_DEVOLUCAO_SAIDA, "DBEdit_CATEGORIA_DEVOLUCAO_SAIDA", Coluna("CATEGORIA_DEVOLUCAO_SAIDA"), 90)
            .Lookup(B_CATEGORIA_DEVOLUCAO_SAIDA, "B_CATEGORIA_DEVOLUCAO_SAIDA")
            .Description(DBText_DESCR_CATEGORIA_DEV_SAIDA, "DBText_DESCR_CATEGORIA_DEV_SAIDA", Coluna("DESCR_CATEGORIA_DEV_SAIDA"));
        // The choice names who receives the return invoice when the supplier is a company: P for
        // "Pecuarista" and R for "Propriedade Rural".
        g.Line(DBRadio_DESTINATARIO_NF_DEVOLUCAO_PJ, "DBRadio_DESTINATARIO_NF_DEVOLUCAO_PJ", Coluna("DESTINATARIO_NF_DEVOLUCAO_PJ"))
            .Text(QT_TR_NOOP("Destinatário NF Devolução Pessoa Jurídica"))
            .Items({QT_TR_NOOP("Pecuarista"), QT_TR_NOOP("Propriedade Rural")}, {"P", "R"}, 2);
        g.Line(DBRadio_FINALIDADE_EMISSAO_DEV_VALOR, "DBRadio_FINALIDADE_EMISSAO_DEV_VALOR", Coluna("FINALIDADE_EMISSAO_DEV_VALOR"))
            .Text(QT_TR_NOOP("Finalidade Emissão Devolução de Valor"))
            .Items({QT_TR_NOOP("Ajuste"), QT_TR_NOOP("Devolução")}, {"3", "4"}, 2);
        g.End();
    }
    {
        auto *o = new QVBoxLayout(TS_OutrasOperacoes);
        // Operations beyond the fixed ones above are rows of PARAMETROS_NATUREZA_OPERACAO, as many
        // as the company needs. That is why they are in a grid with its own query and not in
        // columns of the parameter row.
        Grid_NaturezaOperacao = kit.Grid(TS_OutrasOperacoes, "Grid_NaturezaOperacao", TV_NaturezaOperacao, "TV_NaturezaOperacao", DS_NaturezaOperacao);
        TV_NaturezaOperacao->SetColumnSorting(false);
        kit.Column(TV_NaturezaOperacao, "TV_NaturezaOperacaoSEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", QT_TR_NOOP("Categoria Entrada"), 110)
            ->SetEllipsis(true);
        // The description is locked, as it comes from the joined category and is not written. The
        // category and the two CFOP columns have a button in the cell to choose their code.
        kit.Column(TV_NaturezaOperacao, "TV_NaturezaOperacaoDESCRICAO_CATEGORIA", "DESCRICAO_CATEGORIA", QT_TR_NOOP("Descrição"), 220)->SetEditing(false);
        kit.Column(TV_NaturezaOperacao, "TV_NaturezaOperacaoNATUREZA_DENTRO_ESTADO", "NATUREZA_DENTRO_ESTADO", QT_TR_NOOP("CFOP Dentro Estado"), 120)->SetEllipsis(true);
        kit.Column(TV_NaturezaOperacao, "TV_NaturezaOperacaoNATUREZA_FORA_ESTADO", "NATUREZA_FORA_ESTADO", QT_TR_NOOP("CFOP Fora Estado"), 120)->SetEllipsis(true);
        kit.Column(TV_NaturezaOperacao, "TV_NaturezaOperacaoGERA_FINANCEIRO", "GERA_FINANCEIRO", QT_TR_NOOP("Gerar Financeiro"), 110)->SetCheckBox();
        // The grid takes the free height of the page, and the strip with the three buttons stays
        // at the bottom at its natural size.
        o->addWidget(Grid_NaturezaOperacao, 1);
        B_AdicionaNatureza = kit.TextButton(TS_OutrasOperacoes, "B_AdicionaNatureza", QT_TR_NOOP("Adiciona"));
        B_AlteraNatureza = kit.TextButton(TS_OutrasOperacoes, "B_AlteraNatureza", QT_TR_NOOP("Altera"));
        B_ExcluiNatureza = kit.TextButton(TS_OutrasOperacoes, "B_ExcluiNatureza", QT_TR_NOOP("Exclui"));
        o->addWidget(botoes(TS_OutrasOperacoes, {B_AdicionaNatureza, B_AlteraNatureza, B_ExcluiNatureza}));
    }
}

// ---------------------------------------------------------------- tab "Abate"

void TCF_ParametrosCompraGadoDetalhe::CriaAbate(const FormKit &kit)
{
    // The same order as on the billing tab: first the layout of the page, then the tab control
    // that fills it, then the pages.
    auto *v = new QVBoxLayout(TS_Abate);
    v->setContentsMargins(4, 4, 4, 4);
    PC_Abate = kit.Tabs(TS_Abate, "PC_Abate");
    TS_AbateGeral = kit.Page(PC_Abate, "TS_AbateGeral", QT_TR_NOOP("Geral"));
    TS_Escala = kit.Page(PC_Abate, "TS_Escala", QT_TR_NOOP("Escala"));
    TS_Rastreabilidade = kit.Page(PC_Abate, "TS_Rastreabilidade", QT_TR_NOOP("Rastreabilidade"));
    TS_Estoque = kit.Page(PC_Abate, "TS_Estoque", QT_TR_NOOP("Estoque"), true);

    {   // Geral
        // The general page has a panel in two equal columns above and a second set of tabs below.
        // This layout has to be there when PC_AbateGeral is made further down, after both columns
        // are filled.
        auto *gv = new QVBoxLayout(TS_AbateGeral);
        gv->setContentsMargins(0, 0, 0, 0);
        Panel_AbateGeral = kit.Make<QFrame>(TS_AbateGeral, "Panel_AbateGeral");
        gv->addWidget(Panel_AbateGeral);
        auto [esquerda, direita] = duasColunas(Panel_AbateGeral, 1, 1);
        FormRows g(kit, esquerda);
        g.Row(QT_TR_NOOP("Balança"), "Label_BALANCA").Add(DBEdit_BALANCA, "DBEdit_BALANCA", Coluna("BALANCA"), 200);
        g.Row(QT_TR_NOOP("Portaria Boletim Abate"), "Label_PORTARIA_BOLETIM_ABATE").Add(DBLookup_PORTARIA_BOLETIM_ABATE, "DBLookup_PORTARIA_BOLETIM_ABATE", Coluna("PORTARIA_BOLETIM_ABATE")).AtLeast(220);
        // The list behind this box has number codes, unlike the other fixed lists of the window.
        // The key field is CODIGO, the name that listaFixa gives to the bound code.
        DBLookup_PORTARIA_BOLETIM_ABATE->SetListSource(DS_PortariaBoletim);
        DBLookup_PORTARIA_BOLETIM_ABATE->SetKeyField("CODIGO");
        DBLookup_PORTARIA_BOLETIM_ABATE->SetListField("DESCRICAO");
        g.Row(QT_TR_NOOP("Porta Impressão Romaneio"), "Label_PORTA_IMPRESSAO_ROMANEIO_ABATE").Add(DBCombo_PORTA_IMPRESSAO_ROMANEIO_ABATE, "DBCombo_PORTA_IMPRESSAO_ROMANEIO_ABATE", Coluna("PORTA_IMPRESSAO_ROMANEIO_ABATE"), 90);
        // The combo gets plain texts, without the separate list of values the radio groups have.
        // Renaming an entry would leave saved rows with a port the list no longer offers. The
        // label printer's combo on the right also offers COM1 to COM4.
        DBCombo_PORTA_IMPRESSAO_ROMANEIO_ABATE->SetItems({"PRN", "TSPRN", "LPT1", "LPT2", "LPT3"});
        g.Line(DBCheck_EXIBIR_MEDIA_PESAGEM_CARCACA, "DBCheck_EXIBIR_MEDIA_PESAGEM_CARCACA", Coluna("EXIBIR_MEDIA_PESAGEM_CARCACA")).Text(QT_TR_NOOP("Exibir Médias na Pesagem Carcaça"));
        g.Line(DBCheck_GRAVA_DADOS_PORTA, "DBCheck_GRAVA_DADOS_PORTA", Coluna("GRAVA_DADOS_PORTA")).Text(QT_TR_NOOP("Grava Dados na Porta Serial"));
        g.Line(DBCheck_IMPRIME_ROMANEIO_FINAL, "DBCheck_IMPRIME_ROMANEIO_FINAL", Coluna("IMPRIME_ROMANEIO_FINAL")).Text(QT_TR_NOOP("Imprime o Romaneio Somente no Final do Lote"));
        g.Line(DBCheck_AGUARDA_ESTABILIZACAO, "DBCheck_AGUARDA_ESTABILIZACAO", Coluna("AGUARDA_ESTABILIZACAO")).Text(QT_TR_NOOP("Aguarda Estabilização"));
        g.Line(DBCheck_UTILIZA_PISTOLA_CLASSIFICADORA, "DBCheck_UTILIZA_PISTOLA_CLASSIFICADORA", Coluna("UTILIZA_PISTOLA_CLASSIFICADORA")).Text(QT_TR_NOOP("Utiliza Pistola Serial para Tipificação de Carcaças"));
        g.Line(DBCheck_LEITURA_ETIQUETA_PESAGEM_ABATE, "DBCheck_LEITURA_ETIQUETA_PESAGEM_ABATE", Coluna("LEITURA_ETIQUETA_PESAGEM_ABATE")).Text(QT_TR_NOOP("Leitura Etiqueta Pesagem Animais"));
        g.Line(DBCheck_VALIDAR_ESPECIE_NEGOCIADA_OC, "DBCheck_VALIDAR_ESPECIE_NEGOCIADA_OC", Coluna("VALIDAR_ESPECIE_NEGOCIADA_OC")).Text(QT_TR_NOOP("Validar Espécies Negociadas no Encerramento"));
        g.Line(DBCheck_ABATE_GENERO_NAO_NEGOCIADO, "DBCheck_ABATE_GENERO_NAO_NEGOCIADO", Coluna("ABATE_GENERO_NAO_NEGOCIADO")).Text(QT_TR_NOOP("Permitir Recebimento/Abate de \"Generos\" não negociados na Ordem de Compra"));

        g.End();
        // The right column consists of groups alone, opened through `d`: the label settings first
        // and the weighing summaries after them. Closing `d` at the end is enough, as on the other
        // pages with groups.
        FormRows d(kit, direita);
        FormRows e = d.Group(GB_EtiquetaSemRastreabilidade, "GB_EtiquetaSemRastreabilidade",
                             QT_TR_NOOP("Etiqueta Carcaça sem Rastreabilidade"));
        e.Line(DBCheck_ETQ_ABATE_SEM_RASTREABILIDADE, "DBCheck_ETQ_ABATE_SEM_RASTREABILIDADE", Coluna("ETQ_ABATE_SEM_RASTREABILIDADE")).Text(QT_TR_NOOP("Imprime Etiqueta Carcaça sem \"Controle de Rastreabilidade\""));
        // When to print is one of two fixed rows with a one-character code. The list and the
        // parameter column must agree on those codes, which are bound to the query and do not
        // stand in this file's SQL text.
        e.Row(QT_TR_NOOP("Quando Imprimir"), "Label_QUANDO_IMP_ETQ_CARCACA_ABATE").Add(DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE, "DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE", Coluna("QUANDO_IMP_ETQ_CARCACA_ABATE")).AtLeast(220);
        DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE->SetListSource(DS_QuandoImprimir);
        DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE->SetKeyField("CODIGO");
        DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE->SetListField("DESCRICAO");
        e.Row(QT_TR_NOOP("Porta Impressão"), "Label_PORTA_IMPRESSAO_ETQ_ABATE").Add(DBCombo_PORTA_IMPRESSAO_ETQ_ABATE, "DBCombo_PORTA_IMPRESSAO_ETQ_ABATE", Coluna("PORTA_IMPRESSAO_ETQ_ABATE"), 90);
        DBCombo_PORTA_IMPRESSAO_ETQ_ABATE->SetItems({"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4"});
        e.Row(QT_TR_NOOP("Layout Etiqueta"), "Label_ID_LAYOUT_ETQ_ABATE")
            .Add(DBEdit_ID_LAYOUT_ETQ_ABATE, "DBEdit_ID_LAYOUT_ETQ_ABATE", Coluna("ID_LAYOUT_ETQ_ABATE"), 90)
            .Lookup(B_ID_LAYOUT_ETQ_ABATE, "B_ID_LAYOUT_ETQ_ABATE")
            .Description(DBText_DESCRICAO_LAYOUT_ABATE, "DBText_DESCRICAO_LAYOUT_ABATE", Coluna("DESCRICAO_LAYOUT_ABATE"));

                FormRows r = d.Group(GB_ResumoPesagem, "GB_ResumoPesagem", QT_TR_NOOP("Modo de Exibir Resumos da Pesagem Abate"));
        // The five summaries are independent columns and not one choice, so they can be shown
        // together in any mix. That is why they are check boxes and not a radio group.
        r.Line(DBCheck_EXIBIR_RESUMO_ABATE_DESTINO, "DBCheck_EXIBIR_RESUMO_ABATE_DESTINO", Coluna("EXIBIR_RESUMO_ABATE_DESTINO")).Text(QT_TR_NOOP("Resumo por Destino"));
        r.Line(DBCheck_EXIBIR_RESUMO_ABATE_SEXO, "DBCheck_EXIBIR_RESUMO_ABATE_SEXO", Coluna("EXIBIR_RESUMO_ABATE_SEXO")).Text(QT_TR_NOOP("Resumo por Sexo"));
        r.Line(DBCheck_EXIBIR_RESUMO_ABATE_PESO, "DBCheck_EXIBIR_RESUMO_ABATE_PESO", Coluna("EXIBIR_RESUMO_ABATE_PESO")).Text(QT_TR_NOOP("Resumo por Faixa de Peso"));
        r.Line(DBCheck_EXIBIR_RESUMO_ABATE_ESPECIE, "DBCheck_EXIBIR_RESUMO_ABATE_ESPECIE", Coluna("EXIBIR_RESUMO_ABATE_ESPECIE")).Text(QT_TR_NOOP("Resumo por Espécie"));
        r.Line(DBCheck_EXIBIR_RESUMO_ABATE_CLASSIF, "DBCheck_EXIBIR_RESUMO_ABATE_CLASSIF", Coluna("EXIBIR_RESUMO_ABATE_CLASSIF")).Text(QT_TR_NOOP("Resumo por Classificação"));
        d.End();

        PC_AbateGeral = kit.Tabs(TS_AbateGeral, "PC_AbateGeral");
        // The floor of 260 keeps the lists on these inner tabs from being pressed flat by the
        // panel above, which takes the height its rows need.
        PC_AbateGeral->setMinimumHeight(260);
        TS_TaraPesagem = kit.Page(PC_AbateGeral, "TS_TaraPesagem", QT_TR_NOOP("Tara Pesagem"));
        TS_PermissaoPesagem = kit.Page(PC_AbateGeral, "TS_PermissaoPesagem", QT_TR_NOOP("Permissão Alteração Pesagem"));
        TS_RemocaoCupim = kit.Page(PC_AbateGeral, "TS_RemocaoCupim", QT_TR_NOOP("Remoção Cupim"));

        FormRows t(kit, TS_TaraPesagem);
        // These two tares are values of the parameter row. The list below them holds tares by
        // species group, which are separate rows with their own query and are saved through their
        // own statements.
        t.Row(QT_TR_NOOP("Tara Pesagem Carcaça"), "Label_TARA_PESAGEM_CARCACA").Add(DBEdit_TARA_PESAGEM_CARCACA, "DBEdit_TARA_PESAGEM_CARCACA", Coluna("TARA_PESAGEM_CARCACA"), 90);
        t.Row(QT_TR_NOOP("Tara Pesagem Feto"), "Label_TARA_PESAGEM_FETO").Add(DBEdit_TARA_PESAGEM_FETO, "DBEdit_TARA_PESAGEM_FETO", Coluna("TARA_PESAGEM_FETO"), 90);
        Grid_TaraGrupoEspecie = kit.Grid(TS_TaraPesagem, "Grid_TaraGrupoEspecie", TV_TaraGrupoEspecie, "TV_TaraGrupoEspecie", DS_TaraGrupoEspecie);
        TV_TaraGrupoEspecie->SetColumnSorting(false);
        // The cell with the button is the group's name, and the ID has no column in the grid. The
        // write statement stores the ID, so the choice made with the button has to set
        // ID_GRUPO_ESPECIE and not just the name.
        kit.Column(TV_TaraGrupoEspecie, "TV_TaraGrupoEspecieDESCRICAO_GRUPO_ESPECIE", "DESCRICAO_GRUPO_ESPECIE", QT_TR_NOOP("Grupo Espécie"), 240)->SetEllipsis(true);
        kit.Column(TV_TaraGrupoEspecie, "TV_TaraGrupoEspecieTARA", "TARA", QT_TR_NOOP("Tara Pesagem Carcaça"), 140);
        B_AdicionaTara = kit.TextButton(TS_TaraPesagem, "B_AdicionaTara", QT_TR_NOOP("Adiciona"));
        B_ExcluiTara = kit.TextButton(TS_TaraPesagem, "B_ExcluiTara", QT_TR_NOOP("Exclui"));
        // The strip is built inside the call, on the page, and then moves into the box with the
        // grid. Both buttons therefore have to be created on the lines before it.
        GB_TaraGrupoEspecie = grupoDaLista(t, "GB_TaraGrupoEspecie", QT_TR_NOOP("Variação por Grupo Espécie"),
                                         Grid_TaraGrupoEspecie, botoes(TS_TaraPesagem, {B_AdicionaTara, B_ExcluiTara}), 110);
        t.End();

        // This list makes up its page alone, so it is laid out by hand and not with a row builder.
        // The box fills the page and the grid fills the box.
        auto *pv = new QVBoxLayout(TS_PermissaoPesagem);
        GB_UsuariosAutorizados = kit.Make<QGroupBox>(TS_PermissaoPesagem, "GB_UsuariosAutorizados");
        kit.Caption(GB_UsuariosAutorizados, QT_TR_NOOP("Usuários Autorizados"));
        pv->addWidget(GB_UsuariosAutorizados);
        auto *uv = new QVBoxLayout(GB_UsuariosAutorizados);
        Grid_UsuarioPesagem = kit.Grid(GB_UsuariosAutorizados, "Grid_UsuarioPesagem", TV_UsuarioPesagem, "TV_UsuarioPesagem", DS_UsuarioPesagem);
        TV_UsuarioPesagem->SetColumnSorting(false);
        // A permission is a user name that is either there or not. With editing off, a name is
        // changed by removing one row and adding another, which is what the query's statements
        // allow.
        TV_UsuarioPesagem->SetEditing(false);
        kit.Column(TV_UsuarioPesagem, "TV_UsuarioPesagemUSUARIO", "USUARIO", QT_TR_NOOP("Usuário"), 240);
        uv->addWidget(Grid_UsuarioPesagem, 1);
        B_IncluiUsuarioPesagem = kit.TextButton(GB_UsuariosAutorizados, "B_IncluiUsuarioPesagem", QT_TR_NOOP("Inclui Usuário"));
        B_ExcluiUsuarioPesagem = kit.TextButton(GB_UsuariosAutorizados, "B_ExcluiUsuarioPesagem", QT_TR_NOOP("Exclui Usuário"));
        uv->addWidget(botoes(GB_UsuariosAutorizados, {B_IncluiUsuarioPesagem, B_ExcluiUsuarioPesagem}));

        FormRows c(kit, TS_RemocaoCupim);
        // A stands for removal before the slaughter scale and P for removal after it. The products
        // listed below are shared by the companies, while this choice belongs to the parameter
        // row.
        c.Line(DBRadio_REMOCAO_CUPIM, "DBRadio_REMOCAO_CUPIM", Coluna("REMOCAO_CUPIM"))
            .Text(QT_TR_NOOP("Remoção Cupim"))
            .Items({QT_TR_NOOP("Remoção Cupim antes da Balança Abate"), QT_TR_NOOP("Remoção Cupim após Balança Abate")}, {"A", "P"}, 2);
        Grid_ProdutoCupim = kit.Grid(TS_RemocaoCupim, "Grid_ProdutoCupim", TV_ProdutoCupim, "TV_ProdutoCupim", DS_ProdutoCupim);
        TV_ProdutoCupim->SetColumnSorting(false);
        // Only the species button changes a row.
        TV_ProdutoCupim->SetEditing(false);
        kit.Column(TV_ProdutoCupim, "TV_ProdutoCupimCODIGO_PRODUTO", "CODIGO_PRODUTO", QT_TR_NOOP("Código"), 80);
        kit.Column(TV_ProdutoCupim, "TV_ProdutoCupimDESCRICAO", "DESCRICAO", QT_TR_NOOP("Descrição"), 220);
        // The species cell has a button although editing is off for the view: the button is the
        // way to change the row. The name beside it comes from the join, and just
        // ID_ESPECIE_GADO_CUPIM is saved.
        kit.Column(TV_ProdutoCupim, "TV_ProdutoCupimID_ESPECIE_GADO_CUPIM", "ID_ESPECIE_GADO_CUPIM", QT_TR_NOOP("Espécie Origem"), 100)->SetEllipsis(true);
        kit.Column(TV_ProdutoCupim, "TV_ProdutoCupimDESCRICAO_ESPECIE", "DESCRICAO_ESPECIE", QT_TR_NOOP("Descrição"), 180);
        B_IncluiProdutoCupim = kit.TextButton(TS_RemocaoCupim, "B_IncluiProdutoCupim", QT_TR_NOOP("Inclui Produto"));
        B_ExcluiProdutoCupim = kit.TextButton(TS_RemocaoCupim, "B_ExcluiProdutoCupim", QT_TR_NOOP("Exclui Produto"));
        // The add and remove buttons cannot rely on the grid's write statement, which allows
        // updates alone. They stand for entering or leaving the list by way of the product's own
        // PRODUTO_CUPIM flag.
        GB_ProdutosCupim = grupoDaLista(c, "GB_ProdutosCupim", QT_TR_NOOP("Produtos Cupim"), Grid_ProdutoCupim,
                                      botoes(TS_RemocaoCupim, {B_IncluiProdutoCupim, B_ExcluiProdutoCupim}), 110);
        c.End();
    }
    {   // Escala
        new QVBoxLayout(TS_Escala);   // the tabs fill the page
        // One more level of tabs, inside the slaughter tab. To bring a control on these pages into
        // view, the tabs above have to be on the right page as well.
        PC_Escala = kit.Tabs(TS_Escala, "PC_Escala");
        TS_EscalaImpressao = kit.Page(PC_Escala, "TS_EscalaImpressao", QT_TR_NOOP("Impressão"), true);
        TS_LoteAbate = kit.Page(PC_Escala, "TS_LoteAbate", QT_TR_NOOP("Lote Abate"), true);
        FormRows g(kit, TS_EscalaImpressao);
        g.Line(DBCheck_FECHAMENTO_ESCALA_ABATE, "DBCheck_FECHAMENTO_ESCALA_ABATE", Coluna("FECHAMENTO_ESCALA_ABATE")).Text(QT_TR_NOOP("Utiliza Fechamento"));
        g.Row(QT_TR_NOOP("Cabeças Abatidas por Hora"), "Label_QUANTIDADE_CABECA_ABATE_HORA").Add(DBEdit_QUANTIDADE_CABECA_ABATE_HORA, "DBEdit_QUANTIDADE_CABECA_ABATE_HORA", Coluna("QUANTIDADE_CABECA_ABATE_HORA"), 70);
        g.Row(QT_TR_NOOP("Hora Início Abate"), "Label_HORA_INICIO_ABATE").Add(DBEdit_HORA_INICIO_ABATE, "DBEdit_HORA_INICIO_ABATE", Coluna("HORA_INICIO_ABATE"), 70);
        g.Row(QT_TR_NOOP("Limite Horas Início Abate"), "Label_LIMITE_HORAS_INICIO_ABATE").Add(DBEdit_LIMITE_HORAS_INICIO_ABATE, "DBEdit_LIMITE_HORAS_INICIO_ABATE", Coluna("LIMITE_HORAS_INICIO_ABATE"), 70);
        g.Line(DBCheck_INCLUIR_RASTREADO_MESMO_LOTE, "DBCheck_INCLUIR_RASTREADO_MESMO_LOTE", Coluna("INCLUIR_RASTREADO_MESMO_LOTE")).Text(QT_TR_NOOP("Incluir Animais Rastreados e Não Rastreados no mesmo Lote"));
        g.Line(DBCheck_IMPRIME_SOMENTE_LOTE_INTEGRAL, "DBCheck_IMPRIME_SOMENTE_LOTE_INTEGRAL", Coluna("IMPRIME_SOMENTE_LOTE_INTEGRAL")).Text(QT_TR_NOOP("Imprimir somente lotes com Recebimento Integral"));
        g.Line(DBCheck_IMPRIME_PROCEDENCIA, "DBCheck_IMPRIME_PROCEDENCIA", Coluna("IMPRIME_PROCEDENCIA")).Text(QT_TR_NOOP("Imprimir Procedência"));
        // This group has neither a column nor a list of values, so the choice is known by its
        // position alone: 0 for "Razão Social" and 1 for "Outra". What is saved is the text in the
        // row below, and its caption and edit are kept in fields so that they can follow the
        // choice.
        g.Line(RG_IdentificacaoEmpresa, "RG_IdentificacaoEmpresa")
            .Text(QT_TR_NOOP("Identificação Empresa"))
            .Items({QT_TR_NOOP("Razão Social"), QT_TR_NOOP("Outra")}, {}, 2);
        g.Row(Label_IDENTIFICACAO_EMPRESA_ESCALA, QT_TR_NOOP("Identificação"), "Label_IDENTIFICACAO_EMPRESA_ESCALA").Add(DBEdit_IDENTIFICACAO_EMPRESA_ESCALA, "DBEdit_IDENTIFICACAO_EMPRESA_ESCALA", Coluna("IDENTIFICACAO_EMPRESA_ESCALA"), 260);
        g.Row(QT_TR_NOOP("Local Recebimento de Animais"), "Label_LOCAL_RECEBIMENTO_ANIMAIS").Add(DBEdit_LOCAL_RECEBIMENTO_ANIMAIS, "DBEdit_LOCAL_RECEBIMENTO_ANIMAIS", Coluna("LOCAL_RECEBIMENTO_ANIMAIS"), 260);
        g.End();

        FormRows l(kit, TS_LoteAbate);
        l.Row(QT_TR_NOOP("Tipo Lote"), "Label_TIPO_LOTE_ABATE").Add(DBLookup_TIPO_LOTE_ABATE, "DBLookup_TIPO_LOTE_ABATE", Coluna("TIPO_LOTE_ABATE")).AtLeast(220);
        // The lot type and the schedule form below use two separate fixed lists, though both are
        // built alike. Each has its own bound texts, so they can change without touching each
        // other.
        DBLookup_TIPO_LOTE_ABATE->SetListSource(DS_TipoLote);
        DBLookup_TIPO_LOTE_ABATE->SetKeyField("CODIGO");
        DBLookup_TIPO_LOTE_ABATE->SetListField("DESCRICAO");
        l.Row(QT_TR_NOOP("Forma Escala de Abate"), "Label_FORMA_ESCALA_ABATE").Add(DBLookup_FORMA_ESCALA_ABATE, "DBLookup_FORMA_ESCALA_ABATE", Coluna("FORMA_ESCALA_ABATE")).AtLeast(220);
        DBLookup_FORMA_ESCALA_ABATE->SetListSource(DS_FormaEscala);
        DBLookup_FORMA_ESCALA_ABATE->SetKeyField("CODIGO");
        DBLookup_FORMA_ESCALA_ABATE->SetListField("DESCRICAO");
        l.Line(DBCheck_LOTE_ABATE_RESERVA_PECUARISTA, "DBCheck_LOTE_ABATE_RESERVA_PECUARISTA", Coluna("LOTE_ABATE_RESERVA_PECUARISTA")).Text(QT_TR_NOOP("Lotes de Abate reservados por Pecuarista"));
        l.End();
    }
    CriaRastreabilidade(kit);
    {   // Estoque
        FormRows g(kit, TS_Estoque);
        // Six kinds of stock movement, each a code with its lookup. The first column has the
        // general name CODIGO_TIPO_MOVIMENTACAO but is meant for the slaughter entry alone; the
        // others say in their names what they are for.
        g.Row(QT_TR_NOOP("Entrada Abate"), "Label_CODIGO_TIPO_MOVIMENTACAO")
            .Add(DBEdit_CODIGO_TIPO_MOVIMENTACAO, "DBEdit_CODIGO_TIPO_MOVIMENTACAO", Coluna("CODIGO_TIPO_MOVIMENTACAO"), 90)
            .Lookup(B_CODIGO_TIPO_MOVIMENTACAO, "B_CODIGO_TIPO_MOVIMENTACAO")
            .Description(DBText_DESCRICAO_TIPO_MOVIMENTACAO, "DBText_DESCRICAO_TIPO_MOVIMENTACAO", Coluna("DESCRICAO_TIPO_MOVIMENTACAO"));
        g.Row(QT_TR_NOOP("Saída Matéria Prima"), "Label_TIPO_MOVIMENTACAO_SAIDA")
            .Add(DBEdit_TIPO_MOVIMENTACAO_SAIDA, "DBEdit_TIPO_MOVIMENTACAO_SAIDA", Coluna("TIPO_MOVIMENTACAO_SAIDA"), 90)
            .Lookup(B_TIPO_MOVIMENTACAO_SAIDA, "B_TIPO_MOVIMENTACAO_SAIDA")
            .Description(DBText_DESCRICAO_TIPO_MOV_SAIDA, "DBText_DESCRICAO_TIPO_MOV_SAIDA", Coluna("DESCRICAO_TIPO_MOV_SAIDA"));
        g.Row(QT_TR_NOOP("Devolução Matéria Prima"), "Label_TIPO_MOV_DEVOLUCAO")
            .Add(DBEdit_TIPO_MOV_DEVOLUCAO, "DBEdit_TIPO_MOV_DEVOLUCAO", Coluna("TIPO_MOV_DEVOLUCAO"), 90)
            .Lookup(B_TIPO_MOV_DEVOLUCAO, "B_TIPO_MOV_DEVOLUCAO")
            .Description(DBText_DESC_MOV_DEV_SAIDA, "DBText_DESC_MOV_DEV_SAIDA", Coluna("DESC_MOV_DEV_SAIDA"));
        g.Row(QT_TR_NOOP("Entrada Matéria Prima"), "Label_TIPO_MOVIMENTACAO_ENTRADA")
            .Add(DBEdit_TIPO_MOVIMENTACAO_ENTRADA, "DBEdit_TIPO_MOVIMENTACAO_ENTRADA", Coluna("TIPO_MOVIMENTACAO_ENTRADA"), 90)
            .Lookup(B_TIPO_MOVIMENTACAO_ENTRADA, "B_TIPO_MOVIMENTACAO_ENTRADA")
            .Description(DBText_DESCRICAO_TIPO_MOV_ENTRADA, "DBText_DESCRICAO_TIPO_MOV_ENTRADA", Coluna("DESCRICAO_TIPO_MOV_ENTRADA"));
        // The two reclassification rows belong together, one for the entry and one for the exit.
        // Their description fields have very short names, DESC_MOV_CL_ENT and DESC_MOV_CL_SAI,
        // that differ in the last three letters, so they are easily swapped.
        g.Row(QT_TR_NOOP("Reclassificação Entrada"), "Label_TIPO_MOVIMENTACAO_CLASS_ENT")
            .Add(DBEdit_TIPO_MOVIMENTACAO_CLASS_ENT, "DBEdit_TIPO_MOVIMENTACAO_CLASS_ENT", Coluna("TIPO_MOVIMENTACAO_CLASS_ENT"), 90)
            .Lookup(B_TIPO_MOVIMENTACAO_CLASS_ENT, "B_TIPO_MOVIMENTACAO_CLASS_ENT")
            .Description(DBText_DESC_MOV_CL_ENT, "DBText_DESC_MOV_CL_ENT", Coluna("DESC_MOV_CL_ENT"));
        g.Row(QT_TR_NOOP("Reclassificação Saída"), "Label_TIPO_MOVIMENTACAO_CLASS_SAI")
            .Add(DBEdit_TIPO_MOVIMENTACAO_CLASS_SAI, "DBEdit_TIPO_MOVIMENTACAO_CLASS_SAI", Coluna("TIPO_MOVIMENTACAO_CLASS_SAI"), 90)
            .Lookup(B_TIPO_MOVIMENTACAO_CLASS_SAI, "B_TIPO_MOVIMENTACAO_CLASS_SAI")
            .Description(DBText_DESC_MOV_CL_SAI, "DBText_DESC_MOV_CL_SAI", Coluna("DESC_MOV_CL_SAI"));
        g.Row(QT_TR_NOOP("Rendimento Padrão Carcaça"), "Label_RENDIMENTO_PADRAO_CARCACA").Add(DBEdit_RENDIMENTO_PADRAO_CARCACA, "DBEdit_RENDIMENTO_PADRAO_CARCACA", Coluna("RENDIMENTO_PADRAO_CARCACA"), 90);
        g.End();
    }
}

void TCF_ParametrosCompraGadoDetalhe::CriaRastreabilidade(const FormKit &kit)
{
    QLabel *rotuloMemo = nullptr;   // the caption above a memo
    // The page gets its layout first and then its tabs, as above. The control points have a
    // further level of tabs inside, made in their own block below.
    new QVBoxLayout(TS_Rastreabilidade);   // the tabs fill the page
    PC_Rastreabilidade = kit.Tabs(TS_Rastreabilidade, "PC_Rastreabilidade");
    TS_DadosGerais = kit.Page(PC_Rastreabilidade, "TS_DadosGerais", QT_TR_NOOP("Dados Gerais"), true);
    TS_PontoControle = kit.Page(PC_Rastreabilidade, "TS_PontoControle", QT_TR_NOOP("Ponto de Controle"));
    TS_Habilitacao = kit.Page(PC_Rastreabilidade, "TS_Habilitacao", QT_TR_NOOP("Habilitação"), true);
    {
        FormRows g(kit, TS_DadosGerais);
        g.Line(DBCheck_PESAGEM_RASTREABILIDADE, "DBCheck_PESAGEM_RASTREABILIDADE", Coluna("PESAGEM_RASTREABILIDADE")).Text(QT_TR_NOOP("Utiliza Rastreabilidade na Pesagem de Carcaça"));
        g.Line(DBCheck_PERMITE_ALTERAR_DIA, "DBCheck_PERMITE_ALTERAR_DIA", Coluna("PERMITE_ALTERAR_DIA")).Text(QT_TR_NOOP("Permite Manutenção no DIA após início da Rastreabilidade "));
        g.Line(DBCheck_DATA_EMISSAO_RELATORIO, "DBCheck_DATA_EMISSAO_RELATORIO", Coluna("DATA_EMISSAO_RELATORIO")).Text(QT_TR_NOOP("Imprime Data de Emissão nos Relatórios de Rastreabilidade"));
        g.Line(DBCheck_CLASSIFICA_CARCACA_PH, "DBCheck_CLASSIFICA_CARCACA_PH", Coluna("CLASSIFICA_CARCACA_PH")).Text(QT_TR_NOOP("Classificar Carcaça como EX quando informado o PH"));
        g.Line(DBCheck_OBRIGATORIO_DATA_ABATE_TENDAL, "DBCheck_OBRIGATORIO_DATA_ABATE_TENDAL", Coluna("OBRIGATORIO_DATA_ABATE_TENDAL")).Text(QT_TR_NOOP("Obrigatório informar Data do Abate na produção Tendal"));
        // The option and the percentage in the next row work together: the percentage has a
        // meaning for the automatic downgrade that is switched on here. They are saved as two
        // columns, whether or not the option is ticked.
        g.Line(DBCheck_REBAIXAMENTO_PROCEDENCIA, "DBCheck_REBAIXAMENTO_PROCEDENCIA", Coluna("REBAIXAMENTO_PROCEDENCIA")).Text(QT_TR_NOOP("Utilizar Controle de Rebaixamento Automático da Procedência"));
        g.Row(QT_TR_NOOP("% Rebaixamento do Lote"), "Label_PERCENT_REBAIXAMENTO_LOTE").Add(DBEdit_PERCENT_REBAIXAMENTO_LOTE, "DBEdit_PERCENT_REBAIXAMENTO_LOTE", Coluna("PERCENT_REBAIXAMENTO_LOTE"), 80);
        g.Line(DBCheck_UTILIZA_DESCLASSIFICACAO_BANDA, "DBCheck_UTILIZA_DESCLASSIFICACAO_BANDA", Coluna("UTILIZA_DESCLASSIFICACAO_BANDA")).Text(QT_TR_NOOP("Utilizar Controle Desclassificação por Banda"));
        g.Line(DBCheck_CADASTRAR_GTA_LOTE_ABATE, "DBCheck_CADASTRAR_GTA_LOTE_ABATE", Coluna("CADASTRAR_GTA_LOTE_ABATE")).Text(QT_TR_NOOP("Cadastrar Guia Trânsito Animal por Lote Abate"));
        g.Line(DBCheck_DIGITA_PH_COLETOR, "DBCheck_DIGITA_PH_COLETOR", Coluna("DIGITA_PH_COLETOR")).Text(QT_TR_NOOP("Digitação de PH por Coletor"));
        g.Line(DBCheck_UTILIZA_SEQ_ESCALA_ABATE, "DBCheck_UTILIZA_SEQ_ESCALA_ABATE", Coluna("UTILIZA_SEQ_ESCALA_ABATE")).Text(QT_TR_NOOP("Obedecer Sequência da Escala Abate no processo"));
        g.Line(DBCheck_UTILIZA_CLASSIFICACAO_CANALETA, "DBCheck_UTILIZA_CLASSIFICACAO_CANALETA", Coluna("UTILIZA_CLASSIFICACAO_CANALETA")).Text(QT_TR_NOOP("Utiliza Classificação na Canaleta"));
        // C stands for the badge and E for the label. The next two rows hold a detail for each,
        // the size of the badge and the layout of the label, and both are bound whichever method
        // is chosen.
        g.Line(DBRadio_METODO_IDENTIFICA_ANIMAL_ABATE, "DBRadio_METODO_IDENTIFICA_ANIMAL_ABATE", Coluna("METODO_IDENTIFICA_ANIMAL_ABATE"))
            .Text(QT_TR_NOOP("Método de Identificação do animal na Rastreabilidade"))
            .Items({QT_TR_NOOP("Crachá"), QT_TR_NOOP("Etiqueta")}, {"C", "E"}, 2);
        g.Row(QT_TR_NOOP("Tamanho Crachá"), "Label_TAMANHO_CRACHA_IDENTIFICACAO").Add(DBEdit_TAMANHO_CRACHA_IDENTIFICACAO, "DBEdit_TAMANHO_CRACHA_IDENTIFICACAO", Coluna("TAMANHO_CRACHA_IDENTIFICACAO"), 60);
        g.Row(QT_TR_NOOP("Layout Etiqueta Identificação"), "Label_ID_LAYOUT_ETQ_IDENTIFICA_ABATE")
            .Add(DBEdit_ID_LAYOUT_ETQ_IDENTIFICA_ABATE, "DBEdit_ID_LAYOUT_ETQ_IDENTIFICA_ABATE", Coluna("ID_LAYOUT_ETQ_IDENTIFICA_ABATE"), 90)
            .Lookup(B_ID_LAYOUT_ETQ_IDENTIFICA_ABATE, "B_ID_LAYOUT_ETQ_IDENTIFICA_ABATE")
            .Description(DBText_DESCRICAO_LAYOUT_ID, "DBText_DESCRICAO_LAYOUT_ID", Coluna("DESCRICAO_LAYOUT_ID"));
        g.Row(QT_TR_NOOP("Motivo Desclassificação Padrão"), "Label_MOTIVO_DESCLASSIFICA_CANALETA")
            .Add(DBEdit_MOTIVO_DESCLASSIFICA_CANALETA, "DBEdit_MOTIVO_DESCLASSIFICA_CANALETA", Coluna("MOTIVO_DESCLASSIFICA_CANALETA"), 90)
            .Lookup(B_MOTIVO_DESCLASSIFICA_CANALETA, "B_MOTIVO_DESCLASSIFICA_CANALETA")
            .Description(DBText_DESCRICAO_MOTIVO_DESCLASSIFICA, "DBText_DESCRICAO_MOTIVO_DESCLASSIFICA", Coluna("DESCRICAO_MOTIVO_DESCLASSIFICA"));
        g.Line(rotuloMemo, "Label_OBSERVACAO_CHECAGEM_PH").Text(QT_TR_NOOP("Procedimento Checagem PH"));
        g.Line(DBMemo_OBSERVACAO_CHECAGEM_PH, "DBMemo_OBSERVACAO_CHECAGEM_PH", Coluna("OBSERVACAO_CHECAGEM_PH"), 60);
        g.End();
    }
    {
        new QVBoxLayout(TS_PontoControle);   // the tabs fill the page
        PC_PontoControle = kit.Tabs(TS_PontoControle, "PC_PontoControle");
        // "#1" in the caption and the 1 in the names mean the first control point. The final
        // classification is a page beside it and not a second numbered point.
        TS_PontoControle1 = kit.Page(PC_PontoControle, "TS_PontoControle1", QT_TR_NOOP("Ponto Controle #1"), true);
        TS_ClassificacaoFinal = kit.Page(PC_PontoControle, "TS_ClassificacaoFinal", QT_TR_NOOP("Classificação Final"), true);

        FormRows g(kit, TS_PontoControle1);
        // The stored codes start at 1 here, "1" for only marking and "2" for checking the data,
        // while the final classification below counts from "0". Do not carry the values of one
        // group over to the other.
        g.Line(DBRadio_MODO_DESCLASSIFICACAO_RASTREAB, "DBRadio_MODO_DESCLASSIFICACAO_RASTREAB", Coluna("MODO_DESCLASSIFICACAO_RASTREAB"))
            .Text(QT_TR_NOOP("Desclassificação no 1º Ponto"))
            .Items({QT_TR_NOOP("Apenas assinalar"), QT_TR_NOOP("Verificar consistência de Dados")}, {"1", "2"}, 2);
        g.Line(DBCheck_UTILIZA_TOLERANCIA_DESCL_IDADE, "DBCheck_UTILIZA_TOLERANCIA_DESCL_IDADE", Coluna("UTILIZA_TOLERANCIA_DESCL_IDADE")).Text(QT_TR_NOOP("Utiliza Tolerância para Idade Diferente de D.I.A"));
        // The tolerance stands in a frame of its own, kept in a field, so the row with its caption
        // can be handled in one go. The left margin of 20 sets it in under the option it belongs
        // to.
        Panel_Tolerancia = kit.Make<QFrame>(TS_PontoControle1, "Panel_Tolerancia");
        {
            FormRows p(kit, Panel_Tolerancia);
            p.Margins(20, 0, 0, 0);
            p.Row(QT_TR_NOOP("Tolerância (+-)"), "Label_TOLERANCIA_MES").Add(DBEdit_TOLERANCIA_MES, "DBEdit_TOLERANCIA_MES", Coluna("TOLERANCIA_MES"), 60);
        }
        g.Row().Widget(Panel_Tolerancia);
        g.Line(DBCheck_INFORMA_GENERO_PRIMEIRO_PONTO, "DBCheck_INFORMA_GENERO_PRIMEIRO_PONTO", Coluna("INFORMA_GENERO_PRIMEIRO_PONTO")).Text(QT_TR_NOOP("Informar Gênero da Carcaça  no 1º.Ponto "));
        g.Line(DBCheck_LIMPA_BRINCO_PRIMEIRO_PONTO, "DBCheck_LIMPA_BRINCO_PRIMEIRO_PONTO", Coluna("LIMPA_BRINCO_PRIMEIRO_PONTO")).Text(QT_TR_NOOP("Limpar dados do último Brinco lido no 1º.Ponto "));
        g.Line(DBCheck_OBRIGA_RACA_PRIMEIRO_PONTO, "DBCheck_OBRIGA_RACA_PRIMEIRO_PONTO", Coluna("OBRIGA_RACA_PRIMEIRO_PONTO")).Text(QT_TR_NOOP("Obrigatório a Identificação da Raça no 1º.Ponto "));
        g.Line(DBCheck_EXIBIR_QUADRO_PONTO1, "DBCheck_EXIBIR_QUADRO_PONTO1", Coluna("EXIBIR_QUADRO_PONTO1")).Text(QT_TR_NOOP("Exibir quadro com as sequências geradas no 1º Ponto"));
        g.Line(DBCheck_INFORMAR_VEICULO_PONTO1, "DBCheck_INFORMAR_VEICULO_PONTO1", Coluna("INFORMAR_VEICULO_PONTO1")).Text(QT_TR_NOOP("Informar Veículo Responsável pelo Transporte dos Animais para Abate"));
        g.Row(QT_TR_NOOP("Ponto Desclassificação Cronologia"), "Label_PONTO_DESCLASS_CRONOLOGIA").Add(DBLookup_PONTO_DESCLASS_CRONOLOGIA, "DBLookup_PONTO_DESCLASS_CRONOLOGIA", Coluna("PONTO_DESCLASS_CRONOLOGIA")).AtLeast(220);
        // The choices come from the view of control points, in the order the view gives them. The
        // parameter row stores the point's CODIGO, and the user sees its DESCRICAO.
        DBLookup_PONTO_DESCLASS_CRONOLOGIA->SetListSource(DS_PontoControle);
        DBLookup_PONTO_DESCLASS_CRONOLOGIA->SetKeyField("CODIGO");
        DBLookup_PONTO_DESCLASS_CRONOLOGIA->SetListField("DESCRICAO");
        g.Line(DBRadio_PONTO_LEITURA_CRACHA_RASTREAB, "DBRadio_PONTO_LEITURA_CRACHA_RASTREAB", Coluna("PONTO_LEITURA_CRACHA_RASTREAB"))
            .Text(QT_TR_NOOP("Ponto de Geração do Crachá/Etiqueta"))
            .Items({QT_TR_NOOP("No 1º Ponto"), QT_TR_NOOP("No 2º Ponto")}, {"1", "2"}, 2);
        g.End();

        FormRows c(kit, TS_ClassificacaoFinal);
        // The moment of the final classification against the weighing: "0" before, "1" during and
        // "2" after. The next group decides where the label is printed and has its own codes, in
        // which "1" means the weighing.
        c.Line(DBRadio_MODO_CLASSIFICACAO_FINAL, "DBRadio_MODO_CLASSIFICACAO_FINAL", Coluna("MODO_CLASSIFICACAO_FINAL"))
            .Text(QT_TR_NOOP("Modo de Classificação Final"))
            .Items({QT_TR_NOOP("Antes da Pesagem do Abate"), QT_TR_NOOP("Na Pesagem do Abate"), QT_TR_NOOP("Após a Pesagem do Abate")}, {"0", "1", "2"}, 3);
        c.Line(DBRadio_LOCAL_IMP_ETQ_RASTREABILIDADE, "DBRadio_LOCAL_IMP_ETQ_RASTREABILIDADE", Coluna("LOCAL_IMP_ETQ_RASTREABILIDADE"))
            .Text(QT_TR_NOOP("Local Impressão Etiqueta Rastreabilidade"))
            .Items({QT_TR_NOOP("Classificação Final"), QT_TR_NOOP("Pesagem Abate")}, {"0", "1"}, 2);
        c.Line(DBCheck_EXIBIR_CARCACA_FORA_SEQUENCIA, "DBCheck_EXIBIR_CARCACA_FORA_SEQUENCIA", Coluna("EXIBIR_CARCACA_FORA_SEQUENCIA")).Text(QT_TR_NOOP("Confirmar Carcaça fora de Sequência na Pesagem Abate"));
        c.Line(DBCheck_CONFIRMAR_GENERO_CLAS_FINAL, "DBCheck_CONFIRMAR_GENERO_CLAS_FINAL", Coluna("CONFIRMAR_GENERO_CLAS_FINAL")).Text(QT_TR_NOOP("Confirmar Gênero da Carcaça  na Classificação Final"));
        c.Row(QT_TR_NOOP("Layout Etiqueta"), "Label_LAYOUT_ETIQUETA_CLASSIFICACAO")
            .Add(DBEdit_LAYOUT_ETIQUETA_CLASSIFICACAO, "DBEdit_LAYOUT_ETIQUETA_CLASSIFICACAO", Coluna("LAYOUT_ETIQUETA_CLASSIFICACAO"), 90)
            .Lookup(B_LAYOUT_ETIQUETA_CLASSIFICACAO, "B_LAYOUT_ETIQUETA_CLASSIFICACAO")
            .Description(DBText_ETIQUETA, "DBText_ETIQUETA", Coluna("ETIQUETA"));
        c.Line(DBCheck_SOLICITA_SENHA_CLASS_FINAL, "DBCheck_SOLICITA_SENHA_CLASS_FINAL", Coluna("SOLICITA_SENHA_CLASS_FINAL")).Text(QT_TR_NOOP("Solicita Senha Leitura Manual"));
        c.Line(DBCheck_MANTER_FOCO_CLASS_FINAL, "DBCheck_MANTER_FOCO_CLASS_FINAL", Coluna("MANTER_FOCO_CLASS_FINAL")).Text(QT_TR_NOOP("Manter tela sempre em Primeiro Plano"));
        c.Line(DBCheck_INFORMAR_IDADE_CLASSIF_FINAL, "DBCheck_INFORMAR_IDADE_CLASSIF_FINAL", Coluna("INFORMAR_IDADE_CLASSIF_FINAL")).Text(QT_TR_NOOP("Informar Cronologia"));
        c.Line(DBCheck_UTILIZA_END_CLASS_FINAL, "DBCheck_UTILIZA_END_CLASS_FINAL", Coluna("UTILIZA_END_CLASS_FINAL")).Text(QT_TR_NOOP("Utiliza Endereçamento na Classificação Final"));
        c.Line(DBCheck_UTILIZA_ETIQUETAS_SIMULTANEAS, "DBCheck_UTILIZA_ETIQUETAS_SIMULTANEAS", Coluna("UTILIZA_ETIQUETAS_SIMULTANEAS")).Text(QT_TR_NOOP("Utiliza Impressão de Etiquetas Simultâneas"));
                {
            // Two printers by three cuts give six separate flags, so a cut can go to both
            // printers, to one or to neither. The names follow one pattern, IMPRIMIR_P1 or
            // IMPRIMIR_P2 and the cut.
            FormRows i = c.Group(GB_Impressoras, "GB_Impressoras", QT_TR_NOOP("Etiquetas por Impressora"));
            i.Line(DBCheck_IMPRIMIR_P1_TRASEIRO, "DBCheck_IMPRIMIR_P1_TRASEIRO", Coluna("IMPRIMIR_P1_TRASEIRO")).Text(QT_TR_NOOP("Impressora 1 - Traseiro"));
            i.Line(DBCheck_IMPRIMIR_P1_DIANTEIRO, "DBCheck_IMPRIMIR_P1_DIANTEIRO", Coluna("IMPRIMIR_P1_DIANTEIRO")).Text(QT_TR_NOOP("Impressora 1 - Dianteiro"));
            i.Line(DBCheck_IMPRIMIR_P1_PONTA_AGULHA, "DBCheck_IMPRIMIR_P1_PONTA_AGULHA", Coluna("IMPRIMIR_P1_PONTA_AGULHA")).Text(QT_TR_NOOP("Impressora 1 - Ponta de Agulha"));
            i.Line(DBCheck_IMPRIMIR_P2_TRASEIRO, "DBCheck_IMPRIMIR_P2_TRASEIRO", Coluna("IMPRIMIR_P2_TRASEIRO")).Text(QT_TR_NOOP("Impressora 2 - Traseiro"));
            i.Line(DBCheck_IMPRIMIR_P2_DIANTEIRO, "DBCheck_IMPRIMIR_P2_DIANTEIRO", Coluna("IMPRIMIR_P2_DIANTEIRO")).Text(QT_TR_NOOP("Impressora 2 - Dianteiro"));
            i.Line(DBCheck_IMPRIMIR_P2_PONTA_AGULHA, "DBCheck_IMPRIMIR_P2_PONTA_AGULHA", Coluna("IMPRIMIR_P2_PONTA_AGULHA")).Text(QT_TR_NOOP("Impressora 2 - Ponta de Agulha"));
        }
        c.Line(DBCheck_UTILIZA_APONTAMENTO_OCORRENCIA, "DBCheck_UTILIZA_APONTAMENTO_OCORRENCIA", Coluna("UTILIZA_APONTAMENTO_OCORRENCIA")).Text(QT_TR_NOOP("Utiliza Apontamento Ocorrência Qualidade"));
        c.Line(DBCheck_VALIDA_DESTINO_CAMARA, "DBCheck_VALIDA_DESTINO_CAMARA", Coluna("VALIDA_DESTINO_CAMARA")).Text(QT_TR_NOOP("Validar Destinos Permitidos na Câmara"));
        c.Line(DBCheck_UTILIZA_LIBERACAO_CAMARA, "DBCheck_UTILIZA_LIBERACAO_CAMARA", Coluna("UTILIZA_LIBERACAO_CAMARA")).Text(QT_TR_NOOP("Utiliza Controle de Liberação de Câmara"));
        c.Line(DBCheck_VALIDA_CLASSIF_FINAL_BANDA, "DBCheck_VALIDA_CLASSIF_FINAL_BANDA", Coluna("VALIDA_CLASSIF_FINAL_BANDA")).Text(QT_TR_NOOP("Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)"));
        // Off and the two versions share one column: "0" switches the automatic classification
        // off, and "1" and "2" choose the version. A test of this column for on or off has to
        // compare with 0 and not with 1.
        c.Line(DBRadio_UTILIZA_CLASS_AUTO_CARCACA, "DBRadio_UTILIZA_CLASS_AUTO_CARCACA", Coluna("UTILIZA_CLASS_AUTO_CARCACA"))
            .Text(QT_TR_NOOP("Classificação Automatizada de Carcaças"))
            .Items({QT_TR_NOOP("Desativado"), QT_TR_NOOP("Versão 1.0"), QT_TR_NOOP("Versão 2.0")}, {"0", "1", "2"}, 3);
        // F3 in these two codes checks the typed code (the logic class), so their buttons take no F3.
        c.Row(QT_TR_NOOP("Integração"), "Label_ID_API_CLASS_AUTO_CARCACA")
            .Add(DBEdit_ID_API_CLASS_AUTO_CARCACA, "DBEdit_ID_API_CLASS_AUTO_CARCACA", Coluna("ID_API_CLASS_AUTO_CARCACA"), 90)
            .Widget(B_ID_API_CLASS_AUTO_CARCACA = kit.LookupButton(TS_ClassificacaoFinal, "B_ID_API_CLASS_AUTO_CARCACA", nullptr))
            .Description(DBText_DESC_API_CLASS_AUTO_CARCACA, "DBText_DESC_API_CLASS_AUTO_CARCACA", Coluna("DESC_API_CLASS_AUTO_CARCACA"));
        // The button is made directly by the kit, with no shortcut given, and not by Lookup as in
        // the other code rows. Replacing it with the shorter form would bring back the clash over
        // F3 described above.
        c.Row(QT_TR_NOOP("Qualidade Padrão"), "Label_ID_QUALIDADE_CARCACA_IA")
            .Add(DBEdit_ID_QUALIDADE_CARCACA_IA, "DBEdit_ID_QUALIDADE_CARCACA_IA", Coluna("ID_QUALIDADE_CARCACA_IA"), 90)
            .Widget(B_ID_QUALIDADE_CARCACA_IA = kit.LookupButton(TS_ClassificacaoFinal, "B_ID_QUALIDADE_CARCACA_IA", nullptr))
            .Description(DBText_DESCR_QUAL_PADRAO_CARCACA, "DBText_DESCR_QUAL_PADRAO_CARCACA", Coluna("DESCR_QUAL_PADRAO_CARCACA"));
        c.Line(DBCheck_NAO_ALTERA_CLASSIF_PONTO_ANT, "DBCheck_NAO_ALTERA_CLASSIF_PONTO_ANT", Coluna("NAO_ALTERA_CLASSIF_PONTO_ANT")).Text(QT_TR_NOOP("Não permitir alterar dados de classificação feitos em pontos anteriores"));
        c.End();
    }
    {
        FormRows g(kit, TS_Habilitacao);
        // The approval for the European Union is one flag of the parameter row, so it is set for
        // each company. It has a page to itself although it is a single line.
        g.Line(DBCheck_HABILITADO_UE, "DBCheck_HABILITADO_UE", Coluna("HABILITADO_UE")).Text(QT_TR_NOOP("Empresa Habilitada para Exportação União Europeia"));
        g.End();
    }
}

// ---------------------------------------------------------------- tabs "Adiantamento" and "Observações"

void TCF_ParametrosCompraGadoDetalhe::CriaAdiantamento(const FormKit &kit)
{
    FormRows g(kit, TS_Adiantamento);
    // The captions of the two "Empenho" rows are kept in fields here as well, while the cost
    // object between them has a plain caption. Code that reaches for the captions can rely on
    // those two alone.
    g.Row(Label_EMPENHO_ADIANTAMENTO, QT_TR_NOOP("Empenho Compra "), "Label_EMPENHO_ADIANTAMENTO")
        .Add(DBEdit_EMPENHO_ADIANTAMENTO, "DBEdit_EMPENHO_ADIANTAMENTO", Coluna("EMPENHO_ADIANTAMENTO"), 90)
        .Lookup(B_EMPENHO_ADIANTAMENTO, "B_EMPENHO_ADIANTAMENTO")
        .Description(DBText_DESCRICAO_EMPENHO_ADIANTAMENTO, "DBText_DESCRICAO_EMPENHO_ADIANTAMENTO", Coluna("DESCRICAO_EMPENHO_ADIANTAMENTO"));
    g.Row(QT_TR_NOOP("Objeto de Custo Adiantamento"), "Label_OBJETO_CUSTO_ADIANTAMENTO")
        .Add(DBEdit_OBJETO_CUSTO_ADIANTAMENTO, "DBEdit_OBJETO_CUSTO_ADIANTAMENTO", Coluna("OBJETO_CUSTO_ADIANTAMENTO"), 90)
        .Lookup(B_OBJETO_CUSTO_ADIANTAMENTO, "B_OBJETO_CUSTO_ADIANTAMENTO")
        .Description(DBText_DESC_OBJETO_CUSTO_ADIANT, "DBText_DESC_OBJETO_CUSTO_ADIANT", Coluna("DESC_OBJETO_CUSTO_ADIANT"));
    g.Row(Label_EMPENHO_ADIANTAMENTO_ICMS, QT_TR_NOOP("Empenho Adiantamento ICMS"), "Label_EMPENHO_ADIANTAMENTO_ICMS")
            .Add(DBEdit_EMPENHO_ADIANTAMENTO_ICMS, "DBEdit_EMPENHO_ADIANTAMENTO_ICMS", Coluna("EMPENHO_ADIANTAMENTO_ICMS"), 90)
            .Lookup(B_EMPENHO_ADIANTAMENTO_ICMS, "B_EMPENHO_ADIANTAMENTO_ICMS")
            .Description(DBText_DESCRICAO_EMPENHO_ADIANT_ICMS, "DBText_DESCRICAO_EMPENHO_ADIANT_ICMS", Coluna("DESCRICAO_EMPENHO_ADIANT_ICMS"));
    // The history row has a frame of its own, as the purchase order rows have on the general tab,
    // so it can be handled apart from the rest. Its margins are zero to keep the edit in line with
    // the rows above.
    Panel_Historico = kit.Make<QFrame>(TS_Adiantamento, "Panel_Historico");
    {
        FormRows h(kit, Panel_Historico);
        h.Margins(0, 0, 0, 0);
        h.Row(QT_TR_NOOP("Histórico"), "Label_CODIGO_HISTORICO")
            .Add(DBEdit_CODIGO_HISTORICO, "DBEdit_CODIGO_HISTORICO", Coluna("CODIGO_HISTORICO"), 90)
            .Lookup(B_CODIGO_HISTORICO, "B_CODIGO_HISTORICO")
            .Description(DBText_DESCRICAO_HISTORICO, "DBText_DESCRICAO_HISTORICO", Coluna("DESCRICAO_HISTORICO"));
    }
    g.Row().Widget(Panel_Historico);
    g.End();
}

void TCF_ParametrosCompraGadoDetalhe::CriaObservacoesNota(const FormKit &kit)
{
    QLabel *rotuloMemo = nullptr;   // the caption above a memo
    FormRows g(kit, TS_ObservacoesNota);
    // The label's pointer is local because the caption is not needed after this; the label itself
    // belongs to the page and lives on.
    g.Line(rotuloMemo, "Label_OBSERVACAO_ADICIONAL").Text(QT_TR_NOOP("Dados Adicionais DANFE"));
    g.Line(DBMemo_OBSERVACAO_ADICIONAL, "DBMemo_OBSERVACAO_ADICIONAL", Coluna("OBSERVACAO_ADICIONAL"), 80);
    g.Line(DBCheck_IMPRIME_TOT_TRIBUTO_INF_NOTA, "DBCheck_IMPRIME_TOT_TRIBUTO_INF_NOTA", Coluna("IMPRIME_TOT_TRIBUTO_INF_NOTA")).Text(QT_TR_NOOP("Imprime Total dos Tributos nas Informações Complementares da Nota"));
    g.Row(QT_TR_NOOP("Descrição Valor a Pagar "), "Label_DESCRICAO_VALOR_PAGAR_NFE").Add(DBEdit_DESCRICAO_VALOR_PAGAR_NFE, "DBEdit_DESCRICAO_VALOR_PAGAR_NFE", Coluna("DESCRICAO_VALOR_PAGAR_NFE"), 260);
    g.Line(DBCheck_IMPRIME_VALOR_NFP_NFE, "DBCheck_IMPRIME_VALOR_NFP_NFE", Coluna("IMPRIME_VALOR_NFP_NFE")).Text(QT_TR_NOOP("Imprime Valor das NFP´s no DANFE"));
    // The states are listed inside the parameter window, but their flag is stored in ESTADO and is
    // not part of the parameter row. It has its own update statement and has to be saved through
    // it.
    Grid_EstadoGTA = kit.Grid(TS_ObservacoesNota, "Grid_EstadoGTA", TV_EstadoGTA, "TV_EstadoGTA", DS_EstadoGTA);
        TV_EstadoGTA->SetColumnSorting(false);
    kit.Column(TV_EstadoGTA, "TV_EstadoGTAUF", "UF", QT_TR_NOOP("UF"), 50)->SetEditing(false);
    kit.Column(TV_EstadoGTA, "TV_EstadoGTANOME", "NOME", QT_TR_NOOP("Descrição"), 220)->SetEditing(false);
    TcxGridColumn *imprimir = kit.Column(TV_EstadoGTA, "TV_EstadoGTAIMPRIME_GTA_NOTA", "IMPRIME_GTA_NOTA", QT_TR_NOOP("Imprimir"), 80);
    imprimir->SetCheckBox();
    // The tick counts from the click and does not wait until the cell is left. Without this, a
    // last click followed straight away by saving could still be pending in the cell.
    imprimir->SetImmediatePost(true);
    // No strip of buttons, as states are not added or removed here. The higher floor of 180,
    // against 110 for the production lines, shows more of the list at once.
    GB_DadosGTA = grupoDaLista(g, "GB_DadosGTA", QT_TR_NOOP("Dados GTA"), Grid_EstadoGTA, nullptr, 180);
    g.End();
}

// ---------------------------------------------------------------- language

void TCF_ParametrosCompraGadoDetalhe::RetranslateUi()
{
    // The base class goes first, as it sets the new texts. The timer is tied to this window, so if
    // the window is destroyed before the event loop comes round, the pending call is dropped and
    // does not touch a dead object.
    TF_DetailGrid5::RetranslateUi();
    // The grids' titles take the new language after the window itself: their
    // columns are widened to them once they have.
    QTimer::singleShot(0, this, [this] { params::ColunasPelosTitulos(this); });
}

void TCF_ParametrosCompraGadoDetalhe::MostraPagina(QWidget *pagina)
{
    // A page may sit inside a scroll area: the tab holds the area.
    for (QWidget *w = pagina; w; w = w->parentWidget()) {
        // A tab control keeps its pages in an inner stack, so it is the grandparent of a page and
        // not its parent. For a page in a scroll area the climb goes from the page to the viewport
        // and then to the area, and it is the area whose grandparent is the tab control.
        QWidget *pilha = w->parentWidget();
        // The index test rejects a widget that is two levels below a tab control without being one
        // of its pages, such as a button on the tab bar. The check on `pilha` covers the top of
        // the tree, where there is no parent, and the cast accepts a null pointer.
        if (auto *abas = qobject_cast<QTabWidget *>(pilha ? pilha->parentWidget() : nullptr); abas && abas->indexOf(w) >= 0) {
            // The climb stops at the nearest tab control. For TS_FunruralGeral this switches
            // PC_Funrural and leaves PC_Faturamento and PageControl1 as they are, so a deep page
            // needs one call for each level. A null page, or one outside the tabs, changes
            // nothing.
            abas->setCurrentWidget(w);
            return;
        }
    }
}
