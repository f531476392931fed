-- The numbering of the plant's fiscal notes (the company's lock, the numbers
-- held, the NF-e counters) and the package ORVIK_MAT.PKG_TRIBUTACAO_ENTRADA
-- (taxation lines of an incoming note). Nothing here commits: every function
-- runs inside its caller's transaction.

-- The company's numbering lock for notes: taken by every save of a new note,
-- incoming or outgoing, and by every other numbering of the company's notes,
-- and held until the transaction ends, so two sessions never store the same
-- number.
CREATE OR REPLACE FUNCTION orvik_mat.trava_numeracao_nota(p_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT pg_advisory_xact_lock(hashtext('orvik_mat.numeracao_nota'), CAST(p_empresa AS integer));
  SELECT;
$$;

-- True when another note than the given one (incoming p_nota_entrada or
-- outgoing p_nota_saida) holds this number of the plant's in the company's
-- species and series, in either table. Read under the numbering lock, it sees
-- every number stored before.
CREATE OR REPLACE FUNCTION orvik_mat.numero_nota_ocupado(p_empresa numeric, p_especie varchar, p_serie varchar,
                                                         p_numero numeric, p_nota_entrada numeric,
                                                         p_nota_saida numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM orvik_mat.numero_nota_propria r
                  WHERE r.codigo_empresa = p_empresa AND r.especie = upper(trim(p_especie))
                    AND r.serie = trim(p_serie) AND r.numero = p_numero
                    AND NOT coalesce(r.sequencial_nota_entrada = p_nota_entrada, false)
                    AND NOT coalesce(r.sequencial_nota_saida = p_nota_saida, false));
$$;

-- A number whose decimal text is longer than six characters and ends in six
-- zeros (1000000, 2000000, ...) is never given.
CREATE OR REPLACE FUNCTION orvik_mat.numero_redondo(p_numero numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_numero >= 1000000 AND mod(p_numero, 1000000) = 0;
$$;

-- The first number from p_numero on that no other note holds in the company's
-- species and series (round millions skipped): the number a note chosen
-- before the numbering lock keeps, or takes instead, under it.
CREATE OR REPLACE FUNCTION orvik_mat.numero_nota_livre(p_empresa numeric, p_especie varchar, p_serie varchar,
                                                       p_numero numeric, p_nota_entrada numeric,
                                                       p_nota_saida numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_numero numeric := p_numero;
BEGIN
  IF v_numero IS NULL THEN
    RETURN NULL;
  END IF;
  WHILE orvik_mat.numero_redondo(v_numero)
        OR orvik_mat.numero_nota_ocupado(p_empresa, p_especie, p_serie, v_numero, p_nota_entrada, p_nota_saida) LOOP
    v_numero := v_numero + 1;
  END LOOP;
  RETURN v_numero;
END $$;

-- The model and series of the NF-e counter a kind of note draws from, by the
-- company's sales parameters: "NE" (also empty) and "FE" the raw-material
-- incoming notes, "DEM" their devolutions, "NS" and "NSP" the outgoing notes,
-- "NFS" the service notes; any other kind (and a kind whose species the
-- parameters lack) counts on its own.
CREATE OR REPLACE FUNCTION orvik_mat.serie_nfe(p_empresa numeric, p_tipo varchar, OUT modelo varchar,
                                               OUT serie varchar)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_tipo varchar := upper(coalesce(nullif(trim(p_tipo), ''), 'NE'));
  v_especie varchar;
BEGIN
  SELECT CASE WHEN v_tipo IN ('NE', 'FE') THEN p.especie_materia_prima
              WHEN v_tipo = 'DEM' THEN p.especie_dev_materia_prima
              WHEN v_tipo IN ('NS', 'NSP') THEN p.especie
              WHEN v_tipo = 'NFS' THEN p.especie_nfse END,
         CASE WHEN v_tipo IN ('NE', 'FE') THEN p.serie_materia_prima
              WHEN v_tipo = 'DEM' THEN p.serie_dev_materia_prima
              WHEN v_tipo IN ('NS', 'NSP') THEN p.serie
              WHEN v_tipo = 'NFS' THEN p.serie_nfse END
    INTO v_especie, serie
    FROM orvik_ven.parametros p WHERE p.codigo_empresa = p_empresa;
  modelo := coalesce(nullif(upper(trim(v_especie)), ''), v_tipo);
  serie := coalesce(trim(serie), '');
END $$;

-- The next NF-e number of a company's model and series: one past the counter
-- and past the highest number the series holds (incoming and outgoing notes,
-- or the freight bills of model "CTE"), round millions skipped. p_avanca takes
-- the number (under the counter row's lock); otherwise it is only read.
CREATE OR REPLACE FUNCTION orvik_mat.numero_nfe_serie(p_empresa numeric, p_modelo varchar, p_serie varchar,
                                                      p_avanca boolean) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_modelo varchar := upper(trim(p_modelo));
  v_serie  varchar := coalesce(trim(p_serie), '');
  v_maior  numeric;
  v_numero numeric;
BEGIN
  IF v_modelo = 'CTE' THEN
    SELECT max(numero_ctrc) INTO v_maior FROM orvik_pec.frete_ctrc
     WHERE codigo_empresa = p_empresa AND coalesce(trim(serie), '') = v_serie;
  ELSE
    SELECT max(numero) INTO v_maior FROM orvik_mat.numero_nota_propria
     WHERE codigo_empresa = p_empresa AND especie = v_modelo AND serie = v_serie;
  END IF;
  v_maior := coalesce(v_maior, 0);
  IF NOT p_avanca THEN
    SELECT greatest(max(ultimo_numero), v_maior) + 1 INTO v_numero FROM orvik_mat.numeracao_nfe
     WHERE codigo_empresa = p_empresa AND modelo = v_modelo AND serie = v_serie;
    v_numero := coalesce(v_numero, v_maior + 1);
    IF orvik_mat.numero_redondo(v_numero) THEN
      v_numero := v_numero + 1;
    END IF;
    RETURN v_numero;
  END IF;
  INSERT INTO orvik_mat.numeracao_nfe AS n (codigo_empresa, modelo, serie, ultimo_numero)
  VALUES (p_empresa, v_modelo, v_serie, v_maior + 1)
  ON CONFLICT (codigo_empresa, modelo, serie) DO UPDATE SET ultimo_numero = greatest(n.ultimo_numero, v_maior) + 1
  RETURNING ultimo_numero INTO v_numero;
  IF orvik_mat.numero_redondo(v_numero) THEN
    UPDATE orvik_mat.numeracao_nfe SET ultimo_numero = ultimo_numero + 1
     WHERE codigo_empresa = p_empresa AND modelo = v_modelo AND serie = v_serie
    RETURNING ultimo_numero INTO v_numero;
  END IF;
  RETURN v_numero;
END $$;

-- Next NF-e number of a company for a kind of note ("NE" incoming, "NS"
-- outgoing, ...): taken from the counter of the kind's model and series.
CREATE OR REPLACE FUNCTION orvik_mat.gerar_numero_nfe(p_empresa numeric, p_tipo varchar) RETURNS numeric
LANGUAGE sql AS $$
  SELECT orvik_mat.numero_nfe_serie(p_empresa, s.modelo, s.serie, true) FROM orvik_mat.serie_nfe(p_empresa, p_tipo) s;
$$;

-- The number gerar_numero_nfe would give next, without taking it (a proposal).
CREATE OR REPLACE FUNCTION orvik_mat.proximo_numero_nfe(p_empresa numeric, p_tipo varchar) RETURNS numeric
LANGUAGE sql AS $$
  SELECT orvik_mat.numero_nfe_serie(p_empresa, s.modelo, s.serie, false) FROM orvik_mat.serie_nfe(p_empresa, p_tipo) s;
$$;

-- The NF-e number of one note (incoming p_nota_entrada or outgoing
-- p_nota_saida) in the counter of the kind, or of the species and series given:
-- the number the note was given before when no other note holds it meanwhile,
-- else the next one of the counter, kept for the note.
CREATE OR REPLACE FUNCTION orvik_mat.numero_nfe_nota(p_empresa numeric, p_tipo varchar, p_serie varchar,
                                                     p_especie varchar, p_nota_entrada numeric,
                                                     p_nota_saida numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_modelo    varchar;
  v_serie     varchar;
  v_documento varchar := CASE WHEN p_nota_entrada IS NOT NULL THEN 'E' || p_nota_entrada ELSE 'S' || p_nota_saida END;
  v_numero    numeric;
BEGIN
  IF nullif(trim(p_especie), '') IS NOT NULL THEN
    v_modelo := upper(trim(p_especie));
    v_serie := coalesce(trim(p_serie), '');
  ELSE
    SELECT s.modelo, s.serie INTO v_modelo, v_serie FROM orvik_mat.serie_nfe(p_empresa, p_tipo) s;
  END IF;
  SELECT d.numero INTO v_numero FROM orvik_mat.numeracao_nfe_documento d
   WHERE d.codigo_empresa = p_empresa AND d.modelo = v_modelo AND d.serie = v_serie AND d.documento = v_documento;
  IF v_numero IS NOT NULL
     AND NOT orvik_mat.numero_nota_ocupado(p_empresa, v_modelo, v_serie, v_numero, p_nota_entrada, p_nota_saida) THEN
    RETURN v_numero;
  END IF;
  v_numero := orvik_mat.numero_nfe_serie(p_empresa, v_modelo, v_serie, true);
  INSERT INTO orvik_mat.numeracao_nfe_documento AS d (codigo_empresa, modelo, serie, documento, numero)
  VALUES (p_empresa, v_modelo, v_serie, v_documento, v_numero)
  ON CONFLICT (codigo_empresa, modelo, serie, documento) DO UPDATE SET numero = EXCLUDED.numero;
  RETURN v_numero;
END $$;

-- Replaces the note's computed ICMS (tax type 1) and IPI (tax type 2) lines
-- (IMPOSTO_CALCULADO 1) by lines built from its items; lines the user typed
-- (IMPOSTO_CALCULADO 0) stay as they are. The lines come from the
-- cattle-species lines when p_automatica, else from the free-text lines. One
-- ICMS line per taxation type and rate, one IPI line per taxation type;
-- taxation "Tributado" (1) for a line with a rate, "Isentas" (2) for an item
-- whose situation carries no ICMS (situation taxation type 2), "Outras" (3)
-- otherwise. The operation code is the one the note's lines already carry,
-- else the cattle parameters' inside- or outside-state code.
CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.gera_linhas_icms_ipi(
  p_nota numeric, p_empresa numeric, p_automatica boolean) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_natureza numeric;
BEGIN
  SELECT codigo_natureza_operacao INTO v_natureza
    FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto IN (1, 2)
     AND codigo_natureza_operacao IS NOT NULL
   ORDER BY sequencial_tributacao_entrada LIMIT 1;
  IF v_natureza IS NULL THEN
    SELECT CASE WHEN coalesce(trim(e.uf), '') = coalesce(trim(origem.uf), trim(e.uf), '')
                THEN p.natureza_dentro_estado ELSE p.natureza_fora_estado END
      INTO v_natureza
      FROM orvik_mat.nota_entrada n
      JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      LEFT JOIN orvik_pec.parametros p ON p.codigo_empresa = p_empresa
      LEFT JOIN LATERAL (
        SELECT trim(c.uf) AS uf
          FROM orvik_pec.propriedade_rural pr
          LEFT JOIN orvik_fin.cep cp ON cp.cep = pr.cep
          LEFT JOIN orvik_fin.cidade c ON c.id_cidade = cp.codigo_cidade
         WHERE pr.id_propriedade_rural = n.id_propriedade_rural
        UNION ALL SELECT nullif(trim(n.uf), '') LIMIT 1) origem ON true
     WHERE n.sequencial_nota_entrada = p_nota;
  END IF;

  DELETE FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto IN (1, 2)
     AND coalesce(imposto_calculado, 0) = 1;

  INSERT INTO orvik_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
     codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
     imposto_creditado, reducao_base_icms, imposto_calculado, origem)
  SELECT nextval('orvik_mat.sq_tributacao_entrada'), p_nota, l.imposto, l.tributacao, v_natureza,
         round(sum(l.base), 2), l.aliquota,
         CASE WHEN l.imposto = 2 THEN round(sum(l.valor), 2)
              ELSE round(sum(l.base) * l.aliquota / 100, 2) END,
         0, 1, 'A'
    FROM (
      -- ICMS of each item
      SELECT 1 AS imposto,
             CASE WHEN st.codigo_tipo_tributacao = 2 THEN 2
                  WHEN i.aliquota > 0 THEN 1 ELSE 3 END AS tributacao,
             CASE WHEN st.codigo_tipo_tributacao = 2 OR i.aliquota <= 0 THEN 0 ELSE i.aliquota END AS aliquota,
             i.base, 0 AS valor
        FROM (SELECT codigo_situacao_tributaria AS situacao, coalesce(aliquota_icms, 0) AS aliquota,
                     CASE WHEN coalesce(base_calculo_icms, 0) <> 0 THEN base_calculo_icms
                          ELSE coalesce(valor_total, 0) * (1 - coalesce(reducao_base_icms, 0) / 100) END AS base
                FROM orvik_pec.item_especie_nota
               WHERE p_automatica AND sequencial_nota_entrada = p_nota
              UNION ALL
              SELECT codigo_situacao_tributaria, coalesce(aliquota_icms, 0),
                     (CASE WHEN upper(codigo_unidade_medida) = 'KG' THEN coalesce(peso, 0)
                           ELSE coalesce(quantidade, 0) END * coalesce(valor_unitario, 0))
                       * (1 - coalesce(reducao_icms, 0) / 100)
                FROM orvik_pec.item_descricao_nota
               WHERE NOT p_automatica AND sequencial_nota_entrada = p_nota) i
        LEFT JOIN orvik_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.situacao
      UNION ALL
      -- IPI of the items that carry it
      SELECT 2, CASE WHEN i.valor > 0 THEN 1 ELSE 3 END, 0, i.base, i.valor
        FROM (SELECT coalesce(base_calculo_ipi, 0) AS base, coalesce(valor_ipi_nfe, 0) AS valor
                FROM orvik_pec.item_especie_nota
               WHERE p_automatica AND sequencial_nota_entrada = p_nota
                 AND (coalesce(valor_ipi_nfe, 0) <> 0 OR situacao_tributaria_ipi IS NOT NULL)
              UNION ALL
              SELECT CASE WHEN upper(codigo_unidade_medida) = 'KG' THEN coalesce(peso, 0)
                          ELSE coalesce(quantidade, 0) END * coalesce(valor_unitario, 0),
                     coalesce(valor_ipi, 0)
                FROM orvik_pec.item_descricao_nota
               WHERE NOT p_automatica AND sequencial_nota_entrada = p_nota
                 AND (coalesce(valor_ipi, 0) <> 0 OR situacao_tributaria_ipi IS NOT NULL)) i
    ) l
   GROUP BY l.imposto, l.tributacao, l.aliquota
   ORDER BY l.imposto, l.tributacao, l.aliquota;
END $$;

-- Lines of a note made by the invoicing (cattle-species items).
CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.gera_tributacao_faturamento(
  p_nota numeric, p_empresa numeric, p_automatica numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT pkg_tributacao_entrada.gera_linhas_icms_ipi(p_nota, p_empresa, coalesce(p_automatica, 1) = 1);
$$;

-- Lines of a note typed by hand (free-text items).
CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.gera_trib_gado_avulsa(
  p_nota numeric, p_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT pkg_tributacao_entrada.gera_linhas_icms_ipi(p_nota, p_empresa, false);
$$;

-- Country code of the note's company (55 when unset); null for an unknown note.
CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.pais_da_nota(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(e.codigo_pais, 55)
    FROM orvik_mat.nota_entrada n JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
   WHERE n.sequencial_nota_entrada = p_nota;
$$;

-- Recomputes the note's other-tax lines (taxation type 1, tax types other
-- than ICMS and IPI): tax type 7 takes the note's total as its base; types 5
-- (IRRF) and 6 (INSS) keep their typed value; every other type gets
-- base x rate / 100. Lines of ICMS and IPI in the other taxes (companies
-- outside Brazil) are computed the same way.
CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.calcula_outros_impostos(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_pais numeric;
BEGIN
  v_pais := pkg_tributacao_entrada.pais_da_nota(p_nota);
  UPDATE orvik_mat.tributacao_entrada t
     SET base_calculo = CASE WHEN t.codigo_tipo_imposto = 7 THEN coalesce(n.valor_total, 0)
                             ELSE t.base_calculo END
    FROM orvik_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = t.sequencial_nota_entrada
     AND t.sequencial_nota_entrada = p_nota
     AND t.codigo_tipo_tributacao = 1
     AND (v_pais <> 55 OR t.codigo_tipo_imposto NOT IN (1, 2));
  UPDATE orvik_mat.tributacao_entrada t
     SET imposto_creditado = round(coalesce(t.base_calculo, 0) * coalesce(t.aliquota, 0) / 100, 2)
   WHERE t.sequencial_nota_entrada = p_nota
     AND t.codigo_tipo_tributacao = 1
     AND t.codigo_tipo_imposto NOT IN (5, 6)
     AND (v_pais <> 55 OR t.codigo_tipo_imposto NOT IN (1, 2));
END $$;

-- Other-tax lines of a note for the INAC integration: one line per entry tax
-- of the company's country that has a rate, over the note's products (type 7
-- over its total), replacing the lines generated before.
CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.gera_tributacao_uruguai(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_pais numeric;
BEGIN
  v_pais := pkg_tributacao_entrada.pais_da_nota(p_sequencial_nota_entrada);
  IF v_pais IS NULL THEN
    RETURN;
  END IF;
  DELETE FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND origem = 'A'
     AND codigo_tipo_tributacao = 1
     AND (v_pais <> 55 OR codigo_tipo_imposto NOT IN (1, 2));
  INSERT INTO orvik_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
     codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, imposto_calculado, origem)
  SELECT nextval('orvik_mat.sq_tributacao_entrada'), n.sequencial_nota_entrada, ti.codigo_tipo_imposto, 1,
         b.base, pti.aliquota, round(b.base * pti.aliquota / 100, 2), 1, 'A'
    FROM orvik_mat.nota_entrada n
    JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    JOIN orvik_fis.pais pa ON pa.codigo_pais = coalesce(e.codigo_pais, 55)
    JOIN orvik_fis.pais_tipo_imposto pti ON pti.id_pais = pa.id_pais AND pti.aliquota IS NOT NULL
    JOIN orvik_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = pti.codigo_tipo_imposto AND ti.entrada = 1
    CROSS JOIN LATERAL (SELECT CASE WHEN ti.codigo_tipo_imposto = 7 THEN coalesce(n.valor_total, 0)
                                    ELSE coalesce(n.total_produtos, 0) END AS base) b
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND (v_pais <> 55 OR ti.codigo_tipo_imposto NOT IN (1, 2))
     AND NOT EXISTS (SELECT 1 FROM orvik_mat.tributacao_entrada t
                      WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada
                        AND t.codigo_tipo_imposto = ti.codigo_tipo_imposto)
   ORDER BY ti.codigo_tipo_imposto;
END $$;

-- Undoes the IRRF (tax type 5) and CSLL (tax type 11) of an incoming note: its
-- lines of those taxes go. A null note does nothing.
CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.desfaz_calculo_irrf_csll(p_nota numeric) RETURNS void
LANGUAGE sql AS $$
  DELETE FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto IN (5, 11);
$$;
