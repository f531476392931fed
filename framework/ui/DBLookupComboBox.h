#pragma once
#include "framework/db/DataSource.h"
#include "framework/ui/DBControl.h"
#include <QComboBox>
#include <QVariant>


namespace orvik {
class DataSource;
}

namespace orvik {

// Lookup combo box: lists ListField of the rows of ListSource and stands for
// their KeyField. Bound to a field, choosing a row writes its key into the
// field at once; unbound, KeyValue holds the choice.
class TDBLookupComboBox : public DataAware<QComboBox> {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget *parent = nullptr);

    DataSource *ListSource() const { return m_listSource; }
    void SetListSource(DataSource *source);
    QString KeyField() const { return m_keyField; }
    void SetKeyField(const QString &name);
    QString ListField() const { return m_listField; }
    void SetListField(const QString &name);
    QVariant KeyValue() const { return m_key; }
    void SetKeyValue(const QVariant &key);
    QString Text() const { return currentText(); }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    // OnClick runs when the user chose a row; OnCloseUp when the list closes.
    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender)> OnCloseUp;

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void fillList();
    void showKey();
    void choose(int index);
    QPointer<DataSource> m_listSource;
    DataSourceLink m_listLink;
    QString m_keyField;
    QString m_listField;
    QVariant m_key;
    bool m_listDirty = true;
    bool m_readOnly = false;
    bool m_loading = false;
};

} // namespace orvik
