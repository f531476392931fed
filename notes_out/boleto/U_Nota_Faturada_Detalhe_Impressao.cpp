/*
 * Lists the invoices of a romaneio, or one avulsa note, in a modal grid and prints boletos for the
 * selected rows. The two entry functions at the end go through abre, which fills the form's mode,
 * company and note query before showing it, because FormShow and the print handlers read them.
 * B_Imprimir prepares a query and hands the whole form to a routine named in the bank's record,
 * while B_Laser checks and prints the titles itself, one by one. Both pass the selected note keys
 * through ORVIK.CLAUSULA_IN under key 0 and reload the grid afterwards.
 */
#include "notes_out/boleto/U_Nota_Faturada_Detalhe_Impressao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/RDprint.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "receivables/boleto/NossoNumero.h"
#include "receivables/boleto/U_MensagemNossoNumero.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

using namespace orvik;

// Set by abre while its dialog is open and put back to null when the dialog closes, so code that
// reads it must expect null.
TF_Nota_Faturada_Detalhe_Impressao *F_Nota_Faturada_Detalhe_Impressao = nullptr;

namespace notes_out::boleto {
namespace {
// Holds the replaceable print hook. The function-local static is built on first use, so a hook can
// be installed during start-up whatever the order of static initialisation.
ImpressaoLayout &impressaoInstalada()
{
    static ImpressaoLayout impressao;
    return impressao;
}
} // namespace

// Installs a hook and returns the previous one, so a caller can put it back when done. Installing
// an empty hook brings back the default printing in ImprimeLayout.
ImpressaoLayout SetImpressaoLayout(ImpressaoLayout impressao)
{
    ImpressaoLayout anterior = std::move(impressaoInstalada());
    // The slot was just moved from and its content can't be relied on, so it is assigned before
    // anything reads it again.
    impressaoInstalada() = std::move(impressao);
    return anterior;
}

// An installed hook replaces the normal printing completely and receives the boleto alone; owner
// matters only on the default path.
void ImprimeLayout(const receivables::boleto::TLayoutBoleto &boleto, QWidget *owner)
{
    if (impressaoInstalada())
        impressaoInstalada()(boleto);
    else
        boleto.Imprime(owner, false);
}
} // namespace notes_out::boleto

namespace {

// The comparison is exact and case-sensitive. In this code the result only switches on the
// 11-digit check in B_ImprimirClick.
bool ramoFrigorifico(const QString &ramo)
{
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

} // namespace

// Builds queries, widgets and handlers but opens no query. PorNotaAvulsa and Empresa get their
// values after construction, so whatever depends on them has to wait for FormShow or a click.
TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_Nota_Faturada_Detalhe_Impressao");
    resize(860, 480);
    FormKit kit(this, "TF_Nota_Faturada_Detalhe_Impressao");
    kit.Title(QT_TR_NOOP("Detalhe Nota Faturada"));
    // The OK and Cancel buttons inherited from the filter form are hidden because this dialog acts
    // through its own toolbar buttons.
    B_OK->setVisible(false);
    B_Cancela->setVisible(false);
    B_Sair = kit.Button(ToolBar1, "B_Sair", QT_TR_NOOP("&Sair"));
    B_Imprimir = kit.Button(ToolBar1, "B_Imprimir", QT_TR_NOOP("&Imprimir"));
    B_Laser = kit.Button(ToolBar1, "B_Laser", QT_TR_NOOP("Impressão a &Laser"));

