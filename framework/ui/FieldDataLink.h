#pragma once
#include "framework/db/DataSource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace orvik {
class DataSource;
class Field;
class Query;
}

namespace orvik {

// Binding of one control to one field of a data source.
class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QWidget *control);

    DataSource *GetDataSource() const { return m_source; }
    void SetDataSource(DataSource *source);
    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString &name);

    Query *DataSet() const;
    bool Active() const;               // bound to an open dataset
    Field *GetField() const;           // nullptr while unbound, closed or unknown
    bool CanModify() const;            // the control, the field and the dataset allow changes
    bool Editing() const;              // dataset in edit or insert, and CanModify
    bool Edit();                       // auto-edit; true when the record may now be changed
    void Modified() { m_modified = true; }
    bool IsModified() const { return m_modified; }
    void UpdateRecord();               // writes the pending value; throws

    // Set by the control.
    std::function<bool()> ControlReadOnly;
    std::function<void()> OnDataChange;     // show the field's value
    std::function<void()> OnUpdateData;     // write the control's value into the field
    std::function<void()> OnActiveChange;   // bound field found or lost

private:
    void refresh(bool bindingChanged);   // dataset, fields or binding changed
    QPointer<DataSource> m_source;
    QString m_fieldName;
    DataSourceLink m_link;
    bool m_modified = false;
    bool m_wasActive = false;
};

} // namespace orvik
