// The PIX keys of the instruction editor (Itaú, Bradesco CNAB 240, Sofisa and
// Banrisul): the key's length by its type, the typing filter of phone and
// CPF/CNPJ keys ("+55" before a phone number), the checks on leaving the key,
// and Banrisul's clearing house and "Dados Bancários".
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QKeyEvent>

using namespace orvik;

namespace {

int tamanhoChave(const QString &tipo)
{
    if (tipo == QLatin1String("01") || tipo == QLatin1String("03"))
        return 14;
    if (tipo == QLatin1String("02"))
        return 77;
    return 36;
}

} // namespace

QList<AbaBancoModalidade *> TF_Titulo_Pagar_Detalhe_Modalidade::abasPix()
{
    return {&Itau, &Bradesco240, &Sofisa, &Banrisul};
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaPix()
{
    for (AbaBancoModalidade *a : abasPix()) {
        a->TipoChave->OnClick = [this, a](QObject *) { TipoChaveClick(*a); };
        a->ChavePix->OnExit = [this, a](QObject *) { ChavePixExit(*a); };
        a->ChavePix->installEventFilter(this);
        a->ChavePix->setMaxLength(tamanhoChave({}));
    }
    for (AbaBancoModalidade *a : {&Banrisul, &Safra})
        a->Compensacao->OnClick = [this, a](QObject *) { CompensacaoClick(*a); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TamanhoChavesPix()
{
    for (AbaBancoModalidade *a : abasPix())
        a->ChavePix->setMaxLength(tamanhoChave(a->TipoChave->Value()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChaveClick(AbaBancoModalidade &a)
{
    a.ChavePix->setMaxLength(tamanhoChave(a.TipoChave->Value()));
    // The group also shows a record's type; only the user's choice differs from the field.
    const bool escolha =
        emEdicao() && a.TipoChave->Value() != MainTable->FieldByName(QStringLiteral("TIPO_CHAVE")).AsString().trimmed();
    if (escolha) {
        a.TipoChave->UpdateRecord();
        // Itaú's key belongs to its type: another type starts it again.
        if (&a == &Itau)
            MainTable->FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
    }
    if (&a == &Banrisul)
        DadosBancariosBanrisul();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::FiltroChavePix(QObject *campo, QKeyEvent *e)
{
    for (AbaBancoModalidade *a : abasPix()) {
        if (a->ChavePix != campo)
            continue;
        const QString tipo = a->TipoChave->Value();
        const QString t = e->text();
        // Keys that type nothing, and control keys (Enter, Tab, Backspace), go on.
        if ((tipo != QLatin1String("01") && tipo != QLatin1String("03")) || t.isEmpty() || t.at(0) < QLatin1Char(' '))
            return false;
        if (t.size() != 1 || !t.at(0).isDigit())
            return true;
        const QString atual = a->ChavePix->text();
        if (tipo == QLatin1String("01") && atual.size() == 1 && atual.at(0).isDigit()) {
            a->ChavePix->setText(QStringLiteral("+55") + atual);
            a->ChavePix->setCursorPosition(a->ChavePix->text().size());
        }
        return false;
    }
    return false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(AbaBancoModalidade &a)
{
    a.ChavePix->UpdateRecord();
    if (!emEdicao())
        return;
    Field &chave = MainTable->FieldByName(QStringLiteral("CHAVE_PIX"));
    const QString texto = chave.AsString().trimmed();
    const QString tipo = a.TipoChave->Value();
    if (tipo == QLatin1String("02") && !texto.isEmpty() && !texto.contains(QLatin1Char('@'))) {
        MessageDlg(tr("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."), MsgDlgType::mtError, mbOK);
        a.ChavePix->setFocus();
        Abort();
    }
    if (tipo == QLatin1String("03") && !texto.isEmpty() && texto.size() != 11 && texto.size() != 14) {
        MessageDlg(tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."), MsgDlgType::mtError,
                   mbOK);
        a.ChavePix->setFocus();
        Abort();
    }
    if (chave.AsString() != chave.AsString().toUpper())
        chave.SetAsString(chave.AsString().toUpper());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CompensacaoClick(AbaBancoModalidade &a)
{
    // The group also shows a record's value; only a user's click differs from the field.
    if (!emEdicao() ||
        a.Compensacao->Value() == MainTable->FieldByName(QStringLiteral("CODIGO_COMPENSACAO")).AsString().trimmed())
        return;
    Query &q = *MainTable;
    const bool chave = q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed() == QLatin1String("45");
    auto painelPix = [this, &a] {
        if (&a != &Banrisul || !a.Compensacao->isEnabled())
            return;
        const bool pix = a.Compensacao->Value() == QLatin1String("009");
        for (QWidget *w : {PanelPixBanrisul, static_cast<QWidget *>(a.TipoChave), static_cast<QWidget *>(a.TipoContaPix)})
            w->setEnabled(pix);
        a.ChavePix->setReadOnly(!pix);
    };
    painelPix();
    if (!chave) {
        q.FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
        q.FieldByName(QStringLiteral("TIPO_CHAVE")).Clear();
    }
    if (a.Compensacao->Value() == QLatin1String("009") && !chave) {
        MessageBox(tr("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                   tr(".:: Opção Não Disponível ::."), MB_OK | MB_ICONINFORMATION);
        // The group writes its field on leaving: the field still holds the earlier choice.
        a.Compensacao->SetItemIndex(
            int(a.Compensacao->Values().indexOf(q.FieldByName(QStringLiteral("CODIGO_COMPENSACAO")).AsString())));
        painelPix();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DadosBancariosBanrisul()
{
    AbaBancoModalidade &a = Banrisul;
    const QString tipo = a.TipoChave->Value();
    const bool conta = !a.TipoChave->isEnabled() || tipo.isEmpty() || tipo == QLatin1String("05");
    for (QWidget *w : {a.BancoFornecedor, a.Agencia, a.DigitoAgencia, a.Conta, a.DigitoConta})
        HabilitaCampo(w, conta);
    a.PesquisaBancoFornecedor->setEnabled(conta);
}
