#include "receivables/settlement/C_Recebimento_Titulo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>

using namespace orvik;

// A temporary table of the session: a second workbench of the same user keeps
// its own rows, and creating it commits nothing of a caller's transaction.
const char *const TCF_Recebimento_Titulo::kSqlCriaWork =
    "CREATE TEMPORARY TABLE IF NOT EXISTS WORK_RECEBIMENTO (\n"
    "  SEQUENCIAL_MOVIMENTO_BANCARIO numeric,\n"
    "  SEQUENCIAL_CHEQUE_PRE numeric,\n"
    "  SEQUENCIAL_TITULO_RECEBER numeric,\n"
    "  CONTA_ACRESCIMO1 numeric,\n"
    "  CODIGO_TIPO_BAIXA numeric(3),\n"
    "  VALOR_BRUTO numeric(12,2),\n"
    "  VALOR_LIQUIDO numeric(12,2),\n"
    "  ACRESCIMO1 numeric(8,2),\n"
    "  ACRESCIMO2 numeric(8,2),\n"
    "  DESCONTO1 numeric(8,2),\n"
    "  DESCONTO2 numeric(8,2),\n"
    "  DATA date,\n"
    "  CONTA_ACRESCIMO2 numeric,\n"
    "  CONTA_DESCONTO1 numeric,\n"
    "  CONTA_DESCONTO2 numeric,\n"
    "  OBSERVACAO varchar(512),\n"
    "  PRIMARY KEY (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER))";

const char *const TCF_Recebimento_Titulo::kSqlRecebimento =
    "SELECT W.*, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO,\n"
    "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,\n"
    "       E.CODIGO_ESPECIE, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
    "       PKG_TITULO_RECEBER.VALOR_ABERTO(W.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
    "       COALESCE(W.ACRESCIMO1 + W.ACRESCIMO2, 0) ACRESCIMOS, COALESCE(W.DESCONTO1 + W.DESCONTO2, 0) DESCONTOS\n"
    "  FROM WORK_RECEBIMENTO W\n"
    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO1\n"
    "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO2\n"
    "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO1\n"
    "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO2\n"
    " WHERE W.SEQUENCIAL_TITULO_RECEBER > 0 AND W.SEQUENCIAL_MOVIMENTO_BANCARIO > 0 AND W.SEQUENCIAL_CHEQUE_PRE > 0";

const char *const TCF_Recebimento_Titulo::kSqlTituloAberto =
    "SELECT V.*,\n"
    "       PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS date)) VALOR_MULTA,\n"
    "       PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS date)) VALOR_MORA,\n"
    "       PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS date)) VALOR_ATUALIZADO\n"
    "  FROM ORVIK_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE (V.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)\n"
    "   AND (V.CODIGO_EMPRESA_LOCAL = :LOCAL OR :LOCAL = 0)\n"
    "   AND ORVIK.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1";

const char *const TCF_Recebimento_Titulo::kSqlChequePre =
    "SELECT * FROM ORVIK_FIN.V_CHEQUE_PRE\n"
    " WHERE DATA = CAST(:DATA AS date) AND SEQUENCIAL_CHEQUE_PRE > :ULTIMA_SEQUENCE";

namespace {
const char *const kSqlEmpresas =
    "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM00') || ') ' || RAZAO_SOCIAL NOME\n"
    "  FROM ORVIK_FIS.EMPRESA WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1";

// An account key is kept only beside a value that is not 0.
QString contaSe(const char *valor, const char *conta)
{
    return QStringLiteral("CASE WHEN COALESCE(CAST(:%1 AS numeric), 0) = 0 THEN NULL ELSE CAST(:%2 AS numeric) END")
        .arg(QLatin1String(valor), QLatin1String(conta));
}
} // namespace

