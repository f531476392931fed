/*
 * Builds the cheque layout designer: two numeric edits bound to the bank record, and below them a
 * drawn sample cheque. A grid layout places the parts roughly where they stand on paper; the
 * printed parts are buttons and the fixed words are labels. The buttons are only created here,
 * with no action connected.
 */
#include "payables/C_BancoDetalheCheque.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>

using namespace orvik;

TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(QWidget *owner, DataSource *banco) : TF_Single_Form5(owner)
{
    setObjectName("F_BancoDetalheCheque");
    resize(720, 360);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Cheque"));
    auto *folha = kit.Make<QWidget>(this, "Panel_Folha");
    layout()->addWidget(folha);
    FormRows r(kit, folha);
    r.Row(QT_TR_NOOP("Quantidade Linhas"))
        .Add(DBEdit_QUANTIDADE_LINHAS, "DBEdit_QUANTIDADE_LINHAS", Bind{banco, "QUANTIDADE_LINHAS"}, 80);
    r.Row(QT_TR_NOOP("Largura")).Add(DBEdit_LARGURA, "DBEdit_LARGURA", Bind{banco, "LARGURA"}, 80);
    // Both values are whole counts, so decimals and the thousands separator are turned off.
    for (TDBNumEdit *e : {DBEdit_QUANTIDADE_LINHAS, DBEdit_LARGURA}) {
        e->SetDecimals(0);
        e->SetShowSeparator(false);
    }

    // A sample cheque; each printed part is a button that opens its position.
    Panel_Cheque = kit.Make<QFrame>(this, "Panel_Cheque");
    Panel_Cheque->setFrameShape(QFrame::Box);
    // The selector names the object because QLabel is itself a QFrame: a plain QFrame rule would
    // also colour the labels and the signature line inside the panel.
    Panel_Cheque->setStyleSheet(QStringLiteral("QFrame#Panel_Cheque { background: #f4f1e4; }"));
    static_cast<QBoxLayout *>(layout())->addWidget(Panel_Cheque, 1);
    auto *g = new QGridLayout(Panel_Cheque);
    // Takes the member by reference, stores the new button in it and returns it, so that creation
    // and placement fit in one addWidget call.
    auto botao = [&](SpeedButton *&b, const char *nome, const char *caption, int largura) {
        b = kit.TextButton(Panel_Cheque, QLatin1String(nome), caption, largura);
        return b;
    };
    auto texto = [&](const char *nome, const char *caption) {
        auto *l = kit.Make<QLabel>(Panel_Cheque, QLatin1String(nome));
        kit.Caption(l, caption);
        return l;
    };
    // An ampersand in a caption marks the shortcut letter, here Alt+R.
    g->addWidget(botao(B_Valor, "B_Valor", QT_TR_NOOP("&R$ 1.234,78"), 130), 0, 2, Qt::AlignRight);
    g->addWidget(texto("Label_Pague", QT_TR_NOOP("Pague por este cheque")), 1, 0);
    g->addWidget(botao(B_Extenso1, "B_Extenso1", QT_TR_NOOP("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "),
                       430),
                 1, 1, 1, 2, Qt::AlignLeft);
    // The amount in words runs over two parts: for 1.234,78 the first ends at "Setenta e " and
    // this one goes on with "Oito Centavos", then asterisks. It starts at column 0 and spans all
    // three columns.
    g->addWidget(botao(B_Extenso2, "B_Extenso2", QT_TR_NOOP("&Oito Centavos)*************************************"),
                       430),
                 2, 0, 1, 3, Qt::AlignLeft);
    g->addWidget(texto("Label_Nominal", QT_TR_NOOP("Nominal a")), 3, 0);
    g->addWidget(botao(B_Nominal, "B_Nominal", QT_TR_NOOP("Nome da Empresa"), 300), 3, 1, 1, 2, Qt::AlignLeft);
    auto *data = new QHBoxLayout;
    data->addStretch(1);
    data->addWidget(botao(B_Data, "B_Data", QT_TR_NOOP("Cidade, Dia de Mês "), 200));
    data->addWidget(botao(B_Ano, "B_Ano", QT_TR_NOOP("Ano"), 60));
    g->addLayout(data, 4, 0, 1, 3);
    auto *linha = kit.Make<QFrame>(Panel_Cheque, "Linha_Assinatura");
    linha->setFrameShape(QFrame::HLine);
    g->addWidget(linha, 5, 2);
    g->addWidget(texto("Label_Assinatura", QT_TR_NOOP("Assinatura")), 6, 2, Qt::AlignHCenter);
    // The middle column takes the spare width.
    g->setColumnStretch(1, 1);
}
