/*
 * Runs the form that prints documents from stored templates. Leaving the code field looks the
 * template up and builds one control per visible parameter; Executa then previews or prints. Each
 * run needs CriaQuerys, AtribuiParametros and AbreQuerys in that order, since values go into
 * existing queries before they open. A template of type R then becomes a band report over those
 * queries, and another type is merged into one text document per row of its main queries. The
 * queries last for one run, the panel until the code changes.
 */
#include "edoc/printing/U_ImprimeDocumento.h"

#include "edoc/printing/ConsultasModelo.h"
#include "edoc/printing/MalaDireta.h"
#include "edoc/printing/ModeloRelatorio.h"
#include "edoc/printing/Plataforma.h"
#include "framework/db/Database.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/LookupKey.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

using namespace orvik;

namespace {

// The templates the session's user may use.
const QString &ModelosPermitidos()
{
    // Built once and used both as the search list and as the inner query that checks a typed code.
    // The aliases are part of the contract, as edtDocumentoExit selects by "Código" and
    // "Descrição".
    static const QString sql = QStringLiteral("SELECT M.ID_MODELO_DOCUMENTO AS \"Código\", M.DESCRICAO AS \"Descrição\"\n"
                                              "FROM ORVIK.MODELO_DOCUMENTO M\nWHERE ") +
                               QString::fromUtf8(edoc::kSqlModeloPermitido);
    return sql;
}

// Types come from table rows, so they are compared without regard to case or outer spaces.
QString Maiusculo(const QString &t) { return t.trimmed().toUpper(); }
bool Lista(const QString &tipo) { return Maiusculo(tipo) == QLatin1String("LISTA DE VALORES"); }

} // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(QWidget *owner) : TCF_ImprimeDocumento(owner)
{
    btnDocumento->OnClick = [this](QObject *s) { btnDocumentoClick(s); };
    edtDocumento->OnExit = [this](QObject *s) { edtDocumentoExit(s); };
    // Cleared on entry and filled on each change, so it holds text only if the code was edited
    // since the field was last entered.
    edtDocumento->OnEnter = [this](QObject *) { NovoDocumento.clear(); };
    edtDocumento->OnChange = [this](QObject *) { NovoDocumento = edtDocumento->Text(); };
}

// Defined in this unit, where QTemporaryDir is a complete type and m_temp can delete it.
TF_ImprimeDocumento::~TF_ImprimeDocumento() = default;

QString TF_ImprimeDocumento::DiretorioTemp() const { return m_temp ? m_temp->path() : QString(); }

void TF_ImprimeDocumento::FormCreate(QObject *Sender)
{
    TCF_ImprimeDocumento::FormCreate(Sender);
    // The folder receives the template file, the merged documents and their PDFs, and is deleted
    // with its contents when m_temp goes. Until this runs, DiretorioTemp returns an empty string.
    m_temp = std::make_unique<QTemporaryDir>();
}

void TF_ImprimeDocumento::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_ImprimeDocumento::FormClose(Sender, Action);
    RemoveComponentes();
}

// Finds a query by the object name CriaQuerys gave it, without the RBqry_ prefix and in either
// case. The result is valid only until RemoveComponentes.
Query *TF_ImprimeDocumento::DataQuery(const QString &nome) const
{
    for (Query *q : m_querys)
        if (q->objectName().compare(QStringLiteral("RBqry_") + nome, Qt::CaseInsensitive) == 0)
            return q;
    return nullptr;
}

