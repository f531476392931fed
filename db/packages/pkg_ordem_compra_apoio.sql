-- Server functions read by the purchase-order list: the slaughter forecast of
-- a line (read, closed and reopened), the monitoring status of an order and the distance of a property.
CREATE SCHEMA IF NOT EXISTS pkg_escala_ordem_compra;
CREATE SCHEMA IF NOT EXISTS pkg_ordem_compra_monitoramento;
CREATE SCHEMA IF NOT EXISTS pkg_propriedade_rural_distanc;

-- 'F' once the slaughter forecast of the line and day was closed, else 'P'.
CREATE OR REPLACE FUNCTION pkg_escala_ordem_compra.situacao_previsao_empresa(p_linha numeric, p_data timestamp)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT situacao FROM orvik_pec.previsao_escala_abate
                   WHERE id_linha_producao = p_linha AND data_abate = CAST(p_data AS date)), 'P');
$$;

-- Closes ('F') or reopens ('P') the slaughter forecast of a line and day.
-- Closing needs every order of that line and day closed, approved, received or
-- cancelled; reopening, no lot of those orders closed. Raise on refusal.
CREATE OR REPLACE PROCEDURE pkg_escala_ordem_compra.grava_previsao_escala(p_linha numeric, p_data timestamp,
                                                                         p_situacao varchar)
LANGUAGE plpgsql AS $$
DECLARE v_dia date := CAST(p_data AS date);
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_gado
                  WHERE id_linha_producao = p_linha AND data_abate = v_dia) THEN
    RAISE EXCEPTION 'Não possui ordem de compra para a linha % em %.', p_linha, TO_CHAR(v_dia, 'DD/MM/YYYY');
  END IF;
  IF EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_gado
              WHERE id_linha_producao = p_linha AND data_abate = v_dia
                AND situacao NOT IN ('AP', 'FE', 'RE', 'CA')) THEN
    RAISE EXCEPTION 'Há ordens de compra pendentes ou calculadas na linha % em %.', p_linha,
      TO_CHAR(v_dia, 'DD/MM/YYYY');
  END IF;
  IF p_situacao = 'P' AND EXISTS (
       SELECT 1 FROM orvik_pec.lote_abate l
         JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
        WHERE o.id_linha_producao = p_linha AND o.data_abate = v_dia AND l.data_fechamento IS NOT NULL) THEN
    RAISE EXCEPTION 'A escala da linha % em % já está fechada.', p_linha, TO_CHAR(v_dia, 'DD/MM/YYYY');
  END IF;
  INSERT INTO orvik_pec.previsao_escala_abate (id_linha_producao, data_abate, situacao, usuario, data_alteracao)
  VALUES (p_linha, v_dia, p_situacao, session_user, LOCALTIMESTAMP(0))
  ON CONFLICT (id_linha_producao, data_abate)
  DO UPDATE SET situacao = EXCLUDED.situacao, usuario = EXCLUDED.usuario, data_alteracao = EXCLUDED.data_alteracao;
END $$;

CREATE OR REPLACE PROCEDURE pkg_escala_ordem_compra.fechar_previsao_escala(p_linha numeric, p_data timestamp)
LANGUAGE sql AS $$ CALL pkg_escala_ordem_compra.grava_previsao_escala(p_linha, p_data, 'F'); $$;

CREATE OR REPLACE PROCEDURE pkg_escala_ordem_compra.reabrir_previsao_escala(p_linha numeric, p_data timestamp)
LANGUAGE sql AS $$ CALL pkg_escala_ordem_compra.grava_previsao_escala(p_linha, p_data, 'P'); $$;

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
