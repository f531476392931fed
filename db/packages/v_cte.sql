-- What the CT-e's TX2 document reads, gathered (ORVIK_FIS.V_CTE): the CT-e
-- with its layout version, its emitter (the company) and the company's
-- e-document parameters, the service's start and end cities and its parties,
-- each with the address the document names (ORVIK_FIS.V_CTE_ENTIDADE). TOMA_*
-- is the party that takes the service (TOMADOR_PAPEL). The values stay typed:
-- the document's queries format them.

DROP VIEW IF EXISTS orvik_fis.v_cte_docanterior;
DROP VIEW IF EXISTS orvik_fis.v_cte;
DROP VIEW IF EXISTS orvik_fis.v_cte_entidade;

-- An entity as a CT-e party: CNPJ of a company or CPF of a person (digits),
-- state registration ("ISENTO" kept, else digits), the municipality code of
-- its city (ORVIK_FIN.CIDADE by state and name), country (1058 BRASIL when
-- none) and its first billing e-mail.
CREATE VIEW orvik_fis.v_cte_entidade AS
SELECT en.id_entidade, en.nome razao_social, en.fantasia,
       CASE WHEN COALESCE(en.tipo_entidade, 'J') <> 'F'
            THEN NULLIF(regexp_replace(COALESCE(en.cpf_cnpj, ''), '[^0-9]', '', 'g'), '') END cnpj,
       CASE WHEN en.tipo_entidade = 'F'
            THEN NULLIF(regexp_replace(COALESCE(en.cpf_cnpj, ''), '[^0-9]', '', 'g'), '') END cpf,
       CASE WHEN upper(trim(en.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE NULLIF(regexp_replace(COALESCE(en.rg_inscricao, ''), '[^0-9]', '', 'g'), '') END ie,
       COALESCE(en.nao_contribuinte_icms, 0) nao_contribuinte_icms,
       NULLIF(regexp_replace(COALESCE(en.fone, ''), '[^0-9]', '', 'g'), '') fone,
       en.endereco, en.numero, CAST(NULL AS varchar) complemento, en.bairro,
       (SELECT ci.codigo_municipio_ibge FROM orvik_fin.cidade ci
         WHERE ci.uf = en.uf AND upper(ci.descricao) = upper(en.cidade) ORDER BY ci.id_cidade LIMIT 1) cmun,
       en.cidade, en.uf, NULLIF(regexp_replace(COALESCE(en.cep, ''), '[^0-9]', '', 'g'), '') cep,
       COALESCE(pa.codigo_bacen, 1058) cpais, COALESCE(pa.nome, 'BRASIL') xpais,
       (SELECT min(m.email) FROM orvik_ven.entidade_email m
         WHERE m.id_entidade = en.id_entidade AND m.tipo_mail = 'FA') email
  FROM orvik_ven.entidade en
  LEFT JOIN orvik_fis.pais pa ON pa.id_pais = en.id_pais;

CREATE VIEW orvik_fis.v_cte AS
WITH c AS (
  SELECT ct.*,
         COALESCE(NULLIF(trim(ct.versao_modal), ''), trim(pn.versao_modal_cte)) versao_layout,
         CASE ct.tomador_papel WHEN 0 THEN ct.id_entidade_remetente WHEN 1 THEN ct.id_entidade_expedidor
                               WHEN 2 THEN ct.id_entidade_recebedor WHEN 3 THEN ct.id_entidade_destinatario
                               WHEN 4 THEN ct.id_entidade_tomador END id_entidade_toma
    FROM orvik_fis.cte ct
    LEFT JOIN orvik_nfe.parametros pn ON pn.codigo_empresa = ct.codigo_empresa
)
SELECT c.*,
       -- the emitter
       emp.razao_social emitente_razao_social, emp.nome_fantasia emitente_fantasia,
       NULLIF(regexp_replace(COALESCE(emp.cgc, ''), '[^0-9]', '', 'g'), '') emitente_cnpj,
       NULLIF(regexp_replace(COALESCE(emp.inscricao_estadual, ''), '[^0-9]', '', 'g'), '') emitente_ie,
       emp.endereco emitente_endereco, emp.numero emitente_numero, emp.bairro emitente_bairro,
       (SELECT ci.codigo_municipio_ibge FROM orvik_fin.cidade ci
         WHERE ci.uf = emp.uf AND upper(ci.descricao) = upper(emp.cidade) ORDER BY ci.id_cidade LIMIT 1) emitente_cmun,
       emp.cidade emitente_cidade, emp.uf emitente_uf,
       NULLIF(regexp_replace(COALESCE(emp.cep, ''), '[^0-9]', '', 'g'), '') emitente_cep,
       NULLIF(regexp_replace(COALESCE(emp.fone, ''), '[^0-9]', '', 'g'), '') emitente_fone,
       est.codigo_orgao_sefaz emitente_cuf,
       -- the company's e-document parameters
       pv.identificacao_ambiente_nfe ambiente, pv.versao_processo_emissao_nfe versao_processo,
       pn.regime_tributario, pn.resp_tecnico_cnpj, pn.resp_tecnico_contato, pn.resp_tecnico_email,
       pn.resp_tecnico_fone, COALESCE(pn.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,
       pn.id_csrt_resp_tecnico,
       -- where the service starts and ends
       ini.codigo_municipio_ibge inicio_cmun, ini.descricao inicio_cidade, ini.uf inicio_uf,
       fim.codigo_municipio_ibge fim_cmun, fim.descricao fim_cidade, fim.uf fim_uf,
       -- the CT-e this one substitutes: its taker's role and entity
       sub.tomador_papel substituido_tomador_papel, sub.id_entidade_toma substituido_id_entidade_toma,
       -- the parties
       e0.id_entidade remetente_id_entidade,
       e0.razao_social remetente_razao_social,
       e0.fantasia remetente_fantasia,
       e0.cnpj remetente_cnpj,
       e0.cpf remetente_cpf,
       e0.ie remetente_ie,
       e0.nao_contribuinte_icms remetente_nao_contribuinte_icms,
       e0.fone remetente_fone,
       e0.endereco remetente_endereco,
       e0.numero remetente_numero,
       e0.complemento remetente_complemento,
       e0.bairro remetente_bairro,
       e0.cmun remetente_cmun,
       e0.cidade remetente_cidade,
       e0.uf remetente_uf,
       e0.cep remetente_cep,
       e0.cpais remetente_cpais,
       e0.xpais remetente_xpais,
       e0.email remetente_email,
       e1.id_entidade expedidor_id_entidade,
       e1.razao_social expedidor_razao_social,
       e1.fantasia expedidor_fantasia,
       e1.cnpj expedidor_cnpj,
       e1.cpf expedidor_cpf,
       e1.ie expedidor_ie,
       e1.nao_contribuinte_icms expedidor_nao_contribuinte_icms,
       e1.fone expedidor_fone,
       e1.endereco expedidor_endereco,
       e1.numero expedidor_numero,
       e1.complemento expedidor_complemento,
       e1.bairro expedidor_bairro,
       e1.cmun expedidor_cmun,
       e1.cidade expedidor_cidade,
       e1.uf expedidor_uf,
       e1.cep expedidor_cep,
       e1.cpais expedidor_cpais,
       e1.xpais expedidor_xpais,
       e1.email expedidor_email,
       e2.id_entidade recebedor_id_entidade,
       e2.razao_social recebedor_razao_social,
       e2.fantasia recebedor_fantasia,
       e2.cnpj recebedor_cnpj,
       e2.cpf recebedor_cpf,
       e2.ie recebedor_ie,
       e2.nao_contribuinte_icms recebedor_nao_contribuinte_icms,
       e2.fone recebedor_fone,
       e2.endereco recebedor_endereco,
       e2.numero recebedor_numero,
       e2.complemento recebedor_complemento,
       e2.bairro recebedor_bairro,
       e2.cmun recebedor_cmun,
       e2.cidade recebedor_cidade,
       e2.uf recebedor_uf,
       e2.cep recebedor_cep,
       e2.cpais recebedor_cpais,
       e2.xpais recebedor_xpais,
       e2.email recebedor_email,
       e3.id_entidade destinatario_id_entidade,
       e3.razao_social destinatario_razao_social,
       e3.fantasia destinatario_fantasia,
       e3.cnpj destinatario_cnpj,
       e3.cpf destinatario_cpf,
       e3.ie destinatario_ie,
       e3.nao_contribuinte_icms destinatario_nao_contribuinte_icms,
       e3.fone destinatario_fone,
       e3.endereco destinatario_endereco,
       e3.numero destinatario_numero,
       e3.complemento destinatario_complemento,
       e3.bairro destinatario_bairro,
       e3.cmun destinatario_cmun,
       e3.cidade destinatario_cidade,
       e3.uf destinatario_uf,
       e3.cep destinatario_cep,
       e3.cpais destinatario_cpais,
       e3.xpais destinatario_xpais,
       e3.email destinatario_email,
       e4.id_entidade tomador_id_entidade,
       e4.razao_social tomador_razao_social,
       e4.fantasia tomador_fantasia,
       e4.cnpj tomador_cnpj,
       e4.cpf tomador_cpf,
       e4.ie tomador_ie,
       e4.nao_contribuinte_icms tomador_nao_contribuinte_icms,
       e4.fone tomador_fone,
       e4.endereco tomador_endereco,
       e4.numero tomador_numero,
       e4.complemento tomador_complemento,
       e4.bairro tomador_bairro,
       e4.cmun tomador_cmun,
       e4.cidade tomador_cidade,
       e4.uf tomador_uf,
       e4.cep tomador_cep,
       e4.cpais tomador_cpais,
       e4.xpais tomador_xpais,
       e4.email tomador_email,
       e5.id_entidade entrega_id_entidade,
       e5.razao_social entrega_razao_social,
       e5.fantasia entrega_fantasia,
       e5.cnpj entrega_cnpj,
       e5.cpf entrega_cpf,
       e5.ie entrega_ie,
       e5.nao_contribuinte_icms entrega_nao_contribuinte_icms,
       e5.fone entrega_fone,
       e5.endereco entrega_endereco,
       e5.numero entrega_numero,
       e5.complemento entrega_complemento,
       e5.bairro entrega_bairro,
       e5.cmun entrega_cmun,
       e5.cidade entrega_cidade,
       e5.uf entrega_uf,
       e5.cep entrega_cep,
       e5.cpais entrega_cpais,
       e5.xpais entrega_xpais,
       e5.email entrega_email,
       e6.id_entidade toma_id_entidade,
       e6.razao_social toma_razao_social,
       e6.fantasia toma_fantasia,
       e6.cnpj toma_cnpj,
       e6.cpf toma_cpf,
       e6.ie toma_ie,
       e6.nao_contribuinte_icms toma_nao_contribuinte_icms,
       e6.fone toma_fone,
       e6.endereco toma_endereco,
       e6.numero toma_numero,
       e6.complemento toma_complemento,
       e6.bairro toma_bairro,
       e6.cmun toma_cmun,
       e6.cidade toma_cidade,
       e6.uf toma_uf,
       e6.cep toma_cep,
       e6.cpais toma_cpais,
       e6.xpais toma_xpais,
       e6.email toma_email
  FROM c
  LEFT JOIN orvik_fis.empresa emp ON emp.codigo_empresa = c.codigo_empresa
  LEFT JOIN orvik_mat.estado est ON est.uf = emp.uf
  LEFT JOIN orvik_ven.parametros pv ON pv.codigo_empresa = c.codigo_empresa
  LEFT JOIN orvik_nfe.parametros pn ON pn.codigo_empresa = c.codigo_empresa
  LEFT JOIN orvik_fin.cidade ini ON ini.id_cidade = c.id_cidade_inicio
  LEFT JOIN orvik_fin.cidade fim ON fim.id_cidade = c.id_cidade_fim
  LEFT JOIN LATERAL (
    SELECT s.tomador_papel,
           CASE s.tomador_papel WHEN 0 THEN s.id_entidade_remetente WHEN 1 THEN s.id_entidade_expedidor
                                WHEN 2 THEN s.id_entidade_recebedor WHEN 3 THEN s.id_entidade_destinatario
                                WHEN 4 THEN s.id_entidade_tomador END id_entidade_toma
      FROM orvik_fis.cte s
     WHERE s.chave_acesso = c.chave_cte_substituido
     ORDER BY s.id_cte LIMIT 1) sub ON true
  LEFT JOIN orvik_fis.v_cte_entidade e0 ON e0.id_entidade = c.id_entidade_remetente
  LEFT JOIN orvik_fis.v_cte_entidade e1 ON e1.id_entidade = c.id_entidade_expedidor
  LEFT JOIN orvik_fis.v_cte_entidade e2 ON e2.id_entidade = c.id_entidade_recebedor
  LEFT JOIN orvik_fis.v_cte_entidade e3 ON e3.id_entidade = c.id_entidade_destinatario
  LEFT JOIN orvik_fis.v_cte_entidade e4 ON e4.id_entidade = c.id_entidade_tomador
  LEFT JOIN orvik_fis.v_cte_entidade e5 ON e5.id_entidade = c.id_entidade_local_entrega
  LEFT JOIN orvik_fis.v_cte_entidade e6 ON e6.id_entidade = c.id_entidade_toma;

-- The previous transport documents of a CT-e (ORVIK_FIS.V_CTE_DOCANTERIOR):
-- those of its trip orders, with the order's issuer role, or, for a CT-e
-- without trip order, its own; ORDEM keeps their order.
CREATE VIEW orvik_fis.v_cte_docanterior AS
SELECT cv.id_cte, vd.chave_acesso, vp.papel_emissor_doc_anterior, 0 origem, vd.id_viagem_pedido_docanterior ordem
  FROM orvik_fis.cte_viagem cv
  JOIN orvik_fis.cte_viagem_pedido vp ON vp.id_cte_viagem = cv.id_cte_viagem
  JOIN orvik_fis.viagem_pedido_docanterior vd
    ON vd.id_cte_viagem = vp.id_cte_viagem AND vd.sequencial_pedido = vp.sequencial_pedido
UNION ALL
SELECT d.id_cte, d.chave_acesso, CAST(NULL AS numeric), 1, d.id_cte_docanterior
  FROM orvik_fis.cte_docanterior d
 WHERE NOT EXISTS (SELECT 1 FROM orvik_fis.cte_viagem cv
                     JOIN orvik_fis.cte_viagem_pedido vp ON vp.id_cte_viagem = cv.id_cte_viagem
                    WHERE cv.id_cte = d.id_cte);
