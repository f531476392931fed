/*
 * Builds the detail window of one freight bill: its lookup queries, then three tabs for the bill,
 * its additional data and the notes it carries. Two data sources feed the controls. The bill
 * fields use DS_Fretes, borrowed from the list window, so edits land in the list's own current
 * row; the notes grid uses DS_FreteCTRCNota, created here and borrowed in turn by the note editor.
 * The queries come before the tabs because the lookups and the notes grid need their data sources.
 * The constructor builds and binds but opens no query, computes no amount and connects no button.
 */
#include "notes_out/C_Fretes_CTRC_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "notes_out/C_Fretes_CTRC.h"
#include "notes_out/FreteSql.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Makes a sunken label with no field behind it. It stays empty until code sets its text and does
// not follow the bill row when that changes, unlike the controls made by Mostra.
QLabel *Texto(const FormKit &kit, QWidget *parent, const QString &name)
{
    auto *l = kit.Make<QLabel>(parent, name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(120);
    return l;
}

// Makes a display text with the same sunken look as Texto, but bound to a field, so its content
// comes from the dataset. Use this one when the value is a column of the bill query.
TDBText *Mostra(const FormKit &kit, QWidget *parent, const QString &name, const Bind &bind)
{
    auto *t = kit.Make<TDBText>(parent, name, bind);
    t->setFrameShape(QFrame::Panel);
    t->setFrameShadow(QFrame::Sunken);
    t->setMinimumWidth(120);
    return t;
}

} // namespace

