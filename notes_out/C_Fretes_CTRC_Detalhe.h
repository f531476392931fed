/*
 * Declares the detail form as a set of public pointers to statements, data sources and controls,
 * which start null and can be used only once they have been created. Most controls are bound to
 * the record of the list passed in as owner, so moving or editing there changes what is shown
 * here. The carried notes have their own query, update statements and data source beside that
 * record. Plain labels stand among the bound controls and do not follow the record by themselves.
 */
#pragma once
// The road freight bill detail: three tabs of controls bound to the bill list's
// data source (the list's query is the record), the notes carried with their
// grid and buttons, and the form's own statements.
#include "framework/ui/U_DetailGrid2.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
// Pointers need no more than these forward declarations, so a source file that calls into one of
// the types must include its full header. Query and SpeedButton are absent from the list because
// their declarations arrive through the base form's header.
class DataSource;
class TcxGrid;
class TcxGridTableView;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class UpdateSql;
}

// The base class supplies the detail form's general behaviour. The owner has no default value,
// because the form has no record to show without the list behind it.
class TCF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `owner` is the bill list, whose data source the controls show.
    explicit TCF_Fretes_CTRC_Detalhe(QWidget *owner);

    // Borrowed from the list and not a second cursor: edits made through the bound controls land
    // in the list's own record. It must outlive the controls attached to it.
    orvik::DataSource *DS_Fretes = nullptr;   // the list's
    // This query, the update statements and the data source below form one set for the notes grid.
    // A column added to the query for editing also needs a place in the update statements, or the
    // change stays on screen only.
    orvik::Query *Q_FreteCTRCNota = nullptr;
    orvik::UpdateSql *UPD_FreteCTRCNota = nullptr;
    orvik::DataSource *DS_FreteCTRCNota = nullptr;
    orvik::Query *Q_NumeroCTRC = nullptr;
    orvik::Query *Q_Parametro_Categoria = nullptr;
    orvik::Query *Q_PrecoFrete = nullptr;
    orvik::Query *Q_NaturezaOperacaoFrete = nullptr;
    orvik::Query *Q_ProdutosTransportados = nullptr;
    // Unlike the statements above it, this one is paired with a data source, because a lookup
    // combo box takes its list from a source and not from a query. The measurement units below
    // follow the same pattern.
    orvik::Query *Q_ResponsavelSeguro = nullptr;
    orvik::DataSource *DS_ResponsavelSeguro = nullptr;
    orvik::Query *Q_UnidadeMedida = nullptr;
    orvik::DataSource *DS_UnidadeMedida = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_CTRC = nullptr;
    QWidget *TS_Adicionais = nullptr;
    QWidget *TS_Nota = nullptr;

    // "&CTRC": header
    orvik::TDBEdit *DBEdit_ID_FRETE_CTRC = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_CTRC = nullptr;
    // A display-only text among the edits: it shows a value of the record but gives the user no
    // way to change it.
    orvik::TDBText *DBText_Formulario = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    orvik::TDBDateEdit *DBEdit_DATA_EMISSAO = nullptr;
    orvik::TDBDateEdit *DBEdit_DATA_RETORNO = nullptr;
    orvik::TDBDateEdit *DBEdit_DATA_PREVISAO_ENTREGA = nullptr;
    orvik::TDBRadioGroup *DBRadio_QUEMPAGA = nullptr;
    orvik::TDBRadioGroup *DBRadio_TIPO_PRECO = nullptr;
    orvik::TDBRadioGroup *DBRadio_TIPO_VIAGEM = nullptr;
    orvik::TDBRadioGroup *DBRadio_TIPO_SERVICO = nullptr;

    // " Remetente "
    QGroupBox *GroupBox_Remetente = nullptr;
    // The entity groups repeat one pattern: a bound edit holds the code stored on the bill, a
    // button beside it goes with that code, and the texts after it describe the entity.
    orvik::TDBEdit *DBEdit_ID_ENTIDADE_REMETENTE = nullptr;
    orvik::SpeedButton *B_Remetente = nullptr;
    // The sender's name, address, city, state and registrations are plain labels with no field
    // behind them. Code has to fill them again whenever the record or the sender's code changes,
    // and clear them when the code is empty, or they keep showing the previous sender.
    QLabel *Label_NomeRemetente = nullptr;
    QLabel *Label_EndRemetente = nullptr;
    QLabel *Label_CidRemetente = nullptr;
    QLabel *Label_UFRemetente = nullptr;
    QLabel *Label_CNPJRemetente = nullptr;
    QLabel *Label_IERemetente = nullptr;
    orvik::TDBCheckBox *DBCheck_PROPRIEDADE_RURAL_REMETENTE = nullptr;
    orvik::TDBEdit *DBEdit_ID_PROPRIEDADE_REMETENTE = nullptr;
    orvik::SpeedButton *B_PropriedadeRemetente = nullptr;

    // " Destinatário "
    QGroupBox *GroupBox_Destinatario = nullptr;
    orvik::TDBEdit *DBEdit_ID_ENTIDADE_DESTINATARIO = nullptr;
    orvik::SpeedButton *B_Destinatario = nullptr;
    // Name and registrations are unbound labels, as for the sender, and need the same refresh.
    QLabel *Label_NomeDestinatario = nullptr;
    QLabel *Label_CNPJDestinatario = nullptr;
    QLabel *Label_IEDestinatario = nullptr;
    orvik::TDBCheckBox *DBCheck_PROPRIEDADE_RURAL_DESTINATARIO = nullptr;
    orvik::TDBEdit *DBEdit_ID_PROPRIEDADE_DESTINATARIO = nullptr;
    orvik::SpeedButton *B_PropriedadeDestinatario = nullptr;
    // The recipient's address, city and state are bound edits, where the sender's are labels. They
    // belong to the bill's record, so refreshing the labels does not touch them, and writing to
    // them modifies the bill.
    orvik::TDBEdit *DBEdit_ENDERECO_DESTINATARIO = nullptr;
    orvik::TDBEdit *DBEdit_CIDADE_DESTINATARIO = nullptr;
    orvik::TDBEdit *DBEdit_UF_DESTINATARIO = nullptr;

    // " Veículo "
    QGroupBox *GroupBox_Veiculo = nullptr;
    orvik::TDBEdit *DBEdit_TRANSPORTADORA = nullptr;
    orvik::SpeedButton *B_Transportadora = nullptr;
    // Carrier, plate city, driver and vehicle descriptions are bound texts, so they change with
    // the data source and need no filling by hand.
    orvik::TDBText *DBText_RAZAO_SOCIAL_TRANSPORTADORA = nullptr;
    orvik::TDBEdit *DBEdit_MARCA_VEICULO = nullptr;
    orvik::TDBEdit *DBEdit_PLACA = nullptr;
    orvik::TDBEdit *DBEdit_UF_PLACA_V = nullptr;
    orvik::SpeedButton *B_UF_Placa = nullptr;
    orvik::TDBEdit *DBEdit_ID_CIDADE_PLACA = nullptr;
    orvik::SpeedButton *B_CidadePlaca = nullptr;
    orvik::TDBText *DBText_CIDADE_PLACA = nullptr;
    orvik::TDBEdit *DBEdit_PLACA_CARRETA = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_MOTORISTA = nullptr;
    orvik::SpeedButton *B_Motorista = nullptr;
    orvik::TDBText *DBText_NOME_MOTORISTA = nullptr;
    orvik::TDBEdit *DBEdit_ID_VIAGEM_TRANSPORTADORA = nullptr;
    orvik::SpeedButton *B_Viagem = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_VEICULO = nullptr;
    orvik::SpeedButton *B_Veiculo = nullptr;
    orvik::TDBText *DBText_DESCRICAO_VEICULO = nullptr;

    // " Composição do Frete "
    QGroupBox *GroupBox_Composicao = nullptr;
    orvik::TDBEdit *DBEdit_PESO_FRETE = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_SUBTOTAL = nullptr;
    orvik::TDBEdit *DBEdit_ID_PRECO_FRETE = nullptr;
    orvik::SpeedButton *B_PrecoFrete = nullptr;
    // The price's description and its value per ton are unbound labels, so they must be refreshed
    // together with the price code in the edit above.
    QLabel *Label_DescricaoPreco = nullptr;
    QLabel *Label_ValorTonelada = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_SEC_CAT = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_DESPESAS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_PEDAGIO = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_OUTROS = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS = nullptr;
    orvik::TDBEdit *DBEdit_SITUACAO_TRIBUTACAO_ICMS = nullptr;
    orvik::SpeedButton *B_SituacaoTributaria = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_REDUCAO = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_TOTAL = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_NATUREZA_OPERACAO = nullptr;
    orvik::SpeedButton *B_CFOP = nullptr;

    // "Consignatário"
    QGroupBox *GroupBox_Consignatario = nullptr;
    orvik::TDBEdit *DBEdit_ID_ENTIDADE_CONSIGNATARIO = nullptr;
    orvik::SpeedButton *B_Consignatario = nullptr;
    // The consignee's name and registrations are bound texts, unlike the labels used for sender
    // and recipient. Code that treats the three entity groups alike must allow for that
    // difference.
    orvik::TDBText *DBText_NOME_CONSIGNATARIO = nullptr;
    orvik::TDBText *DBText_CPF_CNPJ_CONSIGNATARIO = nullptr;
    orvik::TDBText *DBText_RG_INSC_CONSIGNATARIO = nullptr;
    orvik::TDBEdit *DBEdit_ENDERECO_CONSIGNATARIO = nullptr;
    orvik::TDBEdit *DBEdit_CIDADE_CONSIGNATARIO = nullptr;
    orvik::TDBEdit *DBEdit_UF_CONSIGNATARIO = nullptr;

    // "Dados Adicionais"
    orvik::TDBEdit *DBEdit_ID_CIDADE_COLETA = nullptr;
    orvik::SpeedButton *B_CidadeColeta = nullptr;
    orvik::TDBText *DBText_CIDADE_COLETA = nullptr;
    orvik::TDBEdit *DBEdit_ID_CIDADE_ENTREGA = nullptr;
    orvik::SpeedButton *B_CidadeEntrega = nullptr;
    orvik::TDBText *DBText_CIDADE_ENTREGA = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO = nullptr;
    orvik::SpeedButton *B_ObservacaoPadrao = nullptr;
    orvik::SpeedButton *B_CondicoesEspeciais = nullptr;
    QGroupBox *GroupBox_Seguradora = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_RNTRC = nullptr;
    orvik::TDBEdit *DBEdit_SEGURADORA = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_APOLICE = nullptr;
    orvik::TDBEdit *DBEdit_AVERBACAO = nullptr;
    // Works with two sources: the bill's record receives the chosen key, while the choices come
    // from DS_ResponsavelSeguro. That list has to be open for the stored key to appear as a
    // description.
    orvik::TDBLookupComboBox *DBLookup_RESPONSAVEL_SEGURO = nullptr;

    // "&Nota Fiscal Transportada"
    QGroupBox *GroupBox_Mercadoria = nullptr;
    orvik::TDBEdit *DBEdit_ID_NATUREZA_CARGA = nullptr;
    orvik::SpeedButton *B_NaturezaCarga = nullptr;
    orvik::TDBText *DBText_DESCRICAO_NATUREZA = nullptr;
    orvik::TDBEdit *DBEdit_QTDE_VOLUMES = nullptr;
    orvik::TDBEdit *DBEdit_ESPECIE = nullptr;
    orvik::TDBEdit *DBEdit_PESO_FATURA = nullptr;
    orvik::TDBEdit *DBEdit_M3_LITROS = nullptr;
    orvik::TDBEdit *DBEdit_TOTAL_FATURA = nullptr;
    // Takes its choices from DS_UnidadeMedida in the same way and stores the chosen key on the
    // bill.
    orvik::TDBLookupComboBox *DBLookup_UNIDADE_MEDIDA = nullptr;
    QGroupBox *GroupBox_Notas = nullptr;
    // Shows the notes' own data set, not the bill's record, so the three buttons below act on a
    // note while the edits above act on the bill.
    orvik::TcxGrid *cxGrid_Notas = nullptr;
    orvik::TcxGridTableView *TV_Notas = nullptr;
    orvik::SpeedButton *B_IncluiNota = nullptr;
    orvik::SpeedButton *B_AlteraNota = nullptr;
    orvik::SpeedButton *B_ExcluiNota = nullptr;
};
