-- Amounts, counts and dates in words, as the financial documents print them.
-- orvik.extenso writes the same words as the client's TExtenso component
-- (framework/routines/Extenso.cpp); the tests hold one table of cases for both.

-- An amount in words of a language ('PT', 'ES' or 'EN') with the currency
-- words of the real: the whole reais, then the cents joined by the language's
-- "and"; a round million takes "de" before the currency in Portuguese and
-- Spanish. Every index is written in reais (the index table names no currency
-- words). The number words are the language's own functions below.
CREATE OR REPLACE FUNCTION orvik.extenso_moeda(p_valor numeric, p_idioma varchar)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  centavos_total bigint := abs(round(COALESCE(p_valor, 0), 2) * 100)::bigint;
  inteiro bigint := centavos_total / 100;
  centavos integer := (centavos_total % 100)::integer;
  texto text := '';
BEGIN
  IF inteiro > 0 OR centavos = 0 THEN
    texto := CASE p_idioma WHEN 'ES' THEN orvik.numero_extenso_espanhol(inteiro, true)
                           WHEN 'EN' THEN orvik.numero_extenso_ingles(inteiro)
                           ELSE orvik.numero_extenso(inteiro) END;
    IF p_idioma <> 'EN' AND inteiro >= 1000000 AND inteiro % 1000000 = 0 THEN
      texto := texto || ' de';
    END IF;
    texto := texto || CASE WHEN inteiro = 1 THEN ' real' WHEN p_idioma = 'ES' THEN ' reales' ELSE ' reais' END;
  END IF;
  IF centavos > 0 THEN
    IF texto <> '' THEN
      texto := texto || CASE p_idioma WHEN 'ES' THEN ' con ' WHEN 'EN' THEN ' and ' ELSE ' e ' END;
    END IF;
    texto := texto || CASE p_idioma WHEN 'ES' THEN orvik.numero_extenso_espanhol(centavos, true)
                                    WHEN 'EN' THEN orvik.numero_extenso_ingles(centavos)
                                    ELSE orvik.numero_extenso(centavos) END
             || CASE WHEN p_idioma = 'EN' THEN ' cent' ELSE ' centavo' END || CASE WHEN centavos = 1 THEN '' ELSE 's' END;
  END IF;
  RETURN texto;
END $$;

-- 1..999 in Portuguese.
CREATE OR REPLACE FUNCTION orvik.extenso_ate_999(n integer)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['um', 'dois', 'três', 'quatro', 'cinco', 'seis', 'sete', 'oito', 'nove', 'dez', 'onze',
                           'doze', 'treze', 'quatorze', 'quinze', 'dezesseis', 'dezessete', 'dezoito', 'dezenove'];
  dezenas text[] := ARRAY['', 'vinte', 'trinta', 'quarenta', 'cinquenta', 'sessenta', 'setenta', 'oitenta', 'noventa'];
  centenas text[] := ARRAY['cento', 'duzentos', 'trezentos', 'quatrocentos', 'quinhentos', 'seiscentos', 'setecentos',
                           'oitocentos', 'novecentos'];
  partes text[] := '{}';
  resto integer := n % 100;
BEGIN
  IF n = 100 THEN
    RETURN 'cem';
  END IF;
  IF n >= 100 THEN
    partes := partes || centenas[n / 100];
  END IF;
  IF resto >= 20 THEN
    partes := partes || dezenas[resto / 10];
    IF resto % 10 > 0 THEN
      partes := partes || unidades[resto % 10];
    END IF;
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' e ');
END $$;

-- A whole number in Portuguese words ("zero", "mil e cem", "dois milhões").
CREATE OR REPLACE FUNCTION orvik.numero_extenso(p_numero bigint)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  divisores bigint[] := ARRAY[1000000000, 1000000, 1000, 1];
  singulares text[] := ARRAY['bilhão', 'milhão', 'mil', ''];
  plurais text[] := ARRAY['bilhões', 'milhões', 'mil', ''];
  resto bigint := abs(p_numero);
  texto text := '';
  parte text;
  n integer;
