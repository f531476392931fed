-- Package ORVIK_FIN.PKG_TIPO_BAIXA: who may use a settlement type, and with which accounts.
CREATE SCHEMA IF NOT EXISTS pkg_tipo_baixa;

-- 1 when the connected user may use the type (a type without users listed is
-- open to all), else 0.
CREATE OR REPLACE FUNCTION pkg_tipo_baixa.permissao_usuario(p_tipo numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM orvik_fin.tipo_baixa_usuario u WHERE u.codigo_tipo_baixa = p_tipo)
                OR EXISTS (SELECT 1 FROM orvik_fin.tipo_baixa_usuario u
                           WHERE u.codigo_tipo_baixa = p_tipo AND upper(u.usuario) = upper(session_user))
              THEN 1 ELSE 0 END;
$$;

-- 1 when the type's bank road may use the current account (a type without
-- accounts listed may use any), else 0.
CREATE OR REPLACE FUNCTION pkg_tipo_baixa.permissao_conta_corrente(p_tipo numeric, p_conta numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM orvik_fin.tipo_baixa_conta_corrente c WHERE c.codigo_tipo_baixa = p_tipo)
                OR EXISTS (SELECT 1 FROM orvik_fin.tipo_baixa_conta_corrente c
                           WHERE c.codigo_tipo_baixa = p_tipo AND c.sequencial_conta_corrente = p_conta)
              THEN 1 ELSE 0 END;
$$;
