/*
 * Lists the documents the chosen CT-es can have and produces the ticked ones, in preview or on
 * paper. Showing the form runs the list and sets the boxes; both buttons then enter one run, which
 * checks the list first and walks it row by row. For a template row, key 17 is set to its CT-e,
 * the template's queries are created and opened, and the template is laid out as a report or
 * merged as text. Those queries last for one row and go before the next row's are built. Freight
 * letters and fuel orders go to callbacks, once per run.
 */
#include "edoc/printing/U_eDocImpressaoDocumentos.h"

#include "edoc/printing/ConsultasModelo.h"
#include "edoc/printing/MalaDireta.h"
#include "edoc/printing/ModeloRelatorio.h"
#include "edoc/printing/Plataforma.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The companion documents of the CT-e under key 16: contracts of subcontracted
// trips and payers' declarations (templates the user may use, each file named
// with "-" and the CT-e id before its extension), freight letters and fuel
// orders; the own fleet's trips have no contract nor letter.
QString SqlDocumentos()
{
    const QString permitido = QString::fromUtf8(edoc::kSqlModeloPermitido);
    // The id goes in before the last extension: "contrato.odt" of CT-e 2 becomes "contrato-2.odt",
    // and a name without extension just gets "-2" at its end. A missing FORMA_EMISSAO counts as 1,
    // so such a CT-e falls under the authorisation check in Executa.
    const QString modelo =
        "SELECT M.ID_MODELO_DOCUMENTO, %1 TIPO,\n"
        "  REGEXP_REPLACE(COALESCE(M.NOME_ARQUIVO, ''), '(\\.[^./\\\\]*)?$', '-' || CT.ID_CTE || '\\1') NOME_ARQUIVO,\n"
        "  M.MODELO, M.TIPO TIPO_DOCUMENTO, CT.ID_CTE, CT.SITUACAO, NVL(CT.FORMA_EMISSAO, 1) FORMA_EMISSAO,\n"
        "  CT.NUMERO_DOCUMENTO\n";
    // Must keep the columns of the select above in number, order and type, since UNION ALL matches
    // them by position and takes the names from the first branch. The typed NULLs stand where a
    // kind has no template.
    const QString semModelo =
        "SELECT CAST(NULL AS NUMERIC), %1, CAST(NULL AS VARCHAR), CAST(NULL AS BYTEA), CAST(NULL AS VARCHAR),\n"
        "  CT.ID_CTE, CT.SITUACAO, NVL(CT.FORMA_EMISSAO, 1), CT.NUMERO_DOCUMENTO\n";
    const QString ctes =
        "FROM ORVIK.CLAUSULA_IN K JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = K.NUMERO AND K.CHAVE = 16\n";
    // A CT-e without TIPO_CTE counts as type 0. The fuel order branch does not use this filter.
    const QString tipos = "NVL(CT.TIPO_CTE, 0) IN (0, 3)";
    // COALESCE keeps the CT-e when the function yields NULL: without it NOT NULL would be neither
    // true nor false and the row would drop out.
    const QString terceiro =
        "NOT COALESCE(pkg_cte.frota_propria((SELECT S.CPF_CNPJ FROM ORVIK_VEN.ENTIDADE S\n"
        "                                    WHERE S.ID_ENTIDADE = CT.SUBCONTRATADO_ID_ENTIDADE)), FALSE)";
    // Trips, letters and fuel orders are tested with EXISTS, so a CT-e with several of them still
    // gives one row per kind. The payer's entity is picked by TOMADOR_PAPEL: 0 takes the sender, 4
    // the entity in ID_ENTIDADE_TOMADOR, and a value outside 0 to 4 gives NULL, which joins no
    // declaration. A CT-e that another one replaces gets no declaration. The final order puts a
    // CT-e's contract before its declaration, "CO" before "DE".
    return QStringLiteral("SELECT * FROM (\n") + modelo.arg("'CO'") + ctes +
           "JOIN ORVIK_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
           "JOIN ORVIK.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = PV.ID_MODELO_DOCUMENTO_CONTRATO\n"
           "WHERE " + tipos + " AND " + permitido + " AND " + terceiro + "\n"
           "  AND EXISTS (SELECT 1 FROM ORVIK_FIS.CTE_VIAGEM V JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP\n"
           "                ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
           "              WHERE V.ID_CTE = CT.ID_CTE AND V.SUBCONTRATACAO = 1)\n"
           "UNION ALL\n" + modelo.arg("'DE'") + ctes +
           "JOIN ORVIK_VEN.DOCUMENTOS_TRANSPORTADORA DT ON DT.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
           "  AND DT.ID_ENTIDADE = CASE CT.TOMADOR_PAPEL WHEN 0 THEN CT.ID_ENTIDADE_REMETENTE\n"
           "    WHEN 1 THEN CT.ID_ENTIDADE_EXPEDIDOR WHEN 2 THEN CT.ID_ENTIDADE_RECEBEDOR\n"
           "    WHEN 3 THEN CT.ID_ENTIDADE_DESTINATARIO WHEN 4 THEN CT.ID_ENTIDADE_TOMADOR END\n"
           "JOIN ORVIK.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO\n"
           "WHERE " + tipos + " AND " + permitido + "\n"
           "  AND NOT EXISTS (SELECT 1 FROM ORVIK_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = CT.ID_CTE)\n"
           "UNION ALL\n" + semModelo.arg("'CA'") + ctes +
           "WHERE " + tipos + " AND " + terceiro + "\n"
           "  AND EXISTS (SELECT 1 FROM ORVIK_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = CT.ID_CTE)\n"
           "UNION ALL\n" + semModelo.arg("'AB'") + ctes +
           "WHERE EXISTS (SELECT 1 FROM ORVIK_FIS.CTE_VIAGEM V JOIN ORVIK_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
           "                ON A.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM WHERE V.ID_CTE = CT.ID_CTE)\n"
           ") X ORDER BY X.ID_CTE, X.TIPO";
}

