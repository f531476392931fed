-- Replication bracket: blocks that change fiscal documents switch the session's
-- replication mode on first and off at the end (and before raising again).
-- The mode is a session setting that replication triggers can read.
CREATE OR REPLACE FUNCTION pkg_rpl.enable_replication_mode() RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('orvik.replication_mode', '1', false);
  SELECT;
$$;

CREATE OR REPLACE FUNCTION pkg_rpl.disable_replication_mode() RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('orvik.replication_mode', '0', false);
  SELECT;
$$;

CREATE OR REPLACE FUNCTION pkg_rpl.replication_mode() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(current_setting('orvik.replication_mode', true), '0') = '1';
$$;