TCF_Fretes_CTRC_Detalhe::TCF_Fretes_CTRC_Detalhe(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName("F_Fretes_CTRC_Detalhe");
    resize(900, 680);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Fretes"));
    // Sharing the list's source makes this window edit the bill selected there. With an owner of
    // another type, or a null one, the cast gives null and the assignment is skipped, so the bill
    // controls are not tied to a list. A list derived from TCF_Fretes_CTRC passes the cast as
    // well.
    if (auto *lista = qobject_cast<TCF_Fretes_CTRC *>(owner))
        DS_Fretes = lista->DS_Fretes;
    // Reads DS_Fretes when called, not when defined. Still, the first call must come after the
    // assignment above, or the control would be bound to no source.
    const auto B = [this](const char *campo) { return Bind{DS_Fretes, QLatin1String(campo)}; };

    // Loads the notes of one bill in the order of their ids. A note with NOTA_FISCAL_PROPRIA = 1
    // reads PRÓPRIA, 0 reads TERCEIROS, and null leaves the description null. MODELO_DESCRICAO has
    // an ELSE instead, so a null model reads NF Modelo 1A. The left join keeps notes that have no
    // outgoing invoice; their CHAVE_ACESSO is null, while CHAVE_ACESSO_NFE still comes with the
    // row through N.*.
    Q_FreteCTRCNota = kit.NewQuery(
        "Q_FreteCTRCNota",
        "SELECT N.*, CASE N.NOTA_FISCAL_PROPRIA WHEN 1 THEN 'PRÓPRIA' WHEN 0 THEN 'TERCEIROS' END AS NF_PROPRIA_DESCRICAO,\n"
        "       CASE WHEN N.MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS MODELO_DESCRICAO,\n"
        "       NF.CHAVE_ACESSO\n"
        "  FROM ORVIK_PEC.FRETE_CTRC_NOTA N\n"
        "  LEFT JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE N.ID_FRETE_CTRC = :ID_FRETE_CTRC\n"
        " ORDER BY N.ID_FRETE_CTRC_NOTA",
        &DS_FreteCTRCNota);
    // Names the table, the columns to write and the key. The two descriptions and CHAVE_ACESSO are
    // left out on purpose of the table's shape: they come from a CASE or from the joined invoice,
    // and FRETE_CTRC_NOTA would not take them from here. A new editable column of a note needs an
    // entry in this list as well as in the editor.
    UPD_FreteCTRCNota = NewUpdateSql(
        this, Q_FreteCTRCNota,
        {"ORVIK_PEC.FRETE_CTRC_NOTA",
         {"ID_FRETE_CTRC_NOTA", "ID_FRETE_CTRC", "SEQUENCIAL_NOTA_SAIDA", "NOTA_FISCAL_PROPRIA", "SERIE",
          "NUMERO_DOCUMENTO", "DATA_EMISSAO", "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST",
          "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF", "CODIGO_NATUREZA_OPERACAO", "MODELO_NF",
          "CHAVE_ACESSO_NFE"},
         {"ID_FRETE_CTRC_NOTA"}});
    // The environment parameter picks the source of the next number. With
    // IDENTIFICACAO_AMBIENTE_CTE = 2 the number comes from the group query, whatever UTILIZA_CTE
    // holds. With 1 it comes from GERAR_NUMERO_CTE, provided UTILIZA_CTE is 1. The conditions
    // exclude each other, so the UNION ALL cannot mix the two sources. With environment 1 and
    // UTILIZA_CTE = 0, or with a null environment, the result is empty, and a caller must be ready
    // for that.
    Q_NumeroCTRC = kit.NewQuery("Q_NumeroCTRC", "SELECT /*PRG# 5129*/ G.NUMERO FROM (\n" + notes_out::SqlNumeroGrupo() +
                                                    ") G\n"
                                                    " WHERE :IDENTIFICACAO_AMBIENTE_CTE = 2\n"
                                                    "UNION ALL\n"
                                                    "SELECT ORVIK_MAT.GERAR_NUMERO_CTE(:EMPRESA) AS NUMERO\n"
                                                    "  FROM DUAL\n"
                                                    " WHERE :UTILIZA_CTE = 1 AND :IDENTIFICACAO_AMBIENTE_CTE = 1");
    // Finds the series through the company's outgoing freight category. The join is an inner one,
    // so a company without such a category gives no row at all, not a row with a null SERIE.
    Q_Parametro_Categoria =
        kit.NewQuery("Q_Parametro_Categoria",
                     "SELECT C.SERIE FROM ORVIK_VEN.PARAMETROS P\n"
                     "  JOIN ORVIK_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA\n"
                     " WHERE P.CODIGO_EMPRESA = :EMPRESA");
    // Both the price id and the company must match, so a price that belongs to another company
    // gives an empty result. Null amounts arrive as 0 and can be added up directly;
    // COMPLEMENTO_CIDADE and TIPO_FRETE can still be null.
    Q_PrecoFrete = kit.NewQuery("Q_PrecoFrete",
                                "SELECT /*PRG# 5129*/ NVL(VALOR_FRETE, 0) AS VALOR_FRETE,\n"
                                "       NVL(VALOR_PEDAGIO, 0) AS VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE\n"
                                "  FROM ORVIK_PEC.PRECO_FRETE\n"
                                " WHERE ID_PRECO_FRETE = :ID_PRECO_FRETE AND CODIGO_EMPRESA = :EMPRESA");
    // Looks up the operation codes for a pair of states, and direction counts: SP to MG is a
    // different pair from MG to SP. The company is returned but not filtered on, so several rows
    // can come back, the lowest id first. The left joins keep a row whose state is not in ESTADO,
    // with a null region.
    Q_NaturezaOperacaoFrete = kit.NewQuery(
        "Q_NaturezaOperacaoFrete",
        "SELECT /*PRG# 5129*/ N.id_natureza_operacao_frete, N.codigo_empresa, N.uf_remetente, N.uf_destinatario,\n"
        "       N.codigo_natureza_operacao, ER.CODIGO_REGIAO_UF AS REGIAO_REMETENTE,\n"
        "       ED.CODIGO_REGIAO_UF AS REGIAO_DESTINATARIO\n"
        "  FROM ORVIK_VEN.NATUREZA_OPERACAO_FRETE N\n"
        "  LEFT JOIN ORVIK_MAT.ESTADO ER ON ER.UF = N.uf_remetente\n"
        "  LEFT JOIN ORVIK_MAT.ESTADO ED ON ED.UF = N.uf_destinatario\n"
        " WHERE N.uf_remetente = :UF_REMETENTE AND N.uf_destinatario = :UF_DESTINATARIO\n"
        " ORDER BY N.id_natureza_operacao_frete");
    // Tells whether a note carries chilled or frozen goods. TRIM is applied in the filter and in
    // the output, so padded descriptions match and DISTINCT folds them together. Three chilled
    // items and one frozen item give two rows, CONGELADO and then RESFRIADO; a note with neither
    // gives none.
    Q_ProdutosTransportados = kit.NewQuery(
        "Q_ProdutosTransportados",
        "SELECT DISTINCT TRIM(T.DESCRICAO) AS DESCRICAO\n"
        "  FROM ORVIK_MAT.NOTA_SAIDA NS\n"
        "  JOIN ORVIK_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "  JOIN ORVIK_VEN.TIPO_CONSERVACAO T ON T.CODIGO_TIPO_CONSERVACAO = P.CODIGO_TIPO_CONSERVACAO\n"
        " WHERE NS.NOTA_SAIDA = :NOTA_SAIDA AND TRIM(T.DESCRICAO) IN ('RESFRIADO', 'CONGELADO')\n"
        " ORDER BY 1");
    // A fixed list served as a query so that a lookup control can use it. The codes are what the
    // bill stores in RESPONSAVEL_SEGURO, so renumbering them would change the meaning of saved
    // bills: a stored 3 reads Destinatário. The first SELECT alone names the columns, as a union
    // takes its names from there.
    Q_ResponsavelSeguro = kit.NewQuery("Q_ResponsavelSeguro",
                                       "SELECT 0 AS CODIGO, 'Remetente' AS DESCRICAO FROM DUAL\n"
                                       "UNION ALL SELECT 1, 'Expedidor' FROM DUAL\n"
                                       "UNION ALL SELECT 2, 'Recebedor' FROM DUAL\n"
                                       "UNION ALL SELECT 3, 'Destinatário' FROM DUAL\n"
                                       "UNION ALL SELECT 4, 'Emitente CTe' FROM DUAL\n"
                                       "UNION ALL SELECT 5, 'Tomador de Serviços' FROM DUAL",
                                       &DS_ResponsavelSeguro);
    // Built like the list above, for UNIDADE_MEDIDA: a stored 1 reads KG and a stored 2 reads TON.
    // New units need a new code, as the existing ones are already in use by bills.
    Q_UnidadeMedida = kit.NewQuery("Q_UnidadeMedida",
                                   "SELECT 0 AS CODIGO, 'M3' AS DESCRICAO FROM DUAL\n"
                                   "UNION ALL SELECT 1, 'KG' FROM DUAL\n"
                                   "UNION ALL SELECT 2, 'TON' FROM DUAL\n"
                                   "UNION ALL SELECT 3, 'UNIDADE' FROM DUAL\n"
                                   "UNION ALL SELECT 4, 'LITROS' FROM DUAL",
                                   &DS_UnidadeMedida);

    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_CTRC = kit.Page(PageControl1, "TS_CTRC", QT_TR_NOOP("&CTRC"), true);
    TS_Adicionais = kit.Page(PageControl1, "TS_Adicionais", QT_TR_NOOP("Dados Adicionais"));
    TS_Nota = kit.Page(PageControl1, "TS_Nota", QT_TR_NOOP("&Nota Fiscal Transportada"));

    // ---- "&CTRC" ----
    FormRows ctrc(kit, TS_CTRC);
    ctrc.Row(QT_TR_NOOP("Chave")).Add(DBEdit_ID_FRETE_CTRC, "DBEdit_ID_FRETE_CTRC", B("ID_FRETE_CTRC"), 90);
    ctrc.Row(QT_TR_NOOP("N.° do CTRC")).Add(DBEdit_NUMERO_CTRC, "DBEdit_NUMERO_CTRC", B("NUMERO_CTRC"), 90);
    // Bound to the same NUMERO_CTRC as the edit above, so it repeats the bill number in bold red
    // and has no value of its own.
    ctrc.Row(QT_TR_NOOP("Formulário")).Add(DBText_Formulario, "DBText_Formulario", B("NUMERO_CTRC"), 90);
    ctrc.Row(QT_TR_NOOP("Série")).Add(DBEdit_SERIE, "DBEdit_SERIE", B("SERIE"), 50);
    // The id is the key that ties the notes to this bill through :ID_FRETE_CTRC, so it is shown
    // but cannot be typed over.
    DBEdit_ID_FRETE_CTRC->setReadOnly(true);
    DBText_Formulario->setStyleSheet("color: red; font-weight: bold");
    ctrc.Row(QT_TR_NOOP("Data de Emissão")).Add(DBEdit_DATA_EMISSAO, "DBEdit_DATA_EMISSAO", B("DATA_EMISSAO"), 110);
    ctrc.Row(QT_TR_NOOP("Data de Retorno")).Add(DBEdit_DATA_RETORNO, "DBEdit_DATA_RETORNO", B("DATA_RETORNO"), 110);
    ctrc.Row(QT_TR_NOOP("Data Previsão Entrega"))
        .Add(DBEdit_DATA_PREVISAO_ENTREGA, "DBEdit_DATA_PREVISAO_ENTREGA", B("DATA_PREVISAO_ENTREGA"), 110);
    // A plain panel that holds the four radio groups side by side. The layout margins are zeroed
    // so that it lines up with the form rows around it.
    auto *radios = kit.Make<QWidget>(TS_CTRC, "Panel_Radios");
    auto *linhaRadios = new QHBoxLayout(radios);
    linhaRadios->setContentsMargins(0, 0, 0, 0);
    {
        // Each radio group gets a small panel and row builder of its own, and the panel goes into
        // the horizontal line. The braces keep these builders out of the rest of the constructor.
        FormRows r1(kit, kit.Make<QWidget>(radios, "Panel_QuemPaga"));
        // The second list gives the stored values, matched to the captions by position. They are
        // not indexes here: Outros is the third choice but stores 3, so code that tests for 2
        // would miss it.
        r1.Line(DBRadio_QUEMPAGA, "DBRadio_QUEMPAGA", B("QUEMPAGA"))
            .Text(QT_TR_NOOP("Frete"))
            .Items({QT_TR_NOOP("Pago"), QT_TR_NOOP("A Pagar"), QT_TR_NOOP("Outros")}, {"0", "1", "3"}, 3);
        linhaRadios->addWidget(r1.Panel());
        FormRows r2(kit, kit.Make<QWidget>(radios, "Panel_TipoPreco"));
        // Counts from 1, unlike the payment and service groups, so Carne stores 1 and Sebo stores
        // 3.
        r2.Line(DBRadio_TIPO_PRECO, "DBRadio_TIPO_PRECO", B("TIPO_PRECO"))
            .Text(QT_TR_NOOP("Tipo de Frete "))
            .Items({QT_TR_NOOP("Carne"), QT_TR_NOOP("Farinha"), QT_TR_NOOP("Sebo")}, {"1", "2", "3"}, 3);
        linhaRadios->addWidget(r2.Panel());
        FormRows r3(kit, kit.Make<QWidget>(radios, "Panel_TipoViagem"));
        r3.Line(DBRadio_TIPO_VIAGEM, "DBRadio_TIPO_VIAGEM", B("TIPO_VIAGEM"))
            .Text(QT_TR_NOOP("Tipo Viagem"))
            .Items({QT_TR_NOOP("Ida"), QT_TR_NOOP("Volta")}, {"I", "V"}, 2);
        linhaRadios->addWidget(r3.Panel());
        FormRows r4(kit, kit.Make<QWidget>(radios, "Panel_TipoServico"));
        r4.Line(DBRadio_TIPO_SERVICO, "DBRadio_TIPO_SERVICO", B("TIPO_SERVICO"))
            .Text(QT_TR_NOOP("Tipo Serviço"))
            .Items({QT_TR_NOOP("Normal"), QT_TR_NOOP("Subcontratação")}, {"0", "1"}, 2);
        linhaRadios->addWidget(r4.Panel());
    }
    // The finished panel joins the form as one row without a caption, as the groups carry their
    // own titles.
    ctrc.Row().Widget(radios);

    FormRows rem = ctrc.Group(GroupBox_Remetente, "GroupBox_Remetente", QT_TR_NOOP(" Remetente "));
    // The id is a bill field, but the sender's name, address, city, state, CNPJ and IE go into
    // unbound labels. Code that changes the sender must refresh these labels itself. The
    // assignment inside Widget() stores the member and passes the same pointer on to the row.
    rem.Row(QT_TR_NOOP("Entidade"))
        .Add(DBEdit_ID_ENTIDADE_REMETENTE, "DBEdit_ID_ENTIDADE_REMETENTE", B("ID_ENTIDADE_REMETENTE"), 90)
        .Lookup(B_Remetente, "B_Remetente")
        .Widget(Label_NomeRemetente = Texto(kit, rem.Panel(), "Label_NomeRemetente"));
    rem.Row(QT_TR_NOOP("Endereço"))
        .Widget(Label_EndRemetente = Texto(kit, rem.Panel(), "Label_EndRemetente"))
        .Span(3)
        .Widget(Label_CidRemetente = Texto(kit, rem.Panel(), "Label_CidRemetente"))
        .Widget(Label_UFRemetente = Texto(kit, rem.Panel(), "Label_UFRemetente"), 40);
    rem.Row(QT_TR_NOOP("CNPJ / IE"))
        .Widget(Label_CNPJRemetente = Texto(kit, rem.Panel(), "Label_CNPJRemetente"))
        .Span(3)
        .Widget(Label_IERemetente = Texto(kit, rem.Panel(), "Label_IERemetente"));
    // The check box and the property id are separate bill fields; nothing here clears or disables
    // the id when the box is unticked.
    rem.Row()
        .Add(DBCheck_PROPRIEDADE_RURAL_REMETENTE, "DBCheck_PROPRIEDADE_RURAL_REMETENTE",
             B("PROPRIEDADE_RURAL_REMETENTE"))
        .Text(QT_TR_NOOP("Pr. Rural"))
        .Add(DBEdit_ID_PROPRIEDADE_REMETENTE, "DBEdit_ID_PROPRIEDADE_REMETENTE", B("ID_PROPRIEDADE_REMETENTE"), 90)
        .Lookup(B_PropriedadeRemetente, "B_PropriedadeRemetente");

    FormRows des = ctrc.Group(GroupBox_Destinatario, "GroupBox_Destinatario", QT_TR_NOOP(" Destinatário "));
    des.Row(QT_TR_NOOP("Entidade"))
        .Add(DBEdit_ID_ENTIDADE_DESTINATARIO, "DBEdit_ID_ENTIDADE_DESTINATARIO", B("ID_ENTIDADE_DESTINATARIO"), 90)
        .Lookup(B_Destinatario, "B_Destinatario")
        .Widget(Label_NomeDestinatario = Texto(kit, des.Panel(), "Label_NomeDestinatario"));
    // As with the sender, the recipient's name and these two numbers are unbound labels that need
    // filling by code.
    des.Row(QT_TR_NOOP("CNPJ / IE"))
        .Widget(Label_CNPJDestinatario = Texto(kit, des.Panel(), "Label_CNPJDestinatario"))
        .Span(3)
        .Widget(Label_IEDestinatario = Texto(kit, des.Panel(), "Label_IEDestinatario"));
    des.Row()
        .Add(DBCheck_PROPRIEDADE_RURAL_DESTINATARIO, "DBCheck_PROPRIEDADE_RURAL_DESTINATARIO",
             B("PROPRIEDADE_RURAL_DESTINATARIO"))
        .Text(QT_TR_NOOP("Pr. Rural"))
        .Add(DBEdit_ID_PROPRIEDADE_DESTINATARIO, "DBEdit_ID_PROPRIEDADE_DESTINATARIO",
             B("ID_PROPRIEDADE_DESTINATARIO"), 90)
        .Lookup(B_PropriedadeDestinatario, "B_PropriedadeDestinatario");
    // Here the recipient differs from the sender: address, city and state are editable fields of
    // the bill row, so the bill can hold a delivery address that differs from the entity's.
    des.Row(QT_TR_NOOP("Endereço"))
        .Add(DBEdit_ENDERECO_DESTINATARIO, "DBEdit_ENDERECO_DESTINATARIO", B("ENDERECO_DESTINATARIO"))
        .Span(3);
    des.Row(QT_TR_NOOP("Cidade"))
        .Add(DBEdit_CIDADE_DESTINATARIO, "DBEdit_CIDADE_DESTINATARIO", B("CIDADE_DESTINATARIO"))
        .Span(3)
        .Add(DBEdit_UF_DESTINATARIO, "DBEdit_UF_DESTINATARIO", B("UF_DESTINATARIO"), 40);

    FormRows vei = ctrc.Group(GroupBox_Veiculo, "GroupBox_Veiculo", QT_TR_NOOP(" Veículo "));
    // The vehicle group shows its descriptions through Mostra, so the carrier's name, the vehicle,
    // the city and the driver come from columns of the bill query. After a lookup changes a code,
    // the matching description field has to be updated in the row too.
    vei.Row(QT_TR_NOOP("Transportadora"))
        .Add(DBEdit_TRANSPORTADORA, "DBEdit_TRANSPORTADORA", B("TRANSPORTADORA"), 90)
        .Lookup(B_Transportadora, "B_Transportadora")
        .Widget(DBText_RAZAO_SOCIAL_TRANSPORTADORA = Mostra(kit, vei.Panel(), "DBText_RAZAO_SOCIAL_TRANSPORTADORA",
                                                            B("RAZAO_SOCIAL_TRANSPORTADORA")));
    vei.Row(QT_TR_NOOP("Cód. Veículo"))
        .Add(DBEdit_CODIGO_VEICULO, "DBEdit_CODIGO_VEICULO", B("CODIGO_VEICULO"), 90)
        .Lookup(B_Veiculo, "B_Veiculo")
        .Widget(DBText_DESCRICAO_VEICULO = Mostra(kit, vei.Panel(), "DBText_DESCRICAO_VEICULO", B("DESCRICAO_VEICULO")));
    vei.Row(QT_TR_NOOP("Marca")).Add(DBEdit_MARCA_VEICULO, "DBEdit_MARCA_VEICULO", B("MARCA_VEICULO"), 150);
    vei.Row(QT_TR_NOOP("Placa")).Add(DBEdit_PLACA, "DBEdit_PLACA", B("PLACA"), 90);
    vei.Row(QT_TR_NOOP("Placa Carreta")).Add(DBEdit_PLACA_CARRETA, "DBEdit_PLACA_CARRETA", B("PLACA_CARRETA"), 90);
    // The state comes before the city, and each has its own lookup. The state is stored in
    // UF_PLACA_V, while the city is stored by its id.
    vei.Row(QT_TR_NOOP("UF"))
        .Add(DBEdit_UF_PLACA_V, "DBEdit_UF_PLACA_V", B("UF_PLACA_V"), 40)
        .Lookup(B_UF_Placa, "B_UF_Placa");
    vei.Row(QT_TR_NOOP("Cidade"))
        .Add(DBEdit_ID_CIDADE_PLACA, "DBEdit_ID_CIDADE_PLACA", B("ID_CIDADE_PLACA"), 90)
        .Lookup(B_CidadePlaca, "B_CidadePlaca")
        .Widget(DBText_CIDADE_PLACA = Mostra(kit, vei.Panel(), "DBText_CIDADE_PLACA", B("CIDADE_PLACA")));
    vei.Row(QT_TR_NOOP("Motorista"))
        .Add(DBEdit_CODIGO_MOTORISTA, "DBEdit_CODIGO_MOTORISTA", B("CODIGO_MOTORISTA"), 90)
        .Lookup(B_Motorista, "B_Motorista")
        .Widget(DBText_NOME_MOTORISTA = Mostra(kit, vei.Panel(), "DBText_NOME_MOTORISTA", B("NOME_MOTORISTA")));
    // The trip uses a small text button in place of the lookup button of the rows above, and has
    // no description beside it.
    vei.Row(QT_TR_NOOP("Viagem"))
        .Add(DBEdit_ID_VIAGEM_TRANSPORTADORA, "DBEdit_ID_VIAGEM_TRANSPORTADORA", B("ID_VIAGEM_TRANSPORTADORA"), 90)
        .Widget(B_Viagem = kit.TextButton(vei.Panel(), "B_Viagem", QT_TR_NOOP("..."), 30));

    FormRows com = ctrc.Group(GroupBox_Composicao, "GroupBox_Composicao", QT_TR_NOOP(" Composição do Frete "));
    // The group binds the weight, the price and the amounts that make up the bill. They are
    // independent fields as far as this constructor goes: typing into one does not recalculate
    // another here.
    com.Row(QT_TR_NOOP("Frete Peso/Vol")).Add(DBEdit_PESO_FRETE, "DBEdit_PESO_FRETE", B("PESO_FRETE"), 110);
    // The description beside the price id is an unbound label, so it does not change by itself
    // when the id does.
    com.Row(QT_TR_NOOP("Preço Frete"))
        .Add(DBEdit_ID_PRECO_FRETE, "DBEdit_ID_PRECO_FRETE", B("ID_PRECO_FRETE"), 90)
        .Lookup(B_PrecoFrete, "B_PrecoFrete")
        .Widget(Label_DescricaoPreco = Texto(kit, com.Panel(), "Label_DescricaoPreco"));
    // The rate per ton is display text without a bill field. It is not saved with the bill and
    // must be set again for each bill shown.
    com.Row(QT_TR_NOOP("Valor / Tonelada")).Widget(Label_ValorTonelada = Texto(kit, com.Panel(), "Label_ValorTonelada"), 110);
    // The field behind this caption is VALOR_SUBTOTAL; the total with the other charges has its
    // own field, VALOR_TOTAL, further down.
    com.Row(QT_TR_NOOP("Valor do Frete")).Add(DBEdit_VALOR_SUBTOTAL, "DBEdit_VALOR_SUBTOTAL", B("VALOR_SUBTOTAL"), 110);
    com.Row(QT_TR_NOOP("Sec/Cat")).Add(DBEdit_VALOR_SEC_CAT, "DBEdit_VALOR_SEC_CAT", B("VALOR_SEC_CAT"), 110);
    com.Row(QT_TR_NOOP("Despesas")).Add(DBEdit_VALOR_DESPESAS, "DBEdit_VALOR_DESPESAS", B("VALOR_DESPESAS"), 110);
    com.Row(QT_TR_NOOP("Pedágio")).Add(DBEdit_VALOR_PEDAGIO, "DBEdit_VALOR_PEDAGIO", B("VALOR_PEDAGIO"), 110);
    com.Row(QT_TR_NOOP("Outros")).Add(DBEdit_VALOR_OUTROS, "DBEdit_VALOR_OUTROS", B("VALOR_OUTROS"), 110);
    com.Row(QT_TR_NOOP("Base de Cálculo")).Add(DBEdit_BASE_CALCULO, "DBEdit_BASE_CALCULO", B("BASE_CALCULO"), 110);
    com.Row(QT_TR_NOOP("Alíquota")).Add(DBEdit_ALIQUOTA, "DBEdit_ALIQUOTA", B("ALIQUOTA"), 110);
    com.Row(QT_TR_NOOP("Valor do ICMS")).Add(DBEdit_VALOR_ICMS, "DBEdit_VALOR_ICMS", B("VALOR_ICMS"), 110);
    com.Row(QT_TR_NOOP("Total Prestação")).Add(DBEdit_VALOR_TOTAL, "DBEdit_VALOR_TOTAL", B("VALOR_TOTAL"), 110);
    com.Row(QT_TR_NOOP("Sit. Trib. ICMS"))
        .Add(DBEdit_SITUACAO_TRIBUTACAO_ICMS, "DBEdit_SITUACAO_TRIBUTACAO_ICMS", B("SITUACAO_TRIBUTACAO_ICMS"), 60)
        .Lookup(B_SituacaoTributaria, "B_SituacaoTributaria");
    com.Row(QT_TR_NOOP("Aliquota Red"))
        .Add(DBEdit_ALIQUOTA_REDUCAO, "DBEdit_ALIQUOTA_REDUCAO", B("ALIQUOTA_REDUCAO"), 90);
    com.Row(QT_TR_NOOP("CFOP"))
        .Add(DBEdit_CODIGO_NATUREZA_OPERACAO, "DBEdit_CODIGO_NATUREZA_OPERACAO", B("CODIGO_NATUREZA_OPERACAO"), 90)
        .Lookup(B_CFOP, "B_CFOP");

    // Every control of the consignee is bound to the bill row: name and numbers as display text,
    // address, city and state as edits. Unlike the sender and the recipient, this group therefore
    // has no label that code must fill.
    FormRows con = ctrc.Group(GroupBox_Consignatario, "GroupBox_Consignatario", QT_TR_NOOP("Consignatário"));
    con.Row(QT_TR_NOOP("Entidade"))
        .Add(DBEdit_ID_ENTIDADE_CONSIGNATARIO, "DBEdit_ID_ENTIDADE_CONSIGNATARIO", B("ID_ENTIDADE_CONSIGNATARIO"), 90)
        .Lookup(B_Consignatario, "B_Consignatario")
        .Widget(DBText_NOME_CONSIGNATARIO = Mostra(kit, con.Panel(), "DBText_NOME_CONSIGNATARIO", B("NOME_CONSIGNATARIO")));
    con.Row(QT_TR_NOOP("CNPJ / IE"))
        .Widget(DBText_CPF_CNPJ_CONSIGNATARIO =
                    Mostra(kit, con.Panel(), "DBText_CPF_CNPJ_CONSIGNATARIO", B("CPF_CNPJ_CONSIGNATARIO")))
        .Span(3)
        .Widget(DBText_RG_INSC_CONSIGNATARIO =
                    Mostra(kit, con.Panel(), "DBText_RG_INSC_CONSIGNATARIO", B("RG_INSC_CONSIGNATARIO")));
    con.Row(QT_TR_NOOP("Endereço"))
        .Add(DBEdit_ENDERECO_CONSIGNATARIO, "DBEdit_ENDERECO_CONSIGNATARIO", B("ENDERECO_CONSIGNATARIO"))
        .Span(3);
    con.Row(QT_TR_NOOP("Cidade"))
        .Add(DBEdit_CIDADE_CONSIGNATARIO, "DBEdit_CIDADE_CONSIGNATARIO", B("CIDADE_CONSIGNATARIO"))
        .Span(3)
        .Add(DBEdit_UF_CONSIGNATARIO, "DBEdit_UF_CONSIGNATARIO", B("UF_CONSIGNATARIO"), 40);
    ctrc.End();

    // ---- "Dados Adicionais" ----
    FormRows adi(kit, TS_Adicionais);
    // The pickup and delivery places are stored as city ids, and the names beside them come from
    // the query. These rows sit directly on the tab, so the tab is the parent of the display
    // texts, not a group's panel.
    adi.Row(QT_TR_NOOP("Local de Coleta"))
        .Add(DBEdit_ID_CIDADE_COLETA, "DBEdit_ID_CIDADE_COLETA", B("ID_CIDADE_COLETA"), 90)
        .Lookup(B_CidadeColeta, "B_CidadeColeta")
        .Widget(DBText_CIDADE_COLETA = Mostra(kit, TS_Adicionais, "DBText_CIDADE_COLETA", B("CIDADE_COLETA")));
    adi.Row(QT_TR_NOOP("Local da Entrega"))
        .Add(DBEdit_ID_CIDADE_ENTREGA, "DBEdit_ID_CIDADE_ENTREGA", B("ID_CIDADE_ENTREGA"), 90)
        .Lookup(B_CidadeEntrega, "B_CidadeEntrega")
        .Widget(DBText_CIDADE_ENTREGA = Mostra(kit, TS_Adicionais, "DBText_CIDADE_ENTREGA", B("CIDADE_ENTREGA")));
    adi.Row(QT_TR_NOOP("Observações")).Add(DBMemo_OBSERVACAO, "DBMemo_OBSERVACAO", B("OBSERVACAO")).Span(3);
    // The height is fixed so that the memo does not take the space of the insurer group below it.
    DBMemo_OBSERVACAO->setFixedHeight(80);
    // The two buttons share one row through a panel with a horizontal layout. The stretch added
    // last takes the spare width, which keeps the buttons at the left at their own size.
    auto *botoesObs = kit.Make<QWidget>(TS_Adicionais, "Panel_BotoesObservacao");
    auto *linhaObs = new QHBoxLayout(botoesObs);
    linhaObs->setContentsMargins(0, 0, 0, 0);
    B_ObservacaoPadrao = kit.TextButton(botoesObs, "B_ObservacaoPadrao", QT_TR_NOOP("Observação Padrão"), 150);
    kit.Hint(B_ObservacaoPadrao, QT_TR_NOOP("Insere Observação Padrão (F8)"));
    B_CondicoesEspeciais = kit.TextButton(botoesObs, "B_CondicoesEspeciais", QT_TR_NOOP("Condições Especiais"), 150);
    kit.Hint(B_CondicoesEspeciais, QT_TR_NOOP("Condições Especiais de Transpoortes"));
    linhaObs->addWidget(B_ObservacaoPadrao);
    linhaObs->addWidget(B_CondicoesEspeciais);
    linhaObs->addStretch(1);
    adi.Row().Widget(botoesObs);
    FormRows seg = adi.Group(GroupBox_Seguradora, "GroupBox_Seguradora", QT_TR_NOOP("Seguradora"));
    seg.Row(QT_TR_NOOP("Nr. RNTRC")).Add(DBEdit_NUMERO_RNTRC, "DBEdit_NUMERO_RNTRC", B("NUMERO_RNTRC"), 150);
    seg.Row(QT_TR_NOOP("Seguradora")).Add(DBEdit_SEGURADORA, "DBEdit_SEGURADORA", B("SEGURADORA"));
    seg.Row(QT_TR_NOOP("Nr. Apólice")).Add(DBEdit_NUMERO_APOLICE, "DBEdit_NUMERO_APOLICE", B("NUMERO_APOLICE"), 200);
    seg.Row(QT_TR_NOOP("Averbação")).Add(DBEdit_AVERBACAO, "DBEdit_AVERBACAO", B("AVERBACAO"), 200);
    seg.Row(QT_TR_NOOP("Responsável Seguro"))
        .Add(DBLookup_RESPONSAVEL_SEGURO, "DBLookup_RESPONSAVEL_SEGURO", B("RESPONSAVEL_SEGURO"), 200);
    // The list source was created with Q_ResponsavelSeguro near the top. The bill field holds
    // CODIGO and the user sees DESCRICAO, so both names must match the columns of that query.
    DBLookup_RESPONSAVEL_SEGURO->SetListSource(DS_ResponsavelSeguro);
    DBLookup_RESPONSAVEL_SEGURO->SetKeyField("CODIGO");
    DBLookup_RESPONSAVEL_SEGURO->SetListField("DESCRICAO");
    adi.End();

    // ---- "&Nota Fiscal Transportada" ----
    FormRows nota(kit, TS_Nota);
    FormRows mer = nota.Group(GroupBox_Mercadoria, "GroupBox_Mercadoria", QT_TR_NOOP(" Mercadoria Transportada "));
    // The nature of the cargo is stored as an id, with its description read from the query beside
    // it.
    mer.Row(QT_TR_NOOP("Natureza da Carga"))
        .Add(DBEdit_ID_NATUREZA_CARGA, "DBEdit_ID_NATUREZA_CARGA", B("ID_NATUREZA_CARGA"), 90)
        .Lookup(B_NaturezaCarga, "B_NaturezaCarga")
        .Widget(DBText_DESCRICAO_NATUREZA = Mostra(kit, mer.Panel(), "DBText_DESCRICAO_NATUREZA", B("DESCRICAO_NATUREZA")));
    mer.Row(QT_TR_NOOP("Quantidade")).Add(DBEdit_QTDE_VOLUMES, "DBEdit_QTDE_VOLUMES", B("QTDE_VOLUMES"), 90);
    mer.Row(QT_TR_NOOP("Espécie")).Add(DBEdit_ESPECIE, "DBEdit_ESPECIE", B("ESPECIE"), 150);
    // This weight and the value of the goods describe the cargo as invoiced. They are different
    // fields from PESO_FRETE and the amounts on the first tab, and nothing here keeps them in
    // step.
    mer.Row(QT_TR_NOOP("Peso (Kg)")).Add(DBEdit_PESO_FATURA, "DBEdit_PESO_FATURA", B("PESO_FATURA"), 110);
    mer.Row(QT_TR_NOOP("M³ / L")).Add(DBEdit_M3_LITROS, "DBEdit_M3_LITROS", B("M3_LITROS"), 110);
    mer.Row(QT_TR_NOOP("Valor da Mercadoria")).Add(DBEdit_TOTAL_FATURA, "DBEdit_TOTAL_FATURA", B("TOTAL_FATURA"), 110);
    mer.Row(QT_TR_NOOP("Unidade Medida"))
        .Add(DBLookup_UNIDADE_MEDIDA, "DBLookup_UNIDADE_MEDIDA", B("UNIDADE_MEDIDA"), 120);
    // Same pairing as the insurance lookup: the bill stores the unit's CODIGO, and the list shows
    // its DESCRICAO.
    DBLookup_UNIDADE_MEDIDA->SetListSource(DS_UnidadeMedida);
    DBLookup_UNIDADE_MEDIDA->SetKeyField("CODIGO");
    DBLookup_UNIDADE_MEDIDA->SetListField("DESCRICAO");

    FormRows nfs = nota.Group(GroupBox_Notas, "GroupBox_Notas", QT_TR_NOOP("Dados Notas Fiscais Transportadas"));
    // The add, change and delete buttons stand in their own row above the grid, packed to the left
    // by the stretch at the end.
    auto *botoesNota = kit.Make<QWidget>(GroupBox_Notas, "Panel_BotoesNota");
    auto *linhaNota = new QHBoxLayout(botoesNota);
    linhaNota->setContentsMargins(0, 0, 0, 0);
    B_IncluiNota = kit.TextButton(botoesNota, "B_IncluiNota", QT_TR_NOOP("Inclui"), 90);
    kit.Hint(B_IncluiNota, QT_TR_NOOP("Inclui Itens Pedido"));
    B_AlteraNota = kit.TextButton(botoesNota, "B_AlteraNota", QT_TR_NOOP("Altera"), 90);
    kit.Hint(B_AlteraNota, QT_TR_NOOP("Altera Itens Pedido"));
    B_ExcluiNota = kit.TextButton(botoesNota, "B_ExcluiNota", QT_TR_NOOP("Exclui"), 90);
    kit.Hint(B_ExcluiNota, QT_TR_NOOP("Exclui Itens Pedido"));
    for (QWidget *w : {static_cast<QWidget *>(B_IncluiNota), static_cast<QWidget *>(B_AlteraNota),
                       static_cast<QWidget *>(B_ExcluiNota)})
        linhaNota->addWidget(w);
    linhaNota->addStretch(1);
    nfs.Row().Widget(botoesNota);
    // The call returns the grid and sets TV_Notas to its view, so the view may be used only after
    // this line. It also needs DS_FreteCTRCNota, which was set when the notes query was created.
    cxGrid_Notas = kit.Grid(GroupBox_Notas, "cxGrid_Notas", TV_Notas, "TV_Notas", DS_FreteCTRCNota);
    // Notes are not edited in the cells; the separate editor window binds to the same data source,
    // so what it changes shows up in this grid.
    TV_Notas->SetEditing(false);
    // This column and MODELO_DESCRICAO below show the texts worked out by the query, not the
    // stored codes. They follow a changed code only when the row's description is set or the query
    // is read again.
    kit.Column(TV_Notas, "TV_NotasNF_PROPRIA_DESCRICAO", "NF_PROPRIA_DESCRICAO", QT_TR_NOOP("Tipo Nota"), 80);
    // Shows the key stored in the note row. The key of an own invoice arrives in the joined
    // CHAVE_ACESSO instead, which the note editor displays.
    kit.Column(TV_Notas, "TV_NotasCHAVE_ACESSO_NFE", "CHAVE_ACESSO_NFE", QT_TR_NOOP("Chave de Acesso"), 300);
    kit.Column(TV_Notas, "TV_NotasSERIE", "SERIE", QT_TR_NOOP("Série"), 45);
    kit.Column(TV_Notas, "TV_NotasMODELO_DESCRICAO", "MODELO_DESCRICAO", QT_TR_NOOP("Espécie"), 90);
    kit.Column(TV_Notas, "TV_NotasNUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", QT_TR_NOOP("Documento"), 80);
    kit.Column(TV_Notas, "TV_NotasDATA_EMISSAO", "DATA_EMISSAO", QT_TR_NOOP("Data Emissão"), 90);
    kit.Column(TV_Notas, "TV_NotasVALOR_PRODUTOS", "VALOR_PRODUTOS", QT_TR_NOOP("Total Produtos"), 100);
    kit.Column(TV_Notas, "TV_NotasVALOR_TOTAL_NF", "VALOR_TOTAL_NF", QT_TR_NOOP("Total Nota"), 100);
    kit.Column(TV_Notas, "TV_NotasCODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", QT_TR_NOOP("CFOP"), 60);
    // Lets the grid's row take the spare height inside the group, and the next line asks for the
    // same on the tab.
    nfs.Row().Widget(cxGrid_Notas).Grow();
    nota.Row().Grow();

    // Typing starts at the bill number, since the id above it is read-only.
    FirstTabField = DBEdit_NUMERO_CTRC;
}
