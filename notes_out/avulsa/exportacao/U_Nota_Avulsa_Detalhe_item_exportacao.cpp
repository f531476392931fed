/*
 * Lays out the fields of one link to a purchase entry note and fills the note's columns from its
 * key. The lookup and a key typed by hand meet in the exit handler of the key field, which reads
 * the note and either refuses it or copies its columns into MainTable. No earlier key is
 * remembered, so leaving the field with a key in it reads the note again. The item's product and
 * key must be set from outside before the lookup, which binds them as they stand.
 */
#include "notes_out/avulsa/exportacao/U_Nota_Avulsa_Detalhe_item_exportacao.h"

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

TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(QWidget *owner, DataSource *links)
    : TF_DetailGrid5(owner)
{
    setObjectName("F_Nota_Avulsa_Detalhe_item_exportacao");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Serviços Exportação"));
    const auto B = [links](const char *campo) { return Bind{links, QLatin1String(campo)}; };
    auto *corpo = kit.Make<QWidget>(this, "Panel_Exportacao");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Número R.E.")).Add(DBEdit_NUMERO_RE, "DBEdit_NUMERO_RE", B("NUMERO_RE"), 160);
    rows.Row(QT_TR_NOOP("Chave Nota de Entrada"))
        .Add(DBEdit_SEQUENCIAL_NOTA_ENTRADA, "DBEdit_SEQUENCIAL_NOTA_ENTRADA", B("SEQUENCIAL_NOTA_ENTRADA"), 110)
        .Lookup(B_NotaEntrada, "B_NotaEntrada");
    rows.Row(QT_TR_NOOP("Quantidade Exportada"))
        .Add(DBEdit_QUANTIDADE_EXPORTADA, "DBEdit_QUANTIDADE_EXPORTADA", B("QUANTIDADE_EXPORTADA"), 110);
    rows.Row(QT_TR_NOOP("Nota de Entrada")).Add(DBEdit_NOTA_ENTRADA, "DBEdit_NOTA_ENTRADA", B("NOTA_ENTRADA"), 110);
    rows.Row(QT_TR_NOOP("Série")).Add(DBEdit_SERIE, "DBEdit_SERIE", B("SERIE"), 60);
    rows.Row(QT_TR_NOOP("Data de Entrada")).Add(DBEdit_DATA_ENTRADA, "DBEdit_DATA_ENTRADA", B("DATA_ENTRADA"), 110);
    rows.Row(QT_TR_NOOP("Fornecedor")).Add(DBEdit_FORNECEDOR, "DBEdit_FORNECEDOR", B("FORNECEDOR"), 320);
    rows.End();
    // Filled from the note's key, so they are read-only and take no focus.
    for (TDBEdit *e : {DBEdit_NOTA_ENTRADA, DBEdit_SERIE, DBEdit_DATA_ENTRADA, DBEdit_FORNECEDOR}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    FirstTabField = DBEdit_NUMERO_RE;
    B_NotaEntrada->OnClick = [this](QObject *) { B_NotaEntradaClick(); };
    DBEdit_SEQUENCIAL_NOTA_ENTRADA->OnExit = [this](QObject *) { DBEdit_SEQUENCIAL_NOTA_ENTRADAExit(); };
    resize(520, 290);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::B_NotaEntradaClick()
{
    if (!MainTable)
        return;
    // Both values start at 0 and are not checked here, so the lookup is only as right as what was
    // set for the current item. The product selects the material; the item's key leaves out
    // entries already linked to it.
    const QVariant chave = F_PesquisaGlobal2->Open(
        QString::fromUtf8(sql::kSqlPesquisaNotaEntrada), 1, 1, 1, pgSingle,
        {{QStringLiteral("codigo_produto"), vCodigoProduto},
         {QStringLiteral("sequencial_item_nota_servico"), vSequencialItemNotaServico}});
    // Nothing chosen: the row is left as it was.
    if (chave.isNull())
        return;
    // A row in insert or edit already takes values; only a browsed one has to be opened first.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(chave);
    // Writing the field does not fire OnExit, so a chosen key is put through the same check as a
    // typed one.
    DBEdit_SEQUENCIAL_NOTA_ENTRADAExit();
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEdit_SEQUENCIAL_NOTA_ENTRADAExit()
{
    if (!MainTable)
        return;
    Query &q = *MainTable;
    const Field &chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // Without a key there is nothing to look up, and the row is not touched.
    if (chave.IsNull())
        return;
    const QVariantMap nota = SelectRow(QString::fromUtf8(sql::kSqlNotaEntrada),
                                       {{QStringLiteral("sequencial_nota_entrada"), chave.Value()}});
    // An empty result stands for both cases in the message: no such note, or no balance left on
    // it.
    if (nota.isEmpty()) {
        MessageDlg(tr("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor "
                      "verifique!"),
                   MsgDlgType::mtWarning, mbOK);
        if (DBEdit_SEQUENCIAL_NOTA_ENTRADA->isVisible())
            DBEdit_SEQUENCIAL_NOTA_ENTRADA->setFocus();
        // Leaves by an exception, so the columns below are not written and whoever called the
        // handler stops too, the lookup included.
        Abort();
    }
    // Done only once the note is accepted, so a refused key does not open a browsed row for
    // editing.
    if (q.State() == DataSetState::Browse)
        q.Edit();
    // The names are both the query's columns and the row's fields, so a column renamed in the
    // statement must be renamed here and in the links query.
    for (const char *campo : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
        q.FieldByName(QLatin1String(campo)).SetValue(nota.value(QLatin1String(campo)));
}
