-- The digits of a text, in order ("" gives NULL: an empty text is no value).
CREATE OR REPLACE FUNCTION orvik.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(regexp_replace(p_texto, '[^0-9]', '', 'g'), '');
$$;
