-- A value typed the plant's way, read on the server as the client reads it
-- (orvik::TryStrToFloat): decimal comma, dots grouping thousands ("1.000,25"),
-- a lone dot that cannot group thousands taken as the decimal point ("5.5"),
-- an optional sign and exponent. Null for text that is not a value, so that
-- callers can refuse it with their own message instead of a cast error.
CREATE OR REPLACE FUNCTION orvik.texto_para_valor(p_texto text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m        text[];
  inteiro  text;
  fracao   text;
BEGIN
  m := regexp_match(regexp_replace(coalesce(p_texto, ''), '^\s+|\s+$', '', 'g'),
                    '^([+-]?)([0-9.]*)(?:,([0-9]*))?(?:[eE]([+-]?[0-9]+))?$');
  IF m IS NULL THEN
    RETURN NULL;
  END IF;
  inteiro := m[2];
  fracao := coalesce(m[3], '');
  IF position('.' IN inteiro) > 0 THEN
    IF inteiro ~ '^[0-9]{1,3}(\.[0-9]{3})+$' THEN
      inteiro := replace(inteiro, '.', '');
    ELSIF m[3] IS NULL AND inteiro ~ '^[0-9]*\.[0-9]*$' THEN
      fracao := split_part(inteiro, '.', 2);
      inteiro := split_part(inteiro, '.', 1);
    ELSE
      RETURN NULL;
    END IF;
  END IF;
  IF inteiro = '' AND fracao = '' THEN
    RETURN NULL;
  END IF;
  BEGIN
    RETURN CAST(m[1] || coalesce(nullif(inteiro, ''), '0') || CASE WHEN fracao <> '' THEN '.' || fracao ELSE '' END
                || CASE WHEN m[4] IS NOT NULL THEN 'e' || m[4] ELSE '' END AS numeric);
  EXCEPTION WHEN numeric_value_out_of_range OR invalid_text_representation THEN
    RETURN NULL;
  END;
END $$;
