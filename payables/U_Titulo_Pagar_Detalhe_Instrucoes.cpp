// The title editor's payment instructions: the "Modalidade Pagamento" tab,
// "Valor Carteira" and the instruction buttons.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Modal.h"
#include "payables/TituloPagarModalidade.h"
#include "payables/TituloPagarValoresRegras.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QLabel>

using namespace orvik;

// Adiciona4, Modifica4, Exclui4 and the double click on a row all test the button's enabled state
// first, so a command that Q_Titulo_ModalidadeAfterOpen has switched off cannot be reached by
// another route.
void TF_Titulo_Pagar_Detalhe::LigaModalidades()
{
    Q_Titulo_Modalidade->AfterOpen = [this](Query &) { Q_Titulo_ModalidadeAfterOpen(); };
    b_adiciona_modalidade->OnClick = [this](QObject *s) { b_adiciona_modalidadeClick(s); };
    b_modifica_modalidade->OnClick = [this](QObject *s) { b_modifica_modalidadeClick(s); };
    b_exclui_modalidade->OnClick = [this](QObject *s) { b_exclui_modalidadeClick(s); };
    Adiciona4->OnClick = [this](QObject *) {
        if (b_adiciona_modalidade->isEnabled())
            b_adiciona_modalidade->Click();
    };
    Modifica4->OnClick = [this](QObject *) {
        if (b_modifica_modalidade->isEnabled())
            b_modifica_modalidade->Click();
    };
    Exclui4->OnClick = [this](QObject *) {
        if (b_exclui_modalidade->isEnabled())
            b_exclui_modalidade->Click();
    };
    TV_Modalidade->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) {
        if (b_modifica_modalidade->isEnabled())
            Guard(this, [&] { b_modifica_modalidadeClick(TV_Modalidade); });
    };
}

// Without a list behind the editor, AtivaOuDesativa alone decides; with one, its NO_Update also
// blocks the change.
bool TF_Titulo_Pagar_Detalhe::AbertoParaAlteracao() const
{
    return AtivaOuDesativa == 1 && !(m_lista && m_lista->NO_Update);
}

// The query is closed before its parameter changes, so Open reads the rows of the current title.
// Open also fires Q_Titulo_ModalidadeAfterOpen, so each call here recomputes the wallet value and
// the buttons before the totals are reopened.
void TF_Titulo_Pagar_Detalhe::AbreModalidades()
{
    if (!MainTable || !MainTable->Active())
        return;
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Query &m = *Q_Titulo_Modalidade;
    m.Close();
    m.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    m.Open();
    if (Modalidades)
        Modalidades->AbreTotais();
}

