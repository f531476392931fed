/*
 * Builds the list form of incoming notes: the grid with its filter bar, the statements that write
 * a note, and a set of side queries for taxes, settlements, titles, freight and printing. The
 * list's SELECT comes from orvik::notas_entrada, while the INSERT, UPDATE and DELETE are attached
 * to UPD_MainTable here. Most side queries take the note's SEQUENCIAL_NOTA_ENTRADA, so they
 * describe one note and must be bound and opened again when another one is meant. The constructor
 * opens none of them. The freight button's texts are set apart from FormKit and are renewed by
 * RetranslateUi.
 */
#include "notes_in/C_NotaEntrada.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/report/RDprint.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/FormKit.h"
#include "notes_in/ExportacaoFrete.h"
#include "notes_in/ListaNotaEntrada.h"
#include "notes_in/RegrasNotaEntrada.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The columns of the note the list writes; a null value, total or flag is
// stored as its default, the state of origin trimmed, the dates without time.
const char *const kInsere = R"SQL(INSERT INTO ORVIK_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,
  CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, NUMERO_COMPLEMENTO, DOCUMENTO, DATA_EMISSAO, DATA_ENTRADA,
  TOTAL_PRODUTOS, DESCONTOS, FRETE, DESPESAS_ACESSORIAS, VALOR_IPI, VALOR_TOTAL, ALIQUOTA_ICMS, ISENTOS_ICMS,
  OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI, ICMS_REC_ORIGEM, NOTA_SAIDA, ORIGEM, SITUACAO,
  USO_INTERNO, CONFERIDA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,
  SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, PLACA_VEICULO, UF_PLACA,
  ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_GADO, CODIGO_INDICE, UF, SENHA, COMPLEMENTO, TIPO, OBSERVACOES,
  OBSERVACOES_ADICIONAIS, IMPRESSAO_BASE_ICMS, ACERTO_PESSOA_JURIDICA, NUMERO_LOTE, SEQUENCIAL_CONDICAO_PAGAMENTO,
  NUMERACAO_PROPRIA)
VALUES (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR, :NOTA_ENTRADA, :SERIE, :ESPECIE,
  :NUMERO_COMPLEMENTO, :DOCUMENTO, CAST(:DATA_EMISSAO AS DATE), CAST(:DATA_ENTRADA AS DATE),
  COALESCE(CAST(:TOTAL_PRODUTOS AS NUMERIC), 0), COALESCE(CAST(:DESCONTOS AS NUMERIC), 0),
  COALESCE(CAST(:FRETE AS NUMERIC), 0), :DESPESAS_ACESSORIAS, COALESCE(CAST(:VALOR_IPI AS NUMERIC), 0),
  COALESCE(CAST(:VALOR_TOTAL AS NUMERIC), 0), COALESCE(CAST(:ALIQUOTA_ICMS AS NUMERIC), 0),
  COALESCE(CAST(:ISENTOS_ICMS AS NUMERIC), 0), COALESCE(CAST(:OUTRAS_ICMS AS NUMERIC), 0),
  COALESCE(CAST(:BASE_IPI AS NUMERIC), 0), COALESCE(CAST(:ALIQUOTA_IPI AS NUMERIC), 0),
  COALESCE(CAST(:ISENTOS_IPI AS NUMERIC), 0), COALESCE(CAST(:OUTRAS_IPI AS NUMERIC), 0), :ICMS_REC_ORIGEM,
  :NOTA_SAIDA, :ORIGEM, COALESCE(CAST(:SITUACAO AS VARCHAR), 'F'), :USO_INTERNO,
  COALESCE(CAST(:CONFERIDA AS VARCHAR), 'N'), :SEQUENCIAL_CATEGORIA_ENTRADA, :CODIGO_EMPENHO,
  :CODIGO_OBJETO_CUSTO, :SEQUENCIAL_TRANSPORTADORA, :TIPO_FRETE, :ESPECIE_VOLUMES, :PESO_BRUTO, :PESO_LIQUIDO,
  :PLACA_VEICULO, :UF_PLACA, :ID_PROPRIEDADE_RURAL, :ID_ORDEM_COMPRA_GADO, :CODIGO_INDICE,
  TRIM(CAST(:UF AS VARCHAR)), :SENHA, :COMPLEMENTO, :TIPO, :OBSERVACOES, :OBSERVACOES_ADICIONAIS,
  :IMPRESSAO_BASE_ICMS, :ACERTO_PESSOA_JURIDICA, :NUMERO_LOTE, :SEQUENCIAL_CONDICAO_PAGAMENTO,
  COALESCE(CAST(:NUMERACAO_PROPRIA AS NUMERIC), 0)))SQL";

