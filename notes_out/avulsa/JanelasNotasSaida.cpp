/*
 * Answers the settlement's requests for an outgoing note with a standalone-note list that is
 * created hidden and narrowed to one note, while the incoming-note requests go on to the wrapped
 * object. The list is an ordinary TF_Nota_Avulsa, so its filter, status rules and editor apply
 * unchanged. The window object keeps the note's key and uses it for the taxation queries,
 * independent of the list's current row.
 */
#include "notes_out/avulsa/JanelasNotasSaida.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

namespace notes_out::avulsa {

JanelaNotaAvulsa::JanelaNotaAvulsa(QWidget *owner, double empresa, double nota, bool emEmissao) : m_nota(nota)
{
    m_lista = orvik::CreateForm<TF_Nota_Avulsa>(owner);
    m_lista->Q_Empresa->Close();
    m_lista->Q_Empresa->Open();
    // The company and the boxes have to be set before Q_Nota_Saida opens, because the list's
    // BeforeOpen handler reads them to bind its filter.
    m_lista->combo_empresas->SetKeyValue(empresa);
    m_lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa);
    m_lista->LeConfiguracaoNFe(int(empresa));
    m_lista->CkbAbertas->SetChecked(true);
    m_lista->CkbDivergentes->SetChecked(true);
    m_lista->CkbEmEmissao->SetChecked(emEmissao);
    // An issued return note is shown too (read-only); a cancelled one is not found.
    m_lista->CkbEmitidas->SetChecked(true);
    orvik::Query &q = *m_lista->Q_Nota_Saida;
    q.Close();
    // The list's own statement becomes an inner select, so its filters still apply and the outer
    // condition leaves one note. The new parameter exists only in the wrapped text, hence SetText
    // before ParamByName.
    q.SQL.SetText(QStringLiteral("select * from (") + q.SQL.Text() +
                  QStringLiteral(") NOTA where sequencial_nota_saida = :sequencial_nota_saida"));
    q.ParamByName("sequencial_nota_saida").SetValue(nota);
    q.Open();
}

JanelaNotaAvulsa::~JanelaNotaAvulsa()
{
    if (m_lista)
        m_lista->Free();
}

QWidget *JanelaNotaAvulsa::Janela() { return m_lista; }

// Goes through the button, so the status rules of B_AlteraClick decide how the note opens.
void JanelaNotaAvulsa::Altera() { m_lista->B_Altera->Click(); }

// Reads the rows afresh at each call, so a call after GeraTributacao counts what that one stored.
int JanelaNotaAvulsa::Tributacao()
{
    orvik::Query &t = *m_lista->Detalhe()->Q_Tributacao;
    t.Close();
    t.ParamByName("sequencial_nota_saida").SetValue(m_nota);
    t.Open();
    return t.RecordCount();
}

void JanelaNotaAvulsa::GeraTributacao()
{
    orvik::Query &g = *m_lista->Detalhe()->Q_Gera_Tributacao;
    orvik::Database &db = *m_lista->Q_Nota_Saida->GetDatabase();
    orvik::Transaction tx(db);
    g.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(m_nota);
    g.ExecSQL();
    // Reached only when ExecSQL did not throw.
    tx.Commit();
}

// Takes ownership of `base`, which must not be null: NotaEntrada and GerarNFe call it without a
// test.
JanelasNotasComSaida::JanelasNotasComSaida(std::unique_ptr<settlement::JanelasNotas> base) : m_base(std::move(base)) {}

std::unique_ptr<settlement::JanelaNotaEntrada> JanelasNotasComSaida::NotaEntrada(QWidget *owner, double empresa,
                                                                                 double nota, double numero)
{
    return m_base->NotaEntrada(owner, empresa, nota, numero);
}

void JanelasNotasComSaida::GerarNFe(QWidget *owner, const QList<double> &notas, int quantidade, int funcaoEmissor,
                                    double primeira, const QString &tipo)
{
    m_base->GerarNFe(owner, notas, quantidade, funcaoEmissor, primeira, tipo);
}

std::unique_ptr<settlement::JanelaNotaSaida> JanelasNotasComSaida::NotaSaida(QWidget *owner, double empresa,
                                                                             double nota, bool emEmissao)
{
    return std::make_unique<JanelaNotaAvulsa>(owner, empresa, nota, emEmissao);
}

} // namespace notes_out::avulsa
