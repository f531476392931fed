/*
 * Lets the user enter one tax row of a note, with lookups for the nature of operation and the tax
 * type, and keeps the dependent fields consistent. The controls are bound to the editor's data
 * source, so the handlers read and write the editor's current row and the dialog holds no copy of
 * it. Leaving the rate or base recomputes the value, while changing the taxation type locks,
 * relabels or zeroes fields. Handlers change the row only while it is being edited or inserted, so
 * merely showing a stored row leaves it as it is. When the dialog is shown, the same handlers
 * bring the controls in line with the row.
 */
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Tributacao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include "framework/db/Errors.h"

using namespace orvik;

namespace {

// Positions of the radio buttons, not the stored codes. The order must match the Items call in the
// constructor: position 3 is Substituicao, yet the field then holds 5.
enum Opcao { Tributado, Isentas, Outras, Substituicao };

// Replaces the widget's whole style sheet, so the last colour set wins and any other style set on
// the widget itself would be lost.
void Cor(QWidget *w, const char *cor) { w->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(cor))); }

} // namespace

// Builds the controls first and attaches the handlers afterwards. The editor must already have its
// DS_Tributacao, because the pointer is copied into each binding.
TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe *editor)
    : TF_DetailGrid2(editor)
{
    setObjectName("F_Nota_Avulsa_Detalhe_Tributacao");
    resize(560, 400);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Tributação Nota Avulsa"));
    DataSource *ds = editor->DS_Tributacao;
    const auto B = [ds](const char *campo) { return Bind{ds, QLatin1String(campo)}; };
    auto *corpo = kit.Make<QWidget>(this, "Panel_Tributacao");
    // The cast relies on the base dialog having set a vertical layout; the panel takes all the
    // stretch.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Natureza Operação"))
        .Add(DBEdit_CODIGO_NATUREZA_OPERACAO, "DBEdit_CODIGO_NATUREZA_OPERACAO", B("CODIGO_NATUREZA_OPERACAO"), 80)
        .Lookup(B_Natureza, "B_Natureza")
        .Description(DBText_Natureza, "DBText_Natureza", B("NOME_NATUREZA_OPERACAO"));
    rows.Row(QT_TR_NOOP("Imposto"))
        .Add(DBEdit_CODIGO_TIPO_IMPOSTO, "DBEdit_CODIGO_TIPO_IMPOSTO", B("CODIGO_TIPO_IMPOSTO"), 80)
        .Lookup(B_TipoImposto, "B_TipoImposto")
        .Description(DBText_TipoImposto, "DBText_TipoImposto", B("DESCRICAO_TIPO_IMPOSTO"));
    // The second list gives the stored code for each option in turn, 1, 2, 3 and 5.
    // OpcaoSubstituicao writes the code 1 directly, so changing these codes means changing it
    // there too.
    rows.Line(DBRadio_TIPO_TRIBUTACAO, "DBRadio_TIPO_TRIBUTACAO", B("CODIGO_TIPO_TRIBUTACAO"))
        .Text(QT_TR_NOOP("Tipo"))
        .Items({QT_TR_NOOP("Tributado"), QT_TR_NOOP("Isentas"), QT_TR_NOOP("Outras"), QT_TR_NOOP("Substituição Tributária")},
               {"1", "2", "3", "5"}, 4);
    // This caption is kept in a member because HabilitaDesabilita changes it with the taxation
    // type.
    rows.Row(Label_Base, QT_TR_NOOP("Base Cálculo"), "Label_Base")
        .Add(DBEdit_BASE_CALCULO, "DBEdit_BASE_CALCULO", B("BASE_CALCULO"), 120);
    rows.Row(QT_TR_NOOP("Alíquota %")).Add(DBEdit_ALIQUOTA, "DBEdit_ALIQUOTA", B("ALIQUOTA"), 80);
    rows.Row(QT_TR_NOOP("Valor")).Add(DBEdit_IMPOSTO_DEBITADO, "DBEdit_IMPOSTO_DEBITADO", B("IMPOSTO_DEBITADO"), 120);
    rows.Row(QT_TR_NOOP("Alíquota Correspondente %"))
        .Add(DBEdit_ALIQUOTA_ICMS_CORRESP, "DBEdit_ALIQUOTA_ICMS_CORRESP", B("ALIQUOTA_ICMS_CORRESP"), 80);
    rows.Row(QT_TR_NOOP("Observações")).Add(DBMemo_OBSERVACOES, "DBMemo_OBSERVACOES", B("OBSERVACOES"));
    DBMemo_OBSERVACOES->setFixedHeight(70);
    rows.End();
    FirstTabField = DBEdit_CODIGO_NATUREZA_OPERACAO;

    DBEdit_CODIGO_NATUREZA_OPERACAO->OnExit = [this](QObject *) { NaturezaExit(); };
    DBEdit_CODIGO_TIPO_IMPOSTO->OnExit = [this](QObject *) { TipoImpostoExit(); };
    DBRadio_TIPO_TRIBUTACAO->OnExit = [this](QObject *) { TipoTributacaoExit(); };
    // The click updates captions and locks at once, while the exit handler above sets the rate's
    // read-only state and zeroes it.
    DBRadio_TIPO_TRIBUTACAO->OnClick = [this](QObject *) { HabilitaDesabilita(); };
    DBEdit_ALIQUOTA->OnExit = [this](QObject *) { AliquotaExit(); };
    // Base and rate share one handler, since a change in either changes the value.
    DBEdit_BASE_CALCULO->OnExit = [this](QObject *) { AliquotaExit(); };

    B_Natureza->OnClick = [this](QObject *) {
        DBEdit_CODIGO_NATUREZA_OPERACAO->setFocus();
        // Natures of the note's kind of destination only.
        const QString ufEmpresa = Editor().UfEmpresa(), ufNota = Editor().UfNota();
        // With the company in SP, a note to SP searches "DE", one to RJ "FE" and one to "EX" "EI".
        // Equality is tested first, so it wins over the "EX" case.
        const QString tipo = ufEmpresa == ufNota ? QStringLiteral("DE")
                             : ufNota == QLatin1String("EX") ? QStringLiteral("EI")
                                                             : QStringLiteral("FE");
        const QString titulo = tipo == QLatin1String("DE") ? QStringLiteral("Nome") : QStringLiteral("Descrição");
        // The search form is shared, so its options are set before each opening. The nature's code
        // is the second column of this query, while the tax type search below has its code in the
        // first.
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open(
            QStringLiteral("SELECT UPPER(NOME) AS \"%1\", CODIGO_NATUREZA_OPERACAO AS \"Código\"\n"
                           "  FROM ORVIK_MAT.NATUREZA_OPERACAO\n"
                           " WHERE OPERACAO = 'S' AND TIPO_NATUREZA = :TIPO AND UPPER(NOME) LIKE :WordSearch\n"
                           " ORDER BY NOME")
                .arg(titulo),
            {{"TIPO", tipo}});
        // No choice leaves the row as it was.
        if (v.isNull())
            return;
        Linha().FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(v);
        // Called directly so that the chosen code is checked and its name filled at once, without
        // waiting for the focus to leave the field.
        NaturezaExit();
    };
    B_TipoImposto->OnClick = [this](QObject *) {
        DBEdit_CODIGO_TIPO_IMPOSTO->setFocus();
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        // Offers the outgoing tax types of the company's country. The excluded codes also appear
        // in TipoImpostoExit and TipoImpostoGerado, and the three lists must be kept the same.
        const QVariant v = F_PesquisaGlobal->Open(
            "SELECT t.codigo_tipo_imposto AS \"Código\", t.descricao AS \"Nome\"\n"
            "  FROM ORVIK_FIS.tipo_imposto t\n"
            "  JOIN orvik_fis.pais_tipo_imposto p ON p.codigo_tipo_imposto = t.codigo_tipo_imposto\n"
            "  JOIN orvik_fis.empresa e ON e.id_pais = p.id_pais\n"
            " WHERE e.codigo_empresa = :codigo_empresa\n"
            "   AND t.saida                = 1 \n"
            "   AND t.codigo_tipo_imposto  NOT IN (1,2,3,4,11)\n"
            "   AND UPPER(t.descricao) LIKE :WordSearch\n"
            " ORDER BY t.codigo_tipo_imposto",
            {{"codigo_empresa", Editor().MainTable->FieldByName("CODIGO_EMPRESA").Value()}});
        if (v.isNull())
            return;
        Linha().FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(v);
        TipoImpostoExit();
    };
}

