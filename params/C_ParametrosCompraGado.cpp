/*
 * Sets up the window that lists the parameters of each company and saves edits to
 * ORVIK_PEC.PARAMETROS. One constant holds the listing SQL, which adds descriptions from many
 * other tables, while the insert and update statements are put together in the constructor from
 * two column lists. valorInsert turns each column name into the expression that writes it, so both
 * statements treat empty values alike. MainTable, UPD_MainTable, DS_MainTable and the toolbar are
 * used but not created here, so they must exist once the base constructor has run. The constructor
 * also prepares two lookup queries and a read-only grid with the company code and name.
 */
#include "params/C_ParametrosCompraGado.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

namespace {

// Every parameters row with its company and the descriptions the editor shows.
const char *const kListaParametros = R"SQL(SELECT * FROM (
SELECT p.*,
       e.razao_social,
       enc.codigo_especie, enc.descricao AS descricao_especie_titulo,
       etr.codigo_especie AS codigo_especie_transf, etr.descricao AS descricao_especie_transf,
       g.codigo_grupo_icms, g.descricao AS descricao_grupo_icms,
       h.codigo_historico, h.descricao AS descricao_historico,
       ocf.descricao AS descricao_objeto_custo, oca.descricao AS desc_objeto_custo_adiant,
       nde.nome AS desc_natureza_dentro_estado, nfe.nome AS desc_natureza_fora_estado,
       ndd.nome AS desc_nat_dev_dentro_estado, ndf.nome AS desc_nat_dev_fora_estado,
       ntr.nome AS transf_fora_estado,
       cpr.descricao AS descricao_categoria_prazo, cvi.descricao AS descricao_categoria_vista,
       cco.descricao AS descricao_categoria_compl, cde.descricao AS descr_categoria_dev_entrada,
       cds.descricao AS descr_categoria_dev_saida,
       efu.descricao AS descricao_empenho_funrural, ead.descricao AS descricao_empenho_adiantamento,
       etf.descricao AS descricao_empenho_transf, eai.descricao AS descricao_empenho_adiant_icms,
       ecb.razao_social AS razao_social_empresa_cobranca,
       lcl.descricao AS etiqueta, lab.descricao AS descricao_layout_abate, lid.descricao AS descricao_layout_id,
       alm.descricao AS descricao_almoxarifado,
       tm.descricao AS descricao_tipo_movimentacao, tms.descricao AS descricao_tipo_mov_saida,
       tme.descricao AS descricao_tipo_mov_entrada, tmd.descricao AS desc_mov_dev_saida,
       tmce.descricao AS desc_mov_cl_ent, tmcs.descricao AS desc_mov_cl_sai,
       md.descricao AS descricao_motivo_desclassifica,
       op.descricao AS descricao_ocorrencia_pagar, odv.descricao AS descricao_ocorrencia_acerto,
       otf.descricao AS "Descrição Ocorrência", itf.descricao AS "Descrição Índice",
       tif.descricao AS descricao_imposto_funrural, tip.descricao AS descricao_imposto_fundepec,
       tii.descricao AS descricao_imposto_fundeinfra, tic.descricao AS desc_imposto_contribuicao_prev,
       tig.descricao AS desc_tipo_imposto_gilrat, tis.descricao AS desc_tipo_imposto_senar,
       um.descricao AS descricao_unidade_medida,
       pec.nome AS nome_pecuarista, pr.descricao AS descricao_propriedade,
       tgm.descricao AS descricao_destino_mortos, qcm.descricao AS descricao_qualidade_mortos,
       tgs.descricao AS descricao_destino_sequest, qcs.descricao AS descricao_qualidade_sequest,
       api.nome AS desc_api_class_auto_carcaca, qia.descricao AS descr_qual_padrao_carcaca,
       tfd.descricao AS fundesa_descricao_tp_imposto,
       CASE p.forma_impressao_etiqueta WHEN 'UN' THEN 'Única' WHEN 'TP' THEN 'Traseiro/PA/Dianteiro'
            WHEN 'TD' THEN 'Traseiro/Dianteiro' END AS descricao_forma_impressao_etq,
       p.funrural_pf_gilral + p.funrural_pf_contribuicao + p.funrural_pf_senar AS funrural_pf_total,
       p.funrural_pj_gilral + p.funrural_pj_contribuicao + p.funrural_pj_senar AS funrural_pj_total,
       orvik_fin.valor_indice(p.fundesa_codigo_indice, CURRENT_DATE) AS fundesa_cotacao_indice,
       CASE WHEN ifd.descricao IS NOT NULL
            THEN ifd.descricao || ' - ' || trim_scale(orvik_fin.valor_indice(p.fundesa_codigo_indice, CURRENT_DATE)) END
         AS fundesa_descricao_indice,
       COALESCE('Valor ' || ifd.cifra, 'Valor Índice') AS fundesa_descricao_indice_grid
FROM orvik_pec.parametros p
JOIN orvik_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
LEFT JOIN orvik_fin.especie_titulo enc ON enc.sequencial_especie_titulo = p.especie_nao_contabilizar
LEFT JOIN orvik_fin.especie_titulo etr ON etr.sequencial_especie_titulo = p.especie_transferencia
LEFT JOIN orvik_ven.grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms
LEFT JOIN orvik_fis.historico h ON h.id_historico = p.id_historico
LEFT JOIN orvik_ger.objeto_custo ocf ON ocf.codigo_objeto_custo = p.objeto_custo_faturamento
LEFT JOIN orvik_ger.objeto_custo oca ON oca.codigo_objeto_custo = p.objeto_custo_adiantamento
LEFT JOIN orvik_mat.natureza_operacao nde ON nde.codigo_natureza_operacao = p.natureza_dentro_estado
LEFT JOIN orvik_mat.natureza_operacao nfe ON nfe.codigo_natureza_operacao = p.natureza_fora_estado
LEFT JOIN orvik_mat.natureza_operacao ndd ON ndd.codigo_natureza_operacao = p.natureza_dev_dentro_estado
LEFT JOIN orvik_mat.natureza_operacao ndf ON ndf.codigo_natureza_operacao = p.natureza_dev_fora_estado
LEFT JOIN orvik_mat.natureza_operacao ntr ON ntr.codigo_natureza_operacao = p.natureza_transf_fora_uf
LEFT JOIN orvik_mat.categoria_nota_entrada cpr ON cpr.sequencial_categoria_entrada = p.categoria_a_prazo
LEFT JOIN orvik_mat.categoria_nota_entrada cvi ON cvi.sequencial_categoria_entrada = p.categoria_a_vista
LEFT JOIN orvik_mat.categoria_nota_entrada cco ON cco.sequencial_categoria_entrada = p.categoria_complemento
LEFT JOIN orvik_mat.categoria_nota_entrada cde ON cde.sequencial_categoria_entrada = p.categoria_devolucao_entrada
LEFT JOIN orvik_ven.categoria_pedido cds ON cds.sequencial_categoria_pedido = p.categoria_devolucao_saida
LEFT JOIN orvik_ger.empenho efu ON efu.codigo_empenho = p.empenho_funrural
LEFT JOIN orvik_ger.empenho ead ON ead.codigo_empenho = p.empenho_adiantamento
LEFT JOIN orvik_ger.empenho etf ON etf.codigo_empenho = p.empenho_transferencia
LEFT JOIN orvik_ger.empenho eai ON eai.codigo_empenho = p.empenho_adiantamento_icms
LEFT JOIN orvik_fis.empresa ecb ON ecb.codigo_empresa = p.empresa_cobranca
LEFT JOIN orvik_ven.layout_exp lcl ON lcl.id_layout_exp = p.layout_etiqueta_classificacao
LEFT JOIN orvik_ven.layout_exp lab ON lab.id_layout_exp = p.id_layout_etq_abate
LEFT JOIN orvik_ven.layout_exp lid ON lid.id_layout_exp = p.id_layout_etq_identifica_abate
LEFT JOIN orvik_mat.almoxarifado alm ON alm.codigo_almoxarifado = p.codigo_almoxarifado_padrao
LEFT JOIN orvik_mat.tipo_movimentacao tm ON tm.codigo_tipo_movimentacao = p.codigo_tipo_movimentacao
LEFT JOIN orvik_mat.tipo_movimentacao tms ON tms.codigo_tipo_movimentacao = p.tipo_movimentacao_saida
LEFT JOIN orvik_mat.tipo_movimentacao tme ON tme.codigo_tipo_movimentacao = p.tipo_movimentacao_entrada
LEFT JOIN orvik_mat.tipo_movimentacao tmd ON tmd.codigo_tipo_movimentacao = p.tipo_mov_devolucao
LEFT JOIN orvik_mat.tipo_movimentacao tmce ON tmce.codigo_tipo_movimentacao = p.tipo_movimentacao_class_ent
LEFT JOIN orvik_mat.tipo_movimentacao tmcs ON tmcs.codigo_tipo_movimentacao = p.tipo_movimentacao_class_sai
LEFT JOIN orvik_pec.motivo_desclassificacao md ON md.sigla = p.motivo_desclassifica_canaleta
LEFT JOIN orvik_fin.ocorrencia_pagar op ON op.id_ocorrencia_pagar = p.id_ocorrencia_pagar
LEFT JOIN orvik_pec.ocorrencia odv ON odv.codigo_ocorrencia = p.codigo_ocorrencia_dev_pfisica
LEFT JOIN orvik_pec.ocorrencia otf ON otf.codigo_ocorrencia = p.tfsa_codigo_ocorrencia
LEFT JOIN orvik_fin.indice itf ON itf.codigo_indice = p.tfsa_codigo_indice
LEFT JOIN orvik_fin.indice ifd ON ifd.codigo_indice = p.fundesa_codigo_indice
LEFT JOIN orvik_fis.tipo_imposto tif ON tif.codigo_tipo_imposto = p.tipo_imposto_funrural
LEFT JOIN orvik_fis.tipo_imposto tip ON tip.codigo_tipo_imposto = p.tipo_imposto_fundepec
LEFT JOIN orvik_fis.tipo_imposto tii ON tii.codigo_tipo_imposto = p.tipo_imposto_fundeinfra
LEFT JOIN orvik_fis.tipo_imposto tic ON tic.codigo_tipo_imposto = p.tipo_imposto_contribuicao_prev
LEFT JOIN orvik_fis.tipo_imposto tig ON tig.codigo_tipo_imposto = p.tipo_imposto_gilrat
LEFT JOIN orvik_fis.tipo_imposto tis ON tis.codigo_tipo_imposto = p.tipo_imposto_senar
LEFT JOIN orvik_fis.tipo_imposto tfd ON tfd.codigo_tipo_imposto = p.fundesa_codigo_tipo_imposto
LEFT JOIN orvik_mat.unidade_medida um ON um.codigo_unidade_medida = p.unidade_medida_nota_entrada
LEFT JOIN orvik_ven.entidade pec ON pec.id_entidade = p.pecuarista_ordem_recebimento
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = p.propriedade_ordem_recebimento
LEFT JOIN orvik_pec.tipificacao_gado tgm ON tgm.id_tipificacao_gado = p.tipificacao_mortos
LEFT JOIN orvik_pec.qualidade_carcaca qcm ON qcm.id_qualidade_carcaca = p.qualidade_mortos
LEFT JOIN orvik_pec.tipificacao_gado tgs ON tgs.id_tipificacao_gado = p.tipificacao_sequestro
LEFT JOIN orvik_pec.qualidade_carcaca qcs ON qcs.id_qualidade_carcaca = p.qualidade_sequestro
LEFT JOIN orvik_mat.integracao_api api ON api.id_integracao_api = p.id_api_class_auto_carcaca
LEFT JOIN orvik_pec.qualidade_carcaca qia ON qia.id_qualidade_carcaca = p.id_qualidade_carcaca_ia
) PARAMETROS
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY CODIGO_EMPRESA)SQL";

