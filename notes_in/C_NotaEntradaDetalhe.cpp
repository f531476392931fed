/*
 * Builds the note editor: its queries with the statements that save their rows, the identification
 * panel, and a tab control with one page per part of the note. The note's own fields bind to a
 * data source passed in by the owner; items, settlements, payables and taxes come from queries
 * made here and share the note's key as a parameter. The constructor makes the queries first,
 * because the grids need their data sources, then the panel, then the pages. File-local helpers
 * build the grids, the framed parts and the repeated add, modify and delete buttons. Nothing is
 * opened and no handler is connected here, so parameters, loading and behaviour have to come from
 * the code that uses the class.
 */
#include "notes_in/C_NotaEntradaDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// P.* brings the whole parameter row of one company, so a column added to the table is available
// without touching this text.
const char *const kParametros =
    "SELECT /*PRG# 3337*/ P.* FROM ORVIK_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Tells whether any settlement of the note is closed: flags 0, null and 1 give 1. An aggregate
// without GROUP BY returns one row even when the note has no settlement, and then ENCERRADO is
// null, because the COALESCE sits inside the MAX and has no row to work on. Unlike kAcerto, it
// looks at settlements in whatever SITUACAO_ACERTO.
const char *const kConsultaAcerto = R"SQL(SELECT /*PRG# 3337*/ MAX(COALESCE(ENCERRADO, 0)) ENCERRADO
  FROM ORVIK_PEC.ACERTO WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

// Retained CSLL and IRRF the server computed.
const char *const kOutrosImpostos = R"SQL(SELECT /*PRG# 3337*/ COALESCE(SUM(IMPOSTO_CREDITADO), 0) RETIDOS
  FROM ORVIK_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND IMPOSTO_CALCULADO = 1 AND CODIGO_TIPO_IMPOSTO IN (11, 5))SQL";

// Free items with the descriptions of their unit, situations, classification
// and PIS/COFINS credit; "Valor Total" is the unit price by weight for 'KG',
// else by quantity (the item dialog keeps it while the item is typed).
const char *const kItemNota = R"SQL(SELECT /*PRG# 3337*/ I.*,
       CASE WHEN UPPER(I.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN I.VALOR_UNITARIO * I.PESO
            ELSE I.VALOR_UNITARIO * I.QUANTIDADE END "Valor Total",
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, SUBSTR(I.DESCRICAO, 1, 250) DESCRICAO_ITEM,
       SUM(I.QUANTIDADE) OVER () QUANTIDADE_TOTAL,
       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,
       CF.CODIGO_CLASSIFICACAO CODIGO_CLASSIFICACAO_FISCAL,
       SUBSTR(CF.DESCRICAO, 1, 254) DESCRICAO_CLASSIFICACAO_FISCAL,
       BC.DESCRICAO DESCRICAO_BASE_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO, SP.DESCRICAO DESCRICAO_SITUACAO_PIS
  FROM ORVIK_PEC.ITEM_DESCRICAO_NOTA I
  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI
  LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = I.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN ORVIK_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO_PISCOFINS
  LEFT JOIN ORVIK_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO_PISCOFINS
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_TRIBUTARIA = I.SITUACAO_TRIBUTARIA_PIS
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_ITEM_DESCRICAO_NOTA)SQL";

// Cattle-species lines with the species, unit, situations and credit descriptions.
const char *const kItemEspecie = R"SQL(SELECT /*PRG# 3337*/ I.*, E.DESCRICAO DESCRICAO_ESPECIE,
       I.QUANTIDADE * I.VALOR_UNITARIO "TOTAL DOS PRODUTOS",
       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,
       U.DESCRICAO DESC_UNIDADE_MEDIDA, BC.DESCRICAO DESCRICAO_BASE_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO,
       SP.DESCRICAO DESCRICAO_SITUACAO_PIS
  FROM ORVIK_PEC.ITEM_ESPECIE_NOTA I
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI
  LEFT JOIN ORVIK_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO_PISCOFINS
  LEFT JOIN ORVIK_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO_PISCOFINS
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_TRIBUTARIA = I.SITUACAO_TRIBUTARIA_PIS
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_ITEM_ESPECIE_NOTA)SQL";

// The note's settlements: order, the property's owner and registration, the
// values, the producer notes and the ICMS statement.
const char *const kAcerto = R"SQL(SELECT /*PRG# 3337*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, E.CODIGO_ENTIDADE,
       E.NOME PROPRIETARIO, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL, P.INSCRICAO_PRODUTOR, P.DESCRICAO,
       A.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL,
       A.VALOR_ADIANTAMENTO, A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO,
       A.VALOR_LIQUIDO "Valor Total", A.SITUACAO_ACERTO, A.CANCELADO,
       SUBSTR(A.NOTA_FISCAL_PRODUTOR, 1, 250) NOTA_FISCAL_PRODUTOR, A.CIDADE_ICMS, A.DATA_ICMS, A.ESPECIE_ICMS
  FROM ORVIK_PEC.ACERTO A
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN ORVIK_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND A.SITUACAO_ACERTO = 'C'
 ORDER BY A.ID_ACERTO)SQL";

// The parameters carry the names of the dataset's fields. Columns that kAcerto joins in, such as
// PROPRIETARIO or NOTA_ENTRADA, belong to other tables and are left out. SITUACAO_ACERTO is
// written here but not by the update below; a new row needs 'C' in it, or kAcerto will not return
// it after a refresh.
const char *const kAcertoInsere = R"SQL(INSERT INTO ORVIK_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, USUARIO,
  ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA, VALOR_BRUTO, ICMS_ORIGEM, ALIQUOTA_FUNRURAL, VALOR_ADIANTAMENTO,
  VALOR_FUNRURAL, VALOR_LIQUIDO, VALOR_DESPESAS, SITUACAO_ACERTO, NOTA_FISCAL_PRODUTOR, CIDADE_ICMS, DATA_ICMS,
  ESPECIE_ICMS)
VALUES (:ID_ACERTO, :ID_ORDEM_COMPRA_GADO, :DATA, :USUARIO, :ID_PROPRIEDADE_RURAL, :SEQUENCIAL_NOTA_ENTRADA,
  :VALOR_BRUTO, :ICMS_ORIGEM, :ALIQUOTA_FUNRURAL, :VALOR_ADIANTAMENTO, :VALOR_FUNRURAL, :VALOR_LIQUIDO,
  :VALOR_DESPESAS, :SITUACAO_ACERTO, :NOTA_FISCAL_PRODUTOR, :CIDADE_ICMS, :DATA_ICMS, :ESPECIE_ICMS))SQL";

// The order is written too: the dialog lets it change on a stored settlement.
const char *const kAcertoAltera = R"SQL(UPDATE ORVIK_PEC.ACERTO SET ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,
  DATA = :DATA, USUARIO = :USUARIO, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, VALOR_BRUTO = :VALOR_BRUTO,
  ICMS_ORIGEM = :ICMS_ORIGEM, ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL, VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO,
  VALOR_FUNRURAL = :VALOR_FUNRURAL, VALOR_LIQUIDO = :VALOR_LIQUIDO, VALOR_DESPESAS = :VALOR_DESPESAS,
  NOTA_FISCAL_PRODUTOR = :NOTA_FISCAL_PRODUTOR, CIDADE_ICMS = :CIDADE_ICMS, DATA_ICMS = :DATA_ICMS,
  ESPECIE_ICMS = :ESPECIE_ICMS
WHERE ID_ACERTO = :OLD_ID_ACERTO)SQL";

