/*
 * Collects recipients, text and attachments for notifications and writes them to database tables
 * as unsent rows; no mail is sent here. gerenciarNotificacoes sets the process, the senders and
 * the recipient grid before the user works in the window. btnEnviarClick then builds
 * listaNotificacoes from the selected rows, validates it, stores new addresses and lets notificar
 * insert one notification per recipient with its files. listaAnexos holds the attachments, and the
 * visual list only mirrors it by file name.
 */
#include "framework/dialogs/U_Notify.h"

#include "framework/db/Database.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace orvik;

// Tags and entities ------------------------------------------------------------

void TEntidade::adicionarTag(const TTag &tag)
{
    // The variable's text is also the key of the list, which is how notificar finds the tag
    // <LISTA_ANEXO>.
    ListaTags.Add(tag.variavel.toString(), tag);
}

void TEntidade::adicionarTag(const QVariant &variavel, const QVariant &valor)
{
    adicionarTag(TTag(variavel, valor));
}

namespace {

constexpr int kOperadorContendo = 3;

// Runs `work` as one transaction of "Data_Base"; inside a transaction the
// caller already holds it is a savepoint, and the caller decides the rest.
template <class Work>
void emTransacao(Work &&work)
{
    Database *db = Database::Find(QStringLiteral("Data_Base"));
    if (!db)
        throw orvik::Error(QStringLiteral("Data_Base"));
    // If work throws, Commit is not reached and the exception goes on to the caller.
    Transaction tx(*db);
    work();
    tx.Commit();
}

// Writes the id as a whole number, without decimals or an exponent. A null id gives "0".
QString idTexto(const QVariant &id)
{
    return QString::number(qint64(id.toDouble()));
}

} // namespace

// The window ------------------------------------------------------------------

TF_Notify::TF_Notify(QWidget *owner) : TCF_Notify(owner)
{
    btnEnviar->OnClick = [this](QObject *s) { btnEnviarClick(s); };
    auto bind = [this](QPushButton *b, void (TF_Notify::*handler)(QObject *)) {
        Connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
    };
    bind(btnEmailDestinatario, &TF_Notify::btnEmailDestinatarioClick);
    bind(b_SelecionarTodos, &TF_Notify::b_SelecionarTodosClick);
    bind(b_DesmarcarTodos, &TF_Notify::b_DesmarcarTodosClick);
    bind(b_InverterSelecao, &TF_Notify::b_InverterSelecaoClick);
    bind(btnLocalizarAssunto, &TF_Notify::btnLocalizarAssuntoClick);
    bind(btnAnexarArquivo, &TF_Notify::btnAnexarArquivoClick);
    bind(btnRemoverAnexo, &TF_Notify::btnRemoverAnexoClick);
    Connect(lvAnexos, &QTreeWidget::itemDoubleClicked, this, [this] { lvAnexosDblClick(lvAnexos); });
}

void TF_Notify::FormCreate(QObject *Sender)
{
    TCF_Notify::FormCreate(Sender);
    // The search window is shared through a global pointer. m_pesquisaPropria records that this
    // form created it, so FormDestroy knows what it may free.
    if (!F_PesquisaGlobal5)
        m_pesquisaPropria = F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(this);
    listaAnexos.Clear();
}

// Returns the value of column resultField of the chosen row. The check for the search window is
// repeated here because the global pointer may have been cleared since FormCreate.
QVariant TF_Notify::pesquisa(const QString &sql, int resultField, int defaultField, const QVariantMap &valores)
{
    if (!F_PesquisaGlobal5)
        m_pesquisaPropria = F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(this);
    return F_PesquisaGlobal5->Open(sql, resultField, defaultField, kOperadorContendo, pgWordSearch, QString(),
                                   valores);
}