// Follows the INSERT column by column, except that USO_INTERNO and SENHA are missing from the SET
// list and so keep the values they were inserted with. A new column of the note normally has to be
// added to both statements. The CASTs give a parameter a type even when it is bound to null, which
// lets COALESCE supply the default: a null VALOR_IPI is stored as 0. Columns without COALESCE,
// such as DESPESAS_ACESSORIAS or PESO_BRUTO, stay null.
const char *const kAltera = R"SQL(UPDATE ORVIK_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = :CODIGO_EMPRESA,
  CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, NOTA_ENTRADA = :NOTA_ENTRADA, SERIE = :SERIE, ESPECIE = :ESPECIE,
  NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO, DOCUMENTO = :DOCUMENTO, DATA_EMISSAO = :DATA_EMISSAO,
  DATA_ENTRADA = :DATA_ENTRADA, TOTAL_PRODUTOS = COALESCE(CAST(:TOTAL_PRODUTOS AS NUMERIC), 0),
  DESCONTOS = COALESCE(CAST(:DESCONTOS AS NUMERIC), 0), FRETE = COALESCE(CAST(:FRETE AS NUMERIC), 0),
  DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS, VALOR_IPI = COALESCE(CAST(:VALOR_IPI AS NUMERIC), 0),
  VALOR_TOTAL = COALESCE(CAST(:VALOR_TOTAL AS NUMERIC), 0),
  ALIQUOTA_ICMS = COALESCE(CAST(:ALIQUOTA_ICMS AS NUMERIC), 0),
  ISENTOS_ICMS = COALESCE(CAST(:ISENTOS_ICMS AS NUMERIC), 0),
  OUTRAS_ICMS = COALESCE(CAST(:OUTRAS_ICMS AS NUMERIC), 0), BASE_IPI = COALESCE(CAST(:BASE_IPI AS NUMERIC), 0),
  ALIQUOTA_IPI = COALESCE(CAST(:ALIQUOTA_IPI AS NUMERIC), 0),
  ISENTOS_IPI = COALESCE(CAST(:ISENTOS_IPI AS NUMERIC), 0),
  OUTRAS_IPI = COALESCE(CAST(:OUTRAS_IPI AS NUMERIC), 0), ICMS_REC_ORIGEM = :ICMS_REC_ORIGEM,
  NOTA_SAIDA = :NOTA_SAIDA, ORIGEM = :ORIGEM, SITUACAO = COALESCE(CAST(:SITUACAO AS VARCHAR), 'F'),
  CONFERIDA = COALESCE(CAST(:CONFERIDA AS VARCHAR), 'N'),
  SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_EMPENHO = :CODIGO_EMPENHO,
  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
  TIPO_FRETE = :TIPO_FRETE, ESPECIE_VOLUMES = :ESPECIE_VOLUMES, PESO_BRUTO = :PESO_BRUTO,
  PESO_LIQUIDO = :PESO_LIQUIDO, PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA,
  ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,
  CODIGO_INDICE = :CODIGO_INDICE, UF = TRIM(CAST(:UF AS VARCHAR)), COMPLEMENTO = :COMPLEMENTO, TIPO = :TIPO,
  OBSERVACOES = :OBSERVACOES, OBSERVACOES_ADICIONAIS = :OBSERVACOES_ADICIONAIS,
  IMPRESSAO_BASE_ICMS = :IMPRESSAO_BASE_ICMS, ACERTO_PESSOA_JURIDICA = :ACERTO_PESSOA_JURIDICA,
  NUMERO_LOTE = :NUMERO_LOTE, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
  NUMERACAO_PROPRIA = COALESCE(CAST(:NUMERACAO_PROPRIA AS NUMERIC), 0)
WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA)SQL";

// Companies the user may use, labelled "( 01) Name" (the number format "09"
// keeps a sign position).
const char *const kEmpresas = R"SQL(SELECT /*PRG# 3336*/ CODIGO_EMPRESA, RAZAO_SOCIAL,
       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL EMPRESA
  FROM ORVIK_FIS.EMPRESA
 WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 3)SQL";

// The extra column is eight characters wide whatever the stored text: "Funrural" becomes
// "FUNRURAL", "Inss" becomes "INSS" and four spaces, longer text is cut, and null gives eight
// spaces. A company without a parameter row yields no row at all, so the padding does not help
// there.
const char *const kParametros = R"SQL(SELECT /*PRG# 3336*/ P.*,
       RPAD(UPPER(COALESCE(P.DESCRICAO_FUNRURAL, ' ')), 8) DESCRICAO_FUNRURAL_FORMATADA
  FROM ORVIK_PEC.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL";

// ICMS and IPI lines; a nature with decimals shows one of them.
const char *const kTributacao = R"SQL(SELECT /*PRG# 3336*/ T.*,
       CASE WHEN T.CODIGO_NATUREZA_OPERACAO = TRUNC(T.CODIGO_NATUREZA_OPERACAO)
            THEN TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM99990')
            ELSE TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM99990.0') END NATUREZA_OPERACAO
  FROM ORVIK_MAT.V_TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_IMPOSTO IN (1, 2)
 ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO)SQL";

// An aggregate without GROUP BY returns exactly one row, and COALESCE turns the sums into 0 for a
// note without matching lines, so a reader need not handle an empty result. Only lines with
// CODIGO_TIPO_TRIBUTACAO 1 count.
const char *const kIcm = R"SQL(SELECT /*PRG# 3336*/ COALESCE(SUM(BASE_CALCULO), 0) BASE_CALCULO,
       COALESCE(SUM(IMPOSTO_CREDITADO), 0) IMPOSTO_CREDITADO
  FROM ORVIK_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_TIPO_IMPOSTO = 1 AND CODIGO_TIPO_TRIBUTACAO = 1)SQL";

// Unlike kIcm, this has no filter on CODIGO_TIPO_TRIBUTACAO. Two lines of types 1 and 2 with bases
// 100.00 and 50.00 give 150.00 here, where kIcm would give 100.00 for the same pair of its own
// tax.
const char *const kIpi = R"SQL(SELECT /*PRG# 3336*/ COALESCE(SUM(BASE_CALCULO), 0) BASE_CALCULO,
       COALESCE(SUM(IMPOSTO_CREDITADO), 0) IMPOSTO_CREDITADO
  FROM ORVIK_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_TIPO_IMPOSTO = 2)SQL";

// Trimmed, as both write statements do with the note's UF, so that padding spaces cannot make two
// equal states differ in a comparison.
const char *const kUFEmpresa =
    "SELECT /*PRG# 3336*/ TRIM(UF) UF FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The settlements of the note with owner, property, values and lots.
const char *const kAcerto = R"SQL(SELECT /*PRG# 3336*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA_ACERTO,
       A.ENCERRADO, A.CANCELADO, A.SITUACAO_ACERTO, A.VALOR_BRUTO, A.ICMS_ORIGEM,
       A.ID_ENTIDADE_PROPRIETARIO, E.NOME PECUARISTA, E.CPF_CNPJ,
       A.ID_PROPRIEDADE_RURAL, PR.DESCRICAO PROPRIEDADE_RURAL,
       (SELECT STRING_AGG(CAST(L.ID_LOTE_ABATE AS VARCHAR), ', ' ORDER BY L.ID_LOTE_ABATE)
          FROM ORVIK_PEC.ACERTO_LOTE L WHERE L.ID_ACERTO = A.ID_ACERTO) LOTES
  FROM ORVIK_PEC.ACERTO A
  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = A.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY A.ID_ACERTO)SQL";

