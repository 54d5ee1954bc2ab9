#pragma once

/// Runs of the app in this process, each printing "name value..." lines for the table. Each wants a process
/// of its own, so that the memory that one leaves behind does not count for another.

/// Signs in and walks every tour `rounds` times against the local service. On the first round it draws a
/// frame at each step in which something moves, and waits at rest on each screen before its first tap.
int runTours(int rounds, int restMilliseconds);
/// Pointer moves on an empty board, and on one that holds 2,000 strokes.
int runBoard();
/// Frames that paint one cell of the revision schedule.
int runSchedule();
