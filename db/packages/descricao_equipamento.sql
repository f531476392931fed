-- The description of a vehicle as the loads show it: description, make and
-- plate of the equipment ('' for an unknown code).
CREATE OR REPLACE FUNCTION orvik_fro.descricao_equipamento(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT concat_ws(' - ', NULLIF(TRIM(descricao), ''), NULLIF(TRIM(marca), ''),
                                    NULLIF(TRIM(numero_placa), ''))
                     FROM orvik_fro.equipamento WHERE codigo_equipamento = p_codigo), '')
$$;
