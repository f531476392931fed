/*
 * Drives the entry of one advance of a purchase order, editing the row held by the order editor's
 * Q_Adiantamento and keeping no copy of it. Search buttons and field exits write codes into that
 * row, then look up the matching names, so a code and its description travel together. Each write
 * outside the save first makes sure the row is in insert or edit state. Saving runs the pending
 * exits, checks the payee's account, and lets the inherited save run inside a transaction with a
 * hook for the supplier's bank data. Printing builds a report from the same row and from the
 * order's header row.
 */
#include "purchase/U_OrdemCompraAdiantamento.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QApplication>
#include <QLabel>

using namespace orvik;

namespace {

// Insert counts as editing too, so a new row is not sent through Edit() when a handler writes to
// it.
bool editando(const Query &q)
{
    return q.State() == DataSetState::Insert || q.State() == DataSetState::Edit;
}

// Called before a handler's field writes. It does nothing when the row is already in insert or
// edit, so handlers that call one another can each call it.
void edita(Query &q)
{
    if (!editando(q))
        q.Edit();
}

// The rancher's active accounts, then the bank data of the rancher's supplier
// row when no account of the rancher holds it; numbered.
const char *const kContasConhecidas = R"SQL(SELECT /*PRG# 3380*/ ROW_NUMBER() OVER (ORDER BY l.ordem, l.chave) AS "Seq",
       l."Banco", l."Descrição", l."Agência", l."Dígito Agência", l."Conta", l."Dígito Conta", l."Favorecido",
       l."CNPJ/CPF", l."Código Favorecido", l."Tipo Conta", l."Tipo Pessoa"
FROM (SELECT c.codigo_banco AS "Banco", b.nome AS "Descrição", c.agencia AS "Agência",
             c.digito_agencia AS "Dígito Agência", c.conta AS "Conta", c.digito_conta AS "Dígito Conta",
             c.nome AS "Favorecido", en.cpf_cnpj AS "CNPJ/CPF", c.id_entidade AS "Código Favorecido",
             CAST(c.tipo_conta AS varchar(2)) AS "Tipo Conta", c.tipo_pessoa_favorecido AS "Tipo Pessoa", 1 AS ordem,
             c.id_conta_corrente_entidade AS chave
      FROM orvik_fin.conta_corrente_entidade c
      JOIN orvik_ven.entidade en ON en.id_entidade = c.id_entidade
      LEFT JOIN orvik_fin.banco b ON b.codigo_banco = c.codigo_banco
      WHERE c.id_entidade = :ENTIDADE AND NVL(c.ativa, 1) = 1
      UNION ALL
      SELECT f.codigo_banco, b.nome, f.codigo_agencia, f.digito_agencia, f.conta_corrente_fornecedor,
             f.digito_conta_corrente, f.razao_social, f.cgc, f.id_entidade, f.tipo_conta, 'J', 2, 0
      FROM orvik_mat.fornecedor f
      LEFT JOIN orvik_fin.banco b ON b.codigo_banco = f.codigo_banco
      WHERE f.id_entidade = :ENTIDADE AND f.codigo_banco IS NOT NULL
        AND )SQL";

// The constant stops right after "AND ", so it is valid SQL only once the supplier condition and
// the closing ") l" are added here. Accounts get ordem 1 and the supplier row ordem 2: with
// accounts 7 and 9 and a supplier row that qualifies, Seq is 1 for account 7, 2 for account 9 and
// 3 for the supplier.
QString contasConhecidas()
{
    return QString::fromUtf8(kContasConhecidas) + purchase::FornecedorSemConta() + ") l";
}

} // namespace

