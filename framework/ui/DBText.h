#pragma once
#include "framework/ui/DBControl.h"
#include <QLabel>

namespace orvik {

// Read-only text of a field in its display format.
class TDBText : public QLabel, public DBControl {
    Q_OBJECT
public:
    explicit TDBText(QWidget *parent = nullptr);
};

} // namespace orvik
