/*
 * Lays out the fields of one batch link and fills the note's descriptive columns from its key. The
 * lookup button and a key typed by hand both end in the exit handler of the key field, which
 * clears the columns, leaves them, refuses the key or fills them. FormShow must run before the
 * handler is used, since it stores the key that the handler compares with. Values are written to
 * MainTable's fields, and the bound edits show them.
 */
#include "notes_out/avulsa/exportacao/U_NotaAvulsaDetalheItemExportacaoRemessa.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "notes_out/avulsa/exportacao/ExportacaoSql.h"

#include <QVBoxLayout>

using namespace orvik;
namespace sql = notes_out::avulsa::exportacao;

TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(QWidget *owner, DataSource *links)
    : TF_DetailGrid5(owner)
{
    setObjectName("F_NotaAvulsaDetalheItemExportacaoRemessa");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Serviços Exportação"));
    const auto B = [links](const char *campo) { return Bind{links, QLatin1String(campo)}; };
    auto *corpo = kit.Make<QWidget>(this, "Panel_Remessa");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Número R.E.")).Add(DBEdit_NUMERO_RE, "DBEdit_NUMERO_RE", B("NUMERO_RE"), 160);
    rows.Row(QT_TR_NOOP("Chave Nota de Saída"))
        .Add(DBEdit_SEQUENCIAL_NOTA_SAIDA, "DBEdit_SEQUENCIAL_NOTA_SAIDA", B("SEQUENCIAL_NOTA_SAIDA"), 110)
        .Lookup(B_NotaSaida, "B_NotaSaida");
    rows.Row(QT_TR_NOOP("Quantidade Exportada"))
        .Add(DBEdit_QUANTIDADE_EXPORTADA, "DBEdit_QUANTIDADE_EXPORTADA", B("QUANTIDADE_EXPORTADA"), 110);
    rows.Row(QT_TR_NOOP("Nota de Saída")).Add(DBEdit_NOTA_SAIDA, "DBEdit_NOTA_SAIDA", B("NOTA_SAIDA"), 110);
    rows.Row(QT_TR_NOOP("Série")).Add(DBEdit_SERIE, "DBEdit_SERIE", B("SERIE"), 60);
    rows.Row(QT_TR_NOOP("Data Emissão")).Add(DBEdit_DATA_EMISSAO, "DBEdit_DATA_EMISSAO", B("DATA_EMISSAO"), 110);
    rows.Row(QT_TR_NOOP("Cliente")).Add(DBEdit_CLIENTE, "DBEdit_CLIENTE", B("CLIENTE"), 320);
    rows.End();
    // These four describe the note and are filled from its key, so they take no typing and are
    // skipped by the tab order.
    for (TDBEdit *e : {DBEdit_NOTA_SAIDA, DBEdit_SERIE, DBEdit_DATA_EMISSAO, DBEdit_CLIENTE}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    FirstTabField = DBEdit_NUMERO_RE;
    B_NotaSaida->OnClick = [this](QObject *) { B_NotaSaidaClick(); };
    DBEdit_SEQUENCIAL_NOTA_SAIDA->OnExit = [this](QObject *) { DBEdit_SEQUENCIAL_NOTA_SAIDAExit(); };
    resize(520, 290);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow(QObject *Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // The key the row has on showing, kept for the exit handler; it is 0 when there is no table.
    vOldSequencialNotaSaida =
        MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat() : 0;
}

QString TF_NotaAvulsaDetalheItemExportacaoRemessa::listarCfopRemessaFormacaoLote()
{
    return SelectValue(QString::fromUtf8(sql::kSqlCfopRemessaFormacaoLote)).toString();
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::B_NotaSaidaClick()
{
    if (!MainTable)
        return;
    const QVariant chave = F_PesquisaGlobal2->Open(QString::fromUtf8(sql::kSqlPesquisaRemessa), 1, 1, 1, pgSingle,
                                                   {{QStringLiteral("cfops"), listarCfopRemessaFormacaoLote()}});
    // No note was chosen: the row keeps its key and does not go into edit.
    if (chave.isNull())
        return;
    // Only a browsed row needs Edit; a row being inserted or edited already takes values.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave);
    // Setting the field from code does not leave the edit, so the handler is called here to check
    // the note and fill its columns.
    DBEdit_SEQUENCIAL_NOTA_SAIDAExit();
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEdit_SEQUENCIAL_NOTA_SAIDAExit()
{
    if (!MainTable)
        return;
    Query &q = *MainTable;
    // A reference to the row's own field, so it gives the key just typed or just set by the
    // lookup.
    const Field &chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const auto edita = [&q] {
        if (q.State() == DataSetState::Browse)
            q.Edit();
    };
    if (chave.IsNull()) {
        edita();
        for (const char *campo : {"NOTA_SAIDA", "DATA_EMISSAO", "SERIE", "CLIENTE"})
            q.FieldByName(QLatin1String(campo)).Clear();
        return;
    }
    // The row already shows this note's columns, so no query is run and the row does not go into
    // edit.
    if (chave.AsFloat() == vOldSequencialNotaSaida)
        return;
    const QVariantMap nota = SelectRow(QString::fromUtf8(sql::kSqlNotaRemessa),
                                       {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave.Value()},
                                        {QStringLiteral("cfops"), listarCfopRemessaFormacaoLote()}});
    if (nota.isEmpty()) {
        MessageDlg(tr("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor "
                      "verifique!"),
                   MsgDlgType::mtWarning, mbOK);
        // Focus goes back to the key only when the edit is on screen. Abort then leaves by an
        // exception, so nothing below runs and the note's columns keep their earlier values.
        if (DBEdit_SEQUENCIAL_NOTA_SAIDA->isVisible())
            DBEdit_SEQUENCIAL_NOTA_SAIDA->setFocus();
        Abort();
    }
    // Comes after the refusal, so a note that is not found does not put a browsed row into edit.
    edita();
    // QUANTIDADE_LOTE has no edit on this form; it is carried in the row as the balance that
    // bounds the exported quantity.
    for (const char *campo : {"NOTA_SAIDA", "DATA_EMISSAO", "SERIE", "CLIENTE", "QUANTIDADE_LOTE"})
        q.FieldByName(QLatin1String(campo)).SetValue(nota.value(QLatin1String(campo)));
}