// Case is ignored because a bind name in the SQL need not be written like the NOME of the
// parameter row. Internal parameters have no control and give nullptr.
QWidget *TF_ImprimeDocumento::Parametro(const QString &nome) const
{
    for (QWidget *w : m_controles)
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

void TF_ImprimeDocumento::btnDocumentoClick(QObject *)
{
    const QVariant codigo = PesquisaGlobal(ModelosPermitidos(), 1, true);
    if (codigo.isNull())
        return;
    edtDocumento->SetText(codigo.toString());
    // Setting the text does not leave the field, so the lookup is started by hand.
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::RemoveComponentes()
{
    // The data sources go first because they point at the queries deleted next. findChildren
    // returns its own list, so deleting while looping is fine.
    for (DataSource *ds : findChildren<DataSource *>(QRegularExpression(QStringLiteral("^RBds_")), Qt::FindDirectChildrenOnly))
        delete ds;
    for (Query *q : m_querys)
        delete q;
    // m_principal runs parallel to m_querys by index, so both are emptied together.
    m_querys.clear();
    m_principal.clear();
}

void TF_ImprimeDocumento::RemoveParametros()
{
    // Only direct children are deleted; anything deeper goes with its parent and would otherwise
    // be deleted twice. m_controles points at some of these widgets and has to be cleared with
    // them.
    for (QWidget *w : gbParametros->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
    m_controles.clear();
    m_parametros.clear();
    // The heights of an empty panel and form, 25 and 145, are the base that MontaPainel grows
    // from.
    gbParametros->setFixedHeight(25);
    setMinimumHeight(0);
    resize(width(), 145);
}

void TF_ImprimeDocumento::edtDocumentoExit(QObject *)
{
    const QString codigo = edtDocumento->Text().trimmed();
    // An unchanged code returns at once, so values already typed in the panel survive. Executa
    // counts on this when it calls the method again before each run.
    if (codigo == AntigoDocumento)
        return;
    RemoveComponentes();
    // Stored before the panel is built, because MontaPainel and the later queries take the
    // template id from here.
    AntigoDocumento = codigo;
    RemoveParametros();
    lblDocumento->clear();
    if (codigo.isEmpty())
        return;
    bool ok = false;
    const double id = codigo.toDouble(&ok);
    // The code is looked up within the permitted templates, so typing one gives no more than the
    // search does. Text that is not a number skips the query and counts as not found.
    const QVariant descricao =
        ok ? SelectValue(QStringLiteral("SELECT \"Descrição\" FROM (") + ModelosPermitidos() +
                             QStringLiteral(") X WHERE \"Código\" = :ID"),
                         {{QStringLiteral("ID"), id}})
           : QVariant();
    if (descricao.isNull() || !descricao.isValid()) {
        MessageDlg(tr("Atenção! Documento não localizado. Por favor verifique."), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    lblDocumento->setText(descricao.toString());
    MontaPainel();
}

// Reads the parameter rows and lays out a label and control for each, plus a search button where
// the row asks for one. The rows also stay in m_parametros, where CriaQuerys finds their types and
// defaults.
void TF_ImprimeDocumento::MontaPainel()
{
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT NOME, LABEL, TIPO, VALOR_DEFAULT, NVL(TAMANHO, 120) TAMANHO, NVL(ORDEM, 0) ORDEM,\n"
                                 "  NVL(PESQUISA_DESCRICAO, 0) PESQUISA_DESCRICAO, NVL(PARAMETRO_INTERNO, 0) PARAMETRO_INTERNO,\n"
                                 "  ID_MODELO_DOCUMENTO_QUERY\n"
                                 "FROM ORVIK.MODELO_DOCUMENTO_PARAMETRO WHERE ID_MODELO_DOCUMENTO = :ID ORDER BY ORDEM, NOME"));
    q.ParamByName(QStringLiteral("ID")).SetAsFloat(AntigoDocumento.toDouble());
    q.Open();
    const FormKit kit(this, "TF_ImprimeDocumento");
    // topo is where the next row starts and alturaPainel a separate running height; the larger of
    // the two results sizes the panel at the end.
    int topo = 20;
    int alturaPainel = 25;
    const int alturaTela = screen() ? screen()->availableGeometry().height() : 1000;
    for (q.First(); !q.Eof(); q.Next()) {
        ParametroModelo p;
        p.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        p.tipo = q.FieldByName(QStringLiteral("TIPO")).AsString();
        p.valorDefault = q.FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString();
        p.ordem = q.FieldByName(QStringLiteral("ORDEM")).AsInteger();
        p.interno = q.FieldByName(QStringLiteral("PARAMETRO_INTERNO")).AsInteger() != 0;
        p.idQuery = q.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_QUERY")).AsFloat();
        // Stored before the internal ones are skipped, since they get no control but their type is
        // still needed for the queries.
        m_parametros.push_back(p);
        if (p.interno)
            continue;
        const QString tipo = Maiusculo(p.tipo);
        const int largura = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
        QWidget *controle = nullptr;
        if (tipo == QLatin1String("CARACTER") || tipo == QStringLiteral("NUMÉRICO")) {
            auto *e = kit.Make<TEdit>(gbParametros, p.nome);
            e->SetText(p.valorDefault);
            controle = e;
        } else if (tipo == QLatin1String("DATA")) {
            auto *d = kit.Make<TcxDateEdit>(gbParametros, p.nome);
            // Date boxes start at today; the row's default is not shown in them.
            d->SetDate(QDate::currentDate());
            controle = d;
        } else if (Lista(p.tipo)) {
            auto *m = kit.Make<TMemo>(gbParametros, p.nome);
            m->setFixedHeight(50);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setToolTip(tr("Pressione Ctrl+ENTER para adicionar itens"));
            controle = m;
        } else {
            // A parameter of another type stays in m_parametros without a control, so its default
            // is what the queries receive.
            continue;
        }
        // The prefixes lbl, psq and lblPsq keep the helper widgets apart from the control, which
        // bears the bare parameter name. DescricaoParametro finds its label through lblPsq.
        auto *rotulo = kit.Make<QLabel>(gbParametros, QStringLiteral("lbl") + p.nome);
        rotulo->setText(q.FieldByName(QStringLiteral("LABEL")).AsString());
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setGeometry(0, topo, 100, 21);
        // For a list this number is also the key under which its lines are registered as an IN
        // clause.
        controle->setProperty("Tag", p.ordem);
        controle->setGeometry(104, topo, largura, Lista(p.tipo) ? 50 : 21);
        m_controles << controle;
        // Widgets added to a parent that is already visible stay hidden until shown.
        rotulo->show();
        controle->show();
        if (q.FieldByName(QStringLiteral("PESQUISA_DESCRICAO")).AsInteger() == 1) {
            auto *botao = new SpeedButton(gbParametros, QStringLiteral("psq") + p.nome);
            botao->setText(QStringLiteral("..."));
            // With the default width of 120 the button starts at 104 + 120 + 2 = 226 and the
            // description further down at 254.
            botao->setGeometry(104 + largura + 2, topo, 24, 21);
            botao->show();
            BindLookupKey(controle, botao);
            // The handlers keep the name instead of the widget and look the control up when they
            // run.
            const QString nome = p.nome;
            botao->OnClick = [this, nome](QObject *) { PesquisaParametro(nome); };
            // A list can hold many values, so it gets no label describing a single one.
            if (!Lista(p.tipo)) {
                auto *descricao = kit.Make<QLabel>(gbParametros, QStringLiteral("lblPsq") + p.nome);
                QFont negrito = descricao->font();
                negrito.setBold(true);
                descricao->setFont(negrito);
                QPalette azul = descricao->palette();
                azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
                descricao->setPalette(azul);
                descricao->setGeometry(104 + largura + 30, topo, 300, 21);
                descricao->show();
                if (auto *e = qobject_cast<TEdit *>(controle))
                    e->OnExit = [this, nome](QObject *) { DescricaoParametro(nome); };
                else if (auto *d = qobject_cast<TcxDateEdit *>(controle))
                    d->OnExit = [this, nome](QObject *) { DescricaoParametro(nome); };
            }
        }
        topo += Lista(p.tipo) ? 50 : 25;
        alturaPainel += Lista(p.tipo) ? 28 : 25;
    }
    // The panel holds its rows; the form grows with it while it stays 70 pixels shorter than the screen.
    gbParametros->setFixedHeight(std::max(alturaPainel, topo + 5));
    const int alturaForm = std::min(145 + gbParametros->height() - 25, alturaTela - 70);
    setMinimumHeight(alturaForm);
    resize(width(), alturaForm);
}

// Returns the text of the lookup statement without running it. A parameter with no linked query
// matches nothing in the join and gives an empty string.
QString TF_ImprimeDocumento::SqlPesquisa(const QString &parametro) const
{
    return SelectValue(QStringLiteral("SELECT Q.COMANDO_SQL FROM ORVIK.MODELO_DOCUMENTO_PARAMETRO P\n"
                                      "JOIN ORVIK.MODELO_DOCUMENTO_QUERY Q ON Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY\n"
                                      "WHERE P.ID_MODELO_DOCUMENTO = :ID AND UPPER(P.NOME) = UPPER(:NOME)"),
                       {{QStringLiteral("ID"), AntigoDocumento.toDouble()}, {QStringLiteral("NOME"), parametro}})
        .toString();
}

namespace {

// The current value of a panel control: an edit's text, a list's first line, a date box's date.
QVariant ValorControle(QWidget *w)
{
    if (auto *e = qobject_cast<TEdit *>(w))
        return e->Text();
    if (auto *m = qobject_cast<TMemo *>(w))
        return m->Text().split(u'\n').value(0).trimmed();
    if (auto *d = qobject_cast<TcxDateEdit *>(w))
        return d->Date();
    return {};
}

QStringList Linhas(TMemo *m)
{
    // Blank lines are dropped and the others trimmed, so a trailing line break does not add an
    // empty value to the IN clause.
    QStringList linhas;
    for (const QString &l : m->Text().split(u'\n'))
        if (!l.trimmed().isEmpty())
            linhas << l.trimmed();
    return linhas;
}

} // namespace

// A list gains the chosen value as a further line, while an edit has its text replaced. Without a
// control or a lookup statement nothing happens.
void TF_ImprimeDocumento::PesquisaParametro(const QString &nome)
{
    QWidget *controle = Parametro(nome);
    const QString sql = SqlPesquisa(nome);
    if (!controle || sql.trimmed().isEmpty())
        return;
    if (auto *lista = qobject_cast<TMemo *>(controle)) {
        // The lookup reads the other parameters and every list's lines.
        QVariantMap valores;
        // This query is not opened; it only serves to extract the parameter names from the
        // statement, so that those with a control can be given its value.
        Query referencias;
        referencias.SQL.SetText(sql);
        for (int i = 0; i < referencias.GetParams().Count(); ++i)
            if (QWidget *w = Parametro(referencias.GetParams()[i].Name))
                valores.insert(referencias.GetParams()[i].Name, ValorControle(w));
        for (QWidget *w : m_controles)
            if (auto *m = qobject_cast<TMemo *>(w)) {
                const int chave = w->property("Tag").toInt();
                // Cleared before filling, so lines the user has since deleted from the list do not
                // linger in the clause.
                LimpaClausulaIn(chave);
                for (const QString &l : Linhas(m))
                    InsereClausulaIn(chave, l);
            }
        QVariant escolhido;
        edoc::SomenteLeitura(*Database::Find(QStringLiteral("Data_Base")),
                             [&] { escolhido = PesquisaGlobal(sql, 1, true, valores); });
        if (!escolhido.isNull()) {
            QString texto = lista->Text();
            // Without the break, choosing 20 after 10 would give 1020 on one line.
            if (!texto.isEmpty() && !texto.endsWith(u'\n'))
                texto += u'\n';
            lista->SetText(texto + escolhido.toString());
        }
        lista->setFocus();
        return;
    }
    // The lookup is a statement of the template tables too: it runs where it cannot write.
    QVariant escolhido;
    edoc::SomenteLeitura(*Database::Find(QStringLiteral("Data_Base")),
                         [&] { escolhido = PesquisaGlobal(sql, 1, true); });
    if (!escolhido.isNull()) {
        if (auto *e = qobject_cast<TEdit *>(controle))
            e->SetText(escolhido.toString());
        // The description normally follows OnExit, which setting the text does not trigger.
        DescricaoParametro(nome);
    }
    controle->setFocus();
}

// Runs the parameter's lookup and scans its rows for one whose first column equals the typed
// value, then shows the second column. With no match the label is emptied, so it does not keep the
// description of an earlier value. Parameters without a description label return at once.
void TF_ImprimeDocumento::DescricaoParametro(const QString &nome)
{
    auto *rotulo = gbParametros->findChild<QLabel *>(QStringLiteral("lblPsq") + nome);
    QWidget *controle = Parametro(nome);
    if (!rotulo || !controle)
        return;
    const QString valor = ValorControle(controle).toString();
    if (valor.trimmed().isEmpty()) {
        rotulo->clear();
        return;
    }
    QString descricao;
    Query q;
    q.SQL.SetText(SqlPesquisa(nome));
    edoc::SomenteLeitura(*q.GetDatabase(), [&] {
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldCount() > 1 && q.Fields(0).AsString() == valor) {
                descricao = q.Fields(1).AsString();
                break;
            }
    });
    rotulo->setText(descricao);
}

// Creates a query and a data source for each statement of the template that is not a lookup.
// Nothing is opened here.
void TF_ImprimeDocumento::CriaQuerys()
{
    // Starting from none avoids two queries of the same name, of which DataQuery would return the
    // older.
    RemoveComponentes();
    Query linhas;
    linhas.SQL.SetText(QStringLiteral("SELECT NOME, COMANDO_SQL, ID_QUERY_MASTER FROM ORVIK.MODELO_DOCUMENTO_QUERY\n"
                                      "WHERE ID_MODELO_DOCUMENTO = :ID AND NVL(PESQUISA, 0) = 0\n"
                                      "ORDER BY NVL(ID_QUERY_MASTER, 0), ID_MODELO_DOCUMENTO_QUERY"));
    linhas.ParamByName(QStringLiteral("ID")).SetAsFloat(AntigoDocumento.toDouble());
    linhas.Open();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const QString nome = linhas.FieldByName(QStringLiteral("NOME")).AsString();
        Query *q = NewQuery(this, QStringLiteral("RBqry_") + nome, linhas.FieldByName(QStringLiteral("COMANDO_SQL")).AsString());
        auto *ds = new DataSource(this);
        ds->setObjectName(QStringLiteral("RBds_") + nome);
        ds->SetDataSet(q);
        m_querys.push_back(q);
        // A query without a master is a main one; in DocumentoTexto each of its rows becomes a
        // document.
        m_principal.push_back(linhas.FieldByName(QStringLiteral("ID_QUERY_MASTER")).IsNull());
        // The parameters' types, and the defaults of those the user sees.
        for (const ParametroModelo &p : m_parametros) {
            // A statement need not use every parameter of the template, so those it does not
            // mention are passed over.
            Param *qp = q->GetParams().FindParam(p.nome);
            if (!qp)
                continue;
            const QString tipo = Maiusculo(p.tipo);
            if (tipo == QLatin1String("CARACTER"))
                qp->DataType = FieldType::String;
            else if (tipo == QStringLiteral("NUMÉRICO"))
                qp->DataType = FieldType::Float;
            else if (tipo == QLatin1String("DATA"))
                qp->DataType = FieldType::DateTime;
            // An empty default becomes null, not an empty text. AtribuiParametros later overwrites
            // this for parameters with a control; internal ones receive only their type here.
            if (!p.interno)
                qp->SetValue(p.valorDefault.isEmpty() ? QVariant() : QVariant(p.valorDefault));
        }
    }
}

// Copies the panel into the queries, so CriaQuerys must have run. A parameter without a control
// keeps what it had.
void TF_ImprimeDocumento::AtribuiParametros()
{
    for (Query *q : m_querys)
        for (int i = 0; i < q->GetParams().Count(); ++i) {
            Param &qp = q->GetParams()[i];
            QWidget *w = Parametro(qp.Name);
            if (!w)
                continue;
            // The empty time makes the value midnight at the start of the chosen day.
            if (auto *d = qobject_cast<TcxDateEdit *>(w))
                qp.SetAsDateTime(QDateTime(d->Date(), QTime()));
            else if (auto *e = qobject_cast<TEdit *>(w))
                qp.SetAsString(e->Text());
            else if (auto *m = qobject_cast<TMemo *>(w))
                qp.SetAsString(m->Text());
        }
    // Besides being a plain parameter, each list feeds the IN clause under its Tag. Each list
    // clears its key first, so lists of one template need different ORDEM values.
    for (QWidget *w : m_controles)
        if (auto *m = qobject_cast<TMemo *>(w)) {
            const int chave = w->property("Tag").toInt();
            LimpaClausulaIn(chave);
            for (const QString &l : Linhas(m))
                InsereClausulaIn(chave, l);
        }
}

void TF_ImprimeDocumento::AbreQuerys()
{
    edoc::AbreConsultasModelo(m_querys);
}

void TF_ImprimeDocumento::B_VisualizaClick(QObject *Sender)
{
    TCF_ImprimeDocumento::B_VisualizaClick(Sender);
    Executa(false, Sender);
}

void TF_ImprimeDocumento::B_ImprimeClick(QObject *Sender)
{
    TCF_ImprimeDocumento::B_ImprimeClick(Sender);
    Executa(true, Sender);
}

// Common path of preview and print, with or without the form on screen.
void TF_ImprimeDocumento::Executa(bool imprimir, QObject *)
{
    if (edtDocumento->Text().trimmed().isEmpty()) {
        MessageBox(tr("Informe um modelo antes !!!"), tr(".:: Advertência ::."), MB_ICONWARNING);
        return;
    }
    // Covers a code that was typed without leaving the field yet; for an unchanged code it does
    // nothing.
    edtDocumentoExit(edtDocumento);
    QVariantMap modelo;
    try {
        modelo = SelectRow(QStringLiteral("SELECT TIPO, NOME_ARQUIVO, MODELO, DESCRICAO FROM ORVIK.MODELO_DOCUMENTO\n"
                                          "WHERE ID_MODELO_DOCUMENTO = :ID"),
                           {{QStringLiteral("ID"), AntigoDocumento.toDouble()}});
    } catch (const Error &) {
        modelo.clear();
    }
    if (modelo.isEmpty())
        MessageDlg(tr("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), MsgDlgType::mtError, mbOK);
    // Its destructor deletes the queries on each way out, exceptions included. The report is local
    // to RelatorioDesenhado and already gone by then, so it does not outlive its data.
    struct Remove {
        TF_ImprimeDocumento *f;
        ~Remove() { f->RemoveComponentes(); }
    } remove{this};
    if (modelo.value(QStringLiteral("TIPO")).toString() == QLatin1String("R"))
        RelatorioDesenhado(modelo.value(QStringLiteral("MODELO")).toByteArray(), imprimir);
    else
        DocumentoTexto(modelo, imprimir);
}

void TF_ImprimeDocumento::RelatorioDesenhado(const QByteArray &modelo, bool imprimir)
{
    CriaQuerys();
    AtribuiParametros();
    AbreQuerys();
    // The source answers nullptr for a name the template has no query for, which the reader turns
    // into an error naming it.
    std::unique_ptr<report::Report> r = edoc::LeModeloRelatorio(
        QString::fromUtf8(modelo), [this](const QString &nome) { return DataQuery(edoc::NomeDados(nome)); });
    if (imprimir) {
        r->Print(true);
        return;
    }
    const std::unique_ptr<TF_Preview> preview(new TF_Preview(this));
    preview->Execute(*r);
}

void TF_ImprimeDocumento::DocumentoTexto(const QVariantMap &modelo, bool imprimir)
{
    Documentos.clear();
    edoc::Escritorio &escritorio = edoc::EscritorioAtual();
    // Asked before any query is created, as nothing could be shown or printed without a suite to
    // make the PDF.
    if (escritorio.Detecta() == QLatin1String("NENHUM")) {
        MessageBox(tr("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do "
                      "Microsoft Office ou OpenOffice"),
                   tr(".:: Advertência ::."), MB_ICONERROR);
        return;
    }
    QString molde;
    try {
        CriaQuerys();
        AtribuiParametros();
        AbreQuerys();
        // A plain file name in the form's private folder, whatever the row says.
        QString nome = NomeArquivoValido(QFileInfo(modelo.value(QStringLiteral("NOME_ARQUIVO")).toString()).fileName());
        if (nome.isEmpty())
            nome = QStringLiteral("modelo.odt");
        molde = QDir(DiretorioTemp()).filePath(nome);
        // The template must exist as a file, since each merged document is loaded from it by path.
        QFile f(molde);
        if (!f.open(QIODevice::WriteOnly) || f.write(modelo.value(QStringLiteral("MODELO")).toByteArray()) < 0)
            throw Error(tr("Não foi possível gravar o modelo %1.").arg(molde));
        f.close();
        const QFileInfo info(molde);
        // Numbers the outputs after the template: "carta.odt" gives "carta0.odt", "carta1.odt" and
        // so on. The counter runs on across all main queries, so no output overwrites another.
        const auto caminho = [&](int n) {
            return QDir(DiretorioTemp()).filePath(QStringLiteral("%1%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        };
        bool algumaPrincipal = false;
        int n = 0;
        for (size_t i = 0; i < m_querys.size(); ++i) {
            if (!m_principal[i])
                continue;
            algumaPrincipal = true;
            Query &q = *m_querys[i];
            for (q.First(); !q.Eof(); q.Next()) {
                // Loaded afresh for each row, because the substitution uses up the field marks of
                // the previous copy.
                edoc::DocumentoMalaDireta doc(molde);
                QMap<QString, QString> valores;
                for (int c = 0; c < q.FieldCount(); ++c)
                    valores.insert(q.Fields(c).FieldName, q.Fields(c).AsString());
                doc.Substitui(valores);
                const QString saida = caminho(n++);
                doc.Grava(saida);
                Documentos << saida;
            }
        }
        // With no main query the template itself is the document. A main query that returns no
        // rows is different: it leaves the list empty.
        if (!algumaPrincipal)
            Documentos << molde;
    } catch (const Error &) {
        MessageDlg(tr("Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado "
                      "ou se o mesmo não está sendo visualizado!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (!imprimir) {
        // Conversion happens outside the try block above, so a failure here reaches the caller
        // with its own message and stops the remaining previews.
        for (const QString &d : Documentos)
            AbreArquivo(escritorio.ConvertePdf(d, DiretorioTemp()), this);
        MessageBox(tr("Processo Concluído!"), tr(".:: Aviso ::."), MB_ICONINFORMATION);
        return;
    }
    QPrinter impressora;
    // The dialog is not shown when there is nothing to print, and cancelling it ends the run.
    if (Documentos.isEmpty() || !PrintDialog(&impressora))
        return;
    const int copias = std::max(1, impressora.copyCount());
    for (const QString &d : Documentos) {
        try {
            edoc::SpoolerAtual().Imprime(escritorio.ConvertePdf(d, DiretorioTemp()), impressora.printerName(), copias);
        } catch (const Error &) {
            continue;   // an error of one document goes on with the next
        }
        // Waits up to two minutes for the queue to empty before sending the next document. The
        // result is not used, so a timeout just moves on.
        edoc::EsperaFilaVazia(impressora.printerName(), 120000);
    }
    MessageBox(tr("Processo Concluído!"), tr(".:: Aviso ::."), MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::Preenche(const QVariantMap &params)
{
    // Names are matched without regard to case. One with no control on the panel, such as an
    // internal parameter, yields a null widget that fails all three casts and is ignored.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        QWidget *w = Parametro(it.key());
        if (auto *e = qobject_cast<TEdit *>(w))
            e->SetText(it.value().toString());
        else if (auto *d = qobject_cast<TcxDateEdit *>(w))
            d->SetDate(it.value().toDate());
        else if (auto *m = qobject_cast<TMemo *>(w))
            m->SetText(it.value().toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const QVariantMap &Params, QObject *Sender)
{
    // Format 'f' writes the id in full; the default would turn 1234567 into "1.23457e+06".
    edtDocumento->SetText(QString::number(ID, 'f', 0));
    // Must come before Preenche, as it creates the controls to be filled. If the ID is the one
    // already loaded, the panel is kept and parameters missing from Params keep their earlier
    // values.
    edtDocumentoExit(edtDocumento);
    Preenche(Params);
    Executa(false, Sender);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const QVariantMap &Params, QObject *Sender)
{
    // Same sequence as the preview above: code, panel, values, then the run, which still shows the
    // print dialog for a text document.
    edtDocumento->SetText(QString::number(ID, 'f', 0));
    edtDocumentoExit(edtDocumento);
    Preenche(Params);
    Executa(true, Sender);
}
