-- What the MDF-e's TX2 document reads, gathered (ORVIK_FIS.V_MDFE): the
-- manifest with its issuer (the company: CNPJ and CEP as digits, the state's
-- and the municipality's codes), the environment and the emission process's
-- version of the company's parameters, and its vehicles 1 (traction) to 4
-- side by side (ORVIK_FIS.MDFE_VEICULO). The values stay typed: the
-- document's queries format them.
DROP VIEW IF EXISTS orvik_fis.v_mdfe;

CREATE VIEW orvik_fis.v_mdfe AS
SELECT m.*,
       substr(m.chave_acesso, 44, 1) chave_acesso_digito,
       COALESCE(pv.identificacao_ambiente_nfe, 2) tipo_ambiente,
       orvik.codigo_uf_ibge(e.uf) emitente_uf_codigo_ibge,
       NULLIF(regexp_replace(COALESCE(e.cgc, ''), '[^0-9]', '', 'g'), '') emitente_cnpj,
       NULLIF(regexp_replace(COALESCE(e.inscricao_estadual, ''), '[^0-9]', '', 'g'), '') emitente_inscricao_estadual,
       e.razao_social emitente_razao_social, e.nome_fantasia emitente_nome_fantasia,
       e.endereco emitente_endereco, e.numero emitente_endereco_numero, CAST(NULL AS varchar) emitente_complemento,
       e.bairro emitente_bairro,
       (SELECT ci.codigo_municipio_ibge FROM orvik_fin.cidade ci
         WHERE ci.uf = e.uf AND upper(ci.descricao) = upper(e.cidade) ORDER BY ci.id_cidade LIMIT 1)
         emitente_municipio_codigo,
       e.cidade emitente_municipio_nome, e.cep emitente_cep, e.uf emitente_uf,
       NULLIF(regexp_replace(COALESCE(e.fone, ''), '[^0-9]', '', 'g'), '') emitente_fone,
       COALESCE(e.mail_faturamento_saida, e.email_financeiro) emitente_email,
       COALESCE(m.processo_emissao_versao, pv.versao_processo_emissao_nfe) versao_processo,
       v1.codigo veiculo1_codigo, v1.placa veiculo1_placa, v1.tara veiculo1_tara,
       v1.capacidade_kg veiculo1_capacidadekg, v1.capacidade_m3 veiculo1_capacidadem3,
       v1.tipo_rodado veiculo1_tipo_rodado, v1.tipo_carroceria veiculo1_tipo_carroceria, v1.uf veiculo1_uf,
       COALESCE(v1.outro_proprietario, 0) veiculo1_outro_proprietario, v1.proprietario_tipo veiculo1_proprietario_tipo,
       v1.proprietario_cpf_cnpj veiculo1_proprietario_cpf_cnpj, v1.proprietario_rntrc veiculo1_proprietario_rntrc,
       v1.proprietario_nome veiculo1_proprietario_nome, v1.proprietario_ie veiculo1_proprietario_ie,
       v1.proprietario_uf veiculo1_proprietario_uf,
       v2.codigo veiculo2_codigo, v2.placa veiculo2_placa, v2.tara veiculo2_tara,
       v2.capacidade_kg veiculo2_capacidadekg, v2.capacidade_m3 veiculo2_capacidadem3,
       v2.tipo_carroceria veiculo2_tipo_carroceria, v2.uf veiculo2_uf,
       COALESCE(v2.outro_proprietario, 0) veiculo2_outro_proprietario, v2.proprietario_tipo veiculo2_proprietario_tipo,
       v2.proprietario_cpf_cnpj veiculo2_proprietario_cpf_cnpj, v2.proprietario_rntrc veiculo2_proprietario_rntrc,
       v2.proprietario_nome veiculo2_proprietario_nome, v2.proprietario_ie veiculo2_proprietario_ie,
       v2.proprietario_uf veiculo2_proprietario_uf,
       v3.codigo veiculo3_codigo, v3.placa veiculo3_placa, v3.tara veiculo3_tara,
       v3.capacidade_kg veiculo3_capacidadekg, v3.capacidade_m3 veiculo3_capacidadem3,
       v3.tipo_carroceria veiculo3_tipo_carroceria, v3.uf veiculo3_uf,
       COALESCE(v3.outro_proprietario, 0) veiculo3_outro_proprietario, v3.proprietario_tipo veiculo3_proprietario_tipo,
       v3.proprietario_cpf_cnpj veiculo3_proprietario_cpf_cnpj, v3.proprietario_rntrc veiculo3_proprietario_rntrc,
       v3.proprietario_nome veiculo3_proprietario_nome, v3.proprietario_ie veiculo3_proprietario_ie,
       v3.proprietario_uf veiculo3_proprietario_uf,
       v4.codigo veiculo4_codigo, v4.placa veiculo4_placa, v4.tara veiculo4_tara,
       v4.capacidade_kg veiculo4_capacidadekg, v4.capacidade_m3 veiculo4_capacidadem3,
       v4.tipo_carroceria veiculo4_tipo_carroceria, v4.uf veiculo4_uf,
       COALESCE(v4.outro_proprietario, 0) veiculo4_outro_proprietario, v4.proprietario_tipo veiculo4_proprietario_tipo,
       v4.proprietario_cpf_cnpj veiculo4_proprietario_cpf_cnpj, v4.proprietario_rntrc veiculo4_proprietario_rntrc,
       v4.proprietario_nome veiculo4_proprietario_nome, v4.proprietario_ie veiculo4_proprietario_ie,
       v4.proprietario_uf veiculo4_proprietario_uf
  FROM orvik_fis.mdfe m
  LEFT JOIN orvik_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
  LEFT JOIN orvik_ven.parametros pv ON pv.codigo_empresa = m.codigo_empresa
  LEFT JOIN orvik_fis.mdfe_veiculo v1 ON v1.id_mdfe = m.id_mdfe AND v1.ordem = 1
  LEFT JOIN orvik_fis.mdfe_veiculo v2 ON v2.id_mdfe = m.id_mdfe AND v2.ordem = 2
  LEFT JOIN orvik_fis.mdfe_veiculo v3 ON v3.id_mdfe = m.id_mdfe AND v3.ordem = 3
  LEFT JOIN orvik_fis.mdfe_veiculo v4 ON v4.id_mdfe = m.id_mdfe AND v4.ordem = 4;
