/*
 * Builds the SQL of the receivable title list and prepares it before each opening. The table
 * kColunas feeds the select, the insert and the update, which keeps the three in step.
 * SqlTituloReceber writes the filters as switched-off sections inside SQL comments.
 * AntesDeAbrirTituloReceber then switches on those that the user's rights, the list's parameters
 * and the search call for, sets the operator and the sort order, and binds the search value. A
 * search field is known everywhere by its number, which ties its caption, parameter and section
 * together.
 */
#include "receivables/titles/TituloReceberConsulta.h"

#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/routines/U_ORVIK.h"

#include <iterator>

using orvik::Query;

namespace receivables {

namespace {

// The values are bits: Gravar (3) contains Inserir (1). The insert tests the bit and takes both
// kinds, while the update compares with Gravar. DATA_BAIXA, marked Inserir, is therefore stored
// with a new title and left alone by later updates.
enum Escrita {
    Ler = 0,       // carried, never written by the list
    Inserir = 1,   // written by the insert only
    Gravar = 3,    // written by insert and update
};
// How a bound value is wrapped when written; the select reads the bare column whatever the rule.
enum Regra {
    Simples,
    Zero,     // empty stored as 0
    Dia,      // cut to the day
    Manual,   // the insert derives it from ORIGEM
};
struct Coluna {
    const char *nome;
    Escrita escrita;
    Regra regra = Simples;
};

// Each name serves as the selected column, the column written and the parameter that carries its
// value, so all three must agree. A column meant for display only belongs here as Ler, or it would
// be written back.
const Coluna kColunas[] = {
    {"SEQUENCIAL_TITULO_RECEBER", Inserir},
    {"NUMERO_TITULO", Gravar},
    {"CODIGO_EMPRESA", Gravar},
    {"CODIGO_EMPRESA_LOCAL", Gravar},
    {"SEQUENCIAL_ESPECIE_TITULO", Gravar},
    {"ORIGEM", Gravar},
    {"MANUAL", Inserir, Manual},
    {"CODIGO_CLIENTE", Gravar},
    {"CODIGO_CLIENTE_EMITENTE", Gravar},
    {"CODIGO_CEDENTE", Gravar},
    {"CODIGO_REPRESENTANTE", Gravar},
    {"CODIGO_REPRESENTANTE_BAIXA", Gravar},
    {"CODIGO_EMPENHO", Gravar},
    {"CODIGO_OBJETO_CUSTO", Gravar},
    {"ID_ESPECIE_COBRANCA", Gravar},
    {"CODIGO_BANCO", Gravar},
    {"SEQUENCIAL_CONTA_CORRENTE", Gravar},
    {"BANCO_CORRESPONDENTE", Gravar},
    {"SEQ_CONTA_CORRESPONDENTE", Gravar},
    {"NUMERO_TITULO_BANCO", Ler},
    {"NOSSO_NUMERO_BCOCORRESPONDENTE", Ler},
    {"SEQUENCIAL_BORDERO", Gravar},
    {"SEQUENCIAL_COBRANCA", Gravar},
    {"NUMERO_COBRANCA", Gravar, Zero},
    {"DATA_EMISSAO", Gravar, Dia},
    {"DATA_VENCIMENTO_ORIGINAL", Gravar, Dia},
    {"DATA_VENCIMENTO", Gravar, Dia},
    {"DATA_DESCONTO", Gravar, Dia},
    {"DATA_BAIXA", Inserir},
    {"VALOR", Gravar},
    {"MULTA", Gravar, Zero},
    {"MORA_DIARIA", Gravar, Zero},
    {"DESCONTO", Gravar, Zero},
    {"ABATIMENTO", Inserir, Zero},
    {"DESPESAS", Gravar, Zero},
    {"VALOR_RECEBIDO", Gravar, Zero},
    {"COMISSAO", Gravar},
    {"DATA_COMISSAO", Gravar},
    {"CODIGO_INDICE", Gravar},
    {"VALOR_CAMBIO_FATURAMENTO", Ler},
    {"DATA_FECHAMENTO_CAMBIO", Gravar},
    {"VALOR_FECHAMENTO_CAMBIO", Gravar, Zero},
    {"DATA_LUCRO_PERDA", Gravar},
    {"CODIGO_INDICE_LUCRO_PERDA", Gravar},
    {"VALOR_LUCRO_PERDA", Gravar},
    {"SEQUENCIAL_NOTA_SAIDA", Gravar},
    {"SEQUENCIAL_TRANSPORTADORA", Gravar},
    {"SEQUENCIAL_ROMANEIO", Inserir},
    {"ID_CONTRATO", Inserir},
    {"SEQUENCIAL_AD", Gravar},
    {"SEQUENCIAL_TITULO_ANTERIOR", Gravar},
    {"CODIGO_EMPRESA_ORIGEM", Gravar},
    {"CODIGO_TIPO_BAIXA", Gravar},
    {"USUARIO_BAIXA", Gravar},
    {"USUARIO_REABERTURA", Gravar},
    {"DATA_REABERTURA", Gravar},
    {"JUSTIFICATIVA", Gravar},
    {"OBSERVACAO", Gravar},
    {"TERMO_RESPONSABILIDADE", Gravar, Zero},
    {"NUMERO_RECNO_DATAFLEX", Gravar},
    {"SITUACAO_APROVACAO", Gravar},
    {"USUARIO_CRIACAO", Ler},
    {"DATA_CRIACAO", Ler},
    {"USUARIO_APROVACAO", Ler},
    {"DATA_APROVACAO", Ler},
    {"RETORNADO_CARTEIRA_COBRANCA", Ler},
    {"DATA_BAIXA_PERDA", Ler},
    {"LINHA_DIGITAVEL_BOLETO", Ler},
    {"ID_INTEGRACAO_PLUGBOLETO", Ler},
    {"SUPPLIER_CODIGO_AUTORIZACAO", Ler},
};

// Returns the expression that stores a column: MULTA gives COALESCE(:MULTA, 0), DATA_EMISSAO gives
// CAST(:DATA_EMISSAO AS DATE), and VALOR stays :VALOR.
QString ValorGravado(const Coluna &c)
{
    const QString p = QStringLiteral(":%1").arg(QLatin1String(c.nome));
    switch (c.regra) {
    case Zero: return QStringLiteral("COALESCE(%1, 0)").arg(p);
    case Dia: return QStringLiteral("CAST(%1 AS DATE)").arg(p);
    // MANUAL does not read its own parameter. ORIGEM 'D' gives 1; another origin, or null, falls
    // to ELSE and gives 0.
    case Manual: return QStringLiteral("CASE WHEN CAST(:ORIGEM AS VARCHAR) = 'D' THEN 1 ELSE 0 END");
    case Simples: break;
    }
    return p;
}

// Derived columns (docs/data/receivables.md describes each).
constexpr const char *kDerivadas = R"SQL(
       T.SEQUENCIAL_TITULO_RECEBER CHAVE, 0 "check",
       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.ID_ENTIDADE,
       C.CGC CLIENTE_CNPJ, EMI.RAZAO_SOCIAL EMITENTE,
       CED.NOME_FANTAZIA NOME_FANTASIA_CEDENTE, CED.RAZAO_SOCIAL RAZAO_SOCIAL_CEDENTE,
       CID.DESCRICAO CIDADE_CLIENTE, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
       EMP.DESCRICAO DESCRICAO_EMPENHO, LOC.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, CCR.NUMERO_CONTA NUMERO_CONTA_CORRES,
       CCR.NOME NOME_CONTA_CORRES, B.DESCRICAO NOME_BANCO, BCR.DESCRICAO NOME_BANCO_CORRESPONDENTE,
       N.NOTA_SAIDA, N.ESPECIE ESPECIE_NOTA, N.SERIE SERIE_NOTA,
       EC.TIPO TIPO_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       I.DESCRICAO DESCRICAO_INDICE, I.MASCARA, I.CIFRA,
       P.CGC EMPRESA_CNPJ, P.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, P.ENDERECO EMPRESA_ENDERECO,
       CAST(NULL AS VARCHAR) EMPRESA_CEP, P.UF EMPRESA_UF, P.CIDADE EMPRESA_CIDADE,
       MN.CIFRA CIFRA_MOEDA_NACIONAL,
       SUBSTR(CASE WHEN T.CODIGO_CLIENTE IS NULL THEN EMP.DESCRICAO ELSE C.RAZAO_SOCIAL END, 1, 40) DESCRICAO_TITULO,
       SUBSTR(CASE WHEN T.CODIGO_CLIENTE IS NULL THEN EMP.DESCRICAO ELSE C.RAZAO_SOCIAL END, 1, 40) FAVORECIDO,
       OV.NUMERO_INVOICE, OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,
       T.VALOR - COALESCE(T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,
       CASE WHEN V.LUCRO_PERDA THEN ORVIK_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, V.DIA_VALOR)
            WHEN V.ESTRANGEIRA THEN T.VALOR * V.TAXA_EMISSAO
            ELSE T.VALOR END VALOR_CONVERTIDO,
       CASE WHEN V.LUCRO_PERDA THEN ORVIK_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, V.DIA_VALOR)
            ELSE T.VALOR END VALOR_TOTAL_CONVERTIDO,
       PKG_TITULO_RECEBER.VALOR_CANCELADO_TITULO(T) VALOR_CANCELADO,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2) * V.TAXA_HOJE
            ELSE V.ATUALIZADO END VALOR_ATUALIZADO,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2) * V.TAXA_HOJE
            ELSE PKG_TITULO_RECEBER.VALOR_ABERTO_TITULO(T) END VALOR_ABERTO,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2)
            ELSE V.ATUALIZADO / V.TAXA_REFERENCIA END VALOR_ATUALIZADO_DOLAR,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2)
            ELSE PKG_TITULO_RECEBER.VALOR_ABERTO_TITULO(T) / V.TAXA_REFERENCIA END VALOR_ABERTO_DOLAR,
       PKG_TITULO_RECEBER.VALOR_LIQUIDADO_TITULO(T, CAST(LOCALTIMESTAMP(0) AS DATE)) VALOR_RECEBIDO_GRID,
       COALESCE(I.COTACAO_DIA, TO_CHAR(V.HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(V.TAXA_HOJE, 'FM9990D00000'))
         COTACAO_DIA,
       TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') || ' - ' || TO_CHAR(V.TAXA_DIA_EMISSAO, 'FM9990D00000') COTACAO_EMISSAO,
       V.TAXA_EMISSAO VALOR_CAMBIO,
       COALESCE(NULLIF(I.COTACAO_HOJE, 0), I.COTACAO_ONTEM) COTACAO_HOJE,
       CASE T.SITUACAO_APROVACAO WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação'
            WHEN 'R' THEN 'Reprovado' ELSE 'Aprovado' END DESCRICAO_SITUACAO_APROVACAO,
       COALESCE(T.SITUACAO_APROVACAO, 'A') SITUACAO_APROVA,
       CASE WHEN T.SITUACAO_APROVACAO IS NULL THEN T.DATA_CRIACAO
            WHEN T.SITUACAO_APROVACAO = 'P' THEN NULL ELSE T.DATA_APROVACAO END DATA_APROVA,
       CASE WHEN T.SITUACAO_APROVACAO IS NULL THEN T.USUARIO_CRIACAO
            WHEN T.SITUACAO_APROVACAO = 'P' THEN NULL ELSE T.USUARIO_APROVACAO END USUARIO_APROVA,
       COALESCE(T.RETORNADO_CARTEIRA_COBRANCA, 0) RETORNADO_CARTEIRA_COBRANC,
       QI.QTDE_INCONSISTENCIAS, QB.QTDE_BOLETOS,
       CASE WHEN QI.QTDE_INCONSISTENCIAS = 0 AND QB.QTDE_BOLETOS > 0 THEN 'Sim' ELSE 'Não' END GERADO,
       CAST(:ABERTO AS VARCHAR(1)) P_ABERTO, CAST(:LIQUIDADO AS VARCHAR(1)) P_LIQUIDADO,
       CAST(:VENCIDO AS VARCHAR(1)) P_VENCIDO, CAST(:EMPRESA AS NUMERIC) P_EMPRESA,
       CAST(:CHAVE AS NUMERIC) P_CHAVE, CAST(:USUARIO AS VARCHAR) P_USUARIO, CAST(:HOJE AS DATE) P_HOJE)SQL";

