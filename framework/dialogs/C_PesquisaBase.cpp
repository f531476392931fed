/*
 * Builds the frame that the lookup windows share and, in a second class, the word search controls
 * that go into it. The base constructor makes the query, its data source, the toolbar buttons, the
 * panel and both menus; a derived constructor then fills Panel1 and adds its grid below. Menu
 * items and a double click are routed through the OK and Cancela buttons, whose handlers end the
 * dialog with mrOk or mrCancel. Texts are set in RetranslateUi, where each class calls its
 * parent's version first.
 */
#include "framework/dialogs/C_PesquisaBase.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/dialogs/Pesquisa.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

TCF_PesquisaBase::TCF_PesquisaBase(QWidget *owner) : TF_Global_Form5(owner)
{
    Query = new orvik::Query(this);
    Query->setObjectName("Query");
    DataSource1 = new DataSource(this, Query);
    DataSource1->setObjectName("DataSource1");

    B_OK = ToolBar1->AddButton("B_OK");
    B_OK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = ToolBar1->AddButton("B_Cancela");
    B_Cancela->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    B_Tabela = ToolBar1->AddButton("B_Tabela");
    B_Tabela->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    // The cast is unchecked, so the layout that the parent form installs has to be a QVBoxLayout.
    // AdicionaGrade relies on the same thing.
    static_cast<QVBoxLayout *>(layout())->addWidget(Panel1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Pesquisar1 = NewMenuItem(PopupMenu1, "Pesquisar1", QKeySequence(Qt::Key_F3));
    OK1 = NewMenuItem(PopupMenu1, "OK1", QKeySequence(Qt::Key_Return));
    Cancela1 = NewMenuItem(PopupMenu1, "Cancela1", QKeySequence(Qt::Key_Escape));
    SetPopupMenu(this, PopupMenu1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");

    // The lambdas call virtual methods at click time, so an override in a derived window is
    // reached without assigning OnClick again.
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject *s) { B_CancelaClick(s); };
    OK1->OnClick = [this](QObject *s) { OK1Click(s); };
    Cancela1->OnClick = [this](QObject *s) { Cancela1Click(s); };

    resize(620, 420);
    // Inside a constructor the virtual call would stop at this class anyway, and the qualified
    // name makes that plain. The controls of derived classes don't exist yet, so each derived
    // constructor calls its own RetranslateUi at its end.
    TCF_PesquisaBase::RetranslateUi();
}

void TCF_PesquisaBase::B_OKClick(QObject *) { done(mrOk); }
void TCF_PesquisaBase::B_CancelaClick(QObject *) { done(mrCancel); }
void TCF_PesquisaBase::OK1Click(QObject *) { B_OK->Click(); }
void TCF_PesquisaBase::Cancela1Click(QObject *) { B_Cancela->Click(); }
void TCF_PesquisaBase::DBGrid1DblClick(QObject *) { B_OK->Click(); }
void TCF_PesquisaBase::DBGrid3D1DblClick(QObject *) { B_OK->Click(); }

TDBGrid *TCF_PesquisaBase::CriaGrade()
{
    auto *grade = new TDBGrid(this);
    grade->setObjectName("DBGrid1");
    grade->SetDataSource(DataSource1);
    grade->setReadOnly(true);
    grade->OnDblClick = [this](QObject *s) { DBGrid1DblClick(s); };
    // Columns as wide as their title and the texts of the first rows.
    connect(grade->Model(), &DataSetModel::rowsReloaded, grade, [grade] {
        orvik::Query *q = grade->DataSet();
        if (!q || !q->Active())
            return;
        const QFontMetrics medida = grade->fontMetrics();
        // Measuring stops after 200 records: a result of 5000 rows costs 200 texts per column, and
        // a longer text further down doesn't widen the column.
        const int linhas = std::min(q->RecordCount(), 200);
        for (int c = 0; c < grade->ColumnCount(); ++c) {
            TColumn *coluna = grade->Column(c);
            Field *f = coluna->GetField();
            // A column that already has a width keeps it, so a width chosen beforehand or found by
            // an earlier reload isn't measured again.
            if (!f || coluna->Width() > 0)
                continue;
            int largura = medida.horizontalAdvance(coluna->Caption());
            // Records are counted from 1, hence the inclusive upper bound.
            for (int r = 1; r <= linhas; ++r)
                largura = std::max(largura, medida.horizontalAdvance(q->DisplayTextAt(r, *f)));
            // 16 pixels of margin, then a cap of 400: a widest text of 120 gives 136, one of 390
            // gives 400.
            coluna->SetWidth(std::min(largura + 16, 400));
        }
    });
    AdicionaGrade(grade);
    return grade;
}

// Stretch 1 against the 0 of Panel1 gives the grid the extra height when the window grows.
void TCF_PesquisaBase::AdicionaGrade(QWidget *grade)
{
    static_cast<QVBoxLayout *>(layout())->addWidget(grade, 1);
    MenuDoControle(grade, PopupMenu1);
}

// Pesquisar1 gets no text here, because the derived windows word it differently.
void TCF_PesquisaBase::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

TCF_PesquisaPalavra::TCF_PesquisaPalavra(QWidget *owner, const QStringList &operadores)
    : TCF_PesquisaBase(owner), m_operadores(operadores)
{
    // Row 1 of this grid stays free in columns 3 and 4, where derived windows put their own
    // controls.
    PainelLayout = new QGridLayout(Panel1);
    PainelLayout->setContentsMargins(6, 6, 6, 6);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setMinimumWidth(150);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    PreencheOperadores(ComboBox2, m_operadores);
    ComboBox2->setCurrentIndex(0);
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName("RadioIdentico");
    PainelLayout->addWidget(Word_Search, 0, 0, 1, 3);
    PainelLayout->addWidget(ComboBox1, 0, 3);
    PainelLayout->addWidget(ComboBox2, 0, 4);
    PainelLayout->addWidget(RadioMaiuscula, 1, 0);
    PainelLayout->addWidget(RadioMinuscula, 1, 1);
    PainelLayout->addWidget(RadioIdentico, 1, 2);
    PainelLayout->setColumnStretch(2, 1);
    setTabOrder(Word_Search, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, RadioMaiuscula);
    TCF_PesquisaPalavra::RetranslateUi();
}

void TCF_PesquisaPalavra::RetranslateUi()
{
    TCF_PesquisaBase::RetranslateUi();
    // The list is filled again from the operator names, which is why the constructor keeps them in
    // m_operadores.
    PreencheOperadores(ComboBox2, m_operadores);
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
}
