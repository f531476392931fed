-- Server functions of the consumer receipts (NFC-e) of the points of sale: the
-- layouts' date texts, the payment indicator, the digits of a text and the
-- names of the coupon situations.

-- A date and time as the receipt layouts write it: "YYYY-MM-DDTHH24:MI:SS"
-- followed by the server's offset from UTC for that moment ("-03:00").
CREATE OR REPLACE FUNCTION orvik_pdv.format_date_nfce(p_data timestamp) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_data IS NULL THEN NULL
              ELSE to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS') || to_char(CAST(p_data AS timestamptz), 'TZH:TZM') END;
$$;

-- A date and time written "DD/MM/YYYY HH24:MI:SS" (the seconds, or the time,
-- may be missing) as a timestamp; NULL for an empty text.
CREATE OR REPLACE FUNCTION orvik_pdv.format_date_pdv(p_texto varchar) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN NULLIF(TRIM(p_texto), '') IS NULL THEN NULL
              WHEN LENGTH(TRIM(p_texto)) <= 10 THEN CAST(to_timestamp(TRIM(p_texto), 'DD/MM/YYYY') AS timestamp)
              WHEN LENGTH(TRIM(p_texto)) <= 16 THEN CAST(to_timestamp(TRIM(p_texto), 'DD/MM/YYYY HH24:MI') AS timestamp)
              ELSE CAST(to_timestamp(TRIM(p_texto), 'DD/MM/YYYY HH24:MI:SS') AS timestamp) END;
$$;

-- The payment indicator of a coupon for the 3.10 layout: 1 (on credit) when a
-- receipt is store credit ('05') or a bank slip ('15'), 0 (paid at once) when
-- every receipt is some other kind, 2 (other) for a coupon without receipts.
CREATE OR REPLACE FUNCTION orvik_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COUNT(*) = 0 THEN '2'
              WHEN bool_or(F.CODIGO_FORMA_PGTO_SEFAZ IN ('05', '15')) THEN '1'
              ELSE '0' END
    FROM orvik_pdv.cupom_recebimento R
    JOIN orvik_pdv.forma_pagamento F ON F.id_forma_pagamento = R.id_forma_pagamento
   WHERE R.id_cupom = p_id_cupom;
$$;

-- The digits of a text, in order (NULL when it has none).
CREATE OR REPLACE FUNCTION orvik_pdv.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(regexp_replace(p_texto, '[^0-9]', '', 'g'), '');
$$;

-- The name of a coupon situation; the letter itself for one it does not know.
CREATE OR REPLACE FUNCTION orvik_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Em Digitação' WHEN 'P' THEN 'Em Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'B' THEN 'Não Transmitida'
                         WHEN 'I' THEN 'Ignorada' WHEN 'R' THEN 'Em Digitação' ELSE p_situacao END;
$$;