QString Aviso() { return TF_eDocImpressaoDocumentos::tr(".:: Aviso ::."); }

} // namespace

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName("F_eDocImpressaoDocumentos");
    resize(420, 170);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Impressão de Documentos"));
    auto *grupo = kit.Make<QGroupBox>(this, "gbDocumentos");
    kit.Caption(grupo, QT_TR_NOOP("Documentos"));
    // The casts need the base form to have installed a QVBoxLayout by now; nothing checks it.
    static_cast<QVBoxLayout *>(layout())->addWidget(grupo);
    static_cast<QVBoxLayout *>(layout())->addStretch(1);
    FormRows rows(kit, grupo);
    rows.Line(chkContrato, "chkContrato").Text(QT_TR_NOOP("Contrato Prestação Serviço"));
    rows.Line(chkDeclaracao, "chkDeclaracao").Text(QT_TR_NOOP("Declaração"));
    rows.Line(chkCartaFrete, "chkCartaFrete").Text(QT_TR_NOOP("Carta Frete"));
    rows.Line(chkAbastecimento, "chkAbastecimento").Text(QT_TR_NOOP("Abastecimento Viagem"));
    rows.End();
    // Only created here. FormShow opens it, so key 16 has to be filled before the form is shown.
    ppQ_Reports = NewQuery(this, QStringLiteral("ppQ_Reports"), SqlDocumentos());
    ppQ_Reports->RequestLive = false;
}

// Drops the template queries while the form is still whole; the temporary folder goes afterwards,
// with the members.
TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() { RemoveComponentes(); }

// Empty until FormCreate has run.
QString TF_eDocImpressaoDocumentos::DiretorioTemp() const { return m_temp ? m_temp->path() : QString(); }

void TF_eDocImpressaoDocumentos::FormCreate(QObject *Sender)
{
    TF_Print_Form5::FormCreate(Sender);
    // The folder is deleted with its contents when this object goes, so the paths in Documentos
    // are good only as long as the form lives.
    m_temp = std::make_unique<QTemporaryDir>();
}

