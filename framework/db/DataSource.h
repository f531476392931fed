#pragma once
// Links a dataset to data-aware controls, grids and detail datasets.
#include <QList>
#include <QObject>
#include <functional>

namespace orvik {

class Query;
class Field;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *owner = nullptr, Query *dataSet = nullptr);
    ~DataSource() override;

    Query *DataSet() const { return m_dataSet; }
    void SetDataSet(Query *q);
    bool Enabled = true;
    bool AutoEdit = true;      // typing in a bound control puts the dataset in edit

    std::function<void(DataSource &)> OnStateChange;
    std::function<void(DataSource &, Field *)> OnDataChange;   // field nullptr: whole record

    // Called by the dataset.
    void notifyStateChanged();
    void notifyDataChanged(Field *field);
    void notifyLayoutChanged();
    void notifyUpdateRecord();     // bound controls write their pending text into fields

    // Detail datasets whose MasterSource this is (registered by them): a change
    // of the master's record reaches them directly, before the controls.
    void attachDetail(Query *q);
    void detachDetail(Query *q);
    const QList<Query *> &details() const { return m_details; }

Q_SIGNALS:
    void stateChanged();
    void dataChanged(orvik::Field *field);   // nullptr: the record or the whole set changed
    void layoutChanged();                    // opened, closed, fields changed
    void updateRecord();

private:
    Query *m_dataSet = nullptr;
    QList<Query *> m_details;
};

} // namespace orvik
