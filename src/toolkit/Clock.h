#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>

#include <chrono>

/// The time that slides and fades run on.
class Clock : public QObject
{
    Q_OBJECT

public:
    virtual std::chrono::milliseconds now() const = 0;
    /// ticked() is wanted only while something moves.
    virtual void setTicking(bool ticking) = 0;

signals:
    void ticked();
};

/// Real time, ticking in step with the display.
class DisplayClock : public Clock
{
public:
    DisplayClock();

    std::chrono::milliseconds now() const override;
    void setTicking(bool ticking) override;

private:
    QElapsedTimer m_sinceStart;
    QAbstractAnimation *m_frames;
};
