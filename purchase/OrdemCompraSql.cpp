/*
 * Builds the SQL text that reads and writes the purchase order header. One column table, kColunas,
 * drives the select list, the INSERT and the UPDATE, so a column's name and its write flags are
 * kept in a single place. The select publishes a column under its alias and the write statements
 * take their parameter from that same name, which is how a value read into the row finds its way
 * back. Nothing here runs a statement: callers receive text, or have it set on the update object
 * they pass in. The approver lookup stands apart from the table.
 */
#include "purchase/OrdemCompraSql.h"

#include "framework/db/UpdateSql.h"

#include <QStringList>

namespace purchase {

namespace {

// Columns of the header as the query names them: the alias, or the column's
// own name when the alias is empty. Flags say which statements write them.
struct Coluna {
    const char *coluna;
    // UTF-8 text that is empty, never null, when there is no alias, because the helpers read its
    // first character without a null check.
    const char *alias;
    bool insere;
    // True puts the column into the UPDATE's SET list. DATA_APROVACAO has it false, so saving an
    // edited header leaves the stored approval date as it was. The select ignores both flags.
    bool altera;
};

// Names here are also used by the fixed SQL in SqlOrdensCompra: its outer select reads x."Data
// Abate", x.cabeca, x.negociacao_mercado_futuro and x.situacao_negociacao_m_futuro. Giving one of
// these another alias, or dropping its entry, breaks that statement. The inner select names
// id_ordem_compra_gado itself, since the entry here publishes it as "Número Ordem Compra" and the
// outer select needs the plain name. The order of entries sets the order of the result columns,
// but values reach the write statements by parameter name.
const Coluna kColunas[] = {
    {"ID_ORDEM_COMPRA_GADO", "Número Ordem Compra", true, true},
    {"DATA_COMPRA", "Data", true, true},
    {"USUARIO", "Comprador", true, true},
    {"VALOR_TOTAL", "Valor Total", true, true},
    {"SITUACAO", "Situação", true, true},
    {"CODIGO_EMPRESA", "Empresa", true, true},
    {"ID_LINHA_PRODUCAO", "", true, false},
    {"ID_PROPRIEDADE_RURAL", "", true, true},
    {"ID_ENTIDADE_ACESSOR", "", true, true},
    {"ID_ENTIDADE_PROPRIETARIO", "", true, true},
    {"DATA_EMBARQUE", "Data Embarque", true, true},
    {"DATA_ABATE", "Data Abate", true, true},
    {"PESAR_BALANCA", "Pesar Balança", true, true},
    {"PESO_MORTO", "Peso Morto", true, true},
    {"FUNRURAL_LIVRE", "Funrural", true, true},
    {"OBSERVACAO", "Observação", true, true},
    {"OBSERVACAO_RECEBIMENTO", "Observação Recebimento", true, true},
    {"OBSERVACAO_TRANSPORTE", "", true, true},
    {"ALIQUOTA_ICMS", "", true, true},
    {"REDUCAO_ICMS", "", true, true},
    {"VALOR_ICMS", "", true, true},
    {"ALIQUOTA_FUNRURAL", "", true, true},
    {"VALOR_FUNRURAL", "", true, true},
    {"USUARIO_FECHAMENTO", "", true, true},
    {"DATA_FECHAMENTO", "", true, true},
    {"DATA_APROVACAO", "", true, false},
    {"USUARIO_APROVACAO", "", true, false},
    {"DATA_EMISSAO", "", true, true},
    {"PORCENTAGEM_COMISSAO", "", true, true},
    {"VALOR_COMISSAO", "", true, true},
    {"QUANTIDADE_CAMINHAO", "Quantidade Caminhão", true, true},
    {"KM_FRETE", "", true, true},
    {"VALOR_TOTAL_FRETE", "", true, true},
    {"TOTAL_PAUTA", "", true, true},
    {"CABECA", "", true, true},
    {"COMPRA_TRANSFERENCIA", "", true, true},
    {"CODIGO_INDICE", "Código Moeda", true, true},
    {"TIPO_FRETE", "Tipo Frete", true, true},
    {"SEQUENCIAL_TRANSPORTADORA", "Código Transportadora", true, true},
    {"TIPO_ABATE", "", true, true},
    {"PARTICIPA_PROGRAMA_BONUS", "", true, true},
    {"CODIGO_FUNCIONARIO", "Código Funcionário", true, true},
    {"JUSTIFICATIVA_CANCELAMENTO", "", false, true},
    {"DESCONSIDERA_DESPESA_ACESSORIA", "", true, true},
    {"RASTREADO", "", true, true},
    {"ID_DESTINO_ABATE", "", true, true},
    {"NUMERO_MONITORAMENTO_TAC", "", true, true},
    {"NUMERO_MONIT_TAC_RECEB", "", true, true},
    {"ID_ORDEM_COMPRA_INTEGRACAO", "", true, true},
    {"PESO_ORIGEM", "", true, true},
    {"PESO_LIQUIDO_BALANCAO", "", true, true},
    {"RENDIMENTO_NEGOCIADO", "", true, true},
    {"RENDIMENTO_REAL", "", true, true},
    {"QUEBRA_PESO_VIAGEM_CB", "", true, true},
    {"QUEBRA_SOBRA_CB", "", true, true},
    {"PREJUIZO_LUCRO_LOTE", "", true, true},
    {"AUMENTO_DIMINUICAO_CUSTO", "", true, true},
    {"ID_ENTIDADE_RESPONSAVEL_ABATE", "", true, true},
    {"PRIORIDADE_SOLICITACAO", "", true, true},
    {"ID_PRECO_ORIGINACAO", "", true, true},
    {"JUSTIFICATIVA_ACIMA_TABELA", "", true, true},
    {"ID_PROPRIEDADE_RURAL_RECEB", "", true, true},
    {"ID_ENTIDADE_PROPRIETARIO_RECEB", "", true, true},
    {"NEGOCIACAO_MERCADO_FUTURO", "", true, true},
    {"SITUACAO_NEGOCIACAO_M_FUTURO", "", true, true},
    {"RESPOSTA_NEGOCIACAO_M_FUTURO", "", false, true},
    {"JUSTIFICA_RECUSA_NEGOCIACAO", "", false, true},
    // read only: written by the state steps and the receiving link
    {"ID_MODIFICA_OC", "", false, false},
    {"DATA_VALIDADE", "", false, false},
    {"ID_ORDEM_RECEBIMENTO", "", false, false},
};

// Gives the name under which the select returns the column. Aliases carry accents and so are
// decoded as UTF-8; for DATA_COMPRA the result is Data, for KM_FRETE it is KM_FRETE itself.
QString nomeCampo(const Coluna &c)
{
    return *c.alias ? QString::fromUtf8(c.alias) : QString::fromLatin1(c.coluna);
}

// An alias can hold spaces and accents, so its parameter is quoted: DATA_EMBARQUE gives :"Data
// Embarque". A column without an alias gives a bare parameter, such as :KM_FRETE. The select takes
// its aliases from the same table, so both sides agree.
QString parametro(const Coluna &c)
{
    return *c.alias ? ":\"" + nomeCampo(c) + "\"" : ":" + nomeCampo(c);
}

// Produces the list that goes into the middle of SqlOrdensCompra, between its leading column and
// the computed ones. It must begin and end without a comma, because the text around it supplies
// them.
QString colunasSelecionadas()
{
    QStringList out;
    for (const auto &c : kColunas) {
        const QString coluna = QString::fromLatin1(c.coluna).toLower();
        // Selecting the stored value too would give two columns named "Valor Total". The computed
        // one multiplies and sums: an item of 20 head with average weight 18 at 300 gives
        // 108000.00, and an order without items gives 0. The entry must still stay in the table,
        // because the INSERT and UPDATE write VALOR_TOTAL through the parameter of that name.
        if (QString(c.coluna) == "VALOR_TOTAL")
            continue; // recomputed from the items below
        out << (*c.alias ? "c." + coluna + " AS \"" + QString::fromUtf8(c.alias) + "\"" : "c." + coluna);
    }
    return out.join(",\n       ");
}

} // namespace

// Planner names are cut to 25 characters, label included, before escaping, so no escape is cut in
// half; the ampersand is replaced first, or those of the other escapes would be escaped again.
// campo_resource restarts on each slaughter date: three orders on one day get 0, 1 and 2. Date
// switches that are on combine with AND over the one date range. With PROPRIETARIO_NOTA 1 the
// owner is matched on the settlement's notes, and PROPRIETARIO 0 then still requires a note whose
// type is not C. The joins to indice and parametros are inner, so an order lacking either is not
// listed.
QString SqlOrdensCompra()
{
    // Planner text: the monitoring band, the order lines and, for a
    // future-market order, the answer band. Names are escaped for the HTML.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3356*/ x.*,
       ROW_NUMBER() OVER (PARTITION BY x."Data Abate" ORDER BY x.id_ordem_compra_gado) - 1 AS campo_resource,
       '<p align="center" style="background-color:#C0C0C0"><b><font color="' ||
         CASE x.status_monitoramento WHEN 'Liberado' THEN '#008000' WHEN 'Bloqueado' THEN '#FF0000'
                                     WHEN 'Em Análise' THEN '#0000FF' ELSE '#FFFF00' END || '">' ||
         CASE WHEN x.status_monitoramento IN ('Liberado', 'Bloqueado', 'Em Análise') THEN x.status_monitoramento
              ELSE 'Não Solicitado' END || '</font></b></p>' || CHR(13) || CHR(10) ||
       '<p align="left">O.C: Nº ' || x.id_ordem_compra_gado || '</p>' || CHR(13) || CHR(10) ||
       '<p align="left">' || x.html_pecuarista || '</p>' || CHR(13) || CHR(10) ||
       '<p align="left">' || x.html_assessor || '</p>' || CHR(13) || CHR(10) ||
       '<p align="left">Cabeças: ' || COALESCE(CAST(x.cabeca AS varchar), '') || '</p>' ||
       CASE WHEN x.negociacao_mercado_futuro = 1 THEN
         CHR(13) || CHR(10) || '<p align="center" style="background-color:' ||
         CASE COALESCE(x.situacao_negociacao_m_futuro, 'P') WHEN 'A' THEN '#9EBD79' WHEN 'R' THEN '#BD7176'
                                                            ELSE '#FFF493' END ||
         '"><b><font color="#000000">Mercado Futuro</font></b></p>'
       ELSE '' END AS numero_descricao_oc
FROM (
SELECT c.id_ordem_compra_gado,
       )SQL") + colunasSelecionadas() + QStringLiteral(R"SQL(,
       COALESCE((SELECT ROUND(SUM(i.peso_medio * i.valor_arroba * i.quantidade), 2)
                 FROM orvik_pec.item_ordem_compra_gado i
                 WHERE i.id_ordem_compra_gado = c.id_ordem_compra_gado), 0) AS "Valor Total",
       a.codigo_entidade AS "Código Assessor", a.nome AS "Assessor Pecuário",
       p.codigo_entidade AS "Código Pecuarista", p.nome AS "Pecuarista", p.tipo_entidade,
       p.id_entidade AS id_pecuarista, p.rg_inscricao,
       CASE pc.previdencia_contribuicao WHEN 'I' THEN 'Contribuinte Individual'
                                        WHEN 'S' THEN 'Segurado Especial' ELSE 'Não Informado' END AS previdencia,
       f.nome AS "Comprador Ordem Compra",
       CASE WHEN pr.cnpj_propriedade IS NOT NULL THEN pr.cnpj_propriedade
            WHEN LENGTH(doc.numero) <= 11 THEN SUBSTR(doc.numero, 1, 3) || '.' || SUBSTR(doc.numero, 4, 3) || '.' ||
                                               SUBSTR(doc.numero, 7, 3) || '-' || SUBSTR(doc.numero, 10, 2)
            ELSE orvik.formata_cnpj(doc.numero) END AS cpf_cnpj,
       dist.terra AS "Distância Terra", dist.asfalto AS "Distância Asfalto",
       dist.terra + dist.asfalto AS "Distância Total",
       SUBSTR(pkg_ordem_compra_gado.descricao_situacao(c.situacao), 1, 10) AS "Descrição Situação",
       pr.descricao AS "Propriedade Rural", pr.numero_car, pr.longitude, pr.latitude, pr.cnpj_propriedade,
       ci.descricao AS "Cidade", ci.uf,
       via.viagens AS "Viagens", COALESCE(c.km_frete, 0) * via.viagens AS "Total Km",
       TO_CHAR(CURRENT_DATE, 'DD') || ' de ' ||
         RPAD((ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
                     'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'])[EXTRACT(MONTH FROM CURRENT_DATE)], 9) ||
         ' de ' || TO_CHAR(CURRENT_DATE, 'YYYY') AS "Emissão",
       ix.descricao AS "Descrição Moeda",
       t.razao_social AS "Razão Social Transportadora",
       pa.utiliza_validade_oc, pa.habilitado_ue,
       orc.procedencia AS procedencia_ordem_recebimento,
       d.sigla, d.descricao AS descricao_destino_abate, d.exige_conferencia_assinatura,
       pkg_escala_ordem_compra.situacao_previsao_empresa(c.id_linha_producao, c.data_abate) AS situacao_escala_oc,
       ra.nome AS responsavel_abate, ra.codigo_entidade AS codigo_responsavel_abate,
       pkg_ordem_compra_monitoramento.status_monitoramento(c.id_ordem_compra_gado) AS status_monitoramento,
       prr.descricao AS desc_propriedade_recebimento,
       er.codigo_entidade AS codigo_entidade_receb, er.nome AS nome_entidade_receb,
       CASE c.situacao_negociacao_m_futuro
            WHEN 'A' THEN 'Aceita - ' || TO_CHAR(c.resposta_negociacao_m_futuro, 'DD/MM/YYYY HH24:MI')
            WHEN 'R' THEN 'Recusada - ' || TO_CHAR(c.resposta_negociacao_m_futuro, 'DD/MM/YYYY HH24:MI')
            ELSE 'Pendente' END AS descr_sit_negociacao_m_futuro,
       REPLACE(REPLACE(REPLACE(SUBSTR('Pec: ' || COALESCE(p.nome, ''), 1, 25), '&', '&amp;'), '<', '&lt;'), '>', '&gt;')
         AS html_pecuarista,
       REPLACE(REPLACE(REPLACE(SUBSTR('Ass: ' || COALESCE(a.nome, ''), 1, 25), '&', '&amp;'), '<', '&lt;'), '>', '&gt;')
         AS html_assessor
FROM orvik_pec.ordem_compra_gado c
JOIN orvik_fin.indice ix ON ix.codigo_indice = c.codigo_indice
JOIN orvik_pec.parametros pa ON pa.codigo_empresa = c.codigo_empresa
LEFT JOIN orvik_ven.entidade a ON a.id_entidade = c.id_entidade_acessor
LEFT JOIN orvik_ven.entidade p ON p.id_entidade = c.id_entidade_proprietario
LEFT JOIN orvik_pec.pecuarista pc ON pc.id_entidade = c.id_entidade_proprietario
LEFT JOIN orvik_rh.funcionario f ON f.codigo_funcionario = c.codigo_funcionario
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
LEFT JOIN orvik_ven.transportadora t ON t.sequencial_transportadora = c.sequencial_transportadora
LEFT JOIN orvik_pec.ordem_compra_gado orc ON orc.id_ordem_compra_gado = c.id_ordem_recebimento
LEFT JOIN orvik_pec.destino_abate d ON d.id_destino_abate = c.id_destino_abate
LEFT JOIN orvik_ven.entidade ra ON ra.id_entidade = c.id_entidade_responsavel_abate
LEFT JOIN orvik_pec.propriedade_rural prr ON prr.id_propriedade_rural = c.id_propriedade_rural_receb
LEFT JOIN orvik_ven.entidade er ON er.id_entidade = c.id_entidade_proprietario_receb
CROSS JOIN LATERAL (SELECT TRANSLATE(COALESCE(p.cpf_cnpj, ''), '.-/', '') AS numero) doc
CROSS JOIN LATERAL (SELECT pkg_propriedade_rural_distanc.distancia_propriedade_rural(c.id_propriedade_rural,
                             c.codigo_empresa, 'T') AS terra,
                           pkg_propriedade_rural_distanc.distancia_propriedade_rural(c.id_propriedade_rural,
                             c.codigo_empresa, 'A') AS asfalto) dist
CROSS JOIN LATERAL (SELECT COUNT(*) AS viagens FROM orvik_pec.pesagem_gado pg
                    WHERE pg.id_ordem_compra_gado = c.id_ordem_compra_gado) via
WHERE c.tipo_registro = 'C'
  AND c.codigo_empresa = :EMPRESA
  AND (:ID_LINHA_PRODUCAO = 0 OR c.id_linha_producao = :ID_LINHA_PRODUCAO)
  AND c.situacao IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
  AND (:ORDEM_COMPRA = 0 OR c.data_compra BETWEEN CAST(:DATA_INICIO AS date) AND CAST(:DATA_FIM AS date))
  AND (:ABATE = 0 OR c.data_abate BETWEEN CAST(:DATA_INICIO AS date) AND CAST(:DATA_FIM AS date))
  AND (:FECHAMENTO = 0 OR CAST(c.data_fechamento AS date) BETWEEN CAST(:DATA_INICIO AS date) AND CAST(:DATA_FIM AS date))
  AND (:EMISSAO = 0 OR c.data_emissao BETWEEN CAST(:DATA_INICIO AS date) AND CAST(:DATA_FIM AS date))
  AND (:ASSESSOR = 0 OR c.id_entidade_acessor = :ASSESSOR)
  AND (:ID_ORDEM_COMPRA_GADO = 0 OR c.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO)
  AND (:ID_ESPECIE_GADO = 0 OR EXISTS (SELECT 1 FROM orvik_pec.item_ordem_compra_gado ie
                                       WHERE ie.id_ordem_compra_gado = c.id_ordem_compra_gado
                                         AND ie.id_especie_gado = :ID_ESPECIE_GADO))
  AND ((:PROPRIETARIO_NOTA = 0 AND (:PROPRIETARIO = 0 OR c.id_entidade_proprietario = :PROPRIETARIO))
       OR (:PROPRIETARIO_NOTA = 1 AND EXISTS (
             SELECT 1 FROM orvik_pec.acerto ac
             JOIN orvik_pec.acerto_nota_fiscal an ON an.id_acerto = ac.id_acerto
             JOIN orvik_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada
             JOIN orvik_mat.fornecedor fo ON fo.codigo_fornecedor = ne.codigo_fornecedor
             WHERE ac.id_ordem_compra_gado = c.id_ordem_compra_gado
               AND COALESCE(an.tipo_nota, ' ') <> 'C'
               AND (:PROPRIETARIO = 0 OR fo.id_entidade = :PROPRIETARIO))))
) x)SQL");
}

