-- What storing or deleting a cattle settlement of an incoming note does to the
-- note: its entries (advances and Funrural withheld, each recording the
-- settlement that wrote it) and the ICMS to recover at origin. None commits.

-- The ICMS of the producer notes of the settlement's order and property for
-- the species of the note's cattle items (each species once), by the state of
-- the note's property: the full ICMS for a rancher under the special regime,
-- else reduced by the schedule's DESCONTO_ICMS per producer note. A settlement
-- naming producer notes (NOTA_FISCAL_PRODUTOR, numbers separated by commas)
-- counts only those; a text that is not a number matches none.
CREATE OR REPLACE FUNCTION orvik_pec.icms_rec_origem_acerto(p_id_acerto numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  WITH acerto AS (
    SELECT a.id_acerto, a.id_ordem_compra_gado, a.id_propriedade_rural, a.sequencial_nota_entrada,
           NULLIF(trim(a.nota_fiscal_produtor), '') AS filtro,
           COALESCE((SELECT MAX(e.regime_especial) FROM orvik_pec.propriedade_rural p
                       JOIN orvik_ven.entidade e ON e.id_entidade = p.id_entidade
                      WHERE p.id_propriedade_rural = a.id_propriedade_rural), 0) AS regime_especial,
           (SELECT c.uf FROM orvik_mat.nota_entrada n
              LEFT JOIN orvik_pec.propriedade_rural p ON p.id_propriedade_rural = n.id_propriedade_rural
              LEFT JOIN orvik_fin.cep cp ON cp.cep = p.cep
              LEFT JOIN orvik_fin.cidade c ON c.id_cidade = cp.codigo_cidade
             WHERE n.sequencial_nota_entrada = a.sequencial_nota_entrada) AS uf
      FROM orvik_pec.acerto a WHERE a.id_acerto = p_id_acerto),
  especie AS (
    SELECT DISTINCT i.id_especie_gado FROM orvik_pec.item_especie_nota i
      JOIN acerto a ON a.sequencial_nota_entrada = i.sequencial_nota_entrada),
  nota AS (
    SELECT e.id_especie_gado, nfp.id_nota_fiscal_produtor,
           trunc(SUM(it.valor_total * COALESCE(nfp.aliquota_icms, 0) / 100), 2) AS icms
      FROM acerto a
      JOIN especie e ON true
      JOIN orvik_pec.nota_fiscal_produtor nfp ON nfp.id_ordem_compra_gado = a.id_ordem_compra_gado
       AND nfp.id_propriedade_rural = a.id_propriedade_rural
      JOIN orvik_pec.item_nota_fiscal_produtor it ON it.id_nota_fiscal_produtor = nfp.id_nota_fiscal_produtor
       AND it.id_especie_gado = e.id_especie_gado
     WHERE a.filtro IS NULL
        OR trim(nfp.numero_nota) IN (SELECT trim(x) FROM unnest(string_to_array(a.filtro, ',')) x)
     GROUP BY e.id_especie_gado, nfp.id_nota_fiscal_produtor)
  SELECT COALESCE(SUM(CASE WHEN a.regime_especial <> 0 OR COALESCE(pa.desconto_icms, 0) = 0 THEN n.icms
                           ELSE round(n.icms * (1 - pa.desconto_icms / 100), 2) END), 0)
    FROM nota n
    CROSS JOIN acerto a
    LEFT JOIN orvik_pec.pauta_compra_gado pa ON pa.id_especie_gado = n.id_especie_gado AND pa.uf = a.uf;
$$;

-- After a settlement of a note is stored: a new one (p_novo 1) books its
-- advance (one entry per advance of its order with the advance's empenho, or
-- one with EMPENHO_ADIANTAMENTO when the order has none) and its Funrural
-- (EMPENHO_FUNRURAL); new or changed, the note's ICMS_REC_ORIGEM is set again.
CREATE OR REPLACE FUNCTION orvik_pec.grava_acerto_nota(p_id_acerto numeric, p_novo integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  a  orvik_pec.acerto%ROWTYPE;
  pp orvik_pec.parametros%ROWTYPE;
BEGIN
  SELECT * INTO a FROM orvik_pec.acerto WHERE id_acerto = p_id_acerto;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT p.* INTO pp FROM orvik_pec.parametros p JOIN orvik_mat.nota_entrada n ON n.codigo_empresa = p.codigo_empresa
   WHERE n.sequencial_nota_entrada = a.sequencial_nota_entrada;
  IF p_novo = 1 THEN
    IF COALESCE(a.valor_adiantamento, 0) > 0 THEN
      IF EXISTS (SELECT 1 FROM orvik_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = a.id_ordem_compra_gado) THEN
        INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,
               id_adiantamento_compra_gado, id_acerto, codigo_empenho, valor)
        SELECT nextval('orvik_pec.sq_adiantamento_nota_entrada'), a.sequencial_nota_entrada, ad.id_adiantamento_compra_gado,
               a.id_acerto, ad.codigo_empenho, ad.valor
          FROM orvik_pec.adiantamento_compra_gado ad
         WHERE ad.id_ordem_compra_gado = a.id_ordem_compra_gado
         ORDER BY ad.id_adiantamento_compra_gado;
      ELSE
        INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, id_acerto,
               codigo_empenho, valor)
        VALUES (nextval('orvik_pec.sq_adiantamento_nota_entrada'), a.sequencial_nota_entrada, a.id_acerto,
                pp.empenho_adiantamento, a.valor_adiantamento);
      END IF;
    END IF;
    IF COALESCE(a.valor_funrural, 0) > 0 THEN
      INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, id_acerto,
             codigo_empenho, valor)
      VALUES (nextval('orvik_pec.sq_adiantamento_nota_entrada'), a.sequencial_nota_entrada, a.id_acerto,
              pp.empenho_funrural, a.valor_funrural);
    END IF;
  END IF;
  UPDATE orvik_mat.nota_entrada SET icms_rec_origem = orvik_pec.icms_rec_origem_acerto(p_id_acerto)
   WHERE sequencial_nota_entrada = a.sequencial_nota_entrada;
END;
$$;

-- Before a settlement of a note is deleted: its own entries go, and those of
-- the note that no settlement recorded; other settlements keep theirs.
CREATE OR REPLACE FUNCTION orvik_pec.exclui_acerto_nota(p_id_acerto numeric) RETURNS void
LANGUAGE sql AS $$
  DELETE FROM orvik_pec.adiantamento_nota_entrada e
   USING orvik_pec.acerto a
   WHERE a.id_acerto = p_id_acerto AND e.sequencial_nota_entrada = a.sequencial_nota_entrada
     AND (e.id_acerto = p_id_acerto OR e.id_acerto IS NULL);
$$;

-- The products total of a settlement's incoming note is what its items add up
-- to, whoever wrote them (the settlement's save, the early-steer item): the
-- Funrural and the ICMS of origin reach it only through the items.
CREATE OR REPLACE FUNCTION orvik_pec.soma_itens_nota_acerto(p_nota numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE orvik_mat.nota_entrada n
     SET total_produtos = COALESCE((SELECT SUM(i.valor_total) FROM orvik_pec.item_especie_nota i
                                     WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
   WHERE n.sequencial_nota_entrada = p_nota;
$$;