TCF_Recebimento_Titulo::TCF_Recebimento_Titulo(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName("F_Recebimento_Titulo");
    resize(980, 640);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Liquidação de Títulos"));
    b_detalhes = kit.Button(ToolBar1, "b_detalhes", QT_TR_NOOP("&Detalhes"), QT_TR_NOOP("Detalhes do título"));

    Q_Local = kit.NewQuery("Q_Local", QString::fromUtf8(kSqlEmpresas) + QStringLiteral("\n ORDER BY RAZAO_SOCIAL"),
                           &DS_Local);
    Q_Empresa = kit.NewQuery("Q_Empresa",
                             QStringLiteral("SELECT 0 CODIGO_EMPRESA, '<Todas> ' NOME, '' RAZAO_SOCIAL\n UNION ALL\n") +
                                 QString::fromUtf8(kSqlEmpresas).replace(QStringLiteral(" NOME\n"),
                                                                         QStringLiteral(" NOME, RAZAO_SOCIAL\n")) +
                                 QStringLiteral("\n ORDER BY 3"),
                             &DS_Empresa);
    Q_Titulo_Aberto = kit.NewQuery("Q_Titulo_Aberto", QString::fromUtf8(kSqlTituloAberto), &DS_Titulo_Aberto);
    Q_Titulo_Aberto->RequestLive = false;

    Q_Recebimento_Titulo = kit.NewQuery("Q_Recebimento_Titulo", QString::fromUtf8(kSqlRecebimento),
                                        &DS_Recebimento_Titulo);
    const QStringList work{"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER",
                           "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1",
                           "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                           "CONTA_DESCONTO2", "OBSERVACAO"};
    Upd_Recebimento_Titulo = NewUpdateSql(
        this, Q_Recebimento_Titulo,
        {"WORK_RECEBIMENTO",
         work,
         {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER"},
         {{"CONTA_ACRESCIMO1", contaSe("ACRESCIMO1", "CONTA_ACRESCIMO1")},
          {"CONTA_ACRESCIMO2", contaSe("ACRESCIMO2", "CONTA_ACRESCIMO2")},
          {"CONTA_DESCONTO1", contaSe("DESCONTO1", "CONTA_DESCONTO1")},
          {"CONTA_DESCONTO2", contaSe("DESCONTO2", "CONTA_DESCONTO2")},
          {"DATA", "CAST(:DATA AS date)"}}});
    Upd_Recebimento_Titulo->setObjectName("Upd_Recebimento_Titulo");

    Q_Cheque_Pre = kit.NewQuery("Q_Cheque_Pre", QString::fromUtf8(kSqlChequePre), &DS_Cheque_Pre);
    QStringList cheque{"SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_COBRANCA", "CODIGO_CLIENTE", "CODIGO_EMPENHO",
                       "CODIGO_TIPO_BAIXA", "CODIGO_BANCO", "CODIGO_AGENCIA", "NUMERO_CONTA", "NUMERO_CHEQUE",
                       "TIPO_PESSOA", "CPF", "VALOR", "DATA", "VENCIMENTO_ORIGINAL", "VENCIMENTO", "DATA_DEVOLUCAO",
                       "NUMERO_COBRANCA", "ACRESCIMO", "DESCONTO", "CODIGO_EMPRESA", "SEQUENCIAL_AGENCIA", "PORTADOR",
                       "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA_LOCAL", "SEQUENCIAL_CONTA_CORRENTE",
                       "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_BARRA"};
    const QHash<QString, QString> chequeValores{
        {"DATA", "CAST(:DATA AS date)"},
        {"VENCIMENTO_ORIGINAL", "CAST(:VENCIMENTO_ORIGINAL AS date)"},
        {"VENCIMENTO", "CAST(:VENCIMENTO AS date)"},
        {"DATA_DEVOLUCAO", "CAST(:DATA_DEVOLUCAO AS date)"},
        {"NUMERO_COBRANCA", "COALESCE(CAST(:NUMERO_COBRANCA AS numeric), 0)"}};
    UpdateSQL3 = NewUpdateSql(this, Q_Cheque_Pre,
                              {"ORVIK_FIN.CHEQUE_PRE", cheque, {"SEQUENCIAL_CHEQUE_PRE"}, chequeValores});
    UpdateSQL3->setObjectName("UpdateSQL3");
    {
        // An update keeps the companies and the current account of the cheque.
        for (const char *fixo : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "SEQUENCIAL_CONTA_CORRENTE"})
            cheque.removeAll(QLatin1String(fixo));
        UpdateSql modifica;
        BuildUpdateSql(modifica, {"ORVIK_FIN.CHEQUE_PRE", cheque, {"SEQUENCIAL_CHEQUE_PRE"}, chequeValores});
        UpdateSQL3->ModifySQL.SetText(modifica.ModifySQL.Text());
    }

    Q_Movimento = kit.NewQuery(
        "Q_Movimento",
        "SELECT * FROM ORVIK_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO",
        &DS_Movimento);
    QStringList movimento{"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_COBRANCA", "CODIGO_OBJETO_CUSTO",
                          "SEQUENCIAL_CONTA_CORRENTE", "DATA", "CODIGO_EMPENHO", "CODIGO_HISTORICO",
                          "CODIGO_ESPECIE_MOVIMENTO", "DOCUMENTO", "COMPLEMENTO", "NOMINAL", "VALOR",
                          "DATA_CONCILIACAO", "ORIGEM", "USUARIO_ESTORNO", "JUSTIFICATIVA_ESTORNO", "DATA_ESTORNO",
                          "CODIGO_EMPRESA"};
    const QHash<QString, QString> movimentoValores{{"DATA", "CAST(:DATA AS date)"},
                                                   {"DATA_CONCILIACAO", "CAST(:DATA_CONCILIACAO AS date)"},
                                                   {"DATA_ESTORNO", "CAST(:DATA_ESTORNO AS date)"}};
    Upd_Movimento = NewUpdateSql(
        this, Q_Movimento,
        {"ORVIK_FIN.MOVIMENTO_BANCARIO", movimento, {"SEQUENCIAL_MOVIMENTO_BANCARIO"}, movimentoValores});
    Upd_Movimento->setObjectName("Upd_Movimento");
    {
        movimento.removeAll(QStringLiteral("CODIGO_EMPRESA"));
        UpdateSql modifica;
        BuildUpdateSql(modifica,
                       {"ORVIK_FIN.MOVIMENTO_BANCARIO", movimento, {"SEQUENCIAL_MOVIMENTO_BANCARIO"}, movimentoValores});
        Upd_Movimento->ModifySQL.SetText(modifica.ModifySQL.Text());
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    ExecutaConsulta1 = NewMenuItem(PopupMenu1, "ExecutaConsulta1", QKeySequence(Qt::Key_F9));
    kit.Caption(ExecutaConsulta1, QT_TR_NOOP("Executa Consulta"));
    SetPopupMenu(this, PopupMenu1);

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    {
        FormRows r(kit, painel);
        r.Row(QT_TR_NOOP("Local")).Add(DBLookupComboBox1, "DBLookupComboBox1", 320);
        r.Row(QT_TR_NOOP("Empresa")).Add(DBLookupComboBox3, "DBLookupComboBox3", 320);
        r.Row(QT_TR_NOOP("Data Base")).Add(DataBase, "DataBase", 110);
        r.Row(QT_TR_NOOP("Critério")).Add(ComboBox1, "ComboBox1", 160);
        r.Row(Label_Edit1, QT_TR_NOOP("Chave"), "Label_Edit1").Add(Edit1, "Edit1", 110);
        r.Row(Label_Edit4, QT_TR_NOOP("Número"), "Label_Edit4").Add(Edit4, "Edit4", 220);
        r.Row(Label_Edit2, QT_TR_NOOP("Código"), "Label_Edit2")
            .Add(Edit2, "Edit2", 90)
            .Lookup(b_cliente, "b_cliente")
            .Add(Label2, "Label2");
        r.Row(Label_Mes, QT_TR_NOOP("Mês Vencimento"), "Label_Mes").Add(Edit_Mes, "Edit_Mes", 50);
        r.Row(Label_Periodo, QT_TR_NOOP("Período"), "Label_Periodo")
            .Add(DateEdit1, "DateEdit1", 110)
            .Add(DateEdit2, "DateEdit2", 110);
        b_executa = kit.TextButton(painel, "b_executa", QT_TR_NOOP("&Executa"), 110);
        r.Row().Widget(b_executa);
    }
    Edit1->SetDecimals(0);
    Edit2->SetDecimals(0);
    Edit_Mes->SetDecimals(0);
    DBLookupComboBox1->SetListSource(DS_Local);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("NOME"));
    DBLookupComboBox3->SetListSource(DS_Empresa);
    DBLookupComboBox3->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox3->SetListField(QStringLiteral("NOME"));
    const std::vector<const char *> criterios{QT_TR_NOOP("Chave"),   QT_TR_NOOP("Número Título"),
                                              QT_TR_NOOP("Cliente"), QT_TR_NOOP("Período"),
                                              QT_TR_NOOP("Código Barras"), QT_TR_NOOP("Representante")};
    ComboBox1->SetItems(TranslateAll("TCF_Recebimento_Titulo", criterios));
    SetItemCaptions(ComboBox1, "TCF_Recebimento_Titulo", criterios);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    InsereTitulos1 = NewMenuItem(PopupMenu2, "InsereTitulos1", QKeySequence(Qt::Key_Insert));
    kit.Caption(InsereTitulos1, QT_TR_NOOP("Insere Títulos"));
    SetPopupMenu(Edit1, PopupMenu2);
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName("PopupMenu4");
    InsereTtulos1 = NewMenuItem(PopupMenu4, "InsereTtulos1", QKeySequence(Qt::Key_Insert));
    kit.Caption(InsereTtulos1, QT_TR_NOOP("Insere Títulos"));
    SetPopupMenu(Edit4, PopupMenu4);

    PageControl1 = kit.Tabs(this, "PageControl1");
    TabSheet1 = kit.Page(PageControl1, "TabSheet1", QT_TR_NOOP("Títulos Pendentes"));
    TabSheet2 = kit.Page(PageControl1, "TabSheet2", QT_TR_NOOP("Títulos Liquidados"));
    layout()->addWidget(PageControl1);
    static_cast<QBoxLayout *>(layout())->setStretchFactor(PageControl1, 1);

    FormRows pendentes(kit, TabSheet1);
    pendentes.Line(DBGrid3, "DBGrid3").Grow();
    DBGrid3->SetDataSource(DS_Titulo_Aberto);
    DBGrid3->setReadOnly(true);
    struct Coluna {
        const char *campo;
        const char *legenda;
        int largura;
    };
    const Coluna colunas[] = {
        {"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60},       {"SEQUENCIAL_TITULO_RECEBER", QT_TR_NOOP("Chave"), 70},
        {"CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 60},       {"NUMERO_TITULO", QT_TR_NOOP("Título"), 100},
        {"DESCRICAO", QT_TR_NOOP("Favorecido"), 220},        {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 85},
        {"VALOR", QT_TR_NOOP("Valor"), 100},                 {"VALOR_ABERTO", QT_TR_NOOP("Valor Aberto"), 100},
        {"VALOR_ATUALIZADO", QT_TR_NOOP("Valor Atualizado"), 115},
    };
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid3, DBGrid3->AddColumn(QLatin1String(c.campo), {}, c.largura),
                         "TCF_Recebimento_Titulo", c.legenda);
    pendentes.Row(QT_TR_NOOP("Tipo Baixa"))
        .Add(Edit3, "Edit3", 70)
        .Lookup(b_tipobaixa, "b_tipobaixa")
        .Add(Label4, "Label4");
    b_baixar = kit.TextButton(TabSheet1, "b_baixar", QT_TR_NOOP("&Baixar"), 110);
    pendentes.Row().Widget(b_baixar);
    Edit3->SetDecimals(0);
    FormRows(kit, TabSheet2).End();
}
