-- View ORVIK_FIN.V_TITULO_PAGAR: a payable title with its party (the customer
-- when the title has one, else the supplier: PARTE, its code, NOME_PARTE and
-- the party's data) and its company. Defined after every schema it joins.
CREATE OR REPLACE VIEW orvik_fin.v_titulo_pagar AS
SELECT t.*,
       COALESCE(t.codigo_cliente, t.codigo_fornecedor) parte,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.razao_social ELSE f.razao_social END nome_parte,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.tipo_pessoa ELSE f.tipo_pessoa END tipo_pessoa_parte,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN TRIM(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, ''))
            ELSE TRIM(COALESCE(f.endereco, '') || ' ' || COALESCE(f.numero, '')) END endereco_parte,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.cidade ELSE f.cidade END cidade_parte,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.uf ELSE f.uf END uf_parte,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.cgc ELSE f.cgc END cgc_parte,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.fone ELSE f.fone END fone_parte,
       CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_banco END banco_parte,
       CASE WHEN t.codigo_cliente IS NULL AND f.codigo_agencia IS NOT NULL
            THEN f.codigo_agencia || '-' || COALESCE(f.digito_agencia, '') END agencia_parte,
       CASE WHEN t.codigo_cliente IS NULL AND f.conta_corrente_fornecedor IS NOT NULL
            THEN f.conta_corrente_fornecedor || '-' || COALESCE(f.digito_conta_corrente, '') END conta_parte,
       e.razao_social razao_social_empresa, e.cidade cidade_empresa
  FROM orvik_fin.titulo_pagar t
  LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN orvik_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN orvik_fis.empresa e ON e.codigo_empresa = t.codigo_empresa;
