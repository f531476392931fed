// The payable title of an advance and its receipt: "Gera Título" creates the
// title in the payable title editor, locked to what the advance gives, and
// links it to the advance once it is stored; "Modifica Título" opens the
// linked title; "Imprimir Recibo" previews the receipt the rancher signs.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "payables/C_Titulo_Pagar_Detalhe.h"
#include "payables/ListaTitulosOculta.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "purchase/ReciboAdiantamento.h"
#include "purchase/U_OrdemCompra.h"

#include <QEvent>
#include <QKeySequence>
#include <functional>

using namespace orvik;
using purchase::executa;

namespace {

// The title editor's show sets its controls by its own rules (a new title
// enables its origin and "new"); the locks of an advance's title are laid
// once it is shown, for as long as this object lives.
class TravaEditor : public QObject {
public:
    // Qt drops a destroyed object from the filter list by itself, so the locks stop being laid as
    // soon as this object leaves scope. The stored function may hold a reference to the editor, as
    // both callers' lambdas do, so the editor has to outlive this object.
    TravaEditor(QWidget *editor, std::function<void()> trava) : m_trava(std::move(trava))
    {
        editor->installEventFilter(this);
    }

protected:
    // Returning false lets the editor handle the event as usual; the filter only adds to it.
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Qt sends ShowToParent at the end of setVisible(true), after the show event itself, so
        // the locks land on top of whatever the editor set while handling its show.
        if (e->type() == QEvent::ShowToParent)
            m_trava();
        return false;
    }

private:
    std::function<void()> m_trava;
};

} // namespace

// The advance's title key decides the path: null creates a title, a value opens the one it names.
// geraTituloAdiantamento writes that key and reloads the advances, so the next click on the same
// advance opens the title instead of creating a second one.
void TF_OrdemCompraDetalhe::SpeedButton7Click(QObject *)
{
    if (!Lista->VerificaSituacao(false))
        return;
    if (Q_Adiantamento->IsEmpty())
        return;
    if (Q_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull())
        geraTituloAdiantamento();
    else
        abreTituloAdiantamento();
}