    Q_Nota = kit.NewQuery("Q_Nota", SqlNota(), &DS_Nota);
    // The format is applied after each open because abre replaces the statement and AbreNotas
    // reopens it. The test skips the format when the result has no VALOR_TOTAL column.
    Q_Nota->AfterOpen = [](Query &q) {
        if (Field *f = q.FindField(QStringLiteral("VALOR_TOTAL")))
            f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    // Tells whether an index other than 1 is involved; abre looks only at whether a row comes
    // back. The :nota value switches on one half of the union: 'F' checks the price tables of the
    // romaneio's orders, 'A' checks the titles linked to the note.
    Q_Indice = kit.NewQuery("Q_Indice", QStringLiteral(R"SQL(SELECT /*PRG# 4493*/ 1 EXISTE
  FROM ORVIK_VEN.PEDIDO p
  JOIN ORVIK_VEN.TABELA_PRECO tp ON tp.SEQUENCIAL_TABELA_PRECO = p.SEQUENCIAL_TABELA_PRECO
 WHERE CAST(:nota AS varchar) = 'F' AND p.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND tp.CODIGO_INDICE <> 1
UNION ALL
SELECT 1
  FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r
  JOIN ORVIK_FIN.TITULO_RECEBER t ON t.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER
 WHERE CAST(:nota AS varchar) = 'A' AND r.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND t.CODIGO_INDICE <> 1)SQL"));
    Q_Impressao_Boleto = kit.NewQuery("Q_Impressao_Boleto", SqlImpressaoBoleto(false));
    Q_Impressao_Boleto_Laser = kit.NewQuery("Q_Impressao_Boleto_Laser", SqlBoletoLaser(false));
    Q_Parametros = kit.NewQuery(
        "Q_Parametros", QStringLiteral("SELECT /*PRG# 4493*/ VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, DESCONTO_ABATIMENTO_BOLETO\n"
                                       "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
    // Under METODO_E the issuing company is remapped: 1 becomes 3, 2 becomes 4, and another number
    // such as 5 stays as it is. Under other methods the company is used unchanged.
    Q_DadosCedente = kit.NewQuery("Q_DadosCedente", QStringLiteral(R"SQL(SELECT /*PRG# 4493*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF
  FROM ORVIK_FIS.EMPRESA E, ORVIK.CONFIG_ORVIK C
 WHERE E.CODIGO_EMPRESA = CASE WHEN C.CALCULO_FATURAMENTO = 'METODO_E'
                               THEN CASE CAST(:EMPRESA AS numeric) WHEN 1 THEN 3 WHEN 2 THEN 4 ELSE CAST(:EMPRESA AS numeric) END
                               ELSE CAST(:EMPRESA AS numeric) END)SQL"));
    // Folds up to two account rows into one. With aggregates and no GROUP BY the query returns
    // exactly one row, and the CORRESPONDENTE columns are null when no correspondent account is
    // given, because the comparison with null never matches.
    Q_AgenciaBoleto = kit.NewQuery("Q_AgenciaBoleto", QStringLiteral(R"SQL(SELECT /*PRG# 4493*/
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN CAST(cc.CODIGO_AGENCIA AS varchar) END) CODIGO_AGENCIA_DEFAULT,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN a.DIGITO END) DIGITO_AGENCIA_DEFAULT,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN cc.NUMERO_CONTA END) NUMERO_CONTA_DEFAULT,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN cc.DIGITO END) DIGITO_CONTA_DEFAULT,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN cc.PREFIXO_BOLETO END) PREFIXO_BOLETO_DEFAULT,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN CAST(cc.CODIGO_AGENCIA AS varchar) END) CODIGO_AGENCIA_CORRESPONDENTE,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN a.DIGITO END) DIGITO_AGENCIA_CORRESPONDENTE,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN cc.NUMERO_CONTA END) NUMERO_CONTA_CORRESPONDENTE,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN cc.DIGITO END) DIGITO_CONTA_CORRESPONDENTE,
       MAX(CASE WHEN cc.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN cc.PREFIXO_BOLETO END) PREFIXO_BOLETO_CORRESPONDENTE
  FROM ORVIK_FIN.CONTA_CORRENTE cc
  LEFT JOIN ORVIK_FIN.AGENCIA a ON a.CODIGO_BANCO = cc.CODIGO_BANCO AND a.CODIGO_AGENCIA = cc.CODIGO_AGENCIA
 WHERE cc.SEQUENCIAL_CONTA_CORRENTE IN (:SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE))SQL"));
    // The account's own text wins; the bank's text is used when the account's is null once spaces
    // and line breaks are stripped. The LEFT JOIN keeps the bank row even if the account is not
    // found.
    Q_Observacao_Banco = kit.NewQuery("Q_Observacao_Banco", QStringLiteral(R"SQL(SELECT /*PRG# 4493*/
       CASE WHEN ORVIK.RETIRA_ESPACOS_ENTER(cc.OBSERVACAO_BOLETO) IS NULL THEN b.OBSERVACAO_BOLETO ELSE cc.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO
  FROM ORVIK_FIN.BANCO b
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE cc ON cc.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE
 WHERE b.CODIGO_BANCO = :BANCO)SQL"));
    Q_ParametrosFinanceiro = kit.NewQuery(
        "Q_ParametrosFinanceiro",
        QStringLiteral("SELECT /*PRG# 4048*/ IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX\n"
                       "  FROM ORVIK_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // Finds the newest title whose bank number has 11 characters. MAX over no rows still returns
    // one row holding null, which FormShow copes with.
    Q_SequenciaBoleto = kit.NewQuery(
        "Q_SequenciaBoleto", QStringLiteral("SELECT /*PRG# 4493*/ MAX(SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_TITULO_RECEBER\n"
                                            "  FROM ORVIK_FIN.TITULO_RECEBER WHERE LENGTH(NUMERO_TITULO_BANCO) = 11"));

    auto *corpo = kit.Make<QWidget>(this, "Panel_Dados");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Banco")).Add(E_Banco, "E_Banco", 70);
    E_Banco->SetDecimals(0);
    E_Banco->SetShowSeparator(false);
    B_PesquisaBanco = kit.LookupButton(corpo, "B_PesquisaBanco", E_Banco);
    kit.Hint(B_PesquisaBanco, QT_TR_NOOP("Pesquisa Bancos"));
    rows.Widget(B_PesquisaBanco);
    L_Banco = kit.Make<QLabel>(corpo, "L_Banco");
    L_Banco->setText(tr("<Todos>"));
    L_Banco->setMinimumWidth(260);
    rows.Widget(L_Banco);
    rows.Row(QT_TR_NOOP("Data Base")).Add(AdrockDateTimeEdit1, "AdrockDateTimeEdit1", 110);
    rows.Row(QT_TR_NOOP("Nro. 1º Boleto")).Add(E_NumeroBoleto, "E_NumeroBoleto", 130);
    rows.Row(QT_TR_NOOP("Confirme Nro. 1º Boleto")).Add(E_ConfirmaBoleto, "E_ConfirmaBoleto", 130);
    // Boleto numbers are identifiers, so they are shown without decimals or thousands separators.
    for (TNumEdit *e : {E_NumeroBoleto, E_ConfirmaBoleto}) {
        e->SetDecimals(0);
        e->SetShowSeparator(false);
    }
    rows.Row().Add(CB_SelecionarTodos, "CB_SelecionarTodos");
    kit.Caption(CB_SelecionarTodos, QT_TR_NOOP("Selecionar Todos"));
    rows.StretchColumn(3);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_Nota);
    DBGrid1->setReadOnly(true);
    DBGrid1->SetMultiSelect(true);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    // QT_TR_NOOP only marks the titles for translation. The raw text is passed on with the kit's
    // context so that the caption can be looked up there.
    static const Coluna colunas[] = {
        {"CODIGO_BANCO", QT_TR_NOOP("Banco"), 50},
        {"NOTA_SAIDA", QT_TR_NOOP("Nota Fiscal"), 80},
        {"DATA_EMISSAO", QT_TR_NOOP("Data Emissão"), 90},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 100},
        {"CGC", QT_TR_NOOP("CNPJ"), 130},
        {"RAZAO_SOCIAL", QT_TR_NOOP("Razão Social"), 230},
        {"SITUACAO", QT_TR_NOOP("Situação Título"), 100},
    };
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura), kit.Context(), c.titulo);
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);

    RDprint1 = new report::RDprint(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint1->Impressora = report::RDprint::PrinterModel::Epson;
    RDprint1->PortaComunicacao = QStringLiteral("LPT1");
    RDprint1->TamanhoQteLinhas = 24;
    RDprint1->TamanhoQteColunas = 82;
    RDprint1->TamanhoQteLPP = 6;
    RDprint1->Preview = false;

    // These are base texts without the note filter. The print handlers append their conditions to
    // a fresh copy on each click, so clauses never pile up from one print to the next.
    sql_impressao_boleto = SqlImpressaoBoleto(false);
    sql_boleto_laser = SqlBoletoLaser(false);
    sql_boleto_avulso = SqlBoletoLaser(true);

    B_Sair->OnClick = [this](QObject *) { Close(); };
    B_Imprimir->OnClick = [this](QObject *s) { B_ImprimirClick(s); };
    B_Laser->OnClick = [this](QObject *s) { B_LaserClick(s); };
    B_PesquisaBanco->OnClick = [this](QObject *s) { B_PesquisaBancoClick(s); };
    E_Banco->OnExit = [this](QObject *s) { E_BancoExit(s); };
    // The clicked signal comes from user action, not from setChecked, so changing the box in code
    // does not touch the selection.
    connect(CB_SelecionarTodos, &QCheckBox::clicked, this, [this] { CB_SelecionarTodosClick(CB_SelecionarTodos); });
}

