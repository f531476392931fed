/*
 * Collects account, cost object, due date and note text for the payable and receivable titles of
 * the list's current freight bill and hands them back to that list. FormShow loads the defaults in
 * layers: first the company's parameters, then the cargo nature, whose values overwrite the former
 * and lock their fields. It then runs the leave actions by hand, so loaded codes are checked and
 * described like typed ones. The leave actions and lookups meet in the same methods, and with the
 * unified chart an account can also decide its group's cost object. Nothing reaches the list until
 * OK has passed the due dates; Cancel leaves the list's fields as they were.
 */
#include "notes_out/U_Fretes_CTRC_Titulo.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "notes_out/U_Fretes_CTRC.h"

#include <QGroupBox>
#include <QLabel>

using namespace orvik;

namespace {

// Translation context for the captions set at run time; it must stay equal to the context named in
// the QT_TRANSLATE_NOOP calls, or the translated text is not found.
constexpr const char *kContexto = "TCF_Fretes_CTRC_Titulo";
constexpr int kIniciado = 2;   // the lookup's "starts with"

// The accounts of a company: its own and those of every company of which it is a branch.
const char *const kContasEmpresa =
    "(C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN\n"
    "   (SELECT FI.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

bool Numerico(const QString &t, double *valor = nullptr)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (valor)
        *valor = v;
    return ok;
}

} // namespace

// Wires the controls only. The owner is not checked here but at the first call of Lista(), so a
// dialog made without its list fails when it is shown, not when it is built.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(QWidget *owner) : TCF_Fretes_CTRC_Titulo(owner)
{
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject *s) { B_CancelaClick(s); };
    Edit_Objeto_Custo->OnExit = [this](QObject *) { SaiObjetoCusto(Edit_Objeto_Custo, Label_Desc_Objeto_Custo); };
    Edit_Objeto_Custo_Receber->OnExit = [this](QObject *) {
        SaiObjetoCusto(Edit_Objeto_Custo_Receber, Label_Desc_Objeto_Custo_Receber);
    };
    Edit_Especie_Cobranca->OnExit = [this](QObject *) { SaiEspecieCobranca(); };
    Edit_Empenho_Pagar->OnExit = [this](QObject *) { SaiEmpenho('P'); };
    Edit_Empenho_Receber->OnExit = [this](QObject *) { SaiEmpenho('R'); };
    Date_Vencimento_Pagar->OnExit = [this](QObject *) { VencimentoValido(Date_Vencimento_Pagar); };
    Date_Vencimento_Receber->OnExit = [this](QObject *) { VencimentoValido(Date_Vencimento_Receber); };
    B_Objeto_Custo->OnClick = [this](QObject *) { PesquisaObjetoCusto('P'); };
    B_Objeto_Custo_Receber->OnClick = [this](QObject *) { PesquisaObjetoCusto('R'); };
    B_Empenho_Pagar->OnClick = [this](QObject *) { PesquisaEmpenho('P'); };
    B_Empenho_Receber->OnClick = [this](QObject *) { PesquisaEmpenho('R'); };
    B_Especie_Cobranca->OnClick = [this](QObject *) { PesquisaEspecieCobranca(); };
}

// Finds the list through the parent widget at each call instead of keeping a pointer. Reparenting
// the dialog to another widget would therefore make this throw.
TF_Fretes_CTRC &TF_Fretes_CTRC_Titulo::Lista() const
{
    auto *lista = qobject_cast<TF_Fretes_CTRC *>(parentWidget());
    if (!lista)
        throw Error(QStringLiteral("TF_Fretes_CTRC_Titulo: created without its list"));
    return *lista;
}

// Field and lookup button change state together; if the button stayed enabled, its lookup could
// still overwrite a locked code.
void TF_Fretes_CTRC_Titulo::Trava(TEdit *campo, SpeedButton *botao, bool travado)
{
    campo->setEnabled(!travado);
    botao->setEnabled(!travado);
}

