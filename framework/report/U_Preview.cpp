/*
 * Runs the preview window around a ReportViewer. Execute takes a producer of pages, runs it
 * through Produce, gives the result to the viewer and then shows the window modally. Buttons, menu
 * and page edit drive the viewer, whose signals bring the page number and status text back to the
 * window. The page edit normally holds the focus, so its key handler also does the scrolling and
 * page turning.
 */
#include "framework/report/U_Preview.h"

#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace orvik;
using orvik::report::ReportViewer;

TF_Preview::TF_Preview(QWidget *owner) : TCF_Preview(owner)
{
    // The lambdas call the virtual handlers by name, so an override in a derived window is
    // reached.
    Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    Connect(SpeedButton2, &QToolButton::clicked, this, [this] { B_SairClick(); });
    Connect(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    Connect(SpeedButton1, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    Connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    Connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    Connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    Connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    Connect(Imprime1, &QAction::triggered, this, [this] { B_ImprimeClick(); });
    Connect(IrParaPagina1, &QAction::triggered, this, [this] {
        NumEdit1->setFocus();
        NumEdit1->selectAll();
    });
    Connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
    Connect(Sair1, &QAction::triggered, this, [this] { B_SairClick(); });
    // activated comes only from a user's choice, not from setCurrentIndex, which is why FormShow
    // sets the zoom itself.
    Connect(AdrockComboBox1, &QComboBox::activated, this, [this] { AdrockComboBox1Change(); });
    Connect(ppViewer1, &ReportViewer::pageChanged, this, [this](int page) { ppViewer1PageChange(page); });
    Connect(ppViewer1, &ReportViewer::statusChanged, this,
            [this](const QString &status) { ppViewer1StatusChange(status); });
    NumEdit1->OnEnter = [this](QObject *) { NumEdit1Enter(); };
    NumEdit1->OnExit = [this](QObject *) { NumEdit1Exit(); };
    // key is a reference: it is zeroed when handled here and left alone otherwise, as for digits
    // typed into the edit.
    NumEdit1->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            GotoTypedPage();
            key = 0;
        } else if (NumEdit1KeyDown(key, shift)) {
            key = 0;
        }
    };
}

TF_Preview::~TF_Preview() = default;

int TF_Preview::Execute(orvik::report::Report &report)
{
    // The lambda refers to report without copying it and stays in m_producer, so report must live
    // as long as the preview may use it.
    return Execute([&report] { return report.Prepare(); });
}

int TF_Preview::Execute(PageProducer producer)
{
    m_producer = std::move(producer);
    // Cleared so that Produce runs again for a new producer. The pages are made before ShowModal,
    // so an error reaches the caller with no window opened.
    Executed = false;
    Produce();
    return ShowModal(this);
}

void TF_Preview::Produce()
{
    // Pages are made once per Execute. An empty producer must be caught here, since calling an
    // empty std::function throws.
    if (Executed || !m_producer)
        return;
    std::shared_ptr<orvik::report::ReportPages> pages = m_producer();
    // Set only after the producer has returned; if it throws, Executed stays false and the viewer
    // keeps what it had.
    Executed = true;
    ppViewer1->SetPages(std::move(pages));
    // An empty set sends no pageChanged, so the edit is given its 0 here.
    NumEdit1->SetValue(ppViewer1->PageNo());
}

void TF_Preview::showEvent(QShowEvent *event)
{
    TCF_Preview::showEvent(event);
    Guard(this, [this] { FormShow(); });
}

void TF_Preview::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->SetZoom(ReportViewer::ZoomMode::PageWidth);
    // The keys for scrolling and turning pages arrive through this edit. Its OnEnter calls
    // Produce, which does nothing once the pages are there.
    NumEdit1->setFocus();
}

void TF_Preview::B_SairClick() { close(); }

void TF_Preview::B_ImprimeClick() { ppViewer1->Print(); }

void TF_Preview::SpeedButton3Click() { ppViewer1->FirstPage(); }
void TF_Preview::SpeedButton4Click() { ppViewer1->PriorPage(); }
void TF_Preview::SpeedButton5Click() { ppViewer1->NextPage(); }
void TF_Preview::SpeedButton6Click() { ppViewer1->LastPage(); }

void TF_Preview::NumEdit1Enter() { Produce(); }

void TF_Preview::NumEdit1Exit() { GotoTypedPage(); }

void TF_Preview::GotoTypedPage()
{
    ppViewer1->GotoPage(qRound(NumEdit1->Value()));
    // Written back because the viewer may have clamped the number. On page 12 of 12, typing 50
    // leads to page 12 again, so no pageChanged comes and only this line turns the 50 back into
    // 12.
    NumEdit1->SetValue(ppViewer1->PageNo());
}

bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    ReportViewer &v = *ppViewer1;
    // Ctrl counts only without Shift or Alt.
    const bool ctrl = (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::ShiftModifier | Qt::AltModifier));
    switch (key) {
    case Qt::Key_PageUp:
        // At the top edge the previous page opens at its bottom, so reading goes on upwards.
        // GotoPage leaves a new page at its top, hence ScrollToBottom must come after PriorPage.
        // Elsewhere the page moves 10 steps of 20 pixels, 200 in all.
        if (v.AtTop() && v.PageNo() > 1) {
            v.PriorPage();
            v.ScrollToBottom();
        } else {
            v.ScrollSteps(-10);
        }
        return true;
    case Qt::Key_PageDown:
        // A page that fits the window is at its bottom at once, so each press turns a page; on the
        // last page it only scrolls.
        if (v.AtBottom() && v.PageNo() < v.PageCount()) {
            v.NextPage();
            v.ScrollToTop();
        } else {
            v.ScrollSteps(10);
        }
        return true;
    case Qt::Key_Home:
        ctrl ? v.FirstPage() : v.ScrollToTop();
        return true;
    case Qt::Key_End:
        ctrl ? v.LastPage() : v.ScrollToBottom();
        return true;
    case Qt::Key_Up:
        v.ScrollSteps(-1);
        return true;
    case Qt::Key_Down:
        v.ScrollSteps(1);
        return true;
    case Qt::Key_Left:
        v.ScrollSidewaysSteps(-1);
        return true;
    case Qt::Key_Right:
        v.ScrollSidewaysSteps(1);
        return true;
    default:
        return false;
    }
}

void TF_Preview::AdrockComboBox1Change()
{
    // The first three entries are known by position, so their order in the list matters. The
    // others are read from their text: "150%" becomes 150. Text that is no number gives 0, which
    // SetZoom takes as keeping the last percentage.
    const int i = AdrockComboBox1->currentIndex();
    if (i == 0) {
        ppViewer1->SetZoom(ReportViewer::ZoomMode::PageWidth);
    } else if (i == 1) {
        ppViewer1->SetZoom(ReportViewer::ZoomMode::WholePage);
    } else if (i == 2) {
        ppViewer1->SetZoom(ReportViewer::ZoomMode::Percent, 100);
    } else {
        QString t = AdrockComboBox1->currentText();
        t.remove(u'%');
        ppViewer1->SetZoom(ReportViewer::ZoomMode::Percent, t.toInt());
    }
    // Back to the page edit, so that the arrow keys scroll the page again instead of changing the
    // zoom.
    NumEdit1->setFocus();
}

// Keeps the edit in step when a button or key turns the page.
void TF_Preview::ppViewer1PageChange(int page) { NumEdit1->SetValue(page); }

void TF_Preview::ppViewer1StatusChange(const QString &status) { L_Status->setText(status); }
