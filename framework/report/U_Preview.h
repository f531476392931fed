#pragma once
// The report preview: the caller creates it, calls Execute with a report (or
// with anything that produces pages, as the text jobs do) and releases it.
#include "framework/report/C_Preview.h"

#include <functional>
#include <memory>

namespace orvik::report {
class Report;
class ReportPages;
}

class TF_Preview : public TCF_Preview {
    Q_OBJECT
public:
    using PageProducer = std::function<std::unique_ptr<orvik::report::ReportPages>()>;

    explicit TF_Preview(QWidget *owner = nullptr);
    ~TF_Preview() override;

    // Lays the report out (errors propagate to the caller) and shows the
    // window modally; returns its modal result.
    int Execute(orvik::report::Report &report);
    int Execute(PageProducer producer);

    bool IsExecuted() const { return Executed; }

    // Handlers.
    virtual void FormShow();
    virtual void B_SairClick();
    virtual void B_ImprimeClick();
    virtual void SpeedButton3Click();
    virtual void SpeedButton4Click();
    virtual void SpeedButton5Click();
    virtual void SpeedButton6Click();
    virtual void NumEdit1Enter();
    virtual void NumEdit1Exit();
    // True when the key was taken.
    virtual bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    virtual void AdrockComboBox1Change();
    virtual void ppViewer1PageChange(int page);
    virtual void ppViewer1StatusChange(const QString &status);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Produce();
    void GotoTypedPage();

    bool Executed = false;
    PageProducer m_producer;
};