void TF_Notify::FormShow(QObject *Sender)
{
    TCF_Notify::FormShow(Sender);
    // Rebuilt from listaAnexos, so attachments the caller added before showing the window appear
    // too, and showing it again does not double them.
    lvAnexos->clear();
    for (const auto &item : listaAnexos)
        listaAnexo(item.second);
}

void TF_Notify::FormDestroy(QObject *Sender)
{
    if (m_pesquisaPropria) {
        // The global pointer is cleared only while it still refers to this form's own search
        // window; one created elsewhere stays in place.
        if (F_PesquisaGlobal5 == m_pesquisaPropria)
            F_PesquisaGlobal5 = nullptr;
        m_pesquisaPropria->Free();
    }
    listaAnexos.Clear();
    listaNotificacoes.Clear();
    TCF_Notify::FormDestroy(Sender);
}

// Process 1 uses the address kind FI and process 2 uses CP; for the rest the caller chooses the
// fallback. The grid passes an empty text, meaning no kind, while CadastraEmailsEntidade passes
// PE.
QString TF_Notify::tipoEmailProcesso(const QString &outro) const
{
    const int processo = idProcesso.toInt();
    return processo == 1 ? QStringLiteral("FI") : processo == 2 ? QStringLiteral("CP") : outro;
}

// Prepares the window for one process. ListaEntidade is kept as a pointer and read again when
// sending, so the caller must keep the list alive until then.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString &tabela,
                                      TListaObjetos<TEntidade> *ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos)
{
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->setVisible(vExibiListaAnexos);
    // The message box takes over the room of the attachment panel when that is hidden.
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);

    qryDestinatario->Close();
    qryDestinatario->Open();

    qryRemetente->Close();
    // The process's default sender has ORDEM 1 and so comes before the user's own addresses, which
    // follow in order of id. The first row becomes the preselected sender; without a default that
    // is the user's first address.
    qryRemetente->SQL.Assign({"SELECT EMAIL FROM (",
                              "  SELECT 1 ORDEM, 0 ID, P.REMETENTE_DEFAULT EMAIL FROM ORVIK.PROCESSO_NOTIFICACAO P",
                              "  WHERE P.ID_PROCESSO_NOTIFICACAO = :processo AND P.REMETENTE_DEFAULT IS NOT NULL",
                              "  UNION ALL",
                              "  SELECT 2, M.ID_ENTIDADE_EMAIL, M.EMAIL FROM ORVIK_RH.FUNCIONARIO F",
                              "  JOIN ORVIK_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = F.ID_ENTIDADE",
                              "  WHERE TRIM(F.USERNAME) = TRIM(:usuario)",
                              ") X ORDER BY ORDEM, ID"});
    qryRemetente->ParamByName("processo").SetAsFloat(idTipoProcesso);
    qryRemetente->ParamByName("usuario").SetAsString(RetornaUsuarioBanco());
    qryRemetente->Open();
    qryRemetente->First();
    cmbRemetente->SetKeyValue(qryRemetente->IsEmpty() ? QVariant() : qryRemetente->Fields(0).Value());

    ListaEntidades = ListaEntidade;
    alimentarGridDestinatario();
}