// The inner joins (company, local company, EMPENHO, title kind) drop a title that lacks one of
// them; the left joins keep it. OFFSET 0 stops PostgreSQL from merging the index subquery into the
// outer query, so rates are worked out per index and not again per title. V computes the day,
// rates and currency tests that several derived columns share; its TAXA_REFERENCIA turns null and
// zero into 1 because amounts are divided by it. The text has to end inside the WHERE, since every
// section starts with AND.
constexpr const char *kOrigem = R"SQL(
  FROM ORVIK_FIN.TITULO_RECEBER T
  JOIN ORVIK_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN ORVIK_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  JOIN ORVIK_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN ORVIK_FIN.CLIENTE EMI ON EMI.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN ORVIK_FIN.CLIENTE CED ON CED.CODIGO_CLIENTE = T.CODIGO_CEDENTE
  LEFT JOIN ORVIK_FIN.CEP CP ON CP.CEP = C.CEP
  LEFT JOIN ORVIK_FIN.CIDADE CID ON CID.ID_CIDADE = CP.CODIGO_CIDADE
  LEFT JOIN ORVIK_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN ORVIK_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN ORVIK_FIN.BANCO BCR ON BCR.CODIGO_BANCO = T.BANCO_CORRESPONDENTE
  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  LEFT JOIN (SELECT I.*, H.COTACAO_HOJE,
                    ORVIK_FIN.VALOR_INDICE(I.CODIGO_INDICE, CAST(:HOJE AS DATE) - 1) COTACAO_ONTEM,
                    TO_CHAR(CAST(:HOJE AS DATE), 'DD/MM/YYYY') || ' - '
                      || TO_CHAR(COALESCE(H.COTACAO_HOJE, 1), 'FM9990D00000') COTACAO_DIA
               FROM ORVIK_FIN.INDICE I
               CROSS JOIN LATERAL (SELECT ORVIK_FIN.VALOR_INDICE(I.CODIGO_INDICE, CAST(:HOJE AS DATE))
                                          COTACAO_HOJE) H
             OFFSET 0) I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN LATERAL ORVIK_FIN.COTACAO_INDICE_DIA(T.CODIGO_INDICE, T.DATA_EMISSAO) CE ON TRUE
  LEFT JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN LATERAL (
    SELECT MAX(INV.NUMERO_INVOICE) NUMERO_INVOICE, MAX(INV.ID_ORDEM_VENDA) NUMERO_ORDEM_VENDA,
           MAX(OVE.NUMERO_REFERENCIA_FRIGORIFICO) NUMERO_REFERENCIA_FRIGORIFICO,
           MAX(OVE.NUMERO_REFERENCIA_CLIENTE) NUMERO_REFERENCIA_CLIENTE
      FROM ORVIK_VEN.CONTAINER CT
      JOIN ORVIK_VEN.INVOICE INV ON INV.ID_INVOICE = CT.ID_INVOICE
      LEFT JOIN ORVIK_VEN.ORDEM_VENDA OVE ON OVE.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA
     WHERE CT.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO) OV ON TRUE
  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1,
                     MAX(MOEDA_ESTRANGEIRA2) MOEDA_ESTRANGEIRA2 FROM ORVIK.CONFIG_ORVIK) CFG
  LEFT JOIN ORVIK_FIN.INDICE MN ON MN.CODIGO_INDICE = CFG.MOEDA_NACIONAL
  LEFT JOIN (SELECT CALCULO_MULTA, CALCULO_MORA FROM ORVIK.CONFIG_ORVIK LIMIT 1) CM ON TRUE
  CROSS JOIN LATERAL (
    SELECT X.*,
           CASE WHEN T.VALOR_CAMBIO_FATURAMENTO IS NOT NULL AND T.ORIGEM = 'F' THEN T.VALOR_CAMBIO_FATURAMENTO
                ELSE X.TAXA_DIA_EMISSAO END TAXA_EMISSAO,
           COALESCE(NULLIF(CASE WHEN T.DATA_EMISSAO IS NULL THEN I.COTACAO_HOJE ELSE CE.VALOR END, 0), 1)
             TAXA_REFERENCIA,
           CASE WHEN X.OUTRA_MOEDA THEN PKG_TITULO_RECEBER.VALOR_LIQUIDADO_TITULO(T, X.HOJE) END LIQUIDADO,
           PKG_TITULO_RECEBER.VALOR_ATUALIZADO_TITULO(T, CURRENT_DATE, CM.CALCULO_MULTA, CM.CALCULO_MORA) ATUALIZADO
      FROM (SELECT CAST(:HOJE AS DATE) HOJE,
                   CASE WHEN T.DATA_BAIXA IS NULL THEN CAST(:HOJE AS DATE) ELSE T.DATA_BAIXA END DIA_VALOR,
                   COALESCE(I.COTACAO_HOJE, 1) TAXA_HOJE, COALESCE(CE.VALOR, 1) TAXA_DIA_EMISSAO,
                   COALESCE(T.VALOR_LUCRO_PERDA, 0) <> 0
                     AND T.CODIGO_INDICE_LUCRO_PERDA IS DISTINCT FROM T.CODIGO_INDICE LUCRO_PERDA,
                   T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL ESTRANGEIRA,
                   T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL
                     AND T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_ESTRANGEIRA1
                     AND T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_ESTRANGEIRA2 OUTRA_MOEDA) X) V
  CROSS JOIN LATERAL (SELECT COUNT(*) QTDE_INCONSISTENCIAS FROM ORVIK_FIN.TITULO_RECEB_INCONSISTENCIA TI
                       WHERE TI.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QI
  CROSS JOIN LATERAL (SELECT COUNT(*) QTDE_BOLETOS FROM ORVIK_FIN.TITULO_RECEBER_BOLETO TB
                       WHERE TB.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QB
 WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP))SQL";

