/*
 * Builds the form that lists open receivable titles and settles them on one page, and lists
 * finished settlements with their title lines on the other. The SQL constants and the small text
 * builders supply the statements, and the constructor binds them to queries, data sources, update
 * statements and controls. Rows prepared for settlement live in WORK_RECEBIMENTO, while settled
 * rows are read from the ORVIK_FIN tables through one list query and four detail queries. Data
 * sources have to be created before the combos and grids that receive them, and column names in
 * the grid tables must match the names the SQL returns.
 */
#include "receivables/settlement/C_Recebimento_Titulo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>

using namespace orvik;

// A temporary table of the session: a second workbench of the same user keeps
// its own rows, and creating it commits nothing of a caller's transaction.
const char *const TCF_Recebimento_Titulo::kSqlCriaWork =
    "CREATE TEMPORARY TABLE IF NOT EXISTS WORK_RECEBIMENTO (\n"
    "  SEQUENCIAL_MOVIMENTO_BANCARIO numeric,\n"
    "  SEQUENCIAL_CHEQUE_PRE numeric,\n"
    "  SEQUENCIAL_TITULO_RECEBER numeric,\n"
    "  CONTA_ACRESCIMO1 numeric,\n"
    "  CODIGO_TIPO_BAIXA numeric(3),\n"
    "  VALOR_BRUTO numeric(12,2),\n"
    "  VALOR_LIQUIDO numeric(12,2),\n"
    "  ACRESCIMO1 numeric(8,2),\n"
    "  ACRESCIMO2 numeric(8,2),\n"
    "  DESCONTO1 numeric(8,2),\n"
    "  DESCONTO2 numeric(8,2),\n"
    "  DATA date,\n"
    "  CONTA_ACRESCIMO2 numeric,\n"
    "  CONTA_DESCONTO1 numeric,\n"
    "  CONTA_DESCONTO2 numeric,\n"
    "  OBSERVACAO varchar(512),\n"
    "  PRIMARY KEY (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER))";

// The fragments are pasted in as they come. `proprias` is a select list without a trailing comma,
// `tituloExtra` is empty or brings its own leading space and closing comma, `tabela` gets the
// alias W, and `condicao` must not be empty because it follows WHERE. The fragments may use the
// aliases W, T, E, CA1, CA2, CD1 and CD2.
QString TCF_Recebimento_Titulo::SqlRecebimento(const QString &proprias, const QString &tituloExtra,
                                               const QString &tabela, const QString &condicao)
{
    // The four texts go through a single arg() call, so a percent sign followed by a digit inside
    // a fragment is not taken for another placeholder, as it would be with chained calls. The
    // inner join drops rows without a title; the left joins keep rows whose species or account
    // keys are null.
    return QStringLiteral(
               "SELECT %1, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA,%2 T.NUMERO_TITULO,\n"
               "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE,\n"
               "       E.CODIGO_ESPECIE, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
               "       PKG_TITULO_RECEBER.VALOR_ABERTO(W.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
               "       COALESCE(W.ACRESCIMO1 + W.ACRESCIMO2, 0) ACRESCIMOS, COALESCE(W.DESCONTO1 + W.DESCONTO2, 0) DESCONTOS\n"
               "  FROM %3 W\n"
               "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER\n"
               "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
               "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO1\n"
               "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO2\n"
               "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO1\n"
               "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO2\n"
               " WHERE %4")
        .arg(proprias, tituloExtra, tabela, condicao);
}

// A company or local of 0 lifts that filter, but the list of permitted companies still applies, so
// 0 means each permitted company rather than the whole table. A null parameter is not the same as
// 0: both comparisons become unknown and no row comes back. The fine, the interest and the updated
// value are worked out for the same :DATA_BASE, so the three columns agree with each other.
const char *const TCF_Recebimento_Titulo::kSqlTituloAberto =
    "SELECT V.SEQUENCIAL_TITULO_RECEBER, V.CODIGO_EMPRESA, V.CODIGO_EMPRESA_LOCAL, V.CODIGO_ESPECIE,\n"
    "       V.NUMERO_TITULO, V.DESCRICAO, V.DATA_VENCIMENTO, V.VALOR, V.VALOR_ABERTO, V.VALOR_RECEBIDO,\n"
    "       V.ACRESCIMO1, V.DESCONTO1, V.DIAS_ATRASO, V.DATA_DESCONTO, V.DESCONTO, V.ABATIMENTO, V.CODIGO_CLIENTE,\n"
    "       V.CODIGO_REPRESENTANTE, V.ID_ESPECIE_COBRANCA, V.NUMERO_TITULO_BANCO,\n"
    "       PKG_TITULO_RECEBER.VALOR_MULTA_TITULO(V.TITULO, CAST(:DATA_BASE AS date), V.CALCULO_MULTA) VALOR_MULTA,\n"
    "       PKG_TITULO_RECEBER.VALOR_MORA_TITULO(V.TITULO, CAST(:DATA_BASE AS date), V.CALCULO_MORA) VALOR_MORA,\n"
    "       PKG_TITULO_RECEBER.VALOR_ATUALIZADO_TITULO(V.TITULO, CAST(:DATA_BASE AS date), V.CALCULO_MULTA,\n"
    "                                                  V.CALCULO_MORA) VALOR_ATUALIZADO\n"
    "  FROM ORVIK_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE (V.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)\n"
    "   AND (V.CODIGO_EMPRESA_LOCAL = :LOCAL OR :LOCAL = 0)\n"
    "   AND V.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP)";

