-- Package ORVIK_PEC.PKG_ALCADA_COMPRA_DIARIA: the daily purchase limits.
CREATE SCHEMA IF NOT EXISTS pkg_alcada_compra_diaria;

-- Recomputes what a day of a company commits and its available cash, as a new
-- day of the limits window takes it: instalments of orders past pending and not
-- cancelled without a closed settlement, and the open amount of the payable
-- titles of closed settlements due that day. A day without a row is left alone.
CREATE OR REPLACE PROCEDURE pkg_alcada_compra_diaria.ajusta_saldo_na_data(p_empresa numeric, p_data timestamp)
LANGUAGE plpgsql AS $$
DECLARE
  v_dia date := CAST(p_data AS date);
  v_comprado numeric;
  v_faturado numeric;
BEGIN
  SELECT NVL(SUM(f.valor_parcela), 0) INTO v_comprado
    FROM orvik_pec.forma_pagamento_ordem_compra f
    JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado
   WHERE o.codigo_empresa = p_empresa AND TRUNC(f.data) = v_dia AND f.valor_parcela > 0
     AND o.situacao NOT IN ('PE', 'CA')
     AND NOT EXISTS (SELECT 1 FROM orvik_pec.acerto a
                      WHERE a.id_ordem_compra_gado = o.id_ordem_compra_gado AND a.encerrado = 1);
  SELECT NVL(SUM(pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar)), 0) INTO v_faturado
    FROM orvik_pec.acerto_forma_pagamento fp
    JOIN orvik_pec.acerto a ON a.id_acerto = fp.id_acerto AND a.encerrado = 1
    JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
    JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar
   WHERE o.codigo_empresa = p_empresa AND fp.situacao_pagamento = 'C' AND TRUNC(t.data_vencimento) = v_dia;
  UPDATE orvik_pec.alcada_compra_diaria
     SET valor_comprado = v_comprado, valor_faturado = v_faturado,
         caixa_disponivel = NVL(caixa_previsto, 0) - v_comprado - v_faturado
   WHERE codigo_empresa = p_empresa AND data = v_dia;
END $$;
