-- Server functions read by the purchase-order list: the slaughter forecast of
-- a line, the monitoring status of an order and the distance of a property.
CREATE SCHEMA IF NOT EXISTS pkg_escala_ordem_compra;
CREATE SCHEMA IF NOT EXISTS pkg_ordem_compra_monitoramento;
CREATE SCHEMA IF NOT EXISTS pkg_propriedade_rural_distanc;

-- 'F' once the slaughter forecast of the line and day was closed, else 'P'.
CREATE OR REPLACE FUNCTION pkg_escala_ordem_compra.situacao_previsao_empresa(p_linha numeric, p_data timestamp)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT situacao FROM orvik_pec.previsao_escala_abate
                   WHERE id_linha_producao = p_linha AND data_abate = CAST(p_data AS date)), 'P');
$$;

-- Status of the latest monitoring request of an order: 'Liberado',
-- 'Alerta', 'Bloqueado' once answered, 'Em Análise' while open, 'Dados
-- Insuficientes'; null when none was requested.
CREATE OR REPLACE FUNCTION pkg_ordem_compra_monitoramento.status_monitoramento(p_ordem numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN m.situacao_solicitacao = 3 THEN 'Dados Insuficientes'
           WHEN m.situacao_solicitacao = 2 THEN
             CASE m.situacao_monitoramento WHEN 1 THEN 'Liberado' WHEN 2 THEN 'Alerta'
                                           WHEN 3 THEN 'Bloqueado' ELSE 'Em Análise' END
           ELSE 'Em Análise' END
  FROM orvik_pec.ordem_compra_monitoramento m
  WHERE m.id_ordem_compra_gado = p_ordem
  ORDER BY m.data_solicitacao DESC NULLS LAST, m.id_ordem_compra_monitoramento DESC
  LIMIT 1;
$$;

-- Distance in km from a property to a company's plant: 'T' dirt road,
-- 'A' paved; 0 when unknown.
CREATE OR REPLACE FUNCTION pkg_propriedade_rural_distanc.distancia_propriedade_rural(
  p_propriedade numeric, p_empresa numeric, p_tipo text)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT CASE WHEN UPPER(p_tipo) = 'T' THEN distancia_terra
                               WHEN UPPER(p_tipo) = 'A' THEN distancia_asfalto END
                   FROM orvik_pec.propriedade_rural_distancia
                   WHERE id_propriedade_rural = p_propriedade AND codigo_empresa = p_empresa), 0);
$$;