// Kept at 30 days and 0 % when left empty.
QString valorInsert(const QString &coluna)
{
    // NVL replaces only a null, so a typed 0 stays 0 while an emptied field is stored as 30. The
    // constructor uses this expression in the UPDATE as well as in the INSERT, so clearing the
    // field of an existing company also brings back 30 instead of leaving a null.
    if (coluna == QLatin1String("DIAS_LIMITE_ABATE"))
        return "NVL(:DIAS_LIMITE_ABATE, 30)";
    // The two prefixes cover six rates: CONTRIBUICAO, GILRAL and SENAR for PF and for PJ. The
    // listing adds each group of three into FUNRURAL_PF_TOTAL and FUNRURAL_PJ_TOTAL with plain +,
    // where a single null makes the whole sum null. With zeros stored, rates of 1.2, 0.1 and an
    // empty one give 1.3 instead of no total. FUNRURAL_PESSOA_FISICA and FUNRURAL_PESSOA_JURIDICA
    // do not start with these prefixes and pass through unchanged.
    if (coluna.startsWith(QLatin1String("FUNRURAL_PF_")) || coluna.startsWith(QLatin1String("FUNRURAL_PJ_")))
        return "NVL(:" + coluna + ", 0)";
    // The parameter carries the name of the column, so each entry of the list must match the name
    // of a field in the listing. An empty value goes to the database as null. A DEFAULT of the
    // table would not step in, because the column is named in the statement; a default wanted here
    // has to be written as NVL, like the two cases above.
    return ':' + coluna;
}

} // namespace