void TF_eDocImpressaoDocumentos::FormShow(QObject *Sender)
{
    TF_Print_Form5::FormShow(Sender);
    // Closed and opened again so that each showing reads key 16 as it is now.
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    // Ties each box to the TIPO its rows carry in SqlDocumentos; a new kind needs an entry here
    // and a branch in that statement.
    const std::pair<TCheckBox *, const char *> caixas[] = {
        {chkContrato, "CO"}, {chkDeclaracao, "DE"}, {chkCartaFrete, "CA"}, {chkAbastecimento, "AB"}};
    for (const auto &[caixa, tipo] : caixas) {
        // Starts from nothing enabled, so a kind seen at an earlier showing does not stay ticked
        // once its rows are gone.
        caixa->setEnabled(false);
        caixa->SetChecked(false);
    }
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
        for (const auto &[caixa, tipo] : caixas)
            if (ppQ_Reports->FieldByName("TIPO").AsString() == QLatin1String(tipo)) {
                caixa->setEnabled(true);
                caixa->SetChecked(true);
            }
    // Asked once per showing; DocumentoTexto relies on this answer for each text template.
    Software = edoc::EscritorioAtual().Detecta();
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(QObject *Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    Executa(false);
}

void TF_eDocImpressaoDocumentos::B_ImprimeClick(QObject *Sender)
{
    TF_Print_Form5::B_ImprimeClick(Sender);
    Executa(true);
}

// Case does not matter in the name. The pointer is good until RemoveComponentes runs, and null
// means the running template has no query of that name.
Query *TF_eDocImpressaoDocumentos::DataQuery(const QString &nome) const
{
    for (Query *q : m_querys)
        if (q->objectName().compare(QStringLiteral("RBspd_") + nome, Qt::CaseInsensitive) == 0)
            return q;
    return nullptr;
}

void TF_eDocImpressaoDocumentos::RemoveComponentes()
{
    // The sources point at the queries, so they go first. They are not kept in a list but found by
    // the "RBds_" prefix that CriaQuerys gives them; another direct child source named that way
    // would be deleted too.
    for (DataSource *ds :
         findChildren<DataSource *>(QRegularExpression(QStringLiteral("^RBds_")), Qt::FindDirectChildrenOnly))
        delete ds;
    for (Query *q : m_querys)
        delete q;
    // Both lists are emptied together, which makes a second call harmless: CriaQuerys, the guard
    // in Executa and the destructor each make one.
    m_querys.clear();
    m_principal.clear();
}

void TF_eDocImpressaoDocumentos::CriaQuerys(double idModelo)
{
    // Leftovers of an earlier template would otherwise answer DataQuery under the same names.
    RemoveComponentes();
    Query linhas;
    linhas.RequestLive = false;
    // Rows without a master sort as 0 and come first, so their sources are already in the map when
    // a detail looks for them. Rows with PESQUISA set to anything but 0 are left out.
    linhas.SQL.SetText(QStringLiteral(
        "SELECT ID_MODELO_DOCUMENTO_QUERY, NOME, COMANDO_SQL, ID_QUERY_MASTER FROM ORVIK.MODELO_DOCUMENTO_QUERY\n"
        "WHERE ID_MODELO_DOCUMENTO = :ID AND NVL(PESQUISA, 0) = 0\n"
        "ORDER BY NVL(ID_QUERY_MASTER, 0), ID_MODELO_DOCUMENTO_QUERY"));
    linhas.ParamByName(QStringLiteral("ID")).SetAsFloat(idModelo);
    linhas.Open();
    std::map<double, DataSource *> fontes;   // by query id
    std::map<double, std::vector<Query *>> detalhes;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const QString nome = linhas.FieldByName(QStringLiteral("NOME")).AsString();
        Query *q = NewQuery(this, QStringLiteral("RBspd_") + nome,
                            linhas.FieldByName(QStringLiteral("COMANDO_SQL")).AsString());
        q->RequestLive = false;
        auto *ds = new DataSource(this);
        ds->setObjectName(QStringLiteral("RBds_") + nome);
        ds->SetDataSet(q);
        const double id = linhas.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_QUERY")).AsFloat();
        fontes[id] = ds;
        // A NULL master makes a query a main one. With row 1 "Mestre" and row 2 "Detalhe" of
        // master 1, fontes holds both sources, detalhes[1] holds "Detalhe", and m_principal ends
        // as true, false.
        const bool principal = linhas.FieldByName(QStringLiteral("ID_QUERY_MASTER")).IsNull();
        if (!principal) {
            // A detail follows its master's current record, its parameters by name.
            const double master = linhas.FieldByName(QStringLiteral("ID_QUERY_MASTER")).AsFloat();
            if (auto it = fontes.find(master); it != fontes.end())
                q->MasterSource = it->second;
            detalhes[master].push_back(q);
        }
        // The two lists grow in step: DocumentoTexto reads m_principal[i] as the mark of
        // m_querys[i].
        m_querys.push_back(q);
        m_principal.push_back(principal);
    }
    // After each move of a master, its details are opened when closed and refreshed.
    for (auto &[master, lista] : detalhes) {
        // Details whose master is not among the rows loaded above get no handler.
        auto it = fontes.find(master);
        if (it == fontes.end())
            continue;
        Query *q = it->second->DataSet();
        // The list is captured by copy because detalhes ends with this method, while the handler
        // runs later, at each move of the master.
        q->AfterScroll = [lista](Query &) {
            for (Query *d : lista) {
                // One try per detail, so a failing one does not keep its siblings from being read.
                try {
                    if (!d->Active())
                        d->Open();
                    d->Refresh();
                } catch (const Error &) {
                    // a detail that cannot be read shows nothing for this record
                }
            }
        };
    }
}

