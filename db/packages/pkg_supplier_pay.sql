-- Package ORVIK_VEN.PKG_SUPPLIER_PAY: the Supplier Pay credit service of the
-- customers it analyses, reached only through these four procedures. Each
-- records its call in ORVIK_VEN.SUPPLIER_PAY_CHAMADA and raises the refusal
-- that ORVIK_VEN.SUPPLIER_PAY_RECUSA holds for it; the cancellation marks the
-- note as cancelled at the service. Nothing here commits.
CREATE SCHEMA IF NOT EXISTS pkg_supplier_pay;

CREATE OR REPLACE FUNCTION pkg_supplier_pay.registrar(p_procedimento varchar, p_id_nota_fiscal numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_mensagem varchar;
BEGIN
  INSERT INTO orvik_ven.supplier_pay_chamada (procedimento, id_nota_fiscal) VALUES (p_procedimento, p_id_nota_fiscal);
  SELECT r.mensagem INTO v_mensagem
    FROM orvik_ven.supplier_pay_recusa r
   WHERE r.procedimento = p_procedimento AND (r.id_nota_fiscal IS NULL OR r.id_nota_fiscal = p_id_nota_fiscal)
   ORDER BY r.id_nota_fiscal NULLS LAST
   LIMIT 1;
  IF v_mensagem IS NOT NULL THEN
    RAISE EXCEPTION '%', v_mensagem;
  END IF;
END $$;

CREATE OR REPLACE FUNCTION pkg_supplier_pay.revalidarpreautorizacao(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_supplier_pay.registrar('revalidarpreautorizacao', p_id_nota_fiscal);
END $$;

CREATE OR REPLACE FUNCTION pkg_supplier_pay.enviarfaturamento(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_supplier_pay.registrar('enviarfaturamento', p_id_nota_fiscal);
END $$;

CREATE OR REPLACE FUNCTION pkg_supplier_pay.solicitarboletos(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_supplier_pay.registrar('solicitarboletos', p_id_nota_fiscal);
END $$;

CREATE OR REPLACE FUNCTION pkg_supplier_pay.cancelarfaturamento(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_supplier_pay.registrar('cancelarfaturamento', p_id_nota_fiscal);
  UPDATE orvik_nfe.nota_fiscal SET supplier_pay_data_cancelada = LOCALTIMESTAMP(0)
   WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;