// Appends one selected row per entity, with its addresses of the process's kind joined by ";". An
// entity without such an address still gets a row, with an empty EMAIL for the user to fill.
void TF_Notify::alimentarGridDestinatario()
{
    if (!ListaEntidades)
        return;
    const QString tipo = tipoEmailProcesso({});
    Query entidade;
    entidade.SQL.Assign({"SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, M.EMAIL, NVL(M.TIPO_MAIL, 'PE') TIPO_MAIL",
                         "FROM ORVIK_VEN.ENTIDADE E",
                         "LEFT JOIN ORVIK_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE",
                         "WHERE E.ID_ENTIDADE = :id",
                         "ORDER BY M.ID_ENTIDADE_EMAIL"});
    qryDestinatario->DisableControls();
    // Switches the controls back on at every exit, also when a query throws.
    struct Enable {
        Query *q;
        ~Enable() { q->EnableControls(); }
    } enable{qryDestinatario};
    for (const auto &item : *ListaEntidades) {
        entidade.Close();
        entidade.ParamByName("id").SetAsFloat(item.second.idEntidade.toDouble());
        entidade.Open();
        // An id that is not in ENTIDADE is skipped without a message.
        if (entidade.IsEmpty())
            continue;
        QStringList emails;
        for (entidade.First(); !entidade.Eof(); entidade.Next())
            if (!tipo.isEmpty() && entidade.FieldByName("TIPO_MAIL").AsString() == tipo &&
                !entidade.FieldByName("EMAIL").IsNull())
                emails << entidade.FieldByName("EMAIL").AsString();
        // The loop above ended past the last row, so the query goes back to the first before the
        // entity's own columns are read. The LEFT JOIN provides that row even when there is no
        // address.
        entidade.First();
        qryDestinatario->Append();
        qryDestinatario->FieldByName("SELECIONADO").SetAsInteger(1);
        qryDestinatario->FieldByName("CODIGO_CLIENTE").SetValue(entidade.FieldByName("CODIGO_ENTIDADE").Value());
        qryDestinatario->FieldByName("RAZAO_SOCIAL").SetAsString(entidade.FieldByName("NOME").AsString());
        qryDestinatario->FieldByName("ID_ENTIDADE").SetValue(entidade.FieldByName("ID_ENTIDADE").Value());
        qryDestinatario->FieldByName("EMAIL").SetAsString(emails.join(u';'));
        qryDestinatario->Post();
    }
    qryDestinatario->First();
}

// Offers the entity's stored addresses that the grid did not fill in by itself, and adds the
// chosen one to the current row.
void TF_Notify::btnEmailDestinatarioClick(QObject *)
{
    if (!qryDestinatario->Active() || qryDestinatario->IsEmpty() ||
        qryDestinatario->FieldByName("ID_ENTIDADE").IsNull())
        return;
    const QString tipo = tipoEmailProcesso({});
    // The names of the kinds are values too: bound, like the entity and the kind left out.
    QString sql = "SELECT M.EMAIL \"E-mail\", CAST(CASE NVL(M.TIPO_MAIL, 'PE')";
    QVariantMap valores{{"ID_ENTIDADE", qryDestinatario->FieldByName("ID_ENTIDADE").Value()},
                        {"TIPO_OUTROS", tr("Transferencia de Arquivos")}};
    const std::pair<const char *, QString> nomes[] = {
        {"FI", tr("Financeiro")}, {"FA", tr("Faturamento")}, {"CO", tr("Comercial")},
        {"EX", tr("Exportação")}, {"PE", tr("Pessoal")},     {"CP", tr("Compras")},
    };
    // Each pass adds one branch and its value: for FI the text is WHEN 'FI' THEN :TIPO_FI, with
    // the translated name bound to TIPO_FI. Only the fixed codes of the table above enter the SQL
    // text.
    for (const auto &[codigo, nome] : nomes) {
        sql += QStringLiteral(" WHEN '%1' THEN :TIPO_%1").arg(QLatin1String(codigo));
        valores.insert(QStringLiteral("TIPO_") + QLatin1String(codigo), nome);
    }
    sql += " ELSE :TIPO_OUTROS END AS VARCHAR(60)) \"" + tr("Tipo") + "\"" +
           " FROM ORVIK_VEN.ENTIDADE_EMAIL M WHERE M.ID_ENTIDADE = :ID_ENTIDADE";
    // Addresses of the process's own kind are already in the row from alimentarGridDestinatario,
    // so they are left out. A process without a kind offers all of them.
    if (!tipo.isEmpty()) {
        sql += " AND NVL(M.TIPO_MAIL, 'PE') <> :TIPO_EXCLUIDO";
        valores.insert("TIPO_EXCLUIDO", tipo);
    }
    const QVariant escolhido = pesquisa(sql, 1, 1, valores);
    if (escolhido.isNull() || escolhido.toString().isEmpty())
        return;
    const QString atual = qryDestinatario->FieldByName("EMAIL").AsString();
    qryDestinatario->Edit();
    qryDestinatario->FieldByName("EMAIL").SetAsString(atual.isEmpty() ? escolhido.toString()
                                                                       : atual + u';' + escolhido.toString());
    qryDestinatario->Post();
}

