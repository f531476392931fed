/*
 * Lists the advance titles for one CGC and company and binds the selected ones to an entry note.
 * Abre loads the list and tells whether it has rows; B_AdicionaClick binds inside one transaction,
 * reloads the list and then notifies through AposVincular, if set. sequencial_nota_entrada must
 * hold the note before the button is used.
 */
#include "notes_in/U_NotaEntradaDetalheTituloAdiantamento.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"

using namespace orvik;

TF_NotaEntradaDetalheTituloAdiantamento::TF_NotaEntradaDetalheTituloAdiantamento(QWidget *owner)
    : TCF_NotaEntradaDetalheTituloAdiantamento(owner)
{
    B_Adiciona->OnClick = [this](QObject *s) { B_AdicionaClick(s); };
    Q_Titulo_Adiantamento->AfterOpen = [](Query &q) {
        for (const char *c : {"VALOR", "VALOR_ABERTO", "ressarcimento_Aberto"})
            q.FieldByName(c).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
}

bool TF_NotaEntradaDetalheTituloAdiantamento::Abre(const QVariant &cgc, const QVariant &empresa)
{
    // Kept so that the list can be reloaded with the same filter after binding.
    m_cgc = cgc;
    m_empresa = empresa;
    Query &q = *Q_Titulo_Adiantamento;
    q.Close();
    q.ParamByName("CGC").SetValue(cgc);
    q.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    q.Open();
    return !q.IsEmpty();
}

void TF_NotaEntradaDetalheTituloAdiantamento::B_AdicionaClick(QObject *)
{
    const QList<int> linhas = DBGrid1->SelectedRows();
    if (linhas.isEmpty()) {
        MessageDlg(tr("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), MsgDlgType::mtError, mbOK);
        if (DBGrid1->isVisible())
            DBGrid1->setFocus();
        Abort();
    }
    Query &q = *Q_Titulo_Adiantamento;
    QList<QVariant> titulos;
    // The keys are collected first because SetRecNo moves the query's cursor; the binding loop
    // then depends on no row position.
    for (int recno : linhas) {
        q.SetRecNo(recno);
        titulos << q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    }
    // All the selected titles or none; a title another user bound meanwhile is refused.
    {
        Transaction t(*q.GetDatabase());
        Query u;
        u.SQL.SetText("SELECT PKG_TITULO_PAGAR.VINCULA_ADIANTAMENTO(:TITULO, :NOTA)");
        // An exception in one call leaves the block before Commit, so titles bound earlier in the
        // loop are not committed.
        for (const QVariant &titulo : titulos) {
            u.ParamByName("NOTA").SetValue(sequencial_nota_entrada);
            u.ParamByName("TITULO").SetValue(titulo);
            u.ExecSQL();
        }
        t.Commit();
    }
    Abre(m_cgc, m_empresa);
    if (AposVincular)
        AposVincular();
}
