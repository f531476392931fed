-- Texts without blanks: RETIRA_ESPACOS drops every space; RETIRA_ESPACOS_ENTER
-- also drops line breaks and tabs (NULL when nothing is left), so a boleto
-- observation made only of blank lines counts as none.
CREATE OR REPLACE FUNCTION orvik.retira_espacos(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(replace(p_texto, ' ', ''), '');
$$;

CREATE OR REPLACE FUNCTION orvik.retira_espacos_enter(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(regexp_replace(p_texto, '[ \r\n\t]', '', 'g'), '');
$$;
