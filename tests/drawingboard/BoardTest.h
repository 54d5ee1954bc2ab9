#pragma once

#include "BoardHost.h"
#include "support/ScreenTest.h"

/// A fresh board in the real window. Points are the board's own.
class BoardTest : public ScreenTest
{
protected:
    static constexpr QPointF Origin{0, 120};
    static constexpr QRgb White = 0xFFFFFFFF;
    static constexpr QRgb Black = 0xFF000000;
    static constexpr QRgb Red = 0xFFFF0000;
    static constexpr QRgb Blue = 0xFF0000FF;
    static constexpr QRgb Yellow = 0xFFFFFF00;

    BoardTest();

    DrawingBoard &board() { return app.stage().screens().first().value<BoardHost *>()->img_mc; }

    void draw(QList<QPointF> points);
    void dragHandle(const QString &handle, QList<QPointF> points);
    QPointF placeOf(const QString &handle) { return app.centre(handle) - Origin; }
    void choosePen(const QString &option);
    void chooseColour(const QString &swatch);

    /// The paper as the window shows it.
    QImage shown();
    /// The colour at a point, which must be the same in the window and in the saved picture.
    QRgb colourAt(int x, int y);
    /// The rectangle around all that is not white in the saved picture.
    QRect inked() { return inkedIn(board().picture()); }
    static QRect inkedIn(const QImage &picture);
};
