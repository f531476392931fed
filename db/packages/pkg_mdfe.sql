-- Package ORVIK_FIS.PKG_MDFE: the display texts of a manifest's state,
-- emission type and issuer type; and ORVIK_NFE.CHAVE_ACESSO_CONTINGENCIA, the
-- second bar code of a note printed in security-form contingency, which the
-- manifests carrying that note send.
CREATE SCHEMA IF NOT EXISTS pkg_mdfe;

CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_situacao(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(p_situacao))
    WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
    WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'E' THEN 'Encerrada' END;
$$;

CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_forma_emissao(p_forma numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' END;
$$;

-- 1 a carrier providing the transport, 2 a carrier of its own goods, 3 a
-- carrier of its own goods on a CT-e globalised.
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_tipo_emitente(p_tipo numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_tipo WHEN 1 THEN 'Prestador de serviço de transporte' WHEN 2 THEN 'Transportador de Carga Própria'
                     WHEN 3 THEN 'Prestador de serviço de transporte - CT-e Globalizado' END;
$$;

-- The 36 digits of a note's contingency bar code: the state's code, the
-- emission type, the recipient's CNPJ or CPF (14), the note's value in cents
-- (14), 1 or 2 whether it has own ICMS and ICMS ST, the day of issue and the
-- modulo-11 check digit (weights 2 to 9 from the right; 0 when 10 or 11).
-- NULL for a note that does not exist.
CREATE OR REPLACE FUNCTION orvik_nfe.chave_acesso_contingencia(p_id_nota_fiscal numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_base  text;
BEGIN
  SELECT lpad(COALESCE(orvik.codigo_uf_ibge(e.uf), '0'), 2, '0')
      || COALESCE(n.forma_emissao, 1)::integer::text
      || lpad(right(COALESCE(NULLIF(orvik.so_numero(COALESCE(n.cnpj_cpf_dest, en.cpf_cnpj)), ''), '0'), 14), 14, '0')
      || lpad((round(COALESCE(n.valor_total, 0) * 100))::bigint::text, 14, '0')
      || CASE WHEN COALESCE(n.valor_icms, 0) > 0 THEN '1' ELSE '2' END
      || CASE WHEN COALESCE(n.valor_st, 0) > 0 THEN '1' ELSE '2' END
      || to_char(COALESCE(n.data_emissao, CURRENT_DATE), 'DD')
    INTO v_base
    FROM orvik_nfe.nota_fiscal n
    LEFT JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    LEFT JOIN orvik_ven.entidade en ON en.id_entidade = n.id_entidade
   WHERE n.id_nota_fiscal = p_id_nota_fiscal;
  RETURN v_base || orvik.digito_modulo11(v_base);
END;
$$;