// The bound is strict: with :ULTIMA_SEQUENCE at 100, cheque 100 is left out and 101 is the first
// that can appear. The rows come from a view, so writing them back needs the separate statements
// of UpdateSQL3, which address the CHEQUE_PRE table.
const char *const TCF_Recebimento_Titulo::kSqlChequePre =
    "SELECT * FROM ORVIK_FIN.V_CHEQUE_PRE\n"
    " WHERE DATA = CAST(:DATA AS date) AND SEQUENCIAL_CHEQUE_PRE > :ULTIMA_SEQUENCE";

// One row a settlement of the period: direct rows, bank movements, cheques and
// conversions. The identifying columns tell the kind (TITULO, then
// MOVIMENTO_BANCARIO, then CHEQUE_PRE; a conversion has only
// SEQUENCIAL_RECEBIMENTO_FATURA).
const char *const TCF_Recebimento_Titulo::kSqlBaixa =
    "SELECT X.*, SUM(X.VALOR) OVER () VALOR_TOTAL, COUNT(*) OVER () QUANTIDADE_TOTAL FROM (\n"
    "SELECT DISTINCT R.DATA, R.CODIGO_TIPO_BAIXA, CAST('T I T' AS varchar) ESPECIE, CAST(T.NUMERO_TITULO AS varchar) DOCUMENTO,\n"
    "       CAST(TB.DESCRICAO AS varchar) DESCRICAO_HISTORICO, R.VALOR_LIQUIDO VALOR,\n"
    "       R.SEQUENCIAL_RECEBIMENTO_FATURA, R.SEQUENCIAL_TITULO_RECEBER TITULO,\n"
    "       CAST(0 AS numeric) MOVIMENTO_BANCARIO, CAST(0 AS numeric) CHEQUE_PRE\n"
    "  FROM ORVIK_FIN.RECEBIMENTO_FATURA R\n"
    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "  JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
    " WHERE TB.RECEBER = 1 AND TB.TIPO <> 'V' AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n"
    "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA) AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "UNION ALL\n"
    "SELECT DISTINCT CAST(M.DATA AS date), R.CODIGO_TIPO_BAIXA, CAST(M.CODIGO_ESPECIE_MOVIMENTO AS varchar),\n"
    "       CAST(M.DOCUMENTO AS varchar), CAST(H.DESCRICAO AS varchar), M.VALOR, 0, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0\n"
    "  FROM ORVIK_FIN.RECEBIMENTO_TITULO R\n"
    "  JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "  JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
    "  LEFT JOIN ORVIK_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
    " WHERE TB.RECEBER = 1 AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n"
    "   AND T.VALOR_RECEBIDO IS NOT NULL\n"
    "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA) AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "UNION ALL\n"
    "SELECT DISTINCT CAST(C.DATA AS date), R.CODIGO_TIPO_BAIXA, CAST('P R E' AS varchar),\n"
    "       CAST(C.NUMERO_CHEQUE AS varchar), CAST(TB.DESCRICAO AS varchar), C.VALOR, 0, 0, 0, C.SEQUENCIAL_CHEQUE_PRE\n"
    "  FROM ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE R\n"
    "  JOIN ORVIK_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE\n"
    "  JOIN ORVIK_FIN.CHEQUE_PRE C ON C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE\n"
    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "  JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
    " WHERE TB.RECEBER = 1 AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n"
    "   AND T.VALOR_RECEBIDO IS NOT NULL\n"
    "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA) AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "UNION ALL\n"
    "SELECT DISTINCT CV.DATA, R.CODIGO_TIPO_BAIXA, CAST('CONV.' AS varchar), CAST(CV.SEQUENCIAL_CONVERSAO AS varchar),\n"
    "       CAST('CONVERSÃO DE TÍTULOS' AS varchar),\n"
    "       (SELECT COALESCE(SUM(D.VALOR), 0) FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER ID\n"
    "          JOIN ORVIK_FIN.TITULO_RECEBER D ON D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO\n"
    "         WHERE ID.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO),\n"
    "       CV.SEQUENCIAL_CONVERSAO, 0, 0, 0\n"
    "  FROM ORVIK_FIN.CONVERSAO_TITULO_RECEBER CV\n"
    "  JOIN ORVIK_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO\n"
    "  JOIN ORVIK_FIN.RECEBIMENTO_FATURA R ON R.SEQUENCIAL_ITEM_CONVERSAO = I.SEQUENCIAL_ITEM_CONVERSAO\n"
    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    "  JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
    " WHERE TB.RECEBER = 1 AND TB.TIPO = 'V' AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n"
    "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA) AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND CV.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL) X\n"
    " WHERE (:TIPO_BAIXA = 0 OR X.CODIGO_TIPO_BAIXA = :TIPO_BAIXA)\n"
    " ORDER BY X.DATA";

