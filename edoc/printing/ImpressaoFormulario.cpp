/*
 * Prints a selection of notes one after another and marks each as printed in the database. The
 * selection and the first number are checked before a query opens; then a note's rows are loaded,
 * its layout text becomes a report over those rows, and the report goes to the caller's callback.
 * The queries are shared by the whole loop, so the callback must finish with a report before it
 * returns.
 */
#include "edoc/printing/ImpressaoFormulario.h"

#include "edoc/printing/ModeloRelatorio.h"
#include "edoc/printing/NotaPreImpressa.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/report/Report.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>

namespace orvik::edoc {

namespace {

// The texts of this unit, under the "ImpressaoFormulario" context of its catalog.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(ImpressaoFormulario)
};

// Commits before returning. A database error is thrown again with a prefix in front of its
// message, which ends the caller's loop.
void SetaNotaImpressa(Database &db, double idNotaFiscal)
{
    try {
        Transaction t(db);
        Query q;
        q.SQL.SetText(QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsFloat(idNotaFiscal);
        q.ExecSQL();
        t.Commit();
    } catch (const Error &e) {
        throw Error(Textos::tr("Problemas ao setar a situação da Nota para Impressa! \r") + e.Message());
    }
}

} // namespace

// Shows only the first failure, testing for an empty list, then size, then state: 50 notes pass,
// 51 do not. Abort must not return, because ImprimeNotasFormulario takes the first element right
// after this call.
void VerificaSelecaoImpressaoNota(const QList<NotaFormulario> &notas)
{
    QString mensagem;
    if (notas.isEmpty())
        mensagem = Textos::tr("Atenção! Selecione uma nota para prosseguir! ");
    else if (notas.size() > 50)
        mensagem = Textos::tr("Atenção! Envio não permitido, selecione no máximo 50 Notas");
    else
        for (const NotaFormulario &n : notas)
            if (n.situacao != QLatin1String("D")) {
                mensagem = Textos::tr("Atenção! Somente é permitido imprimir Notas em Digitação!");
                break;
            }
    if (!mensagem.isEmpty()) {
        MessageDlg(mensagem, MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

int ImprimeNotasFormulario(QWidget *janela, const QList<NotaFormulario> &notas, const ImprimeRelatorio &imprime)
{
    VerificaSelecaoImpressaoNota(notas);
    Abridores().SetCustomForm(QStringLiteral("Custom"), 18, 18);
    if (!Abridores().ValidaNumeroNota(janela, notas.first().numero))
        return 0;
    Query nota, itens, layout;
    nota.setObjectName(QStringLiteral("Q_NotaFiscal"));
    itens.setObjectName(QStringLiteral("Q_ItemNota"));
    nota.SQL.SetText(SqlNotaFiscalPreImpressa());
    itens.SQL.SetText(SqlItemNotaPreImpressa());
    layout.SQL.SetText(QStringLiteral("SELECT DESCRICAO, LAYOUT FROM ORVIK_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :ID"));
    // Resolves data names without regard to case; another name gives null. It captures local
    // queries by reference, so it must not be used after this function ends.
    const FonteDados dados = [&](const QString &nome) -> Query * {
        if (nome.compare(QLatin1String("NotaFiscal"), Qt::CaseInsensitive) == 0)
            return &nota;
        if (nome.compare(QLatin1String("ItemNota"), Qt::CaseInsensitive) == 0)
            return &itens;
        return nullptr;
    };
    int impressas = 0;
    for (const NotaFormulario &n : notas) {
        for (Query *q : {&nota, &itens}) {
            q->Close();
            q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(n.idNotaFiscal);
            q->Open();
        }
        const double idLayout = nota.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsFloat();
        layout.Close();
        layout.ParamByName(QStringLiteral("ID")).SetAsFloat(idLayout);
        layout.Open();
        // An id of zero or less, a missing row and a null LAYOUT all count as no layout. If the
        // third of five notes stops here, the result is 2.
        if (idLayout <= 0 || layout.IsEmpty() || layout.FieldByName(QStringLiteral("LAYOUT")).IsNull()) {
            MessageDlg(Textos::tr("Layout não cadastrado na Categoria %1! Por favor, verifique!")
                           .arg(nota.FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString()),
                       MsgDlgType::mtError, mbOK);
            break;
        }
        std::unique_ptr<report::Report> r = LeModeloRelatorio(layout.FieldByName(QStringLiteral("LAYOUT")).AsString(), dados);
        if (r->ReportTitle.isEmpty())
            r->ReportTitle = layout.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        imprime(*r);
        // Runs only after `imprime` returns, so a note whose printing throws keeps its state.
        SetaNotaImpressa(*nota.GetDatabase(), n.idNotaFiscal);
        ++impressas;
    }
    return impressas;
}

} // namespace orvik::edoc
