/*
 * Provides the payee account group as free functions, so that different dialogs can use it over
 * rows whose fields have different names. The caller describes its field names in a
 * CamposFavorecido; MontaFavorecido binds controls to them and hands the controls back, and the
 * other functions work on the same names through the query. The bank lookup only returns a choice,
 * while SaiBanco writes the bank's name into the row. No state is kept between calls.
 */
#include "purchase/Favorecido.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

using namespace orvik;

namespace purchase {

namespace {

// Free functions have no class context for translation, so this one is fixed; it must equal the
// context in the QT_TRANSLATE_NOOP marks, or the texts are not found.
QString tr(const char *texto)
{
    return QCoreApplication::translate("purchase::Favorecido", texto);
}

// Calls Edit only when the row is not already being edited or inserted, so a pending new row stays
// an insert.
void edita(Query &q)
{
    if (q.State() != DataSetState::Insert && q.State() != DataSetState::Edit)
        q.Edit();
}

} // namespace

// Rows are added to the caller's `r` and End is not called here, so the caller has to close the
// layout and may add rows of its own first.
void MontaFavorecido(FormRows &r, QGroupBox *grupo, DataSource *fonte, const CamposFavorecido &campos,
                     ControlesFavorecido &c)
{
    const auto f = [fonte](const char *campo) { return Bind{fonte, QString::fromUtf8(campo)}; };
    r.Row(QT_TRANSLATE_NOOP("purchase::Favorecido", "Banco"))
        .Add(c.DBEdit3, "DBEdit3", f(campos.banco), 60)
        .Lookup(c.SpeedButton12, "SpeedButton12")
        .Hint(QT_TRANSLATE_NOOP("purchase::Favorecido", "Pesquisa Bancos"))
        .Add(c.DBText_Banco, "DBText_Banco", f(campos.nomeBanco), 220);
    // Made through the kit, outside a row chain, so it needs its parent named and a separate
    // Widget call to enter the layout.
    c.SpeedButton3 = r.Kit().TextButton(grupo, "SpeedButton3", QT_TRANSLATE_NOOP("purchase::Favorecido", "Contas..."), 90);
    r.Kit().Hint(c.SpeedButton3, QT_TRANSLATE_NOOP("purchase::Favorecido", "Pesquisa Bancos"));
    r.Widget(c.SpeedButton3);
    // One local pointer serves both digit labels in turn; nothing changes them later, so they are
    // not handed back.
    QLabel *digito = nullptr;
    r.Row(QT_TRANSLATE_NOOP("purchase::Favorecido", "Agência"))
        .Add(c.DBEdit4, "DBEdit4", f(campos.agencia), 80)
        .Add(digito, "lblDigitoAgencia")
        .Text(QT_TRANSLATE_NOOP("purchase::Favorecido", "Dígito"))
        .Add(c.DBEdit8, "DBEdit8", f(campos.digitoAgencia), 36);
    r.Row(QT_TRANSLATE_NOOP("purchase::Favorecido", "Conta"))
        .Add(c.DBEdit5, "DBEdit5", f(campos.conta), 120)
        .Add(digito, "lblDigitoConta")
        .Text(QT_TRANSLATE_NOOP("purchase::Favorecido", "Dígito"))
        .Add(c.DBEdit9, "DBEdit9", f(campos.digitoConta), 36);
    r.Row(QT_TRANSLATE_NOOP("purchase::Favorecido", "Nome")).Add(c.DBEdit2, "DBEdit2", f(campos.nome), 300);
    // The second list holds the values stored in the field: "Conta Poupança" is written as 2.
    r.Line(c.DBRadioGroup1, "DBRadioGroup1", f(campos.tipoConta))
        .Text(QT_TRANSLATE_NOOP("purchase::Favorecido", "Tipo"))
        .Items({QT_TRANSLATE_NOOP("purchase::Favorecido", "Conta Corrente"),
                QT_TRANSLATE_NOOP("purchase::Favorecido", "Conta Poupança")},
               {"1", "2"}, 2);
    r.Line(c.rdgTipoFavorecido, "rdgTipoFavorecido", f(campos.tipoPessoa))
        .Text(QT_TRANSLATE_NOOP("purchase::Favorecido", "Tipo Favorecido"))
        .Items({QT_TRANSLATE_NOOP("purchase::Favorecido", "Pessoa Jurídica"),
                QT_TRANSLATE_NOOP("purchase::Favorecido", "Pessoa Física")},
               {"J", "F"}, 2);
    // This label is kept in `c`, unlike the other row labels, so that the caller can pass it to
    // AtivaTipoFavorecido.
    r.Row(c.lblCnpjCpf, QT_TRANSLATE_NOOP("purchase::Favorecido", "CNPJ/CPF"), "lblCnpjCpf")
        .Add(c.edtCnpjCpf, "edtCnpjCpf", f(campos.documento), 160);
}

void AtivaTipoFavorecido(Query &q, const QString &tipoPessoa, const CamposFavorecido &campos, QLabel *rotulo)
{
    // Label and mask follow from this one flag, so they can't disagree; an empty type counts as a
    // company. The mask is set on the field, not on the edit.
    const bool juridica = tipoPessoa != QLatin1String("F");
    rotulo->setText(juridica ? tr("CNPJ") : tr("CPF"));
    q.FieldByName(QString::fromUtf8(campos.documento)).EditMask =
        RetornaConfiguracao(juridica ? "MASCARA_CNPJ" : "MASCARA_CPF").toString();
}

QString RetornaMascaraCnpjCpf(double idEntidade)
{
    // The CASE has no ELSE, so another entity type gives null, which toString turns into an empty
    // mask. LIMIT 1 keeps one row if the cross join finds several configuration rows.
    return SelectValue("SELECT /*PRG# 3380*/ CASE e.tipo_entidade WHEN 'J' THEN c.mascara_cnpj "
                       "WHEN 'F' THEN c.mascara_cpf END FROM orvik_ven.entidade e CROSS JOIN orvik.config_orvik c "
                       "WHERE e.id_entidade = :entidade LIMIT 1",
                       {{"entidade", idEntidade}})
        .toString();
}

QString FornecedorSemConta()
{
    // Null digits are compared as a blank, so two accounts without a digit match; a plain
    // comparison of nulls would never be true and the account would seem to be missing.
    return "NOT EXISTS (SELECT 1 FROM orvik_fin.conta_corrente_entidade x "
           "WHERE x.id_entidade = f.id_entidade AND x.codigo_banco = f.codigo_banco "
           "AND x.agencia = f.codigo_agencia AND NVL(x.digito_agencia, ' ') = NVL(f.digito_agencia, ' ') "
           "AND x.conta = f.conta_corrente_fornecedor "
           "AND NVL(x.digito_conta, ' ') = NVL(f.digito_conta_corrente, ' '))";
}

QVariant PesquisaBanco()
{
    return F_PesquisaGlobal5->Open("SELECT /*PRG# 3380*/ codigo_banco AS \"Banco\", nome AS \"Nome\" "
                                   "FROM orvik_fin.banco ORDER BY codigo_banco",
                                   1, 2, 3, pgWordSearch, "");
}

void SaiBanco(Query &q, const CamposFavorecido &campos)
{
    Field &banco = q.FieldByName(QString::fromUtf8(campos.banco));
    if (banco.IsNull() || banco.AsFloat() == 0) {
        MessageDlg(tr("Este Banco não existe!"), MsgDlgType::mtError, mbOK);
        return;
    }
    // Reached only with a usable code, so a refused one doesn't put the row into edit state.
    edita(q);
    q.FieldByName(QString::fromUtf8(campos.nomeBanco))
        .SetValue(SelectValue("SELECT /*PRG# 3380*/ nome FROM orvik_fin.banco WHERE codigo_banco = :banco",
                              {{"banco", banco.AsFloat()}}));
}

} // namespace purchase
