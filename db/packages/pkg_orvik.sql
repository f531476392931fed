-- System package: the current company of the connection and the user's rights.
-- The company lives in a session setting, so each connection has its own.

CREATE OR REPLACE FUNCTION pkg_orvik.set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('orvik.empresa', CAST(p_empresa AS text), false);
  SELECT;
$$;

CREATE OR REPLACE FUNCTION pkg_orvik.get_empresa() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CAST(NULLIF(current_setting('orvik.empresa', true), '') AS numeric)::integer;
$$;

-- The acting user that the packages record (cancellations, audit columns);
-- the connection's database user until a caller names one.
CREATE OR REPLACE FUNCTION pkg_orvik.set_usuario(p_usuario text) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('orvik.usuario', COALESCE(TRIM(p_usuario), ''), false);
  SELECT;
$$;

CREATE OR REPLACE FUNCTION pkg_orvik.get_usuario() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(COALESCE(NULLIF(current_setting('orvik.usuario', true), ''), session_user) AS varchar);
$$;

CREATE OR REPLACE FUNCTION pkg_orvik.get_no_insert() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CAST(no_insert AS integer) FROM orvik.usuario_direito WHERE usuario = session_user;
$$;

CREATE OR REPLACE FUNCTION pkg_orvik.get_no_update() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CAST(no_update AS integer) FROM orvik.usuario_direito WHERE usuario = session_user;
$$;

CREATE OR REPLACE FUNCTION pkg_orvik.get_no_delete() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CAST(no_delete AS integer) FROM orvik.usuario_direito WHERE usuario = session_user;
$$;

-- National-language settings of a session: the plant's date style.
CREATE OR REPLACE FUNCTION orvik.set_nls_parameters() RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('datestyle', 'ISO, DMY', false);
  SELECT;
$$;