// Columns written by the INSERT, in the order in which both its column list and its VALUES list
// are built. The constructor derives the two from the same entry in the same pass, so they cannot
// drift apart and the order itself is free. A new parameter of the table added here is also picked
// up by the UPDATE, unless ColunasSomenteInsert names it too. The listing already returns it
// through p.*.
const QStringList &TCF_ParametrosCompraGado::ColunasInsert()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid and later windows reuse the same list. A name must appear once only: a repeated one
    // would put the same column twice into the INSERT, which the database rejects.
    static const QStringList colunas{
    "CODIGO_EMPRESA", "EMPENHO_TRANSFERENCIA", "ESPECIE_TRANSFERENCIA", "NATUREZA_TRANSF_FORA_UF",
    "PECUARISTA_ORDEM_RECEBIMENTO", "PROPRIEDADE_ORDEM_RECEBIMENTO", "ITENS_COMPRA_AUTOMATICO",
    "PESAGEM_RECEBIMENTO", "OBRIGATORIO_FECHAR_REC_GADO", "VALIDA_OC_MESMO_CURRAL", "IMPRIME_IMPOSTO_LIVROS",
    "APROVACAO_ORDEM_COMPRA", "DIAS_LIMITE_ABATE", "FUNCAO", "ATIVA_ALCADA_COMPRA",
    "IMPR_FRETE_COMISS_DESPESA_GTA", "LAYOUT_ACERTO", "MODELO_NPR", "OBSERVACAO_NPR",
    "TIPO_FORMULARIO_RELATORIO_SIF", "OBRIGATORIO_ENTRADA_VEICULO", "OBJETO_CUSTO_FATURAMENTO",
    "SEQUENCIAL_GRUPO_ICMS", "UNIDADE_MEDIDA_NOTA_ENTRADA", "SERIE", "IMPRIME_PAUTA_NOTA",
    "IMPRIME_DATA_ENTRADA_NOTA", "ITENS_RECEBIDO_AUTOMATICO", "DATA_ENTRADA_INFERIOR_SAIDA",
    "UTILIZA_MOTIVO_RECLASSIFICACAO", "OBRIGATORIO_DESC_ADIANTAMENTO", "IMPRIME_INSS", "GERA_ICMS_NFP",
    "UTILIZA_DESCONTO_DEFAULT_PRECO", "PERC_DESCONTO_ACERTO_PRECO", "UTILIZA_VALIDADE_OC",
    "DIAS_VALIDADE_OC", "BLOQ_NEGOCIACAO_OC_APROVADA", "IMPRIME_VALOR_FUNRURAL_NOTA",
    "IMPRIME_ADIANTAMENTO_GRUPO_FAT", "AGRUPAR_ITENS_VALOR_UNITARIO", "DESTACA_FUNRURAL_NOTA",
    "DIGITA_FUNRURAL_ORDEM_COMPRA", "DESCRICAO_FUNRURAL", "FUNRURAL_PESSOA_FISICA",
    "FUNRURAL_PESSOA_JURIDICA", "UTILIZA_ALIQUOTA_DESCONTO", "TIPO_IMPOSTO_FUNRURAL", "EMPENHO_FUNRURAL",
    "MODO_NOTA_PRODUTOR_OBS", "FUNRURAL_PF_CONTRIBUICAO", "FUNRURAL_PF_GILRAL", "FUNRURAL_PF_SENAR",
    "FUNRURAL_PJ_CONTRIBUICAO", "FUNRURAL_PJ_GILRAL", "FUNRURAL_PJ_SENAR", "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
    "TIPO_IMPOSTO_GILRAT", "TIPO_IMPOSTO_SENAR", "DESCONTAR_FUNDEPEC", "DESCRICAO_CAMPO_FUNDEPEC",
    "ALIQUOTA_FUNDEPEC", "TIPO_IMPOSTO_FUNDEPEC", "DESCONTAR_FUNDEINFRA", "DESCRICAO_CAMPO_FUNDEINFRA",
    "ALIQUOTA_FUNDEINFRA", "TIPO_IMPOSTO_FUNDEINFRA", "FORMA_CALCULO_VENCIMENTO",
    "SOMA_DEVOLUCAO_NOTA_ENTRADA", "CODIGO_OCORRENCIA_DEV_PFISICA", "OBS_OCORRENCIA_DEV_PFISICA",
    "EMPRESA_COBRANCA", "AGRUPAR_TIT_PESSOA_JURIDICA", "CATEGORIA_A_PRAZO", "CATEGORIA_A_VISTA",
    "NATUREZA_DENTRO_ESTADO", "NATUREZA_FORA_ESTADO", "CATEGORIA_COMPLEMENTO", "FINALIDADE_EMISSAO",
    "ITEM_PADRAO_NFE_COMPLEMENTO", "CODIGO_ITEM_NFE_COMPLEMENTO", "DESCRICAO_ITEM_NFE_COMPLEMENTO",
    "NATUREZA_DEV_DENTRO_ESTADO", "NATUREZA_DEV_FORA_ESTADO", "CATEGORIA_DEVOLUCAO_ENTRADA",
    "CATEGORIA_DEVOLUCAO_SAIDA", "DESTINATARIO_NF_DEVOLUCAO_PJ", "FINALIDADE_EMISSAO_DEV_VALOR",
    "TFSA_UTILIZA", "TFSA_CODIGO_OCORRENCIA", "TFSA_CODIGO_INDICE", "IMPRIME_DESPESAS_ACESSORIAS",
    "RATEAR_ICMS_ITENS", "IMPRIME_DESPESAS_ACESSORIAS_OC", "INFORMAR_ANIMAIS_MORTOS", "TIPIFICACAO_MORTOS",
    "QUALIDADE_MORTOS", "TIPIFICACAO_SEQUESTRO", "QUALIDADE_SEQUESTRO", "UTILIZA_BONIFICACAO_RCM",
    "RCM_MINIMO", "RCM_MAXIMO", "INDICE_BONIFICACAO_MIN", "INDICE_BONIFICACAO_MAX", "FUNDESA_CALCULAR",
    "FUNDESA_CODIGO_TIPO_IMPOSTO", "FUNDESA_CODIGO_INDICE", "EXIBIR_RESUMO_ABATE_DESTINO",
    "EXIBIR_RESUMO_ABATE_SEXO", "EXIBIR_RESUMO_ABATE_PESO", "EXIBIR_RESUMO_ABATE_ESPECIE",
    "EXIBIR_RESUMO_ABATE_CLASSIF", "BALANCA", "EXIBIR_MEDIA_PESAGEM_CARCACA", "GRAVA_DADOS_PORTA",
    "IMPRIME_ROMANEIO_FINAL", "AGUARDA_ESTABILIZACAO", "PORTARIA_BOLETIM_ABATE",
    "ETQ_ABATE_SEM_RASTREABILIDADE", "QUANDO_IMP_ETQ_CARCACA_ABATE", "PORTA_IMPRESSAO_ETQ_ABATE",
    "ID_LAYOUT_ETQ_ABATE", "PORTA_IMPRESSAO_ROMANEIO_ABATE", "UTILIZA_PISTOLA_CLASSIFICADORA",
    "LEITURA_ETIQUETA_PESAGEM_ABATE", "VALIDAR_ESPECIE_NEGOCIADA_OC", "ABATE_GENERO_NAO_NEGOCIADO",
    "TARA_PESAGEM_CARCACA", "TARA_PESAGEM_FETO", "REMOCAO_CUPIM", "FECHAMENTO_ESCALA_ABATE",
    "QUANTIDADE_CABECA_ABATE_HORA", "HORA_INICIO_ABATE", "LIMITE_HORAS_INICIO_ABATE",
    "INCLUIR_RASTREADO_MESMO_LOTE", "IMPRIME_SOMENTE_LOTE_INTEGRAL", "IMPRIME_PROCEDENCIA",
    "IDENTIFICACAO_EMPRESA_ESCALA", "TIPO_LOTE_ABATE", "FORMA_ESCALA_ABATE", "LOTE_ABATE_RESERVA_PECUARISTA",
    "LOCAL_RECEBIMENTO_ANIMAIS", "PESAGEM_RASTREABILIDADE", "PERMITE_ALTERAR_DIA", "OBSERVACAO_CHECAGEM_PH",
    "DATA_EMISSAO_RELATORIO", "CLASSIFICA_CARCACA_PH", "OBRIGATORIO_DATA_ABATE_TENDAL",
    "REBAIXAMENTO_PROCEDENCIA", "PERCENT_REBAIXAMENTO_LOTE", "UTILIZA_DESCLASSIFICACAO_BANDA",
    "CADASTRAR_GTA_LOTE_ABATE", "DIGITA_PH_COLETOR", "METODO_IDENTIFICA_ANIMAL_ABATE",
    "TAMANHO_CRACHA_IDENTIFICACAO", "ID_LAYOUT_ETQ_IDENTIFICA_ABATE", "MOTIVO_DESCLASSIFICA_CANALETA",
    "UTILIZA_SEQ_ESCALA_ABATE", "UTILIZA_CLASSIFICACAO_CANALETA", "MODO_DESCLASSIFICACAO_RASTREAB",
    "UTILIZA_TOLERANCIA_DESCL_IDADE", "TOLERANCIA_MES", "INFORMA_GENERO_PRIMEIRO_PONTO",
    "LIMPA_BRINCO_PRIMEIRO_PONTO", "OBRIGA_RACA_PRIMEIRO_PONTO", "EXIBIR_QUADRO_PONTO1",
    "INFORMAR_VEICULO_PONTO1", "PONTO_DESCLASS_CRONOLOGIA", "CONFIRMAR_GENERO_CLAS_FINAL",
    "PONTO_LEITURA_CRACHA_RASTREAB", "LAYOUT_ETIQUETA_CLASSIFICACAO", "MODO_CLASSIFICACAO_FINAL",
    "SOLICITA_SENHA_CLASS_FINAL", "MANTER_FOCO_CLASS_FINAL", "INFORMAR_IDADE_CLASSIF_FINAL",
    "UTILIZA_END_CLASS_FINAL", "UTILIZA_ETIQUETAS_SIMULTANEAS", "IMPRIMIR_P1_TRASEIRO",
    "IMPRIMIR_P1_DIANTEIRO", "IMPRIMIR_P1_PONTA_AGULHA", "IMPRIMIR_P2_TRASEIRO", "IMPRIMIR_P2_DIANTEIRO",
    "IMPRIMIR_P2_PONTA_AGULHA", "UTILIZA_APONTAMENTO_OCORRENCIA", "VALIDA_DESTINO_CAMARA",
    "UTILIZA_LIBERACAO_CAMARA", "EXIBIR_CARCACA_FORA_SEQUENCIA", "VALIDA_CLASSIF_FINAL_BANDA",
    "LOCAL_IMP_ETQ_RASTREABILIDADE", "UTILIZA_CLASS_AUTO_CARCACA", "ID_API_CLASS_AUTO_CARCACA",
    "ID_QUALIDADE_CARCACA_IA", "NAO_ALTERA_CLASSIF_PONTO_ANT", "HABILITADO_UE", "CODIGO_TIPO_MOVIMENTACAO",
    "TIPO_MOVIMENTACAO_SAIDA", "TIPO_MOV_DEVOLUCAO", "TIPO_MOVIMENTACAO_ENTRADA",
    "TIPO_MOVIMENTACAO_CLASS_ENT", "TIPO_MOVIMENTACAO_CLASS_SAI", "RENDIMENTO_PADRAO_CARCACA",
    "EMPENHO_ADIANTAMENTO", "OBJETO_CUSTO_ADIANTAMENTO", "EMPENHO_ADIANTAMENTO_ICMS", "ID_HISTORICO",
    "OBSERVACAO_ADICIONAL", "IMPRIME_TOT_TRIBUTO_INF_NOTA", "DESCRICAO_VALOR_PAGAR_NFE",
    "IMPRIME_VALOR_NFP_NFE", "ESPECIE_NAO_CONTABILIZAR", "QUANTIDADE_ETIQUETAS", "FORMA_IMPRESSAO_ETIQUETA",
    "PERMITE_ALTERAR_SEQ_ABATE", "COTA_ABATE_DATA_DIGITACAO", "ID_OCORRENCIA_PAGAR",
    "UTILIZA_WORKFLOW_PRECO_ACERTO", "FORMA_CONTROLE_WORKFLOW_ACERTO", "VALIDAR_COTA_OC",
    "VALIDAR_COTA_METODO", "UTILIZA_SEQ_AUTOMATICA_PONTO1", "PERMITE_ALTERAR_SEQ_LOTE",
    "TIPO_SEQUENCIA_ABATE", "UTILIZA_ORDEM_RECEBIMENTO_GADO"
    };
    return colunas;
}

