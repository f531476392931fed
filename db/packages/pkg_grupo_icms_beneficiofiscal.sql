-- Package ORVIK_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL: formulas and EFD text
-- variables of the fiscal benefits of ICMS group items.

-- Formula text parameterised for a benefit in a state: the state's own formula,
-- else the benefit's formula for any state (UF empty), else null. The list
-- passes a third argument ("N"); it changes nothing in the result.
CREATE OR REPLACE FUNCTION pkg_grupo_icms_beneficiofiscal.formula_beneficio(
    p_beneficio varchar, p_uf varchar, p_opcao varchar DEFAULT NULL)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT formula FROM orvik_ven.formula_beneficio_fiscal
  WHERE beneficio_fiscal = p_beneficio
    AND (uf = p_uf OR uf IS NULL)
  ORDER BY uf IS NULL
  LIMIT 1;
$$;

-- Substitution variables that the observation of a benefit's assessment and
-- EFD may hold, per benefit kind.
CREATE OR REPLACE FUNCTION pkg_grupo_icms_beneficiofiscal.ppl_variaveis_dados_inf_efd()
RETURNS TABLE (beneficio_fiscal varchar, campo varchar, significado varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST(b.codigo_beneficio_fiscal AS varchar), CAST(v.campo AS varchar), CAST(v.significado AS varchar)
  FROM orvik_ven.beneficio_fiscal b
  CROSS JOIN (VALUES ('<aliquota>',      'Alíquota do benefício aplicada'),
                     ('<valor_base>',    'Base de cálculo do ICMS do item'),
                     ('<valor_beneficio>', 'Valor do benefício calculado'),
                     ('<decreto>',       'Decreto do benefício')) AS v (campo, significado)
  ORDER BY 1, 2;
$$;