// Reads the row loaded by FormShow; before that, or when the bill has no nature, the map is empty
// and so is the result. Any group other than 'P' is taken as receivable.
QString TF_Fretes_CTRC_Titulo::ObjetoNatureza(char grupo) const
{
    return m_natureza.value(grupo == 'P' ? "OBJETO_CUSTO_PAGAR" : "OBJETO_CUSTO_RECEBER").toString();
}

// The order matters: the chart setting and the nature row must be loaded before the leave actions
// run, because SaiEmpenho and verifica_conta_contabil read both.
void TF_Fretes_CTRC_Titulo::FormShow(QObject *Sender)
{
    TCF_Fretes_CTRC_Titulo::FormShow(Sender);
    TF_Fretes_CTRC &lista = Lista();
    const int empresa = lista.EmpresaSelecionada();
    const qint64 frete = lista.Q_Fretes->FieldByName("ID_FRETE_CTRC").AsInteger();

    plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
    for (QLabel *l : {Label_Empenho_Pagar, Label_Empenho_Receber})
        SetCaption(l, kContexto,
                   plano_contas_unificado == 1 ? QT_TRANSLATE_NOOP("TCF_Fretes_CTRC_Titulo", "Conta Contábil")
                                               : QT_TRANSLATE_NOOP("TCF_Fretes_CTRC_Titulo", "Empenho"));

    // Company-wide defaults, the weakest layer. Without a parameters row the whole block is
    // skipped, including the receivable due date taken from the list.
    const QVariantMap param = SelectRow("SELECT /*PRG# 6758*/ objeto_custo_receber_frete, especie_cobranca_frete,\n"
                                        "       empenho_receber_de_frete, empenho_receber_fe_frete, empenho_frete\n"
                                        "  FROM ORVIK_VEN.PARAMETROS WHERE codigo_empresa = :EMPRESA",
                                        {{"EMPRESA", empresa}});
    if (!param.isEmpty()) {
        Edit_Objeto_Custo_Receber->SetText(param.value("OBJETO_CUSTO_RECEBER_FRETE").toString());
        Edit_Especie_Cobranca->SetText(param.value("ESPECIE_COBRANCA_FRETE").toString());
        Date_Vencimento_Receber->SetDate(lista.vencimento_receber.date());
        Edit_Empenho_Pagar->SetText(param.value("EMPENHO_FRETE").toString());
        // The default receivable account depends on the region of the sender's state: "DE" takes
        // EMPENHO_RECEBER_DE_FRETE, any other region EMPENHO_RECEBER_FE_FRETE. The inner joins
        // also ask for a recipient with a known state, so if either party lacks one there is no
        // row and the field is left alone.
        const QVariantMap estados =
            SelectRow("SELECT ER.CODIGO_REGIAO_UF AS REGIAO_REMETENTE\n"
                      "  FROM ORVIK_PEC.FRETE_CTRC F\n"
                      "  JOIN ORVIK_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
                      "  JOIN ORVIK_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
                      "  JOIN ORVIK_MAT.ESTADO ER ON ER.UF = R.UF\n"
                      "  JOIN ORVIK_MAT.ESTADO ED ON ED.UF = D.UF\n"
                      " WHERE F.ID_FRETE_CTRC = :ID",
                      {{"ID", frete}});
        if (!estados.isEmpty())
            Edit_Empenho_Receber->SetText(estados.value("REGIAO_REMETENTE").toString() == QLatin1String("DE")
                                              ? param.value("EMPENHO_RECEBER_DE_FRETE").toString()
                                              : param.value("EMPENHO_RECEBER_FE_FRETE").toString());
    }

    // Kept in a member because ObjetoNatureza consults it long after the form is shown. A bill
    // without a nature gives an empty map, which below means no default and no lock.
    m_natureza = SelectRow("SELECT NVL(N.INCLUI_TITULO_PAGAR, 0) AS INCLUI_TITULO_PAGAR, N.CODIGO_EMPENHO_PAGAR,\n"
                           "       N.CODIGO_EMPENHO_RECEBER, N.OBJETO_CUSTO_PAGAR, N.OBJETO_CUSTO_RECEBER\n"
                           "  FROM ORVIK_PEC.FRETE_CTRC F\n"
                           "  JOIN ORVIK_PEC.NATUREZA_CARGA N ON N.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA\n"
                           " WHERE F.ID_FRETE_CTRC = :ID",
                           {{"ID", frete}});
    // Ties each nature column to the field it fills and the button locked along with it.
    struct Padrao {
        const char *coluna;
        TEdit *campo;
        SpeedButton *botao;
    };
    const Padrao padroes[] = {
        {"CODIGO_EMPENHO_PAGAR", Edit_Empenho_Pagar, B_Empenho_Pagar},
        {"OBJETO_CUSTO_PAGAR", Edit_Objeto_Custo, B_Objeto_Custo},
        {"CODIGO_EMPENHO_RECEBER", Edit_Empenho_Receber, B_Empenho_Receber},
        {"OBJETO_CUSTO_RECEBER", Edit_Objeto_Custo_Receber, B_Objeto_Custo_Receber},
    };
    // Runs after the parameters so that the nature wins. If the nature has account 310 and no
    // payable cost object, the payable account becomes 310 and is locked, while the cost object
    // keeps what it had and stays open. Passing false to Trava also reopens a field.
    for (const Padrao &p : padroes) {
        const QString valor = m_natureza.value(QLatin1String(p.coluna)).toString();
        if (!valor.isEmpty())
            p.campo->SetText(valor);
        Trava(p.campo, p.botao, !valor.isEmpty());
    }

    // Setting a text does not fill its description here, so the leave actions are called directly;
    // they also drop default codes that no longer exist. The accounts follow the cost objects, so
    // the account's cost-object rule works on fields already loaded.
    SaiObjetoCusto(Edit_Objeto_Custo, Label_Desc_Objeto_Custo);
    SaiObjetoCusto(Edit_Objeto_Custo_Receber, Label_Desc_Objeto_Custo_Receber);
    SaiEspecieCobranca();
    SaiEmpenho('R');
    SaiEmpenho('P');

    // The window fits the groups shown.
    if (lista.FreteColigada || lista.GeraTituloGeral) {
        // Read from the nature, so the payable group appears just for natures that ask for a
        // payable title. When neither flag of the enclosing test is set, the groups keep the
        // visibility they already had.
        const bool incluiPagar = m_natureza.value("INCLUI_TITULO_PAGAR").toInt() == 1;
        GroupBox_Pagar->setVisible(incluiPagar);
        // With FreteColigada alone there is no general title: the receivable group and the payable
        // due date disappear, and the payable group stands for the entry note instead.
        if (!lista.GeraTituloGeral) {
            GroupBox_Receber->setVisible(false);
            Label_Vencimento_Pagar->setVisible(false);
            Date_Vencimento_Pagar->setVisible(false);
            SetCaption(GroupBox_Pagar, kContexto, QT_TRANSLATE_NOOP("TCF_Fretes_CTRC_Titulo", "Nota de Entrada"));
        } else {
            GroupBox_Receber->setVisible(true);
            Label_Vencimento_Pagar->setVisible(true);
            Date_Vencimento_Pagar->setVisible(true);
            // The payable due date is loaded here alone, because the other branch hides it.
            Date_Vencimento_Pagar->SetDate(lista.vencimento_pagar.date());
            SetCaption(GroupBox_Pagar, kContexto, QT_TRANSLATE_NOOP("TCF_Fretes_CTRC_Titulo", "Título a Pagar"));
        }
    }
    // Tested last so that it overrides the choices above: third-party freight shows the receivable
    // group and hides the payable one, whatever the nature says.
    if (lista.FreteTerceiros) {
        GroupBox_Pagar->setVisible(false);
        GroupBox_Receber->setVisible(true);
    }
    // Must follow the visibility changes, since the size is computed from what is shown.
    adjustSize();
}

