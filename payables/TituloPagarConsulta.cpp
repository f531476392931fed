/*
 * Holds the SQL of the payable title list and prepares it for each search. One table of columns
 * drives the SELECT, the INSERT and the UPDATE, so reading and writing stay in step.
 * SqlTituloPagar writes the criteria as tagged sections that start switched off.
 * AntesDeAbrirTituloPagar must run before the query is opened: it switches all sections off, turns
 * on those that fit the parameters already set and the typed search, and fills in date, user and
 * search value.
 */
#include "payables/TituloPagarConsulta.h"

#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/routines/U_ORVIK.h"

#include <iterator>

using orvik::Query;

namespace payables {

namespace {

// Stored columns of the title with how the title query writes them.
enum Escrita {
    Ler = 0,         // carried, never written
    Inserir = 1,     // written by the insert only
    // The value 3 contains the bit of Inserir, so a test with & Inserir finds both kinds of
    // written column, while the update is chosen by equality with Gravar.
    Gravar = 3,      // written by insert and update
};
enum Regra {
    Simples,
    Zero,            // empty stored as 0
    Ponto,           // empty stored as "."
    Dia,             // cut to the day
    ZeroAoInserir,   // empty stored as 0 by the insert, as it is by the update
    ZeroAoAlterar,   // empty stored as 0 by the update, as it is by the insert
    Observacao,      // read cut at 255 characters: the update keeps the stored text unless it was changed
};
struct Coluna {
    // Serves as column name, as parameter name and, with the OLD_ prefix, as the name of the value
    // first read.
    const char *nome;
    Escrita escrita;
    Regra regra = Simples;
};

// A column added here enters the SELECT as T.name, so it must exist in TITULO_PAGAR; its Escrita
// then decides whether the insert and the update write it. The key is marked Inserir, so an update
// cannot move a title to another key.
const Coluna kColunas[] = {
    {"SEQUENCIAL_TITULO_PAGAR", Inserir},
    {"CODIGO_EMPRESA", Gravar},
    {"CODIGO_EMPRESA_LOCAL", Gravar},
    {"SEQUENCIAL_ESPECIE_TITULO", Gravar},
    {"NUMERO_TITULO", Gravar},
    {"NUMERO_TITULO_BANCO", Gravar, Ponto},
    {"ORIGEM", Gravar},
    {"CODIGO_FORNECEDOR", Gravar},
    {"CODIGO_CLIENTE", Ler},
    {"CODIGO_FAVORECIDO", Gravar},
    {"ID_CONTA_CORRENTE_ENTIDADE", Gravar},
    {"RAZAO_SOCIAL_FAVORECIDO", Gravar},
    {"TIPO_PESSOA_FAVORECIDO", Gravar},
    {"CNPJ_CPF_FAVORECIDO", Gravar},
    {"DATA_EMISSAO", Gravar, Dia},
    {"DATA_VENCIMENTO_ORIGINAL", Gravar, Dia},
    {"DATA_VENCIMENTO", Gravar, Dia},
    {"DATA_DESCONTO", Gravar, Dia},
    {"DATA_BAIXA", Ler},
    {"DATA_CRIACAO", Ler},
    {"VALOR", Gravar},
    {"CODIGO_INDICE", Gravar},
    {"MULTA", Gravar, Zero},
    {"JUROS_MULTA", Gravar, Zero},
    {"MORA_DIARIA", Gravar, Zero},
    {"JUROS_MORA", Gravar, Zero},
    {"VALOR_JUROS", Gravar, Zero},
    {"DESCONTO", Gravar},
    {"TIPO_DESCONTO", Gravar},
    {"DESCONTO_DIARIO", Gravar, Zero},
    {"ABATIMENTO", Gravar, Zero},
    {"DESPESAS", Gravar, Zero},
    {"TAXA_BOLETO", Gravar},
    {"VALOR_PAGO", Ler},
    {"VALOR_CARTEIRA", Gravar},
    {"DATA_FECHAMENTO_CAMBIO", Gravar},
    {"VALOR_FECHAMENTO_CAMBIO", Gravar, ZeroAoAlterar},
    {"ID_CONTRATO_CAMBIO", Gravar},
    {"CODIGO_BANCO", Gravar},
    {"CODIGO_OBJETO_CUSTO", Gravar},
    {"CODIGO_EMPENHO", Gravar},
    {"SEQUENCIAL_NOTA_ENTRADA", Inserir},
    {"SEQUENCIAL_TRIBUTACAO_ENTRADA", Gravar},
    {"ID_CONTRATO", Gravar},
    {"DOCUMENTO", Gravar},
    {"ID_ADIANTAMENTO_FORNECEDOR", Inserir},
    {"COMPRA_GADO_APROVADA", Gravar},
    {"SEQUENCIAL_ROMANEIO", Inserir},
    {"ID_CTE_VIAGEM", Gravar},
    {"ID_BOLETIM_OCORRENCIA_DEV", Gravar},
    {"ID_BOLETIM_OCORRENCIA_GNRE", Gravar},
    {"TITULO_ICMS_FRETE", Ler},
    {"SITUACAO_APROVACAO", Ler},
    {"USUARIO_APROVACAO_PAGTO", Ler},
    {"DATA_APROVACAO_PAGTO", Ler},
    {"PAGAMENTO_ANTECIPADO_LIBERADO", Ler},
    {"USUARIO_CRIACAO", Gravar},
    {"CODIGO_USUARIO", Inserir},
    {"USUARIO_REDIRECIONAMENTO", Ler},
    {"DATA_REDIRECIONAMENTO", Ler},
    {"USUARIO_BAIXA", Ler},
    {"CODIGO_TIPO_BAIXA", Ler},
    {"JUSTIFICATIVA", Ler},
    {"OBSERVACAO", Gravar, Observacao},
    {"OBSERVACAO_PAGFOR", Gravar},
    {"PEDIDO_CHEQUE", Ler},
    {"FINALIDADE_CHEQUE", Ler},
    {"FINALIDADE_TITULO", Ler},
    {"CODIGO_REPRESENTANTE", Ler},
    {"MODALIDADE_PAGAMENTO", Gravar},
    {"CODIGO_BANCO_FORNECEDOR", Gravar},
    {"CODIGO_AGENCIA_FORNECEDOR", Gravar},
    {"DIGITO_AGENCIA_FORNECEDOR", Gravar},
    {"CONTA_CORRENTE_FORNECEDOR", Gravar},
    {"DIGITO_CONTA_FORNECEDOR", Gravar},
    {"TIPO_CONTA", Gravar},
    {"NOSSO_NUMERO", Gravar},
    {"CARTEIRA", Gravar},
    {"VALOR_DOCUMENTO", Gravar, ZeroAoInserir},
    {"FATOR_VENCIMENTO", Gravar},
    {"CAMPO_LIVRE", Gravar},
    {"DIGITO_CODIGO_BARRA", Gravar},
    {"TIPO_DOCUMENTO", Gravar},
    {"FINALIDADE_DOC", Gravar},
    {"INSTRUCAO", Gravar},
    {"ANO_NOSSO_NUMERO", Ler},
    {"STATUS_PAGFOR", Ler},
    {"DATA_BAIXA_PAGFOR", Ler},
    {"DATA_ENVIO", Ler},
    {"DATA_INTEGRACAO", Ler},
    {"ID_INTEGRACAO_CONTABIL", Ler},
    {"EXCLUIR_FLUXO_CAIXA", Ler},
    {"NUMERO_RECNO_DATAFLEX", Ler},
};

// The value a column's parameter is written as.
QString ValorGravado(const Coluna &c, bool insercao)
{
    // For MULTA this is ":MULTA", which the rules below wrap: Zero turns it into COALESCE(:MULTA,
    // 0).
    const QString p = QStringLiteral(":%1").arg(QLatin1String(c.nome));
    switch (c.regra) {
    case Zero: return QStringLiteral("COALESCE(%1, 0)").arg(p);
    case Ponto: return QStringLiteral("COALESCE(CAST(%1 AS VARCHAR), '.')").arg(p);
    case Dia: return QStringLiteral("CAST(%1 AS DATE)").arg(p);
    // VALOR_DOCUMENTO left empty becomes 0 on insert, but an update that empties it stores null.
    // ZeroAoAlterar is the reverse: null may be inserted, and an update turns it into 0.
    case ZeroAoInserir: return insercao ? QStringLiteral("COALESCE(%1, 0)").arg(p) : p;
    case ZeroAoAlterar: return insercao ? p : QStringLiteral("COALESCE(%1, 0)").arg(p);
    // SqlTituloPagar reads this column cut at 255 characters. If a remark of 400 were written back
    // as read, saving some other field would lose its last 145 characters. The update therefore
    // compares the new value with the one read and, when they are equal, assigns the stored column
    // to itself. The comparison also treats null and null as equal. An edited remark replaces the
    // whole stored text.
    case Observacao:
        if (insercao)
            return p;
        return QStringLiteral("CASE WHEN CAST(%1 AS VARCHAR) IS NOT DISTINCT FROM CAST(:OLD_%2 AS VARCHAR) "
                              "THEN OBSERVACAO ELSE %1 END")
            .arg(p, QLatin1String(c.nome));
    case Simples: break;
    }
    return p;
}

// Derived columns (the description of each is in docs/data/payables.md).
constexpr const char *kDerivadas = R"SQL(
       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,
       COALESCE(L.RAZAO_SOCIAL, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CGC END CGC_FORNECEDOR,
       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.TIPO_PESSOA END TIPO_PESSOA_FORNECEDOR,
       COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
       F.RAZAO_SOCIAL FAVORECIDO, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,
       FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO,
       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,
       COALESCE(B.NOME, B.DESCRICAO) NOME_BANCO,
       COALESCE(CCE.CNPJ_CPF_FAVORECIDO, F_FAV_CCE.CGC) CGC_FAVORECIDO,
       COALESCE(CCE.TIPO_PESSOA_FAVORECIDO, F_FAV_CCE.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,
       CASE WHEN CCE.ID_CONTA_CORRENTE_ENTIDADE IS NOT NULL
            THEN CCE.CODIGO_BANCO || '-' || COALESCE(BFAV_CCE.NOME, BFAV_CCE.DESCRICAO, '') END BANCO_FAV,
       CASE WHEN CCE.ID_CONTA_CORRENTE_ENTIDADE IS NOT NULL
            THEN CCE.AGENCIA || '-' || COALESCE(CCE.DIGITO_AGENCIA, '') END CODIGO_AGENCIA_FAV,
       CASE WHEN CCE.ID_CONTA_CORRENTE_ENTIDADE IS NOT NULL
            THEN CCE.CONTA || '-' || COALESCE(CCE.DIGITO_CONTA, '') END CONTA_CORRENTE_FAV,
       CCE.CODIGO_BANCO CODIGO_BANCO_FAVORECIDO_CCE, CCE.AGENCIA AGENCIA_FAVORECIDO_CCE,
       CCE.DIGITO_AGENCIA DIGITO_AGENCIA_CCE, CCE.CONTA CONTA_FAVORECIDO_CCE,
       CCE.DIGITO_CONTA DIGITO_CONTA_FAVORECIDO_CCE,
       V.VALOR_CAMBIO, V.INDICE_HOJE COTACAO_HOJE,
       CASE WHEN V.ESTRANGEIRO THEN T.VALOR * V.VALOR_CAMBIO ELSE T.VALOR END VALOR_TITULO,
       T.VALOR VALOR_TOTAL,
       I.COTACAO_DIA,
       V.ATUALIZADO VALOR_LIQUIDO,
       CASE WHEN V.ESTRANGEIRO THEN ROUND(T.VALOR - V.LIQUIDADO, 2) * V.INDICE_HOJE
            ELSE V.ATUALIZADO END VALOR_ATUALIZADO,
       CASE WHEN V.ESTRANGEIRO THEN ROUND(T.VALOR - V.LIQUIDADO, 2)
            ELSE V.ATUALIZADO / V.INDICE_HOJE END VALOR_ATUALIZADO_DOLAR,
       ROUND(V.LIQUIDADO, 2) VALOR_LIQUIDO_DOLAR,
       PKG_TITULO_PAGAR.VALOR_ABERTO_TITULO(T) VALOR_ABERTO,
       APR.USUARIO_VISTO, APR.DATA_VISTO, APR.USUARIO_APROVACAO, APR.DATA_APROVACAO,
       APR.EXISTE_VISTO, APR.EXISTE_APROVACAO,
       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'
            WHEN 'R' THEN 'Não Aprovado' END SITUACAO,
       TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,
       COALESCE(CC.CONTRATOS, 0) CONTRATO_CAMBIO,
       CASE T.TIPO_DESCONTO WHEN 'P' THEN '%' WHEN 'V' THEN '$' END DESC_TIPO_DESCONTO,
       CASE WHEN T.DATA_BAIXA IS NULL AND T.SEQUENCIAL_TITULO_PAGAR IN (
              SELECT IPE.SEQUENCIAL_TITULO_PAGAR FROM ORVIK_FIN.ITEM_PAGAMENTO_ELETRONICO IPE
               WHERE IPE.RETORNO IS NULL)
            THEN 1 ELSE 0 END RETORNO,
       (SELECT CASE WHEN MIN(M.DESCRICAO_MODALIDADE) < MAX(M.DESCRICAO_MODALIDADE) THEN 'DIVERSAS'
                    ELSE MAX(M.DESCRICAO_MODALIDADE) END
          FROM ORVIK_FIN.TITULO_PAGAR_MODALIDADE M
         WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,
       PG.CODIGO_BANCO_PAGAMENTO, PG.CODIGO_AGENCIA_PAGAMENTO, PG.NUMERO_CONTA_PAGAMENTO,
       PG.DOCUMENTO_PAGAMENTO,
       OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,
       CAST(:ABERTO AS VARCHAR(1)) P_ABERTO, CAST(:LIQUIDADO AS VARCHAR(1)) P_LIQUIDADO,
       CAST(:VENCIDO AS VARCHAR(1)) P_VENCIDO, CAST(:EMPRESA AS NUMERIC) P_EMPRESA,
       CAST(:CHAVE AS NUMERIC) P_CHAVE, CAST(:RETORNO_PAGFOR AS NUMERIC) P_RETORNO_PAGFOR,
       CAST(:USUARIO AS VARCHAR) P_USUARIO, CAST(:HOJE AS DATE) P_HOJE)SQL";

// Inner joins make index, species, company and collection place mandatory for a title to be
// listed; supplier, client and bank may be absent. OFFSET 0 keeps the index subquery from being
// merged into the outer query, and an index without a quote today counts as 1. PG yields no row
// for a title without payments, so V turns its total into 0. V holds the figures the derived
// columns share: a foreign title of 1000 with 400 paid and an index of 5 today has 600 open and a
// VALOR_ATUALIZADO of 3000.
constexpr const char *kOrigem = R"SQL(
  FROM ORVIK_FIN.TITULO_PAGAR T
  JOIN (SELECT I.*, H.INDICE_HOJE,
               TO_CHAR(CAST(:HOJE AS DATE), 'DD/MM/YYYY') || ' - ' || TO_CHAR(H.INDICE_HOJE, 'FM9990D000') COTACAO_DIA
          FROM ORVIK_FIN.INDICE I
          CROSS JOIN LATERAL (SELECT COALESCE(ORVIK_FIN.VALOR_INDICE(I.CODIGO_INDICE, CAST(:HOJE AS DATE)), 1)
                                     INDICE_HOJE) H
        OFFSET 0) I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  JOIN ORVIK_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN ORVIK_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN ORVIK_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN ORVIK_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE
  LEFT JOIN ORVIK_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO
                                          AND F_FAV_CCE.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  LEFT JOIN ORVIK_FIN.BANCO BFAV_CCE ON BFAV_CCE.CODIGO_BANCO = CCE.CODIGO_BANCO
  LEFT JOIN LATERAL (SELECT CC.VALOR_CAMBIO, COUNT(*) OVER () CONTRATOS FROM ORVIK_FIN.CONTRATO_CAMBIO CC
                      WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                      ORDER BY CC.ID_CONTRATO_CAMBIO DESC LIMIT 1) CC ON TRUE
  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK) CFG
  LEFT JOIN LATERAL (
    SELECT CASE WHEN MIN(CO.CODIGO_BANCO) < MAX(CO.CODIGO_BANCO) THEN 'DIVERSOS'
                ELSE CAST(MAX(CO.CODIGO_BANCO) AS VARCHAR) END CODIGO_BANCO_PAGAMENTO,
           CASE WHEN MIN(CO.CODIGO_AGENCIA) < MAX(CO.CODIGO_AGENCIA) THEN 'DIVERSAS'
                ELSE MAX(CO.CODIGO_AGENCIA) END CODIGO_AGENCIA_PAGAMENTO,
           CASE WHEN MIN(COALESCE(CO.NUMERO_CONTA, '0')) < MAX(COALESCE(CO.NUMERO_CONTA, '0')) THEN 'DIVERSAS'
                ELSE MAX(COALESCE(CO.NUMERO_CONTA, '0')) END NUMERO_CONTA_PAGAMENTO,
           CASE WHEN MIN(MB.SEQUENCIAL_MOVIMENTO_BANCARIO) < MAX(MB.SEQUENCIAL_MOVIMENTO_BANCARIO) THEN 'DIVERSOS'
                ELSE MAX('(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO) END DOCUMENTO_PAGAMENTO,
           SUM(PKG_TITULO_PAGAR.VALOR_NA_MOEDA(PT.VALOR_PAGO, PT.MOEDA_PAGAMENTO, PT.VALOR_COTACAO, PT.DATA,
                                               T.CODIGO_INDICE, CFG.MOEDA_NACIONAL))
             FILTER (WHERE PT.DATA <= CAST(:HOJE AS DATE)) LIQUIDADO
      FROM ORVIK_FIN.PAGAMENTO_TITULO PT
      LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO
      LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
     WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
    HAVING COUNT(*) > 0) PG ON TRUE
  CROSS JOIN LATERAL (
    SELECT X.*, CASE WHEN T.ORIGEM = 'T' AND CC.VALOR_CAMBIO IS NOT NULL THEN CC.VALOR_CAMBIO
                     ELSE X.INDICE_HOJE END VALOR_CAMBIO
      FROM (SELECT I.INDICE_HOJE, T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL ESTRANGEIRO,
                   COALESCE(PG.LIQUIDADO, 0) LIQUIDADO,
                   COALESCE(PKG_TITULO_PAGAR.VALOR_ATUALIZADO_TITULO(T, CAST(:HOJE AS DATE)), 0) ATUALIZADO) X) V
  LEFT JOIN LATERAL (
    SELECT MAX(CASE WHEN A.TIPO = 'V' THEN A.USUARIO END) USUARIO_VISTO,
           TO_CHAR(MAX(CASE WHEN A.TIPO = 'V' THEN A.DATA END), 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,
           MAX(CASE WHEN A.TIPO = 'A' THEN A.USUARIO END) USUARIO_APROVACAO,
           TO_CHAR(MAX(CASE WHEN A.TIPO = 'A' THEN A.DATA END), 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,
           COUNT(CASE WHEN A.TIPO = 'V' THEN 1 END) EXISTE_VISTO,
           COUNT(CASE WHEN A.TIPO = 'A' THEN 1 END) EXISTE_APROVACAO
      FROM ORVIK_FIN.TITULO_PAGAR_APROVACAO A
     WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) APR ON TRUE
  LEFT JOIN ORVIK_VEN.V_ORDEM_VENDA_TITULO_PAGAR OV ON OV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP)
   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP))SQL";

// Criteria sections: tag and condition (written in active form).
struct Secao {
    // Short form; Tag puts "CRITERIO-" in front of it.
    const char *tag;
    // Starts with AND because kOrigem already ends in a WHERE with the company filter.
    const char *condicao;
};
// Letters stand for filters chosen by parameters and user, two-digit tags for the search fields. A
// digit tag is the position of its parameter in kParametroPesquisa: "09" tests VALOR, which is
// entry 9 there. Both lists must change together. A numbered condition may hold one equals sign
// and no more, since the chosen operator is put in the place of each one on its line.
const Secao kSecoes[] = {
    {"A", "AND T.DATA_BAIXA IS NULL"},
    {"B", "AND T.DATA_VENCIMENTO >= CAST(:HOJE AS DATE)"},
    {"C", "AND T.DATA_VENCIMENTO < CAST(:HOJE AS DATE)"},
    {"D", "AND T.DATA_BAIXA > DATE '1500-01-01'"},
    {"F", "AND (T.DATA_VENCIMENTO >= CAST(:HOJE AS DATE) OR T.DATA_BAIXA > DATE '1500-01-01')"},
    {"U", "AND UPPER(T.USUARIO_CRIACAO) = UPPER(:USUARIO)"},
    {"U2", "AND EXISTS (SELECT 1 FROM ORVIK_FIN.ESPECIE_TITULO_USUARIO ETU WHERE ETU.ID_ESPECIE_TITULO "
           "= T.SEQUENCIAL_ESPECIE_TITULO AND UPPER(ETU.USUARIO) = UPPER(:USUARIO))"},
    {"E", "AND T.CODIGO_EMPRESA = :EMPRESA"},
    {"R", "AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ORVIK_FIN.ITEM_PAGAMENTO_ELETRONICO R "
          "WHERE R.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND R.RETORNO IS NULL)"},
    {"00", "AND T.NUMERO_TITULO = :NUMERO_TITULO"},
    {"01", "AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"},
    {"02", "AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE"},
    {"03", "AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO"},
    {"04", "AND F.RAZAO_SOCIAL = :FAVORECIDO"},
    {"05", "AND F.NOME_FANTASIA = :NOME_FANTASIA"},
    {"06", "AND T.DATA_EMISSAO = :DATA_EMISSAO"},
    {"07", "AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO"},
    {"08", "AND T.DATA_BAIXA = :DATA_BAIXA"},
    {"09", "AND T.VALOR = :VALOR"},
    {"10", "AND CAST(T.CODIGO_FORNECEDOR AS VARCHAR) = :CODIGO_FORNECEDOR"},
    {"11", "AND OV.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA"},
    {"12", "AND OV.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO"},
    {"13", "AND OV.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE"},
};

// Parameter of each search field (the field combo's index).
const char *const kParametroPesquisa[] = {
    "NUMERO_TITULO", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO", "FAVORECIDO", "NOME_FANTASIA",
    "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_BAIXA", "VALOR", "CODIGO_FORNECEDOR", "NUMERO_ORDEM_VENDA",
    "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
};
// Upper limit for the field index, taken from the parameter list; a parameter added there without
// its section in kSecoes would pass this limit and filter nothing.
constexpr int kCamposPesquisa = int(std::size(kParametroPesquisa));

// Entries 1 and 9 of kParametroPesquisa, CHAVE and VALOR. CODIGO_FORNECEDOR, entry 10, is left out
// because its condition casts the column to text, which lets it be searched by part of the code.
bool CampoNumerico(int campo) { return campo == 1 || campo == 9; }
// Entries 6 to 8 of kParametroPesquisa, the issue, due and settlement dates.
bool CampoData(int campo) { return campo >= 6 && campo <= 8; }

QString Tag(const char *secao) { return QStringLiteral("CRITERIO-%1").arg(QLatin1String(secao)); }

} // namespace

// Joins the stored columns, the derived ones, the FROM with its fixed filter, the sections and the
// default order, in that sequence. The sections have to follow kOrigem, whose WHERE they extend.
QString SqlTituloPagar()
{
    QStringList colunas;
    // The cut remark keeps its own name as alias, so the field is still called OBSERVACAO and
    // matches its parameter in the update.
    for (const Coluna &c : kColunas)
        colunas << (c.regra == Observacao ? QStringLiteral("SUBSTR(T.%1, 1, 255) %1").arg(QLatin1String(c.nome))
                                          : QStringLiteral("T.%1").arg(QLatin1String(c.nome)));
    QString sql = QStringLiteral("SELECT /*PRG #4043*/ ") + colunas.join(QStringLiteral(", ")) + u',' +
                  QLatin1String(kDerivadas) + QLatin1String(kOrigem) + u'\n';
    for (const Secao &s : kSecoes) {
        QString condicao = QLatin1String(s.condicao);
        // Within a switched-off section the colon of a parameter is doubled: the section of tag E
        // holds "::EMPRESA" where the active condition has ":EMPRESA".
        condicao.replace(u':', QStringLiteral("::"));
        // Each section takes exactly one line, which the operator swap in AntesDeAbrirTituloPagar
        // relies on, as it works line by line.
        sql += QStringLiteral("   /*%1(R) %2 %1(R)*/\n").arg(Tag(s.tag), condicao);
    }
    // The key as second criterion gives titles with the same due date a fixed order.
    sql += QStringLiteral("/* Clausula WHERE */\n/* Clausula ORDER BY */\n ORDER BY T.DATA_VENCIMENTO, "
                          "T.SEQUENCIAL_TITULO_PAGAR");
    return sql;
}

// Walks kColunas once and collects names for the insert, their values, and assignments for the
// update. Columns marked Ler enter none of the three lists, so what they show comes from the
// database and is never sent back.
void ConfiguraUpdateTituloPagar(orvik::UpdateSql &update)
{
    QStringList inserir, valores, alterar;
    for (const Coluna &c : kColunas) {
        if (c.escrita & Inserir) {
            // Name and value are appended together, so the nth value always belongs to the nth
            // name.
            inserir << QLatin1String(c.nome);
            valores << ValorGravado(c, true);
        }
        if (c.escrita == Gravar)
            alterar << QStringLiteral("%1 = %2").arg(QLatin1String(c.nome), ValorGravado(c, false));
    }
    update.InsertSQL.SetText(QStringLiteral("INSERT /*PRG #4043*/ INTO ORVIK_FIN.TITULO_PAGAR (%1)\nVALUES (%2)")
                                 .arg(inserir.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The row is found by the key as it was read, through the OLD_ parameter, and not by the
    // current content of the field.
    update.ModifySQL.SetText(QStringLiteral("UPDATE /*PRG #4043*/ ORVIK_FIN.TITULO_PAGAR SET %1\n"
                                            "WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")
                                 .arg(alterar.join(QStringLiteral(",\n  "))));
    update.DeleteSQL.SetText(QStringLiteral("DELETE /*PRG #4043*/ FROM ORVIK_FIN.TITULO_PAGAR\n"
                                            "WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"));
}

// Company 3 reads as "(03) " and its name. The extra row with code 0 matches
// AntesDeAbrirTituloPagar, where an EMPRESA of 0 adds no company filter.
QString SqlEmpresasTituloPagar()
{
    return QStringLiteral("SELECT /*PRG #4043*/ CODIGO_EMPRESA, DESCRICAO FROM (\n"
                          "  SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL "
                          "DESCRICAO\n"
                          "    FROM ORVIK_FIS.EMPRESA WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
                          "  UNION ALL SELECT 0, '<Todas>' FROM DUAL) X\n"
                          " ORDER BY DESCRICAO");
}

// Derived from kSecoes, so a section added there is also among those switched off before each
// search.
QStringList SecoesTituloPagar()
{
    QStringList tags;
    for (const Secao &s : kSecoes)
        tags << Tag(s.tag);
    return tags;
}

// The three flags are joined in the order open, settled, overdue, each "S" or "N". "SNN" gives
// titles not settled and due today or later; "NNS" those not settled and due before today; "SSN"
// those due today or later plus the settled ones. "NSS" filters by due date alone, before today,
// settled or not.
QStringList SecoesSituacao(const QString &aberto, const QString &liquidado, const QString &vencido)
{
    const QString chave = aberto + liquidado + vencido;
    if (chave == QLatin1String("SNN"))
        return {Tag("A"), Tag("B")};
    if (chave == QLatin1String("SSN"))
        return {Tag("F")};
    if (chave == QLatin1String("SNS"))
        return {Tag("A")};
    if (chave == QLatin1String("NSN"))
        return {Tag("D")};
    if (chave == QLatin1String("NSS"))
        return {Tag("C")};
    if (chave == QLatin1String("NNS"))
        return {Tag("A"), Tag("C")};
    // "SSS", "NNN" and any other text add no condition, so titles of every status come back.
    return {};
}

// Numbers and dates get comparisons only, as the three text operators turn into LIKE. Those three
// names are compared literally in AntesDeAbrirTituloPagar, so a changed word has to change in both
// places.
QStringList OperadoresDoCampo(int campo)
{
    QStringList ops{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                    QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (CampoNumerico(campo) || CampoData(campo))
        return ops;
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + ops;
}

// Before the call, the parameters EMPRESA, RETORNO_PAGFOR, CHAVE, ABERTO, LIQUIDADO and VENCIDO
// must hold the caller's choice, since they decide which sections are turned on. Everything is
// switched off first, so no criterion of an earlier search remains.
void AntesDeAbrirTituloPagar(Query &titulos, const PesquisaTitulo &pesquisa)
{
    ::AtivaSecoesSQL(&titulos, SecoesTituloPagar(), false);

    const QString usuario = ::RetornaUsuarioBanco().trimmed();
    // Uses the server's date, so whether a title is overdue does not depend on the clock of the
    // workstation.
    titulos.ParamByName(QStringLiteral("HOJE")).SetAsDate(::RetornaDataHoraServidor().date());
    titulos.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);

    // This section goes on in every search: a title is listed only when its species is granted to
    // the user.
    QStringList ligar{Tag("U2")};
    const QVariant visualiza = ::RetornaValorCampo(QStringLiteral("ORVIK_RH.FUNCIONARIO"),
                                                        QStringLiteral("VISUALIZAR_TITULO_PAGAR"),
                                                        QStringLiteral("USERNAME"), {}, usuario);
    // No employee record for the user, or a 0 in it, limits the list to titles that user created.
    // Any other number lifts that limit.
    if (visualiza.isNull() || visualiza.toInt() == 0)
        ligar << Tag("U");
    if (titulos.ParamByName(QStringLiteral("EMPRESA")).AsInteger() != 0)
        ligar << Tag("E");
    if (titulos.ParamByName(QStringLiteral("RETORNO_PAGFOR")).AsInteger() == 1)
        ligar << Tag("R");
    // With a key given, the status flags are ignored, so a settled title is found as well. The
    // user, species and company sections still apply, which is why a search by key can come back
    // empty for a title that exists.
    if (titulos.ParamByName(QStringLiteral("CHAVE")).AsInteger() != 0)
        ligar << Tag("01");
    else
        ligar << SecoesSituacao(titulos.ParamByName(QStringLiteral("ABERTO")).AsString(),
                                titulos.ParamByName(QStringLiteral("LIQUIDADO")).AsString(),
                                titulos.ParamByName(QStringLiteral("VENCIDO")).AsString());

    const QString texto = pesquisa.Texto;
    // Without text, or with an index outside the list such as the -1 of a combo with nothing
    // selected, there is no search criterion and the sections are activated at the end.
    if (!texto.isEmpty() && pesquisa.Campo >= 0 && pesquisa.Campo < kCamposPesquisa) {
        // Pads to two digits to match the tags in kSecoes: field 3 gives "CRITERIO-03".
        const QString tag = QStringLiteral("CRITERIO-%1").arg(pesquisa.Campo, 2, 10, QLatin1Char('0'));
        ligar << tag;
        ::AtivaSecoesSQL(&titulos, ligar, true);
        const bool like = pesquisa.Operador == QLatin1String("Contendo") ||
                          pesquisa.Operador == QLatin1String("Iniciado") ||
                          pesquisa.Operador == QLatin1String("Finalizado");
        const QString operador = like ? QStringLiteral("LIKE") : pesquisa.Operador;
        // Has to follow the activation, because the lines are recognised by the (I) mark of an
        // active section. Lines of the other sections keep their equals sign. For field 0 with
        // "Contendo", "T.NUMERO_TITULO =" becomes "T.NUMERO_TITULO LIKE".
        QStringList linhas = titulos.SQL.Lines();
        for (QString &linha : linhas)
            if (linha.contains(QStringLiteral("/*%1(I)*/").arg(tag)))
                linha.replace(u'=', operador);
        titulos.SQL.Assign(linhas);

        QString valor = pesquisa.CaixaTexto == PesquisaTitulo::Maiusculas   ? texto.toUpper()
                        : pesquisa.CaixaTexto == PesquisaTitulo::Minusculas ? texto.toLower()
                                                                            : texto;
        // Blanks at the ends go before the wildcards are added, otherwise they would become part
        // of the pattern. With upper case chosen, " abc " gives "%ABC%" for "Contendo", "ABC%" for
        // "Iniciado" and "%ABC" for "Finalizado".
        valor = valor.trimmed();
        if (pesquisa.Operador == QLatin1String("Contendo"))
            valor = u'%' + valor + u'%';
        else if (pesquisa.Operador == QLatin1String("Iniciado"))
            valor += u'%';
        else if (pesquisa.Operador == QLatin1String("Finalizado"))
            valor = u'%' + valor;

        // Field 1 uses the same parameter CHAVE and the same section 01 as the key filter above,
        // so a value typed for it replaces the key the caller had set.
        orvik::Param &p = titulos.ParamByName(QLatin1String(kParametroPesquisa[pesquisa.Campo]));
        if (CampoNumerico(pesquisa.Campo)) {
            const double numero = orvik::StrToFloat(valor);
            // The key is passed as an integer, so decimals typed in it are dropped: 12.7 searches
            // for title 12. VALOR keeps its decimals.
            if (pesquisa.Campo == 1)
                p.SetAsInteger(qint64(numero));
            else
                p.SetAsFloat(numero);
        } else if (CampoData(pesquisa.Campo)) {
            p.SetAsDate(orvik::StrToDate(valor));
        } else {
            p.SetAsString(valor);
        }
        // This path has already activated its sections, which had to happen before the operator
        // swap; the call below serves the path without a search.
        return;
    }
    ::AtivaSecoesSQL(&titulos, ligar, true);
}

} // namespace payables