// Runs when abre shows the dialog, with Q_Nota already open. It loads the settings, picks the
// print mode and fills in the starting bank and boleto numbers.
void TF_Nota_Faturada_Detalhe_Impressao::FormShow(QObject *Sender)
{
    TFilter::FormShow(Sender);
    // Rebuilt here because the constructor ran before PorNotaAvulsa was set and so could only use
    // the non-avulsa form.
    sql_impressao_boleto = SqlImpressaoBoleto(PorNotaAvulsa);
    Metodo_Faturamento =
        SelectValue(QStringLiteral("SELECT /*PRG# 4493*/ calculo_faturamento FROM ORVIK.CONFIG_ORVIK")).toString();
    // Trimmed and upper-cased so that spacing and letter case in the stored setting make no
    // difference when the value is compared.
    Calculo_Mora = RetornaConfiguracao(QStringLiteral("calculo_mora")).toString().trimmed().toUpper();
    Calculo_Multa = RetornaConfiguracao(QStringLiteral("calculo_multa")).toString().trimmed().toUpper();
    // A company of 0 means none was given, and the current company is used instead.
    const double empresa = Empresa != 0 ? Empresa : RetornaEmpresaCorrente().toDouble();
    const QVariant laser = SelectValue(
        QStringLiteral("SELECT IMPRIME_BOLETO_LASER FROM ORVIK_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), empresa}});
    // With the parameter at 1 the laser button shows and B_Imprimir is disabled. A null parameter
    // converts to 0, which leaves the laser button hidden and B_Imprimir enabled.
    B_Laser->setVisible(laser.toInt() == 1);
    B_Imprimir->setEnabled(laser.toInt() != 1);
    RamoAtividade = RetornaRamoAtividade(empresa);

    // Every row starts selected, so printing without touching the grid covers all the notes. First
    // puts the cursor on the first row before its bank is read as the starting value.
    if (Q_Nota->Active() && !Q_Nota->IsEmpty()) {
        DBGrid1->selectAll();
        Q_Nota->First();
        E_Banco->SetValue(Q_Nota->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat());
    }

    // Despite the name, passing true makes the field editable. Colours come from the application's
    // default palette, not the field's own, so enabling restores the normal background even after
    // the field was greyed.
    const auto somenteLeitura = [](TNumEdit *e, bool ativo) {
        e->setEnabled(ativo);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, ativo ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Window));
        e->setPalette(p);
    };
    // Laser printing gets its numbers through NossoNumero, so the typed ones are not needed and
    // both fields are zeroed and locked.
    if (laser.toInt() != 0) {
        for (TNumEdit *e : {E_NumeroBoleto, E_ConfirmaBoleto}) {
            somenteLeitura(e, false);
            e->SetValue(0);
        }
    } else {
        Q_SequenciaBoleto->Close();
        Q_SequenciaBoleto->Open();
        // Suggests the last number plus one: if the newest title holds 00000012345, the cast drops
        // the zeros and gives 12346. A null title key matches no row, and the fields are then left
        // as they are for the operator to fill in.
        const QVariantMap proximo = SelectRow(
            QStringLiteral("select /*PRG# 4493*/ CAST(numero_titulo_banco AS numeric) + 1 numero_titulo_banco from "
                           "ORVIK_FIN.titulo_receber where sequencial_titulo_receber = :sequencial_titulo_receber"),
            {{QStringLiteral("sequencial_titulo_receber"),
              Q_SequenciaBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()}});
        Q_SequenciaBoleto->Close();
        if (!proximo.isEmpty()) {
            // Both fields get the same value, so the confirmation already matches unless the
            // operator changes one of them.
            for (TNumEdit *e : {E_NumeroBoleto, E_ConfirmaBoleto}) {
                somenteLeitura(e, true);
                e->SetValue(proximo.value(QStringLiteral("NUMERO_TITULO_BANCO")).toDouble());
            }
        }
    }
    E_Banco->setFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::E_BancoExit(QObject *)
{
    // Zero stands for all banks, so there is no name to look up.
    if (E_Banco->Value() == 0) {
        L_Banco->setText(tr("<Todos>"));
        return;
    }
    L_Banco->setText(RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                       QStringLiteral("CODIGO_BANCO"), QString(), E_Banco->Value())
                         .toString());
}