// The rows of the ICMS/IPI page: tax types 1 and 2 with a taxation type from 1 to 5. For a company
// in Brazil they do not overlap with kOutraTributacao, which then leaves out types 1 and 2. For
// another country a row of tax type 1 and taxation type 1 is returned by both queries. It reads a
// view that adds the descriptions, so saving needs the separate statements below, which go to the
// table.
const char *const kTributacao = R"SQL(SELECT /*PRG# 3337*/ T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.SEQUENCIAL_NOTA_ENTRADA,
       T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO, T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA,
       T.IMPOSTO_CREDITADO, T.OBSERVACOES, T.REDUCAO_BASE_ICMS, T.ID_TRIBUTACAO_BASE, T.ALIQUOTA_ICMS_CORRESP,
       T.IMPOSTO_CALCULADO, T.ORIGEM, T.TIPO_IMPOSTO, T.TRIBUTACAO, T.DESCRICAO_NATUREZA_OPERACAO
  FROM ORVIK_MAT.V_TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_IMPOSTO IN (1, 2)
   AND T.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5
 ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA)SQL";

// Writes to the table behind the view. The view's IMPOSTO_CALCULADO and ORIGEM are not listed, so
// a row entered by hand gets whatever the table gives those columns when they are omitted.
const char *const kTributacaoInsere = R"SQL(INSERT INTO ORVIK_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA,
  SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,
  ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS, ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP)
VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO,
  :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,
  :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP))SQL";

// The row is found by the OLD_ value of its key, and the key is not in the SET list, so an edit
// cannot move a row to another key. IMPOSTO_CALCULADO and ORIGEM keep their stored values.
const char *const kTributacaoAltera = R"SQL(UPDATE ORVIK_MAT.TRIBUTACAO_ENTRADA SET
  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
  CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
  BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO,
  OBSERVACOES = :OBSERVACOES, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE,
  ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP
WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)SQL";

// Other taxes: taxation type 1; for Brazil (55) every type but ICMS and IPI,
// for another country every type.
const char *const kOutraTributacao = R"SQL(SELECT /*PRG# 3337*/ T.SEQUENCIAL_TRIBUTACAO_ENTRADA,
       T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO, T.CODIGO_NATUREZA_OPERACAO,
       T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_CREDITADO, T.ORIGEM, TI.DESCRICAO NOME_IMPOSTO,
       N.NOME NOME_NATUREZA_OPERACAO, SUM(T.IMPOSTO_CREDITADO) OVER () TOTAL_IMPOSTOS
  FROM ORVIK_MAT.TRIBUTACAO_ENTRADA T
  JOIN ORVIK_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
  LEFT JOIN ORVIK_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_TRIBUTACAO = 1
   AND (:CODIGO_PAIS <> 55 OR T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))
 ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA)SQL";

// Taxation type is the constant 1, which is what kOutraTributacao filters on; with another value
// the new row would vanish from the page at the next refresh. Amounts left empty are stored as 0.
// The CAST gives the parameter a numeric type, which a bare null would not carry into the
// COALESCE.
const char *const kOutraInsere = R"SQL(INSERT INTO ORVIK_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA,
  SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,
  ALIQUOTA, IMPOSTO_CREDITADO)
VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1,
  :CODIGO_NATUREZA_OPERACAO, COALESCE(CAST(:BASE_CALCULO AS NUMERIC), 0), COALESCE(CAST(:ALIQUOTA AS NUMERIC), 0),
  COALESCE(CAST(:IMPOSTO_CREDITADO AS NUMERIC), 0)))SQL";

// Taxation type and nature of operation are not in the SET list, so they stay as they were
// inserted. The row is found by the key it had when it was read.
const char *const kOutraAltera = R"SQL(UPDATE ORVIK_MAT.TRIBUTACAO_ENTRADA SET
  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
  BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO
WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)SQL";

// The note's payables: titles bound by their key without due-date rows (at
// their value, limited to :EMPRESA unless 0) and titles paying the note
// through due-date rows (at what they pay of it); only companies and
// collection places the user may use.
const char *const kTituloPagar = R"SQL(SELECT /*PRG# 3337*/ T.*, B.VALOR_TITULO,
       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       SUBSTR(ORVIK_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO_TITULO,
       I.MASCARA, I.DESCRICAO DESCRICAO_INDICE, N.NOTA_ENTRADA, N.DATA_EMISSAO DATA_EMISSAO_NOTA,
       ORVIK_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,
       CASE WHEN LENGTH(REGEXP_REPLACE(COALESCE(CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.CGC ELSE F.CGC END, ''),
                                       '[^0-9]', '', 'g')) <= 11
            THEN REGEXP_REPLACE(LPAD(REGEXP_REPLACE(COALESCE(CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.CGC
                                                                  ELSE F.CGC END, ''), '[^0-9]', '', 'g'), 11, '0'),
                                '^(\d{3})(\d{3})(\d{3})(\d{2})$', '\1.\2.\3-\4')
            ELSE ORVIK.FORMATA_CNPJ(CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.CGC ELSE F.CGC END) END CGC_FORNECEDOR,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,
       COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
       F.CIDADE CIDADE_FORNECEDOR, F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F,
       F.DIGITO_AGENCIA DIGITO_AGENCIA_F, F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F,
       F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,
       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LC.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, BC.NOME NOME_BANCO,
       EXTRACT(DAY FROM T.DATA_VENCIMENTO) || ' de ' || (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho',
         'Julho', 'Agosto', 'Setembro', 'Outubro', 'Novembro', 'Dezembro'])[EXTRACT(MONTH FROM T.DATA_VENCIMENTO)]
         || ' de ' || EXTRACT(YEAR FROM T.DATA_VENCIMENTO) "Vencimento NP",
       EXTRACT(DAY FROM T.DATA_EMISSAO) || ' de ' || (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho',
         'Julho', 'Agosto', 'Setembro', 'Outubro', 'Novembro', 'Dezembro'])[EXTRACT(MONTH FROM T.DATA_EMISSAO)]
         || ' de ' || EXTRACT(YEAR FROM T.DATA_EMISSAO) "Emissão NP",
       EXTRACT(DAY FROM T.DATA_VENCIMENTO) "Dia",
       (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro', 'Outubro',
         'Novembro', 'Dezembro'])[EXTRACT(MONTH FROM T.DATA_VENCIMENTO)] || ' de ' || EXTRACT(YEAR FROM T.DATA_VENCIMENTO)
         "Mes Ano Vencimento"
  FROM (SELECT X.SEQUENCIAL_TITULO_PAGAR, X.VALOR VALOR_TITULO
          FROM ORVIK_FIN.TITULO_PAGAR X
         WHERE X.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR)
           AND (CAST(:EMPRESA AS NUMERIC) = 0 OR X.CODIGO_EMPRESA = :EMPRESA)
        UNION ALL
        SELECT V.SEQUENCIAL_TITULO_PAGAR, V.VALOR_PAGO
          FROM ORVIK_MAT.VENCIMENTOS_NOTA V
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) B
  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = B.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN ORVIK_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN ORVIK_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN ORVIK_FIS.EMPRESA LC ON LC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN ORVIK_FIN.BANCO BC ON BC.CODIGO_BANCO = T.CODIGO_BANCO
 WHERE ORVIK.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1
   AND ORVIK.PERMISSAO_EMPRESA(COALESCE(T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA)) = 1
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)SQL";

