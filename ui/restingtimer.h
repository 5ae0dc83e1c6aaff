// `Timer1`'s component: a timer with the design's Enabled switch whose ticks
// rest while nothing they read has changed.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace ui {

// Enabled says whether the ticks are due at all: the calculation tick reads
// that switch, and the check tick turns it on and off. While it is on, the
// ticks come at the interval's cadence, counted from the moment it was
// switched on; rest() skips them until wake(), which puts the next tick
// where it would have come had the timer never rested. A window nobody
// touches then sleeps, and a change still shows at the next beat of the
// same half-second rhythm.
class RestingTimer : public QObject {
    Q_OBJECT
public:
    explicit RestingTimer(QObject* parent);

    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void setTimerType(Qt::TimerType type) { timer_.setTimerType(type); }
    Qt::TimerType timerType() const { return timer_.timerType(); }

    // Switching on starts the cadence anew: the first tick a full interval
    // later. Switching on what is on changes nothing.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Enabled and not resting: a tick is on its way.
    bool isTicking() const { return timer_.isActive(); }

    // Something the ticks read may have changed: they come again.
    void wake();
    // The last tick found nothing to do: none until wake().
    void rest();

signals:
    void timeout();
    void enabledChanged(bool enabled);

private:
    void tick();

    QTimer timer_;
    QElapsedTimer since_;  // since the switch-on: the cadence's origin
    int interval_ = 1000;
    bool enabled_ = false;
};

}  // namespace ui
