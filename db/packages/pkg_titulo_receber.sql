-- Package ORVIK_FIN.PKG_TITULO_RECEBER: numbering of receivable titles.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;

-- The printed number of an instalment: the title number, the separator ("-"
-- when none) and the instalment, written with p_formato (a to_char pattern)
-- when one is given.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo text, p_parcela numeric, p_separador text, p_formato text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT TRIM(p_numero_titulo) || COALESCE(p_separador, '-') ||
         CASE WHEN p_formato IS NULL THEN CAST(CAST(p_parcela AS bigint) AS text)
              ELSE TRIM(to_char(p_parcela, p_formato)) END;
$$;
