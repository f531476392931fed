-- Cluster-wide roles. The application role carries the object rights; login
-- users are members of it. Passwords here are demo data for the private cluster.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orvik_user') THEN
    CREATE ROLE orvik_user NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orvik') THEN
    CREATE ROLE orvik LOGIN IN ROLE orvik_user;
  END IF;
  -- Administrators of the tax settings (formulas of ICMS group items);
  -- granted directly to the users who hold it.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orvik_admin') THEN
    CREATE ROLE orvik_admin NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'comprador') THEN
    CREATE ROLE comprador LOGIN PASSWORD 'compra123' IN ROLE orvik_user;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'gerente') THEN
    CREATE ROLE gerente LOGIN PASSWORD 'gerente123' IN ROLE orvik_user;
  END IF;
  IF NOT pg_has_role('gerente', 'orvik_admin', 'MEMBER') THEN
    GRANT orvik_admin TO orvik, gerente;
  END IF;
END $$;
