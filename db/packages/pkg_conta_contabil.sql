-- Package ORVIK_FIS.PKG_CONTA_CONTABIL.

-- 1 when the ledger account has child accounts (no entries may be posted to
-- it), 0 when it is a leaf.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_conta numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM orvik_fis.conta_contabil
                           WHERE codigo_conta_superior = p_conta) THEN 1 ELSE 0 END;
$$;
