-- The sample student revises twice on most days, and the subjects move along by one each week.
-- A stint is a day from 1, the hour at which it starts, its length in quarter hours and a subject from 0.
WITH RECURSIVE
    weeks (week) AS (VALUES (1), (2), (3), (4)),
    quarters (quarter) AS (SELECT 1 UNION ALL SELECT quarter + 1 FROM quarters WHERE quarter < 8),
    stints (day, hour, length, subject) AS (VALUES
        (1, 16.5, 5, 0), (2, 16.5, 5, 1), (3, 16.5, 5, 2), (4, 16.5, 5, 3), (5, 16.5, 5, 4),
        (1, 19, 4, 3), (2, 19, 4, 4), (3, 19, 4, 5), (4, 19, 4, 6), (5, 19, 4, 7),
        (6, 10, 8, 5), (7, 10, 8, 6), (6, 14, 6, 0), (7, 14, 6, 1))
INSERT INTO schedule_cells (student_id, week, slot, colour)
    SELECT 1, week, (day - 1) * 64 + CAST((hour - 7) * 4 AS INTEGER) + quarter, (subject + week - 1) % 9 + 2
    FROM weeks, stints, quarters WHERE quarter <= length;

INSERT INTO timetables (student_id, weeks, periods, weekend) VALUES (1, 2, 5, 0);

-- Each digit is a period's subject, by its place on the subject list. 0 is a free period.
WITH
    periods (period) AS (VALUES (1), (2), (3), (4), (5)),
    days (week, day, plan) AS (VALUES
        (1, 1, '17395'), (1, 2, '84062'), (1, 3, '51739'), (1, 4, '28406'), (1, 5, '95173'),
        (2, 1, '21645'), (2, 2, '13928'), (2, 3, '62170'), (2, 4, '45312'), (2, 5, '36291')),
    rooms (place, room) AS (VALUES
        (1, 'M2'), (2, 'E5'), (3, 'LAB1'), (4, 'H11'), (5, 'L14'), (6, 'LAB3'), (7, 'A20'), (8, 'MU1'), (9, 'GYM'))
INSERT INTO lessons (student_id, number, subject, room, colour)
    SELECT 1, (week - 1) * 42 + (day - 1) * 6 + period, subjects.name, room, place + 1
    FROM days, periods
    JOIN rooms ON place = CAST(substr(plan, period, 1) AS INTEGER)
    JOIN subjects ON subjects.id = 100 + place;