// The inner join drops titles whose kind is not 'TIT' as well as those without a kind. A note paid
// in instalments gives one row per title, earliest due date first; a note without such titles
// gives none.
const char *const kTituloPagar = R"SQL(SELECT /*PRG# 3336*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO,
       T.DATA_VENCIMENTO, T.VALOR
  FROM ORVIK_FIN.TITULO_PAGAR T
  JOIN ORVIK_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ES.CODIGO_ESPECIE = 'TIT'
 ORDER BY T.DATA_VENCIMENTO)SQL";

// Freight mode 1 when the issuer pays or the carrier is the issuer itself, else 2.
const char *const kTranspAvulsa = R"SQL(SELECT /*PRG# 3336*/ T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL,
       N.ESPECIE_VOLUMES, N.PESO_BRUTO, N.PESO_LIQUIDO, N.PLACA_VEICULO, N.UF_PLACA,
       (SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM ORVIK_PEC.ITEM_DESCRICAO_NOTA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE,
       CASE WHEN N.TIPO_FRETE = 'C' OR UPPER(TRIM(T.RAZAO_SOCIAL)) = 'PROPRIO' THEN 1 ELSE 2 END FRETE_CONTA
  FROM ORVIK_MAT.NOTA_ENTRADA N
  LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

// Turns the note's tax lines into one row with a column per tax. A CASE without ELSE gives null
// for the other taxes, which SUM and MAX skip, and COALESCE makes a missing tax 0. Amounts are
// added but the rate is taken with MAX: two lines of type 7 at 1.2 with 30.00 and 20.00 give
// FUNRURAL 50.00 and ALIQUOTA_FUNRURAL 1.2, not 2.4. In contrast to the settlement list's IRRF and
// CSLL, lines of every CODIGO_TIPO_TRIBUTACAO are included.
const char *const kImpostoRenda = R"SQL(SELECT /*PRG# 3336*/
       COALESCE(SUM(CASE WHEN CODIGO_TIPO_IMPOSTO = 5 THEN IMPOSTO_CREDITADO END), 0) IRRF,
       COALESCE(SUM(CASE WHEN CODIGO_TIPO_IMPOSTO = 11 THEN IMPOSTO_CREDITADO END), 0) CSLL,
       COALESCE(SUM(CASE WHEN CODIGO_TIPO_IMPOSTO = 7 THEN IMPOSTO_CREDITADO END), 0) FUNRURAL,
       COALESCE(MAX(CASE WHEN CODIGO_TIPO_IMPOSTO = 7 THEN ALIQUOTA END), 0) ALIQUOTA_FUNRURAL,
       COALESCE(SUM(CASE WHEN CODIGO_TIPO_IMPOSTO = 6 THEN IMPOSTO_CREDITADO END), 0) INSS
  FROM ORVIK_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

// Needs both keys: if either parameter is null the comparison is never true and no observation
// comes back.
const char *const kGrupoIcms = R"SQL(SELECT /*PRG# 3336*/ I.OBSERVACAO
  FROM ORVIK_VEN.ITEM_GRUPO_ICMS I
 WHERE I.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND I.SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS)SQL";

// N.* already brings names such as UF, so the supplier's and company's columns get aliases of
// their own and cannot be confused with the note's. The supplier is an outer join: a note whose
// supplier is not found still returns its row, with null supplier fields.
const char *const kImpressaoNota = R"SQL(SELECT /*PRG# 3336*/ N.*, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       F.CGC CGC_FORNECEDOR, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA,
       E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA, E.ENDERECO ENDERECO_EMPRESA, E.CIDADE CIDADE_EMPRESA,
       E.UF UF_EMPRESA
  FROM ORVIK_MAT.NOTA_ENTRADA N
  JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

// Makes one filter button in bold and in its own colour. The caption is passed untranslated to
// kit.Caption, so callers wrap it in QT_TR_NOOP to have it extracted for translation.
QRadioButton *filtro(const FormKit &kit, QWidget *parent, const QString &name, const char *caption,
                     const QColor &cor)
{
    auto *b = kit.Make<QRadioButton>(parent, name);
    kit.Caption(b, caption);
    // Works on a copy of the current font, so that only the weight changes and family and size are
    // kept.
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    // Which of the two roles paints a radio button's text depends on the widget style, so both get
    // the colour.
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::ButtonText, cor);
    b->setPalette(p);
    return b;
}

} // namespace

