-- Package ORVIK.PKG_ERRO: the wording the user reads for a server's error
-- message, from the known messages of orvik.mensagem_erro. A message that
-- matches none comes back as it is.

CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r      record;
  grupos text[];
  saida  text;
BEGIN
  IF p_mensagem IS NULL THEN
    RETURN NULL;
  END IF;
  FOR r IN SELECT padrao, mensagem FROM orvik.mensagem_erro ORDER BY prioridade, id_mensagem_erro LOOP
    grupos := regexp_match(p_mensagem, r.padrao);
    IF grupos IS NOT NULL THEN
      saida := r.mensagem;
      FOR i IN 1 .. LEAST(COALESCE(array_length(grupos, 1), 0), 9) LOOP
        saida := replace(saida, '\' || i, COALESCE(grupos[i], ''));
      END LOOP;
      RETURN saida;
    END IF;
  END LOOP;
  RETURN p_mensagem;
END $$;

-- The same wording for messages raised by the packages, for code that shows
-- the error itself (TraduzMensagemErro).
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_pkg(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT pkg_erro.mensagem_erro(p_mensagem);
$$;
