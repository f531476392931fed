#include "edoc/dialogs/U_eDocDialogosNota.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/net/Secret.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>

using namespace orvik;

namespace {

Database &base() { return *Database::Find(QStringLiteral("Data_Base")); }

// Where each kind of observation is written, and how the question names the documents.
struct DestinoObservacao {
    const char *tipo;
    const char *update;        // :OBSERVACOES, :ID
    const char *campoId;       // in the selection
    const char *documento;     // "NFe", "CTe", "MDFe"
};

const DestinoObservacao kDestinos[] = {
    {"ne", "UPDATE ORVIK_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :OBSERVACOES WHERE ID_NOTA_FISCAL = :ID",
     "ID_NOTA_FISCAL", "NFe"},
    {"ns", "UPDATE ORVIK_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES WHERE ID_NOTA_FISCAL = :ID",
     "ID_NOTA_FISCAL", "NFe"},
    // The CT-e's general remarks are its OBSERVACOES, the column the window reads them from.
    {"ct", "UPDATE ORVIK_FIS.CTE SET OBSERVACOES = :OBSERVACOES WHERE ID_CTE = :ID", "ID_CTE", "CTe"},
    {"mdf", "UPDATE ORVIK_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :OBSERVACOES WHERE ID_MDFE = :ID", "ID_MDFE",
     "MDFe"},
};

QString configuracao(const char *nome)
{
    const QString valor = DecryptStored(qEnvironmentVariable(nome));
    if (valor.trimmed().isEmpty())
        throw orvik::Error(QCoreApplication::translate("TF_eDocSetaChaveNFSe",
                                                       "A configuração %1 do banco NFS-e do Gerenciador e-Doc não está "
                                                       "informada.")
                               .arg(QLatin1String(nome)));
    return valor;
}

} // namespace

// --- observations -------------------------------------------------------------------

TF_eDocObservacao::TF_eDocObservacao(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName("F_eDocObservacao");
    resize(560, 340);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Observações"));
    B_Novo->hide();
    // "Grava" writes the selected documents, not a record of this form.
    B_Grava->OnClick = [this](QObject *s) { B_GravaObservacaoClick(s); };
    auto *painel = kit.Make<QFrame>(this, "PanelObservacoes");
    static_cast<QBoxLayout *>(layout())->addWidget(painel, 1);
    FormRows rows(kit, painel);
    rows.Row(QT_TR_NOOP("Observações")).Add(MemoObservacoes, "MemoObservacoes").Grow();
}

void TF_eDocObservacao::FormShow(QObject *Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    Query *obs = Manager.Q_Observacoes;
    MemoObservacoes->SetText(obs && obs->Active() && !obs->IsEmpty() ? obs->FieldByName("OBSERVACOES").AsString()
                                                                      : QString());
    Query *notas = Manager.Q_NFeSelecionada;
    bool cancelada = false;
    if (notas && notas->Active() && !notas->IsEmpty()) {
        notas->First();
        cancelada = notas->FieldByName("SITUACAO").AsString() == QLatin1String("C");
    }
    MemoObservacoes->setReadOnly(cancelada);
    MemoObservacoes->moveCursor(QTextCursor::End);
    MemoObservacoes->setFocus();
}

void TF_eDocObservacao::B_GravaObservacaoClick(QObject *)
{
    gravaObservacoes();
    done(mrOk);
}