void TF_Nota_Faturada_Detalhe_Impressao::B_PesquisaBancoClick(QObject *)
{
    E_Banco->setFocus();
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open(QStringLiteral("SELECT /*PRG# 4493*/ Codigo_Banco \"Código\", Nome \"Nome\""
                                                                  " FROM ORVIK_FIN.Banco"
                                                                  " WHERE nome like :wordsearch "),
                                                   {});
    // A null result means nothing was chosen; the bank already in the field and its label are
    // kept.
    if (codigo.isNull())
        return;
    E_Banco->SetValue(codigo.toDouble());
    // Called directly because focus is still in the bank field, so its exit event has not yet
    // refreshed the name.
    E_BancoExit(E_Banco);
}

void TF_Nota_Faturada_Detalhe_Impressao::CB_SelecionarTodosClick(QObject *)
{
    // Whatever the box's state: every row.
    DBGrid1->selectAll();
}

// Runs the current statement again with the parameters abre bound, so the grid shows the titles'
// state after printing.
void TF_Nota_Faturada_Detalhe_Impressao::AbreNotas()
{
    Q_Nota->Close();
    Q_Nota->Open();
}

// Copies the selected notes' keys to CLAUSULA_IN and also to clausula_in as text, for example
// 101,102. Returns false when nothing is selected, in which case both are left empty.
bool TF_Nota_Faturada_Detalhe_Impressao::ColetaNotas()
{
    // Every branch hands the keys through scratch key 0 (bound values, never SQL text).
    clausula_in.clear();
    // Clears the previous print's keys first; otherwise its notes would match the next query as
    // well.
    LimpaClausulaIn(0);
    QStringList chaves;
    const int atual = Q_Nota->RecNo();
    for (int recno : DBGrid1->SelectedRows()) {
        Q_Nota->SetRecNo(recno);
        const QVariant nota = Q_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
        InsereClausulaIn(0, nota.toDouble());
        chaves << QString::number(nota.toLongLong());
    }
    // Reading the keys moved the dataset's cursor, so it is put back on the row the user was on.
    // With no current row there is nothing to restore.
    if (atual > 0)
        Q_Nota->SetRecNo(atual);
    clausula_in = chaves.join(u',');
    return !chaves.isEmpty();
}