// Fills a new title in a hidden list, lets the user finish it in the modal editor, and touches the
// advance only after the title is found in the database. Cancelling the editor therefore leaves
// the advance unlinked.
void TF_OrdemCompraDetalhe::geraTituloAdiantamento()
{
    Query &a = *Q_Adiantamento;
    // An entity may have several supplier rows; the lowest code is taken. With none, the null
    // result becomes 0, which is tested further down as "no supplier".
    const double fornecedor = SelectValue("SELECT /*PRG# 3380*/ codigo_fornecedor FROM orvik_mat.fornecedor "
                                          "WHERE id_entidade = :entidade ORDER BY codigo_fornecedor LIMIT 1",
                                          {{"entidade", numero("ID_ENTIDADE_PROPRIETARIO")}})
                                  .toDouble();
    const QVariant especie = a.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value();
    // Checked before the insert starts, so a refusal leaves no half-filled title behind. A null
    // kind matches no row in SQL and is refused with the same message.
    if (SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_fin.especie_titulo_usuario "
                    "WHERE usuario = UPPER(TRIM(:usuario)) AND id_especie_titulo = :especie",
                    {{"usuario", RetornaUsuarioBanco()}, {"especie", especie}})
            .isNull()) {
        MessageDlg(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::mtWarning,
                   mbOK);
        return;
    }
    // Kept in a variable because the link update needs it after the editor closes and Locate needs
    // it after the advances are reloaded.
    const QVariant adiantamento = a.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value();

    payables::ListaTitulosOculta lista(this);
    Query &t = lista.NovoTitulo();
    t.FieldByName("CODIGO_EMPRESA").SetAsFloat(numero("Empresa"));
    t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(a.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
    const auto razaoSocial = [](const QVariant &codigo) {
        return SelectValue("SELECT /*PRG# 3380*/ razao_social FROM orvik_mat.fornecedor WHERE codigo_fornecedor = :c",
                           {{"c", codigo}});
    };
    if (fornecedor != 0) {
        t.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(fornecedor);
        t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(razaoSocial(fornecedor));
    }
    t.FieldByName("DATA_EMISSAO").SetValue(RetornaDataHoraServidor());
    t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(a.FieldByName("Data Pagamento").Value());
    t.FieldByName("DATA_VENCIMENTO").SetValue(a.FieldByName("Data Pagamento").Value());
    t.FieldByName("CODIGO_INDICE").SetAsFloat(1);
    t.FieldByName("ORIGEM").SetAsString(QStringLiteral("A"));
    t.FieldByName("VALOR").SetValue(a.FieldByName("Valor").Value());
    // numero gives a double, and QString::number would print a large one with an exponent: 1234567
    // would come out as "1.23457e+06". The cast to qint64 gives "1234567".
    t.FieldByName("NUMERO_TITULO").SetAsString(QString::number(qint64(numero("Número Ordem Compra"))));
    t.FieldByName("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
    t.FieldByName("CODIGO_EMPENHO").SetValue(a.FieldByName("CODIGO_EMPENHO").Value());
    t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    // Only a loaded parameter equal to 1 makes the title start as not approved (0). Another value,
    // or a parameter query that is closed or empty, gives 1.
    const bool aprovacao = Lista->Q_Parametros->Active() && !Lista->Q_Parametros->IsEmpty() &&
                           Lista->Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() == 1;
    t.FieldByName("COMPRA_GADO_APROVADA").SetAsInteger(aprovacao ? 0 : 1);
    const QVariantMap descricao =
        SelectRow("SELECT /*PRG# 3380*/ descricao, codigo_especie FROM orvik_fin.especie_titulo "
                  "WHERE sequencial_especie_titulo = :especie",
                  {{"especie", especie}});
    t.FieldByName("DESCRICAO_ESPECIE_TITULO").SetValue(descricao.value("DESCRICAO"));
    t.FieldByName("CODIGO_ESPECIE").SetValue(descricao.value("CODIGO_ESPECIE"));
    // Read again from the code the title now holds, so the name agrees with it; without a code the
    // lookup finds nothing and the name is null.
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(razaoSocial(t.FieldByName("CODIGO_FORNECEDOR").Value()));

    TF_Titulo_Pagar_Detalhe &editor = *F_Titulo_Pagar_Detalhe;
    editor.AtivaOuDesativa = 1;
    const auto trava = [&editor] {
        editor.RG_Origem->setReadOnly(true);
        editor.RG_Origem->setEnabled(false);
        editor.DBEdit2->setEnabled(false);
        editor.b_Fornecedor->setEnabled(false);
        editor.B_Novo->setEnabled(false);
        editor.Novo1->setEnabled(false);
        editor.DBEdit7->setReadOnly(true);
    };
    // Laid once before the editor shows and again by the filter afterwards, because the show can
    // undo the first pass.
    trava();
    {
        // The block ends the filter together with the modal run, so a later show of this shared
        // editor from elsewhere does not get these locks from it.
        TravaEditor travas(&editor, trava);
        orvik::ShowModal(&editor);
    }

    // The link only for the title this insert stored (the list's current row
    // after a cancel may be another title).
    const qint64 chave = lista->TituloInserido;
    // Zero means nothing was inserted. A key that is not zero must still be found in the table,
    // otherwise the advance would point to a title that does not exist.
    if (chave == 0 || SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = :titulo",
                                      {{"titulo", chave}})
                              .isNull())
        return;
    {
        // The link on the advance and the one on the title are committed together.
        Transaction tx(*header().GetDatabase());
        executa("UPDATE /*PRG# 3380*/ orvik_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = :titulo "
                "WHERE id_adiantamento_compra_gado = :adiantamento",
                {{"titulo", chave}, {"adiantamento", adiantamento}});
        // If a supplier advance already refers to this title, its lowest id is written back on the
        // title, so the two rows point at each other. Without one the title stays as it is.
        const QVariant fornecedorAdiantado =
            SelectValue("SELECT /*PRG# 3380*/ id_adiantamento_fornecedor FROM orvik_fin.adiantamento_fornecedor "
                        "WHERE sequencial_titulo_pagar = :titulo ORDER BY id_adiantamento_fornecedor LIMIT 1",
                        {{"titulo", chave}});
        if (!fornecedorAdiantado.isNull())
            executa("UPDATE /*PRG# 3380*/ orvik_fin.titulo_pagar SET id_adiantamento_fornecedor = :adiantamento "
                    "WHERE sequencial_titulo_pagar = :titulo",
                    {{"adiantamento", fornecedorAdiantado}, {"titulo", chave}});
        tx.Commit();
    }
    // The reload brings in the new title key, and Locate returns to the advance the user was on.
    Ativa_Adiantamento();
    a.Locate("ID_ADIANTAMENTO_COMPRA_GADO", adiantamento);
}

// The advance must have a title key, which SpeedButton7Click has already tested. The hidden list
// is placed on that title and its own change button opens the editor, so the title is changed
// through the list's usual path.
void TF_OrdemCompraDetalhe::abreTituloAdiantamento()
{
    payables::ListaTitulosOculta lista(this);
    if (!lista.AbreNoTitulo(qint64(Q_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat()))) {
        MessageDlg(tr("Usuário não possui direitos para alterar este vencimento !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    TF_Titulo_Pagar_Detalhe &editor = *F_Titulo_Pagar_Detalhe;
    // "New" is taken away as a button, as Novo1 and as a shortcut key, so that another title
    // cannot be started from an editor opened for this one.
    const auto trava = [&editor] {
        editor.B_Novo->setText(QString());
        editor.B_Novo->setVisible(false);
        editor.Novo1->setVisible(false);
        editor.Novo1->setEnabled(false);
        editor.Novo1->setShortcut(QKeySequence());
        editor.RG_Origem->setReadOnly(true);
    };
    trava();
    // Has to exist before the click that opens the editor, or the show would pass without the
    // locks being laid again.
    TravaEditor travas(&editor, trava);
    lista->B_Altera->Click();
}

void TF_OrdemCompraDetalhe::SpeedButton8Click(QObject *)
{
    if (Q_Adiantamento->IsEmpty())
        return;
    // Closed and reopened with the order's company, so the receipt does not print the data of a
    // company loaded earlier.
    Q_Empresa->Close();
    Q_Empresa->ParamByName("CODIGO_EMPRESA").SetAsFloat(numero("Empresa"));
    Q_Empresa->Open();
    // The receipt routine is held as a function that may be empty; in that case the click ends
    // without a preview.
    const purchase::ImprimeReciboAdiantamento &imprime = purchase::ReciboAdiantamento();
    if (imprime)
        imprime(this, header(), *Q_Empresa, *Q_Adiantamento);
}