// Columns that get a value when the row is created and are left out of the UPDATE, so editing an
// existing company leaves what is stored in them as it is. These names only filter the list of
// ColunasInsert; one that is missing there would be written by neither statement.
const QStringList &TCF_ParametrosCompraGado::ColunasSomenteInsert()
{
    // The constructor compares these names whole and with case, so they must be spelled exactly as
    // in ColunasInsert. A misspelled one would filter nothing and its column would slip back into
    // the UPDATE.
    static const QStringList colunas{"MODELO_NPR", "OBSERVACAO_NPR", "TIPO_SEQUENCIA_ABATE",
                                     "UTILIZA_ORDEM_RECEBIMENTO_GADO"};
    return colunas;
}

// The SQL texts are put in place before the grid is built, and nothing is opened here. Every
// pointer used without being created in this body comes from the base class, whose constructor
// runs first.
TCF_ParametrosCompraGado::TCF_ParametrosCompraGado(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_ParametrosCompraGado");
    resize(560, 420);
    // The meta object names this class, which is the context under which lupdate files the texts
    // marked with QT_TR_NOOP. The macro itself translates nothing and returns the text unchanged,
    // so the context has to travel with the text, as it does through kit.Context() for the column
    // captions below.
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Parâmetros"));

    // Decoded as UTF-8 because the SQL holds accented aliases and literals. The company is an
    // inner join, so a row without its company is not listed, while the descriptions are left
    // joins and just come back null when a code is empty or unknown. The index quotation is taken
    // at CURRENT_DATE, so the text showing it can change from one day to the next without any
    // edit.
    MainTable->SQL.SetText(QString::fromUtf8(kListaParametros));
    QStringList valores;
    QStringList atribuicoes;
    // One pass fills both lists. DIAS_LIMITE_ABATE adds "NVL(:DIAS_LIMITE_ABATE, 30)" to the
    // values and "DIAS_LIMITE_ABATE = NVL(:DIAS_LIMITE_ABATE, 30)" to the assignments. RCM_MINIMO
    // adds ":RCM_MINIMO" and "RCM_MINIMO = :RCM_MINIMO". MODELO_NPR adds only its value, since it
    // is insert-only.
    for (const QString &c : ColunasInsert()) {
        valores << valorInsert(c);
        if (!ColunasSomenteInsert().contains(c))
            atribuicoes << c + " = " + valorInsert(c);
    }
    // The statements name the table's own columns because the listing also returns joined
    // descriptions and computed totals, which have no column in PARAMETROS to be written to.
    UPD_MainTable->InsertSQL.SetText("INSERT INTO ORVIK_PEC.PARAMETROS (" + ColunasInsert().join(", ") + ")\nVALUES ("
                                     + valores.join(", ") + ")");
    // CODIGO_EMPRESA is itself among the assignments, so the row has to be found by the key it had
    // before the edit. Changing company 1 to 2 sets CODIGO_EMPRESA = 2 where it is still 1; with
    // the new value in the WHERE, the statement would look for company 2 and miss the row.
    UPD_MainTable->ModifySQL.SetText("UPDATE ORVIK_PEC.PARAMETROS SET " + atribuicoes.join(",\n  ")
                                     + "\nWHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA");
    // Finds the row by the same old key as the update. Among these three statements, deleting a
    // company's row and inserting it again is the one way to give the insert-only columns new
    // values.
    UPD_MainTable->DeleteSQL.SetText("DELETE FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA");

    // Valid ledger account of a company: an active financial commitment whose
    // code is a leaf account of the company or of its head company.
    Q_Empenho = kit.NewQuery(
        "Q_Empenho",
        "SELECT E.CODIGO_EMPENHO FROM ORVIK_GER.EMPENHO E\n"
        "WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
        "  AND EXISTS (SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL C\n"
        "              WHERE C.CONTA = E.CODIGO_EMPENHO\n"
        "                AND (C.CODIGO_EMPRESA = :EMPRESA\n"
        "                     OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
        "                                             WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
        "                AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)");

    // A category whose ATIVA is null reads as 0, the same as an inactive one. A code that does not
    // exist returns no row at all, so whoever uses the query has to tell an empty result from a 0.
    // As with Q_Empenho, the parameters are not filled here and must be set before each opening.
    Q_validaCategoriaAtiva = kit.NewQuery("Q_validaCategoriaAtiva",
                                          "SELECT NVL(ATIVA, 0) AS ATIVA FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                          "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    // The grid is for finding and choosing a company; its cells cannot be edited in place.
    DBGrid1->setReadOnly(true);
    // The column is added with an empty caption and gets its text from SetColumnCaption, together
    // with the translation context. RAZAO_SOCIAL in the next column comes from the company joined
    // in the listing, not from PARAMETROS.
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("CODIGO_EMPRESA", QString(), 70), kit.Context(), QT_TR_NOOP("Código"));
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("RAZAO_SOCIAL", QString(), 420), kit.Context(), QT_TR_NOOP("Empresa"));
    Grid = DBGrid1;
    // The cast is not checked at run time, so it relies on the base window having installed a
    // QVBoxLayout; a different layout there means changing this line too. The stretch of 1 lets
    // the grid take the height left over when the window grows.
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);

    // No listing of this window.
    B_Print->hide();
    Imprime1->setVisible(false);
    // The separator is looked up by object name among the toolbar's descendants, since no member
    // is used for it here. If the name is not found, the result is null, the step is skipped and
    // the window opens all the same. Renaming the button in the base would therefore leave the
    // separator showing without any error.
    if (auto *separador = ToolBar1->findChild<QWidget *>("ToolButton3"))
        separador->hide();
}