// The aliases do not always match their content: "Filial" is street and number, "Endereço" is city
// and CEP, and FAX is filled from FONE. The COALESCE calls matter because joining a null with ||
// makes the whole text null. With a street but no number, TRIM removes the trailing space; with
// neither city nor CEP, "Endereço" is just "-".
const char *const kEmpresa = R"SQL(SELECT /*PRG# 3337*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,
       TRIM(COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '')) "Filial",
       COALESCE(E.CIDADE, '') || '-' || COALESCE(E.CEP, '') "Endereço",
       COALESCE(E.CIDADE, '') || ' - ' || COALESCE(E.UF, '') CIDADE_UF, E.CIDADE, E.FONE FAX, E.CGC,
       E.INSCRICAO_ESTADUAL, E.ID_PAIS
  FROM ORVIK_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL";

// The lookup goes by CODIGO_ENTIDADE and returns ID_ENTIDADE, the key that properties refer to.
// The two are separate columns, so one must not be passed in place of the other.
const char *const kEntidade = R"SQL(SELECT /*PRG# 3337*/ ID_ENTIDADE, NOME, CPF_CNPJ, ENDERECO
  FROM ORVIK_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE)SQL";

// Matches suppliers by registration number, not by supplier code, so suppliers sharing a CGC give
// several rows. The order makes the lowest supplier code come first, and its CODIGO_EMPENHO may be
// null.
const char *const kEmpenho = R"SQL(SELECT /*PRG# 3337*/ CODIGO_EMPENHO FROM ORVIK_MAT.FORNECEDOR
 WHERE CGC = :CGC_FORNECEDOR ORDER BY CODIGO_FORNECEDOR)SQL";

// One grid column. It holds bare pointers and copies no text, so the strings must outlive it;
// literals do.
struct Coluna {
    // Has to equal a column name or alias of the grid's query, including aliases with spaces such
    // as "Valor Total".
    const char *campo;
    // The untranslated text, marked with QT_TR_NOOP where it is written so that the translation
    // tools collect it. Translation happens when the column is added.
    const char *titulo;
    int largura;
};

// Makes a read-only grid and binds it to source, which must already exist, so the query behind it
// has to be created earlier. The grid becomes a child of parent but is not put in a layout: the
// caller places it.
TDBGrid *grade(const FormKit &kit, QWidget *parent, const QString &name, DataSource *source,
               std::initializer_list<Coluna> colunas)
{
    auto *g = kit.Make<TDBGrid>(parent, name);
    g->SetDataSource(source);
    // Rows are not edited in place; changes are meant to go through the buttons and menus placed
    // around the grid.
    g->setReadOnly(true);
    // AddColumn gets the translated title for now, while SetColumnCaption also gets the context
    // and the source text, so the caption can be looked up again for another language. Columns
    // appear in the order of the list.
    for (const Coluna &c : colunas)
        SetColumnCaption(g, g->AddColumn(c.campo, kit.Tr(c.titulo), c.largura), kit.Context(), c.titulo);
    return g;
}

// A part of the note on its tab page: a frame holding the part's grid (under
// the row of buttons `botoes`, when given).
QFrame *parte(const FormKit &kit, QWidget *pagina, const QString &nome, TDBGrid *&grid, const QString &nomeGrade,
              DataSource *source, std::initializer_list<Coluna> colunas, QHBoxLayout *botoes = nullptr)
{
    // Gives the page its layout, so the page must not have one yet: Qt refuses a second layout on
    // a widget. This is why pages with more content than a frame are built by hand further down.
    auto *layoutPagina = new QVBoxLayout(pagina);
    auto *frame = kit.Make<QFrame>(pagina, nome);
    auto *f = new QVBoxLayout(frame);
    // The page's layout already has margins; without this the grid would be indented twice.
    f->setContentsMargins(0, 0, 0, 0);
    // The bar goes in before the grid so that it sits on top. addLayout hands it over to the
    // frame's layout, so it must arrive without a parent, and the caller must not delete it. It
    // may still be empty here, since botoesItens fills it afterwards.
    if (botoes) {
        botoes->setSpacing(4);
        f->addLayout(botoes);
    }
    // The caller's member is assigned through the reference, so the grid pointer can be used once
    // this function returns.
    grid = grade(kit, frame, nomeGrade, source, colunas);
    f->addWidget(grid);
    layoutPagina->addWidget(frame);
    return frame;
}

// A row of buttons above a part's grid.
QHBoxLayout *barra(QVBoxLayout *pagina)
{
    // Made without a parent and then owned by pagina. Its position is where pagina stands at the
    // time of the call, so call it between adding what goes above and what goes below.
    auto *h = new QHBoxLayout;
    h->setSpacing(4);
    pagina->addLayout(h);
    return h;
}

// The add, modify and delete buttons of an item part ("Inclui Item Nota",
// "Modifica Item Nota", "Exclui Item Nota") in `barra`, and its grid's menu.
void botoesItens(const FormKit &kit, TF_Global_Form5 *form, QFrame *frame, QHBoxLayout *barra, TDBGrid *grid,
                 std::array<std::reference_wrapper<SpeedButton *>, 3> botoes, std::array<const char *, 3> nomes,
                 QMenu *&menu, const char *nomeMenu, std::array<std::reference_wrapper<MenuItem *>, 3> itens,
                 std::array<const char *, 3> nomesItens,
                 std::array<const char *, 3> dicas = {QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Inclui Item Nota"),
                                                      QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Modifica Item Nota"),
                                                      QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Exclui Item Nota")})
{
    // A free function has no tr context of its own, so the class name is spelled out. It has to
    // stay the same as the context the kit translates with, or the texts would show untranslated.
    // The three arrays share one order: add, modify, delete.
    static const char *const legendas[] = {QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Adiciona"),
                                           QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Modifica"),
                                           QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Exclui")};
    // Separate from the button texts because of the &, which marks the menu's access key.
    static const char *const menus[] = {QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "&Adiciona"),
                                        QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "&Modifica"),
                                        QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "&Exclui")};
    // Insert adds, Return modifies, Ctrl+Delete deletes. The hand-built menus of the two tax pages
    // repeat these keys, so a change here has to be made there as well.
    static const QKeySequence teclas[] = {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_Return),
                                          QKeySequence(Qt::CTRL | Qt::Key_Delete)};
    // The form is the parent, so the menu is destroyed with it. The pointer goes back to the
    // caller's member through the reference.
    menu = new QMenu(form);
    menu->setObjectName(nomeMenu);
    // One index ties together the button, its object name, its hint and its menu item. An argument
    // list given in another order would put, for example, the delete pointer on the add button.
    for (int i = 0; i < 3; ++i) {
        // The array holds references to the form's member pointers, so the assignment below sets
        // the member itself. A copy of the pointer would leave the member null.
        SpeedButton *&b = botoes[i].get();
        b = kit.TextButton(frame, nomes[i], legendas[i], 100);
        kit.Hint(b, dicas[i]);
        barra->addWidget(b);
        MenuItem *&m = itens[i].get();
        m = form->NewMenuItem(menu, nomesItens[i], teclas[i]);
        kit.Caption(m, menus[i]);
    }
    // Takes up the remaining width, which keeps the buttons together at the left.
    barra->addStretch(1);
    // Needs the grid to exist, so parte must have run before this function.
    form->SetPopupMenu(grid, menu);
}

} // namespace

