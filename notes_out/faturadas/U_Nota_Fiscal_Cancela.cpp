/*
 * Cancels the list's current note and, when nothing keeps it open, the order behind it. FormShow
 * finds the list and decides whether a reprint may be requested; B_OKClick runs Cancelar while the
 * dialog is still open, then closes it and reopens the list. Cancelar reads the note's keys before
 * it writes, and its statements share one transaction that is committed after the last of them.
 */
#include "notes_out/faturadas/U_Nota_Fiscal_Cancela.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/ContextoRomaneio.h"
#include "notes_out/FreteSql.h"
#include "notes_out/faturadas/NotaFaturadaSql.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace orvik;
using notes_out::Executa;

TF_Nota_Fiscal_Cancela *F_Nota_Fiscal_Cancela = nullptr;

namespace {

QString Tr(const char *texto)
{
    return QCoreApplication::translate("TF_Nota_Fiscal_Cancela", texto);
}

} // namespace

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(QWidget *owner) : TFilter(owner)
{
    F_Nota_Fiscal_Cancela = this;
    setObjectName("F_Nota_Fiscal_Cancela");
    resize(420, 170);
    FormKit kit(this, "TF_Nota_Fiscal_Cancela");
    kit.Title(QT_TR_NOOP("Cancelamento de Nota Fiscal de Saída"));
    Q_Nota = kit.NewQuery("Q_Nota", "SELECT /*PRG# 4497*/ * FROM orvik_mat.nota_saida\n"
                                    " WHERE sequencial_pedido = :sequencial_pedido AND situacao <> 'C'");
    auto *corpo = kit.Make<QWidget>(this, "Panel_Cancela");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Motivo do Cancelamento")).Add(Edit1, "Edit1", 300);
    Edit1->setMaxLength(40);
    rows.Row().Add(CheckBox1, "CheckBox1");
    kit.Caption(CheckBox1, QT_TR_NOOP("Gerar uma nova nota para re-impressão"));
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
}

void TF_Nota_Fiscal_Cancela::FormShow(QObject *Sender)
{
    TFilter::FormShow(Sender);
    if (!Lista)
        Lista = F_Nota_Faturada;
    const QString metodo = RetornaConfiguracao("CALCULO_FATURAMENTO").toString();
    // A reprint can be requested only for a printed note ('I') and not under METODO_B or METODO_H.
    // A note in 'I' under METODO_B therefore still gets a disabled box.
    CheckBox1->setEnabled(Lista && Lista->Q_Nota_Fiscal->FieldByName("SITUACAO").AsString() == QLatin1String("I") &&
                          metodo != QLatin1String("METODO_B") && metodo != QLatin1String("METODO_H"));
}

void TF_Nota_Fiscal_Cancela::B_OKClick(QObject *)
{
    // The dialog closes whatever the cancellation gives; the list is reopened after it.
    struct Fecha {
        // The work sits in a destructor so that it also runs when the user answers No and Cancelar
        // returns early, or when an exception leaves it. The dialog is closed first, then the list
        // is reloaded for the current shipping list.
        TF_Nota_Fiscal_Cancela *d;
        ~Fecha()
        {
            d->done(mrOk);
            if (d->Lista)
                d->Lista->Ativa_Query(notes_out::Romaneio().SequencialRomaneio());
        }
    } fecha{this};
    Cancelar();
}

void TF_Nota_Fiscal_Cancela::Cancelar()
{
    if (!Lista)
        Lista = F_Nota_Faturada;
    if (MessageDlg(Tr("Confirma o cancelamento da Nota de Saida!"), MsgDlgType::mtInformation, mbYesNo) != mrYes)
        return;
    Query &nota = *Lista->Q_Nota_Fiscal;
    const QVariant seqNota = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    const QVariant pedido = nota.FieldByName("SEQUENCIAL_PEDIDO").Value();
    const QString ramo = RetornaRamoAtividade(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
    const QString metodo = RetornaConfiguracao("CALCULO_FATURAMENTO").toString();
    // Disabling a check box does not clear its tick, so a tick left from an earlier note counts
    // only while the box is enabled.
    const bool reimprimir = CheckBox1->isEnabled() && CheckBox1->isChecked();
    const bool especial = ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP") ||
                          ramo == QLatin1String("AGRI") || metodo == QLatin1String("METODO_B");
    const bool distribuicao = notes_out::Romaneio().ModoDistribuicao();

    Database &db = *nota.GetDatabase();
    Transaction t(db);
    Executa(db, "Update /*PRG# 4497*/ orvik_mat.nota_saida SET observacoes_livros_fiscais = :motivo\n"
                " WHERE sequencial_nota_saida = :nota",
            {{"motivo", Edit1->text()}, {"nota", seqNota}});
    // The package receives the reprint choice as 1 or 0. Distributed batches are released only
    // when no reprint was asked for and distribution mode is on; with a reprint they stay
    // assigned.
    if (especial) {
        Executa(db, "SELECT /*PRG# 4497*/ pkg_pedido.cancelar_nota_saida(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, "
                    ":REIMPRIMIR_NOTA)",
                {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_NOTA_SAIDA", seqNota}, {"REIMPRIMIR_NOTA", reimprimir ? 1 : 0}});
        if (!reimprimir && distribuicao)
            notes_out::LiberaLotesDistribuidos(db, seqNota);
    }
    // Outside distribution mode and the special cases the order is closed without a lookup.
    // Otherwise Q_Nota runs after the package call and looks for notes of the order not in 'C'. If
    // an order has two notes and one is still live, the query is not empty and the order is left
    // untouched; once none is live, the order goes to 'C' as well.
    bool fecharPedido = true;
    if (distribuicao || especial) {
        Q_Nota->Close();
        Q_Nota->ParamByName("sequencial_pedido").SetValue(pedido);
        Q_Nota->Open();
        fecharPedido = Q_Nota->IsEmpty();
    }
    if (fecharPedido)
        Executa(db, "Update orvik_ven.pedido SET situacao = 'C', reimprimir_nota = :reimprimir\n"
                    " WHERE sequencial_pedido = :pedido",
                {{"reimprimir", reimprimir ? 1 : 0}, {"pedido", pedido}});
    t.Commit();
    MessageDlg(Tr("Cancelamento Concluído!"), MsgDlgType::mtInformation, mbOK);
}