void TF_eDocImpressaoDocumentos::AbreQuerys()
{
    // Key 17 must hold the CT-e by now, for statements that join it. The list is passed in the
    // order of creation, main queries first.
    edoc::AbreConsultasModelo(m_querys);
}

void TF_eDocImpressaoDocumentos::Executa(bool imprimir)
{
    if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() &&
        !chkAbastecimento->Checked()) {
        MessageDlg(tr("É Necessário Informar um Tipo de Documento!"), MsgDlgType::mtWarning, mbOK);
        // Abort throws, so nothing below runs, and neither callback is called.
        Abort();
    }
    // Looks at the whole list, rows of unticked kinds included, before producing anything. Only
    // emission form 1 needs situation "A": a CT-e with "D" and form 1 stops the run, one with "D"
    // and form 5 passes.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
        if (ppQ_Reports->FieldByName("SITUACAO").AsString() != QLatin1String("A") &&
            ppQ_Reports->FieldByName("FORMA_EMISSAO").AsInteger() == 1) {
            MessageDlg(tr("O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.")
                           .arg(ppQ_Reports->FieldByName("NUMERO_DOCUMENTO").AsString()),
                       MsgDlgType::mtWarning, mbOK);
            Abort();
        }
    if (chkContrato->Checked() || chkDeclaracao->Checked()) {
        cont = 0;
        Documentos.clear();
        for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
            const QString tipo = ppQ_Reports->FieldByName("TIPO").AsString();
            if (!((tipo == QLatin1String("CO") && chkContrato->Checked()) ||
                  (tipo == QLatin1String("DE") && chkDeclaracao->Checked())))
                continue;
            // Being local to the loop body, the guard drops the row's queries however the pass
            // ends: at its end, by continue or by an exception.
            struct Remove {
                TF_eDocImpressaoDocumentos *f;
                ~Remove() { f->RemoveComponentes(); }
            } remove{this};
            const double idModelo = ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO").AsFloat();
            try {
                // Cleared before each insert so that key 17 holds one CT-e; with the previous id
                // still there, a contract's query would return both CT-es' data.
                LimpaClausulaIn(17);
                InsereClausulaIn(17, ppQ_Reports->FieldByName("ID_CTE").AsFloat());
                // Counted before the document exists, so a row whose merge fails later still
                // counts.
                ++cont;
            } catch (const Error &) {
                MessageDlg(tr("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), MsgDlgType::mtError,
                           mbOK);
                // Gives up this row only; the rows after it are still tried.
                continue;
            }
            // "R" is a designed report; any other type is merged as a text document.
            if (ppQ_Reports->FieldByName("TIPO_DOCUMENTO").AsString() == QLatin1String("R"))
                RelatorioDesenhado(idModelo, imprimir);
            else
                DocumentoTexto(imprimir);
        }
    }
    // Each callback runs once for the whole run, not per CT-e. If the window has not set it, the
    // ticked kind is passed over and the closing message still appears.
    if (chkCartaFrete->Checked() && imprimeCartaFrete)
        imprimeCartaFrete(imprimir);
    if (chkAbastecimento->Checked() && previewAbastecimentoViagem)
        previewAbastecimentoViagem(imprimir);
    MessageBox(tr("Processo Concluído!"), Aviso(), MB_ICONINFORMATION);
}

void TF_eDocImpressaoDocumentos::RelatorioDesenhado(double idModelo, bool imprimir)
{
    // The template row named by the document's row (the design's form left it open).
    const QByteArray modelo = ppQ_Reports->FieldByName("MODELO").AsBytes();
    // Creation comes before opening, and both before the report is loaded, since the report finds
    // its data through DataQuery. The queries must then outlive the layout; the guard in Executa
    // drops them after this method returns.
    CriaQuerys(idModelo);
    AbreQuerys();
    std::unique_ptr<report::Report> r = edoc::LeModeloRelatorio(
        QString::fromUtf8(modelo), [this](const QString &nome) { return DataQuery(edoc::NomeDados(nome)); });
    // Laying the report out moves the masters, and their details run again.
    if (imprimir) {
        edoc::SomenteLeitura(m_querys, [&] { r->Print(false); });
        return;
    }
    TF_Preview preview(this);
    preview.Execute([&] {
        std::unique_ptr<report::ReportPages> paginas;
        // Only the layout runs under the read-only section: the preview receives finished pages,
        // not live queries.
        edoc::SomenteLeitura(m_querys, [&] { paginas = r->Prepare(); });
        return paginas;
    });
}

