#pragma once
// Numeric edit for amounts, weights and quantities. While focused it holds a
// plain number ("1234,50") typed under a key filter; without the focus it
// paints the number with Decimals decimals and, with ShowSeparator, thousands
// separators ("1.234,50"). Leaving it with a value outside MinValue..MaxValue
// (both 0: no range) keeps the focus.
#include "framework/ui/DBControls.h"

namespace orvik {

class TNumEdit : public QLineEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    double Value() const;
    void SetValue(double value);
    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);
    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool show);
    double MinValue() const { return m_min; }
    void SetMinValue(double v) { m_min = v; }
    double MaxValue() const { return m_max; }
    void SetMaxValue(double v) { m_max = v; }
    Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void SetAlignment(Qt::Alignment horizontal);

    // The text painted while the edit has no focus.
    virtual QString PaintedText() const;

    // Runs when the edit is left with a value out of range (else it beeps).
    std::function<void(QObject *sender)> OnOutOfRange;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool exitCheck() override;
    // Before the user changes the text; false refuses the change.
    virtual bool beforeChange() { return true; }
    // After the key filter changed the text itself.
    virtual void filterChanged() {}
    QString FixedText(double value) const;

private:
    bool filterKey(QKeyEvent *e, QChar c);   // true: consumed or refused
    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_min = 0;
    double m_max = 0;
    bool m_clickSelects = false;
};

// The numeric edit over a numeric field; an empty text stands for null.
class TDBNumEdit : public TNumEdit, public DBControl {
    Q_OBJECT
public:
    explicit TDBNumEdit(QWidget *parent = nullptr);
    QString PaintedText() const override;

protected:
    void focusOutEvent(QFocusEvent *e) override;
    bool exitCheck() override;
    bool beforeChange() override;
    void filterChanged() override;

private:
    void showField();
    bool m_loading = false;
};

} // namespace orvik
