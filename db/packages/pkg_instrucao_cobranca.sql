-- Collection instructions of receivables: who may use a kind.
CREATE SCHEMA IF NOT EXISTS pkg_instrucao_cobranca;

-- 1 when the connected user may use the kind (a kind without users listed is
-- open to all), else 0.
CREATE OR REPLACE FUNCTION pkg_instrucao_cobranca.permissao_usuario(p_instrucao numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM orvik_fin.instrucao_cobranca_usuario u
                               WHERE u.codigo_instrucao_cobranca = p_instrucao)
                OR EXISTS (SELECT 1 FROM orvik_fin.instrucao_cobranca_usuario u
                           WHERE u.codigo_instrucao_cobranca = p_instrucao AND upper(u.usuario) = upper(session_user))
              THEN 1 ELSE 0 END;
$$;