void TF_eDocImpressaoDocumentos::DocumentoTexto(bool imprimir)
{
    edoc::Escritorio &escritorio = edoc::EscritorioAtual();
    // Ends this row alone. Executa goes on, so the message comes up again for the next text
    // template.
    if (Software == QLatin1String("NENHUM")) {
        MessageBox(tr("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do "
                      "Microsoft Office ou OpenOffice"),
                   tr(".:: Advertência ::."), MB_ICONERROR);
        return;
    }
    // Declared outside the try because the conversion below still needs the path.
    QString arquivo;
    try {
        CriaQuerys(ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO").AsFloat());
        AbreQuerys();
        // The template under the row's name (a plain name in the private folder).
        QString nome = NomeArquivoValido(QFileInfo(ppQ_Reports->FieldByName("NOME_ARQUIVO").AsString()).fileName());
        // A name with nothing usable left falls back to the CT-e id, such as modelo-2.odt for CT-e
        // 2.
        if (nome.isEmpty())
            nome = QStringLiteral("modelo-%1.odt").arg(ppQ_Reports->FieldByName("ID_CTE").AsString());
        // The template is kept apart: the merged document takes the name.
        QDir pasta(DiretorioTemp());
        pasta.mkpath(QStringLiteral("modelos"));
        // For CT-e 2 the template is modelos/contrato-2.odt and the result contrato-2.odt. They
        // must differ, as the template is read again for each record.
        const QString molde = pasta.filePath(QStringLiteral("modelos/") + nome);
        arquivo = pasta.filePath(nome);
        QFile f(molde);
        if (!f.open(QIODevice::WriteOnly) || f.write(ppQ_Reports->FieldByName("MODELO").AsBytes()) < 0)
            throw Error(tr("Não foi possível gravar o modelo %1.").arg(molde));
        // QFile buffers its writes; closing puts the bytes on disk before the merge opens the file
        // by name.
        f.close();
        // Every record is merged into document cont - 1 from the saved template:
        // the CT-e's own file (the template itself without records).
        auto documento = std::make_unique<edoc::DocumentoMalaDireta>(molde);
        // Each move of a master runs its details again.
        edoc::SomenteLeitura(m_querys, [&] {
            for (size_t i = 0; i < m_querys.size(); ++i) {
                // Details are not walked on their own; they follow the moves of their master.
                if (!m_principal[i])
                    continue;
                Query &q = *m_querys[i];
                for (q.First(); !q.Eof(); q.Next()) {
                    documento = std::make_unique<edoc::DocumentoMalaDireta>(molde);
                    // Placeholders are matched by column name: a NUMERO_DOCUMENTO of 101 replaces
                    // <<NUMERO_DOCUMENTO>> in the text.
                    QMap<QString, QString> valores;
                    for (int c = 0; c < q.FieldCount(); ++c)
                        valores.insert(q.Fields(c).FieldName, q.Fields(c).AsString());
                    documento->Substitui(valores);
                }
            }
        });
        documento->Grava(arquivo);
        // Added after the save, so a failed merge leaves no path in the list.
        Documentos << arquivo;
    } catch (const Error &) {
        // Reached also when the template's queries cannot be created or opened, not only when the
        // file fails. The row is then neither converted nor printed.
        MessageDlg(tr("Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado "
                      "ou se o mesmo não está sendo visualizado!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    const QString pdf = escritorio.ConvertePdf(arquivo, DiretorioTemp());
    if (!imprimir) {
        AbreArquivo(pdf, this);
        return;
    }
    // Printed on the current printer, one copy, without dialog.
    edoc::Spooler &spooler = edoc::SpoolerAtual();
    const QString impressora = spooler.ImpressoraPadrao();
    spooler.Imprime(pdf, impressora, 1);
    // Waits on the same printer the job went to, before the next document is produced.
    edoc::EsperaFilaVazia(impressora, 120000);
}