namespace {
// The title lines of one settlement for the detail grid: `origem` joins the
// settlement rows R (and whatever picks them) and `chave` is their key column.
QString detalheBaixa(const char *origem, const char *chave)
{
    // `origem` must expose its rows under the alias R, and `chave` must be a column of R. Each
    // increase and discount is made 0 on its own before adding, so 5.00 beside a null gives 5.00
    // and not null. Both texts enter in one arg() call and are not scanned again for placeholders.
    return QStringLiteral("SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_CLIENTE,\n"
                          "       SUBSTR(ORVIK_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO,\n"
                          "       R.VALOR_BRUTO, COALESCE(R.ACRESCIMO1, 0) + COALESCE(R.ACRESCIMO2, 0) ACRESCIMOS,\n"
                          "       COALESCE(R.DESCONTO1, 0) + COALESCE(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO, R.%1\n"
                          "  FROM %2\n"
                          "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                          "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                          " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO")
        .arg(QLatin1String(chave), QString::fromUtf8(origem));
}

// The text stops after its WHERE clause so that each user can append its own ORDER BY. Company 7
// is shown as "(07) " followed by its name. The piece " NOME" right before the line break is also
// searched for when Q_Empresa is built, so it can't be reworded here alone.
const char *const kSqlEmpresas =
    "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM00') || ') ' || RAZAO_SOCIAL NOME\n"
    "  FROM ORVIK_FIS.EMPRESA WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1";

// An account key is kept only beside a value that is not 0.
QString contaSe(const char *valor, const char *conta)
{
    // Both names become parameters of the finished statement, so the dataset that feeds it needs
    // fields with these names. With ACRESCIMO1 at 3.50 and CONTA_ACRESCIMO1 at 41 the stored key
    // is 41; with ACRESCIMO1 at 0 or null the stored key is null, even if 41 is still in the
    // field.
    return QStringLiteral("CASE WHEN COALESCE(CAST(:%1 AS numeric), 0) = 0 THEN NULL ELSE CAST(:%2 AS numeric) END")
        .arg(QLatin1String(valor), QLatin1String(conta));
}
} // namespace

