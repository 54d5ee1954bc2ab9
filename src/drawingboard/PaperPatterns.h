#pragma once

class QPainter;

/// The rulings of the board's sheets. Each paints one sheet that lies in its place, and may run over its
/// edges.
namespace PaperPatterns {

void pie(QPainter &painter);
void squares(QPainter &painter);
void graph(QPainter &painter);
void isometric(QPainter &painter);
void dots(QPainter &painter);
void blue(QPainter &painter);

} // namespace PaperPatterns
