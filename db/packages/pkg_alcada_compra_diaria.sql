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

-- Every day an order's instalments fall on, recomputed.
CREATE OR REPLACE PROCEDURE pkg_alcada_compra_diaria.ajusta_saldo_ordem(p_ordem numeric)
LANGUAGE plpgsql AS $$
DECLARE r record;
BEGIN
  FOR r IN SELECT DISTINCT o.codigo_empresa, CAST(f.data AS date) AS dia
             FROM orvik_pec.forma_pagamento_ordem_compra f
             JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado
            WHERE f.id_ordem_compra_gado = p_ordem AND f.data IS NOT NULL LOOP
    CALL pkg_alcada_compra_diaria.ajusta_saldo_na_data(r.codigo_empresa, r.dia);
  END LOOP;
END $$;

-- What a day commits changes when an order enters or leaves the states that
-- count (close, cancellation and their undoing, from whatever state) and when
-- the instalments of such an order change: the days are kept current in the
-- transaction that changes them, whoever writes, so a close checks its cash
-- against the orders closed before it. A pending or cancelled order's
-- instalments change no day.
CREATE OR REPLACE FUNCTION pkg_alcada_compra_diaria.ordem_alterada()
RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_alcada_compra_diaria.ajusta_saldo_ordem(NEW.id_ordem_compra_gado);
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS ordem_compra_gado_alcada ON orvik_pec.ordem_compra_gado;
CREATE TRIGGER ordem_compra_gado_alcada
  AFTER UPDATE OF situacao ON orvik_pec.ordem_compra_gado
  FOR EACH ROW WHEN ((OLD.situacao IN ('PE', 'CA')) IS DISTINCT FROM (NEW.situacao IN ('PE', 'CA')))
  EXECUTE FUNCTION pkg_alcada_compra_diaria.ordem_alterada();

CREATE OR REPLACE FUNCTION pkg_alcada_compra_diaria.parcela_alterada()
RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE r record;
BEGIN
  FOR r IN SELECT DISTINCT o.codigo_empresa, CAST(x.data AS date) AS dia
             FROM (SELECT OLD.id_ordem_compra_gado AS ordem, OLD.data AS data WHERE TG_OP <> 'INSERT'
                   UNION ALL
                   SELECT NEW.id_ordem_compra_gado, NEW.data WHERE TG_OP <> 'DELETE') x
             JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = x.ordem
            WHERE x.data IS NOT NULL AND o.situacao NOT IN ('PE', 'CA') LOOP
    CALL pkg_alcada_compra_diaria.ajusta_saldo_na_data(r.codigo_empresa, r.dia);
  END LOOP;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS forma_pagamento_ordem_compra_alcada ON orvik_pec.forma_pagamento_ordem_compra;
CREATE TRIGGER forma_pagamento_ordem_compra_alcada
  AFTER INSERT OR DELETE OR UPDATE OF data, valor_parcela, id_ordem_compra_gado
  ON orvik_pec.forma_pagamento_ordem_compra
  FOR EACH ROW EXECUTE FUNCTION pkg_alcada_compra_diaria.parcela_alterada();

-- A settlement's close moves its order's days from the instalments to the
-- open amount of the titles of its lines, and a release moves them back.
CREATE OR REPLACE FUNCTION pkg_alcada_compra_diaria.acerto_encerrado()
RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE r record;
BEGIN
  CALL pkg_alcada_compra_diaria.ajusta_saldo_ordem(NEW.id_ordem_compra_gado);
  FOR r IN SELECT DISTINCT o.codigo_empresa, CAST(t.data_vencimento AS date) AS dia
             FROM orvik_pec.acerto_forma_pagamento fp
             JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar
             JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = NEW.id_ordem_compra_gado
            WHERE fp.id_acerto = NEW.id_acerto LOOP
    CALL pkg_alcada_compra_diaria.ajusta_saldo_na_data(r.codigo_empresa, r.dia);
  END LOOP;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS acerto_saldo_alcada ON orvik_pec.acerto;
CREATE TRIGGER acerto_saldo_alcada AFTER UPDATE OF encerrado ON orvik_pec.acerto
  FOR EACH ROW WHEN ((OLD.encerrado = 1) IS DISTINCT FROM (NEW.encerrado = 1))
  EXECUTE FUNCTION pkg_alcada_compra_diaria.acerto_encerrado();

-- A payment, a change of value or of due date of a title of a closed
-- settlement's line changes what its days still owe (the old day and the new).
CREATE OR REPLACE FUNCTION pkg_alcada_compra_diaria.titulo_alterado()
RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE r record;
BEGIN
  FOR r IN SELECT DISTINCT o.codigo_empresa, x.dia
             FROM (SELECT CAST(OLD.data_vencimento AS date) AS dia
                   UNION ALL SELECT CAST(NEW.data_vencimento AS date)) x
             JOIN orvik_pec.acerto_forma_pagamento fp ON fp.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar
             JOIN orvik_pec.acerto a ON a.id_acerto = fp.id_acerto AND a.encerrado = 1
             JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
            WHERE fp.situacao_pagamento = 'C' LOOP
    CALL pkg_alcada_compra_diaria.ajusta_saldo_na_data(r.codigo_empresa, r.dia);
  END LOOP;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS titulo_pagar_alcada ON orvik_fin.titulo_pagar;
CREATE TRIGGER titulo_pagar_alcada
  AFTER UPDATE OF valor, abatimento, valor_pago, data_vencimento ON orvik_fin.titulo_pagar
  FOR EACH ROW WHEN ((OLD.valor, OLD.abatimento, OLD.valor_pago, OLD.data_vencimento)
                     IS DISTINCT FROM (NEW.valor, NEW.abatimento, NEW.valor_pago, NEW.data_vencimento))
  EXECUTE FUNCTION pkg_alcada_compra_diaria.titulo_alterado();
