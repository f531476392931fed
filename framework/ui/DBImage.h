#pragma once
#include "framework/ui/DBControl.h"
#include <QLabel>
#include <QPixmap>

namespace orvik {

// Picture held in a binary field, shown scaled to fit when Stretch is on.
class TDBImage : public QLabel, public DBControl {
    Q_OBJECT
public:
    explicit TDBImage(QWidget *parent = nullptr);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool s);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void showField();
    QPixmap m_pixmap;
    bool m_stretch = false;
};

} // namespace orvik
