/*
 * Builds the read-only list of one purchase order's settlements: a single SELECT goes into
 * MainTable, DS_MainTable feeds the grid, and Q_Parametros stands beside them for the company's
 * parameters. The constructor sets SQL text and creates widgets but opens nothing, so
 * :ID_ORDEM_COMPRA_GADO and :CODIGO_EMPRESA must be bound before the queries are opened. The
 * SELECT returns many more columns than the grid shows; TCF_AcertoDetalhe binds its edits to such
 * names, for example NFP and VALOR_IRRF, so renaming one here affects that form as well.
 */
#include "notes_in/C_Acerto.h"

#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

namespace {

// The order's settlements with their rancher, property, note, the producer
// notes of one lot of the order, whether lots were settled, the property's
// state and the retained IRRF and CSLL of the note.
const char *const kAcertos = R"SQL(SELECT * FROM (
SELECT /*PRG# 7346*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL,
       A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO,
       A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO, A.SITUACAO_ACERTO, A.CANCELADO,
       A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, A.SERIE_ICMS, SUBSTR(A.DOCUMENTO_ICMS, 1, 400) DOCUMENTO_ICMS,
       E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO, P.INSCRICAO_PRODUTOR, P.DESCRICAO, N.NOTA_ENTRADA, N.SITUACAO,
       O.COMPRA_TRANSFERENCIA, O.CODIGO_EMPRESA "Empresa",
       SUBSTR((SELECT MIN(PKG_LOTE_ABATE.NOTAS_FISCAIS(L.ID_LOTE_ABATE)) FROM ORVIK_PEC.LOTE_ABATE L
                WHERE L.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                  AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR NP
                               WHERE NP.ID_LOTE_ABATE = L.ID_LOTE_ABATE)), 1, 70) "NFP",
       A.VALOR_LIQUIDO "Valor Total",
       CASE WHEN EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO) THEN 0 ELSE 1 END
         DEVOLUCAO,
       C.UF,
       COALESCE((SELECT SUM(T.IMPOSTO_CREDITADO) FROM ORVIK_MAT.TRIBUTACAO_ENTRADA T
                  WHERE T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_TRIBUTACAO = 1
                    AND T.CODIGO_TIPO_IMPOSTO = 5), 0) VALOR_IRRF,
       COALESCE((SELECT SUM(T.IMPOSTO_CREDITADO) FROM ORVIK_MAT.TRIBUTACAO_ENTRADA T
                  WHERE T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_TRIBUTACAO = 1
                    AND T.CODIGO_TIPO_IMPOSTO = 11), 0) VALOR_CSLL
  FROM ORVIK_PEC.ACERTO A
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
  LEFT JOIN ORVIK_FIN.CEP CP ON CP.CEP = P.CEP
  LEFT JOIN ORVIK_FIN.CIDADE C ON C.ID_CIDADE = CP.CODIGO_CIDADE
  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND A.SITUACAO_ACERTO = 'C') X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY DATA, ID_ACERTO)SQL";

} // namespace

// MainTable, DS_MainTable and the layout are used in the body without being created there, so the
// base constructor must have made them first.
TCF_Acerto::TCF_Acerto(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_Acerto");
    resize(860, 480);
    // Unqualified, staticMetaObject is that of TCF_Acerto even while a derived form is being
    // built, and that class is the context under which the QT_TR_NOOP texts below are extracted.
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Acerto"));

    // Read only: the update object stays empty, so a row changed in memory
    // is never written.
    MainTable->SQL.SetText(QString::fromUtf8(kAcertos));
    // The settlement rows carry the order's company under the alias "Empresa"; that code is what
    // :CODIGO_EMPRESA expects.
    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "SELECT P.* FROM ORVIK_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    // The field names must match names or aliases of the SELECT. Two columns are headed "Nome":
    // PROPRIETARIO is the owner, DESCRICAO the property. Both are null for a settlement without a
    // property, because the joins behind them are outer.
    for (const Coluna &c : {Coluna{"DATA", QT_TR_NOOP("Data"), 90}, Coluna{"CODIGO_ENTIDADE", QT_TR_NOOP("Pecuarista"), 90},
                            Coluna{"PROPRIETARIO", QT_TR_NOOP("Nome"), 260},
                            Coluna{"ID_PROPRIEDADE_RURAL", QT_TR_NOOP("Propriedade Rural"), 120},
                            Coluna{"DESCRICAO", QT_TR_NOOP("Nome"), 260}})
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(c.campo, kit.Tr(c.titulo), c.largura), kit.Context(), c.titulo);
    // Grid is inherited; setting it lets code written against the base form reach this grid.
    Grid = DBGrid1;
    // The cast is not checked at run time, so the base form's layout has to be a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);
}