QString SqlPermissaoAprovacao()
{
    // A stored 'Compras1 ' is matched by 'compras1' and comes back as 'Compras1': trimmed, but in
    // its stored case. No row means the user is not an approver of that company, even if listed
    // for another one.
    return QStringLiteral("SELECT TRIM(usuario) AS usuario FROM orvik_pec.permissao_aprovacao "
                          "WHERE codigo_empresa = :EMPRESA AND UPPER(TRIM(usuario)) = UPPER(TRIM(:USUARIO))");
}

// Replaces the three statements of upd, building the column lists from kColunas in one pass.
// Nothing is kept between calls, so each update object has to be passed in once itself.
void ConfiguraAtualizacaoOrdemCompra(orvik::UpdateSql &upd)
{
    QStringList colunas, valores, atribuicoes;
    for (const auto &c : kColunas) {
        // Column and parameter are appended together, so position n of one list belongs to
        // position n of the other; adding to only one would shift the later values into the wrong
        // columns.
        if (c.insere) {
            colunas << QString::fromLatin1(c.coluna);
            valores << parametro(c);
        }
        // Tested apart from insere because the two sets differ: ID_LINHA_PRODUCAO is written at
        // insert only, JUSTIFICATIVA_CANCELAMENTO at update only, and ID_MODIFICA_OC by neither.
        if (c.altera)
            atribuicoes << QString::fromLatin1(c.coluna) + " = " + parametro(c);
    }
    upd.InsertSQL.SetText("INSERT /*PRG# 3356*/ INTO ORVIK_PEC.ORDEM_COMPRA_GADO (" + colunas.join(", ") + ")\nVALUES (" +
                          valores.join(", ") + ")");
    // The order number is itself in the SET list, so the row must be found by its old value:
    // changing 100 to 101 sets 101 where the number is still 100. With the new value in the WHERE,
    // the update would look for 101 and miss the row.
    upd.ModifySQL.SetText("UPDATE /*PRG# 3356*/ ORVIK_PEC.ORDEM_COMPRA_GADO SET " + atribuicoes.join(",\n  ") +
                          "\nWHERE ID_ORDEM_COMPRA_GADO = :OLD_ID_ORDEM_COMPRA_GADO");
    upd.DeleteSQL.SetText("DELETE /*PRG# 3356*/ FROM ORVIK_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :OLD_ID_ORDEM_COMPRA_GADO");
}

} // namespace purchase
