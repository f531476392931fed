// What the base forms of both generations share, as typed tests over a table
// of generations: FormKeyDown on every base (every key with its modifiers;
// with key preview before the focused control and before FormKeyPress, and a
// key set to 0 goes no further), and the single-window Enter and Esc rules.
#include "FormsTestSupport.h"

#include "framework/db/Query.h"

#include "framework/report/U_Print_Form.h"
#include "framework/report/U_Print_Form5.h"
#include "framework/ui/Messages.h"
#include "framework/ui/U_Consult_Form.h"
#include "framework/ui/U_Consult_Form5.h"
#include "framework/ui/U_DetailGrid2.h"
#include "framework/ui/U_DetailGrid5.h"
#include "framework/ui/U_DetailGrid7.h"
#include "framework/ui/U_EntryGrid2.h"
#include "framework/ui/U_EntryGrid5.h"
#include "framework/ui/U_Filter.h"
#include "framework/ui/U_Global_Form.h"
#include "framework/ui/U_Global_Form5.h"
#include "framework/ui/U_Global_Form7.h"
#include "framework/ui/U_Single_Form.h"
#include "framework/ui/U_Single_Form5.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <type_traits>

using namespace orvik;
using namespace orvik::testing;

namespace {

bool modifierAlone(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// A control that notes the keys it receives.
class NotingEdit : public QLineEdit {
public:
    NotingEdit(QStringList &log, QWidget *parent) : QLineEdit(parent), m_log(log) {}

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!modifierAlone(e->key()))
            m_log << "control:" + QKeySequence(e->keyCombination()).toString();
        QLineEdit::keyPressEvent(e);
    }

private:
    QStringList &m_log;
};

template <class Base>
class KeyForm : public Base {
public:
    KeyForm()
    {
        Edit = new NotingEdit(log, this);
        Edit->setObjectName("Edit");
        if (this->layout())
            this->layout()->addWidget(Edit);
        if constexpr (std::is_base_of_v<TF_EntryGrid5, Base>)
            this->MainTable->SQL.SetText("SELECT 1 AS id FROM DUAL");   // the list opens it when shown
    }
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override
    {
        Base::FormKeyDown(Sender, Key, Shift);
        if (modifierAlone(Key))
            return;   // Ctrl pressed before F12 comes too; the log keeps the keys of interest
        log << "down:" + QKeySequence(QKeyCombination(Shift, Qt::Key(Key))).toString();
        if (swallow.contains(Key))
            Key = 0;
    }
    void FormKeyPress(QObject *Sender, QChar &Key) override
    {
        log << "press:" + QString(Key);
        Base::FormKeyPress(Sender, Key);
    }
    bool Preview() const { return this->KeyPreview; }

    QStringList log;
    QList<int> swallow;
    NotingEdit *Edit;
};

template <class Base>
class FormKeysTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        database();   // the list and editor bases read the user's rights when shown
    }
};

// The bases of both generations; the plain toolbar windows have no key preview.
using Bases = ::testing::Types<TF_Global_Form5, TF_Single_Form5, TF_Consult_Form5, TF_EntryGrid5, TF_DetailGrid5,
                               TF_Print_Form5, TFilter5, TF_Global_Form, TF_Single_Form, TF_Consult_Form,
                               TF_EntryGrid2, TF_DetailGrid2, TF_Print_Form, TFilter, TCF_Global_Form7,
                               TCF_DetailGrid7>;
TYPED_TEST_SUITE(FormKeysTest, Bases);

TYPED_TEST(FormKeysTest, EveryKeyWithItsModifiersReachesFormKeyDown)
{
    auto *form = CreateForm<KeyForm<TypeParam>>();
    form->resize(500, 300);
    ativa(form);
    form->Edit->setFocus();
    const bool preview = form->Preview();
    form->log.clear();

    QTest::keyClick(form->Edit, Qt::Key_F12, Qt::ControlModifier);
    QTest::keyClick(form->Edit, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(form->Edit, Qt::Key_F5);
    if (preview) {
        EXPECT_EQ(form->log, (QStringList{"down:Ctrl+F12", "control:Ctrl+F12", "down:Ctrl+T", "control:Ctrl+T",
                                          "down:F5", "control:F5"}));
    } else {
        // Without key preview the window hears the keys its control left alone.
        EXPECT_EQ(form->log, (QStringList{"control:Ctrl+F12", "down:Ctrl+F12", "control:Ctrl+T", "down:Ctrl+T",
                                          "control:F5", "down:F5"}));
    }

    // A key set to 0 is swallowed: with key preview neither the control nor FormKeyPress sees it.
    form->log.clear();
    form->swallow = {Qt::Key_F5, Qt::Key_X};
    QTest::keyClick(form->Edit, Qt::Key_F5);
    QTest::keyClicks(form->Edit, "ax");
    if (preview) {
        EXPECT_EQ(form->log, (QStringList{"down:F5", "down:A", "press:a", "control:A", "down:X"}));
        EXPECT_EQ(form->Edit->text(), "a");
    } else {
        EXPECT_EQ(form->log, (QStringList{"control:F5", "down:F5", "control:A", "control:X"}));
        EXPECT_EQ(form->Edit->text(), "ax");
    }
    form->Free();
}

// The single-window bases: Enter in a memo (a line break in the newer one,
// the next control in the older), Esc clicks whatever B_Sair is bound to.
struct SingleNewer {
    using Form = TF_Single_Form5;
    static constexpr bool memoKeepsEnter = true;
    static constexpr const char *sairHint = "Fechar a tela";
    static constexpr const char *sairItem = "&Sair";
};
struct SingleOlder {
    using Form = TF_Single_Form;
    static constexpr bool memoKeepsEnter = false;
    static constexpr const char *sairHint = "Cerra la pantalla";
    static constexpr const char *sairItem = "&Salir";
};

template <class Generation>
class SingleFormTest : public ::testing::Test {};
using SingleGenerations = ::testing::Types<SingleNewer, SingleOlder>;
TYPED_TEST_SUITE(SingleFormTest, SingleGenerations);

TYPED_TEST(SingleFormTest, EnterInAMemoAndEscClicksBSair)
{
    auto *form = CreateForm<NotaForm<typename TypeParam::Form>>();
    ativa(form);
    EXPECT_EQ(form->windowTitle(), "<Inserir um Título>");
    EXPECT_EQ(form->B_Sair->toolTip(), TypeParam::sairHint);
    EXPECT_EQ(form->Sair1->text(), TypeParam::sairItem);
    form->Memo->setFocus();
    QTest::keyClicks(form->Memo, "a");
    QTest::keyClick(form->Memo, Qt::Key_Return);
    if (TypeParam::memoKeepsEnter) {
        QTest::keyClicks(form->Memo, "b");
        EXPECT_EQ(form->Memo->toPlainText(), "a\nb");
        EXPECT_EQ(QApplication::focusWidget(), form->Memo);
    } else {
        EXPECT_EQ(form->Memo->toPlainText(), "a");
        EXPECT_EQ(QApplication::focusWidget(), form->Edit);
    }
    // Esc follows whatever B_Sair is bound to.
    int clicks = 0;
    form->B_Sair->OnClick = [&](QObject *) { ++clicks; };
    QTest::keyClick(form->Edit, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form->isVisible());
    form->B_Sair->OnClick = [form](QObject *s) { form->B_SairClick(s); };
    QTest::keyClick(form->Edit, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    form->Free();
}

} // namespace