// The owner's data source is stored before the body runs, since nearly all fields of the
// identification panel and of the first page bind to it. It is not owned here and must outlive the
// form.
TCF_NotaEntradaDetalhe::TCF_NotaEntradaDetalhe(QWidget *owner, DataSource *Nota)
    : TF_DetailGrid5(owner), DS_Nota(Nota)
{
    setObjectName("F_NotaEntradaDetalhe");
    resize(900, 660);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes da Nota Fiscal de Entrada"));

    // These first three queries get no data source: no control is bound to them, and their values
    // are for code to read.
    Q_Parametros = kit.NewQuery("Q_Parametros", QString::fromUtf8(kParametros));
    Q_Consulta_Acerto = kit.NewQuery("Q_Consulta_Acerto", QString::fromUtf8(kConsultaAcerto));
    Q_OutrosImpostos = kit.NewQuery("Q_OutrosImpostos", QString::fromUtf8(kOutrosImpostos));
    Q_ItemNota = kit.NewQuery("Q_ItemNota", QString::fromUtf8(kItemNota), &DS_ItemNota);
    // The lists name the table, the columns to save and the key. kItemNota returns more than this:
    // joined descriptions, the total quantity and the computed "Valor Total", which are not
    // columns to store. A new column of the table is read at once through I.*, but an edit to it
    // is saved only when it is added here. DESCRICAO is the stored text; DESCRICAO_ITEM is a copy
    // cut to 250 characters for display.
    UPD_ItemNota = NewUpdateSql(
        this, Q_ItemNota,
        {"ORVIK_PEC.ITEM_DESCRICAO_NOTA",
         {"ID_ITEM_DESCRICAO_NOTA", "SEQUENCIAL_NOTA_ENTRADA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE",
          "PESO", "VALOR_UNITARIO", "VALOR_TOTAL_ITEM", "CODIGO_SITUACAO_TRIBUTARIA", "ALIQUOTA_ICMS", "REDUCAO_ICMS",
          "SITUACAO_TRIBUTARIA_IPI", "ALIQUOTA_IPI", "VALOR_IPI", "ID_CLASSIFICACAO_FISCAL",
          "CODIGO_BASE_CREDITO_PISCOFINS", "CODIGO_TIPO_CREDITO_PISCOFINS", "SITUACAO_TRIBUTARIA_PIS",
          "SITUACAO_TRIBUTARIA_COFINS", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_PIS",
          "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS"},
         {"ID_ITEM_DESCRICAO_NOTA"}});
    Q_ItemEspecieNota = kit.NewQuery("Q_ItemEspecieNota", QString::fromUtf8(kItemEspecie), &DS_ItemEspecieNota);
    // Works like the update object above, but the column names differ between the two tables:
    // REDUCAO_BASE_ICMS here is REDUCAO_ICMS there, and VALOR_TOTAL is VALOR_TOTAL_ITEM. The lists
    // cannot be copied from one to the other. The query's "TOTAL DOS PRODUTOS" is computed and not
    // stored.
    UPD_ItemEspecieNota = NewUpdateSql(
        this, Q_ItemEspecieNota,
        {"ORVIK_PEC.ITEM_ESPECIE_NOTA",
         {"ID_ITEM_ESPECIE_NOTA", "SEQUENCIAL_NOTA_ENTRADA", "ID_ESPECIE_GADO", "QUANTIDADE", "VALOR_UNITARIO",
          "VALOR_TOTAL", "CODIGO_UNIDADE_MEDIDA", "CODIGO_SITUACAO_TRIBUTARIA", "ALIQUOTA_ICMS", "REDUCAO_BASE_ICMS",
          "BASE_CALCULO_ICMS", "SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE",
          "SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS",
          "VALOR_PIS_NFE", "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
          "CODIGO_BASE_CREDITO_PISCOFINS", "CODIGO_TIPO_CREDITO_PISCOFINS", "CRED_PRESUMIDO_PISCOFINS"},
         {"ID_ITEM_ESPECIE_NOTA"}});
    // DS_Acerto feeds the grid of the settlement page and is also the source the settlement dialog
    // binds its fields to, so the dialog edits the grid's current row.
    Q_Acerto = kit.NewQuery("Q_Acerto", QString::fromUtf8(kAcerto), &DS_Acerto);
    // With cached updates, changes stay in the dataset until they are applied, and then the
    // statements of the update object are run. They are written out by hand because the select
    // joins several tables, and because insert and update write different columns.
    Q_Acerto->CachedUpdates = true;
    Upd_Acerto = new UpdateSql(this);
    Upd_Acerto->setObjectName("Upd_Acerto");
    Upd_Acerto->InsertSQL.SetText(QString::fromUtf8(kAcertoInsere));
    Upd_Acerto->ModifySQL.SetText(QString::fromUtf8(kAcertoAltera));
    Upd_Acerto->DeleteSQL.SetText("DELETE FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :OLD_ID_ACERTO");
    // The link is made in both directions: the dataset must know which object saves its rows, and
    // the object must know the dataset whose field values and OLD_ values fill its parameters.
    Q_Acerto->UpdateObject = Upd_Acerto;
    Upd_Acerto->SetDataSet(Q_Acerto);
    Q_Titulo_Pagar = kit.NewQuery("Q_Titulo_Pagar", QString::fromUtf8(kTituloPagar), &DS_Titulo_Pagar);
    Q_Titulo_Pagar->CachedUpdates = true;
    // Just the delete statement is given. A title removed in the cached dataset can be deleted
    // when the updates are applied, while inserted or modified titles have no statement here and
    // must be saved by another route.
    UpdateSQL1 = new UpdateSql(this);
    UpdateSQL1->setObjectName("UpdateSQL1");
    UpdateSQL1->DeleteSQL.SetText(
        "DELETE FROM ORVIK_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    Q_Titulo_Pagar->UpdateObject = UpdateSQL1;
    UpdateSQL1->SetDataSet(Q_Titulo_Pagar);
    Q_Empenho = kit.NewQuery("Q_Empenho", QString::fromUtf8(kEmpenho));
    Q_Empresa = kit.NewQuery("Q_Empresa", QString::fromUtf8(kEmpresa));
    Q_Entidade = kit.NewQuery("Q_Entidade", QString::fromUtf8(kEntidade));
    // This query and the next one save into the same table, TRIBUTACAO_ENTRADA, each with its own
    // statements. Outside Brazil a row can be loaded in both, so after applying one dataset the
    // other may hold old values until it is reopened.
    Q_Tributacao = kit.NewQuery("Q_Tributacao", QString::fromUtf8(kTributacao), &DS_Tributacao);
    Q_Tributacao->CachedUpdates = true;
    UPD_Tributacao = new UpdateSql(this);
    UPD_Tributacao->setObjectName("UPD_Tributacao");
    UPD_Tributacao->InsertSQL.SetText(QString::fromUtf8(kTributacaoInsere));
    UPD_Tributacao->ModifySQL.SetText(QString::fromUtf8(kTributacaoAltera));
    UPD_Tributacao->DeleteSQL.SetText("DELETE FROM ORVIK_MAT.TRIBUTACAO_ENTRADA "
                                      "WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
    Q_Tributacao->UpdateObject = UPD_Tributacao;
    UPD_Tributacao->SetDataSet(Q_Tributacao);
    // Apart from the note's key this query needs :CODIGO_PAIS, which decides whether tax types 1
    // and 2 are left out. With 55 they are; with another number they are listed too.
    Q_Outra_Tributacao = kit.NewQuery("Q_Outra_Tributacao", QString::fromUtf8(kOutraTributacao), &DS_Outra_Tributacao);
    Q_Outra_Tributacao->CachedUpdates = true;
    UPD_Outra_Tributacao = new UpdateSql(this);
    UPD_Outra_Tributacao->setObjectName("UPD_Outra_Tributacao");
    UPD_Outra_Tributacao->InsertSQL.SetText(QString::fromUtf8(kOutraInsere));
    UPD_Outra_Tributacao->ModifySQL.SetText(QString::fromUtf8(kOutraAltera));
    UPD_Outra_Tributacao->DeleteSQL.SetText(
        "DELETE FROM ORVIK_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = "
        ":OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
    Q_Outra_Tributacao->UpdateObject = UPD_Outra_Tributacao;
    UPD_Outra_Tributacao->SetDataSet(Q_Outra_Tributacao);

    // Relies on the base class having given the form a QVBoxLayout. The static_cast is not checked
    // at run time, so if the base changes to another kind of layout, this line has to change with
    // it.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());

    // Identification: two columns above the tabs.
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    auto *colunas = new QHBoxLayout(Panel1);
    colunas->setContentsMargins(0, 0, 0, 0);
    auto *esquerda = kit.Make<QFrame>(Panel1, "Panel_Identificacao");
    auto *direita = kit.Make<QFrame>(Panel1, "Panel_Datas");
    // Stretch 3 to 2: of about 900 pixels, the identification gets some 540 and the dates some
    // 360, before spacing.
    colunas->addWidget(esquerda, 3);
    colunas->addWidget(direita, 2);

    // In these rows the edit holds a code and the text beside it shows the name from another field
    // of the same note row. Changing the code does not by itself fetch a new name; the note's
    // dataset has to supply it.
    FormRows id(kit, esquerda);
    id.Row(QT_TR_NOOP("Empresa")).Add(Label_Empresa, "Label_Empresa");
    id.Row(QT_TR_NOOP("Fornecedor"))
        .Add(DBEdit1, "DBEdit1", {DS_Nota, "CODIGO_FORNECEDOR"}, 80)
        .Lookup(B_Fornecedor, "B_Fornecedor")
        .Add(DBText_Fornecedor, "DBText_Fornecedor", {DS_Nota, "RAZAO_SOCIAL_FORNECEDOR"});
    id.Row(QT_TR_NOOP("Nota Entrada"))
        .Add(DBEdit25, "DBEdit25", {DS_Nota, "NOTA_ENTRADA"}, 90)
        .Add(Label_a, "Label_a")
        .Add(DBEdit26, "DBEdit26", {DS_Nota, "NUMERO_COMPLEMENTO"}, 90);
    // Add creates the label without text, so its caption is set separately, after the row has
    // created it.
    kit.Caption(Label_a, QT_TR_NOOP("a"));
    id.Row(QT_TR_NOOP("Espécie")).Add(DBEdit3, "DBEdit3", {DS_Nota, "ESPECIE"}, 60);
    id.Row(QT_TR_NOOP("Série")).Add(DBEdit4, "DBEdit4", {DS_Nota, "SERIE"}, 60);
    id.Row(QT_TR_NOOP("Documento")).Add(DBEdit_Documento, "DBEdit_Documento", {DS_Nota, "DOCUMENTO"}, 150);
    id.Row(QT_TR_NOOP("Categoria Entrada"))
        .Add(DBEdit5, "DBEdit5", {DS_Nota, "SEQUENCIAL_CATEGORIA_ENTRADA"}, 80)
        .Lookup(B_Categoria, "B_Categoria")
        .Add(DBText_Categoria, "DBText_Categoria", {DS_Nota, "NOME_CATEGORIA"});
    // The second argument gives the row's caption label an object name, which is how it is found
    // again a few lines below.
    id.Row(QT_TR_NOOP("Empenho"), "Label_Empenho")
        .Add(DBEdit11, "DBEdit11", {DS_Nota, "CODIGO_EMPENHO"}, 80)
        .Lookup(B_Empenho, "B_Empenho")
        .Add(DBText_Empenho, "DBText_Empenho", {DS_Nota, "DESCRICAO_EMPENHO"});
    // The string must match the name given in the row above; if just one of them is renamed,
    // findChild returns null. The search covers nested children, so the label is found although it
    // sits inside the panel.
    Label_Empenho = findChild<QLabel *>("Label_Empenho");
    id.Row(QT_TR_NOOP("Código Objeto Custo"), "Label_ObjetoCusto")
        .Add(DBEdit12, "DBEdit12", {DS_Nota, "CODIGO_OBJETO_CUSTO"}, 80)
        .Lookup(B_ObjetoCusto, "B_ObjetoCusto")
        .Add(DBText_ObjetoCusto, "DBText_ObjetoCusto", {DS_Nota, "DESCRICAO_OBJETO_CUSTO"});
    // Same pairing as for Label_Empenho: it has to follow the row that creates the label, and use
    // the same name.
    Label_ObjetoCusto = findChild<QLabel *>("Label_ObjetoCusto");

    FormRows datas(kit, direita);
    datas.Row(QT_TR_NOOP("Emissão")).Add(DBDateEdit1, "DBDateEdit1", {DS_Nota, "DATA_EMISSAO"}, 110);
    datas.Row(QT_TR_NOOP("Entrada")).Add(DBDateEdit2, "DBDateEdit2", {DS_Nota, "DATA_ENTRADA"}, 110);
    datas.Row(QT_TR_NOOP("Moeda"))
        .Add(DBEdit_Indice, "DBEdit_Indice", {DS_Nota, "CODIGO_INDICE"}, 60)
        .Lookup(B_Indice, "B_Indice")
        .Add(DBText_Indice, "DBText_Indice", {DS_Nota, "DESCRICAO_INDICE"});
    datas.Row(QT_TR_NOOP("Ordem Compra"))
        .Add(DBEdit_OrdemCompra, "DBEdit_OrdemCompra", {DS_Nota, "ID_ORDEM_COMPRA_GADO"}, 60)
        .Lookup(B_OrdemCompra, "B_OrdemCompra")
        .Add(DBText_OrdemCompra, "DBText_OrdemCompra", {DS_Nota, "NOME_PECUARISTA_ORDEM_COMPRA"});
    // "Propriedade Rural", with its space, is a field name the note's dataset has to provide; it
    // is not a caption to translate.
    datas.Row(QT_TR_NOOP("Propriedade"))
        .Add(DBEdit_Propriedade, "DBEdit_Propriedade", {DS_Nota, "ID_PROPRIEDADE_RURAL"}, 60)
        .Lookup(B_Propriedade, "B_Propriedade")
        .Add(DBText_Propriedade, "DBText_Propriedade", {DS_Nota, "Propriedade Rural"});
    datas.Line(DBCheckBox1, "DBCheckBox1", {DS_Nota, "COMPLEMENTO"}).Text(QT_TR_NOOP("Complementar"));
    // The column stores a flag, and "1" is the value that counts as checked. The other bound check
    // boxes of this form are set the same way.
    DBCheckBox1->SetValueChecked("1");
    // This check box and the next have no data field, unlike DBCheckBox1. Loading a note does not
    // set them and saving does not store them, unless code carries their state across.
    datas.Line(CheckBox_Devolucao, "CheckBox_Devolucao").Text(QT_TR_NOOP("Devolução"));
    datas.Line(CheckBox_Condenacao, "CheckBox_Condenacao").Text(QT_TR_NOOP("Condenação"));
    // The check box gets a frame of its own, so the block can be shown or hidden through one
    // widget.
    Panel_AcertoPJ = kit.Make<QFrame>(direita, "Panel_AcertoPJ");
    {
        FormRows pj(kit, Panel_AcertoPJ);
        pj.Margins(0, 0, 0, 0);
        pj.Line(DBCheckBox5, "DBCheckBox5", {DS_Nota, "ACERTO_PESSOA_JURIDICA"}).Text(QT_TR_NOOP("Acerto Pessoa Jurídica"));
        DBCheckBox5->SetValueChecked("1");
    }
    // The frame was created as a child of the right column but not placed; this puts it in a row
    // without a caption.
    datas.Row().Widget(Panel_AcertoPJ);
    datas.End();
    // Added before the tab control is made, so that the identification stands above the tabs.
    formLayout->addWidget(Panel1);

    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Corpo = kit.Page(PageControl1, "TS_Corpo", QT_TR_NOOP("Corpo da Nota"), true);
    // Two pages carry the caption "Itens": this one holds free items from ITEM_DESCRICAO_NOTA, the
    // next one lines by cattle species from ITEM_ESPECIE_NOTA. Neither is hidden here, and since
    // the caption does not tell them apart, code must use the member pointers.
    TS_Itens = kit.Page(PageControl1, "TS_Itens", QT_TR_NOOP("Itens"));
    TS_ItensEspecie = kit.Page(PageControl1, "TS_ItensEspecie", QT_TR_NOOP("Itens"));
    TS_Tributacao = kit.Page(PageControl1, "TS_Tributacao", QT_TR_NOOP("Tributação ICMS/IPI"));
    TS_OutrasTributacoes = kit.Page(PageControl1, "TS_OutrasTributacoes", QT_TR_NOOP("Outras Tributações"));
    TS_Acerto = kit.Page(PageControl1, "TS_Acerto", QT_TR_NOOP("Acerto"));

    // "Corpo da Nota": values and carrier side by side, then INAC, observations and payables.
    {
        auto *pagina = new QVBoxLayout(TS_Corpo);
        auto *linha = new QHBoxLayout;
        pagina->addLayout(linha);
        // Group needs a pointer to fill, but these two boxes are kept in locals because nothing
        // outside this block has a member for them. The four groups lower on the page are members
        // and can be reached later.
        QGroupBox *valores = nullptr;
        QGroupBox *transporte = nullptr;
        auto *esq = kit.Make<QFrame>(TS_Corpo, "Panel_Valores");
        auto *dir = kit.Make<QFrame>(TS_Corpo, "Panel_Transporte");
        linha->addWidget(esq, 2);
        linha->addWidget(dir, 3);
        // Two builders are nested: e lays out the frame, and v the rows inside its group box. The
        // rows go to v, and e is ended once the group is complete. The transport side does the
        // same with d and t.
        FormRows e(kit, esq);
        e.Margins(0, 0, 0, 0);
        FormRows v = e.Group(valores, "GroupBox_Valores", QT_TR_NOOP("Valores"));
        v.Row(QT_TR_NOOP("Valor Produtos")).Add(DBEdit_TotalProdutos, "DBEdit_TotalProdutos", {DS_Nota, "TOTAL_PRODUTOS"}, 120);
        v.Row(QT_TR_NOOP("Descontos")).Add(DBEdit_Descontos, "DBEdit_Descontos", {DS_Nota, "DESCONTOS"}, 120);
        v.Row(QT_TR_NOOP("Frete")).Add(DBEdit_Frete, "DBEdit_Frete", {DS_Nota, "FRETE"}, 120);
        v.Row(QT_TR_NOOP("Despesas Acessórias")).Add(DBEdit_Despesas, "DBEdit_Despesas", {DS_Nota, "DESPESAS_ACESSORIAS"}, 120);
        v.Row(QT_TR_NOOP("Valor IPI")).Add(DBEdit_ValorIpi, "DBEdit_ValorIpi", {DS_Nota, "VALOR_IPI"}, 120);
        v.Row(QT_TR_NOOP("Valor Total")).Add(DBEdit_ValorTotal, "DBEdit_ValorTotal", {DS_Nota, "VALOR_TOTAL"}, 120);
        e.End();

        FormRows d(kit, dir);
        d.Margins(0, 0, 0, 0);
        FormRows t = d.Group(transporte, "GroupBox_Transporte", QT_TR_NOOP("Transporte"));
        t.Row(QT_TR_NOOP("Transportadora"))
            .Add(DBEdit_Transportadora, "DBEdit_Transportadora", {DS_Nota, "SEQUENCIAL_TRANSPORTADORA"}, 60)
            .Lookup(B_Transportadora, "B_Transportadora")
            .Add(DBText_Transportadora, "DBText_Transportadora", {DS_Nota, "RAZAO_SOCIAL_TRANSPORTADORA"});
        // Captions and stored values are paired by position: "Emitente" stores C and
        // "Destinatário" stores F in TIPO_FRETE. Reordering one list without the other would swap
        // the meaning of notes already saved.
        t.Line(DBRadioGroup_Frete, "DBRadioGroup_Frete", {DS_Nota, "TIPO_FRETE"})
            .Text(QT_TR_NOOP("Frete por Conta"))
            .Items({QT_TR_NOOP("Emitente"), QT_TR_NOOP("Destinatário")}, {"C", "F"}, 2);
        t.Row(QT_TR_NOOP("Espécie Volumes")).Add(DBEdit_EspecieVolumes, "DBEdit_EspecieVolumes", {DS_Nota, "ESPECIE_VOLUMES"}, 160);
        t.Row(QT_TR_NOOP("Peso Bruto")).Add(DBEdit_PesoBruto, "DBEdit_PesoBruto", {DS_Nota, "PESO_BRUTO"}, 110);
        t.Row(QT_TR_NOOP("Peso Líquido")).Add(DBEdit_PesoLiquido, "DBEdit_PesoLiquido", {DS_Nota, "PESO_LIQUIDO"}, 110);
        t.Row(QT_TR_NOOP("Placa"))
            .Add(DBEdit_Placa, "DBEdit_Placa", {DS_Nota, "PLACA_VEICULO"}, 90)
            .Add(DBEdit_UFPlaca, "DBEdit_UFPlaca", {DS_Nota, "UF_PLACA"}, 40);
        d.End();

        // A second frame below the two columns, so the following groups use the full width of the
        // page.
        auto *meio = kit.Make<QFrame>(TS_Corpo, "Panel_Corpo");
        pagina->addWidget(meio);
        FormRows m(kit, meio);
        m.Margins(0, 0, 0, 0);
        m.Line(DBCheckBox_ImprimeBase, "DBCheckBox_ImprimeBase", {DS_Nota, "IMPRESSAO_BASE_ICMS"})
            .Text(QT_TR_NOOP("Imprime Base ICMS p/ Tributação Outras"));
        DBCheckBox_ImprimeBase->SetValueChecked("1");
        FormRows inac = m.Group(GroupBox_INAC, "GroupBox_INAC", QT_TR_NOOP("Integração INAC"));
        inac.Row(QT_TR_NOOP("Lote")).Add(DBEdit_Lote, "DBEdit_Lote", {DS_Nota, "NUMERO_LOTE"}, 120);
        inac.Row(QT_TR_NOOP("Condição Pagamento"))
            .Add(DBEdit_CondicaoPagamento, "DBEdit_CondicaoPagamento", {DS_Nota, "CODIGO_CONDICAO_PAGAMENTO"}, 60)
            .Lookup(B_CondicaoPagamento, "B_CondicaoPagamento")
            .Add(DBText_CondicaoPagamento, "DBText_CondicaoPagamento", {DS_Nota, "DESC_CONDICAO_PAGAMENTO"});
        // The captions follow the company's NF-e (set by the logic class).
        FormRows obs = m.Group(GroupBox_Observacoes, "GroupBox_Observacoes", QT_TR_NOOP("Observação Corpo"));
        obs.Line(DBMemo1, "DBMemo1", {DS_Nota, "OBSERVACOES"}, 50);
        FormRows adic = m.Group(GroupBox_Adicionais, "GroupBox_Adicionais", QT_TR_NOOP("Observação - Dados Adicionais"));
        adic.Line(DBMemo2, "DBMemo2", {DS_Nota, "OBSERVACOES_ADICIONAIS"}, 50);
        // Although named as a frame, this is a group box like the others; it holds the buttons and
        // the payables grid, and serves as the grid's parent.
        FormRows tit = m.Group(Frame_Titulos, "Frame_Titulos", QT_TR_NOOP("Vencimentos"));
        tit.Row()
            .Add(SpeedButton10, "SpeedButton10")
            .Add(SpeedButton11, "SpeedButton11")
            .Add(SpeedButton12, "SpeedButton12")
            .Add(B_Promissoria, "B_Promissoria")
            .Add(B_PromissoriaCompra, "B_PromissoriaCompra");
        // The row above creates the buttons without text, so captions and hints are set one by one
        // here.
        kit.Caption(SpeedButton10, QT_TR_NOOP("Inclui"));
        kit.Caption(SpeedButton11, QT_TR_NOOP("Modifica"));
        kit.Caption(SpeedButton12, QT_TR_NOOP("Exclui"));
        kit.Hint(SpeedButton10, QT_TR_NOOP("Inclui Vencimento"));
        kit.Hint(SpeedButton11, QT_TR_NOOP("Modifica Vencimento"));
        kit.Hint(SpeedButton12, QT_TR_NOOP("Exclui Vencimento"));
        kit.Caption(B_Promissoria, QT_TR_NOOP("Promissória"));
        kit.Caption(B_PromissoriaCompra, QT_TR_NOOP("Promissória Rural"));
        kit.Hint(B_Promissoria, QT_TR_NOOP("Impressão Nota Promissória"));
        kit.Hint(B_PromissoriaCompra, QT_TR_NOOP("Impressão Nota Promissória Rural"));
        for (SpeedButton *b : {SpeedButton10, SpeedButton11, SpeedButton12})
            b->setFixedWidth(100);
        B_Promissoria->setFixedWidth(150);
        B_PromissoriaCompra->setFixedWidth(150);
        // Built with grade, not parte, because the grid goes into a row of the group instead of
        // filling a page. VALOR_TITULO is the part that concerns this note: a title of 1000 of
        // which a due-date row pays 400 for this note shows 400, while a title bound directly to
        // the note without due-date rows shows its full 1000.
        DBGrid_Titulos = grade(kit, Frame_Titulos, "DBGrid_Titulos", DS_Titulo_Pagar,
                               {{"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 100},
                                {"SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Número"), 100},
                                {"VALOR_TITULO", QT_TR_NOOP("Valor"), 120}});
        // The page stacks several groups; the minimum keeps some rows of the grid visible when the
        // height gets short.
        DBGrid_Titulos->setMinimumHeight(110);
        tit.Row().Widget(DBGrid_Titulos);
        // Spare height goes below the groups, which keeps them at the top.
        pagina->addStretch(1);
    }

    // The parts filled by their own dialogs: a row of buttons above each item grid.
    {
        // Created empty and without a parent. parte places it in the frame, and botoesItens then
        // fills it; the second call needs the frame and the grid that the first one sets, so the
        // two cannot be swapped.
        auto *barraItens = new QHBoxLayout;
        // "Valor Total" is the computed column of kItemNota, not the stored VALOR_TOTAL_ITEM. With
        // a unit price of 10, a weight of 250 and a quantity of 5, an item in KG shows 2500 and
        // one in another unit shows 50.
        Frame_Itens = parte(kit, TS_Itens, "Frame_Itens", DBGrid1, "DBGrid1", DS_ItemNota,
                            {{"DESCRICAO_ITEM", QT_TR_NOOP("Descrição"), 260},
                             {"CODIGO_UNIDADE_MEDIDA", QT_TR_NOOP("Unidade"), 60},
                             {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 90}, {"PESO", QT_TR_NOOP("Peso"), 90},
                             {"VALOR_UNITARIO", QT_TR_NOOP("Valor Unitário"), 100},
                             {"Valor Total", QT_TR_NOOP("Valor Total"), 110}},
                            barraItens);
        botoesItens(kit, this, Frame_Itens, barraItens, DBGrid1, {B_IncluiItem, B_ModificaItem, B_ExcluiItem},
                    {"B_IncluiItem", "B_ModificaItem", "B_ExcluiItem"}, PopupMenu5, "PopupMenu5",
                    {Adiciona4, Modifica4, Exclui4}, {"Adiciona4", "Modifica4", "Exclui4"});

        auto *barraEspecie = new QHBoxLayout;
        // Here the total column is the stored VALOR_TOTAL, so it shows what was saved and not the
        // product that the query computes as "TOTAL DOS PRODUTOS". The two can differ if a line's
        // total was not set to quantity times price.
        Frame_ItensEspecie = parte(kit, TS_ItensEspecie, "Frame_ItensEspecie", DBGrid2, "DBGrid2", DS_ItemEspecieNota,
                                   {{"DESCRICAO_ESPECIE", QT_TR_NOOP("Espécie"), 200},
                                    {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 90},
                                    {"VALOR_UNITARIO", QT_TR_NOOP("Valor Unitário"), 100},
                                    {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 110}},
                                   barraEspecie);
        botoesItens(kit, this, Frame_ItensEspecie, barraEspecie, DBGrid2,
                    {B_IncluiItemEspecie, B_ModificaItemEspecie, B_ExcluiItemEspecie},
                    {"B_IncluiItemEspecie", "B_ModificaItemEspecie", "B_ExcluiItemEspecie"}, PopupMenu6, "PopupMenu6",
                    {Adiciona5, Modifica5, Exclui5}, {"Adiciona5", "Modifica5", "Exclui5"});
    }
    {
        auto *barraAcerto = new QHBoxLayout;
        // The column titled "Valor Total" shows VALOR_LIQUIDO. The query returns the same amount
        // under the alias "Valor Total" too, so either name would give this figure.
        Frame_Acerto = parte(kit, TS_Acerto, "Frame_Acerto", DBGrid3, "DBGrid3", DS_Acerto,
                             {{"DATA", QT_TR_NOOP("Data"), 90}, {"PROPRIETARIO", QT_TR_NOOP("Pecuarista"), 240},
                              {"INSCRICAO_PRODUTOR", QT_TR_NOOP("Inscrição Produtor"), 130},
                              {"VALOR_LIQUIDO", QT_TR_NOOP("Valor Total"), 120},
                              {"NOTA_ENTRADA", QT_TR_NOOP("Nota Entrada"), 100}},
                             barraAcerto);
        // Passes its own hints in place of the default ones about note items; button captions,
        // menu texts and keys stay the shared ones.
        botoesItens(kit, this, Frame_Acerto, barraAcerto, DBGrid3, {B_IncluiAcerto, B_AlteraAcerto, B_ExcluiAcerto},
                    {"B_IncluiAcerto", "B_AlteraAcerto", "B_ExcluiAcerto"}, PopupMenu7, "PopupMenu7",
                    {Adiciona6, Modifica6, Exclui6}, {"Adiciona6", "Modifica6", "Exclui6"},
                    {QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Inclui Item na Oferta"),
                     QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Altera Item da Oferta"),
                     QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Exclui Item da Oferta")});
    }

    // "Tributação ICMS/IPI".
    {
        // Laid out by hand, because the nature of operation stands above the buttons and the bar
        // has a fourth button; parte and botoesItens cover neither.
        auto *pagina = new QVBoxLayout(TS_Tributacao);
        auto *topo = kit.Make<QFrame>(TS_Tributacao, "Panel_Natureza");
        FormRows n(kit, topo);
        n.Margins(0, 0, 0, 0);
        // Edit1 is added without a data field: it holds an entry for the code to read, not a
        // column of the note. Label_Natureza is likewise unbound and has to be filled by code.
        n.Row(QT_TR_NOOP("Natureza Operação"))
            .Add(Edit1, "Edit1", 90)
            .Lookup(SpeedButton7, "SpeedButton7")
            .Add(Label_Natureza, "Label_Natureza");
        // Lets a value be typed in, besides choosing one from the list.
        Edit1->setEditable(true);
        kit.Hint(SpeedButton7, QT_TR_NOOP("Consulta Natureza Operação"));
        pagina->addWidget(topo);
        // Has to come after the nature panel is added and before the grid, since barra appends the
        // row at the current end of the page.
        auto *b = barra(pagina);
        SpeedButton16 = kit.TextButton(TS_Tributacao, "SpeedButton16", QT_TR_NOOP("Adiciona"), 100);
        SpeedButton17 = kit.TextButton(TS_Tributacao, "SpeedButton17", QT_TR_NOOP("Modifica"), 100);
        SpeedButton18 = kit.TextButton(TS_Tributacao, "SpeedButton18", QT_TR_NOOP("Exclui"), 100);
        SpeedButton19 = kit.TextButton(TS_Tributacao, "SpeedButton19", QT_TR_NOOP("Executa"), 100);
        kit.Hint(SpeedButton19, QT_TR_NOOP("Gerar a tributação ICMS/IPI da nota"));
        for (SpeedButton *x : {SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19})
            b->addWidget(x);
        b->addStretch(1);
        // TIPO_IMPOSTO and TRIBUTACAO are descriptions supplied by the view. The statements that
        // save a row write the codes, CODIGO_TIPO_IMPOSTO and CODIGO_TIPO_TRIBUTACAO, so an edit
        // must set those.
        DBGrid4 = grade(kit, TS_Tributacao, "DBGrid4", DS_Tributacao,
                        {{"TIPO_IMPOSTO", QT_TR_NOOP("Imposto"), 60}, {"TRIBUTACAO", QT_TR_NOOP("Tributação"), 170},
                         {"CODIGO_NATUREZA_OPERACAO", QT_TR_NOOP("Natureza"), 70},
                         {"BASE_CALCULO", QT_TR_NOOP("Base Cálculo"), 110}, {"ALIQUOTA", QT_TR_NOOP("Alíquota"), 90},
                         {"IMPOSTO_CREDITADO", QT_TR_NOOP("Valor"), 100},
                         {"ALIQUOTA_ICMS_CORRESP", QT_TR_NOOP("Alíq. ICMS Corresp."), 130}});
        // The stretch gives the spare height of the page to the grid, leaving the panel and the
        // buttons at their own height.
        pagina->addWidget(DBGrid4, 1);
        // botoesItens makes exactly three entries, so this menu is built here to hold a fourth,
        // Executa1 on F9. The first three keep the same keys as in the other grids.
        PopupMenu3 = new QMenu(this);
        PopupMenu3->setObjectName("PopupMenu3");
        Adiciona2 = NewMenuItem(PopupMenu3, "Adiciona2", QKeySequence(Qt::Key_Insert));
        Modifica2 = NewMenuItem(PopupMenu3, "Modifica2", QKeySequence(Qt::Key_Return));
        Exclui2 = NewMenuItem(PopupMenu3, "Exclui2", QKeySequence(Qt::CTRL | Qt::Key_Delete));
        Executa1 = NewMenuItem(PopupMenu3, "Executa1", QKeySequence(Qt::Key_F9));
        kit.Caption(Adiciona2, QT_TR_NOOP("&Adiciona"));
        kit.Caption(Modifica2, QT_TR_NOOP("&Modifica"));
        kit.Caption(Exclui2, QT_TR_NOOP("&Exclui"));
        kit.Caption(Executa1, QT_TR_NOOP("E&xecuta"));
        SetPopupMenu(DBGrid4, PopupMenu3);
    }

    // "Outras Tributações".
    {
        // Same plan as the ICMS/IPI page, but without the nature panel and with a total line under
        // the grid.
        auto *pagina = new QVBoxLayout(TS_OutrasTributacoes);
        auto *b = barra(pagina);
        SpeedButton20 = kit.TextButton(TS_OutrasTributacoes, "SpeedButton20", QT_TR_NOOP("Adiciona"), 100);
        SpeedButton21 = kit.TextButton(TS_OutrasTributacoes, "SpeedButton21", QT_TR_NOOP("Modifica"), 100);
        SpeedButton22 = kit.TextButton(TS_OutrasTributacoes, "SpeedButton22", QT_TR_NOOP("Exclui"), 100);
        // This button has no counterpart in the menu below, unlike "Executa" on the ICMS/IPI page.
        SpeedButton27 = kit.TextButton(TS_OutrasTributacoes, "SpeedButton27", QT_TR_NOOP("Gerar Tributação"), 130);
        kit.Hint(SpeedButton27, QT_TR_NOOP("Gerar os outros impostos da nota (Integração INAC)"));
        for (SpeedButton *x : {SpeedButton20, SpeedButton21, SpeedButton22, SpeedButton27})
            b->addWidget(x);
        b->addStretch(1);
        // NOME_IMPOSTO is joined in from the tax type, and the statements for this grid save the
        // code alone.
        DBGrid5 = grade(kit, TS_OutrasTributacoes, "DBGrid5", DS_Outra_Tributacao,
                        {{"CODIGO_TIPO_IMPOSTO", QT_TR_NOOP("Código"), 60}, {"NOME_IMPOSTO", QT_TR_NOOP("Imposto"), 200},
                         {"BASE_CALCULO", QT_TR_NOOP("Base Cálculo"), 110}, {"ALIQUOTA", QT_TR_NOOP("Alíquota"), 90},
                         {"IMPOSTO_CREDITADO", QT_TR_NOOP("Valor"), 100}});
        pagina->addWidget(DBGrid5, 1);
        // Starts without text. The figure is available as TOTAL_IMPOSTOS, which the query repeats
        // on each row: taxes of 100 and 50 give two rows that both carry 150. When there are no
        // rows there is no field value to read, and after an unsaved edit the total is still the
        // one from the last load.
        Label_TotalImpostos = kit.Make<QLabel>(TS_OutrasTributacoes, "Label_TotalImpostos");
        Label_TotalImpostos->setAlignment(Qt::AlignRight);
        pagina->addWidget(Label_TotalImpostos);
        PopupMenu4 = new QMenu(this);
        PopupMenu4->setObjectName("PopupMenu4");
        Adiciona3 = NewMenuItem(PopupMenu4, "Adiciona3", QKeySequence(Qt::Key_Insert));
        Modifica3 = NewMenuItem(PopupMenu4, "Modifica3", QKeySequence(Qt::Key_Return));
        Exclui3 = NewMenuItem(PopupMenu4, "Exclui3", QKeySequence(Qt::CTRL | Qt::Key_Delete));
        kit.Caption(Adiciona3, QT_TR_NOOP("&Adiciona"));
        kit.Caption(Modifica3, QT_TR_NOOP("&Modifica"));
        kit.Caption(Exclui3, QT_TR_NOOP("&Exclui"));
        SetPopupMenu(DBGrid5, PopupMenu4);
    }
    // Points at the supplier code, the first field of the form that can be typed in, since the
    // company above it is a label. It must follow the row that creates DBEdit1.
    FirstTabField = DBEdit1;
}