// Serves both groups; the caller passes the field with its matching label. An empty field is
// accepted without a query.
void TF_Fretes_CTRC_Titulo::SaiObjetoCusto(TEdit *campo, QLabel *descricao)
{
    if (campo->Text().trimmed().isEmpty())
        return;
    // The code is compared as text, so something like "abc" just matches no row, where a numeric
    // comparison would need it converted first.
    const QVariant d = SelectValue("SELECT DESCRICAO FROM ORVIK_GER.OBJETO_CUSTO WHERE CAST(CODIGO_OBJETO_CUSTO AS "
                                   "varchar) = :CODIGO",
                                   {{"CODIGO", campo->Text().trimmed()}});
    // A null result counts as an unknown code: field and description are emptied together, so a
    // wrong code does not survive leaving the field.
    if (d.isNull()) {
        campo->SetText(QString());
        descricao->clear();
    } else {
        descricao->setText(d.toString());
    }
}

// Same rule as the cost objects: text comparison, empty accepted, unknown code wiped. FormShow and
// the lookup call it as well as the field's exit.
void TF_Fretes_CTRC_Titulo::SaiEspecieCobranca()
{
    if (Edit_Especie_Cobranca->Text().trimmed().isEmpty())
        return;
    const QVariant d = SelectValue("SELECT DESCRICAO FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE CAST(ID_ESPECIE_COBRANCA AS "
                                   "varchar) = :CODIGO",
                                   {{"CODIGO", Edit_Especie_Cobranca->Text().trimmed()}});
    if (d.isNull()) {
        Edit_Especie_Cobranca->SetText(QString());
        Label_Desc_Especie_Cobranca->clear();
    } else {
        Label_Desc_Especie_Cobranca->setText(d.toString());
    }
}

