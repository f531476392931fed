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

-- A CPF (11 digits) with its punctuation; any other text comes back as given.
CREATE OR REPLACE FUNCTION orvik.formata_cpf(p_documento text)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := regexp_replace(COALESCE(p_documento, ''), '[^0-9]', '', 'g');
BEGIN
  IF length(d) = 11 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN p_documento;
END $$;

-- A state registration (of a company, 'J') in the punctuation of its state:
-- São Paulo's 12 digits as 999.999.999.999, the other states' digits as
-- typed; a person's registration (RG) and "ISENTO" come back as given.
CREATE OR REPLACE FUNCTION orvik.formata_rg_inscricao(p_inscricao text, p_tipo_pessoa text, p_uf text)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := regexp_replace(COALESCE(p_inscricao, ''), '[^0-9]', '', 'g');
BEGIN
  IF COALESCE(p_tipo_pessoa, 'J') <> 'J' OR d = '' THEN
    RETURN p_inscricao;
  END IF;
  IF UPPER(COALESCE(p_uf, '')) = 'SP' AND length(d) = 12 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '.' || substr(d, 10, 3);
  END IF;
  RETURN p_inscricao;
END $$;
