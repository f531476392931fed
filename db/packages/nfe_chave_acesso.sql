-- The NF-e access key of a note and the state codes it is made of.

-- The IBGE code of a state ("50" for MS); NULL for a state it does not know.
CREATE OR REPLACE FUNCTION orvik.codigo_uf_ibge(p_uf text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(p_uf))
    WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14' WHEN 'PA' THEN '15'
    WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21' WHEN 'PI' THEN '22' WHEN 'CE' THEN '23'
    WHEN 'RN' THEN '24' WHEN 'PB' THEN '25' WHEN 'PE' THEN '26' WHEN 'AL' THEN '27' WHEN 'SE' THEN '28'
    WHEN 'BA' THEN '29' WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33' WHEN 'SP' THEN '35'
    WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50' WHEN 'MT' THEN '51'
    WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END;
$$;

-- The modulo-11 check digit of a string of digits: weights 2 to 9 from the
-- right, 0 when the rest gives 10 or 11.
CREATE OR REPLACE FUNCTION orvik.digito_modulo11(p_digitos text) RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  v_soma  integer := 0;
  v_peso  integer := 2;
  v_dv    integer;
BEGIN
  FOR i IN REVERSE length(p_digitos)..1 LOOP
    v_soma := v_soma + substr(p_digitos, i, 1)::integer * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_dv := 11 - (v_soma % 11);
  RETURN CASE WHEN v_dv >= 10 THEN 0 ELSE v_dv END;
END;
$$;

-- The authority refuses a numeric code equal to the note's number and the
-- codes it lists as too easy to guess: one digit repeated and the ascending
-- runs of the digits.
CREATE OR REPLACE FUNCTION orvik.codigo_numerico_nfe_recusado(p_codigo text, p_numero numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_codigo::bigint = p_numero
      OR p_codigo ~ '^(\d)\1{7}$'
      OR position(p_codigo IN '01234567890123456') > 0;
$$;

-- The 8-digit numeric code of a note's key: from its sequential number,
-- moved on to the next code the authority accepts.
CREATE OR REPLACE FUNCTION orvik.codigo_numerico_nfe(p_sequencial numeric, p_numero numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_codigo bigint := trunc(p_sequencial)::bigint % 100000000;
BEGIN
  WHILE orvik.codigo_numerico_nfe_recusado(lpad(v_codigo::text, 8, '0'), p_numero) LOOP
    v_codigo := (v_codigo + 1) % 100000000;
  END LOOP;
  RETURN lpad(v_codigo::text, 8, '0');
END;
$$;

-- The 44-digit access key of a note: the company's state code, the issue
-- year and month, the company's CNPJ, model 55, the series, the number, the
-- emission type (p_forma_emissao, else that of the note's NF-e, else 1), the
-- numeric code and the modulo-11 check digit (weights 2 to 9 from the right;
-- 0 when 10 or 11). p_codigo "S" reads an outgoing note, "E" and "EG" an
-- incoming one; NULL when there is no such note. A note without number,
-- series or issue date, or of a company in a state outside the table, has no
-- key: the call is refused.
DROP FUNCTION IF EXISTS orvik_mat.chave_acesso_nfe(numeric, text);
CREATE OR REPLACE FUNCTION orvik_mat.chave_acesso_nfe(p_sequencial numeric, p_codigo text,
                                                      p_forma_emissao integer DEFAULT NULL) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_uf       text;
  v_emissao  date;
  v_cnpj     text;
  v_serie    text;
  v_numero   numeric;
  v_forma    integer;
  v_base     text;
BEGIN
  IF upper(trim(p_codigo)) = 'S' THEN
    SELECT e.uf, n.data_emissao, e.cgc, n.serie, n.nota_saida, nf.forma_emissao
      INTO v_uf, v_emissao, v_cnpj, v_serie, v_numero, v_forma
      FROM orvik_mat.nota_saida n JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      LEFT JOIN orvik_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
     WHERE n.sequencial_nota_saida = p_sequencial;
  ELSE
    SELECT e.uf, n.data_emissao, e.cgc, n.serie, n.nota_entrada, nf.forma_emissao
      INTO v_uf, v_emissao, v_cnpj, v_serie, v_numero, v_forma
      FROM orvik_mat.nota_entrada n JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      LEFT JOIN orvik_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
     WHERE n.sequencial_nota_entrada = p_sequencial;
  END IF;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF v_numero IS NULL OR NULLIF(orvik.so_numero(v_serie), '') IS NULL OR v_emissao IS NULL THEN
    RAISE EXCEPTION 'A nota % não tem número, série ou data de emissão: a chave de acesso não pode ser gerada.',
      p_sequencial;
  END IF;
  IF orvik.codigo_uf_ibge(v_uf) IS NULL THEN
    RAISE EXCEPTION 'O estado "%" da empresa da nota % não é conhecido: a chave de acesso não pode ser gerada.',
      COALESCE(v_uf, ''), p_sequencial;
  END IF;
  v_forma := COALESCE(p_forma_emissao, v_forma, 1);
  v_base := orvik.codigo_uf_ibge(v_uf)
         || to_char(v_emissao, 'YYMM')
         || lpad(right(COALESCE(orvik.so_numero(v_cnpj), '0'), 14), 14, '0')
         || '55'
         || lpad(right(orvik.so_numero(v_serie), 3), 3, '0')
         || lpad(right(trunc(v_numero)::bigint::text, 9), 9, '0')
         || v_forma::text
         || orvik.codigo_numerico_nfe(p_sequencial, v_numero);
  RETURN v_base || orvik.digito_modulo11(v_base);
END;
$$;

-- A key with another emission type: its 35th digit and its check digit
-- rewritten; NULL for anything that is not a 44-digit key.
CREATE OR REPLACE FUNCTION orvik.chave_acesso_com_forma_emissao(p_chave text, p_forma_emissao numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_chave ~ '^\d{44}$' AND p_forma_emissao BETWEEN 1 AND 9 THEN
           substr(p_chave, 1, 34) || trunc(p_forma_emissao)::text || substr(p_chave, 36, 8)
           || orvik.digito_modulo11(substr(p_chave, 1, 34) || trunc(p_forma_emissao)::text || substr(p_chave, 36, 8))
         END;
$$;

-- The key of an NF-e not yet issued follows its emission type: a contingency
-- send must go out under a key that says so.
CREATE OR REPLACE FUNCTION orvik_nfe.chave_segue_forma_emissao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.forma_emissao IS DISTINCT FROM OLD.forma_emissao AND COALESCE(NEW.situacao, 'D') IN ('D', 'P')
     AND orvik.chave_acesso_com_forma_emissao(NEW.chave_acesso, NEW.forma_emissao) IS NOT NULL THEN
    NEW.chave_acesso := orvik.chave_acesso_com_forma_emissao(NEW.chave_acesso, NEW.forma_emissao);
  END IF;
  RETURN NEW;
END;
$$;
DROP TRIGGER IF EXISTS chave_segue_forma_emissao ON orvik_nfe.nota_fiscal;
CREATE TRIGGER chave_segue_forma_emissao BEFORE UPDATE OF forma_emissao ON orvik_nfe.nota_fiscal
  FOR EACH ROW EXECUTE FUNCTION orvik_nfe.chave_segue_forma_emissao();
