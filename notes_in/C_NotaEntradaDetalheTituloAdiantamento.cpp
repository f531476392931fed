/*
 * Builds the list from which open advance and contract payables are picked for a note: a query, a
 * button bar and a read-only grid over the query's data source. The constructor only creates the
 * query. It needs :CGC and :CODIGO_EMPRESA set before it is opened, since they limit the rows to
 * the supplier's group and to the related companies. Grid columns find their data by the names the
 * SELECT gives, so the two lists have to be changed together.
 */
#include "notes_in/C_NotaEntradaDetalheTituloAdiantamento.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Advance ("A") and contract ("T") payables of the supplier, of its head
// office and of the head office's other branches, in the note's company, the
// companies it is a branch of and their branches, not bound to a note by their
// key, with something still open: value less what note due dates paid of it,
// what was compensated against other titles and what the supplier gave back
// of its advance.
const char *const kTituloAdiantamento = R"SQL(SELECT /*PRG# 3337*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR,
       T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR,
       PKG_TITULO_PAGAR.SALDO_ADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,
       X.RESSARCIMENTO_ABERTO "ressarcimento_Aberto",
       T.DATA_BAIXA,
       CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                     WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' END DESCRICAO_ORIGEM,
       T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL
  FROM ORVIK_FIN.TITULO_PAGAR T
  JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AD
         ON AD.ID_ADIANTAMENTO_FORNECEDOR = COALESCE(T.ID_ADIANTAMENTO_FORNECEDOR,
              (SELECT MIN(A2.ID_ADIANTAMENTO_FORNECEDOR) FROM ORVIK_FIN.ADIANTAMENTO_FORNECEDOR A2
                WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
 CROSS JOIN LATERAL (
   SELECT COALESCE((SELECT SUM(V.VALOR_PAGO) FROM ORVIK_MAT.VENCIMENTOS_NOTA V
                     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0) PAGO,
          COALESCE(PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AD.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIDO,
          COALESCE((SELECT SUM(PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))
                      FROM ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO R
                     WHERE R.ID_ADIANTAMENTO_FORNECEDOR = AD.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO) X
 WHERE T.ORIGEM IN ('A', 'T')
   AND (F.CGC = :CGC OR F.CGC_MATRIZ = :CGC
        OR EXISTS (SELECT 1 FROM ORVIK_MAT.FORNECEDOR G
                    WHERE G.CGC = :CGC AND COALESCE(G.CGC_MATRIZ, '') <> ''
                      AND (F.CGC_MATRIZ = G.CGC_MATRIZ OR F.CGC = G.CGC_MATRIZ)))
   AND T.CODIGO_EMPRESA IN (
         SELECT CAST(:CODIGO_EMPRESA AS NUMERIC)
         UNION SELECT FI.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA
         UNION SELECT FI.CODIGO_EMPRESA_FILIAL FROM ORVIK_FIS.FILIAL FI
                WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA
                   OR FI.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL M
                                             WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL
   AND (NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V
                     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
        OR T.VALOR > X.PAGO + X.RESSARCIDO)
   AND PKG_TITULO_PAGAR.SALDO_ADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR) > 0
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)SQL";

} // namespace

// Relies on the base form having its layout in place already, because the bar and the grid are
// added to it in the order they should appear from top to bottom.
TCF_NotaEntradaDetalheTituloAdiantamento::TCF_NotaEntradaDetalheTituloAdiantamento(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName("F_NotaEntradaDetalheTituloAdiantamento");
    resize(1100, 380);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Título Adiantamento"));
    // NewQuery also receives the address of DS_Titulo_Adiantamento, so this call has to precede
    // the grid's SetDataSource. The SQL holds accented literals such as 'Previsões', hence the
    // decoding as UTF-8. A title with due-date rows is listed only while its value exceeds
    // payments plus refunds: with VALOR 1000, PAGO 600 and RESSARCIDO 400 the test 1000 > 1000
    // fails and the row is left out. A title without such rows skips that test, but its
    // SALDO_ADIANTAMENTO must still be above zero.
    Q_Titulo_Adiantamento =
        kit.NewQuery("Q_Titulo_Adiantamento", QString::fromUtf8(kTituloAdiantamento), &DS_Titulo_Adiantamento);

    auto *barra = new QHBoxLayout;
    B_Adiciona = kit.TextButton(this, "B_Adiciona", QT_TR_NOOP("Adiciona no Vencimento"), 180);
    barra->addWidget(B_Adiciona);
    // The stretch takes up the free width, which keeps the button at the left edge.
    barra->addStretch(1);
    // addLayout belongs to QVBoxLayout, not to QLayout, hence the cast. It is unchecked, so the
    // base form's layout has to be a vertical box.
    static_cast<QVBoxLayout *>(layout())->addLayout(barra);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_Titulo_Adiantamento);
    // The rows are there to be selected, not edited; several can be marked for one press of the
    // button.
    DBGrid1->setReadOnly(true);
    DBGrid1->SetMultiSelect(true);
    // Array order is column order. The table is static and therefore filled once, so it keeps the
    // untranslated titles, merely marked by QT_TR_NOOP; the loop below translates them for each
    // new dialog. The field ressarcimento_Aberto is spelled exactly like its quoted alias in the
    // SELECT, which keeps its mixed case.
    static const struct {
        const char *campo;
        const char *titulo;
        int largura;
    } colunas[] = {{"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60},
                   {"DATA_EMISSAO", QT_TR_NOOP("Data Emissão"), 90},
                   {"NUMERO_TITULO", QT_TR_NOOP("Número Título"), 100},
                   {"DESCRICAO_ORIGEM", QT_TR_NOOP("Origem"), 105},
                   {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90},
                   {"VALOR", QT_TR_NOOP("Valor Título"), 90},
                   {"VALOR_ABERTO", QT_TR_NOOP("Valor Aberto"), 90},
                   {"ressarcimento_Aberto", QT_TR_NOOP("Ressarcimento em Aberto"), 0},
                   {"DATA_BAIXA", QT_TR_NOOP("Data Liquidação"), 0},
                   {"CODIGO_FORNECEDOR", QT_TR_NOOP("Fornecedor"), 80},
                   {"RAZAO_SOCIAL", QT_TR_NOOP("Razão Social"), 200}};
    // The column is created with the translated title, and SetColumnCaption also gets the source
    // text and its context, from which the caption can be translated again.
    for (const auto &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(c.campo, kit.Tr(c.titulo), c.largura), kit.Context(), c.titulo);
    layout()->addWidget(DBGrid1);
}
