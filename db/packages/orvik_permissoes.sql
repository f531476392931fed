-- Rights of the connected user that the windows read from the server.

-- 1 when the connected user may work with the company, else 0.
CREATE OR REPLACE FUNCTION orvik.permissao_empresa(p_empresa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM orvik.empresas_permitidas
                           WHERE codigo_empresa = p_empresa) THEN 1 ELSE 0 END;
$$;

-- 1 when the role is granted directly to the connected user; a role received
-- only through another role does not count. Unquoted role names fold to lower
-- case, so 'ORVIK_ADMIN' finds orvik_admin.
CREATE OR REPLACE FUNCTION orvik.usuario_possui_role(p_role text) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM pg_auth_members m
           JOIN pg_roles r ON r.oid = m.roleid
           JOIN pg_roles u ON u.oid = m.member
           WHERE u.rolname = session_user
             AND r.rolname IN (p_role, lower(p_role))) THEN 1 ELSE 0 END;
$$;
