-- Package ORVIK_PEC.PKG_CARCACA_PESAGEM: the carcass weighings of a slaughter lot.
CREATE SCHEMA IF NOT EXISTS pkg_carcaca_pesagem;

-- Typification bonuses of a lot, run before its weighing is closed. This
-- installation keeps no bonus per typification (the lines' bonuses are set by
-- the price editing), so the step only locks the lot and refuses a lot of
-- another company, which is what the closing relies on.
CREATE OR REPLACE PROCEDURE pkg_carcaca_pesagem.atualiza_bonus_tipificacao(p_lote numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_lote_abate.lote_da_empresa(p_lote, p_empresa);
END $$;