// One optional condition. Tags "00" to "19" are the search field numbers. The letters are filters:
// A unsettled, B not yet due, C overdue, D settled, F not yet due or settled, U the user's own
// titles, E one company.
struct Secao {
    const char *tag;
    const char *condicao;
};
// A search section holds "==" where its operator goes.
const Secao kSecoes[] = {
    {"00", "AND T.NUMERO_TITULO == :NUMERO_TITULO"},
    {"01", "AND T.SEQUENCIAL_TITULO_RECEBER == :CHAVE"},
    {"02", "AND E.CODIGO_ESPECIE == :CODIGO_ESPECIE"},
    {"03", "AND T.NUMERO_TITULO_BANCO == :NUMERO_TITULO_BANCO"},
    {"04", "AND C.RAZAO_SOCIAL == :FAVORECIDO"},
    {"05", "AND C.NOME_FANTAZIA == :NOME_FANTAZIA"},
    {"06", "AND N.NOTA_SAIDA == :nota_saida"},
    {"07", "AND T.DATA_EMISSAO == :DATA_EMISSAO"},
    {"08", "AND T.DATA_VENCIMENTO == :DATA_VENCIMENTO"},
    {"09", "AND T.DATA_VENCIMENTO_ORIGINAL == :DATA_VENCIMENTO_ORIGINAL"},
    {"10", "AND T.DATA_BAIXA == :DATA_BAIXA"},
    {"11", "AND T.VALOR == :VALOR"},
    {"12", "AND R.RAZAO_SOCIAL == :AGENTE"},
    {"13", "AND EMP.DESCRICAO == :EMPENHO"},
    {"14", "AND T.SEQUENCIAL_BORDERO == :BORDERO"},
    {"15", "AND CAST(T.CODIGO_CLIENTE AS VARCHAR) == :CODIGO_CLIENTE"},
    {"16", "AND OV.NUMERO_INVOICE == :NUMERO_INVOICE"},
    {"17", "AND OV.NUMERO_ORDEM_VENDA == :NUMERO_ORDEM_VENDA"},
    {"18", "AND OV.NUMERO_REFERENCIA_FRIGORIFICO == :NUMERO_REFERENCIA_FRIGORIFICO"},
    {"19", "AND OV.NUMERO_REFERENCIA_CLIENTE == :NUMERO_REFERENCIA_CLIENTE"},
    {"A", "AND T.DATA_BAIXA IS NULL"},
    {"B", "AND T.DATA_VENCIMENTO >= CAST(:HOJE AS DATE)"},
    {"C", "AND T.DATA_VENCIMENTO < CAST(:HOJE AS DATE)"},
    {"D", "AND T.DATA_BAIXA > DATE '1500-01-01'"},
    {"F", "AND (T.DATA_VENCIMENTO >= CAST(:HOJE AS DATE) OR T.DATA_BAIXA > DATE '1500-01-01')"},
    {"U", "AND UPPER(T.USUARIO_CRIACAO) = UPPER(:USUARIO)"},
    {"E", "AND T.CODIGO_EMPRESA = :EMPRESA"},
};

