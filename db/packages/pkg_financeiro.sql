-- Package ORVIK_FIN.PKG_FINANCEIRO: the financial calendar.
CREATE SCHEMA IF NOT EXISTS pkg_financeiro;

-- The working day a payment due on p_data falls on: the day itself when it is
-- one (orvik.dias_uteis), else the next working day.
CREATE OR REPLACE FUNCTION pkg_financeiro.dia_util(p_empresa numeric, p_data timestamp)
RETURNS date LANGUAGE plpgsql STABLE AS $$
DECLARE
  v date := CAST(p_data AS date);
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  WHILE orvik.dias_uteis(p_empresa, v, v) = 0 LOOP
    v := v + 1;
  END LOOP;
  RETURN v;
END $$;
