-- The start date of a technical note for a company, document model, layout
-- version and environment: the company's own row first, then the general one;
-- NULL when the note has none.
CREATE OR REPLACE FUNCTION orvik_pdv.datavigencianotatecnica(p_codtecnico varchar, p_empresa numeric,
                                                             p_modelo_documento varchar, p_versao varchar,
                                                             p_ambiente varchar)
RETURNS timestamp LANGUAGE sql STABLE AS $$
  SELECT data_vigencia FROM orvik_pdv.vigencia_nota_tecnica
   WHERE codigo_nota_tecnica = p_codtecnico AND modelo_documento = p_modelo_documento
     AND versao = p_versao AND ambiente = p_ambiente
     AND (codigo_empresa = p_empresa OR codigo_empresa IS NULL)
   ORDER BY codigo_empresa NULLS LAST
   LIMIT 1;
$$;