// The position here is the field number that the operators, the binding and the section tags rely
// on. A new field needs its parameter at the same position and a section with the same number.
const char *const kCampos[] = {
    "Numero Titulo", "Chave", "Codigo Especie", "Numero Titulo Banco", "Favorecido", "Nome Fantasia Cliente",
    "Nota Saida", "Data Emissao", "Data Vencimento", "Vencimento Original", "Data Baixa", "Valor", "Agente",
    "Conta Contabil - Empenho", "Borderô", "Código Cliente", "Invoice", "No. Ordem Venda",
    "No. Referência Frigorífico", "No. Referência Cliente",
};
constexpr int kCamposPesquisa = int(std::size(kCampos));

// Parameter of each field, in the order of kCampos. The name has to be the one in the field's
// section: field 4 is FAVORECIDO, and section "04" compares with :FAVORECIDO. Nothing checks at
// compile time that both lists have the same length.
const char *const kParametro[] = {
    "NUMERO_TITULO", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO", "FAVORECIDO", "NOME_FANTAZIA",
    "nota_saida", "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_BAIXA", "VALOR", "AGENTE",
    "EMPENHO", "BORDERO", "CODIGO_CLIENTE", "NUMERO_INVOICE", "NUMERO_ORDEM_VENDA",
    "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
};