// Validates the typed number, prepares Q_Impressao_Boleto without opening it, and passes the form
// to the bank's routine. Each refused check returns before the notes are collected.
void TF_Nota_Faturada_Detalhe_Impressao::B_ImprimirClick(QObject *)
{
    // Emptied before the checks, so a refused print leaves no keys from an earlier selection
    // behind.
    clausula_in.clear();
    LimpaClausulaIn(0);
    const double primeiro = E_NumeroBoleto->Value();
    if (primeiro == 0) {
        MessageDlg(tr("Digite o número do primeiro boleto!"), MsgDlgType::mtError, mbOK);
        return;
    }
    // The number is typed twice to catch slips. On a mismatch both fields are cleared, since
    // either one could be wrong.
    if (primeiro != E_ConfirmaBoleto->Value()) {
        MessageDlg(tr("Número do boleto não confere! Digite novamente!"), MsgDlgType::mtWarning, mbOK);
        E_NumeroBoleto->clear();
        E_ConfirmaBoleto->clear();
        E_NumeroBoleto->setFocus();
        return;
    }
    // The format pads to 11 digits, so short numbers pass: 1234 becomes 00000001234. A 12-digit
    // number stays 12 characters long and is refused.
    if (ramoFrigorifico(RamoAtividade) && FormatFloat(QStringLiteral("00000000000"), primeiro).size() != 11) {
        MessageDlg(tr("Número de Boleto inválido!"), MsgDlgType::mtError, mbOK);
        return;
    }
    ColetaNotas();
    // The routine is the chosen bank's; with every bank, the bank of the last selected row.
    banco = E_Banco->Value();
    if (banco == 0) {
        const QList<int> selecionadas = DBGrid1->SelectedRows();
        if (!selecionadas.isEmpty()) {
            // Looking up the row's bank moves the grid's cursor, so the position is saved and
            // restored around it.
            const int atual = Q_Nota->RecNo();
            Q_Nota->SetRecNo(selecionadas.last());
            banco = Q_Nota->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
            Q_Nota->SetRecNo(atual);
        }
    }
    Q_Impressao_Boleto->Close();
    // The added text begins with "and", so the base statement must already end inside a WHERE
    // clause. The laser statement differs: its WHERE is added by B_LaserClick.
    Q_Impressao_Boleto->SQL.SetText(
        sql_impressao_boleto +
        QStringLiteral("and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0) ") +
        QStringLiteral(" order by titulo_receber.numero_titulo "));
    Q_Impressao_Boleto->ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(primeiro);
    // Binds the bank as typed, so 0 still reaches the query when all banks are wanted. The bank
    // derived above serves only to choose the routine.
    Q_Impressao_Boleto->ParamByName(QStringLiteral("banco")).SetAsFloat(E_Banco->Value());
    // The field is enabled only when abre found an index other than 1. If it is disabled or blank,
    // the parameter is set to null, which also removes a date left from an earlier click.
    if (AdrockDateTimeEdit1->isEnabled() && !AdrockDateTimeEdit1->text().trimmed().isEmpty())
        Q_Impressao_Boleto->ParamByName(QStringLiteral("data_base")).SetAsDate(AdrockDateTimeEdit1->Date());
    else
        Q_Impressao_Boleto->ParamByName(QStringLiteral("data_base")).SetValue(QVariant());
    // The routine's name is read from the bank's record. Only a failure to load it is turned into
    // a warning here; other exceptions leave this method and skip the reload below.
    try {
        const QString rotina = RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("PROCEDURE_IMPRIME_BOLETO"),
                                                 QStringLiteral("CODIGO_BANCO"), QString(), banco)
                                   .toString();
        plugin::RotinaImpressaoPorNome(rotina)(*this, banco);
    } catch (const plugin::ErroCarregandoDll &) {
        MessageBox(tr("Não foi possível executar a impressão de boletos do banco"), tr("Erro na impressão"), MB_ICONWARNING);
    }
    AbreNotas();
}

