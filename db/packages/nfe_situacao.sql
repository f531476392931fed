-- The texts and legend colours of an NF-e situation, as the note lists show them.

-- The text of an NF-e situation ('D' typing, 'A' authorised, 'C' cancelled,
-- 'G' denied, anything else in processing); the kind ("NE", "NS") is that of
-- the note whose own situation is passed.
CREATE OR REPLACE FUNCTION orvik_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar DEFAULT NULL)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada'
                         WHEN 'G' THEN 'Denegada' WHEN 'R' THEN 'Denegada' WHEN 'X' THEN 'Cancelada'
                         ELSE 'Em Processamento' END;
$$;

-- The legend of the notes lists: for a situation ('D', 'A', 'C', 'R'; 'I'
-- divergent and 'E' in emission for the standalone notes) its caption and the
-- name of its colour.
CREATE OR REPLACE FUNCTION orvik_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE situacao WHEN 'D' THEN '* Não Emitidas' WHEN 'A' THEN '* Emitidas' WHEN 'C' THEN '* Canceladas'
                       WHEN 'R' THEN '* Denegadas' WHEN 'I' THEN '* Divergentes' WHEN 'E' THEN '* Em Emissão'
                       ELSE situacao END,
         CASE situacao WHEN 'D' THEN 'clBlack' WHEN 'A' THEN 'clBlue' WHEN 'C' THEN 'clRed'
                       WHEN 'R' THEN 'clPurple' WHEN 'I' THEN 'clOlive' WHEN 'E' THEN 'clGreen' ELSE 'clBlack' END;
$$;

-- The name of an emission type as the e-document window shows it.
CREATE OR REPLACE FUNCTION orvik_nfe.descricao_forma_emissao(p_forma_emissao numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma_emissao WHEN 1 THEN 'Normal' WHEN 3 THEN 'SCAN' WHEN 4 THEN 'EPEC' WHEN 5 THEN 'FS-DA'
                              WHEN 6 THEN 'SVC-AN' WHEN 7 THEN 'SVC-RS' WHEN 8 THEN 'SVC-SP' END;
$$;
