/*
 * Edits one manifest on the list form's own query and keeps its lines in a second query, tied by
 * ID_MANIFESTO_CARGA. A bill number, typed or picked in the search, is resolved to the bill's key
 * and its notes list; that list then selects the notes to add. Lines are inserted by direct SQL
 * and removed through the line query's cached updates, each in its own transaction. The form has
 * to be created with the list as its parent.
 */
#include "notes_out/U_ManifestoCargaDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/FreteSql.h"
#include "notes_out/U_ManifestoCarga.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDate>
#include <QStringList>

using namespace orvik;

namespace {

constexpr int kFinalizado = 3;   // the lookup's "Finalizado"

// Turns the letters a to z typed into an edit into upper case; other
// characters reach it as typed.
class MaiusculasAZ : public QObject {
public:
    using QObject::QObject;
    // Swallows the typed key and sends an upper-case copy to the same edit. The copy passes
    // through this filter again, but "B" lies outside a to z, so it goes on to the edit and the
    // filter does not loop. Accented letters such as "ç" are outside the range too and stay as
    // typed, and pasted text is not converted.
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->text().size() != 1 || k->text()[0] < u'a' || k->text()[0] > u'z')
            return false;
        QKeyEvent maiuscula(QEvent::KeyPress, k->key(), k->modifiers() | Qt::ShiftModifier, k->text().toUpper(),
                            k->isAutoRepeat(), ushort(k->count()));
        QCoreApplication::sendEvent(alvo, &maiuscula);
        // True stops the original key; otherwise both "b" and "B" would be entered.
        return true;
    }
};

} // namespace

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(QWidget *owner) : TCF_ManifestoCargaDetalhe(owner)
{
    B_Frete->OnClick = [this](QObject *) { PesquisaFrete(); };
    DBEdit_NUMERO_CTRC->OnExit = [this](QObject *) { SaiFrete(); };
    B_AdicionaNotas->OnClick = [this](QObject *) { AdicionaNotas(); };
    B_ExcluiItem->OnClick = [this](QObject *) { ExcluiItem(); };
    auto *f8 = new QAction(this);
    f8->setObjectName("AdicionaNotas1");
    f8->setShortcut(QKeySequence(Qt::Key_F8));
    f8->setShortcutContext(Qt::WindowShortcut);
    // The shortcut goes through the button's click, so both ways run the same handler.
    connect(f8, &QAction::triggered, this, [this] { B_AdicionaNotas->Click(); });
    addAction(f8);
    // Letters typed into the observation become upper case.
    DBMemo_OBSERVACAO->installEventFilter(new MaiusculasAZ(DBMemo_OBSERVACAO));
    Q_ManifestoCargaItem->AfterOpen = [](Query &q) {
        if (Field *f = q.FindField(QStringLiteral("VALOR_NOTA")))
            f->DisplayFormat = QStringLiteral(",0.00");
    };
}

// A missing parent, or one of another type, raises an error here instead of leaving a null pointer
// to fail later.
TF_ManifestoCarga &TF_ManifestoCargaDetalhe::Lista() const
{
    auto *lista = qobject_cast<TF_ManifestoCarga *>(parentWidget());
    if (!lista)
        throw Error(QStringLiteral("TF_ManifestoCargaDetalhe: created without its list"));
    return *lista;
}

// This is the list's live query, not a copy: closing it or moving its cursor changes the manifest
// being edited here.
Query &TF_ManifestoCargaDetalhe::Manifesto() const { return *Lista().Q_ManifestoCarga; }

