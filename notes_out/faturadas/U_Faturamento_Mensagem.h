#pragma once
// TF_Faturamento_Mensagem: a borderless warning of two lines in large bold red
// type, centred on the screen, answered with "&Sim" (confirma 1) or the second
// button (confirma 0). With "&Sim" hidden, Enter closes it with confirma 0.
#include "framework/ui/U_Global_Form5.h"

class QLabel;

class TF_Faturamento_Mensagem : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Mensagem(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    orvik::SpeedButton *BitBtn3 = nullptr;   // "&Sim"
    orvik::SpeedButton *BitBtn2 = nullptr;   // "&Não", or "&Sair" alone
    int confirma = 0;

    // The second button's caption, left position and colour.
    void SegundoBotao(const QString &legenda, int esquerda, const QColor &cor);

    void FormKeyPress(QObject *Sender, QChar &Key) override;
};

extern TF_Faturamento_Mensagem *F_Faturamento_Mensagem;
