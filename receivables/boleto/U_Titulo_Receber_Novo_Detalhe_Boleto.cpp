/*
 * Runs the boleto window of one title: it checks the base date and the justification, then routes
 * the title by its account's remittance type to the registration service or to the local engine.
 * Preview and print share Gera, while the e-mail button calls the engine itself. NovoBoletoGerado
 * remembers that the engine has already made this window's boleto, so a later print or e-mail
 * reuses it. With ImpressaoBoletoPelaTelaTituloReceber set, Gera closes the window after
 * generating and records errors instead of showing them. The title must be set before the window
 * is shown, because FormShow already queries by it.
 */
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "receivables/boleto/NossoNumero.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/boleto/U_PlugBoleto.h"
#include "receivables/boleto/U_Rel_DivergenciaHomologacao.h"
#include "receivables/titles/TituloReceberRegras.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

using namespace orvik;

TF_Titulo_Receber_Novo_Detalhe_Boleto *F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget *owner)
    : TCF_Titulo_Receber_Novo_Detalhe_Boleto(owner)
{
    // OnClick can also be called from code, so the enabled state is tested here as well.
    B_Envia->OnClick = [this](QObject *s) {
        if (B_Envia->isEnabled())
            B_EnviaClick(s);
    };
    rdgValorDocumento->OnClick = [this](QObject *s) { rdgValorDocumentoClick(s); };
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate(QObject *Sender)
{
    TCF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate(Sender);
    NovoBoletoGerado = false;
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (F_Titulo_Receber_Novo_Detalhe)
        F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = false;
    Motor = CreateForm<TF_eDocImpressaoBoleto>(this);
    // The designed SQL is kept so that each opening in GeraPlugBoleto starts from this text,
    // whatever the query holds by then.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL.Text();
    F_Titulo_Receber_Novo_Detalhe_Boleto = this;
    // HabilitaDesabilitaComponentes tests this pointer, so it must not dangle. The lambda captures
    // nothing, because the derived part of the window is already gone when destroyed is emitted.
    connect(this, &QObject::destroyed, [] { F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr; });
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(QObject *Sender)
{
    TCF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(Sender);
    edtDataBase->SetDate(RetornaDataHoraServidor().date());
    mmJustificativa->SetText({});
    rdgValorDocumento->SetItemIndex(0);
    qryParametrosFinanceiro->Close();
    qryParametrosFinanceiro->ParamByName(QStringLiteral("TITULO")).SetAsFloat(SequencialTitulo);
    qryParametrosFinanceiro->Open();
    // The e-mail button depends on the parameters found for this title; no row counts as switched
    // off.
    const bool email = !qryParametrosFinanceiro->IsEmpty() &&
                       qryParametrosFinanceiro->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1;
    B_Envia->setVisible(email);
    B_Envia->setEnabled(email);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    // The field serves this window's own queries, while the scratch list carries the title outside
    // it. Without the clearing, titles left under key 10 by an earlier call would stay beside this
    // one.
    SequencialTitulo = vSequencialTitulo;
    LimpaClausulaIn(10);
    InsereClausulaIn(10, vSequencialTitulo);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    if (habilitar) {
        edtDataBase->clear();
        // DataBaseEditavel tests exactly this read-only state, so locking the date also turns off
        // Gera's checks of date and justification.
        edtDataBase->setReadOnly(true);
        edtDataBase->setFocusPolicy(Qt::NoFocus);
        rdgValorDocumento->SetItemIndex(0);
        rdgValorDocumento->setEnabled(false);
    } else {
        edtDataBase->SetDate(RetornaDataHoraServidor().date());
        edtDataBase->setReadOnly(false);
        edtDataBase->setFocusPolicy(Qt::StrongFocus);
        rdgValorDocumento->SetItemIndex(0);
        rdgValorDocumento->setEnabled(true);
    }
}

// Here true opens the fields, the reverse of habilitaOpcaoValorDocumento, where true locks them.
// Without a window the call does nothing.
void HabilitaDesabilitaComponentes(bool habilitar)
{
    TF_Titulo_Receber_Novo_Detalhe_Boleto *f = F_Titulo_Receber_Novo_Detalhe_Boleto;
    if (!f)
        return;
    if (habilitar)
        f->edtDataBase->SetDate(RetornaDataHoraServidor().date());
    else
        f->edtDataBase->clear();
    f->edtDataBase->setReadOnly(!habilitar);
    f->rdgValorDocumento->SetItemIndex(0);
    f->rdgValorDocumento->setEnabled(habilitar);
    f->mmJustificativa->setEnabled(habilitar);
}

// Choice 2 proposes the later of the original due date and the server's today. On 10 March, an
// original due date of 20 March gives 20 March, while 1 March or no date gives 10 March. The user
// can still edit the proposal, so Gera tests the limit again.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(QObject * /*Sender*/)
{
    if (rdgValorDocumento->ItemIndex() != 2)
        return;
    const QDate hoje = RetornaDataHoraServidor().date();
    const QDate original =
        SelectValue(QStringLiteral("SELECT DATA_VENCIMENTO_ORIGINAL FROM ORVIK_FIN.TITULO_RECEBER "
                                   "WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                    {{QStringLiteral("T"), SequencialTitulo}})
            .toDate();
    edtDataBase->SetDate(original.isValid() && original >= hoje ? original : hoje);
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBaseEditavel() const { return !edtDataBase->isReadOnly(); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(QObject *Sender)
{
    TCF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(Sender);
    Gera(Sender, true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(QObject *Sender)
{
    TCF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(Sender);
    Gera(Sender, false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Gera(QObject * /*Sender*/, bool Visualizar)
{
    // 1: every generation of this window is one of the receivables windows.
    Motor->ImpressaoBoletoPelaTelaTituloReceber = true;
    // In the batch each run makes its boleto anew, so the memory of an earlier one is dropped.
    // Outside it the flag survives and step 6 shows the same boleto again.
    if (ImpressaoBoletoPelaTelaTituloReceber)
        NovoBoletoGerado = false;
    // 2
    if (DataBaseEditavel()) {
        QString aviso;
        QDate base;
        // Date() can raise on text that is no date; base then stays invalid and gets the same
        // message as an empty field.
        try {
            base = edtDataBase->Date();
        } catch (const Error &) {
        }
        if (!base.isValid())
            aviso = tr("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
        else if (mmJustificativa->Text().trimmed().size() < 10)
            aviso = tr("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
        if (!aviso.isEmpty()) {
            MessageDlg(aviso, MsgDlgType::mtWarning, mbOK);
            // The batch returns without calling fecha, so the window stays open for the
            // correction; otherwise Abort leaves the handler by exception.
            if (ImpressaoBoletoPelaTelaTituloReceber)
                return;
            Abort();
        }
    }
    // 3
    QDate dataBase;
    // A locked date field skips the checks above and may be empty, so a missing or unreadable date
    // falls back to the workstation's current date.
    try {
        dataBase = edtDataBase->text().trimmed().isEmpty() ? QDate::currentDate() : edtDataBase->Date();
    } catch (const Error &) {
        dataBase = QDate::currentDate();
    }
    const int opcao = rdgValorDocumento->ItemIndex();
    const QString justificativa = mmJustificativa->Text();
    if (F_Titulo_Receber_Novo) {
        F_Titulo_Receber_Novo->ImprimeVisualiza = Visualizar ? QStringLiteral("V") : QStringLiteral("I");
        F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = dataBase;
        F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = justificativa;
        F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = opcao;
    }
    Motor->Imprimir = Visualizar ? 0 : 1;
    // Aborts and errors in the batch also end here with mrOk, so the modal result does not tell
    // the opener whether a boleto was made.
    auto fecha = [this] {
        // A batch keeps what an earlier title's homologation check found.
        if (F_Titulo_Receber_Novo_Detalhe)
            F_Titulo_Receber_Novo_Detalhe->vErroHomologacao =
                F_Titulo_Receber_Novo_Detalhe->vErroHomologacao || Motor->VDivergenciaHomologacao;
        done(mrOk);
    };
    try {
        // 4
        if (opcao == 2) {
            const QDate hoje = RetornaDataHoraServidor().date();
            const QDate original =
                SelectValue(QStringLiteral("SELECT DATA_VENCIMENTO_ORIGINAL FROM ORVIK_FIN.TITULO_RECEBER "
                                           "WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                            {{QStringLiteral("T"), SequencialTitulo}})
                    .toDate();
            QString aviso;
            // The lower limit is the original due date while it is not yet past, otherwise today.
            // On 10 March with an original due date of 20 March, 15 March is refused; with 1
            // March, 9 March is refused and 10 March accepted.
            if (original.isValid() && original >= hoje) {
                if (dataBase < original)
                    aviso = tr("A Data Base não pode ser menor que a data de vencimento!");
            } else if (dataBase < hoje) {
                aviso = tr("A Data Base não pode ser menor que a data corrente!");
            }
            if (!aviso.isEmpty()) {
                MessageDlg(aviso, MsgDlgType::mtInformation, mbOK);
                Abort();
            }
        }
        // 5
        const QString remessa =
            SelectValue(QStringLiteral("SELECT c.TIPO_REMESSA FROM ORVIK_FIN.TITULO_RECEBER t JOIN ORVIK_FIN.CONTA_CORRENTE c "
                                       "ON c.SEQUENCIAL_CONTA_CORRENTE = t.SEQUENCIAL_CONTA_CORRENTE "
                                       "WHERE t.SEQUENCIAL_TITULO_RECEBER = :T"),
                        {{QStringLiteral("T"), SequencialTitulo}})
                .toString();
        // An empty remittance type takes the engine's way too. GeraPlugBoleto does not set
        // NovoBoletoGerado, so a second click for a "PM" or "PA" account goes through the whole
        // service path again.
        if (remessa == QLatin1String("PM") || remessa == QLatin1String("PA")) {
            GeraPlugBoleto(Visualizar);
        } else if (NovoBoletoGerado) {
            // 6: this window's boleto again, not a new one.
            Motor->ImprimeBoletoGerado(SequencialTitulo, Visualizar);
        } else {
            // The result is kept because step 6, B_EnviaClick and the window's opener all decide
            // by it.
            NovoBoletoGerado = Motor->GerarBoleto(QStringLiteral("M"), Visualizar ? QStringLiteral("V") : QStringLiteral("I"),
                                                  opcao, dataBase, justificativa, true, true, false);
        }
        // 8
        rdgValorDocumento->setEnabled(false);
        if (ImpressaoBoletoPelaTelaTituloReceber)
            fecha();
    } catch (const AbortException &) {
        // An Abort carries no message to record: the batch just closes the window, and elsewhere
        // the exception goes on to the caller.
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            fecha();
            return;
        }
        throw;
    } catch (const Error &e) {
        // 9
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            // The batch shows no dialog: the message is stored against the title and control
            // returns normally to the opener.
            receivables::TituloReceberRegras::InsereInconsistencia(e.Message(), qint64(SequencialTitulo));
            fecha();
            return;
        }
        MessageDlg(e.Message(), MsgDlgType::mtError, mbOK);
        // If the engine's homologation check found differences, the report listing them follows
        // the error message. The Abort after it ends the click without a second message.
        if (Motor->VDivergenciaHomologacao) {
            auto *relatorio = CreateForm<TF_Rel_DivergenciaHomologacao>(this);
            relatorio->Pr_ImprimeDivergenciaHomologacao();
            relatorio->Free();
        }
        Abort();
    }
}

// The order is fixed: parameters, bank notes, missing bank numbers, registration, PDF into the
// history, then print or open. Each step reads what the one before it has stored.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraPlugBoleto(bool Visualizar)
{
    auto abre = [this](Query *q) {
        q->Close();
        if (q == Q_ParametrosPlugBoleto) {
            q->SQL.SetText(FSQLPlugBoleto);
            QDate base = QDate::currentDate();
            try {
                if (!edtDataBase->text().trimmed().isEmpty())
                    base = edtDataBase->Date();
            } catch (const Error &) {
            }
            q->ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(base);
            q->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(rdgValorDocumento->ItemIndex());
            q->ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        } else if (q == Q_SolicitaPlugBoleto) {
            q->ParamByName(QStringLiteral("TITULO")).SetAsFloat(SequencialTitulo);
        } else {
            // This branch serves Q_Obs_Banco, which takes bank and account from the current row of
            // Q_ParametrosPlugBoleto; that query must therefore be open first.
            q->ParamByName(QStringLiteral("CODIGO_BANCO"))
                .SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
            q->ParamByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))
                .SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
        }
        q->Open();
    };
    abre(Q_ParametrosPlugBoleto);
    abre(Q_Obs_Banco);
    abre(Q_SolicitaPlugBoleto);
    // The nosso número first; a failure of the draw leaves the title as it was.
    bool semNumero = false;
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next()) {
        const Field &n = Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
        // A null number or a lone "." counts as not yet drawn. The flag is set before the draw, so
        // the query is read again even when the draw fails, and a failure does not stop the other
        // rows.
        if (n.IsNull() || n.AsString() == QLatin1String(".")) {
            semNumero = true;
            try {
                receivables::GeraNossoNumero(*Q_ParametrosPlugBoleto->GetDatabase(),
                                             Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
            } catch (const Error &) {
            }
        }
    }
    // Registration reads the numbers from this query, so it is reopened once a draw was tried;
    // otherwise it would still see the old rows.
    if (semNumero)
        abre(Q_ParametrosPlugBoleto);
    receivables::RegistraBoletosPlug(*Q_ParametrosPlugBoleto, *Q_Obs_Banco, nullptr);
    // Read again because registration stores the service's id on the title, and the PDF is fetched
    // only for titles that have one.
    abre(Q_SolicitaPlugBoleto);
    receivables::BaixaPDFBoletosPlug(*Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                     mmJustificativa->Text());
    receivables::ImprimeBoletosPlug(*Q_SolicitaPlugBoleto, Visualizar ? QStringLiteral("Open") : QStringLiteral("Print"),
                                    nullptr, QString());
    // The editor's boleto list is refreshed only if it was already open, so that the new history
    // row appears.
    if (F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->qryTituloReceberBoleto->Active()) {
        F_Titulo_Receber_Novo_Detalhe->qryTituloReceberBoleto->Close();
        F_Titulo_Receber_Novo_Detalhe->qryTituloReceberBoleto->Open();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(QObject * /*Sender*/)
{
    Motor->ImpressaoBoletoPelaTelaTituloReceber = true;
    auto notifica = [this](const QString &falha) {
        if (Motor->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
            MessageDlg(tr("Notificação de Envio de E-mail gerado com sucesso!"), MsgDlgType::mtInformation, mbOK);
        else
            MessageDlg(falha, MsgDlgType::mtError, mbOK);
    };
    // A boleto already made in this window is only announced; making another would leave the
    // customer's title with two.
    if (NovoBoletoGerado) {
        notifica(tr("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro "
                    "está preenchido!"));
        return;
    }
    QDate base;
    try {
        base = edtDataBase->Date();
    } catch (const Error &) {
    }
    if (!base.isValid()) {
        MessageDlg(tr("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    if (mmJustificativa->Text().trimmed().size() < 10) {
        MessageDlg(tr("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    try {
        // "N" stands where Gera passes "V" or "I". An error is shown and aborts, so a notification
        // is created only after the engine has reported a boleto.
        NovoBoletoGerado = Motor->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(), base,
                                              mmJustificativa->Text(), true, true, false);
    } catch (const Error &e) {
        MessageDlg(e.Message(), MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (NovoBoletoGerado)
        notifica(tr("Falha ao gerar Notificação de Envio de E-mail."));
}
