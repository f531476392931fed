-- The key column each sequence feeds: the column that owns it, the columns
-- whose default draws from it, or else, for a sequence named for a table
-- (SQ_<table>, the name cut short at 30 characters as the plant's older
-- database kept it, or the key column's name), that table's one-column
-- primary key. A sequence that is a counter of its own (a lot or a recipe
-- number) feeds no column and is not listed.
CREATE OR REPLACE VIEW orvik.v_sequencia_chave AS
WITH s AS (
  SELECT c.oid, c.relnamespace, n.nspname, c.relname, substr(c.relname, 4) AS nome
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
   WHERE c.relkind = 'S' AND n.nspname LIKE 'orvik%'),
dona AS (
  SELECT d.objid AS seq, d.refobjid AS tabela, d.refobjsubid AS coluna
    FROM pg_depend d
   WHERE d.classid = 'pg_class'::regclass AND d.refclassid = 'pg_class'::regclass
     AND d.deptype IN ('a', 'i') AND d.refobjsubid > 0),
padrao AS (
  SELECT DISTINCT d.refobjid AS seq, a.adrelid AS tabela, a.adnum AS coluna
    FROM pg_depend d JOIN pg_attrdef a ON a.oid = d.objid
   WHERE d.classid = 'pg_attrdef'::regclass AND d.refclassid = 'pg_class'::regclass),
chave AS (
  SELECT t.oid AS tabela, t.relnamespace, t.relname, x.conkey[1] AS coluna, col.attname
    FROM pg_class t
    JOIN pg_constraint x ON x.conrelid = t.oid AND x.contype = 'p' AND cardinality(x.conkey) = 1
    JOIN pg_attribute col ON col.attrelid = t.oid AND col.attnum = x.conkey[1]
   WHERE t.relkind IN ('r', 'p')),
por_nome AS (
  SELECT s.oid AS seq, k.tabela, k.coluna,
         CASE WHEN k.relname = s.nome THEN 1
              WHEN length(s.nome) >= 20 AND k.relname LIKE s.nome || '%' THEN 2
              ELSE 3 END AS ordem
    FROM s JOIN chave k ON k.relnamespace = s.relnamespace
   WHERE k.relname = s.nome
      OR (length(s.nome) >= 20 AND k.relname LIKE s.nome || '%')
      OR k.attname IN ('id_' || s.nome, 'sequencial_' || s.nome)),
ligacao AS (
  SELECT seq, tabela, coluna FROM dona
  UNION
  SELECT seq, tabela, coluna FROM padrao WHERE seq NOT IN (SELECT seq FROM dona)
  UNION
  SELECT p.seq, p.tabela, p.coluna FROM por_nome p
   WHERE p.seq NOT IN (SELECT seq FROM dona UNION SELECT seq FROM padrao)
     AND p.ordem = (SELECT min(p2.ordem) FROM por_nome p2 WHERE p2.seq = p.seq))
SELECT s.nspname || '.' || s.relname AS sequencia,
       tn.nspname || '.' || t.relname AS tabela,
       a.attname AS coluna
  FROM ligacao l
  JOIN s ON s.oid = l.seq
  JOIN pg_class t ON t.oid = l.tabela
  JOIN pg_namespace tn ON tn.oid = t.relnamespace
  JOIN pg_attribute a ON a.attrelid = l.tabela AND a.attnum = l.coluna
 WHERE format_type(a.atttypid, a.atttypmod) ~ '^(numeric|integer|bigint|smallint)';

-- Sets every sequence past the highest key its columns hold (rows loaded with
-- explicit keys, as the demo data does), never moving one back.
CREATE OR REPLACE FUNCTION orvik.acerta_sequencias() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  r record;
  v_maior numeric;
  v_ultimo numeric;
  v_chamada boolean;
BEGIN
  FOR r IN SELECT sequencia, array_agg(format('SELECT max(%I) AS m FROM %s', coluna, tabela)) AS consultas
             FROM orvik.v_sequencia_chave GROUP BY sequencia LOOP
    EXECUTE 'SELECT max(m) FROM (' || array_to_string(r.consultas, ' UNION ALL ') || ') x' INTO v_maior;
    IF v_maior IS NULL THEN
      CONTINUE;
    END IF;
    EXECUTE format('SELECT last_value, is_called FROM %s', r.sequencia) INTO v_ultimo, v_chamada;
    -- the value the sequence gave last (one before it when never called)
    IF NOT v_chamada THEN
      v_ultimo := v_ultimo - 1;
    END IF;
    IF v_ultimo < v_maior THEN
      PERFORM setval(CAST(r.sequencia AS regclass), CAST(trunc(v_maior) AS bigint), true);
    END IF;
  END LOOP;
END $$;
