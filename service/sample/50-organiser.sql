-- Dates are counted from the day on which the sample school is loaded.
INSERT INTO homework (student_id, subject, task, due_day, due_month, done)
    SELECT 1, column1, column2, strftime('%d', 'now', column3 || ' days'), strftime('%m', 'now', column3 || ' days'), column4
    FROM (VALUES
        ('MATHS', 'Quadratics worksheet', 1, 1),
        ('ENGLISH', 'Read chapter four and make notes', 3, 0),
        ('BIOLOGY', 'Label the heart diagram', 4, 0),
        ('FRENCH', 'Learn the holiday vocabulary', 7, 0),
        ('HISTORY', 'Plan the essay on the treaty', 11, 0),
        ('PHYSICS', 'Finish the circuits questions', 14, 0),
        ('ART', 'Two pages of sketches', 18, 0));

INSERT INTO important_dates (student_id, event, shown_date, sort_date)
    SELECT 1, event, strftime('%d/%m/', day) || substr(day, 3, 2), substr(day, 3, 2) || strftime('/%m/%d', day)
    FROM (SELECT column1 AS event, date('now', column2 || ' days') AS day FROM (VALUES
        ('PARENTS EVENING', 9), ('MATHS MOCK', 16), ('SCHOOL CONCERT', 23), ('FRENCH SPEAKING TEST', 30),
        ('HISTORY TRIP', 44), ('ART COURSEWORK DUE', 58), ('CAREERS FAIR', 72), ('WORK EXPERIENCE', 100),
        ('SPORTS DAY', 130)));
