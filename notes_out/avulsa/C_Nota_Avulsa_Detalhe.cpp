/*
 * Builds the form that shows and edits one manual outgoing note: a header, a tab control and a
 * toolbar, with the datasets behind them. The note itself is not queried here, since the header
 * and the first two tabs bind to the data source of the owning list form. The other tabs each have
 * their own query, keyed by SEQUENCIAL_NOTA_SAIDA and shown in a read-only grid, most with a row
 * of buttons below. For the items, one column table feeds the select, insert and update
 * statements, which keeps the three in step. Datasets are made before the controls that bind to
 * them.
 */
#include "notes_out/avulsa/C_Nota_Avulsa_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/C_Nota_Avulsa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The stored columns of an item, as its insert and update statements write them.
const char *const kColunasItem[] = {
    "SEQUENCIAL_ITEM_NOTA_SERVICO",
    "SEQUENCIAL_NOTA_SAIDA",
    "DESCRICAO",
    "QUANTIDADE",
    "VALOR_UNITARIO",
    "VALOR_TOTAL",
    "INSS",
    "IRRF",
    "IPI",
    "ICMS",
    "CODIGO_UNIDADE_MEDIDA",
    "CODIGO_SITUACAO_TRIBUTARIA",
    "PESO",
    "REDUCAO_BASE_ICMS",
    "DESCONTO_VALOR",
    "IPI_VALOR",
    "CODIGO_PRODUTO",
    "SEQUENCIAL_PRODUTO",
    "ISS",
    "TIPO",
    "CODIGO_NATUREZA_OPERACAO",
    "VALOR_UNITARIO_PAUTA",
    "ID_BEM",
    "ID_TIPO_BAIXA_BEM",
    "OBSERVACAO_BAIXA_BEM",
    "CODIGO_OBJETO_CUSTO_BEM",
    "ID_LOCAL_BEM",
    "RESPONSAVEL_BEM",
    "OBSERVACAO_LOCAL_BEM",
    "CODIGO_MATERIAL",
    "SITUACAO_TRIBUTARIA_IPI",
    "BASE_CALCULO_ICMS",
    "ALIQUOTA_ICMS_NFE",
    "VALOR_ICMS_NFE",
    "BASE_CALCULO_IPI",
    "ALIQUOTA_IPI_NFE",
    "VALOR_IPI_NFE",
    "BASE_CALCULO_ICMS_ST",
    "VALOR_ICMS_ST",
    "BASE_CALCULO_PIS",
    "ALIQUOTA_PERCENTUAL_PIS",
    "VALOR_PIS_NFE",
    "BASE_CALCULO_COFINS",
    "ALIQUOTA_PERCENTUAL_COFINS",
    "VALOR_COFINS_NFE",
    "SITUACAO_TRIBUTARIA_PIS",
    "SITUACAO_TRIBUTARIA_COFINS",
    "MODALIDADE_ICMS_ST",
    "MODALIDADE_ICMS",
    "ALIQUOTA_ICMS_ST",
    "REDUCAO_BASE_ICMS_ST",
    "CODIGO_ALMOXARIFADO",
    "CODIGO_PRODUTO_ANP",
    "UF_CONSUMO",
    "DESPESAS_ACESSORIAS",
    "ID_NATUREZA_RECEITA_PIS_COFINS",
    "ID_OBSERVACAO_PIS_COFINS",
    "BASE_CALCULO_ISS",
    "VALOR_ISS",
    "IVA_INCISO",
    "CODIGO_NCM",
    "BASE_CALCULO_ICMS_UF_DESTINO",
    "DESCONTO_PERCENTUAL",
    "ALIQUOTA_CREDITO_PRESUMIDO_MT",
    "ALIQUOTA_ICMS_INTER",
    "ALIQ_ICMS_INTERNA_UF_DESTINO",
    "PERCENTUAL_COMBATE_POBREZA",
    "PERCENTUAL_ICMS_INTER_PART",
    "VALOR_COMBATE_POBREZA",
    "VALOR_ICMS_INTER_UF_DESTINO",
    "VALOR_ICMS_INTER_UF_REM",
    "ALIQ_INT_REDUCAO_DEST_DIFAL",
    "NUMERO_DRAWNBACK",
    "DESCRICAO_PRODUTO_ANP",
    "FORMATO_ICMS_ST_RETIDO",
    "BASE_CALCULO_ICMS_ST_RETIDO",
    "ALIQUOTA_ICMS_ST_RETIDO",
    "ALIQUOTA_RED_ICMS_ST_RETIDO",
    "VALOR_ICMS_ST_RETIDO",
    "ALIQUOTA_DESONERACAO",
    "VALOR_DESONERACAO",
    "ICMS_DIFERIDO",
    "FORMA_CALCULO_DIFAL",
    "ALIQUOTA_CREDITO_PRESUMIDO",
    "ALIQUOTA_RETENCAO",
    "COD_AJUSTE_CREDITO_PRESUMIDO",
    "ID_HISTORICO_CRED_PRESUMIDO",
    "COD_AJUSTE_PRESUMIDO_APURACAO",
    "MOTIVO_DESONERACAO_ICMS",
    "COD_AJUSTE_ICMS_DESONERADO",
    "POSSUI_RESOLUCAO_ICMS_SEFAZ",
    "BASE_ICMS_MANUAL",
    "BASE_ICMS_ST_MANUAL",
    "BASE_PIS_MANUAL",
    "BASE_COFINS_MANUAL",
    "QBCMONORETEN",
    "ADREMICMSRETEN",
    "VICMSMONORETEN",
    "MOTREDADREM",
    "VICMSMONOOP",
    "VICMSMONODIF",
    "QBCMONORET",
    "ADREMICMSRET",
    "VICMSMONORET",
    "PERCENTUAL_DESTINO",
    "PERCENTUAL_INDICE_MISTURA"
};

// Read as 0 when null (9 for MOTREDADREM), and stored so.
bool ZeroQuandoNulo(const QString &c)
{
    // These five columns get the same null rule on both sides: SqlItens reads a null as 0 and
    // ValorGravado writes a null as 0. MOTREDADREM has a different default and is tested
    // separately by both callers. PERCENTUAL_INDICE_MISTURA is absent because only its reading
    // falls back to 0; it is written as the plain parameter.
    return c == QLatin1String("POSSUI_RESOLUCAO_ICMS_SEFAZ") || c == QLatin1String("BASE_ICMS_MANUAL") ||
           c == QLatin1String("BASE_ICMS_ST_MANUAL") || c == QLatin1String("BASE_PIS_MANUAL") ||
           c == QLatin1String("BASE_COFINS_MANUAL");
}

// Gives the SQL text that stands for a column's value in the insert and update. CODIGO_NCM gives
// ":CODIGO_NCM", while BASE_ICMS_MANUAL gives "COALESCE(CAST(:BASE_ICMS_MANUAL AS numeric), 0)".
// The parameter always carries the column's own name, which is why SqlItens has to return a field
// of that same name.
QString ValorGravado(const QString &c)
{
    // The cast gives the parameter a definite type, so the server can resolve the expression even
    // when the value sent is null.
    if (ZeroQuandoNulo(c))
        return QStringLiteral("COALESCE(CAST(:%1 AS numeric), 0)").arg(c);
    if (c == QLatin1String("MOTREDADREM"))
        return QStringLiteral("COALESCE(CAST(:%1 AS numeric), 9)").arg(c);
    return QLatin1Char(':') + c;
}

