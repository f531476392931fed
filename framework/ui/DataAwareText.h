#pragma once
#include "framework/ui/DBControl.h"

#include <QMetaObject>

namespace orvik {

class Field;

// What the multi-line text controls of a field share (Base: QPlainTextEdit or
// QTextEdit): the field is shown again when the record changes, not while the
// user types; leaving writes the text into the field; a key that would
// change the text puts the record into edit first, and does nothing when the
// record may not change. Built for those two bases only (DataAwareText.cpp).
template <class Base>
class DataAwareText : public DataAware<Base> {
public:
    explicit DataAwareText(QWidget *parent);
    ~DataAwareText() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // True when the text may not change now (the record refused to go into edit).
    bool refusesChange();
    void showField();

    virtual QString fieldText(const Field &f) const = 0;   // what the control shows of the field
    virtual QString stored() const = 0;                     // what the field takes from the control
    virtual void load(const QString &text) = 0;

private:
    QMetaObject::Connection m_changed;
    bool m_loading = false;
};

} // namespace orvik
