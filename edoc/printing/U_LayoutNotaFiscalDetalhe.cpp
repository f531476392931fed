/*
 * Edits one note layout's description and opens the template designer on its report text. Opening
 * the designer first posts any pending edit, then loads the stored template or an empty one, and
 * lends the designer three queries whose SQL is set here. Each save in the designer comes back
 * through a callback that updates the LAYOUT column directly, bypassing MainTable. Those saves
 * share one transaction, committed after the designer closes.
 */
#include "edoc/printing/U_LayoutNotaFiscalDetalhe.h"

#include "edoc/printing/ModeloRelatorio.h"
#include "edoc/printing/NotaPreImpressa.h"
#include "edoc/printing/U_DesignerModelo.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QVBoxLayout>

using namespace orvik;

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(QWidget *owner, DataSource *dadosLayout)
    : TF_DetailGrid5(owner), DS_Layout(dadosLayout)
{
    setObjectName("F_LayoutNotaFiscalDetalhe");
    resize(480, 180);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Layout Nota Fiscal"));
    B_AbrirArquivo = kit.Button(ToolBar1, "B_AbrirArquivo", QT_TR_NOOP("A&brir Arquivo"), QT_TR_NOOP("Abre o gerador do layout"));
    ppQ_Reports = kit.NewQuery("ppQ_Reports", "SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT FROM ORVIK_FIS.LAYOUT_NOTA_FISCAL\n"
                                              "WHERE DESCRICAO = :DESCRICAO ORDER BY ID_LAYOUT_NOTA_FISCAL");
    // These three start without SQL; AtualizaQuerysReport sets their text each time a template is
    // loaded.
    Q_NotaFiscal = kit.NewQuery("Q_NotaFiscal", QString());
    Q_ItemNota = kit.NewQuery("Q_ItemNota", QString());
    Q_Imprime_Comprovante_Retencao = kit.NewQuery("Q_Imprime_Comprovante_Retencao", QString());

    auto *painel = kit.Make<QWidget>(this, "Panel1");
    static_cast<QVBoxLayout *>(layout())->addWidget(painel, 1);
    FormRows rows(kit, painel);
    rows.Row(QT_TR_NOOP("Código"))
        .Add(DBEdit_ID_LAYOUT_NOTA_FISCAL, "DBEdit_ID_LAYOUT_NOTA_FISCAL", {DS_Layout, "ID_LAYOUT_NOTA_FISCAL"}, 80);
    DBEdit_ID_LAYOUT_NOTA_FISCAL->setReadOnly(true);
    rows.Row(QT_TR_NOOP("Descrição")).Add(DBEdit_DESCRICAO, "DBEdit_DESCRICAO", {DS_Layout, "DESCRICAO"}, 320);
    DBEdit_DESCRICAO->setMaxLength(40);
    // Typed in upper case.
    QObject::connect(DBEdit_DESCRICAO, &QLineEdit::textEdited, DBEdit_DESCRICAO, [e = DBEdit_DESCRICAO](const QString &t) {
        if (t != t.toUpper()) {
            const int cursor = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(cursor);
        }
    });
    rows.End();
    FirstTabField = DBEdit_DESCRICAO;
    B_AbrirArquivo->OnClick = [this](QObject *s) { B_AbrirArquivoClick(s); };
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(QObject *)
{
    // The description first: a layout without one cannot be stored.
    const QString descricao = MainTable ? MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed() : QString();
    // A description of blanks alone trims to empty and is refused too. A null MainTable also ends
    // here, so Abort must not return: the lines below use the pointer unchecked.
    if (descricao.isEmpty()) {
        MessageDlg(tr("É necessário preencher o campo Descrição! Por favor, verifique!"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    // GravaModelo updates an existing row, so a layout still being inserted has to be posted
    // before the designer can save into it. Edit then puts the table back into editing, leaving
    // the detail form as the user had it.
    if (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert) {
        Grava();
        MainTable->Edit();
    }
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport()
{
    // Both queries take the same ID_NOTA_FISCAL parameter. Each is closed before its text changes,
    // and the parameter is typed after SetText, since it comes from the new SQL. No value is given
    // and nothing is opened here.
    for (auto [q, sql] : {std::pair{Q_NotaFiscal, edoc::SqlNotaFiscalPreImpressa()}, std::pair{Q_ItemNota, edoc::SqlItemNotaPreImpressa()}}) {
        q->Close();
        q->SQL.SetText(sql);
        q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).DataType = FieldType::Float;
    }
    Q_Imprime_Comprovante_Retencao->Close();
    Q_Imprime_Comprovante_Retencao->SQL.SetText(edoc::SqlComprovanteRetencaoIva());
    Q_Imprime_Comprovante_Retencao->ParamByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA")).DataType =
        FieldType::Float;
}

QString TF_LayoutNotaFiscalDetalhe::LoadReport()
{
    AtualizaQuerysReport();
    const QString descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    ppQ_Reports->Close();
    ppQ_Reports->ParamByName(QStringLiteral("DESCRICAO")).SetAsString(descricao);
    ppQ_Reports->Open();
    const Field &layout = ppQ_Reports->FieldByName(QStringLiteral("LAYOUT"));
    // A layout that was never designed has a null LAYOUT, and then the designer starts from an
    // empty template named after the description.
    return ppQ_Reports->IsEmpty() || layout.IsNull() ? edoc::ModeloRelatorioVazio(descricao) : layout.AsString();
}

void TF_LayoutNotaFiscalDetalhe::GravaModelo(const QString &modelo)
{
    // The row is found by the key of MainTable's current record, so that record must stay current
    // while the designer is open.
    Query grava(nullptr);
    grava.SQL.SetText(QStringLiteral("UPDATE ORVIK_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT WHERE ID_LAYOUT_NOTA_FISCAL = :ID"));
    grava.ParamByName(QStringLiteral("LAYOUT")).SetAsString(modelo);
    grava.ParamByName(QStringLiteral("ID")).SetAsFloat(MainTable->FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsFloat());
    grava.ExecSQL();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport()
{
    const QString modelo = LoadReport();
    m_designer = CreateForm<TF_DesignerModelo>(this);
    // Frees the designer and clears m_designer on every way out, including an exception. It is
    // declared before the transaction, so it is destroyed after it and the designer outlives the
    // transaction.
    struct Libera {
        TF_DesignerModelo *&d;
        ~Libera()
        {
            d->Free();
            d = nullptr;
        }
    } libera{m_designer};
    m_designer->Edita(modelo);
    // Template names carry no Q_ prefix and ignore case: "itemnota" finds Q_ItemNota. Any other
    // name yields null.
    m_designer->Dados = [this](const QString &nome) -> Query * {
        if (nome.compare(QLatin1String("NotaFiscal"), Qt::CaseInsensitive) == 0)
            return Q_NotaFiscal;
        if (nome.compare(QLatin1String("ItemNota"), Qt::CaseInsensitive) == 0)
            return Q_ItemNota;
        if (nome.compare(QLatin1String("Imprime_Comprovante_Retencao"), Qt::CaseInsensitive) == 0)
            return Q_Imprime_Comprovante_Retencao;
        return nullptr;
    };
    m_designer->AoSalvar = [this](const QString &texto) { GravaModelo(texto); };
    m_designer->setWindowState(m_designer->windowState() | Qt::WindowMaximized);
    // The designer's saves go in one transaction, committed when it closes.
    Transaction transacao(*ppQ_Reports->GetDatabase());
    orvik::ShowModal(m_designer);
    // Reached only when the dialog returns normally; an exception from ShowModal skips the commit.
    transacao.Commit();
}