// Turns kColunasItem into the select list of the item query and adds the descriptions the grid and
// dialogs display. Every wrapped column is given its original name back with AS, because the write
// statements look for their parameters under those names. A column added to kColunasItem therefore
// appears in reading, inserting and changing at once, and must exist in ITEM_NOTA_SERVICO.
QString SqlItens()
{
    QStringList lista;
    for (const char *c : kColunasItem) {
        const QString col = QLatin1String(c);
        // A longer description arrives as its first 200 characters. The alias is needed because
        // SUBSTR would otherwise lose the column name.
        if (col == QLatin1String("DESCRICAO"))
            lista << QStringLiteral("SUBSTR(I.DESCRICAO, 1, 200) AS DESCRICAO");
        else if (ZeroQuandoNulo(col) || col == QLatin1String("PERCENTUAL_INDICE_MISTURA"))
            lista << QStringLiteral("COALESCE(I.%1, 0) AS %1").arg(col);
        else if (col == QLatin1String("MOTREDADREM"))
            lista << QStringLiteral("COALESCE(I.%1, 9) AS %1").arg(col);
        else
            lista << QStringLiteral("I.") + col;
    }
    // CONTADOR is worked out on reading and not stored: items with keys 70, 75 and 90 show as 1, 2
    // and 3, and once 75 is gone, 90 shows as 2. The window and the final ORDER BY use the same
    // key, so the numbers run down the grid in order. The joins are all left joins, so an item
    // without an asset, product or warehouse still appears, with null descriptions.
    // OPERACAO_ST_DIEF is selected separately because it is not in kColunasItem, yet the update
    // needs it as a field.
    return QStringLiteral(
               "SELECT /*PRG# 4488*/ ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO) AS CONTADOR,\n"
               "       %1, I.OPERACAO_ST_DIEF,\n"
               "       U.DESCRICAO AS UNIDADE_MEDIDA, ST.DESCRICAO AS DESCRICAO_SITUACAO_TRIBUTARIA,\n"
               "       NO.NOME AS DESCRICAO_NATUREZA_OPERACAO, B.CODIGO_BEM, B.DESCRICAO AS DESC_BEM,\n"
               "       TB.DESCRICAO AS DESC_TIPO_BAIXA, OC.DESCRICAO AS DESC_OBJETO_CUSTO, L.DESCRICAO AS DESC_LOCAL,\n"
               "       SI.DESCRICAO AS DESCRICAO_SITUACAO_IPI, SP.DESCRICAO AS DESCRICAO_SITUACAO_PIS,\n"
               "       SC.DESCRICAO AS DESCRICAO_SITUACAO_COFINS, P.ID_CLASSIFICACAO_FISCAL, CF.UNIDADE_TRIBUTAVEL,\n"
               "       A.DESCRICAO AS DESCRICAO_ALMOXARIFADO\n"
               "  FROM ORVIK_MAT.ITEM_NOTA_SERVICO I\n"
               "  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA\n"
               "  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
               "  LEFT JOIN ORVIK_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO\n"
               "  LEFT JOIN ORVIK_FIS.BEM B ON B.ID_BEM = I.ID_BEM\n"
               "  LEFT JOIN ORVIK_FIS.TIPO_BAIXA_BEM TB ON TB.ID_TIPO_BAIXA_BEM = I.ID_TIPO_BAIXA_BEM\n"
               "  LEFT JOIN ORVIK_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM\n"
               "  LEFT JOIN ORVIK_FIS.LOCAL L ON L.ID_LOCAL = I.ID_LOCAL_BEM\n"
               "  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI\n"
               "  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_TRIBUTARIA = I.SITUACAO_TRIBUTARIA_PIS\n"
               "  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SC ON SC.CODIGO_SITUACAO_TRIBUTARIA = I.SITUACAO_TRIBUTARIA_COFINS\n"
               "  LEFT JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "  LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
               "  LEFT JOIN ORVIK_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
               " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO")
        .arg(lista.join(QStringLiteral(",\n       ")));
}

// Writes the three statements by hand from kColunasItem because the insert and the update do not
// cover the same columns. The joined descriptions appear in none of them, as they belong to other
// tables.
void ConfiguraUpdateItens(UpdateSql &u)
{
    // The names and values grow together in one loop, so the nth name in the insert always meets
    // the nth value. The third list holds the assignments of the update.
    QStringList nomes, valores, sets;
    for (const char *c : kColunasItem) {
        const QString col = QLatin1String(c);
        nomes << col;
        valores << ValorGravado(col);
        // The key is part of the insert but is not reassigned by an update, which finds its row by
        // that key.
        if (col != QLatin1String("SEQUENCIAL_ITEM_NOTA_SERVICO"))
            sets << col + QStringLiteral(" = ") + ValorGravado(col);
    }
    // OPERACAO_ST_DIEF is written by a change only.
    sets << QStringLiteral("OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF");
    // Passing both lists to a single arg call fills %1 and %2 in one pass, so text inserted for
    // one is not searched for the other.
    u.InsertSQL.SetText(QStringLiteral("INSERT INTO /*PRG# 4488*/ ORVIK_MAT.ITEM_NOTA_SERVICO (%1)\nVALUES (%2)")
                      .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The row is found through the OLD_ parameter, which is distinct from the plain key parameter
    // used by the insert.
    u.ModifySQL.SetText(QStringLiteral("UPDATE /*PRG# 4488*/ ORVIK_MAT.ITEM_NOTA_SERVICO SET %1\n"
                                 " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO")
                      .arg(sets.join(QStringLiteral(",\n  "))));
    u.DeleteSQL.SetText(QStringLiteral("DELETE FROM /*PRG# 4488*/ ORVIK_MAT.ITEM_NOTA_SERVICO\n"
                                 " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO"));
}

// One grid column: the dataset field it shows, its untranslated title and its width. The title
// must be wrapped in QT_TR_NOOP where it is written, since it is translated later from this text.
struct Coluna {
    const char *campo;
    const char *titulo;
    int largura;
};

// Makes a tab's grid, bound to its data source and closed to typing, so changes to the rows have
// to come from elsewhere than the cells. The column is added with an empty caption and named
// afterwards through SetColumnCaption, which receives the translation context together with the
// source text. The caller places the returned grid in a layout.
TDBGrid *Grade(const FormKit &kit, QWidget *pagina, const QString &nome, DataSource *ds,
               std::initializer_list<Coluna> colunas)
{
    auto *grid = kit.Make<TDBGrid>(pagina, nome);
    grid->SetDataSource(ds);
    grid->setReadOnly(true);
    for (const Coluna &c : colunas)
        SetColumnCaption(grid, grid->AddColumn(QLatin1String(c.campo), QString(), c.largura), kit.Context(), c.titulo);
    return grid;
}

// One button of a row. The first entry is the address of the form's member, so that Botoes can
// store the button it makes there; the last one may be null.
struct Botao {
    orvik::SpeedButton **botao;
    const char *nome;
    const char *titulo;
    const char *dica;
};

// A row of buttons under a tab's grid.
void Botoes(const FormKit &kit, QWidget *pagina, QVBoxLayout *l, std::initializer_list<Botao> botoes)
{
    auto *linha = new QHBoxLayout;
    for (const Botao &b : botoes) {
        *b.botao = kit.TextButton(pagina, QLatin1String(b.nome), b.titulo, 100);
        // A null text means no hint, as with the add, change and remove buttons of the taxation
        // tab.
        if (b.dica)
            kit.Hint(*b.botao, b.dica);
        linha->addWidget(*b.botao);
    }
    // The stretch takes up the remaining width and keeps the buttons at the left.
    linha->addStretch(1);
    l->addLayout(linha);
}

} // namespace

