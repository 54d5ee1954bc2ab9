-- Dates are counted from the day on which the sample school is loaded.
INSERT INTO homework (student_id, subject, task, due_day, due_month, due_on, done)
    SELECT 1, column1, column2, strftime('%d', day), strftime('%m', day), day, column4
    FROM (SELECT *, date('now', column3 || ' days') AS day FROM (VALUES
        ('MATHS', 'Quadratics worksheet', 1, 1),
        ('ENGLISH', 'Read chapter four and make notes', 3, 0),
        ('BIOLOGY', 'Label the heart diagram', 4, 0),
        ('FRENCH', 'Learn the holiday vocabulary', 7, 0),
        ('HISTORY', 'Plan the essay on the treaty', 11, 0),
        ('PHYSICS', 'Finish the circuits questions', 14, 0),
        ('ART', 'Two pages of sketches', 18, 0)));

INSERT INTO important_dates (student_id, event, shown_date, sort_date)
    SELECT 1, event, strftime('%d/%m/', day) || substr(day, 3, 2), substr(day, 3, 2) || strftime('/%m/%d', day)
    FROM (SELECT column1 AS event, date('now', column2 || ' days') AS day FROM (VALUES
        ('PARENTS EVENING', 9), ('MATHS MOCK', 16), ('SCHOOL CONCERT', 23), ('FRENCH SPEAKING TEST', 30),
        ('HISTORY TRIP', 44), ('ART COURSEWORK DUE', 58), ('CAREERS FAIR', 72), ('WORK EXPERIENCE', 100),
        ('SPORTS DAY', 130)));

INSERT INTO homework_grades (subject_id, yeargroup, cell, grade)
    SELECT column1, 10, column2, column3 FROM (VALUES
        (101, 1, 'C'), (101, 2, 'B'), (101, 3, 'C'), (101, 4, 'B'), (101, 5, 'B'), (101, 6, 'A'), (101, 7, 'B'),
        (101, 9, 'B'), (101, 10, 'A'), (101, 11, 'B'), (101, 12, 'A*'), (101, 13, 'A'), (101, 14, 'A'),
        (101, 17, 'A'), (101, 18, 'B'),
        (102, 1, '5'), (102, 2, '6'), (102, 3, '5.5'), (102, 4, '6'), (102, 9, '6.5'), (102, 10, '7'));

INSERT INTO websites (subject_id, yeargroup, title, address)
    SELECT column1, 10, column2, column3 FROM (VALUES
        (501, 'Prime numbers explained', 'https://en.wikipedia.org/wiki/Prime_number'),
        (401, 'Puzzles that make you think', 'https://nrich.maths.org'),
        (301, 'Pythagoras with picture proofs', 'https://en.wikipedia.org/wiki/Pythagorean_theorem'),
        (201, 'Video lessons on algebra', 'https://www.khanacademy.org/math/algebra'),
        (501, 'Geometry you can drag around', 'https://www.geogebra.org/geometry'),
        (301, 'Sine@@@@@@@@@@ cosine and tangent', 'https://www.mathsisfun.com/sine-cosine-tangent.html'),
        (401, 'Five practice questions a day', 'https://corbettmaths.com/5-a-day'),
        (201, 'Revision notes for every topic', 'https://www.bbc.co.uk/bitesize'),
        (101, 'The quadratic formula', 'https://en.wikipedia.org/wiki/Quadratic_formula'),
        (101, 'Graphing calculator', 'https://www.desmos.com/calculator'),
        (202, 'Classic novels for free', 'https://www.gutenberg.org'),
        (102, 'Poems to read and hear', 'https://poetryarchive.org'),
        (303, 'How the heart works', 'https://en.wikipedia.org/wiki/Heart'),
        (601, 'Number sequences', 'https://oeis.org'));