void TF_ManifestoCargaDetalhe::FormShow(QObject *Sender)
{
    TCF_ManifestoCargaDetalhe::FormShow(Sender);
    Query &m = Manifesto();
    // The number is only a proposal, 1 when the query gives null. The list's BeforePost checks it
    // again on saving and replaces it if it has been taken meanwhile.
    if (m.State() == DataSetState::Insert) {
        Q_Numero->Close();
        Q_Numero->Open();
        const QVariant n = Q_Numero->FieldByName("NUMERO").Value();
        m.FieldByName("NUMERO_MANIFESTO").SetValue(n.isNull() ? QVariant(1) : n);
        Q_Numero->Close();
    }
    // Fields can be written only in insert or edit state, and a date already stored is kept.
    if ((m.State() == DataSetState::Insert || m.State() == DataSetState::Edit) &&
        m.FieldByName("DATA_EMISSAO").IsNull())
        m.FieldByName("DATA_EMISSAO").SetValue(QDate::currentDate());
    AbreItens();
    if (DBEdit_NUMERO_MANIFESTO->isEnabled())
        DBEdit_NUMERO_MANIFESTO->setFocus();
}

void TF_ManifestoCargaDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_ManifestoCargaDetalhe::FormClose(Sender, Action);
    // caNone means the form stays open. Refreshing then would close the query under it, along with
    // a manifest not yet posted.
    if (Action != caNone)
        Lista().Atualizar();
}

void TF_ManifestoCargaDetalhe::AbreItens()
{
    Q_ManifestoCargaItem->Close();
    Q_ManifestoCargaItem->ParamByName("ID_MANIFESTO_CARGA").SetValue(Manifesto().FieldByName("ID_MANIFESTO_CARGA").Value());
    Q_ManifestoCargaItem->Open();
}

void TF_ManifestoCargaDetalhe::PesquisaFrete()
{
    const QVariant v = F_PesquisaGlobal2->Open(
        "SELECT F.ID_FRETE_CTRC AS \"Chave\", F.NUMERO_CTRC AS \"Número\", F.DATA_EMISSAO AS \"Data Emissão\",\n"
        "       R.NOME AS \"Remetente\", D.NOME AS \"Destinatário\", F.PESO_FRETE AS \"Peso Frete\",\n"
        "       F.VALOR_TOTAL AS \"Valor Total\",\n"
        "       CASE WHEN F.QUEMPAGA = 0 THEN 'Pago' ELSE 'A Pagar' END AS \"Situção\"\n"
        "  FROM ORVIK_PEC.FRETE_CTRC F\n"
        "  LEFT JOIN ORVIK_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
        "  LEFT JOIN ORVIK_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
        " ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC",
        2, 2, kFinalizado, pgWordSearch);
    // Null means nothing was chosen, and the number already in the field stays.
    if (v.isNull())
        return;
    Manifesto().FieldByName("NUMERO_CTRC").SetValue(v);
    // Setting the field from code does not fire the edit's OnExit, so the bill is read explicitly.
    SaiFrete();
}

// A number without a bill gives key 0 and an empty notes list. The key is written only while the
// manifest is being inserted or edited; otherwise just the notes are refreshed. If several rows
// come back, the first one counts.
void TF_ManifestoCargaDetalhe::LeFrete()
{
    Query &m = Manifesto();
    Q_PesquisaNotas->Close();
    Q_PesquisaNotas->ParamByName("NUMERO_CTRC").SetValue(m.FieldByName("NUMERO_CTRC").Value());
    Q_PesquisaNotas->Open();
    const QVariant frete = Q_PesquisaNotas->IsEmpty() ? QVariant(0) : Q_PesquisaNotas->FieldByName("ID_FRETE_CTRC").Value();
    if (m.State() == DataSetState::Insert || m.State() == DataSetState::Edit)
        m.FieldByName("ID_FRETE_CTRC").SetValue(frete);
    notas = Q_PesquisaNotas->IsEmpty() ? QString() : Q_PesquisaNotas->FieldByName("NOTAS_MANIFESTO").AsString();
    Q_PesquisaNotas->Close();
}