// Queries and their statements are created first, then the controls, because the combos and grids
// take the DS_ members as arguments. A member used before the step that fills it would hand on an
// unset pointer.
TCF_Recebimento_Titulo::TCF_Recebimento_Titulo(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName("F_Recebimento_Titulo");
    resize(980, 640);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Liquidação de Títulos"));
    // ToolBar1 is not created in this constructor, so the base class has to have it ready by the
    // time its own constructor returns.
    b_detalhes = kit.Button(ToolBar1, "b_detalhes", QT_TR_NOOP("&Detalhes"), QT_TR_NOOP("Detalhes do título"));

    // This list has no row for code 0, unlike Q_Empresa below, so the local is picked among the
    // permitted companies.
    Q_Local = kit.NewQuery("Q_Local", QString::fromUtf8(kSqlEmpresas) + QStringLiteral("\n ORDER BY RAZAO_SOCIAL"),
                           &DS_Local);
    // Both halves of a UNION need the same number of columns. The replace() adds RAZAO_SOCIAL as a
    // third column to the shared text, to match the three literals of the row with code 0. If the
    // searched piece were no longer found, the halves would have three and two columns and the
    // statement would fail. Sorting by position 3 uses the plain name, not the "(07) " prefix.
    Q_Empresa = kit.NewQuery("Q_Empresa",
                             QStringLiteral("SELECT 0 CODIGO_EMPRESA, '<Todas> ' NOME, '' RAZAO_SOCIAL\n UNION ALL\n") +
                                 QString::fromUtf8(kSqlEmpresas).replace(QStringLiteral(" NOME\n"),
                                                                         QStringLiteral(" NOME, RAZAO_SOCIAL\n")) +
                                 QStringLiteral("\n ORDER BY 3"),
                             &DS_Empresa);
    // The values of this query are calculated by the database or come from a view, so it is not
    // asked for an editable result; DBGrid3, which shows it, is read-only as well.
    Q_Titulo_Aberto = kit.NewQuery("Q_Titulo_Aberto", QString::fromUtf8(kSqlTituloAberto), &DS_Titulo_Aberto);
    Q_Titulo_Aberto->RequestLive = false;

    // WORK_RECEBIMENTO is a temporary table, visible only to the session that created it.
    // kSqlCriaWork therefore has to run on the same connection before this query is opened.
    Q_Recebimento_Titulo = kit.NewQuery("Q_Recebimento_Titulo",
                                        SqlRecebimento(QStringLiteral("W.*"),
                                                       QStringLiteral(" T.CODIGO_INDICE, T.ID_ESPECIE_COBRANCA,"),
                                                       QStringLiteral("WORK_RECEBIMENTO"),
                                                       QStringLiteral("W.SEQUENCIAL_TITULO_RECEBER > 0 AND "
                                                                      "W.SEQUENCIAL_MOVIMENTO_BANCARIO > 0 AND "
                                                                      "W.SEQUENCIAL_CHEQUE_PRE > 0")),
                                        &DS_Recebimento_Titulo);
    // These are the sixteen columns of the work table itself. The query also returns joined and
    // computed ones, such as NUMERO_TITULO and VALOR_ABERTO, which can't be written to it. A
    // column added to kSqlCriaWork has to be added here too, or its edits are not stored.
    const QStringList work{"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER",
                           "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1",
                           "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                           "CONTA_DESCONTO2", "OBSERVACAO"};
    // The arguments are the table, the columns to write, the key columns that find the row, and
    // the expressions that replace the plain parameter for some columns. Through contaSe the
    // account key is dropped whenever its amount is cleared, so a work row does not keep an
    // account without a value.
    Upd_Recebimento_Titulo = NewUpdateSql(
        this, Q_Recebimento_Titulo,
        {"WORK_RECEBIMENTO",
         work,
         {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER"},
         {{"CONTA_ACRESCIMO1", contaSe("ACRESCIMO1", "CONTA_ACRESCIMO1")},
          {"CONTA_ACRESCIMO2", contaSe("ACRESCIMO2", "CONTA_ACRESCIMO2")},
          {"CONTA_DESCONTO1", contaSe("DESCONTO1", "CONTA_DESCONTO1")},
          {"CONTA_DESCONTO2", contaSe("DESCONTO2", "CONTA_DESCONTO2")},
          {"DATA", "CAST(:DATA AS date)"}}});
    Upd_Recebimento_Titulo->setObjectName("Upd_Recebimento_Titulo");

    Q_Cheque_Pre = kit.NewQuery("Q_Cheque_Pre", QString::fromUtf8(kSqlChequePre), &DS_Cheque_Pre);
    // The list names the table columns to write, since the view that feeds the query may return
    // others. It is not const because three names are taken out further down for the update
    // statement.
    QStringList cheque{"SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_COBRANCA", "CODIGO_CLIENTE", "CODIGO_EMPENHO",
                       "CODIGO_TIPO_BAIXA", "CODIGO_BANCO", "CODIGO_AGENCIA", "NUMERO_CONTA", "NUMERO_CHEQUE",
                       "TIPO_PESSOA", "CPF", "VALOR", "DATA", "VENCIMENTO_ORIGINAL", "VENCIMENTO", "DATA_DEVOLUCAO",
                       "NUMERO_COBRANCA", "ACRESCIMO", "DESCONTO", "CODIGO_EMPRESA", "SEQUENCIAL_AGENCIA", "PORTADOR",
                       "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA_LOCAL", "SEQUENCIAL_CONTA_CORRENTE",
                       "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_BARRA"};
    // Columns missing from this map are written from their plain parameter. A null NUMERO_COBRANCA
    // is stored as 0, and the dates are cast so that the server receives them as dates.
    const QHash<QString, QString> chequeValores{
        {"DATA", "CAST(:DATA AS date)"},
        {"VENCIMENTO_ORIGINAL", "CAST(:VENCIMENTO_ORIGINAL AS date)"},
        {"VENCIMENTO", "CAST(:VENCIMENTO AS date)"},
        {"DATA_DEVOLUCAO", "CAST(:DATA_DEVOLUCAO AS date)"},
        {"NUMERO_COBRANCA", "COALESCE(CAST(:NUMERO_COBRANCA AS numeric), 0)"}};
    // The statements are first built from the full list, so the companies and the current account
    // are among the columns given for a new cheque. The block below then replaces the update text
    // alone.
    UpdateSQL3 = NewUpdateSql(this, Q_Cheque_Pre,
                              {"ORVIK_FIN.CHEQUE_PRE", cheque, {"SEQUENCIAL_CHEQUE_PRE"}, chequeValores});
    UpdateSQL3->setObjectName("UpdateSQL3");
    {
        // An update keeps the companies and the current account of the cheque.
        for (const char *fixo : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "SEQUENCIAL_CONTA_CORRENTE"})
            cheque.removeAll(QLatin1String(fixo));
        // A scratch object on the stack: only its ModifySQL text is taken over, and it is gone at
        // the end of the block.
        UpdateSql modifica;
        // The shortened list still holds SEQUENCIAL_CHEQUE_PRE, which also finds the row. This
        // call has to come after the removals, otherwise the three columns would be back in the
        // update.
        BuildUpdateSql(modifica, {"ORVIK_FIN.CHEQUE_PRE", cheque, {"SEQUENCIAL_CHEQUE_PRE"}, chequeValores});
        UpdateSQL3->ModifySQL.SetText(modifica.ModifySQL.Text());
    }

    // Reads one bank movement by its key, straight from the table that Upd_Movimento writes.
    Q_Movimento = kit.NewQuery(
        "Q_Movimento",
        "SELECT * FROM ORVIK_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO",
        &DS_Movimento);
    // CODIGO_EMPRESA stands in this list for the first set of statements and is removed before the
    // update text is rebuilt.
    QStringList movimento{"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_COBRANCA", "CODIGO_OBJETO_CUSTO",
                          "SEQUENCIAL_CONTA_CORRENTE", "DATA", "CODIGO_EMPENHO", "CODIGO_HISTORICO",
                          "CODIGO_ESPECIE_MOVIMENTO", "DOCUMENTO", "COMPLEMENTO", "NOMINAL", "VALOR",
                          "DATA_CONCILIACAO", "ORIGEM", "USUARIO_ESTORNO", "JUSTIFICATIVA_ESTORNO", "DATA_ESTORNO",
                          "CODIGO_EMPRESA"};
    const QHash<QString, QString> movimentoValores{{"DATA", "CAST(:DATA AS date)"},
                                                   {"DATA_CONCILIACAO", "CAST(:DATA_CONCILIACAO AS date)"},
                                                   {"DATA_ESTORNO", "CAST(:DATA_ESTORNO AS date)"}};
    Upd_Movimento = NewUpdateSql(
        this, Q_Movimento,
        {"ORVIK_FIN.MOVIMENTO_BANCARIO", movimento, {"SEQUENCIAL_MOVIMENTO_BANCARIO"}, movimentoValores});
    Upd_Movimento->setObjectName("Upd_Movimento");
    {
        // An update leaves the company of a movement as it was stored. Unlike with the cheque,
        // SEQUENCIAL_CONTA_CORRENTE stays in the list, so a changed current account is written.
        movimento.removeAll(QStringLiteral("CODIGO_EMPRESA"));
        UpdateSql modifica;
        BuildUpdateSql(modifica,
                       {"ORVIK_FIN.MOVIMENTO_BANCARIO", movimento, {"SEQUENCIAL_MOVIMENTO_BANCARIO"}, movimentoValores});
        // Overwrites only the update text; what NewUpdateSql built from the full list for other
        // operations remains.
        Upd_Movimento->ModifySQL.SetText(modifica.ModifySQL.Text());
    }

    // The menu is attached to the form itself, and its F9 entry is a separate action from the F9
    // entry of PopupMenu3, although both show the same caption.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    ExecutaConsulta1 = NewMenuItem(PopupMenu1, "ExecutaConsulta1", QKeySequence(Qt::Key_F9));
    kit.Caption(ExecutaConsulta1, QT_TR_NOOP("Executa Consulta"));
    SetPopupMenu(this, PopupMenu1);

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    {
        // The rows fill the control members passed to them, so the settings after this block, such
        // as SetDecimals and SetListSource, can't be moved above it.
        FormRows r(kit, painel);
        r.Row(QT_TR_NOOP("Local")).Add(DBLookupComboBox1, "DBLookupComboBox1", 320);
        r.Row(QT_TR_NOOP("Empresa")).Add(DBLookupComboBox3, "DBLookupComboBox3", 320);
        r.Row(QT_TR_NOOP("Data Base")).Add(DataBase, "DataBase", 110);
        r.Row(QT_TR_NOOP("Critério")).Add(ComboBox1, "ComboBox1", 160);
        // From here on the rows of the search criteria keep their labels in members, so a label
        // can be reached together with its field. The rows above have no label member.
        r.Row(Label_Edit1, QT_TR_NOOP("Chave"), "Label_Edit1").Add(Edit1, "Edit1", 110);
        r.Row(Label_Edit4, QT_TR_NOOP("Número"), "Label_Edit4").Add(Edit4, "Edit4", 220);
        r.Row(Label_Edit2, QT_TR_NOOP("Código"), "Label_Edit2")
            .Add(Edit2, "Edit2", 90)
            .Lookup(b_cliente, "b_cliente")
            .Add(Label2, "Label2");
        r.Row(Label_Mes, QT_TR_NOOP("Mês Vencimento"), "Label_Mes").Add(Edit_Mes, "Edit_Mes", 50);
        r.Row(Label_Periodo, QT_TR_NOOP("Período"), "Label_Periodo")
            .Add(DateEdit1, "DateEdit1", 110)
            .Add(DateEdit2, "DateEdit2", 110);
        b_executa = kit.TextButton(painel, "b_executa", QT_TR_NOOP("&Executa"), 110);
        r.Row().Widget(b_executa);
    }
    // Key, code and month are whole numbers, so these fields take no decimal places.
    Edit1->SetDecimals(0);
    Edit2->SetDecimals(0);
    Edit_Mes->SetDecimals(0);
    // The combo shows NOME but its value is CODIGO_EMPRESA. The same holds for DBLookupComboBox3,
    // where the value can also be 0, which kSqlTituloAberto and kSqlBaixa read as no company
    // filter.
    DBLookupComboBox1->SetListSource(DS_Local);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("NOME"));
    DBLookupComboBox3->SetListSource(DS_Empresa);
    DBLookupComboBox3->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox3->SetListField(QStringLiteral("NOME"));
    // The position in this list is the item index: Chave is 0, Número Título 1, Cliente 2, Período
    // 3, Código Barras 4 and Representante 5. Code that tests the index depends on this order, so
    // a new criterion belongs at the end. QT_TR_NOOP only marks the texts for translation and
    // leaves them unchanged.
    const std::vector<const char *> criterios{QT_TR_NOOP("Chave"),   QT_TR_NOOP("Número Título"),
                                              QT_TR_NOOP("Cliente"), QT_TR_NOOP("Período"),
                                              QT_TR_NOOP("Código Barras"), QT_TR_NOOP("Representante")};
    ComboBox1->SetItems(TranslateAll("TCF_Recebimento_Titulo", criterios));
    // Takes the same untranslated list as the call above; two different lists would put captions
    // on the wrong items.
    SetItemCaptions(ComboBox1, "TCF_Recebimento_Titulo", criterios);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    // The Insert key is used by two menus, this one for Edit1 and PopupMenu4 for Edit4, each with
    // its own action.
    InsereTitulos1 = NewMenuItem(PopupMenu2, "InsereTitulos1", QKeySequence(Qt::Key_Insert));
    kit.Caption(InsereTitulos1, QT_TR_NOOP("Insere Títulos"));
    SetPopupMenu(Edit1, PopupMenu2);
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName("PopupMenu4");
    InsereTtulos1 = NewMenuItem(PopupMenu4, "InsereTtulos1", QKeySequence(Qt::Key_Insert));
    kit.Caption(InsereTtulos1, QT_TR_NOOP("Insere Títulos"));
    SetPopupMenu(Edit4, PopupMenu4);

    PageControl1 = kit.Tabs(this, "PageControl1");
    TabSheet1 = kit.Page(PageControl1, "TabSheet1", QT_TR_NOOP("Títulos Pendentes"));
    TabSheet2 = kit.Page(PageControl1, "TabSheet2", QT_TR_NOOP("Títulos Liquidados"));
    layout()->addWidget(PageControl1);
    // The cast is unchecked, so the layout that the base class sets up must be a QBoxLayout. With
    // a stretch of 1 the tabs take the spare height, while the search panel above has no stretch
    // of its own.
    static_cast<QBoxLayout *>(layout())->setStretchFactor(PageControl1, 1);

    FormRows pendentes(kit, TabSheet1);
    pendentes.Line(DBGrid3, "DBGrid3").Grow();
    DBGrid3->SetDataSource(DS_Titulo_Aberto);
    DBGrid3->setReadOnly(true);
    // Shared by the column tables of the three grids. The entries are filled by position, so the
    // member order matters. `legenda` holds the untranslated text, because SetColumnCaption gets
    // it together with the translation context.
    struct Coluna {
        const char *campo;
        const char *legenda;
        int largura;
    };
    // Each field name must be a column of kSqlTituloAberto. The widths add up to 910, which leaves
    // 70 of the form's initial width of 980 for borders and a scroll bar.
    const Coluna colunas[] = {
        {"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60},       {"SEQUENCIAL_TITULO_RECEBER", QT_TR_NOOP("Chave"), 70},
        {"CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 60},       {"NUMERO_TITULO", QT_TR_NOOP("Título"), 100},
        {"DESCRICAO", QT_TR_NOOP("Favorecido"), 220},        {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 85},
        {"VALOR", QT_TR_NOOP("Valor"), 100},                 {"VALOR_ABERTO", QT_TR_NOOP("Valor Aberto"), 100},
        {"VALOR_ATUALIZADO", QT_TR_NOOP("Valor Atualizado"), 115},
    };
    // The column is added with an empty title, and the caption is then set from the marked text
    // and its context.
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid3, DBGrid3->AddColumn(QLatin1String(c.campo), {}, c.largura),
                         "TCF_Recebimento_Titulo", c.legenda);
    pendentes.Row(QT_TR_NOOP("Tipo Baixa"))
        .Add(Edit3, "Edit3", 70)
        .Lookup(b_tipobaixa, "b_tipobaixa")
        .Add(Label4, "Label4");
    b_baixar = kit.TextButton(TabSheet1, "b_baixar", QT_TR_NOOP("&Baixar"), 110);
    pendentes.Row().Widget(b_baixar);
    Edit3->SetDecimals(0);

    // DISTINCT collapses a bank movement that settles several titles: one of 300.00 covering
    // titles of 100.00 and 200.00 with the same settlement type is one row and adds 300.00 to
    // VALOR_TOTAL, not 600.00. The totals are computed after the type filter and repeated on each
    // row, so an empty result carries no total at all. The first part skips TIPO 'V' and the last
    // takes only that, so a conversion is not listed twice. :LOCAL has no 0 case here, and both
    // ends of the period are included.
    Q_Baixa = kit.NewQuery("Q_Baixa", QString::fromUtf8(kSqlBaixa), &DS_Baixa);
    Q_Baixa->RequestLive = false;
    // Code 0 matches the :TIPO_BAIXA = 0 test of kSqlBaixa and lifts the type filter. That
    // statement does not check this list of TIPO values, so with 0 chosen it can also return
    // settlements of a type that is not offered here.
    Q_Tipo_Baixa = kit.NewQuery("Q_Tipo_Baixa",
                                "SELECT 0 CODIGO_TIPO_BAIXA, '<Todos>' DESCRICAO\n"
                                " UNION ALL\n"
                                "SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM ORVIK_FIN.TIPO_BAIXA\n"
                                " WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1\n"
                                "   AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1\n"
                                " ORDER BY 1",
                                &DS_Tipo_Baixa);
    Q_Tipo_Baixa->RequestLive = false;
    // One entry for each kind of row in kSqlBaixa. :MOVIMENTO_BANCARIO and :CHEQUE_PRE carry the
    // names of its columns. A conversion returns its SEQUENCIAL_CONVERSAO in the column
    // SEQUENCIAL_RECEBIMENTO_FATURA, so :SEQUENCIAL_CONVERSAO has to be filled from there; a
    // TITULO of 0 tells such a row from a direct settlement, which uses the same column for its
    // own key. Each source is a subselect named R, as detalheBaixa requires.
    const struct {
        Query *TCF_Recebimento_Titulo::*query;
        DataSource *TCF_Recebimento_Titulo::*fonte;
        const char *nome, *origem, *chave;
    } detalhes[] = {
        {&TCF_Recebimento_Titulo::Q_Recebimento_Fatura, &TCF_Recebimento_Titulo::DS_Recebimento_Fatura,
         "Q_Recebimento_Fatura",
         "(SELECT * FROM ORVIK_FIN.RECEBIMENTO_FATURA\n"
         "   WHERE SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA) R",
         "SEQUENCIAL_RECEBIMENTO_FATURA"},
        {&TCF_Recebimento_Titulo::Q_Recebimento, &TCF_Recebimento_Titulo::DS_Recebimento, "Q_Recebimento",
         "(SELECT * FROM ORVIK_FIN.RECEBIMENTO_TITULO\n"
         "   WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO) R",
         "SEQUENCIAL_MOVIMENTO_BANCARIO"},
        {&TCF_Recebimento_Titulo::Q_Recebimento_Titulo_Cheque, &TCF_Recebimento_Titulo::DS_Recebimento_Titulo_Cheque,
         "Q_Recebimento_Titulo_Cheque",
         "(SELECT C.* FROM ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE C\n"
         "    JOIN ORVIK_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = C.ID_RECEBIMENTO_TITULO_CHEQUE\n"
         "   WHERE L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE) R",
         "ID_RECEBIMENTO_TITULO_CHEQUE"},
        {&TCF_Recebimento_Titulo::Q_Recebimento_Conversao, &TCF_Recebimento_Titulo::DS_Recebimento_Conversao,
         "Q_Recebimento_Conversao",
         "(SELECT F.* FROM ORVIK_FIN.RECEBIMENTO_FATURA F\n"
         "    JOIN ORVIK_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_ITEM_CONVERSAO = F.SEQUENCIAL_ITEM_CONVERSAO\n"
         "   WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO) R",
         "SEQUENCIAL_RECEBIMENTO_FATURA"},
    };
    // The pointers to members let one loop fill four pairs of query and data source. The
    // parentheses around this->*d.query are needed below, because -> binds more tightly than ->*.
    for (const auto &d : detalhes) {
        this->*d.query = kit.NewQuery(QLatin1String(d.nome), detalheBaixa(d.origem, d.chave), &(this->*d.fonte));
        (this->*d.query)->RequestLive = false;
    }
    // Account correction: the work-row query pointed at a stored row changes
    // its four account keys and nothing else.
    const QStringList contas{"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};
    // The amounts appear in these expressions as parameters but are not written. The dataset must
    // therefore supply ACRESCIMO1, ACRESCIMO2, DESCONTO1 and DESCONTO2 next to the account keys; a
    // row with DESCONTO1 at 0 has its CONTA_DESCONTO1 set to null by the correction.
    const QHash<QString, QString> contasValores{{"CONTA_ACRESCIMO1", contaSe("ACRESCIMO1", "CONTA_ACRESCIMO1")},
                                                {"CONTA_ACRESCIMO2", contaSe("ACRESCIMO2", "CONTA_ACRESCIMO2")},
                                                {"CONTA_DESCONTO1", contaSe("DESCONTO1", "CONTA_DESCONTO1")},
                                                {"CONTA_DESCONTO2", contaSe("DESCONTO2", "CONTA_DESCONTO2")}};
    // Each entry names a table of stored settlements and the columns that find one row in it. A
    // bank movement can cover several titles, so its key needs the title as well. The select list
    // given to SqlRecebimento must include these key columns, or the update has nothing to find
    // its row by.
    const struct {
        UpdateSql *TCF_Recebimento_Titulo::*objeto;
        const char *nome, *tabela;
        QStringList chave;
    } correcoes[] = {
        {&TCF_Recebimento_Titulo::Upd_Recebimento_Titulo4, "Upd_Recebimento_Titulo4", "ORVIK_FIN.RECEBIMENTO_FATURA",
         {"SEQUENCIAL_RECEBIMENTO_FATURA"}},
        {&TCF_Recebimento_Titulo::Upd_Recebimento_Titulo2, "Upd_Recebimento_Titulo2", "ORVIK_FIN.RECEBIMENTO_TITULO",
         {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER"}},
        {&TCF_Recebimento_Titulo::Upd_Recebimento_Titulo3, "Upd_Recebimento_Titulo3",
         "ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE", {"ID_RECEBIMENTO_TITULO_CHEQUE"}},
    };
    for (const auto &c : correcoes) {
        // Created directly and not through NewUpdateSql, so no query is tied to it here. The form
        // is its parent and deletes it.
        auto *u = new UpdateSql(this);
        u->setObjectName(QLatin1String(c.nome));
        // Built in a temporary object so that only the update text is carried over; the correction
        // objects receive no insert or delete text here.
        UpdateSql modelo;
        BuildUpdateSql(modelo, {QLatin1String(c.tabela), contas, c.chave, contasValores});
        u->ModifySQL.SetText(modelo.ModifySQL.Text());
        this->*c.objeto = u;
    }

    // The second page has its own menu, with F9 for its consultation and Escape for leaving.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    MenuItem2 = NewMenuItem(PopupMenu3, "MenuItem2", QKeySequence(Qt::Key_F9));
    kit.Caption(MenuItem2, QT_TR_NOOP("Executa Consulta"));
    Sair1 = NewMenuItem(PopupMenu3, "Sair1", QKeySequence(Qt::Key_Escape));
    kit.Caption(Sair1, QT_TR_NOOP("&Sair"));
    SetPopupMenu(TabSheet2, PopupMenu3);

    FormRows liquidados(kit, TabSheet2);
    liquidados.Row(QT_TR_NOOP("Tipo Baixa")).Add(DBLookupComboBox2, "DBLookupComboBox2", 260);
    liquidados.Row(QT_TR_NOOP("Período"))
        .Add(AdrockDateTimeEdit1, "AdrockDateTimeEdit1", 110)
        .Add(AdrockDateTimeEdit2, "AdrockDateTimeEdit2", 110);
    SpeedButton1 = kit.TextButton(TabSheet2, "SpeedButton1", QT_TR_NOOP("&Consulta"), 110);
    liquidados.Row().Widget(SpeedButton1);
    DBLookupComboBox2->SetListSource(DS_Tipo_Baixa);
    DBLookupComboBox2->SetKeyField(QStringLiteral("CODIGO_TIPO_BAIXA"));
    DBLookupComboBox2->SetListField(QStringLiteral("DESCRICAO"));
    QGroupBox *grupoMovimento = nullptr;
    FormRows m = liquidados.Group(grupoMovimento, "GroupBox2", QT_TR_NOOP("Movimento"));
    m.Line(DBGrid1, "DBGrid1").Grow();
    DBGrid1->SetDataSource(DS_Baixa);
    DBGrid1->setReadOnly(true);
    // The fields must be columns of kSqlBaixa. VALOR is the amount of the single settlement; the
    // sum and the count have the two labels below the grid and no columns.
    const Coluna baixa[] = {
        {"DATA", QT_TR_NOOP("Data"), 85},          {"CODIGO_TIPO_BAIXA", QT_TR_NOOP("Tipo"), 50},
        {"ESPECIE", QT_TR_NOOP("Esp."), 60},       {"DOCUMENTO", QT_TR_NOOP("Documento"), 120},
        {"DESCRICAO_HISTORICO", QT_TR_NOOP("Histórico"), 260}, {"VALOR", QT_TR_NOOP("Valor"), 110},
    };
    for (const Coluna &c : baixa)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), {}, c.largura), "TCF_Recebimento_Titulo",
                         c.legenda);
    m.Row(QT_TR_NOOP("Quantidade"))
        .Add(Label_Quantidade, "Label_Quantidade", 80)
        .Widget(kit.Make<QLabel>(TabSheet2, "Label_Total"))
        .Add(Label_ValorTotal, "Label_ValorTotal", 140);
    // Label_Total has no member, so it is looked up by the object name given a few lines above.
    // The two names must stay equal, since findChild returns null when it finds nothing. The
    // search covers nested children, so it also works when the label sits inside the group box.
    kit.Caption(TabSheet2->findChild<QLabel *>("Label_Total"), QT_TR_NOOP("Valor Total"));
    b_cancelar = kit.TextButton(TabSheet2, "b_cancelar", QT_TR_NOOP("C&ancelar"), 110);
    b_modifica = kit.TextButton(TabSheet2, "b_modifica", QT_TR_NOOP("&Modifica"), 110);
    B_Imprime = kit.TextButton(TabSheet2, "B_Imprime", QT_TR_NOOP("Im&prime"), 110);
    kit.Hint(B_Imprime, QT_TR_NOOP("Imprime os titulos"));
    m.Row().Widget(b_cancelar).Widget(b_modifica).Widget(B_Imprime);
    QGroupBox *detalhe = nullptr;
    FormRows d = liquidados.Group(detalhe, "GroupBox3", QT_TR_NOOP("Detalhes do Movimento"));
    // DBGrid2 gets no data source here, unlike the other two grids. The four detail queries come
    // from detalheBaixa and share its columns, so the source of whichever fits the selected
    // settlement can be attached without rebuilding the columns.
    d.Line(DBGrid2, "DBGrid2").Grow();
    DBGrid2->setReadOnly(true);
    // Only fields that detalheBaixa returns for each kind may stand here. Its last column, the
    // key, differs between the kinds and is therefore left out.
    const Coluna linhas[] = {
        {"CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 60}, {"NUMERO_TITULO", QT_TR_NOOP("Título"), 100},
        {"CODIGO_CLIENTE", QT_TR_NOOP("Cliente"), 70}, {"DESCRICAO", QT_TR_NOOP("Sacado"), 230},
        {"VALOR_BRUTO", QT_TR_NOOP("Bruto"), 95},     {"ACRESCIMOS", QT_TR_NOOP("Acrésc."), 85},
        {"DESCONTOS", QT_TR_NOOP("Desc."), 85},       {"VALOR_LIQUIDO", QT_TR_NOOP("Líquido"), 95},
    };
    for (const Coluna &c : linhas)
        SetColumnCaption(DBGrid2, DBGrid2->AddColumn(QLatin1String(c.campo), {}, c.largura), "TCF_Recebimento_Titulo",
                         c.legenda);
    // Its shortcut letter is N, while b_cancelar on the same page uses A, so Alt with either
    // letter reaches one button only.
    SpeedButton2 = kit.TextButton(TabSheet2, "SpeedButton2", QT_TR_NOOP("Ca&ncelar"), 110);
    d.Row().Widget(SpeedButton2);
    liquidados.Grow();
}
