#pragma once
// A green lamp bound to a serial port: lit while the port is open. OnChange
// runs after each change of the lamp (not for the state found when bound).
#include <QWidget>

#include <functional>

namespace orvik {

class TComPort;

class TComLed : public QWidget {
    Q_OBJECT
public:
    explicit TComLed(QWidget *parent = nullptr);

    void SetComPort(TComPort *port);
    bool State() const { return m_ligado; }
    std::function<void(QObject *sender)> OnChange;

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void muda(bool ligado);
    bool m_ligado = false;
    QMetaObject::Connection m_conexao;
};

} // namespace orvik
