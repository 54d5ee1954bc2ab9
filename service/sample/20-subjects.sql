-- Everyone takes the same nine subjects in year 10, in the same classes. A subject's id is the student's number
-- times 100 plus the subject's number here, so 101 is the sample student's maths.
CREATE TEMP TABLE courses AS
    SELECT column1 AS number, column2 AS name, column3 AS class FROM (VALUES
        (0, 'TUTOR', ''), (1, 'MATHS', '10M1'), (2, 'ENGLISH', '10E2'), (3, 'BIOLOGY', '10B1'),
        (4, 'HISTORY', '10H3'), (5, 'FRENCH', '10F1'), (6, 'PHYSICS', '10P2'), (7, 'ART', '10A1'),
        (8, 'MUSIC', '10U1'), (9, 'PE', '10G4'));

INSERT INTO subjects (id, student_id, name)
    SELECT students.id * 100 + number, students.id, courses.name FROM students, courses;

INSERT INTO enrolments (subject_id, yeargroup, class)
    SELECT students.id * 100 + number, 10, class FROM students, courses WHERE number > 0
    ORDER BY students.id, number;

INSERT INTO targets (subject_id, set_on, text, set_by, achieved)
    SELECT column1, date('now', -column2 || ' days'), column3, column4, column5 FROM (VALUES
        (101, 2, 'Show every line of working when solving quadratics', 41, 0),
        (101, 6, 'Do one past paper question each evening', 0, 0),
        (101, 13, 'Learn the exact values of sin, cos and tan', 0, 1),
        (101, 20, 'Check units before writing the final answer, especially in questions on speed and density', 41, 0),
        (101, 34, 'Ask for help with circle theorems', 0, 1),
        (101, 48, 'Bring a calculator to every lesson', 41, 1),
        (101, 62, 'Get 80% in the algebra test', 0, 1),
        (102, 5, 'Back up each point with a short quotation', 42, 0),
        (102, 19, 'Read for twenty minutes a day', 0, 0),
        (103, 9, 'Use the key words from the mark scheme', 43, 0),
        (100, 4, 'Be in registration by 8.40 every day', 40, 0),
        (100, 25, 'Join one lunchtime club', 0, 1));
