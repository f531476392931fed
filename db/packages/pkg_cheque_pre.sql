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

-- What a post-dated cheque still owes on a day: its value with additions and
-- less its discount while it has not come due by that day, or when it came
-- back unpaid; 0 once it cleared.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.valor_aberto(p_cheque numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN c.data_devolucao IS NOT NULL OR COALESCE(c.vencimento, c.data) >= p_data
              THEN COALESCE(c.valor, 0) + COALESCE(c.acrescimo, 0) - COALESCE(c.desconto, 0)
              ELSE 0 END
    FROM orvik_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_cheque;
$$;
