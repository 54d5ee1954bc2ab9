#pragma once

#include <QObject>

#include <vector>

class QQuickWindow;

/// Draws a window's frames when asked, and times each one: layout, sync, painting and the flush to the
/// window.
class FrameMeter : public QObject
{
public:
    explicit FrameMeter(QQuickWindow &window);

    /// Draws a frame at once, and returns its milliseconds.
    double draw();
    /// Lets the event loop run for the time, and returns the frames that the window drew by itself meanwhile.
    int framesWhileIdle(int milliseconds);
    /// Frames drawn so far, by draw() or by the window itself.
    int framesDrawn() const { return m_frames; }

private:
    QQuickWindow &m_window;
    int m_frames = 0;
};

/// The median, or 0 of none.
double median(std::vector<double> values);

/// The process's resident memory, now and at its highest so far, in kibibytes.
long residentKiB();
long peakResidentKiB();

/// Points the offscreen platform at a screen that holds a 480 by 800 window whole, and picks the software
/// renderer, unless they were chosen already.
void useSoftwareRendererOffscreen();
