/*
 * Edits one attachment of a title and opens stored attachments as copies on disk. The dialog hangs
 * its rules on the editor's attachment query: a new row gets its key and title, a post is refused
 * without a file name or description, and a stored row is followed by the bytes of the chosen
 * file. arquivoAnexado carries that file's path from the button to the post, and an empty path
 * leaves the stored bytes alone. The note's list opens its files through AbreAnexo, which picks
 * the table by the row's type.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace orvik;

namespace {

// The private folders of the opened copies, removed with their files when the
// library unloads.
std::vector<std::unique_ptr<QTemporaryDir>> &pastasAbertas()
{
    // Created on first use and destroyed at unload, when each QTemporaryDir deletes its folder.
    static std::vector<std::unique_ptr<QTemporaryDir>> pastas;
    return pastas;
}

// The stored name without any folder part, of either kind of separator.
QString nomeSemPasta(const QString &nome)
{
    // Backslashes become slashes first, since QFileInfo does not cut at a backslash on every
    // platform: C:\notas\nf12.pdf gives nf12.pdf everywhere. A name that ends in a separator comes
    // out empty and falls back to "anexo".
    QString n = QFileInfo(QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("anexo");
    return n;
}

} // namespace

QString payables::AbreAnexo(const QString &tipo, const QVariant &id)
{
    // Any type other than N reads the title's table.
    const bool nota = tipo == QLatin1String("N");
    Query q;
    q.SQL.SetText(nota ? QStringLiteral("SELECT /*PRG #4043*/ NOME_ARQUIVO, ARQUIVO FROM ORVIK_MAT.NOTA_ENTRADA_ANEXOS "
                                        "WHERE ID_NOTA_ENTRADA_ANEXOS = :ID")
                       : QStringLiteral("SELECT /*PRG #4043*/ NOME_ARQUIVO, ARQUIVO FROM ORVIK_FIN.TITULO_PAGAR_ANEXOS "
                                        "WHERE ID_TITULO_PAGAR_ANEXOS = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetValue(id);
    q.Open();
    // An id without a row opens nothing and answers an empty path.
    if (q.IsEmpty())
        return {};
    // A folder for each opening lets two attachments with the same name be open together. If a
    // step below throws, the pointer removes the folder again.
    auto pasta = std::make_unique<QTemporaryDir>();
    if (!pasta->isValid())
        throw Error(QObject::tr("Não foi possível criar a pasta temporária: %1").arg(pasta->errorString()));
    const QString caminho = pasta->filePath(nomeSemPasta(q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString()));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(q.FieldByName(QStringLiteral("ARQUIVO")).AsBytes()) < 0)
        throw Error(QObject::tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    // Closed before the shell gets the path, so the other program finds the whole content written.
    arquivo.close();
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Without this move the folder and its copy would be deleted on return, while the program the
    // shell started may still need them.
    pastasAbertas().push_back(std::move(pasta));
    CurrentShell().Open(caminho);
    return caminho;
}

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe *editor)
    : TCF_Titulo_Pagar_Detalhe_Anexos(nullptr, editor->DS_TituloPagarAnexos), Editor(editor)
{
    b_Arquivo->OnClick = [this](QObject *s) { b_ArquivoClick(s); };
    Query &a = *editor->Q_TituloPagarAnexos;
    a.BeforePost = [this](Query &q) { Q_TituloPagarAnexosBeforePost(q); };
    a.AfterPost = [this](Query &q) { Q_TituloPagarAnexosAfterPost(q); };
    a.AfterInsert = [this](Query &q) { Q_TituloPagarAnexosAfterInsert(q); };
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos()
{
    // The query belongs to the editor and the handlers capture this dialog, so they must be gone
    // before the dialog is.
    Query &a = *Editor->Q_TituloPagarAnexos;
    a.BeforePost = nullptr;
    a.AfterPost = nullptr;
    a.AfterInsert = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(QObject *Sender)
{
    TCF_Titulo_Pagar_Detalhe_Anexos::FormShow(Sender);
    // The dialog is reused, so a file chosen in an earlier showing must not be written to this
    // row.
    arquivoAnexado.clear();
    if (DBEdit_Arquivo->isEnabled())
        DBEdit_Arquivo->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(QObject *Sender)
{
    if (DBEdit_Arquivo->isEnabled())
        DBEdit_Arquivo->setFocus();
    TCF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::b_ArquivoClick(QObject *)
{
    QString escolhido;
    if (!OpenFileName(escolhido))
        return;
    Query &a = *MainTable;
    // A row already in insert or edit keeps its state.
    if (a.State() == DataSetState::Browse)
        a.Edit();
    // Set only after a choice, so cancelling the file dialog keeps an earlier one. The record gets
    // the bare name; the full path stays in memory for AfterPost.
    arquivoAnexado = escolhido;
    a.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(escolhido).fileName());
    if (DBEdit_Descricao->isEnabled())
        DBEdit_Descricao->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Anexos::Q_TituloPagarAnexosBeforePost(Query &a)
{
    // Abort does not come back, so the post stops at the first missing item and AfterPost does not
    // run.
    if (a.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed().isEmpty()) {
        MessageDlg(tr("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (a.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        MessageDlg(tr("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Anexos::Q_TituloPagarAnexosAfterPost(Query &a)
{
    // The row must reach the table first: the UPDATE below finds it by its key and would otherwise
    // change nothing.
    a.ApplyUpdates();
    a.CommitUpdates();
    if (arquivoAnexado.isEmpty())
        return;
    QFile arquivo(arquivoAnexado);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Error(tr("Não foi possível ler o arquivo %1: %2").arg(arquivoAnexado, arquivo.errorString()));
    Query bytes;
    // Uses the connection on which the row was just applied.
    bytes.SetDatabase(a.GetDatabase());
    bytes.SQL.SetText(QStringLiteral("UPDATE /*PRG #4043*/ ORVIK_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO "
                                     "WHERE ID_TITULO_PAGAR_ANEXOS = :ID"));
    bytes.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(arquivo.readAll());
    bytes.ParamByName(QStringLiteral("ID")).SetValue(a.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
    bytes.ExecSQL();
    // A later post in the same showing then keeps the stored bytes unless a file is chosen again.
    arquivoAnexado.clear();
}

void TF_Titulo_Pagar_Detalhe_Anexos::Q_TituloPagarAnexosAfterInsert(Query &a)
{
    // The key is drawn at insert, so AfterPost can use it to write the bytes.
    a.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    a.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Editor->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner)
    : TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(owner)
{
    TV_Anexos->ColumnByFieldName(QStringLiteral("NOME_ARQUIVO"))->OnHyperlinkClick = [this](TColumn &, const QString &) {
        // The list mixes rows of notes and titles, so TIPO tells AbreAnexo which table the id
        // belongs to.
        Query &q = *Q_NotaEntradaAnexos;
        payables::AbreAnexo(q.FieldByName(QStringLiteral("TIPO")).AsString(), q.FieldByName(QStringLiteral("ID_ANEXO")).Value());
    };
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(QWidget *owner, const QVariant &nota)
{
    auto *janela = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(owner);
    // Frees the window on every way out: the empty list, the normal close and an exception.
    struct Libera {
        TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada *j;
        ~Libera() { j->Free(); }
    } libera{janela};
    Query &q = *janela->Q_NotaEntradaAnexos;
    q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(tr("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    orvik::ShowModal(janela);
}