// Checks an account in two stages. A code that does not exist is erased; one that exists but is
// inactive or not meant for financial use stays in the field and brings warnings. Any group other
// than 'P' means receivable.
void TF_Fretes_CTRC_Titulo::SaiEmpenho(char grupo)
{
    TEdit *campo = grupo == 'P' ? Edit_Empenho_Pagar : Edit_Empenho_Receber;
    QLabel *descricao = grupo == 'P' ? Label_Desc_Empenho_Pagar : Label_Desc_Empenho_Receber;
    const QString codigo = campo->Text().trimmed();
    if (codigo.isEmpty())
        return;
    const QVariant d = SelectValue(
        "SELECT DESCRICAO FROM ORVIK_GER.EMPENHO WHERE CAST(codigo_empenho AS varchar) = :CODIGO", {{"CODIGO", codigo}});
    if (d.isNull()) {
        campo->SetText(QString());
        descricao->clear();
        return;
    }
    descricao->setText(d.toString());
    double conta = 0;
    // Runs before the warnings below, so the cost object follows the account even if the account
    // turns out to be inactive.
    if (plano_contas_unificado == 1 && Numerico(codigo, &conta))
        verifica_conta_contabil(grupo, conta);

    const int empresa = Lista().EmpresaSelecionada();
    QVariantMap linha;
    if (plano_contas_unificado != 0) {
        // The account must also match a ledger account of the company, or of a company it is a
        // branch of, and that ledger account must have no children. A summary account with
        // children thus gives no row, even though its description was found above.
        linha = SelectRow(QStringLiteral("SELECT /*PRG# 6758*/ E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO\n"
                                         "  FROM ORVIK_GER.EMPENHO E\n"
                                         " WHERE CAST(E.CODIGO_EMPENHO AS varchar) = :CODIGO\n"
                                         "   AND EXISTS (SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                                         "                WHERE C.CONTA = E.CODIGO_EMPENHO AND %1\n"
                                         "                  AND pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0)")
                              .arg(QLatin1String(kContasEmpresa)),
                          {{"CODIGO", codigo}, {"EMPRESA", empresa}});
    } else {
        linha = SelectRow("SELECT /*PRG# 6758*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ORVIK_GER.EMPENHO\n"
                          " WHERE CAST(CODIGO_EMPENHO AS varchar) = :CODIGO",
                          {{"CODIGO", codigo}});
    }
    const bool achou = !linha.isEmpty();
    // A missing row fails both tests, so it shows both messages one after the other; an existing
    // row can fail either one alone.
    bool avisou = false;
    if (!achou || linha.value("ATIVO").toInt() == 0) {
        MessageDlg(plano_contas_unificado != 0 ? tr("Conta Contábil Desativada!!") : tr("Empenho Desativado!!"),
                   MsgDlgType::mtWarning, mbOK);
        avisou = true;
    }
    if (!achou || linha.value("TIPO_EMPENHO_FINANCEIRO").toInt() == 0) {
        MessageDlg(plano_contas_unificado != 0 ? tr("Conta Contábil não ativada para Financeiro!!")
                                               : tr("Empenho não ativado para Financeiro!!"),
                   MsgDlgType::mtWarning, mbOK);
        avisou = true;
    }
    // Focus returns to the account only when the user can reach it: a field in a hidden group or
    // one locked by the nature is left without focus.
    if (avisou && campo->isVisible() && campo->isEnabled())
        campo->setFocus();
}