// Generates the number for the title, then reads it back from the title's row, so the result is
// what the database holds. A null column comes back as an empty string.
QString TF_Nota_Faturada_Detalhe_Impressao::NossoNumero(double titulo)
{
    // Committed before the title prints (the server block draws or keeps the number).
    receivables::GeraNossoNumero(*Q_Impressao_Boleto_Laser->GetDatabase(), qint64(titulo));
    return RetornaValorCampo(QStringLiteral("ORVIK_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                             QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), titulo)
        .toString();
}

// Works in two passes over the same result: the first checks every title and note, the second
// prints. A refusal in the first pass therefore leaves no half-printed batch.
void TF_Nota_Faturada_Detalhe_Impressao::B_LaserClick(QObject *)
{
    // Laser printing needs one definite bank, so the value that means all banks elsewhere is
    // refused here.
    if (E_Banco->Value() == 0) {
        ShowMessage(tr("Não é possível imprimir os boletos para o banco 000!!!"));
        return;
    }
    if (DBGrid1->SelectedRows().isEmpty()) {
        MessageBox(tr("Selecione alguma Nota para poder imprimir o boleto!!!"), tr(".:: Advertência ::."), MB_ICONWARNING);
        return;
    }
    ColetaNotas();
    Query &l = *Q_Impressao_Boleto_Laser;
    l.Close();
    // The avulsa or normal text is chosen at click time from PorNotaAvulsa. Neither may bring its
    // own WHERE, and both must expose the alias t used by the added filter and ordering.
    l.SQL.SetText((PorNotaAvulsa ? sql_boleto_avulso : sql_boleto_laser) +
                  QStringLiteral(" WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0) ") +
                  QStringLiteral(" ORDER BY t.nota_saida "));
    l.ParamByName(QStringLiteral("BANCO")).SetAsFloat(E_Banco->Value());
    if (AdrockDateTimeEdit1->isEnabled() && !AdrockDateTimeEdit1->text().trimmed().isEmpty())
        l.ParamByName(QStringLiteral("data_base")).SetAsDate(AdrockDateTimeEdit1->Date());
    else
        l.ParamByName(QStringLiteral("data_base")).SetValue(QVariant());
    l.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    l.Open();
    l.First();
    if (l.IsEmpty()) {
        MessageDlg(tr("Não há boletos a serem impressos para este banco!"), MsgDlgType::mtError, mbOK);
        return;
    }
    // Every title must have an account and every note must pass the print check
    // before the first boleto is printed.
    QList<double> notas;
    for (l.First(); !l.Eof(); l.Next()) {
        if (l.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).IsNull()) {
            MessageDlg(tr("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"),
                       MsgDlgType::mtError, mbOK);
            return;
        }
        const double nota = l.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        // A note with several titles shows up once per title; with three instalments it is still
        // checked only once.
        if (!notas.contains(nota))
            notas << nota;
    }
    // The loop above ran to the end, so the cursor goes back and the company is taken from the
    // first title. This query is opened once for the batch, unlike those reopened for each title
    // below.
    l.First();
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ParametrosFinanceiro->Open();
    bool liberadas = true;
    for (double nota : notas) {
        // The first refused note blocks the whole batch, including notes that already passed. The
        // grid is still reloaded at the end.
        if (!VerificaImpressaoBoletoNota(nota)) {
            liberadas = false;
            break;
        }
    }
    if (liberadas) {
        // Per-title data is placed in form fields and detail queries before printing, because the
        // print methods take no arguments. These steps must therefore stay ahead of the calls at
        // the end of the loop.
        for (l.First(); !l.Eof(); l.Next()) {
            Codigo_Banco = l.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
            Banco_Correspondente = l.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).Value();
            Q_AgenciaBoleto->Close();
            Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
                .SetValue(l.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
            Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))
                .SetValue(l.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value());
            Q_AgenciaBoleto->Open();
            Q_Parametros->Close();
            Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
            Q_Parametros->Open();
            Q_DadosCedente->Close();
            Q_DadosCedente->ParamByName(QStringLiteral("EMPRESA")).SetValue(l.FieldByName(QStringLiteral("EMPRESA_LOCAL")).Value());
            Q_DadosCedente->Open();
            // The number is obtained before the range check, so the warning reflects the range
            // after this title took its number.
            NumeroBoletoTitulo = NossoNumero(l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
            // When a correspondent bank is set, the range to check is that of its account;
            // otherwise it is that of the title's own bank and default account.
            if (!Banco_Correspondente.isNull()) {
                banco_NN = Banco_Correspondente.toDouble();
                sequencial_conta = l.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsFloat();
            } else {
                banco_NN = Codigo_Banco;
                sequencial_conta = l.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat();
            }
            AcabouFaixaNN(banco_NN, sequencial_conta);   // only a warning: the title prints
            if (l.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() == 1) {
                // For bank 104 the component receives the number without its first character, so
                // 24001 would become 4001. Titles printed through PreencheBoletoPacote keep the
                // full number.
                if (Codigo_Banco == 104)
                    NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
                ImprimeBoletoComponente();
            } else {
                PreencheBoletoPacote();
            }
        }
    }
    AbreNotas();
}

