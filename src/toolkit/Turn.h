#pragma once

#include <QtGlobal>

#include <functional>

using Handler = std::function<void()>;

/// Spans the handling of one event on the main thread: a tap, a reply or the end of a slide.
/// Steps put off with afterwards() run when the outermost turn ends, before any other event.
class Turn
{
public:
    Turn();
    ~Turn();
    Q_DISABLE_COPY_MOVE(Turn)

    /// Outside a turn the step runs at once.
    static void afterwards(Handler step);
};