// Adjusts the cost object of one group to its account. It is called both when an account is
// accepted and just before the cost objects are listed.
void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(char grupo, double conta)
{
    TEdit *campo = grupo == 'P' ? Edit_Objeto_Custo : Edit_Objeto_Custo_Receber;
    SpeedButton *botao = grupo == 'P' ? B_Objeto_Custo : B_Objeto_Custo_Receber;
    QLabel *descricao = grupo == 'P' ? Label_Desc_Objeto_Custo : Label_Desc_Objeto_Custo_Receber;
    // A cost object imposed by the cargo nature outranks the account's rule; without this exit the
    // code below could erase or reopen the locked field.
    if (!ObjetoNatureza(grupo).isEmpty())
        return;
    // The same account number may exist in several of the companies searched; ordering by internal
    // code with LIMIT 1 makes the lowest one decide. No row leaves the map empty, which reads as 0
    // below and ends in the last branch.
    const QVariantMap linha = SelectRow(
        QStringLiteral("SELECT /*PRG# 6758*/ NVL(C.POSSUI_CENTRO_CUSTO, 0) AS POSSUI_CENTRO_CUSTO,\n"
                       "       (SELECT COUNT(*) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                       "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS QTDE,\n"
                       "       (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                       "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS OBJETO\n"
                       "  FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                       " WHERE C.CONTA = :CONTA AND %1\n"
                       " ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1")
            .arg(QLatin1String(kContasEmpresa)),
        {{"CONTA", conta}, {"EMPRESA", Lista().EmpresaSelecionada()}});
    const bool centroCusto = linha.value("POSSUI_CENTRO_CUSTO").toInt() == 1;
    // Three outcomes. A cost-centre account with one linked object: MIN returns that object, which
    // is filled in and fixed. With 0 or 3 linked objects, the field is open for the user to
    // choose. An account without cost centre gets no object at all.
    if (centroCusto && linha.value("QTDE").toInt() == 1) {
        campo->SetText(linha.value("OBJETO").toString());
        descricao->setText(SelectValue("SELECT DESCRICAO FROM ORVIK_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :C",
                                       {{"C", linha.value("OBJETO")}})
                               .toString());
        // Enabled but read-only, so the code imposed by the account can be read and copied, not
        // edited; the disabled button closes the other way of changing it.
        campo->setEnabled(true);
        campo->setReadOnly(true);
        botao->setEnabled(false);
    } else if (centroCusto) {
        campo->setEnabled(true);
        campo->setReadOnly(false);
        botao->setEnabled(true);
    } else {
        // Emptied as well as closed, or an object belonging to the previous account would be
        // copied to the list by OK.
        campo->SetText(QString());
        descricao->clear();
        campo->setReadOnly(true);
        botao->setEnabled(false);
    }
}

