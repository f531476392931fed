-- Package ORVIK_PEC.PKG_PARAMETROS: values of the purchase parameters an order takes.
CREATE SCHEMA IF NOT EXISTS pkg_parametros;

-- Funrural rate (%) of the order's rancher, as the order editor shows it: the
-- company's rate for natural or legal persons when the rancher's Funrural is
-- withheld on the revenue, the rancher's own rate when it is withheld on the
-- payroll, 0 otherwise and for an order free of Funrural.
CREATE OR REPLACE FUNCTION pkg_parametros.aliquta_funrural_pecuarista(p_ordem numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NVL(o.funrural_livre, 0) = 1 OR NVL(pc.destaca_funrural, 0) <> 1 THEN 0
              WHEN NVL(pc.incidencia_funrural, 'R') = 'R'
                THEN NVL(CASE WHEN NVL(pc.tipo_pessoa, 'F') <> 'F' THEN pa.funrural_pessoa_juridica
                              ELSE pa.funrural_pessoa_fisica END, 0)
              WHEN pc.incidencia_funrural = 'F' THEN NVL(pc.aliquota_funrural, 0)
              ELSE 0 END
    FROM orvik_pec.ordem_compra_gado o
    LEFT JOIN orvik_pec.pecuarista pc ON pc.id_entidade = o.id_entidade_proprietario
    LEFT JOIN orvik_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
   WHERE o.id_ordem_compra_gado = p_ordem;
$$;

-- FUNDESA value per head of a species on the order's company: the value of the
-- species group when the company charges it, else 0.
CREATE OR REPLACE FUNCTION pkg_parametros.valor_fundesa_cabeca(p_ordem numeric, p_especie numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT CASE WHEN NVL(pa.fundesa_calcular, 0) = 1 THEN pf.valor_indice END
                     FROM orvik_pec.ordem_compra_gado o
                     JOIN orvik_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
                     JOIN orvik_pec.especie_gado e ON e.id_especie_gado = p_especie
                     JOIN orvik_pec.parametros_fundesa pf ON pf.codigo_empresa = o.codigo_empresa
                                                        AND pf.id_grupo_especie = e.id_grupo_especie
                    WHERE o.id_ordem_compra_gado = p_ordem), 0);
$$;
