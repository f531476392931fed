-- Package ORVIK_FIN.PKG_REMESSA: what the boletos take of the bank remittances.
CREATE SCHEMA IF NOT EXISTS pkg_remessa;

-- The beneficiary code as the bank prints it: the code and its check digit
-- (the last character of p_codigo) apart by "-"; Bradesco and Itaú print the
-- code without its digit. Null or blank: null.
CREATE OR REPLACE FUNCTION pkg_remessa.formata_codigo_cedente(p_banco numeric, p_codigo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN NULLIF(TRIM(p_codigo), '') IS NULL THEN NULL
              WHEN LENGTH(TRIM(p_codigo)) = 1 OR p_banco IN (237, 341) THEN TRIM(p_codigo)
              ELSE SUBSTR(TRIM(p_codigo), 1, LENGTH(TRIM(p_codigo)) - 1) || '-' || SUBSTR(TRIM(p_codigo), LENGTH(TRIM(p_codigo)))
         END;
$$;