// Lists active cost objects, narrowed by the account when the chart is unified.
void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(char grupo)
{
    TEdit *campo = grupo == 'P' ? Edit_Objeto_Custo : Edit_Objeto_Custo_Receber;
    TEdit *conta = grupo == 'P' ? Edit_Empenho_Pagar : Edit_Empenho_Receber;
    QString sql = QStringLiteral("SELECT CODIGO_OBJETO_CUSTO AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                                 "  FROM ORVIK_GER.OBJETO_CUSTO WHERE ATIVO = 1");
    QVariantMap params;
    if (plano_contas_unificado == 1) {
        double codigo = 0;
        // An empty account is not a number either, so under the unified chart the account has to
        // be given before the lookup opens; otherwise it stops here with the message.
        if (!Numerico(conta->Text(), &codigo))
            throw Error(tr("'%1' não é um valor numérico válido").arg(conta->Text().trimmed()));
        // Reapplies the account's rule first, which may fill, free or clear the cost object before
        // the dialog appears.
        verifica_conta_contabil(grupo, codigo);
        const QVariantMap linha =
            SelectRow(QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL,\n"
                                     "       (SELECT COUNT(*) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                                     "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS QTDE\n"
                                     "  FROM ORVIK_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND %1\n"
                                     " ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1")
                          .arg(QLatin1String(kContasEmpresa)),
                      {{"CONTA", codigo}, {"EMPRESA", Lista().EmpresaSelecionada()}});
        // The filter is added just when there are several linked objects to choose from: with 4
        // linked objects the dialog lists those that are active, with 0 or 1 it lists every active
        // object.
        if (linha.value("QTDE").toInt() > 1) {
            sql += QStringLiteral("\n   AND CODIGO_OBJETO_CUSTO IN (SELECT O.CODIGO_OBJETO_CUSTO\n"
                                  "         FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                                  "         JOIN ORVIK_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
                                  "O.CODIGO_CONTA_CONTABIL\n"
                                  "        WHERE O.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL AND C.CONTA = :CONTA)");
            // Set together with the clause that uses them; without the clause the query has no
            // parameters.
            params = {{"CONTA_CONTABIL", linha.value("CODIGO_CONTA_CONTABIL")}, {"CONTA", codigo}};
        }
    }
    // The two numbers are column positions in the query: the code in column 1 is returned, the
    // description in column 2 is searched. Reordering the SELECT means changing them too.
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, 2, kIniciado, pgWordSearch, params);
    // No choice made: the field and its description stay as they were.
    if (v.isNull())
        return;
    campo->SetText(v.toString());
    SaiObjetoCusto(campo, grupo == 'P' ? Label_Desc_Objeto_Custo : Label_Desc_Objeto_Custo_Receber);
}

