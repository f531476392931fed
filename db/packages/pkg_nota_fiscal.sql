-- Package ORVIK_NFE.PKG_NOTA_FISCAL: the emission mode of an NF-e.
CREATE SCHEMA IF NOT EXISTS pkg_nota_fiscal;

-- Records the emission type (1 normal, 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS) a
-- note is sent under, with the contingency's justification.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                             p_justificativa varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         justificativa_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END
   WHERE id_nota_fiscal = p_id_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NF-e % não encontrada', p_id_nota;
  END IF;
END $$;

-- A note the tax authority denied: the NF-e and its outgoing note become 'G'
-- (the outgoing note list shows a denied note as 'R').
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.denegar_nfe_facade(p_id_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_nota_saida numeric;
BEGIN
  UPDATE orvik_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota
  RETURNING sequencial_nota_saida INTO v_nota_saida;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NF-e % não encontrada', p_id_nota;
  END IF;
  IF v_nota_saida IS NOT NULL THEN
    UPDATE orvik_mat.nota_saida SET situacao = 'R' WHERE sequencial_nota_saida = v_nota_saida;
  END IF;
END $$;

-- The carrier of a note on its way to the manager must be an active one.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.validaregratransportadora(p_id_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_transportadora varchar;
BEGIN
  SELECT t.razao_social INTO v_transportadora
    FROM orvik_nfe.nota_fiscal nf
    LEFT JOIN orvik_mat.nota_saida ns ON ns.sequencial_nota_saida = nf.sequencial_nota_saida
    JOIN orvik_ven.transportadora t
      ON t.sequencial_transportadora = COALESCE(nf.sequencial_transportadora, ns.sequencial_transportadora)
   WHERE nf.id_nota_fiscal = p_id_nota AND COALESCE(t.ativa, 1) = 0;
  IF FOUND THEN
    RAISE EXCEPTION 'A transportadora % da nota está inativa.', v_transportadora;
  END IF;
END $$;

-- The database side of an NF-e cancellation, shared by the e-document window
-- (after the manager accepted it, and again when the cancelled state is
-- recorded) and by the standalone-note editor (notes transmitted outside the
-- system). The NF-e record becomes 'C' with the date, justification, reason and
-- acting user (pkg_orvik.get_usuario); its outgoing note becomes 'C' as well,
-- or, when only the printed form is cancelled (p_reimprime_nota 1), goes back
-- to 'G' to be printed again. The reception and destination order of a load
-- note billed again are recorded with the cancellation. A note already
-- cancelled is left as it is, so the second call of the window changes
-- nothing. Runs in the caller's transaction: a rollback undoes all of it.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal numeric, p_reimprime_nota numeric,
                                                        p_justificativa varchar, p_data_cancelamento timestamp,
                                                        p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric,
                                                        p_sequencia_pedido_destino numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_situacao   varchar;
  v_nota_saida numeric;
  v_usuario    varchar := pkg_orvik.get_usuario();
  v_data       timestamp := COALESCE(p_data_cancelamento, LOCALTIMESTAMP(0));
BEGIN
  -- An outgoing note is linked by SEQUENCIAL_NOTA_SAIDA, or, for the notes
  -- typed by hand, by SEQUENCIAL_NOTA of an outgoing (type 1) record.
  SELECT situacao, COALESCE(sequencial_nota_saida, CASE WHEN tipo_documento = 1 THEN sequencial_nota END)
    INTO v_situacao, v_nota_saida
    FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NF-e % não encontrada', p_id_nota_fiscal;
  END IF;
  IF v_situacao = 'C' THEN
    RETURN;
  END IF;
  UPDATE orvik_nfe.nota_fiscal
     SET situacao = 'C',
         data_cancelamento = v_data,
         justificativa_cancelamento = p_justificativa,
         motivo_cancelamento = p_motivo_cancelamento,
         usuario_cancelamento = v_usuario,
         id_recepcao_fisica_cancelamento = p_id_recepcao_fisica,
         sequencial_pedido_destino_cancelamento = p_sequencia_pedido_destino
   WHERE id_nota_fiscal = p_id_nota_fiscal;
  IF v_nota_saida IS NOT NULL THEN
    IF COALESCE(p_reimprime_nota, 0) = 1 THEN
      UPDATE orvik_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = v_nota_saida;
    ELSE
      UPDATE orvik_mat.nota_saida
         SET situacao = 'C', data_cancelamento = v_data, usuario_cancelamento = v_usuario
       WHERE sequencial_nota_saida = v_nota_saida;
    END IF;
  END IF;
END $$;

-- The receivable title of a cancelled note taken off the books: the
-- company's bank withdrawal instruction (CODIGO_INSTRUCAO_CANCELAMENTO of its
-- sales parameters) recorded on it when one is set, and, unless the company
-- only withdraws titles (MODO_CANCELAMENTO_TITULO 'I'), the title written off
-- as cancelled (settlement kind 'N') for the write-off value, which must be the
-- open value. Does not commit.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.gera_cancelamento_titulo(p_titulo numeric, p_empresa numeric,
                                                                    p_valor_atualizado numeric,
                                                                    p_valor_baixa numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_modo       varchar;
  v_instrucao  numeric;
  v_aberto     numeric;
BEGIN
  SELECT p.modo_cancelamento_titulo, p.codigo_instrucao_cancelamento INTO v_modo, v_instrucao
    FROM orvik_ven.parametros p WHERE p.codigo_empresa = p_empresa;
  SELECT pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) INTO v_aberto
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado.', p_titulo;
  END IF;
  IF COALESCE(p_valor_baixa, 0) <> v_aberto THEN
    RAISE EXCEPTION 'O título % está em aberto por % e não por %.', p_titulo, v_aberto, COALESCE(p_valor_baixa, 0);
  END IF;
  IF v_instrucao IS NOT NULL THEN
    INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber, data, origem,
                                            observacao)
    VALUES (v_instrucao, p_titulo, LOCALTIMESTAMP(0), 'A', 'Cancelamento da nota fiscal');
  END IF;
  IF COALESCE(v_modo, 'B') <> 'I' AND v_aberto > 0 THEN
    UPDATE orvik_fin.titulo_receber
       SET data_baixa = CURRENT_DATE, codigo_tipo_baixa = 'N',
           usuario_baixa = COALESCE(pkg_orvik.get_usuario(), SESSION_USER)
     WHERE sequencial_titulo_receber = p_titulo;
  END IF;
