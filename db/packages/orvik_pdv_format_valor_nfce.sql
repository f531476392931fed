-- A value as the consumer-receipt layouts write it: rounded to the places
-- given, decimal point, no group separator ("12.50"); NULL stays NULL.
CREATE OR REPLACE FUNCTION orvik_pdv.format_valor_nfce(p_valor numeric, p_casas integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              WHEN p_casas <= 0 THEN CAST(ROUND(p_valor) AS text)
              ELSE to_char(ROUND(p_valor, p_casas), 'FM999999999999990.' || repeat('0', p_casas)) END;
$$;