// Shows a message when the number range is running out or used up. It returns true only if the
// notice says it is used up and the range is also exceeded; a running-low notice returns false.
bool TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente)
{
    using receivables::FaixaConta;
    bool acabou = false;
    try {
        const std::optional<FaixaConta> faixa = receivables::LeFaixaNossoNumero(CodigoBanco, SeqContaCorrente);
        // Without a range on record there is nothing to compare, so it reports not exhausted and
        // shows no message.
        if (!faixa)
            return false;
        const FaixaConta::Aviso aviso = faixa->AvisoDevido();
        if (aviso == FaixaConta::Aviso::Nenhum)
            return false;
        const QString cr = QStringLiteral("\r");
        const QString corpo = cr + tr("Nosso-Número: ") + cr + tr(" Atual  -> ") + QString::number(faixa->Proximo()) + cr +
                              tr(" Limite -> ") + QString::number(faixa->Fim) + cr + cr + tr("Entre em contato com o Banco ") +
                              faixa->NomeBanco + tr(", para obter uma nova faixa.");
        QString mensagem;
        if (aviso == FaixaConta::Aviso::Acabou) {
            // Kept in a variable outside the try, so the result survives even if showing the
            // message fails.
            acabou = faixa->Excedida();
            // The wording follows the owner of the range: a range held by the bank names no
            // account, while an account's range gives the account name.
            mensagem = tr("A faixa de nosso-número ") +
                       (faixa->PorBanco ? tr("acabou!") : tr("da conta corrente ") + faixa->NomeConta + tr(" acabou!"));
        } else {
            mensagem = tr("A faixa de nosso-número atual ") +
                       (faixa->PorBanco ? tr("está acabando!!")
                                        : tr("da conta corrente ") + faixa->NomeConta + tr(" está acabando!!"));
        }
        receivables::ExibeMensagemNossoNumero(mensagem + corpo, SeqContaCorrente);
    } catch (const std::exception &) {
        // A failed check never stops the print.
    }
    return acabou;
}

