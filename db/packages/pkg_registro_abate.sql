-- Package ORVIK_PEC.PKG_REGISTRO_ABATE: the slaughter registrations of a lot.
CREATE SCHEMA IF NOT EXISTS pkg_registro_abate;

-- Numbers of the animal transit guides (producer documents of species 'GTA')
-- of a lot, or of the whole order when no lot is given, comma-separated.
CREATE OR REPLACE FUNCTION pkg_registro_abate.gta_lote_abate(p_ordem numeric, p_lote numeric, p_todos numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(n.numero_nota, ', ' ORDER BY n.data_emissao, n.numero_nota)
    FROM orvik_pec.nota_fiscal_produtor n
   WHERE n.id_ordem_compra_gado = p_ordem AND n.especie = 'GTA'
     AND (NVL(p_todos, 0) = 1 OR p_lote IS NULL OR n.id_lote_abate = p_lote);
$$;
