-- The printable description of a receivable title: its client's name ('' for
-- an unknown title).
CREATE OR REPLACE FUNCTION orvik_fin.descricao_titulo_receber(p_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT c.razao_social FROM orvik_fin.titulo_receber t
                     JOIN orvik_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
                    WHERE t.sequencial_titulo_receber = p_titulo), '')
$$;

-- The name of a sales agent ('' for none or an unknown code).
CREATE OR REPLACE FUNCTION orvik_fin.descricao_representante(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT razao_social FROM orvik_fin.representante WHERE codigo_representante = p_codigo), '')
$$;

-- The day a receivable title was settled: the credit date of its last receipt
-- (the bank movement's date, else the receipt's), null while nothing was received.
CREATE OR REPLACE FUNCTION orvik_fin.data_liquidacao(p_titulo numeric) RETURNS date
LANGUAGE sql STABLE AS $$
  SELECT MAX(COALESCE(m.data, r.data)) FROM orvik_fin.recebimento_titulo r
    LEFT JOIN orvik_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
   WHERE r.sequencial_titulo_receber = p_titulo
$$;