// Works out what is still free to instruct. With a net value of 1000 and 200 settled without an
// instruction, d is 800; instructions of 500, of which 100 were rejected, give c = 800 - 500 + 100
// = 400. Adding stays enabled and the wallet value becomes 400. With no instructions c equals d.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen()
{
    Query &m = *Q_Titulo_Modalidade;
    const QString formato = QStringLiteral("##,###,##0.00");
    for (const char *nome : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                             "VALOR_OUTRAS_ENTIDADES"})
        m.FieldByName(QLatin1String(nome)).DisplayFormat = formato;
    if (!MainTable || !MainTable->Active() || !Valores)
        return;
    Query &t = *MainTable;
    const bool semInstrucoes = m.IsEmpty();
    // D: what remains to pay outside instructions; C: what no instruction covers.
    const double d = Valores->CalculaValorLiquidoTitulo() - TotalBaixadoSemModalidade().ToDouble();
    const double c = semInstrucoes ? d
                                   : d - m.FieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).AsFloat() +
                                         m.FieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).AsFloat();
    b_adiciona_modalidade->setEnabled(c > 0 && v_nota_entrada_fechado != 1);

    double carteira = t.FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsFloat();
    // A settled title, or one with instructions and nothing left in d, keeps its stored wallet
    // value and only has it displayed.
    if (t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && (semInstrucoes || d > 0)) {
        // An excess of instructions makes c negative, and the floor of zero keeps that out of the
        // title.
        carteira = std::max(semInstrucoes ? d : c, 0.0);
        // Written back only when the title was opened for change and the value moved.
        if (AbertoParaAlteracao() &&
            payables::Centavos(t.FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsFloat()) !=
                payables::Centavos(carteira)) {
            // The comparison above is in cents, so a rounding difference does not put the title in
            // edit.
            if (t.State() == DataSetState::Browse)
                t.Edit();
            t.FieldByName(QStringLiteral("VALOR_CARTEIRA")).SetAsFloat(carteira);
            Valores->Calcula_Valor_Liquido();
            // A title still being inserted takes the new value but is not saved here.
            if (t.State() == DataSetState::Edit) {
                if (m_lista && semInstrucoes)
                    m_lista->v_atualiza_modalidade = true;
                // The destructor lowers the list's flag on every way out, including an exception
                // other than AbortException, which passes through this block.
                struct Limpa {
                    TF_Titulo_Pagar *lista;
                    ~Limpa()
                    {
                        if (lista)
                            lista->v_atualiza_modalidade = false;
                    }
                } limpa{m_lista};
                // A title its own checks refuse keeps the value in edit: the check said why.
                try {
                    gravaIntermediario();
                } catch (const AbortException &) {
                    if (t.State() == DataSetState::Browse && t.Active() && !t.IsEmpty())
                        t.Edit();
                }
            }
        }
    }
    Label_ValorCarteira->setText(FormatFloat(QStringLiteral("##,###,##0.00"), carteira));
    // The beneficiary is chosen before the first instruction.
    DBEdit_Favorecido->setEnabled(semInstrucoes);
    b_Favorecido->setEnabled(semInstrucoes);
}

// Pending title changes are saved before the instruction row is created. In return mode the dialog
// works straight on the dataset, otherwise NovoRegistro runs the insertion.
void TF_Titulo_Pagar_Detalhe::b_adiciona_modalidadeClick(QObject *)
{
    if (!b_adiciona_modalidade->isEnabled())
        return;
    Query &t = *MainTable;
    if (emEdicao())
        gravaIntermediario();
    Query &m = *Q_Titulo_Modalidade;
    if (!m.Active())
        AbreModalidades();
    if (ModoDevolucao()) {
        F_Titulo_Pagar_Detalhe_Modalidade->MainTable = &m;
        m.Append();
        orvik::ShowModal(F_Titulo_Pagar_Detalhe_Modalidade);
        // A row the dialog left unposted is dropped, so the reopening below starts from a dataset
        // in browse.
        if (m.State() == DataSetState::Insert || m.State() == DataSetState::Edit)
            m.Cancel();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(m);
    }
    // The title goes back to edit before the reopening, whose AfterOpen may write the wallet
    // value.
    if (v_nota_entrada_fechado != 1 && t.State() == DataSetState::Browse && t.Active() && !t.IsEmpty())
        t.Edit();
    AbreModalidades();
}

void TF_Titulo_Pagar_Detalhe::b_modifica_modalidadeClick(QObject *)
{
    Query &t = *MainTable;
    Query &m = *Q_Titulo_Modalidade;
    if (!m.Active() || m.IsEmpty())
        return;
    // Only a title not yet inserted is saved first; one already in edit stays as it is.
    if (t.State() == DataSetState::Insert)
        gravaIntermediario();
    if (ModoDevolucao()) {
        F_Titulo_Pagar_Detalhe_Modalidade->MainTable = &m;
        m.Edit();
        orvik::ShowModal(F_Titulo_Pagar_Detalhe_Modalidade);
        if (m.State() == DataSetState::Insert || m.State() == DataSetState::Edit)
            m.Cancel();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(m);
    }
    AbreModalidades();
}

// In return mode the row is deleted from the open dataset without reopening it, so the totals are
// refreshed by the last step alone.
void TF_Titulo_Pagar_Detalhe::b_exclui_modalidadeClick(QObject *)
{
    Query &m = *Q_Titulo_Modalidade;
    if (!b_exclui_modalidade->isEnabled() || !m.Active() || m.IsEmpty())
        return;
    if (ModoDevolucao()) {
        m.Delete();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(m);
        AbreModalidades();
    }
    if (Modalidades)
        Modalidades->AbreTotais();
}
