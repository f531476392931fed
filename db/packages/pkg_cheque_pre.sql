-- Package ORVIK_FIN.PKG_CHEQUE_PRE: post-dated cheques.
CREATE SCHEMA IF NOT EXISTS pkg_cheque_pre;

-- Undoes a cheque settlement: the settlement rows linked to the cheque (their
-- titles reopen through the settlement triggers), every link of those rows,
-- and the cheque itself.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.excluir(p_cheque numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik_fin.recebimento_titulo_cheque r
   WHERE r.id_recebimento_titulo_cheque IN (SELECT l.id_recebimento_titulo_cheque
                                              FROM orvik_fin.link_recebimento_cheque l
                                             WHERE l.sequencial_cheque_pre = p_cheque);
  DELETE FROM orvik_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = p_cheque;
  DELETE FROM orvik_fin.cheque_pre WHERE sequencial_cheque_pre = p_cheque;
END $$;
