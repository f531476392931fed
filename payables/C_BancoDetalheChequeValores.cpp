/*
 * Builds the small dialog that edits the line and column of one cheque part. The caller names the
 * two fields and the caption, and both edits bind straight to the bank record.
 */
#include "payables/C_BancoDetalheChequeValores.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"

#include <QLayout>

using namespace orvik;

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(QWidget *owner, DataSource *banco, const char *linha,
                                                             const char *coluna, const char *caption)
    : TFilter(owner)
{
    setObjectName("F_BancoDetalheChequeValores");
    resize(260, 140);
    // Only the system menu: no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    FormKit kit(this, staticMetaObject);
    // Must precede RetranslateUi(), which reads it for the title. Only the pointer is kept, so the
    // caption has to outlive the dialog, as a literal does.
    m_caption = caption;
    TCF_BancoDetalheChequeValores::RetranslateUi();
    auto *corpo = kit.Make<QWidget>(this, "Panel_Valores");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Linha")).Add(edtLinha, "edtLinha", Bind{banco, QLatin1String(linha)}, 80);
    r.Row(QT_TR_NOOP("Coluna")).Add(edtColuna, "edtColuna", Bind{banco, QLatin1String(coluna)}, 80);
    for (TDBNumEdit *e : {edtLinha, edtColuna}) {
        e->SetDecimals(0);
        e->SetShowSeparator(false);
    }
    r.End();
}

void TCF_BancoDetalheChequeValores::RetranslateUi()
{
    TFilter::RetranslateUi();
    // tr() looks the caption up under this class's context, so its translation must be filed
    // there.
    setWindowTitle(tr(m_caption));
    B_OK->setText(tr("&Ok"));
}