// The search returns the id in column 1, and subject and message are then read again by that id.
// The subject replaces what was typed, while the message is added below the existing text.
void TF_Notify::btnLocalizarAssuntoClick(QObject *)
{
    const QVariant escolhido = pesquisa(
        "SELECT ID_AUTO_TEXTO \"" + tr("Código") + "\", ASSUNTO \"" + tr("Assunto") + "\", MENSAGEM \"" +
            tr("Mensagem") + "\" FROM ORVIK.AUTO_TEXTO WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO" +
            " ORDER BY ID_AUTO_TEXTO",
        1, 2, {{"ID_PROCESSO", idProcesso}});
    if (escolhido.isNull())
        return;
    Query texto;
    texto.SQL.Assign({"SELECT ASSUNTO, MENSAGEM FROM ORVIK.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :id"});
    texto.ParamByName("id").SetAsFloat(escolhido.toDouble());
    texto.Open();
    if (texto.IsEmpty())
        return;
    edtAssunto->setText(texto.FieldByName("ASSUNTO").AsString());
    meMensagens->appendPlainText(texto.FieldByName("MENSAGEM").AsString());
}

// Reads the rows by number, from 1 to RecordCount, so the grid's current row does not move.
bool TF_Notify::ExisteDestinatarioSelecionado()
{
    for (int i = 1; i <= qryDestinatario->RecordCount(); ++i)
        if (qryDestinatario->ValueAt(i, qryDestinatario->FieldByName("SELECIONADO")).toInt() == 1)
            return true;
    return false;
}

