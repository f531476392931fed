#pragma once
// Insert, modify and delete statements that apply a dataset's cached rows.
// ":FIELD" binds the row's new value, ":OLD_FIELD" its old value. A statement
// that holds only comments (or nothing) is skipped: the dataset is then an
// in-memory table for that kind of change.
#include "framework/db/SqlText.h"

#include <QObject>

namespace orvik {

class Query;

class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject *owner = nullptr);

    SqlText InsertSQL;
    SqlText ModifySQL;
    SqlText DeleteSQL;

    Query *DataSet() const { return m_dataSet; }
    void SetDataSet(Query *q) { m_dataSet = q; }

private:
    Query *m_dataSet = nullptr;
};

} // namespace orvik
