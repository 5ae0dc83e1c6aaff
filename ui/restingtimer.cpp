#include "ui/restingtimer.h"

namespace ui {

RestingTimer::RestingTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &RestingTimer::tick);
}

void RestingTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    if (timer_.isActive()) timer_.start(interval_);
}

void RestingTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        since_.start();
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
    emit enabledChanged(enabled);
}

void RestingTimer::wake() {
    if (!enabled_ || timer_.isActive()) return;
    // The next beat of the cadence: never now, never more than an interval away.
    const qint64 intoBeat = since_.elapsed() % interval_;
    timer_.start(int(interval_ - intoBeat));
}

void RestingTimer::rest() { timer_.stop(); }

void RestingTimer::tick() {
    // After a wake the first wait was the rest of a beat; from here on whole ones.
    if (timer_.interval() != interval_) timer_.setInterval(interval_);
    emit timeout();
}

}  // namespace ui
