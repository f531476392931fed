// Data-aware controls driven through real widgets against a test database.
#include "ControlsTestSupport.h"

#include "framework/db/Errors.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBRichEdit.h"
#include "framework/ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Checks how controls bound to a dataset field show the current record, start an edit and write
// back, with the input sent as real keys and clicks. Most tests follow one path: bind the control,
// show the window, focus it, type, then leave with Tab, comparing the control's text, the field
// and the dataset state along the way. The order matters because the text edits write on leaving,
// so the field is expected to keep its old value until then. The last test needs no record and
// checks only how edit masks are translated.
class ControlsTest : public ProductsTest {};

TEST_F(ControlsTest, TypingEditsTheRecordAndLeavingWritesTheField)
{
    Window w;
    auto *nome = bound(w, new TDBEdit, "NOME");
    auto *other = w.add(new QLineEdit);
    QStringList exits;
    // The handler reads the field, not the edit's text, so the list proves that the write came
    // before the exit.
    nome->OnExit = [&](QObject *s) { exits << static_cast<TDBEdit *>(s)->GetField()->AsString(); };
    w.showActive();

    EXPECT_EQ(nome->text(), "Picanha");
    focusOn(nome);
    // With the old text selected, the first key replaces it instead of adding to it.
    nome->selectAll();
    QTest::keyClicks(nome, "Maminha");
    EXPECT_EQ(products.State(), DataSetState::Edit);          // typing started the edit
    EXPECT_EQ(field("NOME").AsString(), "Picanha");           // not written while typing
    tabFrom(nome);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(field("NOME").AsString(), "Maminha");
    EXPECT_EQ(exits, QStringList{"Maminha"});                 // the exit handler runs after the write

    // Moving to another record shows it; the edit text follows the dataset.
    products.Post();
    products.Next();
    EXPECT_EQ(nome->text(), "Alcatra");
    // Typing a value too long for the column stops at its size.
    focusOn(nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Contrafile de primeira linha");
    // The typed text has 28 characters; the column takes the first 20.
    EXPECT_EQ(nome->text().size(), 20);
}

TEST_F(ControlsTest, PostAndClearedActiveControlWriteThePendingText)
{
    Window w;
    auto *nome = bound(w, new TDBEdit, "NOME");
    auto *preco = bound(w, new TDBEdit, "PRECO");
    int exits = 0;
    // Counts exits apart from writes: Post must write without an exit, while clearing the active
    // control must do both.
    nome->OnExit = [&](QObject *) { ++exits; };
    w.showActive();

    // Post asks the controls for what they hold, without leaving them.
    focusOn(nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Cupim");
    products.Post();
    EXPECT_EQ(field("NOME").AsString(), "Cupim");
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_EQ(exits, 0);

    // The form's active control set to none: written and left once.
    QTest::keyClicks(nome, " Bovino");
    // The caret still stands after "Cupim", so the keys above made it "Cupim Bovino".
    ClearActiveControl(&w);
    EXPECT_EQ(field("NOME").AsString(), "Cupim Bovino");
    EXPECT_FALSE(nome->hasFocus());
    EXPECT_EQ(exits, 1);
    // The exit was already reported when the focus was cleared, so moving on to another control
    // must not report it again.
    focusOn(preco);
    EXPECT_EQ(exits, 1);

    // Without its exit handler (what the record editor does before saving).
    focusOn(nome);
    // Moves the caret to the end and drops any selection, so that "!" is appended rather than
    // replacing the text.
    nome->end(false);
    QTest::keyClicks(nome, "!");
    // The handler is taken out only around the call and put back after it: the text is still
    // written, but the count stays at 1.
    auto handler = std::exchange(nome->OnExit, nullptr);
    ClearActiveControl(&w);
    nome->OnExit = handler;
    EXPECT_EQ(field("NOME").AsString(), "Cupim Bovino!");
    EXPECT_EQ(exits, 1);
}

TEST_F(ControlsTest, DisplayFormatWhenIdleEditFormatAndMaskWhileFocused)
{
    // In the format the comma stands for grouping and the point for decimals, while the text shown
    // uses the local separators: 1234.5 appears as "1.234,50" when idle and as "1234,50" while
    // focused.
    field("PRECO").DisplayFormat = "#,##0.00";
    field("PRECO").EditFormat = "0.00";
    field("DATA").EditMask = "!99/99/9999;1;_";
    Window w;
    auto *preco = bound(w, new TDBEdit, "PRECO");
    auto *data = bound(w, new TDBEdit, "DATA");
    w.showActive();

    EXPECT_EQ(preco->text(), "1.234,50");
    EXPECT_TRUE(preco->alignment() & Qt::AlignRight);
    EXPECT_EQ(data->text(), "05/03/2024");
    // The mask is installed only while the edit has the focus; idle, the edit shows plain
    // formatted text.
    EXPECT_TRUE(data->inputMask().isEmpty());
    focusOn(preco);
    EXPECT_EQ(preco->text(), "1234,50");
    preco->selectAll();
    QTest::keyClicks(preco, "2500,7");
    tabFrom(preco);
    // The comma typed in "2500,7" is read as the decimal separator, and on leaving the display
    // format returns and pads the value to "2.500,70".
    EXPECT_DOUBLE_EQ(field("PRECO").AsFloat(), 2500.7);
    EXPECT_EQ(preco->text(), "2.500,70");

    focusOn(data);
    EXPECT_FALSE(data->inputMask().isEmpty());
    data->selectAll();
    QTest::keyClick(data, Qt::Key_Delete);
    // Only the digits are typed; the mask supplies the slashes.
    QTest::keyClicks(data, "01022025");
    EXPECT_EQ(data->text(), "01/02/2025");
    tabFrom(data);
    EXPECT_EQ(field("DATA").AsDate(), QDate(2025, 2, 1));

    // Emptied through the mask: null.
    focusOn(data);
    data->selectAll();
    QTest::keyClick(data, Qt::Key_Delete);
    tabFrom(data);
    EXPECT_TRUE(field("DATA").IsNull());
    // The idle text must be truly empty, without the slashes or blanks of the mask.
    EXPECT_EQ(data->text(), "");
}

TEST_F(ControlsTest, ReadOnlyIsHonoured)
{
    struct Case {
        const char *name;
        // Applied after the control is bound and before the window is shown.
        std::function<void(TDBEdit &)> setUp;
    };
    const std::vector<Case> cases = {
        {"control read-only", [](TDBEdit &e) { e.setReadOnly(true); }},
        {"field read-only", [this](TDBEdit &) { field("NOME").ReadOnly = true; }},
        {"no auto-edit", [this](TDBEdit &) { source.AutoEdit = false; }},
        {"dataset not live", [this](TDBEdit &) { products.RequestLive = false; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's field, source and dataset are shared by all the cases, so the three
        // switches are reset each time; otherwise an earlier case could be what blocks the typing
        // in a later one.
        field("NOME").ReadOnly = false;
        source.AutoEdit = true;
        products.RequestLive = true;
        Window w;
        auto *nome = bound(w, new TDBEdit, "NOME");
        // Gives Tab somewhere to go, so that the edit really is left.
        w.add(new QLineEdit);
        c.setUp(*nome);
        w.showActive();
        focusOn(nome);
        QTest::keyClicks(nome, "xyz");
        // Deleting is tried as well as inserting, since a control could refuse one and still let
        // the other through.
        QTest::keyClick(nome, Qt::Key_Backspace);
        tabFrom(nome);
        EXPECT_EQ(products.State(), DataSetState::Browse);
        EXPECT_EQ(field("NOME").AsString(), "Picanha");
        EXPECT_EQ(nome->text(), "Picanha");
    }
}

TEST_F(ControlsTest, ARefusedValueKeepsTheFocusAndShowsWhy)
{
    // Collects the messages shown, so the test can count them and read their text.
    MessageScript script;
    // Throwing here refuses the value: the field must keep "Picanha" although the edit is empty.
    field("NOME").OnValidate = [](Field &f) {
        if (f.AsString().isEmpty())
            throw Error("Informe o nome");
    };
    Window w;
    auto *nome = bound(w, new TDBEdit, "NOME");
    auto *other = w.add(new QLineEdit);
    int exits = 0;
    nome->OnExit = [&](QObject *) { ++exits; };
    w.showActive();

    focusOn(nome);
    nome->selectAll();
    QTest::keyClick(nome, Qt::Key_Delete);
    tabFrom(nome);
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_FALSE(other->hasFocus());
    // The write comes first and fails, so the exit handler is never reached.
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(field("NOME").AsString(), "Picanha");
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts().first().contains("Informe o nome"));

    // Corrected, it leaves; an exit handler that aborts keeps the focus silently.
    QTest::keyClicks(nome, "Acem");
    // By the time this handler aborts, the write has succeeded: the field holds "Acem" although
    // the focus stays, and no second message appears.
    nome->OnExit = [&](QObject *) { ++exits; Abort(); };
    tabFrom(nome);
    EXPECT_EQ(field("NOME").AsString(), "Acem");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_EQ(script.texts().size(), 1);
    nome->OnExit = nullptr;
    tabFrom(nome);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(ControlsTest, CheckBoxValues)
{
    // checked and unchecked may list alternatives separated by semicolons; ticked is the state
    // expected for stored, and afterClick is what one click followed by leaving must write.
    struct Case {
        QString stored;
        QString checked, unchecked;
        bool ticked;
        QString afterClick;
    };
    const std::vector<Case> cases = {
        {"1", "1", "0", true, "0"},
        {"0", "1", "0", false, "1"},
        {"", "1", "0", false, "1"},           // null: unticked
        {"S", "S;Sim", "N", true, "N"},
        {"s", "S;Sim", "N", true, "N"},        // matched without regard to case
        {"N", "S;Sim", "N;Não", false, "S"},  // the first alternative is written
        {"X", "S", "N", false, "S"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " with " + c.checked.toStdString());
        // The starting value is posted before the box exists, so each case begins in Browse and
        // the Edit state checked below can only come from the click.
        products.Edit();
        field("ATIVO").SetAsString(c.stored);
        products.Post();
        Window w;
        auto *ativo = w.add(new TDBCheckBox("Ativo"));
        ativo->SetValueChecked(c.checked);
        ativo->SetValueUnchecked(c.unchecked);
        ativo->SetDataSource(&source);
        ativo->SetDataField("ATIVO");
        w.add(new QLineEdit);
        w.showActive();
        EXPECT_EQ(ativo->isChecked(), c.ticked);
        focusOn(ativo);
        clickButton(ativo);
        EXPECT_EQ(products.State(), DataSetState::Edit);
        // The click starts the edit, and the field is checked once the focus has left the box.
        tabFrom(ativo);
        EXPECT_EQ(field("ATIVO").AsString(), c.afterClick);
        products.Post();
    }

    // Read-only: the click changes nothing.
    Window w;
    auto *ativo = bound(w, new TDBCheckBox("Ativo"), "ATIVO");
    ativo->setReadOnly(true);
    w.showActive();
    const bool before = ativo->isChecked();
    clickButton(ativo);
    EXPECT_EQ(ativo->isChecked(), before);
    EXPECT_EQ(products.State(), DataSetState::Browse);
}

TEST_F(ControlsTest, RadioGroupStandsForItsValues)
{
    Window w;
    auto *tipo = w.add(new TDBRadioGroup("Tipo"));
    tipo->SetItems({"Ativo", "Inativo", "Bloqueado"});
    // Captions and values are paired by position, so "A" stands for "Ativo" and "I" for "Inativo".
    tipo->SetValues({"A", "I"});                    // the third stands for its caption
    tipo->SetDataSource(&source);
    tipo->SetDataField("TIPO");
    w.add(new QLineEdit);
    int clicks = 0;
    // Set after the binding, so the count starts with the record moves below and leaves out the
    // first display.
    tipo->OnClick = [&](QObject *) { ++clicks; };
    w.showActive();

    EXPECT_EQ(tipo->ItemIndex(), 0);
    products.Next();
    EXPECT_EQ(tipo->ItemIndex(), 1);
    products.Next();
    EXPECT_EQ(tipo->ItemIndex(), -1);                // null: none chosen
    // Moving between records counts as a click when the choice changes: once from 0 to 1, and once
    // from 1 to -1.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(products.State(), DataSetState::Browse);   // showing other rows changes nothing

    auto buttons = tipo->findChildren<QAbstractButton *>();
    ASSERT_EQ(buttons.size(), 3);
    buttons[2]->setFocus();
    clickButton(buttons[2]);
    EXPECT_EQ(tipo->ItemIndex(), 2);
    EXPECT_EQ(products.State(), DataSetState::Edit);
    // Up moves the choice from the third button to the second, so the value waiting to be written
    // becomes "I" while the field is still null.
    QTest::keyClick(buttons[2], Qt::Key_Up);         // moving inside the group is not leaving it
    EXPECT_TRUE(field("TIPO").IsNull());
    // The focus sits on a button inside the group, so Tab has to be sent from there.
    tabFrom(tipo->focusWidget());
    EXPECT_EQ(field("TIPO").AsString(), "I");
    EXPECT_EQ(tipo->Value(), "I");
}

TEST_F(ControlsTest, LookupComboShowsTheListFieldAndWritesTheKey)
{
    // The list comes from its own query, apart from the products: the combo shows DESCRICAO but
    // stores the ID.
    Query grupos;
    grupos.SQL.SetText("select id, descricao from grupo order by descricao");
    DataSource gruposSource(nullptr, &grupos);
    grupos.Open();
    Window w;
    auto *grupo = w.add(new TDBLookupComboBox);
    grupo->SetListSource(&gruposSource);
    grupo->SetKeyField("ID");
    grupo->SetListField("DESCRICAO");
    grupo->SetDataSource(&source);
    grupo->SetDataField("GRUPO");
    QVariant seenInHandler;
    // Reading the field inside the handler shows that the key is written before the click is
    // reported.
    grupo->OnClick = [&](QObject *) { seenInHandler = field("GRUPO").Value(); };
    w.showActive();

    EXPECT_EQ(grupo->count(), 3);
    EXPECT_EQ(grupo->currentText(), "Bovinos");
    products.Next();
    EXPECT_EQ(grupo->currentText(), "Suínos");
    products.Next();
    EXPECT_EQ(grupo->currentText(), "");            // null key

    focusOn(grupo);
    QTest::keyClick(grupo, Qt::Key_Up);              // the list is by description: Aves, Bovinos, Suínos
    // Home goes to the first entry whatever the key before it selected, so the result is "Aves"
    // with key 3.
    QTest::keyClick(grupo, Qt::Key_Home);
    EXPECT_EQ(grupo->currentText(), "Aves");
    EXPECT_EQ(products.State(), DataSetState::Edit);
    EXPECT_EQ(field("GRUPO").AsInteger(), 3);       // written at once
    EXPECT_EQ(seenInHandler.toInt(), 3);

    // Chosen in the open list: the close-up handler sees the new key.
    QVariant seenAtCloseUp;
    grupo->OnCloseUp = [&](QObject *) { seenAtCloseUp = grupo->KeyValue(); };
    grupo->showPopup();
    // End goes to the last description, "Suínos", whose key is 2, and Return accepts it and closes
    // the list.
    QTest::keyClick(grupo->view(), Qt::Key_End);
    QTest::keyClick(grupo->view(), Qt::Key_Return);
    // Lets pending events run, so that the close-up is finished before its results are checked.
    settle();
    EXPECT_EQ(grupo->currentText(), "Suínos");
    EXPECT_EQ(field("GRUPO").AsInteger(), 2);
    EXPECT_EQ(seenAtCloseUp.toInt(), 2);

    // Unbound, it is a chooser holding KeyValue.
    TDBLookupComboBox chooser;
    chooser.SetListSource(&gruposSource);
    chooser.SetKeyField("ID");
    chooser.SetListField("DESCRICAO");
    chooser.SetKeyValue(2);
    EXPECT_EQ(chooser.currentText(), "Suínos");
    // Closing the list's query empties the entries but not the key: once it is open again, key 2
    // finds "Suínos" without being set anew.
    grupos.Close();
    EXPECT_EQ(chooser.count(), 0);
    grupos.Open();
    EXPECT_EQ(chooser.currentText(), "Suínos");
}

TEST_F(ControlsTest, DateEditTypesPicksAndClears)
{
    MessageScript script;
    Window w;
    auto *data = bound(w, new TDBDateEdit, "DATA");
    data->SetShowClearButton(true);
    auto *other = w.add(new QLineEdit);
    int changes = 0;
    // Counts finished changes rather than keys: the eight digits typed below add just one.
    data->OnEditValueChanged = [&](QObject *) { ++changes; };
    w.showActive();

    EXPECT_EQ(data->text(), "05/03/2024");
    EXPECT_EQ(data->Date(), QDate(2024, 3, 5));
    focusOn(data);
    QTest::keyClicks(data, "31122024");
    tabFrom(data);
    EXPECT_EQ(field("DATA").AsDate(), QDate(2024, 12, 31));
    EXPECT_EQ(changes, 1);

    // Picked from the calendar.
    focusOn(data);
    // The test relies on the calendar button being the first action of the edit.
    QAction *calendarButton = data->actions().first();
    calendarButton->trigger();
    auto *calendar = data->findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 12, 31));
    // Emitting the signal stands in for clicking a day, without having to find that day's cell on
    // the screen.
    Q_EMIT calendar->clicked(QDate(2025, 6, 15));
    settle();
    w.showActive();   // the offscreen platform does not give activation back after a popup
    focusOn(data);
    // The picked date is already in the edit and counted as a change; the field is checked only
    // after the focus leaves.
    EXPECT_EQ(data->text(), "15/06/2025");
    EXPECT_EQ(changes, 2);
    tabFrom(data);
    EXPECT_EQ(field("DATA").AsDate(), QDate(2025, 6, 15));

    // Not a date: the focus stays and the user is told.
    focusOn(data);
    // The digits fit the mask, but February has no 31st day, so the refusal comes when the edit is
    // left.
    QTest::keyClicks(data, "31022024");
    tabFrom(data);
    EXPECT_TRUE(data->hasFocus());
    EXPECT_EQ(script.texts().size(), 1);
    EXPECT_EQ(field("DATA").AsDate(), QDate(2025, 6, 15));

    // The clear button empties it; leaving writes null.
    data->selectAll();
    // Puts a valid date in place of the refused one, so that the clear button has something to
    // remove and the next exit is not blocked.
    QTest::keyClicks(data, "01012025");
    QAction *clear = nullptr;
    // Found by its tooltip, not its position, and it must be visible as well, since
    // SetShowClearButton asked for it.
    for (QAction *a : data->actions())
        if (a->isVisible() && a->toolTip() == QObject::tr("Limpar"))
            clear = a;
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    tabFrom(data);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(field("DATA").IsNull());
    EXPECT_EQ(data->text(), "");

    // The unbound edit reads and writes a QDate.
    TcxDateEdit plain;
    plain.SetDate(QDate(2026, 1, 2));
    EXPECT_EQ(plain.text(), "02/01/2026");
    EXPECT_EQ(plain.Date(), QDate(2026, 1, 2));
    // An invalid QDate stands for no date, in both directions.
    plain.SetDate({});
    EXPECT_FALSE(plain.Date().isValid());
}

// The memo and the formatted-text edit share their rules: typing starts the
// edit and leaving writes the text; with auto-edit off a key changes nothing;
// another record shows its own text.
TEST_F(ControlsTest, MultiLineTextControlsEditWriteAndRefuseAlike)
{
    // The two controls are handled through QAbstractScrollArea, which has no text of its own, so
    // each kind brings a function that casts to the right class and reads it.
    struct Kind {
        const char *name;
        std::function<QAbstractScrollArea *(Window &)> make;
        std::function<QString(QAbstractScrollArea *)> text;
    };
    const Kind kinds[] = {
        {"TDBMemo", [this](Window &w) { return bound(w, new TDBMemo, "OBS"); },
         [](QAbstractScrollArea *c) { return static_cast<QPlainTextEdit *>(c)->toPlainText(); }},
        {"TDBRichEdit", [this](Window &w) { return bound(w, new TDBRichEdit, "OBS"); },
         [](QAbstractScrollArea *c) { return static_cast<QTextEdit *>(c)->toPlainText(); }},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.name);
        // The previous kind ended on the second record with auto-edit off, so both are put back
        // before the next one starts.
        products.First();
        source.AutoEdit = true;
        Window w;
        QAbstractScrollArea *obs = k.make(w);
        w.add(new QLineEdit);
        w.showActive();
        EXPECT_EQ(k.text(obs), "linha 1");

        focusOn(obs);
        // Ctrl+End puts the caret after the existing text, so that " mais" is appended.
        QTest::keyClick(obs, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(obs, " mais");
        EXPECT_EQ(products.State(), DataSetState::Edit);
        EXPECT_EQ(field("OBS").AsString(), "linha 1");   // not written while typing
        tabFrom(obs);
        EXPECT_EQ(field("OBS").AsString(), "linha 1 mais");
        // Undoes the written field too, which shows that the control follows a cancel and leaves
        // the record as it was for the next kind.
        products.Cancel();
        EXPECT_EQ(k.text(obs), "linha 1");

        source.AutoEdit = false;
        focusOn(obs);
        QTest::keyClicks(obs, "x");
        EXPECT_EQ(products.State(), DataSetState::Browse);
        EXPECT_EQ(k.text(obs), "linha 1");

        products.Next();
        // The second record has no text, so anything left over from the first would show here.
        EXPECT_EQ(k.text(obs), "");
    }
    source.AutoEdit = true;
}

TEST_F(ControlsTest, MemoComboLabelAndImage)
{
    Window w;
    auto *obs = bound(w, new TDBMemo, "OBS");
    auto *tipo = w.add(new TDBComboBox);
    tipo->SetItems({"A", "I", "B"});
    tipo->SetDataSource(&source);
    tipo->SetDataField("TIPO");
    auto *nome = bound(w, new TDBText, "NOME");
    w.add(new QLineEdit);
    w.showActive();

    EXPECT_EQ(obs->toPlainText(), "linha 1");
    EXPECT_EQ(tipo->currentText(), "A");
    EXPECT_EQ(nome->text(), "Picanha");

    focusOn(obs);
    obs->moveCursor(QTextCursor::End);
    // Return adds a line inside the memo, and the field stores the break as a single "\n".
    QTest::keyClick(obs, Qt::Key_Return);
    QTest::keyClicks(obs, "linha 2");
    tabFrom(obs);
    EXPECT_EQ(field("OBS").AsString(), "linha 1\nlinha 2");

    focusOn(tipo);
    // Down moves from "A" to the next item, "I"; leaving the combo then writes it.
    QTest::keyClick(tipo, Qt::Key_Down);
    EXPECT_EQ(tipo->currentText(), "I");
    tabFrom(tipo);
    EXPECT_EQ(field("TIPO").AsString(), "I");

    products.Post();
    products.Next();
    EXPECT_EQ(nome->text(), "Alcatra");
    EXPECT_EQ(obs->toPlainText(), "");

    // A picture kept in a binary column.
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    // PNG is lossless, so the pixel read back below can be compared for the exact colour.
    picture.save(&buffer, "PNG");
    exec("CREATE TABLE foto (id int, imagem bytea)");
    // Base64 lets the binary picture travel inside the SQL text, and decode turns it back into
    // bytes; the second row is null, to check that the picture is cleared.
    exec("INSERT INTO foto VALUES (1, decode('" + QString::fromLatin1(png.toBase64()) + "', 'base64')), (2, NULL)");
    Query fotos;
    fotos.SQL.SetText("select id, imagem from foto order by id");
    DataSource fotosSource(nullptr, &fotos);
    fotos.Open();
    auto *imagem = w.add(new TDBImage);
    imagem->SetDataSource(&fotosSource);
    imagem->SetDataField("IMAGEM");
    // Stops here when no picture was loaded, because the checks of size and colour need one.
    ASSERT_FALSE(imagem->pixmap().isNull());
    EXPECT_EQ(imagem->pixmap().size(), QSize(24, 16));
    EXPECT_EQ(imagem->pixmap().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
    fotos.Next();
    EXPECT_TRUE(imagem->pixmap().isNull());
}

TEST(EditMaskFormat, ReadsTheMaskOfTheWindowDesigns)
{
    // A mask has up to three parts: the pattern, whether literals are kept in the value, and the
    // blank character. qt is the expected input mask for the edit, and value is what typed must
    // yield.
    struct Case {
        QString mask;
        QString qt;
        QString typed;   // display text of the edit
        QString value;
    };
    const std::vector<Case> cases = {
        {"!99/99/9999;1;_", "00/00/0000;_", "05/03/2024", "05/03/2024"},
        {"!99/99/9999;1;_", "00/00/0000;_", "__/__/____", ""},
        {"000.000.000-00;0;_", "999.999.999-99;_", "123.456.789-01", "12345678901"},
        {"00000-000;1; ", "99999-999; ", "12345-678", "12345-678"},
        {">LL;0", ">AA;_", "SP", "SP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask.toStdString());
        const EditMaskFormat format = EditMaskFormat::Parse(c.mask);
        EXPECT_EQ(format.qtMask, c.qt);
        EXPECT_EQ(format.Value(c.typed), c.value);
    }
}

} // namespace
