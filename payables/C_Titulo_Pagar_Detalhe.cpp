/*
 * Builds the detail window of a payable title: a header with the origin and the parties, over
 * twelve tabs. The title's own fields are bound to the data source the caller hands in, while the
 * cost lines, payment instructions, occurrences, attachments and cancelled payments have queries
 * of their own. The constructor works in a fixed order: queries first, because they fill the DS_
 * pointers that bindings and grids take, then the header, the empty tab pages, and the contents of
 * the pages. Lists that are changed here get an update object next to their query; totals and the
 * cancellation history have none. MontaAbasHistorico runs last, when the pages exist.
 */
#include "payables/C_Titulo_Pagar_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarModalidade.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The title's cost lines with the descriptions of commitment, cost object and
// accounting history.
const char *const kCustoTituloPagar =
    "SELECT /*PRG #4043*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO,\n"
    "       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO,\n"
    "       CASE WHEN O.CODIGO_OBJETO_CUSTO IS NULL THEN NULL\n"
    "            ELSE '(' || TRIM(CAST(O.CODIGO_OBJETO_CUSTO AS VARCHAR)) || ') ' || TRIM(O.DESCRICAO) END\n"
    "         DESCRICAO_OBJETO_CUSTO,\n"
    "       CASE WHEN E.CODIGO_EMPENHO IS NULL THEN NULL\n"
    "            ELSE '(' || TRIM(CAST(E.CODIGO_EMPENHO AS VARCHAR)) || ') ' || TRIM(E.DESCRICAO) END\n"
    "         DESCRICAO_EMPENHO,\n"
    "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
    "  FROM ORVIK_FIN.CUSTO_TITULO_PAGAR C\n"
    "  LEFT JOIN ORVIK_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "  LEFT JOIN ORVIK_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR";

// Distributed and still to distribute; no row while the title has no line.
const char *const kTotalCusto =
    "SELECT /*PRG #4043*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR\n"
    "  FROM ORVIK_FIN.TITULO_PAGAR T\n"
    "  JOIN ORVIK_FIN.CUSTO_TITULO_PAGAR C ON C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " GROUP BY T.VALOR";

// The title's occurrences with their kind, the start of the remark and the
// logistics occurrence they belong to.
const char *const kHistoricoOcorrencia =
    "SELECT /*PRG #4043*/ H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA,\n"
    "       H.USUARIO, H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,\n"
    "       O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO, SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,\n"
    "       L.ID_OCORRENCIA_LOGISTICA\n"
    "  FROM ORVIK_FIN.HISTORICO_OCORRENCIA H\n"
    "  LEFT JOIN ORVIK_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
    "  LEFT JOIN ORVIK_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA\n"
    " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY H.DATA_CRIACAO, H.ID_HISTORICO_OCORRENCIA";

// The title's cancelled payments, newest first.
const char *const kHistoricoCancelamento =
    "SELECT /*PRG #4043*/ DATA_CRIACAO, USUARIO, DATA, VALOR FROM ORVIK_FIN.HISTORICO_CANCELAMENTO_LIQUIDA\n"
    " WHERE TIPO = 'P' AND ID_DOCUMENTO = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY DATA_CRIACAO DESC";

// A row of buttons captioned `legendas` above a grid.
void botoes(const FormKit &kit, QWidget *pagina, QVBoxLayout *coluna,
            std::initializer_list<std::pair<orvik::SpeedButton **, const char *>> botoes,
            std::initializer_list<const char *> legendas)
{
    // The bar is added to the column at once, so a caller gets the buttons above its grid by
    // calling this before it adds the grid to the same layout.
    auto *barra = new QHBoxLayout;
    coluna->addLayout(barra);
    // Captions are walked in step with the buttons and their number is not checked, so legendas
    // needs at least as many entries as botoes. With three buttons, the third takes the third
    // caption; a missing one would be read past the end of the list.
    auto legenda = legendas.begin();
    for (const auto &[botao, nome] : botoes) {
        *botao = kit.TextButton(pagina, QLatin1String(nome), *legenda, 100);
        barra->addWidget(*botao);
        ++legenda;
    }
    // The stretch takes the spare width, which keeps the buttons together at the left.
    barra->addStretch(1);
}

} // namespace