// The numbers of a notes list; what is not a whole number is left out.
static QString NumerosDaLista(const QString &lista)
{
    // Rebuilds the list from parsed numbers, so only digits, signs and commas reach the query
    // parameter. For example, "101, 0102,,x7" becomes "101,102": blanks and leading zeros go, and
    // the empty part and "x7" are dropped.
    QStringList numeros;
    for (const QString &parte : lista.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong n = parte.trimmed().toLongLong(&ok);
        if (ok)
            numeros << QString::number(n);
    }
    return numeros.join(u',');
}

void TF_ManifestoCargaDetalhe::SaiFrete()
{
    // Without a number nothing is read, and the key and notes from an earlier read remain.
    if (Manifesto().FieldByName("NUMERO_CTRC").IsNull())
        return;
    LeFrete();
    if (!notas.trimmed().isEmpty()) {
        Q_Pesquisa->Close();
        Q_Pesquisa->ParamByName("NOTAS").SetValue(NumerosDaLista(notas));
        Q_Pesquisa->Open();
    }
}

void TF_ManifestoCargaDetalhe::AdicionaNotas()
{
    Query &m = Manifesto();
    if (m.State() == DataSetState::Insert || m.State() == DataSetState::Edit) {
        // The manifest is saved first, because the lines inserted below refer to its key and the
        // state G they require is set when a new one is posted. Edit then reopens the row, so that
        // LeFrete can write the bill's key.
        TF_DetailGrid2::Grava();
        m.Edit();
    }
    LeFrete();
    if (notas.trimmed().isEmpty()) {
        MessageDlg(tr("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    Q_Pesquisa->Close();
    Q_Pesquisa->ParamByName("NOTAS").SetValue(NumerosDaLista(notas));
    Q_Pesquisa->Open();
    // In any other state no line is inserted, and the form only reads the lines again.
    if (m.FieldByName("SITUACAO").AsString() == QLatin1String("G")) {
        // All lines in one transaction; a note already on the manifest is not added again.
        Database &db = *m.GetDatabase();
        Transaction tx(db);
        // With notes 101 and 102 on the bill and 101 already on the manifest, only 102 is
        // inserted; a second press adds nothing. The value is copied into the line, so a later
        // change to the note does not alter it.
        for (Q_Pesquisa->First(); !Q_Pesquisa->Eof(); Q_Pesquisa->Next())
            notes_out::Executa(db,
                               "INSERT INTO ORVIK_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA,\n"
                               "       VALOR_NOTA, ID_MANIFESTO_CARGA)\n"
                               "SELECT NEXTVAL('ORVIK_PEC.SQ_ITEM_MANIFESTO_CARGA'), :NOTA, :VALOR, :MANIFESTO\n"
                               " WHERE NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ITEM_MANIFESTO_CARGA\n"
                               "                    WHERE ID_MANIFESTO_CARGA = :MANIFESTO AND SEQUENCIAL_NOTA_SAIDA = :NOTA)",
                               {{"NOTA", Q_Pesquisa->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()},
                                {"VALOR", Q_Pesquisa->FieldByName("VALOR_TOTAL").Value()},
                                {"MANIFESTO", m.FieldByName("ID_MANIFESTO_CARGA").Value()}});
        tx.Commit();
    }
    Q_Pesquisa->Close();
    // The inserts went past the line query, so it has to be reopened to show them.
    AbreItens();
}

void TF_ManifestoCargaDetalhe::ExcluiItem()
{
    if (!Q_ManifestoCargaItem->Active() || Q_ManifestoCargaItem->IsEmpty())
        return;
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Database &db = *Q_ManifestoCargaItem->GetDatabase();
    try {
        Transaction tx(db);
        // Delete changes only the cached rows, and ApplyUpdates sends the change to the database.
        // The cache is cleared after the commit, so if any step up to the commit fails,
        // CancelUpdates can still bring the line back to the grid before the error goes on.
        Q_ManifestoCargaItem->Delete();
        Q_ManifestoCargaItem->ApplyUpdates();
        tx.Commit();
        Q_ManifestoCargaItem->CommitUpdates();
    } catch (...) {
        Q_ManifestoCargaItem->CancelUpdates();
        throw;
    }
}