BEGIN
  IF p_numero = 0 THEN
    RETURN 'zero';
  END IF;
  FOR i IN 1 .. 4 LOOP
    n := (resto / divisores[i])::integer;
    resto := resto % divisores[i];
    CONTINUE WHEN n = 0;
    IF divisores[i] = 1000 AND n = 1 THEN
      parte := 'mil';
    ELSIF divisores[i] = 1 THEN
      parte := orvik.extenso_ate_999(n);
    ELSE
      parte := orvik.extenso_ate_999(n) || ' ' || CASE WHEN n = 1 THEN singulares[i] ELSE plurais[i] END;
    END IF;
    -- a group below one hundred or a round hundred joins with "e"
    IF texto <> '' THEN
      texto := texto || CASE WHEN n < 100 OR n % 100 = 0 THEN ' e ' ELSE ' ' END;
    END IF;
    texto := texto || parte;
  END LOOP;
  RETURN texto;
END $$;

-- An amount in Portuguese words ("mil duzentos e trinta e quatro reais e
-- cinquenta e seis centavos").
CREATE OR REPLACE FUNCTION orvik.extenso(p_valor numeric, p_indice numeric DEFAULT 1)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$ SELECT orvik.extenso_moeda(p_valor, 'PT') $$;

-- 1..999 in Spanish; p_apocope shortens a final "uno" before a noun ("un",
-- "veintiún", "treinta y un").
CREATE OR REPLACE FUNCTION orvik.extenso_ate_999_espanhol(n integer, p_apocope boolean)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['uno', 'dos', 'tres', 'cuatro', 'cinco', 'seis', 'siete', 'ocho', 'nueve', 'diez', 'once',
                           'doce', 'trece', 'catorce', 'quince', 'dieciséis', 'diecisiete', 'dieciocho', 'diecinueve',
                           'veinte', 'veintiuno', 'veintidós', 'veintitrés', 'veinticuatro', 'veinticinco',
                           'veintiséis', 'veintisiete', 'veintiocho', 'veintinueve'];
  dezenas text[] := ARRAY['', '', 'treinta', 'cuarenta', 'cincuenta', 'sesenta', 'setenta', 'ochenta', 'noventa'];
  centenas text[] := ARRAY['ciento', 'doscientos', 'trescientos', 'cuatrocientos', 'quinientos', 'seiscientos',
                           'setecientos', 'ochocientos', 'novecientos'];
  partes text[] := '{}';
  resto integer := n % 100;
  texto text;
BEGIN
  IF n = 100 THEN
    RETURN 'cien';
  END IF;
  IF n >= 100 THEN
    partes := partes || centenas[n / 100];
  END IF;
  IF resto >= 30 THEN
    texto := dezenas[resto / 10];
    IF resto % 10 > 0 THEN
      texto := texto || ' y ' || unidades[resto % 10];
    END IF;
    partes := partes || texto;
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  texto := array_to_string(partes, ' ');
  IF p_apocope THEN
    texto := regexp_replace(regexp_replace(texto, 'veintiuno$', 'veintiún'), '(^| )uno$', '\1un');
  END IF;
  RETURN texto;
END $$;

-- A whole number in Spanish words; p_apocope as above for the last group.
CREATE OR REPLACE FUNCTION orvik.numero_extenso_espanhol(p_numero bigint, p_apocope boolean DEFAULT false)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  resto bigint := abs(p_numero);
  milhoes bigint;
  milhares integer;
  unidades integer;
  partes text[] := '{}';
BEGIN
  IF p_numero = 0 THEN
    RETURN 'cero';
  END IF;
  milhoes := resto / 1000000;
  milhares := ((resto % 1000000) / 1000)::integer;
  unidades := (resto % 1000)::integer;
  IF milhoes = 1 THEN
    partes := partes || 'un millón'::text;
  ELSIF milhoes > 1 THEN
    partes := partes || (orvik.numero_extenso_espanhol(milhoes, true) || ' millones');
  END IF;
  IF milhares = 1 THEN
    partes := partes || 'mil'::text;
  ELSIF milhares > 1 THEN
    partes := partes || (orvik.extenso_ate_999_espanhol(milhares, true) || ' mil');
  END IF;
  IF unidades > 0 THEN
    partes := partes || orvik.extenso_ate_999_espanhol(unidades, p_apocope)::text;
  END IF;
  RETURN array_to_string(partes, ' ');
END $$;

-- An amount in Spanish words ("mil doscientos treinta y cuatro reales con
-- cincuenta y seis centavos").
CREATE OR REPLACE FUNCTION orvik.extenso_espanhol(p_valor numeric, p_indice numeric DEFAULT 1)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$ SELECT orvik.extenso_moeda(p_valor, 'ES') $$;

-- 1..999 in English ("one hundred twenty-one").
CREATE OR REPLACE FUNCTION orvik.extenso_ate_999_ingles(n integer)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven',
                           'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
  dezenas text[] := ARRAY['', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
  partes text[] := '{}';
  resto integer := n % 100;
BEGIN
  IF n >= 100 THEN
    partes := partes || (unidades[n / 100] || ' hundred');
  END IF;
  IF resto >= 20 THEN
    partes := partes || (dezenas[resto / 10] || CASE WHEN resto % 10 > 0 THEN '-' || unidades[resto % 10] ELSE '' END);
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' ');
END $$;

-- A whole number in English words, without "and" inside it ("zero",
-- "one thousand one", "two million").
CREATE OR REPLACE FUNCTION orvik.numero_extenso_ingles(p_numero bigint)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  divisores bigint[] := ARRAY[1000000000, 1000000, 1000, 1];
  nomes text[] := ARRAY[' billion', ' million', ' thousand', ''];
  resto bigint := abs(p_numero);
  partes text[] := '{}';
  n integer;
BEGIN
  IF p_numero = 0 THEN
    RETURN 'zero';
  END IF;
  FOR i IN 1 .. 4 LOOP
    n := (resto / divisores[i])::integer;
    resto := resto % divisores[i];
    CONTINUE WHEN n = 0;
    partes := partes || (orvik.extenso_ate_999_ingles(n) || nomes[i]);
  END LOOP;
  RETURN array_to_string(partes, ' ');
END $$;

-- An amount in English words ("one thousand one reais and fifty cents"); "and"
-- joins only the cents.
CREATE OR REPLACE FUNCTION orvik.extenso_ingles(p_valor numeric, p_indice numeric DEFAULT 1)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$ SELECT orvik.extenso_moeda(p_valor, 'EN') $$;

-- The month of a date in capitals, blank-padded to the longest month name of
-- its language (nine characters in Portuguese, ten in Spanish), as the
-- documents print it whatever the server's locale.
CREATE OR REPLACE FUNCTION orvik.mes_extenso(p_data date, p_espanhol boolean DEFAULT false)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data IS NULL THEN NULL
              WHEN p_espanhol THEN
                RPAD((ARRAY['ENERO', 'FEBRERO', 'MARZO', 'ABRIL', 'MAYO', 'JUNIO', 'JULIO', 'AGOSTO', 'SEPTIEMBRE',
                            'OCTUBRE', 'NOVIEMBRE', 'DICIEMBRE'])[EXTRACT(MONTH FROM p_data)], 10)
              ELSE
                RPAD((ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO', 'SETEMBRO',
                            'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'])[EXTRACT(MONTH FROM p_data)], 9)
         END
$$;

-- "05 de JANEIRO   de 2026": day, month as above and year.
CREATE OR REPLACE FUNCTION orvik.data_extenso(p_data date, p_espanhol boolean DEFAULT false)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT TO_CHAR(p_data, 'DD') || ' de ' || orvik.mes_extenso(p_data, p_espanhol) || ' de ' || TO_CHAR(p_data, 'YYYY')
$$;
