-- Package ORVIK_MAT.PKG_INTEGRACAO_LOG.
CREATE SCHEMA IF NOT EXISTS pkg_integracao_log;

-- One row of the integration log for a resource; a resource that is not
-- registered has no log to write to.
CREATE OR REPLACE PROCEDURE pkg_integracao_log.inserir_log(
  p_id_integracao_recurso numeric, p_identificador varchar, p_chave varchar, p_situacao varchar,
  p_jsonenvio text, p_jsonretorno text, p_mensagemretorno text, p_resolve_pendencia numeric,
  p_id_kestrovaapi_contingencia numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orvik_mat.integracao_recurso WHERE id_integracao_recurso = p_id_integracao_recurso) THEN
    RETURN;
  END IF;
  INSERT INTO orvik_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
    situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)
  VALUES (nextval('orvik_mat.sq_integracao_log'), p_id_integracao_recurso, LOCALTIMESTAMP(0), p_identificador, p_chave,
    p_situacao, p_jsonenvio, p_jsonretorno, p_mensagemretorno, COALESCE(p_resolve_pendencia, 0));
END $$;
