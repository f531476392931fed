#pragma once
#include "framework/ui/ControlEvents.h"
#include "framework/ui/FieldDataLink.h"

namespace orvik {

// The binding every data-aware control has.
class DBControl {
public:
    virtual ~DBControl();
    DataSource *GetDataSource() const { return m_link->GetDataSource(); }
    void SetDataSource(DataSource *source) { m_link->SetDataSource(source); }
    QString DataField() const { return m_link->FieldName(); }
    void SetDataField(const QString &name) { m_link->SetFieldName(name); }
    Field *GetField() const { return m_link->GetField(); }
    // Writes a pending typed value into the field (what leaving the control does
    // before its exit handler).
    void UpdateRecord() { m_link->UpdateRecord(); }
    FieldDataLink &DataLink() const { return *m_link; }

    static DBControl *Of(QWidget *w);

protected:
    explicit DBControl(QWidget *self);
    bool editBeforeChange();   // auto-edit before a user change; beeps and returns false when refused
    // The user changed the value (typing, paste, choice): auto-edit and mark it
    // pending; false when the record may not change (show the field again).
    bool userEdited();

private:
    FieldDataLink *m_link;
};

// A widget bound to a field; leaving it writes the pending value.
template <class Base>
class DataAware : public WithEvents<Base>, public DBControl {
public:
    template <class... Args>
        requires std::is_constructible_v<Base, Args...>
    explicit DataAware(Args &&...args) : WithEvents<Base>(std::forward<Args>(args)...), DBControl(this) {}

protected:
    bool exitCheck() override
    {
        UpdateRecord();
        return true;
    }
};

} // namespace orvik
