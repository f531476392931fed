-- Sales-order package: what the card payment-link client calls.

-- The value the card pre-authorisation asks for: the items' value plus the
-- order's pre-authorisation margin, in reais (NULL for an unknown order).
CREATE OR REPLACE FUNCTION pkg_pedido.busca_valor_pre_autorizacao(p_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT ROUND(COALESCE(SUM(i.quantidade * i.valor_unitario), 0) * (1 + COALESCE(MAX(p.perc_pre_autorizacao), 0) / 100), 2)
  FROM orvik_ven.pedido p
  LEFT JOIN orvik_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
  WHERE p.sequencial_pedido = p_pedido
  GROUP BY p.sequencial_pedido;
$$;

-- Takes the order's pre-authorisation margin from its charge species.
CREATE OR REPLACE FUNCTION pkg_pedido.atualiza_perc_pre_autorizacao(p_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE orvik_ven.pedido p
  SET perc_pre_autorizacao = COALESCE((SELECT e.perc_pre_autorizacao FROM orvik_fin.especie_cobranca e
                                       WHERE e.id_especie_cobranca = p.id_especie_cobranca), 0)
  WHERE p.sequencial_pedido = p_pedido;
  SELECT;
$$;

-- Queues the e-mail that hands the payment link to the order's customer.
CREATE OR REPLACE FUNCTION pkg_pedido.inserir_notificacao_link_pgto(p_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO orvik.notificacao (id_notificacao, data_criacao, usuario_criacao, tipo, assunto, mensagem, enviado,
                                 tabela, chave, codigo_empresa)
  SELECT nextval('orvik.sq_notificacao'), LOCALTIMESTAMP(0), session_user, 'E',
         'Link de pagamento do pedido ' || p.numero_pedido,
         'Pague o pedido ' || p.numero_pedido || ' pelo link: ' || p.url_link, 0,
         'ORVIK_VEN.PEDIDO', CAST(p.sequencial_pedido AS varchar), p.codigo_empresa
  FROM orvik_ven.pedido p
  WHERE p.sequencial_pedido = p_pedido AND p.url_link IS NOT NULL;
  SELECT;
$$;