END $$;

-- Regenerates an NF-e (p_regerar 1) from its source note before it is sent
-- again: the header's values from the outgoing note (origins 'F' invoiced and
-- 'A' standalone, ORVIK_MAT.NOTA_SAIDA) or from the settlement's incoming
-- note ('FE', 'FEA', 'FEM', ORVIK_MAT.NOTA_ENTRADA); the items beyond the
-- source's count are removed (pkg_item_nota.gerar_item_nfe rewrites the
-- others). Other origins are refused, and so is an NF-e already authorised,
-- cancelled or denied. Returns the NF-e.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.gerar_nfe(p_sequencial_nota numeric, p_origem varchar,
                                                     p_regerar numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_nfe      numeric;
  v_situacao varchar;
BEGIN
  IF p_origem NOT IN ('F', 'A', 'FE', 'FEA', 'FEM') THEN
    RAISE EXCEPTION 'A NF-e de origem % não pode ser regerada: as notas dessa origem não existem neste sistema.',
      p_origem;
  END IF;
  SELECT nf.id_nota_fiscal, nf.situacao INTO v_nfe, v_situacao
    FROM orvik_nfe.nota_fiscal nf
   WHERE nf.sequencial_nota = p_sequencial_nota AND nf.origem = p_origem
   ORDER BY nf.id_nota_fiscal DESC LIMIT 1
     FOR UPDATE;
  IF v_nfe IS NULL THEN
    RAISE EXCEPTION 'NF-e da nota % (origem %) não encontrada.', p_sequencial_nota, p_origem;
  END IF;
  IF v_situacao IN ('A', 'C', 'G') THEN
    RAISE EXCEPTION 'A NF-e % está autorizada, cancelada ou denegada e não pode ser regerada.', v_nfe;
  END IF;
  IF p_origem IN ('F', 'A') THEN
    UPDATE orvik_nfe.nota_fiscal nf
       SET numero_documento = COALESCE(CAST(ns.nota_saida AS varchar), nf.numero_documento),
           serie = COALESCE(ns.serie, nf.serie), data_emissao = COALESCE(ns.data_emissao, nf.data_emissao),
           valor_total = ns.valor_total, valor_frete = ns.frete, valor_desconto = ns.desconto_valor,
           valor_ipi = ns.valor_ipi, valor_st = ns.valor_icms_st, valor_outros = ns.despesas_acessorias,
           placa_veiculo = ns.placa_veiculo, uf_placa = ns.uf_placa, quantidade_volumes = ns.quantidade_volumes,
           especie_volumes = ns.especie_volumes, marca_volumes = ns.marca, peso_liquido = ns.peso_liquido,
           peso_bruto = ns.peso_bruto, informacoes_complementares = COALESCE(ns.observacoes, nf.informacoes_complementares)
      FROM orvik_mat.nota_saida ns
     WHERE nf.id_nota_fiscal = v_nfe AND ns.sequencial_nota_saida = p_sequencial_nota;
  ELSE
    UPDATE orvik_nfe.nota_fiscal nf
       SET numero_documento = COALESCE(CAST(ne.nota_entrada AS varchar), nf.numero_documento),
           serie = COALESCE(ne.serie, nf.serie), data_emissao = COALESCE(ne.data_emissao, nf.data_emissao),
           valor_total = ne.valor_total, valor_frete = ne.frete, valor_desconto = ne.descontos,
           valor_ipi = ne.valor_ipi, valor_base_icms = ne.base_icms, valor_icms = ne.valor_icms,
           valor_outros = ne.despesas_acessorias, placa_veiculo = ne.placa_veiculo, uf_placa = ne.uf_placa,
           especie_volumes = ne.especie_volumes, peso_liquido = ne.peso_liquido, peso_bruto = ne.peso_bruto,
           informacoes_complementares = COALESCE(ne.observacoes, nf.informacoes_complementares)
      FROM orvik_mat.nota_entrada ne
     WHERE nf.id_nota_fiscal = v_nfe AND ne.sequencial_nota_entrada = p_sequencial_nota;
  END IF;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de origem % (%) da NF-e % não encontrada.', p_sequencial_nota, p_origem, v_nfe;
  END IF;
  DELETE FROM orvik_nfe.item_nota
   WHERE id_nota_fiscal = v_nfe
     AND numero_item > (SELECT COUNT(*) FROM pkg_item_nota.itens_origem(p_sequencial_nota, p_origem));
  RETURN v_nfe;
END $$;
