/*
 * Converts a receivable title into a complementary one with its own number, bank and account,
 * prints its boleto and can undo the conversion. The source title is the current row of the list
 * window's query, read through campo, so that list must be open. The generated title is read back
 * by reabreGerado, and TituloGerado, 0 for none, decides whether the save button creates or
 * undoes. On exit the fields fill each other: the species may set the bank, the bank may set the
 * account. What gets saved is v_sequencial_conta_corrente, not the visible account number.
 */
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "framework/db/Database.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/boleto/U_PlugBoleto.h"
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QLabel>

using namespace orvik;

namespace {

// Abort leaves by exception, so callers need no else after a refusal. A hidden field gets no
// focus.
[[noreturn]] void Recusa(const QString &mensagem, QWidget *foco)
{
    MessageDlg(mensagem, MsgDlgType::mtWarning, mbOK);
    if (foco && foco->isVisible())
        foco->setFocus();
    Abort();
}

// Accepts null. The small Solta structs below call it from their destructors, so a form is freed
// on an early return and on an exception alike.
template <typename T> void Libera(T *form)
{
    if (form)
        form->Free();
}

double Numero(const QString &texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Accounts at agencies of a bank (of the local company and its branches when it is asked).
QString ContasDoBanco(bool empresaLocal)
{
    // The text starts at FROM and ends inside the WHERE, so a caller puts its column list in front
    // and may append further AND conditions. It needs :BANCO, and :LOCAL only with empresaLocal,
    // so callers bind LOCAL under the same condition.
    QString sql = QStringLiteral(" FROM ORVIK_FIN.CONTA_CORRENTE C\n"
                                 "  JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
                                 "  JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
                                 " WHERE C.CODIGO_BANCO = :BANCO");
    // The outer parentheses keep the OR together; without them a condition appended by a caller
    // would bind to the branch test alone.
    if (empresaLocal)
        sql += QStringLiteral("\n   AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA\n"
                              "        FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))");
    return sql;
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget *owner)
    : TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(owner)
{
    B_Gravar->OnClick = [this](QObject *s) { B_GravarClick(s); };
    b_imprime->OnClick = [this](QObject *s) { b_imprimeClick(s); };
    b_detalhe->OnClick = [this](QObject *s) { b_detalheClick(s); };
    cxRadioGroupValor->OnClick = [this](QObject *s) { cxRadioGroupValorClick(s); };
    btnContaContabil->OnClick = [this](QObject *s) { btnContaContabilClick(s); };
    btnEspecieCobranca->OnClick = [this](QObject *s) { btnEspecieCobrancaClick(s); };
    btnBanco->OnClick = [this](QObject *s) { btnBancoClick(s); };
    btnContaCorrente->OnClick = [this](QObject *s) { btnContaCorrenteClick(s); };
    edtContaContabil->OnExit = [this](QObject *s) { edtContaContabilExit(s); };
    edtEspecieCobranca->OnExit = [this](QObject *s) { edtEspecieCobrancaExit(s); };
    // The bank has an enter handler as well: it notes the old bank, and the exit handler replaces
    // the account only if the bank has changed.
    edtBanco->OnEnter = [this](QObject *s) { edtBancoEnter(s); };
    edtBanco->OnExit = [this](QObject *s) { edtBancoExit(s); };
    edtContaCorrente->OnExit = [this](QObject *s) { edtContaCorrenteExit(s); };
}

// Raises an error when the list window is gone instead of following a null pointer; each campo
// call passes through here.
Query &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::titulo() const
{
    if (!F_Titulo_Receber_Novo)
        throw Error(tr("A lista de títulos não está aberta."));
    return *F_Titulo_Receber_Novo->Q_Titulo_Receber;
}

// The reference points into the list's own query, so its value follows that query's current row.
Field &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::campo(const char *nome) const
{
    return titulo().FieldByName(QLatin1String(nome));
}

// A title without an account finds no row and gives an empty text, which is neither "PM" nor "PA"
// and so leads to the local engine.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber) const
{
    return SelectValue(QStringLiteral("SELECT C.TIPO_REMESSA FROM ORVIK_FIN.TITULO_RECEBER T\n"
                                      "  JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
                                      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                       {{QStringLiteral("TITULO"), ATituloReceber}})
        .toString();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(QObject *Sender)
{
    TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(Sender);
    // The designed SQL is noted before the first opening; b_imprimeClick puts it back each time.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL.Text();
    txtCliente->setText(campo("CODIGO_CLIENTE").AsString() + QStringLiteral(" - ") +
                        campo("RAZAO_SOCIAL_CLIENTE").AsString());
    edtContaContabil->SetText(campo("CODIGO_EMPENHO").AsString());
    txtDescricaoContaContabil->setText(campo("DESCRICAO_EMPENHO").AsString());
    edtEspecieCobranca->SetText(campo("ID_ESPECIE_COBRANCA").AsString());
    txtDescricaoEspecieCobranca->setText(campo("DESCRICAO_ESPECIE_COBRANCA").AsString());
    // Null and 0 both mean that there is no correspondent bank. The choice holds for bank, account
    // number, names and account id together, so that they never come from two different banks.
    const bool correspondente = !campo("BANCO_CORRESPONDENTE").IsNull() && campo("BANCO_CORRESPONDENTE").AsFloat() != 0;
    edtBanco->SetText(campo(correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO").AsString());
    txtDescricaoBanco->setText(campo(correspondente ? "NOME_BANCO_CORRESPONDENTE" : "NOME_BANCO").AsString());
    edtContaCorrente->SetText(campo(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA").AsString());
    txtDescricaoContaCorrente->setText(campo(correspondente ? "NOME_CONTA_CORRES" : "NOME_CONTA_CORRENTE").AsString());
    v_sequencial_conta_corrente = campo(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    // Old and new bank start out equal, so the account shown is not taken for one of a changed
    // bank.
    OldCodBanco = NewCodBanco = Numero(edtBanco->Text());
    mostraValor();
    const QDate hoje = RetornaDataHoraServidor().date();
    const QDate vencimento = campo("DATA_VENCIMENTO").AsDate();
    // Proposes the later of due date and today: on 10 March a title due on 1 March gets 10 March,
    // one due on 20 March keeps its date. A missing due date also gives today.
    edtDataVencimento->SetDate(!vencimento.isValid() || hoje > vencimento ? hoje : vencimento);
    v_numero_titulo = NovoNumeroTitulo();
    edtTitulo->SetText(v_numero_titulo);
    // Detail and print stay disabled until B_GravarClick has generated a title.
    estadoGravado(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(QObject *Sender, TCloseAction &Action)
{
    fechaQueriesPlugBoleto();
    TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(Sender, Action);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesPlugBoleto()
{
    for (Query *q : {Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto})
        q->Close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::mostraValor()
{
    // Index 1 shows the updated value and any other state the open one. B_GravarClick sends the
    // same choice as "VT" or "VA", so the two tests must stay alike.
    const char *coluna = cxRadioGroupValor->ItemIndex() == 1 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
    txtValor->setText(FormatFloat(QStringLiteral("###,###,##0.00"), campo(coluna).AsFloat()));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(QObject *) { mostraValor(); }

// Splits the source title's number into prefix, instalment and suffix, raises the instalment by
// one and looks the result up. With prefix 500, instalment 2 and suffix A, it formats prefix 500
// with instalment 3 and appends "/A".
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::NovoNumeroTitulo()
{
    const QVariant empresa = campo("CODIGO_EMPRESA").Value();
    QString numero = campo("NUMERO_TITULO").AsString();
    // Each taken number is split again until one is free for the client, company and species.
    for (int tentativa = 0; tentativa < 1000; ++tentativa) {
        Q_NumeroTitulo->Close();
        Q_NumeroTitulo->ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
        Q_NumeroTitulo->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        Q_NumeroTitulo->Open();
        const QString prefixo = Q_NumeroTitulo->FieldByName(QStringLiteral("PREFIXO")).AsString().trimmed();
        const double parcela = Q_NumeroTitulo->FieldByName(QStringLiteral("PARCELA")).AsFloat() + 1;
        const QString sufixo = Q_NumeroTitulo->FieldByName(QStringLiteral("SUFIXO")).AsString().trimmed();
        // Without a prefix, the raised instalment itself serves as the leading part.
        QString candidato = ::FormataNumeroTituloReceber(
            prefixo.isEmpty() ? QString::number(qint64(parcela)) : prefixo, QString(), QString(), empresa.toDouble(), parcela);
        if (!sufixo.isEmpty())
            candidato += QStringLiteral("/") + sufixo;
        Q_LocalizaTitulo->Close();
        Q_LocalizaTitulo->ParamByName(QStringLiteral("NUMERO")).SetAsString(candidato);
        Q_LocalizaTitulo->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        // The lookup also takes client and species, so the same number held by another client does
        // not count as taken.
        Q_LocalizaTitulo->ParamByName(QStringLiteral("CLIENTE")).SetValue(campo("CODIGO_CLIENTE").Value());
        Q_LocalizaTitulo->ParamByName(QStringLiteral("ESPECIE")).SetValue(campo("SEQUENCIAL_ESPECIE_TITULO").Value());
        Q_LocalizaTitulo->Open();
        if (Q_LocalizaTitulo->IsEmpty())
            return candidato;
        // The next round starts from the number just found: if instalment 3 is taken, 4 is tried
        // next.
        numero = Q_LocalizaTitulo->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    }
    return numero;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(QObject *)
{
    if (!btnContaContabil->isEnabled())
        return;
    // The 2 passed to PesquisaGlobal below picks the result column, counted from 1, here the code.
    // The WHERE is left open so that the condition for a unified chart of accounts can still be
    // added.
    QString sql = QStringLiteral(
        "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
        "  FROM ORVIK_GER.EMPENHO E\n"
        "  JOIN ORVIK_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
        " WHERE G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
        "   AND UPPER(E.DESCRICAO) LIKE :WordSearch");
    QVariantMap params;
    // With a unified chart the code must also exist as an account of the title's company or of a
    // company linked to it in FILIAL, and that account may have no children. A grouping account is
    // thus not offered.
    if (F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->plano_contas_unificado == 1) {
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL CC\n"
                              "                WHERE CC.CONTA = E.CODIGO_EMPENHO\n"
                              "                  AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN\n"
                              "                       (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
                              "                         WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                              "                  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)");
        params.insert(QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").Value());
    }
    // ORDER BY is added last, because the optional condition above still belongs to the WHERE. A
    // null result means that nothing was chosen, and the field keeps its value.
    const QVariant codigo = PesquisaGlobal(sql + QStringLiteral("\n ORDER BY E.CODIGO_EMPENHO"), 2, true, params);
    if (codigo.isNull())
        return;
    edtContaContabil->SetText(codigo.toString());
    // Setting the text from code is not leaving the field, so the exit handler is called by hand
    // for the description and the checks.
    edtContaContabilExit(edtContaContabil);
}

// An empty code just clears the description; an unknown one leaves it empty. The further checks
// belong to the title editor and are left out when that window does not exist.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(QObject *)
{
    const QString codigo = edtContaContabil->Text().trimmed();
    if (codigo.isEmpty()) {
        txtDescricaoContaContabil->clear();
        return;
    }
    txtDescricaoContaContabil->setText(
        SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                    {{QStringLiteral("CODIGO"), Numero(codigo)}})
            .toString());
    if (!F_Titulo_Receber_Novo_Detalhe)
        return;
    if (F_Titulo_Receber_Novo_Detalhe->plano_contas_unificado == 1)
        F_Titulo_Receber_Novo_Detalhe->verifica_conta_contabil(Numero(codigo));
    F_Titulo_Receber_Novo_Detalhe->ChecaContaFinanceira(Numero(codigo), campo("CODIGO_EMPRESA").Value(), edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(QObject *)
{
    if (!btnEspecieCobranca->isEnabled())
        return;
    const QVariant codigo = PesquisaGlobal(QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\"\n"
                                                          "  FROM ORVIK_FIN.ESPECIE_COBRANCA\n"
                                                          " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
                                           2, true);
    if (codigo.isNull())
        return;
    edtEspecieCobranca->SetText(codigo.toString());
    // Goes through the exit handler so that a species picked here has the same effect on bank and
    // account as a typed one.
    edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(QObject *)
{
    const QVariantMap especie =
        SelectRow(QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO, COALESCE(PERCENTUAL_MORA_DIARIA, 0) MORA,\n"
                                 "       COALESCE(MULTA, 0) MULTA FROM ORVIK_FIN.ESPECIE_COBRANCA\n"
                                 " WHERE ID_ESPECIE_COBRANCA = :ID"),
                  {{QStringLiteral("ID"), Numero(edtEspecieCobranca->Text())}});
    txtDescricaoEspecieCobranca->setText(edtEspecieCobranca->Text().trimmed().isEmpty()
                                             ? tr("< Todos >")
                                             : especie.value(QStringLiteral("DESCRICAO")).toString());
    // A new kind asks for its account again.
    edtContaCorrente->SetText(QString());
    // The account is cleared before the bank is set, because edtBancoExit may then fill it with
    // the new bank's default account.
    txtDescricaoContaCorrente->clear();
    v_sequencial_conta_corrente = 0;
    const bool semCorrespondente = campo("BANCO_CORRESPONDENTE").IsNull() || campo("BANCO_CORRESPONDENTE").AsFloat() == 0;
    // A species of type "CO" dictates the bank, unless the title has a correspondent bank. The
    // enter and exit handlers are called around the change so that it is treated like a typed one,
    // and then the field is locked.
    if (especie.value(QStringLiteral("TIPO")).toString() == QLatin1String("CO") && semCorrespondente) {
        edtBancoEnter(edtBanco);
        edtBanco->SetText(especie.value(QStringLiteral("CODIGO_BANCO")).toString());
        edtBancoExit(edtBanco);
        edtBanco->setEnabled(false);
        btnBanco->setEnabled(false);
        mora = especie.value(QStringLiteral("MORA")).toDouble();
        multa = especie.value(QStringLiteral("MULTA")).toDouble();
    } else {
        // Any other species unlocks the bank, which an earlier "CO" species may have locked, and
        // drops that species' interest and fine.
        edtBanco->setEnabled(true);
        btnBanco->setEnabled(true);
        mora = 0;
        multa = 0;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(QObject *)
{
    if (!btnBanco->isEnabled())
        return;
    const QVariant codigo = PesquisaGlobal(QStringLiteral("SELECT DESCRICAO \"Nome\", CODIGO_BANCO \"Código\"\n"
                                                          "  FROM ORVIK_FIN.BANCO WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                                                          " ORDER BY DESCRICAO"),
                                           2, true);
    if (codigo.isNull())
        return;
    // The old bank is noted before the text changes; otherwise the exit handler would compare the
    // new bank with an outdated one.
    edtBancoEnter(edtBanco);
    edtBanco->SetText(codigo.toString());
    edtBancoExit(edtBanco);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(QObject *) { OldCodBanco = Numero(edtBanco->Text()); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(QObject *)
{
    NewCodBanco = Numero(edtBanco->Text());
    // Empty text, 0 and text that is no number all end here, silently and without touching the
    // account.
    if (NewCodBanco == 0) {
        txtDescricaoBanco->clear();
        Abort();
    }
    const QVariantMap banco =
        SelectRow(QStringLiteral("SELECT DESCRICAO, SEQUENCIAL_CONTA_CORRENTE FROM ORVIK_FIN.BANCO WHERE CODIGO_BANCO = :B"),
                  {{QStringLiteral("B"), NewCodBanco}});
    if (banco.isEmpty())
        Recusa(tr("Banco inválido! Verifique!"), edtBanco);
    txtDescricaoBanco->setText(banco.value(QStringLiteral("DESCRICAO")).toString());
    // The account follows the bank only if the setting is 1 and the bank has really changed: from
    // bank 10 to 20 it is replaced, from 10 to 10 a hand-picked account stays.
    if (RetornaConfiguracao(QStringLiteral("conta_corrente_titulo_receber")).toInt() != 1 || NewCodBanco == OldCodBanco)
        return;
    // The bank's default account (of the company and its branches when asked).
    QString sql = QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME FROM ORVIK_FIN.BANCO B\n"
                                 "  JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
                                 " WHERE B.CODIGO_BANCO = :BANCO");
    QVariantMap params{{QStringLiteral("BANCO"), NewCodBanco}};
    if (F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->nUtilizaEmpresaLocal == 1) {
        sql += QStringLiteral("\n   AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA\n"
                              "        FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))");
        params.insert(QStringLiteral("LOCAL"), campo("CODIGO_EMPRESA_LOCAL").Value());
    }
    // If the bank has no default account, or it belongs to another company, the row is empty:
    // number and name are cleared and the id becomes 0, which B_GravarClick refuses.
    const QVariantMap conta = SelectRow(sql, params);
    edtContaCorrente->SetText(conta.value(QStringLiteral("NUMERO_CONTA")).toString());
    txtDescricaoContaCorrente->setText(conta.value(QStringLiteral("NOME")).toString());
    v_sequencial_conta_corrente = conta.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toDouble();
}

// The caller chooses what comes back by column, counted from 1: 1 is the account number, 5 the
// account id. A new column must therefore go behind these or the callers' numbers change.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno)
{
    const bool local = F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->nUtilizaEmpresaLocal == 1;
    QVariantMap params{{QStringLiteral("BANCO"), Numero(edtBanco->Text())}};
    if (local)
        params.insert(QStringLiteral("LOCAL"), campo("CODIGO_EMPRESA_LOCAL").Value());
    return PesquisaGlobal(QStringLiteral("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.DESCRICAO \"Banco\",\n"
                                         "       A.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\"") +
                              ContasDoBanco(local) +
                              QStringLiteral("\n   AND UPPER(COALESCE(C.NOME, '')) LIKE :WordSearch ORDER BY C.NOME"),
                          colunaRetorno, true, params);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(QObject *)
{
    if (!btnContaCorrente->isEnabled())
        return;
    // Only the number comes back here; the exit handler then finds the id and asks again if
    // several accounts share that number.
    const QVariant conta = pesquisaContaCorrente(1);
    if (conta.isNull())
        return;
    edtContaCorrente->SetText(conta.toString());
    edtContaCorrenteExit(edtContaCorrente);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(QObject *)
{
    const QString numero = edtContaCorrente->Text().trimmed();
    auto limpa = [this] {
        edtContaCorrente->SetText(QString());
        txtDescricaoContaCorrente->clear();
        v_sequencial_conta_corrente = 0;
    };
    // Empty and "0" both mean no account, so number, name and id are cleared together.
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        limpa();
        return;
    }
    try {
        const bool local = F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->nUtilizaEmpresaLocal == 1;
        QVariantMap params{{QStringLiteral("BANCO"), Numero(edtBanco->Text())}, {QStringLiteral("NUMERO"), numero}};
        if (local)
            params.insert(QStringLiteral("LOCAL"), campo("CODIGO_EMPRESA_LOCAL").Value());
        const QString filtro = ContasDoBanco(local) + QStringLiteral("\n   AND C.NUMERO_CONTA = :NUMERO");
        if (SelectValue(QStringLiteral("SELECT COUNT(*)") + filtro, params).toInt() < 2) {
            const QVariantMap c = SelectRow(
                QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NOME FROM ORVIK_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :NUMERO\n"
                               " ORDER BY SEQUENCIAL_CONTA_CORRENTE LIMIT 1"),
                {{QStringLiteral("NUMERO"), numero}});
            v_sequencial_conta_corrente = c.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toDouble();
            txtDescricaoContaCorrente->setText(c.value(QStringLiteral("NOME")).toString());
            return;
        }
        MessageDlg(tr("Existem várias contas correntes com o número informado..") + u'\r' +
                       tr(" Informe a conta corrente desejada na pesquisa a seguir!"),
                   MsgDlgType::mtWarning, mbOK);
        // The id in column 5 is the one value that tells accounts with the same number apart.
        // Cancelling the search leaves no account rather than an arbitrary one.
        const QVariant escolhida = pesquisaContaCorrente(5);
        if (escolhida.isNull()) {
            limpa();
            return;
        }
        // The search returned just the id, so number and name are read back by it and the three
        // stay in step.
        const QVariantMap c = SelectRow(QStringLiteral("SELECT NUMERO_CONTA, NOME FROM ORVIK_FIN.CONTA_CORRENTE\n"
                                                       " WHERE SEQUENCIAL_CONTA_CORRENTE = :C"),
                                        {{QStringLiteral("C"), escolhida}});
        v_sequencial_conta_corrente = escolhida.toDouble();
        edtContaCorrente->SetText(c.value(QStringLiteral("NUMERO_CONTA")).toString());
        txtDescricaoContaCorrente->setText(c.value(QStringLiteral("NOME")).toString());
    } catch (const DatabaseError &) {
        // A failed lookup must not leave a new number beside the id of an earlier account, so all
        // three are cleared.
        limpa();
    }
}

// Searches by the source title's key, not by the generated one, so it also shows that a conversion
// has been undone. Callers run it before they trust TituloGerado.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::reabreGerado()
{
    Q_TituloReceberGerado->Close();
    Q_TituloReceberGerado->ParamByName(QStringLiteral("TITULO")).SetValue(campo("CHAVE").Value());
    Q_TituloReceberGerado->Open();
    for (const char *c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
        Q_TituloReceberGerado->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral(",0.00");
    // The daily interest gets four decimals, as two would hide much of so small a value: 0.0333
    // would read 0.03.
    Q_TituloReceberGerado->FieldByName(QStringLiteral("MORA_DIARIA")).DisplayFormat = QStringLiteral(",0.0000");
}

// A query that is closed or empty gives 0, so before the first reabreGerado the answer is always
// "none".
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TituloGerado() const
{
    if (!Q_TituloReceberGerado->Active() || Q_TituloReceberGerado->IsEmpty())
        return 0;
    return Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
}

// Changes only what the buttons show and allow. Whether a click saves or undoes is decided by
// TituloGerado, so the two must be kept in step.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::estadoGravado(bool gravado)
{
    // The context given here must match the one in QT_TRANSLATE_NOOP, or the translated caption is
    // not found.
    SetCaption(B_Gravar, "TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar",
               gravado ? QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", "&Desfazer")
                       : QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", "&Gravar"));
    B_Gravar->setEnabled(true);
    b_detalhe->setEnabled(gravado);
    b_imprime->setEnabled(gravado);
}

// The packaged function does its work inside the SELECT, so the returned value is dropped. If it
// raises, Commit is not reached and the exception goes to the caller.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::executaBloco(const QString &sql, const QVariantMap &params)
{
    Database &db = *Q_TituloReceberGerado->GetDatabase();
    Transaction tx(db);
    SelectValue(sql, params);
    tx.Commit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(QObject *)
{
    // Without a generated title the click saves; with one it falls through to the undoing below.
    if (TituloGerado() == 0) {
        const double banco = Numero(edtBanco->Text());
        // The bank is checked again here, since the text may hold a code that no exit handler has
        // accepted.
        if (banco == 0 || SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_FIN.BANCO WHERE CODIGO_BANCO = :B"),
                                      {{QStringLiteral("B"), banco}})
                              .isNull())
            Recusa(tr("Banco inválido! Verifique!"), edtBanco);
        const bool local = F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->nUtilizaEmpresaLocal == 1;
        QVariantMap params{{QStringLiteral("BANCO"), banco}, {QStringLiteral("CONTA"), v_sequencial_conta_corrente}};
        if (local)
            params.insert(QStringLiteral("LOCAL"), campo("CODIGO_EMPRESA_LOCAL").Value());
        // The account must belong to the chosen bank, and to the local company or its branches
        // when those are asked for. This catches an account kept from the former bank, which
        // edtBancoExit leaves in place when the setting is not 1, and also the id 0.
        if (SelectValue(QStringLiteral("SELECT 1") + ContasDoBanco(local) +
                            QStringLiteral("\n   AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
                        params)
                .isNull())
            Recusa(tr("Número da conta inválido ou não pertence ao Banco! Verifique!"), edtContaCorrente);
        // Empty accounting code and species are passed as null; Numero would turn them into 0,
        // which is a value and not an absence.
        const QString conta = edtContaContabil->Text().trimmed();
        const QString especie = edtEspecieCobranca->Text().trimmed();
        executaBloco(QStringLiteral("SELECT PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR(:p_sequencial_titulo_receber,\n"
                                    "       :p_numero_titulo, :p_conta_contabil, :p_especie_cobranca, :p_banco,\n"
                                    "       :p_conta_corrente, :p_data_vencimento, :p_origem_processo, :p_tipo_valor)"),
                     {{QStringLiteral("p_sequencial_titulo_receber"), campo("CHAVE").Value()},
                      {QStringLiteral("p_numero_titulo"), edtTitulo->Text().trimmed()},
                      {QStringLiteral("p_conta_contabil"), conta.isEmpty() ? QVariant() : QVariant(Numero(conta))},
                      {QStringLiteral("p_especie_cobranca"), especie.isEmpty() ? QVariant() : QVariant(Numero(especie))},
                      {QStringLiteral("p_banco"), banco},
                      {QStringLiteral("p_conta_corrente"), v_sequencial_conta_corrente},
                      {QStringLiteral("p_data_vencimento"), edtDataVencimento->Date()},
                      {QStringLiteral("p_origem_processo"), v_origem_processo},
                      {QStringLiteral("p_tipo_valor"),
                       cxRadioGroupValor->ItemIndex() == 1 ? QStringLiteral("VT") : QStringLiteral("VA")}});
        // The new title's id is learned only by reading it back. If no row appears, the buttons
        // stay as they were and no success is reported.
        reabreGerado();
        if (TituloGerado() != 0) {
            MessageDlg(tr("Conversão realizada com sucesso! Gerado a Chave ") + QString::number(qint64(TituloGerado())),
                       MsgDlgType::mtInformation, mbOK);
            estadoGravado(true);
        }
        return;
    }
    if (MessageDlg(tr("Deseja realmente desfazer a Conversão do Título?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Looks for a boleto of the generated title; a single row is enough to forbid the undoing, so
    // this test must come before the deletion.
    Q_VerificaBoleto->Close();
    Q_VerificaBoleto->ParamByName(QStringLiteral("TITULO")).SetAsFloat(TituloGerado());
    Q_VerificaBoleto->Open();
    if (!Q_VerificaBoleto->IsEmpty()) {
        MessageDlg(tr("Operação não permitida o boleto já foi impresso!"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    // The function is given the source title's key, as it was when the title was generated.
    executaBloco(QStringLiteral("SELECT PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR(:p_sequencial_titulo_receber)"),
                 {{QStringLiteral("p_sequencial_titulo_receber"), campo("CHAVE").Value()}});
    // Success is judged by the generated title having gone, not by the call having returned.
    reabreGerado();
    if (TituloGerado() == 0) {
        MessageDlg(tr("Conversão desfeita com sucesso!"), MsgDlgType::mtInformation, mbOK);
        estadoGravado(false);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(QObject *)
{
    if (!b_detalhe->isEnabled())
        return;
    // The detail window shows the rows behind DS_TituloReceberGerado, so they are read afresh
    // before it opens.
    reabreGerado();
    auto *detalhe = new TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(this, DS_TituloReceberGerado);
    // The guard frees the window when the method ends, even if ShowModal raises.
    struct Solta {
        TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza *d;
        ~Solta() { Libera(d); }
    } solta{detalhe};
    orvik::ShowModal(detalhe);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(QObject *)
{
    if (!b_imprime->isEnabled())
        return;
    // The sales parameters of the title's company are loaded first, because the last part of this
    // method reads the discount setting from them.
    if (F_Titulo_Receber_Novo_Detalhe) {
        Query &parametros = *F_Titulo_Receber_Novo_Detalhe->Q_ParametrosVenda;
        parametros.Close();
        parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
        parametros.Open();
    }
    // Read again so that the id, the company and the account used below are the current ones; with
    // no generated title nothing is printed.
    reabreGerado();
    const double gerado = TituloGerado();
    if (gerado == 0)
        return;
    Q_VerificaBoleto->Close();
    Q_VerificaBoleto->ParamByName(QStringLiteral("TITULO")).SetAsFloat(gerado);
    Q_VerificaBoleto->Open();
    // A row means that the boleto exists already, so it is only shown or printed again. Otherwise
    // the method goes on to the window that makes the first one.
    if (!Q_VerificaBoleto->IsEmpty()) {
        const QString remessa = TipoParametrizacao(gerado);
        // The type is that of the generated title's account, which may differ from the source
        // title's. All types but "PM" and "PA" reprint through the engine.
        if (remessa != QLatin1String("PM") && remessa != QLatin1String("PA")) {
            auto *motor = CreateForm<TF_eDocImpressaoBoleto>(this);
            struct Solta {
                TF_eDocImpressaoBoleto *m;
                ~Solta() { Libera(m); }
            } solta{motor};
            motor->Empresa = Q_TituloReceberGerado->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
            // The second argument asks for a preview, as it does in the per-title window.
            motor->ImprimeBoletoGerado(gerado, true);
            return;
        }
        Q_ParametrosPlugBoleto->Close();
        // Restores the designed SQL; if none was noted, the query's present text is set again.
        Q_ParametrosPlugBoleto->SQL.SetText(FSQLPlugBoleto.isEmpty() ? Q_ParametrosPlugBoleto->SQL.Text() : FSQLPlugBoleto);
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(gerado);
        // A reprint offers no choices, so value option 0 and the workstation's date are fixed
        // here.
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(QDate::currentDate());
        Q_ParametrosPlugBoleto->Open();
        Q_Obs_Banco->Close();
        // The bank notes depend on the parameter row just read, so this query comes second.
        Q_Obs_Banco->ParamByName(QStringLiteral("CODIGO_BANCO"))
            .SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
        Q_Obs_Banco->ParamByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))
            .SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
        Q_Obs_Banco->Open();
        receivables::RegistraBoletosPlug(*Q_ParametrosPlugBoleto, *Q_Obs_Banco, nullptr);
        Q_SolicitaPlugBoleto->Close();
        // With an empty parameter query the generated title's own id is used, so the request still
        // names a title.
        Q_SolicitaPlugBoleto->ParamByName(QStringLiteral("TITULO"))
            .SetValue(Q_ParametrosPlugBoleto->IsEmpty()
                          ? QVariant(gerado)
                          : Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        Q_SolicitaPlugBoleto->Open();
        receivables::ImprimeBoletosPlug(*Q_SolicitaPlugBoleto, QStringLiteral("Print"), nullptr, QString());
        return;
    }
    // No boleto yet: the per-title window, once the account is homologated.
    auto *boleto = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    struct Solta {
        TF_Titulo_Receber_Novo_Detalhe_Boleto *b;
        ~Solta() { Libera(b); }
    } solta{boleto};
    Query &g = *Q_TituloReceberGerado;
    // Id and number are both taken from the correspondent account if there is one, so the
    // homologation check gets a matching pair.
    const bool correspondente = !g.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).IsNull();
    const double conta = g.FieldByName(correspondente ? QStringLiteral("SEQ_CONTA_CORRESPONDENTE")
                                                      : QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
                             .AsFloat();
    const QString numero =
        g.FieldByName(correspondente ? QStringLiteral("NUMERO_CONTA_CORRES") : QStringLiteral("NUMERO_CONTA")).AsString();
    // An account that fails the check never gets as far as the boleto window.
    if (!::VerificaHomologacaoBoleto(numero, true, conta, g.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()))
        return;
    // Must come before ShowModal, because the window's FormShow already looks up its parameters by
    // this title.
    boleto->setSequencialTitulo(gerado);
    bool descontoAbatimento = false;
    if (F_Titulo_Receber_Novo_Detalhe) {
        Query &parametros = *F_Titulo_Receber_Novo_Detalhe->Q_ParametrosVenda;
        // Only a loaded row with the value 1 locks the base date and the value choice. Without the
        // title editor, or without a row, both stay open to the user.
        descontoAbatimento = !parametros.IsEmpty() &&
                             parametros.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1;
    }
    boleto->habilitaOpcaoValorDocumento(descontoAbatimento);
    orvik::ShowModal(boleto);
}
