#pragma once

#include <QFutureWatcher>

/// Hands the result of work running on another thread to `done` on `context`'s thread, once, when the work
/// ends; nothing is handed over if `context` goes first.
///
/// Not QFuture::then(context, …): in this Qt a continuation given just as the work ends can run twice, and
/// the second run crashes.
template<typename Result, typename Done>
void whenDone(QObject &context, QFuture<Result> work, Done done)
{
    auto *watcher = new QFutureWatcher<Result>(&context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(std::move(work));
}
