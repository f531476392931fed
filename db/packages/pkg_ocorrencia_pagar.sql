-- Occurrences of payable titles: who may use a kind, and what a kind that
-- updates the title does to it when an occurrence is stored or deleted.
CREATE SCHEMA IF NOT EXISTS pkg_ocorrencia_pagar;

-- 1 when the connected user may use the kind (a kind without users listed is
-- open to all), else 0.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.permissao_usuario(p_ocorrencia numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM orvik_fin.ocorrencia_pagar_usuario u
                               WHERE u.id_ocorrencia_pagar = p_ocorrencia)
                OR EXISTS (SELECT 1 FROM orvik_fin.ocorrencia_pagar_usuario u
                           WHERE u.id_ocorrencia_pagar = p_ocorrencia AND upper(u.usuario) = upper(session_user))
              THEN 1 ELSE 0 END;
$$;

-- An occurrence of this kind adds its complement to the title's abatement.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.e_abatimento(p_ocorrencia numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM orvik_fin.ocorrencia_pagar o
                  WHERE o.id_ocorrencia_pagar = p_ocorrencia AND o.tipo_complemento = 'N'
                    AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1);
$$;

-- The sum of the title's abatement occurrences, their complements read as the
-- plant types values ("1.000,25").
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.abatimento(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(orvik.texto_para_valor(h.complemento)), 0)
    FROM orvik_fin.historico_ocorrencia h
   WHERE h.sequencial_titulo_pagar = p_titulo AND pkg_ocorrencia_pagar.e_abatimento(h.id_ocorrencia_pagar);
$$;

-- The title's abatement: the sum of its abatement occurrences.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.atualiza_abatimento(p_titulo numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE orvik_fin.titulo_pagar t
     SET abatimento = pkg_ocorrencia_pagar.abatimento(p_titulo)
   WHERE t.sequencial_titulo_pagar = p_titulo;
$$;

-- An abatement whose complement is not a value is refused, whoever writes
-- it. A stored date occurrence of a kind that updates the title moves the due
-- date to the complement's day (DDMMYYYY) and keeps the date it replaced.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.antes_de_gravar() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_tipo orvik_fin.ocorrencia_pagar%ROWTYPE;
BEGIN
  IF pkg_ocorrencia_pagar.e_abatimento(NEW.id_ocorrencia_pagar)
     AND orvik.texto_para_valor(NEW.complemento) IS NULL THEN
    RAISE EXCEPTION 'O Complemento "%" não é um valor! Informe o abatimento como 1.000,25.', NEW.complemento;
  END IF;
  IF TG_OP <> 'INSERT' THEN
    RETURN NEW;
  END IF;
  SELECT * INTO v_tipo FROM orvik_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = NEW.id_ocorrencia_pagar;
  IF v_tipo.atualiza_titulo = 1 AND v_tipo.tipo_complemento = 'D' THEN
    SELECT to_char(data_vencimento, 'DDMMYYYY') INTO NEW.valor_anterior
      FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    UPDATE orvik_fin.titulo_pagar SET data_vencimento = to_date(NEW.complemento, 'DDMMYYYY')
     WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  END IF;
  RETURN NEW;
END $$;

-- After a change of the occurrences: the abatement follows them; a deleted
-- date occurrence gives the title back the due date it had replaced.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.depois_de_mudar() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_linha orvik_fin.historico_ocorrencia%ROWTYPE;
  v_tipo orvik_fin.ocorrencia_pagar%ROWTYPE;
BEGIN
  IF TG_OP = 'DELETE' THEN v_linha := OLD; ELSE v_linha := NEW; END IF;
  SELECT * INTO v_tipo FROM orvik_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = v_linha.id_ocorrencia_pagar;
  IF v_tipo.atualiza_titulo IS DISTINCT FROM 1 THEN
    RETURN NULL;
  END IF;
  IF TG_OP = 'DELETE' AND v_tipo.tipo_complemento = 'D' AND OLD.valor_anterior IS NOT NULL THEN
    UPDATE orvik_fin.titulo_pagar SET data_vencimento = to_date(OLD.valor_anterior, 'DDMMYYYY')
     WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  END IF;
  IF v_tipo.tipo_complemento = 'N' THEN
    PERFORM pkg_ocorrencia_pagar.atualiza_abatimento(v_linha.sequencial_titulo_pagar);
  END IF;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS historico_ocorrencia_antes ON orvik_fin.historico_ocorrencia;
CREATE TRIGGER historico_ocorrencia_antes BEFORE INSERT OR UPDATE ON orvik_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION pkg_ocorrencia_pagar.antes_de_gravar();
DROP TRIGGER IF EXISTS historico_ocorrencia_depois ON orvik_fin.historico_ocorrencia;
CREATE TRIGGER historico_ocorrencia_depois AFTER INSERT OR UPDATE OR DELETE ON orvik_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION pkg_ocorrencia_pagar.depois_de_mudar();
