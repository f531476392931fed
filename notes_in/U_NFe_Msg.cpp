/*
 * Shows the notes for which no NF-e text came out, with a hint the user can unfold. The caller
 * fills the grid with preencher_grid before showing the window modally, and FormShow then folds
 * the hint away, so each showing starts in the same state. Unfolding and folding go through
 * altura, which sets the window to one of two fixed heights.
 */
#include "notes_in/U_NFe_Msg.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {
// Window heights with the hint folded and unfolded; the difference of 137 makes room for
// Panel_Dica.
constexpr int kAlturaSemDica = 233;
constexpr int kAlturaComDica = 370;
} // namespace

TF_NFe_Msg::TF_NFe_Msg(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_NFe_Msg");
    resize(520, kAlturaSemDica);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Atenção"));
    // A message window: no tool bar, its content inside a margin.
    Panel_ToolBar->hide();
    auto *conteudo = kit.Make<QFrame>(this, "Panel_Conteudo");
    static_cast<QVBoxLayout *>(layout())->addWidget(conteudo, 1);
    auto *corpo = new QVBoxLayout(conteudo);
    corpo->setContentsMargins(8, 8, 8, 8);

    Label1 = kit.Make<QLabel>(conteudo, "Label1");
    kit.Caption(Label1, QT_TR_NOOP("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
    corpo->addWidget(Label1);

    StringGrid1 = kit.Make<QTableWidget>(conteudo, "StringGrid1");
    StringGrid1->setColumnCount(4);
    // Column 0 carries the note's sequential number, kept in the row but not shown.
    StringGrid1->setColumnHidden(0, true);
    StringGrid1->setColumnWidth(1, 100);
    StringGrid1->setColumnWidth(2, 60);
    // The visible columns add up to 486, within the 504 left by the initial width of 520 less two
    // margins of 8.
    StringGrid1->setColumnWidth(3, 326);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    corpo->addWidget(StringGrid1, 1);

    auto *botoes = kit.Make<QFrame>(conteudo, "Panel_Botoes");
    auto *linha = new QHBoxLayout(botoes);
    linha->setContentsMargins(0, 0, 0, 0);
    B_Dica = kit.TextButton(botoes, "B_Dica", QT_TR_NOOP("Dica >>"), 90);
    BitBtn1 = kit.TextButton(botoes, "BitBtn1", QT_TR_NOOP("OK"), 90);
    linha->addWidget(B_Dica);
    linha->addStretch(1);
    linha->addWidget(BitBtn1);
    corpo->addWidget(botoes);

    Panel_Dica = kit.Make<QFrame>(conteudo, "Panel_Dica");
    Panel_Dica->setFrameShape(QFrame::StyledPanel);
    auto *dica = new QVBoxLayout(Panel_Dica);
    Label_Dica = kit.Make<QLabel>(Panel_Dica, "Label_Dica");
    Label_Dica->setWordWrap(true);
    kit.Caption(Label_Dica,
                QT_TR_NOOP("Possivelmente a(s) nota(s) não foi(ram) gerada(s) por falta de dados obrigatórios da "
                           "NF-e. Verifique se a empresa, o cliente ou o fornecedor possui um CEP existente no "
                           "cadastro de CEP e se a cidade do CEP está preenchida."));
    dica->addWidget(Label_Dica);
    corpo->addWidget(Panel_Dica);
    Panel_Dica->hide();

    BitBtn1->OnClick = [this](QObject *) { done(QDialog::Accepted); };
    B_Dica->OnClick = [this](QObject *s) { B_DicaClick(s); };
}

void TF_NFe_Msg::preencher_grid(const QList<QStringList> &mtx_nota, int mtx_linha)
{
    // Takes the smaller count, so asking for 5 rows of a list of 3 fills 3 and never reads past
    // its end.
    const int linhas = qMin(mtx_linha, int(mtx_nota.size()));
    StringGrid1->setRowCount(linhas);
    for (int i = 0; i < linhas; ++i)
        for (int c = 0; c < 4; ++c)
            StringGrid1->setItem(i, c, new QTableWidgetItem(mtx_nota.at(i).value(c)));
}

void TF_NFe_Msg::FormShow(QObject *Sender)
{
    // The base class goes first, so the folded state and height set below are the ones that
    // remain.
    TF_Global_Form5::FormShow(Sender);
    Panel_Dica->hide();
    B_Dica->setText(tr("Dica >>"));
    altura(kAlturaSemDica);
}

void TF_NFe_Msg::B_DicaClick(QObject *)
{
    // isHidden tells the panel's own state, whether or not the window around it is visible.
    const bool mostra = Panel_Dica->isHidden();
    Panel_Dica->setVisible(mostra);
    B_Dica->setText(mostra ? tr("Dica <<") : tr("Dica >>"));
    altura(mostra ? kAlturaComDica : kAlturaSemDica);
}

void TF_NFe_Msg::altura(int h)
{
    // A window of fixed size while shown keeps its new height fixed too.
    if (Sizeable)
        resize(width(), h);
    else
        setFixedHeight(h);
}
