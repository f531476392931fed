#pragma once
// TF_Global_Form: the toolbar window of the older generation. It shares the
// plumbing of TF_Global_Form5 (CreateForm, published handlers, key preview,
// ShowModal) and its header; derived windows put their buttons on ToolBar1.
#include "framework/ui/U_Global_Form5.h"

class TF_Global_Form : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget *owner = nullptr);

    // Closes the window.
    virtual void B_SairClick(QObject *Sender);
};