// Runs in a fixed order: data source, queries, toolbar, header, tabs, menu entries. Later steps
// use pointers set by earlier ones, so a block can't be moved above the dataset or panel it refers
// to. The queries are only prepared with their text here; the constructor fills in no parameter
// and opens none of them.
TCF_Nota_Avulsa_Detalhe::TCF_Nota_Avulsa_Detalhe(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName("F_Nota_Avulsa_Detalhe");
    resize(900, 660);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes da Nota Fiscal de Saída Manual"));
    // The note's data source is borrowed from the list form, so the controls here show and change
    // the list's current row. With an owner of another type the cast gives null and DS_Nota_Saida
    // is left as it was.
    if (auto *lista = qobject_cast<TCF_Nota_Avulsa *>(owner))
        DS_Nota_Saida = lista->DS_Nota_Saida;
    // Shorthand for binding a control to a field of the note. It reads DS_Nota_Saida at each call,
    // so it must not be called before the owner's data source has been taken over above.
    const auto B = [this](const char *campo) { return Bind{DS_Nota_Saida, QLatin1String(campo)}; };

    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "SELECT imprime_frete_nota, utiliza_selo_fiscal, percentual_base, serie, especie,\n"
                                "       COALESCE(controla_numeracao_nota, 0) AS controla_numeracao_nota,\n"
                                "       serie_nfe_sai_produtor_rural, especie_nfe_sai_produtor_rural, versao_xml_nfe\n"
                                "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Reads the state from the stored note, so a state changed on screen but not yet saved does
    // not show up here.
    Q_UF = kit.NewQuery("Q_UF", "SELECT UF AS UF_CLIENTE_FORNECEDOR FROM ORVIK_MAT.NOTA_SAIDA\n"
                                " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    // 'C' stands for modality 0 and 'F' for 1; the others by their number.
    Q_ModalidadeFrete = kit.NewQuery("Q_ModalidadeFrete",
                                     "SELECT CASE MODALIDADE WHEN 0 THEN 'C' WHEN 1 THEN 'F' ELSE CAST(MODALIDADE AS varchar) END"
                                     " AS TIPO_FRETE,\n"
                                     "       SUBSTR(MODALIDADE || ' - ' || DESCRICAO, 1, 120) AS DESCRICAO\n"
                                     "  FROM ORVIK_FIS.MODALIDADE_FRETE_NFE\n"
                                     " WHERE CAST(:TODAS AS integer) = 1 OR MODALIDADE IN (0, 1, 2, 3, 4, 9)\n"
                                     " ORDER BY MODALIDADE",
                                     &DS_ModalidadeFrete);
    Q_Item_Servico = kit.NewQuery("Q_Item_Servico", SqlItens(), &DS_Item_Servico);
    // Item changes are held in memory until the updates are applied, so an added or changed item
    // is not in the database straight away. Anything that reads ITEM_NOTA_SERVICO on the server
    // sees it only after that.
    Q_Item_Servico->CachedUpdates = true;
    Upd_Item_Servico = new UpdateSql(this);
    Upd_Item_Servico->setObjectName("Upd_Item_Servico");
    // The statements are set by hand here, whereas the taxation and container queries get theirs
    // from NewUpdateSql, because only the items need different columns for insert and update.
    ConfiguraUpdateItens(*Upd_Item_Servico);
    // The link is made in both directions: the query knows which object writes its rows, and that
    // object knows which dataset supplies the values.
    Q_Item_Servico->UpdateObject = Upd_Item_Servico;
    Upd_Item_Servico->SetDataSet(Q_Item_Servico);
    // Titles are found through RELACIONAMENTO_TITULO_RECEBER and not through a column of the
    // title, so one that has no relation row for the note is not listed. VALOR_LIQUIDO treats
    // nulls as 0: a value of 500.00 with nothing received gives 500.00, and with 200.00 received
    // gives 300.00. Representative and settlement date come from database functions called for
    // each row.
    Q_Titulo_Receber = kit.NewQuery(
        "Q_Titulo_Receber",
        "SELECT /*PRG# 4488*/ T.*, E.CODIGO_ESPECIE, E.DESCRICAO AS DESCRICAO_ESPECIE_TITULO,\n"
        "       C.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, G.DESCRICAO AS DESCRICAO_EMPENHO,\n"
        "       SUBSTR(ORVIK_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) AS DESCRICAO_TITULO,\n"
        "       SUBSTR(ORVIK_FIN.DESCRICAO_REPRESENTANTE(COALESCE(T.CODIGO_REPRESENTANTE, 0)), 1, 40)"
        " AS RAZAO_SOCIAL_REPRESENTANTE,\n"
        "       EO.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA_ORIGEM,\n"
        "       ORVIK_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER) AS DATA_LIQUIDACAO,\n"
        "       COALESCE(T.VALOR, 0) - COALESCE(T.VALOR_RECEBIDO, 0) AS VALOR_LIQUIDO,\n"
        "       I.DESCRICAO AS DESCRICAO_INDICE, EC.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA\n"
        "  FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  LEFT JOIN ORVIK_GER.EMPENHO G ON G.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        "  LEFT JOIN ORVIK_FIS.EMPRESA EO ON EO.CODIGO_EMPRESA = T.CODIGO_EMPRESA_ORIGEM\n"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER",
        &DS_Titulo_Receber);
    // The work is done by a database function called from a SELECT, so it runs when this query is
    // opened, and opening it again runs it again. It reads the database, so pending changes to the
    // note have to be applied first to count.
    Q_Gera_Titulo = kit.NewQuery("Q_Gera_Titulo",
                                 "SELECT pkg_nota_saida.gerar_titulo_nota_saida_avulsa(:SEQUENCIAL_NOTA_SAIDA)");
    // Taxation types other than 1, 2, 3 and 5 get a null description. The tax type and the
    // operation nature are inner joins, so a row lacking either one is left out of the list.
    Q_Tributacao = kit.NewQuery(
        "Q_Tributacao",
        "SELECT /*PRG# 4488*/ T.*,\n"
        "       CASE T.CODIGO_TIPO_TRIBUTACAO WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'\n"
        "            WHEN 5 THEN 'Substituição' END AS DESCRICAO_TIPO_TRIBUTACAO,\n"
        "       TI.DESCRICAO AS DESCRICAO_TIPO_IMPOSTO, NO.NOME AS NOME_NATUREZA_OPERACAO,\n"
        "       T.CODIGO_NATUREZA_OPERACAO || ' - ' || NO.NOME AS CODIGO_NOME_NATUREZA_OPERACAO\n"
        "  FROM ORVIK_FIS.TRIBUTACAO_SAIDA T\n"
        "  JOIN ORVIK_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        "  JOIN ORVIK_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        " ORDER BY T.SEQUENCIAL_TRIBUTACAO_SAIDA",
        &DS_Tributacao);
    // Only columns of TRIBUTACAO_SAIDA are listed; the descriptions from the joins can't be
    // written back. The returned object is not kept in a member, and the form is passed as its
    // owner.
    NewUpdateSql(this, Q_Tributacao,
                 {"ORVIK_FIS.TRIBUTACAO_SAIDA",
                  {"SEQUENCIAL_TRIBUTACAO_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_NATUREZA_OPERACAO", "CODIGO_TIPO_IMPOSTO",
                   "CODIGO_TIPO_TRIBUTACAO", "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO", "OBSERVACOES",
                   "ALIQUOTA_ICMS_CORRESP"},
                  {"SEQUENCIAL_TRIBUTACAO_SAIDA"}});
    // Like Q_Gera_Titulo, this does its work on opening, through a function call in the SELECT.
    Q_Gera_Tributacao = kit.NewQuery("Q_Gera_Tributacao",
                                     "SELECT pkg_tributacao_saida.gera_tributacao_nota_avulsa(:SEQUENCIAL_NOTA_SAIDA)");
    // No update statements are attached: divergences are shown here and not edited.
    Q_Divergencias = kit.NewQuery("Q_Divergencias",
                                  "SELECT /*PRG# 4488*/ * FROM ORVIK_MAT.NOTA_SAIDA_DIVERGENCIA\n"
                                  " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                  " ORDER BY ID_NOTA_SAIDA_DIVERGENCIA",
                                  &DS_Divergencias);
    // Documents of the system, then keys of documents issued by others.
    Q_NotaSaidaDocumentos = kit.NewQuery(
        "Q_NotaSaidaDocumentos",
        "SELECT D.ID_NOTA_SAIDA_DOCUMENTOS, CASE WHEN NF.TIPO_DOCUMENTO = 0 THEN 'Entrada' ELSE 'Saída' END AS TIPO,\n"
        "       M.CODIGO AS MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO AS NOTA, NF.CATEGORIA,\n"
        "       NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.CHAVE_ACESSO\n"
        "  FROM ORVIK_MAT.NOTA_SAIDA_DOCUMENTOS D\n"
        "  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL_REFERENCIADA\n"
        "  LEFT JOIN ORVIK_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO = NF.MODELO\n"
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        "UNION ALL\n"
        "SELECT D.ID_NOTA_SAIDA_DOCUMENTOS, 'Terceiro', CASE WHEN LENGTH(D.CHAVE_ACESSO) = 44 THEN SUBSTR(D.CHAVE_ACESSO, 21, 2) END,\n"
        "       'NFe', CASE WHEN LENGTH(D.CHAVE_ACESSO) = 44 THEN SUBSTR(D.CHAVE_ACESSO, 23, 3) END,\n"
        "       CASE WHEN LENGTH(D.CHAVE_ACESSO) = 44\n"
        "            THEN CAST(CAST(SUBSTR(D.CHAVE_ACESSO, 26, 9) AS numeric) AS varchar) END,\n"
        "       NULL, NULL, NULL, D.CHAVE_ACESSO\n"
        "  FROM ORVIK_MAT.NOTA_SAIDA_DOCUMENTOS D\n"
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.ID_NOTA_FISCAL_REFERENCIADA IS NULL\n"
        "   AND D.CHAVE_ACESSO IS NOT NULL\n"
        " ORDER BY 1",
        &DS_NotaSaidaDocumentos);
    Q_Container = kit.NewQuery("Q_Container",
                               "SELECT * FROM ORVIK_MAT.NOTA_SAIDA_ORDEM_SERVICO\n"
                               " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA ORDER BY ID_NOTA_SAIDA_ORDEM_SERVICO",
                               &DS_Container);
    // ID_NOTA_SAIDA_ORDEM_SERVICO is the key that finds a row again, so a new row needs its own
    // value there before it can be changed or removed.
    NewUpdateSql(this, Q_Container,
                 {"ORVIK_MAT.NOTA_SAIDA_ORDEM_SERVICO",
                  {"ID_NOTA_SAIDA_ORDEM_SERVICO", "SEQUENCIAL_NOTA_SAIDA", "NUMERO_OS", "NUMERO_CONTAINER", "TIPO_CONTAINER"},
                  {"ID_NOTA_SAIDA_ORDEM_SERVICO"}});

    b_conferir_nota = kit.Button(ToolBar1, "b_conferir_nota", QT_TR_NOOP("Fec&har"),
                                 QT_TR_NOOP("Efetua o Fechamento da Nota Fiscal"));
    B_Cancela = kit.Button(ToolBar1, "B_Cancela", QT_TR_NOOP("Cance&la"), QT_TR_NOOP("Efetua o Cancelamento da Nota Fiscal"));
    Fechar1 = NewMenuItem(PopupMenu1, "Fechar1", QKeySequence(Qt::CTRL | Qt::Key_R));
    kit.Caption(Fechar1, QT_TR_NOOP("Fecha&r"));
    // The menu entry has no logic of its own and presses the toolbar button. Testing isEnabled
    // keeps Ctrl+R from closing a note while the button is disabled.
    Fechar1->OnClick = [this](QObject *) {
        if (b_conferir_nota->isEnabled())
            b_conferir_nota->Click();
    };

    // Relies on the base form having set a QVBoxLayout; the cast is not checked.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    Panel_Cabecalho = kit.Make<QFrame>(this, "Panel_Cabecalho");
    auto *colunas = new QHBoxLayout(Panel_Cabecalho);
    colunas->setContentsMargins(0, 0, 0, 0);
    auto *esquerda = kit.Make<QFrame>(Panel_Cabecalho, "Panel_Nota");
    auto *direita = kit.Make<QFrame>(Panel_Cabecalho, "Panel_Destinatario");
    // Equal stretch factors split the header into two halves of the same width.
    colunas->addWidget(esquerda, 1);
    colunas->addWidget(direita, 1);
    FormRows cab(kit, esquerda);
    // The usual pattern of a row: an edit holding the code, a lookup button, and a text showing
    // the description from the same note row. Add stores each new control in the member passed to
    // it, so those members can't be used before their row is built.
    cab.Row(QT_TR_NOOP("Categoria"))
        .Add(DBEdit17, "DBEdit17", B("SEQUENCIAL_CATEGORIA_PEDIDO"), 70)
        .Lookup(B_Categoria, "B_Categoria")
        .Add(DBText_Categoria, "DBText_Categoria", B("DESCRICAO_CATEGORIA"));
    cab.Row(QT_TR_NOOP("Espécie / Série"))
        .Add(DBEdit_ESPECIE, "DBEdit_ESPECIE", B("ESPECIE"), 60)
        .Add(DBEdit5, "DBEdit5", B("SERIE"), 50);
    cab.Row(QT_TR_NOOP("Número"))
        .Add(DBEdit2, "DBEdit2", B("NOTA_SAIDA"), 90)
        .Add(Label_a, "Label_a")
        .Add(DBEdit_NUMERO_COMPLEMENTO, "DBEdit_NUMERO_COMPLEMENTO", B("NUMERO_COMPLEMENTO"), 90)
        .Add(DBCheck_NOTA_MANUAL, "DBCheck_NOTA_MANUAL", B("NOTA_MANUAL"));
    kit.Caption(Label_a, QT_TR_NOOP("a"));
    kit.Caption(DBCheck_NOTA_MANUAL, QT_TR_NOOP("Nota Impressa Manualmente"));
    // NOTA_MANUAL is stored as 1 when ticked and 0 when unticked; these texts must match the
    // values in the database for the box to show its state.
    DBCheck_NOTA_MANUAL->SetValueChecked("1");
    DBCheck_NOTA_MANUAL->SetValueUnchecked("0");
    cab.Row(QT_TR_NOOP("Chave de Acesso"))
        .Add(DBEdit_CHAVE_ACESSO_NFE, "DBEdit_CHAVE_ACESSO_NFE", B("CHAVE_ACESSO_NFE"), 330);
    cab.End();
    FormRows dest(kit, direita);
    dest.Row(QT_TR_NOOP("Destinatário"))
        .Add(DBEdit_CODIGO_CLIENTE, "DBEdit_CODIGO_CLIENTE", B("CODIGO_CLIENTE"), 70)
        .Lookup(B_Cliente, "B_Cliente")
        .Add(DBText_Cliente, "DBText_Cliente", B("RAZAO_SOCIAL_CLIENTE"))
        .Add(DBText_UF_Cliente, "DBText_UF_Cliente", B("ESTADO_CLIENTE"));
    // This form of Row also keeps the label in a member, so that later code can reach it along
    // with the controls beside it. The plain rows leave their label unnamed.
    dest.Row(Label_Propriedade, QT_TR_NOOP("Propriedade Rural"), "Label_Propriedade")
        .Add(DBEdit13, "DBEdit13", B("ID_PROPRIEDADE_RURAL"), 70)
        .Lookup(B_Propriedade, "B_Propriedade")
        .Add(DBText_Propriedade, "DBText_Propriedade", B("DESCRICAO"));
    // NUMERO_PEDIDO is not among the columns Upd_Nota_Saida writes; SEQUENCIAL_PEDIDO is. Code
    // that changes the order number must set that field too, or the link is not saved.
    dest.Row(Label_Pedido, QT_TR_NOOP("Pedido"), "Label_Pedido")
        .Add(DBEdit_NUMERO_PEDIDO, "DBEdit_NUMERO_PEDIDO", B("NUMERO_PEDIDO"), 70)
        .Lookup(B_Pedido, "B_Pedido")
        .Add(DBText_EmissaoPedido, "DBText_EmissaoPedido", B("EMISSAO_PEDIDO"));
    // The activity fields sit in a panel of their own with a separate row builder, so they can be
    // shown or hidden as one.
    PainelAtividade = kit.Make<QFrame>(direita, "PainelAtividade");
    {
        FormRows at(kit, PainelAtividade);
        // Without margins of its own, the inner panel adds no extra indent to the rows around it.
        at.Margins(0, 0, 0, 0);
        at.Row(QT_TR_NOOP("Código Atividade"))
            .Add(DBEdit_CODIGO_ATIVIDADE_SERVICO, "DBEdit_CODIGO_ATIVIDADE_SERVICO", B("CODIGO_ATIVIDADE_SERVICO"), 70)
            .Lookup(B_Atividade, "B_Atividade")
            .Add(DBText_Atividade, "DBText_Atividade", B("DESCRICAO_COD_ATIVIDADE"));
        at.End();
    }
    // The finished panel enters the outer form as a single row across three columns.
    dest.Row().Widget(PainelAtividade).Span(3);
    dest.End();
    formLayout->addWidget(Panel_Cabecalho);

    // Pages appear in the order in which they are created here. The pages are made first and
    // filled in the blocks below.
    PageControl1 = kit.Tabs(this, "PageControl1");
    formLayout->addWidget(PageControl1, 1);
    TabSheet1 = kit.Page(PageControl1, "TabSheet1", QT_TR_NOOP("Corpo da Nota"));
    TabSheet2 = kit.Page(PageControl1, "TabSheet2", QT_TR_NOOP("Transportador/Volumes"));
    TabSheetItens = kit.Page(PageControl1, "TabSheetItens", QT_TR_NOOP("Itens"));
    TabSheetTitulos = kit.Page(PageControl1, "TabSheetTitulos", QT_TR_NOOP("Títulos"));
    TabSheetTributacao = kit.Page(PageControl1, "TabSheetTributacao", QT_TR_NOOP("Tributação"));
    TabSheetDivergencias = kit.Page(PageControl1, "TabSheetDivergencias", QT_TR_NOOP("Divergências"));
    TabSheetDocumentos = kit.Page(PageControl1, "TabSheetDocumentos", QT_TR_NOOP("Documentos Referenciados"));
    TabSheetContainer = kit.Page(PageControl1, "TabSheetContainer", QT_TR_NOOP("Container"));

    // "Corpo da Nota": values on the left, payment and observations on the right.
    {
        // This layout is filled before it belongs to a page; it is attached to TabSheet1 at the
        // end of the block. The frames inside already have TabSheet1 as parent.
        auto *corpo = new QHBoxLayout;
        auto *valores = kit.Make<QFrame>(TabSheet1, "Panel_Valores");
        auto *pagamento = kit.Make<QFrame>(TabSheet1, "Panel_Pagamento");
        corpo->addWidget(valores, 1);
        corpo->addWidget(pagamento, 1);
        FormRows v(kit, valores);
        v.Row(QT_TR_NOOP("Moeda"))
            .Add(DBEdit_CODIGO_INDICE, "DBEdit_CODIGO_INDICE", B("CODIGO_INDICE"), 60)
            .Lookup(B_Indice, "B_Indice")
            .Add(DBText_Indice, "DBText_Indice", B("DESCRICAO_INDICE"));
        v.Row(QT_TR_NOOP("Data Saída")).Add(DBEdit_DATA_SAIDA, "DBEdit_DATA_SAIDA", B("DATA_SAIDA"), 110);
        v.Row(QT_TR_NOOP("Data Emissão")).Add(DBEdit_DATA_EMISSAO, "DBEdit_DATA_EMISSAO", B("DATA_EMISSAO"), 110);
        v.Row(QT_TR_NOOP("Total Produtos")).Add(DBEdit_TOTAL_PRODUTOS, "DBEdit_TOTAL_PRODUTOS", B("TOTAL_PRODUTOS"), 120);
        v.Row(QT_TR_NOOP("Valor Total")).Add(DBEdit_VALOR_TOTAL, "DBEdit_VALOR_TOTAL", B("VALOR_TOTAL"), 120);
        v.Row(QT_TR_NOOP("Frete")).Add(DBEdit_FRETE, "DBEdit_FRETE", B("FRETE"), 120);
        v.Row(QT_TR_NOOP("Valor IPI")).Add(DBEdit_VALOR_IPI, "DBEdit_VALOR_IPI", B("VALOR_IPI"), 120);
        v.Row(QT_TR_NOOP("Alíquota Frete")).Add(DBEdit_ALIQUOTA_FRETE, "DBEdit_ALIQUOTA_FRETE", B("ALIQUOTA_FRETE"), 120);
        v.Row(QT_TR_NOOP("Despesas Acessórias"))
            .Add(DBEdit_DESPESAS_ACESSORIAS, "DBEdit_DESPESAS_ACESSORIAS", B("DESPESAS_ACESSORIAS"), 120);
        v.Row(QT_TR_NOOP("Valor ICMS ST")).Add(DBEdit_VALOR_ICMS_ST, "DBEdit_VALOR_ICMS_ST", B("VALOR_ICMS_ST"), 120);
        v.Row(Label_Desconto, QT_TR_NOOP("Desconto"), "Label_Desconto")
            .Add(DBEdit_DESCONTO_VALOR, "DBEdit_DESCONTO_VALOR", B("DESCONTO_VALOR"), 120);
        v.End();
        // IPI, ICMS ST and discount can be seen here but not typed. The calls have to come after
        // the rows, as Add creates the edits.
        DBEdit_VALOR_IPI->setReadOnly(true);
        DBEdit_VALOR_ICMS_ST->setReadOnly(true);
        DBEdit_DESCONTO_VALOR->setReadOnly(true);
        FormRows p(kit, pagamento);
        // The code shown here is for display and entry only: the note's update writes
        // SEQUENCIAL_CONDICAO_PAGAMENTO and not CODIGO_CONDICAO_PAGAMENTO. Whoever changes the
        // code must also set the sequence number, otherwise the old condition stays stored.
        p.Row(QT_TR_NOOP("Condição Pagamento"))
            .Add(DBEdit_CODIGO_CONDICAO_PAGAMENTO, "DBEdit_CODIGO_CONDICAO_PAGAMENTO", B("CODIGO_CONDICAO_PAGAMENTO"), 60)
            .Lookup(B_CondicaoPagamento, "B_CondicaoPagamento")
            .Add(DBText_CondicaoPagamento, "DBText_CondicaoPagamento", B("DESCRICAO_CONDICAO_PAGAMENTO"));
        p.Row(QT_TR_NOOP("Espécie Cobrança"))
            .Add(DBEdit_ID_ESPECIE_COBRANCA, "DBEdit_ID_ESPECIE_COBRANCA", B("ID_ESPECIE_COBRANCA"), 60)
            .Lookup(B_EspecieCobranca, "B_EspecieCobranca")
            .Add(DBText_EspecieCobranca, "DBText_EspecieCobranca", B("DESCRICAO_ESPECIE_COBRANCA"));
        p.Row(Label_Selo, QT_TR_NOOP("Selo Fiscal"), "Label_Selo")
            .Add(DBEdit_SELO_FISCAL, "DBEdit_SELO_FISCAL", B("SELO_FISCAL"), 100);
        // Entry stops at nine characters.
        DBEdit_SELO_FISCAL->setMaxLength(9);
        p.Row(QT_TR_NOOP("Observações do Corpo")).Add(DBMemo1, "DBMemo1", B("OBSERVACOES_CORPO"));
        // The fixed height keeps the two memos from taking the room of the reference panels below.
        DBMemo1->setFixedHeight(55);
        p.Row(QT_TR_NOOP("Observações Adicionais")).Add(DBMemo2, "DBMemo2", B("OBSERVACOES_ADICIONAIS"));
        DBMemo2->setFixedHeight(55);
        p.End();
        auto *paineis = new QHBoxLayout;
        auto *colunaPaineis = kit.Make<QFrame>(TabSheet1, "Panel_Referencias");
        paineis->addWidget(colunaPaineis, 1);
        // One builder holds two groups: the referenced note, which itself contains the emission
        // purpose, and the fiscal coupon. Hiding PainelNotaReferencia therefore hides the purpose
        // choice as well.
        FormRows r(kit, colunaPaineis);
        FormRows ref = r.Group(PainelNotaReferencia, "PainelNotaReferencia", QT_TR_NOOP("Nota Referenciada"));
        // Species, series and number of the referenced note are joined fields. What the note
        // stores is ID_NOTA_FISCAL_REFERENCIA, so these edits alone don't save a reference.
        ref.Row(QT_TR_NOOP("Espécie / Série"))
            .Add(DBEdit_ESPECIE_REFERENCIADA, "DBEdit_ESPECIE_REFERENCIADA", B("ESPECIE_REFERENCIADA"), 60)
            .Add(DBEdit_SERIE_REFERENCIADA, "DBEdit_SERIE_REFERENCIADA", B("SERIE_REFERENCIADA"), 50);
        ref.Row(QT_TR_NOOP("Número"))
            .Add(DBEdtNotaRef, "DBEdtNotaRef", B("NUMERO_NOTA_REFERENCIADA"), 90)
            .Lookup(B_NotaReferencia, "B_NotaReferencia")
            .Add(DBText_EmissaoReferenciada, "DBText_EmissaoReferenciada", B("DATA_EMISSAO_REFERENCIADA"));
        FormRows fin = ref.Group(GroupBox2, "GroupBox2", QT_TR_NOOP("Finalidade de Emissão"));
        // Texts and stored values are paired by position: the second choice, "Complemento", writes
        // 2 into FINALIDADE_EMISSAO. Both lists must stay the same length and in the same order.
        fin.Line(DBRadio_FINALIDADE_EMISSAO, "DBRadio_FINALIDADE_EMISSAO", B("FINALIDADE_EMISSAO"))
            .Items({QT_TR_NOOP("Normal"), QT_TR_NOOP("Complemento"), QT_TR_NOOP("Ajuste")}, {"1", "2", "3"}, 3);
        FormRows cupom = r.Group(PainelCupomFiscal, "PainelCupomFiscal", QT_TR_NOOP("Cupom Fiscal Referenciado"));
        // CODIGO_PDV is shown, but SEQUENCIAL_PDV is the column that is saved. The coupon number
        // and date below are stored under their own names.
        cupom.Row(QT_TR_NOOP("Equipamento ECF"))
            .Add(DBEdit26, "DBEdit26", B("CODIGO_PDV"), 70)
            .Lookup(B_PDV, "B_PDV")
            .Add(DBText_PDV, "DBText_PDV", B("NOME_PDV"));
        cupom.Row(QT_TR_NOOP("Número Cupom"))
            .Add(DBEdit25, "DBEdit25", B("NUMERO_CUPOM_FISCAL"), 90)
            .Lookup(B_Cupom, "B_Cupom");
        cupom.Row(QT_TR_NOOP("Data Emissão Cupom"))
            .Add(cxDBDateEdit1, "cxDBDateEdit1", B("DATA_EMISSAO_CUPOM_FISCAL"), 110);
        // Called once on the outer builder, after both groups have been filled.
        r.End();
        // The page gets its layout only now and takes over the two prepared layouts, which makes
        // it their owner. The stretch at the end pushes the content to the top.
        auto *pagina = new QVBoxLayout(TabSheet1);
        pagina->setContentsMargins(0, 0, 0, 0);
        pagina->addLayout(corpo);
        pagina->addLayout(paineis);
        pagina->addStretch(1);
    }

    // "Transportador/Volumes".
    {
        FormRows t(kit, TabSheet2);
        t.Row(QT_TR_NOOP("Transportadora"))
            .Add(DBEdit_SEQUENCIAL_TRANSPORTADORA, "DBEdit_SEQUENCIAL_TRANSPORTADORA", B("SEQUENCIAL_TRANSPORTADORA"), 70)
            .Lookup(B_Transportadora, "B_Transportadora")
            .Add(DBText_Transportadora, "DBText_Transportadora", B("RAZAO_SOCIAL_TRANSPORTADORA"));
        t.Row(QT_TR_NOOP("Modalidade Frete")).Add(DBLookup_TIPO_FRETE, "DBLookup_TIPO_FRETE", B("TIPO_FRETE"), 420);
        // The field stores TIPO_FRETE while the list shows DESCRICAO: modality 0 is stored as 'C',
        // 1 as 'F', and 2 as '2'. The list must be opened with TODAS set to 1 for all modalities,
        // or to another value for just 0, 1, 2, 3, 4 and 9. A note holding a modality outside that
        // shorter set finds no matching entry in it.
        DBLookup_TIPO_FRETE->SetListSource(DS_ModalidadeFrete);
        DBLookup_TIPO_FRETE->SetKeyField("TIPO_FRETE");
        DBLookup_TIPO_FRETE->SetListField("DESCRICAO");
        t.Row(QT_TR_NOOP("Espécie Volumes")).Add(DBEdit_ESPECIE_VOLUMES, "DBEdit_ESPECIE_VOLUMES", B("ESPECIE_VOLUMES"), 150);
        t.Row(QT_TR_NOOP("Quantidade Volumes"))
            .Add(DBEdit_QUANTIDADE_VOLUMES, "DBEdit_QUANTIDADE_VOLUMES", B("QUANTIDADE_VOLUMES"), 100);
        t.Row(QT_TR_NOOP("Pesagem"))
            .Add(DBEdit_ID_PESAGEM, "DBEdit_ID_PESAGEM", B("ID_PESAGEM"), 100)
            .Lookup(B_Pesagem, "B_Pesagem");
        t.Row(QT_TR_NOOP("Peso Líquido")).Add(DBEdit_PESO_LIQUIDO, "DBEdit_PESO_LIQUIDO", B("PESO_LIQUIDO"), 120);
        t.Row(QT_TR_NOOP("Peso Bruto")).Add(DBEdit_PESO_BRUTO, "DBEdit_PESO_BRUTO", B("PESO_BRUTO"), 120);
        t.Row(QT_TR_NOOP("Placa / UF"))
            .Add(DBEdit_PLACA_VEICULO, "DBEdit_PLACA_VEICULO", B("PLACA_VEICULO"), 100)
            .Add(DBEdit_UF_PLACA, "DBEdit_UF_PLACA", B("UF_PLACA"), 40);
        // The shipping port is grouped in pnlEmbarque, so it can be shown or hidden apart from the
        // rest of the page.
        FormRows emb = t.Group(pnlEmbarque, "pnlEmbarque", QT_TR_NOOP("Embarque"));
        emb.Row(QT_TR_NOOP("Porto Embarque"))
            .Add(DBEdit_SEQUENCIAL_PORTO, "DBEdit_SEQUENCIAL_PORTO", B("SEQUENCIAL_PORTO"), 70)
            .Lookup(B_Porto, "B_Porto")
            .Add(DBText_Porto, "DBText_Porto", B("DESC_PORTO"));
        t.End();
    }

    // The detail tabs.
    const auto pagina = [](QWidget *p) {
        // Installs a new layout on the page and returns it. It may be called once per page, since
        // a Qt widget holds one layout at a time; a block that needs the layout again keeps the
        // pointer.
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(4, 4, 4, 4);
        return l;
    };
    QVBoxLayout *layoutItens = pagina(TabSheetItens);
    // The grid is stored in its member inside the call and then added with stretch 1, so it takes
    // the height left over by the buttons. Column fields must match names returned by SqlItens;
    // CONTADOR is the computed position and not a stored number.
    layoutItens->addWidget(DBGrid_Itens = Grade(kit, TabSheetItens, "DBGrid_Itens", DS_Item_Servico,
        {{"CONTADOR", QT_TR_NOOP("Item"), 40}, {"DESCRICAO", QT_TR_NOOP("Descrição"), 220},
         {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 80}, {"PESO", QT_TR_NOOP("Peso"), 80},
         {"VALOR_UNITARIO", QT_TR_NOOP("Valor Unitário"), 100}, {"VALOR_UNITARIO_PAUTA", QT_TR_NOOP("Valor Unit. Pauta"), 110},
         {"DESPESAS_ACESSORIAS", QT_TR_NOOP("Despesas Acessórias"), 125}, {"DESCONTO_VALOR", QT_TR_NOOP("Descontos"), 80},
         {"VALOR_TOTAL", QT_TR_NOOP("Total"), 90}, {"CODIGO_NATUREZA_OPERACAO", QT_TR_NOOP("CFOP"), 55},
         {"INSS", QT_TR_NOOP("INSS"), 50}, {"IRRF", QT_TR_NOOP("IRRF"), 50}, {"ISS", QT_TR_NOOP("ISS"), 50},
         {"IPI", QT_TR_NOOP("IPI"), 50}, {"ICMS", QT_TR_NOOP("ICMS"), 60}, {"REDUCAO_BASE_ICMS", QT_TR_NOOP("Redução"), 65}}), 1);
    // Has to follow the grid, because the row of buttons is appended at the bottom of the layout.
    Botoes(kit, TabSheetItens, layoutItens,
           {{&B_AdicionaItem, "B_AdicionaItem", QT_TR_NOOP("&Adiciona"), QT_TR_NOOP("Adiciona Item")},
            {&B_ModificaItem, "B_ModificaItem", QT_TR_NOOP("&Modifica"), QT_TR_NOOP("Modifica Item")},
            {&B_ExcluiItem, "B_ExcluiItem", QT_TR_NOOP("&Exclui"), QT_TR_NOOP("Exclui Item")}});
    QVBoxLayout *layoutTitulos = pagina(TabSheetTitulos);
    // Two columns with similar names have different sources: VALOR_RECEBIDO is a field of the
    // title, while DATA_LIQUIDACAO is returned by a database function. The computed VALOR_LIQUIDO
    // is available in the dataset but has no column here.
    layoutTitulos->addWidget(DBGrid_Titulos = Grade(kit, TabSheetTitulos, "DBGrid_Titulos", DS_Titulo_Receber,
        {{"CODIGO_ESPECIE", QT_TR_NOOP("Esp."), 40}, {"NUMERO_TITULO", QT_TR_NOOP("Título"), 90},
         {"RAZAO_SOCIAL_CLIENTE", QT_TR_NOOP("Cliente"), 160}, {"DESCRICAO_EMPENHO", QT_TR_NOOP("Empenho"), 100},
         {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 80}, {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 85},
         {"DATA_VENCIMENTO_ORIGINAL", QT_TR_NOOP("Venc. Original"), 95}, {"VALOR", QT_TR_NOOP("Valor"), 90},
         {"DATA_LIQUIDACAO", QT_TR_NOOP("Data Liquidação"), 100}, {"DATA_BAIXA", QT_TR_NOOP("Data Baixa"), 80},
         {"VALOR_RECEBIDO", QT_TR_NOOP("Valor Baixa"), 90}, {"CODIGO_TIPO_BAIXA", QT_TR_NOOP("Tipo Baixa"), 80}}), 1);
    Botoes(kit, TabSheetTitulos, layoutTitulos,
           {{&B_AdicionaTitulo, "B_AdicionaTitulo", QT_TR_NOOP("A&diciona"), QT_TR_NOOP("Adiciona Título")},
            {&B_ModificaTitulo, "B_ModificaTitulo", QT_TR_NOOP("M&odifica"), QT_TR_NOOP("Modifica Título")},
            {&B_ExcluiTitulo, "B_ExcluiTitulo", QT_TR_NOOP("E&xclui"), QT_TR_NOOP("Exclui Título")}});
    {
        QVBoxLayout *l = pagina(TabSheetTributacao);
        // Uses the combined field, which shows the nature's code and name in one column, in the
        // form "code - name".
        l->addWidget(DBGrid_Tributacao = Grade(kit, TabSheetTributacao, "DBGrid_Tributacao", DS_Tributacao,
            {{"CODIGO_NOME_NATUREZA_OPERACAO", QT_TR_NOOP("Natureza Operação"), 220},
             {"DESCRICAO_TIPO_IMPOSTO", QT_TR_NOOP("Tipo Imposto"), 110},
             {"DESCRICAO_TIPO_TRIBUTACAO", QT_TR_NOOP("Tipo Tributação"), 110},
             {"BASE_CALCULO", QT_TR_NOOP("Base Cálculo"), 100}, {"ALIQUOTA", QT_TR_NOOP("Alíquota"), 70},
             {"IMPOSTO_DEBITADO", QT_TR_NOOP("Imposto Debitado"), 110}}), 1);
        Botoes(kit, TabSheetTributacao, l,
               {{&B_AdicionaTributacao, "B_AdicionaTributacao", QT_TR_NOOP("Adi&ciona"), nullptr},
                {&B_ModificaTributacao, "B_ModificaTributacao", QT_TR_NOOP("Modi&fica"), nullptr},
                {&B_ExcluiTributacao, "B_ExcluiTributacao", QT_TR_NOOP("Exclu&i"), nullptr},
                {&B_Reprocessar, "B_Reprocessar", QT_TR_NOOP("Re&processar"), QT_TR_NOOP("Exclui Tributação e Gera Novamente")}});
    }
    // The layout is used once and not kept, because this page has no buttons.
    pagina(TabSheetDivergencias)->addWidget(DBGrid_Divergencias = Grade(kit, TabSheetDivergencias,
        "DBGrid_Divergencias", DS_Divergencias,
        {{"DESCRICAO", QT_TR_NOOP("Descrição"), 420}, {"VALOR_A", QT_TR_NOOP("Valor A"), 120},
         {"VALOR_B", QT_TR_NOOP("Valor B"), 120}}));
    QVBoxLayout *layoutDocumentos = pagina(TabSheetDocumentos);
    // For a document issued by others, model, series and number are cut out of its access key when
    // that has 44 characters: positions 21-22, 23-25 and 26-34. The number passes through numeric,
    // so 000001234 shows as 1234, while the series keeps its zeros. With a key of another length
    // these three columns stay empty. Category, date and value are null for such a document.
    layoutDocumentos->addWidget(DBGrid_Documentos = Grade(kit, TabSheetDocumentos, "DBGrid_Documentos",
        DS_NotaSaidaDocumentos,
        {{"MODELO", QT_TR_NOOP("Modelo"), 55}, {"TIPO", QT_TR_NOOP("Tipo"), 70}, {"ESPECIE", QT_TR_NOOP("Espécie"), 60},
         {"SERIE", QT_TR_NOOP("Série"), 45}, {"NOTA", QT_TR_NOOP("Documento"), 80},
         {"CATEGORIA", QT_TR_NOOP("Categoria"), 70}, {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 80},
         {"VALOR_TOTAL", QT_TR_NOOP("Valor "), 90}, {"CHAVE_ACESSO", QT_TR_NOOP("Chave de Acesso"), 300}}), 1);
    // Only adding and removing are offered, and the query, a union of two sources, has no update
    // statements attached.
    Botoes(kit, TabSheetDocumentos, layoutDocumentos,
           {{&B_AdicionaDocumento, "B_AdicionaDocumento", QT_TR_NOOP("A&diciona"), nullptr},
            {&B_ExcluiDocumento, "B_ExcluiDocumento", QT_TR_NOOP("E&xclui"), nullptr}});
    {
        QVBoxLayout *l = pagina(TabSheetContainer);
        // The three columns shown are stored fields of NOTA_SAIDA_ORDEM_SERVICO, the same ones the
        // update statement above writes beside the two keys.
        l->addWidget(DBGrid_Container = Grade(kit, TabSheetContainer, "DBGrid_Container", DS_Container,
            {{"NUMERO_OS", QT_TR_NOOP("Número OS"), 120}, {"NUMERO_CONTAINER", QT_TR_NOOP("Número Container"), 140},
             {"TIPO_CONTAINER", QT_TR_NOOP("Tipo Container"), 120}}), 1);
        Botoes(kit, TabSheetContainer, l,
               {{&B_AdicionaContainer, "B_AdicionaContainer", QT_TR_NOOP("A&diciona"), QT_TR_NOOP("Inclui Item")},
                {&B_ModificaContainer, "B_ModificaContainer", QT_TR_NOOP("M&odifica"), QT_TR_NOOP("Altera Item")},
                {&B_ExcluiContainer, "B_ExcluiContainer", QT_TR_NOOP("E&xclui"), QT_TR_NOOP("Exclui Item")}});
    }

    // The empty key sequence leaves all entries of PopupMenu2 without a shortcut, unlike Fechar1
    // above.
    Adiciona2 = NewMenuItem(PopupMenu2, "Adiciona2", {});
    Adiciona3 = NewMenuItem(PopupMenu2, "Adiciona3", {});
    Adiciona4 = NewMenuItem(PopupMenu2, "Adiciona4", {});
    Exclui2 = NewMenuItem(PopupMenu2, "Exclui2", {});
    Exclui3 = NewMenuItem(PopupMenu2, "Exclui3", {});
    Exclui4 = NewMenuItem(PopupMenu2, "Exclui4", {});
    Modifica2 = NewMenuItem(PopupMenu2, "Modifica2", {});
    Modifica3 = NewMenuItem(PopupMenu2, "Modifica3", {});
    Modifica4 = NewMenuItem(PopupMenu2, "Modifica4", {});
    Reprocessar1 = NewMenuItem(PopupMenu2, "Reprocessar1", {});
    // Hands the base form the species edit and not the category edit that stands above it. It has
    // to come after the header rows, where DBEdit_ESPECIE is created.
    FirstTabField = DBEdit_ESPECIE;
}
