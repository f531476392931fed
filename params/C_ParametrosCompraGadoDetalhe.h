/*
 * Declares the window in which one parameters row and its child lists are edited. Parameter fields
 * reach their controls through DS_Parametros, with Coluna making the binding from a column name,
 * while a child list has a query, data source and grid of its own. The private Cria methods split
 * the building into steps that receive the same kind of FormKit and share their results through
 * the members. Except for DS_Parametros the pointers start null, so a source or page must exist
 * before anything is attached to it.
 */
#pragma once
// The parameters editor's controls: a company strip and the tabs "Geral",
// "Faturamento", "Abate", "Adiantamento" and "Observações Nota Entrada".
// Its data controls edit the list's current row (DS_Parametros); the child
// lists have their own queries. Controls are named after the column they
// edit: DBEdit_<COLUMN> with its lookup button B_<COLUMN> and the description
// DBText_<DESCRIPTION COLUMN>, DBCheck_, DBRadio_, DBMemo_, DBLookup_, DBCombo_.
#include "framework/ui/U_DetailGrid5.h"

#include <QStringList>

// CheckBox_ValorAdicionalFrete is a plain Qt check box, unlike the TDBCheckBox members. Ticking it
// changes nothing in the parameters row by itself, so code that depends on it must read and set
// its state explicitly.
class QCheckBox;
class QGroupBox;
class QLabel;
// QFrame and orvik::SpeedButton are used below but not declared in these lists; their declarations
// arrive through the included headers. Dropping or slimming the base class include would therefore
// stop this header from compiling.
class QTabWidget;

namespace orvik {
// Coluna returns Bind by value, which a declaration may do while the type is still incomplete. A
// source file that defines or calls Coluna needs the full definition, as does one that calls
// through the control pointers below.
struct Bind;
class FormKit;
class DataSource;
class Query;
class UpdateSql;
class TDBEdit;
class TDBText;
class TDBCheckBox;
class TDBRadioGroup;
class TDBMemo;
class TDBLookupComboBox;
class TDBComboBox;
// RG_IdentificacaoEmpresa uses this type and not TDBRadioGroup, so it stands outside the DBRadio_
// naming rule and its name gives no column. Do not pass over it when following values between the
// window and the row.
class TRadioGroup;
class TcxGrid;
class TcxGridTableView;
class TcxGridColumn;
}

