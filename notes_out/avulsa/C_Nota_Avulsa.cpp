/*
 * Builds the list form in one constructor: datasets first, then the filter panel, the grid, and
 * last the toolbar and menu entries. The order matters because the company box and the grid take
 * DS_Empresa and DS_Nota_Saida, which are set by the NewQuery calls at the top. The constructor
 * itself opens no dataset and reads no filter, so parameters and opening are left to the code that
 * uses the form. MainTable and Grid pass the note dataset and its grid to the base form.
 */
#include "notes_out/avulsa/C_Nota_Avulsa.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/report/RDprint.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/NotaAvulsaSql.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

TCF_Nota_Avulsa::TCF_Nota_Avulsa(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_Nota_Avulsa");
    resize(980, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Nota Fiscal de Saída Manual"));

    Q_Nota_Saida = kit.NewQuery("Q_Nota_Saida", notes_out::avulsa::SqlNotaSaida(), &DS_Nota_Saida);
    // The first list names the columns that are written, the second the key, and the last replaces
    // the plain value of two columns. A null PRORROGACAO_VENCIMENTO or VALOR_IPI is therefore
    // stored as 0. A field the query merely joins in for display must stay out of the column list.
    Upd_Nota_Saida = NewUpdateSql(
        this, Q_Nota_Saida,
        {"ORVIK_MAT.NOTA_SAIDA",
         {"SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_LANCAMENTO", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_FORNECEDOR",
          "CODIGO_EMPRESA", "ESPECIE", "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL",
          "OBSERVACOES", "DESCONTO", "FRETE", "DESPESAS_ACESSORIAS", "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACOES_CORPO",
          "OBSERVACOES_ADICIONAIS", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO",
          "PRORROGACAO_VENCIMENTO", "SEQUENCIAL_ROMANEIO", "TIPO_FRETE", "SEQUENCIAL_TIPO_TRANSFERENCIA",
          "NUMERO_LIVROS", "CODIGO_CLIENTE", "CODIGO_EMPRESA_ORIGEM", "SEQUENCIAL_DISPLAY", "DATA_CANCELAMENTO",
          "SEQUENCIAL_TRANSPORTADORA", "USUARIO_CANCELAMENTO", "SEQUENCIAL_CATEGORIA_PEDIDO", "PESO_BRUTO",
          "PESO_LIQUIDO", "ORIGEM", "PLACA_VEICULO", "ID_PROPRIEDADE_RURAL", "NOTA_MANUAL", "VALOR_IPI",
          "ALIQUOTA_FRETE", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO", "SELO_FISCAL", "UF",
          "NUMERO_COMPLEMENTO", "CODIGO_INDICE", "UF_PLACA", "ID_NOTA_FISCAL_REFERENCIA", "SEQUENCIAL_PDV",
          "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CHAVE_ACESSO_NFE", "CODIGO_ATIVIDADE_SERVICO",
          "ID_PESAGEM", "FINALIDADE_EMISSAO", "DESCONTO_VALOR", "SEQUENCIAL_PORTO", "VALOR_ICMS_ST"},
         {"SEQUENCIAL_NOTA_SAIDA"},
         {{"PRORROGACAO_VENCIMENTO", "COALESCE(CAST(:PRORROGACAO_VENCIMENTO AS numeric), 0)"},
          {"VALOR_IPI", "COALESCE(CAST(:VALOR_IPI AS numeric), 0)"}}});
    // Sorting by the second column sorts by the label, whose code is padded to two digits: company
    // 2 becomes "(02) ..." and comes before "(10) ...". NOME_EMPRESA keeps the name without that
    // prefix.
    Q_Empresa = kit.NewQuery("Q_Empresa",
                             "SELECT E.CODIGO_EMPRESA,\n"
                             "       '(' || LPAD(CAST(E.CODIGO_EMPRESA AS varchar), 2, '0') || ') ' || E.RAZAO_SOCIAL"
                             " AS RAZAO_SOCIAL,\n"
                             "       E.UF, E.CIDADE || ' - ' || E.UF AS CIDADE, E.RAZAO_SOCIAL AS NOME_EMPRESA\n"
                             "  FROM ORVIK_FIS.EMPRESA E\n"
                             " WHERE ORVIK.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                             " ORDER BY 2",
                             &DS_Empresa);
    // The COALESCE defaults cover a null setting, 2 for IDENTIFICACAO_AMBIENTE_NFE and 0 for the
    // others. They do not cover a company without a parameter row, for which the query returns
    // nothing.
    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "SELECT SERIE, ESPECIE, SERIE_NFSE, ESPECIE_NFSE, COALESCE(CONTROLA_NUMERACAO_NOTA, 0)"
                                " AS CONTROLA_NUMERACAO_NOTA,\n"
                                "       COALESCE(UTILIZA_NFE, 0) AS UTILIZA_NFE,\n"
                                "       COALESCE(IDENTIFICACAO_AMBIENTE_NFE, 2) AS IDENTIFICACAO_AMBIENTE_NFE,\n"
                                "       COALESCE(TIPO_EMISSOR, 0) AS TIPO_EMISSOR\n"
                                "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    // Opening this query runs GERAR_NUMERO_NFE for the category's row. With
    // UTILIZA_SERIE_ESPECIFICA null or 0 the two-argument form is called; with any other value the
    // category's own series and species go along. A category that is not found gives no row and so
    // no number.
    Q_NumeroNFe = kit.NewQuery(
        "Q_NumeroNFe",
        "SELECT /*PRG #4486*/ COALESCE(UTILIZA_SERIE_ESPECIFICA, 0) AS UTILIZA_SERIE_ESPECIFICA, SERIE_ESPECIFICA,\n"
        "       ESPECIE_ESPECIFICA,\n"
        "       CASE WHEN COALESCE(UTILIZA_SERIE_ESPECIFICA, 0) = 0 THEN ORVIK_MAT.GERAR_NUMERO_NFE(:EMPRESA, :TIPO)\n"
        "            ELSE ORVIK_MAT.GERAR_NUMERO_NFE(:EMPRESA, :TIPO, SERIE_ESPECIFICA, ESPECIE_ESPECIFICA) END"
        " AS NUMERO_NOTA\n"
        "  FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
    Q_buscaNumeroAtual = kit.NewQuery("Q_buscaNumeroAtual",
                                      "SELECT NOTA_SAIDA FROM ORVIK_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S");
    // Returns the newest history entry alone. The id decides between entries with the same DATA,
    // and a customer without history gives an empty result.
    Q_VerificaCliente = kit.NewQuery("Q_VerificaCliente",
                                     "SELECT TIPO FROM ORVIK_FIN.HISTORICO_BLOQUEIO_CLIENTE\n"
                                     " WHERE CODIGO_CLIENTE = :CLIENTE\n"
                                     " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC LIMIT 1");
    // The notes to print are the numbers held in CLAUSULA_IN under key 3, so those rows must be
    // there before this query is opened. The left join keeps a note whose customer is missing,
    // with the customer fields null.
    Q_NotaSaida = kit.NewQuery(
        "Q_NotaSaida",
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.DATA_EMISSAO, N.DATA_SAIDA,\n"
        "       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL AS CLIENTE, C.UF, C.CIDADE, C.CEP, C.CGC,\n"
        "       N.OBSERVACOES_CORPO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL\n"
        "  FROM ORVIK_MAT.NOTA_SAIDA N LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 3)\n"
        " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
    // Items measured in KG print their weight, others their quantity: a KG item with QUANTIDADE 3
    // and PESO 120 prints 120. The comparison is with exactly 'KG'.
    Q_Itens = kit.NewQuery("Q_Itens",
                           "SELECT I.*, CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.PESO ELSE I.QUANTIDADE END"
                           " AS QUANTIDADE_IMPRESSA\n"
                           "  FROM ORVIK_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                           " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO");
    // Limited to tax type 11 with taxation type 1, so a note without such a row gives an empty
    // result. Observations are cut to 20 characters.
    Q_Tributacao = kit.NewQuery("Q_Tributacao",
                                "SELECT BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES, 1, 20) AS OBSERVACOES\n"
                                "  FROM ORVIK_FIS.TRIBUTACAO_SAIDA\n"
                                " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                "   AND CODIGO_TIPO_IMPOSTO = 11 AND CODIGO_TIPO_TRIBUTACAO = 1");
    RDprint1 = new report::RDprint(this);
    RDprint1->setObjectName("RDprint");
    MainTable = Q_Nota_Saida;

    // The cast is unchecked and relies on the base form having already installed a QVBoxLayout.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(6, 4, 6, 4);
    FormRows filtro(kit, kit.Make<QWidget>(painel, "Panel_Filtro"));
    filtro.Row(QT_TR_NOOP("Empresa")).Add(combo_empresas, "combo_empresas", 320);
    // Add has just assigned the combo to its member, so the list settings can only follow it.
    combo_empresas->SetListSource(DS_Empresa);
    combo_empresas->SetKeyField("CODIGO_EMPRESA");
    combo_empresas->SetListField("RAZAO_SOCIAL");
    filtro.Row(QT_TR_NOOP("Período"))
        .Add(ADTDataInicial, "ADTDataInicial", 110)
        .Add(ADTDataFinal, "ADTDataFinal", 110);
    linha->addWidget(filtro.Panel());

    GroupBox_Situacao = kit.Make<QGroupBox>(painel, "GroupBox_Situacao");
    kit.Caption(GroupBox_Situacao, QT_TR_NOOP("Situação"));
    auto *caixas = new QGridLayout(GroupBox_Situacao);
    // The member is held as a reference to the form's pointer, so assigning through it in the loop
    // below sets CkbAbertas and the others directly, even though the array is const.
    struct Caixa {
        TCheckBox *&membro;
        const char *nome;
        bool marcada;
    };
    // The form starts with open, divergent and in-emission notes ticked, and issued, cancelled and
    // denied ones unticked. The array order is also the order on screen.
    const Caixa lista[] = {
        {CkbAbertas, "CkbAbertas", true},       {CkbDivergentes, "CkbDivergentes", true},
        {CkbEmEmissao, "CkbEmEmissao", true},   {CkbEmitidas, "CkbEmitidas", false},
        {CkbCanceladas, "CkbCanceladas", false}, {CkbDenegadas, "CkbDenegadas", false},
    };
    int i = 0;
    for (const Caixa &c : lista) {
        c.membro = kit.Make<TCheckBox>(GroupBox_Situacao, c.nome);
        c.membro->SetChecked(c.marcada);
        // Three boxes per row: the fourth, CkbEmitidas, has i = 3 and lands in row 1, column 0.
        caixas->addWidget(c.membro, i / 3, i % 3);
        ++i;
    }
    linha->addWidget(GroupBox_Situacao);
    linha->addStretch(1);
    formLayout->addWidget(painel);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_Nota_Saida);
    DBGrid1->setReadOnly(true);
    DBGrid1->SetMultiSelect(true);
    struct Coluna {
        const char *campo;
        const char *titulo;
        int largura;
    };
    // Each first entry must match a field name returned by SqlNotaSaida. Titles are only marked
    // for translation here; the loop below passes them on with the form's context.
    static const Coluna colunas[] = {
        {"MODELO_DOCUMENTO", QT_TR_NOOP("Mod."), 40},
        {"ESPECIE", QT_TR_NOOP("Esp."), 45},
        {"SERIE", QT_TR_NOOP("Série"), 45},
        {"NOTA_SAIDA", QT_TR_NOOP("Documento"), 80},
        {"DESC_SITUACAO", QT_TR_NOOP("Situação"), 120},
        {"DESC_FORMA_EMISSAO", QT_TR_NOOP("Modo"), 70},
        {"SEQUENCIAL_CATEGORIA_PEDIDO", QT_TR_NOOP("Categoria"), 75},
        {"CODIGO_CLIENTE", QT_TR_NOOP("Destinatário"), 85},
        {"RAZAO_SOCIAL_CLIENTE", QT_TR_NOOP("Razão Social"), 200},
        {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 80},
        {"DATA_SAIDA", QT_TR_NOOP("Saída"), 80},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 95},
        {"CRIACAO", QT_TR_NOOP("Criação"), 150},
    };
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura), kit.Context(),
                         c.titulo);
    Grid = DBGrid1;
    formLayout->addWidget(DBGrid1, 1);

    B_Localiza = kit.Button(ToolBar1, "B_Localiza", QT_TR_NOOP("&Localiza"));
    b_eDoc = kit.Button(ToolBar1, "b_eDoc", QT_TR_NOOP("e&Doc"));
    // Both buttons are placed one pixel left of B_Sair, and this has to happen before Arrange lays
    // out the bar.
    for (SpeedButton *b : {B_Localiza, b_eDoc})
        b->move(B_Sair->x() - 1, b->y());
    ToolBar1->Arrange();
    // The listing print and the rights item are not offered here.
    B_Print->setVisible(false);
    Imprime1->setVisible(false);
    Permisses1->setVisible(false);
    Localiza1 = NewMenuItem(PopupMenu1, "Localiza1", QKeySequence(Qt::CTRL | Qt::Key_L));
    kit.Caption(Localiza1, QT_TR_NOOP("Localiza"));
    eDoc1 = NewMenuItem(PopupMenu1, "eDoc1", QKeySequence(Qt::CTRL | Qt::Key_D));
    kit.Caption(eDoc1, QT_TR_NOOP("eDoc"));
}