// The order matters: pending edits are settled before the rows are read, the list is built before
// it is validated, and nothing is written to the database until validation has passed.
void TF_Notify::btnEnviarClick(QObject *)
{
    if (MessageDlg(tr("Deseja Enviar as Notificações?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Takes the focus off the current edit, so that a value still being typed is handed over
    // before the rows are checked.
    SetActiveControl(nullptr);
    try {
        qryDestinatario->CheckBrowseMode();
        if (!ExisteDestinatarioSelecionado()) {
            MessageDlg(tr("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
        alimentarListaNotificacoes();
        // A failed check keeps the window open so the user can correct it.
        if (!validarListaDeEmail())
            return;
        CadastraEmailsEntidade();
        // notificar shows its own messages for failures, so only full success is announced here.
        // The window closes in both cases.
        if (notificar(listaNotificacoes))
            MessageDlg(tr("Notificações Geradas com Sucesso!"), MsgDlgType::mtWarning, mbOK);
        Close();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        MessageDlg(tr("Erro: ") + ExceptionMessage(e), MsgDlgType::mtError, mbOK);
    }
}

// Rebuilt from nothing at each attempt, so a failed validation followed by a second try leaves no
// old entries. Subject, message and sender are the same for each recipient; the addresses, the
// name and the tags differ.
void TF_Notify::alimentarListaNotificacoes()
{
    listaNotificacoes.Clear();
    const Bookmark posicao = qryDestinatario->GetBookmark();
    qryDestinatario->DisableControls();
    // Returns to the row the user was on before the controls are switched on again, also after an
    // exception. The bookmark is tested first because it may no longer be valid.
    struct Restore {
        Query *q;
        Bookmark b;
        ~Restore()
        {
            if (q->BookmarkValid(b))
                q->GotoBookmark(b);
            q->EnableControls();
        }
    } restore{qryDestinatario, posicao};
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        if (qryDestinatario->FieldByName("SELECIONADO").AsInteger() != 1)
            continue;
        const QVariant id = qryDestinatario->FieldByName("ID_ENTIDADE").Value();
        TNotificacoes n;
        n.assunto = edtAssunto->text();
        n.mensagem = meMensagens->toPlainText();
        n.remetente = cmbRemetente->KeyValue();
        n.destinatario = qryDestinatario->FieldByName("EMAIL").AsString();
        n.tabela = vTabela;
        n.chave = idTexto(id);
        n.nome = qryDestinatario->FieldByName("RAZAO_SOCIAL").AsString();
        n.idProcesso = idProcesso;
        n.codigoEmpresa = codigoEmpresa;
        // All attachments are added here, whoever they belong to; notificar picks those that apply
        // to the entity.
        for (const auto &anexo : listaAnexos)
            n.ListaAnexos.Add(anexo.first, anexo.second);
        if (ListaEntidades)
            for (const auto &entidade : *ListaEntidades)
                if (entidade.second.idEntidade.toDouble() == id.toDouble()) {
                    n.Entidade = entidade.second;
                    break;
                }
        // Set after the search, so the id is right even when no entity matched and there are no
        // tags.
        n.Entidade.idEntidade = id;
        listaNotificacoes.Add(n.chave.toString(), std::move(n));
    }
}

bool TF_Notify::ValidaEmail(const QString &email)
{
    static const QString proibidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() <= 7 || email.count(u'@') != 1 || !email.contains(u'.'))
        return false;
    if (email.startsWith(u'.') || email.startsWith(u'@') || email.endsWith(u'.') || email.endsWith(u'@'))
        return false;
    // Refuses a dot directly beside the @, which would leave one side starting or ending with a
    // dot.
    if (email.contains(QLatin1String("@.")) || email.contains(QLatin1String(".@")))
        return false;
    for (QChar c : email)
        if (proibidos.contains(c))
            return false;
    return true;
}

// Stops at the first failure and names the entity concerned, so the user corrects one problem at a
// time.
bool TF_Notify::validarListaDeEmail()
{
    for (auto &item : listaNotificacoes) {
        TNotificacoes &n = item.second;
        // Always returns false, so that a check can show its message and end the method in one
        // statement.
        auto falha = [&](const QString &texto) {
            MessageDlg(texto + n.chave.toString() + " - " + n.nome.toString() + "!", MsgDlgType::mtWarning, mbOK);
            return false;
        };
        if (n.mensagem.toString().isEmpty())
            return falha(tr("É Necessário Informar uma Mensagem para a Entidade: "));
        if (n.remetente.toString().isEmpty())
            return falha(tr("É Necessário Informar o Remetente para a Entidade: "));
        if (n.assunto.toString().isEmpty())
            return falha(tr("É Necessário Informar o Assunto para a Entidade: "));
        if (n.destinatario.toString().isEmpty())
            return falha(tr("É Necessário informar o Email para a Entidade: "));
        // Every part counts, also the empty one after a trailing ";".
        for (const QString &parte : n.destinatario.toString().split(u';'))
            if (!ValidaEmail(parte))
                return falha(tr("Email Inválido para a Entidade: "));
    }
    return true;
}

// Stores the typed addresses for later use. Each entity has its own transaction: an error drops
// all new addresses of that entity, and the loop goes on with the next.
void TF_Notify::CadastraEmailsEntidade()
{
    const QString tipo = tipoEmailProcesso(QStringLiteral("PE"));
    for (auto &item : listaNotificacoes) {
        TNotificacoes &n = item.second;
        QString texto = n.destinatario.toString();
        // Line breaks pasted into the field would otherwise end up inside an address.
        texto.remove(u'\r').remove(u'\n');
        try {
            emTransacao([&] {
                Query insere;
                // The insert selects its values only when the entity does not yet have the address
                // under this kind, so sending twice adds nothing the second time. Upper and lower
                // case count as equal, and the address is stored in lower case.
                insere.SQL.Assign(
                    {"INSERT INTO ORVIK_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)",
                     "SELECT nextval('orvik_ven.sq_entidade_email'), :entidade, CAST(:tipo AS varchar),",
                     "  LOWER(CAST(:email AS varchar)) FROM DUAL",
                     "WHERE NOT EXISTS (SELECT 1 FROM ORVIK_VEN.ENTIDADE_EMAIL M WHERE M.ID_ENTIDADE = :entidade",
                     "  AND NVL(M.TIPO_MAIL, 'PE') = CAST(:tipo AS varchar)",
                     "  AND LOWER(M.EMAIL) = LOWER(CAST(:email AS varchar)))"});
                for (const QString &parte : texto.split(u';')) {
                    const QString email = parte.trimmed();
                    if (email.isEmpty())
                        continue;
                    insere.ParamByName("entidade").SetAsFloat(n.Entidade.idEntidade.toDouble());
                    insere.ParamByName("tipo").SetAsString(tipo);
                    insere.ParamByName("email").SetAsString(email);
                    insere.ExecSQL();
                }
            });
        } catch (const orvik::Error &) {
            // Remembering the addresses is a convenience: the queue does not wait for it.
        }
    }
}

// Works on its own copy of the text and ignores case. The tags are applied one after the other, so
// a value that contains the variable of a later tag is itself replaced in turn.
QString TF_Notify::SubstituiVariavelMensagem(QString texto, const TEntidade &entidade)
{
    for (const auto &tag : entidade.ListaTags) {
        const QString variavel = tag.second.variavel.toString();
        // An empty variable is skipped because replacing an empty text would insert the value
        // between all characters.
        if (!variavel.isEmpty())
            texto.replace(variavel, tag.second.valor.toString(), Qt::CaseInsensitive);
    }
    return texto;
}

// Handles each notification on its own: a failure is shown, makes the result false and does not
// stop the others.
bool TF_Notify::notificar(TListaObjetos<TNotificacoes> &pListaNotificacoes)
{
    bool ok = true;
    for (auto &item : pListaNotificacoes) {
        TNotificacoes &n = item.second;
        const double idEntidade = n.Entidade.idEntidade.toDouble();
        std::vector<const TAnexo *> anexos;
        QStringList nomes;
        for (const auto &anexo : n.ListaAnexos) {
            const double dono = anexo.second.idEntidade.toDouble();
            // Owner 0 means the file goes to every recipient, and a file without an owner also
            // converts to 0. A file with owner 15 goes only to the entity with id 15.
            if (dono == 0 || dono == idEntidade) {
                anexos.push_back(&anexo.second);
                nomes << anexo.second.nomeArquivo.toString();
            }
        }
        // Must be filled before the two substitutions below, which read the tags. An entity
        // without this tag gets no list of files in its text.
        if (TTag *lista = n.Entidade.ListaTags.Find(QStringLiteral("<LISTA_ANEXO>")))
            lista->valor = nomes.join(QLatin1String("; "));
        const QString mensagem = SubstituiVariavelMensagem(n.mensagem.toString(), n.Entidade);
        const QString assunto = SubstituiVariavelMensagem(n.assunto.toString(), n.Entidade);

        // Names the step for the error message. The lambda changes it once the notification row is
        // in, so the handler reports whether the row or an attachment failed.
        QString etapa = tr("Erro ao gerar Notificação. Erro: ");
        try {
            // The row and its files form one unit: a file that cannot be read also undoes the
            // notification, so none is queued with part of its attachments.
            emTransacao([&] {
                // Drawn before the insert because the attachment rows need the same id.
                const double id = RetornaSequencial(QStringLiteral("ORVIK.SQ_NOTIFICACAO"));
                Query linha;
                linha.SQL.Assign({"INSERT INTO ORVIK.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO,",
                                  "  DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO,",
                                  "  MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)",
                                  "VALUES (:id, :processo, LOCALTIMESTAMP(0), :usuario, 'E', :remetente,",
                                  "  :destinatario, :assunto, :mensagem, 0, :tabela, :chave, :empresa)"});
                linha.ParamByName("id").SetAsFloat(id);
                linha.ParamByName("processo").SetValue(n.idProcesso);
                linha.ParamByName("usuario").SetAsString(RetornaUsuarioBanco().trimmed());
                linha.ParamByName("remetente").SetAsString(n.remetente.toString());
                linha.ParamByName("destinatario").SetAsString(n.destinatario.toString());
                linha.ParamByName("assunto").SetAsString(assunto);
                linha.ParamByName("mensagem").SetAsString(mensagem);
                linha.ParamByName("tabela").SetAsString(n.tabela.toString());
                linha.ParamByName("chave").SetAsString(n.chave.toString());
                linha.ParamByName("empresa").SetValue(n.codigoEmpresa);
                linha.ExecSQL();

                etapa = tr("Erro ao gerar Anexo Notificação. Erro: ");
                Query anexo;
                anexo.SQL.Assign({"INSERT INTO ORVIK.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO,",
                                  "  ANEXO, NOME_ARQUIVO)",
                                  "VALUES (nextval('orvik.sq_notificacao_anexo'), :id, :anexo, :nome)"});
                for (const TAnexo *a : anexos) {
                    // The content is read only now, from the path remembered when the file was
                    // attached, so the file must still be there when the user sends.
                    QFile arquivo(a->caminhoArquivo.toString());
                    if (!arquivo.open(QIODevice::ReadOnly))
                        throw orvik::Error(tr("Não foi possível ler o arquivo %1.").arg(arquivo.fileName()));
                    anexo.ParamByName("id").SetAsFloat(id);
                    anexo.ParamByName("anexo").SetAsBytes(arquivo.readAll());
                    anexo.ParamByName("nome").SetAsString(a->nomeArquivo.toString());
                    anexo.ExecSQL();
                }
            });
        } catch (const orvik::Error &e) {
            ok = false;
            MessageDlg(etapa + e.Message(), MsgDlgType::mtError, mbOK);
        }
    }
    return ok;
}

// Attachments -----------------------------------------------------------------

qint64 TF_Notify::TamanhoArquivoBytes(const QString &caminho)
{
    const QFileInfo info(caminho);
    // Returns -1 for a missing path or a directory, which keeps these apart from an empty file
    // with size 0.
    return info.exists() && info.isFile() ? info.size() : -1;
}

// The comparisons are strict, so a size exactly on a limit keeps the smaller unit: 1024 bytes is
// shown in bytes and 1048576 bytes as 1024 Kb. A size of 1536 bytes becomes 1.5 Kb.
QString TF_Notify::getTamanhoArquivoFormatado(const QString &Caminho)
{
    const qint64 n = TamanhoArquivoBytes(Caminho);
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024;
    if (n > gb)
        return FormatFloat(QStringLiteral("#.## Gb"), double(n) / double(gb));
    if (n > mb)
        return FormatFloat(QStringLiteral("#.## Mb"), double(n) / double(mb));
    if (n <= kb)
        return FormatFloat(QStringLiteral("#.## bytes"), double(n));
    return FormatFloat(QStringLiteral("#.## Kb"), double(n) / double(kb));
}

// The file name without its folder is the key, so a second file with the same name is refused even
// when it comes from another folder. idEntidade overrides any owner set in the given attachment.
bool TF_Notify::adicionarAnexo(const TAnexo &anexo, double idEntidade)
{
    const QString nome = anexo.nomeArquivo.toString();
    if (listaAnexos.IndexOf(nome) >= 0) {
        MessageDlg(tr("ATENÇÃO: O Arquivo ") + "\" " + nome + "\"" + tr(" já foi anexado. Por favor verifique."),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    TAnexo copia = anexo;
    copia.idEntidade = idEntidade;
    listaAnexos.Add(nome, copia);
    return true;
}

void TF_Notify::listaAnexo(const TAnexo &anexo)
{
    auto *item = new QTreeWidgetItem(lvAnexos, {anexo.nomeArquivo.toString(), anexo.tamanhoArquivo.toString()});
    // Keeps the name as the key into listaAnexos, which removing and opening an attachment read
    // back from the row.
    item->setData(0, Qt::UserRole, anexo.nomeArquivo);
}

void TF_Notify::btnAnexarArquivoClick(QObject *)
{
    QString arquivo;
    FileDialogOptions opcoes;
    opcoes.filter = tr("Todos os arquivos (*)");
    // Ends quietly when the user cancels or when the path is not a regular file.
    if (!OpenFileName(arquivo, opcoes) || !QFileInfo(arquivo).isFile())
        return;
    const QFileInfo info(arquivo);
    TAnexo anexo;
    anexo.nomeArquivo = info.fileName();
    anexo.caminhoArquivo = info.absoluteFilePath();
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(arquivo);
    // Owner 0 gives the file to all recipients. The visible row is added only when the name was
    // accepted, so both lists stay equal.
    if (adicionarAnexo(anexo, 0))
        listaAnexo(anexo);
}

void TF_Notify::removerAnexo(const QString &nomeArquivo)
{
    const int i = listaAnexos.IndexOf(nomeArquivo);
    // An unknown name is ignored.
    if (i >= 0)
        listaAnexos.Delete(i);
}

void TF_Notify::btnRemoverAnexoClick(QObject *)
{
    QTreeWidgetItem *item = lvAnexos->currentItem();
    if (!item)
        return;
    // The name must be read before the row is deleted; deleting the item also takes it out of the
    // tree.
    removerAnexo(item->data(0, Qt::UserRole).toString());
    delete item;
}

void TF_Notify::lvAnexosDblClick(QObject *)
{
    QTreeWidgetItem *item = lvAnexos->currentItem();
    if (!item)
        return;
    // Opens the file from its stored path, and does nothing when the name is no longer in
    // listaAnexos.
    if (const TAnexo *anexo = listaAnexos.Find(item->data(0, Qt::UserRole).toString()))
        AbreArquivo(anexo->caminhoArquivo.toString(), this);
}

// Selection -------------------------------------------------------------------

void TF_Notify::marcaDestinatarios(const std::function<int(int atual)> &novo)
{
    if (!qryDestinatario->Active())
        return;
    // Settles a pending edit first, since the loop moves through all rows and puts each one into
    // edit mode itself.
    qryDestinatario->CheckBrowseMode();
    const Bookmark posicao = qryDestinatario->GetBookmark();
    qryDestinatario->DisableControls();
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        qryDestinatario->Edit();
        Field &f = qryDestinatario->FieldByName("SELECIONADO");
        // novo receives the current mark and returns the new one, so the three selection buttons
        // share this loop and differ only in their function.
        f.SetAsInteger(novo(int(f.AsInteger())));
        qryDestinatario->Post();
    }
    // Returns the user to the former row before the controls are switched on again.
    if (qryDestinatario->BookmarkValid(posicao))
        qryDestinatario->GotoBookmark(posicao);
    qryDestinatario->EnableControls();
}

void TF_Notify::b_SelecionarTodosClick(QObject *)
{
    marcaDestinatarios([](int) { return 1; });
}

void TF_Notify::b_DesmarcarTodosClick(QObject *)
{
    marcaDestinatarios([](int) { return 0; });
}

void TF_Notify::b_InverterSelecaoClick(QObject *)
{
    // Anything other than 1 counts as not selected and becomes 1.
    marcaDestinatarios([](int atual) { return atual == 1 ? 0 : 1; });
}