// The base class binds the controls to the editor's data source, so the editor must outlive the
// dialog. The lambdas call virtual methods through this, so an override in a derived class is the
// one that runs.
TF_OrdemCompraAdiantamento::TF_OrdemCompraAdiantamento(TF_OrdemCompraDetalhe *editor)
    : TCF_OrdemCompraAdiantamento(editor, editor->DS_Adiantamento), Editor(editor)
{
    DBComboBox1->OnExit = [this](QObject *s) { DBComboBox1Exit(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    DBEdit3->OnExit = [this](QObject *s) { DBEdit3Exit(s); };
    DBEdit6->OnExit = [this](QObject *s) { DBEdit6Exit(s); };
    DBEdit7->OnExit = [this](QObject *s) { DBEdit7Exit(s); };
    rdgTipoFavorecido->OnClick = [this](QObject *s) { rdgTipoFavorecidoClick(s); };
    B_Imprimir->OnClick = [this](QObject *s) { B_ImprimirClick(s); };
}

// Returns the editor's own query, not a copy: what a handler writes here is at once visible to the
// editor.
Query &TF_OrdemCompraAdiantamento::adiantamento() const
{
    return *Editor->Q_Adiantamento;
}

// Entity id of the order's owner, taken from the header row the order list is standing on. Account
// searches, the inactive account check and the supplier update all use it as their key.
double TF_OrdemCompraAdiantamento::rancher() const
{
    return Editor->Lista->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat();
}

// Gives a null value when nothing is chosen and the species list is closed or empty, so a caller
// has to allow for null.
QVariant TF_OrdemCompraAdiantamento::EspecieEscolhida() const
{
    if (!DBLookupComboBox1->KeyValue().isNull())
        return DBLookupComboBox1->KeyValue();
    Query &e = *Q_Especie_Titulo;
    if (!e.Active() || e.IsEmpty())
        return {};
    // Moves the cursor of the species query to its first row; the row it stood on before is not
    // restored.
    e.First();
    return e.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value();
}

void TF_OrdemCompraAdiantamento::FormShow(QObject *Sender)
{
    TCF_OrdemCompraAdiantamento::FormShow(Sender);
    Query &q = adiantamento();
    // The list depends on the user, so the query is closed, given its parameter and opened again
    // at each show. This has to come before SetKeyValue below, which picks a row from that list.
    Q_Especie_Titulo->Close();
    Q_Especie_Titulo->ParamByName("USUARIO").SetAsString(RetornaUsuarioBanco());
    Q_Especie_Titulo->Open();
    const bool alteracao = q.State() == DataSetState::Edit;
    // A new advance starts with no species chosen, which is the case where EspecieEscolhida falls
    // back to the first of the list.
    DBLookupComboBox1->SetKeyValue(alteracao ? q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value() : QVariant());
    // The company can be set only while the advance is new. Its edit and its search button are
    // switched together, or one would remain a way round the other. Printing is the reverse: it
    // needs an advance that already exists.
    DBEdit7->setEnabled(!alteracao);
    SpeedButton2->setEnabled(!alteracao);
    B_Imprimir->setEnabled(alteracao);
    plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
    lblEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    AtivaTipoFavorecido();
}

// The radio group has priority over the row: its value is used when an item is selected, and the
// stored person type only when ItemIndex is negative, meaning no selection.
void TF_OrdemCompraAdiantamento::AtivaTipoFavorecido()
{
    Query &q = adiantamento();
    purchase::AtivaTipoFavorecido(q,
                                  rdgTipoFavorecido->ItemIndex() >= 0 ? rdgTipoFavorecido->Value()
                                                                      : q.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(),
                                  Campos, lblCnpjCpf);
}

void TF_OrdemCompraAdiantamento::rdgTipoFavorecidoClick(QObject *)
{
    AtivaTipoFavorecido();
}

// Leaving the kind can fill two independent groups of fields, and neither replaces what was typed.
void TF_OrdemCompraAdiantamento::DBComboBox1Exit(QObject *)
{
    Query &q = adiantamento();
    const auto vazio = [&q](const char *campo) { return q.FieldByName(campo).AsString().trimmed().isEmpty(); };
    // All four fields must be blank, spaces included. If just the bank is filled, for example, the
    // whole group is left alone, so that one account's data is not mixed with another's.
    if (vazio("Favorecido") && vazio("Banco") && vazio("Agência") && vazio("Conta Corrente")) {
        // Among several accounts of the same kind, the one with the lowest id is taken. The kind
        // is the text of the combo, compared as it stands with the account's tipo.
        const QVariantMap conta = SelectRow("SELECT /*PRG# 3380*/ nome, codigo_banco, agencia, conta "
                                            "FROM orvik_fin.conta_corrente_entidade WHERE id_entidade = :entidade "
                                            "AND tipo = :tipo ORDER BY id_conta_corrente_entidade LIMIT 1",
                                            {{"entidade", rancher()}, {"tipo", q.FieldByName("Tipo").AsString()}});
        edita(q);
        // The result is read by upper-case column names. When no account matches, the map has no
        // such keys and value() gives null, so the four fields simply stay empty.
        q.FieldByName("Favorecido").SetValue(conta.value("NOME"));
        q.FieldByName("Banco").SetValue(conta.value("CODIGO_BANCO"));
        q.FieldByName("Agência").SetValue(conta.value("AGENCIA"));
        q.FieldByName("Conta Corrente").SetValue(conta.value("CONTA"));
    }
    // A value already entered is kept; null is the test, so a typed zero also counts as entered
    // and prevents the calculation.
    if (q.FieldByName("Tipo").AsString() == QLatin1String("ICMS COMPRA") && q.FieldByName("Valor").IsNull()) {
        Query &t = *Editor->Lista->MainTable;
        const QVariantMap icms = SelectRow(
            "SELECT /*PRG# 3380*/ pkg_adiantamento_compra_gado.valor_adiantamento_icms(:ordem) AS valor, "
            "(SELECT empenho_adiantamento_icms FROM orvik_pec.parametros WHERE codigo_empresa = :empresa) AS empenho "
            "FROM DUAL",
            {{"ordem", t.FieldByName("Número Ordem Compra").AsFloat()}, {"empresa", t.FieldByName("Empresa").AsFloat()}});
        edita(q);
        q.FieldByName("Valor").SetValue(icms.value("VALOR"));
        q.FieldByName("CODIGO_EMPENHO").SetValue(icms.value("EMPENHO"));
        // Setting the field from code does not pass through the edit, so the exit handler is
        // called by hand to bring the description in line with the new commitment code.
        DBEdit6Exit(DBEdit6);
    }
}

// A cancelled search returns null and leaves the row untouched, without even putting it into edit.
void TF_OrdemCompraAdiantamento::SpeedButton12Click(QObject *)
{
    const QVariant banco = purchase::PesquisaBanco();
    if (banco.isNull())
        return;
    edita(adiantamento());
    adiantamento().FieldByName("Banco").SetValue(banco);
    // The bank code must already be in the row here, because the exit handler works on the row and
    // not on an argument.
    DBEdit3Exit(DBEdit3);
}

void TF_OrdemCompraAdiantamento::DBEdit3Exit(QObject *)
{
    purchase::SaiBanco(adiantamento(), Campos);
}

// Offers commitments from one of two sources. With a unified chart of accounts they come from
// ledger accounts of the company, or of companies it is a branch of, that have no children.
// Otherwise they come from the cost objects assigned to the employee whose username matches the
// database user, ignoring case and outer spaces.
void TF_OrdemCompraAdiantamento::SpeedButton1Click(QObject *)
{
    const QVariantMap valores{{"EMPRESA", Editor->Lista->MainTable->FieldByName("Empresa").AsFloat()},
                              {"USUARIO", RetornaUsuarioBanco()}};
    // Both statements name :EMPRESA and :USUARIO, so one parameter map serves either. In the
    // first, ":USUARIO IS NOT NULL" filters nothing for a known user and just gives the parameter
    // a use.
    const QString sql =
        plano_contas_unificado != 0
            ? "SELECT /*PRG# 3380*/ DISTINCT e.descricao AS \"Descrição\", e.codigo_empenho AS \"Código Conta Contábil\" "
              "FROM orvik_ger.empenho e JOIN orvik_fis.conta_contabil c ON c.conta = e.codigo_empenho "
              "WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND (c.codigo_empresa = :EMPRESA OR "
              "c.codigo_empresa IN (SELECT codigo_empresa FROM orvik_fis.filial WHERE codigo_empresa_filial = :EMPRESA)) "
              "AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 AND :USUARIO IS NOT NULL"
            : "SELECT /*PRG# 3380*/ DISTINCT e.descricao AS \"Descrição\", e.codigo_empenho AS \"Código Empenho\" "
              "FROM orvik_ger.empenho_conta ec "
              "JOIN orvik_ger.objeto_custo_funcionario o ON o.codigo_objeto_custo = ec.codigo_objeto_custo "
              "JOIN orvik_rh.funcionario f ON f.codigo_funcionario = o.codigo_funcionario "
              "AND UPPER(TRIM(f.username)) = UPPER(TRIM(:USUARIO)) "
              "JOIN orvik_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho AND e.ativo = 1 "
              "AND e.tipo_empenho_financeiro = 1 "
              "JOIN orvik_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "
              "WHERE ec.codigo_empresa = :EMPRESA";
    // The code is the second column in both statements, hence the 2 here, where the company search
    // below has its code first and passes 1. Changing the column order means changing these
    // positions.
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch, "", valores);
    if (codigo.isNull())
        return;
    edita(adiantamento());
    adiantamento().FieldByName("CODIGO_EMPENHO").SetValue(codigo);
    DBEdit6Exit(DBEdit6);
}

// Keeps DESCRICAO_EMPENHO in step with CODIGO_EMPENHO. An empty code gives a null description
// without a query, so clearing the code clears the text too.
void TF_OrdemCompraAdiantamento::DBEdit6Exit(QObject *)
{
    Query &q = adiantamento();
    const QVariant descricao =
        q.FieldByName("CODIGO_EMPENHO").IsNull()
            ? QVariant()
            : SelectValue("SELECT /*PRG# 3380*/ descricao FROM orvik_ger.empenho WHERE codigo_empenho = :codigo",
                          {{"codigo", q.FieldByName("CODIGO_EMPENHO").AsFloat()}});
    // Without this test, merely tabbing through the field would put an untouched row into edit. It
    // also spares the write when the description is already right.
    if (q.FieldByName("DESCRICAO_EMPENHO").Value() == descricao)
        return;
    edita(q);
    q.FieldByName("DESCRICAO_EMPENHO").SetValue(descricao);
}

void TF_OrdemCompraAdiantamento::SpeedButton2Click(QObject *)
{
    const QVariant codigo = F_PesquisaGlobal5->Open("SELECT /*PRG# 3380*/ codigo_empresa AS \"Código\", "
                                                    "razao_social AS \"Razão Social\" FROM orvik_fis.empresa "
                                                    "ORDER BY codigo_empresa",
                                                    1, 2, 3, pgWordSearch, "");
    if (codigo.isNull())
        return;
    edita(adiantamento());
    adiantamento().FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(codigo);
    DBEdit7Exit(DBEdit7);
}

// Works as DBEdit6Exit does, for the company code and its legal name: null code gives null name,
// and an unchanged name leaves the row's state alone.
void TF_OrdemCompraAdiantamento::DBEdit7Exit(QObject *)
{
    Query &q = adiantamento();
    const QVariant nome =
        q.FieldByName("CODIGO_EMPRESA_LOCAL").IsNull()
            ? QVariant()
            : SelectValue("SELECT /*PRG# 3380*/ razao_social FROM orvik_fis.empresa WHERE codigo_empresa = :codigo",
                          {{"codigo", q.FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat()}});
    if (q.FieldByName("RAZAO_SOCIAL_EMPRESA").Value() == nome)
        return;
    edita(q);
    q.FieldByName("RAZAO_SOCIAL_EMPRESA").SetValue(nome);
}

// The search returns just the Seq of the chosen entry, so the same numbered query is run again to
// fetch its other columns. Both runs must use the same text and the same entity, or the number
// would point to a different account.
void TF_OrdemCompraAdiantamento::SpeedButton3Click(QObject *)
{
    const QVariantMap entidade{{"ENTIDADE", rancher()}};
    const QVariant seq = F_PesquisaGlobal5->Open(contasConhecidas(), 1, 2, 3, pgWordSearch, "", entidade);
    if (seq.isNull())
        return;
    QVariantMap params = entidade;
    params.insert("SEQ", seq);
    const QVariantMap c = SelectRow(QString("SELECT * FROM (%1) escolhida WHERE \"Seq\" = :SEQ").arg(contasConhecidas()),
                                    params);
    // No row bears that number any more, so the advance is left as it was.
    if (c.isEmpty())
        return;
    Query &q = adiantamento();
    edita(q);
    q.FieldByName("Favorecido").SetValue(c.value("FAVORECIDO"));
    q.FieldByName("CNPJ_CPF_FAVORECIDO").SetValue(c.value("CNPJ/CPF"));
    q.FieldByName("Banco").SetValue(c.value("BANCO"));
    // The bank goes in first and its exit handler runs at once, before the branch and account are
    // written, so these end up with the values of the chosen entry.
    DBEdit3Exit(DBEdit3);
    q.FieldByName("Agência").SetValue(c.value("AGÊNCIA"));
    q.FieldByName("DIGITO_AGENCIA").SetValue(c.value("DÍGITO AGÊNCIA"));
    q.FieldByName("Conta Corrente").SetValue(c.value("CONTA"));
    q.FieldByName("DIGITO_CONTA_CORRENTE").SetValue(c.value("DÍGITO CONTA"));
    q.FieldByName("TIPO_CONTA").SetValue(c.value("TIPO CONTA"));
    q.FieldByName("TIPO_PESSOA_FAVORECIDO").SetValue(c.value("TIPO PESSOA"));
    q.FieldByName("CNPJ_CPF_FAVORECIDO").EditMask =
        purchase::RetornaMascaraCnpjCpf(c.value("CÓDIGO FAVORECIDO").toDouble());
}

void TF_OrdemCompraAdiantamento::B_GravaClick(QObject *Sender)
{
    Query &q = adiantamento();
    // Has to run before the row is read: the exit handlers of this dialog still write to it, and
    // both the check below and the values captured for the supplier must see the result.
    ExecutaOnExit();
    if (!Editor->ValidaContaFavorecido(q.FieldByName("Agência").AsString(), q.FieldByName("Conta Corrente").AsString(),
                                       q.FieldByName("Banco").AsFloat(), rancher())) {
        MessageBox(tr("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                      "utilizada, por favor verifique."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        // The dialog stays open with the row unsaved, and the focus goes to the bank so another
        // account can be entered.
        DBEdit3->setFocus();
        return;
    }
    // The choice is read once here and copied into the hook, so the checks and the updates act on
    // the same answer.
    const bool fornecedor = ChkBxIncluirContaCorrenteEntidade->Checked();
    if (fornecedor) {
        // Shows the message and moves the focus to the field to correct. It returns void, which is
        // why the checks can write "return recusa(...)" to leave the save.
        const auto recusa = [this](const QString &texto, QWidget *campo) {
            MessageBox(texto, tr("Atenção"), MB_OK | MB_ICONWARNING);
            campo->setFocus();
        };
        if (Editor->Lista->MainTable->FieldByName("Pecuarista").AsString().trimmed().isEmpty())
            return recusa(tr("Atenção! Nome do Favorecido não informado!"), DBEdit2);
        if (q.FieldByName("Banco").IsNull())
            return recusa(tr("Atenção! Banco do Favorecido não informado!"), DBEdit3);
        if (q.FieldByName("Agência").AsString().trimmed().isEmpty())
            return recusa(tr("Atenção! Agência do Favorecido não informado!"), DBEdit4);
        if (q.FieldByName("Conta Corrente").AsString().trimmed().isEmpty())
            return recusa(tr("Atenção! Conta Corrente do Favorecido não informado!"), DBEdit5);
    }
    // The supplier's bank data and the account's person type go with the
    // advance, in the save's transaction.
    const QVariantMap conta{{"banco", q.FieldByName("Banco").AsFloat()},
                            {"conta", q.FieldByName("Conta Corrente").AsString()},
                            {"agencia", q.FieldByName("Agência").AsString()},
                            {"digito_conta", q.FieldByName("DIGITO_CONTA_CORRENTE").Value()},
                            {"digito_agencia", q.FieldByName("DIGITO_AGENCIA").Value()},
                            {"tipo_conta", q.FieldByName("TIPO_CONTA").AsString()},
                            {"tipo_pessoa", q.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString()},
                            {"entidade", rancher()}};
    // The hook holds copies of the option and the account values, so it does not depend on where
    // the row stands when the save calls it. It acts for acao 0 alone. Being a local object
    // declared before the transaction, it is still alive until after the transaction object is
    // gone.
    OnCommitScope gancho(*this, [fornecedor, conta](int acao) {
        if (acao != 0 || !fornecedor)
            return;
        purchase::executa("UPDATE /*PRG# 3380*/ orvik_mat.fornecedor SET codigo_banco = :banco, "
                          "conta_corrente_fornecedor = :conta, codigo_agencia = :agencia, "
                          "digito_conta_corrente = :digito_conta, digito_agencia = :digito_agencia, "
                          "tipo_conta = :tipo_conta WHERE id_entidade = :entidade",
                          {{"banco", conta["banco"]},
                           {"conta", conta["conta"]},
                           {"agencia", conta["agencia"]},
                           {"digito_conta", conta["digito_conta"]},
                           {"digito_agencia", conta["digito_agencia"]},
                           {"tipo_conta", conta["tipo_conta"]},
                           {"entidade", conta["entidade"]}});
        // The account is found by entity, bank, number and branch; the check digits take no part.
        // Bank, branch and number were required above, since an SQL comparison with null would
        // match no row.
        purchase::executa("UPDATE /*PRG# 3380*/ orvik_fin.conta_corrente_entidade SET tipo_pessoa_favorecido = "
                          ":tipo_pessoa WHERE id_entidade = :entidade AND codigo_banco = :banco AND conta = :conta "
                          "AND agencia = :agencia",
                          {{"tipo_pessoa", conta["tipo_pessoa"]},
                           {"entidade", conta["entidade"]},
                           {"banco", conta["banco"]},
                           {"conta", conta["conta"]},
                           {"agencia", conta["agencia"]}});
    });
    // The post registers the rancher's account: it goes with the save too.
    Transaction tx(*q.GetDatabase());
    // The inherited save runs between the start of the transaction and Commit(). An exception
    // thrown by it, or by the hook's updates, skips the commit.
    TCF_OrdemCompraAdiantamento::B_GravaClick(Sender);
    tx.Commit();
}

// Builds the sheet from the current advance and order header, with a cursor y going down a title
// band 150 high. The ten header lines take y from 22 to 82, the payee block starts at 86 and its
// eight lines end at 140. The box closes at 141, so one more line of 6 still fits, but two do not.
std::unique_ptr<report::Report> TF_OrdemCompraAdiantamento::MontaFicha()
{
    using namespace orvik::report;
    Query &q = adiantamento();
    Query &t = *Editor->Lista->MainTable;
    const auto valor = [&q](const char *campo) { return q.FieldByName(campo).DisplayText(); };
    const auto cabecalho = [&t](const char *campo) { return t.FieldByName(campo).DisplayText(); };
    const auto par = [](const QString &codigo, const QString &nome) { return codigo + " - " + nome; };
    auto r = std::make_unique<Report>(tr("Adiantamento Ordem Compra Matéria-Prima"));
    r->Font.setPointSizeF(9);
    // The flag is separate from the image because a company may have no logo: a null image is then
    // a valid result and is not looked up again at each print.
    if (!m_logoLido) {
        m_logo = RetornaLogotipoEmpresa();
        m_logoLido = true;
    }
    Band &b = r->Title(150);
    if (!m_logo.isNull())
        b.Image(0, 0, 30, 16).Show(m_logo).Fitting(ImageFit::KeepAspect);
    b.Label(35, 4, 155, tr("Adiantamento Ordem Compra Matéria-Prima")).Bold().FontSize(12);
    b.HLine(18);
    double y = 22;
    // Prints one label and its text, then moves y down by 6. The text width shrinks with the
    // indent so the right edge stays at 190: x = 0 gives 64 + 126, x = 4 gives 68 + 122.
    const auto linha = [&b, &y](const QString &rotulo, const QString &texto, double x = 0) {
        b.Label(x, y, 62, rotulo).Bold();
        b.Label(x + 64, y, 126 - x, texto);
        y += 6;
    };
    linha(tr("Adiantamento da Ordem de Compra:"), cabecalho("Número Ordem Compra"));
    linha(tr("Assessor Pecuário:"), par(cabecalho("Código Assessor"), cabecalho("Assessor Pecuário")));
    linha(tr("Pecuarista:"), par(cabecalho("Código Pecuarista"), cabecalho("Pecuarista")));
    linha(tr("Propriedade:"), par(cabecalho("ID_PROPRIEDADE_RURAL"), cabecalho("Propriedade Rural")));
    linha(tr("Data Pagamentoto:"), valor("Data Pagamento"));
    linha(tr("Tipo:"), valor("Tipo"));
    linha(tr("Valor:"), valor("Valor"));
    linha(tr("Espécie Título:"), DBLookupComboBox1->Text());
    linha(tr("Conta Contábil:"), par(valor("CODIGO_EMPENHO"), valor("DESCRICAO_EMPENHO")));
    linha(tr("Local:"), par(valor("CODIGO_EMPRESA_LOCAL"), valor("RAZAO_SOCIAL_EMPRESA")));
    y += 4;
    // Remembers where the payee block begins, as the box around it can be drawn only after its
    // lines have moved y to the end.
    const double caixa = y;
    b.Label(2, y, 60, tr("Favorecido")).Bold();
    y += 6;
    linha(tr("Nome:"), valor("Favorecido"), 4);
    linha(tr("Banco:"), par(valor("Banco"), valor("Nome Banco")), 4);
    linha(tr("Agência:"), valor("Agência"), 4);
    linha(tr("Dígito:"), valor("DIGITO_AGENCIA"), 4);
    linha(tr("Conta:"), valor("Conta Corrente"), 4);
    linha(tr("Dígito:"), valor("DIGITO_CONTA_CORRENTE"), 4);
    // Just "2" prints as savings; any other value, an empty one included, prints as a current
    // account.
    linha(tr("Tipo:"), q.FieldByName("TIPO_CONTA").AsString() == QLatin1String("2") ? tr("Conta Poupança")
                                                                                     : tr("Conta Corrente"),
          4);
    // Taken from the edit on the screen, not from the field, so the sheet shows the number as the
    // dialog does.
    linha(tr("CNPJ/CPF:"), edtCnpjCpf->text(), 4);
    b.Box(0, caixa - 1, 190, y - caixa + 2);
    Band &pf = r->PageFooter(7);
    pf.HLine(0.5);
    pf.Label(0, 2, 60, QStringLiteral("ORVIK - Sistemas Corporativos"));
    pf.Label(65, 2, 20, tr("Emissão"));
    pf.SysData(85, 2, 35, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn");
    pf.SysData(120, 2, 25, SysDataKind::PageNofM).Format(tr("%1 de %2"));
    pf.Label(150, 2, 40, RetornaUsuarioBanco()).AlignRight();
    return r;
}

// The report is declared before the preview that displays it, so it is destroyed after it.
// Afterwards the row is put back into edit if it is no longer there, and entry can go on.
void TF_OrdemCompraAdiantamento::B_ImprimirClick(QObject *)
{
    std::unique_ptr<report::Report> ficha = MontaFicha();
    TF_Preview preview(this);
    preview.Execute(*ficha);
    edita(adiantamento());
}
