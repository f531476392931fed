-- What the demo's producer wrote, as the statements that write it again on the
-- master data: inserted rows, changed columns of existing rows and deleted
-- rows, table by table. Dates are written from today (the day the producer
-- ran is today's CURRENT_DATE), so the demo stays around the day it is loaded.
CREATE FUNCTION pg_temp.literal(p_valor text, p_tipo text, p_dia date) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  v_dias integer;
BEGIN
  IF p_valor IS NULL THEN
    RETURN 'NULL';
  END IF;
  IF p_tipo = 'date' THEN
    v_dias := CAST(p_valor AS date) - p_dia;
  ELSIF p_tipo LIKE 'timestamp%' THEN
    v_dias := CAST(CAST(p_valor AS timestamp) AS date) - p_dia;
  ELSIF p_tipo ~ '^(numeric|integer|bigint|smallint|double precision|real)' THEN
    RETURN p_valor;
  ELSE
    RETURN quote_literal(p_valor);
  END IF;
  RETURN 'CURRENT_DATE' || CASE WHEN v_dias > 0 THEN ' + ' || v_dias WHEN v_dias < 0 THEN ' - ' || -v_dias ELSE '' END
         || CASE WHEN p_tipo LIKE 'timestamp%'
                 THEN ' + TIME ' || quote_literal(to_char(CAST(p_valor AS timestamp), 'HH24:MI:SS')) ELSE '' END;
END $$;

CREATE FUNCTION pg_temp.diferenca() RETURNS SETOF text LANGUAGE plpgsql AS $$
DECLARE
  t record;
  r record;
  v_colunas text;
  v_chave text[];
  v_tipos jsonb;
  v_padrao jsonb;
  v_dia date := CURRENT_DATE;
  v_cols text[];
  v_sets text;
  v_where text;
  v_igual text;
  v_valores text;
  c text;
BEGIN
  FOR t IN SELECT n.nspname AS esquema, k.relname AS tabela, k.oid AS tab
             FROM pg_class k JOIN pg_namespace n ON n.oid = k.relnamespace
            WHERE k.relkind = 'r' AND n.nspname LIKE 'orvik%'
              -- a session's scratch rows are no document
              AND (n.nspname, k.relname) NOT IN (('orvik', 'clausula_in_dados'), ('orvik', 'orvik_session'))
            ORDER BY 1, 2 LOOP
    SELECT array_agg(a.attname ORDER BY a.attnum), jsonb_object_agg(a.attname, format_type(a.atttypid, a.atttypmod)),
           jsonb_object_agg(a.attname, a.atthasdef)
      INTO v_cols, v_tipos, v_padrao
      FROM pg_attribute a WHERE a.attrelid = t.tab AND a.attnum > 0 AND NOT a.attisdropped AND a.attgenerated = '';
    SELECT array_agg(a.attname ORDER BY array_position(i.indkey::int2[], a.attnum))
      INTO v_chave
      FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY (i.indkey)
     WHERE i.indrelid = t.tab AND i.indisprimary;
    -- A table without a primary key is compared row by row.
    IF v_chave IS NULL THEN
      v_chave := v_cols;
      v_igual := 'to_jsonb(a) = to_jsonb(d)';
    ELSE
      SELECT string_agg(format('a.%1$I = d.%1$I', x), ' AND ') INTO v_igual FROM unnest(v_chave) x;
    END IF;
    -- Rows whose key is new: inserted.
    FOR r IN EXECUTE format(
        'SELECT to_jsonb(d) AS linha FROM %1$I.%2$I d '
        ' WHERE NOT EXISTS (SELECT 1 FROM demo_antes.%3$I a WHERE %4$s) ORDER BY %5$s',
        t.esquema, t.tabela, t.esquema || '__' || t.tabela, v_igual,
        (SELECT string_agg(format('to_jsonb(d.%I)::text', x), ', ') FROM unnest(v_chave) x)) LOOP
      -- A null is written only where the column's default would fill it.
      SELECT string_agg(quote_ident(x), ', ' ORDER BY o),
             string_agg(pg_temp.literal(r.linha ->> x, v_tipos ->> x, v_dia), ', ' ORDER BY o)
        INTO v_colunas, v_valores
        FROM unnest(v_cols) WITH ORDINALITY AS u(x, o)
       WHERE r.linha ->> x IS NOT NULL OR (v_padrao ->> x)::boolean;
      RETURN NEXT format('INSERT INTO %I.%I (%s) VALUES (%s);', t.esquema, t.tabela, v_colunas, v_valores);
    END LOOP;
    -- Rows of the master data the producer changed: their changed columns.
    IF v_chave <> v_cols THEN
      FOR r IN EXECUTE format(
          'SELECT to_jsonb(d) AS depois, to_jsonb(a) AS antes FROM %1$I.%2$I d JOIN demo_antes.%3$I a ON %4$s '
          ' WHERE to_jsonb(d) <> to_jsonb(a) ORDER BY %5$s',
          t.esquema, t.tabela, t.esquema || '__' || t.tabela, v_igual,
          (SELECT string_agg(format('d.%I', x), ', ') FROM unnest(v_chave) x)) LOOP
        v_sets := NULL;
        FOREACH c IN ARRAY v_cols LOOP
          IF (r.depois -> c) IS DISTINCT FROM (r.antes -> c) THEN
            v_sets := concat_ws(', ', v_sets, format('%I = %s', c, pg_temp.literal(r.depois ->> c, v_tipos ->> c, v_dia)));
          END IF;
        END LOOP;
        SELECT string_agg(format('%I = %s', x, pg_temp.literal(r.antes ->> x, v_tipos ->> x, v_dia)), ' AND ')
          INTO v_where FROM unnest(v_chave) x;
        RETURN NEXT format('UPDATE %I.%I SET %s WHERE %s;', t.esquema, t.tabela, v_sets, v_where);
      END LOOP;
    END IF;
    -- Rows the producer removed.
    FOR r IN EXECUTE format(
        'SELECT to_jsonb(a) AS antes FROM demo_antes.%3$I a WHERE NOT EXISTS (SELECT 1 FROM %1$I.%2$I d WHERE %4$s)',
        t.esquema, t.tabela, t.esquema || '__' || t.tabela, v_igual) LOOP
      SELECT string_agg(CASE WHEN r.antes ->> x IS NULL THEN format('%I IS NULL', x)
                             ELSE format('%I = %s', x, pg_temp.literal(r.antes ->> x, v_tipos ->> x, v_dia)) END,
                        ' AND ')
        INTO v_where FROM unnest(v_chave) x;
      RETURN NEXT format('DELETE FROM %I.%I WHERE %s;', t.esquema, t.tabela, v_where);
    END LOOP;
  END LOOP;
END $$;

SELECT * FROM pg_temp.diferenca();