// The controls are public members, so code outside the class can use them by name, and renaming or
// removing one can reach further than this class. They are raw pointers: widgets parented to this
// window are deleted with it by Qt, and a copy kept elsewhere would then dangle. A new parameter
// needs a member here, its creation in the matching Cria method and a column in the row.
class TCF_ParametrosCompraGadoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Parametros: the data source of the list's parameters row.
    TCF_ParametrosCompraGadoDetalhe(QWidget *owner, orvik::DataSource *Parametros);

    // The one pointer without a null initializer: until the constructor sets it, its value is
    // indeterminate and a null test proves nothing. It must be set before the first Coluna binding
    // is made. The source comes from the caller, and a raw pointer does not notice if that object
    // is destroyed first.
    orvik::DataSource *DS_Parametros;

    // TDBEdit
    orvik::TDBEdit *DBEdit_CODIGO_EMPRESA = nullptr, *DBEdit_EMPENHO_TRANSFERENCIA = nullptr;
    // The suffix ties an edit to its button: CODIGO_ESPECIE_TRANSF gives
    // DBEdit_CODIGO_ESPECIE_TRANSF and B_CODIGO_ESPECIE_TRANSF. The description is a different
    // column, DESCRICAO_ESPECIE_TRANSF, so its control cannot be found by changing the prefix
    // alone.
    orvik::TDBEdit *DBEdit_CODIGO_ESPECIE_TRANSF = nullptr;
    orvik::TDBEdit *DBEdit_NATUREZA_TRANSF_FORA_UF = nullptr, *DBEdit_PECUARISTA_ORDEM_RECEBIMENTO = nullptr;
    orvik::TDBEdit *DBEdit_PROPRIEDADE_ORDEM_RECEBIMENTO = nullptr;
    // These two columns have no B_ or DBText_ member of the same name, so they are plain entry
    // fields. Code that walks the edits and expects a lookup button for each would fail on fields
    // like these.
    orvik::TDBEdit *DBEdit_DIAS_LIMITE_ABATE = nullptr, *DBEdit_FUNCAO = nullptr;
    orvik::TDBEdit *DBEdit_OBJETO_CUSTO_FATURAMENTO = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_GRUPO_ICMS = nullptr, *DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    // DIAS_VALIDADE_OC and the tick DBCheck_UTILIZA_VALIDADE_OC are separate columns. Changing one
    // leaves the other as it was unless code updates both: with 10 days entered, removing the tick
    // does not by itself blank the 10.
    orvik::TDBEdit *DBEdit_PERC_DESCONTO_ACERTO_PRECO = nullptr, *DBEdit_DIAS_VALIDADE_OC = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO_CAMPO_FUNDEPEC = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_FUNDEPEC = nullptr, *DBEdit_TIPO_IMPOSTO_FUNDEPEC = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO_CAMPO_FUNDEINFRA = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_FUNDEINFRA = nullptr, *DBEdit_TIPO_IMPOSTO_FUNDEINFRA = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA = nullptr;
    orvik::TDBEdit *DBEdit_OBS_OCORRENCIA_DEV_PFISICA = nullptr, *DBEdit_EMPRESA_COBRANCA = nullptr;
    orvik::TDBEdit *DBEdit_TIPIFICACAO_MORTOS = nullptr;
    orvik::TDBEdit *DBEdit_QUALIDADE_MORTOS = nullptr, *DBEdit_TIPIFICACAO_SEQUESTRO = nullptr;
    orvik::TDBEdit *DBEdit_QUALIDADE_SEQUESTRO = nullptr;
    // The two limits are separate columns behind separate controls, so during editing the minimum
    // can pass the maximum for a while: going from 10-20 to 30-40 starting with the minimum gives
    // 30-20 in between. A check that spans both belongs where the row is complete, not on leaving
    // one field.
    orvik::TDBEdit *DBEdit_RCM_MINIMO = nullptr, *DBEdit_RCM_MAXIMO = nullptr;
    orvik::TDBEdit *DBEdit_INDICE_BONIFICACAO_MIN = nullptr;
    orvik::TDBEdit *DBEdit_INDICE_BONIFICACAO_MAX = nullptr, *DBEdit_FUNDESA_CODIGO_INDICE = nullptr;
    orvik::TDBEdit *DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO_FUNRURAL = nullptr, *DBEdit_FUNRURAL_PESSOA_FISICA = nullptr;
    orvik::TDBEdit *DBEdit_FUNRURAL_PESSOA_JURIDICA = nullptr;
    orvik::TDBEdit *DBEdit_TIPO_IMPOSTO_FUNRURAL = nullptr, *DBEdit_EMPENHO_FUNRURAL = nullptr;
    orvik::TDBEdit *DBEdit_TIPO_IMPOSTO_CONTRIBUICAO_PREV = nullptr;
    orvik::TDBEdit *DBEdit_TIPO_IMPOSTO_GILRAT = nullptr, *DBEdit_TIPO_IMPOSTO_SENAR = nullptr;
    orvik::TDBEdit *DBEdit_CATEGORIA_A_PRAZO = nullptr;
    orvik::TDBEdit *DBEdit_CATEGORIA_A_VISTA = nullptr, *DBEdit_NATUREZA_DENTRO_ESTADO = nullptr;
    orvik::TDBEdit *DBEdit_NATUREZA_FORA_ESTADO = nullptr;
    // Code and description of this item are both edits, on CODIGO_ITEM_NFE_COMPLEMENTO and
    // DESCRICAO_ITEM_NFE_COMPLEMENTO, and there is no B_ button for the code. The description is
    // thus not shown through a DBText_ as it is for most lookup codes.
    orvik::TDBEdit *DBEdit_CATEGORIA_COMPLEMENTO = nullptr, *DBEdit_CODIGO_ITEM_NFE_COMPLEMENTO = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO_ITEM_NFE_COMPLEMENTO = nullptr;
    orvik::TDBEdit *DBEdit_NATUREZA_DEV_DENTRO_ESTADO = nullptr, *DBEdit_NATUREZA_DEV_FORA_ESTADO = nullptr;
    orvik::TDBEdit *DBEdit_CATEGORIA_DEVOLUCAO_ENTRADA = nullptr;
    orvik::TDBEdit *DBEdit_CATEGORIA_DEVOLUCAO_SAIDA = nullptr, *DBEdit_BALANCA = nullptr;
    orvik::TDBEdit *DBEdit_ID_LAYOUT_ETQ_ABATE = nullptr;
    orvik::TDBEdit *DBEdit_TARA_PESAGEM_CARCACA = nullptr, *DBEdit_TARA_PESAGEM_FETO = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE_CABECA_ABATE_HORA = nullptr;
    orvik::TDBEdit *DBEdit_HORA_INICIO_ABATE = nullptr, *DBEdit_LIMITE_HORAS_INICIO_ABATE = nullptr;
    orvik::TDBEdit *DBEdit_IDENTIFICACAO_EMPRESA_ESCALA = nullptr;
    orvik::TDBEdit *DBEdit_LOCAL_RECEBIMENTO_ANIMAIS = nullptr, *DBEdit_CODIGO_TIPO_MOVIMENTACAO = nullptr;
    orvik::TDBEdit *DBEdit_TIPO_MOVIMENTACAO_SAIDA = nullptr;
    orvik::TDBEdit *DBEdit_TIPO_MOV_DEVOLUCAO = nullptr, *DBEdit_TIPO_MOVIMENTACAO_ENTRADA = nullptr;
    orvik::TDBEdit *DBEdit_TIPO_MOVIMENTACAO_CLASS_ENT = nullptr;
    orvik::TDBEdit *DBEdit_TIPO_MOVIMENTACAO_CLASS_SAI = nullptr, *DBEdit_RENDIMENTO_PADRAO_CARCACA = nullptr;
    orvik::TDBEdit *DBEdit_PERCENT_REBAIXAMENTO_LOTE = nullptr;
    orvik::TDBEdit *DBEdit_TAMANHO_CRACHA_IDENTIFICACAO = nullptr;
    orvik::TDBEdit *DBEdit_ID_LAYOUT_ETQ_IDENTIFICA_ABATE = nullptr;
    orvik::TDBEdit *DBEdit_MOTIVO_DESCLASSIFICA_CANALETA = nullptr;
    orvik::TDBEdit *DBEdit_TOLERANCIA_MES = nullptr, *DBEdit_LAYOUT_ETIQUETA_CLASSIFICACAO = nullptr;
    orvik::TDBEdit *DBEdit_ID_API_CLASS_AUTO_CARCACA = nullptr;
    orvik::TDBEdit *DBEdit_ID_QUALIDADE_CARCACA_IA = nullptr, *DBEdit_EMPENHO_ADIANTAMENTO = nullptr;
    orvik::TDBEdit *DBEdit_OBJETO_CUSTO_ADIANTAMENTO = nullptr;
    orvik::TDBEdit *DBEdit_EMPENHO_ADIANTAMENTO_ICMS = nullptr, *DBEdit_CODIGO_HISTORICO = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO_VALOR_PAGAR_NFE = nullptr;
    orvik::TDBEdit *DBEdit_TFSA_CODIGO_OCORRENCIA = nullptr, *DBEdit_TFSA_CODIGO_INDICE = nullptr;
    // The PF and PJ groups have the same four suffixes, CONTRIBUICAO, GILRAL, SENAR and TOTAL,
    // which makes eight controls. Keep the spelling GILRAL here even though the tax type column is
    // GILRAT: the suffix follows the column name, so changing it would part the control from its
    // field.
    orvik::TDBEdit *DBEdit_FUNRURAL_PF_CONTRIBUICAO = nullptr;
    orvik::TDBEdit *DBEdit_FUNRURAL_PF_GILRAL = nullptr, *DBEdit_FUNRURAL_PF_SENAR = nullptr;
    orvik::TDBEdit *DBEdit_FUNRURAL_PF_TOTAL = nullptr;
    orvik::TDBEdit *DBEdit_FUNRURAL_PJ_CONTRIBUICAO = nullptr, *DBEdit_FUNRURAL_PJ_GILRAL = nullptr;
    orvik::TDBEdit *DBEdit_FUNRURAL_PJ_SENAR = nullptr;
    orvik::TDBEdit *DBEdit_FUNRURAL_PJ_TOTAL = nullptr, *DBEdit_TIPO_IMPOSTO_FUNRURAL2 = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2 = nullptr;
    // For the CONTRIBUICAO_PREV, GILRAT and SENAR tax types the description sits in a TDBEdit, not
    // in a TDBText as the naming rule suggests. Code that handles descriptions by type or by the
    // DBText_ prefix passes over these.
    orvik::TDBEdit *DBEdit_DESC_IMPOSTO_CONTRIBUICAO_PREV = nullptr;
    orvik::TDBEdit *DBEdit_DESC_TIPO_IMPOSTO_GILRAT = nullptr, *DBEdit_DESC_TIPO_IMPOSTO_SENAR = nullptr;
    // TDBText
    orvik::TDBText *DBText_RAZAO_SOCIAL = nullptr, *DBText_DESCRICAO_EMPENHO_TRANSF = nullptr;
    orvik::TDBText *DBText_DESCRICAO_ESPECIE_TRANSF = nullptr;
    orvik::TDBText *DBText_TRANSF_FORA_ESTADO = nullptr, *DBText_NOME_PECUARISTA = nullptr;
    orvik::TDBText *DBText_DESCRICAO_PROPRIEDADE = nullptr;
    orvik::TDBText *DBText_DESCRICAO_OBJETO_CUSTO = nullptr, *DBText_DESCRICAO_GRUPO_ICMS = nullptr;
    orvik::TDBText *DBText_DESCRICAO_UNIDADE_MEDIDA = nullptr;
    orvik::TDBText *DBText_DESCRICAO_IMPOSTO_FUNDEPEC = nullptr;
    orvik::TDBText *DBText_DESCRICAO_IMPOSTO_FUNDEINFRA = nullptr;
    orvik::TDBText *DBText_DESCRICAO_OCORRENCIA_ACERTO = nullptr;
    orvik::TDBText *DBText_RAZAO_SOCIAL_EMPRESA_COBRANCA = nullptr;
    orvik::TDBText *DBText_DESCRICAO_DESTINO_MORTOS = nullptr, *DBText_DESCRICAO_QUALIDADE_MORTOS = nullptr;
    orvik::TDBText *DBText_DESCRICAO_DESTINO_SEQUEST = nullptr, *DBText_DESCRICAO_QUALIDADE_SEQUEST = nullptr;
    orvik::TDBText *DBText_FUNDESA_DESCRICAO_INDICE = nullptr;
    orvik::TDBText *DBText_FUNDESA_DESCRICAO_TP_IMPOSTO = nullptr;
    orvik::TDBText *DBText_DESCRICAO_IMPOSTO_FUNRURAL = nullptr, *DBText_DESCRICAO_EMPENHO_FUNRURAL = nullptr;
    orvik::TDBText *DBText_DESCRICAO_CATEGORIA_PRAZO = nullptr, *DBText_DESCRICAO_CATEGORIA_VISTA = nullptr;
    orvik::TDBText *DBText_DESC_NATUREZA_DENTRO_ESTADO = nullptr;
    orvik::TDBText *DBText_DESC_NATUREZA_FORA_ESTADO = nullptr, *DBText_DESCRICAO_CATEGORIA_COMPL = nullptr;
    orvik::TDBText *DBText_DESC_NAT_DEV_DENTRO_ESTADO = nullptr;
    orvik::TDBText *DBText_DESC_NAT_DEV_FORA_ESTADO = nullptr, *DBText_DESCR_CATEGORIA_DEV_ENTRADA = nullptr;
    orvik::TDBText *DBText_DESCR_CATEGORIA_DEV_SAIDA = nullptr;
    orvik::TDBText *DBText_DESCRICAO_LAYOUT_ABATE = nullptr, *DBText_DESCRICAO_TIPO_MOVIMENTACAO = nullptr;
    orvik::TDBText *DBText_DESCRICAO_TIPO_MOV_SAIDA = nullptr;
    // Description columns shorten words in their own way: DESC_MOV_DEV_SAIDA here, DESC_MOV_CL_ENT
    // and DESC_MOV_CL_SAI below, while the edits spell out TIPO_MOV_DEVOLUCAO and
    // TIPO_MOVIMENTACAO_CLASS_ENT. Searching for the full edit name does not find the text, so
    // look for both spellings before changing a lookup.
    orvik::TDBText *DBText_DESC_MOV_DEV_SAIDA = nullptr, *DBText_DESCRICAO_TIPO_MOV_ENTRADA = nullptr;
    orvik::TDBText *DBText_DESC_MOV_CL_ENT = nullptr;
    orvik::TDBText *DBText_DESC_MOV_CL_SAI = nullptr, *DBText_DESCRICAO_LAYOUT_ID = nullptr;
    orvik::TDBText *DBText_DESCRICAO_MOTIVO_DESCLASSIFICA = nullptr;
    orvik::TDBText *DBText_ETIQUETA = nullptr, *DBText_DESC_API_CLASS_AUTO_CARCACA = nullptr;
    orvik::TDBText *DBText_DESCR_QUAL_PADRAO_CARCACA = nullptr;
    orvik::TDBText *DBText_DESCRICAO_EMPENHO_ADIANTAMENTO = nullptr;
    orvik::TDBText *DBText_DESC_OBJETO_CUSTO_ADIANT = nullptr;
    orvik::TDBText *DBText_DESCRICAO_EMPENHO_ADIANT_ICMS = nullptr;
    // DBText_DescricaoOcorrencia and DBText_DescricaoIndice are in mixed case, unlike the
    // upper-case column suffixes around them. Take the field name from the place where the control
    // is bound, not from the member name.
    orvik::TDBText *DBText_DESCRICAO_HISTORICO = nullptr, *DBText_DescricaoOcorrencia = nullptr;
    orvik::TDBText *DBText_DescricaoIndice = nullptr;
    // TDBCheckBox
    orvik::TDBCheckBox *DBCheck_ITENS_COMPRA_AUTOMATICO = nullptr, *DBCheck_PESAGEM_RECEBIMENTO = nullptr;
    orvik::TDBCheckBox *DBCheck_OBRIGATORIO_FECHAR_REC_GADO = nullptr;
    orvik::TDBCheckBox *DBCheck_VALIDA_OC_MESMO_CURRAL = nullptr, *DBCheck_IMPRIME_IMPOSTO_LIVROS = nullptr;
    orvik::TDBCheckBox *DBCheck_APROVACAO_ORDEM_COMPRA = nullptr;
    orvik::TDBCheckBox *DBCheck_ATIVA_ALCADA_COMPRA = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPR_FRETE_COMISS_DESPESA_GTA = nullptr;
    orvik::TDBCheckBox *DBCheck_OBRIGATORIO_ENTRADA_VEICULO = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_DESCONTO_DEFAULT_PRECO = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_VALIDADE_OC = nullptr, *DBCheck_IMPRIME_PAUTA_NOTA = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_DATA_ENTRADA_NOTA = nullptr;
    orvik::TDBCheckBox *DBCheck_ITENS_RECEBIDO_AUTOMATICO = nullptr;
    orvik::TDBCheckBox *DBCheck_DATA_ENTRADA_INFERIOR_SAIDA = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_MOTIVO_RECLASSIFICACAO = nullptr;
    orvik::TDBCheckBox *DBCheck_OBRIGATORIO_DESC_ADIANTAMENTO = nullptr, *DBCheck_IMPRIME_INSS = nullptr;
    orvik::TDBCheckBox *DBCheck_GERA_ICMS_NFP = nullptr, *DBCheck_BLOQ_NEGOCIACAO_OC_APROVADA = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_VALOR_FUNRURAL_NOTA = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_ADIANTAMENTO_GRUPO_FAT = nullptr;
    orvik::TDBCheckBox *DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO = nullptr, *DBCheck_DESCONTAR_FUNDEPEC = nullptr;
    orvik::TDBCheckBox *DBCheck_DESCONTAR_FUNDEINFRA = nullptr;
    orvik::TDBCheckBox *DBCheck_SOMA_DEVOLUCAO_NOTA_ENTRADA = nullptr;
    orvik::TDBCheckBox *DBCheck_AGRUPAR_TIT_PESSOA_JURIDICA = nullptr;
    orvik::TDBCheckBox *DBCheck_TFSA_UTILIZA = nullptr, *DBCheck_IMPRIME_DESPESAS_ACESSORIAS = nullptr;
    orvik::TDBCheckBox *DBCheck_RATEAR_ICMS_ITENS = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_DESPESAS_ACESSORIAS_OC = nullptr;
    orvik::TDBCheckBox *DBCheck_INFORMAR_ANIMAIS_MORTOS = nullptr, *DBCheck_UTILIZA_BONIFICACAO_RCM = nullptr;
    orvik::TDBCheckBox *DBCheck_FUNDESA_CALCULAR = nullptr, *DBCheck_DIGITA_FUNRURAL_ORDEM_COMPRA = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_ALIQUOTA_DESCONTO = nullptr;
    orvik::TDBCheckBox *DBCheck_ITEM_PADRAO_NFE_COMPLEMENTO = nullptr;
    orvik::TDBCheckBox *DBCheck_EXIBIR_MEDIA_PESAGEM_CARCACA = nullptr, *DBCheck_GRAVA_DADOS_PORTA = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_ROMANEIO_FINAL = nullptr, *DBCheck_AGUARDA_ESTABILIZACAO = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_PISTOLA_CLASSIFICADORA = nullptr;
    orvik::TDBCheckBox *DBCheck_LEITURA_ETIQUETA_PESAGEM_ABATE = nullptr;
    orvik::TDBCheckBox *DBCheck_VALIDAR_ESPECIE_NEGOCIADA_OC = nullptr;
    orvik::TDBCheckBox *DBCheck_ABATE_GENERO_NAO_NEGOCIADO = nullptr;
    orvik::TDBCheckBox *DBCheck_ETQ_ABATE_SEM_RASTREABILIDADE = nullptr;
    // The five EXIBIR_RESUMO_ABATE_ ticks (DESTINO, SEXO, PESO, ESPECIE, CLASSIF) are separate
    // check boxes and do not exclude one another. Any of the 32 combinations can be set, including
    // none, so a reader of these columns must cope with an empty selection.
    orvik::TDBCheckBox *DBCheck_EXIBIR_RESUMO_ABATE_DESTINO = nullptr;
    orvik::TDBCheckBox *DBCheck_EXIBIR_RESUMO_ABATE_SEXO = nullptr;
    orvik::TDBCheckBox *DBCheck_EXIBIR_RESUMO_ABATE_PESO = nullptr;
    orvik::TDBCheckBox *DBCheck_EXIBIR_RESUMO_ABATE_ESPECIE = nullptr;
    orvik::TDBCheckBox *DBCheck_EXIBIR_RESUMO_ABATE_CLASSIF = nullptr;
    orvik::TDBCheckBox *DBCheck_FECHAMENTO_ESCALA_ABATE = nullptr;
    orvik::TDBCheckBox *DBCheck_INCLUIR_RASTREADO_MESMO_LOTE = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_SOMENTE_LOTE_INTEGRAL = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_PROCEDENCIA = nullptr;
    orvik::TDBCheckBox *DBCheck_LOTE_ABATE_RESERVA_PECUARISTA = nullptr;
    orvik::TDBCheckBox *DBCheck_PESAGEM_RASTREABILIDADE = nullptr;
    orvik::TDBCheckBox *DBCheck_PERMITE_ALTERAR_DIA = nullptr, *DBCheck_DATA_EMISSAO_RELATORIO = nullptr;
    orvik::TDBCheckBox *DBCheck_CLASSIFICA_CARCACA_PH = nullptr;
    orvik::TDBCheckBox *DBCheck_OBRIGATORIO_DATA_ABATE_TENDAL = nullptr;
    orvik::TDBCheckBox *DBCheck_REBAIXAMENTO_PROCEDENCIA = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_DESCLASSIFICACAO_BANDA = nullptr;
    orvik::TDBCheckBox *DBCheck_CADASTRAR_GTA_LOTE_ABATE = nullptr, *DBCheck_DIGITA_PH_COLETOR = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_SEQ_ESCALA_ABATE = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_CLASSIFICACAO_CANALETA = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_TOLERANCIA_DESCL_IDADE = nullptr;
    orvik::TDBCheckBox *DBCheck_INFORMA_GENERO_PRIMEIRO_PONTO = nullptr;
    orvik::TDBCheckBox *DBCheck_LIMPA_BRINCO_PRIMEIRO_PONTO = nullptr;
    orvik::TDBCheckBox *DBCheck_OBRIGA_RACA_PRIMEIRO_PONTO = nullptr, *DBCheck_EXIBIR_QUADRO_PONTO1 = nullptr;
    orvik::TDBCheckBox *DBCheck_INFORMAR_VEICULO_PONTO1 = nullptr;
    orvik::TDBCheckBox *DBCheck_EXIBIR_CARCACA_FORA_SEQUENCIA = nullptr;
    orvik::TDBCheckBox *DBCheck_CONFIRMAR_GENERO_CLAS_FINAL = nullptr;
    orvik::TDBCheckBox *DBCheck_SOLICITA_SENHA_CLASS_FINAL = nullptr;
    orvik::TDBCheckBox *DBCheck_MANTER_FOCO_CLASS_FINAL = nullptr;
    orvik::TDBCheckBox *DBCheck_INFORMAR_IDADE_CLASSIF_FINAL = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_END_CLASS_FINAL = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_ETIQUETAS_SIMULTANEAS = nullptr;
    // Six independent ticks: P1 and P2, each with TRASEIRO, DIANTEIRO and PONTA_AGULHA. Nothing in
    // their type links them, so P1 can have all three while P2 has none. A seventh choice, or a
    // P3, means new columns and new members.
    orvik::TDBCheckBox *DBCheck_IMPRIMIR_P1_TRASEIRO = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIMIR_P1_DIANTEIRO = nullptr, *DBCheck_IMPRIMIR_P1_PONTA_AGULHA = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIMIR_P2_TRASEIRO = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIMIR_P2_DIANTEIRO = nullptr, *DBCheck_IMPRIMIR_P2_PONTA_AGULHA = nullptr;
    orvik::TDBCheckBox *DBCheck_UTILIZA_APONTAMENTO_OCORRENCIA = nullptr;
    orvik::TDBCheckBox *DBCheck_VALIDA_DESTINO_CAMARA = nullptr, *DBCheck_UTILIZA_LIBERACAO_CAMARA = nullptr;
    orvik::TDBCheckBox *DBCheck_VALIDA_CLASSIF_FINAL_BANDA = nullptr;
    orvik::TDBCheckBox *DBCheck_NAO_ALTERA_CLASSIF_PONTO_ANT = nullptr, *DBCheck_HABILITADO_UE = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_TOT_TRIBUTO_INF_NOTA = nullptr;
    orvik::TDBCheckBox *DBCheck_IMPRIME_VALOR_NFP_NFE = nullptr;
    // TDBRadioGroup
    orvik::TDBRadioGroup *DBRadio_LAYOUT_ACERTO = nullptr, *DBRadio_TIPO_FORMULARIO_RELATORIO_SIF = nullptr;
    orvik::TDBRadioGroup *DBRadio_MODELO_NPR = nullptr;
    orvik::TDBRadioGroup *DBRadio_FORMA_CALCULO_VENCIMENTO = nullptr;
    orvik::TDBRadioGroup *DBRadio_DESTACA_FUNRURAL_NOTA = nullptr, *DBRadio_MODO_NOTA_PRODUTOR_OBS = nullptr;
    orvik::TDBRadioGroup *DBRadio_FINALIDADE_EMISSAO = nullptr;
    orvik::TDBRadioGroup *DBRadio_DESTINATARIO_NF_DEVOLUCAO_PJ = nullptr;
    orvik::TDBRadioGroup *DBRadio_FINALIDADE_EMISSAO_DEV_VALOR = nullptr;
    orvik::TDBRadioGroup *DBRadio_REMOCAO_CUPIM = nullptr, *DBRadio_METODO_IDENTIFICA_ANIMAL_ABATE = nullptr;
    orvik::TDBRadioGroup *DBRadio_MODO_DESCLASSIFICACAO_RASTREAB = nullptr;
    orvik::TDBRadioGroup *DBRadio_PONTO_LEITURA_CRACHA_RASTREAB = nullptr;
    orvik::TDBRadioGroup *DBRadio_MODO_CLASSIFICACAO_FINAL = nullptr;
    orvik::TDBRadioGroup *DBRadio_LOCAL_IMP_ETQ_RASTREABILIDADE = nullptr;
    // The other columns that start with UTILIZA_ are check boxes, but this one is a radio group.
    // Its value is the chosen option, so code that treats UTILIZA_ columns alike must not assume a
    // yes or no here.
    orvik::TDBRadioGroup *DBRadio_UTILIZA_CLASS_AUTO_CARCACA = nullptr;
    // TDBMemo
    orvik::TDBMemo *DBMemo_OBSERVACAO_NPR = nullptr, *DBMemo_OBSERVACAO_FUNRURAL_FOLHA = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO_FUNRURAL_RECEITA = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO_CHECAGEM_PH = nullptr, *DBMemo_OBSERVACAO_ADICIONAL = nullptr;
    // TDBLookupComboBox
    orvik::TDBLookupComboBox *DBLookup_CATEGORIA_PESAGEM = nullptr;
    // The six lookup combos match by name the six queries CategoriaPesagem, PortariaBoletim,
    // QuandoImprimir, TipoLote, FormaEscala and PontoControle. A combo involves two sources: the
    // parameters row for the chosen value and the list's own source for the choices. Mixing them
    // up would offer the parameters row as the list.
    orvik::TDBLookupComboBox *DBLookup_PORTARIA_BOLETIM_ABATE = nullptr;
    orvik::TDBLookupComboBox *DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE = nullptr;
    orvik::TDBLookupComboBox *DBLookup_TIPO_LOTE_ABATE = nullptr, *DBLookup_FORMA_ESCALA_ABATE = nullptr;
    orvik::TDBLookupComboBox *DBLookup_PONTO_DESCLASS_CRONOLOGIA = nullptr;
    // TDBComboBox
    orvik::TDBComboBox *DBCombo_PORTA_IMPRESSAO_ROMANEIO_ABATE = nullptr;
    orvik::TDBComboBox *DBCombo_PORTA_IMPRESSAO_ETQ_ABATE = nullptr;
    // SpeedButton
    orvik::SpeedButton *B_CODIGO_EMPRESA = nullptr, *B_EMPENHO_TRANSFERENCIA = nullptr;
    orvik::SpeedButton *B_CODIGO_ESPECIE_TRANSF = nullptr;
    orvik::SpeedButton *B_NATUREZA_TRANSF_FORA_UF = nullptr, *B_PECUARISTA_ORDEM_RECEBIMENTO = nullptr;
    orvik::SpeedButton *B_PROPRIEDADE_ORDEM_RECEBIMENTO = nullptr;
    orvik::SpeedButton *B_OBJETO_CUSTO_FATURAMENTO = nullptr, *B_CODIGO_GRUPO_ICMS = nullptr;
    orvik::SpeedButton *B_UNIDADE_MEDIDA_NOTA_ENTRADA = nullptr;
    orvik::SpeedButton *B_TIPO_IMPOSTO_FUNDEPEC = nullptr, *B_TIPO_IMPOSTO_FUNDEINFRA = nullptr;
    orvik::SpeedButton *B_CODIGO_OCORRENCIA_DEV_PFISICA = nullptr;
    orvik::SpeedButton *B_EMPRESA_COBRANCA = nullptr, *B_TIPIFICACAO_MORTOS = nullptr;
    orvik::SpeedButton *B_QUALIDADE_MORTOS = nullptr;
    orvik::SpeedButton *B_TIPIFICACAO_SEQUESTRO = nullptr, *B_QUALIDADE_SEQUESTRO = nullptr;
    orvik::SpeedButton *B_FUNDESA_CODIGO_INDICE = nullptr;
    orvik::SpeedButton *B_FUNDESA_CODIGO_TIPO_IMPOSTO = nullptr, *B_TIPO_IMPOSTO_FUNRURAL = nullptr;
    orvik::SpeedButton *B_EMPENHO_FUNRURAL = nullptr;
    orvik::SpeedButton *B_TIPO_IMPOSTO_CONTRIBUICAO_PREV = nullptr, *B_TIPO_IMPOSTO_GILRAT = nullptr;
    orvik::SpeedButton *B_TIPO_IMPOSTO_SENAR = nullptr;
    orvik::SpeedButton *B_CATEGORIA_A_PRAZO = nullptr, *B_CATEGORIA_A_VISTA = nullptr;
    orvik::SpeedButton *B_NATUREZA_DENTRO_ESTADO = nullptr;
    orvik::SpeedButton *B_NATUREZA_FORA_ESTADO = nullptr, *B_CATEGORIA_COMPLEMENTO = nullptr;
    orvik::SpeedButton *B_NATUREZA_DEV_DENTRO_ESTADO = nullptr;
    orvik::SpeedButton *B_NATUREZA_DEV_FORA_ESTADO = nullptr, *B_CATEGORIA_DEVOLUCAO_ENTRADA = nullptr;
    orvik::SpeedButton *B_CATEGORIA_DEVOLUCAO_SAIDA = nullptr;
    orvik::SpeedButton *B_ID_LAYOUT_ETQ_ABATE = nullptr, *B_CODIGO_TIPO_MOVIMENTACAO = nullptr;
    orvik::SpeedButton *B_TIPO_MOVIMENTACAO_SAIDA = nullptr;
    orvik::SpeedButton *B_TIPO_MOV_DEVOLUCAO = nullptr, *B_TIPO_MOVIMENTACAO_ENTRADA = nullptr;
    orvik::SpeedButton *B_TIPO_MOVIMENTACAO_CLASS_ENT = nullptr;
    orvik::SpeedButton *B_TIPO_MOVIMENTACAO_CLASS_SAI = nullptr, *B_ID_LAYOUT_ETQ_IDENTIFICA_ABATE = nullptr;
    orvik::SpeedButton *B_MOTIVO_DESCLASSIFICA_CANALETA = nullptr;
    orvik::SpeedButton *B_LAYOUT_ETIQUETA_CLASSIFICACAO = nullptr, *B_ID_API_CLASS_AUTO_CARCACA = nullptr;
    orvik::SpeedButton *B_ID_QUALIDADE_CARCACA_IA = nullptr;
    orvik::SpeedButton *B_EMPENHO_ADIANTAMENTO = nullptr, *B_OBJETO_CUSTO_ADIANTAMENTO = nullptr;
    orvik::SpeedButton *B_EMPENHO_ADIANTAMENTO_ICMS = nullptr;
    // B_GrupoIcms is a different button from B_CODIGO_GRUPO_ICMS. The upper-case one is the lookup
    // of the edit with the same suffix, while this one has no matching DBEdit_, so wiring it as a
    // lookup would leave it without a target.
    orvik::SpeedButton *B_CODIGO_HISTORICO = nullptr, *B_GrupoIcms = nullptr;
    orvik::SpeedButton *B_IncluiCategoriaIsenta = nullptr;
    // The list buttons do not repeat the grid names exactly: CategoriaIsenta and FornecedorIsento
    // stand against FundeinfraCategoria and FundeinfraFornecedor. Adding is called Inclui for some
    // lists and Adiciona for others, so a search for one verb misses part of them.
    orvik::SpeedButton *B_ExcluiCategoriaIsenta = nullptr, *B_IncluiFornecedorIsento = nullptr;
    orvik::SpeedButton *B_ExcluiFornecedorIsento = nullptr;
    orvik::SpeedButton *B_TFSA_CODIGO_OCORRENCIA = nullptr, *B_TFSA_CODIGO_INDICE = nullptr;
    orvik::SpeedButton *B_AdicionaTFSA = nullptr;
    orvik::SpeedButton *B_ExcluiTFSA = nullptr, *B_IncluiUsuarioFrete = nullptr;
    orvik::SpeedButton *B_ExcluiUsuarioFrete = nullptr;
    // Fundesa and Natureza are the two lists with an Altera button besides add and delete; the
    // other button sets have just those two actions. LinhaProducao and EstadoGTA have a grid but
    // no buttons named after them.
    orvik::SpeedButton *B_AdicionaFundesa = nullptr, *B_AlteraFundesa = nullptr, *B_ExcluiFundesa = nullptr;
    orvik::SpeedButton *B_CamposFolha = nullptr, *B_CamposReceita = nullptr, *B_AdicionaNatureza = nullptr;
    orvik::SpeedButton *B_AlteraNatureza = nullptr, *B_ExcluiNatureza = nullptr, *B_AdicionaTara = nullptr;
    orvik::SpeedButton *B_ExcluiTara = nullptr, *B_IncluiUsuarioPesagem = nullptr;
    orvik::SpeedButton *B_ExcluiUsuarioPesagem = nullptr;
    orvik::SpeedButton *B_IncluiProdutoCupim = nullptr, *B_ExcluiProdutoCupim = nullptr;
    // QWidget
    QWidget *TS_Geral = nullptr, *TS_Faturamento = nullptr, *TS_Abate = nullptr;
    // The pages are plain widgets. In Qt a tab's title belongs to the QTabWidget that holds the
    // page, so a new title goes through setTabText on that control with the page's index, not
    // through the page itself.
    QWidget *TS_Adiantamento = nullptr, *TS_ObservacoesNota = nullptr, *TS_Funrural = nullptr;
    QWidget *TS_Fundepec = nullptr, *TS_Fundeinfra = nullptr, *TS_TituloPagar = nullptr;
    QWidget *TS_NaturezaOperacao = nullptr, *TS_TFSA = nullptr, *TS_DespesasAcessorias = nullptr;
    QWidget *TS_AnimaisMortos = nullptr, *TS_Bonificacao = nullptr, *TS_FechamentoFrete = nullptr;
    QWidget *TS_Fundesa = nullptr, *TS_IsencaoCategoria = nullptr, *TS_IsencaoFornecedor = nullptr;
    QWidget *TS_FunruralGeral = nullptr, *TS_DadosAdicionaisDanfe = nullptr, *TS_ComposicaoAliquota = nullptr;
    QWidget *TS_DanfeFolha = nullptr, *TS_DanfeReceita = nullptr, *TS_FaturamentoEntrada = nullptr;
    QWidget *TS_Devolucao = nullptr, *TS_OutrasOperacoes = nullptr, *TS_AbateGeral = nullptr;
    QWidget *TS_Escala = nullptr, *TS_Rastreabilidade = nullptr, *TS_Estoque = nullptr;
    QWidget *TS_TaraPesagem = nullptr, *TS_PermissaoPesagem = nullptr, *TS_RemocaoCupim = nullptr;
    QWidget *TS_EscalaImpressao = nullptr, *TS_LoteAbate = nullptr, *TS_DadosGerais = nullptr;
    // TS_PontoControle and TS_PontoControle1 are two different pages, and PC_PontoControle is a
    // tab control. The names differ by one character, and a mix-up compiles because both pages are
    // QWidget pointers.
    QWidget *TS_PontoControle = nullptr, *TS_Habilitacao = nullptr, *TS_PontoControle1 = nullptr;
    QWidget *TS_ClassificacaoFinal = nullptr;
    // QTabWidget
    QTabWidget *PageControl1 = nullptr;
    // Forty pages are spread over eleven tab controls, some inside pages of others. An inner page
    // is visible only when every tab control around it also has the right page current, which is
    // why selecting its own tab is not enough. AbasInteiras searches child widgets recursively, so
    // one call on this window reaches nested controls too, but only those already created. It
    // leaves the tab position alone and so does not undo AbasAoLado.
    QTabWidget *PC_Faturamento = nullptr, *PC_IsencoesFundeinfra = nullptr, *PC_Funrural = nullptr;
    QTabWidget *PC_DadosAdicionaisDanfe = nullptr, *PC_NaturezaOperacao = nullptr, *PC_Abate = nullptr;
    QTabWidget *PC_AbateGeral = nullptr, *PC_Escala = nullptr, *PC_Rastreabilidade = nullptr;
    QTabWidget *PC_PontoControle = nullptr;
    // QGroupBox
    QGroupBox *GB_Recebimento = nullptr, *GB_IsencoesFundeinfra = nullptr;
    QGroupBox *GB_DevolucaoPessoaFisica = nullptr;
    // Disabling a group box also disables the controls inside it. When the box is enabled again,
    // Qt keeps disabled those children that were disabled explicitly, so code that switches both
    // the box and a single control must handle both states.
    QGroupBox *GB_TFSA = nullptr, *GB_DespesasAcessorias = nullptr, *GB_AnimaisMortos = nullptr;
    QGroupBox *GB_Fundesa = nullptr, *GB_Categoria = nullptr, *GB_NaturezaOperacaoEntrada = nullptr;
    QGroupBox *GB_Complemento = nullptr, *GB_EtiquetaSemRastreabilidade = nullptr;
    QGroupBox *GB_ResumoPesagem = nullptr;
    QGroupBox *GB_TaraGrupoEspecie = nullptr, *GB_UsuariosAutorizados = nullptr, *GB_ProdutosCupim = nullptr;
    QGroupBox *GB_Impressoras = nullptr, *GB_DadosGTA = nullptr;
    // QFrame
    QFrame *Panel_Empresa = nullptr, *Panel_OrdemRecebimento = nullptr, *Panel_Faturamento = nullptr;
    QFrame *Panel_AbateGeral = nullptr, *Panel_Tolerancia = nullptr, *Panel_Historico = nullptr;
    // TcxGrid
    orvik::TcxGrid *Grid_LinhaProducao = nullptr, *Grid_FundeinfraCategoria = nullptr;
    orvik::TcxGrid *Grid_FundeinfraFornecedor = nullptr;
    // ColunasPelosTitulos only widens visible columns of the DataGridBase grids it finds. A column
    // without a width counts as 64, so a title needing 90 sets it to 90, while a column already at
    // 120 stays. A column shown later keeps its old width until the function runs again.
    orvik::TcxGrid *Grid_TFSA = nullptr, *Grid_UsuarioFrete = nullptr, *Grid_Fundesa = nullptr;
    orvik::TcxGrid *Grid_NaturezaOperacao = nullptr, *Grid_TaraGrupoEspecie = nullptr;
    orvik::TcxGrid *Grid_UsuarioPesagem = nullptr;
    orvik::TcxGrid *Grid_ProdutoCupim = nullptr, *Grid_EstadoGTA = nullptr;
    // TcxGridTableView
    orvik::TcxGridTableView *TV_LinhaProducao = nullptr, *TV_FundeinfraCategoria = nullptr;
    // Each TV_ member has a Grid_ member with the same suffix, eleven of each. Add or remove them
    // as a pair.
    orvik::TcxGridTableView *TV_FundeinfraFornecedor = nullptr;
    orvik::TcxGridTableView *TV_TFSA = nullptr, *TV_UsuarioFrete = nullptr, *TV_Fundesa = nullptr;
    orvik::TcxGridTableView *TV_NaturezaOperacao = nullptr, *TV_TaraGrupoEspecie = nullptr;
    orvik::TcxGridTableView *TV_UsuarioPesagem = nullptr;
    orvik::TcxGridTableView *TV_ProdutoCupim = nullptr, *TV_EstadoGTA = nullptr;
    // Query
    orvik::Query *Q_NaturezaOperacao = nullptr, *Q_TFSA = nullptr, *Q_TipoTFSA = nullptr;
    // The eighteen queries fall into groups by name: eleven match the grids, six match the lookup
    // combos, and Q_TipoTFSA matches neither. Every query has a DS_ member with the same suffix.
    orvik::Query *Q_Fundesa = nullptr, *Q_FundeinfraCategoria = nullptr, *Q_FundeinfraFornecedor = nullptr;
    orvik::Query *Q_CategoriaPesagem = nullptr, *Q_PortariaBoletim = nullptr, *Q_QuandoImprimir = nullptr;
    orvik::Query *Q_TipoLote = nullptr, *Q_FormaEscala = nullptr, *Q_PontoControle = nullptr;
    orvik::Query *Q_EstadoGTA = nullptr, *Q_LinhaProducao = nullptr, *Q_UsuarioPesagem = nullptr;
    orvik::Query *Q_TaraGrupoEspecie = nullptr, *Q_ProdutoCupim = nullptr, *Q_UsuarioFrete = nullptr;
    // DataSource
    orvik::DataSource *DS_NaturezaOperacao = nullptr, *DS_TFSA = nullptr, *DS_TipoTFSA = nullptr;
    // These sources serve the lists and are separate from DS_Parametros. A control given one of
    // these pointers while it is still null does not learn of the object assigned to the member
    // later.
    orvik::DataSource *DS_Fundesa = nullptr, *DS_FundeinfraCategoria = nullptr;
    orvik::DataSource *DS_FundeinfraFornecedor = nullptr;
    orvik::DataSource *DS_CategoriaPesagem = nullptr, *DS_PortariaBoletim = nullptr;
    orvik::DataSource *DS_QuandoImprimir = nullptr;
    orvik::DataSource *DS_TipoLote = nullptr, *DS_FormaEscala = nullptr, *DS_PontoControle = nullptr;
    orvik::DataSource *DS_EstadoGTA = nullptr, *DS_LinhaProducao = nullptr, *DS_UsuarioPesagem = nullptr;
    orvik::DataSource *DS_TaraGrupoEspecie = nullptr, *DS_ProdutoCupim = nullptr, *DS_UsuarioFrete = nullptr;
    // UpdateSql
    orvik::UpdateSql *UPD_NaturezaOperacao = nullptr, *UPD_TFSA = nullptr, *UPD_Fundesa = nullptr;
    orvik::UpdateSql *UPD_FundeinfraCategoria = nullptr, *UPD_FundeinfraFornecedor = nullptr;
    // There are ten UpdateSql members for eleven grids: UsuarioFrete has a query, a source and a
    // grid but none here. Code that saves the lists in a loop cannot assume that every grid has
    // one. The lookup lists have none either.
    orvik::UpdateSql *UPD_EstadoGTA = nullptr;
    orvik::UpdateSql *UPD_LinhaProducao = nullptr, *UPD_UsuarioPesagem = nullptr;
    orvik::UpdateSql *UPD_TaraGrupoEspecie = nullptr;
    orvik::UpdateSql *UPD_ProdutoCupim = nullptr;
    // QLabel
    QLabel *Label_EMPENHO_TRANSFERENCIA = nullptr, *Label_EMPENHO_FUNRURAL = nullptr;
    // Five captions are kept as members, and each shares its suffix with a DBEdit_. That lets code
    // change or hide the caption together with its edit; other captions cannot be reached through
    // a member.
    QLabel *Label_EMPENHO_ADIANTAMENTO = nullptr;
    QLabel *Label_IDENTIFICACAO_EMPRESA_ESCALA = nullptr;
    QLabel *Label_EMPENHO_ADIANTAMENTO_ICMS = nullptr;
    // TRadioGroup
    orvik::TRadioGroup *RG_IdentificacaoEmpresa = nullptr;
    // QCheckBox
    QCheckBox *CheckBox_ValorAdicionalFrete = nullptr;

    // Shows a page of any of the tab controls.
    void MostraPagina(QWidget *pagina);

    // A virtual call made from a base class constructor does not reach this override, so the texts
    // of this window must be set once its own controls exist. After a language change, set the new
    // column titles before calling ColunasPelosTitulos, because it measures the current ones. It
    // never narrows: a column widened to 90 stays at 90 when the new title needs 50.
    void RetranslateUi() override;

private:
    // The field `coluna` of the parameters row, for the kit's bound controls.
    orvik::Bind Coluna(const char *coluna) const;
    // The list sources are null until created, so this step belongs before those that attach grids
    // or lookup combos to them. In the other order the controls would be handed null pointers.
    void CriaConsultas(const orvik::FormKit &kit);
    void CriaGeral(const orvik::FormKit &kit);
    // Five of the steps carry the names of the outer tabs. CriaFunrural, CriaNaturezaOperacao and
    // CriaRastreabilidade match inner tab controls instead, so the page that holds such a control
    // must exist before its content is built.
    void CriaFaturamento(const orvik::FormKit &kit);
    void CriaFunrural(const orvik::FormKit &kit);
    void CriaNaturezaOperacao(const orvik::FormKit &kit);
    void CriaAbate(const orvik::FormKit &kit);
    // The steps return nothing and receive just the kit, as a const reference, so what one step
    // leaves for another has to be stored in a member. A control kept only in a local variable
    // cannot be reached later by RetranslateUi or by other code through this class.
    void CriaRastreabilidade(const orvik::FormKit &kit);
    void CriaAdiantamento(const orvik::FormKit &kit);
    void CriaObservacoesNota(const orvik::FormKit &kit);
};
