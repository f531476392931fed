-- The master data as loaded, before the demo's producer runs: a copy of every
-- table of the plant's schemas in schema demo_antes.
DROP SCHEMA IF EXISTS demo_antes CASCADE;
CREATE SCHEMA demo_antes;
DO $$
DECLARE r record;
BEGIN
  FOR r IN SELECT schemaname, tablename FROM pg_tables WHERE schemaname LIKE 'orvik%' LOOP
    EXECUTE format('CREATE TABLE demo_antes.%I AS SELECT * FROM %I.%I', r.schemaname || '__' || r.tablename,
                   r.schemaname, r.tablename);
  END LOOP;
END $$;
