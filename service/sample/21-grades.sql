-- The sample student took maths, English and history in years 7 to 9 as well.
INSERT INTO enrolments (subject_id, yeargroup, class)
    SELECT subject_id, year.column1, year.column1 || substr(class, 3)
    FROM enrolments, (VALUES (7), (8), (9)) AS year WHERE subject_id IN (101, 102, 104) AND yeargroup = 10
    ORDER BY year.column1, subject_id;

-- A subject, a year, how many of its boxes are locked, and the seven boxes.
CREATE TEMP TABLE report_lines AS VALUES
    (101, 7, 7, '4B', '4A', '4A', '5C', '5C', '5B', '5B'),
    (101, 8, 7, '5B', '5A', '5B', '6C', '6C', '6B', '6C'),
    (101, 9, 7, '6C', '6B', '6A', '6A', '7C', '7B', '7B'),
    (101, 10, 2, 'C2', 'C1', 'B3', 'B2', '', '', 'A'),
    (102, 7, 7, '4C', '4B', '4B', '4A', '5C', '5C', '5C'),
    (102, 8, 7, '5C', '5C', '5B', '5A', '5B', '5A', '6C'),
    (102, 9, 7, '5A', '6C', '6B', '6B', '6A', '6A', '6A'),
    (102, 10, 2, 'D1', 'C3', 'C2', '', '', '', 'B'),
    (103, 10, 2, 'C.4', 'C.8', 'B.1', '', '', '', 'B'),
    (104, 9, 7, '5B', '5A', '6C', '6B', '6B', '7C', '6A'),
    (104, 10, 1, 'C', 'B', 'B', '', '', '', 'A'),
    (105, 10, 2, 'D2', 'D1', '', '', '', '', 'C'),
    (106, 10, 2, '6', '6.5', '7', '', '', '', '8'),
    (107, 10, 0, 'A', 'A', 'A*', '', '', '', 'A*'),
    (108, 10, 1, 'PAS', 'MER', '', '', '', '', 'DIS');

INSERT INTO grades (subject_id, yeargroup, box, grade, locked)
    SELECT * FROM (
        SELECT line.column1, line.column2, box.column1,
            CASE box.column1 WHEN 1 THEN column4 WHEN 2 THEN column5 WHEN 3 THEN column6 WHEN 4 THEN column7
                WHEN 5 THEN column8 WHEN 6 THEN column9 ELSE column10 END AS grade,
            box.column1 <= line.column3
        FROM report_lines AS line, (VALUES (1), (2), (3), (4), (5), (6), (7)) AS box)
    WHERE grade <> '';