TF_Nota_Avulsa_Detalhe &TF_Nota_Avulsa_Detalhe_Tributacao::Editor() const
{
    // The cast is unchecked: the dialog must keep the editor as its parent, because giving it
    // another parent would make this read the wrong object.
    return *static_cast<TF_Nota_Avulsa_Detalhe *>(parentWidget());
}

Query &TF_Nota_Avulsa_Detalhe_Tributacao::Linha() const { return *Editor().Q_Tributacao; }

// Guards the writes in the handlers, which can also run while the row is only being viewed.
bool TF_Nota_Avulsa_Detalhe_Tributacao::Editando() const
{
    const DataSetState s = Linha().State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool TF_Nota_Avulsa_Detalhe_Tributacao::TipoImpostoGerado(int tipo)
{
    return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 11;
}

// A percentage times the base is already a number of cents: 18 × 250.00 = 4500, or 45.00. Ties
// show the rounding: 2.5 × 1.00 gives 0.02 and 3.5 × 1.00 gives 0.04.
double TF_Nota_Avulsa_Detalhe_Tributacao::ValorImposto(double aliquota, double base)
{
    // nearbyint rounds ties to the even neighbour in the default rounding mode.
    return std::nearbyint(aliquota * base) / 100.0;
}

// The order matters, since both calls colour the rate field. HabilitaDesabilita runs last, so an
// exempt row ends with the disabled look and not the read-only one.
void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow(QObject *Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    TipoTributacaoExit();
    HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::NaturezaExit()
{
    Query &q = Linha();
    // A blank nature is let through here without a message, and the name beside it stays
    // unchanged.
    if (!Editando() || q.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString().trimmed().isEmpty())
        return;
    QString nome;
    const QString recusa = Editor().NaturezaOperacaoRecusada(q.FieldByName("CODIGO_NATUREZA_OPERACAO").Value(), &nome);
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, MsgDlgType::mtError, mbOK);
        // Leaves before the name is written, so a refused code never gets a name of its own.
        Abort();
    }
    q.FieldByName("NOME_NATUREZA_OPERACAO").SetAsString(nome);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::TipoImpostoExit()
{
    Query &q = Linha();
    // An unknown or excluded code isn't refused here; the lookup finds nothing and the description
    // is emptied.
    if (Editando())
        q.FieldByName("DESCRICAO_TIPO_IMPOSTO")
            .SetValue(SelectValue("SELECT Descricao FROM ORVIK_FIS.Tipo_Imposto WHERE Codigo_Tipo_Imposto = :C\n"
                                  "   AND codigo_tipo_imposto NOT IN (1,2,3,4,11)",
                                  {{"C", q.FieldByName("CODIGO_TIPO_IMPOSTO").Value()}}));
    OpcaoSubstituicao();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::OpcaoSubstituicao()
{
    const Field &tipo = Linha().FieldByName("CODIGO_TIPO_IMPOSTO");
    // A row with no tax type yet may still choose substitution; type 2, for example, may not.
    const bool permite = tipo.IsNull() || tipo.AsInteger() == 1;
    const QList<QRadioButton *> opcoes = DBRadio_TIPO_TRIBUTACAO->findChildren<QRadioButton *>();
    // The buttons are found as children of the group, so the count is checked before the fourth is
    // used.
    if (opcoes.size() > Substituicao)
        opcoes.at(Substituicao)->setEnabled(permite);
    if (!permite && DBRadio_TIPO_TRIBUTACAO->ItemIndex() == Substituicao) {
        // The field moves and the group follows it.
        if (Editando())
            Linha().FieldByName("CODIGO_TIPO_TRIBUTACAO").SetValue(1);
        else
            DBRadio_TIPO_TRIBUTACAO->SetItemIndex(Tributado);
    }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::TipoTributacaoExit()
{
    if (!Linha().Active())
        return;
    const bool tributado = DBRadio_TIPO_TRIBUTACAO->ItemIndex() == Tributado;
    // Read-only is separate from the enabled state that HabilitaDesabilita sets: the rate can be
    // typed only when both allow it.
    DBEdit_ALIQUOTA->setReadOnly(!tributado);
    Cor(DBEdit_ALIQUOTA, tributado ? "palette(base)" : "palette(button)");
    // With a base of 200.00, the rate becomes 0 and AliquotaExit then sets the value to 0.
    if (!tributado && Editando()) {
        Linha().FieldByName("ALIQUOTA").SetValue(0);
        AliquotaExit();
    }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::AliquotaExit()
{
    Query &q = Linha();
    // A base of 0 leaves the value untouched, so one typed without a base isn't overwritten.
    if (!Editando() || q.FieldByName("BASE_CALCULO").AsFloat() == 0)
        return;
    q.FieldByName("IMPOSTO_DEBITADO")
        .SetValue(ValorImposto(q.FieldByName("ALIQUOTA").AsFloat(), q.FieldByName("BASE_CALCULO").AsFloat()));
}

// Sets the controls for the current taxation type and then the corresponding rate, which depends
// on both the taxation and the tax type. It can be called repeatedly.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita()
{
    if (!Linha().Active())
        return;
    Query &q = Linha();
    const int opcao = DBRadio_TIPO_TRIBUTACAO->ItemIndex();
    const bool editando = Editando();
    // Locking a field while viewing must not change the stored row, so zeroing is limited to
    // editing.
    const auto zera = [&](const char *campo) {
        if (editando)
            q.FieldByName(QLatin1String(campo)).SetValue(0);
    };
    switch (opcao) {
    case Isentas:
    case Outras:
        Label_Base->setText(opcao == Isentas ? tr("Valor Isentas") : tr("Valor Outras"));
        for (TDBEdit *e : {DBEdit_ALIQUOTA, DBEdit_IMPOSTO_DEBITADO}) {
            e->setEnabled(false);
            Cor(e, "palette(window)");
        }
        zera("ALIQUOTA");
        zera("IMPOSTO_DEBITADO");
        break;
    case Substituicao:
        Label_Base->setText(tr("Base Cálculo"));
        // Under substitution the rate is locked but the value stays open to typing, and neither is
        // zeroed here.
        DBEdit_ALIQUOTA->setEnabled(false);
        Cor(DBEdit_ALIQUOTA, "palette(mid)");
        DBEdit_IMPOSTO_DEBITADO->setEnabled(true);
        Cor(DBEdit_IMPOSTO_DEBITADO, "palette(base)");
        break;
    // Covers Tributado and also a group with no option selected.
    default:
        Label_Base->setText(tr("Base Cálculo"));
        for (TDBEdit *e : {DBEdit_ALIQUOTA, DBEdit_IMPOSTO_DEBITADO}) {
            e->setEnabled(true);
            Cor(e, "palette(base)");
        }
        break;
    }
    const int tipo = q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger();
    // Tax type 1 allows the field under any taxation. Type 2 allows it only for Isentas or Outras,
    // so type 2 with Tributado clears it.
    const bool correspondente = tipo == 1 || (tipo == 2 && (opcao == Isentas || opcao == Outras));
    DBEdit_ALIQUOTA_ICMS_CORRESP->setEnabled(correspondente);
    Cor(DBEdit_ALIQUOTA_ICMS_CORRESP, correspondente ? "palette(base)" : "palette(window)");
    if (!correspondente && editando)
        q.FieldByName("ALIQUOTA_ICMS_CORRESP").Clear();
    // Comes last because it may itself move the option back to Tributado.
    OpcaoSubstituicao();
}
