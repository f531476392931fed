// The weighing data of the order editor's visual class: the header of the
// lot in focus that the weighing sheets print, and the order's items with a
// class tolerance.
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/FormKit.h"

using namespace orvik;

namespace {

const char *const kPesagemCarcaca = R"SQL(SELECT /*PRG# 3362*/ l.id_lote_abate AS "Lote",
       SUBSTR(pkg_lote_abate.currais(l.id_lote_abate), 1, 40) AS "Curral",
       o.id_ordem_compra_gado AS "Ordem Compra", o.observacao AS observacoes,
       d.sigla || ' - ' || d.descricao AS descricao_destino,
       dono.codigo_entidade AS "Código Pecuarista",
       SUBSTR(COALESCE(pkg_lote_abate.propriedade_rural_lote(l.id_lote_abate),
                       pkg_lote_abate.propriedade_rural(o.id_ordem_compra_gado)), 1, 200) AS "Propriedade Rural",
       ci.descricao AS "Cidade", ci.uf,
       COALESCE(pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate),
                pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado), dono.nome) AS "Pecuarista",
       TO_CHAR(l.data_inicio, 'HH24:MI') AS hora_inicio, TO_CHAR(l.data_fim, 'HH24:MI') AS hora_fim,
       TO_CHAR(l.data_inicio, 'DD/MM/YYYY') AS data_inicio, TO_CHAR(l.data_fim, 'DD/MM/YYYY') AS data_fim,
       SUBSTR(pkg_especie_gado.especie_gado(o.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS "Espécie",
       (SELECT SUM(lc.quantidade) FROM orvik_pec.lote_abate_curral lc
         WHERE lc.id_lote_abate = l.id_lote_abate) AS "Cabeças",
       l.sequencia AS "Sequência", o.data_abate,
       (SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem c WHERE c.id_lote_abate = l.id_lote_abate) AS "Pesadas",
       l.numero_lote, l.sequencia
FROM orvik_pec.lote_abate l
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_pec.destino_abate d ON d.id_destino_abate = o.id_destino_abate
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
WHERE l.id_lote_abate = :ID_LOTE_ABATE)SQL";

const char *const kConsultaTolerancia = R"SQL(SELECT /*PRG# 3362*/ i.id_item_ordem_compra_gado, i.id_especie_gado,
       i.quantidade_tolerancia, i.de_classificacao, i.para_classificacao
FROM orvik_pec.item_ordem_compra_gado i
WHERE i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO AND i.quantidade_tolerancia IS NOT NULL
  AND i.de_classificacao IS NOT NULL AND i.para_classificacao IS NOT NULL
ORDER BY i.id_item_ordem_compra_gado)SQL";

} // namespace

void TCF_OrdemCompraDetalhe::CriaPesagemLote(const FormKit &kit)
{
    Q_PesagemCarcaca = kit.NewQuery("Q_PesagemCarcaca", kPesagemCarcaca);
    Q_ConsultaTolerancia = kit.NewQuery("Q_ConsultaTolerancia", kConsultaTolerancia);
}
