/*
 * Builds a question window and leaves its answer twice, in confirma and in the modal result. The
 * two labels and BitBtn3 are open to the caller, who can hide BitBtn3 and restyle the other button
 * through SegundoBotao before showing it.
 */
#include "notes_out/faturadas/U_Faturamento_Mensagem.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using namespace orvik;

TF_Faturamento_Mensagem *F_Faturamento_Mensagem = nullptr;

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(QWidget *owner) : TF_Global_Form5(owner)
{
    F_Faturamento_Mensagem = this;
    setObjectName("F_Faturamento_Mensagem");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    KeyPreview = true;
    resize(640, 190);
    FormKit kit(this, "TF_Faturamento_Mensagem");
    Panel_ToolBar->setVisible(false);
    auto *moldura = kit.Make<QFrame>(this, "Panel_Mensagem");
    moldura->setFrameShape(QFrame::Box);
    auto *corpo = new QVBoxLayout(moldura);
    QFont fonte = font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 5);
    for (QLabel **l : {&Label1, &Label2}) {
        *l = kit.Make<QLabel>(moldura, l == &Label1 ? QStringLiteral("Label1") : QStringLiteral("Label2"));
        (*l)->setAlignment(Qt::AlignCenter);
        (*l)->setFont(fonte);
        (*l)->setStyleSheet(QStringLiteral("color: red"));
        corpo->addWidget(*l);
    }
    Label1->setWordWrap(true);
    // This panel has no layout, so the buttons stay where move puts them, and the minimum height
    // keeps room for them.
    auto *botoes = new QWidget(moldura);
    botoes->setObjectName("Panel_Botoes");
    botoes->setMinimumHeight(40);
    BitBtn3 = kit.TextButton(botoes, "BitBtn3", QT_TR_NOOP("&Sim"), 90);
    BitBtn2 = kit.TextButton(botoes, "BitBtn2", QT_TR_NOOP("&Não"), 90);
    BitBtn3->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    BitBtn3->move(200, 4);
    // The default look of the second button: BitBtn3 ends at 200 + 90 = 290, which leaves a gap of
    // 30.
    SegundoBotao(kit.Tr("&Não"), 320, Qt::red);
    corpo->addWidget(botoes);
    static_cast<QVBoxLayout *>(layout())->addWidget(moldura, 1);
    BitBtn3->OnClick = [this](QObject *) {
        confirma = 1;
        done(mrOk);
    };
    BitBtn2->OnClick = [this](QObject *) {
        confirma = 0;
        done(mrCancel);
    };
    // Centred on the area free of task bars; primaryScreen is null when no screen is present.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TF_Faturamento_Mensagem::SegundoBotao(const QString &legenda, int esquerda, const QColor &cor)
{
    BitBtn2->setText(legenda);
    BitBtn2->move(esquerda, 4);
    BitBtn2->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(cor.name()));
}

void TF_Faturamento_Mensagem::FormKeyPress(QObject *Sender, QChar &Key)
{
    // The base handler runs first and may change Key, so the test below sees what it left. Other
    // keys than Enter end here.
    TF_Global_Form5::FormKeyPress(Sender, Key);
    if (Key != QChar(13))
        return;
    Key = QChar(0);   // with "&Sim" shown the answer must be clicked
    if (BitBtn3->isHidden()) {
        confirma = 0;
        done(mrCancel);
    }
}
