/*
 * Sends the current purchase order of the list to the rancher as a PDF, from the buyer's mailbox.
 * The order's report query is opened once and feeds the whole run: the PDF, the mail server
 * settings, the addresses and the stored password. Each check that fails shows a message and ends
 * the run before anything is sent. The password choice is written to the company after a
 * successful send, and just when the server asks for a login.
 */
#include "purchase/envio/EnvioOrdemCompra.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_AutenticaSenha.h"
#include "framework/net/Mail.h"
#include "framework/net/Secret.h"
#include "framework/report/Report.h"
#include "framework/ui/Messages.h"
#include "purchase/OrdemCompraRelatorio.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/Abate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace orvik;

namespace purchase {

void EnviaOrdemCompra(TF_OrdemCompra &lista)
{
    TEnvioOrdemCompra::Envia(lista);
}

void TEnvioOrdemCompra::Envia(TF_OrdemCompra &lista)
{
    const QString numero = lista.MainTable->FieldByName("Número Ordem Compra").AsString();
    if (MessageBox(tr("Deseja enviar a Ordem de Compra ") + numero + tr(" por e-mail ao Fornecedor?"), tr("Atenção"),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    TRelatorioOrdemCompra &relatorio = *lista.Relatorio;
    // Opens the query that `q` refers to from here on. It has to stay open on this order until the
    // PDF has been built and the server settings read.
    relatorio.AbreRelatorio(lista.MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat());
    const Query &q = *relatorio.Q_Relatorio;
    // The report lists the order's items: without any there is nothing to send.
    if (q.IsEmpty()) {
        MessageDlg(tr("A Ordem de Compra não possui itens para enviar."), MsgDlgType::mtError, mbOK);
        return;
    }
    const QString ordem = q.FieldByName("ID_ORDEM_COMPRA_GADO").AsString();
    const QString assunto = tr("Referente à Ordem de Compra ") + ordem;
    const QString corpo = tr("Prezado Fornecedor ") + "\r\n\r\n" +
                          tr("Segue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra ") + ordem;
    // Trimmed, so an address made of blanks counts as missing. It is checked before the password
    // prompt, which displays it.
    const QString comprador = q.FieldByName("E_MAIL_COMPRADOR").AsString().trimmed();
    if (comprador.isEmpty()) {
        MessageDlg(tr("É necessário configurar o mail do comprador."), MsgDlgType::mtError, mbOK);
        return;
    }
    bool lembrar = q.FieldByName("GRAVAR_SENHA_AUTENTICACAO").AsInteger() == 1;
    QString senha = DecryptStored(q.FieldByName("SENHA_AUTENTICACAO").AsString());
    const bool autentica = q.FieldByName("UTILIZA_AUTENTICACAO_SERVIDOR").AsInteger() == 1;
    if (autentica) {
        auto *prompt = CreateForm<TF_AutenticaSenha>(&lista);
        // Frees the prompt on each way out of this block, including the early return when the
        // login is not confirmed and an exception.
        struct Libera {
            TF_AutenticaSenha *f;
            ~Libera() { f->Free(); }
        } libera{prompt};
        prompt->edtEmail->setText(comprador);
        prompt->cbGravaSenha->setChecked(lembrar);
        // The stored password is offered just when the company chose to remember it; otherwise the
        // field starts empty.
        prompt->edtSenha->setText(lembrar ? senha : QString());
        prompt->ShowModal();
        if (!prompt->Autenticou)
            return;
        lembrar = prompt->cbGravaSenha->isChecked();
        senha = prompt->edtSenha->text();
    } else {
        lembrar = false;
    }
    const QString pecuarista = q.FieldByName("E_MAIL_PECUARISTA").AsString().trimmed();
    if (pecuarista.isEmpty()) {
        MessageDlg(tr("É necessário configurar o mail do fornecedor ") + q.FieldByName("NOME_PECUARISTA").AsString() +
                       ".",
                   MsgDlgType::mtError, mbOK);
        return;
    }
    const double empresa = lista.MainTable->FieldByName("Empresa").AsFloat();
    int enviado = 0;
    try {
        // The folder and the PDF in it are deleted when the try block ends, by success or by
        // exception, so the sending has to finish inside the block.
        QTemporaryDir pasta;
        if (!pasta.isValid())
            throw Error(pasta.errorString());
        const QString arquivo = pasta.filePath(QStringLiteral("ORDEM_COMPRA.PDF"));
        relatorio.MontaRelatorio()->ExportPdf(arquivo);
        // The buyer's address serves both as login and as sender. The result is 1 on success;
        // another value is treated as a failure below.
        enviado = Enviar(q.FieldByName("HOST_POP3").AsString(), q.FieldByName("PORTA_POP3").AsInteger(), comprador,
                         senha, q.FieldByName("HOST_SMTP").AsString(), q.FieldByName("PORTA_SMTP").AsInteger(),
                         comprador, senha, comprador, QString(), pecuarista, assunto, arquivo, corpo, autentica ? 1 : 0,
                         q.FieldByName("POSSUI_CONEXAO_SEGURA_SSL").AsInteger(), QStringLiteral("text/plain"), 0, 1);
    } catch (const AbortException &) {
        // An abort goes on to the caller without a message here. This handler has to stay before
        // the general one, because handlers are tried in order.
        throw;
    } catch (const std::exception &) {
        // Other errors, such as a folder that cannot be created or a failed export, end in the
        // same messages as a refused send.
        enviado = 0;
    }
    // Returning here keeps a password that did not lead to a successful send out of the company's
    // settings.
    if (enviado != 1) {
        MessageDlg(tr("Problemas no envio do e-mail..."), MsgDlgType::mtError, mbOK);
        MessageDlg(tr("Problemas no envio do e-mail do fornecedor ..."), MsgDlgType::mtError, mbOK);
        return;
    }
    // The buyer's password stays the company's, sealed; not remembered, it is cleared. Without a
    // login nothing was asked, so nothing changes.
    if (!autentica)
        return;
    Transaction tx(abate::BancoDados());
    // With "remember" ticked the password is stored encrypted and the flag set to 1; unticked, the
    // empty QVariant writes NULL and the flag 0, which clears an older password.
    executa("UPDATE /*PRG# 3361*/ orvik_fis.empresa SET senha_autenticacao = :senha, "
            "gravar_senha_autenticacao = :lembrar WHERE codigo_empresa = :empresa",
            {{"senha", lembrar ? QVariant(Encrypt(senha)) : QVariant()},
             {"lembrar", lembrar ? 1 : 0},
             {"empresa", empresa}});
    tx.Commit();
}

} // namespace purchase