// Offers accounts with the two flags that SaiEmpenho tests, and under the unified chart with the
// same ledger condition, so the list agrees with the check that follows the choice.
void TF_Fretes_CTRC_Titulo::PesquisaEmpenho(char grupo)
{
    QString sql = QStringLiteral("SELECT E.DESCRICAO AS \"Descrição\", E.CODIGO_EMPENHO AS \"Código\"\n"
                                 "  FROM ORVIK_GER.EMPENHO E\n"
                                 "  JOIN ORVIK_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                                 " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('R', 'I')");
    QVariantMap params;
    if (plano_contas_unificado == 1) {
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                              "                WHERE C.CONTA = E.CODIGO_EMPENHO AND %1\n"
                              "                  AND pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0)")
                   .arg(QLatin1String(kContasEmpresa));
        params = {{"EMPRESA", Lista().EmpresaSelecionada()}};
    }
    // Appended last because the optional condition must still belong to the WHERE; 2 is the code
    // column.
    sql += QStringLiteral("\n ORDER BY 2");
    // Here the description comes first in the query, so the returned column is 2 and the searched
    // one is 1, the reverse of the cost-object lookup.
    const QVariant v = F_PesquisaGlobal2->Open(sql, 2, 1, kIniciado, pgWordSearch, params);
    if (v.isNull())
        return;
    (grupo == 'P' ? Edit_Empenho_Pagar : Edit_Empenho_Receber)->SetText(v.toString());
    // Goes through the full leave action, so a chosen account also sets the cost object.
    SaiEmpenho(grupo);
}

void TF_Fretes_CTRC_Titulo::PesquisaEspecieCobranca()
{
    const QVariant v = F_PesquisaGlobal2->Open(
        "SELECT ID_ESPECIE_COBRANCA AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_FIN.ESPECIE_COBRANCA", 1, 2,
        kIniciado, pgWordSearch);
    if (v.isNull())
        return;
    Edit_Especie_Cobranca->SetText(v.toString());
    SaiEspecieCobranca();
}

// An empty date is valid, since the due date is optional. The server's clock decides what today
// is, so a workstation with a wrong date does not shift the limit. It serves both the field's exit
// and OK, which stops on false.
bool TF_Fretes_CTRC_Titulo::VencimentoValido(TcxDateEdit *data)
{
    // Dates are compared as dates: today is a valid due date.
    if (data->Date().isNull() || data->Date() >= RetornaDataHoraServidor().date())
        return true;
    MessageDlg(tr("Data Inválida para o Vencimento"), MsgDlgType::mtInformation, mbOK);
    if (data->isVisible())
        data->setFocus();
    return false;
}

// Copies the fields to the list once the dates pass. The codes are not looked up again here; that
// happened on leaving each field.
void TF_Fretes_CTRC_Titulo::B_OKClick(QObject *)
{
    // Checked before anything is written, so a refused date leaves the list untouched. isVisibleTo
    // skips a date whose group is hidden: with third-party freight, an old payable date the user
    // cannot see does not block OK.
    for (TcxDateEdit *d : {Date_Vencimento_Pagar, Date_Vencimento_Receber})
        if (d->isVisibleTo(this) && !VencimentoValido(d))
            return;
    TF_Fretes_CTRC &lista = Lista();
    lista.empenho_pagar = Edit_Empenho_Pagar->Text().trimmed();
    lista.objeto_custo = Edit_Objeto_Custo->Text().trimmed();
    // Longer notes are cut to their first 1024 characters; the receivable note follows the same
    // limit.
    lista.observacao = Memo_Observacao->Text().left(1024);
    // An empty date does not clear the list's value: the due date already there remains. A filled
    // one is stored as the start of that day.
    if (!Date_Vencimento_Pagar->Date().isNull())
        lista.vencimento_pagar = Date_Vencimento_Pagar->Date().startOfDay();
    lista.empenho_receber = Edit_Empenho_Receber->Text().trimmed();
    lista.objeto_custo_receber = Edit_Objeto_Custo_Receber->Text().trimmed();
    lista.especie_cobranca_receber = Edit_Especie_Cobranca->Text().trimmed();
    if (!Date_Vencimento_Receber->Date().isNull())
        lista.vencimento_receber = Date_Vencimento_Receber->Date().startOfDay();
    lista.observacao_receber = Memo_Observacao_Receber->Text().left(1024);
    // Closes with mrOk only after all the values are in the list, so a caller seeing that result
    // can read them at once.
    done(mrOk);
}

void TF_Fretes_CTRC_Titulo::B_CancelaClick(QObject *)
{
    done(mrCancel);
}