// Order matters in several places below: a query that fills in a data source precedes the control
// using it, and a panel precedes its children. MainTable, UPD_MainTable, ToolBar1, B_Sair and
// B_Pesquisa_Principal come from the base form.
TCF_NotaEntrada::TCF_NotaEntrada(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_NotaEntrada");
    resize(900, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Nota Fiscal de Entrada"));

    // The list statement exists in two variants. MainTable starts with the one for true; the one
    // for false is only kept as text in Q_BacMainTable and is not run from here.
    MainTable->SQL.Assign(orvik::notas_entrada::SqlListaNotaEntrada(true));
    Q_BacMainTable = orvik::notas_entrada::SqlListaNotaEntrada(false);
    UPD_MainTable->InsertSQL.SetText(QString::fromUtf8(kInsere));
    UPD_MainTable->ModifySQL.SetText(QString::fromUtf8(kAltera));
    UPD_MainTable->DeleteSQL.SetText(
        "DELETE FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");

    // The statement arrives as separate lines; joining them with a line break keeps the last word
    // of one from running into the first word of the next.
    Q_ContaContabil = kit.NewQuery("Q_ContaContabil", orvik::notas_entrada::SqlContaContabil().join('\n'));
    Q_Parametros = kit.NewQuery("Q_Parametros", QString::fromUtf8(kParametros));
    // The only side query here that asks for a data source, because the company combo box shows
    // its rows; the others are left to be read by code.
    Q_Empresa = kit.NewQuery("Q_Empresa", QString::fromUtf8(kEmpresas), &DS_Empresa);
    Q_Tributacao = kit.NewQuery("Q_Tributacao", QString::fromUtf8(kTributacao));
    Q_Icm = kit.NewQuery("Q_Icm", QString::fromUtf8(kIcm));
    Q_Ipi = kit.NewQuery("Q_Ipi", QString::fromUtf8(kIpi));
    Q_UFEmpresa = kit.NewQuery("Q_UFEmpresa", QString::fromUtf8(kUFEmpresa));
    Q_Acerto = kit.NewQuery("Q_Acerto", QString::fromUtf8(kAcerto));
    Q_Titulo_Pagar = kit.NewQuery("Q_Titulo_Pagar", QString::fromUtf8(kTituloPagar));
    Q_TranspAvulsa = kit.NewQuery("Q_TranspAvulsa", QString::fromUtf8(kTranspAvulsa));
    Q_ImpostoRenda = kit.NewQuery("Q_ImpostoRenda", QString::fromUtf8(kImpostoRenda));
    Q_GrupoICMS = kit.NewQuery("Q_GrupoICMS", QString::fromUtf8(kGrupoIcms));
    Q_Impressao_Nota = kit.NewQuery("Q_Impressao_Nota", QString::fromUtf8(kImpressaoNota));
    RDprint = new report::RDprint(this);
    RDprint->setObjectName("RDprint");
    RDprint->Impressora = report::RDprint::PrinterModel::Epson;
    RDprint->setProperty("Tag", 0);

    // The lines are kept in SQL_Exportacao besides going into the query, so the statement can be
    // put together again from the original lines after the query's text has been altered.
    SQL_Exportacao = orvik::notas_entrada::SqlExportacaoFrete();
    Q_Exportacao_Frete_Morenga = kit.NewQuery("Q_Exportacao_Frete_Morenga", SQL_Exportacao.join('\n'));
    // The base form's main search button serves as the freight button here. Its text and hint are
    // set at the end of the constructor by retraduzFrete.
    B_Pesquisa_Principal->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    B_Pesquisa_Principal->show();

    SpeedButton2 = kit.Button(ToolBar1, "SpeedButton2", QT_TR_NOOP("Cancela Nota"), QT_TR_NOOP("Cancelar a nota"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // With B_Sair at x = 300 the new button is put at 299, on top of it. The position expresses an
    // order and not a final place, so Arrange has to be called after the move.
    SpeedButton2->move(B_Sair->x() - 1, SpeedButton2->y());
    ToolBar1->Arrange();

    // As an unchecked cast, this relies on the base form having a QVBoxLayout. Panel1 is added to
    // it before the grid and therefore stands above it.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows topo(kit, Panel1);
    topo.Row(QT_TR_NOOP("Empresa")).Add(DBLookupComboBox1, "DBLookupComboBox1", 360);
    // The user sees the EMPRESA label while the selection is identified by CODIGO_EMPRESA. Both
    // names must stay in kEmpresas, and DS_Empresa must already have been filled in by Q_Empresa's
    // creation.
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1->SetListField("EMPRESA");
    // Qt makes radio buttons with the same parent mutually exclusive. This shared frame is
    // therefore what lets only one of the four filters be on; a button moved to another parent
    // would no longer switch the others off.
    auto *filtros = kit.Make<QFrame>(Panel1, "Panel_Filtros");
    auto *linha = new QHBoxLayout(filtros);
    linha->setContentsMargins(0, 0, 0, 0);
    RadioButton1 = filtro(kit, filtros, "RadioButton1", QT_TR_NOOP("Serviço"), QColor(0, 128, 0));
    RadioButton2 = filtro(kit, filtros, "RadioButton2", QT_TR_NOOP("Automática"), QColor(0, 0, 255));
    RadioButton3 = filtro(kit, filtros, "RadioButton3", QT_TR_NOOP("Canceladas"), QColor(255, 0, 0));
    RbDenegadas = filtro(kit, filtros, "RbDenegadas", QT_TR_NOOP("Denegadas"), QColor(29, 158, 165));
    for (QRadioButton *b : {RadioButton1, RadioButton2, RadioButton3, RbDenegadas})
        linha->addWidget(b);
    linha->addSpacing(24);
    CheckBox1 = kit.Make<TCheckBox>(filtros, "CheckBox1");
    kit.Caption(CheckBox1, QT_TR_NOOP("Imprimir Somente Espelho"));
    linha->addWidget(CheckBox1);
    linha->addStretch(1);
    // Exclusive radio buttons may all start unchecked, so one is checked here to have a filter in
    // force from the beginning.
    RadioButton1->setChecked(true);
    topo.Row(QT_TR_NOOP("Filtro"), "Label_Filtro").Widget(filtros);
    formLayout->addWidget(Panel1);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    // The freight file is generated for the selected notes, so more than one row must be
    // selectable.
    DBGrid1->SetMultiSelect(true);
    struct Coluna {
        const char *campo;
        const char *titulo;
        int largura;
    };
    // These names have to be supplied by the list statement. EMISSAO, ENTRADA and
    // RAZAO_SOCIAL_FORNECEDOR are not among the columns the INSERT writes, where the dates are
    // called DATA_EMISSAO and DATA_ENTRADA.
    const Coluna colunas[] = {
        {"ESPECIE", QT_TR_NOOP("Espécie"), 60},
        {"SERIE", QT_TR_NOOP("Série"), 45},
        {"NOTA_ENTRADA", QT_TR_NOOP("Nota Entrada"), 90},
        {"RAZAO_SOCIAL_FORNECEDOR", QT_TR_NOOP("Fornecedor"), 250},
        {"EMISSAO", QT_TR_NOOP("Emissão"), 80},
        {"ENTRADA", QT_TR_NOOP("Entrada"), 80},
        {"TOTAL_PRODUTOS", QT_TR_NOOP("Total Produto"), 100},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 100},
    };
    // The title goes in twice: translated for the column being added, and as source text with its
    // context for SetColumnCaption.
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(c.campo, kit.Tr(c.titulo), c.largura), kit.Context(), c.titulo);
    Grid = DBGrid1;
    formLayout->addWidget(DBGrid1, 1);
    retraduzFrete();
}

// The base goes first because the freight button belongs to it; in the reverse order, a caption
// set by the base would replace "Frete".
void TCF_NotaEntrada::RetranslateUi()
{
    TF_EntryGrid5::RetranslateUi();
    retraduzFrete();
}

// tr looks the text up in the language active at the moment of the call and the button stores the
// result, so this has to run again after each language change. The constructor uses it too, which
// keeps the two texts in one place.
void TCF_NotaEntrada::retraduzFrete()
{
    B_Pesquisa_Principal->setText(tr("Frete"));
    B_Pesquisa_Principal->setToolTip(tr("Gera o arquivo de frete das notas selecionadas"));
}