// Fields 7 to 10, from "Data Emissao" to "Data Baixa", are bound as dates.
bool CampoData(int c) { return c >= 7 && c <= 10; }
// Numbers whose text must convert; "Borderô" and "No. Ordem Venda" fall back to 0.
bool CampoNumero(int c) { return c == 1 || c == 6 || c == 11; }
bool CampoNumeroOuZero(int c) { return c == 14 || c == 17; }

QString Tag(const char *secao) { return QStringLiteral("CRITERIO-%1").arg(QLatin1String(secao)); }

// Marks where the grid's order goes. As an SQL comment it can stay in the statement when the grid
// gives no order.
const QString kOrdenacao = QStringLiteral("/*ORDENACAO*/");

} // namespace

// With every section off, the statement lists the titles of all permitted companies by due date;
// the key breaks ties, so equal dates keep a fixed order.
QString SqlTituloReceber()
{
    QStringList colunas;
    for (const Coluna &c : kColunas)
        colunas << QStringLiteral("T.%1").arg(QLatin1String(c.nome));
    // The two SQL blocks are read as UTF-8 because they hold accented text such as 'Não', which a
    // Latin-1 reading would garble.
    QString sql = QStringLiteral("SELECT /*PRG #4049*/ ") + colunas.join(QStringLiteral(", ")) + u',' +
                  QString::fromUtf8(kDerivadas) + QString::fromUtf8(kOrigem) + u'\n';
    for (const Secao &s : kSecoes) {
        QString condicao = QLatin1String(s.condicao);
        condicao.replace(u':', QStringLiteral("::"));
        sql += QStringLiteral("   /*%1(R) %2 %1(R)*/\n").arg(Tag(s.tag), condicao);
    }
    sql += QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER\n") + kOrdenacao;
    return sql;
}

