-- A CNPJ (14 digits) or CPF (11 digits) with its punctuation; any other text
-- comes back as given.
CREATE OR REPLACE FUNCTION orvik.formata_cnpj(p_documento text)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := regexp_replace(COALESCE(p_documento, ''), '[^0-9]', '', 'g');
BEGIN
  IF length(d) = 14 THEN
    RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4)
           || '-' || substr(d, 13, 2);
  ELSIF length(d) = 11 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN p_documento;
END $$;