void TF_eDocObservacao::gravaObservacoes()
{
    const QString tipo = Manager.Q_Observacoes && Manager.Q_Observacoes->Active() && !Manager.Q_Observacoes->IsEmpty()
                             ? Manager.Q_Observacoes->FieldByName("TIPO").AsString()
                             : QString();
    const DestinoObservacao *destino = &kDestinos[1];   // any other kind: the outgoing note
    for (const DestinoObservacao &d : kDestinos)
        if (tipo == QLatin1String(d.tipo))
            destino = &d;
    Query *documentos = destino->campoId == QLatin1String("ID_CTE")    ? Manager.Q_CTeSelecionado
                        : destino->campoId == QLatin1String("ID_MDFE") ? Manager.Q_MDFeSelecionado
                                                                      : Manager.Q_NFeSelecionada;
    if (!documentos || !documentos->Active() || documentos->IsEmpty())
        return;
    if (documentos->RecordCount() > 1) {
        const QString documento = QLatin1String(destino->documento);
        const QString pergunta = tr("Atenção! Existe mais de uma %1 selecionada. Esta observação será aplicada em "
                                    "todas %2 selecionadas.")
                                     .arg(documento, documento + QStringLiteral("´s")) +
                                 QLatin1Char('\n') + tr("Cofirma a operação?");
        if (MessageBox(pergunta, tr("Atenção"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
    }
    try {
        Transaction transacao(base());
        Query update;
        update.SQL.SetText(QString::fromLatin1(destino->update));
        for (documentos->First(); !documentos->Eof(); documentos->Next()) {
            update.ParamByName("OBSERVACOES").SetAsString(MemoObservacoes->Text());
            update.ParamByName("ID").SetAsFloat(documentos->FieldByName(QLatin1String(destino->campoId)).AsFloat());
            update.ExecSQL();
        }
        transacao.Commit();
    } catch (const std::exception &e) {
        const auto *erro = dynamic_cast<const orvik::Error *>(&e);
        MessageDlg(tr("Problemas ao gravar Observações!") + QLatin1Char('\n') +
                       (erro ? erro->Message() : QString::fromLocal8Bit(e.what())),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
}

// --- next-number confirmation ----------------------------------------------------------

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QWidget *owner) : TFilter5(owner)
{
    setObjectName("F_eDocValidaNumeroNota");
    resize(340, 150);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Formulário de Confirmação"));
    auto *painel = kit.Make<QFrame>(this, "PanelNumero");
    static_cast<QBoxLayout *>(layout())->addWidget(painel, 1);
    FormRows rows(kit, painel);
    FormRows grupo = rows.Group(GroupBoxNumero, "GroupBoxNumero", QT_TR_NOOP("Informe o Número da Nota"));
    grupo.Row(QT_TR_NOOP("Número")).Add(edtNumero, "edtNumero", 120);
    grupo.End();
    rows.End();
}

void TF_eDocValidaNumeroNota::FormShow(QObject *Sender)
{
    TFilter5::FormShow(Sender);
    // Centred on the screen, whoever the owner is.
    if (const QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    edtNumero->setFocus();
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(QObject *)
{
    const QString digitado = edtNumero->text().trimmed();
    if (digitado.isEmpty()) {
        MessageDlg(tr("É necessário informar o número da Nota!"), MsgDlgType::mtError, mbOK);
        edtNumero->setFocus();
        Abort();
    }
    bool ok = false;
    const qlonglong numero = digitado.toLongLong(&ok);
    if (!ok)
        throw orvik::Error(tr("'%1' não é um número válido.").arg(digitado));
    if (double(numero) != v_numero_nota) {
        MessageDlg(tr("O Número de Documento informado (") + digitado +
                       tr(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                       QString::number(qlonglong(v_numero_nota)) + tr("). Por favor, verifique!"),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    done(mrOk);
}

// --- NFS-e key ----------------------------------------------------------------------------

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_eDocSetaChaveNFSe");
    resize(460, 230);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Informe Chave NFSe"));
    auto *painel = kit.Make<QFrame>(this, "PanelChave");
    static_cast<QBoxLayout *>(layout())->addWidget(painel, 1);
    FormRows rows(kit, painel);
    rows.Row(QT_TR_NOOP("NFSe")).Add(edNFSe, "edNFSe", 120);
    rows.Row(QT_TR_NOOP("Informe Chave Consultada na Prefeitura")).Add(edChave, "edChave", 140);
    rows.Line(LabelExplicacao, "LabelExplicacao");
    kit.Caption(LabelExplicacao, QT_TR_NOOP("É necessário informar manualmente a chave da nota consultada na "
                                            "prefeitura. Porque por algum motivo a prefeitura não retornou essa chave "
                                            "da nota que é composta por 8 letras separadas por um hifen, por exemplo: "
                                            "ABCD-XYZW"));
    LabelExplicacao->setWordWrap(true);
    rows.End();
    edNFSe->setReadOnly(true);
    Connect(edChave, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const int posicao = edChave->cursorPosition();
        edChave->setText(texto.toUpper());
        edChave->setCursorPosition(posicao);
    });
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
}

void TF_eDocSetaChaveNFSe::B_OKClick(QObject *)
{
    const QString chave = edChave->text().trimmed().toUpper();
    const QString nota = edNFSe->text().trimmed();
    if (chave.length() < 8 || nota.isEmpty()) {
        MessageDlg(tr("Informe a chave!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // Only a user who may change records writes into the outside manager's table.
    if (SelectValue(QStringLiteral("SELECT PKG_ORVIK.GET_NO_UPDATE()")).toInt() != 0)
        throw orvik::Error(tr("O usuário não possui permissão para alterar registros."));
    const QString codigo = configuracao(kCodigoProtocolo).trimmed();
    if (!QRegularExpression(QStringLiteral("^\\d{7}$")).match(codigo).hasMatch())
        throw orvik::Error(tr("A configuração %1 deve conter sete dígitos.").arg(QLatin1String(kCodigoProtocolo)));
    const QDate hoje = QDate::currentDate();

    Database nfse(nullptr, QStringLiteral("EdocNFSe"));
    nfse.Params = {QStringLiteral("SERVER NAME=") + configuracao(kConexaoNFSe)};
    nfse.Open();
    Query update;
    update.SetDatabase(&nfse);
    update.SQL.SetText(QStringLiteral(
        "UPDATE \"TspdNFSe\" SET nprotocolo = :PROTOCOLO, dtautorizacao = CAST(:HOJE AS date), nnota = :NOTA,\n"
        "       codverificacao = '', situacao = 'ENVIADA'\n"
        " WHERE nrps = :NOTA AND situacao = 'REJEITADA'"));
    update.ParamByName("PROTOCOLO").SetAsString(chave + QLatin1Char('_') + hoje.toString(QStringLiteral("dd/MM/yyyy")) +
                                                QStringLiteral(" 00:00:00_1_") + codigo);
    update.ParamByName("HOJE").SetAsString(hoje.toString(Qt::ISODate));
    update.ParamByName("NOTA").SetAsString(nota);
    update.ExecSQL();
    const int alteradas = update.RowsAffected();
    nfse.Close();
    if (alteradas == 0) {
        MessageDlg(tr("Nenhuma NFS-e rejeitada encontrada para este número!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    MessageDlg(tr("Ok, chave aplicada!"), MsgDlgType::mtInformation, mbOK);
    done(mrOk);
}
