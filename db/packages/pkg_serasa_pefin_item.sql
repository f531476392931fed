-- Package ORVIK_FIN.PKG_SERASA_PEFIN_ITEM: the boleto of a credit-bureau item.
CREATE SCHEMA IF NOT EXISTS pkg_serasa_pefin_item;

-- A receivable title for the item's boleto: the item's company, issue and due
-- dates, value, collection kind and numbers over the customer, species and
-- accounts of its first document; recorded in SEQUENCIAL_TITULO_GERADO. The
-- caller removes the title once the boleto is stored on the item.
CREATE OR REPLACE FUNCTION pkg_serasa_pefin_item.gera_boleto_pefin(p_id_serasa_pefin_item numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  i orvik_fin.serasa_pefin_item%ROWTYPE;
  t orvik_fin.titulo_receber%ROWTYPE;
  v_novo numeric;
BEGIN
  SELECT * INTO i FROM orvik_fin.serasa_pefin_item WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item do Serasa/PEFIN % inexistente!', p_id_serasa_pefin_item;
  END IF;
  SELECT t2.* INTO t
    FROM orvik_fin.titulo_receber t2
   WHERE t2.sequencial_titulo_receber = COALESCE(
           (SELECT MIN(d.sequencial_titulo_receber) FROM orvik_fin.serasa_pefin_item_documento d
             WHERE d.id_serasa_pefin_item = i.id_serasa_pefin_item), i.sequencial_titulo_receber);
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O item % do Serasa/PEFIN não possui título!', p_id_serasa_pefin_item;
  END IF;
  v_novo := nextval('orvik_fin.sq_titulo_receber');
  INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
         codigo_cliente, codigo_banco, id_especie_cobranca, sequencial_conta_corrente, seq_conta_correspondente,
         data_vencimento, data_vencimento_original, data_emissao, valor, sequencial_especie_titulo, origem,
         codigo_representante, codigo_empenho, numero_titulo_banco, codigo_indice, multa, mora_diaria,
         usuario_criacao)
  VALUES (v_novo, COALESCE(i.codigo_empresa, t.codigo_empresa), t.codigo_empresa_local,
          COALESCE(i.numero_titulo, t.numero_titulo), t.codigo_cliente, t.codigo_banco,
          COALESCE(i.id_especie_cobranca, t.id_especie_cobranca), t.sequencial_conta_corrente,
          t.seq_conta_correspondente, COALESCE(i.data_vencimento, CURRENT_DATE),
          COALESCE(i.data_vencimento, CURRENT_DATE), COALESCE(i.data_emissao, CURRENT_DATE), i.valor_boleto,
          t.sequencial_especie_titulo, 'D', t.codigo_representante, t.codigo_empenho,
          COALESCE(i.numero_titulo_banco, '.'), t.codigo_indice, 0, 0, session_user);
  UPDATE orvik_fin.serasa_pefin_item SET sequencial_titulo_gerado = v_novo
   WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN v_novo;
END $$;
