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

-- The 44-digit access key of a note: the company's state code, the issue
-- year and month, the company's CNPJ, model 55, the series, the number,
-- emission type 1, an 8-digit code from the note's sequential number and the
-- modulo-11 check digit (weights 2 to 9 from the right; 0 when 10 or 11).
-- p_codigo "S" reads an outgoing note, "E" and "EG" an incoming one; NULL
-- when there is no such note.
CREATE OR REPLACE FUNCTION orvik_mat.chave_acesso_nfe(p_sequencial numeric, p_codigo text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_uf       text;
  v_emissao  date;
  v_cnpj     text;
  v_serie    text;
  v_numero   numeric;
  v_base     text;
BEGIN
  IF upper(trim(p_codigo)) = 'S' THEN
    SELECT e.uf, n.data_emissao, e.cgc, n.serie, n.nota_saida
      INTO v_uf, v_emissao, v_cnpj, v_serie, v_numero
      FROM orvik_mat.nota_saida n JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_saida = p_sequencial;
  ELSE
    SELECT e.uf, n.data_emissao, e.cgc, n.serie, n.nota_entrada
      INTO v_uf, v_emissao, v_cnpj, v_serie, v_numero
      FROM orvik_mat.nota_entrada n JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_entrada = p_sequencial;
  END IF;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  v_base := lpad(COALESCE(orvik.codigo_uf_ibge(v_uf), '0'), 2, '0')
         || to_char(COALESCE(v_emissao, CURRENT_DATE), 'YYMM')
         || lpad(right(COALESCE(orvik.so_numero(v_cnpj), '0'), 14), 14, '0')
         || '55'
         || lpad(right(COALESCE(orvik.so_numero(v_serie), '0'), 3), 3, '0')
         || lpad(right(COALESCE(trunc(v_numero)::bigint, 0)::text, 9), 9, '0')
         || '1'
         || lpad((trunc(p_sequencial)::bigint % 100000000)::text, 8, '0');
  RETURN v_base || orvik.digito_modulo11(v_base);
END;
$$;