// Fills in the tags of a boleto note. Tags are matched literally, including spaces and the
// underscore in <valor_multa>, so a tag spelled differently stays in the text.
QString TF_Nota_Faturada_Detalhe_Impressao::AplicaTagsObservacao(const QString &Observacao, double Titulo,
                                                                  double DescontoAbatimento, double ValorMulta)
{
    QString texto = Observacao;
    const QVariantMap chave{{QStringLiteral("TITULO"), Titulo}};
    try {
        // The query runs only if its tag is present, so plain notes cost no database access. A
        // null result replaces the tag with empty text.
        const auto troca = [&](const char *tag, const QString &sql) {
            if (texto.contains(QLatin1String(tag)))
                texto.replace(QLatin1String(tag), SelectValue(sql, chave).toString());
        };
        // A title can be linked to several notes; the link with the lowest relation ID decides
        // which number is printed.
        troca("<numero nota>", QStringLiteral("SELECT /*PRG# 4493*/ n.NOTA_SAIDA FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r "
                                              "JOIN ORVIK_MAT.NOTA_SAIDA n ON n.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA "
                                              "WHERE r.SEQUENCIAL_TITULO_RECEBER = :TITULO ORDER BY r.ID_RELACIONAMENTO_TITULO_RECEB LIMIT 1"));
        troca("<numero pedido>", QStringLiteral("SELECT /*PRG# 4493*/ p.NUMERO_PEDIDO FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r "
                                                "JOIN ORVIK_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = r.SEQUENCIAL_PEDIDO "
                                                "WHERE r.SEQUENCIAL_TITULO_RECEBER = :TITULO ORDER BY r.ID_RELACIONAMENTO_TITULO_RECEB LIMIT 1"));
        troca("<codigo cliente>", QStringLiteral("SELECT /*PRG# 4493*/ CODIGO_CLIENTE FROM ORVIK_FIN.TITULO_RECEBER "
                                                 "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
        troca("<codigo agente>", QStringLiteral("SELECT /*PRG# 4493*/ CODIGO_REPRESENTANTE FROM ORVIK_FIN.TITULO_RECEBER "
                                                "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    } catch (const std::exception &) {
        // If a lookup fails, the text is returned as it stands: tags handled earlier are replaced,
        // the others remain visible, and the two value tags below are not processed.
        return texto;
    }
    // The tag becomes a whole sentence when the discount is above zero and disappears otherwise,
    // so no empty phrase is printed.
    texto.replace(QStringLiteral("<valor abatimento>"),
                  DescontoAbatimento > 0 ? QStringLiteral(" Conceder Abatimento de R$") + FormatFloat(QStringLiteral(",0.00"), DescontoAbatimento) +
                                               QStringLiteral(" sobre o Valor do Título")
                                         : QString());
    texto.replace(QStringLiteral("<valor_multa>"), FloatToStr(ValorMulta));
    return texto;
}

namespace {

// The opening protocol: statements, note list, base date, modal show, release.
void abre(QWidget *owner, double empresa, bool avulsa, const QString &sqlNota, const char *parametroNota, double chave,
          double romaneio, double nota)
{
    auto *f = CreateForm<TF_Nota_Faturada_Detalhe_Impressao>(owner);
    F_Nota_Faturada_Detalhe_Impressao = f;
    // Mode and company must be set before ShowModal, because FormShow uses them to build the
    // statement and read the company's settings.
    f->PorNotaAvulsa = avulsa;
    f->Empresa = empresa;
    f->Q_Nota->Close();
    // The statement is replaced before the parameter is bound, since parametroNota names a
    // parameter of the new text.
    f->Q_Nota->SQL.SetText(sqlNota);
    f->Q_Nota->ParamByName(QLatin1String(parametroNota)).SetAsFloat(chave);
    f->Q_Nota->Open();
    f->Q_Indice->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
    f->Q_Indice->ParamByName(QStringLiteral("nota")).SetAsString(avulsa ? QStringLiteral("A") : QStringLiteral("F"));
    f->Q_Indice->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(nota);
    f->Q_Indice->Open();
    // A base date matters only when an index other than 1 is involved. It then starts at the
    // server's date, not the workstation's; otherwise the field is disabled and the print handlers
    // bind null.
    f->AdrockDateTimeEdit1->setEnabled(!f->Q_Indice->IsEmpty());
    if (!f->Q_Indice->IsEmpty())
        f->AdrockDateTimeEdit1->SetDate(RetornaDataHoraServidor().date());
    f->Q_Indice->Close();
    // Blocks until the user closes the dialog, so all printing happens inside this call.
    f->ShowModal();
    // Cleared before the form is released, so the global never points to a destroyed form.
    F_Nota_Faturada_Detalhe_Impressao = nullptr;
    f->Free();
}

} // namespace

// Prints for a whole romaneio; distribuicao picks the statement, and both must have a parameter
// called romaneio. The note is passed as 0 because the 'F' half of the index check does not use
// it.
void ImprimeBoletosRomaneio(QWidget *owner, double empresa, double romaneio, bool distribuicao)
{
    abre(owner, empresa, false,
         distribuicao ? TF_Nota_Faturada_Detalhe_Impressao::SqlNotaMarchant() : TF_Nota_Faturada_Detalhe_Impressao::SqlNota(),
         "romaneio", romaneio, romaneio, 0);
}

// Prints for a single note. The key serves both the note list and the 'A' half of the index check,
// and the romaneio is 0 because that half ignores it.
void ImprimeBoletosNotaAvulsa(QWidget *owner, double empresa, double notaSaida)
{
    abre(owner, empresa, true, TF_Nota_Faturada_Detalhe_Impressao::SqlNotaAvulsa(), "sequencial_nota_saida", notaSaida,
         0, notaSaida);
}