// The data source of the titles is stored and not created here, so the window shows and edits the
// row its caller is on. It has to be set before the body runs, because the field bindings copy the
// pointer as the controls are made.
TCF_Titulo_Pagar_Detalhe::TCF_Titulo_Pagar_Detalhe(QWidget *owner, DataSource *titulos)
    : TF_DetailGrid2(owner), DS_TituloPagar(titulos)
{
    setObjectName("F_Titulo_Pagar_Detalhe");
    resize(1240, 700);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Título Pagar Detalhe"));

    // "Gerar Parcelas" after the base buttons, before "Sair".
    b_parcela = kit.Button(ToolBar1, "b_parcela", QT_TR_NOOP("G&erar Parcelas"),
                           QT_TR_NOOP("Gerar parcelas do título"));
    // The button goes one pixel to the left of B_Sair, so with B_Sair at x 400 it lands on 399.
    // Arrange is called after the move so that it works with the new position; calling it earlier
    // would leave the button where it was created.
    b_parcela->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    b_parcela->move(B_Sair->x() - 1, b_parcela->y());
    ToolBar1->Arrange();

    // The outer joins keep a cost line that has no cost object, commitment or history. The CASE
    // tests the joined key, so a missing match gives a null description instead of empty brackets,
    // while code 12 with the description "Frete" reads "(12) Frete".
    Q_Custo_Titulo_Pagar = kit.NewQuery("Q_Custo_Titulo_Pagar", QString::fromUtf8(kCustoTituloPagar),
                                        &DS_Custo_Titulo_Pagar);
    // The descriptions, CODIGO_HISTORICO and ORIGEM are read by the query but are not in this
    // column list, so they are not written back. A null VALOR goes in as 0, which keeps the sum of
    // the lines a number even when a title's lines were all left without a value.
    UPD_Custo_Titulo_Pagar =
        NewUpdateSql(this, Q_Custo_Titulo_Pagar,
                     {"ORVIK_FIN.CUSTO_TITULO_PAGAR",
                      {"ID_CUSTO_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO",
                       "VALOR", "OBSERVACAO", "ID_HISTORICO"},
                      {"ID_CUSTO_TITULO_PAGAR"},
                      {{"VALOR", "COALESCE(:VALOR, 0)"}}});
    // For a title of 1000 with lines of 300 and 450 this gives 750 distributed and 250 to
    // distribute; lines above the title's value make the second figure negative. The sums are made
    // by the database from stored rows, so a changed line shows here after it is saved and the
    // query is run again.
    Q_Total_Custo = kit.NewQuery("Q_Total_Custo", QString::fromUtf8(kTotalCusto), &DS_Total_Custo);
    Q_Titulo_Modalidade = kit.NewQuery("Q_Titulo_Modalidade", payables::SqlTituloModalidade(), &DS_Titulo_Modalidade);
    // The column list is the key followed by payables::ColunasModalidade(), so a column added to
    // that function is written from here too. The key stands in both lists: as a column to store
    // and as the one that finds the row.
    UPD_Titulo_Modalidade = NewUpdateSql(this, Q_Titulo_Modalidade,
                                         {QStringLiteral("ORVIK_FIN.TITULO_PAGAR_MODALIDADE"),
                                          QStringList{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")} +
                                              payables::ColunasModalidade(),
                                          {QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")}});
    Q_Total_Modalidade = kit.NewQuery("Q_Total_Modalidade", payables::SqlTotalModalidade(), &DS_Total_Modalidade);
    // The query brings the remark twice, whole in OBSERVACAO and cut to 250 characters in
    // OBSERVACAO_MOSTRAR. The grid shows the short one and the update object below writes the
    // whole one, so a long remark is not cut by saving.
    Q_HistoricoOcorrencia = kit.NewQuery("Q_HistoricoOcorrencia", QString::fromUtf8(kHistoricoOcorrencia),
                                         &DS_HistoricoOcorrencia);
    // SEQUENCIAL_NOTA_ENTRADA and ORIGEM are selected but left out here, so a change to them in
    // the row would not reach the table. The description and the logistics id belong to joined
    // tables and must stay out as well.
    UPD_HistoricoOcorrencia =
        NewUpdateSql(this, Q_HistoricoOcorrencia,
                     {"ORVIK_FIN.HISTORICO_OCORRENCIA",
                      {"ID_HISTORICO_OCORRENCIA", "ID_OCORRENCIA_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "DATA", "USUARIO",
                       "COMPLEMENTO", "OBSERVACAO", "DATA_CRIACAO"},
                      {"ID_HISTORICO_OCORRENCIA"},
                      {}});
    Q_TituloPagarAnexos = kit.NewQuery(
        "Q_TituloPagarAnexos",
        QStringLiteral("SELECT /*PRG #4043*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO\n"
                       "  FROM ORVIK_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                       " ORDER BY ID_TITULO_PAGAR_ANEXOS"),
        &DS_TituloPagarAnexos);
    // The table keeps a description and a file name for an attachment; no column for the file's
    // contents is read or written through this pair.
    UPD_TituloPagarAnexos = NewUpdateSql(this, Q_TituloPagarAnexos,
                                         {"ORVIK_FIN.TITULO_PAGAR_ANEXOS",
                                          {"ID_TITULO_PAGAR_ANEXOS", "SEQUENCIAL_TITULO_PAGAR", "DESCRICAO", "NOME_ARQUIVO"},
                                          {"ID_TITULO_PAGAR_ANEXOS"},
                                          {}});
    // The title number is compared with ID_DOCUMENTO, a column shared with other kinds of
    // document, so TIPO = 'P' has to stay in the filter or a record of another kind with the same
    // number could appear. There is no update object: the history is for reading.
    Q_HistoricoCancelamento = kit.NewQuery("Q_HistoricoCancelamento", QString::fromUtf8(kHistoricoCancelamento),
                                           &DS_HistoricoCancelamento);

    // The cast is not checked at run time. The base class must have installed a QVBoxLayout by
    // now; if it used another kind of layout, the addWidget calls on formLayout would be
    // undefined.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    // t carries the title data source with an empty field name, and campo makes a binding from it
    // by adding the column. campo holds t by reference, so it must not outlive this constructor.
    const Bind t{DS_TituloPagar, {}};
    auto campo = [&t](const char *nome) { return Bind{t.source, QLatin1String(nome)}; };

    // Header: origin on the left, the parties on the right.
    Panel_Cabecalho = kit.Make<QFrame>(this, "Panel_Cabecalho");
    auto *cabecalho = new QHBoxLayout(Panel_Cabecalho);
    cabecalho->setContentsMargins(0, 0, 0, 0);
    RG_Origem = kit.Make<TOrigemTituloRadioGroup>(Panel_Cabecalho, "RG_Origem");
    kit.Caption(RG_Origem, QT_TR_NOOP("Origem"));
    RG_Origem->setMinimumWidth(170);
    // The radio group has no stretch and the parties panel has a stretch of 1, so when the window
    // gets wider the extra width goes to the parties while the origin keeps at least 170 pixels.
    cabecalho->addWidget(RG_Origem);
    auto *partes = kit.Make<QWidget>(Panel_Cabecalho, "Panel_Partes");
    cabecalho->addWidget(partes, 1);
    {
        FormRows rows(kit, partes);
        // The rows with a description share one pattern: an edit on the code, a lookup button, and
        // a text bound to a description field of the same title row. The text therefore follows
        // the title data source and is not filled by the lookup button itself.
        rows.Row(QT_TR_NOOP("Local"))
            .Add(DBEdit_Local, "DBEdit_Local", campo("CODIGO_EMPRESA_LOCAL"), 70)
            .Lookup(b_Local, "b_Local")
            .Add(DBText_Local, "DBText_Local", campo("RAZAO_SOCIAL_LOCAL"));
        rows.Row(QT_TR_NOOP("Empresa"))
            .Add(DBEdit1, "DBEdit1", campo("CODIGO_EMPRESA"), 70)
            .Lookup(b_Empresa, "b_Empresa")
            .Add(DBText_Empresa, "DBText_Empresa", campo("RAZAO_SOCIAL_EMPRESA"));
        rows.Row(QT_TR_NOOP("Espécie"))
            .Add(DBEdit_Especie, "DBEdit_Especie", campo("CODIGO_ESPECIE"), 70)
            .Lookup(b_Especie, "b_Especie")
            .Add(DBText_Especie, "DBText_Especie", campo("DESCRICAO_ESPECIE_TITULO"));
        rows.Row(QT_TR_NOOP("Número")).Add(DBEdit_Numero, "DBEdit_Numero", campo("NUMERO_TITULO"), 160);
        rows.Row(QT_TR_NOOP("Emissão"), "Label_Emissao")
            .Add(DBDate_Emissao, "DBDate_Emissao", campo("DATA_EMISSAO"), 110);
        // The label is fetched by the name given to Row just above, so the search must follow that
        // call and the two names must stay equal. findChild returns null for a name it does not
        // find, and nothing here would report it.
        Label_Emissao = partes->findChild<QLabel *>("Label_Emissao");
        rows.Row(QT_TR_NOOP("Fornecedor"))
            .Add(DBEdit2, "DBEdit2", campo("CODIGO_FORNECEDOR"), 70)
            .Lookup(b_Fornecedor, "b_Fornecedor")
            .Add(DBText_Fornecedor, "DBText_Fornecedor", campo("RAZAO_SOCIAL_FORNECEDOR"));
        rows.Row(QT_TR_NOOP("Contrato"), "Label_Contrato")
            .Add(DBEdit_Contrato, "DBEdit_Contrato", campo("ID_CONTRATO"), 70)
            .Lookup(b_Contrato, "b_Contrato");
        Label_Contrato = partes->findChild<QLabel *>("Label_Contrato");
        rows.Row(QT_TR_NOOP("Documento"), "Label_Documento")
            .Add(DBEdit_Documento, "DBEdit_Documento", campo("DOCUMENTO"), 70)
            .Lookup(b_Matricula, "b_Matricula");
        Label_Documento = partes->findChild<QLabel *>("Label_Documento");
    }
    formLayout->addWidget(Panel_Cabecalho);

    // The pages are made here in one run, before any of them is filled, so the blocks below can
    // fill them in another order without changing the order of the tabs. Favorecido, for example,
    // is the third tab but is filled last in this body.
    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Documento = kit.Page(PageControl1, "TS_Documento", QT_TR_NOOP("Documento"));
    TS_Distribuicao = kit.Page(PageControl1, "TS_Distribuicao", QT_TR_NOOP("Distribuição Financeira"));
    TS_Favorecido = kit.Page(PageControl1, "TS_Favorecido", QT_TR_NOOP("Favorecido"));
    TS_Modalidade = kit.Page(PageControl1, "TS_Modalidade", QT_TR_NOOP("Modalidade Pagamento"));
    TS_HistoricoPagamento = kit.Page(PageControl1, "TS_HistoricoPagamento", QT_TR_NOOP("Histórico Pagamento"));
    TS_Ocorrencias = kit.Page(PageControl1, "TS_Ocorrencias", QT_TR_NOOP("Ocorrências"));
    TS_Anexos = kit.Page(PageControl1, "TS_Anexos", QT_TR_NOOP("Anexos"));
    TS_NotaEntrada = kit.Page(PageControl1, "TS_NotaEntrada", QT_TR_NOOP("Nota Entrada"));
    TS_CancelamentoPagFor =
        kit.Page(PageControl1, "TS_CancelamentoPagFor", QT_TR_NOOP("Histórico Cancelamento PagFor"));
    TS_Conversao = kit.Page(PageControl1, "TS_Conversao", QT_TR_NOOP("Conversão"));
    TS_TitulosAdiantamento = kit.Page(PageControl1, "TS_TitulosAdiantamento", QT_TR_NOOP("Títulos de Adiantamento"));
    TS_CancelamentoBaixa = kit.Page(PageControl1, "TS_CancelamentoBaixa", QT_TR_NOOP("Hist. Cancelamento Baixa"));

    // "Documento": dates, currency, value and bank on the left, charges in the
    // middle, users and exchange closing on the right, the notes underneath.
    {
        auto *documento = new QVBoxLayout(TS_Documento);
        documento->setContentsMargins(4, 4, 4, 4);
        auto *colunas = new QHBoxLayout;
        documento->addLayout(colunas);
        auto *esquerda = kit.Make<QWidget>(TS_Documento, "Panel_Valores");
        auto *meio = kit.Make<QWidget>(TS_Documento, "Panel_Encargos");
        auto *direita = kit.Make<QWidget>(TS_Documento, "Panel_Usuarios");
        // The stretches 3, 2 and 3 share the width in eighths: about 450, 300 and 450 pixels out
        // of 1200, as long as no column needs more than its share.
        colunas->addWidget(esquerda, 3);
        colunas->addWidget(meio, 2);
        colunas->addWidget(direita, 3);

        FormRows rows(kit, esquerda);
        // The original due date and the current one are separate fields, so moving the due date
        // does not by itself lose the first one.
        rows.Row(QT_TR_NOOP("Vencimento Original"))
            .Add(DBDate_VencimentoOriginal, "DBDate_VencimentoOriginal", campo("DATA_VENCIMENTO_ORIGINAL"), 110);
        rows.Row(QT_TR_NOOP("Vencimento")).Add(DBDate_Vencimento, "DBDate_Vencimento", campo("DATA_VENCIMENTO"), 110);
        rows.Row(QT_TR_NOOP("Moeda"))
            .Add(DBEdit_Moeda, "DBEdit_Moeda", campo("CODIGO_INDICE"), 60)
            .Lookup(b_Moeda, "b_Moeda")
            .Add(DBText_Moeda, "DBText_Moeda", campo("DESCRICAO_INDICE"));
        rows.Row(QT_TR_NOOP("Cotação Dia"), "Label_CotacaoDia")
            .Add(DBText_CotacaoDia, "DBText_CotacaoDia", campo("COTACAO_DIA"));
        Label_CotacaoDia = esquerda->findChild<QLabel *>("Label_CotacaoDia");
        rows.Row(QT_TR_NOOP("Valor")).Add(DBEdit7, "DBEdit7", campo("VALOR"), 120);
        rows.Row(QT_TR_NOOP("Desconto"))
            .Add(DBEdit_Desconto, "DBEdit_Desconto", campo("DESCONTO"), 90)
            .Add(DBCombo_TipoDesconto, "DBCombo_TipoDesconto", campo("DESC_TIPO_DESCONTO"), 45)
            .Add(DBDate_Desconto, "DBDate_Desconto", campo("DATA_DESCONTO"), 110);
        // SetItems comes after the row because Add is what creates the combo. The entries are the
        // signs themselves and the bound field is DESC_TIPO_DESCONTO, so its text must be "%" or
        // "$" to match an entry.
        DBCombo_TipoDesconto->SetItems({QStringLiteral("%"), QStringLiteral("$")});
        // The net value is a display text and not an edit: it is read from VALOR_LIQUIDO and
        // cannot be typed here.
        rows.Row(QT_TR_NOOP("Valor Líquido")).Add(DBText_ValorLiquido, "DBText_ValorLiquido", campo("VALOR_LIQUIDO"));
        rows.Row(QT_TR_NOOP("Banco Portador"))
            .Add(DBEdit_Banco, "DBEdit_Banco", campo("CODIGO_BANCO"), 60)
            .Lookup(b_Banco, "b_Banco")
            .Add(DBText_Banco, "DBText_Banco", campo("NOME_BANCO"));
        rows.Row(QT_TR_NOOP("Nº Título Banco"))
            .Add(DBEdit_NumeroBanco, "DBEdit_NumeroBanco", campo("NUMERO_TITULO_BANCO"), 150);
        rows.End();

        FormRows m(kit, meio);
        // The group box is wanted just for its frame and title, so its pointer stays local; the
        // rows are added through e. The two groups on the right are kept in members instead.
        QGroupBox *encargos = nullptr;
        FormRows e = m.Group(encargos, "GB_Encargos", QT_TR_NOOP("Encargos"));
        // Column names and captions are easy to mix up here: JUROS_MULTA holds what is shown as
        // "Multa %" and JUROS_MORA what is shown as "Juros %", while MULTA and VALOR_JUROS are the
        // fields without the percent sign.
        e.Row(QT_TR_NOOP("Multa %")).Add(DBEdit_JurosMulta, "DBEdit_JurosMulta", campo("JUROS_MULTA"), 90);
        e.Row(QT_TR_NOOP("Multa")).Add(DBEdit_Multa, "DBEdit_Multa", campo("MULTA"), 100);
        e.Row(QT_TR_NOOP("Juros %")).Add(DBEdit_JurosMora, "DBEdit_JurosMora", campo("JUROS_MORA"), 90);
        e.Row(QT_TR_NOOP("Mora Diária")).Add(DBEdit_MoraDiaria, "DBEdit_MoraDiaria", campo("MORA_DIARIA"), 100);
        e.Row(QT_TR_NOOP("Valor Juros")).Add(DBEdit_ValorJuros, "DBEdit_ValorJuros", campo("VALOR_JUROS"), 100);
        e.Row(QT_TR_NOOP("Desconto Diário"))
            .Add(DBEdit_DescontoDiario, "DBEdit_DescontoDiario", campo("DESCONTO_DIARIO"), 100);
        e.Row(QT_TR_NOOP("Despesas")).Add(DBEdit_Despesas, "DBEdit_Despesas", campo("DESPESAS"), 100);
        e.Row(QT_TR_NOOP("Taxa Boleto")).Add(DBEdit_TaxaBoleto, "DBEdit_TaxaBoleto", campo("TAXA_BOLETO"), 100);
        e.Row(QT_TR_NOOP("Abatimento")).Add(DBText_Abatimento, "DBText_Abatimento", campo("ABATIMENTO"));
        m.End();

        FormRows d(kit, direita);
        // The user names and dates of this group are display texts, so creation, check, approval
        // and redirection cannot be changed by typing in this window.
        FormRows u = d.Group(GB_Usuarios, "GB_Usuarios", QT_TR_NOOP("Usuários"));
        u.Row(QT_TR_NOOP("Criação")).Add(DBText_UsuarioCriacao, "DBText_UsuarioCriacao", campo("USUARIO_CRIACAO"));
        u.Row(QT_TR_NOOP("Visto"))
            .Add(DBText_UsuarioVisto, "DBText_UsuarioVisto", campo("USUARIO_VISTO"), 90)
            .Add(DBText_DataVisto, "DBText_DataVisto", campo("DATA_VISTO"));
        u.Row(QT_TR_NOOP("Aprovação"))
            .Add(DBText_UsuarioAprovacao, "DBText_UsuarioAprovacao", campo("USUARIO_APROVACAO"), 90)
            .Add(DBText_DataAprovacao, "DBText_DataAprovacao", campo("DATA_APROVACAO"));
        u.Row(QT_TR_NOOP("Redirecionamento"))
            .Add(DBText_UsuarioRedirecionamento, "DBText_UsuarioRedirecionamento", campo("USUARIO_REDIRECIONAMENTO"), 90)
            .Add(DBText_DataRedirecionamento, "DBText_DataRedirecionamento", campo("DATA_HORA_REDIRECIONAMENTO"));
        FormRows c = d.Group(GB_FechamentoCambio, "GB_FechamentoCambio", QT_TR_NOOP("Fechamento de Câmbio"));
        c.Row(QT_TR_NOOP("Data"))
            .Add(DBDate_FechamentoCambio, "DBDate_FechamentoCambio", campo("DATA_FECHAMENTO_CAMBIO"), 110);
        c.Row(QT_TR_NOOP("Taxa"))
            .Add(DBEdit_ValorFechamentoCambio, "DBEdit_ValorFechamentoCambio", campo("VALOR_FECHAMENTO_CAMBIO"), 110);
        d.End();

        PageControl2 = kit.Make<QTabWidget>(TS_Documento, "PageControl2");
        TS_Observacao = kit.Page(PageControl2, "TS_Observacao", QT_TR_NOOP("Observação"));
        TS_ObservacaoPagFor = kit.Page(PageControl2, "TS_ObservacaoPagFor",
                                       QT_TR_NOOP("Observação Pagamento Eletrônico"));
        // A page with a single memo needs no named FormRows; the temporary lives until the end of
        // the statement, after the memo has been added.
        FormRows(kit, TS_Observacao).Line(DBMemo_Observacao, "DBMemo_Observacao", campo("OBSERVACAO"), 60);
        FormRows(kit, TS_ObservacaoPagFor)
            .Line(DBMemo_ObservacaoPagFor, "DBMemo_ObservacaoPagFor", campo("OBSERVACAO_PAGFOR"), 60);
        // The three columns above were added without stretch and the notes get 1, so added height
        // goes to the notes.
        documento->addWidget(PageControl2, 1);
    }

    // "Distribuição Financeira": the totals over the lines.
    {
        auto *distribuicao = new QVBoxLayout(TS_Distribuicao);
        distribuicao->setContentsMargins(4, 4, 4, 4);
        auto *totais = kit.Make<QWidget>(TS_Distribuicao, "Panel_TotaisCusto");
        FormRows rows(kit, totais);
        rows.Margins(0, 0, 0, 0);
        // This text is bound to the same VALOR field as DBEdit7 on the first tab, so the total
        // above the cost lines follows the value of the title row and not the totals query.
        rows.Row(QT_TR_NOOP("Valor Título"))
            .Add(DBText_ValorTitulo, "DBText_ValorTitulo", campo("VALOR"), 120);
        rows.Row(QT_TR_NOOP("Distribuído"))
            .Add(DBText_Distribuido, "DBText_Distribuido", {DS_Total_Custo, "VALOR_DISTRIBUIDO"}, 120);
        // This label has no binding, although the totals query has an A_DISTRIBUIR column. While a
        // title has no cost line that query returns no row, and a bound text would be blank when
        // the whole value, say 1000, is still to be distributed. Its text must therefore be set by
        // code.
        rows.Row(QT_TR_NOOP("A Distribuir")).Add(Label_ValorADistribuir, "Label_ValorADistribuir", 120);
        distribuicao->addWidget(totais);
        Panel_TabelaRateio = kit.Make<QFrame>(TS_Distribuicao, "Panel_TabelaRateio");
        {
            // Inside this block t is the row builder and hides the outer binding t. campo is not
            // affected, because it captured the outer one.
            FormRows t(kit, Panel_TabelaRateio);
            t.Margins(0, 0, 0, 0);
            // The table code and its description are plain controls with no title field behind
            // them. Choosing a table changes nothing in the title row; the button below is a
            // separate step.
            t.Row(QT_TR_NOOP("Tabela"))
                .Add(Edit_TabelaRateio, "Edit_TabelaRateio", 80)
                .Lookup(b_TabelaRateio, "b_TabelaRateio")
                .Add(Label_TabelaRateio, "Label_TabelaRateio");
            b_AplicaTabela = kit.TextButton(Panel_TabelaRateio, "b_AplicaTabela", QT_TR_NOOP("A&plicar Tabela"), 120);
            t.Widget(b_AplicaTabela);
        }
        distribuicao->addWidget(Panel_TabelaRateio);
        // kit.Grid creates the grid and fills TV_Custo, so the Column calls must follow it. The
        // grid joins the layout later, after the buttons, which is what puts it under them.
        cxGrid_Custo = kit.Grid(TS_Distribuicao, "cxGrid_Custo", TV_Custo, "TV_Custo", DS_Custo_Titulo_Pagar);
        kit.Column(TV_Custo, "TV_CustoVALOR", "VALOR", QT_TR_NOOP("Valor"), 110);
        kit.Column(TV_Custo, "TV_CustoDESCRICAO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", QT_TR_NOOP("Objeto Custo"),
                   300);
        kit.Column(TV_Custo, "TV_CustoDESCRICAO_EMPENHO", "DESCRICAO_EMPENHO", QT_TR_NOOP("Empenho"), 300);
        botoes(kit, TS_Distribuicao, distribuicao,
               {{&b_adiciona, "b_adiciona"}, {&b_modifica, "b_modifica"}, {&b_exclui, "b_exclui"}},
               {QT_TR_NOOP("A&diciona"), QT_TR_NOOP("M&odifica"), QT_TR_NOOP("E&xclui")});
        // PopupMenu2 is not built here, unlike the menus of the instruction, occurrence and
        // attachment grids, so it must be set before this line.
        SetPopupMenu(cxGrid_Custo, PopupMenu2);
        distribuicao->addWidget(cxGrid_Custo, 1);
    }

    // "Modalidade Pagamento": "Valor Carteira" over the instructions.
    {
        auto *modalidades = new QVBoxLayout(TS_Modalidade);
        modalidades->setContentsMargins(4, 4, 4, 4);
        auto *carteira = kit.Make<QWidget>(TS_Modalidade, "Panel_ValorCarteira");
        FormRows rows(kit, carteira);
        rows.Margins(0, 0, 0, 0);
        // Like the amount to distribute, this value is a plain label with no data source and needs
        // code to set its text.
        rows.Row(QT_TR_NOOP("Valor Carteira"))
            .Add(Label_ValorCarteira, "Label_ValorCarteira", 120);
        modalidades->addWidget(carteira);
        cxGrid_Modalidade =
            kit.Grid(TS_Modalidade, "cxGrid_Modalidade", TV_Modalidade, "TV_Modalidade", DS_Titulo_Modalidade);
        // The columns come from a table in display order. The first entry is both the field to
        // show and the end of the column's object name, so VALOR gives TV_ModalidadeVALOR; a
        // changed field name changes that name too. It must also match a column returned by
        // payables::SqlTituloModalidade(). The two columns titled "Dígito" differ by field: the
        // first belongs to the branch, the second to the account.
        const struct {
            const char *campo, *titulo;
            int largura;
        } colunas[] = {
            {"CODIGO_BANCO_MODALIDADE", QT_TR_NOOP("Banco"), 60},
            {"MODALIDADE_PAGAMENTO", QT_TR_NOOP("Modalidade"), 80},
            {"DESCRICAO_MODALIDADE", QT_TR_NOOP("Descrição"), 260},
            {"VALOR", QT_TR_NOOP("Valor"), 110},
            {"CODIGO_BANCO_FORNECEDOR", QT_TR_NOOP("Banco Fornecedor"), 110},
            {"CODIGO_AGENCIA_FORNECEDOR", QT_TR_NOOP("Agencia Fornecedor"), 120},
            {"DIGITO_AGENCIA_FORNECEDOR", QT_TR_NOOP("Dígito"), 50},
            {"CONTA_CORRENTE_FORNECEDOR", QT_TR_NOOP("CC Fornecedor"), 110},
            {"DIGITO_CONTA_FORNECEDOR", QT_TR_NOOP("Dígito"), 50},
        };
        for (const auto &c : colunas)
            kit.Column(TV_Modalidade, QStringLiteral("TV_Modalidade") + QLatin1String(c.campo), c.campo, c.titulo,
                       c.largura);
        // Cells are closed to typing, so an instruction is changed through the buttons or the menu
        // and not in the grid.
        TV_Modalidade->SetEditing(false);
        botoes(kit, TS_Modalidade, modalidades,
               {{&b_adiciona_modalidade, "b_adiciona_modalidade"}, {&b_modifica_modalidade, "b_modifica_modalidade"},
                {&b_exclui_modalidade, "b_exclui_modalidade"}},
               {QT_TR_NOOP("Ad&iciona"), QT_TR_NOOP("&Modifica"), QT_TR_NOOP("Excl&ui")});
        PopupMenu_Modalidade = new QMenu(this);
        PopupMenu_Modalidade->setObjectName("PopupMenu_Modalidade");
        // The empty key sequence leaves the item without a shortcut of its own. The captions
        // repeat those of the buttons, so a new wording has to be made in both places.
        Adiciona4 = NewMenuItem(PopupMenu_Modalidade, "Adiciona4", QKeySequence());
        kit.Caption(Adiciona4, QT_TR_NOOP("Ad&iciona"));
        Modifica4 = NewMenuItem(PopupMenu_Modalidade, "Modifica4", QKeySequence());
        kit.Caption(Modifica4, QT_TR_NOOP("&Modifica"));
        Exclui4 = NewMenuItem(PopupMenu_Modalidade, "Exclui4", QKeySequence());
        kit.Caption(Exclui4, QT_TR_NOOP("Excl&ui"));
        SetPopupMenu(cxGrid_Modalidade, PopupMenu_Modalidade);
        modalidades->addWidget(cxGrid_Modalidade, 1);
    }

    // "Ocorrências" and "Hist. Cancelamento Baixa".
    {
        auto *ocorrencias = new QVBoxLayout(TS_Ocorrencias);
        ocorrencias->setContentsMargins(4, 4, 4, 4);
        cxGrid_Ocorrencia =
            kit.Grid(TS_Ocorrencias, "cxGrid_Ocorrencia", TV_Ocorrencia, "TV_Ocorrencia", DS_HistoricoOcorrencia);
        kit.Column(TV_Ocorrencia, "TV_OcorrenciaID", "ID_HISTORICO_OCORRENCIA", QT_TR_NOOP("Id"), 70);
        kit.Column(TV_Ocorrencia, "TV_OcorrenciaDATA", "DATA", QT_TR_NOOP("Data"), 90);
        kit.Column(TV_Ocorrencia, "TV_OcorrenciaUSUARIO", "USUARIO", QT_TR_NOOP("Usuário"), 110);
        kit.Column(TV_Ocorrencia, "TV_OcorrenciaID_OCORRENCIA", "ID_OCORRENCIA_PAGAR", QT_TR_NOOP("Ocorrência"), 90);
        kit.Column(TV_Ocorrencia, "TV_OcorrenciaDESCRICAO", "DESCRICAO_OCORRENCIA", QT_TR_NOOP("Descrição"), 240);
        kit.Column(TV_Ocorrencia, "TV_OcorrenciaCOMPLEMENTO", "COMPLEMENTO", QT_TR_NOOP("Complemento"), 120);
        // The column is bound to the shortened remark: of a text of 600 characters the grid shows
        // the first 250. An editor of the remark must use OBSERVACAO instead.
        kit.Column(TV_Ocorrencia, "TV_OcorrenciaOBSERVACAO", "OBSERVACAO_MOSTRAR", QT_TR_NOOP("Observação"), 300);
        // Occurrences can be added and removed but get no button to modify them, and the menu
        // below offers the same two actions.
        botoes(kit, TS_Ocorrencias, ocorrencias,
               {{&b_add_ocorrencia, "b_add_ocorrencia"}, {&b_del_ocorrencia, "b_del_ocorrencia"}},
               {QT_TR_NOOP("Adiciona"), QT_TR_NOOP("Exclui")});
        PopupMenu_Ocorrencia = new QMenu(this);
        PopupMenu_Ocorrencia->setObjectName("PopupMenu_Ocorrencia");
        Adiciona2 = NewMenuItem(PopupMenu_Ocorrencia, "Adiciona2", QKeySequence());
        kit.Caption(Adiciona2, QT_TR_NOOP("Adiciona"));
        Exclui2 = NewMenuItem(PopupMenu_Ocorrencia, "Exclui2", QKeySequence());
        kit.Caption(Exclui2, QT_TR_NOOP("Exclui"));
        SetPopupMenu(cxGrid_Ocorrencia, PopupMenu_Ocorrencia);
        ocorrencias->addWidget(cxGrid_Ocorrencia, 1);

        auto *anexos = new QVBoxLayout(TS_Anexos);
        anexos->setContentsMargins(4, 4, 4, 4);
        cxGrid_Anexos = kit.Grid(TS_Anexos, "cxGrid_Anexos", TV_Anexos, "TV_Anexos", DS_TituloPagarAnexos);
        kit.Column(TV_Anexos, "TV_AnexosDESCRICAO", "DESCRICAO", QT_TR_NOOP("Descrição"), 340);
        // The file name is shown as a link, while the view as a whole is closed to editing by the
        // next statement.
        kit.Column(TV_Anexos, "TV_AnexosNOME_ARQUIVO", "NOME_ARQUIVO", QT_TR_NOOP("Arquivo"), 260)->SetHyperlink();
        TV_Anexos->SetEditing(false);
        // The trailing blanks in the last caption are part of the source text by which a
        // translation is looked up; removing them here would separate the caption from its
        // translated entry.
        botoes(kit, TS_Anexos, anexos,
               {{&B_AdicionaAnexos, "B_AdicionaAnexos"}, {&B_ModificaAnexos, "B_ModificaAnexos"},
                {&B_ExcluiAnexos, "B_ExcluiAnexos"}},
               {QT_TR_NOOP("&Adiciona"), QT_TR_NOOP("&Modifica"), QT_TR_NOOP("E&xclui   ")});
        kit.Hint(B_AdicionaAnexos, QT_TR_NOOP("Adiciona Anexo"));
        kit.Hint(B_ModificaAnexos, QT_TR_NOOP("Modifica Anexo"));
        kit.Hint(B_ExcluiAnexos, QT_TR_NOOP("Exclui Anexo"));
        PopupMenu_Anexos = new QMenu(this);
        PopupMenu_Anexos->setObjectName("PopupMenu_Anexos");
        // Unlike the other menus built here, this one has shortcuts: Insert adds, Alt+Return
        // modifies and Ctrl+Delete removes. Qt treats Return and the keypad's Enter as different
        // keys, and the sequence names Return.
        Adiciona3 = NewMenuItem(PopupMenu_Anexos, "Adiciona3", QKeySequence(Qt::Key_Insert));
        kit.Caption(Adiciona3, QT_TR_NOOP("&Adiciona"));
        Modifica3 = NewMenuItem(PopupMenu_Anexos, "Modifica3", QKeySequence(Qt::ALT | Qt::Key_Return));
        kit.Caption(Modifica3, QT_TR_NOOP("&Modifica"));
        Exclui3 = NewMenuItem(PopupMenu_Anexos, "Exclui3", QKeySequence(Qt::CTRL | Qt::Key_Delete));
        kit.Caption(Exclui3, QT_TR_NOOP("&Exclui"));
        SetPopupMenu(cxGrid_Anexos, PopupMenu_Anexos);
        anexos->addWidget(cxGrid_Anexos, 1);

        auto *cancelamentos = new QVBoxLayout(TS_CancelamentoBaixa);
        cancelamentos->setContentsMargins(4, 4, 4, 4);
        cxGrid_Cancelamento = kit.Grid(TS_CancelamentoBaixa, "cxGrid_Cancelamento", TV_Cancelamento,
                                       "TV_Cancelamento", DS_HistoricoCancelamento);
        // DATA_CRIACAO, the moment the history record was made, is shown as the cancellation, and
        // DATA as the payment that was cancelled. Swapping the two would still give plausible
        // dates. The grid gets no buttons and no menu.
        kit.Column(TV_Cancelamento, "TV_CancelamentoDATA_CRIACAO", "DATA_CRIACAO", QT_TR_NOOP("Cancelamento"), 140);
        kit.Column(TV_Cancelamento, "TV_CancelamentoUSUARIO", "USUARIO", QT_TR_NOOP("Usuário"), 120);
        kit.Column(TV_Cancelamento, "TV_CancelamentoDATA", "DATA", QT_TR_NOOP("Baixa"), 100);
        kit.Column(TV_Cancelamento, "TV_CancelamentoVALOR", "VALOR", QT_TR_NOOP("Valor"), 120);
        cancelamentos->addWidget(cxGrid_Cancelamento, 1);
    }

    // "Favorecido".
    {
        FormRows rows(kit, TS_Favorecido);
        rows.Row(QT_TR_NOOP("Favorecido"))
            .Add(DBEdit_Favorecido, "DBEdit_Favorecido", campo("CODIGO_FAVORECIDO"), 70)
            .Lookup(b_Favorecido, "b_Favorecido")
            .Add(DBText_Favorecido, "DBText_Favorecido", campo("RAZAO_FAVORECIDO"));
        rows.Row(QT_TR_NOOP("CNPJ"), "Label_DocumentoFavorecido")
            .Add(DBEdit_CgcFavorecido, "DBEdit_CgcFavorecido", campo("CGC_FAVORECIDO"), 160);
        // The search starts at the page itself, since this tab has no inner panel; the name must
        // be the one given to Row above.
        Label_DocumentoFavorecido = TS_Favorecido->findChild<QLabel *>("Label_DocumentoFavorecido");
        // The document number sits in an edit like the payee code but must not be typed over, so
        // it is closed here. The bank, branch and account below need no such call because they are
        // display texts.
        DBEdit_CgcFavorecido->setReadOnly(true);
        rows.Row(QT_TR_NOOP("Banco")).Add(DBText_BancoFavorecido, "DBText_BancoFavorecido", campo("BANCO_FAV"));
        rows.Row(QT_TR_NOOP("Agência"))
            .Add(DBText_AgenciaFavorecido, "DBText_AgenciaFavorecido", campo("CODIGO_AGENCIA_FAV"));
        rows.Row(QT_TR_NOOP("Conta")).Add(DBText_ContaFavorecido, "DBText_ContaFavorecido", campo("CONTA_CORRENTE_FAV"));
        rows.End();
    }

    // This call must stay last: it receives the same kit and needs the tab pages created above.
    // The payment history, entry invoice, PagFor cancellation, conversion and advance title pages
    // get no controls in this body before it.
    MontaAbasHistorico(kit);
}