// Fills the three statements that write a list row. Column and value are added in the same step,
// so the insert's two lists always match. Ler columns appear in neither insert nor update, and an
// edit to one of them is not stored from here.
void ConfiguraUpdateTituloReceber(orvik::UpdateSql &update)
{
    QStringList inserir, valores, alterar;
    for (const Coluna &c : kColunas) {
        if (c.escrita & Inserir) {
            inserir << QLatin1String(c.nome);
            valores << ValorGravado(c);
        }
        if (c.escrita == Gravar)
            alterar << QStringLiteral("%1 = %2").arg(QLatin1String(c.nome), ValorGravado(c));
    }
    update.InsertSQL.SetText(QStringLiteral("INSERT /*PRG #4049*/ INTO ORVIK_FIN.TITULO_RECEBER (%1)\nVALUES (%2)")
                                 .arg(inserir.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The key is marked Inserir, so it is never in the SET list; the row is found by the key's
    // OLD_ parameter.
    update.ModifySQL.SetText(QStringLiteral("UPDATE /*PRG #4049*/ ORVIK_FIN.TITULO_RECEBER SET %1\n"
                                            "WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")
                                 .arg(alterar.join(QStringLiteral(",\n  "))));
    update.DeleteSQL.SetText(QStringLiteral("DELETE /*PRG #4049*/ FROM ORVIK_FIN.TITULO_RECEBER\n"
                                            "WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
}

QString SqlEmpresasTituloReceber() { return orvik::SqlEmpresasPermitidasLista(QStringLiteral("/*PRG #4049*/")); }

// Every tag, so that all sections can be switched off before a new choice is made.
QStringList SecoesTituloReceber()
{
    QStringList tags;
    for (const Secao &s : kSecoes)
        tags << Tag(s.tag);
    return tags;
}

QStringList CamposPesquisaTituloReceber()
{
    QStringList out;
    for (const char *c : kCampos)
        out << QString::fromUtf8(c);
    return out;
}

// Number and date fields get comparisons only; text fields get the three text matches first and
// then the comparisons. The numbers tested here are those of CampoData, CampoNumero and
// CampoNumeroOuZero together, so a field that changes type has to change in both places.
QStringList OperadoresTituloReceber(int campo)
{
    const QStringList ops{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                          QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (campo == 1 || (campo >= 6 && campo <= 11) || campo == 14 || campo == 17)
        return ops;
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + ops;
}

// Call before opening, on a query that holds the text of SqlTituloReceber, with :CHAVE, :EMPRESA,
// :ABERTO, :LIQUIDADO and :VENCIDO already set, since they decide the sections. All sections go
// off first, so filters from the previous opening do not add up with the new ones.
void AntesDeAbrirTituloReceber(Query &titulos, const PesquisaTituloReceber &pesquisa, const QString &ordenacao)
{
    ::AtivaSecoesSQL(&titulos, SecoesTituloReceber(), false);
    const QString usuario = ::RetornaUsuarioBanco().trimmed();
    // The parameters read and set here exist whatever sections are on, because the select list
    // also returns them as the P_ columns. Removing those columns would take the parameters away
    // with them.
    titulos.ParamByName(QStringLiteral("HOJE")).SetAsDate(::RetornaDataHoraServidor().date());
    titulos.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);

    QStringList ligar;
    const QVariant visualiza = ::RetornaValorCampo(QStringLiteral("ORVIK_RH.FUNCIONARIO"),
                                                   QStringLiteral("VISUALIZAR_TITULO_RECEBER"),
                                                   QStringLiteral("USERNAME"), {}, usuario);
    // Without the employee's permission the user sees only titles that they created. A null answer
    // counts as no permission.
    if (visualiza.isNull() || visualiza.toInt() == 0)
        ligar << Tag("U");
    // Company 0 means no choice: the list then covers all companies permitted to the user.
    if (titulos.ParamByName(QStringLiteral("EMPRESA")).AsInteger() != 0)
        ligar << Tag("E");

    QString secaoBusca;
    QString operador;
    // A given key asks for one title, so the situation filters stay off; otherwise a settled title
    // could not be found by its key while the list shows open ones.
    if (titulos.ParamByName(QStringLiteral("CHAVE")).AsInteger() != 0) {
        secaoBusca = Tag("01");
        operador = QStringLiteral("=");
    } else {
        ligar << orvik::SecoesSituacaoTitulo(titulos.ParamByName(QStringLiteral("ABERTO")).AsString(),
                                             titulos.ParamByName(QStringLiteral("LIQUIDADO")).AsString(),
                                             titulos.ParamByName(QStringLiteral("VENCIDO")).AsString());
    }
    // An empty text or a field number outside 0 to 19 means no search. The range test also guards
    // the index into kParametro below.
    const bool busca = !pesquisa.Texto.isEmpty() && pesquisa.Campo >= 0 && pesquisa.Campo < kCamposPesquisa;
    if (busca) {
        // The number is padded to two digits to match the tags: field 7 gives CRITERIO-07. The
        // search takes the place of the key section if that was chosen above.
        secaoBusca = QStringLiteral("CRITERIO-%1").arg(pesquisa.Campo, 2, 10, QLatin1Char('0'));
        operador = pesquisa.OperadorSql();
    }
    if (!secaoBusca.isEmpty())
        ligar << secaoBusca;
    ::AtivaSecoesSQL(&titulos, ligar, true);

    QStringList linhas = titulos.SQL.Lines();
    if (!secaoBusca.isEmpty()) {
        // SQL cannot bind an operator as a parameter, so it is put into the text in place of "==";
        // the value itself is bound further down.
        for (QString &linha : linhas)
            if (linha.contains(QStringLiteral("/*%1(I)*/").arg(secaoBusca)))
                linha.replace(QStringLiteral("=="), operador);
    }

    // The sort marker ends the statement; an order from the grid takes its place.
    QString texto = linhas.join(u'\n');
    // The marker is gone if an earlier opening put the grid's order in its place. That order is
    // cut off and the marker put back. The cut starts at the first ORDER BY, so the body of the
    // statement must not contain one, not even in a subquery.
    if (!texto.contains(kOrdenacao)) {
        const qsizetype orderBy = texto.indexOf(QStringLiteral("ORDER BY"), 0, Qt::CaseInsensitive);
        if (orderBy >= 0)
            texto.truncate(orderBy);
        texto += QStringLiteral("\n\n") + kOrdenacao;
    }
    if (!ordenacao.isEmpty()) {
        // The grid's order replaces the statement's own.
        const qsizetype marca = texto.indexOf(kOrdenacao);
        // The searched text has to match the start of the order written by SqlTituloReceber. If
        // the two drift apart, the default order stays and a second ORDER BY follows it. With the
        // order "T.VALOR DESC", the default order and the marker give way to ORDER BY T.VALOR
        // DESC.
        const qsizetype orderBy = texto.lastIndexOf(QStringLiteral("ORDER BY T.DATA_VENCIMENTO"), marca);
        if (orderBy >= 0)
            texto = texto.left(orderBy) + texto.mid(marca);
        texto.replace(kOrdenacao, QStringLiteral(" ORDER BY ") + ordenacao);
    }
    titulos.SQL.SetText(texto);

    if (!busca)
        return;
    const QString valor = pesquisa.Valor();
    orvik::Param &p = titulos.ParamByName(QLatin1String(kParametro[pesquisa.Campo]));
    if (CampoData(pesquisa.Campo)) {
        p.SetAsDate(orvik::StrToDate(valor));
    } else if (CampoNumero(pesquisa.Campo)) {
        // Only "Valor" keeps its decimals; the key and the note number are cut to whole numbers,
        // so 12.7 searches for 12.
        const double numero = orvik::StrToFloat(valor);
        if (pesquisa.Campo == 11)
            p.SetAsFloat(numero);
        else
            p.SetAsInteger(qint64(numero));
    } else if (CampoNumeroOuZero(pesquisa.Campo)) {
        // Text that is not a whole number becomes 0 instead of failing: "12" searches for 12,
        // "abc" for 0.
        bool ok = false;
        const qint64 numero = valor.toLongLong(&ok);
        p.SetAsInteger(ok ? numero : 0);
    } else {
        // "Código Cliente" is bound as text too, because its section casts the code to VARCHAR so
        // that the text matches work on it.
        p.SetAsString(valor);
    }
}

} // namespace receivables
